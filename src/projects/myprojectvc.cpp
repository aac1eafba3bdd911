/*
 * Runs the projects screen: a segment bar chooses between saved files in the documents Data folder
 * and drafts from DataManager, and a collection view shows one MyProjectCell per item. viewDidLoad
 * wires the grid callbacks and selects the first segment; on appearing, on a segment change and
 * after a deletion, fetchLists runs before reloadData so that the counts and cells match the
 * lists. Cell pictures are read on a low-priority pool and cached in m_pictures under keys that
 * change with the file or the preview, and fetchLists drops keys that are no longer listed. A
 * cell's delete button opens a confirmation popup and records m_deleteTarget, which deleteBtn then
 * acts on. A tap opens a preview dialog; for a draft, its preview is first written to a private
 * temporary PNG.
 */
#include "projects/myprojectvc.h"

#include "model/draftcoding.h"
#include "model/templatedata.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/imagedecoder.h"
#include "platform/jobqueue.h"
#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/pdfthumbnailer.h"
#include "platform/privatetempfiles.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/ui/windowoverlay.h"
#include "platform/widgets/previewdialog.h"
#include "projects/imageencoder.h"
#include "projects/myprojectcell.h"
#include "projects/projectsstyle.h"
#include "projects/segmentbar.h"
#include "services/commonfunctions.h"
#include "store/datamanager.h"
#include "ui/leftalignedcollectionviewflowlayout.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {
const QString kSavedFolder = QStringLiteral("Data");
constexpr int kUnderlineTag = 1111;
const char* const kTagProperty = "tag";
constexpr QSizeF kThumbnailBounds { 200, 200 };
// The shape of a template's and a blank canvas's cover, which most exports keep.
constexpr QSizeF kCoverShape { 16, 9 };

// A widget without the property reads 0, the same tag as the first segment.
int tagOf(const QWidget* view)
{
    return view->property(kTagProperty).toInt();
}

// The first page within the bounds, or nothing when the file gives no drawable first page in
// time. Poppler opens and draws it in a helper process that is given up at the time limit; a
// file past the size bound is not even handed to it.
std::optional<QImage> renderFirstPage(
    const QUrl& url, QSizeF bounds, qreal scale, std::chrono::milliseconds timeLimit)
{
    const QFileInfo file(url.toLocalFile());
    // A path that is not a regular file, or one larger than kMaxThumbnailFileBytes, returns
    // nothing before the helper is started.
    if (!file.isFile() || file.size() > MyProjectVC::kMaxThumbnailFileBytes)
        return std::nullopt;
    return PdfThumbnailer::renderFirstPage(file.filePath(), bounds, scale, timeLimit);
}

// Shown in a cell whose PDF gives no first page.
QImage pdfPlaceholder()
{
    return Assets::image(QStringLiteral("pdfIcon"), QSize(48, 48));
}

QString pictureKey(const QUrl& url)
{
    const QFileInfo info(url.toLocalFile());
    // Path, modification time in ms and size joined by '|', so a file replaced under the same name
    // misses the cache.
    return info.filePath() + QLatin1Char('|')
        + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|')
        + QString::number(info.size());
}

// A draft's preview, read within the limits of every outside picture and scaled down to
// cover `cover` when given. The app stores it as PNG: anything else in its place is not read.
QImage draftPicture(const QByteArray& preview, QSize cover = {})
{
    constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
    // Bytes that do not start with the PNG signature give a null image, and the cell shows no
    // picture.
    if (!preview.startsWith(kPngSignature))
        return {};
    QBuffer buffer;
    buffer.setData(preview);
    buffer.open(QIODevice::ReadOnly);
    const Expected<QImage> decoded = ImageDecoder::decode(buffer, ImageDecoder::Limits {}, cover);
    return decoded ? *decoded : QImage();
}

// A saved file put in the folder by hand is read within the same limits as every other
// picture, at the size the cell shows.
QImage savedPicture(const QUrl& url, QSize cover)
{
    const Expected<QImage> decoded =
        ImageDecoder::decodeFile(url.toLocalFile(), ImageDecoder::Limits {}, cover);
    return decoded ? *decoded : QImage();
}

