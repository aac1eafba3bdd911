#pragma once

#include <QWidget>

// The stage around the text tool's field: a rounded checkerboard that shows light and dark
// text alike, the way a transparent canvas does. A click on it puts the cursor in the field.
class TextFieldContainer final : public QWidget
{
    Q_OBJECT
public:
    explicit TextFieldContainer(QWidget* parent = nullptr);

    void setField(QWidget* field) { m_field = field; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* m_field = nullptr;
};
