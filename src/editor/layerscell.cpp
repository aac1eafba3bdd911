/*
 * Builds and fills one row of the layers sheet from a canvas View. contentOf picks a picture and a
 * name by the layer's dynamic type: the background image view, a sticker holding an image or a
 * label, or a button drawn offscreen. configure clears the row through prepareForReuse, sets the
 * eye icon and the name colour from the layer's hidden flag, then shows whatever contentOf
 * returned. The eye button runs the showHideBtnPressed callback that the owner installs.
 * resizeEvent places the eye, thumbnail, name and grip from left to right, and paintEvent draws a
 * white background with a bottom separator.
 */
#include "editor/layerscell.h"

#include "editor/editvc.h"
#include "editor/stickerview.h"
#include "editor/toolsheetstyle.h"
#include "platform/localizer.h"
#include "platform/view/button.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kEyeSide = 36;
constexpr int kPictureWidth = 52;
constexpr int kPictureHeight = 38;
constexpr int kGripSide = 36;

// The icon names the action a tap takes: a hidden layer gets showLayer in secondary ink, a shown
// layer gets hideLayer in the main ink.
QIcon eyeIcon(bool layerHidden)
{
    const QString name = layerHidden ? QStringLiteral("showLayer") : QStringLiteral("hideLayer");
    const QColor ink = layerHidden ? ToolSheetStyle::secondaryInk() : ToolSheetStyle::ink();
    return QIcon(QPixmap::fromImage(ToolSheetStyle::tintedIcon(name, QSize(22, 22), ink)));
}
// The button as the canvas draws it while it is shown, whether or not it is shown now.
QImage buttonPicture(const Button& button)
{
    // A button with an empty frame is drawn at 24 by 24, so the picture is never empty.
    const QSizeF size = button.bounds().size().isEmpty() ? QSizeF(24, 24) : button.bounds().size();
    // The button is drawn at twice its point size with a device pixel ratio of 2, so a 24 by 24
    // button becomes a 48 by 48 pixel image that still measures 24 by 24 points.
    QImage picture((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), size);
    // The round disc is drawn only when the background colour is valid; otherwise only the image
    // shows.
    if (button.backgroundColor().isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(button.backgroundColor());
        painter.drawEllipse(box);
    }
    // The image keeps its aspect ratio inside the box less the button's image insets, and is
    // tinted with the button's tint colour.
    const QRectF imageBox = box.marginsRemoved(button.imageInsets());
    const QRectF target = ImageView::contentRect(
        ContentMode::ScaleAspectFit, button.image().deviceIndependentSize(), imageBox);
    ImageView::drawImage(painter, button.image(), target, button.tintColor());
    return picture;
}
} // namespace

LayersCell::Content LayersCell::contentOf(const View& layer)
{
    // Only an ImageView tagged as the editor's background counts as the background; a bare image
    // view without that tag ends with no content.
    if (const auto* image = dynamic_cast<const ImageView*>(&layer);
        image && layer.tag() == EditVC::kBackgroundTag)
        return { image->image(), localized(QStringLiteral("background")) };
    // A sticker is described by its content view: an image, a label, or nothing.
    if (const auto* element = dynamic_cast<const StickerView*>(&layer)) {
        const View* content = element->contentView().get();
        if (const auto* picture = dynamic_cast<const ImageView*>(content))
            return { picture->image(), localized(QStringLiteral("image")) };
        if (const auto* label = dynamic_cast<const Label*>(content)) {
            // simplified collapses line breaks and runs of spaces, so multi-line text shows on one
            // line; text that is empty after that falls back to the localized word for text.
            const QString text = label->text().simplified();
            return { ToolSheetStyle::tintedIcon(
                         QStringLiteral("textLayer"), QSize(24, 24), ToolSheetStyle::accent()),
                text.isEmpty() ? localized(QStringLiteral("text")) : text };
        }
        // A sticker holding any other kind of view gets neither a picture nor a name.
        return {};
    }
    // The action button of the selected element lies on the canvas beside it.
    if (const auto* button = dynamic_cast<const Button*>(&layer))
        return { buttonPicture(*button), localized(QStringLiteral("actionbutton")) };
    // Any other view gets an empty Content, so its row shows no picture and no name.
    return {};
}

