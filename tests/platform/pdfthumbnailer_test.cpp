#include "platform/pdfimagewriter.h"
#include "platform/pdfthumbnailer.h"
#include "support/craftedfiles.h"
#include "support/paramname.h"
#include "support/pdfpages.h"
#include "support/testenvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {
class PdfThumbnailerTest : public ::testing::Test
{
protected:
    void TearDown() override { qputenv("QUILLORY_PDF_THUMBNAILER", m_helper); }

    static QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = testDataFolder() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QString portraitPdf()
    {
        QImage page(600, 800, QImage::Format_RGB32);
        page.fill(Qt::darkCyan);
        const QString path = testDataFolder() + QStringLiteral("/page.pdf");
        EXPECT_TRUE(PdfImageWriter::writeFile(page, path));
        return path;
    }

    // The helper whose number is in `pidFile` is gone, reaped as well.
    static void expectHelperEnded(const QString& pidFile)
    {
        QFile written(pidFile);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const pid_t pid = written.readAll().trimmed().toInt();
        ASSERT_GT(pid, 0);
        errno = 0;
        EXPECT_EQ(::kill(pid, 0), -1) << "the helper still runs";
        EXPECT_EQ(errno, ESRCH);
    }

    // Runs `script` as the helper in place of the real one.
    static void useHelperScript(const QByteArray& script)
    {
        const QString path = writeFile(QStringLiteral("helper.sh"), "#!/bin/sh\n" + script);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("QUILLORY_PDF_THUMBNAILER", path.toLocal8Bit());
    }

private:
    QByteArray m_helper = qgetenv("QUILLORY_PDF_THUMBNAILER");
};

TEST_F(PdfThumbnailerTest, DrawsTheFirstPageFittedIntoTheBoundsAtTheScale)
{
    const std::optional<QImage> page =
        PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 2, 10s);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), QSize(300, 400));
    EXPECT_EQ(page->devicePixelRatio(), 2);
    EXPECT_EQ(page->deviceIndependentSize(), QSizeF(150, 200));
    EXPECT_EQ(page->pixelColor(150, 200), QColor(Qt::darkCyan));
}

struct Undrawable
{
    std::string title;
    QByteArray bytes; // empty: no file at all

    friend void PrintTo(const Undrawable& file, std::ostream* out) { *out << file.title; }
};

class PdfThumbnailerUndrawableTest : public PdfThumbnailerTest,
                                     public ::testing::WithParamInterface<Undrawable>
{ };

// Each one is given all the time in the world: what stops it is the file.
TEST_P(PdfThumbnailerUndrawableTest, GivesNothing)
{
    const QString path = GetParam().bytes.isEmpty()
        ? testDataFolder() + QStringLiteral("/missing.pdf")
        : writeFile(QStringLiteral("file.pdf"), GetParam().bytes);
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(path, QSizeF(200, 200), 1, 60s));
    EXPECT_FALSE(PdfThumbnailer::pages(path, 10, 60s));
}

INSTANTIATE_TEST_SUITE_P(Files,
    PdfThumbnailerUndrawableTest,
    ::testing::Values(Undrawable { "no file", {} },
        Undrawable {
            "not a document", "%PDF-1.4 this is not a document\n" + QByteArray(200, 'x') }),
    TitleName());

// Opened in the app, the file below takes over a gigabyte and seconds before its one page is
// drawn; the helper is refused the memory at once.
TEST_F(PdfThumbnailerTest, AFileThatAsksForGigabytesIsRefusedWithinTheHelpersMemory)
{
    const QString path =
        writeFile(QStringLiteral("crafted.pdf"), CraftedFiles::pdfDeclaringObjects(30'000'000));
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(path, QSizeF(200, 200), 1, 60s));
    EXPECT_FALSE(PdfThumbnailer::pages(path, 10, 60s));
    rusage helpers {};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &helpers), 0);
    EXPECT_LT(helpers.ru_maxrss, 512 * 1024) << "kilobytes at the most for one helper";
}

