#include "model/globalvariablemanager.h"
#include "model/textinfo.h"
#include "platform/documentpaths.h"
#include "platform/fontregistry.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "services/commonfunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
QString quoted(const QString& path)
{
    return QStringLiteral("“") + QFileInfo(path).fileName() + QStringLiteral("”");
}

// The extension as the platform reads it: a leading dot starts a hidden name, not an
// extension, so ".png" has none while ".cover.png" is a picture.
QString pathExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    return fileName.mid(dot + 1);
}

bool isSavedFileName(const QString& fileName)
{
    static const QStringList kExtensions = {
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("pdf")
    };
    return kExtensions.contains(pathExtension(fileName).toLower());
}

// Whether the file holds what its name says, judged from its first bytes only: a JPEG or PNG
// picture for a picture name, a PDF for a PDF name. Anything else in the folder (a text file
// renamed, a broken download) stays on disk but is not offered as a saved export. Only plain
// files are opened, so a pipe named like a picture cannot hold the listing up.
bool holdsSavedContent(const QFileInfo& entry)
{
    if (!entry.isFile())
        return false;
    QFile file(entry.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8);
    if (pathExtension(entry.fileName()).toLower() == QLatin1String("pdf"))
        return head.startsWith("%PDF-");
    return head.startsWith("\xFF\xD8\xFF") || head.startsWith("\x89PNG\r\n\x1A\n");
}

// Where the file system keeps no creation date, the last change is the best date there is.
// When the file was saved. Saved files are written once, by replacing the entry, so the
// modification time is their saving time; unlike a birth time it exists on every file system
// and survives a copy or a backup.
std::optional<QDateTime> savedDate(const QFileInfo& info)
{
    const QDateTime modified = info.lastModified();
    if (modified.isValid())
        return modified;
    return std::nullopt;
}

bool codePointLess(const QList<uint>& a, const QList<uint>& b)
{
    return std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

// An entry that exists, counting a symbolic link whose target is gone.
bool entryExists(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

// Removes a file, a link (not what it points to) or a folder with its contents. Qt removes the
// links found inside a folder without following them.
bool removeEntry(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        if (QDir(path).removeRecursively())
            return true;
        *error = QStringLiteral("The folder ") + quoted(path)
            + QStringLiteral(" couldn’t be removed completely.");
        return false;
    }
    QFile file(path);
    if (file.remove())
        return true;
    *error = QStringLiteral("The file ") + quoted(path) + QStringLiteral(" couldn’t be removed: ")
        + file.errorString();
    return false;
}
} // namespace

TextAlignment CommonFunctions::textAlignment(const QString& name) const
{
    return textAlignmentFromName(name);
}

std::optional<QString> CommonFunctions::readLocalTemplateJSON() const
{
    return readLocalTemplateJSON(GlobalVariableManager::shared().validSelection());
}

std::optional<QString> CommonFunctions::readLocalTemplateJSON(
    const std::optional<TemplateSelection>& selected) const
{
    // A category name that could leave its folder is as good as no name.
    if (!selected) {
        logLine(QStringLiteral("Error: Missing template information"));
        return std::nullopt;
    }
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    const std::optional<QString> jsonPath =
        DocumentPaths::templateJSONPath(selected->name, selected->number);
    if (!documents || !jsonPath)
        return std::nullopt;
    const QString& path = *jsonPath;
    const QFileInfo info(path);
    if (!info.exists()) {
        logLine(QStringLiteral("Error: JSON file does not exist at path ") + path);
        return std::nullopt;
    }
    if (!DocumentPaths::isWithin(*documents, info.canonicalFilePath())) {
        logLine(QStringLiteral("Error reading JSON file: The file ") + quoted(path)
            + QStringLiteral(" is outside the documents folder."));
        return std::nullopt;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        logLine(QStringLiteral("Error reading JSON file: The file ") + quoted(path)
            + QStringLiteral(" couldn’t be opened: ")
            + (info.isDir() ? QStringLiteral("it is a folder") : file.errorString()));
        return std::nullopt;
    }
    std::optional<QString> text = Utf8::decodeStrict(file.readAll());
    if (!text) {
        logLine(QStringLiteral("Error reading JSON file: The file ") + quoted(path)
            + QStringLiteral(" couldn’t be opened using text encoding Unicode (UTF-8)."));
        return std::nullopt;
    }
    return text;
}

