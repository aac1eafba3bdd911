#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The Firebase Auth emulator of tools/auth-emulator, started on free loopback ports for the
// project "demo-quillory" and stopped when this object goes. It never reaches the internet:
// update checks and the message of the day are off and its configuration lives in a folder
// of its own. start() answers an empty text when the emulator is ready, otherwise why not.
class AuthEmulator
{
public:
    AuthEmulator() = default;
    ~AuthEmulator();
    AuthEmulator(const AuthEmulator&) = delete;
    AuthEmulator& operator=(const AuthEmulator&) = delete;

    // Tries a few times: a free port picked here may be taken by another suite meanwhile.
    [[nodiscard]] QString start();
    void stop();

    [[nodiscard]] quint16 port() const { return m_port; }
    // http://127.0.0.1:<port>/identitytoolkit.googleapis.com and the secure-token base.
    [[nodiscard]] QString identityToolkitBase() const;
    [[nodiscard]] QString secureTokenBase() const;
    [[nodiscard]] static QString projectId() { return QStringLiteral("demo-quillory"); }

    // Emulator controls over plain sockets, blocking for at most a few seconds.
    bool deleteAllAccounts();
    [[nodiscard]] int accountCount();

private:
    [[nodiscard]] QString startOnce();
    [[nodiscard]] QByteArray call(const QByteArray& method,
        const QByteArray& path,
        const QByteArray& body = {},
        int* status = nullptr);
    [[nodiscard]] bool isAnswering();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};
