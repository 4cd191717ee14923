// The doctors grid's layout as data: the row of each doctor type in a grid of four roles in four ranks and
// in one of three roles (physician, surgeon, anesthesiologist) in five ranks, and the shared doctors-grid
// steps that take the caller's layout: "Update Order" (the order window and the rows moving after it), the
// Date Performed check before a save, the admission's listed doctors, the saver of the physicians the claim
// object does not carry, and the claim's doctors shown again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Components.h"
#include "app/DoctorGridLayout.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/EntryChecks.h"
#include "lookup/frmDoctorType.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "suite/ClaimObject.h"
#include "platform/ui/Ui.h"
#include "support/WindowFixture.h"

namespace {

namespace common = entry::common;

// An entry window's doctors grid as the shared steps read it: the grid, the admission number box, the
// admission's dates, and the window's admission number.
class GridWindow : public ui::Form {
public:
    GridWindow() : ui::Form("frmGridWindow") {}
    ui::EditGrid geDoctors{*this, "geDoctors"};
    ui::ControlArray<ui::TextBox> txtPatInfo{*this, "txtPatInfo", 1};
    ui::DatePicker dtpAdm{*this, "dtpAdm"};
    ui::DatePicker dtpDcr{*this, "dtpDcr"};
    std::string IdNum() const { return txtPatInfo(0).Text(); }

    // An empty grid of the layout's rows, each labelled with its type.
    void Lay(const app::DoctorGridLayout& layout, const std::string& idNum) {
        txtPatInfo(0).Text(idNum);
        geDoctors.Rows(1);
        geDoctors.Cols(8);
        geDoctors.Rows(layout.LastRow() + 1);
        geDoctors.FixedRows(1);
        geDoctors.FixedCols(1);
        geDoctors.FormatString("<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed "
                               "|<Date Performed");
        for (int r = 1; r <= layout.LastRow(); ++r)
            geDoctors.TextMatrix(r, 0, "Row " + layout.TypeOfRow(r));
    }
    // A doctor with every cell filled, so that a move shows each cell went along.
    void Put(int row, const std::string& code) {
        const std::vector<std::string> cells{code, "DR. " + code, "1000.00", "600.00", "400.00", "VISIT " + code,
                                             "03/1" + std::to_string(row % 10) + "/2011"};
        for (int c = 1; c <= 7; ++c)
            geDoctors.TextMatrix(row, c, cells[static_cast<std::size_t>(c - 1)]);
    }
    // The codes of rows 1 to the last, "" for an empty row.
    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (int r = 1; r < geDoctors.Rows(); ++r)
            codes.push_back(geDoctors.TextMatrix(r, 1));
        return codes;
    }
};

class DoctorGridLayoutTest : public testsupport::WindowFixture<lookup::frmDoctorType> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        w.Load();
    }
    // DocType|DocCode|ActualPF|ServicePerformed of a claim's doctors, by type.
    std::vector<std::string> Stored(const std::string& idNum) {
        std::vector<std::string> rows;
        auto rs = conn->Open("Select DocType, DocCode, ActualPF, ServicePerformed from Medicare..tbMedDoctors "
                             "where IDNum = '" + idNum + "' order by DocType");
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back(rs.Fields("DocType").Text() + "|" + rs.Fields("DocCode").Text() + "|" +
                           rt::PlainNumber(rs.Fields("ActualPF").ToDouble()) + "|" +
                           rs.Fields("ServicePerformed").Text());
        return rows;
    }
    GridWindow w;
};

// ---- The layouts -------------------------------------------------------------------------------------------

