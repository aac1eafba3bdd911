#pragma once

#include "platform/log.h"

#include <QMutex>
#include <QStringList>

// Captures every console line while it lives and restores the previous sink afterwards.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] bool contains(const QString& line) const;
    void clear();

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
    Log::Sink m_previous;
};
