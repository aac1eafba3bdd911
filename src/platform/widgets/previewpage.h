#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

// One page of the preview at the width it is given, keeping the page's shape: a picture, or a
// page of a PDF. A PDF page is drawn by the PDF helper on the preview's threads once it has been
// painted at a size that has settled, so a long document costs only what is seen, a window
// being resized does not start a drawing at every step, and no page holds the window. Until
// its drawing is ready the page shows its blank sheet (or its drawing at the size before), and
// a page the helper cannot draw says so.
class PreviewPage final : public QWidget
{
    Q_OBJECT
public:
    PreviewPage(QSizeF pageSize, QWidget* parent);

    void setImage(QImage image);
    // `givenUp` is set once the preview closes: drawings under way stop, and what they would
    // have shown is dropped.
    void setPdfPage(QString path, int index, std::shared_ptr<const std::atomic<bool>> givenUp);

    // The picture, or the page as drawn last; null while the first drawing is under way.
    [[nodiscard]] const QImage& image() const { return m_image; }
    [[nodiscard]] bool isDrawing() const { return m_drawing; }
    [[nodiscard]] bool drawingFailed() const { return m_failed; }
    // Where the page sits in the widget: its shape fitted in, centred.
    [[nodiscard]] QRectF pageRect() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override { return QSize(360, heightForWidth(360)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool isPdfPage() const { return m_givenUp != nullptr; }
    // The size in pixels the page's drawing is wanted at; empty when none is wanted.
    [[nodiscard]] QSize wantedPixels() const;
    void startDrawing();
    void takeDrawing(const std::optional<QImage>& drawn, QSize pixels);

    QSizeF m_pageSize;
    QImage m_image;
    QString m_pdfPath;
    int m_pdfIndex = 0;
    std::shared_ptr<const std::atomic<bool>> m_givenUp;
    QSize m_drawnPixels; // what the page's drawing in m_image was made for
    QTimer m_settle; // a drawing starts once the page's size has stayed for a moment
    QSize m_settling; // the size it waits with
    bool m_drawing = false;
    bool m_failed = false;
};
