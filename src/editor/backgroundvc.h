#pragma once

#include "editor/backgrounddelegate.h"
#include "editor/backgroundimg.h"
#include "editor/sheetslide.h"
#include "model/appenums.h"
#include "model/catalogbounds.h"
#include "model/toolsdata.h"
#include "platform/imagesourcetype.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/weakdelegate.h"
#include "ui/screeninputs.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class CollectionView;
class MediaSourceCard;
class QLabel;
class QPushButton;
class QSlider;

// The background tool: a bottom sheet over the editor with eight tabs. Colours come from the
// palette or the colour dialog, five tabs list the cloud catalogue's folders, the image tab
// takes a photo, and the opacity tab sets the background's alpha. Every choice goes to the
// editor at once; the sheet stays until its down button, or its done button once a choice is
// made, closes it.
class BackgroundVC final : public ViewController, public ScreenInputs<BackgroundInputs>
{
    Q_OBJECT
public:
    // A catalogue that claims more items than this is cut down to it.
    static constexpr int kMostItems = CatalogBounds::kMaxToolItems;
    // Items of the colour tab: the colour dialog, then the palette.
    static constexpr int kColorItems = 40;

    BackgroundVC();

    void setInputs(const BackgroundInputs& inputs) override;
    [[nodiscard]] BackgroundDelegate* delegate() const { return m_delegate.get(); }

    const QList<BackgroundTools> backgroundTools = { BackgroundTools::color,
        BackgroundTools::gradient,
        BackgroundTools::image,
        BackgroundTools::texture,
        BackgroundTools::blur,
        BackgroundTools::watercolor,
        BackgroundTools::opacity,
        BackgroundTools::transparent };
    std::optional<ToolsData> backgroundData;
    BackgroundTools selectedBackgroundTool = BackgroundTools::color;
    std::optional<BackgroundImg> selectedBackgroundImg;

    // The catalogue folder (category name) of a tab; empty for the tabs without one.
    [[nodiscard]] static QString folder(BackgroundTools tab);
    // The number of items a tab lists with that catalogue.
    [[nodiscard]] static int itemCount(
        BackgroundTools tab, const std::optional<ToolsData>& catalog);
    // Whether an item of a tab shows the tick for the last choice.
    [[nodiscard]] static bool isItemSelected(
        BackgroundTools tab, int item, const std::optional<BackgroundImg>& choice);
    // A tab's width in the strip: an eighth of the strip less 10 on a pad, 13 points per
    // character of its label plus 10 elsewhere.
    [[nodiscard]] static qreal tabWidth(const QString& label, qreal stripWidth, bool pad);

    void selectTab(int index);
    void selectItem(int item);
    void colorPicked(const QColor& color);
    void noneBtn();
    void photoPicked(std::optional<QImage> image);
    void downBtn();
    // Closes the sheet as the down button does: every choice has reached the editor already.
    void doneBtn();

    [[nodiscard]] CollectionView* toolsCollectionView() const { return m_toolsCollectionView; }
    [[nodiscard]] CollectionView* colorCollectionView() const { return m_colorCollectionView; }
    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] QWidget* colorView() const { return m_colorView; }
    [[nodiscard]] QWidget* addImageView() const { return m_addImageView; }
    [[nodiscard]] QWidget* sliderView() const { return m_sliderView; }
    [[nodiscard]] QSlider* slider() const { return m_slider; }
    [[nodiscard]] QPushButton* doneButton() const { return m_doneBtn; }
    [[nodiscard]] qreal mainViewOffset() const { return m_slide.offset(); }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    void buildHeader();
    void buildPanels();
    void updatePanels();
    void updateDoneButton();
    [[nodiscard]] QWidget* makeToolCell(int index) const;
    [[nodiscard]] QWidget* makeItemCell(int item) const;
    [[nodiscard]] QSizeF toolSize(int index) const;
    void cloudBackgroundChosen(int item, const std::optional<QUrl>& url);
    void applySelection();
    void sliderMoved(int value);
    void sliderDragStop();
    void pickPhoto(ImageSourceType sourceType);
    void layoutPanels(int top, int width);

    WeakDelegate<BackgroundDelegate> m_delegate;
    QWidget* m_mainView = nullptr;
    QPushButton* m_downBtn = nullptr;
    QPushButton* m_doneBtn = nullptr;
    QLabel* m_titleLbl = nullptr;
    CollectionView* m_toolsCollectionView = nullptr;
    QWidget* m_colorView = nullptr;
    QPushButton* m_noneBtn = nullptr;
    QWidget* m_divider = nullptr;
    CollectionView* m_colorCollectionView = nullptr;
    QWidget* m_addImageView = nullptr;
    MediaSourceCard* m_photosView = nullptr;
    MediaSourceCard* m_cameraView = nullptr;
    QWidget* m_sliderView = nullptr;
    QLabel* m_sliderTitle = nullptr;
    QLabel* m_sliderValue = nullptr;
    QSlider* m_slider = nullptr;
    SheetSlide m_slide { this, [this] {
                            layoutSubviews();
                        } };
    bool m_leaving = false;
};
