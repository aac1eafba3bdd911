#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

// The picture fitted into the widget with a movable square over it; outside the square the
// picture is dimmed. Dragging moves the square, the wheel (or a pinch on a touch pad) resizes it.
class SquareCropView final : public QWidget
{
    Q_OBJECT
public:
    explicit SquareCropView(const QImage& picture, QWidget* parent = nullptr);

    // In picture pixels.
    [[nodiscard]] QRectF square() const { return m_square; }
    void setSquare(const QRectF& square);
    [[nodiscard]] QImage cropped() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Where the picture is drawn, and the scale from picture pixels to widget points.
    [[nodiscard]] QRectF pictureFrame() const;
    [[nodiscard]] double scale() const;

    QImage m_picture;
    QRectF m_square;
    QPointF m_dragStart;
    QRectF m_squareAtDragStart;
    bool m_dragging = false;
};