// A draft's picture changes with its preview, under the same id.
QString draftKey(const Drafts& draft, const ObjectID& id)
{
    const QByteArray preview = draft.image.value_or(QByteArray());
    // The hash and the length of the preview bytes join the id, so a draft saved again with a new
    // preview misses the cache.
    return QStringLiteral("draft|") + id.uriRepresentation() + QLatin1Char('|')
        + QString::number(qHash(preview), 16) + QLatin1Char('|') + QString::number(preview.size());
}

void showCellPicture(
    MyProjectCell& cell, const QString& itemKey, const QImage& picture, bool pdfPage)
{
    // PDF pages are drawn in fit mode, with the placeholder standing in for a null page; a null
    // picture for anything else leaves only the surface.
    if (pdfPage)
        cell.setThumbnail(itemKey, picture.isNull() ? pdfPlaceholder() : picture, true);
    else
        cell.setThumbnail(itemKey, picture);
}

QPushButton* popupButton(
    const QString& objectName, const QString& title, bool destructive, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(48);
    button->setFont(ProjectsStyle::font(16, QFont::DemiBold));
    FocusRing::setRingRadius(button, 24);
    // The destructive button uses a red fill; the other uses the style's surface and ink colours.
    if (destructive)
        button->setStyleSheet(QStringLiteral("QPushButton { background: #E5484D; color: white; "
                                             "border: none; border-radius: 24px; }"
                                             "QPushButton:pressed { background: #C93B40; }"));
    else
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; "
                           "border: none; border-radius: 24px; }"
                           "QPushButton:pressed { background: #E6E3EF; }")
                .arg(ProjectsStyle::surface().name(), ProjectsStyle::ink().name()));
    return button;
}
} // namespace

MyProjectVC::MyProjectVC() = default;

std::unique_ptr<QWidget> MyProjectVC::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("MyProjectVC"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#MyProjectVC { background: white; }"));

    m_titleLbl = new QLabel(localized(QStringLiteral("myproject")), view.get());
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setFont(ProjectsStyle::font(Device::isPad() ? 34 : 28, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(ProjectsStyle::ink().name()));

    m_stackView = new SegmentBar(view.get());
    m_stackView->setObjectName(QStringLiteral("stackView"));
    auto* segments = new QHBoxLayout(m_stackView);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);

    m_collectionView = new CollectionView(view.get());
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setStyleSheet(QStringLiteral("background: transparent;"));

    m_emptyView = new QWidget(view.get());
    m_emptyView->setObjectName(QStringLiteral("emptyView"));
    // The empty view lets clicks through to the grid beneath it.
    m_emptyView->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* empty = new QVBoxLayout(m_emptyView);
    empty->setSpacing(14);
    m_emptyIcon = new QLabel(m_emptyView);
    m_emptyIcon->setAlignment(Qt::AlignCenter);
    m_emptyIcon->setFixedSize(96, 96);
    QColor disc = ProjectsStyle::accent();
    disc.setAlphaF(0.10);
    m_emptyIcon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 48px;").arg(disc.name(QColor::HexArgb)));
    m_noDataLbl = new QLabel(m_emptyView);
    m_noDataLbl->setObjectName(QStringLiteral("noDataLbl"));
    m_noDataLbl->setAlignment(Qt::AlignCenter);
    m_noDataLbl->setWordWrap(true);
    m_noDataLbl->setFont(ProjectsStyle::font(16, QFont::Medium));
    m_noDataLbl->setStyleSheet(
        QStringLiteral("color: %1;").arg(ProjectsStyle::secondaryInk().name()));
    // Free space is split 1:2 above and below, so the icon and text sit above the middle.
    empty->addStretch(1);
    empty->addWidget(m_emptyIcon, 0, Qt::AlignHCenter);
    empty->addWidget(m_noDataLbl);
    empty->addStretch(2);

    buildDeletePopup(view.get());
    return view;
}

