#pragma once

#include <QTimer>

#include <functional>
#include <vector>

// The platform's undo manager: undo handlers registered on a target, grouped by event.
//
// Every registration made while the event loop handles one event goes into one undo step: the
// first opens a group and a zero timer closes it on the next turn of the loop (closeGroup()
// closes it at once). Undo and redo run a step's handlers in the reverse order of their
// registration. Registrations made while undoing form one redo step, those made while redoing
// one undo step; any other registration clears the redo steps. There is no limit on the number
// of steps. Main thread only.
//
// The handlers (and whatever they capture) live until their step has run or the actions are
// removed.
class UndoManager
{
public:
    using Handler = std::function<void()>;

    UndoManager();
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    // `target` only identifies the registration for removeAllActions(target); it is never used
    // to reach an object.
    void registerUndo(const void* target, Handler handler);
    void registerUndo(Handler handler) { registerUndo(nullptr, std::move(handler)); }

    // Closes an open group first, so a step registered in this same event is the one undone.
    void undo();
    void redo();
    [[nodiscard]] bool canUndo() const;
    [[nodiscard]] bool canRedo() const;
    [[nodiscard]] bool isUndoing() const { return m_mode == Mode::Undoing; }
    [[nodiscard]] bool isRedoing() const { return m_mode == Mode::Redoing; }
    [[nodiscard]] int undoCount() const; // steps, the open group included
    [[nodiscard]] int redoCount() const { return static_cast<int>(m_redo.size()); }

    void removeAllActions();
    void removeAllActions(const void* target);
    void closeGroup();

    // Called after every change of what can be undone or redone (a step closed, an undo or
    // redo done, actions removed).
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    struct Entry
    {
        const void* target = nullptr;
        Handler handler;
    };
    using Group = std::vector<Entry>;
    enum class Mode { Normal, Undoing, Redoing };

    void run(std::vector<Group>& from, std::vector<Group>& to, Mode mode);
    void notify();

    std::vector<Group> m_undo;
    std::vector<Group> m_redo;
    Group m_open; // the group of the current event
    Group m_collecting; // registrations made while a step runs
    QTimer m_closer;
    std::function<void()> m_changed;
    Mode m_mode = Mode::Normal;
    bool m_hasOpen = false;
    bool m_discardCollected = false;
};
