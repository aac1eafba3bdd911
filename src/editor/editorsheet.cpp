/*
 * Builds the editor's bottom sheets: loadView returns a dimming backdrop holding a white card
 * whose column stacks the icon disc, title, message and a button layout that addPanelButton fills.
 * layoutSubviews places the card from the backdrop's height, the height the column needs at that
 * width and the slide's current offset, and SheetSlide calls layoutSubviews back as it moves,
 * carrying the rider along. viewDidLoad and viewDidAppear hide the slide before laying out, so the
 * card starts out of sight and rises only once the sheet is shown; slideOutAndDismiss acts once
 * and dismisses when the slide has ended.
 */
#include "editor/editorsheet.h"

#include "editor/editorbuttons.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/focusring.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPanelInset = 24;
constexpr int kIconDisc = 64;
constexpr qreal kPanelRadius = 22;

class SheetBackdrop final : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Black at alpha 90 over the whole page.
        painter.fillRect(rect(), QColor(0, 0, 0, 90));
    }
    // Every press stops here, so a click beside the card reaches nothing beneath it; nothing here
    // dismisses the sheet on such a click.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// The sheet's white card: rounder than the tool sheets' panel and without their border.
class CardPanel final : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Only the top corners are rounded, as the card rests on the page's bottom edge.
        painter.fillPath(
            roundedCornersPath(
                QRectF(rect()), RectCorner::TopLeft | RectCorner::TopRight, kPanelRadius),
            Qt::white);
    }
};

// The sheet's icon on a soft disc of the accent colour.
class IconDisc final : public QWidget
{
public:
    explicit IconDisc(const QString& iconName, QWidget* parent)
        : QWidget(parent)
        , m_icon(EditorButtons::tinted(
              iconName, Assets::color(QStringLiteral("AccentColor")), kIconDisc / 2))
    {
        setFixedSize(kIconDisc, kIconDisc);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor tint = Assets::color(QStringLiteral("AccentColor"));
        // The accent at 12% alpha; the 32 px icon sits 16 px in from each edge of the 64 px disc.
        tint.setAlphaF(0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(rect());
        const int side = kIconDisc / 2;
        painter.drawImage(
            QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), m_icon);
    }

private:
    QImage m_icon;
};

QLabel* sheetLabel(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color)
{
    // Created without a parent; adding it to the card's layout makes it the card's child.
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // Wrapping lets long translations take more lines, which heightForWidth in layoutSubviews then
    // allows for.
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}
} // namespace

EditorSheetVC::EditorSheetVC(
    QString iconName, QString titleKey, QString messageKey, QObject* parent)
    : ViewController(parent)
    , m_iconName(std::move(iconName))
    , m_titleKey(std::move(titleKey))
    , m_messageKey(std::move(messageKey))
{ }

std::unique_ptr<QWidget> EditorSheetVC::loadView()
{
    auto backdrop = std::make_unique<SheetBackdrop>();
    backdrop->setObjectName(QStringLiteral("sheetBackdrop"));
    // A child of the backdrop, so it goes when the backdrop goes and the QPointer then reads null.
    m_mainView = new CardPanel;
    m_mainView->setParent(backdrop.get());
    m_mainView->setObjectName(QStringLiteral("mainView"));
    auto* column = new QVBoxLayout(m_mainView);
    column->setContentsMargins(kPanelInset, 28, kPanelInset, 28);
    column->setSpacing(10);
    column->addWidget(new IconDisc(m_iconName, m_mainView), 0, Qt::AlignHCenter);
    column->addSpacing(6);
    column->addWidget(sheetLabel(localized(m_titleKey), 20, QFont::Bold, QColor(0x1F, 0x1F, 0x29)));
    column->addWidget(
        sheetLabel(localized(m_messageKey), 14, QFont::Normal, QColor(0x6E, 0x6E, 0x78)));
    column->addSpacing(12);
    // Still empty when loadView returns; addPanelButton needs this layout, so it may only run
    // after the view has loaded.
    m_buttons = new QVBoxLayout;
    m_buttons->setSpacing(10);
    column->addLayout(m_buttons);
    return backdrop;
}

void EditorSheetVC::viewDidLoad()
{
    // Out of sight until the sheet has appeared.
    m_slide.hide();
    layoutSubviews();
}

QPushButton* EditorSheetVC::addPanelButton(
    const QString& objectName, const QString& titleKey, bool accent)
{
    auto* button = new QPushButton(localized(titleKey), m_mainView);
    button->setObjectName(objectName);
    button->setFixedHeight(50);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it was
    // The same 14 px as the button's border radius.
    FocusRing::setRingRadius(button, 14);
    QFont font = button->font();
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    button->setFont(font);
    const QColor accentColor = Assets::color(QStringLiteral("AccentColor"));
    button->setStyleSheet(accent
            ? QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                             "border-radius: 14px; } QPushButton:pressed { background: %2; }")
                  .arg(accentColor.name(), accentColor.darker(115).name())
            : QStringLiteral(
                "QPushButton { background: #F1F0F7; color: #1F1F29; border: none; "
                "border-radius: 14px; } QPushButton:pressed { background: #E6E3EF; }"));
    m_buttons->addWidget(button);
    return button;
}

void EditorSheetVC::viewDidAppear(Animated animated)
{
    Q_UNUSED(animated);
    // Hidden again, so a sheet shown a second time also rises from below.
    m_slide.hide();
    layoutSubviews();
    m_slide.slideIn();
}

void EditorSheetVC::slideOutAndDismiss(std::function<void()> then)
{
    if (m_sliding)
        return; // one way out only
    // Never reset, so later taps on any button find the sheet already on its way out;
    // isSlidingOut() reports this flag.
    m_sliding = true;
    // The QPointer lets the callback do nothing if the sheet was destroyed while sliding; `then`
    // goes on to dismiss.
    m_slide.slideOut([self = QPointer<EditorSheetVC>(this), then = std::move(then)] {
        if (self)
            self->dismiss(Animated::No, then);
    });
}

void EditorSheetVC::layoutSubviews()
{
    QWidget* page = viewIfLoaded();
    if (!page || !m_mainView)
        return;
    const int width = page->width();
    // Word-wrapped labels give the layout a height for a width; a result of 0 or less falls back
    // to the size hint.
    const int fitted = m_mainView->layout()->heightForWidth(width);
    const int height = fitted > 0 ? fitted : m_mainView->sizeHint().height();
    // With offset 0 on an 800 px page a 360 px card has its top at 440, flush with the bottom; a
    // larger offset pushes it down past the edge.
    const QRect panel(0, page->height() - height + qRound(m_slide.offset()), width, height);
    m_mainView->setGeometry(panel);
    if (m_rider)
        placeRider(m_rider, panel);
}

void EditorSheetVC::placeRider(QWidget* rider, const QRect& panel)
{
    // Rider's right edge 16 px in from the card's right, its bottom 12 px above the card: a card
    // spanning 0–389 with its top at 440 puts a 40×40 rider at (333, 388).
    rider->move(panel.right() - rider->width() - 16, panel.top() - rider->height() - 12);
}
