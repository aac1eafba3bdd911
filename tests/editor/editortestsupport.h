/*
 * Helpers for testing one StickerView outside the editor. A delegate logs each callback by name
 * and keeps the old frame and transforms that the end callbacks hand over. A 400 x 300 canvas is
 * shown in a ViewHost and driven by mouse events sent straight to the host. Two factories add an
 * image element or a text element to a canvas. A test builds a CanvasHost, adds an element, drives
 * a gesture with press, move, release, tap or drag, and then reads calls or distinctCalls. With
 * registersUndo set, the delegate also passes the end of each scale, rotation, move and flip to
 * the shared UndoRedoManager.
 */
#pragma once

#include "editor/configuration.h"
#include "editor/stickerview.h"
#include "editor/stickerviewdelegate.h"
#include "editor/undoredomanager.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/widgets/viewhost.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>

#include <memory>

// Records every callback of an element, in order, with the values the end callbacks carry.
// With `registersUndo` it records the changes with the shared undo stack as the editor does.
class RecordingDelegate : public StickerViewDelegate
{
public:
    QStringList calls;
    // The frame from before the gesture, as passed by the latest endScale or endMoving; each of
    // those overwrites it.
    QRectF lastOldFrame;
    // The transform from before the latest rotation end or flip, overwritten by each.
    QTransform lastOldTransform;
    // The content view's transform, read inside the flip callback, so a test can see what the
    // content held at that moment.
    QTransform contentTransformAtFlip;
    // Off by default, so gesture tests leave the shared undo stack untouched.
    bool registersUndo = false;

    void stickerViewDidRemove(StickerView&) override { calls << QStringLiteral("remove"); }
    void stickerViewDidBeginScale(StickerView&) override { calls << QStringLiteral("beginScale"); }
    void stickerViewDidChangeScale(StickerView&) override
    {
        calls << QStringLiteral("changeScale");
    }
    void stickerViewDidEndScale(StickerView& view, const QRectF& oldFrame) override
    {
        calls << QStringLiteral("endScale");
        lastOldFrame = oldFrame;
        // The element is registered with the frame from before the gesture, the same value that is
        // kept in lastOldFrame.
        if (registersUndo)
            UndoRedoManager::shared().registerScale(view.sharedFromThis(), oldFrame);
    }
    void stickerViewDidBeginRotating(StickerView&) override
    {
        calls << QStringLiteral("beginRotating");
    }
    void stickerViewDidChangeRotating(StickerView&) override
    {
        calls << QStringLiteral("changeRotating");
    }
    void stickerViewDidEndRotating(StickerView& view, const QTransform& oldTransform) override
    {
        calls << QStringLiteral("endRotating");
        lastOldTransform = oldTransform;
        if (registersUndo)
            UndoRedoManager::shared().registerRotation(view.sharedFromThis(), oldTransform);
    }
    void stickerViewDidBeginMoving(StickerView&) override
    {
        calls << QStringLiteral("beginMoving");
    }
    void stickerViewDidChangeMoving(StickerView&) override
    {
        calls << QStringLiteral("changeMoving");
    }
    void stickerViewDidEndMoving(StickerView& view, const QRectF& oldFrame) override
    {
        calls << QStringLiteral("endMoving");
        lastOldFrame = oldFrame;
        if (registersUndo)
            UndoRedoManager::shared().registerMove(view.sharedFromThis(), oldFrame);
    }
    void stickerViewDidBeginFlip(StickerView&) override { calls << QStringLiteral("beginFlip"); }
    void stickerViewDidFlip(StickerView& view, const QTransform& oldTransform) override
    {
        calls << QStringLiteral("flip");
        lastOldTransform = oldTransform;
        contentTransformAtFlip = view.contentView()->transform();
        if (registersUndo)
            UndoRedoManager::shared().registerFlip(view.sharedFromThis(), oldTransform);
    }
    void stickerViewSelect(StickerView&) override { calls << QStringLiteral("select"); }
    void stickerEdit(StickerView&) override { calls << QStringLiteral("edit"); }

    // The callbacks without the repeated change events: the shape of a gesture.
    [[nodiscard]] QStringList distinctCalls() const
    {
        // Only consecutive repeats collapse: beginMoving, changeMoving, changeMoving, endMoving
        // becomes beginMoving, changeMoving, endMoving. A call that comes back after a different
        // one is kept again.
        QStringList result;
        for (const QString& call : calls) {
            if (result.isEmpty() || result.last() != call)
                result << call;
        }
        return result;
    }
};

// A 400 x 300 canvas shown in a host widget, with helpers that send the host real mouse events.
struct CanvasHost
{
    // The canvas frame has the same 400 x 300 as the host, so one point means the same place in
    // both.
    std::shared_ptr<View> canvas = std::make_shared<View>(QRectF(0, 0, 400, 300));
    ViewHost host;

    CanvasHost()
    {
        canvas->setBackgroundColor(Qt::white);
        host.resize(400, 300);
        host.setRootView(canvas);
    }

    void send(QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
    {
        // The local and global positions come from one point mapped through the host. The button
        // that changed is always LeftButton, while buttons is the state after the event, which is
        // why release passes NoButton.
        QMouseEvent event(
            type, position, host.mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
        // sendEvent delivers at once, so the host has handled the event when send returns.
        QCoreApplication::sendEvent(&host, &event);
    }
    void press(QPointF position) { send(QEvent::MouseButtonPress, position, Qt::LeftButton); }
    void move(QPointF position) { send(QEvent::MouseMove, position, Qt::LeftButton); }
    void release(QPointF position) { send(QEvent::MouseButtonRelease, position, Qt::NoButton); }
    void tap(QPointF position)
    {
        press(position);
        release(position);
    }
    // A drag through every point, pressed at the first and released at the last.
    void drag(std::initializer_list<QPointF> points)
    {
        // last points into the initializer list, which lives for the whole call. A single point
        // gives a press and then a release there, with no move.
        const QPointF* last = nullptr;
        for (const QPointF& point : points) {
            if (!last)
                press(point);
            else
                move(point);
            last = &point;
        }
        release(*last);
    }
};

// An image element on the canvas with its frame set as the editor sets it.
inline std::shared_ptr<StickerView> addImageElement(View& canvas, const QRectF& frame)
{
    // The image view starts empty. StickerView::create wraps it with a fresh Configuration, and
    // the frame is set before the element joins the canvas.
    auto content = std::make_shared<ImageView>();
    auto element = StickerView::create(content, std::make_shared<Configuration>());
    element->setFrame(frame);
    canvas.addSubview(element);
    return element;
}

inline std::shared_ptr<StickerView> addTextElement(View& canvas, const QRectF& frame)
{
    // Same as addImageElement, except that the content is a Label that already holds "Hello".
    auto label = std::make_shared<Label>();
    label->setText(QStringLiteral("Hello"));
    auto element = StickerView::create(label, std::make_shared<Configuration>());
    element->setFrame(frame);
    canvas.addSubview(element);
    return element;
}
