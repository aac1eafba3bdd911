#pragma once

#include "editor/backgrounddelegate.h"
#include "editor/canvasstage.h"
#include "editor/canvastags.h"
#include "editor/draftdelegate.h"
#include "editor/enableundoredodelegate.h"
#include "editor/imagedelegate.h"
#include "editor/picturesize.h"
#include "editor/resettemplate.h"
#include "editor/stickerdelegate.h"
#include "editor/stickerviewdelegate.h"
#include "editor/textdelegates.h"
#include "model/appenums.h"
#include "model/imageviewdata.h"
#include "platform/expected.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/viewcontroller.h"
#include "platform/widgets/viewhost.h"
#include "store/datamanager.h"
#include "ui/screeninputs.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DrawingSession;
class ImageView;
class Label;
class StickerView;
class View;

// The editor: the canvas in the middle, the top bar (back, undo, redo, reset, layers,
// download), the tool bar of the five tools and the drawing bar. It opens a template, an AI
// result or a blank size (scaled to fit the screen) or a saved draft (in canvas points), and is
// the one receiver of every tool's and sheet's result and of every element's events. Tools and
// sheets are opened through the router.
class EditVC final : public ViewController,
                     public ScreenInputs<EditorInputs>,
                     public StickerViewDelegate,
                     public TextDelegates,
                     public ImageDelegate,
                     public StickerDelegate,
                     public BackgroundDelegate,
                     public DraftDelegate,
                     public ResetTemplate,
                     public EnableUndoRedoDelegate
{
    Q_OBJECT
public:
    static constexpr int kBackgroundTag = CanvasTags::kBackground;
    // The stage shows this much of itself around a template's canvas.
    static constexpr qreal kCanvasMargin = CanvasStage::kMargin;

    explicit EditVC(QObject* parent = nullptr);
    ~EditVC() override;

    void setInputs(const EditorInputs& inputs) override;

    // --- Inputs and state
    [[nodiscard]] const std::optional<TemplateData>& templateData() const { return m_templateData; }
    [[nodiscard]] bool isDraft() const { return m_isDraft; }
    [[nodiscard]] bool isCustomTemplate() const { return m_isCustomTemplate; }
    [[nodiscard]] bool isTransparentBG() const { return m_isTransparentBG; }
    [[nodiscard]] QSizeF templateSize() const { return m_templateSize; }
    [[nodiscard]] qreal aspectRatio() const { return m_aspectRatio; }
    // The room a template's canvas may take: the canvas area less its margins.
    [[nodiscard]] QSizeF canvasArea() const;
    [[nodiscard]] const std::vector<EditorTools>& tools() const { return m_tools; }
    [[nodiscard]] std::shared_ptr<StickerView> selectedSticker() const
    {
        return m_selectedSticker.lock();
    }

    // --- Outlets (owned by the view)
    [[nodiscard]] QWidget* topView() const { return m_topView; }
    [[nodiscard]] QWidget* bottomView() const { return m_bottomView; }
    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] const std::shared_ptr<View>& editorView() const { return m_editorView; }
    [[nodiscard]] ViewHost* canvasHost() const { return m_canvasHost; }
    [[nodiscard]] CollectionView* editorCollectionView() const { return m_toolBar; }
    [[nodiscard]] QPushButton* backBtn() const { return m_backBtn; }
    [[nodiscard]] QPushButton* undoBtn() const { return m_undoBtn; }
    [[nodiscard]] QPushButton* redoBtn() const { return m_redoBtn; }
    [[nodiscard]] QPushButton* resetBtn() const { return m_resetBtn; }
    [[nodiscard]] QPushButton* layersBtn() const { return m_layersBtn; }
    [[nodiscard]] QPushButton* downloadBtn() const { return m_downloadBtn; }
    [[nodiscard]] QWidget* drawView() const { return m_drawView; }
    [[nodiscard]] QPushButton* drawDoneBtn() const { return m_drawDoneBtn; }
    [[nodiscard]] QPushButton* drawDownButton() const { return m_drawDownBtn; }

    // --- The canvas
    [[nodiscard]] std::shared_ptr<ImageView> backgroundView() const;
    // Hides every element's handles, the edit menu and every button lying on the canvas.
    void deselectAll();
    void selectTool(int index);

    // Canvas build, in this order; each does nothing more than its own step.
    void setupEditorSize();
    void setupBackground();
    void setupElements();

    // Builders and restorers of elements.
    std::shared_ptr<StickerView> addImageElement(
        const QUrl& url, bool select, bool fromURL, const QImage& image, const QRectF& frame);
    std::shared_ptr<StickerView> addTextElement(
        const TextData& settings, bool select, const QRectF& frame);
    void updateTextElement(const TextData& settings);
    std::shared_ptr<StickerView> restoreImageElement(const ViewData& record);
    std::shared_ptr<StickerView> restoreTextElement(const ViewData& record);

    // --- Buttons
    void downloadBtnTapped();
    void layerBtnTapped();
    void undoBtnTapped();
    void redoBtnTapped();
    void resetBtnTapped();
    void backBtnTapped();
    void drawDoneBtnTapped();
    // Changes that leaving would lose: something to undo or redo, while no draft is being
    // saved and the editor is not on its way out.
    [[nodiscard]] bool hasUnsavedChanges() const;
    [[nodiscard]] bool isSavingDraft() const { return m_draftSaving; }
    void performUndoRedo(bool redo);
    // Whether the top bar's undo and redo buttons can be reached (the keys act only then).
    [[nodiscard]] bool isUndoBarReachable() const;
    void showTopView();

    // Drawing (editvcdrawing.cpp).
    void setupDrawing();
    void finishDrawing();
    void drawDownBtn();

    // The export render: the canvas at the template's own pixel size, handed to `done`
    // (editvcexport.cpp). False once the app is quitting: nothing is drawn.
    bool renderExportImage(std::function<void(const QImage& image)> done);
    // The scale from canvas points to export pixels.
    [[nodiscard]] qreal exportScale() const;
    // Pixels per canvas point for a picture made on the canvas (a drawing): as many as the
    // export uses, or the screen when it shows more.
    [[nodiscard]] qreal pictureScale() const;

    // --- EnableUndoRedoDelegate
    void updateUndoRedoButtons() override;
    // --- TextDelegates, ImageDelegate, StickerDelegate, BackgroundDelegate
    void didFinishText(const TextData& textData, bool isEdit) override;
    void addPickedImage(const QImage& image) override;
    void addSticker(const QUrl& url) override;
    void applyBackground(const BackgroundImg& background) override;
    void applyOpacity() override;
    // --- DraftDelegate, ResetTemplate
    void saveDraft() override;
    void exitEditor() override;
    void resetTemplate() override;

    // --- StickerViewDelegate
    void stickerViewDidRemove(StickerView& stickerView) override;
    void stickerViewDidBeginScale(StickerView& stickerView) override;
    void stickerViewDidChangeScale(StickerView& stickerView) override;
    void stickerViewDidEndScale(StickerView& stickerView, const QRectF& oldFrame) override;
    void stickerViewDidBeginRotating(StickerView& stickerView) override;
    void stickerViewDidChangeRotating(StickerView& stickerView) override;
    void stickerViewDidEndRotating(
        StickerView& stickerView, const QTransform& oldTransform) override;
    void stickerViewDidBeginMoving(StickerView& stickerView) override;
    void stickerViewDidChangeMoving(StickerView& stickerView) override;
    void stickerViewDidEndMoving(StickerView& stickerView, const QRectF& oldFrame) override;
    void stickerViewDidBeginFlip(StickerView& stickerView) override;
    void stickerViewDidFlip(StickerView& stickerView, const QTransform& oldTransform) override;
    void stickerViewSelect(StickerView& stickerView) override;
    void stickerEdit(StickerView& stickerView) override;

