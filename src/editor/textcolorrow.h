#pragma once

#include <QWidget>

class CollectionView;
class ColorWell;
class QLabel;

// A colour row of the text tool: a caption over the palette list, with the colour well for
// any other colour at its end.
class TextColorRow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    TextColorRow(const QString& objectName, const QString& caption, QWidget* parent);

    [[nodiscard]] CollectionView* list() const { return m_list; }
    [[nodiscard]] ColorWell* well() const { return m_well; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_caption = nullptr;
    CollectionView* m_list = nullptr;
    ColorWell* m_well = nullptr;
};
