#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The Firebase Auth emulator of tools/auth-emulator for the project "demo-quillory". It never
// reaches the internet: update checks and the message of the day are off and its configuration
// lives in a folder of its own.
//
// A ctest run starts one emulator for all sign-in tests (the fixture program launches it
// detached and writes its port to a state file; the tests attach to it). A test binary run by
// hand, without that state file, starts one of its own for the suite. Every start answers an
// empty text when the emulator is ready, otherwise why not.
class AuthEmulator
{
public:
    AuthEmulator() = default;
    ~AuthEmulator();
    AuthEmulator(const AuthEmulator&) = delete;
    AuthEmulator& operator=(const AuthEmulator&) = delete;

    // An emulator owned by this object, stopped when it goes.
    [[nodiscard]] QString start();
    void stop();

    // An emulator that outlives this program, in its own process group, its configuration in
    // `folder`; writes {port, pid} to `stateFile` once it answers.
    [[nodiscard]] static QString launchDetached(const QString& folder, const QString& stateFile);
    // Ends the emulator of `stateFile` and its process group and removes the file.
    [[nodiscard]] static QString stopDetached(const QString& stateFile);
    // Talks to the emulator that `stateFile` names.
    [[nodiscard]] QString attach(const QString& stateFile);

    [[nodiscard]] quint16 port() const { return m_port; }
    // http://127.0.0.1:<port>/identitytoolkit.googleapis.com and the secure-token base.
    [[nodiscard]] QString identityToolkitBase() const;
    [[nodiscard]] QString secureTokenBase() const;
    [[nodiscard]] static QString projectId() { return QStringLiteral("demo-quillory"); }

    // Emulator controls over plain sockets, blocking for at most half a minute each.
    bool deleteAllAccounts();
    [[nodiscard]] int accountCount();

private:
    struct Launch
    {
        QString program;
        QStringList arguments;
        QProcessEnvironment environment;
    };
    // Writes a configuration with free ports into `folder`; sets m_port.
    [[nodiscard]] QString prepare(const QString& folder, Launch* launch);
    [[nodiscard]] QString waitUntilAnswering(
        const std::function<bool()>& stillRunning, const std::function<QString()>& output);
    [[nodiscard]] QByteArray call(const QByteArray& method,
        const QByteArray& path,
        const QByteArray& body = {},
        int* status = nullptr);
    [[nodiscard]] bool isAnswering();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};
