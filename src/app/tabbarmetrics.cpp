#include "app/tabbarmetrics.h"

#include "platform/device.h"

TabBarMetrics TabBarMetrics::current()
{
    if (Device::isPad())
        return { 68, 36, 11, 28, 53, 18, 13, 48, 3 };
    return { 58, 30, 8, 24, 42, 16, 11, 38, 2 };
}

QFont TabBarMetrics::labelFont(bool emphasised) const
{
    QFont font;
    font.setPixelSize(labelPixelSize);
    font.setWeight(emphasised ? QFont::DemiBold : QFont::Medium);
    return font;
}

QMargins TabBarMetrics::ringInsets(int itemHeight) const
{
    return QMargins(6, 1, 6, itemHeight - (labelTop + labelHeight + 3));
}
