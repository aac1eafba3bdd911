#include "app/appquit.h"

#include "app/quitdraftquestion.h"
#include "app/quitwait.h"
#include "editor/editvc.h"
#include "editor/savedraftvc.h"
#include "platform/jobqueue.h"
#include "platform/log.h"
#include "platform/privatetempfiles.h"
#include "platform/terminationsignal.h"
#include "platform/ui/presentationevents.h"
#include "platform/ui/window.h"
#include "ui/vcroutes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

#include <algorithm>

namespace {
// Where the app is asked to end, and what is done before it does.
class QuitFlow final : public QObject
{
public:
    QuitFlow(Window& window, QuitWait& wait)
        : QObject(&window)
        , m_window(window)
        , m_wait(wait)
        , m_question([this] { quit(); })
    {
        window.installEventFilter(this);
    }

    // The window's close and Ctrl+Q: an editor with changes asks first. A window that was
    // closed goes once the quit is decided.
    void windowClosing();
    void quitKeyPressed();
    // The session's end: nobody to ask, so the editor's changes are kept as a draft.
    void quitAtSessionEnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askThenQuit();
    void handOverChosenSaves() const;
    [[nodiscard]] EditVC* editorWithChanges() const;
    // The save-draft sheet on screen that still waits for an answer.
    [[nodiscard]] SaveDraftVC* openSaveDraftSheet() const;
    [[nodiscard]] bool isSaveDraftSheetLeaving() const;
    void ask(EditVC& editor);
    static void keepAsDraft(EditVC& editor);
    void quit();

    Window& m_window;
    QuitWait& m_wait;
    QuitDraftQuestion m_question;
    bool m_quitting = false;
    bool m_closing = false; // the quit being decided was asked by closing the window
    bool m_waitingForTheSheet = false;
};

bool QuitFlow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || event->type() != QEvent::Close || m_quitting)
        return QObject::eventFilter(watched, event);
    event->ignore(); // the window stays until the quit is decided
    windowClosing();
    return true;
}

void QuitFlow::windowClosing()
{
    if (!m_quitting)
        m_closing = true;
    askThenQuit();
}

void QuitFlow::quitKeyPressed()
{
    if (!m_quitting)
        m_closing = false;
    askThenQuit();
}

void QuitFlow::askThenQuit()
{
    if (m_quitting)
        return m_wait.request(); // asked again while the worker finishes: the app ends at once
    handOverChosenSaves();
    EditVC* editor = editorWithChanges();
    if (!editor) {
        quit();
        return;
    }
    if (isSaveDraftSheetLeaving()) {
        // A sheet that slides out cannot be asked again, nor a second one stacked on it: once
        // it has gone, and its answer has been acted on, the quit is looked at again, once
        // however often it was asked meanwhile.
        if (m_waitingForTheSheet)
            return;
        m_waitingForTheSheet = true;
        connect(
            &PresentationEvents::shared(),
            &PresentationEvents::transitionEnded,
            this,
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_waitingForTheSheet = false;
                        askThenQuit();
                    },
                    Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
        return;
    }
    ask(*editor);
}

void QuitFlow::quitAtSessionEnd()
{
    if (m_quitting)
        return m_wait.request();
    handOverChosenSaves();
    if (EditVC* editor = editorWithChanges())
        keepAsDraft(*editor);
    quit();
}

void QuitFlow::handOverChosenSaves() const
{
    const QList<SaveDraftVC*> sheets = m_window.findChildren<SaveDraftVC*>();
    for (SaveDraftVC* sheet : sheets)
        sheet->handOverChosenSave();
}

EditVC* QuitFlow::editorWithChanges() const
{
    const QList<EditVC*> editors = m_window.findChildren<EditVC*>();
    for (EditVC* editor : editors) {
        if (editor->hasUnsavedChanges())
            return editor;
    }
    return nullptr;
}

SaveDraftVC* QuitFlow::openSaveDraftSheet() const
{
    const QList<SaveDraftVC*> sheets = m_window.findChildren<SaveDraftVC*>();
    for (SaveDraftVC* sheet : sheets) {
        if (sheet->presentingViewController() && !sheet->isBeingDismissed()
            && !sheet->isSlidingOut())
            return sheet;
    }
    return nullptr;
}

bool QuitFlow::isSaveDraftSheetLeaving() const
{
    const QList<SaveDraftVC*> sheets = m_window.findChildren<SaveDraftVC*>();
    return std::any_of(sheets.cbegin(), sheets.cend(), [](const SaveDraftVC* sheet) {
        return sheet->presentingViewController() && sheet->isSlidingOut();
    });
}

void QuitFlow::ask(EditVC& editor)
{
    m_question.setEditor(&editor);
    SaveDraftVC* sheet = openSaveDraftSheet();
    if (!sheet) {
        VCRoutes::shared().openSaveDraft(&m_question);
        sheet = openSaveDraftSheet();
    }
    if (!sheet) {
        // The question could not be shown: the work is kept as it would be at the session's end.
        keepAsDraft(editor);
        quit();
        return;
    }
    // The sheet of the back button, when it is up, now asks on behalf of the quit.
    sheet->setInputs(SaveDraftInputs { &m_question });
    sheet->setExitTitleKey(QStringLiteral("dontsave"));
}

void QuitFlow::keepAsDraft(EditVC& editor)
{
    editor.saveDraft();
    logLine(editor.isSavingDraft()
            ? QStringLiteral("Quitting: the changes in the editor are kept as a draft.")
            : QStringLiteral("Quitting: the changes in the editor could not be kept as a draft."));
}

// Once decided, never again: a second request is only ever the user's.
void QuitFlow::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    if (m_closing)
        m_window.hide();
    // The wait quits the application later, once the worker's jobs have ended, so the close
    // event or the sheet's completion that asked ends first.
    m_wait.request();
}
} // namespace

void AppQuit::install(Window& window)
{
    auto* quitting = new QuitWait(window, qApp);
    // The application's own quit (the last window closed) waits as the other ways do.
    qApp->installEventFilter(quitting);
    auto* flow = new QuitFlow(window, *quitting);
    quitting->setFirstAsk([flow = QPointer<QuitFlow>(flow)] {
        if (flow)
            flow->quitKeyPressed();
    });
    auto* quitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    quitKey->setObjectName(QStringLiteral("quitKey"));
    quitKey->setContext(Qt::ApplicationShortcut);
    QObject::connect(quitKey, &QShortcut::activated, flow, &QuitFlow::quitKeyPressed);
    TerminationSignal::quitOnTerminate(
        [flow = QPointer<QuitFlow>(flow), quitting = QPointer<QuitWait>(quitting)] {
            if (flow)
                flow->quitAtSessionEnd();
            else if (quitting)
                quitting->request();
        });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        JobQueue::shared().finishAtQuit();
        PrivateTempFiles::clear();
    });
}
