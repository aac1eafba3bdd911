#pragma once

#include <QImage>
#include <QWidget>

// The dark blur behind a popup: a blurred, darkened picture of what was on screen when the
// popup came, or a plain dark veil when there was nothing to capture.
class BlurBackdrop final : public QWidget
{
    Q_OBJECT
public:
    explicit BlurBackdrop(QWidget* parent = nullptr);

    // Takes the picture of the widget (usually the window under the popup).
    void capture(QWidget* source);
    [[nodiscard]] bool hasCapture() const { return !m_blurred.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_blurred;
};
