#include "editor/sheetpanel.h"

#include "platform/ui/window.h"
#include "ui/viewextensions.h"

#include <QPainter>

SheetPanel::SheetPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mainView"));
}

int SheetPanel::bottomInset(const QWidget* sheetView)
{
    const Window* window = Window::of(sheetView);
    return window ? window->safeAreaInsets().bottom() : 0;
}

void SheetPanel::place(QWidget* panel, const QWidget* sheetView, int height, qreal offset)
{
    const int top = sheetView->height() - height + qRound(offset);
    panel->setGeometry(0, top, sheetView->width(), height);
}

void SheetPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0, 0, 0, kCornerRadius);
    const RectCorners top = RectCorner::TopLeft | RectCorner::TopRight;
    painter.fillPath(roundedCornersPath(bounds, top, kCornerRadius), Qt::white);
    painter.strokePath(topRoundedBorderPath(QRectF(rect()), top, kCornerRadius, 1.0),
        QPen(QColor(0, 0, 0, 10), 1.0));
}
