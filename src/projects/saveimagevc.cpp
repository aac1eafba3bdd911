/*
 * Builds and runs the export sheet. A dimmed backdrop holds a white panel, with the preview and
 * the format and quality pill rows, and a button strip below it; layoutSubviews stacks both from
 * the bottom and shifts them down by one shared offset. That offset starts at the view's height
 * and animates to zero on appear. It follows a downward drag and animates back out before the
 * sheet dismisses itself. The pills write selectedFormat and selectedQuality, which download and
 * share read together with the image when tapped.
 */
#include "projects/saveimagevc.h"

#include "model/userdefaultsmanager.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/mediaauthorization.h"
#include "platform/ui/animator.h"
#include "platform/ui/focusring.h"
#include "platform/ui/window.h"
#include "platform/widgets/widgetstyle.h"
#include "projects/icontitlebutton.h"
#include "projects/imagesaver.h"
#include "projects/optionpill.h"
#include "projects/projectsstyle.h"
#include "ui/imagewidget.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace {
// This is the left and right margin of every panel row, so rows and buttons are as wide as the
// panel minus twice this value.
constexpr int kSideInset = 20;
constexpr int kStackHeight = 56;
constexpr int kButtonHeight = 54;
// A drag that ends more than this many points below its start closes the sheet; at 100 or less the
// panel springs back.
constexpr qreal kCloseDistance = 100;

QLabel* sectionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(ProjectsStyle::font(14, QFont::DemiBold));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ProjectsStyle::secondaryInk().name()));
    return label;
}

// Makes a white rounded box with a translucent accent border and an empty zero-margin horizontal
// row, which makeOptions fills with pills.
QWidget* makeStack(const QString& objectName, QWidget* parent)
{
    auto* stack = new QWidget(parent);
    stack->setObjectName(objectName);
    stack->setAttribute(Qt::WA_StyledBackground);
    QColor border = ProjectsStyle::accent();
    border.setAlphaF(0.2);
    // HexArgb keeps the 20% alpha in the colour string, which the default name would drop.
    stack->setStyleSheet(QStringLiteral("#%1 { border: 1px solid %2; border-radius: 18px; "
                                        "background: white; }")
                             .arg(objectName, border.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(stack);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return stack;
}

QPushButton* makeButton(const QString& objectName,
    const QString& title,
    const QString& iconName,
    bool filled,
    QWidget* parent)
{
    const QColor accent = ProjectsStyle::accent();
    // This is the text and icon colour: white on the filled button and accent on the outlined one.
    const QColor ink = filled ? QColor(Qt::white) : accent;
    auto* button = new IconTitleButton(title, ink, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(ProjectsStyle::font(16, QFont::DemiBold));
    button->setIcon(
        QIcon(QPixmap::fromImage(ProjectsStyle::tintedIcon(iconName, QSize(20, 20), ink))));
    button->setIconSize(QSize(20, 20));
    const int radius = kButtonHeight / 2; // half the height: a capsule
    FocusRing::setRingRadius(button, radius);
    // When pressed, the filled button darkens; darker(115) divides its brightness by 1.15.
    if (filled)
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                             "border: none; border-radius: %2px; }"
                                             "QPushButton:pressed { background: %3; }")
                                  .arg(accent.name())
                                  .arg(radius)
                                  .arg(accent.darker(115).name()));
    else
        button->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; "
                                             "border: 1.5px solid %1; border-radius: %2px; }"
                                             "QPushButton:pressed { background: #F4F2FA; }")
                                  .arg(accent.name())
                                  .arg(radius));
    return button;
}
} // namespace

SaveImageVC::SaveImageVC() = default;

void SaveImageVC::setInputs(const SaveImageInputs& inputs)
{
    image = inputs.image;
    // Before the view loads m_preview is null, and viewDidLoad then shows the stored image.
    if (m_preview)
        m_preview->setImage(image);
}

