#include "model/catalogbounds.h"
#include "model/frame.h"
#include "support/eventloopgap.h"
#include "support/largebodies.h"
#include "support/paramname.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {
using namespace CatalogBounds;

// A few turns of the event loop: far more than counting and parsing a design file of any
// size within the bounds takes, far less than decoding millions of tiny values does.
constexpr qint64 kLongestDecodeMs = 100;

const QByteArray kFrameHead = R"({"type":"FRAME","width":1280,"height":720,)";
// The UTF-8 byte-order mark, which the parser skips before the text.
const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

// A design file at the size bound: `lead` and the frame's head, then `head`, then `entry` as
// often as fits, then `tail`.
QByteArray largestDesign(const QByteArray& head,
    const QByteArray& entry,
    const QByteArray& tail,
    const QByteArray& lead = {})
{
    return jsonOfSize(
        kMaxDesignFileBytes, lead + kFrameHead + head, [entry](int) { return entry; }, tail);
}

struct HostileDesignCase
{
    const char* title;
    std::function<QByteArray()> design;
    const char* reason;
};

void PrintTo(const HostileDesignCase& c, std::ostream* out)
{
    *out << c.title;
}

class HostileDesignTest : public ::testing::TestWithParam<HostileDesignCase>
{ };

// Each file is refused at the first value over a bound, before it is parsed whole, so the
// thread that reads it is busy for a few turns of the event loop at most.
TEST_P(HostileDesignTest, IsRefusedAtTheFirstValueOverABound)
{
    const HostileDesignCase& c = GetParam();
    const QByteArray design = c.design();
    ASSERT_GE(design.size(), kMaxDesignFileBytes - 16);

    const EventLoopGapMeter meter;
    const Expected<Frame> frame = decodeUsableTemplateFrame(design);
    const qint64 busy = meter.longestBusyMs();
    RecordProperty("longestBusyMs", std::to_string(busy));
    ASSERT_FALSE(frame);
    EXPECT_EQ(frame.error(), QString::fromUtf8(c.reason));
    EXPECT_LT(busy, kLongestDecodeMs);
}

INSTANTIATE_TEST_SUITE_P(LargestFiles,
    HostileDesignTest,
    ::testing::Values(HostileDesignCase { "millions of empty layers",
                          [] { return largestDesign(R"("children":[)", "{}", "]}"); },
                          "The design has more than 1000 layers." },
        HostileDesignCase { "millions of empty fills in one layer",
            [] {
                return largestDesign(
                    R"("children":[{"type":"RECTANGLE"},{"fills":[)", "{}", "]}]}");
            },
            "Layer 2 has more than 100 fills." },
        HostileDesignCase { "millions of empty fills of the template",
            [] { return largestDesign(R"("fills":[)", "{}", "]}"); },
            "The template has more than 100 fills." },
        HostileDesignCase { "layers behind a key written with escapes",
            [] { return largestDesign(R"("chi\u006cdren":[)", "{}", "]}"); },
            "The design has more than 1000 layers." },
        HostileDesignCase { "millions of numbers in a paint's transform",
            [] { return largestDesign(R"("fills":[{"imageTransform":[[)", "0", "]]}]}"); },
            "The design file has more than 100000 values." },
        HostileDesignCase { "millions of layers nested in a layer",
            [] { return largestDesign(R"("children":[{"children":[)", "{}", "]}]}"); },
            "The design file has more than 20000 objects and lists." },
        HostileDesignCase { "millions of objects under a key the app does not read",
            [] { return largestDesign(R"("notes":[)", R"({"a":0})", "]}"); },
            "The design file has more than 20000 objects and lists." },
        HostileDesignCase { "millions of texts under a key the app does not read",
            [] { return largestDesign(R"("notes":[)", R"("")", "]}"); },
            "The design file has more than 100000 values." },
        HostileDesignCase { "lists nested millions deep",
            [] {
                const int depth = int(kMaxDesignFileBytes / 2 - 64);
                const QByteArray design = kFrameHead + R"("notes":)" + QByteArray(depth, '[')
                    + QByteArray(depth, ']') + "}";
                return design + QByteArray(kMaxDesignFileBytes - design.size(), ' ');
            },
            "The design file nests more than 256 deep." },
        HostileDesignCase { "millions of empty layers after a byte-order mark",
            [] { return largestDesign(R"("children":[)", "{}", "]}", kByteOrderMark); },
            "The design has more than 1000 layers." },
        HostileDesignCase { "millions of numbers after a byte-order mark and blanks",
            [] {
                return largestDesign(
                    R"("fills":[{"imageTransform":[[)", "0", "]]}]}", kByteOrderMark + " \n\t");
            },
            "The design file has more than 100000 values." }),
    TitleName());

// What stays within the bounds still opens as before, from a file of the largest size.
TEST(DesignCountsTest, TheLargestDesignsWithinTheBoundsOpen)
{
    QByteArray layers;
    for (int i = 0; i < kMaxDesignLayers; ++i) {
        if (i > 0)
            layers += ',';
        layers += R"({"type":"RECTANGLE","width":10,"height":10,"fills":[{"src":"a.png"})";
        layers += QByteArray(R"(,{"type":"SOLID"})").repeated(i == 0 ? kMaxLayerFills - 1 : 10);
        layers += "]}";
    }
    const QByteArray mostLayers = kFrameHead + R"("children":[)" + layers + "]}";
    const QByteArray mostValues = designFileOfSize(kMaxDesignFileBytes);
    for (const QByteArray& design : { mostLayers, mostValues }) {
        // The first decode also takes the pages for its values from the system, which on a
        // virtual machine costs more than the work itself; the bound is on the work.
        (void)decodeTemplateFrame(design);
        const EventLoopGapMeter meter;
        const Expected<Frame> frame = decodeUsableTemplateFrame(design);
        const qint64 busy = meter.longestBusyMs();
        ASSERT_TRUE(frame) << frame.error().toStdString();
        EXPECT_EQ(*frame, *decodeTemplateFrame(design));
        EXPECT_LT(busy, kLongestDecodeMs);
    }
}

// The counting only refuses: what it lets through is still parsed, and text that is not JSON
// is refused with the parser's own reason.
TEST(DesignCountsTest, TextThatIsNotJSONIsLeftToTheParser)
{
    const QByteArray texts[] = { "",
        "[]",
        "{",
        R"({"children":[{},)",
        R"({"children":[}]})",
        R"({"a" 1})",
        R"({"a":"unclosed)",
        R"({"fills":[,]})",
        "{}}" };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(checkDesignFileCounts(text));
        const Expected<Frame> frame = decodeUsableTemplateFrame(text);
        ASSERT_FALSE(frame);
        EXPECT_EQ(frame.error(), decodeTemplateFrame(text).error());
    }
}
} // namespace
