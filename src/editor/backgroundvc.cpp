#include "editor/backgroundvc.h"

#include "editor/backgroundopacity.h"
#include "editor/bgtoolcell.h"
#include "editor/colorcell.h"
#include "editor/imagepicker.h"
#include "editor/mediasourcecard.h"
#include "editor/sheetpanel.h"
#include "model/catalogloader.h"
#include "model/colortext.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/window.h"
#include "platform/widgets/colorpicker.h"
#include "platform/widgets/widgetstyle.h"
#include "services/commonfunctions.h"
#include "services/firebasemanager.h"
#include "ui/appconstants.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace {
constexpr int kPadding = 12;
constexpr int kHeaderHeight = 56;
constexpr int kStripHeight = 64;
constexpr int kPanelHeight = 88;
constexpr int kItemSide = 64;
constexpr QSizeF kSwatchSize { 100, 100 };

QImage swatch(const QColor& color)
{
    return CommonFunctions::shared().solidColorImage(color, kSwatchSize);
}
} // namespace

BackgroundVC::BackgroundVC() = default;

void BackgroundVC::setInputs(const BackgroundInputs& inputs)
{
    m_delegate.reset(inputs.delegate);
}

QString BackgroundVC::folder(BackgroundTools tab)
{
    switch (tab) {
    case BackgroundTools::gradient:
        return QStringLiteral("Gradient");
    case BackgroundTools::texture:
        return QStringLiteral("Texture");
    case BackgroundTools::blur:
        return QStringLiteral("Blur Bg");
    case BackgroundTools::watercolor:
        return QStringLiteral("Water Color");
    case BackgroundTools::transparent:
        return QStringLiteral("Transparent");
    case BackgroundTools::color:
    case BackgroundTools::image:
    case BackgroundTools::opacity:
        break;
    }
    return {};
}

int BackgroundVC::itemCount(BackgroundTools tab, const std::optional<ToolsData>& catalog)
{
    if (tab == BackgroundTools::color)
        return kColorItems;
    const QString name = folder(tab);
    if (name.isEmpty() || !catalog)
        return 0;
    for (const Category& category : catalog->allCategory) {
        if (category.name == name) // the first category of that exact name counts
            return static_cast<int>(std::clamp<qint64>(category.total, 0, kMostItems));
    }
    return 0;
}

bool BackgroundVC::isItemSelected(
    BackgroundTools tab, int item, const std::optional<BackgroundImg>& choice)
{
    if (!choice || !choice->index || choice->backgroundTool != tab)
        return false;
    if (tab == BackgroundTools::color)
        return item >= 1 && *choice->index == item - 1;
    return *choice->index == item;
}

qreal BackgroundVC::tabWidth(const QString& label, qreal stripWidth, bool pad)
{
    if (pad)
        return stripWidth / 8 - 10;
    return label.size() * 13 + 10;
}

std::unique_ptr<QWidget> BackgroundVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("BackgroundVC"));
    m_mainView = new SheetPanel(view.get());
    buildHeader();
    buildPanels();
    return view;
}

void BackgroundVC::buildHeader()
{
    m_downBtn =
        WidgetStyle::iconButton(QStringLiteral("downBtn"), QStringLiteral("down"), m_mainView);
    m_doneBtn = new QPushButton(m_mainView);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->setFixedSize(44, 44);
    m_doneBtn->setIconSize(QSize(22, 22));
    m_doneBtn->setCursor(Qt::PointingHandCursor);
    m_doneBtn->setFocusPolicy(Qt::NoFocus);
    m_titleLbl = new QLabel(localized(QStringLiteral("background")), m_mainView);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setAlignment(Qt::AlignCenter);
    m_titleLbl->setFont(WidgetStyle::font(17, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));

    m_toolsCollectionView = new CollectionView(m_mainView);
    m_toolsCollectionView->setObjectName(QStringLiteral("toolsCollectionView"));
}

