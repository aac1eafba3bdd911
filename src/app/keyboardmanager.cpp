#include "app/keyboardmanager.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool isTextInput(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The text field that has the focus, seen through the inner widgets that hold it (the
// viewport of a text edit, the line edit of a spin box).
QWidget* editingField()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (isTextInput(widget))
            return widget;
    }
    return nullptr;
}
} // namespace

KeyboardManager& KeyboardManager::shared()
{
    static auto* const instance = new KeyboardManager; // never destroyed
    return *instance;
}

void KeyboardManager::install()
{
    if (m_installed || !qApp)
        return;
    qApp->installEventFilter(this);
    m_installed = true;
}

bool KeyboardManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !enable || !shouldResignOnTouchOutside)
        return QObject::eventFilter(watched, event);
    auto* clicked = qobject_cast<QWidget*>(watched);
    QWidget* field = editingField();
    if (clicked && field && clicked != field && !field->isAncestorOf(clicked))
        field->clearFocus();
    return QObject::eventFilter(watched, event);
}
