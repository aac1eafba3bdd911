#include "platform/undomanager.h"

#include <algorithm>

UndoManager::UndoManager()
{
    m_closer.setSingleShot(true);
    m_closer.setInterval(0);
    // The timer is a member, so the connection dies with the manager.
    QObject::connect(&m_closer, &QTimer::timeout, [this] { closeGroup(); });
}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(const void* target, Handler handler)
{
    if (!handler)
        return;
    if (m_mode != Mode::Normal) {
        m_collecting.push_back({ target, std::move(handler) });
        return;
    }
    m_redo.clear();
    m_open.push_back({ target, std::move(handler) });
    if (!m_hasOpen) {
        m_hasOpen = true;
        m_closer.start();
    }
}

void UndoManager::closeGroup()
{
    m_closer.stop();
    if (!m_hasOpen)
        return;
    m_hasOpen = false;
    if (!m_open.empty())
        m_undo.push_back(std::move(m_open));
    m_open.clear();
    notify();
}

void UndoManager::undo()
{
    if (m_mode != Mode::Normal)
        return;
    closeGroup();
    run(m_undo, m_redo, Mode::Undoing);
}

void UndoManager::redo()
{
    if (m_mode != Mode::Normal)
        return;
    closeGroup();
    run(m_redo, m_undo, Mode::Redoing);
}

void UndoManager::run(std::vector<Group>& from, std::vector<Group>& to, Mode mode)
{
    if (from.empty())
        return;
    // Taken off first: a handler may register (collected for the other stack) or remove all.
    Group step = std::move(from.back());
    from.pop_back();
    m_mode = mode;
    m_collecting.clear();
    m_discardCollected = false;
    for (auto it = step.rbegin(); it != step.rend(); ++it) {
        const Handler handler = it->handler;
        handler();
    }
    m_mode = Mode::Normal;
    if (!m_discardCollected && !m_collecting.empty())
        to.push_back(std::move(m_collecting));
    m_collecting.clear();
    notify();
}

bool UndoManager::canUndo() const
{
    return !m_undo.empty() || !m_open.empty();
}

bool UndoManager::canRedo() const
{
    return !m_redo.empty();
}

int UndoManager::undoCount() const
{
    return static_cast<int>(m_undo.size()) + (m_open.empty() ? 0 : 1);
}

void UndoManager::removeAllActions()
{
    m_closer.stop();
    m_undo.clear();
    m_redo.clear();
    m_open.clear();
    m_hasOpen = false;
    if (m_mode != Mode::Normal)
        m_discardCollected = true;
    notify();
}

void UndoManager::removeAllActions(const void* target)
{
    auto strip = [target](Group& group) {
        std::erase_if(group, [target](const Entry& entry) { return entry.target == target; });
    };
    auto stripAll = [&](std::vector<Group>& stack) {
        for (Group& group : stack)
            strip(group);
        std::erase_if(stack, [](const Group& group) { return group.empty(); });
    };
    stripAll(m_undo);
    stripAll(m_redo);
    strip(m_open);
    strip(m_collecting);
    notify();
}

void UndoManager::notify()
{
    if (m_changed) {
        const auto changed = m_changed;
        changed();
    }
}
