#pragma once

#include "model/appenums.h"
#include "platform/ui/viewcontroller.h"
#include "store/drafts.h"
#include "store/objectid.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <variant>

class CollectionView;
class MyProjectCell;
class QLabel;
class QPushButton;
class QThreadPool;
class SegmentBar;
class WindowOverlay;

// The projects tab: the saved exports (documents/Data) and the drafts, in two segments. A tap
// previews an item, a draft's edit button reopens it in the editor, and every item's delete
// button asks in a popup before the file or draft goes.
class MyProjectVC final : public ViewController
{
    Q_OBJECT
public:
    MyProjectVC();

    // The item a delete button was tapped for, kept from the tap on.
    using DeleteTarget = std::variant<QUrl, ObjectID>;

    std::optional<QUrl> previewItemURL;
    int selectedIndex = 0;
    const QList<MyProjectSegment> segmentData = allCases<MyProjectSegment>();
    MyProjectSegment selectedSegment = MyProjectSegment::saved;
    QList<std::pair<Drafts, ObjectID>> draftData;
    QList<QUrl> savedData;

    void selectSegment(int index);
    void updateNoDataLabel();
    void reloadProjects();
    // Presents the preview of a saved file at once; a draft's preview is decoded and copied
    // on the preview's threads first, and presented once it is ready.
    void openPreview(int index);
    void editDraft(int index);
    // What an item's delete button does: remembers the item and shows the popup.
    void askToDelete(int index);
    void cancelBtn();
    void deleteBtn();

    // Bounds of a PDF thumbnail: a larger file, or one not opened and drawn in time, shows
    // "pdfIcon". Our own one-page exports stay below the size: a photo-like 3840 x 2160 canvas
    // makes about 11 MB, and even pixels that do not compress at all (with alpha) about 33 MB.
    static constexpr qint64 kMaxThumbnailFileBytes = 48 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kThumbnailTime { 2000 };
    // Pictures read at once for the cells, so a folder of large files never has them all
    // decoded or opened together.
    static constexpr int kThumbnailThreads = 2;

    // The first page of the PDF within the bounds at `scale` pixels per point, or the asset
    // image "pdfIcon" when the file is too large, does not open, has no page, its page has no
    // area or is not opened and drawn within the time. Blocks for at most that time (and the
    // start of the helper that draws it): the cells ask for it on the thumbnail threads, after
    // reading the screen's scale on the interface thread.
    [[nodiscard]] static QImage pdfThumbnail(const QUrl& url,
        QSizeF bounds,
        qreal scale,
        std::chrono::milliseconds timeLimit = kThumbnailTime);
    [[nodiscard]] static std::optional<QUrl> writeTemporaryPNG(const QImage& image);
    // The low-priority threads that read the cells' pictures: saved pictures, draft previews
    // and PDF thumbnails.
    [[nodiscard]] static QThreadPool& thumbnailPool();

    [[nodiscard]] CollectionView* collectionView() const { return m_collectionView; }
    [[nodiscard]] QLabel* noDataLbl() const { return m_noDataLbl; }
    [[nodiscard]] QWidget* deleteView() const { return m_deleteView; }
    [[nodiscard]] QLabel* popupTitle() const { return m_popupTitle; }
    [[nodiscard]] QLabel* popupMsg() const { return m_popupMsg; }
    [[nodiscard]] SegmentBar* stackView() const { return m_stackView; }
    [[nodiscard]] int itemCount() const;
    [[nodiscard]] MyProjectCell* cellForItem(int index) const;

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    // How a cell shows what was read for it: a picture fills the cell, a PDF page sits inside
    // it (the PDF icon when there is no page).
    enum class CellPicture { Picture, PdfPage };

    void buildSegmentBar();
    void buildDeletePopup(QWidget* root);
    void placeDeleteCard();
    void recolourSegments(int selected);
    // The segment's colours and texts, without reading the lists; false for no segment.
    bool showSegment(int index);
    void fetchLists();
    [[nodiscard]] QWidget* makeCell(int index);
    void configureSavedCell(MyProjectCell* cell, const QUrl& url);
    // Shows the picture read under `key` in the cell: at once when it was read before,
    // otherwise once `read` has run on a thumbnail thread. The cell shows its placeholder
    // meanwhile, and takes the picture only while it still shows the same item.
    void loadPicture(
        MyProjectCell* cell, const QString& key, CellPicture kind, std::function<QImage()> read);
    // The size in pixels that a cell's picture covers.
    [[nodiscard]] QSize pictureCover() const;
    [[nodiscard]] QSizeF cellSize() const;
    void prepareDraftPreview(const QByteArray& preview, int request);
    void presentPreview(const QUrl& url);

    QLabel* m_titleLbl = nullptr;
    SegmentBar* m_stackView = nullptr;
    CollectionView* m_collectionView = nullptr;
    QWidget* m_emptyView = nullptr;
    QLabel* m_emptyIcon = nullptr;
    QLabel* m_noDataLbl = nullptr;
    QWidget* m_deleteView = nullptr;
    QWidget* m_deleteCard = nullptr;
    WindowOverlay* m_deleteOverlay = nullptr; // shows the popup over the tab bar too
    QLabel* m_popupTitle = nullptr;
    QLabel* m_popupMsg = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    std::optional<DeleteTarget> m_deleteTarget;
    // Pictures already read, by file (path, modification time, size) or draft (id and
    // preview), so a reload does not decode every one again.
    QHash<QString, QImage> m_pictures;
    int m_previewRequests = 0;
};
