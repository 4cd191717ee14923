// The barcode item: a Code 128 symbol drawn by libzint into the page model, from plain data or from a
// text written for a Code 128 barcode font. The bars are checked the way a scanner would: rasterized
// and read back with zbarimg (zbar-tools).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/Barcode.h"
#include "platform/report/Error.h"
#include "platform/report/ReportFixture.h"
#include "platform/runtime/Text.h"

namespace {

using reporttest::ReportFixture;

// The font text of data: start B (154), data, check character, stop (156) as the barcode font expects.
std::string FontText(const std::string& data, int checkOverride = -1) {
    int sum = 104;
    for (std::size_t i = 0; i < data.size(); ++i)
        sum += (static_cast<unsigned char>(data[i]) - 32) * static_cast<int>(i + 1);
    int r = checkOverride >= 0 ? checkOverride : sum % 103;
    int code = r == 0 ? 128 : r <= 94 ? r + 32 : r + 50;
    return rt::Chr(154) + data + rt::Chr(code) + rt::Chr(156);
}

// The output of a shell command, without its closing line ends.
std::string RunTrimmed(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    ::pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// Rasterizes the box alone (its quiet zones are the symbol's own) at `scale` pixels per point into a PGM
// file and answers what zbarimg reads from it ("" when it finds no symbol).
std::string Scan(const report::BarcodeItem& b, const std::filesystem::path& file, double scale = 4) {
    const double quiet = 0; // nothing beyond the box
    const double x0 = b.box.x - quiet, y0 = b.box.y - quiet;
    const int w = static_cast<int>((b.box.w + 2 * quiet) * scale),
              h = static_cast<int>((b.box.h + 2 * quiet) * scale);
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 255);
    for (const auto& bar : b.bars)
        for (int y = 0; y < h; ++y) {
            double py = y0 + (y + 0.5) / scale;
            if (py < bar.y || py >= bar.y + bar.h) continue;
            for (int x = 0; x < w; ++x) {
                double pxl = x0 + (x + 0.5) / scale;
                if (pxl >= bar.x && pxl < bar.x + bar.w) px[static_cast<std::size_t>(y) * w + x] = 0;
            }
        }
    {
        std::ofstream out(file, std::ios::binary);
        out << "P5\n" << w << " " << h << "\n255\n";
        out.write(reinterpret_cast<const char*>(px.data()), static_cast<std::streamsize>(px.size()));
    }
    return RunTrimmed("zbarimg -q --raw '" + file.string() + "' 2>/dev/null");
}

const char* kTicket = R"(report "Barcode"
page size=letter margin=0.5in
parameter @Barcode text
parameter @Data text
section reportheader height=120
  text "Tracking" x=0 y=0 w=200
  barcode "{?@Barcode}" x=20 y=20 w=220 h=40 from=code128font
  barcode "{?@Data}" x=300 y=20 w=220 h=40
)";

std::vector<const report::BarcodeItem*> Barcodes(const report::Document& doc) {
    std::vector<const report::BarcodeItem*> out;
    for (auto& page : doc.pages)
        for (auto& item : page.items)
            if (auto* b = std::get_if<report::BarcodeItem>(&item)) out.push_back(b);
    return out;
}

class BarcodeTest : public ReportFixture {
protected:
    const report::Document& Render(const std::string& fontText, const std::string& data) {
        r = Open(kTicket);
        r->FindParameter("@Barcode")->AddCurrentValue(rt::Value(fontText));
        r->FindParameter("@Data")->AddCurrentValue(rt::Value(data));
        return r->Render();
    }
    std::unique_ptr<report::Report> r;
};

