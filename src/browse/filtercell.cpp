/*
 * Builds one item of the chip bar, which shows either as a plain caption or as a tinted pill with
 * a name and a round delete badge on its corner. showCaption and showChip switch between the two
 * by hiding the other's widgets, so a reused cell can change role. resizeEvent places every part
 * from the cell's size alone, and a click on the badge calls deleteBtnPressed when one is set.
 */
#include "browse/filtercell.h"

#include "platform/assets.h"
#include "platform/widgets/widgetstyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The pill's height; its 15-point corner radius is half of it, so the ends are round.
constexpr int kBodyHeight = 30;
// The badge's side; its 9-point corner radius is half of it, making it a circle.
constexpr int kDeleteSide = 18;
} // namespace

FilterCell::FilterCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    m_view = new QWidget(this);
    m_view->setObjectName(QStringLiteral("chipBody"));
    m_view->setAttribute(Qt::WA_StyledBackground);
    QColor tint = WidgetStyle::accent();
    // Accent at 10% opacity, written as #AARRGGBB so the stylesheet keeps the alpha.
    tint.setAlphaF(0.10);
    m_view->setStyleSheet(QStringLiteral("#chipBody { background: %1; border-radius: 15px; }")
                              .arg(tint.name(QColor::HexArgb)));
    m_filterName = new QLabel(m_view);
    m_filterName->setObjectName(QStringLiteral("filterName"));
    m_filterName->setAlignment(Qt::AlignCenter);
    m_filterName->setFont(WidgetStyle::font(12, QFont::DemiBold));
    // Text in a darker accent (120%), so the name stands out on the pale tint.
    m_filterName->setStyleSheet(
        QStringLiteral("color: %1;").arg(WidgetStyle::accent().darker(120).name()));

    // The delete badge sits on the chip's corner, the way deletable items show it.
    m_deleteBtn = new QPushButton(this);
    m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    m_deleteBtn->setCursor(Qt::PointingHandCursor);
    m_deleteBtn->setFocusPolicy(Qt::NoFocus);
    m_deleteBtn->setIcon(QIcon(QPixmap::fromImage(
        WidgetStyle::tintedIcon(QStringLiteral("close"), QSize(10, 10), Qt::white))));
    m_deleteBtn->setIconSize(QSize(10, 10));
    // A white 2-point ring separates the badge from the pill it overlaps.
    m_deleteBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 2px solid "
                                              "white; border-radius: 9px; }")
                                   .arg(WidgetStyle::accent().name()));
    connect(m_deleteBtn, &QPushButton::clicked, this, [this] {
        if (deleteBtnPressed)
            deleteBtnPressed();
    });

    m_filterLbl = new QLabel(this);
    m_filterLbl->setObjectName(QStringLiteral("filterLbl"));
    m_filterLbl->setFont(WidgetStyle::font(12, QFont::DemiBold));
    m_filterLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(Assets::color(QStringLiteral("filterText")).name()));
    m_filterLbl->setAlignment(Qt::AlignCenter);
}

// The caption label alone shows; the pill and badge are hidden.
void FilterCell::showCaption(const QString& caption)
{
    m_filterLbl->setText(caption);
    m_filterLbl->show();
    m_view->hide();
    m_deleteBtn->hide();
}

// The tooltip carries the same name as the label.
void FilterCell::showChip(const QString& name)
{
    m_filterName->setText(name);
    m_filterName->setToolTip(name);
    m_filterLbl->hide();
    m_view->show();
    m_deleteBtn->show();
}

void FilterCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Pill centred vertically: a 40-point cell gives top 5.
    const int top = (height() - kBodyHeight) / 2;
    // The body leaves room on its trailing corner for the badge, which overlaps it.
    const int bodyWidth = width() - kDeleteSide / 3;
    m_view->setGeometry(0, top, bodyWidth, kBodyHeight);
    m_filterName->setGeometry(4, 0, bodyWidth - 8, kBodyHeight);
    // The badge rises 6 points above the pill, clamped to the cell's top: top 5 gives y 0, not -1.
    m_deleteBtn->setGeometry(width() - kDeleteSide, qMax(0, top - 6), kDeleteSide, kDeleteSide);
    // Raised so the badge draws over the pill it overlaps.
    m_deleteBtn->raise();
    m_filterLbl->setGeometry(rect());
}
