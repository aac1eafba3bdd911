#include "platform/undomanager.h"

#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The change shape of the editor: undo applies the old value and registers the inverse.
template<typename T>
void registerChange(
    UndoManager& manager, T oldValue, T newValue, std::function<void(const T&)> apply)
{
    manager.registerUndo(&manager, [&manager, oldValue, newValue, apply] {
        apply(oldValue);
        registerChange(manager, newValue, oldValue, apply);
    });
}

void nextEvent()
{
    QCoreApplication::processEvents(); // the zero timer closes the open step
}

} // namespace

TEST(UndoManager, OneEventIsOneStepUndoneInReverse)
{
    UndoManager manager;
    std::string order;
    manager.registerUndo([&] { order += "a"; });
    manager.registerUndo([&] { order += "b"; });
    manager.registerUndo([&] { order += "c"; });
    EXPECT_TRUE(manager.canUndo());
    nextEvent();
    manager.registerUndo([&] { order += "d"; });
    nextEvent();
    EXPECT_EQ(manager.undoCount(), 2);

    manager.undo();
    EXPECT_EQ(order, "d");
    manager.undo();
    EXPECT_EQ(order, "dcba");
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo()); // plain handlers register nothing back
    manager.undo(); // nothing to undo: nothing happens
    EXPECT_EQ(order, "dcba");
}

TEST(UndoManager, UndoInTheSameEventTakesTheOpenStep)
{
    UndoManager manager;
    int value = 0;
    registerChange<int>(manager, 0, 1, [&](const int& v) { value = v; });
    value = 1;
    manager.undo(); // no turn of the event loop in between
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(manager.canRedo());
    EXPECT_FALSE(manager.canUndo());
}

TEST(UndoManager, ChangesTravelBetweenTheStacks)
{
    struct Case
    {
        const char* what;
        std::function<void(UndoManager&, std::string&)> change; // sets the new value, registers
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        { "move",
            [](UndoManager& m, std::string& s) {
                registerChange<std::string>(m, s, "moved", [&s](const std::string& v) { s = v; });
                s = "moved";
            },
            "start",
            "moved" },
        { "two values in one step",
            [](UndoManager& m, std::string& s) {
                registerChange<std::string>(m, s, s + "+1", [&s](const std::string& v) { s = v; });
                s += "+1";
                registerChange<std::string>(m, s, s + "+2", [&s](const std::string& v) { s = v; });
                s += "+2";
            },
            "x",
            "x+1+2" },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        UndoManager manager;
        std::string state = item.before;
        item.change(manager, state);
        nextEvent();
        ASSERT_EQ(state, item.after);
        manager.undo();
        EXPECT_EQ(state, item.before);
        EXPECT_EQ(manager.undoCount(), 0);
        EXPECT_EQ(manager.redoCount(), 1);
        manager.redo();
        EXPECT_EQ(state, item.after);
        EXPECT_EQ(manager.undoCount(), 1);
        EXPECT_EQ(manager.redoCount(), 0);
        manager.undo();
        EXPECT_EQ(state, item.before);
        manager.redo();
        manager.undo();
        EXPECT_EQ(state, item.before);
    }
}

TEST(UndoManager, AddThenUndoThenRedoKeepsTheObjectAlive)
{
    UndoManager manager;
    std::vector<std::shared_ptr<int>> canvas;
    auto element = std::make_shared<int>(7);
    std::weak_ptr<int> watch = element;
    std::function<void(const std::shared_ptr<int>&)> takeOff = [&](const std::shared_ptr<int>& e) {
        if (e)
            std::erase(canvas, e);
    };
    std::function<void(const std::shared_ptr<int>&)> putOn = [&](const std::shared_ptr<int>& e) {
        if (e)
            canvas.push_back(e);
    };
    // An addition registers two changes in one event, so one step undoes and redoes it.
    canvas.push_back(element);
    registerChange<std::shared_ptr<int>>(manager, element, nullptr, takeOff);
    registerChange<std::shared_ptr<int>>(manager, nullptr, element, putOn);
    element.reset();
    nextEvent();

    manager.undo();
    EXPECT_TRUE(canvas.empty());
    EXPECT_FALSE(watch.expired()); // the redo step holds it
    manager.redo();
    ASSERT_EQ(canvas.size(), 1u);
    EXPECT_EQ(*canvas.front(), 7);
    manager.undo();
    EXPECT_TRUE(canvas.empty());
    manager.removeAllActions();
    EXPECT_TRUE(watch.expired());
}

TEST(UndoManager, ANewChangeClearsRedoButARedoDoesNot)
{
    UndoManager manager;
    int value = 0;
    auto apply = [&](const int& v) {
        value = v;
    };
    registerChange<int>(manager, 0, 1, apply);
    value = 1;
    nextEvent();
    registerChange<int>(manager, 1, 2, apply);
    value = 2;
    nextEvent();
    manager.undo();
    manager.undo();
    EXPECT_EQ(manager.redoCount(), 2);
    manager.redo(); // its re-registration goes to undo and leaves the other redo step
    EXPECT_EQ(value, 1);
    EXPECT_EQ(manager.redoCount(), 1);

    registerChange<int>(manager, 1, 5, apply);
    value = 5;
    EXPECT_FALSE(manager.canRedo());
    nextEvent();
    manager.undo();
    EXPECT_EQ(value, 1);
    manager.undo();
    EXPECT_EQ(value, 0);
}

TEST(UndoManager, RemovesActionsAllOrByTarget)
{
    UndoManager manager;
    int changes = 0;
    manager.setChangeHandler([&] { ++changes; });
    int first = 0;
    int second = 0;
    std::string ran;
    manager.registerUndo(&first, [&] { ran += "1"; });
    manager.registerUndo(&second, [&] { ran += "2"; });
    nextEvent();
    manager.registerUndo(&first, [&] { ran += "3"; });
    nextEvent();
    EXPECT_EQ(changes, 2); // each closed step

    manager.removeAllActions(&first);
    EXPECT_EQ(manager.undoCount(), 1); // the step left empty is gone
    manager.undo();
    EXPECT_EQ(ran, "2");

    manager.registerUndo(&first, [&] { ran += "4"; });
    manager.removeAllActions();
    nextEvent();
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
}

TEST(UndoManager, AHandlerMayEmptyTheStacks)
{
    UndoManager manager;
    manager.registerUndo([&] {
        manager.registerUndo([] {});
        manager.removeAllActions(); // a reset while undoing
    });
    nextEvent();
    manager.undo();
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
}
