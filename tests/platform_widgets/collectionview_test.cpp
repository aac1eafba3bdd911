#include "platform/ui/collectionview.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

QList<QRectF> framesOf(CollectionViewFlowLayout& layout, const QList<QSizeF>& sizes, QSizeF view)
{
    layout.prepare(static_cast<int>(sizes.size()), view, [sizes](int i) { return sizes.at(i); });
    QList<QRectF> frames;
    const QList<LayoutAttributes> all =
        layout.layoutAttributesForElements(QRectF(QPointF(0, 0), layout.contentSize()));
    for (const LayoutAttributes& item : all)
        frames.append(item.frame);
    return frames;
}

TEST(CollectionViewFlowLayoutTest, VerticalLinesAreSpreadAcrossTheWidth)
{
    CollectionViewFlowLayout layout;
    layout.minimumInteritemSpacing = 10;
    layout.minimumLineSpacing = 8;
    layout.sectionInset = QMarginsF(10, 5, 10, 5);
    // 300 wide, 280 for items: two of 100 and one of 60 fit one line (280 with two gaps of 10);
    // the fourth starts a line of its own and is centred.
    const QList<QRectF> frames = framesOf(layout,
        { QSizeF(100, 40), QSizeF(100, 40), QSizeF(60, 20), QSizeF(50, 30) },
        QSizeF(300, 500));
    ASSERT_EQ(frames.size(), 4);
    EXPECT_EQ(frames[0], QRectF(10, 5, 100, 40));
    EXPECT_EQ(frames[1], QRectF(120, 5, 100, 40));
    EXPECT_EQ(frames[2], QRectF(230, 15, 60, 20)); // centred across its line
    EXPECT_EQ(frames[3], QRectF(125, 53, 50, 30));
    EXPECT_EQ(layout.contentSize(), QSizeF(300, 88));
}

TEST(CollectionViewFlowLayoutTest, HorizontalStripPlacesOneItemPerColumn)
{
    CollectionViewFlowLayout layout;
    layout.scrollDirection = ScrollDirection::Horizontal;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    const QList<QRectF> frames =
        framesOf(layout, { QSizeF(110, 65), QSizeF(170, 65), QSizeF(110, 65) }, QSizeF(390, 65));
    EXPECT_EQ(frames,
        (QList<QRectF> {
            QRectF(0, 0, 110, 65), QRectF(110, 0, 170, 65), QRectF(280, 0, 110, 65) }));
    EXPECT_EQ(layout.contentSize(), QSizeF(390, 65));
}

class CollectionViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(300, 120);
        view = new CollectionView(&host);
        view->setGeometry(host.rect());
        view->setScrollDirection(ScrollDirection::Horizontal);
        view->layout().minimumLineSpacing = 10;
        view->setItemCount([this] { return count; });
        view->setItemSize([](int) { return QSizeF(80, 100); });
        view->setCellBuilder([this](int index) {
            ++built;
            auto* cell = new QLabel(QString::number(index));
            cell->setObjectName(QStringLiteral("cell%1").arg(index));
            return cell;
        });
        view->setOnSelect([this](int index) { selected.append(index); });
        host.show();
        view->reloadData();
    }

    QWidget host;
    CollectionView* view = nullptr;
    int count = 20;
    int built = 0;
    QList<int> selected;
};

TEST_F(CollectionViewTest, BuildsTheCellsNearTheVisibleAreaAndSelectsOnClick)
{
    EXPECT_EQ(view->numberOfItems(), 20);
    EXPECT_NE(view->cellForItem(0), nullptr);
    EXPECT_EQ(view->cellForItem(19), nullptr); // far off screen: not built yet
    EXPECT_LT(built, 20);
    QWidget* second = view->cellForItem(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(view->indexForCell(second), 1);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(selected, QList<int> { 1 });
    EXPECT_EQ(view->selectedItem(), 1);
}

TEST_F(CollectionViewTest, ScrollToItemCentresIt)
{
    // Item 10 lies at 10 * 90 = 900 .. 980, centre 940; a 300-wide view puts its left at 790.
    view->scrollToItem(10, ScrollPosition::CenteredHorizontally, Animated::No);
    EXPECT_EQ(view->contentOffset(), QPointF(790, 0));
    EXPECT_NE(view->cellForItem(10), nullptr);
    EXPECT_EQ(view->frameForItem(10), QRectF(110, 10, 80, 100));
    view->scrollToItem(19, ScrollPosition::Left, Animated::Yes); // clamped to the end
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->contentOffset().x() == view->contentSize().width() - 300; }, 30'000));
}

