#pragma once

#include <QString>

// While it lives, the folder at `path` is a file system of its own of one page, already full:
// every file written into it fails as on a full disk, with the system's own ENOSPC. The mount
// is private to this thread and to the threads it starts from now on (a mount namespace of its
// own), so it needs the right to mount (root, as the suite runs); `mounted()` says whether it
// could be made, and `why()` why not.
class FullFolder final
{
public:
    explicit FullFolder(const QString& path);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    [[nodiscard]] const QString& why() const { return m_why; }
    // A file inside the full folder, for a thread to tell whether it sees the mount.
    [[nodiscard]] QString markerPath() const;

private:
    QString m_path;
    bool m_mounted = false;
    QString m_why;
};
