#pragma once

#include "settings/basevc.h"

class CollectionView;
class PageControl;
class QPushButton;

// The pages that introduce the app, swiped sideways or stepped through with the next button.
// Leaving, after the last page or by skipping, records "onBoard" and installs the tab shell.
class OnboardVC final : public BaseVC
{
    Q_OBJECT
public:
    explicit OnboardVC(QObject* parent = nullptr);

    [[nodiscard]] static int numberOfPages();

    void nextBtn();
    void skipBtn();
    // Follows the list's scroll position: the page dot, the skip button and the next title.
    void updatePageState();

    [[nodiscard]] CollectionView* onboardCollectionView() const { return m_onboardCollectionView; }
    [[nodiscard]] QPushButton* skip() const { return m_skip; }
    [[nodiscard]] QPushButton* nextButton() const { return m_nextBtn; }
    [[nodiscard]] PageControl* pageControl() const { return m_pageControl; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    [[nodiscard]] QWidget* makeCell(int index) const;
    void showPage(int page);
    // Where the list shows the page (mirrored lists start at their right end).
    [[nodiscard]] qreal pageOffset(int page) const;
    [[nodiscard]] bool isMirrored() const;
    void finish();

    CollectionView* m_onboardCollectionView = nullptr;
    QPushButton* m_skip = nullptr;
    QPushButton* m_nextBtn = nullptr;
    PageControl* m_pageControl = nullptr;
};
