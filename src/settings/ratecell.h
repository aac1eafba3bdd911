#pragma once

#include <QColor>
#include <QWidget>

class ImageWidget;
class QLabel;

// One step of the rating scale: the emoji on a round disc and its name below it. The selected
// step has a larger accent disc and its name in white on a black box.
class RateCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("RateCell");

    explicit RateCell(QWidget* parent = nullptr);

    const int fullWidth = 65;
    const int unselectedWidth = 45;

    void configure(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }

    [[nodiscard]] ImageWidget* emoji() const { return m_emoji; }
    [[nodiscard]] QWidget* emojiView() const { return m_emojiView; }
    [[nodiscard]] QLabel* lbl() const { return m_lbl; }
    [[nodiscard]] QWidget* lblView() const { return m_lblView; }
    // The emoji disc's side (both constraints) and corner radius.
    [[nodiscard]] int emojiViewSide() const { return m_side; }
    [[nodiscard]] int emojiViewCornerRadius() const { return m_radius; }
    [[nodiscard]] QColor emojiViewColor() const { return m_fill; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutCell();
    void layoutName(int width);

    QWidget* m_emojiView = nullptr;
    ImageWidget* m_emoji = nullptr;
    QWidget* m_lblView = nullptr;
    QLabel* m_lbl = nullptr;
    bool m_selected = false;
    int m_side = 45;
    int m_radius = 22;
    int m_drawnSide = -1; // the disc as drawn: smaller than m_side in a narrow item
    int m_fontSize = 11;
    int m_nameLines = -1;
    QColor m_fill;
    QColor m_nameBox;
};