void MyProjectVC::buildDeletePopup(QWidget* root)
{
    m_deleteView = new QWidget(root);
    m_deleteView->setObjectName(QStringLiteral("deleteView"));
    m_deleteView->setAttribute(Qt::WA_StyledBackground);
    m_deleteView->setStyleSheet(
        QStringLiteral("#deleteView { background: rgba(17, 16, 26, 120); }"));
    m_deleteCard = new QWidget(m_deleteView);
    m_deleteCard->setObjectName(QStringLiteral("deleteCard"));
    m_deleteCard->setAttribute(Qt::WA_StyledBackground);
    m_deleteCard->setStyleSheet(
        QStringLiteral("#deleteCard { background: white; border-radius: 24px; }"));
    auto* card = new QVBoxLayout(m_deleteCard);
    card->setContentsMargins(24, 26, 24, 22);
    card->setSpacing(10);
    auto* icon = new QLabel(m_deleteCard);
    icon->setFixedSize(64, 64);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background: #FDECEC; border-radius: 32px;"));
    icon->setPixmap(QPixmap::fromImage(ProjectsStyle::tintedIcon(
        QStringLiteral("delete"), QSize(30, 30), QColor(0xE5, 0x48, 0x4D))));
    m_popupTitle = new QLabel(m_deleteCard);
    m_popupTitle->setObjectName(QStringLiteral("popupTitle"));
    m_popupTitle->setAlignment(Qt::AlignCenter);
    m_popupTitle->setWordWrap(true);
    m_popupTitle->setFont(ProjectsStyle::font(20, QFont::Bold));
    m_popupTitle->setStyleSheet(QStringLiteral("color: %1;").arg(ProjectsStyle::ink().name()));
    m_popupMsg = new QLabel(m_deleteCard);
    m_popupMsg->setObjectName(QStringLiteral("popupMsg"));
    m_popupMsg->setAlignment(Qt::AlignCenter);
    m_popupMsg->setWordWrap(true);
    m_popupMsg->setFont(ProjectsStyle::font(15));
    m_popupMsg->setStyleSheet(
        QStringLiteral("color: %1;").arg(ProjectsStyle::secondaryInk().name()));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancelButton = popupButton(
        QStringLiteral("cancelBtn"), localized(QStringLiteral("cancel")), false, m_deleteCard);
    m_deleteButton = popupButton(
        QStringLiteral("deleteBtn"), localized(QStringLiteral("delete")), true, m_deleteCard);
    buttons->addWidget(m_cancelButton, 1);
    buttons->addWidget(m_deleteButton, 1);
    card->addWidget(icon, 0, Qt::AlignHCenter);
    card->addSpacing(4);
    card->addWidget(m_popupTitle);
    card->addWidget(m_popupMsg);
    card->addSpacing(12);
    card->addLayout(buttons);
    m_deleteView->hide();
    // The popup stays hidden until m_deleteOverlay shows it.
    m_deleteOverlay = new WindowOverlay(m_deleteView);
}

void MyProjectVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    // A lone last item stays under the first column instead of moving to the middle.
    m_collectionView->setLayout(std::make_unique<LeftAlignedCollectionViewFlowLayout>());
    // Each cell is 8 points narrower than its share of the row (2 or 3 to a row); the gaps
    // take those points, so the row spans the grid edge to edge. The left-aligned layout adds
    // 5 points to every gap, and a hair is left over so rounding never wraps a row.
    m_collectionView->layout().minimumInteritemSpacing = Device::isPad() ? 6.9 : 10.9;
    m_collectionView->layout().minimumLineSpacing = 14;
    m_collectionView->layout().sectionInset = QMarginsF(0, 4, 0, 24);
    m_collectionView->setItemCount([this] { return itemCount(); });
    // Every item gets the same size, whatever its index.
    m_collectionView->setItemSize([this](int) { return cellSize(); });
    m_collectionView->setCellBuilder([this](int index) { return makeCell(index); });
    m_collectionView->setOnSelect([this](int index) { openPreview(index); });
    connect(m_cancelButton, &QPushButton::clicked, this, &MyProjectVC::cancelBtn);
    connect(m_deleteButton, &QPushButton::clicked, this, &MyProjectVC::deleteBtn);
    // Pressed only while the confirmation popup shows it.
    setEscapeKeyButton(m_cancelButton);

    buildSegmentBar();
    // The lists are read when the screen appears, right after this.
    showSegment(0);
}

void MyProjectVC::viewWillAppear(Animated animated)
{
    ViewController::viewWillAppear(animated);
    reloadProjects();
}

void MyProjectVC::buildSegmentBar()
{
    auto* row = static_cast<QHBoxLayout*>(m_stackView->layout());
    for (int i = 0; i < segmentData.size(); ++i) {
        auto* segment = new QWidget(m_stackView);
        segment->setObjectName(QStringLiteral("segment%1").arg(i));
        // The segment's index is stored as its tag; recolourSegments compares it with the selected
        // index.
        segment->setProperty(kTagProperty, i);
        segment->setCursor(Qt::PointingHandCursor);
        auto* column = new QVBoxLayout(segment);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* label = new QLabel(localized(rawValue(segmentData.at(i))), segment);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ProjectsStyle::font(16, QFont::Bold));
        auto* underline = new QWidget(segment);
        underline->setObjectName(QStringLiteral("underline"));
        underline->setProperty(kTagProperty, kUnderlineTag);
        underline->setAttribute(Qt::WA_StyledBackground);
        underline->setFixedHeight(1);
        column->addWidget(label, 1);
        column->addWidget(underline);
        // Taps and picks from the bar both go to selectSegment, guarded in case the screen is
        // gone.
        addTapGesture(segment, [screen = QPointer<MyProjectVC>(this), i] {
            if (screen)
                screen->selectSegment(i);
        });
        row->addWidget(segment, 1);
    }
    m_stackView->setOnPick([screen = QPointer<MyProjectVC>(this)](int index) {
        if (screen)
            screen->selectSegment(index);
    });
    // The first segment starts highlighted, before viewDidLoad calls showSegment(0).
    recolourSegments(0);
}

void MyProjectVC::recolourSegments(int selected)
{
    const QColor accent = Assets::color(QStringLiteral("AccentColor"));
    for (QWidget* segment :
        m_stackView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool isSelected = tagOf(segment) == selected;
        if (auto* label = segment->findChild<QLabel*>()) {
            const QColor text = isSelected ? accent : Assets::color(QStringLiteral("unhighlight"));
            label->setStyleSheet(QStringLiteral("color: %1;").arg(text.name()));
        }
        // The underline is found among all descendants by its tag; other children are skipped.
        for (QWidget* child : segment->findChildren<QWidget*>()) {
            if (tagOf(child) != kUnderlineTag)
                continue;
            const QColor line = isSelected ? accent : Assets::color(QStringLiteral("searchBorder"));
            child->setStyleSheet(QStringLiteral("background: %1;").arg(line.name()));
        }
    }
}

void MyProjectVC::selectSegment(int index)
{
    // An index outside segmentData changes nothing and reloads nothing.
    if (!showSegment(index))
        return;
    fetchLists(); // also brings the empty view up to date
    m_collectionView->reloadData();
}

bool MyProjectVC::showSegment(int index)
{
    if (index < 0 || index >= segmentData.size())
        return false;
    selectedSegment = segmentData.at(index);
    recolourSegments(index);
    m_stackView->setCurrentSegment(index);
    const bool draft = selectedSegment == MyProjectSegment::draft;
    // The popup's texts follow the segment, so they are correct whenever the popup opens.
    m_popupTitle->setText(
        localized(draft ? QStringLiteral("deletedraftfile") : QStringLiteral("deletesavedfile")));
    m_popupMsg->setText(localized(
        draft ? QStringLiteral("deletedraftfilemsg") : QStringLiteral("deletesavedfilemsg")));
    return true;
}

void MyProjectVC::fetchLists()
{
    draftData = DataManager::shared().fetchAllDrafts();
    savedData = CommonFunctions::shared().fetchSavedFiles(kSavedFolder);
    // Pictures of files and drafts that are gone or have changed are not needed again.
    QSet<QString> current;
    for (const QUrl& url : std::as_const(savedData))
        current.insert(pictureKey(url));
    for (const auto& [draft, id] : std::as_const(draftData))
        current.insert(draftKey(draft, id));
    // Keeps only cached pictures whose key is still current; changed files and edited drafts drop
    // their old entries.
    m_pictures.removeIf([&current](const auto& entry) { return !current.contains(entry.key()); });
    updateNoDataLabel();
}

void MyProjectVC::reloadProjects()
{
    fetchLists();
    m_collectionView->reloadData();
    // A draft or an export the app's worker is still writing is listed once it is written.
    if (JobQueue::shared().isBusy()) {
        // Tied to this screen as context, the second reload runs once the queued writes are done.
        JobQueue::shared().afterPending(this, [this] {
            fetchLists();
            m_collectionView->reloadData();
        });
    }
}

