/*
 * Tests that ViewPainter turns a tree of views into pixels: background colours, alpha multiplied
 * down the tree, hidden and transient views, transforms, clipping, borders, rounded corners and
 * scale. The helpers build trees with box and sampleTree. Each tree is drawn with render or
 * painted into a QPainter, and expectPixel reads pixels back with a small tolerance. Further cases
 * check where ImageView places and tints its image, that Label measures and aligns plain text, and
 * how DashedLineView strokes dashes and repaints part of a line. The last cases check
 * contentSnapshot, which copies a view's drawing so it can be drawn elsewhere.
 */
#include "platform/view/dashedlineview.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/view.h"
#include "platform/view/viewpainter.h"

#include <QPainter>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns a view at frame with a solid background; every coloured square in these tests is one of
// these.
std::shared_ptr<View> box(const QRectF& frame, const QColor& color)
{
    auto view = std::make_shared<View>(frame);
    view->setBackgroundColor(color);
    return view;
}

// Compares a pixel with a tolerance that absorbs rounding of the blending.
void expectPixel(const QImage& image, int x, int y, const QColor& expected, const char* what)
{
    SCOPED_TRACE(what);
    const QColor actual = image.pixelColor(x, y);
    // A tolerance of 2 per channel accepts 189 to 193 for an expected 191, which covers a blend
    // such as 0.75 x 255 = 191.25 rounding either way.
    EXPECT_NEAR(actual.red(), expected.red(), 2) << x << "," << y;
    EXPECT_NEAR(actual.green(), expected.green(), 2) << x << "," << y;
    EXPECT_NEAR(actual.blue(), expected.blue(), 2) << x << "," << y;
    EXPECT_NEAR(actual.alpha(), expected.alpha(), 2) << x << "," << y;
}

// 60 x 60 white canvas: red square, a half-transparent group holding blue, a hidden green
// square, a transient black square and a yellow bar turned upright.
std::shared_ptr<View> sampleTree()
{
    auto canvas = box(QRectF(500, 500, 60, 60), Qt::white); // its own position is not drawn
    canvas->addSubview(box(QRectF(0, 0, 20, 20), Qt::red));
    auto group = std::make_shared<View>(QRectF(20, 0, 20, 20));
    group->setAlpha(0.5);
    auto blue = box(QRectF(0, 0, 20, 20), Qt::blue);
    blue->setAlpha(0.5);
    group->addSubview(blue);
    canvas->addSubview(group);
    auto hidden = box(QRectF(40, 0, 20, 20), Qt::green);
    hidden->setHidden(true);
    canvas->addSubview(hidden);
    auto transient = box(QRectF(0, 20, 20, 20), Qt::black);
    transient->setTransient(true);
    canvas->addSubview(transient);
    // The bar is 40 x 4 with its centre at (30, 40). The test expects yellow at (30, 50) and white
    // at (45, 40), so it expects the bar turned about its own centre to span x 28..32, y 20..60.
    auto bar = box(QRectF(10, 38, 40, 4), Qt::yellow);
    bar->setTransform(QTransform().rotate(90));
    canvas->addSubview(bar);
    return canvas;
}

} // namespace

TEST(ViewPainter, PaintsColourAlphaRotationAndLeavesOutHiddenAndTransientViews)
{
    const auto canvas = sampleTree();
    // Both images come from the same tree: Include draws the transient black square and Exclude
    // leaves it out.
    const QImage withAll = ViewPainter(ViewPainter::Transient::Include).render(*canvas);
    const QImage exported = ViewPainter(ViewPainter::Transient::Exclude).render(*canvas);
    // The image takes the canvas's 60 x 60 size and ignores its 500,500 position.
    ASSERT_EQ(withAll.size(), QSize(60, 60));

    expectPixel(withAll, 10, 10, Qt::red, "red");
    // Alpha multiplies down the tree: 0.5 x 0.5 of blue over white.
    expectPixel(withAll, 30, 10, QColor(191, 191, 255), "quarter blue");
    // The green square at 40..60 is hidden, so the white background shows through.
    expectPixel(withAll, 50, 10, Qt::white, "hidden");
    expectPixel(withAll, 10, 30, Qt::black, "transient on screen");
    expectPixel(exported, 10, 30, Qt::white, "transient left out");
    expectPixel(withAll, 30, 50, Qt::yellow, "turned bar");
    expectPixel(withAll, 45, 40, Qt::white, "where the bar would lie unturned");
    // The exported image still has the turned bar: Exclude drops only the transient view, not a
    // transformed one.
    expectPixel(exported, 30, 50, Qt::yellow, "the bar is a layer");
}

TEST(ViewPainter, ClipsBordersAndRoundsCorners)
{
    // A 40 x 40 white frame with a 2-wide black border and corners of radius 10. It clips a red
    // subview that reaches from 20 to 60.
    auto frame = box(QRectF(0, 0, 40, 40), Qt::white);
    frame->setBorderWidth(2);
    frame->setBorderColor(Qt::black);
    frame->setCornerRadius(10);
    frame->setClipsToBounds(true);
    frame->addSubview(box(QRectF(20, 20, 40, 40), Qt::red)); // reaches past the frame
    auto root = std::make_shared<View>(QRectF(0, 0, 60, 60));
    root->addSubview(frame);

    const QImage image = ViewPainter().render(*root);
    // (0, 0) lies outside the radius-10 arc, and the root has no background, so that pixel stays
    // transparent.
    expectPixel(image, 0, 0, Qt::transparent, "rounded corner");
    expectPixel(image, 20, 0, Qt::black, "border, drawn inside the bounds");
    expectPixel(image, 10, 20, Qt::white, "background");
    expectPixel(image, 30, 30, Qt::red, "subview inside");
    expectPixel(image, 50, 50, Qt::transparent, "subview clipped");
    // (38, 25) lies both in the border band 38..40 and inside the red subview, so black there
    // means the border is drawn over the subviews.
    expectPixel(image, 38, 25, Qt::black, "border over the subview");

    // The same tree is drawn again with clipping off, so the subview's part at (50, 50) now shows.
    frame->setClipsToBounds(false);
    expectPixel(ViewPainter().render(*root), 50, 50, Qt::red, "unclipped");
}

TEST(ViewPainter, PaintHonoursThePositionAndScaleRendersMorePixels)
{
    auto square = box(QRectF(10, 10, 20, 20), Qt::red);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The square's frame origin 10,10 is honoured here, so it covers 10..30 of the 40 x 40 image.
    ViewPainter().paint(painter, *square); // in its superview's coordinates
    painter.end();
    expectPixel(image, 5, 5, Qt::transparent, "outside");
    expectPixel(image, 15, 15, Qt::red, "inside");

    // Scale 2 renders the 20 x 20 view into 40 x 40 pixels, and the far corner (39, 39) is still
    // red. render places the view at the image origin, not at its frame position.
    const QImage doubled = ViewPainter().render(*square, 2.0);
    EXPECT_EQ(doubled.size(), QSize(40, 40));
    expectPixel(doubled, 39, 39, Qt::red, "scaled");
}

TEST(ImageView, ContentModesPlaceTheImage)
{
    const QRectF bounds(0, 0, 100, 50);
    const QSizeF image(20, 20);
    struct Case
    {
        ContentMode mode;
        QRectF rect;
    };
    // Expected placements of a 20 x 20 image in 100 x 50 bounds. AspectFit scales by min(100/20,
    // 50/20) = 2.5 to 50 x 50, centred at x 25. AspectFill scales by max = 5 to 100 x 100, centred
    // at y -25. The unscaled modes keep 20 x 20, for example Center at ((100-20)/2, (50-20)/2) =
    // (40, 15).
    const Case cases[] = {
        { ContentMode::ScaleToFill, QRectF(0, 0, 100, 50) },
        { ContentMode::ScaleAspectFit, QRectF(25, 0, 50, 50) },
        { ContentMode::ScaleAspectFill, QRectF(0, -25, 100, 100) },
        { ContentMode::Center, QRectF(40, 15, 20, 20) },
        { ContentMode::Top, QRectF(40, 0, 20, 20) },
        { ContentMode::Bottom, QRectF(40, 30, 20, 20) },
        { ContentMode::Left, QRectF(0, 15, 20, 20) },
        { ContentMode::Right, QRectF(80, 15, 20, 20) },
        { ContentMode::TopLeft, QRectF(0, 0, 20, 20) },
        { ContentMode::TopRight, QRectF(80, 0, 20, 20) },
        { ContentMode::BottomLeft, QRectF(0, 30, 20, 20) },
        { ContentMode::BottomRight, QRectF(80, 30, 20, 20) },
    };
    for (const Case& item : cases) {
        // The trace shows the mode's number, so a failure names the mode that failed.
        SCOPED_TRACE(static_cast<int>(item.mode));
        EXPECT_EQ(ImageView::contentRect(item.mode, image, bounds), item.rect);
    }
}

TEST(ImageView, DrawsItsImageWithAlphaAndKeepsItsUrl)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0, 128));
    auto view = std::make_shared<ImageView>(QRectF(0, 0, 40, 40));
    view->setImage(picture);
    view->setContentMode(ContentMode::ScaleAspectFit);
    view->setImageUrl(QUrl(QStringLiteral("https://example.com/a.png")));
    EXPECT_EQ(view->imageUrl().toString(), QStringLiteral("https://example.com/a.png"));

    // AspectFit scales the 2 x 1 image by min(40/2, 40/1) = 20 to 40 x 20 at y 10..30. That leaves
    // (20, 5) in the transparent letterbox and (20, 20) on the image.
    const QImage image = ViewPainter().render(*view);
    expectPixel(image, 20, 5, Qt::transparent, "letterbox");
    expectPixel(image, 20, 20, QColor(255, 0, 0, 128), "half-transparent red");

    view->setTintColor(Qt::white); // a template image: its alpha in the tint
    expectPixel(ViewPainter().render(*view), 20, 20, QColor(255, 255, 255, 128), "tinted");
}

TEST(Label, DrawsPlainTextNeverMarkup)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QSizeF plain = Label::measureText(QStringLiteral("x"), font, 0);
    const QSizeF markup = Label::measureText(QStringLiteral("<b>x</b>"), font, 0);
    EXPECT_GT(markup.width(), plain.width() * 4); // the tags are text

    auto label = std::make_shared<Label>(QRectF(0, 0, 200, 40));
    label->setFont(font);
    label->setText(QStringLiteral("<font color=red>ab</font>"));
    label->setTextColor(Qt::blue);
    const QImage image = ViewPainter().render(*label);
    // The scan looks for any strongly red or strongly blue, nearly opaque pixel. Blue must come
    // from the text colour, and no red may come from the font tag written in the text.
    bool red = false;
    bool blue = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red = red || (c.red() > 200 && c.blue() < 50 && c.alpha() > 200);
            blue = blue || (c.blue() > 200 && c.red() < 50 && c.alpha() > 200);
        }
    }
    EXPECT_TRUE(blue);
    EXPECT_FALSE(red);
}

TEST(Label, MeasuresWrappedTextAndLaysItOutByAlignment)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QSizeF one = Label::measureText(QStringLiteral("word"), font, 0);
    // A width of 1.5 words holds one "word" per line but never two with a space between them, so
    // the three words wrap onto three lines.
    const QSizeF wrapped =
        Label::measureText(QStringLiteral("word word word"), font, one.width() * 1.5);
    EXPECT_NEAR(wrapped.height(), one.height() * 3, 0.5);
    EXPECT_LE(wrapped.width(), one.width() * 1.5);
    // With a width of 0 the newline alone makes a second line.
    const QSizeF lines = Label::measureText(QStringLiteral("a\nb"), font, 0);
    EXPECT_NEAR(lines.height(), one.height() * 2, 0.5);
    // Empty text measures to an empty size even when a width is given.
    EXPECT_TRUE(Label::measureText(QString(), font, 100).isEmpty());

    // The ink of a short word sits at the left, the middle or the right of the line.
    auto inkCentre = [&](TextAlignment alignment) {
        auto label = std::make_shared<Label>(QRectF(0, 0, 200, 40));
        label->setFont(font);
        label->setText(QStringLiteral("ab"));
        label->setAlignment(alignment);
        const QImage image = ViewPainter().render(*label);
        int low = image.width();
        int high = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > 128) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
            }
        }
        // The midpoint of the leftmost and rightmost columns with alpha above 128. For centred
        // text in the 200-wide label it should lie near 100.
        return (low + high) / 2.0;
    };
    EXPECT_LT(inkCentre(TextAlignment::Left), 30);
    EXPECT_NEAR(inkCentre(TextAlignment::Center), 100, 3);
    EXPECT_GT(inkCentre(TextAlignment::Right), 170);
    EXPECT_LT(inkCentre(TextAlignment::Justified), 30); // one line: the last is never spread

    // sizeThatFits uses the same 1.5-word width. numberOfLines 0 allows all three wrapped lines,
    // and 2 caps the height at two.
    auto label = std::make_shared<Label>();
    label->setFont(font);
    label->setText(QStringLiteral("word word word"));
    label->setNumberOfLines(0);
    EXPECT_NEAR(label->sizeThatFits(QSizeF(one.width() * 1.5, 0)).height(), one.height() * 3, 1.0);
    label->setNumberOfLines(2);
    EXPECT_NEAR(label->sizeThatFits(QSizeF(one.width() * 1.5, 0)).height(), one.height() * 2, 1.0);
}

