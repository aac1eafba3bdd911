/*
 * Offers three actions on one file from a card over a dimmed full screen. loadView builds the card
 * with a thumbnail, the name and size, three row buttons, and a separate cancel button below it.
 * viewDidLoad connects each button to its action and watches the view for clicks. Each action
 * works through the given FileOpener or the clipboard, logs a failure, and then closes. close
 * dismisses once, whether reached from an action, the cancel button, Escape or a release outside
 * the card.
 */
#include "platform/widgets/sharesheet.h"

#include "platform/assets.h"
#include "platform/fileopener.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/widgets/widgetstyle.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr int kThumbnailSide = 52;

// Reads only the header for the size, then decodes straight at a bounded size: a 4000×3000 photo
// is read at 104×78 and shows as 52×39 through the ratio of 2.
QPixmap fileThumbnail(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty()) {
        reader.setScaledSize(
            size.scaled(kThumbnailSide * 2, kThumbnailSide * 2, Qt::KeepAspectRatio));
        QImage image = reader.read();
        if (!image.isNull()) {
            image.setDevicePixelRatio(2.0); // read at twice the side: sharp on dense screens
            return QPixmap::fromImage(image);
        }
    }
    // A file that is not a readable picture, or that reports no size, gets the pdfIcon asset at
    // 26×26 instead.
    return QPixmap::fromImage(
        Assets::image(QStringLiteral("pdfIcon"), QSize(kThumbnailSide, kThumbnailSide) / 2));
}
} // namespace

ShareSheet::ShareSheet(QString filePath, FileOpener& opener, QObject* parent)
    : ViewController(parent)
    , m_filePath(std::move(filePath))
    , m_opener(opener)
{
    setModalPresentationStyle(PresentationStyle::OverFullScreen);
    setModalTransitionStyle(TransitionStyle::CoverVertical);
}

// Default for the constructor; the sheet keeps only a reference, so the opener must outlive it.
FileOpener& ShareSheet::defaultOpener()
{
    return FileOpener::shared();
}

std::unique_ptr<QWidget> ShareSheet::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("ShareSheet"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#ShareSheet { background: rgba(17, 16, 26, 110); }"));
    auto* outer = new QVBoxLayout(view.get());
    outer->setContentsMargins(12, 12, 12, 12);
    // The stretch before the card pushes the card and the cancel button to the bottom.
    outer->addStretch(1);

    m_card = new QWidget(view.get());
    WidgetStyle::styleCard(m_card, QStringLiteral("shareCard"), 24);
    auto* card = new QVBoxLayout(m_card);
    card->setContentsMargins(16, 18, 16, 12);
    card->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* thumbnail = new QLabel(m_card);
    thumbnail->setFixedSize(kThumbnailSide, kThumbnailSide);
    thumbnail->setAlignment(Qt::AlignCenter);
    thumbnail->setPixmap(fileThumbnail(m_filePath));
    thumbnail->setScaledContents(false);
    thumbnail->setStyleSheet(QStringLiteral("background: #F4F2FA; border-radius: 10px;"));
    header->addWidget(thumbnail);
    const QFileInfo info(m_filePath);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = new QLabel(m_card);
    name->setObjectName(QStringLiteral("fileNameLbl"));
    name->setFont(WidgetStyle::font(15, QFont::DemiBold));
    name->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    // Long names end in an ellipsis before the card's edge.
    name->setText(QFontMetrics(name->font()).elidedText(info.fileName(), Qt::ElideMiddle, 280));
    name->setToolTip(info.fileName());
    name->setMinimumWidth(0);
    // The Ignored policy and zero minimum keep the name from widening the card beyond what the row
    // gives it.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The size in bytes from QFileInfo, in the locale's format; a file that does not exist shows
    // as zero.
    auto* details = new QLabel(QLocale().formattedDataSize(info.size()), m_card);
    details->setFont(WidgetStyle::font(13));
    details->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::secondaryInk().name()));
    // The stretches above and below centre the two lines against the thumbnail.
    names->addStretch(1);
    names->addWidget(name);
    names->addWidget(details);
    names->addStretch(1);
    header->addLayout(names, 1);
    card->addLayout(header);
    card->addSpacing(10);

    m_openBtn = WidgetStyle::rowButton(QStringLiteral("openWithBtn"),
        QStringLiteral("openwith"),
        localized(QStringLiteral("openwithdefaultapp")),
        m_card);
    m_copyBtn = WidgetStyle::rowButton(QStringLiteral("copyBtn"),
        QStringLiteral("copy"),
        localized(QStringLiteral("copytoclipboard")),
        m_card);
    m_showBtn = WidgetStyle::rowButton(QStringLiteral("showInFolderBtn"),
        QStringLiteral("folder"),
        localized(QStringLiteral("showinfilemanager")),
        m_card);
    card->addWidget(m_openBtn);
    card->addWidget(m_copyBtn);
    card->addWidget(m_showBtn);
    outer->addWidget(m_card);

    m_cancelBtn = new QPushButton(localized(QStringLiteral("cancel")), view.get());
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_cancelBtn->setMinimumHeight(54);
    m_cancelBtn->setFont(WidgetStyle::font(16, QFont::DemiBold));
    m_cancelBtn->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; "
                                              "border-radius: 18px; color: %1; }")
                                   .arg(WidgetStyle::accent().name()));
    outer->addSpacing(8);
    outer->addWidget(m_cancelBtn);
    return view;
}

