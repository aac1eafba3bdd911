#include "browse/templateinnercell.h"

#include "browse/templatethumbnail.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/imagewidget.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kCornerRadius = 10;
} // namespace

TemplateInnerCell::TemplateInnerCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_img = new ImageWidget(this);
    m_img->setObjectName(QStringLiteral("img"));
    // A thumbnail of another shape than the cell's still shows whole.
    m_img->setContentMode(ContentMode::ScaleAspectFit);
    m_nameLbl = new QLabel(this);
    m_nameLbl->setObjectName(QStringLiteral("nameLbl"));
    m_nameLbl->hide();
    m_templateNo = new QLabel(this);
    m_templateNo->setObjectName(QStringLiteral("templateNo"));
    m_templateNo->hide();
    setCornerRadius(this, kCornerRadius);
}

void TemplateInnerCell::showThumbnail(const QString& category, int index)
{
    const std::optional<QUrl> url = TemplateThumbnail::url(category, index);
    if (!url)
        return; // the picture stays as it was
    m_img->setImageUrl(*url);
}

QUrl TemplateInnerCell::thumbnailUrl() const
{
    return m_img->imageUrl();
}

void TemplateInnerCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_img->setGeometry(rect());
    m_nameLbl->setGeometry(8, height() - 26, width() - 16, 20);
    m_templateNo->setGeometry(8, 6, width() - 16, 20);
    setCornerRadius(this, kCornerRadius); // the mask follows the new bounds
}

void TemplateInnerCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // A soft tile shows while the picture loads, or when there is none.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(tile, WidgetStyle::surface());
}
