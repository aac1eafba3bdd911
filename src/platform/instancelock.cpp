#include "platform/instancelock.h"

InstanceLock::InstanceLock(const QString& dataFolder)
    : m_file(dataFolder + QStringLiteral("/Quillory.lock"))
{
    // A lock is stale only when the process that took it has gone, however old it is.
    m_file.setStaleLockTime(0);
}

bool InstanceLock::tryLock()
{
    return m_file.isLocked() || m_file.tryLock(0);
}
