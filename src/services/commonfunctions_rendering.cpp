#include "platform/assets.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/view/view.h"
#include "platform/view/viewpainter.h"
#include "services/commonfunctions.h"
#include "services/toasthook.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
QSize pixelSize(QSizeF points, qreal scale)
{
    return QSize(std::max(1, static_cast<int>(std::ceil(points.width() * scale))),
        std::max(1, static_cast<int>(std::ceil(points.height() * scale))));
}
} // namespace

void CommonFunctions::showToast(const QImage& icon, const QString& messageKey) const
{
    ToastRequest request;
    request.icon = icon;
    request.message = localized(messageKey);
    request.font = QFont();
    request.font.setPixelSize(12);
    request.atBottom = false;
    request.background = Assets::color(QStringLiteral("AccentColor"));
    request.textColor = Qt::white;
    request.delay = 1.0;
    request.borderWidth = 2.0;
    request.borderColor = Qt::white;
    ToastHook::show(request);
}

QImage CommonFunctions::solidColorImage(const QColor& color, QSizeF size) const
{
    const qreal scale = Device::screenScale();
    QImage image(pixelSize(size, scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), color);
    return image;
}

QImage CommonFunctions::snapshotImage(View& view) const
{
    return renderImage(view, false);
}

QImage CommonFunctions::renderImage(View& view, bool clearFirst) const
{
    // The renderer always starts from a transparent image, so clearing first changes nothing
    // in what is drawn; the flag stays for the callers that ask for it.
    Q_UNUSED(clearFirst);
    if (View* root = view.rootView())
        root->layoutIfNeeded();
    const qreal scale = Device::screenScale();
    QImage image = ViewPainter(ViewPainter::Transient::Exclude).render(view, scale);
    image.setDevicePixelRatio(scale);
    return image;
}
