// Saving a draft of the realistic canvas as the editor's save button does: the preview at the
// screen's size (1280 x 720 pixels of the photo-like canvas), the layer records (the background
// by its picture, template pictures by their URLs) and the store. Reports the interface
// thread's CPU time from the tap until the draft is committed.
#include "editor/canvastags.h"
#include "editor/draftcapture.h"
#include "editor/draftsave.h"
#include "editor/stickerview.h"
#include "platform/fontregistry.h"
#include "platform/view/imageview.h"
#include "store/datamanager.h"
#include "support/editorelements.h"
#include "support/measures.h"
#include "support/realisticcanvas.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// The canvas as a template opens it: the background tagged, its pictures loaded from URLs.
bench::Canvas templateCanvas(int layers)
{
    bench::Canvas canvas = bench::realisticCanvas(layers, bench::stickerWrap);
    canvas.canvas->subviews().front()->setTag(CanvasTags::kBackground);
    for (std::size_t i = 0; i < canvas.elements.size(); ++i) {
        auto* element = static_cast<StickerView*>(canvas.elements[i].get());
        if (auto* picture = dynamic_cast<ImageView*>(element->contentView().get()))
            picture->setImageUrl(QUrl(QStringLiteral("https://example.com/picture%1.png").arg(i)));
    }
    return canvas;
}

// Everything the interface thread does from the tap until the store reports the draft
// committed (interface_ms): the records, the copy of the canvas's drawing, and what the
// worker's answer costs it when it comes back. Also the records alone (capture_ms) and the
// tap's own work until it returns (tap_ms).
void BM_SaveDraftBlocksTheInterface(benchmark::State& state)
{
    bench::ensureWidgetApplication();
    static QTemporaryDir home;
    qputenv("QUILLORY_HOME", home.path().toUtf8());
    DataManager::resetForTests();
    // What the app has done before a save can be tapped: the projects list opened the store,
    // and opening the template looked its fonts up.
    benchmark::DoNotOptimize(DataManager::shared().fetchAllDrafts().size());
    benchmark::DoNotOptimize(FontRegistry::shared().familyNames().size());
    const bench::Canvas canvas = templateCanvas(int(state.range(0)));
    double interfaceMs = 0;
    double captureMs = 0;
    double tapMs = 0;
    for (auto _ : state) {
        const double start = bench::threadCpuMilliseconds();
        std::optional<DataManager::DraftSaveResult> committed;
        QObject context;
        CapturedCanvas records = captureCanvasRecords(*canvas.canvas);
        captureMs += bench::threadCpuMilliseconds() - start;
        saveDraftOnWorker(*canvas.canvas,
            QSize(1280, 720),
            std::move(records),
            DraftDestination {},
            &context,
            [&](DataManager::DraftSaveResult result) { committed = result; });
        tapMs += bench::threadCpuMilliseconds() - start;
        while (!committed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        interfaceMs += bench::threadCpuMilliseconds() - start;
        if (*committed != DataManager::DraftSaveResult::Saved)
            state.SkipWithError("the draft was not saved");
        state.PauseTiming();
        DataManager::shared().deleteAllDrafts();
        state.ResumeTiming();
    }
    const auto runs = double(state.iterations());
    state.counters["interface_ms"] = interfaceMs / runs;
    state.counters["capture_ms"] = captureMs / runs;
    state.counters["tap_ms"] = tapMs / runs;
}
BENCHMARK(BM_SaveDraftBlocksTheInterface)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
