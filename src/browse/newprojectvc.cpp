/*
 * Shows the new-project sheet: a dimmed backdrop with a white panel at its bottom that lists the
 * custom canvas kinds sideways, two per width. Choosing a kind records it and opens the editor on
 * a blank template of that kind. The panel's position is the resting spot plus `m_translation`;
 * `setTranslation` and `layoutSubviews` both place it that way, so an animation of the translation
 * slides the panel. Once loaded, the panel starts a full view height down, slides up on appearing,
 * and the close button or Escape slides it down before the screen is dismissed.
 */
#include "browse/newprojectvc.h"

#include "browse/customprojectcell.h"
#include "browse/starttemplates.h"
#include "model/viewdata.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/animator.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kMargin = 20;

// The dimmed backdrop behind the panel.
class SheetBackdrop final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Q_UNUSED(event);
        QPainter painter(this);
        // A translucent fill, so the screen beneath stays visible through it.
        painter.fillRect(rect(), QColor(0x14, 0x12, 0x1F, 0x66));
    }
};
} // namespace

std::unique_ptr<QWidget> NewProjectVC::loadView()
{
    auto root = std::make_unique<SheetBackdrop>();
    root->setObjectName(QStringLiteral("NewProjectVC"));
    m_mainView = new QWidget(root.get());
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAttribute(Qt::WA_StyledBackground);
    m_mainView->setStyleSheet(QStringLiteral("#mainView { background: white; }"));

    m_titleLbl = new QLabel(localized(QStringLiteral("newproject")), m_mainView);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setFont(WidgetStyle::font(20, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    m_subtitleLbl = new QLabel(localized(QStringLiteral("choosecanvas")), m_mainView);
    m_subtitleLbl->setFont(WidgetStyle::font(14));
    m_subtitleLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(WidgetStyle::secondaryInk().name()));
    m_closeBtn =
        WidgetStyle::iconButton(QStringLiteral("closeBtn"), QStringLiteral("close"), m_mainView);
    m_collectionView = new CollectionView(m_mainView);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setScrollDirection(ScrollDirection::Horizontal);
    return root;
}

void NewProjectVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_collectionView->layout().sectionInset = QMarginsF(0, 0, 0, 0);
    // Sideways, the gap between two kinds is the line spacing: two halves less 10 each.
    m_collectionView->layout().minimumLineSpacing = 20;
    m_collectionView->layout().minimumInteritemSpacing = 20;
    m_collectionView->setItemCount([this] { return static_cast<int>(allCustomTemplates.size()); });
    m_collectionView->setItemSize([this](int) {
        // Each kind is half the list's width less 10, so two kinds and the 20 gap fill it: a 350
        // list holds kinds 165 wide.
        return QSizeF(m_collectionView->width() * 0.5 - 10, m_collectionView->height());
    });
    m_collectionView->setCellBuilder([this](int index) { return makeCell(index); });
    m_collectionView->setOnSelect([this](int index) { createProject(index); });
    m_collectionView->reloadData();
    connect(m_closeBtn, &QPushButton::clicked, this, [this] {
        // The pointer guard makes the completion do nothing if the screen is destroyed before the
        // slide ends.
        slideOut([screen = QPointer<NewProjectVC>(this)] {
            if (screen)
                screen->dismiss(Animated::No);
        });
    });
    // Tab reaches the close button and the kinds; Escape closes as the button does.
    m_closeBtn->setFocusPolicy(Qt::TabFocus);
    // A radius of half the button's height makes the focus ring round.
    FocusRing::setRingRadius(m_closeBtn, m_closeBtn->height() / 2.0);
    setEscapeKeyButton(m_closeBtn);
    // Starts the panel a full view height down, below the visible area, until it slides in.
    setTranslation(view()->height());
}

void NewProjectVC::viewWillAppear(Animated animated)
{
    ViewController::viewWillAppear(animated);
    const qreal from = view()->height();
    setTranslation(from);
    Animator::Options options;
    options.duration = 0.3;
    options.curve = AnimationCurve::EaseOut;
    Animator::animate(
        this, options, [this, from](qreal progress) { setTranslation(from * (1 - progress)); });
}

void NewProjectVC::slideOut(std::function<void()> then)
{
    const qreal from = m_translation;
    const qreal to = view()->height();
    Animator::Options options;
    options.duration = 0.3;
    options.curve = AnimationCurve::EaseIn;
    Animator::animate(
        this,
        options,
        [this, from, to](qreal progress) { setTranslation(from + (to - from) * progress); },
        [then = std::move(then)](bool) {
            // An empty callback is allowed and does nothing.
            if (then)
                then();
        });
}

QWidget* NewProjectVC::makeCell(int index) const
{
    auto* cell = new CustomProjectCell;
    // An index out of range gives a default-constructed kind.
    const CustomTemplates kind = allCustomTemplates.value(index);
    cell->setObjectName(rawValue(kind) + QStringLiteral("Cell"));
    cell->fill(kind, selectedTemplate == kind);
    return cell;
}

void NewProjectVC::createProject(int index)
{
    // An out-of-range index opens nothing and leaves `selectedTemplate` as it was.
    if (index < 0 || index >= allCustomTemplates.size())
        return;
    selectedTemplate = allCustomTemplates.at(index);
    VCRoutes::shared().openEditor(
        EditorInputs { .templateData = StartTemplates::blankTemplate(selectedTemplate),
            .isCustomTemplate = true });
}

int NewProjectVC::panelHeight() const
{
    return Device::isPad() ? 460 : 380;
}

void NewProjectVC::setTranslation(qreal dy)
{
    m_translation = dy;
    // Before the view loads, only the value is kept, and `layoutSubviews` applies it later.
    if (QWidget* root = viewIfLoaded())
        m_mainView->move(0, root->height() - panelHeight() + qRound(dy));
}

void NewProjectVC::layoutSubviews()
{
    QWidget* root = view();
    const int width = root->width();
    const int height = panelHeight();
    m_mainView->setGeometry(0, root->height() - height + qRound(m_translation), width, height);
    roundCorners(m_mainView, RectCorner::TopLeft | RectCorner::TopRight, 28);
    // The labels leave 54 on the reading side for the 44-wide close button and its gap.
    WidgetStyle::place(m_titleLbl, QRect(kMargin, 26, width - 2 * kMargin - 54, 30));
    WidgetStyle::place(m_subtitleLbl, QRect(kMargin, 58, width - 2 * kMargin - 54, 22));
    m_titleLbl->setAlignment(WidgetStyle::leading(m_titleLbl) | Qt::AlignVCenter);
    m_subtitleLbl->setAlignment(WidgetStyle::leading(m_subtitleLbl) | Qt::AlignVCenter);
    WidgetStyle::place(m_closeBtn, QRect(width - kMargin - 44, 22, 44, 44));
    const int listTop = 100;
    // The list runs from 100 down to a bottom margin: on a phone, a 380 panel leaves it 248 high.
    m_collectionView->setGeometry(
        kMargin, listTop, width - 2 * kMargin, height - listTop - (Device::isPad() ? 40 : 32));
}
