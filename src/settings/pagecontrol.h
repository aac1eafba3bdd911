#pragma once

#include <QColor>
#include <QWidget>

// A row of dots, one per page, the current one drawn as a wider accent pill. A click on it
// only reports itself; what it does is up to the screen.
class PageControl final : public QWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    [[nodiscard]] int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    [[nodiscard]] int currentPage() const { return m_current; }
    // Kept within the pages.
    void setCurrentPage(int page);

    void setPageIndicatorTintColor(const QColor& color);
    void setCurrentPageIndicatorTintColor(const QColor& color);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_pages = 0;
    int m_current = 0;
    QColor m_dot { 0xD9, 0xD6, 0xE8 };
    QColor m_currentDot { 0x6C, 0x4C, 0xF5 };
};
