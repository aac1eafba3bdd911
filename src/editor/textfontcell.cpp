/*
 * Builds one chip of the font list as a styled panel that fills the cell, with the font's name
 * centred on a label inside it. showSelected swaps both style sheets between two looks: an
 * accent-filled panel with white text, or a transparent panel with a thin border and muted text.
 * resizeEvent keeps the panel and the label sized to the cell.
 */
#include "editor/textfontcell.h"

#include "platform/assets.h"

#include <QLabel>

namespace {
constexpr int kCornerRadius = 10;
} // namespace

TextFontCell::TextFontCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TextFontCell"));
    m_selectedView = new QWidget(this);
    m_selectedView->setObjectName(QStringLiteral("selectedView"));
    // Without this attribute a plain QWidget does not paint the background, border or radius that
    // its #selectedView style sheet sets.
    m_selectedView->setAttribute(Qt::WA_StyledBackground);
    m_lbl = new QLabel(m_selectedView);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setTextFormat(Qt::PlainText); // a font's name, as a font file gives it
    m_lbl->setAlignment(Qt::AlignCenter);
    // Presses on the name pass through the label to the views beneath it, so the whole chip takes
    // the click.
    m_lbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    // Every new cell starts in the unselected look, so it has a style before anyone calls
    // showSelected.
    showSelected(false);
}

void TextFontCell::showSelected(bool selected)
{
    m_selected = selected;
    // The accent is read on each call, so a chip picks up the current asset colour whenever its
    // state is set.
    const QString accent = Assets::color(QStringLiteral("AccentColor")).name();
    if (selected) {
        m_selectedView->setStyleSheet(
            QStringLiteral("#selectedView { background: %1; border: none; border-radius: %2px; }")
                .arg(accent)
                .arg(kCornerRadius));
        m_lbl->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        return;
    }
    m_selectedView->setStyleSheet(
        QStringLiteral("#selectedView { background: transparent; border: 1px solid %1; "
                       "border-radius: %2px; }")
            .arg(Assets::color(QStringLiteral("unselectedBorder")).name())
            .arg(kCornerRadius));
    m_lbl->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(Assets::color(QStringLiteral("unhighlight")).name()));
}

void TextFontCell::resizeEvent(QResizeEvent*)
{
    m_selectedView->setGeometry(rect());
    // The label is inset 2 pixels on each side, so a long name stops short of the rounded border.
    m_lbl->setGeometry(m_selectedView->rect().adjusted(2, 0, -2, 0));
}
