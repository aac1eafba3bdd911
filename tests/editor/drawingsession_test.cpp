// The free-hand drawing: the picture a drawing becomes, and the surface laid over the canvas,
// driven with real mouse, touch and tablet events.
#include "app/routetestscreens.h"
#include "editor/drawingsession.h"
#include "editor/editortestsupport.h"
#include "mousedrag.h"
#include "platform/imagedecoder.h"
#include "platform/widgets/colorpicker.h"
#include "platform/widgets/drawingsurface.h"
#include "platform/widgets/drawingtoolpalette.h"

#include <QAbstractButton>
#include <QPointingDevice>
#include <QSlider>
#include <QTabletEvent>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {
// Builds a drawing of one pen stroke with a single full-pressure point, so the stroke's box is the
// square of side width centred on the point; for example (100, 80) with width 6 gives the box (97,
// 77, 6, 6).
Drawing dotAt(QPointF point, qreal width)
{
    DrawingStroke dot(DrawingStroke::Ink::Pen, Qt::black, width);
    dot.addPoint({ point, 1.0 });
    Drawing drawing;
    drawing.append(dot);
    return drawing;
}

// Finds a palette control by its object name among the palette's children. The type defaults to
// QAbstractButton so that callers can click it and read isChecked; findChild returns null when no
// child has that name.
template<typename T = QAbstractButton>
T* paletteControl(DrawingSurface* surface, const char* name)
{
    return surface->toolPalette()->findChild<T*>(QString::fromLatin1(name));
}
} // namespace

// The content rect is the dot's box grown by 5 on each side, and the element frame adds the
// 6-per-side inset on top of that: (92, 72, 16, 16) becomes (86, 66, 28, 28).
TEST(FinishedDrawingTest, DotBecomesItsBoxGrownByFiveAndTheElementKeepsThatContentSize)
{
    const QMarginsF inset = DrawingSession::elementContentInset();
    EXPECT_EQ(inset, QMarginsF(6, 6, 6, 6));
    const std::optional<FinishedDrawing> finished =
        DrawingSession::finish(dotAt(QPointF(100, 80), 6.0), 2.0, inset);
    ASSERT_TRUE(finished.has_value());
    // The dot's box is (97, 77, 6, 6): 10 wider and taller, centred on the dot.
    EXPECT_EQ(finished->contentRect, QRectF(92, 72, 16, 16));
    EXPECT_EQ(finished->contentRect.center(), QPointF(100, 80));
    EXPECT_EQ(finished->elementFrame, QRectF(86, 66, 28, 28));
    EXPECT_EQ(finished->picture.deviceIndependentSize(), QSizeF(16, 16));
    // At scale 2.0 the 16 by 16 content becomes 32 by 32 pixels, while the device-independent size
    // stays 16 by 16.
    EXPECT_EQ(finished->picture.size(), QSize(32, 32));
    // Pixel (16, 16) is the dot's centre and holds ink; pixel (1, 1) falls in the empty margin.
    EXPECT_EQ(qAlpha(finished->picture.pixel(16, 16)), 255);
    EXPECT_EQ(qAlpha(finished->picture.pixel(1, 1)), 0);

    // The element made from it shows the picture exactly where, and as large as, it was drawn.
    auto content = std::make_shared<ImageView>(finished->picture);
    auto element = StickerView::create(content, std::make_shared<Configuration>());
    // Placing the element at the frame leaves the content exactly the inset away from each edge,
    // so its bounds map back onto the content rect in canvas coordinates.
    element->setFrame(finished->elementFrame);
    View canvas(QRectF(0, 0, 400, 300));
    EXPECT_EQ(content->convert(content->bounds(), &canvas), finished->contentRect);
}

