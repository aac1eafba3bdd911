#include "platform/widgets/widgetstyle.h"

#include "platform/assets.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace WidgetStyle {
QFont font(qreal pixelSize, QFont::Weight weight)
{
    QFont face(QStringLiteral("Inter"));
    face.setPixelSize(qRound(pixelSize));
    face.setWeight(weight);
    face.setStyleStrategy(QFont::PreferAntialias);
    return face;
}

QColor ink()
{
    return QColor(0x1F, 0x1F, 0x29);
}

QColor secondaryInk()
{
    return QColor(0x6E, 0x6B, 0x7B);
}

QColor accent()
{
    return Assets::color(QStringLiteral("AccentColor"));
}

QColor surface()
{
    return QColor(0xF4, 0xF2, 0xFA);
}

QColor separator()
{
    return QColor(0xE6, 0xE3, 0xEF);
}

QImage tintedIcon(const QString& name, QSize size, const QColor& color)
{
    QImage image = Assets::image(name, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), image.size()), color);
    painter.end();
    return image;
}

QPushButton* rowButton(
    const QString& objectName, const QString& iconName, const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(font(16, QFont::Medium));
    button->setMinimumHeight(52);
    button->setIcon(QIcon(QPixmap::fromImage(tintedIcon(iconName, QSize(22, 22), ink()))));
    button->setIconSize(QSize(22, 22));
    button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 16px; "
                                         "border: none; border-radius: 14px; color: %1; "
                                         "background: transparent; }"
                                         "QPushButton:hover { background: #F4F2FA; }"
                                         "QPushButton:pressed { background: #ECE8F8; }")
                              .arg(ink().name()));
    return button;
}

void styleCard(QWidget* card, const QString& objectName, int radius)
{
    card->setObjectName(objectName);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: %2px; }")
                            .arg(objectName)
                            .arg(radius));
}
} // namespace WidgetStyle
