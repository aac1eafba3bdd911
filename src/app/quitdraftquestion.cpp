#include "app/quitdraftquestion.h"

#include "editor/editvc.h"

QuitDraftQuestion::QuitDraftQuestion(std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , m_quit(std::move(quit))
{ }

void QuitDraftQuestion::saveDraft()
{
    EditVC* editor = m_editor.data();
    if (!editor) {
        m_quit(); // the editor has gone, and with it what there was to save
        return;
    }
    disconnect(m_saveEnded);
    m_saveEnded = connect(editor, &EditVC::draftSaveEnded, this, [this](bool stored) {
        disconnect(m_saveEnded);
        if (stored)
            m_quit();
    });
    editor->saveDraft();
    if (!editor->isSavingDraft())
        disconnect(m_saveEnded); // no save started: the app stays open on the editor
}

void QuitDraftQuestion::exitEditor()
{
    disconnect(m_saveEnded);
    m_quit();
}
