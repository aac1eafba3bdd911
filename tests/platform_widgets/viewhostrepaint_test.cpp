/*
 * Checks that a ViewHost repaints only what a change touches, and that these partial repaints
 * leave the window as a full painting would draw it. An event filter records the region of each
 * paint event; it is installed only once the window is exposed, so the first paint is left out.
 * The first test moves one box and inspects the first recorded region. The second applies a series
 * of changes, waits for a paint after each, and compares the backing-store grab with a whole
 * painting pixel by pixel.
 */
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/view.h"
#include "platform/widgets/viewhost.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Records the region of every paint event the host gets.
class PaintRecorder final : public QObject
{
public:
    QList<QRegion> regions;

protected:
    // Returning false lets every event, paints included, still reach the host.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// QRegion's rectangles do not overlap, so summing them gives the exact pixel area.
int areaOf(const QRegion& region)
{
    int area = 0;
    for (const QRect& rect : region)
        area += rect.width() * rect.height();
    return area;
}

TEST(ViewHostRepaint, AMovedElementRepaintsItsOldAndNewBoxOnly)
{
    ViewHost host;
    host.resize(800, 600);
    auto root = std::make_shared<View>();
    root->setBackgroundColor(Qt::white);
    auto element = std::make_shared<View>(QRectF(100, 100, 50, 40));
    element->setBackgroundColor(Qt::red);
    root->addSubview(element);
    host.setRootView(root);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    PaintRecorder recorder;
    // Installed after exposure, so the initial whole-window paint is not counted.
    host.installEventFilter(&recorder);

    // Centring the 50 by 40 box on (600, 400) puts its corner at (575, 380), the second box
    // checked below.
    element->setCenter(QPointF(600, 400));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.regions.isEmpty(); }, 5'000));
    // Only the first paint after the move is inspected, so both boxes must be repainted by that
    // one event.
    const QRegion painted = recorder.regions.first();
    EXPECT_TRUE(painted.contains(QRect(100, 100, 50, 40))); // where it was
    EXPECT_TRUE(painted.contains(QRect(575, 380, 50, 40))); // where it is
    EXPECT_FALSE(painted.contains(QPoint(350, 250))); // between them
    // Each box with a 2 px margin on every side is 54 by 44 pixels, and two such boxes bound the
    // painted area.
    EXPECT_LE(areaOf(painted), 2 * 54 * 44); // the two boxes and their margins
}
} // namespace

namespace {
// What the window really shows (the offscreen platform's backing store), after partial
// repaints, against a whole new painting of the tree.
TEST(ViewHostRepaint, PartialRepaintsLeaveWhatAWholePaintingShows)
{
    ViewHost host;
    host.resize(400, 300);
    auto root = std::make_shared<View>();
    root->setBackgroundColor(Qt::white);
    // The 800 by 600 canvas at half scale, centred on (200, 150), exactly covers the 400 by 300
    // host.
    auto canvas = std::make_shared<View>(QRectF(0, 0, 800, 600));
    canvas->setTransform(QTransform::fromScale(0.5, 0.5));
    canvas->setCenter(QPointF(200, 150));
    canvas->setBackgroundColor(QColor(30, 60, 90));
    root->addSubview(canvas);
    auto title = std::make_shared<Label>(QRectF(100, 100, 400, 120));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    title->setFont(font);
    title->setText(QStringLiteral("Moving title"));
    title->setTextColor(Qt::yellow);
    title->setTransform(QTransform().rotate(12));
    canvas->addSubview(title);
    auto picture = std::make_shared<ImageView>(QRectF(450, 300, 200, 200));
    QImage red(64, 64, QImage::Format_ARGB32_Premultiplied);
    red.fill(QColor(200, 0, 0, 180));
    picture->setImage(red);
    picture->setBorderWidth(6);
    picture->setBorderColor(Qt::white);
    picture->setTransform(QTransform().rotate(-20));
    canvas->addSubview(picture);
    host.setRootView(root);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    PaintRecorder recorder;
    host.installEventFilter(&recorder);

    // The changes cover moving, rotating, hiding, changing text, showing again and reordering.
    // Each of them leaves stale pixels behind if its old or new area is missed.
    const std::function<void()> changes[] = {
        [&] { title->setCenter(title->center() + QPointF(37.3, 21.9)); },
        [&] { picture->setCenter(picture->center() - QPointF(120.6, 80.2)); },
        [&] { title->setTransform(QTransform().rotate(-5)); },
        [&] { picture->setHidden(true); },
        [&] { title->setText(QStringLiteral("New")); },
        [&] { picture->setHidden(false); },
        [&] { canvas->bringSubviewToFront(title.get()); },
    };
    for (const auto& change : changes) {
        // Each change waits for a paint of its own, so each one is drawn as its own partial
        // repaint rather than merged into the next.
        const int before = recorder.regions.size();
        change();
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.regions.size() > before; }, 5'000));
    }
    // Both pictures are converted to one format, so that pixel() compares like with like.
    const QImage shown = host.screen()
                             ->grabWindow(host.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // grab() renders the whole widget afresh, which is the reference for the comparison.
    const QImage whole = host.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), whole.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != whole.pixel(x, y);
    }
    // Any pixel that a partial repaint missed or drew differently would count here.
    EXPECT_EQ(differing, 0);
}
} // namespace
