#include "platform/view/view.h"
#include "platform/widgets/viewhost.h"

#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Records the region of every paint event the host gets.
class PaintRecorder final : public QObject
{
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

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
    host.installEventFilter(&recorder);

    element->setCenter(QPointF(600, 400));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.regions.isEmpty(); }, 5'000));
    const QRegion painted = recorder.regions.first();
    EXPECT_TRUE(painted.contains(QRect(100, 100, 50, 40))); // where it was
    EXPECT_TRUE(painted.contains(QRect(575, 380, 50, 40))); // where it is
    EXPECT_FALSE(painted.contains(QPoint(350, 250))); // between them
    EXPECT_LE(areaOf(painted), 2 * 54 * 44); // the two boxes and their margins
}
} // namespace
