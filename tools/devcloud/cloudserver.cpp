/*
 * Serves a local HTTP replacement for the app's cloud. Each accepted socket gets a byte buffer in
 * m_buffers, and every complete request parsed from it goes through respond, which routes by
 * method and path to storage downloads, installations, remote configuration or picture generation.
 * The handlers depend on each other in order. An installation stores a refresh token and receives
 * an auth token. Remote configuration accepts only an issued auth token and hands out the access
 * header. Generation requires that header and caches a picture that a later GET fetches by id.
 */
#include "cloudserver.h"

#include "generatedpicture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>
#include <QUuid>

namespace {
// Limit on cached generated pictures; once a 33rd distinct prompt arrives, generate drops the
// oldest, and that picture's URL then answers 404.
constexpr qsizetype kMaxGeneratedPictures = 32;

QByteArray contentTypeOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return "application/json; charset=utf-8";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("ttf"))
        return "font/ttf";
    if (suffix == QLatin1String("otf"))
        return "font/otf";
    return "application/octet-stream";
}

QByteArray jsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Id128 renders the UUID as 32 hex digits with no braces or dashes, so a token can be put into
// JSON, headers and the installation name as it is.
QString randomToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// The path segments of a target after a fixed prefix, e.g. /v1/projects/<id>/installations.
QList<QByteArray> segments(const QByteArray& path)
{
    // Empty parts from the leading slash or doubled slashes are dropped, so
    // "/v1/projects/p/installations" gives exactly v1, projects, p, installations and callers can
    // check counts and indexes.
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    return parts;
}
} // namespace

// Decodes first and checks afterwards, so escaped slashes and dots are judged as the characters
// they become: "img%2Fa.png" passes as "img/a.png", while "img%2F..%2Fa.png", "/a.png" and "a/"
// fail on a dot-led or empty component.
QString safeObjectPath(const QByteArray& escapedObject)
{
    const QString path = QUrl::fromPercentEncoding(escapedObject);
    if (path.isEmpty())
        return {};
    for (const QString& component : path.split(QLatin1Char('/'))) {
        if (component.isEmpty() || component.startsWith(QLatin1Char('.')))
            return {};
        for (const QChar c : component) {
            if (c.category() == QChar::Other_Control || c == QLatin1Char('\\'))
                return {};
        }
    }
    return path;
}

std::optional<QByteArray> multipartField(
    const QByteArray& body, const QByteArray& contentType, const QByteArray& name)
{
    // Nothing is returned unless the type is multipart/form-data with a boundary parameter; the
    // boundary is everything after the 9 characters of "boundary=", trimmed.
    const qsizetype at = contentType.indexOf("boundary=");
    if (!contentType.trimmed().startsWith("multipart/form-data") || at < 0)
        return std::nullopt;
    const QByteArray dashes = "--" + contentType.mid(at + 9).trimmed();
    qsizetype from = 0;
    // Take type "multipart/form-data; boundary=XYZ" and body "--XYZ\r\nContent-Disposition:
    // form-data; name=\"prompt\"\r\n\r\ncat\r\n--XYZ--". The delimiter is found at 0, the head
    // runs to the blank line, the value runs up to "\r\n--XYZ", and "cat" is returned.
    while ((from = body.indexOf(dashes + "\r\n", from)) >= 0) {
        from += dashes.size() + 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", from);
        const qsizetype next = body.indexOf("\r\n" + dashes, from);
        // A part with no blank line before the next delimiter, or with no following delimiter,
        // ends the search for the whole body instead of being skipped.
        if (headEnd < 0 || next < 0 || headEnd > next)
            return std::nullopt;
        const QByteArray head = body.mid(from, headEnd - from);
        // The name is matched with its quotes, so "prompt" does not match a field named "prompts";
        // the value is returned byte for byte.
        if (head.contains("name=\"" + name + "\""))
            return body.mid(headEnd + 4, next - headEnd - 4);
    }
    return std::nullopt;
}

