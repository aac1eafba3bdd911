#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "platform/appsettings.h"
#include "platform/atomicfile.h"
#include "platform/deploymentsettings.h"
#include "platform/documentpaths.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/http/httpclient.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/utf8.h"
#include "services/firebasemanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUuid>

namespace {
std::optional<std::int64_t> storageInfoFreeBytes(const QString& folder, QString* error)
{
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !volume.isReady()) {
        *error = QStringLiteral("The volume of the documents folder cannot be read.");
        return std::nullopt;
    }
    return volume.bytesAvailable();
}

// The line of a transport error: cancelled, timed-out and lost transfers each have their own.
QString transportLine(const HttpError& error)
{
    switch (error.code) {
    case HttpTransportError::Cancelled:
        return QStringLiteral("Error: Download cancelled");
    case HttpTransportError::TimedOut:
        return QStringLiteral("Error: Download timeout");
    case HttpTransportError::NotConnected:
    case HttpTransportError::ConnectionLost:
        return QStringLiteral("Error: Network connection lost - ") + error.text;
    default:
        return QStringLiteral("Error: Download failed - ") + error.text;
    }
}

std::optional<QString> statusLine(int status)
{
    if (status >= 200 && status <= 299)
        return std::nullopt;
    if (status == 404)
        return QStringLiteral("Error: Template not found (404) - File does not exist");
    if (status == 403)
        return QStringLiteral("Error: Access forbidden (403) - Permission denied");
    if (status == 401)
        return QStringLiteral("Error: Authentication failed (401) - Invalid token");
    if (status >= 500 && status <= 599)
        return QStringLiteral("Error: Server error (%1) - Firebase storage issue").arg(status);
    return QStringLiteral("Error: HTTP error (%1) - Unexpected server response").arg(status);
}

void removeQuietly(const std::optional<QString>& path)
{
    if (path && QFileInfo::exists(*path))
        QFile::remove(*path);
}

// A template download that ends without a design: the reason goes to the log and the file
// downloaded, if any, goes with it.
void failDownload(const QString& line,
    const std::optional<QString>& location,
    const FirebaseManager::DownloadCompletion& completion)
{
    logLine(line);
    removeQuietly(location);
    completion(false);
}

// Reads the downloaded file as the editor will open it, so that only a design file that opens,
// within the bounds of a design, replaces the copy there is; safe on any thread.
Status checkDesignFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(file.errorString());
    const QByteArray bytes = file.readAll();
    if (!Utf8::decodeStrict(bytes))
        return Status::failure(QStringLiteral("The data is not UTF-8 text."));
    if (const Expected<Frame> frame = decodeUsableTemplateFrame(bytes); !frame)
        return Status::failure(frame.error());
    return Done {};
}
} // namespace

QString FirebaseManager::displayURL(const QString& escapedPrefix, const QString& objectPath)
{
    const QString base = AppSettings::string(
        FirebaseEndpoints::kStorageKey, QStringLiteral("https://firebasestorage.googleapis.com"));
    return objectText(base, bucketName(), escapedPrefix, objectPath);
}

std::optional<std::int64_t> FirebaseManager::freeDiskSpace() const
{
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    QString error = QStringLiteral("The documents folder cannot be found.");
    std::optional<std::int64_t> free;
    if (documents)
        free = m_dependencies.volumeFreeBytes ? m_dependencies.volumeFreeBytes(*documents, &error)
                                              : storageInfoFreeBytes(*documents, &error);
    if (!free)
        logLine(QStringLiteral("Error checking storage space: ") + error);
    return free;
}

void FirebaseManager::downloadTemplateJSON(const DownloadCompletion& completion)
{
    downloadTemplateJSON(GlobalVariableManager::shared().validSelection(), completion);
}

