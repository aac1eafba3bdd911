#pragma once

#include "editor/stickercell.h"

class QLabel;

// A category of the sticker grid: its thumbnail above its title.
class MainStickerCell final : public StickerCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("MainStickerCell");

    explicit MainStickerCell(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* lbl() const { return m_lbl; }
    // The title in `lbl`, cut short with an ellipsis when it is wider than the card.
    void setTitle(const QString& title);
    [[nodiscard]] QString title() const { return m_title; }

protected:
    void layoutCard(const QRect& card) override;

private:
    void showTitle();

    QLabel* m_lbl = nullptr;
    QString m_title;
};
