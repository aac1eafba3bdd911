#include "editor/undoredomanager.h"

#include "editor/stickerview.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "ui/viewextensions.h"

namespace {
// An element's own geometry: what a scale changes, without the rotation around it.
struct Geometry
{
    QPointF center;
    QRectF bounds;
};

using ElementRef = std::shared_ptr<StickerView>;

// The centre of a view whose frame is `frame`: the frame is centred on it, apart from the
// transform's translation.
QPointF centerOfFrame(const QRectF& frame, const QTransform& transform)
{
    return frame.center() - QPointF(transform.dx(), transform.dy());
}
} // namespace

UndoRedoManager& UndoRedoManager::shared()
{
    static UndoRedoManager* const instance = new UndoRedoManager; // intentionally leaked
    return *instance;
}

void UndoRedoManager::updateButtons()
{
    if (EnableUndoRedoDelegate* receiver = m_delegate.get())
        receiver->updateUndoRedoButtons();
}

void UndoRedoManager::registerScale(
    const std::shared_ptr<StickerView>& element, const QRectF& oldFrame)
{
    // An upright element's old size is the frame's; a rotated one's is the bounds it had when
    // the gesture began, which the frame alone cannot give back.
    const QSizeF oldSize =
        element->transform().isIdentity() ? oldFrame.size() : element->initialBounds().size();
    const Geometry before { centerOfFrame(oldFrame, element->transform()),
        QRectF(element->bounds().topLeft(), oldSize) };
    const Geometry after { element->center(), element->bounds() };
    std::weak_ptr<StickerView> target = element;
    registerChange(before, after, std::function<void(const Geometry&)>([target](const Geometry& g) {
        auto view = target.lock();
        if (!view)
            return;
        view->setBounds(g.bounds);
        view->setCenter(g.center);
        if (auto* label = dynamic_cast<Label*>(view->contentView().get()))
            fitFontToBounds(*label);
    }));
}

void UndoRedoManager::registerMove(
    const std::shared_ptr<StickerView>& element, const QRectF& oldFrame)
{
    // A move changes only the centre; setting the frame back would resize a rotated element.
    std::weak_ptr<StickerView> target = element;
    registerChange(centerOfFrame(oldFrame, element->transform()),
        element->center(),
        std::function<void(const QPointF&)>([target](const QPointF& center) {
            if (auto view = target.lock())
                view->setCenter(center);
        }));
}

void UndoRedoManager::registerRotation(
    const std::shared_ptr<StickerView>& element, const QTransform& oldTransform)
{
    std::weak_ptr<StickerView> target = element;
    registerChange(oldTransform,
        element->transform(),
        std::function<void(const QTransform&)>([target](const QTransform& transform) {
            if (auto view = target.lock())
                view->setTransform(transform);
        }));
}

void UndoRedoManager::registerFlip(
    const std::shared_ptr<StickerView>& element, const QTransform& oldTransform)
{
    std::weak_ptr<StickerView> target = element;
    registerChange(oldTransform,
        element->contentTransform(),
        std::function<void(const QTransform&)>([target](const QTransform& transform) {
            if (auto view = target.lock())
                view->animateContentTransform(transform);
        }));
}

void UndoRedoManager::registerTextChange(
    const std::shared_ptr<Label>& label, const AttributedText& oldText)
{
    std::weak_ptr<Label> target = label;
    registerChange(oldText,
        AttributedText::of(*label),
        std::function<void(const AttributedText&)>([target](const AttributedText& text) {
            if (auto view = target.lock())
                text.applyTo(*view);
        }));
}

void UndoRedoManager::registerBackgroundImage(
    const std::shared_ptr<ImageView>& background, const QImage& oldImage)
{
    std::weak_ptr<ImageView> target = background;
    registerChange(oldImage,
        background->image(),
        std::function<void(const QImage&)>([target](const QImage& image) {
            if (auto view = target.lock())
                view->setImage(image);
        }));
}

void UndoRedoManager::registerOpacity(const std::shared_ptr<View>& background, double newAlpha)
{
    std::weak_ptr<View> target = background;
    registerChange(background->alpha(),
        newAlpha,
        std::function<void(const double&)>([target](const double& alpha) {
            if (auto view = target.lock())
                view->setAlpha(alpha);
        }));
}

namespace {
// Taking off and putting on: an absent element makes either do nothing. The handlers hold the
// element itself, so an element off the canvas stays alive for a later redo.
std::function<void(const ElementRef&)> takeOff()
{
    return [](const ElementRef& element) {
        if (element)
            element->removeFromSuperview();
    };
}

std::function<void(const ElementRef&)> putOn(const std::shared_ptr<View>& canvas)
{
    std::weak_ptr<View> target = canvas;
    return [target](const ElementRef& element) {
        auto view = target.lock();
        if (element && view)
            view->addSubview(element);
    };
}
} // namespace

void UndoRedoManager::registerElementAdded(
    const std::shared_ptr<View>& canvas, const std::shared_ptr<StickerView>& element)
{
    registerChange<ElementRef>(element, nullptr, takeOff());
    registerChange<ElementRef>(nullptr, element, putOn(canvas));
}

void UndoRedoManager::registerElementRemoved(
    const std::shared_ptr<View>& canvas, const std::shared_ptr<StickerView>& element)
{
    registerChange<ElementRef>(element, nullptr, putOn(canvas));
    registerChange<ElementRef>(nullptr, element, takeOff());
}