CloudServer::CloudServer(CloudServerConfig config, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_content(m_config.contentFolder)
{
    // With no configured access value each run makes a random one, which clients learn only
    // through remote configuration.
    if (m_config.accessHeaderValue.isEmpty())
        m_config.accessHeaderValue = randomToken().toLatin1();
    connect(&m_server, &QTcpServer::newConnection, this, &CloudServer::onNewConnection);
}

CloudServer::~CloudServer()
{
    // The open connections go before the buffers their handlers use.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        socket->disconnect(this);
        delete socket;
    }
}

bool CloudServer::listen(quint16 port)
{
    // Binds to the loopback address only; with port 0 the system chooses the port, read back
    // through port().
    return m_server.listen(QHostAddress::LocalHost, port);
}

QByteArray CloudServer::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(port());
}

void CloudServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Removing the buffer here keeps m_buffers from holding a dead socket as a key;
        // deleteLater defers deletion because the socket is still emitting this signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void CloudServer::onReadyRead(QTcpSocket* socket)
{
    // operator[] creates an empty buffer on a socket's first read, and bytes accumulate per socket
    // across readyRead calls.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    HttpRequestParser parser;
    // Every complete request found is answered in order before the malformed check, so pipelined
    // requests get their responses in sequence.
    while (const std::optional<HttpRequestMessage> request = parser.next(buffer))
        socket->write(respond(*request).serialize());
    if (parser.malformed()) {
        socket->write(HttpResponseMessage::error(400, "Malformed request").serialize());
        socket->disconnectFromHost();
    }
}

HttpResponseMessage CloudServer::respond(const HttpRequestMessage& request)
{
    const QByteArray path = request.path();
    const QByteArray storagePrefix = "/v0/b/" + QUrl::toPercentEncoding(m_config.bucket) + "/o/";
    if (request.method == "GET" && path.startsWith(storagePrefix))
        return storageObject(path.mid(storagePrefix.size()));
    if (request.method == "GET" && path.startsWith("/generated/"))
        return generatedPicture(path.mid(11));
    if (request.method == "POST" && path == "/api-premium")
        return generate(request);
    if (request.method == "POST" && path.startsWith("/v1/projects/")) {
        if (path.endsWith("/namespaces/firebase:fetch"))
            return remoteConfig(request);
        return installation(request);
    }
    return HttpResponseMessage::error(404, "Not Found");
}

HttpResponseMessage CloudServer::storageObject(const QByteArray& escapedObject) const
{
    const QString objectPath = safeObjectPath(escapedObject);
    const QString root = m_content.canonicalPath();
    // canonicalFilePath is empty for a file that does not exist, which also ends in 404. Comparing
    // against root plus a slash keeps a sibling folder such as "content2" from passing as
    // "content".
    const QString file = QFileInfo(m_content.filePath(objectPath)).canonicalFilePath();
    // canonicalFilePath resolves links, so a link that leads out of the folder is refused too.
    if (objectPath.isEmpty() || root.isEmpty() || !file.startsWith(root + QLatin1Char('/')))
        return HttpResponseMessage::error(404, "Not Found");
    QFile object(file);
    if (!QFileInfo(file).isFile() || !object.open(QIODevice::ReadOnly))
        return HttpResponseMessage::error(404, "Not Found");
    HttpResponseMessage response;
    response.contentType = contentTypeOf(file);
    response.body = object.readAll();
    // The root index files may name addresses of this server, whose port changes every run.
    if (!objectPath.contains(QLatin1Char('/')) && objectPath.endsWith(QLatin1String(".json")))
        response.body.replace("${cloudBase}", baseUrl());
    return response;
}

QJsonObject CloudServer::issueAuthToken()
{
    const QString token = randomToken();
    m_authTokens.insert(token);
    return { { QStringLiteral("token"), token },
        { QStringLiteral("expiresIn"), QStringLiteral("604800s") } };
}

