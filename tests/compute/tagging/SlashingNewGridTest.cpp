// The items grid the tagging windows share: lines read from the whole cell, the item-row guard, the totals
// and the insert of a line, on a grid filled by hand as the loading procedures fill it.
#include <gtest/gtest.h>

#include <string>

#include "compute/tagging/SlashingNewFixture.h"
#include "compute/tagging/TaggingGrid.h"
#include "compute/tagging/frmSlashingNew.h"

namespace taggingtest {
namespace {

using namespace compute::tagging;

class SlashingNewGridTest : public SlashingNewFixture {
protected:
    // A line in the 13 fields after the mark column.
    void Add(const std::string& code, const std::string& amount, const std::string& quantity,
             const std::string& position, const std::string& tag, const std::string& location = "10") {
        g().AddItem("\t" + code + "\tDESC\t" + amount + "\tPH\t" + quantity + "\t" + position + "\t" + tag +
                    "\tX8\t\t" + location + "\tR" + code + "\t\tOWNER");
    }
    ui::ListGrid& g() { return Window().grdCompensable; }
    void Empty() {
        g().Cols(14);
        g().Rows(1);
    }
};

// Grouped amounts and quantities count whole: "1,500.00" is 1500, not 1; a blank amount is 0.
TEST_F(SlashingNewGridTest, LinesAreReadFromTheWholeCell) {
    Empty();
    Add("A", "1,500.00", "1,000", " 2 ", "1");
    Add("B", "", "", "3", "0");
    const TaggingLine a = ReadLine(g(), 1);
    EXPECT_EQ(a.amount, rt::Money::FromDouble(1500));
    EXPECT_EQ(a.quantity, 1000);
    EXPECT_EQ(a.position, "2");
    EXPECT_TRUE(a.NotCompensable());
    EXPECT_EQ(a.owner, "OWNER");
    EXPECT_EQ(a.insertValue, "X8");
    EXPECT_EQ(ReadLine(g(), 2).amount, rt::Money());
    const TaggingTotals t = SumTotals(g());
    EXPECT_EQ(t.notCompensable, rt::Money::FromDouble(1500));
    EXPECT_EQ(t.compensable, rt::Money());
    EXPECT_EQ(TotalText(rt::Money::FromDouble(1234567.5)), "1,234,567.50");
    EXPECT_EQ(TotalText(rt::Money()), "0.00");
}

// Only a row holding a line may be tagged: never the header, never the one empty row of an empty list.
TEST_F(SlashingNewGridTest, OnlyItemRowsAreCurrentItems) {
    Empty();
    g().Rows(2); // the empty list: header and one empty row
    EXPECT_EQ(ItemRowCount(g()), 0);
    EXPECT_FALSE(IsItemRow(g(), 0));
    EXPECT_FALSE(IsItemRow(g(), 1));
    g().Row(1);
    EXPECT_EQ(CurrentItemRow(g()), 0);
    Empty();
    Add("A", "10", "1", "2", "0");
    Add("B", "10", "1", "2", "0");
    EXPECT_EQ(ItemRowCount(g()), 2);
    g().Row(2);
    EXPECT_EQ(CurrentItemRow(g()), 2);
    EXPECT_FALSE(IsItemRow(g(), 3));
}

TEST_F(SlashingNewGridTest, MarksFollowTheTagOnlyWhenTagsAreHeld) {
    Empty();
    Add("A", "10", "1", "2", "1");
    Add("B", "10", "1", "2", "0");
    const TaggingMarks marks{ui::LoadPicture("check"), ui::LoadPicture("cross")};
    MarkRows(g(), false, marks);
    EXPECT_EQ(g().Cell(1, 0).picture, marks.compensable);
    MarkRows(g(), true, marks);
    EXPECT_EQ(g().Cell(1, 0).picture, marks.notCompensable);
    EXPECT_EQ(g().Cell(1, 13).backColor, kNotCompensableColor);
    EXPECT_EQ(g().Cell(2, 0).picture, marks.compensable);
    EXPECT_EQ(g().Cell(2, 5).backColor, kCompensableColor);
}

// Texts are quoted (the description loses its apostrophes), numbers go plain.
TEST_F(SlashingNewGridTest, TheInsertOfALineQuotesItsTexts) {
    TaggingLine l;
    l.code = "O'NEIL";
    l.description = "DOCTOR'S KIT";
    l.revenueId = "PH";
    l.position = "2";
    l.insertValue = "X";
    l.location = "20";
    l.refNum = "R'1";
    l.quantity = 1000;
    l.amount = rt::Money::FromDouble(1500.5);
    EXPECT_EQ(
        InsertLineStatement("Medicare..Medic_InsertCompensableNew", l, " 24990901 ", "CLERK", " O ", "1 "),
        "Medicare..Medic_InsertCompensableNew 'O''NEIL','DOCTORS KIT',1000,1500.5,'PH','2','24990901',"
        "'CLERK','X','20','O','1','R''1'");

    // The whole activation in one statement: the claim, case and member type once, then each line's values
    // in the single-line statement's order, with the user whose line it is.
    TaggingLine lab;
    lab.code = "LB001";
    lab.description = "CBC";
    lab.revenueId = "LB";
    lab.position = "3";
    lab.location = "10";
    lab.refNum = "R3";
    lab.quantity = 1;
    lab.amount = rt::Money::FromDouble(800);
    EXPECT_EQ(InsertLinesStatement({{l, "PHARM"}, {lab, "CLERK"}}, " 24990901 ", " O ", "1 "),
              "Medicare..Medic_InsertCompensableLines '24990901','O','1',"
              "'O''NEIL','DOCTORS KIT',1000,1500.5,'PH','2','PHARM','X','20','R''1',"
              "'LB001','CBC',1,800,'LB','3','CLERK','','10','R3'");
}

} // namespace
} // namespace taggingtest
