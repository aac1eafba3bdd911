#pragma once

#include <QImage>
#include <QWidget>

// The splash screen's logo with the app's name under it, drawn at a scale about its centre
// (0 draws nothing, 1 is full size); the name fades in as the logo grows.
class SplashLogoView final : public QWidget
{
    Q_OBJECT
public:
    explicit SplashLogoView(QWidget* parent = nullptr);

    [[nodiscard]] qreal scale() const { return m_scale; }
    void setScale(qreal scale);

    // The logo's side in points: larger on a pad.
    [[nodiscard]] static int logoSide();
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_logo;
    qreal m_scale = 1;
};
