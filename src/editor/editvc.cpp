/*
 * Runs the editor screen: a white page with a top bar of icon buttons, the canvas area in the
 * middle and a bottom bar that shows either the horizontal tool collection or, while drawing, the
 * drawing bar in the same frame. The canvas is a shared View inside a CanvasStage hosted by a
 * ViewHost, and a tap on the stage deselects everything. Inputs come through setInputs before the
 * view loads, the canvas is built once on first appearance, and the screen makes itself the
 * delegate of the shared UndoRedoManager to keep its undo, redo and reset buttons in step. Tool
 * and top-bar taps mostly go to VCRoutes, which opens the matching screen.
 */
#include "editor/editvc.h"

#include "editor/canvaslayout.h"
#include "editor/canvasstage.h"
#include "editor/editmenu.h"
#include "editor/editorbuttons.h"
#include "editor/editorcell.h"
#include "editor/stickerview.h"
#include "editor/undoredomanager.h"
#include "platform/localizer.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/mirroredplacement.h"
#include "platform/ui/window.h"
#include "platform/view/button.h"
#include "platform/view/imageview.h"
#include "platform/widgets/viewhost.h"
#include "ui/appconstants.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace {
constexpr int kTopBarHeight = 60;
constexpr int kToolBarHeight = 92;
constexpr int kBarInset = 12;
constexpr int kButtonGap = 2;
constexpr qreal kPanelRadius = 15;
// The canvas's size before a build gives it one.
const QSizeF kInitialCanvasSize(300, 300);
const QColor kPageColor(Qt::white);
const QColor kPanelBorder(0, 0, 0, 26); // black at alpha 0.1

void fillBackground(QWidget* widget, const QColor& color)
{
    // A plain QWidget paints its palette's Window colour only with auto-fill on.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

QWidget* panel(QWidget* parent, const QString& objectName)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(objectName);
    fillBackground(widget, kPageColor);
    return widget;
}
} // namespace

EditVC::EditVC(QObject* parent)
    : ViewController(parent)
    , m_editorView(std::make_shared<View>(QRectF(QPointF(0, 0), kInitialCanvasSize)))
{
    setObjectName(QStringLiteral("EditVC"));
    m_editorView->setName(QStringLiteral("editorView"));
    m_editorView->setClipsToBounds(true);
    m_stage = std::make_shared<CanvasStage>(m_editorView);
    m_stage->setCanvasSize(kInitialCanvasSize);
    // A tap on the stage clears every selection and the shared edit menu.
    m_stage->setTapAction([this] { deselectAll(); });
}

EditVC::~EditVC()
{
    // Also drops the hideTopView observer, whose callback captures this.
    NotificationCenter::defaultCenter().removeObserver(this);
    // The shared menu must not stay on a canvas that goes away with this screen.
    if (EditMenu::shared()->superview() == m_editorView.get())
        EditMenu::shared()->hideMenu();
}

void EditVC::setInputs(const EditorInputs& inputs)
{
    // Only stored: prepareScreen reads the template in viewDidLoad and buildCanvas runs on first
    // appearance, so inputs set after those steps have no effect.
    m_templateData = inputs.templateData;
    m_isDraft = inputs.isDraft;
    m_draftData = inputs.draftData;
    m_draftObjectID = inputs.draftObjectID;
    m_isCustomTemplate = inputs.isCustomTemplate;
    m_isTransparentBG = inputs.isTransparentBG;
}

std::unique_ptr<QWidget> EditVC::loadView()
{
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("editorPage"));
    fillBackground(page.get(), kPageColor);
    // The canvas area is created first, so the bars, later siblings, are stacked above it.
    buildCanvasArea(page.get());
    buildTopBar(page.get());
    buildToolBar(page.get());
    buildDrawBar(page.get());
    return page;
}

