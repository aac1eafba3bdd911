#include "settings/ratecell.h"

#include "model/colortext.h"
#include "platform/assets.h"
#include "settings/settingsstyle.h"
#include "ui/imagewidget.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr int kDiscCenterY = 44; // every disc sits on one line, whatever its size
constexpr int kLabelTop = 86;
constexpr int kLabelHeight = 22;
} // namespace

RateCell::RateCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_emojiView = new QWidget(this);
    m_emojiView->setObjectName(QStringLiteral("emojiView"));
    m_emojiView->setAttribute(Qt::WA_StyledBackground);
    m_emojiView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emoji = new ImageWidget(m_emojiView);
    m_emoji->setObjectName(QStringLiteral("emoji"));
    m_lblView = new QWidget(this);
    m_lblView->setObjectName(QStringLiteral("lblView"));
    m_lblView->setAttribute(Qt::WA_StyledBackground);
    m_lblView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbl = new QLabel(m_lblView);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAlignment(Qt::AlignCenter);
    configure(false);
}

void RateCell::configure(bool selected)
{
    m_selected = selected;
    m_side = selected ? fullWidth : unselectedWidth;
    m_fill = selected ? Assets::color(QStringLiteral("AccentColor"))
                      : colorFromHex(QStringLiteral("#EBEBEB"));
    const int fontSize = selected ? 12 : 11;
    const QColor nameColor = selected ? QColor(Qt::white) : QColor(Qt::black);
    const QColor nameBox = selected ? QColor(Qt::black) : QColor(Qt::transparent);

    m_radius = m_side / 2; // whole points: 32 for 65, 22 for 45
    m_emojiView->setStyleSheet(QStringLiteral("#emojiView { background: %1; border-radius: %2px; }")
                                   .arg(m_fill.name())
                                   .arg(m_radius));
    m_lbl->setFont(SettingsStyle::avenirMedium(fontSize));
    m_lbl->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(nameColor.name()));
    m_lblView->setStyleSheet(QStringLiteral("#lblView { background: %1; border-radius: 11px; }")
                                 .arg(nameBox.name(QColor::HexArgb)));
    layoutCell();
}

void RateCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutCell();
}

void RateCell::layoutCell()
{
    const int w = width();
    m_emojiView->setGeometry((w - m_side) / 2, kDiscCenterY - m_side / 2, m_side, m_side);
    const int face = qRound(m_side * 0.74);
    m_emoji->setGeometry((m_side - face) / 2, (m_side - face) / 2, face, face);
    const int text = QFontMetrics(m_lbl->font()).horizontalAdvance(m_lbl->text());
    const int box = qMin(w, text + 18);
    m_lblView->setGeometry((w - box) / 2, kLabelTop, box, kLabelHeight);
    m_lbl->setGeometry(0, 0, box, kLabelHeight);
}
