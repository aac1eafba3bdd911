#pragma once

#include "platform/pdfthumbnailer.h"
#include "platform/ui/viewcontroller.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QThreadPool;
class QVBoxLayout;

// Our quick look at one file: a picture fitted to the width, or the pages of a PDF under one
// another, on a dark screen with the file's name and a close button (Escape closes too).
// A file that reads as neither shows a short message instead. Present it full screen.
// The file is read on the preview's own threads, a picture within the limits of every outside
// picture and a PDF by the PDF helper, so whatever it holds the window keeps answering; the
// screen shows that it is loading until then. Closing it gives up what is still under way.
class PreviewDialog final : public ViewController
{
    Q_OBJECT
public:
    enum class State { Loading, Shown, Unavailable };

    // The most pages of a PDF that are listed, and the time the helper has to open the PDF
    // and list them or to draw one page.
    static constexpr int kMaxPages = 500;
    static constexpr std::chrono::milliseconds kPdfTime { 10'000 };
    static constexpr int kLoadingThreads = 2;

    explicit PreviewDialog(QString filePath, QObject* parent = nullptr);
    ~PreviewDialog() override;

    [[nodiscard]] const QString& filePath() const { return m_filePath; }
    [[nodiscard]] State state() const { return m_state; }
    // Pages shown: 1 for a picture, the drawable pages of a PDF, 0 while the file is read and
    // when nothing could be read.
    [[nodiscard]] int pageCount() const { return m_pageCount; }

    void close();

    // The threads that read and draw what previews show, also for those who prepare a file for
    // a preview. Quitting drops the queued work and waits for the work under way, which the
    // previews give up as the application quits.
    [[nodiscard]] static QThreadPool& loadingThreads();

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;

private:
    // What was read of the file: a picture, the pages of a PDF, or neither.
    struct Content
    {
        QImage picture;
        QList<PdfThumbnailer::Page> pdfPages;
    };

    void startReading();
    void showContent(const Content& content);
    void showUnavailable();
    // The size in pixels that a picture as wide as the widest screen covers.
    [[nodiscard]] QSize pictureCover() const;

    QString m_filePath;
    State m_state = State::Loading;
    int m_pageCount = 0;
    // Set once the preview closes or the application quits; the work under way asks it.
    std::shared_ptr<std::atomic<bool>> m_givenUp = std::make_shared<std::atomic<bool>>(false);
    QLabel* m_titleLbl = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_pages = nullptr;
    QWidget* m_loadingIndicator = nullptr;
    bool m_closing = false;
};
