#include "editor/sheetpanel.h"

#include "platform/ui/window.h"
#include "ui/viewextensions.h"

#include <QPainter>

SheetPanel::SheetPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mainView"));
}

SheetPanel* SheetPanel::make(QWidget* sheetView)
{
    return new SheetPanel(sheetView);
}

int SheetPanel::width(const QWidget* sheetView)
{
    return sheetView->width();
}

int SheetPanel::bottomInset(const QWidget* sheetView)
{
    const Window* window = Window::of(sheetView);
    return window ? window->safeAreaInsets().bottom() : 0;
}

void SheetPanel::place(QWidget* panel, const QWidget* sheetView, int height, qreal offset)
{
    const int panelWidth = width(sheetView);
    const int top = sheetView->height() - height + qRound(offset);
    panel->setGeometry((sheetView->width() - panelWidth) / 2, top, panelWidth, height);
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
