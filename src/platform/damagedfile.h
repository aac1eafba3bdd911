#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// A file the app cannot read is never deleted: it is renamed beside itself to a dated name
// ("Quillory.sqlite" becomes "Quillory-damaged-20261215-223000.sqlite"), so the user keeps it
// and the app can start afresh. `companions` are suffixes of files that belong to it (a
// database's "-wal" and "-shm"), renamed along with it. Answers the new path.
[[nodiscard]] std::optional<QString> keepDamagedCopy(const QString& path,
    const QStringList& companions = {},
    const QDateTime& now = QDateTime::currentDateTime());
