#pragma once

#include "platform/view/imageview.h"

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QWidget>

class ImageLoader;

// An image view for screens: draws its image by a content mode, optionally as a template
// filled with a tint colour. Clips to its bounds, so an aspect-filled image is cut at the edges.
class ImageWidget final : public QWidget
{
    Q_OBJECT
public:
    explicit ImageWidget(QWidget* parent = nullptr);

    [[nodiscard]] const QImage& image() const { return m_image; }
    // Shows the image at once and forgets any pending URL.
    void setImage(const QImage& image);
    // Shows `placeholder`, then the picture of `url` through the image loader, decoded at the
    // widget's size in pixels (asked for once the widget has a size). Only the latest request
    // counts, so a reused cell never shows the picture of its previous item.
    void setImageUrl(const QUrl& url, const QImage& placeholder = {});
    // The URL last asked for; empty after setImage().
    [[nodiscard]] QUrl imageUrl() const { return m_url; }
    // The loader used by setImageUrl (the shared one unless set); not owned.
    void setImageLoader(ImageLoader* loader) { m_loader = loader; }
    [[nodiscard]] ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    // Draws the named asset as vectors at the widget's size and the screen's scale instead of
    // scaling the bitmap (sharp on any screen); image() stays as it was. Cleared by setImage.
    void setVectorSource(const QString& assetName);
    [[nodiscard]] QString vectorSource() const { return m_vector; }
    // An aspect-filled image keeps its top edge (overflow is cut at the bottom only).
    void setAnchoredTop(bool anchored);
    // Invalid: the image keeps its own colours.
    [[nodiscard]] QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void requestImage();
    [[nodiscard]] QSize shownPixels() const;

    QImage m_image;
    QUrl m_url;
    QString m_vector;
    bool m_anchoredTop = false;
    quint64 m_request = 0;
    bool m_waitingForSize = false;
    QSize m_requestedSize;
    bool m_wholePicture = false;
    ImageLoader* m_loader = nullptr;
    QColor m_tint;
    ContentMode m_contentMode = ContentMode::ScaleAspectFit;
};