int MyProjectVC::itemCount() const
{
    return static_cast<int>(
        selectedSegment == MyProjectSegment::draft ? draftData.size() : savedData.size());
}

void MyProjectVC::updateNoDataLabel()
{
    // Until loadView has run the labels do not exist, so there is nothing to update.
    if (!m_noDataLbl)
        return;
    const bool draft = selectedSegment == MyProjectSegment::draft;
    m_noDataLbl->setText(
        localized(draft ? QStringLiteral("nodraftfound") : QStringLiteral("nosavedfound")));
    m_emptyIcon->setPixmap(QPixmap::fromImage(
        ProjectsStyle::tintedIcon(draft ? QStringLiteral("edit") : QStringLiteral("download"),
            QSize(40, 40),
            ProjectsStyle::accent())));
    m_emptyView->setVisible(itemCount() == 0);
}

QSizeF MyProjectVC::cellSize() const
{
    // A column's share of the grid, at the row height, is the most room a cover gets: the
    // cell takes the covers' 16:9 shape within it, so a wide grid fits more covers in a row
    // instead of stretching each one into a strip.
    const bool pad = Device::isPad();
    // Example: a 335-wide phone viewport gives a 159.5x110 room, and 16:9 within it is 159.5x89.7;
    // a 960-wide pad gives 312x200, hence 312x175.5.
    const qreal width = m_collectionView->viewport()->width() / (pad ? 3.0 : 2.0) - 8;
    const QSizeF room(qMax(0.0, width), pad ? 200 : 110);
    return kCoverShape.scaled(room, Qt::KeepAspectRatio);
}

MyProjectCell* MyProjectVC::cellForItem(int index) const
{
    return qobject_cast<MyProjectCell*>(m_collectionView->cellForItem(index));
}

QWidget* MyProjectVC::makeCell(int index)
{
    auto* cell = new MyProjectCell;
    const QPointer<MyProjectVC> screen(this);
    if (selectedSegment == MyProjectSegment::saved) {
        // value() gives an empty URL for an index past the list instead of failing.
        const QUrl url = savedData.value(index);
        configureSavedCell(cell, url);
        cell->deleteBtnPressed = [screen, index, url] {
            if (screen) {
                // askToDelete clears m_deleteTarget, so the target has to be set after it; with
                // the two calls swapped, deleteBtn would delete nothing.
                screen->askToDelete(index);
                screen->m_deleteTarget = url;
            }
        };
    } else {
        // at() requires a valid index; the grid asks only for indices below itemCount().
        const auto& [draft, id] = draftData.at(index);
        cell->configure(id.uriRepresentation());
        cell->editBtn()->show();
        cell->pdfView()->hide();
        loadPicture(cell,
            draftKey(draft, id),
            CellPicture::Picture,
            [preview = draft.image.value_or(QByteArray()), cover = pictureCover()] {
                return draftPicture(preview, cover);
            });
        cell->editBtnPressed = [screen, index] {
            if (screen)
                screen->editDraft(index);
        };
        // The draft's id is copied into the lambda, because structured bindings cannot be captured
        // by name in C++17.
        cell->deleteBtnPressed = [screen, index, id = id] {
            if (screen) {
                screen->askToDelete(index);
                screen->m_deleteTarget = id;
            }
        };
    }
    return cell;
}

void MyProjectVC::configureSavedCell(MyProjectCell* cell, const QUrl& url)
{
    cell->configure(url.toString());
    cell->editBtn()->hide();
    // Only the exact lower-case extension marks a PDF; "x.PDF" is read as a picture.
    if (QFileInfo(url.toLocalFile()).suffix() != QLatin1String("pdf")) {
        cell->pdfView()->hide();
        loadPicture(cell, pictureKey(url), CellPicture::Picture, [url, cover = pictureCover()] {
            return savedPicture(url, cover);
        });
        return;
    }
    cell->pdfView()->show();
    // The screen is the interface thread's to ask.
    const qreal scale = Device::screenScale();
    loadPicture(cell, pictureKey(url), CellPicture::PdfPage, [url, scale] {
        // A PDF with no first page gives a null image, which showCellPicture replaces with the
        // placeholder.
        return renderFirstPage(url, kThumbnailBounds, scale, kThumbnailTime).value_or(QImage());
    });
}

