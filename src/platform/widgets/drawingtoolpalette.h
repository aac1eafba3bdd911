#pragma once

#include "platform/drawing/drawingtool.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QSlider;

// The floating tool picker of a drawing surface: pen, marker and eraser, a row of ink colours
// with a button for any other colour (through the colour picker), and the line width. It can be
// dragged by its background and stays inside its parent.
class DrawingToolPalette final : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingToolPalette(QWidget* parent = nullptr);

    [[nodiscard]] DrawingTool tool() const { return m_tool; }
    // Shows the tool without reporting it back.
    void setTool(const DrawingTool& tool);

    [[nodiscard]] static QList<QColor> inkColors();

    QSize sizeHint() const override;

signals:
    void toolChanged(const DrawingTool& tool);
    // The user dragged the palette somewhere else.
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void layoutControls();
    void pickKind(DrawingToolKind kind);
    void pickColor(const QColor& color);
    void chooseOtherColor();
    void pickWidth(int width);
    void showTool();
    void changeTool(const DrawingTool& tool);
    void addToolButton(const QString& objectName, const QString& iconName, DrawingToolKind kind);

    DrawingTool m_tool;
    QButtonGroup* m_kinds = nullptr;
    QList<QAbstractButton*> m_swatches;
    QAbstractButton* m_otherColor = nullptr;
    QSlider* m_width = nullptr;
    std::optional<QPoint> m_dragOffset;
};
