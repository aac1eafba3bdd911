#include "editor/configuration.h"

#include "platform/assets.h"
#include "platform/view/button.h"

namespace {
Configuration::Button handle(ButtonPosition position,
    ButtonType type,
    const QImage& image,
    QSizeF size,
    bool clearBackground)
{
    auto button = std::make_shared<::Button>(QRectF(QPointF(0, 0), size));
    button->setImage(image);
    if (clearBackground)
        button->setBackgroundColor(Qt::transparent);
    return { position, type, button, false };
}
} // namespace

Configuration::Configuration()
    : activeButtons(defaultButtons())
    , boarderColor(QColor(85, 85, 85)) // the platform's dark grey (one third white)
{ }

void Configuration::setButtonSize(std::optional<QSizeF> size)
{
    m_buttonSize = size;
    if (size)
        minimumSize = size->width() * 4;
}

QMarginsF Configuration::contentInset() const
{
    const QSizeF pad = m_buttonSize.value_or(kDefaultButtonSize);
    return QMarginsF(pad.width() / 2, pad.height() / 2, pad.width() / 2, pad.height() / 2);
}

std::vector<Configuration::Button> Configuration::defaultButtons()
{
    const QSizeF corner(30, 30);
    const QSizeF side(30, 40);
    const QSizeF topBottom(40, 30);
    const QImage cornerImage = Assets::image(QStringLiteral("stickerBtnImg"), corner.toSize());
    const QImage sideImage = Assets::image(QStringLiteral("stickerSidesImg"), side.toSize());
    const QImage topBottomImage =
        Assets::image(QStringLiteral("stickerTopBottomImg"), topBottom.toSize());
    using P = ButtonPosition;
    using T = ButtonType;
    return {
        handle(P::top_left, T::remove, cornerImage, corner, false),
        handle(P::bottom_right, T::scale, cornerImage, corner, false),
        handle(P::bottom_left, T::rotate, cornerImage, corner, false),
        handle(P::midle_left, T::stretch_width, sideImage, side, true),
        handle(P::midle_bottom, T::stretch_height, topBottomImage, topBottom, true),
        handle(P::top_right, T::flip, cornerImage, corner, false),
        handle(P::midle_right, T::stretch_right, sideImage, side, true),
        handle(P::midle_top, T::stretch_top, topBottomImage, topBottom, true),
    };
}
