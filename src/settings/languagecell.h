#pragma once

#include <QWidget>

class ImageWidget;
class QLabel;

// One language of the list: its flag and English name, and a check mark on the current one.
class LanguageCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("LanguageCell");

    explicit LanguageCell(QWidget* parent = nullptr);

    [[nodiscard]] ImageWidget* selectedImg() const { return m_selectedImg; }
    [[nodiscard]] QLabel* lbl() const { return m_lbl; }
    // Shows the check mark and the selected card.
    void setCurrent(bool current);
    [[nodiscard]] bool isCurrent() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutRow();

    ImageWidget* m_selectedImg = nullptr;
    QLabel* m_lbl = nullptr;
    bool m_current = false;
};
