#pragma once

// What the benchmarks read besides Google Benchmark's own clock: the process's CPU time (the
// pooled threads count too), the resident memory and its high-water mark, the bytes of the
// drawings a view tree keeps, and a widget's paints.

#include "platform/view/view.h"
#include "platform/view/viewlayercache.h"

#include <QBuffer>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QObject>

#include <ctime>

namespace bench {

inline double processCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double threadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
inline qint64 statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// Starts a new high-water mark at the present resident size.
inline void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The pixels of every drawing kept with the views of `tree` and of the composite at its root.
inline qint64 keptDrawingBytes(const View& tree)
{
    qint64 bytes = 0;
    const ViewLayerCache& cache = tree.layerCache();
    for (const ViewLayer& layer : cache.layers) {
        if (layer.valid)
            bytes += layer.image.sizeInBytes();
    }
    if (cache.composite)
        bytes += cache.composite->image.sizeInBytes();
    for (const auto& child : tree.subviews())
        bytes += keptDrawingBytes(*child);
    return bytes;
}

// JPEG with Qt's encoder at a quality of 0 to 100, as the export sheet writes it.
inline QByteArray jpegOf(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// Counts the paint events of the widgets it filters, so that a run shows how often they painted.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace bench
