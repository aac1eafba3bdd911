/*
 * Builds design files as JSON text in memory and times how the model reads them: parsing a
 * 40-layer frame, parsing plus conversion into TemplateData with an asset URL for each child, and
 * decoding files at the design limits. The large files are put together byte by byte, so that
 * their size is set by the bounds rather than by a JSON writer. The decode benchmarks read the
 * resident high-water mark around each decode to report its memory.
 */
#include "model/catalogbounds.h"
#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/templatedata.h"
#include "services/firebasemanager.h"
#include "support/measures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// An image layer whose position grows with its index (i = 4 gives x 50, y 12), with one image
// fill, a two-row identity transform and every filter at zero.
QJsonObject imageLayer(int i)
{
    return QJsonObject {
        { "name", QStringLiteral("Picture %1").arg(i) },
        { "type", "RECTANGLE" },
        { "x", i * 12.5 },
        { "y", i * 3 },
        { "width", 400 },
        { "height", 300 },
        { "constraints", QJsonObject { { "horizontal", "MIN" }, { "vertical", "MIN" } } },
        { "fills",
            QJsonArray { QJsonObject {
                { "type", "IMAGE" },
                { "src", QStringLiteral("images/picture %1.png").arg(i) },
                { "scaleMode", "FILL" },
                { "imageTransform", QJsonArray { QJsonArray { 1, 0, 0 }, QJsonArray { 0, 1, 0 } } },
                { "filters",
                    QJsonObject { { "exposure", 0 },
                        { "contrast", 0 },
                        { "saturation", 0 },
                        { "temperature", 0 },
                        { "tint", 0 },
                        { "highlights", 0 },
                        { "shadows", 0 } } },
            } } },
    };
}

// A text layer placed 20 points lower for each index (i = 3 gives y 100), with one solid fill.
QJsonObject textLayer(int i)
{
    return QJsonObject {
        { "name", QStringLiteral("Text %1").arg(i) },
        { "type", "TEXT" },
        { "x", 80 },
        { "y", 40 + i * 20 },
        { "width", 900 },
        { "height", 120 },
        { "characters", QStringLiteral("Headline number %1").arg(i) },
        { "fontSize", 64 },
        { "fontName", QJsonObject { { "family", "Open Sans" }, { "style", "Bold" } } },
        { "textAlignHorizontal", "CENTER" },
        { "fills",
            QJsonArray { QJsonObject { { "type", "SOLID" },
                { "color", QJsonObject { { "r", 1 }, { "g", 0.5 }, { "b", 0 } } } } } },
    };
}

// A design file about the size of a rich template: 40 layers.
QByteArray designFile()
{
    QJsonArray children;
    // Even indices make image layers and odd ones text layers, so there are 20 of each.
    for (int i = 0; i < 40; ++i)
        children.append(i % 2 == 0 ? imageLayer(i) : textLayer(i));
    return QJsonDocument(QJsonObject { { "name", "Bench" },
                             { "type", "FRAME" },
                             { "width", 1280 },
                             { "height", 720 },
                             { "children", children } })
        .toJson(QJsonDocument::Indented);
}

void BM_ParseTemplateFrame(benchmark::State& state)
{
    // The file is built and turned into text once, outside the loop, so only the parse is timed.
    const QString text = QString::fromUtf8(designFile());
    for (auto _ : state) {
        std::optional<Frame> frame = parseTemplateFrame(text);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_ParseTemplateFrame);

void BM_ParseAndConvert(benchmark::State& state)
{
    // The asset URLs read the user defaults: keep them in a folder of our own.
    static QTemporaryDir home;
    // The static folder lives for every run of the benchmark in the process, and the variable is
    // set before any asset URL is made.
    qputenv("QUILLORY_HOME", home.path().toUtf8());
    const QString text = QString::fromUtf8(designFile());
    // The shared manager's selected template is set before any conversion runs.
    GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("Travel Vlog");
    GlobalVariableManager::shared().selectedTemplateNo = 1;
    for (auto _ : state) {
        // Dereferencing the optional relies on this file parsing. Each child's URL comes from the
        // shared FirebaseManager.
        TemplateData data(*parseTemplateFrame(text),
            [](const Child& child) { return FirebaseManager::shared().templateAssetURL(child); });
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_ParseAndConvert);

// A design file at the size bound of one value repeated: `{}` as layers (refused at the first
// layer over the bound), `{}` as one layer's fills (the same for fills) or `0` in a paint's
// transform up to the bound on values (accepted). Reports the memory the decode took beyond
// the file's own bytes.
void BM_DecodeLargestDesign(benchmark::State& state)
{
    const QByteArray heads[] = {
        R"("children":[)", R"("children":[{"fills":[)", R"("fills":[{"imageTransform":[[)"
    };
    const QByteArray tails[] = { "]}", "]}]}", "]]}]}" };
    const int kind = int(state.range(0));
    // Kind 2 repeats a number inside a transform; kinds 0 and 1 repeat an empty object, as layers
    // or as fills.
    const QByteArray entry = kind == 2 ? QByteArray("0,") : QByteArray("{},");
    // Kind 2 stops 20 short of the value bound. The others fill the byte bound with 3-byte
    // entries, less 20, which leaves room for the head and the tail.
    const int entries = kind == 2 ? CatalogBounds::kMaxDesignValues - 20
                                  : int(kMaxDesignFileBytes / entry.size()) - 20;
    QByteArray design = R"({"type":"FRAME","width":1280,"height":720,)" + heads[kind];
    design += entry.repeated(entries);
    // Drops the last entry's comma so that the array closes as valid JSON.
    design.chop(1);
    design += tails[kind];
    // Spaces pad the file up to the byte bound, so that each kind is decoded at the size the limit
    // names.
    design += QByteArray(kMaxDesignFileBytes - design.size(), ' ');
    double peak = 0;
    for (auto _ : state) {
        // The peak is reset before the resident size is read, so the difference covers only this
        // decode. It is given in MiB, and the largest over all iterations is kept.
        bench::resetPeakResident();
        const qint64 resident = bench::statusBytes("VmRSS");
        Expected<Frame> frame = decodeUsableTemplateFrame(design);
        benchmark::DoNotOptimize(frame);
        peak = std::max(peak, double(bench::statusBytes("VmHWM") - resident) / (1024 * 1024));
    }
    state.counters["peak_mib_beyond_file"] = peak;
}
BENCHMARK(BM_DecodeLargestDesign)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The most layers a design may have, each with ten paints.
void BM_DecodeMostLayers(benchmark::State& state)
{
    QByteArray layers;
    for (int i = 0; i < CatalogBounds::kMaxDesignLayers; ++i) {
        // Commas go only between layers, never before the first one.
        if (i > 0)
            layers += ',';
        layers += R"({"type":"RECTANGLE","width":10,"height":10,"fills":[{"src":"a.png"})";
        // Each layer has one image fill plus range(0) solid ones: Arg(0) gives 1 paint per layer
        // and Arg(9) gives 10.
        layers += QByteArray(R"(,{"type":"SOLID"})").repeated(int(state.range(0)));
        layers += "]}";
    }
    const QByteArray design =
        R"({"type":"FRAME","width":1280,"height":720,"children":[)" + layers + "]}";
    for (auto _ : state) {
        Expected<Frame> frame = decodeUsableTemplateFrame(design);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_DecodeMostLayers)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace
