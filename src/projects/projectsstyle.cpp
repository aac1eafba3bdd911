/*
 * Supplies the projects screens' font, a fixed palette, the accent colour from the assets and
 * icons recoloured to one flat colour.
 */
#include "projects/projectsstyle.h"

#include "platform/assets.h"

#include <QPainter>

namespace ProjectsStyle {
QFont font(qreal pointSize, QFont::Weight weight)
{
    QFont face(QStringLiteral("Inter"));
    // The size is used as pixels after rounding, so 14.6 gives a 15-pixel font.
    face.setPixelSize(qRound(pointSize));
    face.setWeight(weight);
    face.setStyleStrategy(QFont::PreferAntialias);
    return face;
}

QColor accent()
{
    return Assets::color(QStringLiteral("AccentColor"));
}

QColor ink()
{
    return QColor(0x1F, 0x1F, 0x29);
}

QColor secondaryInk()
{
    return QColor(0x6E, 0x6B, 0x7B);
}

QColor surface()
{
    return QColor(0xF4, 0xF2, 0xFA);
}

QImage tintedIcon(const QString& name, QSize size, const QColor& color)
{
    QImage image = Assets::image(name, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Source-in keeps each pixel's alpha from the icon and takes the colour from the fill, so the
    // shape stays and only its colour changes.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), image.size()), color);
    painter.end();
    return image;
}
} // namespace ProjectsStyle
