#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the app off the same data folder: the first holds "Quillory.lock" in
// it for as long as it runs. A lock left by a copy that died is taken over.
class InstanceLock
{
public:
    explicit InstanceLock(const QString& dataFolder);

    // False when another running copy holds the folder.
    [[nodiscard]] bool tryLock();
    [[nodiscard]] bool isLocked() const { return m_file.isLocked(); }

private:
    QLockFile m_file;
};
