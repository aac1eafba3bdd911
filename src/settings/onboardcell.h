#pragma once

#include <QWidget>

class ImageWidget;
class QLabel;

// One onboarding page: a picture, a shade that fades it into the page, a title and a text.
class OnBoardCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("OnBoardCell");
    // How much a title on more than one line takes off the picture's height.
    static constexpr int kWrappedTitleShrink = -40;
    // The top inset of a fitted picture.
    static constexpr int kFittedImageTop = 80;

    explicit OnBoardCell(QWidget* parent = nullptr);

    // Places the picture: fitted (whole, below an inset) or filling the top of the page; and
    // shrinks it when the title needs more than one line. Call once the texts are set.
    void configure(bool fit);
    // Where the screen's controls (the page dots) begin, in the page's coordinates: the texts
    // stay above it. 0: nothing below the texts.
    void setControlsTop(int y);

    [[nodiscard]] QLabel* title() const { return m_title; }
    [[nodiscard]] ImageWidget* img() const { return m_img; }
    [[nodiscard]] QLabel* detail() const { return m_detail; }
    [[nodiscard]] QWidget* shade() const { return m_shade; }
    // The two layout values that configure() sets.
    [[nodiscard]] int onBoardImgTopConstraint() const { return m_imgTop; }
    [[nodiscard]] int imgViewHeightConstraint() const { return m_imgHeightChange; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutPage();
    [[nodiscard]] int textWidth() const;
    [[nodiscard]] qreal pictureProportion() const;

    ImageWidget* m_img = nullptr;
    QWidget* m_shade = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_detail = nullptr;
    int m_imgTop = 0;
    int m_imgHeightChange = 0;
    int m_controlsTop = 0;
    bool m_fit = false;
};
