#pragma once

#include "platform/view/imageview.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// An image view for screens: draws its image by a content mode, optionally as a template
// filled with a tint colour. Clips to its bounds, so an aspect-filled image is cut at the edges.
class ImageWidget final : public QWidget
{
    Q_OBJECT
public:
    explicit ImageWidget(QWidget* parent = nullptr);

    [[nodiscard]] const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    [[nodiscard]] ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    // Invalid: the image keeps its own colours.
    [[nodiscard]] QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QColor m_tint;
    ContentMode m_contentMode = ContentMode::ScaleAspectFit;
};
