#include "platform/damagedfile.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString damagedName(const QFileInfo& file, const QDateTime& now, int attempt)
{
    QString name = file.completeBaseName() + QStringLiteral("-damaged-")
        + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (attempt > 1)
        name += QLatin1Char('-') + QString::number(attempt);
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    return file.absolutePath() + QLatin1Char('/') + name;
}
} // namespace

std::optional<QString> keepDamagedCopy(
    const QString& path, const QStringList& companions, const QDateTime& now)
{
    const QFileInfo file(path);
    QString copy;
    for (int attempt = 1; copy.isEmpty() || QFileInfo::exists(copy); ++attempt) {
        copy = damagedName(file, now, attempt);
        if (attempt > 99)
            return std::nullopt;
    }
    if (!QFile::rename(path, copy))
        return std::nullopt;
    for (const QString& suffix : companions) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, copy + suffix);
    }
    return copy;
}