void EditVC::buildTopBar(QWidget* page)
{
    m_topView = panel(page, QStringLiteral("topView"));
    using EditorButtons::iconButton;
    using EditorButtons::IconDirection;
    // Back, undo and redo point along the reading direction and are mirrored in a right-to-left
    // interface.
    m_backBtn = iconButton(
        m_topView, QStringLiteral("backBtn"), QStringLiteral("back"), IconDirection::Reading);
    m_undoBtn = iconButton(
        m_topView, QStringLiteral("undoBtn"), QStringLiteral("undo"), IconDirection::Reading);
    m_redoBtn = iconButton(
        m_topView, QStringLiteral("redoBtn"), QStringLiteral("redo"), IconDirection::Reading);
    m_resetBtn = iconButton(m_topView, QStringLiteral("resetBtn"), QStringLiteral("reset"));
    m_layersBtn = iconButton(m_topView, QStringLiteral("layersBtn"), QStringLiteral("layers"));
    m_downloadBtn = EditorButtons::accentButton(
        m_topView, QStringLiteral("downloadBtn"), QStringLiteral("download"));
    connect(m_backBtn, &QPushButton::clicked, this, &EditVC::backBtnTapped);
    connect(m_undoBtn, &QPushButton::clicked, this, &EditVC::undoBtnTapped);
    connect(m_redoBtn, &QPushButton::clicked, this, &EditVC::redoBtnTapped);
    connect(m_resetBtn, &QPushButton::clicked, this, &EditVC::resetBtnTapped);
    connect(m_layersBtn, &QPushButton::clicked, this, &EditVC::layerBtnTapped);
    connect(m_downloadBtn, &QPushButton::clicked, this, &EditVC::downloadBtnTapped);
}

void EditVC::buildCanvasArea(QWidget* page)
{
    m_mainView = new QWidget(page);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    fillBackground(m_mainView, CanvasStage::kStageColor);
    m_canvasHost = new ViewHost(m_mainView);
    m_canvasHost->setObjectName(QStringLiteral("canvasHost"));
    m_canvasHost->setRootView(m_stage);
}

void EditVC::buildToolBar(QWidget* page)
{
    m_bottomView = panel(page, QStringLiteral("bottomView"));
    m_toolBar = new CollectionView(m_bottomView);
    m_toolBar->setObjectName(QStringLiteral("editorCollectionView"));
    m_toolBar->setScrollDirection(ScrollDirection::Horizontal);
    // Items stand 8 px apart along the horizontal scroll, with 4 px at each end.
    m_toolBar->layout().minimumLineSpacing = 8;
    m_toolBar->layout().minimumInteritemSpacing = 0;
    m_toolBar->layout().sectionInset = QMarginsF(4, 0, 4, 0);
    m_toolBar->setFrameShape(QFrame::NoFrame);
    // Count and size read m_tools and the bar's width at each reload, so reloadData picks up a new
    // width.
    m_toolBar->setItemCount([this] { return static_cast<int>(m_tools.size()); });
    m_toolBar->setItemSize([this](int) {
        return CanvasLayout::toolItemSize(
            QSizeF(m_toolBar->size()), static_cast<int>(m_tools.size()));
    });
    m_toolBar->setCellBuilder([this](int index) -> QWidget* {
        auto* cell = new EditorCell;
        const EditorTools tool = m_tools.at(static_cast<std::size_t>(index));
        // 26 px, the icon height EditorCell lays out.
        cell->setIcon(EditorButtons::tinted(iconName(tool), QColor(0x1F, 0x1F, 0x29), 26));
        cell->setText(localized(rawValue(tool)));
        return cell;
    });
    m_toolBar->setOnSelect([this](int index) { selectTool(index); });
}