// However large the template, the picture stays one that a draft can read back.
TEST(FinishedDrawingTest, PictureForAHugeTemplateStaysWithinWhatCanBeReadAgain)
{
    // The stroke's box spans x 8 to 392 and y 8 to 22. Grown by 5, that gives a 394 by 24 content
    // rect, which at scale 1000 would ask for 394000 pixels across.
    DrawingStroke line(DrawingStroke::Ink::Pen, Qt::black, 4.0);
    line.addPoint({ QPointF(10, 10), 1.0 });
    line.addPoint({ QPointF(390, 20), 1.0 });
    Drawing drawing;
    drawing.append(line);
    const std::optional<FinishedDrawing> finished =
        DrawingSession::finish(drawing, 1000.0, DrawingSession::elementContentInset());
    ASSERT_TRUE(finished.has_value());
    const QSize pixels = finished->picture.size();
    EXPECT_LE(pixels.width(), ImageDecoder::kMaxSide);
    EXPECT_LE(pixels.height(), ImageDecoder::kMaxSide);
    EXPECT_LE(qint64(pixels.width()) * pixels.height(), ImageDecoder::kMaxPixels);
    // The width is the long side, so the picture is shrunk until that side nearly reaches the cap.
    EXPECT_GE(pixels.width(), ImageDecoder::kMaxSide * 0.99); // as sharp as that allows
    const qreal proportion = finished->contentRect.width() / finished->contentRect.height();
    // Shrinking keeps the content's proportions, give or take rounding.
    EXPECT_NEAR(pixels.width() / proportion, pixels.height(), 2.0);
    // The lower resolution shows through the device-independent size: the picture still covers the
    // content's width on the canvas.
    EXPECT_NEAR(
        finished->picture.deviceIndependentSize().width(), finished->contentRect.width(), 0.01);
}

TEST(FinishedDrawingTest, NoStrokesGiveNothingEvenGrownByTheMargin)
{
    // The margin alone would make a non-empty rect, but finish returns nothing when there are no
    // strokes.
    EXPECT_FALSE(DrawingSession::finish(Drawing(), 2.0, QMarginsF(6, 6, 6, 6)).has_value());
}

// Each test begins a drawing on a canvas host that is shown, so the surface's geometry and
// visibility are real.
class DrawingSessionTest : public ::testing::Test
{
protected:
    void SetUp() override { screen.host.show(); }
    void TearDown() override
    {
        // The colour presenter is static, so it is cleared here to keep one test's stub from
        // reaching the next.
        ColorPicker::setPresenterForTests({});
        session.end();
        // end() leaves deleting the surface to the event loop, so events are drained before the
        // fixture goes.
        drainEvents();
    }

    CanvasHost screen;
    DrawingSession session;
};

// A second begin on an active session returns false and adds no second surface.
TEST_F(DrawingSessionTest, SurfaceCoversTheCanvasAndASecondBeginIsIgnored)
{
    ASSERT_TRUE(session.begin(&screen.host, screen.canvas));
    QPointer<DrawingSurface> surface = session.surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->parentWidget(), &screen.host);
    EXPECT_EQ(surface->geometry(), QRect(0, 0, 400, 300));
    EXPECT_TRUE(surface->isVisible());
    EXPECT_TRUE(surface->isToolPaletteVisible());

    EXPECT_FALSE(session.begin(&screen.host, screen.canvas));
    EXPECT_EQ(session.surface(), surface);
    EXPECT_EQ(screen.host.findChildren<DrawingSurface*>().size(), 1);

    session.end();
    EXPECT_FALSE(session.isActive());
    // The surface is only gone once events are processed; the QPointer shows that it was deleted.
    drainEvents();
    EXPECT_TRUE(surface.isNull());
    // The surface is a widget on the host, not a view added to the canvas.
    EXPECT_TRUE(screen.canvas->subviews().empty()); // the canvas's own tree never changed
    // A new drawing gets a new surface.
    EXPECT_TRUE(session.begin(&screen.host, screen.canvas));
}

