#pragma once

#include <QColor>
#include <QObject>

// The keyboard-avoidance manager of the app. On the desktop there is no on-screen keyboard to
// avoid, so only one setting has an effect: a click outside the text field being edited ends
// the editing (the field loses the focus). The others are kept for the screens that ask.
class KeyboardManager final : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static KeyboardManager& shared();

    bool enable = false;
    bool enableAutoToolbar = false;
    bool shouldResignOnTouchOutside = false;
    qreal keyboardDistanceFromTextField = 10;
    QColor toolbarTintColor;

    // Watches the application's clicks; safe to call more than once.
    void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardManager() = default;
    bool m_installed = false;
};
