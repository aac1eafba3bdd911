#include "editor/editorbuttons.h"

#include "platform/assets.h"
#include "platform/widgets/widgetstyle.h"

#include <QPushButton>

namespace EditorButtons {
namespace {
    const QColor kEnabled(Qt::black);
    const QColor kDisabled(0xC7, 0xC7, 0xCC);

    QIcon buttonIcon(const QString& iconName, const QColor& normal, const QColor& disabled)
    {
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(tinted(iconName, normal, kIconSide)), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(tinted(iconName, disabled, kIconSide)), QIcon::Disabled);
        return icon;
    }

    QPushButton* roundButton(QWidget* parent, const QString& objectName)
    {
        auto* button = new QPushButton(parent);
        button->setObjectName(objectName);
        button->setFixedSize(kSide, kSide);
        button->setIconSize(QSize(kIconSide, kIconSide));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
} // namespace

QImage tinted(const QString& iconName, const QColor& color, int side)
{
    return WidgetStyle::tintedIcon(iconName, QSize(side, side), color);
}

QPushButton* iconButton(QWidget* parent, const QString& objectName, const QString& iconName)
{
    QPushButton* button = roundButton(parent, objectName);
    button->setIcon(buttonIcon(iconName, kEnabled, kDisabled));
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; "
                                         "border-radius: 20px; }"
                                         "QPushButton:hover { background: #F1F0F7; }"
                                         "QPushButton:pressed { background: #E6E3EF; }"));
    return button;
}

QPushButton* accentButton(QWidget* parent, const QString& objectName, const QString& iconName)
{
    QPushButton* button = roundButton(parent, objectName);
    button->setIcon(buttonIcon(iconName, Qt::white, QColor(255, 255, 255, 140)));
    const QColor accent = Assets::color(QStringLiteral("AccentColor"));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; "
                                         "border-radius: 20px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(accent.name(), accent.darker(115).name()));
    return button;
}
} // namespace EditorButtons
