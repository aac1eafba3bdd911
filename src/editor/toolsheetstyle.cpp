#include "editor/toolsheetstyle.h"

#include "platform/assets.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

QFont ToolSheetStyle::font(qreal pointSize, QFont::Weight weight)
{
    QFont face(QStringLiteral("Inter"));
    face.setPixelSize(qRound(pointSize));
    face.setWeight(weight);
    face.setStyleStrategy(QFont::PreferAntialias);
    return face;
}

QColor ToolSheetStyle::accent()
{
    return Assets::color(QStringLiteral("AccentColor"));
}

QColor ToolSheetStyle::ink()
{
    return QColor(0x1F, 0x1F, 0x29);
}

QColor ToolSheetStyle::secondaryInk()
{
    return QColor(0x6E, 0x6B, 0x7B);
}

QColor ToolSheetStyle::surface()
{
    return QColor(0xF4, 0xF2, 0xFA);
}

QColor ToolSheetStyle::separator()
{
    return QColor(0xE6, 0xE3, 0xEF);
}

QColor ToolSheetStyle::screenBackground()
{
    return QColor(0xF6, 0xF5, 0xFA);
}

QImage ToolSheetStyle::tintedIcon(const QString& name, QSize size, const QColor& color)
{
    QImage image = Assets::image(name, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), image.size()), color);
    painter.end();
    return image;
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
