#pragma once

#include "browse/promptrules.h"
#include "model/category.h"
#include "platform/ui/viewcontroller.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class CollectionView;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SearchVC;

// The templates tab: one row of thumbnails per catalogue category, the text-to-image prompt
// box, and a search bar whose chips narrow the rows to the chosen categories. The search panel
// is embedded as a child screen that slides up over the tab.
class HomeVC final : public ViewController
{
    Q_OBJECT
public:
    explicit HomeVC(PromptRules::IndexPicker pickPrompt = PromptRules::randomPicker());
    ~HomeVC() override;

    // The names chosen in the search panel; `filter` is kept equal to it.
    QStringList mainData;
    bool deleteFilter = false; // true only while a chip deletion is applied
    bool showFilters = false; // the chip bar is expanded
    QStringList filter;

    // The rows, derived from the shared catalogue and `filter`.
    [[nodiscard]] QList<Category> visibleCategories() const;

    // The prompt box's text. A home screen that takes over from another (the shell built again
    // in a new language) is handed what the user left in the box, before or after it loads.
    [[nodiscard]] QString promptText() const;
    void handOverPrompt(const QString& text);

    void templateSelected(int row, int item);
    void generate();
    void changePrompt();
    void clearPrompt();

    // The search panel and the chip bar (homevc_filters.cpp).
    void showSearch();
    void filterBtnTapped();
    void filterBadgeTapped();
    void updateFilterBar();
    [[nodiscard]] int filterRowCount() const;
    void removeFilter(int item);

    [[nodiscard]] CollectionView* templateCollectionView() const
    {
        return m_templateCollectionView;
    }
    [[nodiscard]] CollectionView* filterCollectionView() const { return m_filterCollectionView; }
    [[nodiscard]] QPlainTextEdit* promptTextView() const { return m_promptTextView; }
    [[nodiscard]] QLabel* promptTextViewPlaceholder() const { return m_promptPlaceholder; }
    [[nodiscard]] QWidget* searchView() const { return m_searchView; }
    [[nodiscard]] QWidget* searchContainerView() const { return m_searchContainerView; }
    [[nodiscard]] QWidget* filterNoView() const { return m_filterNoView; }
    [[nodiscard]] QLabel* filterNoLbl() const { return m_filterNoLbl; }
    [[nodiscard]] QPushButton* filterBtn() const { return m_filterBtn; }
    [[nodiscard]] QWidget* filterAboveLineView() const { return m_filterAboveLineView; }
    [[nodiscard]] int searchViewHeight() const { return m_searchViewHeight; }
    [[nodiscard]] int filterCollectionViewHeight() const { return m_filterCollectionViewHeight; }
    [[nodiscard]] SearchVC* searchPanel() const;

    bool returnKeyPressed() override;

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    void buildHeader(QWidget* root);
    void buildSearchBar(QWidget* root);
    void buildPromptBox(QWidget* root);
    // Lines of either direction start at the box's inset on their reading side.
    void keepPromptAtItsInsets();
    void embedSearchPanel(QWidget* root);
    void setupRows();
    void setupChips();
    void makeKeyboardReachable();
    [[nodiscard]] QWidget* makeRow(int row);
    [[nodiscard]] QWidget* makeChip(int item);
    void updatePlaceholder();
    void layoutSearchBar(int width);
    void layoutPromptBox(QRect frame);
    void hideSearchTemplate(const QVariantMap& userInfo);
    void setSearchTranslation(qreal dy);
    void slideSearchPanel(bool in);

    PromptRules::IndexPicker m_pickPrompt;
    std::optional<QString> m_handedPrompt;
    // The rows of the last reload of the list, which its cells are built from.
    QList<Category> m_rows;

    QPushButton* m_sideBarBtn = nullptr;
    QLabel* m_titleLbl = nullptr;
    QWidget* m_searchView = nullptr;
    QWidget* m_searchTxtFieldView = nullptr;
    QLabel* m_searchIcon = nullptr;
    QLabel* m_searchPlaceholder = nullptr;
    QPushButton* m_filterBtn = nullptr;
    QWidget* m_filterNoView = nullptr;
    QLabel* m_filterNoLbl = nullptr;
    QWidget* m_filterAboveLineView = nullptr;
    CollectionView* m_filterCollectionView = nullptr;
    QWidget* m_promptBox = nullptr;
    QLabel* m_promptCaption = nullptr;
    QPlainTextEdit* m_promptTextView = nullptr;
    QLabel* m_promptPlaceholder = nullptr;
    QPushButton* m_generateBtn = nullptr;
    QPushButton* m_clearBtn = nullptr;
    QPushButton* m_promptChangeBtn = nullptr;
    CollectionView* m_templateCollectionView = nullptr;
    QWidget* m_searchContainerView = nullptr;

    int m_searchViewHeight = 50;
    int m_filterCollectionViewHeight = 0;
    qreal m_searchTranslation = 0; // the panel's downward shift; the view's height hides it
    QPointer<QObject> m_searchSlide; // the running slide's animations live and die with it
};
