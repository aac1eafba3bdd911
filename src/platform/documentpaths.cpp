#include "platform/documentpaths.h"

#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::optional<QString> DocumentPaths::documentsFolder()
{
    const QString folder = AppPaths::documentsFolder();
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

bool DocumentPaths::isSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\')
            || character.category() == QChar::Other_Control)
            return false; // NUL is a control character too
    }
    return true;
}

std::optional<QString> DocumentPaths::templateJSONPath(const QString& category, int number)
{
    if (!isSafeName(category))
        return std::nullopt;
    const std::optional<QString> documents = documentsFolder();
    if (!documents)
        return std::nullopt;
    return *documents + QStringLiteral("/jsons/Thumbnails/") + category + QLatin1Char('/')
        + QString::number(number) + QStringLiteral(".json");
}

bool DocumentPaths::canStoreCategory(const QString& category)
{
    if (!isSafeName(category) || category.toUtf8().size() > kMaxNameBytes)
        return false;
    const std::optional<QString> documents = documentsFolder();
    if (!documents)
        return false;
    const QFileInfo folder(*documents + QStringLiteral("/jsons/Thumbnails/") + category);
    if (folder.isSymLink())
        return false;
    if (!folder.exists())
        return true;
    return folder.isDir() && isWithin(*documents, folder.canonicalFilePath());
}

QString DocumentPaths::fontFileName(const QString& familyName, const QString& style)
{
    return familyName + QLatin1Char('-') + style + QStringLiteral(".ttf");
}

bool DocumentPaths::isPlainFontName(const QString& familyName, const QString& style)
{
    // The joined name refuses "/" and "\"; ".." is kept out of either part as well.
    const QString fileName = fontFileName(familyName, style);
    return !familyName.contains(QLatin1String("..")) && !style.contains(QLatin1String(".."))
        && isSafeName(fileName) && fileName.toUtf8().size() <= kMaxNameBytes;
}

std::optional<QString> DocumentPaths::fontFilePath(const QString& fileName)
{
    if (!isSafeName(fileName))
        return std::nullopt;
    const std::optional<QString> documents = documentsFolder();
    if (!documents)
        return std::nullopt;
    return *documents + QStringLiteral("/Fonts/") + fileName;
}

bool DocumentPaths::isWithin(const QString& folder, const QString& path)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QFileInfo entry(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
    if (root.isEmpty() || parent.isEmpty())
        return false;
    const QString resolved = parent + QLatin1Char('/') + entry.fileName();
    return resolved.startsWith(root + QLatin1Char('/'));
}

bool DocumentPaths::isReadableDocument(const QString& path)
{
    const std::optional<QString> documents = documentsFolder();
    if (!documents || !isWithin(*documents, path))
        return false;
    const QFileInfo info(path);
    // A link inside the folder may still point out of it: only what it points to counts.
    if (info.isSymLink() && !isWithin(*documents, info.canonicalFilePath()))
        return false;
    QFile file(path);
    return info.isFile() && file.open(QIODevice::ReadOnly);
}