TEST_F(CollectionViewTest, ReloadRebuildsAndRightToLeftMirrors)
{
    QWidget* first = view->cellForItem(0);
    view->reloadItems({ 0 });
    EXPECT_NE(view->cellForItem(0), nullptr);
    EXPECT_NE(view->cellForItem(0), first);
    count = 3;
    view->reloadData();
    EXPECT_EQ(view->numberOfItems(), 3);
    EXPECT_EQ(view->cellForItem(3), nullptr);

    host.setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    view->reloadData();
    // Content 3 * 80 + 2 * 10 = 260 wide, less than the list: the items start at the list's
    // right edge, item 0 first.
    EXPECT_EQ(view->frameForItem(0), QRectF(220, 10, 80, 100));
    EXPECT_EQ(view->frameForItem(2), QRectF(40, 10, 80, 100));
    EXPECT_EQ(view->contentOffset().x(), 0);

    // A long list starts scrolled to its right end, where item 0 is.
    count = 20;
    view->reloadData();
    EXPECT_EQ(view->contentOffset().x(), view->contentSize().width() - 300);
    EXPECT_EQ(view->frameForItem(0), QRectF(220, 10, 80, 100));
    EXPECT_NE(view->cellForItem(0), nullptr);
}

TEST_F(CollectionViewTest, PagingSnapsAfterADrag)
{
    view->setPagingEnabled(true);
    QWidget* content = view->findChild<QWidget*>(QStringLiteral("collectionContent"));
    ASSERT_NE(content, nullptr);
    QTest::mousePress(content, Qt::LeftButton, {}, QPoint(200, 50));
    QMouseEvent move(QEvent::MouseMove,
        QPointF(20, 50),
        content->mapToGlobal(QPointF(20, 50)),
        Qt::NoButton,
        Qt::LeftButton,
        {});
    QCoreApplication::sendEvent(content, &move);
    EXPECT_EQ(view->contentOffset().x(), 180);
    QTest::mouseRelease(content, Qt::LeftButton, {}, QPoint(20, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->contentOffset().x(), 300); // 180 of 300 rounds to the second page
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_TRUE(selected.isEmpty()); // a drag is not a tap
}

// A screen that paints its own background, leaving the palette alone.
class PaintedScreen final : public QWidget
{
public:
    static inline const QColor kColor { 200, 0, 0 };

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kColor); }
};

// A list that is set up, scrolled and only then shown, as screens do while they load.
class UnshownCollectionViewTest : public ::testing::Test
{
protected:
    void SetUp() override { host.resize(300, 120); }

    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    CollectionView* makeList(int count)
    {
        auto* list = new CollectionView(&host);
        list->setGeometry(host.rect());
        list->setScrollDirection(ScrollDirection::Horizontal);
        list->layout().minimumLineSpacing = 0;
        list->setItemCount([count] { return count; });
        list->setItemSize([](int) { return QSizeF(100, 60); });
        list->setCellBuilder([](int index) { return new QLabel(QString::number(index)); });
        list->reloadData();
        return list;
    }

    PaintedScreen host;
};

TEST_F(UnshownCollectionViewTest, RightToLeftInterfaceBuildsAMirroredList)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    CollectionView unparented; // takes its direction from the application
    EXPECT_EQ(unparented.layoutDirection(), Qt::LeftToRight);
    host.setLayoutDirection(Qt::RightToLeft);
    CollectionView* list = makeList(10);
    // 1000 wide in a 300-wide view: it opens at its right end, where item 0 is, already before
    // it is first shown, and stays there once it is.
    EXPECT_EQ(list->contentOffset().x(), 700);
    host.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->contentOffset().x(), 700);
    EXPECT_EQ(list->frameForItem(0), QRectF(200, 30, 100, 60)); // centred in the strip
}

TEST_F(UnshownCollectionViewTest, OffsetSetBeforeTheFirstShowIsKept)
{
    CollectionView* list = makeList(10);
    for (const qreal x : { 400.0, 2000.0 }) { // the second is clamped to the end, 700
        list->setContentOffset(QPointF(x, 0), Animated::No);
        EXPECT_EQ(list->contentOffset().x(), std::min<qreal>(x, 700));
    }
    list->setContentOffset(QPointF(400, 0), Animated::No);
    list->scrollToItem(5, ScrollPosition::Left, Animated::No);
    EXPECT_EQ(list->contentOffset().x(), 500);
    host.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->contentOffset().x(), 500);
    EXPECT_EQ(list->indexesForVisibleItems(), (QList<int> { 5, 6, 7 }));
    EXPECT_NE(list->cellForItem(6), nullptr);
}

TEST_F(UnshownCollectionViewTest, WhatLiesBehindShowsThroughTheEmptyParts)
{
    makeList(2); // 200 of the 300 points hold cells
    host.show();
    QCoreApplication::processEvents();
    const QImage shot = host.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 20, 60), PaintedScreen::kColor);
    EXPECT_EQ(shot.pixelColor(150, 10), PaintedScreen::kColor) << "above the row of cells";
}

