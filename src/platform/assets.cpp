#include "platform/assets.h"

#include "platform/device.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

namespace {
std::optional<QString> imagePath(const QString& name)
{
    for (const QString& path : { QStringLiteral(":/icons/%1.svg").arg(name),
             QStringLiteral(":/images/%1.svg").arg(name),
             QStringLiteral(":/images/%1.png").arg(name) }) {
        if (QFile::exists(path))
            return path;
    }
    return std::nullopt;
}

// The file of an asset the app itself names: one missing is a fault of the build.
QString requiredImagePath(const QString& name)
{
    const std::optional<QString> path = imagePath(name);
    if (!path)
        qFatal("Missing image asset: %s", qPrintable(name));
    return *path;
}

const QHash<QString, QColor>& namedColors()
{
    static const QHash<QString, QColor>* const colors = [] {
        auto* table = new QHash<QString, QColor>;
        QFile file(QStringLiteral(":/data/colors.json"));
        if (file.open(QIODevice::ReadOnly)) {
            const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
            for (auto it = object.begin(); it != object.end(); ++it)
                table->insert(it.key(), QColor(it.value().toString()));
        }
        return table;
    }();
    return *colors;
}

QImage renderSvg(const QString& path, QSize pointSize)
{
    QSvgRenderer renderer(path);
    const QSize size = pointSize.isEmpty() ? renderer.defaultSize() : pointSize;
    const qreal scale = Device::screenScale();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

QImage loadImage(const QString& name, QSize pointSize)
{
    const QString path = requiredImagePath(name);
    if (path.endsWith(QStringLiteral(".svg")))
        return renderSvg(path, pointSize);
    QImage image(path);
    if (!pointSize.isEmpty()) {
        const qreal scale = Device::screenScale();
        image = image.scaled(pointSize * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(scale);
    }
    return image;
}
} // namespace

bool Assets::hasImage(const QString& name)
{
    return imagePath(name).has_value();
}

QImage Assets::image(const QString& name, QSize pointSize)
{
    // Every element of a canvas asks for the same handle pictures: draw each once per size
    // and scale. QImage is shared on copy, so callers that paint into theirs get their own.
    static QMutex mutex;
    static QHash<QString, QImage> drawn;
    const QString key = QStringLiteral("%1|%2x%3@%4")
                            .arg(name)
                            .arg(pointSize.width())
                            .arg(pointSize.height())
                            .arg(Device::screenScale());
    QMutexLocker lock(&mutex);
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return *found;
    const QImage image = loadImage(name, pointSize);
    drawn.insert(key, image);
    return image;
}

QIcon Assets::icon(const QString& name)
{
    return QIcon(requiredImagePath(name));
}

QSizeF Assets::naturalSize(const QString& name)
{
    const QString path = requiredImagePath(name);
    if (path.endsWith(QStringLiteral(".svg")))
        return QSvgRenderer(path).defaultSize();
    return QImage(path).size();
}

void Assets::drawImage(QPainter& painter, const QString& name, const QRectF& target)
{
    const QString path = requiredImagePath(name);
    if (path.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(path);
        renderer.render(&painter, target);
        return;
    }
    painter.drawImage(target, QImage(path));
}

bool Assets::hasColor(const QString& name)
{
    return namedColors().contains(name);
}

QColor Assets::color(const QString& name)
{
    const auto it = namedColors().constFind(name);
    if (it == namedColors().constEnd())
        qFatal("Missing colour asset: %s", qPrintable(name));
    return *it;
}

std::optional<QByteArray> Assets::data(const QString& name)
{
    const QStringList matches =
        QDir(QStringLiteral(":/data")).entryList({ name + QStringLiteral(".*"), name });
    if (matches.isEmpty())
        return std::nullopt;
    QFile file(QStringLiteral(":/data/") + matches.first());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
