#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// One item of the home screen's chip bar: the caption (first item) or a chosen category name
// with its delete button.
class FilterCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("FilterCell");

    explicit FilterCell(QWidget* parent = nullptr);

    std::function<void()> deleteBtnPressed;

    // The caption cell: only the caption shows.
    void showCaption(const QString& caption);
    // A chip: the (already localised) name and the delete button.
    void showChip(const QString& name);

    [[nodiscard]] QLabel* filterName() const { return m_filterName; }
    [[nodiscard]] QPushButton* deleteBtn() const { return m_deleteBtn; }
    [[nodiscard]] QWidget* chipView() const { return m_view; }
    [[nodiscard]] QLabel* filterLbl() const { return m_filterLbl; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_view = nullptr;
    QLabel* m_filterName = nullptr;
    QPushButton* m_deleteBtn = nullptr;
    QLabel* m_filterLbl = nullptr;
};