TEST(DoctorGridLayout, EachRowStandsForOneTypeAndBack) {
    struct Case {
        const app::DoctorGridLayout* layout;
        int row;
        const char* type;
    } cases[] = {
        {&app::kFourRolesLayout, 1, "P"},   {&app::kFourRolesLayout, 3, "C"},   {&app::kFourRolesLayout, 4, "A"},
        {&app::kFourRolesLayout, 7, "C2"},  {&app::kFourRolesLayout, 13, "P4"}, {&app::kFourRolesLayout, 16, "A4"},
        {&app::kThreeRolesLayout, 1, "P"},  {&app::kThreeRolesLayout, 3, "A"},  {&app::kThreeRolesLayout, 4, "P2"},
        {&app::kThreeRolesLayout, 7, "P3"}, {&app::kThreeRolesLayout, 10, "P4"}, {&app::kThreeRolesLayout, 13, "P5"},
        {&app::kThreeRolesLayout, 14, "S5"}, {&app::kThreeRolesLayout, 15, "A5"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.layout->TypeOfRow(k.row), k.type) << k.row;
        EXPECT_EQ(k.layout->RowOfType(k.type), k.row) << k.type;
    }
    // Types without a row in the layout, and rows outside it.
    for (const char* type : {"C", "C2", "P6", "X", "", "P1", "S0", "p"})
        EXPECT_EQ(app::kThreeRolesLayout.RowOfType(type), 0) << type;
    for (const char* type : {"P5", "A5", "S6"})
        EXPECT_EQ(app::kFourRolesLayout.RowOfType(type), 0) << type;
    EXPECT_EQ(app::kThreeRolesLayout.TypeOfRow(16), "");
    EXPECT_EQ(app::kFourRolesLayout.TypeOfRow(0), "");
    EXPECT_EQ(app::kThreeRolesLayout.LastRow(), 15);
    EXPECT_EQ(app::kFourRolesLayout.LastRow(), 16);
    EXPECT_EQ(app::kThreeRolesLayout.RowsOfRole('P'), (std::vector<int>{1, 4, 7, 10, 13}));
    EXPECT_TRUE(app::kThreeRolesLayout.RowsOfRole('C').empty());
    EXPECT_EQ(app::kFourRolesLayout.RowsByRole(),
              (std::vector<int>{1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16}));
}

// The order window's numbers: physician, surgeon, anesthesiologist per rank; the three-roles grid has 15.
TEST(DoctorGridLayout, OrderNumbersCoverTheLayoutsRanks) {
    const std::pair<const char*, const char*> three[] = {{"1", "P"},   {"3", "A"},   {"7", "P3"}, {"12", "A4"},
                                                         {"13", "P5"}, {"15", "A5"}, {"16", ""},  {"0", ""},
                                                         {"013", ""},  {"", ""}};
    for (const auto& [order, type] : three) {
        EXPECT_EQ(app::kThreeRolesLayout.TypeOfOrder(order), type) << order;
        if (*type) {
            EXPECT_EQ(app::kThreeRolesLayout.OrderOfType(type), order) << type;
        }
    }
    EXPECT_EQ(app::kFourRolesLayout.TypeOfOrder("13"), "");
    EXPECT_EQ(app::kFourRolesLayout.OrderOfType("P5"), "");
    EXPECT_EQ(app::kThreeRolesLayout.OrderOfType("C"), "");
    EXPECT_EQ(app::kThreeRolesLayout.LastOrder(), 15);
    EXPECT_EQ(app::kFourRolesLayout.LastOrder(), 12);
}

// ---- Update Order ------------------------------------------------------------------------------------------

