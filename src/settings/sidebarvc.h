#pragma once

#include "model/appenums.h"
#include "platform/ui/viewcontroller.h"
#include "settings/cachecleaner.h"

#include <QList>

class AppUrls;
class CollectionView;
class ImageWidget;
class QLabel;
class QPushButton;
class SupportMailHelper;

// The settings screen that the home screen opens: the app's logo, a back button and six rows
// (language, more apps, privacy policy, rate us, support, clear cache), each running its action.
class SideBarVC final : public ViewController
{
    Q_OBJECT
public:
    explicit SideBarVC(AppUrls& urls = defaultUrls(),
        SupportMailHelper& mail = defaultMail(),
        CacheCleaner cleaner = CacheCleaner());

    // The rows, in the order of the list; never changes.
    const QList<SettingsData> data = allCases<SettingsData>();

    // A row's height: 80 points on a pad, 50 on a phone.
    [[nodiscard]] static int rowHeight();

    void didSelectSetting(int index);

    [[nodiscard]] ImageWidget* appLogo() const { return m_appLogo; }
    [[nodiscard]] QPushButton* backBtn() const { return m_backBtn; }
    [[nodiscard]] CollectionView* collectionView() const { return m_collectionView; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    static AppUrls& defaultUrls();
    static SupportMailHelper& defaultMail();

    [[nodiscard]] QWidget* makeCell(int index) const;
    void openPrivacyPolicy() const;
    void clearCache();
    void clearCacheConfirmed() const;

    AppUrls& m_urls;
    SupportMailHelper& m_mail;
    CacheCleaner m_cleaner;

    ImageWidget* m_appLogo = nullptr;
    QPushButton* m_backBtn = nullptr;
    QLabel* m_titleLbl = nullptr;
    QLabel* m_nameLbl = nullptr;
    QLabel* m_versionLbl = nullptr;
    CollectionView* m_collectionView = nullptr;
    int m_collectionViewTopMargin = 20; // the list starts this far below the logo
};
