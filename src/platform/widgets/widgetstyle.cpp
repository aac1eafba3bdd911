/*
 * Builds the shared fonts, colours, recoloured icons, round header buttons, row buttons and cards,
 * and the right-to-left placement helpers. The three header-button makers differ only in icon,
 * mirroring and background, and all pass through headerButton. Its icon is built by a lambda that
 * DirectionalButton is given with the layout direction, and that lambda tints the icon with ink().
 * The colours are fixed values except accent, which comes from Assets.
 */
#include "platform/widgets/widgetstyle.h"

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/ui/mirroredplacement.h"
#include "platform/widgets/directionalbutton.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace WidgetStyle {
namespace {
    QPushButton* headerButton(const QString& objectName,
        const QString& iconName,
        bool directional,
        QWidget* parent,
        const QColor& background)
    {
        const int side = headerButtonSide();
        // The icon is half the side: 22 for a side of 44, 28 for 56.
        const QSize iconSize(side / 2, side / 2);
        // A directional icon follows the layout direction.
        auto* button = new DirectionalButton(
            [iconName, directional, iconSize](Qt::LayoutDirection direction) {
                QImage icon = tintedIcon(iconName, iconSize, ink());
                if (directional && direction == Qt::RightToLeft)
                    icon = icon.mirrored(true, false);
                return QIcon(QPixmap::fromImage(icon));
            },
            parent);
        button->setIconSize(iconSize);
        button->setObjectName(objectName);
        button->setFixedSize(side, side);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        // The first arg fills %1 and %2, and the second fills %3. A border radius of half the side
        // (22px for 44) makes the square button a circle. HexArgb keeps a background's alpha.
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: none; "
                           "border-radius: %3px; }"
                           "QPushButton:pressed { background: %2; }")
                .arg(background.name(QColor::HexArgb), separator().name(QColor::HexArgb))
                .arg(side / 2));
        return button;
    }
} // namespace

QFont font(qreal pixelSize, QFont::Weight weight)
{
    QFont face(QStringLiteral("Inter"));
    // The pixel size is whole: 15.5 becomes 16.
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
    // Premultiplied ARGB32 is a format QPainter can paint on with alpha.
    QImage image = Assets::image(name, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn keeps each pixel's alpha from the icon and takes its colour from the fill, so the
    // shape stays and see-through pixels stay see-through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), image.size()), color);
    painter.end();
    return image;
}

int headerButtonSide()
{
    return Device::isPad() ? 56 : 44;
}

QPushButton* iconButton(
    const QString& objectName, const QString& iconName, QWidget* parent, const QColor& background)
{
    return headerButton(objectName, iconName, false, parent, background);
}

QPushButton* readingIconButton(
    const QString& objectName, const QString& iconName, QWidget* parent, const QColor& background)
{
    return headerButton(objectName, iconName, true, parent, background);
}

QPushButton* backButton(const QString& objectName, QWidget* parent)
{
    return headerButton(objectName, QStringLiteral("back"), true, parent, surface());
}

void place(QWidget* child, const QRect& leftToRightFrame)
{
    placeMirrored(child, leftToRightFrame);
}

Qt::Alignment leading(const QWidget* widget)
{
    // A null widget gets the left edge.
    const bool mirrored = widget && widget->layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute stops Qt from flipping AlignLeft again in a right-to-left layout.
    return Qt::AlignAbsolute | (mirrored ? Qt::AlignRight : Qt::AlignLeft);
}

QPushButton* rowButton(
    const QString& objectName, const QString& iconName, const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(font(16, QFont::Medium));
    button->setMinimumHeight(52);
    // This icon is tinted once, here, and is not rebuilt when the direction changes.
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
    // A plain QWidget paints a style sheet's background only with this attribute.
    card->setAttribute(Qt::WA_StyledBackground);
    // The #name selector keeps the rule off the card's children.
    card->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: %2px; }")
                            .arg(objectName)
                            .arg(radius));
}
} // namespace WidgetStyle
