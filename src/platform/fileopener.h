#pragma once

#include <QString>

// Hands local files to the desktop: opens one with its default program or shows the folder
// that holds it. A recording fake in tests.
class FileOpener
{
public:
    FileOpener() = default;
    virtual ~FileOpener() = default;
    FileOpener(const FileOpener&) = delete;
    FileOpener& operator=(const FileOpener&) = delete;

    // The desktop opener of the process.
    [[nodiscard]] static FileOpener& shared();

    // False, and nothing opened, when no file or folder exists at the path.
    virtual bool openFile(const QString& path) = 0;
    virtual bool showInFileManager(const QString& path) = 0;
};

// Opens through QDesktopServices; the file manager is shown the folder of the file.
class DesktopFileOpener final : public FileOpener
{
public:
    bool openFile(const QString& path) override;
    bool showInFileManager(const QString& path) override;
};
