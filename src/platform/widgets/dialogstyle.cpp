/*
 * Builds stylesheets for the app's dialogs from WidgetStyle colours: one for the dialog card with
 * its title and hint labels, and one for each button, main or plain, from a shared builder.
 */
#include "platform/widgets/dialogstyle.h"

#include "platform/widgets/widgetstyle.h"

#include <QPushButton>
#include <QWidget>

namespace {
QPushButton* button(const QString& objectName, const QString& text, QWidget* parent, bool main)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(objectName);
    result->setCursor(Qt::PointingHandCursor);
    // A height of 44 with a corner radius of 22 makes each end of the button a half circle.
    result->setMinimumHeight(44);
    const QColor accent = WidgetStyle::accent();
    const QString fill = main ? accent.name() : WidgetStyle::surface().name();
    const QString ink = main ? QStringLiteral("white") : WidgetStyle::ink().name();
    // darker(115) divides the accent's brightness by 1.15 for the pressed state; a plain button
    // presses to the separator colour instead.
    const QString pressed = main ? accent.darker(115).name() : WidgetStyle::separator().name();
    // Disabled buttons take the same fixed greys whichever kind they are.
    result->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 22px;"
                       " padding: 0 22px; font-size: 15px; font-weight: 600; }"
                       "QPushButton:pressed { background: %3; }"
                       "QPushButton:disabled { background: #D9D9E0; color: #9A99A8; }")
            .arg(fill, ink, pressed));
    return result;
}
} // namespace

void DialogStyle::applyCard(QWidget* dialog)
{
    // This replaces any stylesheet already on the dialog; the rules cascade to its children, but
    // only labels named dialogTitle or dialogHint get the title and hint look.
    dialog->setStyleSheet(
        QStringLiteral("QDialog { background: white; }"
                       "QLabel#dialogTitle { color: %1; font-size: 18px; font-weight: 700; }"
                       "QLabel#dialogHint { color: %2; font-size: 13px; }")
            .arg(WidgetStyle::ink().name(), WidgetStyle::secondaryInk().name()));
}

QPushButton* DialogStyle::mainButton(
    const QString& objectName, const QString& text, QWidget* parent)
{
    return button(objectName, text, parent, true);
}

QPushButton* DialogStyle::plainButton(
    const QString& objectName, const QString& text, QWidget* parent)
{
    return button(objectName, text, parent, false);
}
