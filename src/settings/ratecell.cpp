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
constexpr int kFaceGap = 8; // at least this much between two neighbouring discs
constexpr int kNameGap = 4; // and between two neighbouring names
constexpr int kNamePadding = 9; // inside the name's box, each side
constexpr int kSmallestNameFont = 8;

// The widest line of `text` in `font` when it may wrap at `width`, and its number of lines.
QSize wrappedText(const QString& text, const QFont& font, int width)
{
    const QRect box = QFontMetrics(font).boundingRect(
        QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    const int lines = qMax(1, qRound(qreal(box.height()) / QFontMetrics(font).lineSpacing()));
    return QSize(box.width(), lines);
}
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
    m_lbl->setWordWrap(true);
    configure(false);
}

void RateCell::configure(bool selected)
{
    m_selected = selected;
    m_side = selected ? fullWidth : unselectedWidth;
    m_fill = selected ? Assets::color(QStringLiteral("AccentColor"))
                      : colorFromHex(QStringLiteral("#EBEBEB"));
    m_fontSize = selected ? 12 : 11;
    const QColor nameColor = selected ? QColor(Qt::white) : QColor(Qt::black);
    const QColor nameBox = selected ? QColor(Qt::black) : QColor(Qt::transparent);

    m_radius = m_side / 2; // whole points: 32 for 65, 22 for 45
    m_nameBox = nameBox;
    m_lbl->setFont(SettingsStyle::avenirMedium(m_fontSize));
    m_lbl->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(nameColor.name()));
    m_drawnSide = -1;
    m_nameLines = -1;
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
    // A narrow item (a small screen) draws a smaller disc rather than letting faces touch.
    const int side = w > 0 ? qMax(24, qMin(m_side, w - kFaceGap)) : m_side;
    if (side != m_drawnSide) {
        m_drawnSide = side;
        m_emojiView->setStyleSheet(
            QStringLiteral("#emojiView { background: %1; border-radius: %2px; }")
                .arg(m_fill.name())
                .arg(side == m_side ? m_radius : side / 2));
    }
    m_emojiView->setGeometry((w - side) / 2, kDiscCenterY - side / 2, side, side);
    const int face = qRound(side * 0.74);
    m_emoji->setGeometry((side - face) / 2, (side - face) / 2, face, face);
    layoutName(w);
}

void RateCell::layoutName(int w)
{
    // The name keeps clear of its neighbours: it wraps onto a second line when it is wider
    // than its item, and only a word that still does not fit makes the type smaller.
    const int room = qMax(0, w - kNameGap);
    QFont font = SettingsStyle::avenirMedium(m_fontSize);
    const int singleLine = QFontMetrics(font).horizontalAdvance(m_lbl->text());
    int lines = 1;
    int box = singleLine + 2 * kNamePadding;
    if (box > room) {
        const int textRoom = room - 8;
        QSize text = wrappedText(m_lbl->text(), font, textRoom);
        while (text.width() > textRoom && font.pixelSize() > kSmallestNameFont) {
            font.setPixelSize(font.pixelSize() - 1);
            text = wrappedText(m_lbl->text(), font, textRoom);
        }
        lines = text.height();
        box = qMin(room, text.width() + 8);
    }
    m_lbl->setFont(font);
    const int lineHeight = QFontMetrics(font).lineSpacing();
    const int height = lines == 1 ? kLabelHeight : lines * lineHeight + 6;
    if (lines != m_nameLines) {
        m_nameLines = lines;
        m_lblView->setStyleSheet(QStringLiteral("#lblView { background: %1; border-radius: %2px; }")
                                     .arg(m_nameBox.name(QColor::HexArgb))
                                     .arg(lines == 1 ? kLabelHeight / 2 : 8));
    }
    m_lblView->setGeometry((w - box) / 2, kLabelTop, box, height);
    m_lbl->setGeometry(0, 0, box, height);
}
