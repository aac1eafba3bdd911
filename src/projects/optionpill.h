#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;

// The rounded fill behind an option's title.
class OptionFill final : public QWidget
{
    Q_OBJECT
public:
    explicit OptionFill(QWidget* parent = nullptr);

    [[nodiscard]] QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color);
    [[nodiscard]] qreal cornerRadius() const { return m_radius; }
    void setCornerRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::transparent;
    qreal m_radius = 0;
};

// One option of the export sheet's rows: a clear outer view tagged with the option's index,
// the rounded fill 10 points inside it and the centred title inside the fill.
class OptionPill final : public QWidget
{
    Q_OBJECT
public:
    OptionPill(const QString& title, int tag, QWidget* parent = nullptr);

    [[nodiscard]] int tag() const { return m_tag; }
    [[nodiscard]] OptionFill* inner() const { return m_inner; }
    [[nodiscard]] QLabel* label() const { return m_label; }
    [[nodiscard]] bool isSelectedStyle() const { return m_selected; }

    // Selected: white text on the accent colour; otherwise "filterText" on clear. Animated
    // over 0.2 s from the look it has.
    void styleOption(bool selected);
    // What Space or Return does while the option has the keyboard focus: what a tap does.
    void setKeyActivation(std::function<void()> activate);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyStyle(const QColor& text, const QColor& fill);

    int m_tag;
    OptionFill* m_inner = nullptr;
    QLabel* m_label = nullptr;
    bool m_selected = false;
    int m_styleGeneration = 0;
    std::function<void()> m_activate;
};
