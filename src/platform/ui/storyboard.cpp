#include "platform/ui/storyboard.h"

#include "platform/log.h"
#include "platform/ui/viewcontroller.h"

Storyboard::Storyboard(const QString& name)
    : m_name(name)
{ }

Storyboard& Storyboard::named(const QString& name)
{
    // Storyboards live for the whole process, like the bundle they stand for.
    static auto* const storyboards = new QHash<QString, Storyboard*>;
    auto found = storyboards->find(name);
    if (found != storyboards->end())
        return **found;
    auto* storyboard = new Storyboard(name);
    storyboards->insert(name, storyboard);
    return *storyboard;
}

void Storyboard::registerFactory(const QString& identifier, Factory factory)
{
    if (identifier.isEmpty() || !factory)
        return;
    m_factories.insert(identifier, std::move(factory));
}

void Storyboard::unregister(const QString& identifier)
{
    m_factories.remove(identifier);
}

bool Storyboard::contains(const QString& identifier) const
{
    return m_factories.contains(identifier);
}

std::unique_ptr<ViewController> Storyboard::instantiate(const QString& identifier) const
{
    const auto found = m_factories.constFind(identifier);
    if (found == m_factories.constEnd()) {
        logLine(QStringLiteral("Storyboard (") + m_name
            + QStringLiteral(") doesn't contain a view controller with identifier '") + identifier
            + QStringLiteral("'"));
        return nullptr;
    }
    return (*found)();
}

void Storyboard::logWrongClass(const QString& identifier) const
{
    logLine(QStringLiteral("Storyboard (") + m_name + QStringLiteral(") view controller '")
        + identifier + QStringLiteral("' is not of the expected class"));
}
