#include "settings/basevc.h"

#include "platform/localizer.h"
#include "platform/ui/layoutdirection.h"
#include "ui/imagewidget.h"
#include "ui/viewextensions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>

namespace {
const char* const kTagProperty = "tag";

QPixmap flipped(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return pixmap;
    QImage image = pixmap.toImage().mirrored(true, false);
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    return QPixmap::fromImage(image);
}

QIcon flipped(const QIcon& icon, QSize size)
{
    if (icon.isNull())
        return icon;
    return QIcon(flipped(icon.pixmap(size)));
}

void mirrorImageView(QWidget* view)
{
    if (auto* image = qobject_cast<ImageWidget*>(view)) {
        if (!image->image().isNull())
            image->setImage(image->image().mirrored(true, false));
    } else if (auto* label = qobject_cast<QLabel*>(view)) {
        const QPixmap pixmap = label->pixmap();
        if (!pixmap.isNull())
            label->setPixmap(flipped(pixmap));
    }
}

void mirrorButton(QAbstractButton* button)
{
    if (BaseVC::tag(button) == BaseVC::kKeepOrientationTag) {
        button->setLayoutDirection(Qt::LeftToRight);
        return;
    }
    button->setIcon(flipped(button->icon(), button->iconSize()));
}
} // namespace

BaseVC::BaseVC(QObject* parent)
    : ViewController(parent)
{ }

int BaseVC::tag(const QWidget* widget)
{
    return widget ? widget->property(kTagProperty).toInt() : 0;
}

void BaseVC::setTag(QWidget* widget, int tag)
{
    if (widget)
        widget->setProperty(kTagProperty, tag);
}

void BaseVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    mirrorForRightToLeft();
}

void BaseVC::mirrorForRightToLeft()
{
    mirrorForRightToLeft(view(), Localizer::shared().currentLanguage());
}

void BaseVC::mirrorForRightToLeft(QWidget* root, const QString& languageCode)
{
    if (!root || !LayoutDirection::mirrorsImages(languageCode))
        return;
    const QList<QWidget*> views = allSubviews(root);
    QList<QWidget*> imageViews;
    QList<QAbstractButton*> buttons;
    for (QWidget* view : views) {
        if (auto* button = qobject_cast<QAbstractButton*>(view))
            buttons.append(button);
        else if (qobject_cast<ImageWidget*>(view) || qobject_cast<QLabel*>(view))
            imageViews.append(view);
    }
    for (QWidget* view : std::as_const(imageViews)) {
        if (tag(view) != kKeepOrientationTag)
            mirrorImageView(view);
    }
    for (QAbstractButton* button : std::as_const(buttons))
        mirrorButton(button);
}