LayersCell::LayersCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LayersCell"));
    setFixedHeight(kHeight);
    m_hideShowBtn = new QPushButton(this);
    m_hideShowBtn->setObjectName(QStringLiteral("hideShowBtn"));
    m_hideShowBtn->setFixedSize(kEyeSide, kEyeSide);
    m_hideShowBtn->setIconSize(QSize(22, 22));
    m_hideShowBtn->setCursor(Qt::PointingHandCursor);
    m_hideShowBtn->setFocusPolicy(Qt::NoFocus);
    // The button is transparent at rest; while it is pressed, the separator colour fills a circle
    // whose radius of 18 is half the 36-point button.
    m_hideShowBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: "
                                                "none; border-radius: 18px; }"
                                                "QPushButton:pressed { background: %1; }")
                                     .arg(ToolSheetStyle::separator().name()));
    connect(m_hideShowBtn, &QPushButton::clicked, this, &LayersCell::hideShowBtnAction);

    m_img = new QLabel(this);
    m_img->setObjectName(QStringLiteral("img"));
    m_img->setAlignment(Qt::AlignCenter);
    // The thumbnail, name and grip let mouse events pass through them, so a press on any of them
    // reaches the cell and its parents instead of stopping at the label.
    m_img->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_img->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                             .arg(ToolSheetStyle::surface().name()));

    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setTextFormat(Qt::PlainText); // a design's text, never markup
    m_name->setFont(ToolSheetStyle::font(15, QFont::Medium));
    m_name->setStyleSheet(QStringLiteral("color: %1;").arg(ToolSheetStyle::ink().name()));
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* grip = new QLabel(this);
    grip->setPixmap(QPixmap::fromImage(ToolSheetStyle::tintedIcon(
        QStringLiteral("reorder"), QSize(22, 22), ToolSheetStyle::secondaryInk())));
    grip->setAlignment(Qt::AlignCenter);
    grip->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The grip is exposed as the menu widget; it has no handler of its own, because the table
    // picks up the drag from a press anywhere on the row.
    m_menu = grip;
    m_menu->setObjectName(QStringLiteral("menu"));
    setCursor(Qt::OpenHandCursor);
    // The cell starts from the cleared state, so a new cell and a reused cell look the same.
    prepareForReuse();
}

void LayersCell::prepareForReuse()
{
    // Dropping the old callback stops a reused cell's eye from toggling the layer it showed
    // before.
    showHideBtnPressed = nullptr;
    setEye(false);
    m_img->clear();
    m_hasPicture = false;
    m_name->clear();
}

void LayersCell::configure(const View& layer)
{
    prepareForReuse();
    setEye(layer.isHidden());
    // The name is dimmed to secondary ink while the layer is hidden.
    m_name->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg((layer.isHidden() ? ToolSheetStyle::secondaryInk() : ToolSheetStyle::ink())
                     .name()));
    const Content content = contentOf(layer);
    // A null image counts as no picture: the thumbnail box stays empty and hasPicture stays false.
    if (content.picture && !content.picture->isNull())
        setPicture(*content.picture);
    if (content.name)
        m_name->setText(*content.name);
}

void LayersCell::setEye(bool layerHidden)
{
    m_hiddenEye = layerHidden;
    m_hideShowBtn->setIcon(eyeIcon(layerHidden));
}

void LayersCell::setPicture(const QImage& picture)
{
    const qreal scale = devicePixelRatioF();
    // The picture is scaled into the box less 3 on each side, measured in device pixels. At a
    // ratio of 2 that is 92 by 64 pixels, and the pixmap is tagged with that ratio so it shows as
    // 46 by 32 points.
    const QSize box = QSize(kPictureWidth - 6, kPictureHeight - 6) * scale;
    QPixmap pixmap =
        QPixmap::fromImage(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(scale);
    m_img->setPixmap(pixmap);
    m_hasPicture = true;
}

void LayersCell::hideShowBtnAction()
{
    // Does nothing while no callback is set, as after prepareForReuse.
    if (showHideBtnPressed)
        showHideBtnPressed();
}

void LayersCell::resizeEvent(QResizeEvent*)
{
    // Each part is centred vertically. In a 50-high row the eye sits at y 7 and the 38-high
    // thumbnail at y 6, with the thumbnail starting at x 58.
    const int middle = height() / 2;
    m_hideShowBtn->move(12, middle - kEyeSide / 2);
    m_img->setGeometry(
        12 + kEyeSide + 10, middle - kPictureHeight / 2, kPictureWidth, kPictureHeight);
    const int nameLeft = m_img->geometry().right() + 14;
    m_menu->setGeometry(width() - 12 - kGripSide, middle - kGripSide / 2, kGripSide, kGripSide);
    // The name runs from 14 past the thumbnail to 8 before the grip, and its width is clamped at
    // zero on narrow rows.
    m_name->setGeometry(nameLeft, 0, qMax(0, m_menu->x() - 8 - nameLeft), height());
}

void LayersCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(ToolSheetStyle::separator());
    // The separator starts under the thumbnail's left edge, not at the row's edge.
    painter.drawLine(QPoint(12 + kEyeSide + 10, height() - 1), QPoint(width() - 12, height() - 1));
}