void BackgroundVC::buildPanels()
{
    m_colorView = new QWidget(m_mainView);
    m_colorView->setObjectName(QStringLiteral("colorView"));
    m_noneBtn = new QPushButton(m_colorView);
    m_noneBtn->setObjectName(QStringLiteral("noneBtn"));
    m_noneBtn->setToolTip(localized(QStringLiteral("none")));
    m_noneBtn->setAccessibleName(localized(QStringLiteral("none")));
    m_noneBtn->setFixedSize(kItemSide, kItemSide);
    m_noneBtn->setIcon(QIcon(QPixmap::fromImage(WidgetStyle::tintedIcon(
        QStringLiteral("none"), QSize(26, 26), WidgetStyle::secondaryInk()))));
    m_noneBtn->setIconSize(QSize(26, 26));
    m_noneBtn->setCursor(Qt::PointingHandCursor);
    m_noneBtn->setFocusPolicy(Qt::NoFocus);
    m_noneBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: #F6F5FA; border: 1px solid %1;"
                       " border-radius: %2px; }"
                       "QPushButton:pressed { background: %3; }")
            .arg(Assets::color(QStringLiteral("unselectedBorder")).name())
            .arg(kItemSide / 2)
            .arg(WidgetStyle::separator().name(QColor::HexArgb)));
    m_divider = new QWidget(m_colorView);
    m_divider->setAttribute(Qt::WA_StyledBackground);
    m_divider->setStyleSheet(QStringLiteral("background: %1;")
                                 .arg(Assets::color(QStringLiteral("unselectedBorder")).name()));
    m_colorCollectionView = new CollectionView(m_colorView);
    m_colorCollectionView->setObjectName(QStringLiteral("colorCollectionView"));

    m_addImageView = new QWidget(m_mainView);
    m_addImageView->setObjectName(QStringLiteral("addImageView"));
    m_photosView = new MediaSourceCard(QStringLiteral("photosView"),
        QStringLiteral("gallery"),
        localized(QStringLiteral("photos")),
        m_addImageView);
    m_cameraView = new MediaSourceCard(QStringLiteral("cameraView"),
        QStringLiteral("camera"),
        localized(QStringLiteral("camera")),
        m_addImageView);

    m_sliderView = new QWidget(m_mainView);
    m_sliderView->setObjectName(QStringLiteral("sliderView"));
    m_sliderTitle = new QLabel(localized(QStringLiteral("opacity")), m_sliderView);
    m_sliderTitle->setFont(WidgetStyle::font(15, QFont::DemiBold));
    m_sliderTitle->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    m_sliderValue = new QLabel(m_sliderView);
    m_sliderValue->setObjectName(QStringLiteral("sliderValue"));
    m_sliderValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sliderValue->setFont(WidgetStyle::font(15, QFont::DemiBold));
    m_sliderValue->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::accent().name()));
    m_slider = new QSlider(Qt::Horizontal, m_sliderView);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setRange(0, 100);
    m_slider->setPageStep(10);
    m_slider->setCursor(Qt::PointingHandCursor);
    m_slider->setStyleSheet(
        QStringLiteral("QSlider { height: 28px; }"
                       "QSlider::groove:horizontal { height: 6px; border-radius: 3px;"
                       " background: #ECEBF2; }"
                       "QSlider::sub-page:horizontal { height: 6px; border-radius: 3px;"
                       " background: %1; }"
                       "QSlider::handle:horizontal { width: 22px; height: 22px; margin: -8px 0;"
                       " border-radius: 11px; background: white; border: 2px solid %1; }")
            .arg(WidgetStyle::accent().name()));
}

void BackgroundVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(qRound(std::clamp(backgroundOpacity(), 0.0f, 1.0f) * 100));
    }
    m_sliderValue->setText(QStringLiteral("%1%").arg(m_slider->value()));
    backgroundData = loadBackgroundCatalog();
    setReturnKeyButton(m_doneBtn);

    QPointer<BackgroundVC> self(this);
    addTapGesture(m_cameraView, [self] {
        if (self)
            self->pickPhoto(ImageSourceType::camera);
    });
    addTapGesture(m_photosView, [self] {
        if (self)
            self->pickPhoto(ImageSourceType::photoLibrary);
    });
    m_doneBtn->setEnabled(false);
    updateDoneButton();

    CollectionView* tools = m_toolsCollectionView;
    tools->setScrollDirection(ScrollDirection::Horizontal);
    tools->layout().minimumInteritemSpacing = 6;
    tools->layout().minimumLineSpacing = 6;
    tools->setItemCount([this] { return static_cast<int>(backgroundTools.size()); });
    tools->setItemSize([this](int index) { return toolSize(index); });
    tools->setCellBuilder([this](int index) { return makeToolCell(index); });
    tools->setOnSelect([this](int index) { selectTab(index); });

    CollectionView* items = m_colorCollectionView;
    items->setScrollDirection(ScrollDirection::Horizontal);
    items->layout().minimumInteritemSpacing = 10;
    items->layout().minimumLineSpacing = 10;
    items->setItemCount([this] { return itemCount(selectedBackgroundTool, backgroundData); });
    items->setItemSize([items](int) {
        const qreal side = items->height() > 0 ? items->height() : kItemSide;
        return QSizeF(side, side);
    });
    items->setCellBuilder([this](int item) { return makeItemCell(item); });
    items->setOnSelect([this](int item) { selectItem(item); });

    connect(m_downBtn, &QPushButton::clicked, this, &BackgroundVC::downBtn);
    connect(m_doneBtn, &QPushButton::clicked, this, &BackgroundVC::doneBtn);
    connect(m_noneBtn, &QPushButton::clicked, this, &BackgroundVC::noneBtn);
    connect(m_slider, &QSlider::valueChanged, this, &BackgroundVC::sliderMoved);
    connect(m_slider, &QSlider::sliderReleased, this, &BackgroundVC::sliderDragStop);

    // The colour tab is current when the sheet opens, so its panel is the one shown.
    updatePanels();
    m_slide.hide(Window::kDefaultSize.height());
}

void BackgroundVC::viewDidAppear(Animated animated)
{
    ViewController::viewDidAppear(animated);
    m_slide.slideIn();
}

void BackgroundVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    WidgetStyle::place(m_downBtn, QRect(kPadding, 8, 44, 44));
    WidgetStyle::place(m_doneBtn, QRect(width - kPadding - 44, 8, 44, 44));
    m_titleLbl->setGeometry(kPadding + 52, 8, width - 2 * (kPadding + 52), 44);

    const int stripTop = kHeaderHeight + 4;
    const QRect strip(kPadding, stripTop, width - 2 * kPadding, kStripHeight);
    if (m_toolsCollectionView->geometry() != strip) {
        m_toolsCollectionView->setGeometry(strip);
        m_toolsCollectionView->reloadData();
    }
    const int panelTop = stripTop + kStripHeight + 14;
    layoutPanels(panelTop, width);
    const int height = panelTop + kPanelHeight + 22 + SheetPanel::bottomInset(root);
    SheetPanel::place(m_mainView, root, height, m_slide.offset());
}

void BackgroundVC::layoutPanels(int top, int width)
{
    const QRect panel(0, top, width, kPanelHeight);
    m_colorView->setGeometry(panel);
    m_addImageView->setGeometry(panel);
    m_sliderView->setGeometry(panel);

    const int itemsTop = (kPanelHeight - kItemSide) / 2;
    WidgetStyle::place(m_noneBtn, QRect(kPadding, itemsTop, kItemSide, kItemSide));
    const int dividerX = kPadding + kItemSide + 10;
    WidgetStyle::place(m_divider, QRect(dividerX, itemsTop + 12, 1, kItemSide - 24));
    const QRect list(dividerX + 11, itemsTop - 2, width - dividerX - 11, kItemSide + 4);
    if (m_colorCollectionView->geometry() != list) {
        m_colorCollectionView->setGeometry(list);
        m_colorCollectionView->reloadData();
    }

    const int cardWidth = (width - 2 * kPadding - 12) / 2;
    WidgetStyle::place(m_photosView, QRect(kPadding, 0, cardWidth, kPanelHeight));
    WidgetStyle::place(m_cameraView, QRect(kPadding + cardWidth + 12, 0, cardWidth, kPanelHeight));

    const int inner = width - 4 * kPadding;
    m_sliderTitle->setGeometry(2 * kPadding, 14, inner / 2, 24);
    m_sliderValue->setGeometry(2 * kPadding + inner / 2, 14, inner - inner / 2, 24);
    m_slider->setGeometry(2 * kPadding, 46, inner, 28);
}