std::unique_ptr<QWidget> SaveImageVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("SaveImageVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#SaveImageVC { background: rgba(17, 16, 26, 90); }"));

    m_mainView = new QWidget(view.get());
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAttribute(Qt::WA_StyledBackground);
    m_mainView->setStyleSheet(QStringLiteral("#mainView { background: white; "
                                             "border-top-left-radius: 20px; "
                                             "border-top-right-radius: 20px; }"));
    m_grabber = new QWidget(m_mainView);
    m_grabber->setAttribute(Qt::WA_StyledBackground);
    m_grabber->setStyleSheet(QStringLiteral("background: #DAD7E4; border-radius: 2px;"));
    m_titleLbl = new QLabel(localized(QStringLiteral("exportimage")), m_mainView);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setAlignment(Qt::AlignCenter);
    m_titleLbl->setFont(ProjectsStyle::font(Device::isPad() ? 22 : 20, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(ProjectsStyle::ink().name()));
    m_preview = new ImageWidget(m_mainView);
    m_preview->setObjectName(QStringLiteral("previewImg"));
    m_preview->setContentMode(ContentMode::ScaleAspectFit);
    m_formatLbl = sectionLabel(localized(QStringLiteral("fileformat")), m_mainView);
    m_formatStackView = makeStack(QStringLiteral("formatStackView"), m_mainView);
    m_qualityLbl = sectionLabel(localized(QStringLiteral("quality")), m_mainView);
    m_qualityStackView = makeStack(QStringLiteral("qualityStackView"), m_mainView);

    // The strip is a sibling of the panel; layoutSubviews puts it right below the panel and moves
    // both by the same offset.
    m_bottomView = new QWidget(view.get());
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    m_bottomView->setAttribute(Qt::WA_StyledBackground);
    m_bottomView->setStyleSheet(QStringLiteral("#bottomView { background: white; }"));
    m_shareBtn = makeButton(QStringLiteral("shareBtn"),
        localized(QStringLiteral("share")),
        QStringLiteral("share"),
        false,
        m_bottomView);
    m_downloadBtn = makeButton(QStringLiteral("downloadBtn"),
        localized(QStringLiteral("download")),
        QStringLiteral("download"),
        true,
        m_bottomView);
    return view;
}

void SaveImageVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupViews();
    // Return triggers download, the filled button.
    setReturnKeyButton(m_downloadBtn);
    m_preview->setImage(image);
    // The panel starts below the screen and slides up when the sheet appears.
    m_offset = view()->height() > 0 ? view()->height() : Window::kDefaultSize.height();
    // The panel's own mouse events drive the drag in eventFilter.
    m_mainView->installEventFilter(this);
    // Clicks go through a guarded pointer, so a click that arrives after the sheet is destroyed
    // does nothing.
    QPointer<SaveImageVC> sheet(this);
    connect(m_downloadBtn, &QPushButton::clicked, this, [sheet] {
        if (sheet)
            sheet->download();
    });
    connect(m_shareBtn, &QPushButton::clicked, this, [sheet] {
        if (sheet)
            sheet->share();
    });
}

void SaveImageVC::setupViews()
{
    QStringList formats;
    // Pill titles are the raw values, such as "JPEG", which makeOptions localises; index 0 is
    // preselected to match the jpeg and regular defaults.
    for (SaveFormats format : allSaveFormats)
        formats << rawValue(format);
    makeOptions(m_formatStackView, formats, 0, [this](int index) {
        // The index maps back through the same list that built the titles, so both must keep one
        // order.
        selectedFormat = allSaveFormats.at(index);
    });
    QStringList qualities;
    for (SaveQualities quality : allQualityFormats)
        qualities << rawValue(quality);
    makeOptions(m_qualityStackView, qualities, 0, [this](int index) {
        selectedQuality = allQualityFormats.at(index);
    });
}

void SaveImageVC::makeOptions(QWidget* stack,
    const QStringList& titles,
    int selectedIndex,
    const std::function<void(int)>& onSelect)
{
    // The cast relies on makeStack having given every stack a horizontal box layout.
    auto* row = static_cast<QHBoxLayout*>(stack->layout());
    // Existing pills are taken out first, so a second call rebuilds the row instead of adding to
    // it.
    for (OptionPill* old : options(stack)) {
        row->removeWidget(old);
        old->deleteLater();
    }
    for (int i = 0; i < titles.size(); ++i) {
        // The index becomes the pill's tag, which restyleOptions compares with the picked one.
        auto* pill = new OptionPill(localized(titles.at(i)), i, stack);
        pill->styleOption(i == selectedIndex);
        QPointer<QWidget> weakStack(stack);
        // Tap and key activation share this action: it records the choice, then restyles the row
        // so only the picked pill looks selected.
        const auto select = [this, weakStack, i, onSelect] {
            if (!weakStack)
                return;
            onSelect(i);
            restyleOptions(weakStack, i);
        };
        addTapGesture(pill, select);
        pill->setKeyActivation(select);
        // A stretch of 1 on every pill splits the row evenly.
        row->addWidget(pill, 1);
    }
}

