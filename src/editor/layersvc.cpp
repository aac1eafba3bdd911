/*
 * Runs the layers sheet for a canvas View. When the view loads, viewDidLoad collects the canvas's
 * subviews that count as layers, in subview order, and connects the table's count callback, filler
 * and rowMoved signal to that list. Each row's eye toggles its layer's hidden flag and reloads
 * that row. A move reorders the list, restacks the canvas to match and reloads the whole table.
 */
#include "editor/layersvc.h"

#include "editor/layerscell.h"
#include "editor/layerstable.h"
#include "editor/toolsheetstyle.h"
#include "platform/localizer.h"
#include "platform/view/button.h"
#include "platform/view/view.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kHeaderTop = 22;
constexpr int kSideMargin = 20;

// The views that only mark things on the screen (the edit menu, guides) are no layers; the
// selected element's action button is listed, a row of its own that can hide it.
bool isLayer(const View& view)
{
    // Transient views are skipped, except buttons, which are listed even when transient.
    return !view.isTransient() || dynamic_cast<const Button*>(&view);
}
} // namespace

LayersVC::LayersVC()
    : layerView(std::make_shared<View>())
{
    setModalPresentationStyle(PresentationStyle::PageSheet);
}

LayersVC::~LayersVC() = default;

void LayersVC::setInputs(const LayersInputs& inputs)
{
    // A null canvas in the inputs keeps the current one, so layerView never becomes null here.
    if (inputs.layerView)
        layerView = inputs.layerView;
}

std::unique_ptr<QWidget> LayersVC::loadView()
{
    auto root = std::make_unique<QWidget>();
    root->setObjectName(QStringLiteral("LayersVC"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QStringLiteral("#LayersVC { background: white; }"));

    m_titleLbl = new QLabel(localized(QStringLiteral("layers")), root.get());
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setFont(ToolSheetStyle::font(20, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(ToolSheetStyle::ink().name()));
    m_closeBtn = ToolSheetStyle::roundIconButton(
        QStringLiteral("closeBtn"), QStringLiteral("close"), root.get());
    m_hintLbl = new QLabel(localized(QStringLiteral("layershint")), root.get());
    m_hintLbl->setObjectName(QStringLiteral("hintLbl"));
    m_hintLbl->setWordWrap(true);
    m_hintLbl->setFont(ToolSheetStyle::font(13));
    m_hintLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(ToolSheetStyle::secondaryInk().name()));
    m_tableView = new LayersTable(root.get());
    return root;
}

void LayersVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    layers.clear();
    // The list follows the canvas's subview order, which is also the order moveLayer restores.
    for (const std::shared_ptr<View>& subview : layerView->subviews()) {
        if (isLayer(*subview))
            layers.push_back(subview);
    }
    // The table reads the count and the rows through these lambdas on every reload, so it always
    // follows the current layers vector.
    m_tableView->setRowCount([this] { return static_cast<int>(layers.size()); });
    m_tableView->setCellFiller([this](LayersCell& cell, int row) { fillCell(cell, row); });
    connect(m_tableView, &LayersTable::rowMoved, this, &LayersVC::moveLayer);
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { dismiss(Animated::Yes); });
    m_tableView->reloadData();
}

void LayersVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    m_closeBtn->move(width - kSideMargin - m_closeBtn->width(), kHeaderTop - 4);
    m_titleLbl->setGeometry(kSideMargin, kHeaderTop, width - 2 * kSideMargin - 48, 32);
    const int hintTop = kHeaderTop + 32 + 6;
    const int hintWidth = width - 2 * kSideMargin;
    // The hint's height follows its text wrapped to the full width, and the table takes everything
    // below it: the hint starts at y 60, and the table starts 12 below the hint's bottom.
    const int hintHeight = m_hintLbl->heightForWidth(hintWidth);
    m_hintLbl->setGeometry(kSideMargin, hintTop, hintWidth, hintHeight);
    const int tableTop = hintTop + hintHeight + 12;
    m_tableView->setGeometry(0, tableTop, width, qMax(0, root->height() - tableTop));
}

void LayersVC::fillCell(LayersCell& cell, int row)
{
    const std::shared_ptr<View>& layer = layers.at(row);
    cell.configure(*layer);
    // The callback holds the layer weakly and the sheet through a QPointer, so a tap after the
    // layer is gone does nothing, and a tap after the sheet is gone skips the reload.
    std::weak_ptr<View> target = layer;
    QPointer<LayersVC> sheet = this;
    // The callback captures the row index, so it goes stale when rows move; the reloadData after
    // each move fills every cell again with a new callback.
    cell.showHideBtnPressed = [target, sheet, row] {
        const std::shared_ptr<View> shown = target.lock();
        if (!shown)
            return;
        shown->setHidden(!shown->isHidden());
        if (sheet)
            sheet->m_tableView->reloadRow(row);
    };
}

void LayersVC::moveLayer(int from, int to)
{
    const int count = static_cast<int>(layers.size());
    // Moves with a row index out of range are ignored.
    if (from < 0 || from >= count || to < 0 || to >= count)
        return;
    std::shared_ptr<View> moved = layers.at(from);
    layers.erase(layers.begin() + from);
    layers.insert(layers.begin() + to, moved);
    // Bringing each layer to the front in list order leaves the canvas in that order.
    for (const std::shared_ptr<View>& layer : layers) {
        // Layers that are no longer on this canvas are skipped, not pulled back onto it.
        if (layer->superview() == layerView.get())
            layerView->bringSubviewToFront(layer.get());
    }
    // What only marks things on the screen stays over every layer.
    const std::vector<std::shared_ptr<View>> subviews = layerView->subviews();
    for (const std::shared_ptr<View>& subview : subviews) {
        if (!isLayer(*subview))
            layerView->bringSubviewToFront(subview.get());
    }
    if (m_tableView)
        m_tableView->reloadData();
}