QSizeF BackgroundVC::toolSize(int index) const
{
    const QString label = localized(rawValue(backgroundTools.at(index)));
    const qreal strip = m_toolsCollectionView->width();
    return QSizeF(tabWidth(label, strip, Device::isPad()), m_toolsCollectionView->height());
}

QWidget* BackgroundVC::makeToolCell(int index) const
{
    const BackgroundTools tab = backgroundTools.at(index);
    auto* cell = new BGToolCell(iconName(tab), localized(rawValue(tab)));
    cell->configure(tab == selectedBackgroundTool);
    return cell;
}

QWidget* BackgroundVC::makeItemCell(int item) const
{
    auto* cell = new ColorCell;
    if (selectedBackgroundTool == BackgroundTools::color) {
        if (item == 0) {
            cell->showImage(Assets::image(QStringLiteral("colorpalette"), QSize(54, 54)));
            cell->showSelected(false);
            return cell;
        }
        cell->showColor(colorFromHex(colorPalette().at(item - 1)));
    } else {
        FirebaseManager::shared().backgroundURL(
            folder(selectedBackgroundTool), item, [cell](const std::optional<QUrl>& url) {
                if (url)
                    cell->showImageUrl(*url);
            });
    }
    cell->showSelected(isItemSelected(selectedBackgroundTool, item, selectedBackgroundImg));
    return cell;
}

void BackgroundVC::selectTab(int index)
{
    if (index < 0 || index >= backgroundTools.size())
        return;
    selectedBackgroundTool = backgroundTools.at(index);
    updatePanels();
    m_toolsCollectionView->reloadData();
    m_toolsCollectionView->scrollToItem(index, ScrollPosition::CenteredHorizontally, Animated::Yes);
}

void BackgroundVC::updatePanels()
{
    switch (selectedBackgroundTool) {
    case BackgroundTools::image:
        m_addImageView->show();
        m_colorView->hide();
        m_sliderView->hide();
        return;
    case BackgroundTools::opacity:
        m_sliderView->show();
        m_colorView->hide();
        m_addImageView->hide();
        return;
    default:
        m_colorView->show();
        m_addImageView->hide();
        m_sliderView->hide();
        m_colorCollectionView->reloadData();
        m_colorCollectionView->setContentOffset(QPointF(0, 0), Animated::No);
        return;
    }
}

void BackgroundVC::selectItem(int item)
{
    if (item < 0 || item >= itemCount(selectedBackgroundTool, backgroundData))
        return;
    if (selectedBackgroundTool == BackgroundTools::color) {
        if (item == 0) {
            const QColor initial = selectedBackgroundImg && !selectedBackgroundImg->index
                    && !selectedBackgroundImg->backgroundImg.isNull()
                ? selectedBackgroundImg->backgroundImg.pixelColor(0, 0)
                : QColor(Qt::white);
            QPointer<BackgroundVC> self(this);
            ColorPicker::present(view(), initial, this, [self](const QColor& color) {
                if (self)
                    self->colorPicked(color);
            });
        } else {
            const QColor color = colorFromHex(colorPalette().at(item - 1));
            selectedBackgroundImg =
                BackgroundImg { item - 1, BackgroundTools::color, swatch(color) };
            applySelection();
        }
    } else {
        const BackgroundTools tab = selectedBackgroundTool;
        FirebaseManager::shared().backgroundURL(folder(tab),
            item,
            [this, item](const std::optional<QUrl>& url) { cloudBackgroundChosen(item, url); });
    }
    m_colorCollectionView->reloadData();
}

