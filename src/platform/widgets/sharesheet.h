#pragma once

#include "platform/ui/viewcontroller.h"

#include <QString>

class FileOpener;
class QLabel;
class QPushButton;

// The desktop's share sheet for one file: open it with its default program, copy it to the
// clipboard (the picture itself for an image, the file's address for every file) or show it
// in the file manager. A card at the bottom of a dimmed screen; each choice, the cancel button,
// Escape and a tap beside the card close it. Present it over full screen.
class ShareSheet final : public ViewController
{
    Q_OBJECT
public:
    explicit ShareSheet(
        QString filePath, FileOpener& opener = defaultOpener(), QObject* parent = nullptr);

    [[nodiscard]] const QString& filePath() const { return m_filePath; }

    void openWithDefaultApp();
    void copyToClipboard();
    void showInFileManager();
    void cancel();

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static FileOpener& defaultOpener();
    void close();

    QString m_filePath;
    FileOpener& m_opener;
    QWidget* m_card = nullptr;
    QPushButton* m_openBtn = nullptr;
    QPushButton* m_copyBtn = nullptr;
    QPushButton* m_showBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    bool m_closing = false;
};
