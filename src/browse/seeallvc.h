#pragma once

#include "browse/seealltabs.h"
#include "model/category.h"
#include "model/featuredcategory.h"
#include "platform/ui/viewcontroller.h"
#include "ui/screeninputs.h"

#include <QList>
#include <QString>

class CollectionView;
class QLabel;
class QPushButton;

// Every template of one category as a grid, under a strip of category tabs. A tab switches the
// category in place; a template opens as it does from the home screen.
class SeeAllVC final : public ViewController, public ScreenInputs<SeeAllInputs>
{
    Q_OBJECT
public:
    SeeAllVC() = default;

    void setInputs(const SeeAllInputs& inputs) override;

    QList<FeaturedCategory> featuredData;
    QList<Category> categoryData;
    QString selected; // the category shown, by name
    bool isFeatured = false; // the tabs list the featured entries instead of the categories

    // The tabs: the featured entries or the categories.
    [[nodiscard]] QList<SeeAllTab> tabs() const;
    [[nodiscard]] int templateCount() const;
    void selectCategory(int index);
    void templateSelected(int item);
    void scrollToSelectedCategory();

    [[nodiscard]] CollectionView* categoryCollectionView() const { return m_categories; }
    [[nodiscard]] CollectionView* templateCollectionView() const { return m_templates; }
    [[nodiscard]] QLabel* categoryNameLbl() const { return m_categoryNameLbl; }
    [[nodiscard]] QPushButton* backBtn() const { return m_backBtn; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    [[nodiscard]] QWidget* makeTab(int index) const;
    [[nodiscard]] QWidget* makeTemplate(int item) const;
    [[nodiscard]] static QSizeF gridCellSize(qreal gridWidth);

    QPushButton* m_backBtn = nullptr;
    QLabel* m_categoryNameLbl = nullptr;
    CollectionView* m_categories = nullptr;
    CollectionView* m_templates = nullptr;
    bool m_scrollPending = false;
};