void BackgroundVC::cloudBackgroundChosen(int item, const std::optional<QUrl>& url)
{
    BackgroundImg choice { item, selectedBackgroundTool, QImage() };
    if (url)
        choice.backgroundImgURL = *url;
    selectedBackgroundImg = choice;
    applySelection();
}

void BackgroundVC::colorPicked(const QColor& color)
{
    // A dialog colour is no palette entry: no index, so no palette item takes the tick.
    selectedBackgroundImg = BackgroundImg { std::nullopt, selectedBackgroundTool, swatch(color) };
    applySelection();
    m_colorCollectionView->reloadData();
}

void BackgroundVC::noneBtn()
{
    selectedBackgroundImg =
        BackgroundImg { std::nullopt, BackgroundTools::color, swatch(Qt::transparent) };
    applySelection();
    m_colorCollectionView->reloadData();
}

void BackgroundVC::pickPhoto(ImageSourceType sourceType)
{
    if (m_leaving)
        return;
    QPointer<BackgroundVC> self(this);
    ImagePicker::shared().pickImage(this, sourceType, [self](std::optional<QImage> image) {
        if (self)
            self->photoPicked(std::move(image));
    });
}

void BackgroundVC::photoPicked(std::optional<QImage> image)
{
    if (!image || image->isNull()) {
        logLine(QStringLiteral("Image selection cancelled or failed."));
        // A file the app cannot read at all is said so; a cancel says nothing.
        const QString& reason = ImagePicker::shared().failureMessageKey();
        if (reason == QLatin1String("imageformatnotsupported"))
            CommonFunctions::shared().showToast(Assets::image(QStringLiteral("failed")), reason);
        return;
    }
    selectedBackgroundImg = BackgroundImg { 0, selectedBackgroundTool, *image };
    applySelection();
}

void BackgroundVC::applySelection()
{
    m_doneBtn->setEnabled(true);
    updateDoneButton();
    BackgroundDelegate* editor = m_delegate.get();
    if (!editor || !selectedBackgroundImg)
        return;
    editor->applyBackground(*selectedBackgroundImg);
}

void BackgroundVC::updateDoneButton()
{
    const bool enabled = m_doneBtn->isEnabled();
    const QColor ink = enabled ? QColor(Qt::white) : WidgetStyle::secondaryInk();
    m_doneBtn->setIcon(QIcon(
        QPixmap::fromImage(WidgetStyle::tintedIcon(QStringLiteral("check"), QSize(22, 22), ink))));
    const QColor fill = enabled ? WidgetStyle::accent() : WidgetStyle::surface();
    m_doneBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: none; border-radius: 22px; }")
            .arg(fill.name(QColor::HexArgb)));
}

void BackgroundVC::sliderMoved(int value)
{
    backgroundOpacity() = static_cast<float>(value) / 100.0f;
    m_sliderValue->setText(QStringLiteral("%1%").arg(value));
    // A drag applies once, when it is let go; keys and the wheel never let go, so each of
    // their steps applies at once.
    if (!m_slider->isSliderDown())
        sliderDragStop();
}

void BackgroundVC::sliderDragStop()
{
    if (BackgroundDelegate* editor = m_delegate.get())
        editor->applyOpacity();
}

void BackgroundVC::doneBtn()
{
    downBtn();
}

void BackgroundVC::downBtn()
{
    if (m_leaving)
        return;
    m_leaving = true;
    m_slide.slideOut([self = QPointer<BackgroundVC>(this)] {
        if (!self)
            return;
        NotificationCenter::defaultCenter().post(QString(NotificationName::hideTopView));
        self->dismiss(Animated::No);
    });
}