QStringList CommonFunctions::allFontNames() const
{
    const FontRegistry& registry = FontRegistry::shared();
    QList<std::pair<QList<uint>, QString>> names;
    for (const QString& family : registry.familyNames()) {
        for (const QString& name : registry.fontNames(family))
            names.append({ name.toUcs4(), name });
    }
    // Plain code point order: QString's own order compares UTF-16 units, which puts
    // characters beyond U+FFFF before U+E000..U+FFFF.
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return codePointLess(a.first, b.first);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& entry : std::as_const(names))
        sorted.append(entry.second);
    return sorted;
}

QList<QUrl> CommonFunctions::sortedNewestFirst(
    const QList<std::pair<QUrl, std::optional<QDateTime>>>& entries)
{
    QList<std::pair<QUrl, std::optional<QDateTime>>> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (!b.second)
            return a.second.has_value();
        return a.second && *a.second > *b.second;
    });
    QList<QUrl> urls;
    urls.reserve(sorted.size());
    for (const auto& entry : std::as_const(sorted))
        urls.append(entry.first);
    return urls;
}

QList<QUrl> CommonFunctions::fetchSavedFiles(const QString& folderName) const
{
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    if (!documents) {
        logLine(QStringLiteral("Error: Could not locate the documents directory"));
        return {};
    }
    const QString folder = *documents + QLatin1Char('/') + folderName;
    const QFileInfo info(folder);
    QString problem;
    if (!DocumentPaths::isSafeName(folderName))
        problem = QStringLiteral(" is not a folder of the documents folder.");
    else if (!info.exists())
        problem = QStringLiteral(" doesn’t exist.");
    else if (!info.isDir() || !DocumentPaths::isWithin(*documents, info.canonicalFilePath()))
        problem = QStringLiteral(" is not a folder of the documents folder.");
    else if (!info.isReadable() || !info.isExecutable())
        problem = QStringLiteral(" couldn’t be opened because you don’t have permission to view "
                                 "its contents.");
    if (!problem.isEmpty()) {
        logLine(QStringLiteral("Error fetching files: The folder “") + folderName
            + QStringLiteral("”") + problem);
        return {};
    }
    const QFileInfoList listing = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QList<std::pair<QUrl, std::optional<QDateTime>>> entries;
    for (const QFileInfo& entry : listing) {
        // A link is listed only when it leads to something inside the documents folder.
        if (entry.isSymLink() && !DocumentPaths::isWithin(*documents, entry.canonicalFilePath()))
            continue;
        if (isSavedFileName(entry.fileName()) && holdsSavedContent(entry))
            entries.append({ QUrl::fromLocalFile(folder + QLatin1Char('/') + entry.fileName()),
                savedDate(entry) });
    }
    return sortedNewestFirst(entries);
}

void CommonFunctions::deleteFile(const QUrl& url) const
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    const QFileInfo info(path);
    if (!url.isLocalFile() || path.isEmpty() || !entryExists(info)) {
        logLine(QStringLiteral("File does not exist at path: ") + path);
        return;
    }
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    if (!documents || !DocumentPaths::isWithin(*documents, path)) {
        logLine(QStringLiteral("Error deleting file: The file ") + quoted(path)
            + QStringLiteral(" is outside the documents folder."));
        return;
    }
    QString error;
    if (!removeEntry(path, &error))
        logLine(QStringLiteral("Error deleting file: ") + error);
}

void CommonFunctions::deleteFolder(const QString& folderName) const
{
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    if (!documents) {
        logLine(QStringLiteral("Error: Could not locate the document directory."));
        return;
    }
    const QString folder = *documents + QLatin1Char('/') + folderName;
    const QString failure =
        QStringLiteral("Error deleting folder '") + folderName + QStringLiteral("': ");
    if (!DocumentPaths::isSafeName(folderName)) {
        logLine(failure + QStringLiteral("The name is not a folder of the documents folder."));
        return;
    }
    if (!entryExists(QFileInfo(folder))) {
        logLine(QStringLiteral("Folder '") + folderName + QStringLiteral("' does not exist."));
        return;
    }
    QString error;
    if (!removeEntry(folder, &error))
        logLine(failure + error);
}
