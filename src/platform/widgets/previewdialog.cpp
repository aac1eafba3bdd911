/*
 * Shows one file full screen. loadView builds a dark page with a title bar and a scroll area; the
 * scroll area holds a loading indicator between two stretches. viewDidLoad wires the close button
 * and starts reading. The reading runs on the shared pool from loadingThreads and takes a file as
 * PDF or picture by its first bytes. It posts what it got to the main queue, where showContent
 * puts one PreviewPage for a picture or for each PDF page in place of the indicator, or a message
 * when there are none. A shared atomic flag tells all work still under way, each page's drawing
 * included, to give up; close, the destructor and application quit set it.
 */
#include "platform/widgets/previewdialog.h"

#include "platform/imagedecoder.h"
#include "platform/localizer.h"
#include "platform/mainqueue.h"
#include "platform/widgets/previewpage.h"
#include "platform/widgets/widgetstyle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {
// Used both as the margin around the pages and as the gap between two pages, in pixels.
constexpr int kPageMargin = 16;

// Turns while the file is read: a light arc on the dark screen.
class LoadingIndicator final : public QWidget
{
public:
    // At 30 ms a tick and 12 degrees a step, the arc goes round once in 30 ticks, about 0.9 s.
    explicit LoadingIndicator(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(40, 40);
        m_turn.setInterval(30);
        QObject::connect(&m_turn, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 12) % 360;
            update();
        });
    }

protected:
    // The timer runs only while the indicator is shown, so a hidden or removed indicator stops
    // repainting.
    void showEvent(QShowEvent*) override { m_turn.start(); }
    void hideEvent(QHideEvent*) override { m_turn.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF ring = QRectF(rect()).adjusted(4, 4, -4, -4);
        painter.setPen(QPen(QColor(255, 255, 255, 40), 3.5));
        painter.drawEllipse(ring);
        painter.setPen(QPen(QColor(255, 255, 255, 220), 3.5, Qt::SolidLine, Qt::RoundCap));
        // QPainter arc angles are in sixteenths of a degree and grow counterclockwise, so the
        // negated start makes the 100-degree arc move clockwise as m_angle grows.
        painter.drawArc(ring, -m_angle * 16, 100 * 16);
    }

private:
    QTimer m_turn;
    int m_angle = 0;
};

// The file's name on one line: a name too long for the bar keeps its start and its extension
// and loses its middle.
class MiddleElidedLabel final : public QLabel
{
public:
    // The full name is kept apart from the shown text because each resize elides again from it,
    // not from an already shortened text; the tooltip always carries the whole name.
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
        // Elided to the width inside the margins, so the title follows the bar as the window is
        // resized.
        setText(fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width()));
    }

private:
    QString m_fullText;
};

// A file counts as PDF only when it opens and its first five bytes are "%PDF-"; an unreadable or
// shorter file does not, whatever its extension.
bool isPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}
} // namespace

// The given-up flag is shared with every task the preview starts; the quit hook holds its own copy
// of the pointer, so it can set the flag without reaching into the dialog.
PreviewDialog::PreviewDialog(QString filePath, QObject* parent)
    : ViewController(parent)
    , m_filePath(std::move(filePath))
{
    setModalPresentationStyle(PresentationStyle::FullScreen);
    // Quitting gives up the reading and drawing under way, so the application's end does not
    // wait for them.
    connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [givenUp = m_givenUp] {
            *givenUp = true;
        });
}

// Destroying the preview also sets the flag, so queued or running tasks still see it; they keep
// the flag alive through their own copies of the pointer.
PreviewDialog::~PreviewDialog()
{
    *m_givenUp = true;
}

QThreadPool& PreviewDialog::loadingThreads()
{
    // Built once, on first use, as a function-local static, so all previews and their pages share
    // at most kLoadingThreads running tasks.
    static auto* const pool = [] {
        auto* threads = new QThreadPool; // never destroyed
        threads->setMaxThreadCount(kLoadingThreads);
        // Runs when the application object is destroyed: clear drops the tasks that have not
        // started, then waitForDone blocks until the running ones return. They return sooner
        // because quitting has already set each preview's flag.
        qAddPostRoutine([] {
            loadingThreads().clear();
            loadingThreads().waitForDone();
        });
        return threads;
    }();
    return *pool;
}

std::unique_ptr<QWidget> PreviewDialog::loadView()
{
    // The returned widget owns everything below it through Qt parenting; only the scroll content
    // is handed on, by setWidget.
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
    // The Ignored policy and zero minimum keep a long name from widening the bar; the label takes
    // the space the row gives it and elides to fit.
    m_titleLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_closeBtn);
    row->addWidget(m_titleLbl, 1);
    row->addSpacing(44); // keeps the title centred against the close button
    column->addWidget(bar);

    m_scroll = new QScrollArea(view.get());
    m_scroll->setObjectName(QStringLiteral("pages"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget and no horizontal bar, the content always has the viewport's width,
    // so each page's height follows from that width and only vertical scrolling remains.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(
        QStringLiteral("QScrollArea, #pagesContent { background: transparent; }"));
    // Created without a parent; setWidget below makes the scroll area its owner.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("pagesContent"));
    m_pages = new QVBoxLayout(m_content);
    m_pages->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    m_pages->setSpacing(kPageMargin);
    // Pages shorter than the screen sit in its middle; taller ones start at the top.
    m_pages->addStretch(1);
    // The indicator sits between the two stretches; showContent removes it and puts the pages in
    // the same place.
    m_loadingIndicator = new LoadingIndicator(m_content);
    m_loadingIndicator->setObjectName(QStringLiteral("loadingIndicator"));
    m_pages->addWidget(m_loadingIndicator, 0, Qt::AlignCenter);
    m_pages->addStretch(1);
    m_scroll->setWidget(m_content);
    column->addWidget(m_scroll, 1);
    return view;
}

