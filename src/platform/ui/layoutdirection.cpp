#include "platform/ui/layoutdirection.h"

#include <QGuiApplication>
#include <QWidget>

namespace {
SemanticContentAttribute forced(bool rightToLeft)
{
    return rightToLeft ? SemanticContentAttribute::ForceRightToLeft
                       : SemanticContentAttribute::ForceLeftToRight;
}
} // namespace

LayoutDirection& LayoutDirection::shared()
{
    static LayoutDirection* const instance = new LayoutDirection; // lives as long as the process
    return *instance;
}

bool LayoutDirection::isRightToLeftLanguage(const QString& code)
{
    return code == QLatin1String("ar") || code == QLatin1String("fa") || code == QLatin1String("he")
        || code == QLatin1String("ur");
}

bool LayoutDirection::mirrorsImages(const QString& code)
{
    return code == QLatin1String("ar") || code == QLatin1String("fa")
        || code == QLatin1String("he");
}

void LayoutDirection::applyForLanguage(const QString& code)
{
    const SemanticContentAttribute direction = forced(isRightToLeftLanguage(code));
    for (int proxy = 0; proxy < kAppearanceProxyCount; ++proxy)
        set(static_cast<AppearanceProxy>(proxy), direction);
}

void LayoutDirection::applyAtLaunch(const QString& code)
{
    const SemanticContentAttribute direction = forced(isRightToLeftLanguage(code));
    for (int index = 0; index < kAppearanceProxyCount; ++index) {
        const auto proxy = static_cast<AppearanceProxy>(index);
        if (proxy == AppearanceProxy::TabBar)
            set(proxy, SemanticContentAttribute::ForceLeftToRight);
        else if (proxy != AppearanceProxy::TableView)
            set(proxy, direction);
    }
}

SemanticContentAttribute LayoutDirection::attribute(AppearanceProxy proxy) const
{
    return m_attributes.at(static_cast<std::size_t>(proxy));
}

void LayoutDirection::applyTo(QWidget* widget, AppearanceProxy proxy) const
{
    if (!widget)
        return;
    switch (attribute(proxy)) {
    case SemanticContentAttribute::ForceLeftToRight:
        widget->setLayoutDirection(Qt::LeftToRight);
        break;
    case SemanticContentAttribute::ForceRightToLeft:
        widget->setLayoutDirection(Qt::RightToLeft);
        break;
    case SemanticContentAttribute::Unspecified:
        break; // a widget follows the application's direction by default
    }
}

void LayoutDirection::resetForTests()
{
    m_attributes.fill(SemanticContentAttribute::Unspecified);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void LayoutDirection::set(AppearanceProxy proxy, SemanticContentAttribute attribute)
{
    m_attributes.at(static_cast<std::size_t>(proxy)) = attribute;
    // Every widget takes the application's direction unless it sets its own, so the general
    // view kind is the application's direction itself.
    if (proxy == AppearanceProxy::View)
        QGuiApplication::setLayoutDirection(attribute == SemanticContentAttribute::ForceRightToLeft
                ? Qt::RightToLeft
                : Qt::LeftToRight);
}