TEST(DashedLineView, StrokesItsDashPattern)
{
    auto line = std::make_shared<DashedLineView>(QRectF(0, 0, 40, 1));
    // At y 0.5 a 1-wide stroke exactly covers pixel row 0, so each pixel is either fully drawn or
    // empty.
    line->setLine(QPointF(0, 0.5), QPointF(40, 0.5));
    line->setStrokeColor(Qt::red);
    line->setLineWidth(1);
    line->setDashPattern({ 4, 4 });
    const QImage image = ViewPainter().render(*line);
    // Pattern 4,4 repeats every 8 pixels: x 0..3 are drawn, 4..7 are a gap, and then it starts
    // again.
    for (int x = 0; x < 16; ++x) {
        const bool drawn = (x % 8) < 4;
        EXPECT_EQ(image.pixelColor(x, 0).alpha() > 128, drawn) << x;
    }
    line->setDashPattern({ 0, 0 }); // a pattern without length draws solid instead of hanging
    // Pixel 6 falls in a gap of the 4,4 pattern, so an opaque pixel there shows the line is now
    // solid.
    EXPECT_GT(ViewPainter().render(*line).pixelColor(6, 0).alpha(), 128);
}

// A repaint of a box the line crosses (a guide under a dragged element) shows there what
// stroking the whole line under the box's clip shows, dashes and all, whatever the pattern,
// width and direction.
TEST(DashedLineView, ARepaintOfABoxShowsTheWholeLineThere)
{
    struct Line
    {
        QPointF from, to;
        QList<qreal> dashes;
        double width;
    };
    const Line lines[] = {
        { { 40.5, 0 }, { 40.5, 300 }, { 6, 4 }, 2 }, // the canvas's middle, upright
        { { 0, 60.5 }, { 300, 60.5 }, { 4, 4 }, 1 }, // a guide across, with the element
        { { 3, 7 }, { 290, 271 }, { 5, 3, 2 }, 1.5 }, // slanted, an odd pattern
        { { 0, 100.5 }, { 300, 100.5 }, {}, 1 }, // solid
    };
    const QRect boxes[] = { QRect(0, 0, 300, 300),
        QRect(30, 140, 25, 37),
        QRect(100, 50, 61, 81),
        QRect(250, 230, 50, 70),
        QRect(150, 150, 1, 1) };
    for (const Line& spec : lines) {
        auto line = std::make_shared<DashedLineView>(QRectF(0, 0, 300, 300));
        line->setLine(spec.from, spec.to);
        line->setStrokeColor(Qt::red);
        line->setLineWidth(spec.width);
        line->setDashPattern(spec.dashes);
        // The reference pen: QPen reads dash lengths in units of the pen width, so each length is
        // divided by the width. For example, 6,4 at width 2 becomes 3,2.
        QPen whole(Qt::red, spec.width, Qt::SolidLine, Qt::FlatCap);
        QList<qreal> pattern;
        for (const qreal length : spec.dashes)
            pattern.append(length / spec.width);
        // QPen needs dash and gap pairs, so an odd pattern such as 5,3,2 is repeated to give
        // 5,3,2,5,3,2.
        if (pattern.size() % 2 == 1)
            pattern.append(pattern);
        // An empty pattern leaves the reference pen solid, as DashedLineView draws with no dashes.
        if (!pattern.isEmpty())
            whole.setDashPattern(pattern);
        // Both images start black, with antialiasing and the same clip, so only the drawing
        // differs between them.
        const auto painted = [](const QRect& box, const std::function<void(QPainter&)>& draw) {
            QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing);
            painter.setClipRect(box);
            draw(painter);
            painter.end();
            return image;
        };
        for (const QRect& box : boxes) {
            const QImage shown = painted(
                box, [&](QPainter& painter) { ViewPainter().paint(painter, *line, QRectF(box)); });
            const QImage expected = painted(box, [&](QPainter& painter) {
                painter.setPen(whole);
                painter.drawLine(spec.from, spec.to);
            });
            // The images must match exactly, for every box from the whole 300 x 300 canvas down to
            // a single pixel at 150,150.
            ASSERT_TRUE(shown == expected) << box.x() << "," << box.y();
        }
    }
}

