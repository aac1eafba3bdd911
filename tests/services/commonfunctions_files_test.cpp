#include "model/globalvariablemanager.h"
#include "platform/apppaths.h"
#include "services/commonfunctions.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
QString documents()
{
    return AppPaths::documentsFolder();
}

void writeFile(const QString& path, const QByteArray& data = "x")
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// The first bytes of a real file of the kind the name says (a JPEG, a PNG or a PDF).
QByteArray savedContent(const QString& name)
{
    const QString extension = QFileInfo(name).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return QByteArray("%PDF-1.4\n");
    if (extension == QLatin1String("png"))
        return QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    return QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10);
}

// Files through QFile; a folder, which QFile cannot open, through its path.
void setModified(const QString& path, const QDateTime& time)
{
    if (QFileInfo(path).isDir()) {
        const qint64 seconds = time.toSecsSinceEpoch();
        const timespec times[2] = { { seconds, 0 }, { seconds, 0 } };
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QStringList fileNames(const QList<QUrl>& urls)
{
    QStringList names;
    for (const QUrl& url : urls)
        names.append(QFileInfo(url.toLocalFile()).fileName());
    return names;
}

class CommonFunctionsFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { GlobalVariableManager::resetForTests(); }
    void TearDown() override { GlobalVariableManager::resetForTests(); }

    static void select(std::optional<QString> name, std::optional<int> number)
    {
        GlobalVariableManager::shared().selectedTemplateName = std::move(name);
        GlobalVariableManager::shared().selectedTemplateNo = number;
    }

    const CommonFunctions& common = CommonFunctions::shared();
};
} // namespace

TEST_F(CommonFunctionsFilesTest, AlignmentNamesIgnoreCase)
{
    const std::pair<const char*, TextAlignment> cases[] = {
        { "left", TextAlignment::Left },
        { "LEFT", TextAlignment::Left },
        { "center", TextAlignment::Center },
        { "Center", TextAlignment::Center },
        { "CENTER", TextAlignment::Center },
        { "Right", TextAlignment::Right },
        { "justified", TextAlignment::Justified },
        { "JUSTIFIED", TextAlignment::Justified },
        { "NATURAL", TextAlignment::Natural },
        { "", TextAlignment::Natural },
        { "top", TextAlignment::Natural },
        { "centre", TextAlignment::Natural },
        { " CENTER", TextAlignment::Natural },
    };
    for (const auto& [name, alignment] : cases)
        EXPECT_EQ(common.textAlignment(QString::fromUtf8(name)), alignment) << name;
    // Drafts and design files keep these raw values.
    EXPECT_EQ(static_cast<int>(TextAlignment::Left), 0);
    EXPECT_EQ(static_cast<int>(TextAlignment::Center), 1);
    EXPECT_EQ(static_cast<int>(TextAlignment::Right), 2);
    EXPECT_EQ(static_cast<int>(TextAlignment::Justified), 3);
    EXPECT_EQ(static_cast<int>(TextAlignment::Natural), 4);
}

TEST_F(CommonFunctionsFilesTest, ReadsTheSelectedDesignFileAsUtf8)
{
    const QByteArray text = "{\"name\":\"Café ☕ 𝄞\"}";
    writeFile(documents() + QStringLiteral("/jsons/Thumbnails/C/7.json"), text);
    writeFile(documents() + QStringLiteral("/jsons/Thumbnails/C/8.json"), "{\"other\":1}");
    select(QStringLiteral("C"), 7);
    LogCapture log;
    EXPECT_EQ(common.readLocalTemplateJSON(), QString::fromUtf8(text));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(CommonFunctionsFilesTest, DesignFileFailuresPrintTheirLines)
{
    const QString folder = documents() + QStringLiteral("/jsons/Thumbnails/C");
    writeFile(folder + QStringLiteral("/1.json"), "{\"name\":\"caf\xC3\x28\"}");
    writeFile(folder + QStringLiteral("/2.json"), "\xFF\xFE{}");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/3.json")));
    const QString undecodable = QStringLiteral(
        "Error reading JSON file: The file “%1.json” couldn’t be opened using text encoding "
        "Unicode (UTF-8).");
    struct Case
    {
        std::optional<QString> name;
        std::optional<int> number;
        QString line;
    };
    const Case cases[] = {
        { std::nullopt, std::nullopt, QStringLiteral("Error: Missing template information") },
        { QStringLiteral("C"),
            std::nullopt,
            QStringLiteral("Error: Missing template information") },
        { std::nullopt, 7, QStringLiteral("Error: Missing template information") },
        { QStringLiteral("C"),
            9,
            QStringLiteral("Error: JSON file does not exist at path ") + folder
                + QStringLiteral("/9.json") },
        { QStringLiteral("c"),
            1,
            QStringLiteral("Error: JSON file does not exist at path ") + documents()
                + QStringLiteral("/jsons/Thumbnails/c/1.json") },
        { QStringLiteral("C"), 1, undecodable.arg(1) },
        { QStringLiteral("C"), 2, undecodable.arg(2) },
        { QStringLiteral("C"),
            3,
            QStringLiteral("Error reading JSON file: The file “3.json” couldn’t be opened: it is a "
                           "folder") },
    };
    for (const Case& c : cases) {
        select(c.name, c.number);
        LogCapture log;
        EXPECT_FALSE(common.readLocalTemplateJSON().has_value()) << c.line.toStdString();
        EXPECT_EQ(log.lines(), QStringList { c.line });
    }
}

TEST_F(CommonFunctionsFilesTest, CategoryNamesThatLeaveTheirFolderAreRefused)
{
    // Files where each refused name would lead, so that a read would succeed if allowed.
    writeFile(documents() + QStringLiteral("/jsons/7.json"));
    writeFile(documents() + QStringLiteral("/jsons/Thumbnails/7.json"));
    writeFile(testDataFolder() + QStringLiteral("/7.json"));
    writeFile(documents() + QStringLiteral("/jsons/Thumbnails/a/b/7.json"));
    const QString names[] = {
        QString(),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("../../.."),
        QStringLiteral("a/b"),
        QStringLiteral("/etc"),
        QStringLiteral("..\\..\\x"),
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
        QStringLiteral("tab\there"),
        QStringLiteral("line\nbreak"),
        QStringLiteral("del\x7F"),
    };
    for (const QString& name : names) {
        select(name, 7);
        LogCapture log;
        EXPECT_FALSE(common.readLocalTemplateJSON().has_value());
        EXPECT_EQ(
            log.lines(), QStringList { QStringLiteral("Error: Missing template information") })
            << name.toStdString();
    }
}

TEST_F(CommonFunctionsFilesTest, ACategoryLinkedOutOfTheDocumentsFolderIsNotRead)
{
    const QString outside = testDataFolder() + QStringLiteral("/outside");
    writeFile(outside + QStringLiteral("/7.json"), "{\"secret\":true}");
    ASSERT_TRUE(QDir().mkpath(documents() + QStringLiteral("/jsons/Thumbnails")));
    ASSERT_TRUE(QFile::link(outside, documents() + QStringLiteral("/jsons/Thumbnails/Linked")));
    select(QStringLiteral("Linked"), 7);
    LogCapture log;
    EXPECT_FALSE(common.readLocalTemplateJSON().has_value());
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral(
            "Error reading JSON file: The file “7.json” is outside the documents folder.") });
}

TEST_F(CommonFunctionsFilesTest, SavedFilesArePicturesAndPdfsNewestFirst)
{
    const QString data = documents() + QStringLiteral("/Data");
    ASSERT_TRUE(QDir().mkpath(data));
    // Written oldest first; made here in the reverse order so that only the times can give it.
    const QStringList written = {
        QStringLiteral("b.Jpeg"),
        QStringLiteral("c.gif"),
        QStringLiteral("A.PNG"),
        QStringLiteral("d"),
        QStringLiteral(".hidden.jpg"),
        QStringLiteral(".png"),
        QStringLiteral("f.png"),
        QStringLiteral("g.jpg.txt"),
        QStringLiteral("e.pdf"),
        QStringLiteral("h.JPG"),
    };
    const QDateTime first(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    for (qsizetype i = written.size() - 1; i >= 0; --i) {
        const QString path = data + QLatin1Char('/') + written[i];
        if (written[i] == QLatin1String("f.png"))
            ASSERT_TRUE(QDir().mkpath(path)); // a folder named like a picture: not listed
        else
            writeFile(path, savedContent(written[i]));
        setModified(path, first.addSecs(i * 60));
    }
    writeFile(data + QStringLiteral("/nested/inner.png")); // not listed: no recursion

    LogCapture log;
    const QList<QUrl> files = common.fetchSavedFiles(QStringLiteral("Data"));
    EXPECT_EQ(fileNames(files),
        (QStringList { QStringLiteral("h.JPG"),
            QStringLiteral("e.pdf"),
            QStringLiteral(".hidden.jpg"),
            QStringLiteral("A.PNG"),
            QStringLiteral("b.Jpeg") }));
    ASSERT_FALSE(files.isEmpty());
    EXPECT_TRUE(files[0].isLocalFile());
    EXPECT_EQ(files[0].toLocalFile(), data + QStringLiteral("/h.JPG"));
    EXPECT_TRUE(log.lines().isEmpty());
}

// A name is not enough: what the file holds must be a picture or a PDF. Files that are not
// stay where they are, unlisted.
TEST_F(CommonFunctionsFilesTest, SavedFilesAreOnlyThoseHoldingAPictureOrAPdf)
{
    const QString data = documents() + QStringLiteral("/Data");
    const QByteArray png = savedContent(QStringLiteral("a.png"));
    const QByteArray jpeg = savedContent(QStringLiteral("a.jpg"));
    const QByteArray pdf = savedContent(QStringLiteral("a.pdf"));
    const std::pair<const char*, QByteArray> files[] = {
        { "cover.png", png },
        { "cover.jpg", jpeg },
        { "poster.pdf", pdf },
        { "renamed.jpg", png }, // a picture all the same
        { "notes.png", "shopping list\n" },
        { "garbage.jpg", QByteArray(4096, '\x5A') },
        { "picture.pdf", jpeg },
        { "document.png", pdf },
        { "empty.jpeg", QByteArray() },
        { "short.png", QByteArray("\x89P", 2) },
    };
    for (const auto& [name, bytes] : files)
        writeFile(data + QLatin1Char('/') + QLatin1String(name), bytes);
    // A pipe named like a picture is never opened (reading it would wait for a writer).
    ASSERT_EQ(::mkfifo(QFile::encodeName(data + QStringLiteral("/pipe.jpg")).constData(), 0600), 0);

    LogCapture log;
    QStringList names = fileNames(common.fetchSavedFiles(QStringLiteral("Data")));
    names.sort();
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("cover.jpg"),
            QStringLiteral("cover.png"),
            QStringLiteral("poster.pdf"),
            QStringLiteral("renamed.jpg") }));
    EXPECT_TRUE(log.lines().isEmpty());
    for (const auto& [name, bytes] : files)
        EXPECT_TRUE(QFileInfo::exists(data + QLatin1Char('/') + QLatin1String(name))) << name;
}

// Links in the folder are listed only when they lead to something inside the documents folder.
TEST_F(CommonFunctionsFilesTest, SavedFilesLeaveOutLinksThatLeadOutside)
{
    const QString data = documents() + QStringLiteral("/Data");
    const QString outside = testDataFolder() + QStringLiteral("/outside.png");
    writeFile(outside, savedContent(outside));
    writeFile(data + QStringLiteral("/inside.png"), savedContent(QStringLiteral("inside.png")));
    ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("/out.png")));
    ASSERT_TRUE(QFile::link(
        testDataFolder() + QStringLiteral("/gone.png"), data + QStringLiteral("/dangling.png")));
    ASSERT_TRUE(
        QFile::link(data + QStringLiteral("/inside.png"), data + QStringLiteral("/alias.png")));

    LogCapture log;
    QStringList names = fileNames(common.fetchSavedFiles(QStringLiteral("Data")));
    names.sort();
    EXPECT_EQ(names, (QStringList { QStringLiteral("alias.png"), QStringLiteral("inside.png") }));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(CommonFunctionsFilesTest, SortingIsStableAndUndatedEntriesAreOldest)
{
    const QDateTime day(QDate(2024, 5, 1), QTime(12, 0));
    const auto url = [](const char* name) {
        return QUrl::fromLocalFile(QLatin1String(name));
    };
    const QList<std::pair<QUrl, std::optional<QDateTime>>> entries = {
        { url("/undated1"), std::nullopt },
        { url("/same1"), day },
        { url("/older"), day.addDays(-1) },
        { url("/same2"), day },
        { url("/undated2"), std::nullopt },
        { url("/newest"), day.addDays(1) },
        { url("/same3"), day },
    };
    EXPECT_EQ(CommonFunctions::sortedNewestFirst(entries),
        (QList<QUrl> { url("/newest"),
            url("/same1"),
            url("/same2"),
            url("/same3"),
            url("/older"),
            url("/undated1"),
            url("/undated2") }));
}

TEST_F(CommonFunctionsFilesTest, SavedFileListingFailuresGiveAnEmptyList)
{
    writeFile(documents() + QStringLiteral("/Plain"));
    writeFile(testDataFolder() + QStringLiteral("/Data/outside.png"));
    const std::pair<QString, QString> cases[] = {
        { QStringLiteral("Data"),
            QStringLiteral("Error fetching files: The folder “Data” doesn’t exist.") },
        { QStringLiteral("Plain"),
            QStringLiteral("Error fetching files: The folder “Plain” is not a folder of the "
                           "documents folder.") },
        { QStringLiteral("../Data"),
            QStringLiteral("Error fetching files: The folder “../Data” is not a folder of the "
                           "documents folder.") },
    };
    for (const auto& [folder, line] : cases) {
        LogCapture log;
        EXPECT_TRUE(common.fetchSavedFiles(folder).isEmpty());
        EXPECT_EQ(log.lines(), QStringList { line });
    }
}