TEST_F(UnshownCollectionViewTest, ARightToLeftRowOpensAtItsFirstItemAlsoAfterASwitch)
{
    host.setLayoutDirection(Qt::RightToLeft);
    // Loaded before it has a size, as a row is while its cell is being made.
    auto* list = new CollectionView(&host);
    list->setScrollDirection(ScrollDirection::Horizontal);
    list->layout().minimumLineSpacing = 0;
    list->setItemCount([] { return 10; });
    list->setItemSize([](int) { return QSizeF(100, 60); });
    list->setCellBuilder([](int index) { return new QLabel(QString::number(index)); });
    list->reloadData();
    list->setGeometry(host.rect());
    host.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->frameForItem(0), QRectF(200, 30, 100, 60)) << "item 0 at the right end";

    // The language switches while the row is on screen: it starts on the new reading side.
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        host.setLayoutDirection(direction);
        QCoreApplication::processEvents();
        const qreal firstLeft = direction == Qt::RightToLeft ? 200 : 0;
        EXPECT_EQ(list->frameForItem(0), QRectF(firstLeft, 30, 100, 60)) << direction;
        EXPECT_NE(list->cellForItem(0), nullptr);
    }

    // Scrolled by the user and then made narrower, it keeps what it showed at its reading side.
    list->setContentOffset(QPointF(list->contentOffset().x() - 100, 0), Animated::No);
    EXPECT_EQ(list->frameForItem(1), QRectF(200, 30, 100, 60));
    list->setGeometry(0, 0, 250, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->frameForItem(1), QRectF(150, 30, 100, 60));
}

// A page of rows: a vertical list whose items each hold a horizontal row.
class WheelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 400);
        page = new CollectionView(&window);
        page->setGeometry(window.rect());
        page->layout().minimumLineSpacing = 0;
        page->setItemCount([] { return 10; });
        page->setItemSize([](int) { return QSizeF(300, 100); });
        page->setCellBuilder([this](int index) {
            auto* cell = new QWidget;
            auto* row = new CollectionView(cell);
            row->setObjectName(QStringLiteral("row%1").arg(index));
            row->setGeometry(0, 0, 300, 100);
            row->setScrollDirection(ScrollDirection::Horizontal);
            row->setItemCount([] { return 10; });
            row->setItemSize([](int) { return QSizeF(120, 100); });
            row->setCellBuilder([](int item) { return new QLabel(QString::number(item)); });
            row->reloadData();
            return cell;
        });
        page->reloadData();
        window.show();
        QCoreApplication::processEvents();
        row = page->findChild<CollectionView*>(QStringLiteral("row0"));
        ASSERT_NE(row, nullptr);
    }

    // A wheel turn over a point of the window, delivered the way the window system does: to
    // the widget under the pointer, then up its parents while nobody takes it.
    static void turnWheel(QWidget* window, QPoint at, QPoint angle, Qt::KeyboardModifiers mods)
    {
        QWidget* target = window->childAt(at);
        ASSERT_NE(target, nullptr);
        QWheelEvent wheel(QPointF(target->mapFrom(window, at)),
            QPointF(window->mapToGlobal(at)),
            QPoint(),
            angle,
            Qt::NoButton,
            mods,
            Qt::NoScrollPhase,
            false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(target, &wheel);
    }

    QWidget window;
    CollectionView* page = nullptr;
    CollectionView* row = nullptr;
};

TEST_F(WheelTest, APlainWheelScrollsThePageAndASidewaysOneTheRow)
{
    const QPoint overRow(150, 50);
    turnWheel(&window, overRow, QPoint(0, -120), Qt::NoModifier);
    EXPECT_EQ(page->contentOffset(), QPointF(0, 60)) << "the page moves under the pointer";
    EXPECT_EQ(row->contentOffset(), QPointF(0, 0));

    page->setContentOffset(QPointF(0, 0), Animated::No);
    turnWheel(&window, overRow, QPoint(-120, 0), Qt::NoModifier);
    EXPECT_EQ(row->contentOffset(), QPointF(60, 0));
    turnWheel(&window, overRow, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(row->contentOffset(), QPointF(120, 0)) << "Shift turns the wheel sideways";
    EXPECT_EQ(page->contentOffset(), QPointF(0, 0));
}

TEST_F(WheelTest, ARowOnItsOwnTakesThePlainWheel)
{
    QWidget strip;
    strip.resize(300, 100);
    auto* alone = new CollectionView(&strip);
    alone->setGeometry(strip.rect());
    alone->setScrollDirection(ScrollDirection::Horizontal);
    alone->setItemCount([] { return 10; });
    alone->setItemSize([](int) { return QSizeF(120, 100); });
    alone->setCellBuilder([](int item) { return new QLabel(QString::number(item)); });
    alone->reloadData();
    strip.show();
    QCoreApplication::processEvents();
    turnWheel(&strip, QPoint(150, 50), QPoint(0, -120), Qt::NoModifier);
    EXPECT_EQ(alone->contentOffset(), QPointF(60, 0));
}

} // namespace
