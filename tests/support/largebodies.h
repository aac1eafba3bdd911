#pragma once

#include <QByteArray>

#include <functional>

// JSON documents of an exact size for tests of the largest answers a client accepts: `head`,
// then as many entries as fit (`entry(0)`, `entry(1)`, ... joined by commas), then `tail`,
// padded with blanks to exactly `bytes` bytes. Many small entries are what a JSON reader finds
// most work in.
[[nodiscard]] QByteArray jsonOfSize(qint64 bytes,
    const QByteArray& head,
    const std::function<QByteArray(int index)>& entry,
    const QByteArray& tail);

// A design file of `bytes` that opens as a 1280 x 720 template with one text layer in Open
// Sans Bold, as much work to read as a design file of that size can be: the frame's paint
// holds a transform of as many numbers as a design file may hold values, and blanks fill the
// rest.
[[nodiscard]] QByteArray designFileOfSize(qint64 bytes);
