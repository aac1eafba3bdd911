#pragma once

#include "editor/editorscreens.h"
#include "editor/editvc.h"
#include "editor/stickerview.h"
#include "editor/undoredomanager.h"
#include "model/child.h"
#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/templatedata.h"
#include "platform/jobqueue.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/window.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "services/toasthook.h"
#include "store/datamanager.h"
#include "support/scopedscreens.h"
#include "support/testenvironment.h"
#include "ui/vcroutes.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

// A screen that stands in for the home screen and whatever else the editor is opened from.
class HomeStandInVC final : public ViewController
{ };

// A window with a navigation stack over a home stand-in, the editor screens registered, and
// helpers to open the editor through the router the way the app does.
class EditorScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCRoutes::resetForTests();
        DataManager::resetForTests();
        registerEditorScreens();
        GlobalVariableManager::resetForTests();
        GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("Travel");
        GlobalVariableManager::shared().selectedTemplateNo = 1;
        ToastHook::install([this](const ToastRequest& request) { toasts << request.message; });
        window = std::make_unique<Window>();
        home = new HomeStandInVC;
        nav = new NavigationController(std::unique_ptr<ViewController>(home));
        window->setRootViewController(nav);
        window->resize(kWindowSize);
        window->makeKeyAndVisible();
        settle();
    }

    void TearDown() override
    {
        // Drafts and exports still being written finish inside this test's data folder.
        EXPECT_TRUE(QTest::qWaitFor([] { return !JobQueue::shared().isBusy(); }));
        window.reset();
        settle();
        ToastHook::install({});
        UndoRedoManager::shared().undoManager().removeAllActions();
        registerEditorScreens(); // the real screens back in place of a test's stand-ins
        VCRoutes::resetForTests();
        DataManager::resetForTests();
    }

    // Runs queued work, finished animations and deferred deletions.
    static void settle()
    {
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The editor on screen: pushed on the stack, or presented from it.
    [[nodiscard]] EditVC* editor() const
    {
        if (auto* pushed = dynamic_cast<EditVC*>(nav->topViewController()))
            return pushed;
        return dynamic_cast<EditVC*>(home->presentedViewController());
    }

    // Dismisses what `screen` presents. False when it presents nothing, so that a test whose
    // sheet never came fails there (ASSERT_TRUE) instead of reaching through a null screen.
    [[nodiscard]] static bool dismissPresented(ViewController& screen)
    {
        ViewController* presented = screen.presentedViewController();
        if (!presented)
            return false;
        presented->dismiss(Animated::No);
        return true;
    }

    // Opens the editor through the router and waits until it is on screen.
    EditVC* openEditor(const EditorInputs& inputs)
    {
        VCRoutes::shared().openEditor(inputs);
        EXPECT_TRUE(QTest::qWaitFor([this] { return editor() && editor()->hasAppeared(); }));
        settle();
        return editor();
    }
    // A template, pushed the way a picked catalogue template opens.
    EditVC* openEditor(const TemplateData& data)
    {
        return openEditor(EditorInputs { .templateData = data });
    }

    // The fixture template with its pictures drawn into the test's data folder.
    [[nodiscard]] static TemplateData coverTemplate()
    {
        const std::optional<Frame> frame =
            parseTemplateFrame(readFixture("editor/design_cover.json"));
        EXPECT_TRUE(frame.has_value());
        return TemplateData(*frame, [](const Child& layer) {
            return pictureFile(layer.name + QStringLiteral(".png"), layer.name == "Background");
        });
    }

    // A blank canvas of a size, as the new-project sheet opens it.
    [[nodiscard]] static TemplateData blankTemplate(float width, float height)
    {
        TemplateData data;
        data.templateInfo = { 0, 0, width, height };
        return data;
    }

    // A picture like a photo (a sky with hills) or a round badge, saved as a file.
    static QUrl pictureFile(const QString& name, bool landscape)
    {
        QImage image(landscape ? QSize(640, 360) : QSize(320, 320), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (landscape) {
            QLinearGradient sky(0, 0, 0, 360);
            sky.setColorAt(0, QColor(0x1E, 0x3C, 0x72));
            sky.setColorAt(1, QColor(0xF2, 0x99, 0x4A));
            painter.fillRect(image.rect(), sky);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x2C, 0x3E, 0x50));
            painter.drawPolygon(QPolygonF({ { 0, 360 },
                { 180, 170 },
                { 330, 300 },
                { 470, 150 },
                { 640, 330 },
                { 640, 360 } }));
            painter.setBrush(QColor(0xFF, 0xE0, 0x8A));
            painter.drawEllipse(QPointF(520, 90), 36, 36);
        } else {
            painter.setPen(QPen(Qt::white, 14));
            painter.setBrush(QColor(0xE7, 0x4C, 0x3C));
            painter.drawEllipse(QRectF(12, 12, 296, 296));
            QFont font(QStringLiteral("Open Sans"));
            font.setPixelSize(96);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("4K"));
        }
        painter.end();
        const QString path = QDir(testDataFolder()).filePath(name);
        image.save(path);
        return QUrl::fromLocalFile(path);
    }

    [[nodiscard]] static QList<std::shared_ptr<StickerView>> elements(const EditVC& screen)
    {
        QList<std::shared_ptr<StickerView>> result;
        for (const auto& view : screen.editorView()->subviews()) {
            if (auto element = std::dynamic_pointer_cast<StickerView>(view))
                result.append(element);
        }
        return result;
    }

    // Runs the event that closes the running undo step.
    static void endEvent() { QCoreApplication::processEvents(); }

    static constexpr QSize kWindowSize { 414, 776 }; // room for a canvas of 390 x 600 points

    std::unique_ptr<Window> window;
    HomeStandInVC* home = nullptr;
    NavigationController* nav = nullptr;
    QStringList toasts;
};
