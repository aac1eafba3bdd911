#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

// A square style button of a tool sheet: a line icon drawn in its tint colour, on a soft face
// that takes a hint of the tint while the button is on.
class ToolButton final : public QPushButton
{
    Q_OBJECT
public:
    ToolButton(const QString& objectName, const QString& iconName, QWidget* parent);

    [[nodiscard]] QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);

private:
    void updateLook();

    QString m_iconName;
    QColor m_tint = Qt::black;
};
