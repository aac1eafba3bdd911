#pragma once

#include <QWidget>

// The white panel that the editor's bottom sheets slide in: top corners rounded to 15 points
// with a faint one-point border along the top edge, drawn smoothly.
class SheetPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kCornerRadius = 15;

    explicit SheetPanel(QWidget* parent = nullptr);

    // The part of the screen's bottom that system bars cover.
    [[nodiscard]] static int bottomInset(const QWidget* sheetView);
    // Puts the panel at the bottom of the sheet, `offset` points further down, as wide as the
    // sheet (on a pad too).
    static void place(QWidget* panel, const QWidget* sheetView, int height, qreal offset);

protected:
    void paintEvent(QPaintEvent* event) override;
};
