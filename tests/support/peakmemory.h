#pragma once

#include <QtGlobal>

// The most memory the test process has held resident since this was made: the kernel's
// high-water mark of the process, which making this resets (Linux).
class PeakMemory final
{
public:
    PeakMemory();

    [[nodiscard]] qint64 peakMegabytes() const;
};
