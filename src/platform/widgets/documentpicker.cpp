/*
 * Exports a copy of one file through a save-mode QFileDialog embedded in a card over a dimmed
 * full-screen backdrop. loadView() builds the card and the dialog, viewDidLoad() connects it, and
 * a selected path goes to exportTo(). exportTo() copies at once, or first asks through an alert
 * whether to replace an existing file. copyFile() writes through QSaveFile, so the target is
 * replaced only once the whole copy is written. finish() sets m_finished, so the completion is
 * handed over once and every later selection, replace or cancel is ignored.
 */
#include "platform/widgets/documentpicker.h"

#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/ui/alertcontroller.h"
#include "platform/widgets/widgetstyle.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <utility>

DocumentPicker::DocumentPicker(QString sourcePath, QObject* parent)
    : ViewController(parent)
    , m_sourcePath(std::move(sourcePath))
    , m_directory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    setModalPresentationStyle(PresentationStyle::OverFullScreen);
}

void DocumentPicker::setDirectory(const QString& folder)
{
    m_directory = folder;
    // A dialog that is already built moves to the new folder at once; before loadView() only
    // m_directory changes.
    if (m_dialog)
        m_dialog->setDirectory(startDirectory());
}

QString DocumentPicker::startDirectory() const
{
    // A fresh account may have no documents folder yet: the dialog would open on nothing.
    if (!m_directory.isEmpty() && QFileInfo(m_directory).isDir())
        return QDir(m_directory).absolutePath();
    return QDir::homePath();
}

std::unique_ptr<QWidget> DocumentPicker::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("DocumentPicker"));
    view->setAttribute(Qt::WA_StyledBackground);
    // The backdrop is a dark colour at an alpha of 110 out of 255, covering about 43%.
    view->setStyleSheet(QStringLiteral("#DocumentPicker { background: rgba(17, 16, 26, 110); }"));
    auto* outer = new QVBoxLayout(view.get());
    outer->setContentsMargins(10, 40, 10, 10);

    m_card = new QWidget(view.get());
    WidgetStyle::styleCard(m_card, QStringLiteral("pickerCard"), 20);
    auto* card = new QVBoxLayout(m_card);
    card->setContentsMargins(14, 16, 14, 10);
    card->setSpacing(8);
    m_titleLbl = new QLabel(localized(QStringLiteral("exportcopy")), m_card);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setAlignment(Qt::AlignCenter);
    m_titleLbl->setFont(WidgetStyle::font(17, QFont::Bold));
    m_titleLbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
    card->addWidget(m_titleLbl);

    m_dialog = new QFileDialog(m_card);
    m_dialog->setObjectName(QStringLiteral("fileDialog"));
    // Embedded in the card: a plain child widget, never a window of its own.
    m_dialog->setWindowFlags(Qt::Widget);
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Replacing is asked through the ui kit's alert, not a blocking message box.
    m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
    m_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_dialog->setFileMode(QFileDialog::AnyFile);
    m_dialog->setSizeGripEnabled(false);
    const QFileInfo source(m_sourcePath);
    // For "report.pdf" the default suffix becomes "pdf", so a name typed without an extension gets
    // ".pdf", and the filter reads "PDF (*.pdf)"; a source without a suffix gets neither.
    if (!source.suffix().isEmpty()) {
        m_dialog->setDefaultSuffix(source.suffix());
        m_dialog->setNameFilter(source.suffix().toUpper() + QStringLiteral(" (*.") + source.suffix()
            + QLatin1Char(')'));
    }
    m_dialog->setDirectory(startDirectory());
    // The name field starts with the source's own file name.
    m_dialog->selectFile(source.fileName());
    // Embedded, the dialog chooses no default button of its own (a dialog does that only as a
    // window): its save button is made the one Return presses, in the dialog and on the card.
    if (auto* buttons = m_dialog->findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            auto* push = qobject_cast<QPushButton*>(button);
            if (push && buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                push->setDefault(true);
                m_saveButton = push;
            }
        }
    }
    card->addWidget(m_dialog, 1);
    outer->addWidget(m_card, 1);
    return view;
}

