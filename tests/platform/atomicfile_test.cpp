#include "platform/atomicfile.h"
#include "support/fullfolder.h"
#include "support/paramname.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

bool writePlain(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A folder of ours ("inside") with a file outside it that a link may point to.
class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        inside = testDataFolder() + QStringLiteral("/inside");
        outside = testDataFolder() + QStringLiteral("/outside");
        ASSERT_TRUE(QDir().mkpath(inside));
        ASSERT_TRUE(QDir().mkpath(outside));
        ASSERT_TRUE(writePlain(outside + QStringLiteral("/victim"), "keep me"));
        target = inside + QStringLiteral("/file.bin");
    }

    [[nodiscard]] QStringList insideEntries() const
    {
        return QDir(inside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString inside;
    QString outside;
    QString target;
};

// What stands at the target's place before the write.
struct EntryCase
{
    const char* title;
    std::function<bool(const QString& target, const QString& outside)> arrange;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.title;
}

class AtomicFileEntryTest : public AtomicFileTest, public ::testing::WithParamInterface<EntryCase>
{ };

TEST_P(AtomicFileEntryTest, TheEntryIsReplacedByAPlainFileAndNothingOutsideChanges)
{
    ASSERT_TRUE(GetParam().arrange(target, outside));
    const Status written = AtomicFile::write(target, "new bytes");
    ASSERT_TRUE(written) << written.error().toStdString();

    const QFileInfo info(target);
    EXPECT_FALSE(info.isSymLink());
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(contents(target), "new bytes");
    EXPECT_EQ(contents(outside + QStringLiteral("/victim")), "keep me");
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList { QStringLiteral("victim") });
    EXPECT_EQ(insideEntries(), QStringList { QStringLiteral("file.bin") }); // no temporary left
}

INSTANTIATE_TEST_SUITE_P(Entries,
    AtomicFileEntryTest,
    ::testing::Values(EntryCase { "nothing",
                          [](const QString&, const QString&) {
                              return true;
                          } },
        EntryCase { "an older file",
            [](const QString& target, const QString&) {
                return writePlain(target, "old");
            } },
        EntryCase { "a link to a file outside",
            [](const QString& target, const QString& outside) {
                return QFile::link(outside + QStringLiteral("/victim"), target);
            } },
        EntryCase { "a dangling link",
            [](const QString& target, const QString& outside) {
                return QFile::link(outside + QStringLiteral("/created"), target);
            } }),
    TitleName());

TEST_F(AtomicFileTest, AFolderAtThePlaceIsRefusedAndKept)
{
    ASSERT_TRUE(QDir().mkpath(target));
    const Status written = AtomicFile::write(target, "new bytes");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), QStringLiteral("file.bin is a folder."));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(insideEntries(), QStringList { QStringLiteral("file.bin") });
}

// A write that finds no room says so, for either kind of access, and leaves nothing behind;
// other failures are not taken for a full disk.
TEST_F(AtomicFileTest, AWriteOnAFullDiskIsToldApart)
{
    ASSERT_TRUE(QDir().mkpath(target));
    const Status blocked = AtomicFile::write(target, "x");
    ASSERT_FALSE(blocked);
    EXPECT_FALSE(AtomicFile::isDiskFull(blocked.error()));
    const Status missing = AtomicFile::write(inside + QStringLiteral("/missing/file.bin"), "x");
    ASSERT_FALSE(missing);
    EXPECT_FALSE(AtomicFile::isDiskFull(missing.error()));

    const QString full = testDataFolder() + QStringLiteral("/full");
    const FullFolder folder(full);
    if (!folder.mounted())
        GTEST_SKIP() << "no full file system without the right to mount: "
                     << folder.why().toStdString();
    for (const auto access : { AtomicFile::Access::OwnerOnly, AtomicFile::Access::UserDefault }) {
        const Status written = AtomicFile::write(
            full + QStringLiteral("/file.bin"), QByteArray(64 * 1024, 'x'), access);
        ASSERT_FALSE(written);
        EXPECT_TRUE(AtomicFile::isDiskFull(written.error())) << written.error().toStdString();
        EXPECT_EQ(QDir(full).entryList(QDir::Files | QDir::Hidden), QStringList { ".full" });
    }
}

TEST_F(AtomicFileTest, AMissingFolderFailsWithoutMakingIt)
{
    const QString path = inside + QStringLiteral("/missing/file.bin");
    EXPECT_FALSE(AtomicFile::write(path, "x"));
    EXPECT_FALSE(QFileInfo::exists(inside + QStringLiteral("/missing")));
}

TEST_F(AtomicFileTest, MovingOverALinkReplacesTheLink)
{
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/victim"), target));
    const QString finished = inside + QStringLiteral("/.finished");
    ASSERT_TRUE(writePlain(finished, "moved"));
    ASSERT_TRUE(AtomicFile::moveOver(finished, target));
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(contents(target), "moved");
    EXPECT_EQ(contents(outside + QStringLiteral("/victim")), "keep me");
    EXPECT_FALSE(AtomicFile::moveOver(finished, target)); // the source is gone now
}

} // namespace
