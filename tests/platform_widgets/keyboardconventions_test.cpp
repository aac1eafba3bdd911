/*
 * Checks keyboard conventions across the ViewController stack. Return and Enter press the
 * return-key button of the screen in front, and Escape presses the escape-key button of a
 * presented card. Alerts map Return and Escape onto their actions by style, keep Tab inside
 * themselves and give the focus back when they close, and the share and preview sheets close on
 * Escape. SetUp builds a Window holding a NavigationController with a MainButtonScreen at its
 * root. press sends each key to the window handle and then drains events.
 */
#include "platform/ui/alertcontroller.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "platform/widgets/previewdialog.h"
#include "platform/widgets/sharesheet.h"
#include "support/testenvironment.h"
#include "uikit_test_screens.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {
using Style = AlertController::ActionStyle;

// A screen with a main button (counted) and a text field.
class MainButtonScreen final : public ViewController
{
public:
    // Counts clicks on the main button, however they come.
    int presses = 0;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;

protected:
    void viewDidLoad() override
    {
        button = new QPushButton(QStringLiteral("Next"), view());
        // No focus for the button, so a Return can only reach it through setReturnKeyButton, not
        // because it holds the focus.
        button->setFocusPolicy(Qt::NoFocus);
        field = new QLineEdit(view());
        field->move(0, 60);
        QObject::connect(button, &QPushButton::clicked, [this] { ++presses; });
        setReturnKeyButton(button);
    }
};

class KeyboardConventionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen = new MainButtonScreen;
        // The navigation controller takes ownership; the QPointer fields turn null if their
        // objects are destroyed.
        nav = new NavigationController(std::unique_ptr<ViewController>(screen));
        window = std::make_unique<Window>();
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        drainEvents();
    }

    void TearDown() override
    {
        // Destroying the window takes the whole controller stack with it before the final drain.
        window.reset();
        drainEvents();
    }

    // A key as the window system delivers it: to the focus widget, then up its parents.
    void press(Qt::Key key)
    {
        QTest::keyClick(window->windowHandle(), key);
        drainEvents();
    }

    // Presents an alert whose actions record their index when pressed.
    QPointer<AlertController> presentAlert(const QList<Style>& styles)
    {
        // Each action is labelled "Action i" and appends its index i to pressed.
        auto alert = std::make_unique<AlertController>(QStringLiteral("Title"), QString());
        for (int i = 0; i < styles.size(); ++i)
            alert->addAction({ QStringLiteral("Action %1").arg(i), styles.at(i), [this, i] {
                                  pressed << i;
                              } });
        // Turns null once the alert closes and is destroyed, which is how the tests tell that a
        // key closed it.
        QPointer<AlertController> shown = alert.get();
        screen->present(std::move(alert), Animated::No);
        drainEvents();
        return shown;
    }

    std::unique_ptr<Window> window;
    QPointer<MainButtonScreen> screen;
    QPointer<NavigationController> nav;
    QList<int> pressed;
};

struct AlertKeyCase
{
    const char* name;
    QList<Style> styles;
    Qt::Key key;
    // Index into styles of the action the key should press.
    int expected; // the action pressed; -1: none, the alert stays
};

class AlertKeyTest : public KeyboardConventionsTest,
                     public ::testing::WithParamInterface<AlertKeyCase>
{ };

TEST_P(AlertKeyTest, KeyPressesTheExpectedAction)
{
    const AlertKeyCase& row = GetParam();
    QPointer<AlertController> alert = presentAlert(row.styles);
    ASSERT_TRUE(alert);
    press(row.key);
    if (row.expected < 0) {
        EXPECT_TRUE(alert);
        EXPECT_TRUE(pressed.isEmpty());
    } else {
        EXPECT_FALSE(alert) << "the key closed the alert";
        EXPECT_EQ(pressed, QList<int> { row.expected });
    }
    // Keys the alert handles never fall through to the Return button of the screen beneath.
    EXPECT_EQ(screen->presses, 0) << "the screen beneath never sees the alert's keys";
}

