// The canvas build and the element builders and restorers of the editor.
#include "editor/canvasimages.h"
#include "editor/canvaslayout.h"
#include "editor/canvasstage.h"
#include "editor/configuration.h"
#include "editor/draftcapture.h"
#include "editor/editorfonts.h"
#include "editor/editvc.h"
#include "editor/stickerview.h"
#include "editor/textattributes.h"
#include "editor/undoredomanager.h"
#include "model/colortext.h"
#include "model/textinfo.h"
#include "platform/assets.h"
#include "platform/documentpaths.h"
#include "platform/log.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/widgets/viewhost.h"
#include "services/fontmanager.h"

#include <cmath>

namespace {
// Larger than any canvas: a stored size beyond it is damage, not a design.
constexpr qreal kLargestSide = 100000.0;

// Accepts a size only when both sides are finite, non-negative and at most kLargestSide. For
// example, (400, 300) passes, while (NaN, 10), (-1, 10) and (200000, 5) are each refused.
bool isUsableSize(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() >= 0
        && size.height() >= 0 && size.width() <= kLargestSide && size.height() <= kLargestSide;
}

// Unlike sizes, negative coordinates pass, because an element may sit partly off the canvas. Only
// non-finite values or coordinates beyond kLargestSide either way are refused.
bool isUsablePoint(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y())
        && std::abs(point.x()) <= kLargestSide && std::abs(point.y()) <= kLargestSide;
}

// Builds a fresh configuration on every call, so no element shares one with another. setupElements
// also reads contentInset from it to grow design boxes by the same inset the elements use.
std::shared_ptr<Configuration> elementConfiguration()
{
    auto configuration = std::make_shared<Configuration>();
    configuration->borderWidth = 2.0;
    configuration->boarderColor = Assets::color(QStringLiteral("AccentColor"));
    configuration->insetMarging = 0;
    return configuration;
}

// A draft names fonts that may have been downloaded for a template: register that file when
// it is in the fonts folder. Only a plain file name inside that folder is ever looked at.
void makeDraftFontAvailable(const QString& fontName)
{
    // Returns early when EditorFonts already yields a font for this name, so an already known font
    // is never registered twice.
    if (EditorFonts::font(fontName, 0))
        return;
    const QString fileName = fontName + QStringLiteral(".ttf");
    // The file name is the font name plus ".ttf". It must be a safe name and have a path in the
    // fonts folder before the font manager is asked about it.
    if (!DocumentPaths::isSafeName(fileName) || !DocumentPaths::fontFilePath(fileName)) {
        logLine(QStringLiteral("Refused the font name of a draft layer; using the fallback font."));
        return;
    }
    FontManager& fonts = FontManager::shared();
    const std::optional<QUrl> local = fonts.localFontURL(fileName);
    // Without a local copy the name stays unregistered and the label is styled with whatever
    // EditorFonts resolves.
    if (!local) {
        logLine(QStringLiteral("Font file not found locally. Proceeding to download."));
        return;
    }
    // The font cache is cleared only after a successful registration, so later lookups can find
    // the new font.
    if (fonts.registerFont(*local))
        EditorFonts::clearCache();
}

// The first usable size that a record stores in `field`.
std::optional<QSizeF> firstUsableSize(
    const QList<ViewData>& records, std::optional<QSizeF> ViewData::*field)
{
    // Unusable values are skipped rather than ending the search. For example, records holding
    // (NaN, 10) and then (400, 300) yield (400, 300).
    for (const ViewData& record : records) {
        const std::optional<QSizeF>& size = record.*field;
        if (size && isUsableSize(*size))
            return size;
    }
    return std::nullopt;
}

const ViewData* firstBackgroundRecord(const QList<ViewData>& records)
{
    // The pointer points into `records` and is valid only while that list is unchanged.
    for (const ViewData& record : records) {
        if (record.isBackgroundImage)
            return &record;
    }
    return nullptr;
}
} // namespace

QSizeF EditVC::canvasArea() const
{
    // Before the host exists the area is empty. Each side is clamped at zero, so a host narrower
    // than twice the margin gives width 0, not a negative one.
    if (!m_canvasHost)
        return QSizeF();
    const QSizeF host(m_canvasHost->size());
    return QSizeF(std::max(0.0, host.width() - 2 * kCanvasMargin),
        std::max(0.0, host.height() - 2 * kCanvasMargin));
}

void EditVC::setCanvasSize(QSizeF size)
{
    // Requires m_stage to have been created; the stage owns the canvas geometry.
    m_stage->setCanvasSize(size);
}

