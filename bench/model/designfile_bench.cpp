#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/templatedata.h"
#include "services/firebasemanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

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
    qputenv("QUILLORY_HOME", home.path().toUtf8());
    const QString text = QString::fromUtf8(designFile());
    GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("Travel Vlog");
    GlobalVariableManager::shared().selectedTemplateNo = 1;
    for (auto _ : state) {
        TemplateData data(*parseTemplateFrame(text),
            [](const Child& child) { return FirebaseManager::shared().templateAssetURL(child); });
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_ParseAndConvert);

} // namespace
