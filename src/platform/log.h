#pragma once

#include <QString>

#include <functional>

// The one console sink. Every console line of the app goes through logLine(), so tests can
// capture the exact lines by installing a sink of their own.
namespace Log {
using Sink = std::function<void(const QString& line)>;

// Installs a sink; an empty sink restores the console. Returns the sink it replaced.
Sink setSink(Sink sink);
void write(const QString& line);
} // namespace Log

inline void logLine(const QString& line)
{
    Log::write(line);
}
