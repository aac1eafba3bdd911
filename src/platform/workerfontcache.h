#pragma once

class JobQueue;

// Qt looks fonts up once per thread and keeps what it found in a cache of that thread's own.
// Registering or removing a font clears only the cache of the thread that does it, so the
// app's worker, which lives as long as the process, would go on drawing a family in the face
// it found before: a stand-in where the screen now draws the registered face.
namespace WorkerFontCache {
// From now on, every change of the application's fonts has `worker` drop its font look-ups
// before it runs any job asked for after the change. Made once, when the worker starts.
void followFontDatabase(JobQueue& worker);
} // namespace WorkerFontCache
