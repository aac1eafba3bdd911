#include "platform/widgets/previewdialog.h"

#include "platform/imagedecoder.h"
#include "platform/localizer.h"
#include "platform/pdfdocument.h"
#include "platform/widgets/widgetstyle.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {
constexpr int kPageMargin = 16;

// One page of the preview at the width it is given, keeping the page's shape. A PDF page is
// drawn when it is first painted at a width, so a long document costs only what is seen.
class PreviewPage final : public QWidget
{
public:
    PreviewPage(QSizeF pageSize, QWidget* parent)
        : QWidget(parent)
        , m_pageSize(pageSize)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setImage(QImage image) { m_image = std::move(image); }
    void setPdfPage(std::shared_ptr<PdfDocument> document, int index)
    {
        m_document = std::move(document);
        m_index = index;
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override
    {
        return qRound(width * m_pageSize.height() / m_pageSize.width());
    }
    [[nodiscard]] QSize sizeHint() const override { return QSize(360, heightForWidth(360)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF fitted = m_pageSize.scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF target(
            QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        // Transparent pictures show on a light backing instead of the dark screen.
        painter.fillRect(target, QColor(0xF4, 0xF2, 0xFA));
        if (m_document) {
            const qreal scale = devicePixelRatioF();
            if (m_rendered.isNull() || m_renderedWidth != qRound(target.width())) {
                m_rendered = m_document->render(m_index, target.size(), scale).value_or(QImage());
                m_renderedWidth = qRound(target.width());
            }
            if (!m_rendered.isNull())
                painter.drawImage(target, m_rendered);
            return;
        }
        painter.drawImage(target, m_image);
    }

private:
    QSizeF m_pageSize;
    QImage m_image;
    std::shared_ptr<PdfDocument> m_document;
    int m_index = 0;
    QImage m_rendered;
    int m_renderedWidth = -1;
};

// The file's name on one line: a name too long for the bar keeps its start and its extension
// and loses its middle.
class MiddleElidedLabel final : public QLabel
{
public:
    MiddleElidedLabel(QString text, QWidget* parent)
        : QLabel(parent)
        , m_fullText(std::move(text))
    {
        setToolTip(m_fullText);
        setText(m_fullText);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width()));
    }

private:
    QString m_fullText;
};

bool isPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}
} // namespace

PreviewDialog::PreviewDialog(QString filePath, QObject* parent)
    : ViewController(parent)
    , m_filePath(std::move(filePath))
{
    setModalPresentationStyle(PresentationStyle::FullScreen);
}

PreviewDialog::~PreviewDialog() = default;

std::unique_ptr<QWidget> PreviewDialog::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("PreviewDialog"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#PreviewDialog { background: #15141C; }"));
    auto* column = new QVBoxLayout(view.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QWidget(view.get());
    bar->setFixedHeight(60);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    m_closeBtn = new QPushButton(bar);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFixedSize(44, 44);
    m_closeBtn->setIcon(QIcon(QPixmap::fromImage(
        WidgetStyle::tintedIcon(QStringLiteral("close"), QSize(22, 22), Qt::white))));
    m_closeBtn->setIconSize(QSize(22, 22));
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { background: rgba(255,255,255,30); "
                                             "border: none; border-radius: 22px; }"));
    m_titleLbl = new MiddleElidedLabel(QFileInfo(m_filePath).fileName(), bar);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setAlignment(Qt::AlignCenter);
    m_titleLbl->setFont(WidgetStyle::font(15, QFont::DemiBold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: white;"));
    m_titleLbl->setMinimumWidth(0);
    m_titleLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_closeBtn);
    row->addWidget(m_titleLbl, 1);
    row->addSpacing(44); // keeps the title centred against the close button
    column->addWidget(bar);

    m_scroll = new QScrollArea(view.get());
    m_scroll->setObjectName(QStringLiteral("pages"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(
        QStringLiteral("QScrollArea, #pagesContent { background: transparent; }"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pagesContent"));
    addPages(content);
    m_scroll->setWidget(content);
    column->addWidget(m_scroll, 1);
    return view;
}

void PreviewDialog::addPages(QWidget* content)
{
    auto* pages = new QVBoxLayout(content);
    pages->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    pages->setSpacing(kPageMargin);
    // Pages shorter than the screen sit in its middle; taller ones start at the top.
    pages->addStretch(1);
    if (isPdf(m_filePath)) {
        if (std::optional<PdfDocument> document = PdfDocument::open(m_filePath))
            m_pdf = std::make_shared<PdfDocument>(std::move(*document));
    }
    if (m_pdf) {
        for (int index = 0; index < m_pdf->pageCount(); ++index) {
            const std::optional<QSizeF> size = m_pdf->pageSize(index);
            if (!size)
                continue;
            auto* page = new PreviewPage(*size, content);
            page->setObjectName(QStringLiteral("page%1").arg(index));
            page->setPdfPage(m_pdf, index);
            pages->addWidget(page);
            ++m_pageCount;
        }
    } else {
        // A file in the documents folder may have been put there by hand: decode it within the
        // same limits as every other picture.
        QFile file(m_filePath);
        const Expected<QImage> decoded = file.open(QIODevice::ReadOnly)
            ? ImageDecoder::decode(file.readAll(), ImageDecoder::Limits {})
            : Expected<QImage>::failure(file.errorString());
        const QImage image = decoded ? *decoded : QImage();
        if (!image.isNull() && !image.size().isEmpty()) {
            auto* page = new PreviewPage(image.deviceIndependentSize(), content);
            page->setObjectName(QStringLiteral("page0"));
            page->setImage(image);
            pages->addWidget(page);
            m_pageCount = 1;
        }
    }
    if (m_pageCount == 0) {
        auto* message = new QLabel(localized(QStringLiteral("previewunavailable")), content);
        message->setObjectName(QStringLiteral("unavailableLbl"));
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        message->setFont(WidgetStyle::font(16));
        message->setStyleSheet(QStringLiteral("color: rgba(255,255,255,180);"));
        pages->addWidget(message);
    }
    pages->addStretch(1);
}

void PreviewDialog::viewDidLoad()
{
    ViewController::viewDidLoad();
    connect(m_closeBtn, &QPushButton::clicked, this, &PreviewDialog::close);
    setEscapeKeyButton(m_closeBtn);
    view()->setFocusPolicy(Qt::StrongFocus);
}

void PreviewDialog::close()
{
    if (m_closing)
        return;
    m_closing = true;
    dismiss(Animated::Yes);
}