TEST_F(CommonFunctionsFilesTest, DeleteFileRemovesEntriesButNeverFollowsLinksOut)
{
    const QString data = documents() + QStringLiteral("/Data");
    const QString outside = testDataFolder() + QStringLiteral("/outside");
    writeFile(outside + QStringLiteral("/keep.png"));
    writeFile(data + QStringLiteral("/plain.png"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.png"), data + "/link.png"));
    ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("/linkedFolder")));
    writeFile(data + QStringLiteral("/folder.png/inner.png"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.png"), data + "/folder.png/l.png"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/gone.png"), data + "/dangling.png"));

    LogCapture log;
    for (const char* name : { "plain.png", "link.png", "folder.png", "dangling.png" })
        common.deleteFile(QUrl::fromLocalFile(data + QLatin1Char('/') + QLatin1String(name)));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        QStringList { QStringLiteral("linkedFolder") });
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.png")));

    // Through a linked folder, or anywhere outside the documents folder: refused.
    const QString through = data + QStringLiteral("/linkedFolder/keep.png");
    const QString elsewhere = outside + QStringLiteral("/keep.png");
    common.deleteFile(QUrl::fromLocalFile(through));
    common.deleteFile(QUrl::fromLocalFile(elsewhere));
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Error deleting file: The file “keep.png” is outside "
                                      "the documents folder."),
            QStringLiteral("Error deleting file: The file “keep.png” is outside "
                           "the documents folder.") }));
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
}

TEST_F(CommonFunctionsFilesTest, DeletingMissingThingsPrintsTheirLines)
{
    const QString missing = documents() + QStringLiteral("/Data/missing.png");
    LogCapture log;
    common.deleteFile(QUrl::fromLocalFile(missing));
    common.deleteFolder(QStringLiteral("Fonts_missing"));
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("File does not exist at path: ") + missing,
            QStringLiteral("Folder 'Fonts_missing' does not exist.") }));
    EXPECT_TRUE(QFileInfo(documents()).isDir());
}

TEST_F(CommonFunctionsFilesTest, DeleteFolderRemovesItsContentsOnly)
{
    const QString outside = testDataFolder() + QStringLiteral("/outside");
    writeFile(outside + QStringLiteral("/keep.ttf"));
    writeFile(documents() + QStringLiteral("/Fonts/a.ttf"));
    writeFile(documents() + QStringLiteral("/jsons/Thumbnails/C/1.json"));
    ASSERT_TRUE(QFile::link(outside, documents() + QStringLiteral("/jsons/Thumbnails/Linked")));
    ASSERT_TRUE(QFile::link(outside, documents() + QStringLiteral("/Data")));
    writeFile(documents() + QStringLiteral("/kept.txt"));

    LogCapture log;
    common.deleteFolder(QStringLiteral("Fonts"));
    common.deleteFolder(QStringLiteral("jsons"));
    common.deleteFolder(QStringLiteral("Data")); // a link: only the link goes
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_EQ(QDir(documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        QStringList { QStringLiteral("kept.txt") });
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.ttf")));

    for (const char* name : { "..", ".", "", "../outside" }) {
        log.clear();
        common.deleteFolder(QLatin1String(name));
        EXPECT_EQ(log.lines(),
            QStringList { QStringLiteral("Error deleting folder '") + QLatin1String(name)
                + QStringLiteral("': The name is not a folder of the documents "
                                 "folder.") });
    }
    EXPECT_TRUE(QFileInfo::exists(documents() + QStringLiteral("/kept.txt")));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.ttf")));
}

TEST_F(CommonFunctionsFilesTest, WithoutADocumentsFolderNothingIsTouched)
{
    // A data folder that cannot exist: its parent is a plain file.
    writeFile(testDataFolder() + QStringLiteral("/blocker"));
    const QByteArray home = qgetenv("QUILLORY_HOME");
    qputenv("QUILLORY_HOME", home + "/blocker/home");
    LogCapture log;
    EXPECT_TRUE(common.fetchSavedFiles(QStringLiteral("Data")).isEmpty());
    common.deleteFolder(QStringLiteral("Data"));
    select(QStringLiteral("C"), 1);
    EXPECT_FALSE(common.readLocalTemplateJSON().has_value());
    qputenv("QUILLORY_HOME", home);
    EXPECT_EQ(log.lines(),
        (QStringList { QStringLiteral("Error: Could not locate the documents directory"),
            QStringLiteral("Error: Could not locate the document directory.") }));
}

TEST_F(CommonFunctionsFilesTest, FontNamesAreEveryFaceInCodePointOrder)
{
    const QStringList names = common.allFontNames();
    for (const char* name : { "DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono", "DejaVuSerif" })
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QList<uint> previous = names[i - 1].toUcs4();
        const QList<uint> current = names[i].toUcs4();
        EXPECT_FALSE(std::lexicographical_compare(
            current.cbegin(), current.cend(), previous.cbegin(), previous.cend()))
            << names[i - 1].toStdString() << " before " << names[i].toStdString();
    }
}
