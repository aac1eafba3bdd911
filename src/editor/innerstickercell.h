/*
 * Declares the sticker cell of a category's grid, which passes its own reuse identifier to
 * StickerCell and changes only the card layout.
 */
#pragma once

#include "editor/stickercell.h"

// One sticker of a category's grid.
class InnerStickerCell final : public StickerCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("InnerStickerCell");

    explicit InnerStickerCell(QWidget* parent = nullptr);

protected:
    void layoutCard(const QRect& card) override;
};
