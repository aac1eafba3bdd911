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
    // The title in `lbl`, in a smaller type when it would not fit the tab (a translated name
    // can be longer than the name the tab is sized by).
    void setTitle(const QString& title);
    [[nodiscard]] bool isCurrent() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTitle();

    QWidget* m_selectedView = nullptr;
    QLabel* m_lbl = nullptr;
    bool m_current = false;
};
