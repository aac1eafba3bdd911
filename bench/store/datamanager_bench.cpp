// Saving drafts and listing them, the store paths the editor and the projects screen wait on.
#include "store/datamanager.h"
#include "support/realisticcanvas.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// The store needs an application object (for its SQL driver) and a data folder of its own.
void prepareStore()
{
    bench::ensureApplication();
    static QTemporaryDir* const home = new QTemporaryDir;
    qputenv("QUILLORY_HOME", home->path().toUtf8());
    DataManager::resetForTests();
    DataManager::shared().deleteAllDrafts();
}

// A draft's preview as the editor makes it: the canvas at the screen's size, photo-like.
QImage preview(int width)
{
    return bench::photoLike(QSize(width, width * 9 / 16), 11)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A layer list of the size a typical template gives.
QByteArray draftJson(int layers)
{
    QByteArray json = "[";
    for (int i = 0; i < layers; ++i) {
        if (i > 0)
            json += ',';
        json += R"({"type":"label","text":"Layer )" + QByteArray::number(i)
            + R"(","font":"DejaVuSans-Bold","size":48,"color":"#1F1F29","x":120,"y":340})";
    }
    return json + "]";
}

void BM_SaveDraft(benchmark::State& state)
{
    prepareStore();
    const QImage image = preview(static_cast<int>(state.range(0)));
    const QByteArray json = draftJson(20);
    for (auto _ : state) {
        const bool saved = DataManager::shared().saveDraft(image, json, false);
        benchmark::DoNotOptimize(saved);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveDraft)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);

void BM_FetchAllDrafts(benchmark::State& state)
{
    prepareStore();
    const QImage image = preview(128);
    const QByteArray json = draftJson(20);
    for (int64_t i = 0; i < state.range(0); ++i)
        (void)DataManager::shared().saveDraft(image, json, i % 2 == 0);
    for (auto _ : state) {
        const auto drafts = DataManager::shared().fetchAllDrafts();
        benchmark::DoNotOptimize(drafts.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FetchAllDrafts)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
} // namespace
