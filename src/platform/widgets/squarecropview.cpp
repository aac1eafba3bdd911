/*
 * Lets the user move and resize a square over a picture. The square is kept in the picture's own
 * pixels. paintEvent maps it into the widget through the fitted frame and the scale, and drags map
 * mouse motion back through the same scale. Each change to the square goes through SquareCrop, and
 * cropped copies just that part of the picture.
 */
#include "platform/widgets/squarecropview.h"

#include "platform/squarecrop.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>

SquareCropView::SquareCropView(const QImage& picture, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_square(SquareCrop::initialSquare(picture.size()))
{
    setObjectName(QStringLiteral("squareCropView"));
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(240, 240);
}

void SquareCropView::setSquare(const QRectF& square)
{
    m_square = SquareCrop::clampSquare(square, m_picture.size());
    update();
}

QImage SquareCropView::cropped() const
{
    return m_picture.copy(SquareCrop::pixelRect(m_square, m_picture.size()));
}

QRectF SquareCropView::pictureFrame() const
{
    if (m_picture.isNull())
        return {};
    // Fitted and centred keeping the picture's shape; a null picture gives an empty frame.
    const QSizeF fitted = QSizeF(m_picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(
        QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

double SquareCropView::scale() const
{
    // Widget pixels per picture pixel: a 1200-wide picture in a 400-wide frame gives 1/3.
    return m_picture.isNull() ? 1.0 : pictureFrame().width() / m_picture.width();
}

void SquareCropView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0x16, 0x15, 0x1C));
    const QRectF frame = pictureFrame();
    painter.drawImage(frame, m_picture);

    const double s = scale();
    // Example at scale 1/3: a square at (300, 0) with side 900 draws 100 pixels right of the
    // frame's left edge, 300 wide.
    const QRectF square(frame.topLeft() + m_square.topLeft() * s, m_square.size() * s);
    QPainterPath outside;
    outside.addRect(frame);
    outside.addRect(square);
    painter.fillPath(outside, QColor(0, 0, 0, 140)); // odd-even fill: only outside the square
    painter.setPen(QPen(Qt::white, 2));
    // Inset by one so that the 2-pixel pen stays inside the square.
    painter.drawRect(square.adjusted(1, 1, -1, -1));
    // Thirds, as camera apps draw them, help to place the subject.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int i = 1; i < 3; ++i) {
        const double x = square.left() + square.width() * i / 3;
        const double y = square.top() + square.height() * i / 3;
        painter.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom()));
        painter.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
    }
}

void SquareCropView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_dragStart = event->position();
    // Each move is measured from the square as it was at the press, so a move clamped at an edge
    // does not shift the later ones.
    m_squareAtDragStart = m_square;
    setCursor(Qt::ClosedHandCursor);
}

void SquareCropView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Widget motion turned into picture pixels: 30 pixels at scale 1/3 move the square by 90
    // picture pixels.
    const QPointF moved = (event->position() - m_dragStart) / scale();
    setSquare(m_squareAtDragStart.translated(moved));
}

void SquareCropView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
}

void SquareCropView::wheelEvent(QWheelEvent* event)
{
    // A standard notch is 120 units: one notch up gives a factor of 0.9, one notch down 1/0.9,
    // about 1.11.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    // Wheel up zooms in: the square gets smaller.
    m_square = SquareCrop::scaledSquare(m_square, std::pow(0.9, steps), m_picture.size());
    update();
    event->accept();
}