void EditVC::setupEditorSize()
{
    // A draft's sizes are already in canvas points, so nothing is scaled and m_aspectRatio keeps
    // its value. The canvas takes the background's frame size, else the first usable stored canvas
    // size, else 0×0.
    if (m_isDraft) {
        if (const std::optional<QSizeF> stored =
                firstUsableSize(m_draftData, &ViewData::templateSize))
            m_templateSize = *stored;
        // A canvas without a background still knows its size when this app saved it.
        const ViewData* background = firstBackgroundRecord(m_draftData);
        const QSizeF size = background
            ? background->frame.size()
            : firstUsableSize(m_draftData, &ViewData::canvasSize).value_or(QSizeF(0, 0));
        // A background frame can be damaged too; an unusable one gives a 0×0 canvas rather than a
        // huge or non-finite one.
        setCanvasSize(isUsableSize(size) ? size : QSizeF(0, 0));
        return;
    }
    // A template is fitted to the live canvas area, so both views must already exist.
    if (!m_mainView || !m_canvasHost)
        return;
    // When CanvasLayout gives no ratio, the canvas size and m_aspectRatio are left as they were.
    const std::optional<qreal> ratio = CanvasLayout::fitRatio(m_templateSize, canvasArea());
    if (!ratio)
        return;
    // For example, a ratio of 0.5 turns a 1080×1920 template into a 540×960 canvas, and every
    // template frame is later scaled by that same ratio.
    m_aspectRatio = *ratio;
    setCanvasSize(m_templateSize * *ratio);
    // Lays the stage out at once, so the background and elements built next are placed against the
    // new canvas size.
    m_stage->layoutIfNeeded();
}

void EditVC::setupBackground()
{
    auto background = std::make_shared<ImageView>();
    background->setName(QStringLiteral("backgroundView"));
    // The tag marks this view as the background among the canvas's subviews.
    background->setTag(kBackgroundTag);
    background->setContentMode(ContentMode::ScaleToFill);
    if (m_isDraft) {
        const ViewData* record = firstBackgroundRecord(m_draftData);
        // A draft without a background record gets no background view at all.
        if (!record)
            return;
        background->setFrame(record->frame);
        // The stored bytes are only queued here; readDraftPictures decodes them once the canvas is
        // built.
        queueDraftPicture(background, record->imageData);
        // The picture's opacity and a hiding by the layers sheet come back; a hiding that
        // only left the background out of a see-through draft does not.
        background->setAlpha(record->alpha);
        if (!m_isTransparentBG)
            background->setHidden(record->isHidden);
    } else {
        // A template's first image is its background; the remaining images become elements in
        // setupElements.
        if (!m_templateData || m_templateData->images.isEmpty())
            return;
        const ImageInfo& first = m_templateData->images.first();
        background->setFrame(CanvasLayout::imageFrame(first, m_aspectRatio));
        // The picture is loaded for the export's pixel size, so the export is not limited by the
        // screen's scale.
        CanvasImages::load(background, first.imageSrc, exportPixels().pixels);
    }
    // Index 0 puts the background beneath every element, whatever was added before it.
    m_editorView->insertSubview(background, 0);
}

void EditVC::setupElements()
{
    // Each record is added on top in stored order, so the draft's order becomes the stacking
    // order. Any record that is neither a background nor an image is rebuilt as text.
    if (m_isDraft) {
        for (const ViewData& record : std::as_const(m_draftData)) {
            if (record.isBackgroundImage)
                continue;
            if (record.isImage)
                restoreImageElement(record);
            else
                restoreTextElement(record);
        }
        return;
    }
    if (!m_templateData)
        return;
    // A design's box is its element's content: the element grows around it by its handle
    // inset, so that pictures and texts fill what the design measured for them, line up with
    // each other and export at their design size whatever the canvas's scale.
    const QMarginsF inset = elementConfiguration()->contentInset();
    const QList<ImageInfo>& images = m_templateData->images;
    // Starts at 1 because image 0 is the background.
    for (qsizetype i = 1; i < images.size(); ++i) {
        // Template elements are unselected, and so they are not registered with undo: resetting or
        // undoing never removes them one by one.
        addImageElement(images.at(i).imageSrc,
            false,
            true,
            QImage(),
            CanvasLayout::imageFrame(images.at(i), m_aspectRatio) + inset);
    }
    // Texts are added after all images, so every text stacks above every picture.
    for (const TextInfo& text : std::as_const(m_templateData->texts)) {
        addTextElement(CanvasLayout::textSettings(text, m_aspectRatio),
            false,
            CanvasLayout::textFrame(text, m_aspectRatio) + inset);
    }
}

std::shared_ptr<StickerView> EditVC::makeElement(const std::shared_ptr<View>& content)
{
    // Setting the delegate routes every move, scale, rotate, flip, select, edit and remove event
    // of the element back to this editor.
    auto element = StickerView::create(content, elementConfiguration());
    element->setDelegate(this);
    return element;
}

void EditVC::addElementOnTop(const std::shared_ptr<StickerView>& element, bool select)
{
    // addSubview places the element above all others. Only a selected, user-made element is
    // registered with undo.
    m_editorView->addSubview(element);
    if (select)
        registerElementAdded(element);
}

