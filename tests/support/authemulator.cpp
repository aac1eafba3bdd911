/*
 * Starts, finds and stops a Firebase Auth emulator for tests and talks to it over raw HTTP.
 * prepare writes a copy of the configuration with fresh ports into a folder and fills a Launch.
 * start runs that Launch as an owned QProcess, while launchDetached runs it through setsid and
 * records the port and process group in a state file that attach and stopDetached read later. Both
 * starts poll isAnswering through waitUntilAnswering and try up to three times with new ports.
 * call is the one HTTP path under isAnswering, deleteAllAccounts and accountCount, and it needs
 * m_port, which prepare or attach must set first.
 */
#include "support/authemulator.h"

#include "support/scriptedhttpserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/types.h>

namespace {
// Starting node and the emulator takes seconds on an idle machine and far longer on a small,
// busy one; the deadline only ends a start that will never answer.
constexpr int kStartTimeoutMs = 300'000;
constexpr int kStopTimeoutMs = 30'000;
constexpr int kPollMs = 200;

QString emulatorFolder()
{
    return QStringLiteral(QUILLORY_SOURCE_DIR "/tools/auth-emulator");
}

QString logPath(const QString& folder)
{
    return folder + QStringLiteral("/emulator.log");
}

QString logText(const QString& folder)
{
    QFile file(logPath(folder));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool isAlive(pid_t target)
{
    // Signal 0 only probes whether the process exists; any failure other than ESRCH, such as EPERM
    // for another user's process, still counts as alive.
    return ::kill(target, 0) == 0 || errno != ESRCH;
}

// The group leader may not have made its group yet right after the launch: either counts.
bool groupIsRunning(qint64 pid)
{
    return isAlive(static_cast<pid_t>(-pid)) || isAlive(static_cast<pid_t>(pid));
}

// Asks the whole process group to end, then makes it.
void endGroup(qint64 pid)
{
    // A pid of 0 also comes from a state file without a "pid" field, and kill with -0 would signal
    // the caller's own process group, so it is left alone.
    if (pid <= 0)
        return;
    ::kill(static_cast<pid_t>(-pid), SIGTERM);
    // Polls every 200 ms for up to 30 s, and only then sends SIGKILL, which cannot be caught.
    const QDeadlineTimer deadline(kStopTimeoutMs);
    while (groupIsRunning(pid) && !deadline.hasExpired())
        QThread::msleep(kPollMs);
    if (groupIsRunning(pid))
        ::kill(static_cast<pid_t>(-pid), SIGKILL);
}
} // namespace

AuthEmulator::~AuthEmulator()
{
    stop();
}

QString AuthEmulator::prepare(const QString& folder, Launch* launch)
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
    m_port = ScriptedHttpServer::closedPort();
    // Only host and port are overwritten, so other settings in the base file's entries are kept;
    // an entry missing from the base file is created.
    QJsonObject emulators = config.value(QLatin1String("emulators")).toObject();
    for (const char* name : { "auth", "hub", "logging" }) {
        QJsonObject entry = emulators.value(QLatin1String(name)).toObject();
        entry.insert(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        // Only the auth port is kept in m_port, since every request goes to it; hub and logging
        // each get another port from the same source, so none of the three comes from the base
        // file.
        entry.insert(QStringLiteral("port"),
            name == QByteArrayView("auth") ? m_port : ScriptedHttpServer::closedPort());
        emulators.insert(QLatin1String(name), entry);
    }
    config.insert(QStringLiteral("emulators"), emulators);
    if (!QDir().mkpath(folder))
        return QStringLiteral("the emulator folder %1 cannot be made").arg(folder);
    const QString configPath = folder + QStringLiteral("/firebase.json");
    QFile copy(configPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || copy.write(QJsonDocument(config).toJson()) < 0)
        return QStringLiteral("the emulator configuration cannot be written");
    copy.close();

    // The rest of the caller's environment is inherited; the entries below override or drop only
    // what should not carry over.
    launch->environment = QProcessEnvironment::systemEnvironment();
    launch->environment.insert(QStringLiteral("CI"), QStringLiteral("1")); // no message of the day
    launch->environment.insert(QStringLiteral("NO_UPDATE_NOTIFIER"), QStringLiteral("1"));
    // HOME and XDG_CONFIG_HOME inside the folder keep whatever the tool writes under a home or
    // config folder inside this run's folder.
    launch->environment.insert(QStringLiteral("HOME"), folder);
    launch->environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    // Dropping these keeps credentials in the caller's environment away from the emulator.
    launch->environment.remove(QStringLiteral("FIREBASE_TOKEN"));
    launch->environment.remove(QStringLiteral("GOOGLE_APPLICATION_CREDENTIALS"));
    launch->program = firebase;
    launch->arguments = { QStringLiteral("emulators:start"),
        QStringLiteral("--only"),
        QStringLiteral("auth"),
        QStringLiteral("--project"),
        projectId(),
        QStringLiteral("--config"),
        configPath };
    return {};
}

QString AuthEmulator::waitUntilAnswering(
    const std::function<bool()>& stillRunning, const std::function<QString()>& output)
{
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (!stillRunning())
            return QStringLiteral("the Auth emulator stopped while starting:\n") + output();
        if (isAnswering())
            return {};
        QThread::msleep(kPollMs);
    }
    return QStringLiteral("the Auth emulator did not answer within %1 s:\n%2")
        .arg(kStartTimeoutMs / 1000)
        .arg(output());
}

