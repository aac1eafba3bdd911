#pragma once

#include <QWidget>

// The stage around the text tool's field: a rounded checkerboard, the way a transparent
// canvas looks, light or dark so that the text stands out. A click on it puts the cursor in the
// field.
class TextFieldContainer final : public QWidget
{
    Q_OBJECT
public:
    explicit TextFieldContainer(QWidget* parent = nullptr);

    void setField(QWidget* field) { m_field = field; }
    // A dark board for light text, which would vanish on the light one.
    [[nodiscard]] bool isDark() const { return m_dark; }
    void setDark(bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* m_field = nullptr;
    bool m_dark = false;
};
