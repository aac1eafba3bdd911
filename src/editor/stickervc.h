#pragma once

#include "editor/stickerdelegate.h"
#include "model/category.h"
#include "model/toolsdata.h"
#include "platform/notificationcenter.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/weakdelegate.h"
#include "ui/screeninputs.h"

#include <QList>

#include <optional>

class CollectionView;
class ImageWidget;
class QLabel;
class QLineEdit;
class QPushButton;

// The sticker tool: the grid of sticker categories with a search field. A category opens its
// stickers; a sticker picked there closes both screens and reaches the editor.
class StickerVC final : public ViewController, public ScreenInputs<StickerInputs>
{
    Q_OBJECT
public:
    explicit StickerVC(QObject* parent = nullptr);

    void setInputs(const StickerInputs& inputs) override;
    [[nodiscard]] StickerDelegate* delegate() const { return m_delegate.get(); }

    std::optional<ToolsData> stickerData;
    QList<Category> filteredStickers;
    bool isSearching = false;

    // Runs on every edit of the search text.
    void filterCategories();
    // The "stickerSelected" notification: closes the grid, then hands the URL to the editor.
    void stickerSelected(const NotificationCenter::UserInfo& userInfo);
    // The number of cells of the grid.
    [[nodiscard]] int numberOfItems() const;

    [[nodiscard]] CollectionView* stickerCollectionView() const { return m_stickerCollectionView; }
    [[nodiscard]] QLineEdit* searchTxtField() const { return m_searchTxtField; }
    [[nodiscard]] QLabel* stickernotfound() const { return m_stickernotfound; }
    [[nodiscard]] QPushButton* downBtn() const { return m_downBtn; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    [[nodiscard]] QWidget* makeCell(int index) const;
    [[nodiscard]] std::optional<Category> categoryAt(int index) const;
    void openCategory(int index);
    // The not-found label, with its picture, exactly while nothing matches.
    void showNotFound(bool shown);

    WeakDelegate<StickerDelegate> m_delegate;
    bool m_handingOver = false;
    QLabel* m_titleLbl = nullptr;
    QPushButton* m_downBtn = nullptr;
    QLineEdit* m_searchTxtField = nullptr;
    CollectionView* m_stickerCollectionView = nullptr;
    QLabel* m_stickernotfound = nullptr;
    ImageWidget* m_notFoundImg = nullptr;
};
