// Saving a draft as the user does: the 30-layer template opened through the router (the
// realistic 2560 x 1440 canvas, shown at 1280 x 720 points), then the save-draft sheet's save
// (EditVC::saveDraft) until the draft is committed and the editor has left. Each row gives the
// warm figure of a process that has saved before beside the first save of a fresh process,
// measured in child processes of this program (first_*, the median of kFreshProcesses).
//   BM_SaveDraft       the interface thread's CPU from the tap until the editor left, event by
//                      event: interface_ms for the save's own work (the tap, the answers, the
//                      leaving), frames_ms for drawing the screen meanwhile (the loader's
//                      animation and its ticks, the editor going), longest_ms for the longest
//                      event of all;
//                      tap_ms: the tap's own work until it returns.
//   BM_SaveDraftTimer  late_ms: how late a 16 ms timer ran at worst meanwhile, that is how long
//                      the interface could not draw a frame.
// The two are measured apart because the timer's own wake-ups cost the interface thread CPU.
#include "editor/editvc.h"
#include "store/datamanager.h"
#include "support/measures.h"
#include "support/openededitor.h"
#include "ui/indicators/indicatorview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
constexpr int kLayers = 30;
constexpr int kFreshProcesses = 5;
constexpr int kFrameMs = 16;
// Set in a child process: the file its figures go to, and whether it runs the timer.
const char* const kChildReport = "QUILLORY_BENCH_FIRST_SAVE_REPORT";
const char* const kChildTimer = "QUILLORY_BENCH_FIRST_SAVE_TIMER";

struct SaveFigures
{
    double interfaceMs = 0;
    double framesMs = 0;
    double longestMs = 0;
    double tapMs = 0;
    double lateMs = 0;
};

// This program's application: it times the interface thread's work event by event while a save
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
        const double start = bench::threadCpuMilliseconds();
        const bool handled = QApplication::notify(receiver, event);
        const double spent = bench::threadCpuMilliseconds() - start;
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

TimedApplication& application()
{
    if (!QCoreApplication::instance()) {
        static QTemporaryDir home;
        qputenv("QUILLORY_HOME", home.path().toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "savedraft_bench";
        static char* argv[] = { name, nullptr };
        new TimedApplication(argc, argv); // for the whole run
    }
    return *static_cast<TimedApplication*>(QCoreApplication::instance());
}

// Taps the sheet's save on the opened editor and waits until the editor has left; with
// `ticking`, a 16 ms timer runs meanwhile and reports its worst lateness.
SaveFigures saveAndLeave(EditVC* editor, bool ticking)
{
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
    application().startMeasuring();
    const double start = bench::threadCpuMilliseconds();
    editor->saveDraft();
    const double tapMs = bench::threadCpuMilliseconds() - start;
    while (shown && shown->navigationController())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double lateMs = figures.lateMs;
    figures = application().stopMeasuring();
    figures.interfaceMs += tapMs;
    figures.longestMs = std::max(figures.longestMs, tapMs);
    figures.tapMs = tapMs;
    figures.lateMs = lateMs;
    frame.stop();
    // The timer's last interval still counts when the save ended inside it.
    figures.lateMs = std::max(figures.lateMs, double(clock.elapsed() - lastTick - kFrameMs));
    return figures;
}

// The child process: one save, the first of the process, its figures written to the report.
void BM_FirstSaveOfThisProcess(benchmark::State& state)
{
    application();
    bench::EditorWindow window(kLayers);
    EditVC* editor = window.openTemplate();
    bench::EditorWindow::settle();
    SaveFigures figures;
    for (auto _ : state)
        figures = saveAndLeave(editor, qEnvironmentVariableIsSet(kChildTimer));
    QFile report(qEnvironmentVariable(kChildReport));
    if (report.open(QIODevice::WriteOnly)) {
        for (const double value : { figures.interfaceMs,
                 figures.framesMs,
                 figures.longestMs,
                 figures.tapMs,
                 figures.lateMs })
            report.write(QByteArray::number(value) + ' ');
    }
}
// Only a child process knows this benchmark.
const bool kIsChild = qEnvironmentVariableIsSet(kChildReport)
    && benchmark::RegisterBenchmark("BM_FirstSaveOfThisProcess", BM_FirstSaveOfThisProcess)
           ->Iterations(1)
           ->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The first save of kFreshProcesses fresh processes of this program, each figure's median.
SaveFigures firstSaves(bool ticking)
{
    std::vector<std::vector<double>> runs(5);
    for (int run = 0; run < kFreshProcesses; ++run) {
        QTemporaryDir folder;
        const QString reportPath = folder.filePath(QStringLiteral("report"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildReport), reportPath);
        if (ticking)
            environment.insert(QString::fromLatin1(kChildTimer), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--benchmark_filter=^BM_FirstSaveOfThisProcess/") });
        child.waitForFinished(120'000);
        QFile report(reportPath);
        if (!report.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = report.readAll().trimmed().split(' ');
        if (fields.size() != qsizetype(runs.size()))
            continue;
        for (std::size_t field = 0; field < runs.size(); ++field)
            runs[field].push_back(fields[qsizetype(field)].toDouble());
    }
    return { median(runs[0]), median(runs[1]), median(runs[2]), median(runs[3]), median(runs[4]) };
}

void measureSaves(benchmark::State& state, bool ticking)
{
    application(); // which knows this program's path
    const SaveFigures first = firstSaves(ticking);
    bench::EditorWindow window(kLayers);
    // A save before the measured ones, so that each of them is a warm one.
    (void)saveAndLeave(window.openTemplate(), false);
    SaveFigures warm;
    for (auto _ : state) {
        state.PauseTiming();
        DataManager::shared().deleteAllDrafts();
        EditVC* editor = window.openTemplate();
        bench::EditorWindow::settle();
        state.ResumeTiming();
        const SaveFigures figures = saveAndLeave(editor, ticking);
        warm.interfaceMs += figures.interfaceMs;
        warm.framesMs += figures.framesMs;
        warm.tapMs += figures.tapMs;
        warm.longestMs = std::max(warm.longestMs, figures.longestMs);
        warm.lateMs = std::max(warm.lateMs, figures.lateMs);
    }
    const auto runs = double(state.iterations());
    if (ticking) {
        state.counters["late_ms"] = warm.lateMs;
        state.counters["first_late_ms"] = first.lateMs;
        return;
    }
    state.counters["interface_ms"] = warm.interfaceMs / runs;
    state.counters["frames_ms"] = warm.framesMs / runs;
    state.counters["longest_ms"] = warm.longestMs;
    state.counters["tap_ms"] = warm.tapMs / runs;
    state.counters["first_interface_ms"] = first.interfaceMs;
    state.counters["first_frames_ms"] = first.framesMs;
    state.counters["first_longest_ms"] = first.longestMs;
    state.counters["first_tap_ms"] = first.tapMs;
}

void BM_SaveDraft(benchmark::State& state)
{
    measureSaves(state, false);
}
void BM_SaveDraftTimer(benchmark::State& state)
{
    measureSaves(state, true);
}
BENCHMARK(BM_SaveDraft)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDraftTimer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