TEST_F(DrawingSessionTest, MouseStrokesLandInCanvasCoordinatesWhenTheCanvasIsScaled)
{
    // The canvas shown at half size, its middle at the host's middle.
    screen.host.setRootFollowsSize(false);
    // At scale 0.5 with its centre at (200, 150), the 400 by 300 canvas shows as 200 by 150 at
    // (100, 75), and the surface covers exactly that.
    screen.canvas->setTransform(QTransform::fromScale(0.5, 0.5));
    screen.canvas->setCenter(QPointF(200, 150));
    ASSERT_TRUE(session.begin(&screen.host, screen.canvas));
    DrawingSurface* surface = session.surface();
    EXPECT_EQ(surface->geometry(), QRect(100, 75, 200, 150));

    // Surface points are divided by the scale: (10, 20) becomes canvas (20, 40), and (110, 20)
    // becomes (220, 40).
    mouseDrag(surface, { QPoint(10, 20), QPoint(60, 20), QPoint(110, 20) });
    ASSERT_EQ(surface->drawing().strokes().size(), 1);
    const DrawingStroke& stroke = surface->drawing().strokes().first();
    EXPECT_EQ(stroke.points().first().location, QPointF(20, 40));
    EXPECT_EQ(stroke.points().last().location, QPointF(220, 40));
    EXPECT_EQ(stroke.points().first().pressure, 1.0); // a mouse has no pressure

    const std::optional<FinishedDrawing> finished = session.finishedDrawing(1.0);
    ASSERT_TRUE(finished.has_value());
    // The content rect grows the stroke's points by half the line width plus the margin on each
    // side.
    const qreal half = stroke.width() / 2 + DrawingSession::kMargin;
    EXPECT_EQ(finished->contentRect, QRectF(20 - half, 40 - half, 200 + 2 * half, 2 * half));
    EXPECT_TRUE(session.isActive()); // finishing is the editor's: the surface stays till end()

    // A held mouse that leaves the surface draws along its edge.
    mouseDrag(surface, { QPoint(150, 100), QPoint(260, 100) });
    ASSERT_EQ(surface->drawing().strokes().size(), 2);
    EXPECT_EQ(surface->drawing().strokes().last().points().last().location, QPointF(400, 200));
}

TEST_F(DrawingSessionTest, PaletteSwitchesPenMarkerEraserColourAndWidth)
{
    ASSERT_TRUE(session.begin(&screen.host, screen.canvas));
    DrawingSurface* surface = session.surface();
    // The stubbed picker answers at once with a translucent colour, standing in for a dialog.
    ColorPicker::setPresenterForTests(
        [](const QColor&, ColorPicker::Chosen chosen) { chosen(QColor(10, 20, 30, 90)); });

    QTest::mouseClick(paletteControl(surface, "markerTool"), Qt::LeftButton);
    QTest::mouseClick(paletteControl(surface, "inkColor2"), Qt::LeftButton);
    // The width is set on the slider directly; the strokes drawn afterwards take the new value.
    paletteControl<QSlider>(surface, "lineWidth")->setValue(20);
    mouseDrag(surface, { QPoint(20, 40), QPoint(120, 40) });
    QTest::mouseClick(paletteControl(surface, "penTool"), Qt::LeftButton);
    QTest::mouseClick(paletteControl(surface, "otherInkColor"), Qt::LeftButton);
    mouseDrag(surface, { QPoint(20, 120), QPoint(120, 120) });

    ASSERT_EQ(surface->drawing().strokes().size(), 2);
    const DrawingStroke& marker = surface->drawing().strokes().at(0);
    EXPECT_EQ(marker.ink(), DrawingStroke::Ink::Marker);
    EXPECT_EQ(marker.color(), DrawingToolPalette::inkColors().at(2));
    EXPECT_EQ(marker.width(), 20.0);
    const DrawingStroke& pen = surface->drawing().strokes().at(1);
    EXPECT_EQ(pen.ink(), DrawingStroke::Ink::Pen);
    // The alpha of 90 from the picker is dropped, and only the RGB part is kept.
    EXPECT_EQ(pen.color(), QColor(10, 20, 30)); // ink is always opaque
    EXPECT_TRUE(paletteControl(surface, "otherInkColor")->isChecked());

    // The eraser takes the whole stroke it touches, and only that one.
    QTest::mouseClick(paletteControl(surface, "eraserTool"), Qt::LeftButton);
    // With the canvas unscaled, this drag crosses the pen stroke at (70, 120). It stays clear of
    // the marker, whose width of 20 around y 40 reaches only y 50.
    mouseDrag(surface, { QPoint(70, 100), QPoint(70, 125) });
    ASSERT_EQ(surface->drawing().strokes().size(), 1);
    EXPECT_EQ(surface->drawing().strokes().first().ink(), DrawingStroke::Ink::Marker);

    // The palette floats: dragged by its background, it stays inside the surface.
    DrawingToolPalette* palette = surface->toolPalette();
    const QPoint grip(4, 4);
    QTest::mousePress(palette, Qt::LeftButton, Qt::NoModifier, grip);
    // The move overshoots to the left, so x is held at 0. The expected y implies that the palette
    // starts 16 pixels above the surface's bottom and rises 60.
    QTest::mouseMove(palette, grip + QPoint(-500, -60));
    QTest::mouseRelease(palette, Qt::LeftButton, Qt::NoModifier, grip + QPoint(-500, -60));
    EXPECT_EQ(palette->x(), 0);
    EXPECT_EQ(palette->y(), 300 - 16 - palette->height() - 60);
    // Dragging the palette adds no stroke and erases none.
    EXPECT_EQ(surface->drawing().strokes().size(), 1);
}

