#pragma once

// Told whenever the shared undo stack changes, so that the undo, redo and reset buttons follow.
class EnableUndoRedoDelegate
{
public:
    virtual ~EnableUndoRedoDelegate() = default;
    virtual void updateUndoRedoButtons() = 0;
};