void FirebaseManager::downloadTemplateJSON(
    const std::optional<TemplateSelection>& selected, const DownloadCompletion& completion)
{
    // The category becomes a folder name on disk: only a plain name may pass. Design files
    // are numbered from 1.
    if (!selected || selected->number < 1) {
        logLine(QStringLiteral("Error: Missing or invalid template information"));
        completion(false);
        return;
    }
    const QString category = selected->name;
    const int number = selected->number;
    if (bucketName().isEmpty()) {
        logLine(QStringLiteral("Error: Missing user credentials"));
        completion(false);
        return;
    }
    const QString objectPath =
        category + QStringLiteral("/jsons/") + QString::number(number) + QStringLiteral(".json");
    const std::optional<QUrl> url = downloadURL(kTemplatesPrefix, objectPath);
    if (!url) {
        logLine(QStringLiteral("Error: Invalid URL - ") + displayURL(kTemplatesPrefix, objectPath));
        completion(false);
        return;
    }
    const std::optional<std::int64_t> free = freeDiskSpace();
    if (free && *free < kMinimumFreeSpace) {
        logLine(QStringLiteral("Error: Insufficient storage space"));
        completion(false);
        return;
    }
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    // The transfer is written here before it replaces the design file: a linked folder must
    // not take it out of the documents folder.
    const QString folder = documents.value_or(QString()) + QStringLiteral("/jsons");
    if (!documents || !QDir().mkpath(folder)
        || !DocumentPaths::isWithin(*documents, QFileInfo(folder).canonicalFilePath())) {
        logLine(QStringLiteral("Error: Download failed - The documents folder cannot be written."));
        completion(false);
        return;
    }
    HttpRequest request;
    request.url = *url;
    request.saveToFile = folder + QStringLiteral("/.download-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part");
    request.idleTimeoutMs = DeploymentSettings::integer(kDownloadIdleTimeoutKey);
    request.totalTimeoutMs = DeploymentSettings::integer(kDownloadTotalTimeoutKey);
    request.maxBodyBytes = kMaxDesignFileBytes;
    const std::weak_ptr<int> alive = m_lifetime;
    http().send(request, [this, alive, category, number, completion](const HttpResult& result) {
        const std::optional<QString> location =
            result.isError() ? std::nullopt : std::optional<QString>(result.response().filePath);
        if (alive.expired()) {
            removeQuietly(location);
            completion(false);
            return;
        }
        handleTemplateDownload(location, result, category, number, completion);
    });
}

void FirebaseManager::handleTemplateDownload(const std::optional<QString>& location,
    const std::optional<HttpResult>& result,
    const QString& category,
    int number,
    const DownloadCompletion& completion)
{
    const auto fail = [&](const QString& line) {
        failDownload(line, location, completion);
    };
    if (result && result->isError())
        return fail(transportLine(result->error()));
    if (!result)
        return fail(QStringLiteral("Error: Invalid response type"));
    if (const std::optional<QString> line = statusLine(result->response().status))
        return fail(*line);
    if (!location || location->isEmpty())
        return fail(QStringLiteral("Error: Download location is nil"));
    const QFileInfo downloaded(*location);
    if (!downloaded.isFile())
        return fail(QStringLiteral("Error: Downloaded file does not exist at location"));
    if (downloaded.size() == 0)
        return fail(QStringLiteral("Error: Downloaded file is empty"));
    // Reading and checking megabytes of design takes far longer than a turn of the event loop.
    const std::weak_ptr<int> alive = m_lifetime;
    const QString path = *location;
    MainQueue::background([this, alive, path, category, number, completion] {
        const Status checked = checkDesignFile(path);
        MainQueue::async([this, alive, path, category, number, completion, checked] {
            if (alive.expired()) {
                removeQuietly(path);
                completion(false);
                return;
            }
            if (!checked) {
                failDownload(QStringLiteral("Error: Invalid JSON content - ") + checked.error(),
                    path,
                    completion);
                return;
            }
            saveTemplateDownload(path, category, number, completion);
        });
    });
}

void FirebaseManager::saveTemplateDownload(const QString& location,
    const QString& category,
    int number,
    const DownloadCompletion& completion)
{
    const auto fail = [&](const QString& line) {
        failDownload(line, location, completion);
    };
    if (!DocumentPaths::isSafeName(category))
        return fail(QStringLiteral("Error saving JSON file: The category name is not a plain "
                                   "folder name."));
    const std::optional<QString> target = DocumentPaths::templateJSONPath(category, number);
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    if (!target || !documents)
        return fail(QStringLiteral("Error saving JSON file: The documents folder cannot be "
                                   "found."));
    const QString folder = QFileInfo(*target).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(
            QStringLiteral("Error saving JSON file: The folder %1 cannot be created.").arg(folder));
    // The file itself, so that a linked category folder cannot lead the move elsewhere.
    if (!DocumentPaths::isWithin(*documents, *target))
        return fail(
            QStringLiteral("Error saving JSON file: The folder %1 is outside the documents folder.")
                .arg(folder));
    const bool replacing = QFileInfo::exists(*target);
    const Status moved = AtomicFile::moveOver(location, *target);
    if (!moved)
        return fail(QStringLiteral("Error saving JSON file: ") + moved.error());
    if (replacing)
        logLine(QStringLiteral("Existing file removed and will be replaced"));
    if (!QFileInfo(*target).isFile()) {
        logLine(QStringLiteral("Error: File move verification failed"));
        completion(false);
        return;
    }
    logLine(QStringLiteral("JSON successfully saved to: ") + *target);
    completion(true);
}
