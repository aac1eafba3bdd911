#include "editor/stickercell.h"

#include "platform/ui/collectionview.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/imagewidget.h"
#include "ui/leftalignedcollectionviewflowlayout.h"

namespace {
constexpr int kCardMargin = 4;
} // namespace

void StickerCell::arrangeInGrid(CollectionView& grid)
{
    grid.setLayout(std::make_unique<LeftAlignedCollectionViewFlowLayout>());
    grid.layout().minimumInteritemSpacing = 7;
    grid.layout().minimumLineSpacing = 4;
    grid.layout().sectionInset = QMarginsF(0, 4, 0, 24);
    CollectionView* view = &grid;
    grid.setItemSize([view](int) {
        const qreal side = view->viewport()->width() / 3.0 - 8.0;
        return QSizeF(side, side);
    });
}

StickerCell::StickerCell(const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(reuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_mainView = new QWidget(this);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAttribute(Qt::WA_StyledBackground);
    m_mainView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mainView->setStyleSheet(QStringLiteral("#mainView { background: %1; border-radius: 16px; }")
                                  .arg(WidgetStyle::surface().name()));
    m_img = new ImageWidget(m_mainView);
    m_img->setObjectName(QStringLiteral("img"));
    m_img->setContentMode(ContentMode::ScaleAspectFit);
}

void StickerCell::showImage(const std::optional<QUrl>& url)
{
    if (url)
        m_img->setImageUrl(*url, QImage());
    else
        m_img->setImage(QImage());
}

QUrl StickerCell::imageUrl() const
{
    return m_img->imageUrl();
}

void StickerCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect card = rect().adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    m_mainView->setGeometry(card);
    layoutCard(QRect(QPoint(0, 0), card.size()));
}