HttpResponseMessage CloudServer::installation(const HttpRequestMessage& request)
{
    const QList<QByteArray> parts = segments(request.path());
    // v1 projects <id> installations
    if (parts.size() == 4 && parts.at(3) == "installations") {
        const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
        QString fid = sent.value(QLatin1String("fid")).toString();
        if (fid.isEmpty())
            fid = randomToken();
        const QString refreshToken = randomToken();
        // Registering the same fid again replaces its refresh token, so a refresh that presents
        // the older token then gets 401.
        m_refreshTokens.insert(fid, refreshToken);
        return HttpResponseMessage::json(jsonText({ { QStringLiteral("fid"), fid },
            { QStringLiteral("name"),
                QStringLiteral("projects/%1/installations/%2")
                    .arg(QString::fromUtf8(parts.at(2)), fid) },
            { QStringLiteral("refreshToken"), refreshToken },
            { QStringLiteral("authToken"), issueAuthToken() } }));
    }
    // v1 projects <id> installations <fid> authTokens:generate, with the refresh token that
    // the installation was given: an unknown one answers 401, as for a deleted installation.
    if (parts.size() == 6 && parts.at(3) == "installations"
        && parts.at(5) == "authTokens:generate") {
        const QString fid = QString::fromUtf8(QUrl::fromPercentEncoding(parts.at(4)).toUtf8());
        const QByteArray expected = "FIS_v2 " + m_refreshTokens.value(fid).toUtf8();
        // The contains check is needed because value() gives an empty string for an unknown fid,
        // so the header "FIS_v2 " would otherwise match.
        if (!m_refreshTokens.contains(fid) || request.header("Authorization") != expected)
            return HttpResponseMessage::error(401, "The installation is not known.");
        return HttpResponseMessage::json(jsonText(issueAuthToken()));
    }
    return HttpResponseMessage::error(404, "Not Found");
}

HttpResponseMessage CloudServer::remoteConfig(const HttpRequestMessage& request) const
{
    const QString token = QJsonDocument::fromJson(request.body)
                              .object()
                              .value(QLatin1String("appInstanceIdToken"))
                              .toString();
    if (!m_authTokens.contains(token))
        return HttpResponseMessage::error(401, "The installation token is not valid.");
    const QJsonObject entries { { QStringLiteral("apikey"),
                                    QString::fromUtf8(m_config.accessHeaderName) },
        { QStringLiteral("apiKeyValue"), QString::fromUtf8(m_config.accessHeaderValue) } };
    return HttpResponseMessage::json(jsonText({ { QStringLiteral("entries"), entries },
        { QStringLiteral("state"), QStringLiteral("UPDATE") },
        { QStringLiteral("templateVersion"), QStringLiteral("1") } }));
}

HttpResponseMessage CloudServer::generate(const HttpRequestMessage& request)
{
    if (request.header(m_config.accessHeaderName) != m_config.accessHeaderValue)
        return HttpResponseMessage::error(401, "The access header is missing or wrong.");
    const std::optional<QByteArray> prompt =
        multipartField(request.body, request.header("Content-Type"), "prompt");
    if (!prompt)
        return HttpResponseMessage::error(400, "The form has no prompt field.");
    // The id is the first 32 hex digits of the prompt's SHA-256, so the same prompt maps to the
    // same picture and is drawn only once while it stays cached.
    const QByteArray id =
        QCryptographicHash::hash(*prompt, QCryptographicHash::Sha256).toHex().left(32);
    if (!m_generated.contains(id)) {
        m_generated.insert(id, generatedPicturePng(QString::fromUtf8(*prompt)));
        m_generatedOrder.append(id);
        // Eviction follows insertion order, not use: posting a cached prompt again does not move
        // it to the back.
        if (m_generatedOrder.size() > kMaxGeneratedPictures)
            m_generated.remove(m_generatedOrder.takeFirst());
    }
    const QString url = QString::fromUtf8(baseUrl() + "/generated/" + id + ".png");
    return HttpResponseMessage::json(jsonText({ { QStringLiteral("url"), url } }));
}

HttpResponseMessage CloudServer::generatedPicture(const QByteArray& name) const
{
    // "abc.png" gives "abc"; without the suffix the id is empty, and because stored ids are 32 hex
    // digits the lookup fails with 404.
    const QByteArray id = name.endsWith(".png") ? name.chopped(4) : QByteArray();
    if (!m_generated.contains(id))
        return HttpResponseMessage::error(404, "Not Found");
    HttpResponseMessage response;
    response.contentType = "image/png";
    response.body = m_generated.value(id);
    return response;
}
