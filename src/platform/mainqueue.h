#pragma once

#include <functional>

// The main queue and the background queues. Work given to async() always runs later, on the
// main thread, also when it is enqueued from the main thread itself.
namespace MainQueue {
void async(std::function<void()> work);
void after(int milliseconds, std::function<void()> work);
// Runs work on a pooled background thread.
void background(std::function<void()> work);
[[nodiscard]] bool isMainThread();
} // namespace MainQueue
