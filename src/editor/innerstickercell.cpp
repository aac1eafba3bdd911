/*
 * Lays out an inner sticker cell by setting its image widget to the card rect inset by 14 on every
 * side.
 */
#include "editor/innerstickercell.h"

#include "ui/imagewidget.h"

namespace {
constexpr int kPadding = 14;
} // namespace

InnerStickerCell::InnerStickerCell(QWidget* parent)
    : StickerCell(kReuseIdentifier, parent)
{ }

void InnerStickerCell::layoutCard(const QRect& card)
{
    img()->setGeometry(card.adjusted(kPadding, kPadding, -kPadding, -kPadding));
}
