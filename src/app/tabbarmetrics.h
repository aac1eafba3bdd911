#pragma once

#include <QFont>
#include <QMargins>

// The sizes of the tab bar's items, which differ between a pad and a phone.
struct TabBarMetrics
{
    int pillWidth;
    int pillHeight;
    int pillTop;
    int iconSize;
    int labelTop;
    int labelHeight;
    int labelPixelSize;
    int addButtonSize;
    int addButtonTop;

    [[nodiscard]] static TabBarMetrics current();
    [[nodiscard]] QFont labelFont(bool emphasised) const;
    // What the keyboard's ring goes round in an item as tall as the bar: its icon and name,
    // clear of the item's lower part, which the bar's edge hides.
    [[nodiscard]] QMargins ringInsets(int itemHeight) const;
    static constexpr qreal kRingRadius = 12;
};
