#include "editor/editorbuttons.h"

#include "platform/assets.h"
#include "platform/ui/focusring.h"
#include "platform/widgets/directionalbutton.h"
#include "platform/widgets/widgetstyle.h"

#include <QPushButton>

#include <utility>

namespace EditorButtons {
namespace {
    const QColor kEnabled(Qt::black);
    const QColor kDisabled(0xC7, 0xC7, 0xCC);

    QIcon buttonIcon(const QString& iconName,
        const QColor& normal,
        const QColor& disabled,
        bool mirrored = false)
    {
        QIcon icon;
        for (const auto& [color, mode] :
            { std::pair { normal, QIcon::Normal }, std::pair { disabled, QIcon::Disabled } }) {
            const QImage image = tinted(iconName, color, kIconSide);
            icon.addPixmap(
                QPixmap::fromImage(mirrored ? image.mirrored(true, false) : image), mode);
        }
        return icon;
    }

    QPushButton* roundButton(QPushButton* button, const QString& objectName)
    {
        button->setObjectName(objectName);
        button->setFixedSize(kSide, kSide);
        button->setIconSize(QSize(kIconSide, kIconSide));
        button->setCursor(Qt::PointingHandCursor);
        // Reached with Tab, so the editor can be left and exported by keyboard; a click
        // leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        FocusRing::setRingRadius(button, kSide / 2.0);
        return button;
    }
} // namespace

QImage tinted(const QString& iconName, const QColor& color, int side)
{
    return WidgetStyle::tintedIcon(iconName, QSize(side, side), color);
}

QPushButton* iconButton(
    QWidget* parent, const QString& objectName, const QString& iconName, IconDirection direction)
{
    QPushButton* button = nullptr;
    if (direction == IconDirection::Reading) {
        auto* turning = new DirectionalButton(
            [iconName](Qt::LayoutDirection layout) {
                return buttonIcon(iconName, kEnabled, kDisabled, layout == Qt::RightToLeft);
            },
            parent);
        button = roundButton(turning, objectName);
    } else {
        button = roundButton(new QPushButton(parent), objectName);
        button->setIcon(buttonIcon(iconName, kEnabled, kDisabled));
    }
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; "
                                         "border-radius: 20px; }"
                                         "QPushButton:hover { background: #F1F0F7; }"
                                         "QPushButton:pressed { background: #E6E3EF; }"));
    return button;
}

QPushButton* accentButton(QWidget* parent, const QString& objectName, const QString& iconName)
{
    QPushButton* button = roundButton(new QPushButton(parent), objectName);
    button->setIcon(buttonIcon(iconName, Qt::white, QColor(255, 255, 255, 140)));
    const QColor accent = Assets::color(QStringLiteral("AccentColor"));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; "
                                         "border-radius: 20px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(accent.name(), accent.darker(115).name()));
    return button;
}
} // namespace EditorButtons
