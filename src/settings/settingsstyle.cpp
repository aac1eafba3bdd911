#include "settings/settingsstyle.h"

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/fontregistry.h"
#include "platform/localizer.h"
#include "platform/ui/mirroredplacement.h"
#include "platform/widgets/directionalbutton.h"
#include "ui/linebreaks.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

QString SettingsStyle::displayText(const QString& text)
{
    return LineBreaks::forLanguage(text, Localizer::shared().currentLanguage());
}

QFont SettingsStyle::font(qreal pointSize, QFont::Weight weight)
{
    QFont face(QStringLiteral("Inter"));
    face.setPixelSize(qRound(pointSize));
    face.setWeight(weight);
    face.setStyleStrategy(QFont::PreferAntialias);
    return face;
}

QFont SettingsStyle::avenirMedium(qreal pointSize)
{
    if (std::optional<QFont> avenir =
            FontRegistry::shared().font(QStringLiteral("Avenir-Medium"), pointSize)) {
        avenir->setPixelSize(qRound(pointSize));
        return *avenir;
    }
    return font(pointSize, QFont::Medium);
}

QColor SettingsStyle::accent()
{
    return Assets::color(QStringLiteral("AccentColor"));
}

QColor SettingsStyle::ink()
{
    return QColor(0x1F, 0x1F, 0x29);
}

QColor SettingsStyle::secondaryInk()
{
    return QColor(0x6E, 0x6B, 0x7B);
}

QColor SettingsStyle::surface()
{
    return QColor(0xF4, 0xF2, 0xFA);
}

QColor SettingsStyle::separator()
{
    return QColor(0xE6, 0xE3, 0xEF);
}

QImage SettingsStyle::tintedIcon(const QString& name, QSize size, const QColor& color)
{
    QImage image = Assets::image(name, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), image.size()), color);
    painter.end();
    return image;
}

namespace {
QPushButton* headerButton(const QString& objectName,
    const QString& iconName,
    bool directional,
    QWidget* parent,
    const QColor& background)
{
    const int side = SettingsStyle::headerButtonSide();
    const QSize iconSize(side / 2, side / 2);
    // A directional icon follows the layout direction.
    auto* button = new DirectionalButton(
        [iconName, directional, iconSize](Qt::LayoutDirection direction) {
            QImage icon = SettingsStyle::tintedIcon(iconName, iconSize, SettingsStyle::ink());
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
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: none; "
                       "border-radius: %3px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(background.name(QColor::HexArgb), SettingsStyle::separator().name(QColor::HexArgb))
            .arg(side / 2));
    return button;
}
} // namespace

int SettingsStyle::headerButtonSide()
{
    return Device::isPad() ? 56 : 44;
}

QPushButton* SettingsStyle::iconButton(
    const QString& objectName, const QString& iconName, QWidget* parent, const QColor& background)
{
    return headerButton(objectName, iconName, false, parent, background);
}

QPushButton* SettingsStyle::backButton(const QString& objectName, QWidget* parent)
{
    return headerButton(objectName, QStringLiteral("back"), true, parent, surface());
}

QPushButton* SettingsStyle::primaryButton(const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    const bool pad = Device::isPad();
    button->setFixedHeight(pad ? 64 : 54);
    button->setFont(font(pad ? 20 : 17, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                         "border: none; border-radius: 20px; padding: 0 24px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(accent().name(), accent().darker(115).name()));
    return button;
}

void SettingsStyle::place(QWidget* child, const QRect& leftToRightFrame)
{
    placeMirrored(child, leftToRightFrame);
}

Qt::Alignment SettingsStyle::leading(const QWidget* widget)
{
    const bool mirrored = widget && widget->layoutDirection() == Qt::RightToLeft;
    return Qt::AlignAbsolute | (mirrored ? Qt::AlignRight : Qt::AlignLeft);
}
