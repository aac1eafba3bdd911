#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class ViewController;

// Screens created by name, the way a storyboard instantiates a scene by its identifier. The
// app registers each screen class under its class name at start-up; tests register their own
// small screens. An unknown identifier logs a line and gives nothing.
class Storyboard
{
public:
    using Factory = std::function<std::unique_ptr<ViewController>()>;

    Storyboard(const Storyboard&) = delete;
    Storyboard& operator=(const Storyboard&) = delete;

    // The storyboard of that name (created empty on first use and never destroyed).
    [[nodiscard]] static Storyboard& named(const QString& name);
    [[nodiscard]] static Storyboard& main() { return named(QStringLiteral("Main")); }

    [[nodiscard]] QString name() const { return m_name; }

    void registerFactory(const QString& identifier, Factory factory);
    template<typename T>
    void registerClass(const QString& identifier)
    {
        registerFactory(identifier, [] { return std::unique_ptr<ViewController>(new T); });
    }
    void unregister(const QString& identifier);
    [[nodiscard]] bool contains(const QString& identifier) const;

    [[nodiscard]] std::unique_ptr<ViewController> instantiate(const QString& identifier) const;
    // The screen as its class; nothing (and a console line) when the identifier is unknown or
    // names a screen of another class.
    template<typename T>
    [[nodiscard]] std::unique_ptr<T> instantiate(const QString& identifier) const
    {
        std::unique_ptr<ViewController> screen = instantiate(identifier);
        if (auto* typed = dynamic_cast<T*>(screen.get())) {
            screen.release();
            return std::unique_ptr<T>(typed);
        }
        if (screen)
            logWrongClass(identifier);
        return nullptr;
    }

private:
    explicit Storyboard(const QString& name);
    void logWrongClass(const QString& identifier) const;

    QString m_name;
    QHash<QString, Factory> m_factories;
};
