#pragma once

#include <QColor>
#include <QFlags>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

class Label;
class QAbstractButton;
class QLabel;
class QWidget;

// Small helpers that many screens use on their widgets.

enum class RectCorner : unsigned {
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 4,
    BottomRight = 8,
    AllCorners = 15,
};
Q_DECLARE_FLAGS(RectCorners, RectCorner)
Q_DECLARE_OPERATORS_FOR_FLAGS(RectCorners)

// A tap (press and release inside the widget without moving away) runs the action. The widget
// keeps one action: a later call replaces it.
void addTapGesture(QWidget* view, std::function<void()> action);
// Runs the widget's tap action, if it has one (what a tap does).
void handleTapGesture(QWidget* view);
[[nodiscard]] bool hasTapGesture(const QWidget* view);

// Masks the widget to its current bounds with only the given corners rounded. The mask
// follows the bounds at the time of the call: call again after a size change.
void roundCorners(QWidget* view, RectCorners corners, qreal radius);
// The rounded-corner path of a rectangle with only the given corners rounded.
[[nodiscard]] QPainterPath roundedCornersPath(
    const QRectF& rect, RectCorners corners, qreal radius);
// Masks like roundCorners and strokes the top edge (rounded at the given top corners) with
// the colour and width; the sides and the bottom get no border. Calling it again replaces the
// border, so a layout pass may call it every time.
void addTopRoundedBorder(
    QWidget* view, RectCorners corners, const QColor& color, qreal radius, qreal borderWidth);
// The stroked top edge of addTopRoundedBorder for the bounds.
[[nodiscard]] QPainterPath topRoundedBorderPath(
    const QRectF& bounds, RectCorners corners, qreal radius, qreal borderWidth);

// The widget itself, then each direct child's own list in order (depth first, pre-order).
[[nodiscard]] QList<QWidget*> allSubviews(QWidget* view);

// The layer's border and corner properties.
[[nodiscard]] std::optional<QColor> borderColor(const QWidget* view);
void setBorderColor(QWidget* view, const std::optional<QColor>& color);
[[nodiscard]] qreal borderWidth(const QWidget* view);
void setBorderWidth(QWidget* view, qreal width);
[[nodiscard]] qreal cornerRadius(const QWidget* view);
// Also switches masking to the bounds on for a positive radius and off for 0.
void setCornerRadius(QWidget* view, qreal radius);
[[nodiscard]] bool masksToBounds(const QWidget* view);

// The largest font size between 1 and 500 at which a text fits the bounds, by halving: the
// midpoints are not rounded and each step moves one point past the midpoint. The result is
// the last tested size that fits (499.04296875 when all do), or `current` when none fits.
// `measure` gives the text's size at a font size, wrapped to the bounds' width.
[[nodiscard]] double fitFontSize(
    double current, QSizeF bounds, const std::function<QSizeF(double size)>& measure);
// Sets the label's font to the size found by fitFontSize for its text and bounds; nothing
// happens with an empty text or an empty bounds.
void fitFontToBounds(Label& label);
void fitFontToBounds(QLabel* label);

// The control events an action can be registered for.
enum class ControlEvent : unsigned {
    TouchDown = 1,
    TouchUpInside = 2,
    ValueChanged = 4,
};
Q_DECLARE_FLAGS(ControlEvents, ControlEvent)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlEvents)

// Runs the action for the events; the closure lives in a ClosureSleeve owned by the button.
void addBtnAction(QAbstractButton* control, ControlEvents events, std::function<void()> action);
