#pragma once

#include <QMargins>
#include <QtGlobal>

class QWidget;

// The keyboard focus drawn as a ring around the focused control, so that the user sees where
// Tab has gone and what Return or Space will press. One ring serves the whole application: it
// sits over the control in the control's parent, follows it and is clipped like it.
//
// A text field or editor is ringed however it got the focus; any other control only when the
// keyboard (or the program) moved the focus there, not after a click. Plain containers that
// take the focus for their keys get no ring, nor a control marked as drawing its own.
namespace FocusRing {
// Watches the focus of the whole application from now on; a second call changes nothing. The
// ring is then the one mark of the focus: the application's style draws no focus frame of its
// own. Call it before the first window is built, since a new style polishes every widget again.
void install();
// Marks a control that shows its focus itself.
void setDrawsOwnRing(QWidget* control);
// Makes any widget a ringed control, with the ring following its corner radius (a round
// button's radius is half its height).
void setRingRadius(QWidget* control, qreal radius);
// Rings another widget for this control: the box a field sits in, the current item of a
// list. Call refresh() after changing it while the control has the focus.
void setRingAround(QWidget* control, QWidget* frame, bool inside = false);
// For a widget that draws itself smaller than its box (a list row drawn as a card with room
// around it): the ring follows the drawn shape, the box less the insets with that corner
// radius. A list's item so drawn is ringed along the card's edge.
void setRingShape(QWidget* widget, const QMargins& insets, qreal radius);
void refresh();
// The ring while it shows around a control, else nullptr.
[[nodiscard]] QWidget* visibleRing();
} // namespace FocusRing