void DocumentPicker::viewDidLoad()
{
    ViewController::viewDidLoad();
    connect(m_dialog, &QFileDialog::fileSelected, this, &DocumentPicker::exportTo);
    connect(m_dialog, &QDialog::rejected, this, &DocumentPicker::cancel);
    setReturnKeyButton(m_saveButton);
    // setWindowFlags() hid the dialog when it turned it into a child widget, so it has to be shown
    // here.
    m_dialog->show();
}

void DocumentPicker::viewDidAppear(Animated animated)
{
    ViewController::viewDidAppear(animated);
    // Typing goes to the name, which starts as the file's own.
    if (auto* name = m_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->setFocus(Qt::OtherFocusReason);
        // The name is selected whole, so the first keystroke replaces it.
        name->selectAll();
    }
}

void DocumentPicker::exportTo(const QString& path)
{
    // Once the picker has finished this is ignored, so a late selection cannot copy or finish a
    // second time.
    if (m_finished || path.isEmpty())
        return;
    const QFileInfo target(path);
    if (!target.exists()) {
        copyAndClose(path);
        return;
    }
    if (m_dialog)
        m_dialog->show(); // accepting hid it; it stays while the user decides
    auto alert = std::make_unique<AlertController>(localized(QStringLiteral("replacefiletitle")),
        localized(QStringLiteral("replacefilemsg")).arg(target.fileName()));
    alert->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    alert->setModalTransitionStyle(TransitionStyle::CrossDissolve);
    QPointer<DocumentPicker> picker(this);
    // Cancel has no action: the alert goes away and the dialog stays open for another name.
    alert->addAction(
        { localized(QStringLiteral("cancel")), AlertController::ActionStyle::Cancel, {} });
    alert->addAction({ localized(QStringLiteral("replace")),
        AlertController::ActionStyle::Destructive,
        [picker, path] {
            if (picker)
                picker->copyAndClose(path);
        } });
    present(std::move(alert), Animated::Yes);
}

void DocumentPicker::copyAndClose(const QString& path)
{
    if (m_finished)
        return;
    // A failed copy is logged and finishes as Failed; the dialog is not kept open for another try.
    if (Status copied = copyFile(m_sourcePath, path); !copied) {
        logLine(QStringLiteral("Failed to export a copy: ") + copied.error());
        finish(Outcome::Failed);
        return;
    }
    finish(Outcome::Copied, path);
}

void DocumentPicker::cancel()
{
    finish(Outcome::Cancelled);
}

void DocumentPicker::finish(Outcome outcome, const QString& copiedTo)
{
    if (m_finished)
        return;
    // The flag is set before dismissing, so any rejected or selected signal that arrives during
    // the dismissal stops at the check above.
    m_finished = true;
    Completion completion = std::move(m_completion);
    // The completion is passed to dismiss() rather than called here, with the outcome and path
    // captured by value.
    dismiss(Animated::Yes, [completion = std::move(completion), outcome, copiedTo] {
        if (completion)
            completion(outcome, copiedTo);
    });
}

Status DocumentPicker::copyFile(const QString& source, const QString& target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    // canonicalFilePath() is empty for a missing file, so the exists() check keeps a missing
    // source and a missing target from matching; two names for one existing file do match and are
    // refused.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return Status::failure(QStringLiteral("The copy would replace the file itself."));
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return Status::failure(input.errorString());
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so an
    // existing target is left as it was when the copy fails before that point.
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return Status::failure(output.errorString());
    while (!input.atEnd()) {
        // The file is read in pieces of 1 MiB (1 << 20 = 1,048,576 bytes), so memory use stays
        // bounded whatever the file's size.
        const QByteArray chunk = input.read(1 << 20);
        // An empty read with an error set counts as a failure; cancelWriting() drops the partial
        // copy so that it never replaces the target.
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            output.cancelWriting();
            return Status::failure(input.errorString());
        }
        // A short write also counts as a failure; the error text is taken before the write is
        // cancelled.
        if (output.write(chunk) != chunk.size()) {
            const QString error = output.errorString();
            output.cancelWriting();
            return Status::failure(error);
        }
    }
    // The target is replaced only here, and a failed commit also ends the export as a failure.
    if (!output.commit())
        return Status::failure(output.errorString());
    return Done {};
}
