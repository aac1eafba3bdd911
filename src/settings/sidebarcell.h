#pragma once

#include <QWidget>

class ImageWidget;
class QLabel;

// One row of the settings list: the row's icon on a tinted tile, its title and a chevron.
class SideBarCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("SideBarCell");

    explicit SideBarCell(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* lbl() const { return m_lbl; }
    [[nodiscard]] ImageWidget* img() const { return m_img; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void layoutRow();
    void updateChevron();

    QWidget* m_tile = nullptr;
    ImageWidget* m_img = nullptr;
    QLabel* m_lbl = nullptr;
    ImageWidget* m_chevron = nullptr;
    bool m_hovered = false;
};
