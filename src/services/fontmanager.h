#pragma once

#include "platform/deploymentsettings.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

struct Frame;
class FontRegistry;
class HttpClient;

// Makes the fonts that a design file's text layers name available to the process: a font the
// store records and whose file is in Fonts/ of the documents folder is registered from there,
// any other is downloaded from v1/fonts/<Family>-<Style>.ttf, saved, registered and recorded.
// Called on the main thread; the store is only touched there.
class FontManager
{
public:
    using Completion = std::function<void(bool allSucceeded)>;

    inline static const QString kTimeoutKey = DeploymentSettings::kFontDownloadTimeoutKey;
    // Font files larger than this are refused.
    static constexpr qint64 kMaxFontBytes = 64 * 1024 * 1024;

    FontManager(HttpClient& http, FontRegistry& registry);
    // Waits for the font files still being written.
    virtual ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    [[nodiscard]] static FontManager& shared();

    // Answers once: before returning when nothing had to be downloaded, otherwise on the main
    // thread after every download finished and its font was recorded. A font that several
    // layers name is looked up, downloaded and recorded once. A downloaded body is saved only
    // when it reads as a font; it is checked and saved on a pooled thread, and registered on
    // the main thread.
    void installTemplateFonts(const Frame& frame, const Completion& completion);
    // Writes Fonts/<file name>, replacing a file of that name; its URL, or nothing. Safe on any
    // thread.
    virtual std::optional<QUrl> saveFontFile(const QByteArray& data, const QString& fileName);
    // The URL of Fonts/<file name> when that file exists.
    virtual std::optional<QUrl> localFontURL(const QString& fileName);
    // Whether the font of the file is available to the process afterwards.
    bool registerFont(const QUrl& fileURL);

private:
    struct Join;
    struct FileWork;
    void download(const std::shared_ptr<Join>& join,
        const QString& familyName,
        const QString& style,
        const QString& fileName);
    // Registers and records a downloaded font that was saved, or counts it as failed.
    void finishDownload(const std::shared_ptr<Join>& join,
        const QString& familyName,
        const QString& style,
        const std::optional<QUrl>& saved);

    HttpClient& m_http;
    FontRegistry& m_registry;
    std::unique_ptr<FileWork> m_fileWork;
};
