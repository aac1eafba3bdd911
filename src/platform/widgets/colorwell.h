#pragma once

#include <QAbstractButton>
#include <QColor>

#include <optional>

// A round colour well: a rainbow ring around the colour it holds. A click opens the colour
// picker at that colour; every colour picked there (while the picker is open) becomes the
// well's colour and is announced with valueChanged(), the way a colour well previews the
// user's choice. Cancelling the picker gives the well back the colour it held before, which
// is announced too, so that whoever followed the preview takes it back as well.
class ColorWell final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ColorWell(QWidget* parent = nullptr);

    // The colour picked last; nothing until the user has picked one.
    [[nodiscard]] std::optional<QColor> selectedColor() const { return m_selected; }
    void setSelectedColor(const std::optional<QColor>& color);

    // The colour the picker starts from while the well holds none, or a clear colour (which
    // has no hue to start from).
    void setFallbackColor(const QColor& color) { m_fallback = color; }

    QSize sizeHint() const override { return { 36, 36 }; }

signals:
    // A colour picked by the user, or the earlier one back after a cancel (not one set through
    // setSelectedColor()).
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openPicker();

    std::optional<QColor> m_selected;
    QColor m_fallback = Qt::white;
};
