#pragma once

#include <QColor>
#include <QWidget>

// One colour of the text tool's colour lists: a round swatch with a tick while it is the
// chosen colour.
class TextColorCell final : public QWidget
{
    Q_OBJECT
public:
    explicit TextColorCell(QWidget* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // The tick (selectedImg) is shown.
    [[nodiscard]] bool isTicked() const { return m_ticked; }
    void setTicked(bool ticked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
    bool m_ticked = false;
};
