#pragma once

#include "platform/expected.h"
#include "platform/ui/viewcontroller.h"

#include <QString>

#include <functional>

class QFileDialog;
class QLabel;
class QPushButton;

// The platform's document picker for exporting a file as a copy: a save dialog on a card
// inside the app's window, presented through the ui kit like any other screen, so it never
// blocks the event loop or jumps ahead of an alert. Choosing a place copies the file there
// (replacing an existing file only after the user agreed in an alert); cancelling copies
// nothing. File extensions are shown. Present it over full screen.
class DocumentPicker final : public ViewController
{
    Q_OBJECT
public:
    enum class Outcome { Copied, Cancelled, Failed };
    // How the picker closed; `copiedTo` is the path of the copy when one was made.
    using Completion = std::function<void(Outcome outcome, const QString& copiedTo)>;

    explicit DocumentPicker(QString sourcePath, QObject* parent = nullptr);

    [[nodiscard]] const QString& sourcePath() const { return m_sourcePath; }
    void setCompletion(Completion completion) { m_completion = std::move(completion); }
    // The folder the dialog starts in (the user's documents folder by default; the home folder
    // when the folder is missing).
    void setDirectory(const QString& folder);
    [[nodiscard]] QFileDialog* fileDialog() const { return m_dialog; }

    // What choosing a place does: asks before replacing a file, then copies and closes.
    void exportTo(const QString& path);
    void cancel();

    // Copies atomically; the source and the target may not be the same file.
    [[nodiscard]] static Status copyFile(const QString& source, const QString& target);

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;

private:
    void copyAndClose(const QString& path);
    void finish(Outcome outcome, const QString& copiedTo = {});
    [[nodiscard]] QString startDirectory() const;

    QString m_sourcePath;
    QString m_directory;
    Completion m_completion;
    QWidget* m_card = nullptr;
    QLabel* m_titleLbl = nullptr;
    QFileDialog* m_dialog = nullptr;
    QPushButton* m_saveButton = nullptr;
    bool m_finished = false;
};
