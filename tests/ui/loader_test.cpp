#include "support/logcapture.h"
#include "ui/customloader.h"
#include "ui/indicators/indicatorview.h"
#include "ui/loader.h"
#include "uitest_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>
#include <thread>

namespace {

class LoaderTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Loader::shared().hideLoader();
        drainUiEvents();
    }
};

TEST_F(LoaderTest, ShowsAnOverlayOverTheTopScreenOnTheNextTurn)
{
    KeyWindowWithScreen app;
    Loader::shared().showLoader(std::nullopt, IndicatorTypes::ballRotateChase);
    EXPECT_EQ(Loader::shared().currentLoader(), nullptr); // always through the main queue
    drainUiEvents();
    CustomLoader* overlay = Loader::shared().currentLoader();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parentWidget(), app.screen->view());
    EXPECT_EQ(overlay->geometry(), app.screen->view()->rect());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->animationType(), IndicatorTypes::ballRotateChase);
    EXPECT_EQ(overlay->color(), QColor(Qt::white));
    EXPECT_EQ(overlay->loaderSize(), QSizeF(40, 40));
    EXPECT_EQ(overlay->padding(), 10);
    EXPECT_TRUE(overlay->messageFont().bold());
    EXPECT_EQ(overlay->messageFont().pixelSize(), 13);
    // The indicator sits centred, 20 points above the middle; the message line under it.
    EXPECT_EQ(
        overlay->animationLayer()->geometry(), QRect((430 - 40) / 2, (932 - 40) / 2 - 20, 40, 40));
    EXPECT_TRUE(overlay->animationLayer()->isAnimating());
    EXPECT_EQ(overlay->messageLabel()->geometry(), QRect(20, 426 + 40 + 10, 390, 30));

    // The window grows: the overlay stays pinned to the screen's edges.
    app.window->resize(500, 1000);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 500, 1000));
}

TEST_F(LoaderTest, NilMessageHidesTheLabelButAnEmptyOneKeepsIt)
{
    KeyWindowWithScreen app;
    struct Case
    {
        std::optional<QString> message;
        bool labelShown;
    };
    for (const Case& c : { Case { std::nullopt, false },
             Case { QString(), true },
             Case { QStringLiteral("Downloading"), true } }) {
        Loader::shared().showLoader(c.message, IndicatorTypes::ballRotateChase);
        drainUiEvents();
        CustomLoader* overlay = Loader::shared().currentLoader();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->messageLabel()->isVisible(), c.labelShown);
        EXPECT_EQ(overlay->messageLabel()->text(), c.message.value_or(QString()));
        // Only one overlay at a time: an earlier one went away.
        EXPECT_EQ(app.screen->view()->findChildren<CustomLoader*>().size(), 1);
    }
}

TEST_F(LoaderTest, TheOverlayBlocksInputToTheScreenBeneath)
{
    KeyWindowWithScreen app;
    auto* button = new QPushButton(QStringLiteral("Beneath"), app.screen->view());
    button->setGeometry(100, 400, 200, 60);
    button->show();
    button->setFocus();
    QSignalSpy clicks(button, &QPushButton::clicked);
    Loader::shared().showLoader(QStringLiteral("Please wait"), IndicatorTypes::ballRotateChase);
    drainUiEvents();

    const QPoint point = button->mapTo(app.window.get(), button->rect().center());
    QWidget* hit = app.window->childAt(point);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit, button);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(app.window.get(), point));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : hit, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);

    Loader::shared().hideLoader();
    drainUiEvents();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(LoaderTest, HideTakesTheOverlayAwayOneTurnAfterTheHide)
{
    KeyWindowWithScreen app;
    Loader::shared().showLoader(std::nullopt, IndicatorTypes::ballRotateChase);
    drainUiEvents();
    QPointer<CustomLoader> overlay(Loader::shared().currentLoader());
    ASSERT_FALSE(overlay.isNull());
    Loader::shared().hideLoader();
    QCoreApplication::processEvents(); // the loader's turn: the overlay's own hide is queued
    EXPECT_EQ(Loader::shared().currentLoader(), nullptr);
    drainUiEvents();
    EXPECT_TRUE(overlay.isNull());
    EXPECT_TRUE(app.screen->view()->findChildren<CustomLoader*>().isEmpty());
}

TEST_F(LoaderTest, HideWithNothingShownDoesNothing)
{
    LogCapture log;
    Loader::shared().hideLoader();
    drainUiEvents();
    EXPECT_EQ(Loader::shared().currentLoader(), nullptr);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(LoaderTest, WithoutAPresenterItLogsAndShowsNothing)
{
    LogCapture log;
    Loader::shared().showLoader(std::nullopt, IndicatorTypes::ballRotateChase);
    drainUiEvents();
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("❌ CustomLoader: Could not find top view controller") });
    ASSERT_NE(Loader::shared().currentLoader(), nullptr); // kept until the next hide
    EXPECT_EQ(Loader::shared().currentLoader()->parentWidget(), nullptr);
}

TEST_F(LoaderTest, ShowAndHideFromAnotherThreadRunOnTheMainThreadInOrder)
{
    KeyWindowWithScreen app;
    std::thread worker([] {
        Loader::shared().showLoader(QStringLiteral("Generating"), IndicatorTypes::ballRotateChase);
    });
    worker.join();
    drainUiEvents();
    CustomLoader* overlay = Loader::shared().currentLoader();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(overlay->parentWidget(), app.screen->view());

    std::thread hider([] {
        Loader::shared().showLoader(std::nullopt, IndicatorTypes::ballRotateChase);
        Loader::shared().hideLoader();
    });
    hider.join();
    drainUiEvents();
    EXPECT_EQ(Loader::shared().currentLoader(), nullptr);
    EXPECT_TRUE(app.screen->view()->findChildren<CustomLoader*>().isEmpty());
}

TEST_F(LoaderTest, OverlayGoesWithADismissedPresenter)
{
    KeyWindowWithScreen app;
    auto* sheet = new ViewController;
    app.screen->present(sheet, Animated::No);
    drainUiEvents();
    Loader::shared().showLoader(std::nullopt, IndicatorTypes::ballRotateChase);
    drainUiEvents();
    QPointer<CustomLoader> overlay(Loader::shared().currentLoader());
    ASSERT_FALSE(overlay.isNull());
    EXPECT_EQ(overlay->parentWidget(), sheet->view());
    app.screen->dismiss(Animated::No);
    drainUiEvents();
    EXPECT_TRUE(overlay.isNull());
}

} // namespace
