// How the sticker screens and the drawing look with real pictures from a local cloud; the
// pictures are saved when QUILLORY_GRAB_DIR names a folder.
#include "editor/selectedstickervc.h"
#include "editor/stickercell.h"
#include "editor/stickercloud.h"
#include "editor/stickervc.h"
#include "editorscreenfixture.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/drawingsurface.h"
#include "support/screengrab.h"
#include "ui/imagewidget.h"

#include <cmath>

namespace {
// Every cell of the grid shows its picture.
bool picturesShown(CollectionView* grid)
{
    // Returns false if any visible cell is not a StickerCell or still has a null image. A grid
    // with no visible cells returns true.
    for (int i : grid->indexesForVisibleItems()) {
        auto* cell = qobject_cast<StickerCell*>(grid->cellForItem(i));
        if (!cell || cell->img()->image().isNull())
            return false;
    }
    return true;
}

// Nine categories whose pictures the cloud serves; cell 6 is "Christmas" with 10 stickers, the
// count the category screen is checked against.
const QList<StickerCloud::Entry> kDefaultCatalog { { "Accessories", 8 },
    { "Animals", 15 },
    { "Art", 8 },
    { "Baby", 6 },
    { "Beauty", 7 },
    { "Business", 5 },
    { "Christmas", 10 },
    { "Cinema", 8 },
    { "Celebration", 12 } };
} // namespace

using StickerDrawLookTest = EditorScreenTest;

TEST_F(StickerDrawLookTest, StickerGridAndCategoryWithTheirPictures)
{
    StickerCloud cloud;
    // Routes are registered before the editor opens, so thumbnail requests find their pictures.
    cloud.serve(kDefaultCatalog);
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    VCRoutes::shared().openSticker(screen);
    StickerVC* tool = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        tool = dynamic_cast<StickerVC*>(screen->presentedViewController());
        return tool && tool->hasAppeared();
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picturesShown(tool->stickerCollectionView()); }));
    grabScreen(window.get(), QStringLiteral("sticker-grid"));

    // Opens the seventh category, "Christmas".
    QTest::mouseClick(tool->stickerCollectionView()->cellForItem(6), Qt::LeftButton);
    SelectedStickerVC* category = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        category = dynamic_cast<SelectedStickerVC*>(tool->presentedViewController());
        return category && category->hasAppeared();
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picturesShown(category->stickerCollectionView()); }));
    grabScreen(window.get(), QStringLiteral("sticker-category"));
    EXPECT_EQ(category->stickerCollectionView()->numberOfItems(), 10);
}

TEST_F(StickerDrawLookTest, DrawingOverTheCanvasAndTheFinishedPicture)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    // Tool index 4 must put a DrawingSurface under the canvas host; the next assert checks it.
    screen->selectTool(4);
    auto* surface = screen->canvasHost()->findChild<DrawingSurface*>();
    ASSERT_NE(surface, nullptr);

    // A wave in the pen with changing pressure, and a marker underline.
    const QRectF area = surface->rect();
    DrawingStroke wave(DrawingStroke::Ink::Pen, QColor(0xFF, 0xFF, 0xFF), 7);
    // 49 points run from 15% to 85% of the width, with y swinging 30 points around 30% of the
    // height. Pressure 0.4 + 0.6 * sin(i / 15) starts at 0.4, peaks near 1.0 around i = 24 and
    // ends near 0.365 at i = 48.
    for (int i = 0; i <= 48; ++i) {
        const QPointF point(
            area.width() * (0.15 + 0.7 * i / 48.0), area.height() * 0.3 + 30 * std::sin(i / 5.0));
        // Points are mapped from view to drawing coordinates, because strokes are stored in the
        // drawing's space.
        wave.addPoint(
            { surface->viewToDrawingTransform().map(point), 0.4 + 0.6 * std::sin(i / 15.0) });
    }
    DrawingStroke underline(DrawingStroke::Ink::Marker, QColor(0xFD, 0xD8, 0x35), 18);
    // 21 points along a flat line at 42% of the height, from 20% to 80% of the width, all at full
    // pressure.
    for (int i = 0; i <= 20; ++i)
        underline.addPoint({ surface->viewToDrawingTransform().map(QPointF(
                                 area.width() * (0.2 + 0.6 * i / 20.0), area.height() * 0.42)),
            1.0 });
    Drawing drawing;
    drawing.append(wave);
    drawing.append(underline);
    // The strokes are handed over directly rather than drawn with mouse events.
    surface->setDrawing(drawing);
    settle();
    grabScreen(window.get(), QStringLiteral("editor-drawing-strokes"));
    EXPECT_TRUE(surface->isToolPaletteVisible());

    // Finishing the drawing must bring back the editor's top view.
    QTest::mouseClick(screen->drawDoneBtn(), Qt::LeftButton);
    endEvent();
    settle();
    grabScreen(window.get(), QStringLiteral("editor-drawing-done"));
    EXPECT_TRUE(screen->topView()->isVisible());
}
