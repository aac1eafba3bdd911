// What the editor does with its tools' results and with the events of its elements.
#include "editor/attributedtext.h"
#include "editor/backgroundopacity.h"
#include "editor/canvasimages.h"
#include "editor/canvaslayout.h"
#include "editor/editvc.h"
#include "editor/picturesize.h"
#include "editor/stickerview.h"
#include "editor/textattributes.h"
#include "editor/textfit.h"
#include "editor/undoredomanager.h"
#include "platform/assets.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "services/commonfunctions.h"
#include "services/firebasemanager.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

void EditVC::didFinishText(const TextData& textData, bool isEdit)
{
    if (isEdit) {
        updateTextElement(textData);
        return;
    }
    const TextFit::Result fitted = TextFit::fitNewText(textData, m_editorView->bounds().size());
    TextData settings = textData;
    settings.fontSize = fitted.fontSize;
    addTextElement(settings, true, fitted.frame);
}

void EditVC::updateTextElement(const TextData& settings)
{
    const std::shared_ptr<StickerView> element = selectedSticker();
    // An element that undo took off the canvas is gone for editing too.
    const bool onCanvas = element && element->superview() == m_editorView.get();
    auto label = onCanvas ? std::dynamic_pointer_cast<Label>(element->contentView()) : nullptr;
    if (!label)
        return; // the element to edit is gone, or is no text
    const AttributedText before = AttributedText::of(*label);
    TextAttributes::apply(*label, settings, TextAttributes::FontRule::EditOrRestore);
    fitFontToBounds(*label);
    UndoRedoManager::shared().registerTextChange(label, before);
}

void EditVC::addPickedImage(const QImage& image)
{
    const QRectF frame = CanvasLayout::pickedImageFrame(
        m_editorView->bounds().size(), image.deviceIndependentSize());
    // All the photo's pixels, for the export at the template's size, as long as a draft can
    // read them back.
    addImageElement(
        FirebaseManager::emptyFileURL(), true, false, PictureSize::readable(image), frame);
}

void EditVC::addSticker(const QUrl& url)
{
    auto content = std::make_shared<ImageView>();
    content->setContentMode(ContentMode::ScaleToFill);
    const std::shared_ptr<StickerView> element =
        addNewElement(content, true, CanvasLayout::stickerFrame(m_editorView->bounds().size()));
    std::weak_ptr<StickerView> added = element;
    CanvasImages::load(content,
        url,
        exportPixels().pixels,
        [editor = QPointer<EditVC>(this), added](const QImage&, bool ok) {
            const std::shared_ptr<StickerView> sticker = added.lock();
            if (!ok && editor && sticker)
                editor->withdrawSticker(*sticker);
        });
}

// A sticker whose picture did not load would stay an empty frame: it goes again, as if it had
// never been added, and the user is told.
void EditVC::withdrawSticker(StickerView& sticker)
{
    if (selectedSticker().get() == &sticker)
        deselectAll();
    sticker.removeFromSuperview();
    UndoRedoManager::shared().forgetElementAdded(sticker);
    CommonFunctions::shared().showToast(
        Assets::image(QStringLiteral("failed")), QStringLiteral("failedtogetimage"));
}

void EditVC::applyBackground(const BackgroundImg& background)
{
    const std::shared_ptr<ImageView> view = backgroundView();
    if (!view)
        return;
    const QImage before = view->image();
    ++m_backgroundGeneration; // supersedes a picture still on its way
    const bool direct = background.backgroundTool == BackgroundTools::image
        || background.backgroundTool == BackgroundTools::color;
    view->setAlpha(backgroundOpacity());
    view->setContentMode(ContentMode::ScaleAspectFill);
    m_isTransparentBG = background.backgroundTool == BackgroundTools::transparent;
    if (direct) {
        view->setImageUrl(QUrl());
        view->setImage(background.backgroundImg);
        UndoRedoManager::shared().registerBackgroundImage(view, before);
        return;
    }
    setBackgroundImageFromUrl(view, background.backgroundImgURL, before);
}

// The picture is fetched beside the canvas and set, and recorded for undo, when it arrives
// (at once from the cache), so that redo brings back the picture that was chosen. One that
// arrives after a newer change, an undo or a redo is dropped.
void EditVC::setBackgroundImageFromUrl(
    const std::shared_ptr<ImageView>& background, const QUrl& url, const QImage& oldImage)
{
    const int generation = m_backgroundGeneration;
    std::weak_ptr<ImageView> target = background;
    CanvasImages::fetch(url,
        exportPixels().pixels,
        this,
        [this, generation, target, url, oldImage](const QImage& image, bool ok) {
            const std::shared_ptr<ImageView> view = target.lock();
            if (!view || generation != m_backgroundGeneration)
                return;
            // A picture that does not load leaves the background empty, as a failed load does.
            view->setImage(ok ? image : QImage());
            view->setImageUrl(url);
            UndoRedoManager::shared().registerBackgroundImage(view, oldImage);
        });
}

void EditVC::applyOpacity()
{
    const std::shared_ptr<ImageView> view = backgroundView();
    if (!view)
        return;
    UndoRedoManager::shared().registerOpacity(view, backgroundOpacity());
    view->setAlpha(backgroundOpacity());
}

void EditVC::stickerViewDidRemove(StickerView& stickerView)
{
    registerElementRemoved(stickerView.sharedFromThis());
}

void EditVC::stickerViewDidBeginScale(StickerView&)
{ }

void EditVC::stickerViewDidChangeScale(StickerView&)
{ }

void EditVC::stickerViewDidEndScale(StickerView& stickerView, const QRectF& oldFrame)
{
    UndoRedoManager::shared().registerScale(stickerView.sharedFromThis(), oldFrame);
}

void EditVC::stickerViewDidBeginRotating(StickerView&)
{ }

void EditVC::stickerViewDidChangeRotating(StickerView&)
{ }

void EditVC::stickerViewDidEndRotating(StickerView& stickerView, const QTransform& oldTransform)
{
    UndoRedoManager::shared().registerRotation(stickerView.sharedFromThis(), oldTransform);
}

void EditVC::stickerViewDidBeginMoving(StickerView&)
{ }

void EditVC::stickerViewDidChangeMoving(StickerView&)
{ }

void EditVC::stickerViewDidEndMoving(StickerView& stickerView, const QRectF& oldFrame)
{
    UndoRedoManager::shared().registerMove(stickerView.sharedFromThis(), oldFrame);
}

void EditVC::stickerViewDidBeginFlip(StickerView&)
{ }

void EditVC::stickerViewDidFlip(StickerView& stickerView, const QTransform& oldTransform)
{
    UndoRedoManager::shared().registerFlip(stickerView.sharedFromThis(), oldTransform);
}

void EditVC::stickerViewSelect(StickerView& stickerView)
{
    deselectAll();
    stickerView.setShowEditingHandlers(true);
    m_selectedSticker = stickerView.sharedFromThis();
}

void EditVC::stickerEdit(StickerView& stickerView)
{
    const auto* label = dynamic_cast<const Label*>(stickerView.contentView().get());
    if (!label)
        return;
    VCRoutes::shared().openText(this, true, TextAttributes::editSettingsOf(*label));
}
