#pragma once

#include "platform/ui/viewcontroller.h"
#include "ui/screeninputs.h"

#include <memory>
#include <vector>

class LayersCell;
class LayersTable;
class QLabel;
class QPushButton;
class View;

// The layers sheet: lists the canvas's layers back to front, shows and hides each one and
// reorders them by dragging. It works on the canvas directly, so every change shows at once;
// none of it is an undoable step.
class LayersVC final : public ViewController, public ScreenInputs<LayersInputs>
{
    Q_OBJECT
public:
    LayersVC();
    ~LayersVC() override;

    void setInputs(const LayersInputs& inputs) override;

    // The canvas; an empty view until the router sets it.
    std::shared_ptr<View> layerView;
    // The canvas's layers as listed: row i shows layers[i], the first row is the back-most.
    std::vector<std::shared_ptr<View>> layers;

    // Moves the layer of row `from` to row `to` and stacks the canvas in the list's order.
    void moveLayer(int from, int to);

    [[nodiscard]] LayersTable* tableView() const { return m_tableView; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    void fillCell(LayersCell& cell, int row);

    LayersTable* m_tableView = nullptr;
    QLabel* m_titleLbl = nullptr;
    QLabel* m_hintLbl = nullptr;
    QPushButton* m_closeBtn = nullptr;
};
