#include "platform/fontregistry.h"
#include "platform/view/label.h"
#include "platform/view/view.h"
#include "platform/view/viewpainter.h"
#include "support/renamedfont.h"
#include "support/testenvironment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {
const QSize kTextCanvas(320, 80);

// A canvas with one line of text in `family`, as a draft opened afresh builds it.
std::shared_ptr<View> textCanvas(const QString& family)
{
    auto canvas = std::make_shared<View>(QRectF(QPointF(), QSizeF(kTextCanvas)));
    canvas->setBackgroundColor(Qt::white);
    auto label = std::make_shared<Label>(QRectF(10, 10, 300, 60));
    QFont font(family);
    font.setPixelSize(40);
    label->setFont(font);
    label->setText(QStringLiteral("Cover 123"));
    canvas->addSubview(label);
    return canvas;
}

// The canvas drawn on the app's worker, as the export draws it.
QImage exportDrawing(const QString& family)
{
    const auto canvas = textCanvas(family);
    QImage result;
    QObject context;
    ViewPainter(ViewPainter::Transient::Exclude)
        .renderAsync(*canvas, kTextCanvas, &context, [&](const QImage& image) { result = image; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !result.isNull(); }, 10'000));
    return result;
}

// The canvas drawn on the interface thread, as the screen draws it.
QImage screenDrawing(const QString& family)
{
    const auto canvas = textCanvas(family);
    return ViewPainter(ViewPainter::Transient::Exclude, ViewPainter::Caching::Off)
        .render(*canvas, kTextCanvas);
}

int differentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// A copy of an installed font under a family that no machine has.
QString writeFontNamed(const QByteArray& family, const QByteArray& postScriptName)
{
    return writeTestFile(QString::fromLatin1(postScriptName) + QStringLiteral(".ttf"),
        renamedFont(family, postScriptName));
}
} // namespace

// A draft opened while its font was missing has the worker draw the family in a stand-in face;
// once the font is registered, the export of the draft opened again draws the registered face,
// as the screen does.
TEST(WorkerFontCache, TheExportDrawsAFontRegisteredAfterTheWorkerDrewItsFamily)
{
    const QString family = QStringLiteral("Worker Font Face");
    const QImage standIn = exportDrawing(family);
    ASSERT_FALSE(standIn.isNull());
    ASSERT_EQ(differentPixels(standIn, screenDrawing(family)), 0) << "both draw the stand-in";

    const QString path = writeFontNamed("Worker Font Face", "WorkerFontFace");
    ASSERT_TRUE(FontRegistry::shared().registerFontFile(path).has_value());
    ASSERT_EQ(QFontInfo(QFont(family)).family(), family);

    const QImage screen = screenDrawing(family);
    EXPECT_GT(differentPixels(screen, standIn), 0) << "the screen draws the registered face";
    EXPECT_EQ(differentPixels(exportDrawing(family), screen), 0);
}

// A font removed after the worker drew it: the export draws the stand-in again, as the screen.
TEST(WorkerFontCache, TheExportLeavesOutAFontRemovedAfterTheWorkerDrewIt)
{
    const QString family = QStringLiteral("Removed FontFace");
    const int id =
        QFontDatabase::addApplicationFont(writeFontNamed("Removed FontFace", "RemovedFontPSN"));
    ASSERT_GE(id, 0);
    const QImage withFont = exportDrawing(family);
    ASSERT_EQ(differentPixels(withFont, screenDrawing(family)), 0);

    ASSERT_TRUE(QFontDatabase::removeApplicationFont(id));
    const QImage screen = screenDrawing(family);
    EXPECT_GT(differentPixels(screen, withFont), 0) << "the screen draws the stand-in";
    EXPECT_EQ(differentPixels(exportDrawing(family), screen), 0);
}
