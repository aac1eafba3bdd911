#include "platform/ui/windowoverlay.h"

#include <QEvent>
#include <QWidget>

namespace {
const char* const kShownOverWindow = "shownOverWindow";
} // namespace

WindowOverlay::WindowOverlay(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
    , m_home(widget->parentWidget())
{
    // Lifted onto the window, the widget is no child of its view any more: it goes with it.
    if (m_home)
        connect(m_home, &QObject::destroyed, m_widget, [widget = m_widget] {
            widget->hide();
            widget->deleteLater();
        });
}

bool WindowOverlay::isShown() const
{
    return !m_window.isNull();
}

bool WindowOverlay::isShownOver(const QWidget* widget)
{
    return widget && widget->property(kShownOverWindow).toBool();
}

void WindowOverlay::show()
{
    if (!m_window) {
        QWidget* window = m_home ? m_home->window() : nullptr;
        if (!window || window == m_home) {
            m_widget->show(); // no window above its view: it shows in place
            m_widget->raise();
            return;
        }
        m_keyboard.rememberFocus();
        m_window = window;
        m_widget->setParent(window);
        m_widget->setProperty(kShownOverWindow, true);
        window->installEventFilter(this);
    }
    m_widget->setGeometry(m_window->rect());
    m_widget->raise();
    m_widget->show();
    KeyboardLayer::takeFocus(m_widget, m_widget);
}

void WindowOverlay::hide()
{
    if (!m_window) {
        m_widget->hide();
        return;
    }
    const bool hadFocus = KeyboardLayer::holdsFocus(m_widget);
    m_widget->hide();
    m_window->removeEventFilter(this);
    m_window = nullptr;
    m_widget->setProperty(kShownOverWindow, false);
    if (m_home)
        m_widget->setParent(m_home); // hidden there until shown again
    if (hadFocus)
        m_keyboard.giveFocusBack();
}

bool WindowOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        m_widget->setGeometry(m_window->rect());
    return QObject::eventFilter(watched, event);
}