QString AuthEmulator::start()
{
    QString error;
    // A free port picked here may be taken by another program meanwhile: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_folder = std::make_unique<QTemporaryDir>();
        const QString folder = m_folder->path();
        Launch launch;
        // A prepare error (no install, an unreadable or unwritable configuration) does not depend
        // on the port, so it ends all attempts at once instead of retrying.
        error = prepare(folder, &launch);
        if (!error.isEmpty())
            return error;
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(launch.environment);
        m_process->setWorkingDirectory(folder);
        // Merged output goes to emulator.log, which logText reads back into the error messages.
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(logPath(folder));
        m_process->start(launch.program, launch.arguments);
        if (!m_process->waitForStarted(30'000))
            error = QStringLiteral("the Auth emulator could not be started: ")
                + m_process->errorString();
        else
            error = waitUntilAnswering(
                [this] {
                    // A zero wait lets QProcess notice an exit since the last poll, so state() is
                    // current.
                    m_process->waitForFinished(0);
                    return m_process->state() != QProcess::NotRunning;
                },
                [folder] { return logText(folder); });
        if (error.isEmpty())
            return {};
        // Ends the failed process and removes its folder before the next attempt picks new ports.
        stop();
    }
    return error;
}

QString AuthEmulator::launchDetached(const QString& folder, const QString& stateFile)
{
    QString error;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The local object serves only for prepare, the port and the polling; it never gets an
        // m_process, so its destructor's stop() leaves the detached emulator running.
        AuthEmulator emulator;
        Launch launch;
        error = emulator.prepare(folder, &launch);
        if (!error.isEmpty())
            return error;
        // setsid gives the emulator and the node processes it starts a group of their own, so
        // stopping ends all of them and nothing is left behind.
        QProcess process;
        process.setProgram(QStringLiteral("setsid"));
        process.setArguments(QStringList { launch.program } + launch.arguments);
        process.setProcessEnvironment(launch.environment);
        process.setWorkingDirectory(folder);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(logPath(folder));
        // stdout truncates the log and stderr appends to the same file, so both streams end up in
        // emulator.log.
        process.setStandardErrorFile(logPath(folder), QIODevice::Append);
        qint64 pid = 0;
        if (!process.startDetached(&pid))
            return QStringLiteral("the Auth emulator could not be started: ")
                + process.errorString();
        error = emulator.waitUntilAnswering(
            [pid] { return groupIsRunning(pid); }, [folder] { return logText(folder); });
        if (error.isEmpty()) {
            // The state file is written only after the emulator answers, so attach finds a record
            // only for an emulator that has started.
            QFile state(stateFile);
            const QJsonObject record { { "port", emulator.port() }, { "pid", pid } };
            if (state.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && state.write(QJsonDocument(record).toJson()) > 0)
                return {};
            error = QStringLiteral("the state file %1 cannot be written").arg(stateFile);
        }
        // Reached on a timeout, an early exit or an unwritable state file; the group is ended
        // before the next attempt so no emulator is left over.
        endGroup(pid);
    }
    return error;
}

