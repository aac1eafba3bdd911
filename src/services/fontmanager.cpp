#include "services/fontmanager.h"

#include "model/frame.h"
#include "platform/appsettings.h"
#include "platform/atomicfile.h"
#include "platform/documentpaths.h"
#include "platform/fontregistry.h"
#include "platform/http/httpclient.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "services/firebasemanager.h"
#include "store/datamanager.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QSet>
#include <QWaitCondition>

#include <memory>

namespace {
QString unusableFontLine(FontRegistry::NameError error)
{
    return error == FontRegistry::NameError::NoPostScriptName
        ? QStringLiteral("❌ Failed to get PostScript name.")
        : QStringLiteral("❌ Failed to create CGFont from data.");
}

// Whether the data is a font the registry can name; the line says why not.
bool isUsableFont(const QByteArray& data)
{
    const auto name = FontRegistry::postScriptName(data);
    if (!name)
        logLine(unusableFontLine(name.error()));
    return name.has_value();
}
} // namespace

// The downloads of one template, joined into one answer.
struct FontManager::Join
{
    Completion completion;
    bool allSucceeded = true;
    int pending = 0;
    bool listed = false; // every layer has been looked at

    void leave()
    {
        --pending;
        if (listed && pending == 0)
            completion(allSucceeded);
    }
};

// The font files being checked and written on pooled threads.
struct FontManager::FileWork
{
    QMutex mutex;
    QWaitCondition idle;
    int pending = 0;

    void begin()
    {
        QMutexLocker lock(&mutex);
        ++pending;
    }
    void end()
    {
        QMutexLocker lock(&mutex);
        if (--pending == 0)
            idle.wakeAll();
    }
};

FontManager::FontManager(HttpClient& http, FontRegistry& registry)
    : m_http(http)
    , m_registry(registry)
    , m_fileWork(std::make_unique<FileWork>())
{ }

FontManager::~FontManager()
{
    // The pooled threads write through this manager.
    QMutexLocker lock(&m_fileWork->mutex);
    while (m_fileWork->pending > 0)
        m_fileWork->idle.wait(&m_fileWork->mutex);
}

FontManager& FontManager::shared()
{
    static FontManager* const instance =
        new FontManager(HttpClient::shared(), FontRegistry::shared());
    return *instance;
}

void FontManager::installTemplateFonts(const Frame& frame, const Completion& completion)
{
    auto join = std::make_shared<Join>();
    join->completion = completion;
    int started = 0;
    QSet<QPair<QString, QString>> looked; // layers that share a font share its install
    for (const Child& child : frame.children) {
        if (!child.isText())
            continue;
        const QString familyName =
            child.fontName ? QString(child.fontName->family).remove(QLatin1Char(' ')) : QString();
        const QString style = child.fontName ? child.fontName->style : QString();
        if (looked.contains({ familyName, style }))
            continue;
        looked.insert({ familyName, style });
        const QString fileName = DocumentPaths::fontFileName(familyName, style);
        if (DataManager::shared().fontExists(familyName, style)) {
            logLine(QStringLiteral("Font ") + familyName
                + QStringLiteral(" already downloaded. Trying to install."));
            const std::optional<QUrl> local = localFontURL(fileName);
            if (!local) {
                logLine(QStringLiteral("Font file not found locally. Proceeding to download."));
            } else if (registerFont(*local)) {
                continue;
            } else {
                logLine(QStringLiteral("Font installation failed. Proceeding to download again."));
            }
        }
        ++started;
        ++join->pending;
        download(join, familyName, style, fileName);
    }
    if (started == 0) {
        completion(true);
        return;
    }
    join->listed = true;
    if (join->pending == 0) // every URL was refused: still answer later, as after downloads
        MainQueue::async([join] { join->completion(join->allSucceeded); });
}