void MyProjectVC::loadPicture(
    MyProjectCell* cell, const QString& key, CellPicture kind, std::function<QImage()> read)
{
    const bool pdfPage = kind == CellPicture::PdfPage;
    // A cache hit is shown at once, without going to the pool.
    if (const auto cached = m_pictures.constFind(key); cached != m_pictures.cend()) {
        showCellPicture(*cell, cell->itemKey(), *cached, pdfPage);
        return;
    }
    const QPointer<MyProjectCell> weakCell(cell);
    const QPointer<MyProjectVC> screen(this);
    thumbnailPool().start(
        [weakCell, screen, itemKey = cell->itemKey(), key, pdfPage, read = std::move(read)] {
            const QImage picture = read();
            MainQueue::async([weakCell, screen, itemKey, key, pdfPage, picture] {
                // Stored even when null, so a failed read is not retried until its key changes.
                if (screen)
                    screen->m_pictures.insert(key, picture);
                // setThumbnail drops the picture if the cell has been reused for another item
                // meanwhile.
                if (weakCell)
                    showCellPicture(*weakCell, itemKey, picture, pdfPage);
            });
        });
}

QSize MyProjectVC::pictureCover() const
{
    // The cell size in device pixels: 159.5x89.7 at scale 2 gives 319x179.
    return (cellSize() * Device::screenScale()).toSize();
}

QThreadPool& MyProjectVC::thumbnailPool()
{
    static auto* const pool = [] {
        auto* threads = new QThreadPool; // never destroyed
        threads->setMaxThreadCount(kThumbnailThreads);
        threads->setThreadPriority(QThread::LowPriority);
        // A read still running once the application has ended would race Qt's own teardown
        // at exit. Quitting drops the queued reads and waits for those under way: a
        // PDF's helper is given up at its time limit, a picture is read within its limits.
        qAddPostRoutine([] {
            thumbnailPool().clear();
            thumbnailPool().waitForDone();
        });
        return threads;
    }();
    return *pool;
}

QImage MyProjectVC::pdfThumbnail(
    const QUrl& url, QSizeF bounds, qreal scale, std::chrono::milliseconds timeLimit)
{
    // When no page can be rendered, the full-size PDF icon is returned instead.
    if (std::optional<QImage> page = renderFirstPage(url, bounds, scale, timeLimit))
        return *page;
    return Assets::image(QStringLiteral("pdfIcon"));
}

void MyProjectVC::askToDelete(int index)
{
    selectedIndex = index;
    // Clears any earlier target; the delete-button lambdas set the new one right after this call.
    m_deleteTarget.reset();
    m_deleteOverlay->show();
    placeDeleteCard();
}

void MyProjectVC::cancelBtn()
{
    m_deleteTarget.reset();
    m_deleteOverlay->hide();
}

void MyProjectVC::deleteBtn()
{
    // With no target nothing is deleted, but the lists are still reloaded and the popup closes.
    if (m_deleteTarget) {
        if (const auto* url = std::get_if<QUrl>(&*m_deleteTarget))
            CommonFunctions::shared().deleteFile(*url);
        else if (const auto* id = std::get_if<ObjectID>(&*m_deleteTarget))
            DataManager::shared().deleteDraft(*id);
    }
    m_deleteTarget.reset();
    fetchLists();
    m_collectionView->reloadData();
    m_deleteOverlay->hide();
}

void MyProjectVC::editDraft(int index)
{
    if (index < 0 || index >= draftData.size())
        return;
    const ObjectID id = draftData.at(index).second;
    const auto [draft, layers] = DataManager::shared().fetchDraft<QList<ViewData>>(
        id, std::function<Expected<QList<ViewData>>(const QByteArray&)>(decodeDraft));
    // Only when both the record and its layers are missing; a draft whose layers fail to decode
    // opens with an empty layer list.
    if (!draft && !layers) {
        // Opened as an empty canvas under its id, the draft would be overwritten by the first
        // save: it stays as it is, unopened.
        CommonFunctions::shared().showToast(
            Assets::image(QStringLiteral("failed")), QStringLiteral("failedtoopendraft"));
        return;
    }
    VCRoutes::shared().openEditor(EditorInputs { .isDraft = true,
        .draftData = layers.value_or(QList<ViewData>()),
        .draftObjectID = id,
        .isTransparentBG = draft ? draft->isBGTransparent : false });
}

