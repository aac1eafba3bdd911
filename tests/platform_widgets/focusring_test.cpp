/*
 * Checks that FocusRing, installed before the window is shown, draws keyboard focus as a separate
 * ring widget that FocusRing::visibleRing returns. Round buttons must look the same in a grab with
 * and without focus, so the ring adds nothing to the button's own drawing. In CollectionView the
 * ring sits over the focused cell inset by one pixel on each side, follows the cell when the list
 * is resized, and appears even when the list gets focus without Tab. An item given setRingShape
 * margins is ringed inside those margins.
 */
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/widgets/widgetstyle.h"
#include "uikit_test_screens.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
class FocusRingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FocusRing::install();
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        window->setStyleSheet(QStringLiteral("background: white;"));
        window->show();
        // Focus changes and key clicks need the window to be active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The window is destroyed before draining, so deletions it queues are carried out within
        // the test.
        window.reset();
        drainEvents();
    }

    std::unique_ptr<QWidget> window;
};

struct RoundButtonCase
{
    const char* name;
    // Builds a button parented to the given widget; name becomes the suffix of the test name.
    std::function<QPushButton*(QWidget* parent)> make;
};

class RoundButtonRingTest : public FocusRingTest,
                            public ::testing::WithParamInterface<RoundButtonCase>
{ };

// A round button shows its focus by the ring alone: it draws itself as it does without the
// focus, with no square frame or highlight of the style's under the ring.
TEST_P(RoundButtonRingTest, TheButtonDrawsNoFocusFrameOfItsOwn)
{
    // A second focusable button, so Tab has a place to move the focus away from the button under
    // test.
    auto* other = new QPushButton(QStringLiteral("Other"), window.get());
    other->move(40, 200);
    other->show();
    QPushButton* button = GetParam().make(window.get());
    button->move(40, 40);
    button->show();
    // Moved with Tab, as the style draws its focus frame only once the keyboard has been used.
    const auto tabTo = [this](const QWidget* target) {
        // Stops early once the target has focus; gives up after four presses and reports whether
        // the focus arrived.
        for (int press = 0; press < 4 && QApplication::focusWidget() != target; ++press)
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        drainEvents();
        return QApplication::focusWidget() == target;
    };
    ASSERT_TRUE(tabTo(other));
    // The unfocused look is grabbed after the keyboard has been used, so the only difference
    // between the two grabs can be the focus.
    const QImage unfocused = button->grab().toImage();
    ASSERT_TRUE(tabTo(button));
    ASSERT_NE(FocusRing::visibleRing(), nullptr);
    EXPECT_EQ(button->grab().toImage(), unfocused);
}

INSTANTIATE_TEST_SUITE_P(Buttons,
    RoundButtonRingTest,
    ::testing::Values(
        RoundButtonCase { "IconButton",
            [](QWidget* parent) {
                QPushButton* button = WidgetStyle::iconButton(
                    QStringLiteral("shuffle"), QStringLiteral("shuffle"), parent, Qt::white);
                // Tab focus, so that the Tab presses above can reach the button.
                button->setFocusPolicy(Qt::TabFocus);
                return button;
            } },
        RoundButtonCase { "TextCapsule",
            [](QWidget* parent) {
                auto* button = new QPushButton(QStringLiteral("Generate"), parent);
                button->setFixedSize(150, 44);
                button->setStyleSheet(QStringLiteral("QPushButton { background: #6C4CF5; color: "
                                                     "white; border: none; border-radius: 22px; "
                                                     "padding: 0 20px; }"));
                return button;
            } }),
    [](const ::testing::TestParamInfo<RoundButtonCase>& info) { return info.param.name; });

TEST_F(FocusRingTest, TheRingTakesTheNewSizeOfTheItemItRingsWhenTheListIsResized)
{
    auto* list = new CollectionView(window.get());
    list->setScrollDirection(ScrollDirection::Horizontal);
    list->setItemCount([] { return 3; });
    // Each item is half the list wide and as tall as the list. At 300x100 a cell is 150x100 and
    // its ring 148x98; after the resize to 380x140 a cell is 190x140.
    list->setItemSize([list](int) { return QSizeF(list->width() / 2.0, list->height()); });
    list->setCellBuilder([](int) { return new QWidget; });
    list->setOnSelect([](int) {});
    list->setGeometry(0, 0, 300, 100);
    list->show();
    list->reloadData();
    list->setFocus(Qt::TabFocusReason);
    drainEvents();
    QWidget* ring = FocusRing::visibleRing();
    ASSERT_NE(ring, nullptr);
    const QWidget* cell = list->cellForItem(0);
    EXPECT_EQ(ring->geometry(), cell->geometry().adjusted(1, 1, -1, -1));

    list->resize(380, 140);
    drainEvents();
    ring = FocusRing::visibleRing();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(cell->size(), QSize(190, 140)) << "the item grew with the list";
    EXPECT_EQ(ring->geometry(), cell->geometry().adjusted(1, 1, -1, -1));
}

TEST_F(FocusRingTest, AListThatGetsTheFocusWithoutTabStillRingsAnItem)
{
    auto* list = new CollectionView(window.get());
    list->setItemCount([] { return 2; });
    list->setItemSize([](int) { return QSizeF(100, 40); });
    list->setCellBuilder([](int) { return new QWidget; });
    list->setOnSelect([](int) {});
    list->setGeometry(0, 0, 300, 100);
    list->show();
    list->reloadData();
    // A focus reason other than Tab still makes item 0 current and shows a ring.
    list->setFocus(Qt::ActiveWindowFocusReason);
    drainEvents();
    EXPECT_EQ(list->currentItem(), 0);
    ASSERT_NE(FocusRing::visibleRing(), nullptr);
    // The ring lives in the same parent as the cells, so its geometry is in cell coordinates.
    EXPECT_EQ(FocusRing::visibleRing()->parentWidget(), list->cellForItem(0)->parentWidget());
}

// A row drawn as a card with room around it rings the card it shows, not its whole cell.
TEST_F(FocusRingTest, AShapedItemIsRingedAlongTheShapeItDraws)
{
    auto* list = new CollectionView(window.get());
    list->setItemCount([] { return 2; });
    list->setItemSize([list](int) { return QSizeF(list->width(), 50); });
    list->setCellBuilder([](int) {
        auto* row = new QWidget;
        // A 300x50 cell with margins 20, 0, 20, 8 gets a ring 260 wide and 42 tall, starting 20 in
        // from the left.
        FocusRing::setRingShape(row, QMargins(20, 0, 20, 8), 14);
        return row;
    });
    list->setOnSelect([](int) {});
    list->setGeometry(0, 0, 300, 200);
    list->show();
    list->reloadData();
    list->setFocus(Qt::TabFocusReason);
    drainEvents();
    QWidget* ring = FocusRing::visibleRing();
    ASSERT_NE(ring, nullptr);
    const QWidget* cell = list->cellForItem(0);
    EXPECT_EQ(ring->geometry(), cell->geometry().adjusted(20, 0, -20, -8));
}
} // namespace
