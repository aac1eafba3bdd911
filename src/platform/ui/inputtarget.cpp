#include "platform/ui/inputtarget.h"

#include <QWidget>

QWidget* inputTarget(QObject* receiver)
{
    for (QObject* up = receiver; up; up = up->parent()) {
        if (up->isWidgetType())
            return static_cast<QWidget*>(up);
    }
    return nullptr;
}