INSTANTIATE_TEST_SUITE_P(Alerts,
    AlertKeyTest,
    ::testing::Values(AlertKeyCase { "OkReturn", { Style::Default }, Qt::Key_Return, 0 },
        AlertKeyCase { "OkEnter", { Style::Default }, Qt::Key_Enter, 0 },
        AlertKeyCase { "OkEscape", { Style::Default }, Qt::Key_Escape, 0 },
        AlertKeyCase {
            "CancelDefaultReturn", { Style::Cancel, Style::Default }, Qt::Key_Return, 1 },
        AlertKeyCase {
            "CancelDefaultEscape", { Style::Cancel, Style::Default }, Qt::Key_Escape, 0 },
        AlertKeyCase {
            "DestructiveReturnCancels", { Style::Cancel, Style::Destructive }, Qt::Key_Return, 0 },
        AlertKeyCase {
            "DestructiveEscapeCancels", { Style::Cancel, Style::Destructive }, Qt::Key_Escape, 0 },
        AlertKeyCase {
            "NoCancelEscapeStays", { Style::Default, Style::Default }, Qt::Key_Escape, -1 }),
    [](const ::testing::TestParamInfo<AlertKeyCase>& info) { return info.param.name; });

TEST_F(KeyboardConventionsTest, AlertFocusesItsDefaultButtonAndTabMovesTheFocus)
{
    QPointer<AlertController> alert = presentAlert({ Style::Cancel, Style::Default });
    // Buttons are named alertAction followed by the index of their action.
    auto* cancel = alert->view()->findChild<QPushButton*>(QStringLiteral("alertAction0"));
    auto* confirm = alert->view()->findChild<QPushButton*>(QStringLiteral("alertAction1"));
    ASSERT_TRUE(cancel && confirm);
    // The focus starts on the Default action, not on the first button.
    EXPECT_EQ(QApplication::focusWidget(), confirm);

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    press(Qt::Key_Tab);
    // Tab wraps round within the alert instead of leaving it.
    EXPECT_EQ(QApplication::focusWidget(), confirm) << "the focus stays inside the alert";
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), cancel);

    // The focused button is drawn differently from the same button without focus.
    const QImage focused = cancel->grab().toImage();
    confirm->setFocus();
    EXPECT_NE(cancel->grab().toImage(), focused) << "keyboard focus is visible";

    cancel->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(pressed, QList<int> { 0 }) << "Return presses the focused button";
}

TEST_F(KeyboardConventionsTest, FocusReturnsWhereItWasWhenTheAlertCloses)
{
    screen->field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), screen->field);
    presentAlert({ Style::Default });
    // The alert takes the focus while it shows, and closing it gives the focus back to the field.
    EXPECT_NE(QApplication::focusWidget(), screen->field);
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->field);
}