void MyProjectVC::openPreview(int index)
{
    // Only the latest tap is shown: a draft's preview still being prepared is not.
    const int request = ++m_previewRequests;
    if (selectedSegment == MyProjectSegment::saved) {
        if (index < 0 || index >= savedData.size())
            return;
        const QString path = savedData.at(index).toLocalFile();
        if (!QFileInfo::exists(path)) {
            logLine(QStringLiteral("File not found at ") + path);
            return;
        }
        presentPreview(QUrl::fromLocalFile(path));
        return;
    }
    if (index < 0 || index >= draftData.size())
        return;
    prepareDraftPreview(draftData.at(index).first.image.value_or(QByteArray()), request);
}

void MyProjectVC::prepareDraftPreview(const QByteArray& preview, int request)
{
    const QPointer<MyProjectVC> screen(this);
    PreviewDialog::loadingThreads().start([screen, request, preview] {
        // Decoded with no cover, for the full-size preview.
        const QImage picture = draftPicture(preview);
        const std::optional<QUrl> url =
            picture.isNull() ? std::nullopt : writeTemporaryPNG(picture);
        MainQueue::async([screen, request, url] {
            // A screen the user has left by then does not bring the preview up over another.
            if (url && screen && screen->m_previewRequests == request
                && screen->view()->isVisible())
                screen->presentPreview(*url);
        });
    });
}

void MyProjectVC::presentPreview(const QUrl& url)
{
    previewItemURL = url;
    present(std::make_unique<PreviewDialog>(url.toLocalFile()), Animated::Yes);
}

std::optional<QUrl> MyProjectVC::writeTemporaryPNG(const QImage& image)
{
    const std::optional<QByteArray> bytes = ImageEncoder::png(image);
    if (!bytes)
        return std::nullopt;
    const QString path = PrivateTempFiles::newPath(QStringLiteral("png"));
    if (Status written = PrivateTempFiles::write(path, *bytes); !written) {
        logLine(QStringLiteral("Failed to save image: ") + written.error());
        return std::nullopt;
    }
    return QUrl::fromLocalFile(path);
}

void MyProjectVC::layoutSubviews()
{
    QWidget* root = view();
    const bool pad = Device::isPad();
    const int inset = pad ? 32 : 20;
    const int width = root->width();
    const int titleTop = pad ? 36 : 24;
    const int titleHeight = pad ? 44 : 36;
    // visualRect mirrors the rectangle in right-to-left layouts, so the title starts at the
    // leading edge.
    m_titleLbl->setGeometry(QStyle::visualRect(root->layoutDirection(),
        root->rect(),
        QRect(inset, titleTop, width - 2 * inset, titleHeight)));
    m_titleLbl->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // Example on a phone: the title spans 24 to 60, the bar starts at 76, and the grid starts at
    // 76+46+16 = 138.
    const int barTop = titleTop + titleHeight + 16;
    m_stackView->setGeometry(inset, barTop, width - 2 * inset, 46);
    const int gridTop = barTop + 46 + 16;
    const QRect grid(inset, gridTop, width - 2 * inset, root->height() - gridTop);
    m_collectionView->setGeometry(grid);
    m_emptyView->setGeometry(grid.adjusted(24, 0, -24, 0));
    // The popup's area is resized only while it is hidden.
    if (!m_deleteOverlay->isShown())
        m_deleteView->setGeometry(root->rect());
    placeDeleteCard();
}

void MyProjectVC::placeDeleteCard()
{
    // In the middle of the popup, which covers the whole window while it shows.
    const QSize area = m_deleteView->size();
    // Example: in a 375-wide window the card is min(327, 380) = 327 wide, placed at x (375-327)/2
    // = 24.
    const int cardWidth = qMin(area.width() - 48, 380);
    m_deleteCard->setFixedWidth(cardWidth);
    m_deleteCard->adjustSize();
    m_deleteCard->move(
        (area.width() - cardWidth) / 2, (area.height() - m_deleteCard->height()) / 2);
}
