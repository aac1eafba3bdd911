/*
 * Sends one text-to-image request and reports the address of the generated image. The service
 * address is fixed when the generator is built. An optional key header is read from the remote
 * configuration on each call. generateImage builds and sends the multipart request. finish
 * receives the HTTP result and accepts only a JSON object whose "url" string passes the
 * allowed-URL check; every other outcome completes with nothing.
 */
#include "services/imagegenerator.h"

#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/remoteconfig.h"
#include "platform/http/httpclient.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "services/remoteconfigmanager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {
const QString kDefaultEndpoint = QStringLiteral("https://images.quillory.app");

// Returns an empty string when neither the setting nor the default yields an allowed base, and
// apiURL is then empty.
QString serviceURL()
{
    const Expected<QUrl> base =
        FirebaseEndpoints::fromSetting(ImageGenerator::kEndpointKey, kDefaultEndpoint);
    if (!base)
        return {};
    return QString::fromUtf8(FirebaseEndpoints::join(*base, "/api-premium").toEncoded());
}
} // namespace

// apiURL is worked out once here, so a later change to the endpoint setting does not reach this
// instance.
ImageGenerator::ImageGenerator(
    HttpClient& http, RemoteConfig& remoteConfig, BoundaryMaker makeBoundary)
    : apiURL(serviceURL())
    , m_http(http)
    , m_remoteConfig(remoteConfig)
    , m_makeBoundary(std::move(makeBoundary))
{ }

ImageGenerator& ImageGenerator::shared()
{
    // Through the manager, so that a request before the launch's fetch finds the client
    // already set up with its fetch interval.
    static ImageGenerator* const instance = new ImageGenerator(
        HttpClient::shared(), RemoteConfigManager::shared().remoteConfig, &newBoundary);
    return *instance;
}

QString ImageGenerator::newBoundary()
{
    return QStringLiteral("Boundary-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Each field is framed as --<boundary>, the Content-Disposition line, a blank line and the value,
// each ended by CRLF. The body closes with --<boundary>--.
QByteArray ImageGenerator::multipartBody(const QString& prompt, const QString& boundary)
{
    const std::pair<const char*, QString> fields[] = {
        { "prompt", prompt },
        { "width", QStringLiteral("1024") },
        { "height", QStringLiteral("576") },
        { "num_inference_steps", QStringLiteral("6") },
    };
    const QByteArray dashes = "--" + boundary.toUtf8();
    QByteArray body;
    for (const auto& [name, value] : fields) {
        body += dashes + "\r\n";
        body += QByteArray("Content-Disposition:form-data; name=\"") + name + "\"\r\n";
        body += "\r\n";
        body += value.toUtf8() + "\r\n";
    }
    body += dashes + "--\r\n";
    return body;
}

void ImageGenerator::generateImage(const QString& prompt, Completion completion)
{
    const QString boundary = m_makeBoundary();
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(apiURL, QUrl::StrictMode);
    if (!FirebaseEndpoints::isAllowedUrl(request.url)) {
        logLine(QStringLiteral("Error: The text-to-image address is not an allowed https URL"));
        // This is deferred to the main queue so that the completion never runs before
        // generateImage returns, even on this early failure.
        MainQueue::async([completion] { completion(std::nullopt); });
        return;
    }
    request.headers = { { "Content-Type", "multipart/form-data; boundary=" + boundary.toUtf8() } };
    // If either the name or the value is not valid as a header, the request still goes out, only
    // without this header.
    const QByteArray headerName = m_remoteConfig.stringValue(QStringLiteral("apikey")).toUtf8();
    const QByteArray headerValue =
        m_remoteConfig.stringValue(QStringLiteral("apiKeyValue")).toUtf8();
    if (HttpClient::isValidHeaderName(headerName) && HttpClient::isValidHeaderValue(headerValue))
        request.headers.push_back({ headerName, headerValue });
    else
        logLine(QStringLiteral("Error: The access header of the remote configuration is not a "
                               "valid header; the request is sent without it"));
    request.body = multipartBody(prompt, boundary);
    // The same number of milliseconds serves as both the idle and the total timeout, so even a
    // steady but slow answer is cut off at that limit.
    const int timeout = DeploymentSettings::integer(kTimeoutKey);
    request.idleTimeoutMs = timeout;
    request.totalTimeoutMs = timeout;
    request.maxBodyBytes = kMaxAnswerBytes;
    // Only the completion is captured, so the answer never refers back to this generator.
    m_http.send(request, [completion](const HttpResult& result) { finish(result, completion); });
}

void ImageGenerator::finish(const HttpResult& result, const Completion& completion)
{
    if (result.isError()) {
        logLine(QStringLiteral("Error: ") + result.error().text);
        completion(std::nullopt);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.response().body, &error);
    if (error.error != QJsonParseError::NoError) {
        logLine(QStringLiteral("Failed to parse JSON: ") + error.errorString());
        completion(std::nullopt);
        return;
    }
    // For a document that is not an object, object() is empty and the value is undefined, so the
    // check below refuses it.
    const QJsonValue url = document.object().value(QLatin1String("url"));
    if (!document.isObject() || !url.isString()) {
        completion(std::nullopt);
        return;
    }
    // Only a web address may reach the image loader, never a file or data URL.
    if (!FirebaseEndpoints::isAllowedUrl(QUrl(url.toString(), QUrl::StrictMode))) {
        logLine(QStringLiteral("Error: The generated image address is not an https URL"));
        completion(std::nullopt);
        return;
    }
    completion(url.toString());
}
