#include "platform/photolibrary.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Sets the process's umask for one test and puts the old one back.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask)
        : m_old(::umask(mask))
    { }
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

struct UmaskRow
{
    mode_t umask;
    QFileDevice::Permissions expected;
};

constexpr QFileDevice::Permissions kOwner = QFileDevice::ReadUser | QFileDevice::WriteUser;

TEST(PhotoLibraryTest, PicturesAreMadeWithTheUsersUsualPermissions)
{
    const UmaskRow rows[] = {
        { 022, kOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther },
        { 002, kOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther },
        { 077, kOwner },
    };
    PhotoLibrary library(testDataFolder() + QStringLiteral("/Pictures/Quillory"));
    for (const UmaskRow& row : rows) {
        SCOPED_TRACE(row.umask);
        const ScopedUmask mask(row.umask);
        const Expected<QString> added = library.addPhoto("picture", QStringLiteral("jpg"));
        ASSERT_TRUE(added) << added.error().toStdString();
        const QFileInfo file(*added);
        EXPECT_EQ(file.permissions() & 0x0FFF, row.expected);
        EXPECT_EQ(file.absolutePath(), library.folder());
    }
    // Nothing but the pictures is left beside them.
    EXPECT_EQ(QDir(library.folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(PhotoLibraryTest, OnlyJpegAndPngAreKept)
{
    PhotoLibrary library(testDataFolder() + QStringLiteral("/Pictures/Quillory"));
    EXPECT_FALSE(library.addPhoto("%PDF-1.4", QStringLiteral("pdf")));
    EXPECT_FALSE(QFileInfo::exists(library.folder()));
}
} // namespace