QList<OptionPill*> SaveImageVC::options(QWidget* stack) const
{
    return stack->findChildren<OptionPill*>(QString(), Qt::FindDirectChildrenOnly);
}

void SaveImageVC::restyleOptions(QWidget* stack, int selectedTag)
{
    for (OptionPill* pill : options(stack))
        pill->styleOption(pill->tag() == selectedTag);
}

void SaveImageVC::viewDidAppear(Animated animated)
{
    ViewController::viewDidAppear(animated);
    animateOffset(0, 0.3, AnimationCurve::EaseOut, {});
}

// This must match the steps in layoutSubviews: 77 above the preview, the preview itself (190 on a
// phone, 240 on a tablet), 20 below it, and 98 per labelled row with its trailing gap, giving 483
// on a phone.
int SaveImageVC::panelHeight() const
{
    const bool pad = Device::isPad();
    const int previewHeight = pad ? 240 : 190;
    // grabber, title, preview, two labelled rows
    return 14 + 5 + 14 + 28 + 16 + previewHeight + 20 + 2 * (20 + 8 + kStackHeight + 14);
}

void SaveImageVC::layoutSubviews()
{
    QWidget* root = view();
    const bool pad = Device::isPad();
    // On a tablet the sheet is at most 600 wide and centred.
    const int width = pad ? qMin(600, root->width()) : root->width();
    const int left = (root->width() - width) / 2;
    const int inner = width - 2 * kSideInset;
    const int bottomHeight = kButtonHeight + 16 + 28;
    const int mainHeight = panelHeight();
    const int offset = qRound(m_offset);
    // The panel sits above the 98-point button strip, pushed down by the offset: in an 800-high
    // phone view it starts at 800 - 98 - 483 = 219.
    const int mainTop = root->height() - bottomHeight - mainHeight + offset;

    m_mainView->setGeometry(left, mainTop, width, mainHeight);
    m_bottomView->setGeometry(left, mainTop + mainHeight, width, bottomHeight);

    int y = 14;
    m_grabber->setGeometry((width - 40) / 2, y, 40, 5);
    y += 5 + 14;
    m_titleLbl->setGeometry(kSideInset, y, inner, 28);
    y += 28 + 16;
    const int previewHeight = pad ? 240 : 190;
    m_preview->setGeometry(kSideInset, y, inner, previewHeight);
    y += previewHeight + 20;
    m_formatLbl->setGeometry(kSideInset + 4, y, inner, 20);
    y += 20 + 8;
    m_formatStackView->setGeometry(kSideInset, y, inner, kStackHeight);
    y += kStackHeight + 14;
    m_qualityLbl->setGeometry(kSideInset + 4, y, inner, 20);
    y += 20 + 8;
    m_qualityStackView->setGeometry(kSideInset, y, inner, kStackHeight);

    // Share first in the reading direction: mirrored right to left, as the option rows are.
    const int buttonWidth = (inner - 12) / 2;
    // Two buttons sit 12 apart and download takes the odd point, so an inner width of 335 gives
    // 161 and 162.
    WidgetStyle::place(m_shareBtn, QRect(kSideInset, 4, buttonWidth, kButtonHeight));
    WidgetStyle::place(m_downloadBtn,
        QRect(kSideInset + buttonWidth + 12, 4, inner - buttonWidth - 12, kButtonHeight));
}

void SaveImageVC::setOffset(qreal offset)
{
    m_offset = offset;
    // Before the view loads, only the value is kept.
    if (isViewLoaded())
        layoutSubviews();
}

void SaveImageVC::animateOffset(
    qreal to, double duration, AnimationCurve curve, std::function<void()> then)
{
    Animator::Options options;
    options.duration = duration;
    options.curve = curve;
    // Starting from the current offset lets an animation pick up mid-drag without a jump.
    const qreal from = m_offset;
    Animator::animate(
        this,
        options,
        [this, from, to](qreal progress) { setOffset(from + (to - from) * progress); },
        [this, to, then = std::move(then)](bool) {
            // The final step lands exactly on the target, and `then` runs only after that; the
            // finished flag is ignored.
            setOffset(to);
            if (then)
                then();
        });
}

