#pragma once

#include <QWidget>

class QLabel;

// One tab of the see-all screen's category strip.
class CategoryCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("CategoryCell");

    explicit CategoryCell(QWidget* parent = nullptr);

    // Selected: the accent colour with white text; otherwise an outlined tab.
    void applySelection(bool selected);
    [[nodiscard]] bool isSelectedTab() const { return m_selected; }

    [[nodiscard]] QLabel* name() const { return m_name; }
    [[nodiscard]] QWidget* mainView() const { return m_mainView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_mainView = nullptr;
    QLabel* m_name = nullptr;
    bool m_selected = false;
};
