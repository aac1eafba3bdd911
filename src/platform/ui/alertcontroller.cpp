#include "platform/ui/alertcontroller.h"

#include "platform/assets.h"
#include "platform/ui/focusring.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kCardWidth = 270;
constexpr qreal kCardRadius = 14;
constexpr int kButtonPadding = 10; // room each side of a button's title

// The dimmed screen behind the card; it takes every click so nothing beneath reacts.
class AlertBackdrop final : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 90));
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

class AlertCard final : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 28));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0, 1, 0, 1), kCardRadius, kCardRadius);
        painter.setBrush(QColor(250, 250, 252));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, -1), kCardRadius, kCardRadius);
    }
};

QFrame* separator(Qt::Orientation orientation, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: #D6D6DC; border: none;"));
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}
} // namespace

AlertController::AlertController(const QString& title, const QString& message, QObject* parent)
    : ViewController(parent)
    , m_alertTitle(title)
    , m_message(message)
{
    setModalPresentationStyle(PresentationStyle::OverFullScreen);
    setModalTransitionStyle(TransitionStyle::CrossDissolve);
    m_tint = Assets::hasColor(QStringLiteral("AccentColor"))
        ? Assets::color(QStringLiteral("AccentColor"))
        : QColor(0, 122, 255);
}

void AlertController::addAction(const Action& action)
{
    m_actions.append(action);
}

std::unique_ptr<QWidget> AlertController::loadView()
{
    return std::make_unique<AlertBackdrop>();
}

void AlertController::viewDidLoad()
{
    view()->setObjectName(QStringLiteral("alertView"));
    buildCard();
}

void AlertController::buildCard()
{
    m_card = new AlertCard;
    m_card->setParent(view());
    m_card->setObjectName(QStringLiteral("alertCard"));
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(16, 19, 16, 18);
    texts->setSpacing(4);
    auto addText = [&](const QString& text, int pixels, bool bold, const QString& name) {
        if (text.isEmpty())
            return;
        auto* label = new QLabel(text, m_card);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setPixelSize(pixels);
        font.setBold(bold);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: #1C1C1E; background: transparent;"));
        texts->addWidget(label);
    };
    addText(m_alertTitle, 17, true, QStringLiteral("alertTitle"));
    addText(m_message, 13, false, QStringLiteral("alertMessage"));
    column->addLayout(texts);

    const bool sideBySide = m_actions.size() == 2 && titlesFitSideBySide();
    QBoxLayout* buttons = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                     : static_cast<QBoxLayout*>(new QVBoxLayout);
    buttons->setSpacing(0);
    for (int i = 0; i < m_actions.size(); ++i) {
        const Action& action = m_actions.at(i);
        if (!sideBySide || i == 0)
            column->addWidget(separator(Qt::Horizontal, m_card));
        if (sideBySide && i == 1)
            buttons->addWidget(separator(Qt::Vertical, m_card));
        auto* button = new QPushButton(action.title, m_card);
        button->setObjectName(QStringLiteral("alertAction%1").arg(i));
        button->setFixedHeight(44);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        FocusRing::setDrawsOwnRing(button);
        const QColor color =
            action.style == ActionStyle::Destructive ? QColor(255, 59, 48) : m_tint;
        const bool bold = action.style == ActionStyle::Cancel || m_actions.size() == 1;
        QColor ring = color;
        ring.setAlphaF(0.14);
        button->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent;"
                           " color: %1; font-size: 17px; font-weight: %2; }"
                           "QPushButton:focus { background: %3; border: 2px solid %1;"
                           " border-radius: 9px; margin: 4px 6px; }"
                           "QPushButton:pressed { background: rgba(0,0,0,18); }")
                .arg(color.name(),
                    bold ? QStringLiteral("600") : QStringLiteral("400"),
                    ring.name(QColor::HexArgb)));
        connect(button, &QPushButton::clicked, this, [this, i] { trigger(i); });
        m_buttons.append(button);
        buttons->addWidget(button);
        if (!sideBySide && i + 1 < m_actions.size())
            buttons->addWidget(separator(Qt::Horizontal, m_card));
    }
    column->addLayout(buttons);
}

void AlertController::layoutSubviews()
{
    if (!m_card)
        return;
    const int height = m_card->layout()->heightForWidth(kCardWidth) > 0
        ? m_card->layout()->heightForWidth(kCardWidth)
        : m_card->sizeHint().height();
    m_card->setGeometry(
        (view()->width() - kCardWidth) / 2, (view()->height() - height) / 2, kCardWidth, height);
}

bool AlertController::titlesFitSideBySide() const
{
    QFont font;
    font.setPixelSize(17);
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    const int room = kCardWidth / 2 - 2 * kButtonPadding;
    return std::all_of(m_actions.cbegin(), m_actions.cend(), [&](const Action& action) {
        return metrics.horizontalAdvance(action.title) <= room;
    });
}

int AlertController::defaultActionIndex() const
{
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).style == ActionStyle::Default)
            return i;
    }
    if (m_actions.size() == 1)
        return 0;
    return cancelActionIndex();
}

int AlertController::cancelActionIndex() const
{
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).style == ActionStyle::Cancel)
            return i;
    }
    return m_actions.size() == 1 ? 0 : -1;
}

bool AlertController::returnKeyPressed()
{
    const auto focused = m_buttons.indexOf(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    trigger(focused >= 0 ? static_cast<int>(focused) : defaultActionIndex());
    return true; // the screens beneath never see a Return meant for the alert
}

bool AlertController::escapeKeyPressed()
{
    if (m_escapeHandler)
        close(m_escapeHandler);
    else
        trigger(cancelActionIndex());
    return true;
}

void AlertController::viewWillAppear(Animated animated)
{
    ViewController::viewWillAppear(animated);
    const int index = defaultActionIndex();
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setFocus(Qt::OtherFocusReason);
}

void AlertController::trigger(int index)
{
    if (m_triggered || index < 0 || index >= m_actions.size())
        return;
    close(m_actions.at(index).handler);
}

void AlertController::close(std::function<void()> handler)
{
    if (m_triggered)
        return;
    m_triggered = true; // one tap closes the alert; a second one does nothing
    dismiss(Animated::Yes, [handler] {
        if (handler)
            handler();
    });
}