bool SaveImageVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainView) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Global positions keep the reference fixed while the panel moves under the pointer.
            m_panStart = mouse->globalPosition().toPoint();
            m_panning = true;
            handlePanGesture(PanState::Began, 0);
            // The press is consumed so that the drag owns the move and release that follow.
            return true;
        }
        case QEvent::MouseMove:
            if (m_panning) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                handlePanGesture(PanState::Changed, mouse->globalPosition().y() - m_panStart.y());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_panning) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                m_panning = false;
                handlePanGesture(PanState::Ended, mouse->globalPosition().y() - m_panStart.y());
                return true;
            }
            break;
        default:
            break;
        }
    }
    return ViewController::eventFilter(watched, event);
}

void SaveImageVC::handlePanGesture(PanState state, qreal ty)
{
    // Once closing has begun, drags neither move the panel nor start a second close.
    if (m_closing)
        return;
    switch (state) {
    case PanState::Changed:
        // Only downward distances move the panel; above the start it stays where the last downward
        // move left it.
        if (ty > 0)
            setOffset(ty);
        break;
    case PanState::Ended:
        // At release, a drag of 120 closes the sheet, while a drag of 80 animates back to 0 in 0.2
        // seconds.
        if (ty > kCloseDistance) {
            slideOutAndDismiss();
        } else {
            animateOffset(0, 0.2, AnimationCurve::EaseInOut, {});
        }
        break;
    case PanState::Began:
    case PanState::Cancelled:
        break;
    }
}

void SaveImageVC::slideOut(std::function<void()> then)
{
    animateOffset(view()->height(), 0.3, AnimationCurve::EaseIn, std::move(then));
}

void SaveImageVC::slideOutAndDismiss()
{
    if (m_closing)
        return;
    // The flag is set before sliding, so Escape or a drag during the slide cannot start a second
    // dismissal.
    m_closing = true;
    // The dismissal is unanimated because the slide has already moved the panel away.
    slideOut([sheet = QPointer<SaveImageVC>(this)] {
        if (sheet)
            sheet->dismiss(Animated::No);
    });
}

bool SaveImageVC::escapeKeyPressed()
{
    slideOutAndDismiss();
    // Reports the key as handled.
    return true;
}

void SaveImageVC::download()
{
    // Copies are taken now, so later pill taps cannot change what this save uses.
    const SaveFormats format = selectedFormat;
    const SaveQualities quality = selectedQuality;
    const QImage picture = image;
    // With access granted already there is nothing to ask: the file's own job keeps the copy
    // too, so that quitting right after the tap keeps both.
    const AuthorizationStatus access =
        MediaAuthorization::shared().status(MediaKind::photoLibraryAddOnly);
    // PDF never takes this shortcut; it goes through the path below even with access granted.
    if (MediaAuthorization::allowsAccess(access) && format != SaveFormats::pdf) {
        ImageSaver::shared().saveImageFile(
            picture, format, quality, this, {}, ImageSaver::PhotosCopy::WithTheFile);
        return;
    }
    // The file first, then the photo library: access is asked once the alert that follows
    // the file is up, so a first-time question comes over it, as the platform's own question
    // comes over the app's alert. The answer may come after the sheet has closed: the copy
    // is still kept. A file that could not be saved asks for nothing more.
    ImageSaver::shared().saveImageFile(picture, format, quality, this, [format, quality, picture] {
        // The lambdas capture copies rather than the sheet and use the application object as
        // context, so the copy is still made after the sheet is gone.
        MediaAuthorization::shared().requestAccess(MediaKind::photoLibraryAddOnly,
            QCoreApplication::instance(),
            [format, quality, picture](AuthorizationStatus status) {
                // Whatever status came back is passed on, denied included.
                ImageSaver::shared().saveToPhotos(status, format, picture, quality, {});
            });
    });
}

void SaveImageVC::share()
{
    ImageSaver::shared().shareImage(image, selectedFormat, selectedQuality);
}

void SaveImageVC::showRatePopupOnce()
{
    UserDefaults& defaults = UserDefaultsManager::shared();
    if (defaults.boolValue(UserDefaultsManager::kIsRated))
        return;
    VCRoutes::shared().openRatePopup();
    // The flag is set right after opening, so it marks the popup as shown, not as rated.
    defaults.setBool(UserDefaultsManager::kIsRated, true);
}
