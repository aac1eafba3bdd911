#pragma once

// A draft save as the user makes it, timed on the interface thread: the save-draft sheet's save
// (EditVC::saveDraft) until the draft is committed and the editor has left.
//   interfaceMs  the interface thread's CPU for the save's own work (the tap, the answers, the
//                leaving), event by event;
//   framesMs     its CPU for drawing the screen meanwhile (the loader's animation and its ticks,
//                the editor going);
//   longestMs    the longest event of all;
//   tapMs        the tap's own work until it returns;
//   lateMs       with a 16 ms timer running meanwhile: how late it ran at worst, that is how long
//                the interface could not draw a frame.
// The timer's own wake-ups cost the interface thread CPU: a save is measured with it or without.
// The events are timed by the program's application, a TimedApplication, which must be the
// first thing the program makes.

#include "editor/editvc.h"
#include "support/freshprocess.h"
#include "support/measures.h"
#include "support/openededitor.h"
#include "ui/indicators/indicatorview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace bench {

struct SaveFigures
{
    double interfaceMs = 0;
    double framesMs = 0;
    double longestMs = 0;
    double tapMs = 0;
    double lateMs = 0;
};

// The program's application: it times the interface thread's work event by event while a save
// is measured, drawing the screen apart from the rest.
class TimedApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    void startMeasuring()
    {
        m_figures = {};
        m_measuring = true;
    }
    SaveFigures stopMeasuring()
    {
        m_measuring = false;
        return m_figures;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_measuring || m_depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const bool drawing = isDrawing(receiver, event);
        ++m_depth;
        const double start = threadCpuMilliseconds();
        const bool handled = QApplication::notify(receiver, event);
        const double spent = threadCpuMilliseconds() - start;
        --m_depth;
        (drawing ? m_figures.framesMs : m_figures.interfaceMs) += spent;
        m_figures.longestMs = std::max(m_figures.longestMs, spent);
        return handled;
    }

private:
    // Drawing the screen, and the ticks of an indicator's animation that ask for it.
    static bool isDrawing(const QObject* receiver, const QEvent* event)
    {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint)
            return true;
        return event->type() == QEvent::Timer && receiver->parent()
            && qobject_cast<const IndicatorView*>(receiver->parent());
    }

    SaveFigures m_figures;
    bool m_measuring = false;
    int m_depth = 0;
};

// The program's TimedApplication, made on first use with its data folder in a temporary folder
// of its own, for the whole run.
inline TimedApplication& timedApplication()
{
    if (!QCoreApplication::instance()) {
        static QTemporaryDir home;
        qputenv("QUILLORY_HOME", home.path().toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quillory_bench";
        static char* argv[] = { name, nullptr };
        new TimedApplication(argc, argv); // for the whole run
    }
    return *static_cast<TimedApplication*>(QCoreApplication::instance());
}

// Taps the sheet's save on the opened editor and waits until the editor has left; with
// `ticking`, a 16 ms timer runs meanwhile and reports its worst lateness.
inline SaveFigures saveAndLeave(EditVC* editor, bool ticking)
{
    constexpr int kFrameMs = 16;
    SaveFigures figures;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QTimer frame;
    frame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frame, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        figures.lateMs = std::max(figures.lateMs, double(now - lastTick - kFrameMs));
        lastTick = now;
    });
    const QPointer<EditVC> shown(editor);
    clock.start();
    if (ticking)
        frame.start(kFrameMs);
    timedApplication().startMeasuring();
    const double start = threadCpuMilliseconds();
    editor->saveDraft();
    const double tapMs = threadCpuMilliseconds() - start;
    while (shown && shown->navigationController())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double lateMs = figures.lateMs;
    figures = timedApplication().stopMeasuring();
    figures.interfaceMs += tapMs;
    figures.longestMs = std::max(figures.longestMs, tapMs);
    figures.tapMs = tapMs;
    figures.lateMs = lateMs;
    frame.stop();
    // The timer's last interval still counts when the save ended inside it.
    if (ticking)
        figures.lateMs = std::max(figures.lateMs, double(clock.elapsed() - lastTick - kFrameMs));
    return figures;
}

// In a fresh process: the template of `layers` layers opened and saved, the first save of the
// process, its figures reported to the parent ("save_late_ms" with `ticking`, the others
// without).
[[noreturn]] inline void reportFirstSave(int layers, bool ticking)
{
    timedApplication();
    EditorWindow window(layers);
    EditVC* editor = window.openTemplate();
    if (!editor)
        std::_Exit(1);
    EditorWindow::settle();
    const SaveFigures figures = saveAndLeave(editor, ticking);
    if (ticking)
        reportFreshFigures({ { "save_late_ms", figures.lateMs } });
    reportFreshFigures({ { "save_interface_ms", figures.interfaceMs },
        { "save_frames_ms", figures.framesMs },
        { "save_longest_ms", figures.longestMs },
        { "save_tap_ms", figures.tapMs } });
}

} // namespace bench
