#pragma once

#include "model/category.h"

#include <QWidget>

#include <functional>
#include <optional>

class CollectionView;
class QLabel;
class QPushButton;

// One home row: the category's title, its see-all button and a horizontal list of its
// templates' thumbnails.
class TemplateMainCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TemplateMainCell");

    explicit TemplateMainCell(QWidget* parent = nullptr);

    std::optional<Category> category;
    QString title;
    std::function<void()> seeAllPressed;
    // Receives the 0-based item number of a tapped thumbnail.
    std::function<void(int item)> selectedTemplate;

    void configure(const QString& title, const Category& category);

    [[nodiscard]] CollectionView* collectionView() const { return m_collectionView; }
    [[nodiscard]] QPushButton* seeAllBtn() const { return m_seeAllBtn; }
    [[nodiscard]] QLabel* lbl() const { return m_lbl; }

    // A thumbnail's size in a row whose inner list has that size.
    [[nodiscard]] static QSizeF thumbnailSize(QSizeF innerListSize);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QWidget* makeThumbnail(int item) const;

    QLabel* m_lbl = nullptr;
    QPushButton* m_seeAllBtn = nullptr;
    CollectionView* m_collectionView = nullptr;
};
