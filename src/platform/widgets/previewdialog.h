#pragma once

#include "platform/ui/viewcontroller.h"

#include <QString>

#include <memory>

class PdfDocument;
class QLabel;
class QPushButton;
class QScrollArea;

// Our quick look at one file: a picture fitted to the width, or every page of a PDF under one
// another, on a dark screen with the file's name and a close button (Escape closes too).
// A file that reads as neither shows a short message instead. Present it full screen.
class PreviewDialog final : public ViewController
{
    Q_OBJECT
public:
    explicit PreviewDialog(QString filePath, QObject* parent = nullptr);
    ~PreviewDialog() override;

    [[nodiscard]] const QString& filePath() const { return m_filePath; }
    // Pages shown: 1 for a picture, the page count of a PDF, 0 when nothing could be read.
    [[nodiscard]] int pageCount() const { return m_pageCount; }

    void close();

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;

private:
    void addPages(QWidget* content);

    QString m_filePath;
    std::shared_ptr<PdfDocument> m_pdf;
    int m_pageCount = 0;
    QLabel* m_titleLbl = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QScrollArea* m_scroll = nullptr;
    bool m_closing = false;
};
