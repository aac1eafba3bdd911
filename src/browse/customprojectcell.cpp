#include "browse/customprojectcell.h"

#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/widgets/widgetstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kBorderWidth = 1;
constexpr qreal kRadius = 16;

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}
} // namespace

// The cell's tinted box, with a preview of the canvas's shape: a see-through page drawn as a
// checkerboard in a dashed frame.
class CustomProjectCell::ProjectBox final : public QWidget
{
public:
    using QWidget::QWidget;

    void setKind(CustomTemplates kind)
    {
        m_kind = kind;
        update();
    }
    void setColors(const QColor& fill, const QColor& border, const QColor& ink)
    {
        m_fill = fill;
        m_border = border;
        m_ink = ink;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Q_UNUSED(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(m_border, kBorderWidth));
        painter.setBrush(m_fill);
        painter.drawRoundedRect(box, kRadius, kRadius);
        paintPage(painter);
    }

private:
    void paintPage(QPainter& painter) const
    {
        const QSize canvas = canvasSize(m_kind);
        const QRectF area(18, 18, width() - 36, height() - 18 - 74);
        if (area.width() <= 0 || area.height() <= 0)
            return;
        // The cover is twice the thumbnail: it shows larger in the same box.
        const qreal scale = m_kind == CustomTemplates::cover ? 1.0 : 0.7;
        qreal w = area.width() * scale;
        qreal h = w * canvas.height() / canvas.width();
        if (h > area.height()) {
            h = area.height() * scale;
            w = h * canvas.width() / canvas.height();
        }
        const QRectF page(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
        QPainterPath outline;
        outline.addRoundedRect(page, 6, 6);
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(page, Qt::white);
        constexpr qreal kSquare = 8;
        const QColor checker = withAlpha(m_ink, 0.10);
        for (int row = 0; row * kSquare < page.height(); ++row) {
            for (int column = row % 2; column * kSquare < page.width(); column += 2) {
                painter.fillRect(QRectF(page.left() + column * kSquare,
                                     page.top() + row * kSquare,
                                     kSquare,
                                     kSquare),
                    checker);
            }
        }
        painter.restore();
        painter.setPen(QPen(withAlpha(m_ink, 0.55), 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }

    CustomTemplates m_kind = CustomTemplates::thumbnail;
    QColor m_fill;
    QColor m_border;
    QColor m_ink;
};

CustomProjectCell::CustomProjectCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_mainView = new ProjectBox(this);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_templateLbl = new QLabel(m_mainView);
    m_templateLbl->setObjectName(QStringLiteral("templateLbl"));
    m_templateLbl->setAlignment(Qt::AlignCenter);
    m_templateLbl->setFont(WidgetStyle::font(16, QFont::DemiBold));
    m_sizeLbl = new QLabel(m_mainView);
    m_sizeLbl->setObjectName(QStringLiteral("sizeLbl"));
    m_sizeLbl->setAlignment(Qt::AlignCenter);
    m_sizeLbl->setFont(WidgetStyle::font(13));
    applySelection(false);
}

QWidget* CustomProjectCell::mainView() const
{
    return m_mainView;
}

void CustomProjectCell::fill(CustomTemplates kind, bool selected)
{
    m_mainView->setKind(kind);
    m_sizeLbl->setText(sizeLabel(kind));
    m_templateLbl->setText(localized(rawValue(kind)));
    applySelection(selected);
}

void CustomProjectCell::applySelection(bool selected)
{
    m_selected = selected;
    const QColor base = Assets::color(
        selected ? QStringLiteral("AccentColor") : QStringLiteral("unselectedCustomTemplate"));
    m_tint = selected ? base : Assets::color(QStringLiteral("filterText"));
    m_mainView->setColors(withAlpha(base, 0.06), withAlpha(base, 0.12), m_tint);
    const QString text = QStringLiteral("color: %1;").arg(m_tint.name());
    m_templateLbl->setStyleSheet(text);
    m_sizeLbl->setStyleSheet(text);
}

void CustomProjectCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_mainView->setGeometry(rect());
    const int w = width();
    const int h = height();
    m_templateLbl->setGeometry(8, h - 62, w - 16, 24);
    m_sizeLbl->setGeometry(8, h - 36, w - 16, 20);
}
