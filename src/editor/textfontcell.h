#pragma once

#include <QWidget>

class QLabel;

// One font of the text tool's font list: the font's name drawn in that font, on a rounded
// chip that is filled while the font is the chosen one.
class TextFontCell final : public QWidget
{
    Q_OBJECT
public:
    explicit TextFontCell(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* lbl() const { return m_lbl; }
    [[nodiscard]] QWidget* selectedView() const { return m_selectedView; }
    [[nodiscard]] bool isShownSelected() const { return m_selected; }

    void showSelected(bool selected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_selectedView = nullptr;
    QLabel* m_lbl = nullptr;
    bool m_selected = false;
};