std::shared_ptr<StickerView> EditVC::addNewElement(
    const std::shared_ptr<View>& content, bool select, const QRectF& frame)
{
    // Deselecting first leaves the new element as the only one that may show handles.
    deselectAll();
    auto element = makeElement(content);
    element->setShowEditingHandlers(select);
    element->setFrame(frame);
    addElementOnTop(element, select);
    return element;
}

std::shared_ptr<StickerView> EditVC::addImageElement(
    const QUrl& url, bool select, bool fromURL, const QImage& image, const QRectF& frame)
{
    auto content = std::make_shared<ImageView>();
    content->setContentMode(ContentMode::ScaleToFill);
    if (fromURL)
        CanvasImages::load(content, url, exportPixels().pixels);
    else
        content->setImage(image);
    return addNewElement(content, select, frame);
}

std::shared_ptr<StickerView> EditVC::addTextElement(
    const TextData& settings, bool select, const QRectF& frame)
{
    auto label = std::make_shared<Label>();
    // NewText differs from the EditOrRestore rule used for restored and edited texts.
    TextAttributes::apply(*label, settings, TextAttributes::FontRule::NewText);
    return addNewElement(label, select, frame);
}

void EditVC::placeRestoredElement(StickerView& element, const ViewData& record)
{
    // The frame is set first. For a rotated element the stored bounds and centre then replace the
    // size it implies, because an upright box is larger than the element itself.
    element.setFrame(record.frame);
    if (!record.backgroundColor.isEmpty())
        element.setBackgroundColor(colorFromHex(record.backgroundColor));
    element.setAlpha(record.alpha);
    element.setHidden(record.isHidden);
    // The upright box of a rotated element is larger than the element: its own size and
    // centre, where this app stored them, bring it back exactly.
    if (record.boundsSize && record.center && isUsableSize(*record.boundsSize)
        && isUsablePoint(*record.center)) {
        element.setBounds(QRectF(QPointF(0, 0), *record.boundsSize));
        element.setCenter(*record.center);
    } else if (!record.transform.isIdentity()) {
        // An older draft: the element's own size follows from its box and its rotation.
        const std::optional<CanvasLayout::Geometry> geometry =
            CanvasLayout::untransformedGeometry(record.frame, record.transform);
        if (geometry && isUsableSize(geometry->size) && isUsablePoint(geometry->center)) {
            element.setBounds(QRectF(QPointF(0, 0), geometry->size));
            element.setCenter(geometry->center);
        }
    }
    // The transform is applied last, after bounds and centre, so rotation turns the element about
    // its restored centre.
    element.setTransform(record.transform);
    // A flip or other content transform is restored only when it was stored and the element has a
    // content view.
    if (record.contentTransform && element.contentView())
        element.contentView()->setTransform(*record.contentTransform);
}

std::shared_ptr<StickerView> EditVC::addRestoredElement(
    const std::shared_ptr<View>& content, const ViewData& record)
{
    // Restored elements are unselected and are not registered with undo, so reopening a draft
    // starts with an empty history.
    auto element = makeElement(content);
    element->setShowEditingHandlers(false);
    placeRestoredElement(*element, record);
    m_editorView->addSubview(element);
    return element;
}

std::shared_ptr<StickerView> EditVC::restoreImageElement(const ViewData& record)
{
    auto content = std::make_shared<ImageView>();
    content->setContentMode(ContentMode::ScaleToFill);
    // A record with a source URL is loaded from that URL; otherwise its stored bytes, if any, are
    // queued for decoding.
    const std::optional<QUrl> source =
        record.imageData ? record.imageData->imageSrc : std::optional<QUrl>();
    if (source)
        CanvasImages::load(content, *source, exportPixels().pixels);
    else
        queueDraftPicture(content, record.imageData);
    return addRestoredElement(content, record);
}

std::shared_ptr<StickerView> EditVC::restoreTextElement(const ViewData& record)
{
    // The font is made available before styling, so TextAttributes can resolve the stored font
    // name.
    const TextData settings = draftTextSettings(record.labelData);
    makeDraftFontAvailable(settings.fontName);
    auto label = std::make_shared<Label>();
    TextAttributes::apply(*label, settings, TextAttributes::FontRule::EditOrRestore);
    return addRestoredElement(label, record);
}

void EditVC::registerElementAdded(const std::shared_ptr<StickerView>& element)
{
    // Recording the element with the shared manager lets undo remove it from m_editorView and redo
    // put it back.
    UndoRedoManager::shared().registerElementAdded(m_editorView, element);
}

void EditVC::registerElementRemoved(const std::shared_ptr<StickerView>& element)
{
    UndoRedoManager::shared().registerElementRemoved(m_editorView, element);
}
