#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// A cell that shows one category name (localised) in the search panel: a rounded pill for the
// popular names, a plain row with a search glyph for the suggestions.
class NameCell : public QWidget
{
    Q_OBJECT
public:
    enum class Look { Pill, Row };

    NameCell(Look look, const QString& reuseIdentifier, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* name() const { return m_name; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] QRect glyphFrame() const; // where the row's glyph is drawn

    Look m_look;
    QLabel* m_name = nullptr;
    QImage m_glyph; // the row's search glyph, drawn once rather than at every repaint
    bool m_hovered = false;
};
