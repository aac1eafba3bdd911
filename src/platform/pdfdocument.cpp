#include "platform/pdfdocument.h"

#include <cmath>
#include <poppler/qt6/poppler-qt6.h>
#include <utility>

namespace {
// Far beyond any thumbnail or preview; keeps a hostile page size from asking for gigabytes.
constexpr qreal kMaxPixels = 8192;

// Poppler asks this now and then while it draws; the payload is the deadline in
// milliseconds of the steady clock.
bool pastDeadline(const QVariant& deadline)
{
    return QDeadlineTimer::current().deadline() >= deadline.toLongLong();
}

bool isDrawable(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0
        && size.height() > 0;
}

// The page, loaded once for both its size and its drawing; nothing for a page that does not
// exist or has no area.
std::unique_ptr<Poppler::Page> drawablePage(const Poppler::Document& document, int index)
{
    if (index < 0 || index >= document.numPages())
        return nullptr;
    std::unique_ptr<Poppler::Page> page = document.page(index);
    if (!page || !isDrawable(page->pageSizeF()))
        return nullptr;
    return page;
}

std::optional<QImage> drawPage(
    const Poppler::Page& page, QSizeF pointSize, qreal scale, QDeadlineTimer deadline)
{
    if (!isDrawable(pointSize) || !(scale > 0))
        return std::nullopt;
    const QSizeF pixels = pointSize * scale;
    if (pixels.width() > kMaxPixels || pixels.height() > kMaxPixels)
        return std::nullopt;
    const QSizeF size = page.pageSizeF();
    const double xres = 72.0 * pixels.width() / size.width();
    const double yres = 72.0 * pixels.height() / size.height();
    if (deadline.hasExpired())
        return std::nullopt;
    const QImage drawn = deadline.isForever() ? page.renderToImage(xres, yres)
                                              : page.renderToImage(xres,
                                                  yres,
                                                  -1,
                                                  -1,
                                                  -1,
                                                  -1,
                                                  Poppler::Page::Rotate0,
                                                  nullptr,
                                                  nullptr,
                                                  pastDeadline,
                                                  QVariant::fromValue(deadline.deadline()));
    // A drawing cut off by the deadline is only part of the page.
    if (drawn.isNull() || deadline.hasExpired())
        return std::nullopt;
    // Pages are drawn on white paper: nothing in them is see-through.
    QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}
} // namespace

PdfDocument::PdfDocument(std::unique_ptr<Poppler::Document> document)
    : m_document(std::move(document))
{ }

PdfDocument::PdfDocument(PdfDocument&&) noexcept = default;
PdfDocument& PdfDocument::operator=(PdfDocument&&) noexcept = default;
PdfDocument::~PdfDocument() = default;

std::optional<PdfDocument> PdfDocument::open(const QString& path)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked())
        return std::nullopt;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    return PdfDocument(std::move(document));
}

int PdfDocument::pageCount() const
{
    return m_document->numPages();
}

std::optional<QSizeF> PdfDocument::pageSize(int index) const
{
    const std::unique_ptr<Poppler::Page> page = drawablePage(*m_document, index);
    if (!page)
        return std::nullopt;
    return page->pageSizeF();
}

QSizeF PdfDocument::fittedSize(QSizeF page, QSizeF bounds)
{
    if (!isDrawable(page) || !isDrawable(bounds))
        return {};
    const qreal factor = std::min(bounds.height() / page.height(), bounds.width() / page.width());
    return page * factor;
}

std::optional<QImage> PdfDocument::render(
    int index, QSizeF pointSize, qreal scale, QDeadlineTimer deadline) const
{
    const std::unique_ptr<Poppler::Page> page = drawablePage(*m_document, index);
    if (!page)
        return std::nullopt;
    return drawPage(*page, pointSize, scale, deadline);
}

std::optional<QImage> PdfDocument::renderFitted(
    int index, QSizeF bounds, qreal scale, QDeadlineTimer deadline) const
{
    const std::unique_ptr<Poppler::Page> page = drawablePage(*m_document, index);
    if (!page)
        return std::nullopt;
    const QSizeF fitted = fittedSize(page->pageSizeF(), bounds);
    if (fitted.isEmpty())
        return std::nullopt;
    return drawPage(*page, fitted, scale, deadline);
}
