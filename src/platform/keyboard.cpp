#include "platform/keyboard.h"

#include "platform/notificationcenter.h"

void Keyboard::show(const QRectF& endFrame)
{
    NotificationCenter::defaultCenter().post(
        QString(didShowNotification), { { QString(frameEndKey), endFrame } });
}

void Keyboard::hide()
{
    NotificationCenter::defaultCenter().post(QString(didHideNotification));
}
