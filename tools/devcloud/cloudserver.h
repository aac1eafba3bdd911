#pragma once

#include "httpexchange.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// What the sample cloud serves, and how it guards the text-to-image stand-in.
struct CloudServerConfig
{
    QString contentFolder; // the storage objects: <folder>/<object path>
    QString bucket = QStringLiteral("demo-quillory.appspot.com");
    QByteArray accessHeaderName = "x-api-key"; // handed out as "apikey" by remote config
    QByteArray accessHeaderValue; // handed out as "apiKeyValue"; required on every generation
};

// A small HTTP/1.1 server on 127.0.0.1 standing in for the app's cloud on this machine:
//  - storage downloads:    GET  /v0/b/<bucket>/o/<escaped object path>?alt=media
//  - installations:        POST /v1/projects/<id>/installations[/<fid>/authTokens:generate]
//  - remote configuration: POST /v1/projects/<number>/namespaces/firebase:fetch
//  - text to image:        POST /api-premium (multipart form), then GET /generated/<id>.png
// Object paths never leave the content folder; everything else answers 404.
class CloudServer : public QObject
{
    Q_OBJECT
public:
    explicit CloudServer(CloudServerConfig config, QObject* parent = nullptr);
    ~CloudServer() override;

    // Listens on 127.0.0.1:port (0: a free port). False when the port cannot be bound.
    [[nodiscard]] bool listen(quint16 port = 0);
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QByteArray baseUrl() const;

    [[nodiscard]] HttpResponseMessage respond(const HttpRequestMessage& request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    [[nodiscard]] HttpResponseMessage storageObject(const QByteArray& escapedObject) const;
    [[nodiscard]] HttpResponseMessage installation(const HttpRequestMessage& request);
    [[nodiscard]] HttpResponseMessage remoteConfig(const HttpRequestMessage& request) const;
    [[nodiscard]] QJsonObject issueAuthToken();
    [[nodiscard]] HttpResponseMessage generate(const HttpRequestMessage& request);
    [[nodiscard]] HttpResponseMessage generatedPicture(const QByteArray& name) const;

    CloudServerConfig m_config;
    QDir m_content;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QHash<QString, QString> m_refreshTokens; // installation id -> its refresh token
    QSet<QString> m_authTokens; // the installation tokens handed out
    QHash<QByteArray, QByteArray> m_generated; // picture id -> PNG bytes
    QList<QByteArray> m_generatedOrder; // oldest first, for the size bound
};

// The object path of a storage URL's last segment, decoded, or empty when it could leave the
// content folder (empty, ".", ".." or hidden components, a backslash, a NUL, control
// characters).
[[nodiscard]] QString safeObjectPath(const QByteArray& escapedObject);
// The value of the form field `name` in a multipart/form-data body.
[[nodiscard]] std::optional<QByteArray> multipartField(
    const QByteArray& body, const QByteArray& contentType, const QByteArray& name);
