#include "model/appenums.h"

#include "platform/assets.h"

namespace {
QImage assetOrEmpty(const QString& name)
{
    // An empty image, not a missing one: the middle tab has no icon of its own.
    return name.isEmpty() ? QImage() : Assets::image(name);
}
} // namespace

QString iconName(SettingsData item)
{
    return rawValue(item);
}

QString iconName(RatePopup item)
{
    return rawValue(item);
}

QString iconName(EditorTools item)
{
    return rawValue(item);
}

QString iconName(BackgroundTools item)
{
    switch (item) {
    case BackgroundTools::image:
        return QStringLiteral("addimage");
    case BackgroundTools::blur:
        return QStringLiteral("blur");
    default:
        return rawValue(item);
    }
}

QString selectedIconName(Tabbar item)
{
    switch (item) {
    case Tabbar::templates:
        return QStringLiteral("selectedtemplate");
    case Tabbar::myproject:
        return QStringLiteral("selectedprojects");
    case Tabbar::newproject:
        break;
    }
    return {};
}

QString unselectedIconName(Tabbar item)
{
    switch (item) {
    case Tabbar::templates:
        return QStringLiteral("template");
    case Tabbar::myproject:
        return QStringLiteral("projects");
    case Tabbar::newproject:
        break;
    }
    return {};
}

QImage icon(SettingsData item)
{
    return Assets::image(iconName(item));
}

QImage icon(RatePopup item)
{
    return Assets::image(iconName(item));
}

QImage icon(EditorTools item)
{
    return Assets::image(iconName(item));
}

QImage icon(BackgroundTools item)
{
    return Assets::image(iconName(item));
}

QImage selectedImage(Tabbar item)
{
    return assetOrEmpty(selectedIconName(item));
}

QImage unselectedImage(Tabbar item)
{
    return assetOrEmpty(unselectedIconName(item));
}
