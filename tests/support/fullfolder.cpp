#include "support/fullfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {
QString systemReason(const char* step)
{
    return QString::fromLatin1(step) + QStringLiteral(": ")
        + QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

FullFolder::FullFolder(const QString& path)
    : m_path(path)
{
    QDir().mkpath(path);
    const QByteArray where = QFile::encodeName(path);
    if (unshare(CLONE_NEWNS) != 0) {
        m_why = systemReason("unshare");
        return;
    }
    // Nothing mounted here may reach the machine's own mount table.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        m_why = systemReason("private mounts");
        return;
    }
    if (mount("quillory-full", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4k") != 0) {
        m_why = systemReason("mount");
        return;
    }
    m_mounted = true;
    // The one page is taken by the marker, so no byte more fits.
    QFile marker(markerPath());
    if (marker.open(QIODevice::WriteOnly)) {
        const QByteArray page(4096, '\0');
        while (marker.write(page) > 0 && marker.flush()) { }
    }
}

FullFolder::~FullFolder()
{
    if (m_mounted)
        umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

QString FullFolder::markerPath() const
{
    return m_path + QStringLiteral("/.full");
}
