#pragma once

#include "platform/deploymentsettings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class HttpClient;
class HttpResult;
class RemoteConfig;

// Asks the text-to-image service for a cover image: one POST of multipart form data with the
// prompt, answered by JSON whose "url" is the generated image.
class ImageGenerator
{
public:
    using Completion = std::function<void(const std::optional<QString>& imageURL)>;
    using BoundaryMaker = std::function<QString()>;

    inline static const QString kEndpointKey = QStringLiteral("imageGeneratorEndpoint");
    inline static const QString kTimeoutKey = DeploymentSettings::kImageGeneratorTimeoutKey;
    // The answer is a small JSON object that names the generated image by its address; it is
    // read in one go, so a larger one is refused (an error page of the service fits too).
    static constexpr qint64 kMaxAnswerBytes = 256 * 1024;

    // The address is <imageGeneratorEndpoint setting>/api-premium.
    ImageGenerator(HttpClient& http, RemoteConfig& remoteConfig, BoundaryMaker makeBoundary);
    virtual ~ImageGenerator() = default;
    ImageGenerator(const ImageGenerator&) = delete;
    ImageGenerator& operator=(const ImageGenerator&) = delete;

    [[nodiscard]] static ImageGenerator& shared();

    // Sends the request and returns at once; the completion runs once, on the main thread,
    // with the image address or nothing.
    virtual void generateImage(const QString& prompt, Completion completion);

    // "Boundary-" and a new upper-case UUID.
    [[nodiscard]] static QString newBoundary();
    // The four text fields (prompt, width 1024, height 576, six inference steps).
    [[nodiscard]] static QByteArray multipartBody(const QString& prompt, const QString& boundary);

    QString apiURL;

private:
    static void finish(const HttpResult& result, const Completion& completion);

    HttpClient& m_http;
    RemoteConfig& m_remoteConfig;
    BoundaryMaker m_makeBoundary;
};