TEST_F(DrawingSessionTest, TabletPressureThinsThePenAndTouchDrawsWithOneFinger)
{
    ASSERT_TRUE(session.begin(&screen.host, screen.canvas));
    DrawingSurface* surface = session.surface();
    // The device declares position and pressure, so the surface receives tablet events with a real
    // pressure value.
    QPointingDevice stylus(QStringLiteral("test stylus"),
        4242,
        QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
        1,
        3);
    const auto tablet = [&](QEvent::Type type, QPointF position, qreal pressure) {
        // The button is held on press and move and released on release, as a real stylus reports
        // it.
        const Qt::MouseButtons buttons =
            type == QEvent::TabletRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QTabletEvent event(type,
            &stylus,
            position,
            surface->mapToGlobal(position),
            pressure,
            0,
            0,
            0,
            0,
            0,
            Qt::NoModifier,
            Qt::LeftButton,
            buttons);
        QCoreApplication::sendEvent(surface, &event);
    };
    tablet(QEvent::TabletPress, QPointF(20, 20), 0.25);
    tablet(QEvent::TabletMove, QPointF(80, 20), 1.0);
    tablet(QEvent::TabletRelease, QPointF(80, 20), 0.0);
    ASSERT_EQ(surface->drawing().strokes().size(), 1);
    const DrawingStroke& pressed = surface->drawing().strokes().first();
    // The release at the move's position adds no third point.
    ASSERT_EQ(pressed.points().size(), 2);
    EXPECT_EQ(pressed.points().at(0).pressure, 0.25);
    // Lower pressure gives a thinner line, so pressure 0.25 draws narrower than 1.0.
    EXPECT_LT(pressed.widthAt(0.25), pressed.widthAt(1.0));

    std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    // One finger draws like the mouse; with the canvas unscaled, the touch point is the canvas
    // point.
    QTest::touchEvent(surface, touchScreen.get()).press(0, QPoint(30, 200));
    QTest::touchEvent(surface, touchScreen.get()).move(0, QPoint(90, 210));
    QTest::touchEvent(surface, touchScreen.get()).release(0, QPoint(90, 210));
    ASSERT_EQ(surface->drawing().strokes().size(), 2);
    EXPECT_EQ(surface->drawing().strokes().at(1).points().first().location, QPointF(30, 200));
}
