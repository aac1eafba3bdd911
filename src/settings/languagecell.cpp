#include "settings/languagecell.h"

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/ui/focusring.h"
#include "settings/settingsstyle.h"
#include "ui/imagewidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kInset = 20;
constexpr int kPadding = 16;
constexpr int kCheck = 24;
constexpr int kRowGap = 8; // below the card, to the next row
constexpr qreal kCardRadius = 14;

bool isFlagPart(char32_t symbol)
{
    return symbol == U' ' || (symbol >= 0x1F1E6 && symbol <= 0x1F1FF);
}

// Keeps the row's text as it is (blank, flag, name, no separators) but draws the flag larger
// and a little apart from the name, so that the list reads easily.
class FlagLabel final : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Q_UNUSED(event);
        const QList<uint> symbols = text().toUcs4();
        qsizetype split = 0;
        while (split < symbols.size() && isFlagPart(symbols.at(split)))
            ++split;
        const QString flag =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(symbols.constData()), split)
                .trimmed();
        const QString name = QString::fromUcs4(
            reinterpret_cast<const char32_t*>(symbols.constData()) + split, symbols.size() - split);

        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        QFont flagFont = font();
        flagFont.setPixelSize(font().pixelSize() + 8);
        const int flagWidth = flag.isEmpty() ? 0 : QFontMetrics(flagFont).horizontalAdvance(flag);
        const int gap = flag.isEmpty() ? 0 : 12;
        QRect flagRect(0, 0, flagWidth, height());
        QRect nameRect(flagWidth + gap, 0, width() - flagWidth - gap, height());
        if (mirrored) {
            flagRect.moveRight(width() - 1);
            nameRect.moveRight(width() - flagWidth - gap - 1);
        }
        painter.setFont(flagFont);
        painter.drawText(flagRect, Qt::AlignVCenter | Qt::AlignHCenter, flag);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(nameRect, Qt::AlignVCenter | SettingsStyle::leading(this), name);
    }
};
} // namespace

LanguageCell::LanguageCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_lbl = new FlagLabel(this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbl->setFont(SettingsStyle::font(Device::isPad() ? 19 : 16, QFont::Medium));
    m_lbl->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::ink().name()));
    m_selectedImg = new ImageWidget(this);
    m_selectedImg->setObjectName(QStringLiteral("selectedImg"));
    m_selectedImg->setImage(Assets::image(QStringLiteral("tick"), QSize(kCheck, kCheck)));
    m_selectedImg->hide();
    FocusRing::setRingShape(this, QMargins(kInset, 1, kInset, kRowGap + 1), kCardRadius);
}

void LanguageCell::setCurrent(bool current)
{
    m_current = current;
    m_selectedImg->setVisible(current);
    update();
}

void LanguageCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

void LanguageCell::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutRow();
}

void LanguageCell::layoutRow()
{
    const int h = height() - kRowGap;
    const int checkX = width() - kInset - kPadding - kCheck;
    SettingsStyle::place(m_selectedImg, QRect(checkX, (h - kCheck) / 2, kCheck, kCheck));
    const int textX = kInset + kPadding;
    SettingsStyle::place(m_lbl, QRect(textX, 0, checkX - 12 - textX, h));
    m_lbl->setAlignment(SettingsStyle::leading(m_lbl) | Qt::AlignVCenter);
}

void LanguageCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card =
        QRectF(0, 0, width(), height() - kRowGap).adjusted(kInset, 0.75, -kInset, -0.75);
    if (m_current) {
        QColor fill = SettingsStyle::accent();
        fill.setAlphaF(0.08);
        painter.setBrush(fill);
        painter.setPen(QPen(SettingsStyle::accent(), 1.5));
    } else {
        painter.setBrush(SettingsStyle::surface());
        painter.setPen(QPen(SettingsStyle::separator(), 1));
    }
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);
}
