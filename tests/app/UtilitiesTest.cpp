// The small shared procedures: key filter, name suffix, case-insensitive replace, grid colour, hand-over
// texts.
#include <gtest/gtest.h>

#include <string>

#include "app/Utilities.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace {

using namespace app;

TEST(NumericKeyFilter, KeepsDigitsFullStopAndBackspaceOnly) {
    struct Case {
        int key;
        bool kept;
    } cases[] = {{'0', true},  {'5', true},  {'9', true},  {'.', true}, {8, true},    {'-', false},
                 {',', false}, {'a', false}, {'E', false}, {13, false}, {'/', false}, {':', false}};
    for (const auto& k : cases) {
        int key = k.key;
        NumericKeyFilter(key);
        EXPECT_EQ(key, k.kept ? k.key : 0) << k.key;
    }
}

TEST(SplitNameSuffix, CutsTheFirstWholeSuffixWordInTestOrder) {
    struct Case {
        const char* name;
        const char* suffix;
        const char* rest;
    } cases[] = {
        {"  ABC DEF JR.  ", "JR", "ABC DEF"},
        {"ABC", "", "ABC"},
        {"ABC III", "III", "ABC"}, // " III" is tested before " II"
        {"ABC II", "II", "ABC"},
        {"SANTOS SR", "SR", "SANTOS"},
        {"abc jr", "", "abc jr"},         // case-sensitive
        {"JUAN II JR", "JR", "JUAN II"},  // " JR" wins though " II" comes first
        {"PEDRO JRUZ", "", "PEDRO JRUZ"}, // whole suffix words only
        {"JUAN JRUZ JR", "JR", "JUAN JRUZ"},
        {"PEDRO SRIVASTAVA", "", "PEDRO SRIVASTAVA"},
        {"MA. IIÑA", "", "MA. IIÑA"},
        {"LUIS III, JR.", "JR", "LUIS III,"},
        {"LUIS III, M.D.", "III", "LUIS"},
        {"JOSE II,", "II", "JOSE"},
        {"PEÑARANDA JR", "JR", "PEÑARANDA"},
        {"", "", ""},
    };
    for (const auto& k : cases) {
        std::string name = k.name;
        EXPECT_EQ(SplitNameSuffix(name), k.suffix) << k.name;
        EXPECT_EQ(name, k.rest) << k.name;
    }
}

TEST(ReplaceNoCase, ReplacesEveryOccurrenceIgnoringCaseInOnePass) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"03/05/2024", "/", "", "03052024"},
        {"19-000123456-7", "-", "", "190001234567"},
        {"Abc-aBC", "abc", "x", "x-x"},
        {"aabb", "ab", "", "ab"}, // one pass: a match made by a replacement stays
        {"peñaranda", "ÑA", "NA", "peNAranda"},
        {"nothing", "/", "", "nothing"},
        {"abc", "", "x", "abc"},    // an empty search text changes nothing
        {"a-b", "-", "--", "a--b"}, // a replacement holding the search text ends
        {"ABab", "ab", "xAbx", "xAbxxAbx"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"a-b", "-", "", "ab"},
        {"--", "-", "+-", "+-+-"},
    };
    for (const auto& k : cases) {
        std::string text = k.text;
        ReplaceNoCase(text, k.search, k.replacement);
        EXPECT_EQ(text, k.result) << k.text << " / " << k.search;
    }
}

class frmList : public ui::Form {
public:
    frmList() : Form("frmList") {}
    ui::ListGrid flexMSHList{*this, "flexMSHList"};
};

TEST(SetGridSelectionColor, ResetsTheCurrentCellOnlyWhenThereAreRows) {
    ui::ScriptedDesktop desk;
    frmList f;
    auto& g = f.flexMSHList;
    g.Rows(1); // the header alone
    g.Row(0);
    g.CellForeColor(ui::vbRed);
    SetGridSelectionColor(g, true, ui::vbInfoBackground);
    EXPECT_EQ(g.CellForeColor(), ui::vbRed);

    g.DataSource(ui::Table{{"Name", "IDNum"}, {{"O'BRIEN", "24000123"}, {"PEÑARANDA", "24000098"}}});
    g.Row(2);
    g.Col(1);
    g.CellForeColor(ui::vbRed);
    SetGridSelectionColor(g, false, ui::vbInfoBackground);
    EXPECT_EQ(g.CellForeColor(), ui::vbWindowText);
    g.Row(1);
    EXPECT_NE(g.CellForeColor(), ui::vbRed); // only the current cell was touched, and row 1 never was red
}

} // namespace
