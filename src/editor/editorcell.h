#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// One tool of the editor's tool bar: its icon over its name.
class EditorCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("EditorCell");

    explicit EditorCell(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* img() const { return m_img; }
    [[nodiscard]] QLabel* lbl() const { return m_lbl; }
    void setIcon(const QImage& icon);
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The name at the largest size that fits the cell's width.
    void fitName();

    QString m_name;
    QLabel* m_img = nullptr;
    QLabel* m_lbl = nullptr;
    bool m_hovered = false;
};
