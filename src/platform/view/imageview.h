#pragma once

#include "platform/view/view.h"

#include <QImage>
#include <QUrl>

// How an image view places its image in its bounds.
enum class ContentMode {
    ScaleToFill, // stretched to the bounds
    ScaleAspectFit, // whole image, centred, letterboxed
    ScaleAspectFill, // bounds covered, centred, overflow cut off only when the view clips
    Center, // natural size, centred
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// A view that shows an image (with its alpha) by a content mode, and remembers the URL the image
// came from for the image loader.
class ImageView : public View
{
public:
    ImageView() = default;
    explicit ImageView(const QRectF& frame);
    explicit ImageView(const QImage& image);

    [[nodiscard]] const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    [[nodiscard]] ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    // The URL of the picture shown (or being loaded); empty when the image was set directly.
    [[nodiscard]] QUrl imageUrl() const { return m_url; }
    void setImageUrl(const QUrl& url);
    // Grows with every change of the image or its URL, so that a late load can tell that the
    // view was given something else meanwhile.
    [[nodiscard]] quint64 contentGeneration() const { return m_generation; }
    // When valid, the image is drawn as a template: its alpha filled with this colour.
    [[nodiscard]] QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);

    // The image's natural size in points (its pixel size over its device pixel ratio).
    [[nodiscard]] QSizeF imageSize() const;
    QSizeF sizeThatFits(QSizeF size) const override;
    void paint(QPainter& painter) const override;
    [[nodiscard]] bool cachesDrawing() const override { return true; }
    [[nodiscard]] bool drawsOpaqueBounds() const override;
    [[nodiscard]] std::optional<DrawnPicture> drawnPicture() const override;
    [[nodiscard]] std::function<void(QPainter&)> contentSnapshot() const override;

    // Where an image of `imageSize` lands in `bounds` under `mode`.
    [[nodiscard]] static QRectF contentRect(
        ContentMode mode, QSizeF imageSize, const QRectF& bounds);
    // Draws `image` (tinted when `tint` is valid) into `target`.
    static void drawImage(
        QPainter& painter, const QImage& image, const QRectF& target, const QColor& tint);

private:
    QImage m_image;
    QUrl m_url;
    QColor m_tint;
    quint64 m_generation = 0;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
};
