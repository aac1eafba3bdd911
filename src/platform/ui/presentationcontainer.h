#pragma once

#include "platform/ui/keyboardlayer.h"
#include "platform/ui/uikittypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ViewController;

// The frame a presented screen sits in, stacked above everything else in the host window:
// a plain full-size frame (opaque for full screen, see-through over full screen) or a page
// sheet card over a dimmed backdrop that a downward drag or Escape closes. While its screen is
// in front, the frame keeps the keyboard (see KeyboardLayer).
class PresentationContainer final : public QWidget
{
    Q_OBJECT
public:
    PresentationContainer(QWidget* host, ViewController* screen);
    ~PresentationContainer() override;

    [[nodiscard]] PresentationStyle style() const { return m_style; }
    // The widget that holds the screen's view (the card of a page sheet, else this).
    [[nodiscard]] QWidget* contentFrame() const { return m_content; }
    // The geometry of the content at rest, in this container's coordinates.
    [[nodiscard]] QRect restingContentGeometry() const;
    // Whether the frame keeps the keyboard: its screen is presented and not going away.
    [[nodiscard]] bool keepsKeyboard() const;

    // Runs the transition in or out; done runs when it has ended (later than the call).
    void transitionIn(Animated animated, std::function<void()> done);
    void transitionOut(Animated animated, std::function<void()> done);
    // Ends a running transition at once, running its done function now.
    void finishTransition();

    // Gives the screen's view back (hidden, without a parent) before the container goes.
    void releaseView();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Card;
    friend class Card;

    void fitToHost();
    void applyProgress(qreal shown);
    void runTransition(bool in, Animated animated, std::function<void()> done);
    void dragBy(int dy);
    void endDrag(int dy);
    [[nodiscard]] bool canCloseInteractively() const;

    QPointer<QWidget> m_host;
    QPointer<ViewController> m_screen;
    QPointer<QWidget> m_view;
    PresentationStyle m_style;
    TransitionStyle m_transition;
    QWidget* m_content = nullptr;
    qreal m_shown = 0; // 0: off screen, 1: at rest
    int m_dragOffset = 0; // downward drag of a page sheet
    int m_token = 0; // invalidates the completions of superseded transitions
    std::function<void()> m_pendingDone;
    KeyboardLayer m_keyboard;
};
