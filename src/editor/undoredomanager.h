#pragma once

#include "editor/attributedtext.h"
#include "editor/enableundoredodelegate.h"
#include "platform/ui/weakdelegate.h"
#include "platform/undomanager.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>

class ImageView;
class Label;
class StickerView;
class View;

// The editor's one undo stack. Every change is recorded the same way: the old value, the new
// value and how to apply a value. Undoing applies the old value and records the inverse, which
// is what redo then finds. Changes reach their views through weak references and do nothing
// once a view is gone; a change that takes an element off the canvas keeps it alive instead,
// so that it can come back.
class UndoRedoManager
{
public:
    UndoRedoManager(const UndoRedoManager&) = delete;
    UndoRedoManager& operator=(const UndoRedoManager&) = delete;

    [[nodiscard]] static UndoRedoManager& shared();

    [[nodiscard]] UndoManager& undoManager() { return m_undoManager; }
    [[nodiscard]] EnableUndoRedoDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(EnableUndoRedoDelegate* delegate) { m_delegate.reset(delegate); }

    template<typename T>
    void registerChange(T oldValue, T newValue, std::function<void(const T&)> apply);

    // The three gesture ends. A scale or stretch is recorded as the element's centre and
    // untransformed bounds: on a rotated element the frame is only the upright box around it.
    void registerScale(const std::shared_ptr<StickerView>& element, const QRectF& oldFrame);
    void registerMove(const std::shared_ptr<StickerView>& element, const QRectF& oldFrame);
    void registerRotation(
        const std::shared_ptr<StickerView>& element, const QTransform& oldTransform);
    // The content's mirror, played back over the flip's animation.
    void registerFlip(const std::shared_ptr<StickerView>& element, const QTransform& oldTransform);
    // After the new text is set: from oldText to what the label shows now (no refit).
    void registerTextChange(const std::shared_ptr<Label>& label, const AttributedText& oldText);
    // After the new picture is set: from oldImage to what the view holds now.
    void registerBackgroundImage(
        const std::shared_ptr<ImageView>& background, const QImage& oldImage);
    // Before the new alpha is set: from the view's alpha now to newAlpha.
    void registerOpacity(const std::shared_ptr<View>& background, double newAlpha);
    // One undo step each: undoing an addition takes the element off the canvas, undoing a
    // removal puts it back as the top-most layer; redo does the opposite.
    void registerElementAdded(
        const std::shared_ptr<View>& canvas, const std::shared_ptr<StickerView>& element);
    void registerElementRemoved(
        const std::shared_ptr<View>& canvas, const std::shared_ptr<StickerView>& element);
    // Takes back the recorded addition of an element that is withdrawn at once (a sticker
    // whose picture did not load): neither undo nor redo brings it back.
    void forgetElementAdded(const StickerView& element);

private:
    UndoRedoManager() = default;

    // `target` names the registration for the undo manager's removal by target.
    template<typename T>
    void registerChangeOn(
        const void* target, T oldValue, T newValue, std::function<void(const T&)> apply);
    template<typename T>
    void registerInverse(const void* target,
        const T& oldValue,
        const T& newValue,
        std::function<void(const T&)> apply);
    void updateButtons();

    UndoManager m_undoManager;
    WeakDelegate<EnableUndoRedoDelegate> m_delegate;
};

template<typename T>
void UndoRedoManager::registerChange(T oldValue, T newValue, std::function<void(const T&)> apply)
{
    registerChangeOn(this, std::move(oldValue), std::move(newValue), std::move(apply));
}

template<typename T>
void UndoRedoManager::registerChangeOn(
    const void* target, T oldValue, T newValue, std::function<void(const T&)> apply)
{
    m_undoManager.registerUndo(target, [this, target, oldValue, newValue, apply] {
        registerInverse(target, oldValue, newValue, apply);
    });
    updateButtons();
}

template<typename T>
void UndoRedoManager::registerInverse(
    const void* target, const T& oldValue, const T& newValue, std::function<void(const T&)> apply)
{
    apply(oldValue);
    // Filed by the undo manager on the other stack: this is what redo (or the next undo) runs.
    registerChangeOn(target, newValue, oldValue, apply);
    updateButtons();
}
