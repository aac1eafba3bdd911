#include "editor/imagevc.h"

#include "editor/imagepicker.h"
#include "editor/mediasourcecard.h"
#include "editor/sheetpanel.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/focusring.h"
#include "platform/ui/window.h"
#include "platform/widgets/widgetstyle.h"
#include "services/commonfunctions.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kPadding = 20;
constexpr int kCardHeight = 120;
} // namespace

ImageVC::ImageVC() = default;

void ImageVC::setInputs(const ImageSourceInputs& inputs)
{
    m_delegate.reset(inputs.delegate);
}

std::unique_ptr<QWidget> ImageVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("ImageVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#ImageVC { background: rgba(0, 0, 0, 64); }"));

    m_mainView = new SheetPanel(view.get());
    m_titleLbl = new QLabel(localized(QStringLiteral("addphoto")), m_mainView);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setFont(WidgetStyle::font(19, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    m_subtitleLbl = new QLabel(localized(QStringLiteral("addphotomsg")), m_mainView);
    m_subtitleLbl->setWordWrap(true);
    m_subtitleLbl->setFont(WidgetStyle::font(14));
    m_subtitleLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(WidgetStyle::secondaryInk().name()));
    m_closeBtn =
        WidgetStyle::iconButton(QStringLiteral("closeBtn"), QStringLiteral("close"), m_mainView);
    m_closeBtn->setFocusPolicy(Qt::TabFocus);
    FocusRing::setRingRadius(m_closeBtn, m_closeBtn->height() / 2.0);
    m_photosView = new MediaSourceCard(QStringLiteral("photosView"),
        QStringLiteral("gallery"),
        localized(QStringLiteral("photos")),
        m_mainView);
    m_cameraView = new MediaSourceCard(QStringLiteral("cameraView"),
        QStringLiteral("camera"),
        localized(QStringLiteral("camera")),
        m_mainView);
    return view;
}

void ImageVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    QPointer<ImageVC> self(this);
    addTapGesture(m_cameraView, [self] {
        if (self)
            self->pickFrom(ImageSourceType::camera);
    });
    addTapGesture(m_photosView, [self] {
        if (self)
            self->pickFrom(ImageSourceType::photoLibrary);
    });
    connect(m_closeBtn, &QPushButton::clicked, this, &ImageVC::closeBtn);
    // The panel waits below the screen until the sheet has appeared.
    m_slide.hide(Window::kDefaultSize.height());
}

void ImageVC::viewDidAppear(Animated animated)
{
    ViewController::viewDidAppear(animated);
    m_slide.slideIn();
}

void ImageVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const int inner = width - 2 * kPadding;
    int y = 20;
    WidgetStyle::place(m_closeBtn, QRect(width - 12 - 44, 12, 44, 44));
    const int titleWidth = inner - 44;
    m_titleLbl->setGeometry(kPadding, y, titleWidth, 28);
    y += 28 + 6;
    const int subtitleHeight = m_subtitleLbl->heightForWidth(inner);
    m_subtitleLbl->setGeometry(kPadding, y, inner, subtitleHeight);
    y += subtitleHeight + 20;
    const int cardWidth = (inner - 12) / 2;
    WidgetStyle::place(m_photosView, QRect(kPadding, y, cardWidth, kCardHeight));
    WidgetStyle::place(m_cameraView, QRect(kPadding + cardWidth + 12, y, cardWidth, kCardHeight));
    y += kCardHeight + 28 + SheetPanel::bottomInset(root);
    SheetPanel::place(m_mainView, root, y, m_slide.offset());
}

void ImageVC::pickFrom(ImageSourceType source)
{
    if (m_leaving)
        return;
    QPointer<ImageVC> self(this);
    ImagePicker::shared().pickImage(this, source, [self](std::optional<QImage> image) {
        if (self)
            self->imagePicked(std::move(image));
    });
}

void ImageVC::imagePicked(std::optional<QImage> image)
{
    if (m_leaving)
        return;
    if (!image || image->isNull()) {
        CommonFunctions::shared().showToast(
            Assets::image(QStringLiteral("failed")), ImagePicker::shared().failureMessageKey());
        return;
    }
    m_leaving = true;
    const QImage picked = *image;
    m_slide.slideOut([self = QPointer<ImageVC>(this), picked] {
        if (self)
            self->deliverImage(picked);
    });
}

void ImageVC::deliverImage(const QImage& image)
{
    WeakDelegate<ImageDelegate> delegate = m_delegate;
    dismiss(Animated::No, [delegate, image] {
        if (ImageDelegate* editor = delegate.get())
            editor->addPickedImage(image);
    });
}

void ImageVC::closeBtn()
{
    if (m_leaving)
        return;
    m_leaving = true;
    m_slide.slideOut([self = QPointer<ImageVC>(this)] {
        if (self)
            self->dismiss(Animated::No);
    });
}
