// The shared undo stack: one step per event, the values travelling between undo and redo, and
// the element changes the editor records.
#include "editor/backgroundopacity.h"
#include "editor/enableundoredodelegate.h"
#include "editortestsupport.h"

#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>

namespace {
class CountingButtons : public EnableUndoRedoDelegate
{
public:
    int updates = 0;
    void updateUndoRedoButtons() override { ++updates; }
};

class UndoRedo : public testing::Test
{
protected:
    void SetUp() override
    {
        manager().undoManager().removeAllActions();
        manager().setDelegate(&buttons);
        element = addTextElement(*canvas, QRectF(100, 100, 100, 50));
    }
    void TearDown() override
    {
        manager().setDelegate(nullptr);
        manager().undoManager().removeAllActions();
    }
    static UndoRedoManager& manager() { return UndoRedoManager::shared(); }
    static void endEvent() { QCoreApplication::processEvents(); }
    static void undo()
    {
        manager().undoManager().undo();
        endEvent();
    }
    static void redo()
    {
        manager().undoManager().redo();
        endEvent();
    }
    [[nodiscard]] Label& label() const { return static_cast<Label&>(*element->contentView()); }

    CountingButtons buttons;
    std::shared_ptr<View> canvas = std::make_shared<View>(QRectF(0, 0, 400, 300));
    std::shared_ptr<StickerView> element;
};

// A change kind: makes the change and registers it as the editor does, and tells the state.
struct ChangeKind
{
    const char* name;
    std::function<void(StickerView&)> change;
    std::function<QString(const StickerView&)> state;
};

QString geometry(const StickerView& view)
{
    const QRectF b = view.bounds();
    const QTransform t = view.transform();
    return QStringLiteral("%1,%2 %3x%4 r%5")
        .arg(view.center().x())
        .arg(view.center().y())
        .arg(b.width())
        .arg(b.height())
        .arg(std::atan2(t.m12(), t.m11()), 0, 'f', 3);
}

const ChangeKind kKinds[] = {
    { "move",
        [](StickerView& v) {
            const QRectF old = v.frame();
            v.setCenter(v.center() + QPointF(30, -20));
            UndoRedoManager::shared().registerMove(v.sharedFromThis(), old);
        },
        geometry },
    { "scale",
        [](StickerView& v) {
            const QRectF old = v.frame();
            v.setBounds(QRectF(0, 0, 200, 100));
            UndoRedoManager::shared().registerScale(v.sharedFromThis(), old);
        },
        geometry },
    { "rotation",
        [](StickerView& v) {
            const QTransform old = v.transform();
            v.setTransform(QTransform().rotateRadians(0.7));
            UndoRedoManager::shared().registerRotation(v.sharedFromThis(), old);
        },
        geometry },
    { "flip",
        [](StickerView& v) {
            const QTransform old = v.contentTransform();
            v.animateContentTransform(QTransform(old).scale(-1, 1));
            UndoRedoManager::shared().registerFlip(v.sharedFromThis(), old);
        },
        [](const StickerView& v) {
            return QString::number(v.contentView()->transform().m11());
        } },
    { "text",
        [](StickerView& v) {
            auto label = std::static_pointer_cast<Label>(v.contentView());
            const AttributedText old = AttributedText::of(*label);
            label->setText(QStringLiteral("Changed"));
            label->setUnderline(true);
            label->setBackgroundColor(Qt::yellow);
            UndoRedoManager::shared().registerTextChange(label, old);
        },
        [](const StickerView& v) {
            const auto& label = static_cast<const Label&>(*v.contentView());
            return label.text() + (label.isUnderline() ? QStringLiteral("_") : QString())
                + label.backgroundColor().name();
        } },
};

TEST_F(UndoRedo, EveryChangeKindGoesBackAndForth)
{
    for (const ChangeKind& kind : kKinds) {
        manager().undoManager().removeAllActions();
        const QString before = kind.state(*element);
        kind.change(*element);
        endEvent();
        const QString after = kind.state(*element);
        ASSERT_NE(before, after) << kind.name;
        undo();
        EXPECT_EQ(kind.state(*element), before) << kind.name;
        EXPECT_TRUE(manager().undoManager().canRedo()) << kind.name;
        redo();
        EXPECT_EQ(kind.state(*element), after) << kind.name;
        undo();
        EXPECT_EQ(kind.state(*element), before) << kind.name;
    }
    EXPECT_GT(buttons.updates, 0);
}

TEST_F(UndoRedo, OneEventIsOneStep)
{
    const QRectF first = element->frame();
    element->setCenter(QPointF(50, 50));
    manager().registerMove(element, first);
    const QRectF second = element->frame();
    element->setCenter(QPointF(300, 200));
    manager().registerMove(element, second);
    endEvent();
    EXPECT_EQ(manager().undoManager().undoCount(), 1);
    undo();
    EXPECT_EQ(element->frame(), first);
    EXPECT_FALSE(manager().undoManager().canUndo());
}

TEST_F(UndoRedo, TwoMovesUndoneOneByOne)
{
    const QPointF start = element->center();
    for (const QPointF& to : { QPointF(60, 60), QPointF(320, 220) }) {
        const QRectF old = element->frame();
        element->setCenter(to);
        manager().registerMove(element, old);
        endEvent();
    }
    undo();
    EXPECT_EQ(element->center(), QPointF(60, 60));
    undo();
    EXPECT_EQ(element->center(), start);
    redo();
    redo();
    EXPECT_EQ(element->center(), QPointF(320, 220));
}

TEST_F(UndoRedo, ANewChangeClearsRedo)
{
    const QRectF old = element->frame();
    element->setCenter(QPointF(60, 60));
    manager().registerMove(element, old);
    endEvent();
    undo();
    ASSERT_TRUE(manager().undoManager().canRedo());
    manager().registerRotation(element, element->transform());
    endEvent();
    EXPECT_FALSE(manager().undoManager().canRedo());
}

TEST_F(UndoRedo, AnAddedElementLeavesAndComesBackOnTop)
{
    auto added = addImageElement(*canvas, QRectF(10, 10, 50, 50));
    manager().registerElementAdded(canvas, added);
    endEvent();
    EXPECT_EQ(manager().undoManager().undoCount(), 1);
    undo();
    EXPECT_EQ(added->superview(), nullptr);
    EXPECT_FALSE(manager().undoManager().canUndo());
    EXPECT_TRUE(manager().undoManager().canRedo());
    canvas->addSubview(std::make_shared<View>()); // something else on top meanwhile
    redo();
    EXPECT_EQ(canvas->subviews().back(), added);
    undo();
    EXPECT_EQ(added->superview(), nullptr);
}

TEST_F(UndoRedo, ARemovedLowestElementComesBackAboveTheOthers)
{
    auto higher = addImageElement(*canvas, QRectF(10, 10, 50, 50));
    canvas->insertSubview(element, 0);
    ASSERT_EQ(canvas->subviews().front(), element);
    manager().registerElementRemoved(canvas, element);
    element->removeFromSuperview();
    std::weak_ptr<StickerView> watch = element;
    element.reset(); // only the undo stack keeps it now
    endEvent();
    ASSERT_FALSE(watch.expired());
    undo();
    ASSERT_FALSE(canvas->subviews().empty());
    EXPECT_EQ(canvas->subviews().back(), watch.lock());
    EXPECT_EQ(canvas->subviews().front(), higher);
    redo();
    EXPECT_EQ(watch.lock()->superview(), nullptr);
}

TEST_F(UndoRedo, StretchOfARotatedElementRestoresItsOwnSize)
{
    element->setTransform(QTransform().rotateRadians(0.6));
    const QPointF center = element->center();
    const QRectF bounds = element->bounds();
    RecordingDelegate recorder;
    recorder.registersUndo = true;
    element->setDelegate(&recorder);
    CanvasHost host;
    host.canvas->addSubview(element);
    // The right-hand side handle, pulled out along the element's own axis: a stretch changes
    // the proportions, which the upright frame cannot carry back.
    const auto at = [&](qreal x) {
        return element->convert(QPointF(x, 25), host.canvas.get());
    };
    host.drag({ at(92), at(122), at(142), at(142) });
    endEvent();
    ASSERT_EQ(recorder.distinctCalls().last(), QStringLiteral("endScale"));
    ASSERT_GT(element->bounds().width(), bounds.width());
    ASSERT_EQ(element->bounds().height(), bounds.height());
    undo();
    EXPECT_EQ(element->bounds().size(), bounds.size());
    EXPECT_EQ(element->center(), center);
}

TEST_F(UndoRedo, OpacityAndBackgroundPicture)
{
    auto background = std::make_shared<ImageView>(QRectF(0, 0, 400, 300));
    QImage first(4, 4, QImage::Format_ARGB32);
    first.fill(Qt::red);
    QImage second(4, 4, QImage::Format_ARGB32);
    second.fill(Qt::blue);
    background->setImage(first);
    background->setImage(second);
    manager().registerBackgroundImage(background, first);
    endEvent();
    backgroundOpacity() = 0.5f;
    manager().registerOpacity(background, backgroundOpacity());
    background->setAlpha(backgroundOpacity());
    endEvent();
    undo();
    EXPECT_EQ(background->alpha(), 1.0);
    EXPECT_EQ(backgroundOpacity(), 0.5f); // the shared value keeps the newer one
    undo();
    EXPECT_EQ(background->image(), first);
    backgroundOpacity() = 1.0f;
}

TEST_F(UndoRedo, ChangesToAViewThatIsGoneDoNothing)
{
    const QRectF old = element->frame();
    element->setCenter(QPointF(10, 10));
    manager().registerMove(element, old);
    endEvent();
    element->removeFromSuperview();
    element.reset();
    undo(); // must not crash
    EXPECT_TRUE(manager().undoManager().canRedo());
}
} // namespace
