#pragma once

#include <QPointer>
#include <QWidget>

// A part of a window that keeps the keyboard while it is in front: the frame of a presented
// screen, an overlay over the whole window. The window sends Tab and Shift+Tab round the
// layer's controls and takes the focus back into the layer whenever something beneath gets
// it; the layer takes the focus when it comes and hands it back when it goes.
class KeyboardLayer final
{
public:
    // Notes where the focus is before the layer shows.
    void rememberFocus();
    // Gives the focus back to where it was before the layer came, if that is still on screen.
    void giveFocusBack();

    // Gives `home` (a plain part of the layer that shows no ring) the focus, unless a control
    // inside the layer has it already.
    static void takeFocus(const QWidget* layer, QWidget* home);
    // Whether the focus is inside the layer, or nowhere.
    [[nodiscard]] static bool holdsFocus(const QWidget* layer);
    // The control inside the layer that Tab (forward) or Shift+Tab goes to from `from`, round
    // the layer's end; nullptr when the layer has none.
    [[nodiscard]] static QWidget* nextStop(const QWidget* layer, QWidget* from, bool forward);

private:
    QPointer<QWidget> m_focusBefore;
};