signals:
    // A draft save handed to the worker has ended: stored, or failed (and said so).
    void draftSaveEnded(bool stored);

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    void buildTopBar(QWidget* page);
    void buildToolBar(QWidget* page);
    void buildDrawBar(QWidget* page);
    void buildCanvasArea(QWidget* page);
    void prepareScreen();
    void prepareForEditing();
    void buildCanvas();
    // The export's pixel size, the canvas laid out first (editvcexport.cpp).
    [[nodiscard]] PictureSize::Fitted exportPixels();
    // Readies the app's worker for the canvas's export (ViewPainter::readyWorkerFor).
    void readyWorkerForExport();
    void setCanvasSize(QSizeF size);
    void leaveEditor();
    void addElementOnTop(const std::shared_ptr<StickerView>& element, bool select);
    [[nodiscard]] std::shared_ptr<StickerView> makeElement(const std::shared_ptr<View>& content);
    // A new element from its content: everything else deselected, framed, on top, and
    // (when selected) undoable.
    std::shared_ptr<StickerView> addNewElement(
        const std::shared_ptr<View>& content, bool select, const QRectF& frame);
    // A draft's element from its content: unselected, placed as the record says, on top.
    std::shared_ptr<StickerView> addRestoredElement(
        const std::shared_ptr<View>& content, const ViewData& record);
    void placeRestoredElement(StickerView& element, const ViewData& record);
    void registerElementAdded(const std::shared_ptr<StickerView>& element);
    void registerElementRemoved(const std::shared_ptr<StickerView>& element);
    void withdrawSticker(StickerView& sticker);
    void setBackgroundImageFromUrl(
        const std::shared_ptr<ImageView>& background, const QUrl& url, const QImage& oldImage);
    void showSaveFailure(const QString& messageKey);
    [[nodiscard]] QSize previewPixelSize() const;
    // While a draft is saved, or its stored pictures are read, the screen shows the loader and
    // takes no input.
    void setDraftSaving(bool saving);
    void setDraftReading(bool reading);
    void holdInputWhileBusy();
    [[nodiscard]] bool isDraftBusy() const { return m_draftSaving || m_draftReading; }
    // A draft's stored picture is decoded off the interface thread: the view shows it once it
    // is read (editvc_draftpictures.cpp).
    void queueDraftPicture(
        const std::shared_ptr<ImageView>& view, const std::optional<ImageViewData>& data);
    void readDraftPictures();
    void draftPictureRead(
        int generation, const std::weak_ptr<ImageView>& view, const Expected<QImage>& picture);
    void draftCommitted(DataManager::DraftSaveResult result);
    // The editor's drawing, made on first use and kept with the screen.
    [[nodiscard]] DrawingSession& drawingSession();
    void leaveDrawingMode();

    std::optional<TemplateData> m_templateData;
    bool m_isDraft = false;
    QList<ViewData> m_draftData;
    ObjectID m_draftObjectID;
    bool m_isCustomTemplate = false;
    bool m_isTransparentBG = false;

    std::vector<EditorTools> m_tools { EditorTools::text,
        EditorTools::sticker,
        EditorTools::bg,
        EditorTools::image,
        EditorTools::draw };
    QSizeF m_templateSize;
    qreal m_aspectRatio = 1.0;
    std::weak_ptr<StickerView> m_selectedSticker;
    bool m_canvasBuilt = false;
    bool m_observing = false;
    // Counts background changes, undo and redo: a picture that arrives after any of them is
    // no longer the change the user asked for.
    int m_backgroundGeneration = 0;

    QPointer<QWidget> m_topView;
    QPointer<QWidget> m_bottomView;
    QPointer<QWidget> m_mainView;
    QPointer<ViewHost> m_canvasHost;
    std::shared_ptr<CanvasStage> m_stage;
    std::shared_ptr<View> m_editorView;
    QPointer<CollectionView> m_toolBar;
    QPointer<QPushButton> m_backBtn;
    QPointer<QPushButton> m_undoBtn;
    QPointer<QPushButton> m_redoBtn;
    QPointer<QPushButton> m_resetBtn;
    QPointer<QPushButton> m_layersBtn;
    QPointer<QPushButton> m_downloadBtn;
    bool m_exportRendering = false;
    bool m_draftSaving = false;
    bool m_leaving = false;
    bool m_draftReading = false;
    struct DraftPicture
    {
        std::weak_ptr<ImageView> view;
        QByteArray bytes;
    };
    std::vector<DraftPicture> m_draftPictures; // queued while the canvas is built
    int m_draftReadGeneration = 0;
    int m_draftPicturesLeft = 0;
    QPointer<QWidget> m_drawView;
    QPointer<QPushButton> m_drawDoneBtn;
    QPointer<QPushButton> m_drawDownBtn;
    DrawingSession* m_drawingSession = nullptr; // a child of this screen
};
