#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <memory>

// The quitting program (quit_wait_fixture) started with `arguments` in a data folder of its
// own, which is also its home, so that its Pictures folder is in there too.
inline std::unique_ptr<QProcess> startQuitWaitProgram(
    const QString& program, const QString& folder, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLORY_HOME"), folder);
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    return process;
}

// Waits for the program to end by itself (it is killed after two minutes); its exit code, or
// -1 when it did not end or crashed. `output` gets what it printed.
inline int quitWaitProgramExitCode(QProcess& process, QString* output = nullptr)
{
    const bool ended = process.waitForFinished(120'000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    const QString printed = QString::fromUtf8(process.readAll());
    if (output)
        *output = printed;
    EXPECT_TRUE(ended) << "still running: " << printed.toStdString();
    if (!ended || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}
