#include "support/authemulator.h"

#include "support/scriptedhttpserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QThread>

namespace {
constexpr int kStartTimeoutMs = 60'000;

QString emulatorFolder()
{
    return QStringLiteral(QUILLORY_SOURCE_DIR "/tools/auth-emulator");
}
} // namespace

AuthEmulator::~AuthEmulator()
{
    stop();
}

QString AuthEmulator::start()
{
    QString error;
    for (int attempt = 0; attempt < 3; ++attempt) {
        error = startOnce();
        if (error.isEmpty())
            return {};
        stop();
    }
    return error;
}

QString AuthEmulator::startOnce()
{
    const QString firebase = emulatorFolder() + QStringLiteral("/node_modules/.bin/firebase");
    if (!QFile::exists(firebase))
        return QStringLiteral("The Auth emulator is not installed (%1 is missing); run "
                              "scripts/setup.")
            .arg(firebase);
    QFile base(emulatorFolder() + QStringLiteral("/firebase.json"));
    if (!base.open(QIODevice::ReadOnly))
        return QStringLiteral("tools/auth-emulator/firebase.json cannot be read");
    QJsonObject config = QJsonDocument::fromJson(base.readAll()).object();

    // The emulator takes its ports only from its configuration: write a copy with free ones.
    m_folder = std::make_unique<QTemporaryDir>();
    m_port = ScriptedHttpServer::closedPort();
    QJsonObject emulators = config.value(QLatin1String("emulators")).toObject();
    for (const char* name : { "auth", "hub", "logging" }) {
        QJsonObject entry = emulators.value(QLatin1String(name)).toObject();
        entry.insert(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        entry.insert(QStringLiteral("port"),
            name == QByteArrayView("auth") ? m_port : ScriptedHttpServer::closedPort());
        emulators.insert(QLatin1String(name), entry);
    }
    config.insert(QStringLiteral("emulators"), emulators);
    const QString configPath = m_folder->filePath(QStringLiteral("firebase.json"));
    QFile copy(configPath);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(QJsonDocument(config).toJson()) < 0)
        return QStringLiteral("the emulator configuration cannot be written");
    copy.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CI"), QStringLiteral("1")); // no message of the day
    environment.insert(QStringLiteral("NO_UPDATE_NOTIFIER"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), m_folder->path());
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), m_folder->filePath(QStringLiteral("config")));
    environment.remove(QStringLiteral("FIREBASE_TOKEN"));
    environment.remove(QStringLiteral("GOOGLE_APPLICATION_CREDENTIALS"));
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(m_folder->path());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(firebase,
        { QStringLiteral("emulators:start"),
            QStringLiteral("--only"),
            QStringLiteral("auth"),
            QStringLiteral("--project"),
            projectId(),
            QStringLiteral("--config"),
            configPath });
    if (!m_process->waitForStarted(10'000))
        return QStringLiteral("the Auth emulator could not be started: ")
            + m_process->errorString();

    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (m_process->state() == QProcess::NotRunning)
            return QStringLiteral("the Auth emulator stopped while starting:\n")
                + QString::fromUtf8(m_process->readAll());
        if (isAnswering())
            return {};
        m_process->waitForReadyRead(200);
    }
    const QString output = QString::fromUtf8(m_process->readAll());
    stop();
    return QStringLiteral("the Auth emulator did not answer within %1 s:\n%2")
        .arg(kStartTimeoutMs / 1000)
        .arg(output);
}

void AuthEmulator::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(15'000)) {
            m_process->kill();
            m_process->waitForFinished(5'000);
        }
    }
    m_process.reset();
    m_folder.reset();
}

QString AuthEmulator::identityToolkitBase() const
{
    return QStringLiteral("http://127.0.0.1:%1/identitytoolkit.googleapis.com").arg(m_port);
}

QString AuthEmulator::secureTokenBase() const
{
    return QStringLiteral("http://127.0.0.1:%1/securetoken.googleapis.com").arg(m_port);
}

bool AuthEmulator::isAnswering()
{
    int status = 0;
    const QByteArray body = call("GET", "/", {}, &status);
    return status == 200 && body.contains("authEmulator");
}

bool AuthEmulator::deleteAllAccounts()
{
    int status = 0;
    (void)call(
        "DELETE", "/emulator/v1/projects/" + projectId().toUtf8() + "/accounts", {}, &status);
    return status == 200;
}

int AuthEmulator::accountCount()
{
    const QByteArray body = call("POST",
        "/identitytoolkit.googleapis.com/v1/projects/" + projectId().toUtf8() + "/accounts:query",
        "{}");
    return QJsonDocument::fromJson(body)
        .object()
        .value(QLatin1String("recordsCount"))
        .toString()
        .toInt();
}

// A blocking one-shot HTTP/1.1 exchange; the emulator closes the connection after answering.
QByteArray AuthEmulator::call(
    const QByteArray& method, const QByteArray& path, const QByteArray& body, int* status)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    if (!socket.waitForConnected(2'000))
        return {};
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        + "Authorization: Bearer owner\r\nConnection: close\r\n";
    if (!body.isEmpty() || method == "POST")
        request += "Content-Type: application/json\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    socket.write(request);
    QByteArray answer;
    while (socket.waitForReadyRead(5'000))
        answer += socket.readAll();
    answer += socket.readAll();
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    if (status)
        *status = answer.mid(9, 3).toInt();
    if (headEnd < 0)
        return {};
    QByteArray content = answer.mid(headEnd + 4);
    if (!answer.left(headEnd).toLower().contains("transfer-encoding: chunked"))
        return content;
    QByteArray decoded;
    while (!content.isEmpty()) {
        const qsizetype lineEnd = content.indexOf("\r\n");
        const qsizetype size = content.left(lineEnd).toLongLong(nullptr, 16);
        if (lineEnd < 0 || size <= 0)
            break;
        decoded += content.mid(lineEnd + 2, size);
        content.remove(0, lineEnd + 2 + size + 2);
    }
    return decoded;
}
