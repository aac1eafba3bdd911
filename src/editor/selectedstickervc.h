#pragma once

#include "model/category.h"
#include "model/toolsdata.h"
#include "platform/ui/viewcontroller.h"
#include "ui/screeninputs.h"

#include <QString>
#include <QUrl>

#include <optional>

class CollectionView;
class QLabel;
class QPushButton;

// The stickers of one category, with a strip of every category's tab to switch between them.
// A tapped sticker closes this screen and is announced as "stickerSelected" to the sticker
// grid, which hands it on to the editor.
class SelectedStickerVC final : public ViewController, public ScreenInputs<SelectedStickerInputs>
{
    Q_OBJECT
public:
    explicit SelectedStickerVC(QObject* parent = nullptr);

    void setInputs(const SelectedStickerInputs& inputs) override;

    QString selectedStickerName;
    std::optional<ToolsData> stickerData;
    std::optional<Category> selectedStickerData;

    // Shows the current category: its name, its tab and its stickers.
    void showCategory();
    void selectTab(int index);
    void selectSticker(int index);
    // Posts "stickerSelected" with the URL, or with a file URL of the empty path without one.
    static void postStickerSelected(const std::optional<QUrl>& url);

    [[nodiscard]] QLabel* stickerName() const { return m_stickerName; }
    [[nodiscard]] CollectionView* typeCollectionView() const { return m_typeCollectionView; }
    [[nodiscard]] CollectionView* stickerCollectionView() const { return m_stickerCollectionView; }
    [[nodiscard]] QPushButton* backBtn() const { return m_backBtn; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    [[nodiscard]] QWidget* makeTab(int index) const;
    [[nodiscard]] QWidget* makeSticker(int index) const;
    [[nodiscard]] QSizeF tabSize(int index) const;
    // Centres the current tab when it is one of the strip's.
    void scrollToCurrentTab(Animated animated);

    QPushButton* m_backBtn = nullptr;
    QLabel* m_stickerName = nullptr;
    CollectionView* m_typeCollectionView = nullptr;
    CollectionView* m_stickerCollectionView = nullptr;
    QSize m_laidOutSize;
};