void EditVC::buildDrawBar(QWidget* page)
{
    m_drawView = panel(page, QStringLiteral("drawView"));
    // Hidden until drawing starts; it takes the tool bar's frame.
    m_drawView->hide();
    m_drawDownBtn = EditorButtons::iconButton(
        m_drawView, QStringLiteral("drawDownBtn"), QStringLiteral("down"));
    m_drawDoneBtn = EditorButtons::accentButton(
        m_drawView, QStringLiteral("drawDoneBtn"), QStringLiteral("check"));
    auto* title = new QLabel(localized(QStringLiteral("draw")), m_drawView);
    title->setObjectName(QStringLiteral("drawTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    connect(m_drawDownBtn, &QPushButton::clicked, this, &EditVC::drawDownBtn);
    connect(m_drawDoneBtn, &QPushButton::clicked, this, &EditVC::drawDoneBtnTapped);
    setReturnKeyButton(m_drawDoneBtn); // shown, and so pressed by Return, only while drawing
}

void EditVC::viewDidLoad()
{
    // The desktop's undo and redo keys do what the bar's buttons do, where those can be reached.
    auto* undoKey = new QShortcut(QKeySequence::Undo, view());
    // The shortcut lives on the page, and the reachability check keeps it inert while a sheet, a
    // drawing or a draft save has the screen.
    connect(undoKey, &QShortcut::activated, this, [this] {
        if (isUndoBarReachable())
            performUndoRedo(false);
    });
    auto* redoKey = new QShortcut(QKeySequence::Redo, view());
    connect(redoKey, &QShortcut::activated, this, [this] {
        if (isUndoBarReachable())
            performUndoRedo(true);
    });
    prepareScreen();
}

void EditVC::prepareScreen()
{
    prepareForEditing();
    // A screen without template data gets a zero template size.
    m_templateSize = m_templateData ? QSizeF(m_templateData->templateInfo.templateWidth,
                         m_templateData->templateInfo.templateHeight)
                                    : QSizeF(0, 0);
    // m_observing keeps a second call from adding a second observer.
    if (!m_observing) {
        NotificationCenter::defaultCenter().addObserver(
            this, QString(NotificationName::hideTopView), [this](const auto&) { showTopView(); });
        m_observing = true;
    }
}

// The undo stack belongs to the editor on display: emptied, and its buttons follow it.
void EditVC::prepareForEditing()
{
    UndoRedoManager& undo = UndoRedoManager::shared();
    undo.setDelegate(this);
    // Clears whatever history an earlier editor left in the shared stack.
    undo.undoManager().removeAllActions();
    updateUndoRedoButtons();
}

void EditVC::viewDidAppear(Animated animated)
{
    Q_UNUSED(animated);
    // Once per screen: a screen that appears again (after a full-screen sheet) keeps its
    // canvas; only reset builds it anew.
    if (m_canvasBuilt)
        return;
    m_canvasBuilt = true;
    buildCanvas();
}

void EditVC::buildCanvas()
{
    // Run in this order, beginning with layoutIfNeeded so that the later steps see laid-out sizes
    // rather than the starting 300×300.
    layoutIfNeeded();
    setupEditorSize();
    setupBackground();
    setupElements();
    readDraftPictures();
    readyWorkerForExport();
}

void EditVC::layoutSubviews()
{
    QWidget* page = viewIfLoaded();
    if (!page)
        return;
    const int width = page->width();
    const int height = page->height();
    const Window* window = Window::of(page);
    // Both insets are 0 when the page is not in a Window.
    const int safeTop = window ? window->safeAreaInsets().top() : 0;
    const int safeBottom = window ? window->safeAreaInsets().bottom() : 0;
    const int top = safeTop + kTopBarHeight;
    const int barHeight = kToolBarHeight + safeBottom;
    m_topView->setGeometry(0, 0, width, top);
    // The bars are laid out left to right and mirrored in a right-to-left interface.
    const auto place = [](QWidget* button, int x, int y) {
        placeMirrored(button, QRect(QPoint(x, y), button->size()));
    };
    // Centres the 40 px buttons in the 60 px bar: safeTop + 10.
    const int buttonTop = safeTop + (kTopBarHeight - EditorButtons::kSide) / 2;
    place(m_backBtn, kBarInset - 4, buttonTop);
    // The right-hand cluster runs right to left: on a 390 px page download sits at 338, then
    // layers at 290 (42 + 6 further left), reset at 248, redo at 206 and undo at 164.
    int x = width - kBarInset - EditorButtons::kSide;
    for (QPushButton* button : { m_downloadBtn.data(),
             m_layersBtn.data(),
             m_resetBtn.data(),
             m_redoBtn.data(),
             m_undoBtn.data() }) {
        place(button, x, buttonTop);
        x -= EditorButtons::kSide + kButtonGap;
        if (button == m_downloadBtn)
            x -= 6; // the export button stands a little apart
    }
    const QRect bar(0, height - barHeight, width, barHeight);
    m_bottomView->setGeometry(bar);
    m_drawView->setGeometry(bar);
    // 4 px in at the sides and 6 px from the top and bottom of the 92 px bar, so 80 px high.
    const QRect toolBarFrame(4, 6, width - 8, kToolBarHeight - 12);
    // Reloading only on a new frame, or while the bar is still empty, keeps other layout passes
    // from rebuilding every cell.
    if (m_toolBar->geometry() != toolBarFrame || m_toolBar->numberOfItems() == 0) {
        m_toolBar->setGeometry(toolBarFrame);
        m_toolBar->reloadData(); // the items' width follows the bar's
    }
    // (92 − 40) / 2 = 26 px from the bar's top.
    const int drawTop = (kToolBarHeight - EditorButtons::kSide) / 2;
    place(m_drawDownBtn, kBarInset + 4, drawTop);
    place(m_drawDoneBtn, width - kBarInset - 4 - EditorButtons::kSide, drawTop);
    // Between the two buttons, centred: laid over them it would take their clicks.
    const int titleInset = kBarInset + 4 + EditorButtons::kSide;
    // With an inset of 12 + 4 + 40 = 56, a 390 px page gives the title 56–334; narrower pages
    // clamp its width at 0.
    if (auto* title = m_drawView->findChild<QLabel*>(QStringLiteral("drawTitle")))
        title->setGeometry(
            titleInset, drawTop, std::max(0, width - 2 * titleInset), EditorButtons::kSide);
    // The border and rounding are applied on each layout pass, so they follow the bars' new sizes.
    for (QWidget* roundedPanel : { m_bottomView.data(), m_drawView.data() })
        addTopRoundedBorder(roundedPanel,
            RectCorner::TopLeft | RectCorner::TopRight,
            kPanelBorder,
            kPanelRadius,
            1);
    // The canvas area reaches under the rounded corners of the tool bar.
    m_mainView->setGeometry(0, top, width, height - top - barHeight + int(kPanelRadius));
    // Example: an 844 px page with insets 47 and 34 gives top 107 and a 126 px bar; the area is
    // 626 high and the host 611, ending at 718, where the bar begins.
    m_canvasHost->setGeometry(0, 0, m_mainView->width(), m_mainView->height() - int(kPanelRadius));
    // Raised because the canvas area overlaps the bars by the 15 px corner radius.
    m_bottomView->raise();
    m_drawView->raise();
}

void EditVC::updateUndoRedoButtons()
{
    if (!isViewLoaded())
        return;
    UndoManager& undo = UndoRedoManager::shared().undoManager();
    m_undoBtn->setEnabled(undo.canUndo());
    m_redoBtn->setEnabled(undo.canRedo());
    // Reset is enabled exactly when there is something to undo.
    m_resetBtn->setEnabled(undo.canUndo());
}

std::shared_ptr<ImageView> EditVC::backgroundView() const
{
    // The first subview with the background tag; null when none has it or it is not an ImageView.
    for (const auto& subview : m_editorView->subviews()) {
        if (subview->tag() == kBackgroundTag)
            return std::dynamic_pointer_cast<ImageView>(subview);
    }
    return nullptr;
}

void EditVC::deselectAll()
{
    // A copy, as removeFromSuperview changes the list while it is walked.
    const auto subviews = m_editorView->subviews();
    for (const auto& subview : subviews) {
        // Elements lose their handles, while Button subviews are removed from the canvas.
        if (auto* element = dynamic_cast<StickerView*>(subview.get()))
            element->setShowEditingHandlers(false);
        else if (dynamic_cast<Button*>(subview.get()))
            subview->removeFromSuperview();
    }
    if (EditMenu::shared()->superview() == m_editorView.get())
        EditMenu::shared()->hideMenu();
}

void EditVC::selectTool(int index)
{
    // Ignored while a draft is busy or for an index outside the tools.
    if (isDraftBusy() || index < 0 || index >= static_cast<int>(m_tools.size()))
        return;
    deselectAll();
    VCRoutes& routes = VCRoutes::shared();
    switch (m_tools.at(static_cast<std::size_t>(index))) {
    case EditorTools::text:
        routes.openText(this, false, std::nullopt);
        break;
    case EditorTools::sticker:
        routes.openSticker(this);
        break;
    case EditorTools::bg:
        // The top bar stays hidden until a hideTopView notification calls showTopView.
        m_topView->hide();
        routes.openBackground(this);
        break;
    case EditorTools::image:
        routes.openImageSource(this);
        break;
    case EditorTools::draw:
        setupDrawing(); // swaps the top bar for the drawing bar
        break;
    }
}

void EditVC::showTopView()
{
    if (m_topView)
        m_topView->show();
}

void EditVC::layerBtnTapped()
{
    VCRoutes::shared().openLayers(m_editorView);
}

// A sheet over the editor, a drawing (which hides the top bar) or a draft being saved keeps the
// bar out of reach.
bool EditVC::isUndoBarReachable() const
{
    return !isDraftBusy() && !presentedViewController() && m_topView && !m_topView->isHidden();
}

void EditVC::undoBtnTapped()
{
    performUndoRedo(false);
}

void EditVC::redoBtnTapped()
{
    performUndoRedo(true);
}

void EditVC::performUndoRedo(bool redo)
{
    UndoManager& undo = UndoRedoManager::shared().undoManager();
    // Nothing happens, not even the generation bump, when there is nothing to undo or redo.
    if (redo ? !undo.canRedo() : !undo.canUndo())
        return;
    ++m_backgroundGeneration; // a background picture still on its way is no longer wanted
    if (redo)
        undo.redo();
    else
        undo.undo();
    // Buttons are refreshed after each step, as the step changes what can be undone.
    updateUndoRedoButtons();
}

void EditVC::resetBtnTapped()
{
    VCRoutes::shared().openReset(this);
}

void EditVC::drawDoneBtnTapped()
{
    finishDrawing();
}
