#pragma once

#include "platform/ui/viewcontroller.h"
#include "projects/saveformats.h"
#include "ui/screeninputs.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>

class ImageWidget;
class OptionPill;
class QLabel;
class QPushButton;

// The export sheet: a panel that slides up from the bottom with the file format and the JPEG
// quality as two rows of pills, and the share and download buttons. Download writes the file
// into documents/Data and keeps a copy in the photo library; share hands a private copy to
// the share sheet. Dragging the panel down by more than 100 points closes the sheet.
class SaveImageVC final : public ViewController, public ScreenInputs<SaveImageInputs>
{
    Q_OBJECT
public:
    SaveImageVC();

    void setInputs(const SaveImageInputs& inputs) override;

    QImage image;
    const QList<SaveFormats> allSaveFormats = allCases<SaveFormats>();
    const QList<SaveQualities> allQualityFormats = allCases<SaveQualities>();
    SaveFormats selectedFormat = SaveFormats::jpeg;
    SaveQualities selectedQuality = SaveQualities::regular;

    void download();
    void share();
    // The success alert's handler: the rating popup, the first time only ("isRated").
    void showRatePopupOnce();

    enum class PanState { Began, Changed, Ended, Cancelled };
    // The panel's drag, with ty the vertical distance from where it began.
    void handlePanGesture(PanState state, qreal ty);
    // Slides the panel and the buttons down off the screen, then runs `then`.
    void slideOut(std::function<void()> then);
    // Escape closes the sheet as dragging the panel down does.
    bool escapeKeyPressed() override;

    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] QWidget* bottomView() const { return m_bottomView; }
    [[nodiscard]] QWidget* formatStackView() const { return m_formatStackView; }
    [[nodiscard]] QWidget* qualityStackView() const { return m_qualityStackView; }
    [[nodiscard]] QPushButton* downloadBtn() const { return m_downloadBtn; }
    [[nodiscard]] QPushButton* shareBtn() const { return m_shareBtn; }
    [[nodiscard]] QList<OptionPill*> options(QWidget* stack) const;
    // How far the panel is moved down from its place.
    [[nodiscard]] qreal panelOffset() const { return m_offset; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupViews();
    void makeOptions(QWidget* stack,
        const QStringList& titles,
        int selectedIndex,
        const std::function<void(int)>& onSelect);
    void restyleOptions(QWidget* stack, int selectedTag);
    void setOffset(qreal offset);
    void animateOffset(qreal to, double duration, AnimationCurve curve, std::function<void()> then);
    [[nodiscard]] int panelHeight() const;
    void slideOutAndDismiss();

    QWidget* m_mainView = nullptr;
    QWidget* m_bottomView = nullptr;
    QWidget* m_grabber = nullptr;
    QLabel* m_titleLbl = nullptr;
    ImageWidget* m_preview = nullptr;
    QLabel* m_formatLbl = nullptr;
    QLabel* m_qualityLbl = nullptr;
    QWidget* m_formatStackView = nullptr;
    QWidget* m_qualityStackView = nullptr;
    QPushButton* m_shareBtn = nullptr;
    QPushButton* m_downloadBtn = nullptr;
    qreal m_offset = 0;
    QPoint m_panStart;
    bool m_panning = false;
    bool m_closing = false;
};
