#pragma once

#include "app/screeninputs.h"
#include "editor/imagedelegate.h"
#include "editor/weakdelegate.h"
#include "platform/imagesourcetype.h"
#include "platform/ui/viewcontroller.h"

#include <QImage>

#include <functional>
#include <optional>

class MediaSourceCard;
class QLabel;
class QPushButton;

// The image tool's sheet: the picture folder or the camera. A picked photo closes the sheet
// and goes to the editor; a pick that gives nothing shows the "failedtogetimage" toast and
// leaves the sheet open.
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
    // Slides the panel down off the screen, then runs `then`.
    void slideOut(std::function<void()> then);

    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] qreal mainViewOffset() const { return m_offset; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    void setOffset(qreal offset);
    void deliverImage(const QImage& image);

    WeakDelegate<ImageDelegate> m_delegate;
    QWidget* m_mainView = nullptr;
    QLabel* m_titleLbl = nullptr;
    QLabel* m_subtitleLbl = nullptr;
    QPushButton* m_closeBtn = nullptr;
    MediaSourceCard* m_photosView = nullptr;
    MediaSourceCard* m_cameraView = nullptr;
    qreal m_offset = 0;
    bool m_leaving = false;
};
