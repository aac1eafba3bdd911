#include "platform/pdfimagewriter.h"
#include "platform/pdfthumbnailer.h"
#include "support/craftedfiles.h"
#include "support/paramname.h"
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
    rusage helpers {};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &helpers), 0);
    EXPECT_LT(helpers.ru_maxrss, 512 * 1024) << "kilobytes at the most for one helper";
}

TEST_F(PdfThumbnailerTest, AHelperThatRunsPastTheTimeLimitIsKilled)
{
    const QString pidFile = testDataFolder() + QStringLiteral("/helper.pid");
    useHelperScript("echo $$ > '" + pidFile.toLocal8Bit() + "'\nprintf R\nexec sleep 60\n");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 1, 300ms));
    EXPECT_LT(clock.elapsed(), 30'000) << "it waited for the helper to end by itself";
    QFile written(pidFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const pid_t pid = written.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    errno = 0;
    EXPECT_EQ(::kill(pid, 0), -1) << "the helper still runs";
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(PdfThumbnailerTest, AHelperThatEndsWithoutAPageOrCannotStartGivesNothing)
{
    useHelperScript("exit 0\n");
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 1, 10s));
    useHelperScript("printf 'R not a picture'\n");
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 1, 10s));
    qputenv("QUILLORY_PDF_THUMBNAILER", QByteArray("/nonexistent/quillory-pdf-thumbnail"));
    EXPECT_FALSE(PdfThumbnailer::renderFirstPage(portraitPdf(), QSizeF(200, 200), 1, 10s));
}
} // namespace
