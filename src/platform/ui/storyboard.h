#pragma once

#include <QHash>
#include <QObject>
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
    // Registers the screen under its class name, so a mistyped name does not compile.
    template<typename T>
    void registerClass()
    {
        registerClass<T>(classIdentifier<T>());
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

    // The screen of that class, registered under its class name.
    template<typename T>
    [[nodiscard]] std::unique_ptr<T> make() const
    {
        return instantiate<T>(classIdentifier<T>());
    }
    // The identifier a screen class is registered and made under: its class name.
    template<typename T>
    [[nodiscard]] static QString classIdentifier()
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value,
            "a screen registered by its class declares Q_OBJECT, or it would take its base's name");
        return QString::fromLatin1(T::staticMetaObject.className());
    }

private:
    explicit Storyboard(const QString& name);
    void logWrongClass(const QString& identifier) const;

    QString m_name;
    QHash<QString, Factory> m_factories;
};