TEST_F(PdfThumbnailerTest, ListsTheDrawablePagesAndDrawsTheOneAskedFor)
{
    const QString path = writeFile(QStringLiteral("pages.pdf"),
        pdfOfPages({ { QSizeF(600, 800), Qt::darkCyan },
            { QSizeF(800, 600), Qt::darkMagenta },
            { QSizeF(300, 300), Qt::darkYellow } }));
    using Page = PdfThumbnailer::Page;
    const QList<Page> all {
        { 0, QSizeF(600, 800) }, { 1, QSizeF(800, 600) }, { 2, QSizeF(300, 300) }
    };
    EXPECT_EQ(PdfThumbnailer::pages(path, 10, 10s), all);
    EXPECT_EQ(PdfThumbnailer::pages(path, 2, 10s), all.first(2)) << "only the first ones asked for";

    const std::optional<QImage> second =
        PdfThumbnailer::renderPage(path, 1, QSizeF(200, 200), 2, 10s);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->deviceIndependentSize(), QSizeF(200, 150));
    EXPECT_EQ(second->pixelColor(200, 150), QColor(Qt::darkMagenta));
    EXPECT_FALSE(PdfThumbnailer::renderPage(path, 3, QSizeF(200, 200), 1, 10s)) << "no such page";
}

struct Stop
{
    std::string title;
    std::chrono::milliseconds timeLimit;
    bool givenUp; // the caller gives up after a moment

    friend void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.title; }
};

class PdfThumbnailerStopTest : public PdfThumbnailerTest, public ::testing::WithParamInterface<Stop>
{ };

// Whether it ran past its time or its caller gave up, the helper is killed and reaped, and the
// caller gets nothing, long before the helper would have ended by itself.
TEST_P(PdfThumbnailerStopTest, TheHelperIsKilled)
{
    const QString pidFile = testDataFolder() + QStringLiteral("/helper.pid");
    useHelperScript("echo $$ > '" + pidFile.toLocal8Bit() + "'\nprintf R\nexec sleep 60\n");
    QElapsedTimer clock;
    clock.start();
    const PdfThumbnailer::Cancelled cancelled = [&clock] {
        return GetParam().givenUp && clock.elapsed() > 300;
    };
    EXPECT_FALSE(PdfThumbnailer::renderPage(
        portraitPdf(), 0, QSizeF(200, 200), 1, GetParam().timeLimit, cancelled));
    EXPECT_LT(clock.elapsed(), 30'000) << "it waited for the helper to end by itself";
    expectHelperEnded(pidFile);

    QFile::remove(pidFile);
    clock.restart();
    EXPECT_FALSE(PdfThumbnailer::pages(portraitPdf(), 10, GetParam().timeLimit, cancelled));
    EXPECT_LT(clock.elapsed(), 30'000) << "it waited for the helper to end by itself";
    expectHelperEnded(pidFile);
}

INSTANTIATE_TEST_SUITE_P(Stops,
    PdfThumbnailerStopTest,
    ::testing::Values(
        Stop { "past the time limit", 300ms, false }, Stop { "given up by the caller", 60s, true }),
    TitleName());

TEST_F(PdfThumbnailerTest, AHelperThatEndsWithoutAPageOrCannotStartGivesNothing)
{
    useHelperScript("exit 0\n");
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 1, 10s));
    useHelperScript("printf 'R not a picture'\n");
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 1, 10s));
    // Lists of pages that no document of the first ten pages gives.
    for (const QByteArray& lines : { QByteArray("0 600 800\n1 nan 600\n"),
             QByteArray("1 600 800\n0 600 800\n"),
             QByteArray("12 600 800\n"),
             QByteArray("0 600\n"),
             QByteArray("0 -600 800\n") }) {
        useHelperScript("printf 'R" + lines + "'\n"); // the quotes keep the line ends
        EXPECT_FALSE(PdfThumbnailer::pages(portraitPdf(), 10, 10s)) << lines.toStdString();
    }
    qputenv("QUILLORY_PDF_THUMBNAILER", QByteArray("/nonexistent/quillory-pdf-thumbnail"));
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 1, 10s));
}
} // namespace