QString AuthEmulator::stopDetached(const QString& stateFile)
{
    QFile state(stateFile);
    if (!state.open(QIODevice::ReadOnly))
        return {}; // nothing was started
    // toInteger gives 0 for a missing or non-numeric field, which endGroup leaves alone.
    const qint64 pid =
        QJsonDocument::fromJson(state.readAll()).object().value(QLatin1String("pid")).toInteger();
    state.close();
    endGroup(pid);
    // The file is removed whether or not the group ended; the returned text reports a group that
    // survived.
    state.remove();
    return groupIsRunning(pid)
        ? QStringLiteral("the Auth emulator (group %1) is still running").arg(pid)
        : QString();
}

QString AuthEmulator::attach(const QString& stateFile)
{
    QFile state(stateFile);
    if (!state.open(QIODevice::ReadOnly))
        return QStringLiteral("the Auth emulator of this run did not start (%1 is missing)")
            .arg(stateFile);
    // The port is read back from the record launchDetached wrote; the isAnswering check below
    // confirms that the emulator is on it.
    m_port = static_cast<quint16>(
        QJsonDocument::fromJson(state.readAll()).object().value(QLatin1String("port")).toInt());
    if (!isAnswering())
        return QStringLiteral("the Auth emulator on port %1 does not answer").arg(m_port);
    return {};
}

void AuthEmulator::stop()
{
    if (!m_process)
        return;
    // terminate sends SIGTERM and waits up to 30 s; a process that is still running then gets kill
    // and a final wait of 5 s.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(kStopTimeoutMs)) {
            m_process->kill();
            m_process->waitForFinished(5'000);
        }
    }
    // The process is destroyed before its folder, so it has ended before the temporary directory
    // holding its log goes.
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
    // status stays 0 when the connection fails, and the body must mention authEmulator, so a
    // missing emulator or another server on the port reads as not answering.
    int status = 0;
    const QByteArray body = call("GET", "/", {}, &status);
    return status == 200 && body.contains("authEmulator");
}

bool AuthEmulator::deleteAllAccounts()
{
    // Clears every account of the project through the emulator's own endpoint; only the status is
    // checked.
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
    // recordsCount is read as text and then converted; a missing field or an unreadable answer
    // gives 0.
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
    if (!socket.waitForConnected(30'000))
        return {};
    // Connection: close makes the server end the connection after its answer, and that close is
    // what ends the read loop below.
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        + "Authorization: Bearer owner\r\nConnection: close\r\n";
    // A POST with no body still gets Content-Length: 0, a GET carries neither header, and
    // accountCount's "{}" is sent with Content-Length: 2.
    if (!body.isEmpty() || method == "POST")
        request += "Content-Type: application/json\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    socket.write(request);
    QByteArray answer;
    // Reads until the server closes or 30 s pass without new data; the last readAll picks up bytes
    // that arrived with the close.
    while (socket.waitForReadyRead(30'000))
        answer += socket.readAll();
    answer += socket.readAll();
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    if (status)
        *status = answer.mid(9, 3).toInt();
    if (headEnd < 0)
        return {};
    QByteArray content = answer.mid(headEnd + 4);
    // Header names are compared in lower case; without chunked encoding the body is returned as it
    // is.
    if (!answer.left(headEnd).toLower().contains("transfer-encoding: chunked"))
        return content;
    QByteArray decoded;
    while (!content.isEmpty()) {
        const qsizetype lineEnd = content.indexOf("\r\n");
        // Each chunk is a hexadecimal size line, the data and CRLF: "5\r\nhello\r\n0\r\n\r\n"
        // yields "hello", removes 1+2+5+2 = 10 bytes, then stops at the zero-size chunk.
        const qsizetype size = content.left(lineEnd).toLongLong(nullptr, 16);
        if (lineEnd < 0 || size <= 0)
            break;
        decoded += content.mid(lineEnd + 2, size);
        content.remove(0, lineEnd + 2 + size + 2);
    }
    return decoded;
}
