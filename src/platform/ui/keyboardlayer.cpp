#include "platform/ui/keyboardlayer.h"

#include <QApplication>

namespace {
bool contains(const QWidget* layer, const QWidget* widget)
{
    return widget && (widget == layer || layer->isAncestorOf(widget));
}

bool takesTabFocus(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible()
        && widget->isEnabled() && !widget->focusProxy();
}
} // namespace

void KeyboardLayer::rememberFocus()
{
    m_focusBefore = QApplication::focusWidget();
}

void KeyboardLayer::giveFocusBack()
{
    QWidget* before = m_focusBefore.data();
    m_focusBefore = nullptr;
    if (before && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::OtherFocusReason);
}

void KeyboardLayer::takeFocus(const QWidget* layer, QWidget* home)
{
    if (layer && home && !contains(layer, QApplication::focusWidget()))
        home->setFocus(Qt::OtherFocusReason);
}

bool KeyboardLayer::holdsFocus(const QWidget* layer)
{
    const QWidget* focus = QApplication::focusWidget();
    return !focus || contains(layer, focus);
}

QWidget* KeyboardLayer::nextStop(const QWidget* layer, QWidget* from, bool forward)
{
    if (!layer)
        return nullptr;
    // The window's focus chain runs round all its widgets; the layer's are those inside it.
    QWidget* start = contains(layer, from) ? from : const_cast<QWidget*>(layer);
    const auto step = [forward](QWidget* widget) {
        return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget* widget = step(start); widget && widget != start; widget = step(widget)) {
        if (widget != layer && layer->isAncestorOf(widget) && takesTabFocus(widget))
            return widget;
    }
    return nullptr;
}
