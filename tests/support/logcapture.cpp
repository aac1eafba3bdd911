#include "support/logcapture.h"

#include <QMutexLocker>

LogCapture::LogCapture()
{
    m_previous = Log::setSink([this](const QString& line) {
        QMutexLocker lock(&m_mutex);
        m_lines << line;
    });
}

LogCapture::~LogCapture()
{
    Log::setSink(m_previous);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

bool LogCapture::contains(const QString& line) const
{
    return lines().contains(line);
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}
