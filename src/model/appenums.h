#pragma once

#include "model/rawenum.h"

#include <QImage>

// The interface's shared vocabulary. Each raw value is also the localisation key of the
// item's title.

enum class Tabbar { templates, newproject, myproject };
enum class MyProjectSegment { saved, draft };
enum class SettingsData { language, moreapps, privacypolicy, rateus, support, clearcache };
enum class RatePopup { worst, poor, average, good, super };
enum class EditorTools { text, sticker, bg, image, draw };
enum class BackgroundTools {
    color,
    gradient,
    image,
    texture,
    blur,
    watercolor,
    opacity,
    transparent
};

// A plain enumeration without raw values.
enum class Tags { background, logo };

template<>
struct RawValues<Tabbar>
{
    static constexpr RawValueTable<Tabbar, 3> table { {
        { Tabbar::templates, "templates" },
        { Tabbar::newproject, "newproject" },
        { Tabbar::myproject, "myproject" },
    } };
};

template<>
struct RawValues<MyProjectSegment>
{
    static constexpr RawValueTable<MyProjectSegment, 2> table { {
        { MyProjectSegment::saved, "saved" },
        { MyProjectSegment::draft, "drafts" },
    } };
};

template<>
struct RawValues<SettingsData>
{
    static constexpr RawValueTable<SettingsData, 6> table { {
        { SettingsData::language, "language" },
        { SettingsData::moreapps, "moreapps" },
        { SettingsData::privacypolicy, "privacypolicy" },
        { SettingsData::rateus, "rateus" },
        { SettingsData::support, "support" },
        { SettingsData::clearcache, "clearcache" },
    } };
};

template<>
struct RawValues<RatePopup>
{
    static constexpr RawValueTable<RatePopup, 5> table { {
        { RatePopup::worst, "worst" },
        { RatePopup::poor, "poor" },
        { RatePopup::average, "average" },
        { RatePopup::good, "good" },
        { RatePopup::super, "super" },
    } };
};

template<>
struct RawValues<EditorTools>
{
    static constexpr RawValueTable<EditorTools, 5> table { {
        { EditorTools::text, "text" },
        { EditorTools::sticker, "sticker" },
        { EditorTools::bg, "bg" },
        { EditorTools::image, "image" },
        { EditorTools::draw, "draw" },
    } };
};

template<>
struct RawValues<BackgroundTools>
{
    static constexpr RawValueTable<BackgroundTools, 8> table { {
        { BackgroundTools::color, "color" },
        { BackgroundTools::gradient, "gradient" },
        { BackgroundTools::image, "image" },
        { BackgroundTools::texture, "texture" },
        { BackgroundTools::blur, "blurbg" },
        { BackgroundTools::watercolor, "watercolor" },
        { BackgroundTools::opacity, "opacity" },
        { BackgroundTools::transparent, "transparent" },
    } };
};

// The asset name of each item's image; icon() loads it (a missing asset stops the app).
[[nodiscard]] QString iconName(SettingsData item);
[[nodiscard]] QString iconName(RatePopup item);
[[nodiscard]] QString iconName(EditorTools item);
[[nodiscard]] QString iconName(BackgroundTools item);
// Empty for the middle tab, which the tab bar draws with a cell of its own.
[[nodiscard]] QString selectedIconName(Tabbar item);
[[nodiscard]] QString unselectedIconName(Tabbar item);

[[nodiscard]] QImage icon(SettingsData item);
[[nodiscard]] QImage icon(RatePopup item);
[[nodiscard]] QImage icon(EditorTools item);
[[nodiscard]] QImage icon(BackgroundTools item);
[[nodiscard]] QImage selectedImage(Tabbar item);
[[nodiscard]] QImage unselectedImage(Tabbar item);
