#pragma once

#include "platform/ui/keyboardlayer.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Lets a screen show one of its widgets (a confirmation popup) over the whole window, above
// every screen and bar in it, as the platform's alerts are: what lies beneath takes no clicks,
// and, since the overlay keeps the keyboard while it shows, no keys. Hidden, the widget goes
// back into the view it was made in, and it goes with that view.
class WindowOverlay final : public QObject
{
    Q_OBJECT
public:
    // The widget must have its view as parent; the overlay lives as long as the widget.
    explicit WindowOverlay(QWidget* widget);

    void show();
    void hide();
    [[nodiscard]] bool isShown() const;

    // Whether the widget is shown over its window as an overlay.
    [[nodiscard]] static bool isShownOver(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_window; // while shown
    KeyboardLayer m_keyboard;
};