TEST_F(BarcodeTest, BarsOfTheFontTextAndOfPlainDataScanBackToTheData) {
    struct Case {
        const char* data;
    };
    const Case cases[] = {{"030123456789"}, {"A1B2-C3 D4"}, {"PH2024-000123"}, {"abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        auto bars = Barcodes(Render(FontText(c.data), c.data));
        ASSERT_EQ(bars.size(), 2u);
        for (auto* b : bars) {
            EXPECT_EQ(b->data, c.data);
            ASSERT_FALSE(b->bars.empty());
            // The symbol fills its box on the page (margins added): nothing outside it.
            for (auto& bar : b->bars) {
                EXPECT_GE(bar.x, b->box.x - 0.01);
                EXPECT_LE(bar.x + bar.w, b->box.x + b->box.w + 0.01);
                EXPECT_GE(bar.y, b->box.y - 0.01);
                EXPECT_LE(bar.y + bar.h, b->box.y + b->box.h + 0.01);
            }
            EXPECT_NEAR(b->box.x, b == bars[0] ? 56 : 336, 0.01);
            EXPECT_EQ(Scan(*b, folder / "scan.pgm"), c.data);
        }
    }
}

TEST_F(BarcodeTest, ATextThatIsNotAFontTextOrEmptyDataDrawsNoBars) {
    // wrong check character; no start; the empty tracking number (start, "!", stop) carries nothing
    const std::string texts[] = {FontText("030123456789", 5), "030123456789", FontText("")};
    for (const auto& t : texts) {
        auto bars = Barcodes(Render(t, ""));
        ASSERT_EQ(bars.size(), 2u);
        EXPECT_TRUE(bars[0]->bars.empty()) << t;
        EXPECT_TRUE(bars[1]->bars.empty());
    }
}

TEST_F(BarcodeTest, BarsMoveWithTheirSection) {
    r = Open(R"(report "Rows"
page size=letter margin=1in
query
select 'X1' Code union all select 'Y2' order by 1
end query
section detail height=60
  barcode "{Code}" x=10 y=5 w=100 h=30
)");
    auto bars = Barcodes(r->Render());
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[1]->box.y - bars[0]->box.y, 60, 0.01);
    EXPECT_NEAR(bars[1]->bars.front().y - bars[0]->bars.front().y, 60, 0.01);
    EXPECT_NEAR(bars[0]->bars.front().y, 72 + 5, 0.01);
    EXPECT_EQ(Scan(*bars[1], folder / "row.pgm"), "Y2");
}

TEST(BarcodeDefinition, FaultsNameTheLine) {
    struct Case {
        const char* item;
        const char* fault;
    };
    const Case cases[] = {
        {"barcode \"X\" x=0 y=0 h=20", "barcode needs w="},
        {"barcode \"X\" x=0 y=0 w=100", "barcode needs h="},
        {"barcode \"X\" x=0 y=0 w=100 h=20 from=ean", "from is data or code128font"},
        {"text \"X\" x=0 y=0 w=100 from=code128font", "from= belongs to barcode items"},
        {"barcode x=0 y=0 w=100 h=20", "barcode needs its data in quotes"},
        {"barcode \"{?@Nope}\" x=0 y=0 w=100 h=20", "no parameter named @Nope"},
    };
    for (const auto& c : cases) {
        std::string text = std::string("report \"x\"\nsection detail height=40\n  ") + c.item + "\n";
        try {
            report::ParseDefinition(text, "Bad.rpt");
            ADD_FAILURE() << c.item << " was accepted";
        } catch (const report::Error& e) {
            EXPECT_NE(std::string(e.what()).find("Bad.rpt line 3: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(BarcodeFontText, ReadsBackTheDataOnlyWhenEveryPartIsRight) {
    struct Case {
        std::string text;
        std::optional<std::string> data;
    };
    const Case cases[] = {
        {FontText("abc"), "abc"},
        {rt::Chr(154) + "abcz" + rt::Chr(156), "abc"}, // "z": the check value 90
        {FontText("A B"), "A B"},                      // a blank is value 0
        {rt::Chr(154) + "A" + rt::Chr(128) + "BA" + rt::Chr(156),
         "A B"},                                   // code 128 is a blank too; check "A"
        {FontText("abc", 89), std::nullopt},       // wrong check
        {FontText("abc").substr(2), std::nullopt}, // no start
        {FontText("abc").substr(0, FontText("abc").size() - 2), std::nullopt}, // no stop
        {rt::Chr(154) + rt::Chr(156), std::nullopt},                           // no check character
        {rt::Chr(154) + rt::Chr(150) + "x" + rt::Chr(156), std::nullopt}, // a function symbol in the data
        {FontText(""), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::DataFromCode128FontText(c.text), c.data) << c.text;
}

TEST(BarcodeBars, DataCode128CannotCarryIsAnError) {
    EXPECT_TRUE(report::Code128Bars("", {0, 0, 100, 20}).empty());
    EXPECT_THROW(report::Code128Bars(std::string(200, 'A'), {0, 0, 100, 20}), report::Error);
}

} // namespace