void ShareSheet::viewDidLoad()
{
    ViewController::viewDidLoad();
    connect(m_openBtn, &QPushButton::clicked, this, &ShareSheet::openWithDefaultApp);
    connect(m_copyBtn, &QPushButton::clicked, this, &ShareSheet::copyToClipboard);
    connect(m_showBtn, &QPushButton::clicked, this, &ShareSheet::showInFileManager);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ShareSheet::cancel);
    setEscapeKeyButton(m_cancelBtn);
    // The filter sees events sent to the view itself, which is how releases on the dimmed area
    // reach eventFilter.
    view()->installEventFilter(this);
}

bool ShareSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The card is a child of the view, so its geometry and the event's position share
            // coordinates; a release anywhere on the view outside the card, margins included,
            // cancels.
            if (!m_card->geometry().contains(mouse->position().toPoint()))
                cancel();
        }
    }
    // The event is passed on either way; the filter only watches.
    return ViewController::eventFilter(watched, event);
}

void ShareSheet::openWithDefaultApp()
{
    // On failure the sheet logs and still closes, since close below is called whatever the result.
    if (!m_opener.openFile(m_filePath))
        logLine(QStringLiteral("Failed to open ") + m_filePath);
    close();
}

void ShareSheet::copyToClipboard()
{
    // The mime data stays owned here until the clipboard takes it below.
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls({ QUrl::fromLocalFile(m_filePath) });
    // Image data is added only for a file that reads as a picture; every file goes on the
    // clipboard as its local file URL.
    QImageReader reader(m_filePath);
    if (reader.canRead()) {
        const QImage image = reader.read();
        if (!image.isNull())
            mime->setImageData(image);
    }
    // The clipboard takes ownership of the object passed to setMimeData, which is why the pointer
    // is released here.
    QApplication::clipboard()->setMimeData(mime.release());
    close();
}

void ShareSheet::showInFileManager()
{
    if (!m_opener.showInFileManager(m_filePath))
        logLine(QStringLiteral("Failed to show ") + m_filePath);
    close();
}

void ShareSheet::cancel()
{
    close();
}

void ShareSheet::close()
{
    // A second call while the sheet is already closing, from any of the ways in, does nothing.
    if (m_closing)
        return;
    m_closing = true;
    dismiss(Animated::Yes);
}
