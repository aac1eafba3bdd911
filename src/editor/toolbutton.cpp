#include "editor/toolbutton.h"

#include "editor/toolsheetstyle.h"

#include <QPixmap>

namespace {
constexpr int kSide = 40;
constexpr int kIconSide = 22;
} // namespace

ToolButton::ToolButton(const QString& objectName, const QString& iconName, QWidget* parent)
    : QPushButton(parent)
    , m_iconName(iconName)
{
    setObjectName(objectName);
    setFixedSize(kSide, kSide);
    setIconSize(QSize(kIconSide, kIconSide));
    setCursor(Qt::PointingHandCursor);
    // The text field keeps the keyboard focus while the user styles what they type.
    setFocusPolicy(Qt::NoFocus);
    updateLook();
}

void ToolButton::setTintColor(const QColor& color)
{
    if (color == m_tint)
        return;
    m_tint = color;
    updateLook();
}

void ToolButton::updateLook()
{
    setIcon(QIcon(QPixmap::fromImage(
        ToolSheetStyle::tintedIcon(m_iconName, QSize(kIconSide, kIconSide), m_tint))));
    const bool highlighted = m_tint != QColor(Qt::black);
    QColor face = ToolSheetStyle::surface();
    if (highlighted) {
        face = m_tint;
        face.setAlpha(28);
    }
    setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: none; border-radius: 12px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(face.name(QColor::HexArgb), ToolSheetStyle::separator().name()));
}
