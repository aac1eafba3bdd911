/*
 * Draws one preview page as a widget whose height follows its width by the page's shape. A picture
 * is painted as given. A PDF page stays blank until a drawing exists. Each paint that wants a new
 * pixel size restarts a short single-shot timer. When it times out, a render goes to the preview's
 * shared pool, and the result comes back on the main queue into takeDrawing. The flag from the
 * dialog marks a page as a PDF page and lets closing drop renders under way.
 */
#include "platform/widgets/previewpage.h"

#include "platform/localizer.h"
#include "platform/mainqueue.h"
#include "platform/pdfthumbnailer.h"
#include "platform/widgets/previewdialog.h"
#include "platform/widgets/widgetstyle.h"

#include <QPainter>
#include <QPointer>

#include <utility>

namespace {
constexpr int kSettleMs = 60;
} // namespace

PreviewPage::PreviewPage(QSizeF pageSize, QWidget* parent)
    : QWidget(parent)
    , m_pageSize(pageSize)
{
    // The width expands with the layout; the height is fixed by what heightForWidth returns for
    // that width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &PreviewPage::startDrawing);
}

void PreviewPage::setImage(QImage image)
{
    m_image = std::move(image);
    update();
}

// Handing over a non-null flag is what makes isPdfPage true for this page.
void PreviewPage::setPdfPage(
    QString path, int index, std::shared_ptr<const std::atomic<bool>> givenUp)
{
    m_pdfPath = std::move(path);
    m_pdfIndex = index;
    m_givenUp = std::move(givenUp);
    update();
}

int PreviewPage::heightForWidth(int width) const
{
    // Example: a 612×792 page at a width of 360 gets round(360 × 792 / 612) = 466.
    return qRound(width * m_pageSize.height() / m_pageSize.width());
}

QRectF PreviewPage::pageRect() const
{
    const QSizeF fitted = m_pageSize.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(
        QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QSize PreviewPage::wantedPixels() const
{
    // Empty for a picture, while a render is under way and after one has failed, so each page runs
    // at most one render at a time and a failed page is not tried again.
    if (!isPdfPage() || m_drawing || m_failed)
        return {};
    // Example: a page rect of 360×466 at ratio 2 wants 720×932; if the last drawing was made at
    // exactly that size, nothing is wanted.
    const QSize pixels = (pageRect().size() * devicePixelRatioF()).toSize();
    return pixels == m_drawnPixels ? QSize() : pixels;
}

void PreviewPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target = pageRect();
    // Transparent pictures show on a light backing instead of the dark screen, and a page that
    // is still being drawn shows as a blank sheet.
    painter.fillRect(target, QColor(0xF4, 0xF2, 0xFA));
    // A size that changes starts the wait again; painting at the same size (while scrolling)
    // does not.
    if (const QSize wanted = wantedPixels();
        !wanted.isEmpty() && (wanted != m_settling || !m_settle.isActive())) {
        m_settling = wanted;
        m_settle.start();
    }
    if (!m_image.isNull()) {
        painter.drawImage(target, m_image);
    } else if (m_failed) {
        painter.setPen(QColor(0x6B, 0x68, 0x80));
        painter.setFont(WidgetStyle::font(14));
        painter.drawText(target.adjusted(16, 16, -16, -16),
            Qt::AlignCenter | Qt::TextWordWrap,
            localized(QStringLiteral("previewunavailable")));
    }
}

void PreviewPage::startDrawing()
{
    const QSize pixels = wantedPixels();
    // Checked again because the size may have been drawn meanwhile or the page hidden; a page
    // skipped here asks again on its next paint.
    if (pixels.isEmpty() || !isVisible())
        return;
    m_drawing = true;
    const QPointer<PreviewPage> page(this);
    PreviewDialog::loadingThreads().start([page,
                                              path = m_pdfPath,
                                              index = m_pdfIndex,
                                              givenUp = m_givenUp,
                                              pointSize = pageRect().size(),
                                              scale = devicePixelRatioF(),
                                              pixels] {
        const std::optional<QImage> drawn = PdfThumbnailer::renderPage(
            path, index, pointSize, scale, PreviewDialog::kPdfTime, [givenUp] {
                return givenUp->load();
            });
        MainQueue::async([page, drawn, pixels] {
            if (page)
                page->takeDrawing(drawn, pixels);
        });
    });
}

void PreviewPage::takeDrawing(const std::optional<QImage>& drawn, QSize pixels)
{
    // Cleared before the flag check, so the next paint can ask for a new size even when this
    // result is dropped.
    m_drawing = false;
    if (m_givenUp->load())
        return; // the preview is closing: it shows nothing new
    if (drawn) {
        m_image = *drawn;
        m_drawnPixels = pixels;
    } else {
        m_failed = true;
    }
    // Drawn for a size the page no longer has, it is drawn again at the new one.
    update();
}
