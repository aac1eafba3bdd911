#pragma once

#include "editor/draftdelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>

class EditVC;

// The answers to the editor's save-draft question when it is asked at quit: "Save draft" saves
// the editor's canvas and quits once the draft is stored (a failed save keeps the app open on
// the editor, which says why); "Don't save" quits. The question's close button keeps the app
// open, as it does for the sheet of the editor's back button.
class QuitDraftQuestion final : public QObject, public DraftDelegate
{
public:
    explicit QuitDraftQuestion(std::function<void()> quit, QObject* parent = nullptr);

    void setEditor(EditVC* editor) { m_editor = editor; }

    void saveDraft() override;
    void exitEditor() override;

private:
    QPointer<EditVC> m_editor;
    std::function<void()> m_quit;
    QMetaObject::Connection m_saveEnded;
};
