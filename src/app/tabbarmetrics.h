#pragma once

#include <QFont>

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
};