// On a three-roles grid the order window lists anesthesiologist 1 (row 3) as such and the fifth physician
// (row 13) with order 13; the rows then move to the rows of their new types, every cell along, and the
// stored doctors take the same types.
TEST_F(DoctorGridLayoutTest, UpdateOrderReadsAndMovesTheRowsByTheGridsLayout) {
    Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '11000367B'");
    Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, DocType) VALUES ('11000367B', 'D001', 'P'), "
         "('11000367B', 'D003', 'S'), ('11000367B', 'D002', 'A'), ('11000367B', 'D004', 'P2'), "
         "('11000367B', 'D005', 'P5')");
    w.Lay(app::kThreeRolesLayout, "11000367B");
    w.Put(1, "D001");
    w.Put(2, "D003");
    w.Put(3, "D002");
    w.Put(4, "D004");
    w.Put(13, "D005");
    const std::vector<std::string> row4 = common::DoctorRowCells(w, 4);
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [this](lookup::frmDoctorType& f) {
        ui::ListGrid& g = f.grdOrder;
        ASSERT_EQ(g.Rows(), 6);
        const std::vector<std::pair<std::string, std::string>> listed{
            {"D001", "1"}, {"D003", "2"}, {"D002", "3"}, {"D004", "4"}, {"D005", "13"}};
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(g.TextMatrix(r, 1), listed[static_cast<std::size_t>(r - 1)].first) << r;
            EXPECT_EQ(g.TextMatrix(r, 5), listed[static_cast<std::size_t>(r - 1)].second) << r;
        }
        EXPECT_EQ(g.TextMatrix(3, 7), "Anesthesiologist 1");
        EXPECT_EQ(g.TextMatrix(5, 7), "Physician 5");
        g.TextMatrix(4, 5, "7"); // physician 2 becomes physician 3
        g.TextMatrix(3, 5, "6"); // anesthesiologist 1 becomes anesthesiologist 2
        f.cmdUpdate.Click();     // no change of role: no question
        EXPECT_FALSE(f.IsLoaded());
    });
    common::cmdOrder_Click(w, app::kThreeRolesLayout);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.Codes(), (std::vector<std::string>{"D001", "D003", "", "", "", "D002", "D004", "", "", "", "", "",
                                                   "D005", "", ""}));
    EXPECT_EQ(common::DoctorRowCells(w, 7), row4);
    EXPECT_EQ(Scalar("select DocType from Medicare..tbMedActualDoctor where IDNum = '11000367B' and DoctorID = "
                     "'D004'"),
              "P3");
    EXPECT_EQ(Scalar("select DocType from Medicare..tbMedActualDoctor where IDNum = '11000367B' and DoctorID = "
                     "'D002'"),
              "A2");
    // The window goes back to the four-roles layout for the next opener.
    EXPECT_EQ(Window().Layout, &app::kFourRolesLayout);
}

// An order past the layout's last is refused with the layout's range; Cancel leaves every row as it was.
TEST_F(DoctorGridLayoutTest, UpdateOrderRefusesAnOrderPastTheLayoutAndCancelKeepsTheGrid) {
    w.Lay(app::kThreeRolesLayout, "11000367B");
    w.Put(1, "D001");
    w.Put(13, "D005");
    const std::vector<std::string> before = w.Codes();
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [this](lookup::frmDoctorType& f) {
        f.grdOrder.TextMatrix(2, 5, "16");
        desk.ExpectMsgBox("Unable to update. Please enter an order from 1 to 15 for DR. D005 (row 2).",
                          ui::vbOK, "MESSAGE");
        f.cmdUpdate.Click();
        EXPECT_TRUE(f.IsLoaded());
        f.cmdCancel.Click();
    });
    common::cmdOrder_Click(w, app::kThreeRolesLayout);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.Codes(), before);
    EXPECT_EQ(common::DoctorRowCells(w, 13)[5], "VISIT D005");
}

// ---- Date Performed ----------------------------------------------------------------------------------------