void PreviewDialog::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Connected here rather than in the constructor because the button exists only once loadView
    // has run.
    connect(m_closeBtn, &QPushButton::clicked, this, &PreviewDialog::close);
    setEscapeKeyButton(m_closeBtn);
    view()->setFocusPolicy(Qt::StrongFocus);
    // Reading starts only once the view exists, so the indicator is there for showContent to
    // replace.
    startReading();
}

QSize PreviewDialog::pictureCover() const
{
    // The picture is fitted to the preview's width, which is at most a screen's.
    int widest = 0;
    // Example: one screen 1920 wide at ratio 1.5 and one 2560 wide at ratio 1 give max(2880, 2560)
    // = 2880; with no screens the width falls back to 1.
    for (const QScreen* screen : QGuiApplication::screens())
        widest = std::max(widest, qCeil(screen->size().width() * screen->devicePixelRatio()));
    return QSize(std::max(widest, 1), 1);
}

void PreviewDialog::startReading()
{
    // The QPointer turns null if the dialog is deleted before the result arrives, and the posted
    // callback then does nothing.
    const QPointer<PreviewDialog> dialog(this);
    // Everything the task needs is copied into its capture, so the pool thread never reads the
    // dialog's members.
    loadingThreads().start(
        [dialog, path = m_filePath, cover = pictureCover(), givenUp = m_givenUp] {
            Content content;
            if (isPdf(path)) {
                // The callback lets the helper stop once the flag is set; a failed or abandoned
                // listing becomes an empty list, which ends in the unavailable message.
                content.pdfPages = PdfThumbnailer::pages(path, kMaxPages, kPdfTime, [givenUp] {
                    return givenUp->load();
                }).value_or(QList<PdfThumbnailer::Page>());
            } else {
                // A file in the documents folder may have been put there by hand: it is decoded
                // within the same limits as every other picture.
                const Expected<QImage> decoded =
                    ImageDecoder::decodeFile(path, ImageDecoder::Limits {}, cover);
                // A failed decode or a picture of empty size leaves picture null, so such a file
                // also ends in the unavailable message.
                if (decoded && !decoded->size().isEmpty())
                    content.picture = *decoded;
            }
            // The result goes back to the main queue because showContent changes widgets; the
            // content is moved into the callback.
            MainQueue::async([dialog, content = std::move(content)] {
                if (dialog)
                    dialog->showContent(content);
            });
        });
}

void PreviewDialog::showContent(const Content& content)
{
    // Once close has begun nothing new is shown; the indicator stays while the dismissal runs.
    if (m_closing)
        return;
    // The indicator leaves the layout and is hidden at once; the widget itself is deleted when
    // control returns to the event loop.
    m_pages->removeWidget(m_loadingIndicator);
    m_loadingIndicator->hide();
    m_loadingIndicator->deleteLater();
    m_loadingIndicator = nullptr;
    // Each page goes in before the closing stretch.
    const auto addPage = [this](PreviewPage* page) {
        page->setObjectName(QStringLiteral("page%1").arg(m_pageCount));
        // The layout now holds stretch, pages, stretch, and count() - 1 is the closing stretch, so
        // pages keep their order from page0 on.
        m_pages->insertWidget(m_pages->count() - 1, page);
        page->show();
        ++m_pageCount;
    };
    if (!content.picture.isNull()) {
        // A picture page takes the image's size in device-independent pixels, so an image with a
        // device pixel ratio keeps its shape.
        auto* page = new PreviewPage(content.picture.deviceIndependentSize(), m_content);
        page->setImage(content.picture);
        addPage(page);
    }
    for (const PdfThumbnailer::Page& pdfPage : content.pdfPages) {
        auto* page = new PreviewPage(pdfPage.size, m_content);
        // Each PDF page gets the path, its index and the flag, and draws itself later, when it is
        // painted.
        page->setPdfPage(m_filePath, pdfPage.index, m_givenUp);
        addPage(page);
    }
    // A file with nothing read, such as a PDF with no listed pages, counts as unavailable.
    if (m_pageCount == 0) {
        showUnavailable();
        return;
    }
    m_state = State::Shown;
}

void PreviewDialog::showUnavailable()
{
    auto* message = new QLabel(localized(QStringLiteral("previewunavailable")), m_content);
    message->setObjectName(QStringLiteral("unavailableLbl"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setFont(WidgetStyle::font(16));
    message->setStyleSheet(QStringLiteral("color: rgba(255,255,255,180);"));
    // Put where the pages would go, before the closing stretch, so the message sits centred
    // between the two stretches.
    m_pages->insertWidget(m_pages->count() - 1, message);
    message->show();
    m_state = State::Unavailable;
}

void PreviewDialog::close()
{
    // Repeated calls, such as a click followed by Escape, dismiss only once.
    if (m_closing)
        return;
    m_closing = true;
    // What is still being read or drawn is not needed any more.
    *m_givenUp = true;
    dismiss(Animated::Yes);
}
