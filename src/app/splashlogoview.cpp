#include "app/splashlogoview.h"

#include "platform/assets.h"
#include "platform/device.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kNameGap = 22;

QFont nameFont()
{
    QFont font;
    font.setPixelSize(Device::isPad() ? 38 : 30);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::PercentageSpacing, 102);
    return font;
}
} // namespace

SplashLogoView::SplashLogoView(QWidget* parent)
    : QWidget(parent)
    , m_logo(Assets::image(QStringLiteral("appLogo"), QSize(logoSide(), logoSide())))
{
    setObjectName(QStringLiteral("appLogo"));
    setAttribute(Qt::WA_TranslucentBackground);
}

int SplashLogoView::logoSide()
{
    return Device::isPad() ? 160 : 120;
}

QSize SplashLogoView::sizeHint() const
{
    const int nameHeight = QFontMetrics(nameFont()).height();
    return { std::max(logoSide(), 260), logoSide() + kNameGap + nameHeight + 8 };
}

void SplashLogoView::setScale(qreal scale)
{
    m_scale = std::max<qreal>(0, scale);
    update();
}

void SplashLogoView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_scale <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Grows about the logo's own centre, the point that sits on the screen's centre.
    const int side = logoSide();
    painter.translate(width() / 2.0, side / 2.0);
    painter.scale(m_scale, m_scale);
    painter.translate(-width() / 2.0, -side / 2.0);
    const QRectF logo((width() - side) / 2.0, 0, side, side);
    painter.drawImage(logo, m_logo);
    painter.setOpacity(std::clamp<qreal>(m_scale, 0, 1));
    painter.setFont(nameFont());
    painter.setPen(QColor(0x1F, 0x1F, 0x29));
    const QRectF name(0, logo.bottom() + kNameGap, width(), height() - logo.bottom() - kNameGap);
    painter.drawText(name, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Quillory"));
}
