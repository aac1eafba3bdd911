#include "settings/onboardcell.h"

#include "platform/device.h"
#include "settings/settingsstyle.h"
#include "ui/imagewidget.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace {
// The picture's share of the page height, before the two layout values apply.
constexpr qreal kImageShare = 0.58;
constexpr int kTitleGap = 24;
constexpr int kDetailGap = 12;
constexpr int kControlsGap = 16; // between the text and the page dots below it
// Height to width of the pictures that fill their page (all are drawn 390 x 460).
constexpr qreal kFillingPictureProportion = 460.0 / 390.0;
// The lavender that the pictures are drawn on; a fitted picture gets it behind it too.
const QColor kArtBackground(0xF3, 0xF0, 0xFF);
} // namespace

OnBoardCell::OnBoardCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    const bool pad = Device::isPad();
    m_img = new ImageWidget(this);
    m_img->setObjectName(QStringLiteral("img"));
    m_shade = new QWidget(this);
    m_shade->setObjectName(QStringLiteral("shade"));
    m_shade->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shade->setAttribute(Qt::WA_StyledBackground);
    m_shade->setStyleSheet(QStringLiteral(
        "#shade { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 rgba(255,255,255,0), stop:0.7 rgba(255,255,255,230), stop:1 white); }"));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setFont(SettingsStyle::font(pad ? 36 : 28, QFont::Bold));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::ink().name()));

    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("detail"));
    m_detail->setWordWrap(true);
    m_detail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_detail->setFont(SettingsStyle::font(pad ? 20 : 16));
    m_detail->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::secondaryInk().name()));
}

qreal OnBoardCell::pictureProportion() const
{
    const QSizeF natural = m_img->image().deviceIndependentSize();
    return natural.isEmpty() ? kFillingPictureProportion : natural.height() / natural.width();
}

int OnBoardCell::textWidth() const
{
    return qMin(width() - 56, Device::isPad() ? 560 : 480);
}

void OnBoardCell::configure(bool fit)
{
    // One line of the title's font against the height its text needs at its width.
    const QFontMetricsF metrics(m_title->font());
    const qreal needed = metrics
                             .boundingRect(QRectF(0, 0, textWidth(), 1e6),
                                 Qt::TextWordWrap | Qt::AlignHCenter,
                                 m_title->text())
                             .height();
    m_imgHeightChange = metrics.lineSpacing() < needed - 0.5 ? kWrappedTitleShrink : 0;
    m_img->setContentMode(fit ? ContentMode::ScaleAspectFit : ContentMode::ScaleAspectFill);
    m_img->setAnchoredTop(!fit);
    m_imgTop = fit ? kFittedImageTop : 0;
    m_fit = fit;
    layoutPage();
}

void OnBoardCell::setControlsTop(int y)
{
    m_controlsTop = y;
    layoutPage();
}

void OnBoardCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_fit)
        return; // the picture itself is the background
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), m_imgTop + m_img->height()), kArtBackground);
}

void OnBoardCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPage();
}

void OnBoardCell::layoutPage()
{
    const int w = width();
    const int titleHeight = m_title->heightForWidth(textWidth());
    const int detailHeight = m_detail->heightForWidth(textWidth());
    // The picture gives way when the texts would otherwise reach the controls below them
    // (a short window, a long language).
    const int base = qRound(height() * kImageShare) - m_imgTop;
    const int wanted = qMax(0, base + m_imgHeightChange);
    const int textBottomLimit = m_controlsTop > 0 ? m_controlsTop - kControlsGap : height();
    const int room =
        textBottomLimit - m_imgTop - kTitleGap - titleHeight - kDetailGap - detailHeight;
    // Room to spare (a pad) goes to the picture, up to where a whole filling picture shows;
    // a fitted picture's area grows alike, so that the texts of every page sit at one height.
    const qreal proportion = m_fit ? kFillingPictureProportion : pictureProportion();
    const int whole = qRound(w * proportion) - m_imgTop + m_imgHeightChange;
    const int imageHeight = qBound(0, room, qMax(wanted, whole));
    const int inset = m_imgTop == 0 ? 0 : 24;
    m_img->setGeometry(inset, m_imgTop, w - 2 * inset, imageHeight);
    const int shadeHeight = (m_imgTop + imageHeight) / 3;
    m_shade->setGeometry(0, m_imgTop + imageHeight - shadeHeight, w, shadeHeight + 1);

    const int textX = (w - textWidth()) / 2;
    const int titleTop = m_imgTop + imageHeight + kTitleGap;
    m_title->setGeometry(textX, titleTop, textWidth(), titleHeight);
    const int detailTop = titleTop + titleHeight + kDetailGap;
    m_detail->setGeometry(textX, detailTop, textWidth(), detailHeight);
    update();
}
