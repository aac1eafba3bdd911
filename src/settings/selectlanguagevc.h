#pragma once

#include "platform/ui/viewcontroller.h"
#include "settings/languages.h"
#include "ui/screeninputs.h"

class CollectionView;
class QLabel;
class QPushButton;

// The list of the interface languages. A pick switches the language and the layout direction;
// from the side bar it also rebuilds the whole interface in the new language. In its
// first-launch mode the screen has no back button and leads on to the onboarding pages.
class SelectLanguageVC final : public ViewController, public ScreenInputs<SelectLanguageInputs>
{
    Q_OBJECT
public:
    explicit SelectLanguageVC(QObject* parent = nullptr);

    // The first-launch mode; set before the view loads.
    bool startLanguageScreen = false;
    void setInputs(const SelectLanguageInputs& inputs) override;

    static constexpr int kRowHeight = 55;

    void selectLanguage(int row);
    // Right-to-left for "ar", "fa", "he" and "ur", left-to-right otherwise, for every kind of
    // view created from now on.
    static void applyLayoutDirection(const QString& code);

    [[nodiscard]] QPushButton* nextBtn() const { return m_nextBtn; }
    [[nodiscard]] QPushButton* backBtn() const { return m_backBtn; }
    [[nodiscard]] QLabel* titleLbl() const { return m_titleLbl; }
    [[nodiscard]] CollectionView* languageCollectionView() const
    {
        return m_languageCollectionView;
    }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    void setupView();
    void updateTexts();
    [[nodiscard]] QWidget* makeCell(int row) const;

    QPushButton* m_nextBtn = nullptr;
    QLabel* m_titleLbl = nullptr;
    QPushButton* m_backBtn = nullptr;
    CollectionView* m_languageCollectionView = nullptr;
    // The layout's two switches: where the title starts, and whether the list runs on past
    // the lower edge (over the next button's place) or stops above the next button.
    bool m_titleFromViewLeading = false;
    bool m_listPastBottom = false;
};
