#include "editor/textcolorrow.h"

#include "editor/toolsheetstyle.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/colorwell.h"

#include <QLabel>

namespace {
constexpr int kListTop = 20;
constexpr int kListHeight = 40;
constexpr int kWellSide = 40;
constexpr int kWellGap = 12;
} // namespace

TextColorRow::TextColorRow(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(objectName + QStringLiteral("Caption"));
    m_caption->setFont(ToolSheetStyle::font(13, QFont::Medium));
    m_caption->setStyleSheet(
        QStringLiteral("color: %1;").arg(ToolSheetStyle::secondaryInk().name()));
    m_list = new CollectionView(this);
    m_well = new ColorWell(this);
}

void TextColorRow::resizeEvent(QResizeEvent*)
{
    m_caption->setGeometry(2, 0, width(), 16);
    m_list->setGeometry(0, kListTop, qMax(0, width() - kWellSide - kWellGap), kListHeight);
    m_well->setGeometry(width() - kWellSide, kListTop, kWellSide, kWellSide);
}