void FontManager::download(const std::shared_ptr<Join>& join,
    const QString& familyName,
    const QString& style,
    const QString& fileName)
{
    const QString objectPath = QStringLiteral("v1/fonts/") + fileName;
    // Family and style come from a design file: they must not reach outside Fonts/ once they
    // are joined into a file name.
    const std::optional<QUrl> url = DocumentPaths::isPlainFontName(familyName, style)
        ? FirebaseManager::downloadURL(QString(), objectPath)
        : std::nullopt;
    if (!url) {
        logLine(
            QStringLiteral("Invalid URL: ") + FirebaseManager::displayURL(QString(), objectPath));
        join->allSucceeded = false;
        --join->pending;
        return;
    }
    HttpRequest request;
    request.url = *url;
    request.idleTimeoutMs = DeploymentSettings::integer(kTimeoutKey);
    request.totalTimeoutMs = DeploymentSettings::integer(kTimeoutKey) * 5;
    request.maxBodyBytes = kMaxFontBytes;
    m_http.send(request, [this, join, familyName, style, fileName](const HttpResult& result) {
        if (result.isError()) {
            logLine(QStringLiteral("Error downloading font: ") + result.error().text);
            return finishDownload(join, familyName, style, std::nullopt);
        }
        if (!result.response().isSuccess()) {
            // An error page must not be saved as the font file.
            logLine(QStringLiteral("Error downloading font: The server answered with HTTP "
                                   "status %1.")
                        .arg(result.response().status));
            return finishDownload(join, familyName, style, std::nullopt);
        }
        // Checking and writing a font of megabytes takes far longer than a turn of the event
        // loop; registering it with the font database is left to the main thread.
        m_fileWork->begin();
        MainQueue::background(
            [this, join, familyName, style, fileName, body = result.response().body] {
                // Not saved unless it is a font: a file that is no font would only be found
                // and refused next time.
                const std::optional<QUrl> saved =
                    isUsableFont(body) ? saveFontFile(body, fileName) : std::nullopt;
                MainQueue::async([this, join, familyName, style, saved] {
                    finishDownload(join, familyName, style, saved);
                });
                m_fileWork->end();
            });
    });
}

void FontManager::finishDownload(const std::shared_ptr<Join>& join,
    const QString& familyName,
    const QString& style,
    const std::optional<QUrl>& saved)
{
    if (saved && registerFont(*saved))
        DataManager::shared().saveFont(familyName, style);
    else
        join->allSucceeded = false;
    join->leave();
}

std::optional<QUrl> FontManager::saveFontFile(const QByteArray& data, const QString& fileName)
{
    const std::optional<QString> path = DocumentPaths::fontFilePath(fileName);
    if (!path) {
        logLine(
            QStringLiteral("Error saving font: ") + QStringLiteral("The file name is not valid."));
        return std::nullopt;
    }
    const QString folder = QFileInfo(*path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        logLine(QStringLiteral("Error creating Fonts folder: ")
            + QStringLiteral("The folder %1 cannot be created.").arg(folder));
        return std::nullopt;
    }
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    if (!documents || !DocumentPaths::isWithin(*documents, *path)) {
        logLine(QStringLiteral("Error saving font: The folder %1 is outside the documents folder.")
                    .arg(folder));
        return std::nullopt;
    }
    // A link at the file's place is replaced, never written through.
    const Status written = AtomicFile::write(*path, data);
    if (!written) {
        logLine(QStringLiteral("Error saving font: ") + written.error());
        return std::nullopt;
    }
    const QUrl url = QUrl::fromLocalFile(*path);
    // A URL's own text: a blank in the style shows as "%20", as in the download address.
    logLine(QStringLiteral("Font saved at: ") + url.toString(QUrl::FullyEncoded));
    return url;
}

std::optional<QUrl> FontManager::localFontURL(const QString& fileName)
{
    const std::optional<QString> path = DocumentPaths::fontFilePath(fileName);
    if (path && DocumentPaths::isReadableDocument(*path))
        return QUrl::fromLocalFile(*path);
    logLine(QStringLiteral("Font file not found at: ") + path.value_or(fileName));
    return std::nullopt;
}

bool FontManager::registerFont(const QUrl& fileURL)
{
    const QString path = fileURL.toLocalFile();
    const auto name = FontRegistry::postScriptNameOfFile(path);
    if (!name && name.error() == FontRegistry::NameError::Unreadable) {
        logLine(QStringLiteral("❌ Failed to load font data from file at ") + path);
        return false;
    }
    if (!name) {
        logLine(unusableFontLine(name.error()));
        return false;
    }
    if (m_registry.isAvailable(*name)) {
        logLine(QStringLiteral("⚠️ Font '") + *name
            + QStringLiteral("' is already registered. Skipping registration."));
        return true;
    }
    const Status registered = m_registry.registerFontFile(path);
    if (!registered) {
        logLine(QStringLiteral("❌ Error registering font: ") + registered.error());
        return false;
    }
    logLine(QStringLiteral("✅ Font '") + *name + QStringLiteral("' successfully registered!"));
    return true;
}