namespace {
// A view of its own paint() in tests: it draws what it is given.
class PaintingView final : public View
{
public:
    // A 20 x 20 view whose paint runs the function it is given, so each row below controls exactly
    // what the view draws.
    explicit PaintingView(std::function<void(QPainter&)> draw)
        : View(QRectF(0, 0, 20, 20))
        , m_draw(std::move(draw))
    { }
    void paint(QPainter& painter) const override { m_draw(painter); }

private:
    std::function<void(QPainter&)> m_draw;
};
} // namespace

// A view that draws nothing of its own (a canvas's root) leaves nothing to draw in a copy made
// for another thread, so that the copy does not count as a drawing over the whole image; one
// that draws keeps its drawing.
TEST(ViewContent, OnlyAViewThatDrawsLeavesContentToDrawElsewhere)
{
    // Each row pairs a drawing with whether it leaves marks. A change to the painter's state that
    // is restored counts as no drawing.
    const struct
    {
        const char* name;
        std::function<void(QPainter&)> draw;
        bool draws;
    } rows[] = {
        { "nothing", [](QPainter&) {}, false },
        { "only the painter's state",
            [](QPainter& painter) {
                painter.save();
                painter.setPen(Qt::red);
                painter.translate(3, 4);
                painter.restore();
            },
            false },
        { "a square",
            [](QPainter& painter) { painter.fillRect(QRect(5, 5, 4, 4), Qt::red); },
            true },
        { "a point",
            [](QPainter& painter) {
                painter.setPen(Qt::red);
                painter.drawPoint(7, 7);
            },
            true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // contentSnapshot is expected to be an empty function when nothing is drawn, and a
        // callable that replays the drawing otherwise.
        const std::function<void(QPainter&)> content = PaintingView(row.draw).contentSnapshot();
        EXPECT_EQ(bool(content), row.draws);
        if (!content)
            continue;
        QImage copied(20, 20, QImage::Format_ARGB32_Premultiplied);
        copied.fill(Qt::transparent);
        // direct shares copied's pixels until a painter writes to one of them, when Qt detaches
        // it, so both start fully transparent.
        QImage direct = copied;
        {
            QPainter painter(&copied);
            content(painter);
        }
        {
            QPainter painter(&direct);
            row.draw(painter);
        }
        // Replaying the snapshot must give the same pixels as calling the original drawing
        // directly.
        EXPECT_EQ(copied, direct);
    }
    // A plain View draws nothing of its own, so it gives no snapshot.
    EXPECT_FALSE(View().contentSnapshot());
}

TEST(Label, APointIsALogicalPixel)
{
    QFont byPoints(QStringLiteral("DejaVu Sans"));
    byPoints.setPointSizeF(40);
    QFont byPixels(QStringLiteral("DejaVu Sans"));
    byPixels.setPixelSize(40);
    const QSizeF points = Label::measureText(QStringLiteral("Quillory"), byPoints, 0);
    const QSizeF pixels = Label::measureText(QStringLiteral("Quillory"), byPixels, 0);
    // A 40-point font must measure within one pixel of a 40-pixel font, which means one point is
    // taken as one logical pixel.
    EXPECT_NEAR(points.width(), pixels.width(), 1.0);
    EXPECT_NEAR(points.height(), pixels.height(), 1.0);
}
