#include "backgroundcatalog.h"
#include "editor/backgroundopacity.h"
#include "editor/backgroundvc.h"
#include "editorscreenfixture.h"
#include "model/colortext.h"
#include "platform/widgets/viewhost.h"
#include "support/screengrab.h"
#include "ui/appconstants.h"

#include <QScreen>

namespace {
// What the window shows, as its backing store holds it after the paints so far: unlike a
// grab, which draws everything afresh, this keeps what partial repaints left behind.
QImage shownOnScreen(QWidget* window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The editor repainting its canvas while a tool's sheet lies over part of the window.
class EditorRepaintTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        screen = openEditor(coverTemplate());
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        EditorScreenTest::TearDown();
        backgroundOpacity() = 1.0f;
    }

    // A point of the canvas, in window coordinates, that no element covers.
    [[nodiscard]] QPoint canvasCorner() const
    {
        const QPointF inHost = screen->editorView()->transformToWindow().map(QPointF(8, 8));
        return screen->canvasHost()->mapTo(window.get(), inHost.toPoint());
    }

    BackgroundCatalogServer cloud;
    EditVC* screen = nullptr;
};

TEST_F(EditorRepaintTest, ABackgroundChosenUnderTheSheetIsShownWithTheElements)
{
    screen->selectTool(static_cast<int>(EditorTools::bg));
    BackgroundVC* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sheet = qobject_cast<BackgroundVC*>(screen->presentedViewController());
            return sheet && sheet->hasAppeared();
        },
        5000));
    settle();

    sheet->selectItem(4); // the done button lights up too: the repaint is of several boxes
    const QColor chosen = colorFromHex(colorPalette().at(3));
    const QPoint corner = canvasCorner();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shownOnScreen(window.get()).pixelColor(corner) == chosen; }, 5000))
        << "the canvas shows "
        << shownOnScreen(window.get()).pixelColor(corner).name().toStdString();
    saveGrab(QPixmap::fromImage(shownOnScreen(window.get())), QStringLiteral("editor-bg-repaint"));

    // Every element is on screen as a fresh drawing of the canvas would show it.
    ViewHost* host = screen->canvasHost();
    const QRect inHost =
        screen->editorView()->transformToWindow().mapRect(screen->editorView()->bounds()).toRect();
    const QImage shown =
        shownOnScreen(window.get()).copy(inHost.translated(host->mapTo(window.get(), QPoint())));
    const QImage fresh =
        host->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(inHost);
    ASSERT_EQ(shown.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != fresh.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}
} // namespace
