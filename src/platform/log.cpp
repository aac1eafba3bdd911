#include "platform/log.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {
struct SinkHolder
{
    QMutex mutex;
    Log::Sink sink;
};

SinkHolder& holder()
{
    static SinkHolder* const instance = new SinkHolder; // lives as long as the process
    return *instance;
}
} // namespace

Log::Sink Log::setSink(Sink sink)
{
    QMutexLocker lock(&holder().mutex);
    std::swap(holder().sink, sink);
    return sink;
}

void Log::write(const QString& line)
{
    QMutexLocker lock(&holder().mutex);
    if (holder().sink) {
        holder().sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
