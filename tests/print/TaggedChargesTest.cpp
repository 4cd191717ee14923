// The tagged charges (report 60) rendered to PDF: an admission's tagging line by line with its totals, the
// set of the user who tagged last when several did, and an admission nobody tagged.
#include <regex>
#include <string>
#include <vector>

#include "print/RenderFixture.h"

namespace printtest {
namespace {

class TaggedChargesTest : public RenderTest {
protected:
    // Opens report 60 for the admission and answers its text; the viewer must open it.
    std::string Render(const std::string& idNum) {
        auto& v = Window();
        v.WhatReport = 60;
        v.IdNum = idNum;
        std::string text;
        Open([&](print::frmView& f) {
            EXPECT_EQ(f.Caption(), "Tagged Charges");
            ASSERT_TRUE(f.Report);
            EXPECT_EQ(f.Report->Name(), "TaggedCharges.rpt");
            EXPECT_EQ(Param(*f.Report, "@IDNUM"), rt::Trim(idNum));
            text = PdfText(*f.Report, "Tagged-" + rt::Trim(idNum));
        });
        EXPECT_EQ(Window().LastFailure, "");
        return text;
    }
    // How many lines of the text match.
    static int Lines(const std::string& text, const std::string& pattern) {
        std::regex re(pattern);
        return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re),
                                              std::sregex_iterator()));
    }
};

// The demo's tagging of 24000181 by CLERK: five lines, the lipid profile not compensable, the oral
// rehydration sachets cut to 10 of 18 (300.00 of 540.00).
TEST_F(TaggedChargesTest, ListsTheTaggedLinesWithTheirTotals) {
    const std::string text = Render(" 24000181 ");
    const std::vector<std::string> expected = {
        "SAN LORENZO RUIZ GENERAL HOSPITAL",
        "TAGGED CHARGES",
        "LACSON, TERESITA",
        "Admission No.: +24000181",
        "Tagged by: +CLERK",
        "06/20/2024 04:00 PM",
        "222-B +222-B +RA +10 +3 +3,600.00 +YES +3 +3,600.00",
        "10085 +ORAL REHYDRATION SALTS SACHET +PH +20 +18 +540.00 +YES +10 +300.00",
        "10012 +AMOXICILLIN 500MG CAP +PH +20 +21 +1,250.00 +YES +21 +1,250.00",
        "LB001 +COMPLETE BLOOD COUNT +LB +30 +2 +700.00 +YES +2 +700.00",
        "LB010 +LIPID PROFILE +LB +30 +1 +950.00 +NO +0 +0.00",
        "5 line\\(s\\) +TOTAL CHARGES +7,040.00",
        "TOTAL COMPENSABLE +6,090.00 +TOTAL ALLOWED +5,850.00",
        "TOTAL NOT COMPENSABLE +950.00",
    };
    for (const auto& e : expected)
        EXPECT_TRUE(Has(text, e)) << "expected /" << e << "/ in\n" << text;
}

// Several users tagged the admission: the lines are those of the one who tagged last, each once.
TEST_F(TaggedChargesTest, ListsTheSetOfTheUserWhoTaggedLast) {
    struct Case {
        std::string pharmacyTaggedOn, taggedBy, lipidTag, notCompensable;
    };
    const std::vector<Case> cases = {
        // The pharmacy tagged after the clerk and counted the lipid profile as compensable.
        {"2024-06-21 09:00:00.000", "PHARM1", "YES", "0.00"},
        // The pharmacy's tagging is older than the clerk's: the clerk's stands.
        {"2024-06-19 09:00:00.000", "CLERK", "NO", "950.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taggedBy);
        Seed("DELETE FROM Medic_DumpCompensable WHERE UserID = 'PHARM1'");
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
             "isCompensable, QtyAllowed, AmountAllowed, isHMO, SlashedDate, Description, Quantity, Position) "
             "SELECT IDNum, 'PHARM1', Code, RevenueID, RefNum, LocationID, Amount, 0, Quantity, Amount, isHMO, '" +
             c.pharmacyTaggedOn +
             "', Description, Quantity, Position FROM Medic_DumpCompensable WHERE IDNum = '24000181' AND "
             "UserID = 'CLERK'");
        const std::string text = Render("24000181");
        EXPECT_TRUE(Has(text, "Tagged by: +" + c.taggedBy)) << text;
        EXPECT_EQ(Lines(text, "LIPID PROFILE"), 1) << text;
        EXPECT_EQ(Lines(text, "AMOXICILLIN"), 1) << text;
        EXPECT_TRUE(Has(text, "LIPID PROFILE +LB +30 +1 +950.00 +" + c.lipidTag)) << text;
        EXPECT_TRUE(Has(text, "5 line\\(s\\) +TOTAL CHARGES +7,040.00")) << text;
        EXPECT_TRUE(Has(text, "TOTAL NOT COMPENSABLE +" + c.notCompensable)) << text;
    }
}

// Nobody tagged 24000180 yet: the report opens with its heading, no lines and nothing in the totals.
TEST_F(TaggedChargesTest, AnAdmissionNobodyTaggedShowsAnEmptyList) {
    const std::string text = Render("24000180");
    EXPECT_TRUE(Has(text, "GALVEZ, ROSARIO")) << text;
    EXPECT_TRUE(Has(text, "Admission No.: +24000180")) << text;
    EXPECT_TRUE(Has(text, "\\(not tagged\\)")) << text;
    EXPECT_TRUE(Has(text, "0 line\\(s\\) +TOTAL CHARGES +0.00")) << text;
    EXPECT_TRUE(Has(text, "TOTAL NOT COMPENSABLE +0.00")) << text;
    EXPECT_FALSE(Has(text, "CLERK|LACSON")) << text;
}

} // namespace
} // namespace printtest
