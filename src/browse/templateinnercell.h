#pragma once

#include <QUrl>
#include <QWidget>

class ImageWidget;
class QLabel;

// One thumbnail of a catalogue template: a rounded, clipped picture. The name and number
// labels stay hidden on the home and see-all screens.
class TemplateInnerCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TemplateInnerCell");

    explicit TemplateInnerCell(QWidget* parent = nullptr);

    [[nodiscard]] ImageWidget* img() const { return m_img; }
    [[nodiscard]] QLabel* nameLbl() const { return m_nameLbl; }
    [[nodiscard]] QLabel* templateNo() const { return m_templateNo; }

    // Shows item `index` of the category; without a URL the picture stays as it was.
    void showThumbnail(const QString& category, int index);
    // The address of the picture asked for last; empty before the first.
    [[nodiscard]] QUrl thumbnailUrl() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ImageWidget* m_img = nullptr;
    QLabel* m_nameLbl = nullptr;
    QLabel* m_templateNo = nullptr;
};
