#pragma once

#include <QWidget>

class QLabel;

// The middle item of the tab bar: a round add button with its caption. It has no selected
// look: tapping it opens the new-project sheet instead of switching tabs.
class NewProjectCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("NewProjectCell");

    explicit NewProjectCell(QWidget* parent = nullptr);

    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] QWidget* btnView() const { return m_btnView; }
    [[nodiscard]] QLabel* img() const { return m_img; }
    [[nodiscard]] QLabel* lbl() const { return m_lbl; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_mainView = nullptr;
    QWidget* m_btnView = nullptr;
    QLabel* m_img = nullptr;
    QLabel* m_lbl = nullptr;
};
