#include "support/largebodies.h"

QByteArray jsonOfSize(qint64 bytes,
    const QByteArray& head,
    const std::function<QByteArray(int index)>& entry,
    const QByteArray& tail)
{
    QByteArray json;
    json.reserve(bytes);
    json += head;
    for (int index = 0;; ++index) {
        const QByteArray next = (index > 0 ? QByteArray(",") : QByteArray()) + entry(index);
        if (json.size() + next.size() + tail.size() > bytes)
            break;
        json += next;
    }
    json += tail;
    json += QByteArray(bytes - json.size(), ' ');
    return json;
}
