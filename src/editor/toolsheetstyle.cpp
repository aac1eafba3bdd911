#include "editor/toolsheetstyle.h"

#include "platform/assets.h"

#include <QPixmap>
#include <QPushButton>

QColor ToolSheetStyle::screenBackground()
{
    return QColor(0xF6, 0xF5, 0xFA);
}

QPushButton* ToolSheetStyle::roundIconButton(
    const QString& objectName, const QString& iconName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setFixedSize(40, 40);
    button->setIcon(QIcon(QPixmap::fromImage(tintedIcon(iconName, QSize(20, 20), ink()))));
    button->setIconSize(QSize(20, 20));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; "
                                         "border-radius: 20px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(surface().name(), separator().name()));
    return button;
}

QPushButton* ToolSheetStyle::primaryButton(
    const QString& objectName, const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    button->setFont(font(15, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    const QColor pressed = accent().darker(115);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 20px; padding: 0 18px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(accent().name(), pressed.name()));
    return button;
}
