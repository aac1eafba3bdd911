#include "support/largebodies.h"

#include "model/catalogbounds.h"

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

QByteArray designFileOfSize(qint64 bytes)
{
    const QByteArray text = R"({"type":"TEXT","x":80,"y":120,"width":900,"height":160,)"
                            R"("characters":"Hello","fontSize":96,)"
                            R"("fontName":{"family":"Open Sans","style":"Bold"}})";
    // The frame, its paint and its layer with their keys take a few dozen of the values.
    const int numbers = CatalogBounds::kMaxDesignValues - 50;
    QByteArray json = R"({"type":"FRAME","width":1280,"height":720,"children":[)" + text
        + R"(],"fills":[{"type":"SOLID","imageTransform":[[0)";
    json += QByteArray(",0").repeated(numbers - 1);
    json += "]]}]}";
    return json + QByteArray(bytes - json.size(), ' ');
}
