#pragma once

#include <QWidget>

class QLabel;

// A tab of the sticker category strip: the category's title in a pill, filled with the accent
// colour on the current tab and outlined on the others.
class StickerTypeCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("StickerTypeCell");

    explicit StickerTypeCell(QWidget* parent = nullptr);

    [[nodiscard]] QWidget* selectedView() const { return m_selectedView; }
    [[nodiscard]] QLabel* lbl() const { return m_lbl; }
    void setCurrent(bool current);
    [[nodiscard]] bool isCurrent() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_selectedView = nullptr;
    QLabel* m_lbl = nullptr;
    bool m_current = false;
};