// Every row a saver writes is checked, by the grid's own layout: the three-roles grid's physicians 3 to 5
// (rows 7, 10, 13) included, each named by its row's label.
TEST_F(DoctorGridLayoutTest, DatePerformedIsCheckedOnEveryRowOfTheLayout) {
    struct Case {
        const app::DoctorGridLayout* layout;
        int row;
        const char* label;
    } cases[] = {{&app::kThreeRolesLayout, 7, "Row P3"},  {&app::kThreeRolesLayout, 10, "Row P4"},
                 {&app::kThreeRolesLayout, 13, "Row P5"}, {&app::kThreeRolesLayout, 15, "Row A5"},
                 {&app::kFourRolesLayout, 7, "Row C2"},   {&app::kFourRolesLayout, 16, "Row A4"}};
    for (const Case& k : cases) {
        w.Lay(*k.layout, "11000367B");
        w.Put(1, "D001");
        w.Put(k.row, "D004");
        EXPECT_TRUE(common::DoctorDatesValid(w, *k.layout)) << k.row;
        w.geDoctors.TextMatrix(k.row, 7, "03/32/2011");
        desk.ExpectMsgBox(std::string("Date Performed of ") + k.label + " is not a date: 03/32/2011",
                          ui::vbOK, "MESSAGE");
        EXPECT_FALSE(common::DoctorDatesValid(w, *k.layout)) << k.row;
        EXPECT_EQ(w.geDoctors.Row(), k.row);
        EXPECT_EQ(w.geDoctors.Col(), 7);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// The save's check of the doctor rows refuses a date the slot saver would store as none: the three-roles
// grid's physician 4 sits in row 10, which the four-roles grid gives the third surgeon (the claim object's).
TEST_F(DoctorGridLayoutTest, TheSlotSaversRowsAreTheLayoutsOwn) {
    w.Lay(app::kThreeRolesLayout, "11000367B");
    w.Put(10, "D004");
    w.geDoctors.TextMatrix(10, 7, "13/45/2011");
    EXPECT_TRUE(common::DoctorRowsValid(w)) << "four roles: row 10 is no slot saver's";
    desk.ExpectMsgBox("Date Performed of Row P4: \"13/45/2011\" is not a date (MM/DD/YYYY).", ui::vbOK, "MESSAGE");
    EXPECT_FALSE(common::DoctorRowsValid(w, app::kThreeRolesLayout));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The admission's listed doctors ------------------------------------------------------------------------

TEST(ThreeRolesPlaces, EachListedDoctorTakesTheRowOfItsRoleAndRank) {
    struct Case {
        std::vector<std::string> types;
        std::vector<int> rows;
    } cases[] = {
        {{"S", "S2", "A", "P", "P2"}, {2, 5, 3, 1, 4}},
        // A fifth physician has the fifth row, whatever his type; a sixth has none.
        {{"P", "P", "P", "P", "P", "P"}, {1, 4, 7, 10, 13, 0}},
        {{"P", "X", "", "P4", "P5"}, {1, 4, 7, 10, 13}},
        {{"S", "S2", "S3", "S4", "S5", "A", "A2", "A3", "A4", "A5"}, {2, 5, 8, 11, 14, 3, 6, 9, 12, 15}},
        // A numbered type out of its rank has no row of its own.
        {{"S3", "S"}, {0, 0}},
        {{"P", "P3", "P"}, {1, 0, 7}},
        // Two assistants: the second "S2" takes the third surgeon row; an unnumbered fourth the fourth.
        {{"S", "S2", "S2", "S"}, {2, 5, 8, 11}},
        {{"A", "A", "A", "A"}, {3, 0, 0, 12}},
    };
    for (const Case& k : cases) {
        int counter[4] = {1, 1, 1, 1};
        std::vector<int> rows;
        for (const std::string& type : k.types) {
            common::Role role;
            ASSERT_TRUE(common::kThreeRolesPlaces.role(type, role));
            rows.push_back(common::kThreeRolesPlaces.row(type, role, counter[role]++));
        }
        EXPECT_EQ(rows, k.rows) << ::testing::PrintToString(k.types);
    }
}

// The demo admission without a claim: five physicians, two surgeons and an anesthesiologist, each in his row
// with his fee.
TEST_F(DoctorGridLayoutTest, AnAdmissionsFiveDoctorsOfARoleFillTheFifthRank) {
    w.Lay(app::kThreeRolesLayout, "11000363");
    w.dtpAdm.Value(rt::DateTime::FromParts(2011, 10, 3));
    w.dtpDcr.Value(rt::DateTime::FromParts(2011, 10, 8));
    common::LoadDoctorInfo(w, common::kThreeRolesPlaces);
    EXPECT_EQ(w.Codes(), (std::vector<std::string>{"D001", "D003", "D002", "D004", "D001", "", "D005", "", "", "D006",
                                                   "", "", "D007", "", ""}));
    EXPECT_EQ(w.geDoctors.TextMatrix(13, 3), "1000.00");
    EXPECT_EQ(w.geDoctors.TextMatrix(5, 3), "2500.00") << "the second surgeon's own fee, not his physician's";
    EXPECT_EQ(w.geDoctors.TextMatrix(13, 6), "10/03/2011-10/08/2011");
}

// ---- Saving and showing the doctors again ------------------------------------------------------------------

// The three-roles grid's doctors are all stored in their own slots: physicians 1 and 2, surgeons and
// anesthesiologists 1 to 5 through the claim object, physicians 3 to 5 through their saver; and they come
// back into the same rows.
TEST_F(DoctorGridLayoutTest, EveryDoctorOfTheFiveRanksIsStoredAndShownAgainInItsRow) {
    suite::ClaimObject& claim = app::ClaimObject();
    ASSERT_TRUE(claim.OpenClaim("11000361"));
    w.Lay(app::kThreeRolesLayout, "11000361");
    common::LoadSavedDoctors(w, app::kThreeRolesLayout);
    EXPECT_EQ(w.Codes(), (std::vector<std::string>{"D001", "D003", "D002", "D006", "", "", "D005", "", "", "D004", "",
                                                   "", "D007", "", ""}));
    EXPECT_EQ(w.geDoctors.TextMatrix(13, 3), "800.00");
    EXPECT_EQ(w.geDoctors.TextMatrix(2, 7), "03/18/2011") << "the surgeon's operation date";

    // The clerk moves physician 4 to the fifth surgeon's row, adds a fifth anesthesiologist and clears
    // physician 3.
    w.Put(14, "D004");
    w.Put(15, "D002");
    for (int c = 1; c <= 7; ++c) {
        w.geDoctors.TextMatrix(10, c, "");
        w.geDoctors.TextMatrix(7, c, "");
    }
    w.Put(7, "D006");
    {
        db::Transaction t(*conn);
        common::FillClaimDoctors(w, claim, common::kThreeRolesDoctorRows, false);
        claim.Save();
        common::SavePhysician(w, app::kThreeRolesLayout);
        t.Commit();
    }
    EXPECT_EQ(Stored("11000361"),
              (std::vector<std::string>{"A|D002|2400|ANESTHESIA", "A5|D002|1000|VISIT D002",
                                        "P|D001|3500|DAILY VISIT 03/14/2011-03/21/2011",
                                        "P2|D006|2500|03/14/2011-03/21/2011", "P3|D006|1000|VISIT D006",
                                        "P5|D007|800|CONSULTATION", "S|D003|6000|PERMANENT PACEMAKER INSERTION",
                                        "S5|D004|1000|VISIT D004"}));

    ASSERT_TRUE(claim.OpenClaim("11000361"));
    GridWindow again;
    again.Load();
    again.Lay(app::kThreeRolesLayout, "11000361");
    common::LoadSavedDoctors(again, app::kThreeRolesLayout);
    EXPECT_EQ(again.Codes(), (std::vector<std::string>{"D001", "D003", "D002", "D006", "", "", "D006", "", "", "",
                                                       "", "", "D007", "D004", "D002"}));
    EXPECT_EQ(again.geDoctors.TextMatrix(14, 7), "03/14/2011");
}

// The four-roles windows send and store what they always did: physicians 3 and 4 from rows 9 and 13, and no
// fifth rank.
TEST_F(DoctorGridLayoutTest, TheFourRolesGridKeepsItsSlots) {
    w.Lay(app::kFourRolesLayout, "11000367B");
    w.Put(9, "D005");
    w.Put(13, "D004");
    common::SavePhysician(w);
    EXPECT_EQ(Stored("11000367B"),
              (std::vector<std::string>{"P3|D005|1000|VISIT D005", "P4|D004|1000|VISIT D004"}));
    suite::ClaimObject& claim = app::ClaimObject();
    ASSERT_TRUE(claim.OpenClaim("11000361"));
    w.Lay(app::kFourRolesLayout, "11000361");
    // The claim's fifth physician has no row in four ranks: the clerk is told so.
    desk.ExpectMsgBox("The doctors' page has no row for the doctors below: they are not shown, and the claim is "
                      "saved without them.\nD007 DE LEON, ARTURO Q. (P5)",
                      ui::vbOK, "MESSAGE");
    common::LoadSavedDoctors(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.Codes(), (std::vector<std::string>{"D001", "D003", "", "D002", "D006", "", "", "", "D005", "", "",
                                                   "", "D004", "", "", ""}));
}

} // namespace
