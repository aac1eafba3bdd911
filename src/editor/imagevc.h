#pragma once

#include "editor/imagedelegate.h"
#include "editor/sheetslide.h"
#include "platform/imagesourcetype.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/weakdelegate.h"
#include "ui/screeninputs.h"

#include <QImage>

#include <functional>
#include <optional>

class MediaSourceCard;
class QLabel;
class QPushButton;

// The image tool's sheet: the picture folder or the camera. A picked photo closes the sheet
// and goes to the editor; a pick that gives nothing shows the picker's failure toast
// ("failedtogetimage", or that the file's format is not supported) and leaves the sheet open.
class ImageVC final : public ViewController, public ScreenInputs<ImageSourceInputs>
{
    Q_OBJECT
public:
    ImageVC();

    void setInputs(const ImageSourceInputs& inputs) override;
    [[nodiscard]] ImageDelegate* delegate() const { return m_delegate.get(); }

    void pickFrom(ImageSourceType source);
    void imagePicked(std::optional<QImage> image);
    void closeBtn();

    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] qreal mainViewOffset() const { return m_slide.offset(); }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    void deliverImage(const QImage& image);

    WeakDelegate<ImageDelegate> m_delegate;
    QWidget* m_mainView = nullptr;
    QLabel* m_titleLbl = nullptr;
    QLabel* m_subtitleLbl = nullptr;
    QPushButton* m_closeBtn = nullptr;
    MediaSourceCard* m_photosView = nullptr;
    MediaSourceCard* m_cameraView = nullptr;
    SheetSlide m_slide { this, [this] {
                            layoutSubviews();
                        } };
    bool m_leaving = false;
};
