/*
 * Checks, once for each of three presentation styles, that a screen presented over a navigation
 * stack takes the keyboard: Tab and Backtab cycle only through its own controls, keys meant for
 * the screen beneath do nothing, and focus returns beneath once it is dismissed. SetUp shows a
 * window whose navigation controller holds a ControlsScreen, presentSheet focuses a button beneath
 * and presents a second ControlsScreen, and each test reads the focus through object names
 * prefixed "beneath" or "sheet". Every key press is followed by drainEvents so focus changes have
 * settled before the next read.
 */
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "uikit_test_screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {
// A screen with a text field and two buttons that Tab reaches, each press counted, and an
// undo key of its own.
class ControlsScreen final : public ViewController
{
public:
    // The prefix goes in front of every control's object name, which is how focused() tells which
    // screen holds the focus.
    explicit ControlsScreen(QString prefix)
        : m_prefix(std::move(prefix))
    { }

    QLineEdit* field = nullptr;
    QList<QPushButton*> buttons;
    // One counter per button, indexed like buttons; each button's clicked lambda captures its own
    // index.
    QList<int> presses { 0, 0 };
    // Counts activations of this screen's Undo shortcut, so a test can see whether Ctrl+Z reached
    // the screen beneath.
    int undos = 0;

protected:
    // Runs when view() is first built; the field stays at the origin and the buttons go to y 40
    // and 80 (40 + 40 * i), so no two controls overlap.
    void viewDidLoad() override
    {
        field = new QLineEdit(view());
        field->setObjectName(m_prefix + QStringLiteral("Field"));
        for (int i = 0; i < 2; ++i) {
            auto* button = new QPushButton(QStringLiteral("Button %1").arg(i), view());
            button->setObjectName(m_prefix + QStringLiteral("Button%1").arg(i));
            button->move(0, 40 + 40 * i);
            QObject::connect(button, &QPushButton::clicked, [this, i] { ++presses[i]; });
            buttons << button;
        }
        // Parented to view(), so the shortcut lives and dies with this screen's view.
        auto* undo = new QShortcut(QKeySequence::Undo, view());
        QObject::connect(undo, &QShortcut::activated, [this] { ++undos; });
    }

private:
    QString m_prefix;
};

// name becomes the suffix of each instantiated test, through the name generator at the bottom of
// the file.
struct SheetStyleCase
{
    const char* name;
    PresentationStyle style;
};

class SheetFocusTest : public ::testing::TestWithParam<SheetStyleCase>
{
protected:
    void SetUp() override
    {
        beneath = new ControlsScreen(QStringLiteral("beneath"));
        // The navigation controller takes ownership of the screen; beneath stays a QPointer and so
        // turns null if that owner frees it.
        nav = new NavigationController(std::unique_ptr<ViewController>(beneath.data()));
        window = std::make_unique<Window>();
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // Key clicks are sent to the window handle, so the test is abandoned here if the window
        // never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        drainEvents();
    }

    void TearDown() override
    {
        // The window goes first, then the drain runs the deferred deletions it queued, so no
        // screen outlives the test.
        window.reset();
        drainEvents();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
        drainEvents();
    }

    // Presents a sheet of the case's style while the focus is on a control beneath it.
    void presentSheet()
    {
        // Placing the focus beneath first gives the sheet something to take the keyboard from, and
        // the dismissal test expects it back on beneathButton1.
        beneath->buttons.at(1)->setFocus(Qt::TabFocusReason);
        auto screen = std::make_unique<ControlsScreen>(QStringLiteral("sheet"));
        screen->setModalPresentationStyle(GetParam().style);
        // The raw pointer is taken before the move, because after present() the unique_ptr is
        // empty.
        sheet = screen.get();
        beneath->present(std::move(screen), Animated::No);
        // The sheet && part keeps the wait from dereferencing a sheet that was freed meanwhile.
        ASSERT_TRUE(QTest::qWaitFor([this] { return sheet && sheet->hasAppeared(); }));
        drainEvents();
    }

    // Gives an empty string when nothing has focus, so a failed comparison prints the empty name
    // rather than crashing.
    [[nodiscard]] QString focused() const
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    std::unique_ptr<Window> window;
    QPointer<ControlsScreen> beneath;
    QPointer<ControlsScreen> sheet;
    NavigationController* nav = nullptr;
};

TEST_P(SheetFocusTest, TabAndShiftTabGoRoundTheSheetInFrontOnly)
{
    presentSheet();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(beneath->view()->isAncestorOf(QApplication::focusWidget()))
        << "the focus came to the sheet";

    // Six presses make two full laps of the sheet's three controls, so the expected list also
    // shows the wrap from sheetButton1 back to sheetField.
    QStringList forward;
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Tab);
        forward << focused();
    }
    EXPECT_EQ(forward,
        (QStringList { "sheetField",
            "sheetButton0",
            "sheetButton1",
            "sheetField",
            "sheetButton0",
            "sheetButton1" }));
    // Backtab starts from sheetButton1, where the forward laps ended: sheetButton0, sheetField,
    // then a wrap back to sheetButton1 and on to sheetButton0.
    QStringList backward;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Backtab);
        backward << focused();
    }
    EXPECT_EQ(
        backward, (QStringList { "sheetButton0", "sheetField", "sheetButton1", "sheetButton0" }));

    // A program that puts the focus beneath does not take the keyboard from the sheet.
    beneath->field->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(beneath->view()->isAncestorOf(QApplication::focusWidget()))
        << focused().toStdString();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("sheetField"));
}

TEST_P(SheetFocusTest, NothingBeneathTheSheetTakesKeys)
{
    presentSheet();
    ASSERT_TRUE(sheet);
    // Return and Space would click the button focused beneath, and Ctrl+Z would fire its Undo
    // shortcut, if any of these keys got past the sheet.
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(beneath->presses, (QList<int> { 0, 0 }))
        << "the button focused beneath stays unpressed";
    EXPECT_EQ(beneath->undos, 0);

    // Two Tabs go sheetField then sheetButton0, the same path as the forward lap above.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), QStringLiteral("sheetButton0"));
    press(Qt::Key_Return);
    EXPECT_EQ(sheet->presses, (QList<int> { 1, 0 }));
    EXPECT_EQ(beneath->presses, (QList<int> { 0, 0 }));
}

TEST_P(SheetFocusTest, TheFocusGoesBackBeneathWhenTheSheetCloses)
{
    presentSheet();
    ASSERT_TRUE(sheet);
    press(Qt::Key_Tab);
    sheet->dismiss(Animated::No);
    // dismiss() is followed by a wait because the presenter's link to the sheet may clear only
    // after the call returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return beneath->presentedViewController() == nullptr; }));
    drainEvents();
    // beneathButton1 is the control presentSheet focused before the sheet came up.
    EXPECT_EQ(focused(), QStringLiteral("beneathButton1"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(beneath->undos, 1) << "the screen beneath has its keys back";
}

// The lambda names each instance after the case's name field, for example the PageSheet case.
INSTANTIATE_TEST_SUITE_P(Styles,
    SheetFocusTest,
    ::testing::Values(SheetStyleCase { "PageSheet", PresentationStyle::PageSheet },
        SheetStyleCase { "OverFullScreen", PresentationStyle::OverFullScreen },
        SheetStyleCase { "FullScreen", PresentationStyle::FullScreen }),
    [](const ::testing::TestParamInfo<SheetStyleCase>& info) { return info.param.name; });
} // namespace
