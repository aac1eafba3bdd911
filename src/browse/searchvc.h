#pragma once

#include "platform/ui/viewcontroller.h"

#include <QStringList>
#include <QVariantMap>

class CollectionView;
class EdgeSwipe;
class QLabel;
class QLineEdit;
class QPushButton;

// The search panel that slides up over the home screen: the catalogue's featured names as a
// popular list and the names not yet chosen as suggestions, filtered by the typed text. Every
// pick, and a swipe in from the left edge, hands the picked names to the home screen through
// the hideSearchTemplate notification, which closes the panel.
class SearchVC final : public ViewController
{
    Q_OBJECT
public:
    SearchVC() = default;
    ~SearchVC() override;

    QStringList popularData;
    QStringList suggestions; // set by the home screen each time the panel opens
    QStringList selectedFilters;
    QStringList filteredSuggestions;

    void setupSearch();
    void loadLists();
    void filterSuggestions();
    void postSelectedFilters();
    void pickPopular(int index);
    void pickSuggestion(int index);

    [[nodiscard]] QLineEdit* searchTxtField() const { return m_searchTxtField; }
    [[nodiscard]] CollectionView* popularCollectionView() const { return m_popularCollectionView; }
    [[nodiscard]] CollectionView* suggestionCollectionView() const
    {
        return m_suggestionCollectionView;
    }
    [[nodiscard]] QLabel* noSuggestionLbl() const { return m_noSuggestionLbl; }
    [[nodiscard]] QPushButton* closeBtn() const { return m_closeBtn; }
    // How far the suggestion list keeps clear of the bottom for the keyboard.
    [[nodiscard]] qreal suggestionCollectionViewBottom() const { return m_suggestionBottom; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    void pick(const QString& name);
    void updateSuggestionVisibility();
    void keyboardWillShow(const QVariantMap& userInfo);
    void keyboardWillHide();
    void animateSuggestionBottom(qreal to);
    [[nodiscard]] QWidget* makePopularCell(int index) const;
    [[nodiscard]] QWidget* makeSuggestionCell(int index) const;

    QWidget* m_fieldBox = nullptr;
    QLineEdit* m_searchTxtField = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QLabel* m_popularLbl = nullptr;
    QLabel* m_suggestionLbl = nullptr;
    CollectionView* m_popularCollectionView = nullptr;
    CollectionView* m_suggestionCollectionView = nullptr;
    QLabel* m_noSuggestionLbl = nullptr;
    EdgeSwipe* m_edgeSwipe = nullptr;
    qreal m_suggestionBottom = 0;
};
