#pragma once

#include "platform/ui/viewcontroller.h"
#include "platform/ui/window.h"
#include "support/authemulator.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

class SceneDelegate;
class StickerView;
class View;

// The whole app, started in this process the way main() starts it, against the sample cloud
// and the Auth emulator of the ctest run (or against a closed port, for a machine without a
// network). Every test runs in a process of its own (ctest starts each one alone), so the
// app's shared services start fresh with the test's empty data folder.
class AppSession
{
public:
    // Generous bounds: the suite runs on loaded machines. A step that needs the network gets
    // the long one.
    static constexpr int kScreenTimeoutMs = 20'000;
    static constexpr int kNetworkTimeoutMs = 60'000;

    AppSession();
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Writes the endpoints of the sample cloud and the Auth emulator into the data folder's
    // Settings.ini; an empty text when both were found, otherwise why not.
    [[nodiscard]] QString useSampleCloud();
    // Every endpoint at a loopback port on which nothing listens.
    void useUnreachableCloud();

    // Registers the screens, runs the launch steps and shows the first window, as main() does.
    [[nodiscard]] bool launch();

    // The sample cloud's base address, as the settings name it.
    [[nodiscard]] QString cloudBase() const { return m_cloudBase; }
    // The toast messages shown so far, in order.
    [[nodiscard]] const QStringList& toasts() const;
    // The class names of the screens that came on screen so far, in order.
    [[nodiscard]] const QStringList& shownScreens() const;

    // Removes the accounts the sign-in made, so the shared emulator stays clean.
    void cleanUpAccounts();

private:
    class ShowWatcher;

    QString m_cloudBase;
    AuthEmulator m_emulator;
    bool m_emulatorAttached = false;
    std::unique_ptr<ShowWatcher> m_shown;
    std::unique_ptr<SceneDelegate> m_scene;
};

// The visible screen of class T nearest the top of the key window (presented screens first,
// then the children of containers), or nothing.
[[nodiscard]] ViewController* findVisibleScreen(const std::function<bool(ViewController*)>& test);
template<typename T>
[[nodiscard]] T* visibleScreen()
{
    return static_cast<T*>(
        findVisibleScreen([](ViewController* screen) { return dynamic_cast<T*>(screen); }));
}

// Waits until a screen of class T is visible; nothing when none came within the bound.
template<typename T>
[[nodiscard]] T* waitForScreen(int timeoutMs = AppSession::kScreenTimeoutMs)
{
    T* found = nullptr;
    (void)QTest::qWaitFor(
        [&found] {
            found = visibleScreen<T>();
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

// Waits until no screen of class T is visible.
template<typename T>
[[nodiscard]] bool waitUntilGone(int timeoutMs = AppSession::kScreenTimeoutMs)
{
    return QTest::qWaitFor([] { return visibleScreen<T>() == nullptr; }, timeoutMs);
}

// A user's tap: a press and release in the middle of the widget (or at `at`, in its
// coordinates). Fails the test when the widget is missing or not on screen.
void tap(QWidget* widget, QPoint at = QPoint(-1, -1));
// The visible child of that class and object name, or nothing.
template<typename T = QWidget>
[[nodiscard]] T* visibleChild(const QWidget* parent, const QString& objectName)
{
    if (!parent)
        return nullptr;
    for (T* child : parent->findChildren<T*>(objectName)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}
// Taps the visible child of that object name below the screen's view.
void tapNamed(ViewController* screen, const QString& objectName);

// Types the text into the focused widget as key presses that carry the characters, the way
// a keyboard layout or an input method hands any script to the widget.
void typeText(QWidget* widget, const QString& text);

// A drag with the left button held, in the widget's coordinates, through every point.
void drag(QWidget* widget, const QList<QPointF>& points);

// The canvas's layers, back to front, each as a line of text that tells it apart: the kind,
// the text or whether a picture is shown, and the frame rounded to whole points.
[[nodiscard]] QStringList describeLayers(const View& canvas);
// The elements of the canvas, back to front.
[[nodiscard]] QList<std::shared_ptr<StickerView>> canvasElements(const View& canvas);
// Whether every picture of the canvas, the background's and the elements', has come.
[[nodiscard]] bool everyPictureShown(const View& canvas);

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
