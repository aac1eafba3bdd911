/*
 * Checks that the app stays idle while the save question waits. The test opens the save-image
 * sheet over an editor and taps download to bring up the file's alert, then queues another alert
 * behind it. TimerEventCount then counts every timer event the application receives for half a
 * second, and visibleWidget finds the alert's widgets by object name to answer them until the
 * queue drains.
 */
#include "editorexportfixture.h"
#include "platform/ui/alertcontroller.h"
#include "ui/vcroutes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// Counts the timer events the whole application gets while it lives.
class TimerEventCount final : public QObject
{
public:
    // The filter is installed on the application object, so events to every object pass through it
    // until the destructor removes it.
    TimerEventCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEventCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    TimerEventCount(const TimerEventCount&) = delete;
    TimerEventCount& operator=(const TimerEventCount&) = delete;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        // Returning false passes each event on, so counting never changes what the app does.
        return false;
    }
};

// Returns the first visible widget with that object name, or null if there is none.
QWidget* visibleWidget(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

using IdleWakeupsTest = EditorExportScreenTest;

TEST_F(IdleWakeupsTest, NothingWakesTheAppWhileTheSaveQuestionWaits)
{
    EditVC* edit = openEditor(coverTemplate());
    ASSERT_NE(edit, nullptr);
    QImage picture(200, 120, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    VCRoutes::shared().openSaveImage(picture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->presentedViewController() != nullptr; }));
    settle();
    auto* download = edit->presentedViewController()->view()->findChild<QPushButton*>(
        QStringLiteral("downloadBtn"));
    ASSERT_NE(download, nullptr);
    download->click();
    auto* title = qobject_cast<QLabel*>(visibleWidget(QStringLiteral("alertTitle")));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        title = qobject_cast<QLabel*>(visibleWidget(QStringLiteral("alertTitle")));
        return title != nullptr;
    }));
    settle();
    // The file's alert is up with the save question over it; something else waits behind.
    PresentationQueue::shared().enqueue(
        std::make_unique<AlertController>(QStringLiteral("Next"), QStringLiteral("Waits")));

    // Half a second with the question up and the next alert waiting behind it.
    int wakeups = 0;
    {
        TimerEventCount timers;
        bool over = false;
        // This singleShot is itself a timer event, which is why up to 2 are allowed.
        QTimer::singleShot(500, [&] { over = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return over; }));
        wakeups = timers.count;
    }
    EXPECT_LE(wakeups, 2) << "only the test's own timer";
    EXPECT_GE(PresentationQueue::shared().pendingCount(), 1);

    // The answers still bring up what waited.
    static_cast<QPushButton*>(visibleWidget(QStringLiteral("alertAction1")))->click();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return visibleWidget(QStringLiteral("alertAction1")) == nullptr; }));
    settle();
    // Answering the file's alert lets the queued alert come up, so the pending count drains to 0.
    static_cast<QPushButton*>(visibleWidget(QStringLiteral("alertAction0")))->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return PresentationQueue::shared().pendingCount() == 0; }));
}
} // namespace
