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

// How to apply a value to a view held weakly: once the view is gone, applying does nothing.
template<typename T, typename ViewType, typename Setter>
std::function<void(const T&)> applyToView(const std::shared_ptr<ViewType>& view, Setter set)
{
    std::weak_ptr<ViewType> target = view;
    return [target, set](const T& value) {
        if (auto held = target.lock())
            set(*held, value);
    };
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
    registerChange(before,
        after,
        applyToView<Geometry>(element, [](StickerView& view, const Geometry& geometry) {
            view.setBounds(geometry.bounds);
            view.setCenter(geometry.center);
            if (auto* label = dynamic_cast<Label*>(view.contentView().get()))
                fitFontToBounds(*label);
        }));
}

void UndoRedoManager::registerMove(
    const std::shared_ptr<StickerView>& element, const QRectF& oldFrame)
{
    // A move changes only the centre; setting the frame back would resize a rotated element.
    registerChange(centerOfFrame(oldFrame, element->transform()),
        element->center(),
        applyToView<QPointF>(
            element, [](StickerView& view, const QPointF& center) { view.setCenter(center); }));
}

void UndoRedoManager::registerRotation(
    const std::shared_ptr<StickerView>& element, const QTransform& oldTransform)
{
    registerChange(oldTransform,
        element->transform(),
        applyToView<QTransform>(element,
            [](StickerView& view, const QTransform& transform) { view.setTransform(transform); }));
}

void UndoRedoManager::registerFlip(
    const std::shared_ptr<StickerView>& element, const QTransform& oldTransform)
{
    registerChange(oldTransform,
        element->contentTransform(),
        applyToView<QTransform>(element, [](StickerView& view, const QTransform& transform) {
            view.animateContentTransform(transform);
        }));
}

void UndoRedoManager::registerTextChange(
    const std::shared_ptr<Label>& label, const AttributedText& oldText)
{
    registerChange(oldText,
        AttributedText::of(*label),
        applyToView<AttributedText>(
            label, [](Label& view, const AttributedText& text) { text.applyTo(view); }));
}

void UndoRedoManager::registerBackgroundImage(
    const std::shared_ptr<ImageView>& background, const QImage& oldImage)
{
    registerChange(oldImage,
        background->image(),
        applyToView<QImage>(
            background, [](ImageView& view, const QImage& image) { view.setImage(image); }));
}

void UndoRedoManager::registerOpacity(const std::shared_ptr<View>& background, double newAlpha)
{
    registerChange(background->alpha(),
        newAlpha,
        applyToView<double>(
            background, [](View& view, const double& alpha) { view.setAlpha(alpha); }));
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
    // Filed under the element, so that forgetElementAdded finds exactly these.
    registerChangeOn<ElementRef>(element.get(), element, nullptr, takeOff());
    registerChangeOn<ElementRef>(element.get(), nullptr, element, putOn(canvas));
}

void UndoRedoManager::forgetElementAdded(const StickerView& element)
{
    m_undoManager.removeAllActions(&element);
    updateButtons();
}

void UndoRedoManager::registerElementRemoved(
    const std::shared_ptr<View>& canvas, const std::shared_ptr<StickerView>& element)
{
    registerChange<ElementRef>(element, nullptr, putOn(canvas));
    registerChange<ElementRef>(nullptr, element, takeOff());
}
