#pragma once

// The save-draft sheet asks the editor to save and leave, or to leave without saving.
class DraftDelegate
{
public:
    virtual ~DraftDelegate() = default;
    virtual void saveDraft() = 0;
    virtual void exitEditor() = 0;
};
