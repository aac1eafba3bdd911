#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

namespace Poppler {
class Document;
}

// A PDF file opened for drawing its pages (poppler). Outside files are hostile: a file that
// does not open, is locked, has no pages or pages without an area gives nothing, never a
// crash. One document belongs to one thread at a time.
class PdfDocument
{
public:
    PdfDocument(PdfDocument&&) noexcept;
    PdfDocument& operator=(PdfDocument&&) noexcept;
    ~PdfDocument();

    [[nodiscard]] static std::optional<PdfDocument> open(const QString& path);

    [[nodiscard]] int pageCount() const;
    // The page's size in points; nothing for a page that does not exist or has no area.
    [[nodiscard]] std::optional<QSizeF> pageSize(int index) const;
    // The page drawn at `pointSize` points times `scale` pixels per point (the image carries
    // the scale as its device pixel ratio); nothing when the page cannot be drawn, or when the
    // deadline passes first (the drawing stops there).
    [[nodiscard]] std::optional<QImage> render(int index,
        QSizeF pointSize,
        qreal scale,
        QDeadlineTimer deadline = QDeadlineTimer::Forever) const;
    // The page fitted into the bounds, keeping its shape: f = the smaller of the two ratios.
    [[nodiscard]] std::optional<QImage> renderFitted(int index,
        QSizeF bounds,
        qreal scale,
        QDeadlineTimer deadline = QDeadlineTimer::Forever) const;

    // The size a page of `page` points takes when fitted into `bounds`; empty for an empty page.
    [[nodiscard]] static QSizeF fittedSize(QSizeF page, QSizeF bounds);

private:
    explicit PdfDocument(std::unique_ptr<Poppler::Document> document);
    std::unique_ptr<Poppler::Document> m_document;
};
