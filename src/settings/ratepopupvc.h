#pragma once

#include "model/appenums.h"
#include "platform/ui/viewcontroller.h"

#include <QList>
#include <QSizeF>

#include <functional>

class BlurBackdrop;
class CollectionView;
class QLabel;
class QPushButton;
class ReviewPrompt;
class SupportMailHelper;

// Asks how the user likes the app on a five-step scale of faces. Good and super ask the app
// store for its review prompt, a worse rating opens the support mail, both once the popup is
// gone.
// Rating (not closing) records "isRated".
class RatePopupVC final : public ViewController
{
    Q_OBJECT
public:
    explicit RatePopupVC(
        ReviewPrompt& review = defaultReview(), SupportMailHelper& mail = defaultMail());

    const QList<RatePopup> rates = allCases<RatePopup>();
    RatePopup selectedRate = RatePopup::super;

    // A rating's item in a list of that size: a fifth of the width less 5, plus 10 for the
    // selected rating and less 7 for the others; the list's full height.
    [[nodiscard]] static QSizeF itemSize(QSizeF listSize, bool selected);
    // What the five items take together, one of them selected.
    [[nodiscard]] static qreal itemsWidth(QSizeF listSize);

    void selectRate(int index);
    void closeBtn();
    void rateUsBtn();
    // Slides the panel down off the screen, then runs `then`.
    void slideOut(std::function<void()> then);
    // Escape closes the popup like its close button.
    bool escapeKeyPressed() override;

    [[nodiscard]] CollectionView* collectionView() const { return m_collectionView; }
    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    // How far the panel is moved down from its place (its translation).
    [[nodiscard]] qreal mainViewOffset() const { return m_offset; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    static ReviewPrompt& defaultReview();
    static SupportMailHelper& defaultMail();

    [[nodiscard]] QWidget* makeCell(int index) const;
    void setOffset(qreal offset);
    void centreItems();
    void leave(std::function<void()> afterDismissal);

    ReviewPrompt& m_review;
    SupportMailHelper& m_mail;

    BlurBackdrop* m_backdrop = nullptr;
    QWidget* m_mainView = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QLabel* m_titleLbl = nullptr;
    QLabel* m_subtitleLbl = nullptr;
    CollectionView* m_collectionView = nullptr;
    QPushButton* m_rateUsBtn = nullptr;
    qreal m_offset = 0;
    bool m_leaving = false; // the popup is on its way out: taps do nothing more
};
