#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// A small picture of one colour.
inline QImage solidPicture(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}