TEST_F(KeyboardConventionsTest, ReturnPressesTheMainButtonOfTheScreenInFront)
{
    press(Qt::Key_Return);
    // With no widget focused, Return still reaches the screen's main button.
    EXPECT_EQ(screen->presses, 1) << "no widget has the focus";

    screen->field->setFocus();
    press(Qt::Key_Enter);
    EXPECT_EQ(screen->presses, 2) << "a one-line field leaves Return to the screen";

    QTest::keyClick(window->windowHandle(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(screen->presses, 2) << "Shift+Return is not the main action";

    screen->button->hide();
    press(Qt::Key_Return);
    EXPECT_EQ(screen->presses, 2) << "a hidden button is not pressed";
    screen->button->show();
    screen->button->setEnabled(false);
    press(Qt::Key_Return);
    EXPECT_EQ(screen->presses, 2) << "nor a disabled one";
}

TEST_F(KeyboardConventionsTest, AScreenPushedOnTopTakesReturnAwayFromTheOneBeneath)
{
    auto* second = new MainButtonScreen;
    // The pushed screen has its own return-key button, so it is the only one that counts the
    // Return.
    nav->push(std::unique_ptr<ViewController>(second), Animated::No);
    drainEvents();
    press(Qt::Key_Return);
    EXPECT_EQ(second->presses, 1);
    EXPECT_EQ(screen->presses, 0);
}
// A card over the screen with a cancel button (counted), as a confirmation popup.
class CancelCardScreen final : public ViewController
{
public:
    int cancels = 0;
    QPushButton* cancel = nullptr;

protected:
    void viewDidLoad() override
    {
        cancel = new QPushButton(QStringLiteral("Cancel"), view());
        // No focus for the button, so Escape reaches it only through setEscapeKeyButton.
        cancel->setFocusPolicy(Qt::NoFocus);
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
        setEscapeKeyButton(cancel);
    }
};

TEST_F(KeyboardConventionsTest, EscapePressesTheCancelButtonOfTheScreenInFrontWhileItShows)
{
    auto card = std::make_unique<CancelCardScreen>();
    // Presented over the full screen, so the screen beneath is still there to hold the focus.
    card->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    QPointer<CancelCardScreen> shown = card.get();
    screen->present(std::move(card), Animated::No);
    drainEvents();
    ASSERT_TRUE(shown);
    // The focus stayed beneath, in a field that has no use for Escape.
    screen->field->setFocus();
    press(Qt::Key_Escape);
    EXPECT_EQ(shown->cancels, 1);

    shown->cancel->hide();
    press(Qt::Key_Escape);
    EXPECT_EQ(shown->cancels, 1) << "a hidden cancel button is not pressed";
    shown->cancel->show();
    shown->cancel->setEnabled(false);
    press(Qt::Key_Escape);
    EXPECT_EQ(shown->cancels, 1) << "nor a disabled one";
}

struct DesktopSheetCase
{
    const char* name;
    std::function<std::unique_ptr<ViewController>(const QString& file)> make;
};

// Gives gtest a readable name for a case, since the struct holds a std::function.
void PrintTo(const DesktopSheetCase& c, std::ostream* out)
{
    *out << c.name;
}

class DesktopSheetEscapeTest : public KeyboardConventionsTest,
                               public ::testing::WithParamInterface<DesktopSheetCase>
{ };

TEST_P(DesktopSheetEscapeTest, EscapeClosesTheSheetWhereverTheFocusIs)
{
    const QString file = QDir(testDataFolder()).filePath(QStringLiteral("cover.png"));
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(file));
    // Each sheet type is tried twice, first with the focus beneath the sheet and then with the
    // focus inside it.
    for (const bool focusBeneath : { true, false }) {
        // The sheet is released to a raw pointer for present; the QPointer turns null if the sheet
        // is destroyed.
        QPointer<ViewController> sheet = GetParam().make(file).release();
        screen->present(sheet.data(), Animated::No);
        drainEvents();
        ASSERT_TRUE(sheet && sheet->hasAppeared());
        if (focusBeneath)
            screen->field->setFocus();
        else
            sheet->view()->setFocus();
        press(Qt::Key_Escape);
        // Drains on each poll so a dismissal that finishes through queued events can complete
        // before the check.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            drainEvents();
            return screen->presentedViewController() == nullptr;
        })) << (focusBeneath ? "focus beneath the sheet" : "focus in the sheet");
        // Escape closes the sheet without setting off the Return button of the screen beneath.
        EXPECT_EQ(screen->presses, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets,
    DesktopSheetEscapeTest,
    ::testing::Values(DesktopSheetCase { "share",
                          [](const QString& file) -> std::unique_ptr<ViewController> {
                              return std::make_unique<ShareSheet>(file);
                          } },
        DesktopSheetCase { "preview",
            [](const QString& file) -> std::unique_ptr<ViewController> {
                return std::make_unique<PreviewDialog>(file);
            } }),
    [](const ::testing::TestParamInfo<DesktopSheetCase>& info) { return info.param.name; });
} // namespace
