// The doctors' windows of the entry windows: the service dates of each doctor ("Services"), the doctors'
// order and types ("Update Order"), and the inclusive-dates twin.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lookup/frmDoctorInclusiveDates.h"
#include "lookup/frmDoctorServices.h"
#include "lookup/frmDoctorType.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Ui.h"
#include "support/WindowFixture.h"

namespace lookuptest {
namespace {

// The admission number both windows are opened on and Stored reads by. The seeds and several
// queries write the same digits as literals, so a change here alone would part the windows from
// their rows.
constexpr const char* kClaim = "24990001";

// An opener's doctors grid as the entry window lays it out: 16 doctor rows, the code in column 1.
class OpenerGrid : public ui::Form {
public:
    OpenerGrid() : ui::Form("frmOpener") {}
    ui::EditGrid geDoctors{*this, "geDoctors"};
    // The keys are grid rows counted from 1 and may leave gaps, as in rows 1, 3 and 12; rows that
    // are not named stay empty.
    void Fill(const std::vector<std::pair<int, std::string>>& doctors) {
        // Shrinking to the heading row first clears the doctors of an earlier Fill, because one
        // test can show the window several times over the same opener. 17 rows are the heading
        // plus 16 doctors.
        geDoctors.Rows(1);
        geDoctors.Rows(17);
        geDoctors.Cols(8);
        for (const auto& [row, code] : doctors) {
            geDoctors.TextMatrix(row, 1, code);
            geDoctors.TextMatrix(row, 2, "DR. " + code);
        }
    }
};

// Opens the services window over an opener's grid and compares what the window shows with what the
// table holds afterwards.
class DoctorServices : public testsupport::WindowFixture<lookup::frmDoctorServices> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it has to be
        // checked here before anything is built on it.
        if (HasFatalFailure()) return;
        opener.Load();
    }
    // Runs one whole visit to the window: act does the clerk's part while the window is open and
    // ends it with Save or Cancel. The id can be replaced to open the window on a claim that has
    // no number yet.
    void ShowWith(const std::vector<std::pair<int, std::string>>& doctors,
                  const std::function<void(lookup::frmDoctorServices&)>& act, const std::string& id = kClaim) {
        opener.Fill(doctors);
        // Registered before Show, because a modal Show does not return until the window is closed.
        desk.OnModal<lookup::frmDoctorServices>("frmDoctorServices", act);
        auto& w = Window();
        w.IdNum = id;
        w.GrdDoctors = &opener.geDoctors;
        w.Show(ui::vbModal);
        // Fails when something announced to the desk, such as an expected message box, never came
        // up.
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // Stored dates of a doctor: "order=MM/dd/yyyy/group", by order number.
    std::vector<std::string> Stored(const std::string& doctor) {
        // Reads by kClaim whatever id ShowWith was given. Order 1 of March 1, 2024 in group 1
        // comes out as "1=03/01/2024/1", so one comparison covers number, date and patient type.
        std::vector<std::string> out;
        for (auto rs = conn->Open("select OrderNum, DateDischarges, GroupNum from tbMedicOutDischarges where "
                                  "IDNum = '" +
                                  std::string(kClaim) + "' and DocID = '" + doctor + "' order by OrderNum");
             !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text() + "=" + rt::Format(rt::CDate(rs.Fields(1)), "MM/dd/yyyy") + "/" +
                          rs.Fields(2).Text());
        return out;
    }
    // The clerk clicks the date cell of the row and types over it.
    void Type(lookup::frmDoctorServices& f, int tab, int row, const std::string& text) {
        // Tabs count from 0 and grid rows from 1, with row 0 the heading. The tab is brought
        // forward first because each one has its own grid and date box.
        f.SSTab.Tab(tab);
        // A failed ASSERT leaves only this helper; the lambda that called it goes on.
        ASSERT_TRUE(f.grdDoctor(tab).UserClickCell(row, 1));
        ASSERT_TRUE(f.txtDate(tab).Visible());
        f.txtDate(tab).Text(text);
    }
    // A member rather than a local of ShowWith, so the grid the window points to lives as long as
    // the test.
    OpenerGrid opener;
};

TEST_F(DoctorServices, TabsFollowTheOpenersDoctorsInOrder) {
    // Only D003 gets a row here, which is why the second tab has a name to show and the first has
    // none.
    Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID) VALUES ('24990001', 'D003');");
    ShowWith({{1, "D001"}, {3, "D003"}, {12, "D005"}}, [](lookup::frmDoctorServices& f) {
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(f.SSTab.TabEnabled(k), k < 3) << k;
        // The gaps close up on the way into the working copy: opener rows 1, 3 and 12 become rows
        // 1, 2 and 3, and so tabs 0, 1 and 2.
        EXPECT_EQ(f.geDoctors1.TextMatrix(2, 1), "D003");
        EXPECT_EQ(f.geDoctors1.TextMatrix(3, 1), "D005") << "a doctor below the tenth row keeps a tab";
        EXPECT_EQ(f.lblDrName(1).Caption(), "O'NEIL-PEÑA, RAMON GARCIA");
        EXPECT_EQ(f.lblDrName(0).Caption(), "") << "no computation row: no name";
        EXPECT_TRUE(f.pic1(0).Visible());
        EXPECT_EQ(f.cmbPatientType.Text(), "HEMODIALYSIS");
        // The heading and one empty row, ready for a first date.
        EXPECT_EQ(f.grdDoctor(0).Rows(), 2);
        f.cmdCancel.Click();
    });
}

TEST_F(DoctorServices, SixDoctorsHideTheBannerAndNoneLeavesTheFirstTab) {
    ShowWith({{1, "D001"}, {2, "D002"}, {3, "D003"}, {4, "D004"}, {5, "D005"}, {6, "D006"}},
             [](lookup::frmDoctorServices& f) {
                 EXPECT_FALSE(f.pic1(0).Visible());
                 f.cmdCancel.Click();
             });
    // With no doctor at all the first tab still stays on, and Save on it must go through without
    // writing a row.
    ShowWith({}, [](lookup::frmDoctorServices& f) {
        EXPECT_TRUE(f.SSTab.TabEnabled(0));
        EXPECT_FALSE(f.SSTab.TabEnabled(1));
        f.cmdSave.Click();
    });
    EXPECT_EQ(Scalar("select count(*) from tbMedicOutDischarges where IDNum = '24990001'"), "0");
}

// The date box is the grid's editor: a date typed goes into its cell however the box is left (Tab, a click on
// Save); Esc gives the typing up, the cell holds the date it held, and Save stores that one.
TEST_F(DoctorServices, ADateTypedIsKeptHoweverTheBoxIsLeftAndEscGivesItUp) {
    // One way of leaving the date box: what the clerk does after typing, and the start of the text
    // Stored should then give.
    struct Road {
        const char* name;
        std::function<void(lookup::frmDoctorServices&)> leave;
        const char* stored;
    };
    // The click on Save needs no step of its own, because the shared part below ends every road
    // with that click.
    const Road roads[] = {
        {"Tab", [](lookup::frmDoctorServices& f) { f.Type("\t"); }, "1=03/05/2024"},
        {"a click on Save", [](lookup::frmDoctorServices&) {}, "1=03/05/2024"},
        {"Esc", [](lookup::frmDoctorServices& f) {
             f.PressKey(ui::vbKeyEscape);
             // The grid takes the focus back and lays the box over the cell again, holding the date as it was.
             EXPECT_EQ(f.grdDoctor(0).TextMatrix(1, 1), "03/01/2024");
             EXPECT_EQ(f.txtDate(0).Text(), "03/01/2024");
             EXPECT_TRUE(f.IsLoaded()) << "the first Esc gives the typing up, not the window";
         },
         "1=03/01/2024"},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        // Each road saves, so the single stored date is put back before the next one; otherwise a
        // road would start from its predecessor's result.
        Seed("DELETE FROM tbMedicOutDischarges WHERE IDNum = '24990001';"
             "INSERT INTO tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) VALUES "
             "('24990001', 'D001', 1, '2024-03-01 00:00:00', 1)");
        ShowWith({{1, "D001"}}, [&](lookup::frmDoctorServices& f) {
            ASSERT_TRUE(f.grdDoctor(0).UserClickCell(1, 1));
            ASSERT_TRUE(f.txtDate(0).HasFocus());
            // The box opens holding 03/01/2024; selecting it all makes the typed date replace the
            // old one instead of mixing with it.
            f.txtDate(0).SelectAll();
            f.Type("03/05/2024");
            // The cell follows the box while the clerk is still typing, before the box is left.
            EXPECT_EQ(f.grdDoctor(0).TextMatrix(1, 1), "03/05/2024");
            r.leave(f);
            ASSERT_TRUE(f.cmdSave.UserClick());
            // Reached with the window open only if Save did not close it; Cancel then ends the
            // modal Show and the check on the stored date tells the rest.
            if (f.IsLoaded()) f.cmdCancel.UserClick();
        });
        const std::vector<std::string> stored = Stored("D001");
        // Guards the stored[0] below, which would be out of range if nothing had been saved.
        ASSERT_EQ(stored.size(), 1u);
        // The first 12 characters are the order number, the equals sign and the ten of the date,
        // as in "1=03/05/2024"; the group is left out of the comparison.
        EXPECT_EQ(stored[0].substr(0, 12), r.stored);
    }
}

TEST_F(DoctorServices, DatesAreSavedAndComeBackWithThePatientType) {
    ShowWith({{1, "D001"}, {2, "D002"}}, [this](lookup::frmDoctorServices& f) {
        // Typed without leading zeros; Stored formats the date it reads, so it is expected as
        // 03/01/2024.
        Type(f, 0, 1, "3/1/2024");
        int enter = ui::vbKeyReturn;
        // Enter on the last filled row adds a row and moves to it, taking the box along. That is
        // why the next date can be put into the box without clicking a cell.
        f.txtDate(0).KeyPress(enter);
        EXPECT_EQ(f.grdDoctor(0).Rows(), 3);
        EXPECT_EQ(f.grdDoctor(0).Row(), 2);
        f.txtDate(0).Text("03/08/2024");
        Type(f, 1, 1, "03/02/2024");
        // The list counts from 0 and the stored group from 1, so index 1 is kept as group 2. The
        // one choice applies to every doctor of the claim.
        f.cmbPatientType.ListIndex(1);
        f.cmdSave.Click();
    });
    EXPECT_EQ(Stored("D001"), (std::vector<std::string>{"1=03/01/2024/2", "2=03/08/2024/2"}));
    EXPECT_EQ(Stored("D002"), (std::vector<std::string>{"1=03/02/2024/2"}));

    // Opened again: the dates and the type come back; a changed date replaces the one under its number.
    ShowWith({{1, "D001"}, {2, "D002"}}, [this](lookup::frmDoctorServices& f) {
        EXPECT_EQ(f.cmbPatientType.Text(), "CHEMOTHERAPY");
        EXPECT_EQ(f.grdDoctor(0).TextMatrix(2, 1), "03/08/2024");
        Type(f, 0, 2, "03/09/2024");
        // Index 2 becomes group 3, also on the dates nobody touched: D002 keeps 03/02/2024 but
        // changes from group 2 to 3.
        f.cmbPatientType.ListIndex(2);
        f.cmdSave.Click();
    });
    EXPECT_EQ(Stored("D001"), (std::vector<std::string>{"1=03/01/2024/3", "2=03/09/2024/3"}));
    EXPECT_EQ(Stored("D002"), (std::vector<std::string>{"1=03/02/2024/3"}));
}

// The claim, the doctor and the order number make the key. The second call repeats all three, so
// its date and group replace the first instead of adding a row.
TEST_F(DoctorServices, SaveProcedureKeepsOneDatePerKey) {
    conn->Execute("Medicare..Medic_SaveOPServices '24990001','03/01/2024','1','D001','1'");
    conn->Execute("Medicare..Medic_SaveOPServices '24990001','03/05/2024','1','D001','2'");
    EXPECT_EQ(Stored("D001"), (std::vector<std::string>{"1=03/05/2024/2"}));
    // A text that cannot be read as a date has to raise an error, not end up as some stored value.
    EXPECT_THROW(conn->Execute("Medicare..Medic_SaveOPServices '24990001','NOT A DATE','2','D001','1'"),
                 db::Error);
}

TEST_F(DoctorServices, ATextThatIsNoDateStopsTheWholeSave) {
    Seed("INSERT INTO tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) VALUES "
         "('24990001', 'D001', 1, '2024-03-01 00:00:00', 1);");
    ShowWith({{1, "D001"}, {2, "D002"}}, [this](lookup::frmDoctorServices& f) {
        // A good date on the first tab, changed from 03/01/2024. It must not reach the table
        // either, so all tabs have to be checked before the first write.
        Type(f, 0, 1, "03/04/2024");
        // The day is the digit 3 followed by the letter O. The message counts doctors from 1, so
        // tab 1 is reported as Doctor 2.
        Type(f, 1, 1, "03/3O/2024");
        desk.ExpectMsgBox("\"03/3O/2024\" in row 1 of Doctor 2 is not a date. Nothing was saved.", ui::vbOK,
                          "MESSAGE");
        f.cmdSave.Click();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_EQ(f.SSTab.Tab(), 1);
        f.cmdCancel.Click();
    });
    EXPECT_EQ(Stored("D001"), (std::vector<std::string>{"1=03/01/2024/1"}));
}

// Delete takes the date off the grid; the table follows at Save (the rest renumbered from 1), and Cancel
// brings the deleted date back.
TEST_F(DoctorServices, DeleteIsStoredBySaveAndUndoneByCancel) {
    // The order numbers 1, 3 and 4 have a gap on purpose: they fill grid rows 1, 2 and 3, so a row
    // number and a stored number are not the same thing.
    Seed("INSERT INTO tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) VALUES "
         "('24990001', 'D001', 1, '2024-03-01 00:00:00', 1), ('24990001', 'D001', 3, '2024-03-03 00:00:00', 1), "
         "('24990001', 'D001', 4, '2024-03-04 00:00:00', 1);");
    const std::vector<std::string> stored{"1=03/01/2024/1", "3=03/03/2024/1", "4=03/04/2024/1"};
    ShowWith({{1, "D001"}}, [&](lookup::frmDoctorServices& f) {
        ASSERT_EQ(f.grdDoctor(0).Rows(), 4);
        f.grdDoctor(0).Row(2); // the date stored under 3
        f.cmdDelete(0).Click();
        EXPECT_FALSE(f.txtDate(0).Visible());
        EXPECT_EQ(f.grdDoctor(0).Rows(), 3);
        EXPECT_EQ(f.grdDoctor(0).TextMatrix(2, 1), "03/04/2024");
        EXPECT_EQ(Stored("D001"), stored) << "nothing is stored before Save";
        f.cmdCancel.Click();
    });
    EXPECT_EQ(Stored("D001"), stored) << "Cancel keeps every stored date";
    ShowWith({{1, "D001"}}, [&](lookup::frmDoctorServices& f) {
        ASSERT_EQ(f.grdDoctor(0).Rows(), 4) << "the date deleted and cancelled is back";
        f.grdDoctor(0).Row(2);
        f.cmdDelete(0).Click();
        // Row 2 again, because the first delete moved 03/04/2024 up into it. Only 03/01/2024 is
        // left after the second.
        f.grdDoctor(0).Row(2);
        f.cmdDelete(0).Click();
        EXPECT_EQ(f.grdDoctor(0).Rows(), 2);
        f.cmdSave.Click();
    });
    EXPECT_EQ(Stored("D001"), (std::vector<std::string>{"1=03/01/2024/1"}));
    // The last date of a doctor: the grid keeps its one row, emptied, and Save leaves him no date.
    ShowWith({{1, "D001"}}, [&](lookup::frmDoctorServices& f) {
        f.grdDoctor(0).Row(1);
        f.cmdDelete(0).Click();
        EXPECT_EQ(f.grdDoctor(0).Rows(), 2);
        EXPECT_EQ(f.grdDoctor(0).TextMatrix(1, 1), "");
        f.cmdSave.Click();
    });
    EXPECT_EQ(Stored("D001"), std::vector<std::string>{});
}

// The entry window's grid holds sixteen doctors: each gets a tab, and the dates of the last are kept.
TEST_F(DoctorServices, EveryDoctorOfAFullGridHasATab) {
    // Codes D01 to D16, padded to two digits, one in each doctor row of the opener.
    std::vector<std::pair<int, std::string>> doctors;
    for (int r = 1; r <= 16; ++r)
        doctors.push_back({r, "D" + std::string(r < 10 ? "0" : "") + std::to_string(r)});
    ShowWith(doctors, [this](lookup::frmDoctorServices& f) {
        ASSERT_EQ(f.SSTab.Tabs(), 16);
        for (int k = 0; k < 16; ++k) {
            EXPECT_TRUE(f.SSTab.TabEnabled(k)) << k;
            EXPECT_EQ(f.SSTab.TabCaption(k), "Doctor " + std::to_string(k + 1));
        }
        EXPECT_EQ(f.geDoctors1.TextMatrix(10, 1), "D10");
        EXPECT_EQ(f.geDoctors1.TextMatrix(16, 1), "D16");
        // Tab 9 is the tenth doctor and tab 15 the sixteenth, so the dates must be stored under
        // D10 and D16.
        Type(f, 9, 1, "03/10/2024");
        Type(f, 15, 1, "03/16/2024");
        f.cmdSave.Click();
    });
    EXPECT_EQ(Stored("D10"), (std::vector<std::string>{"1=03/10/2024/1"}));
    EXPECT_EQ(Stored("D16"), (std::vector<std::string>{"1=03/16/2024/1"}));
    // Ten doctors: tabs 1 to 10, the others off.
    doctors.resize(10);
    ShowWith(doctors, [](lookup::frmDoctorServices& f) {
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(f.SSTab.TabEnabled(k), k < 10) << k;
        // The date saved for D10 in the first visit is read back on the last tab that is still on.
        EXPECT_EQ(f.grdDoctor(9).TextMatrix(1, 1), "03/10/2024");
        f.cmdCancel.Click();
    });
}

TEST_F(DoctorServices, EmptiedAndLeftRowsGoAndTheRestIsRenumbered) {
    Seed("INSERT INTO tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, GroupNum) VALUES "
         "('24990001', 'D001', 1, '2024-03-01 00:00:00', 1), ('24990001', 'D001', 2, '2024-03-02 00:00:00', 1), "
         "('24990001', 'D001', 3, '2024-03-03 00:00:00', 1);");
    ShowWith({{1, "D001"}}, [this](lookup::frmDoctorServices& f) {
        // Emptying the box alone does not remove the row; leaving it with the arrow key does, and
        // the date below moves up.
        Type(f, 0, 2, "");
        int down = ui::vbKeyDown;
        f.txtDate(0).KeyDown(down, 0);
        EXPECT_EQ(f.grdDoctor(0).Rows(), 3) << "the emptied row left is removed";
        EXPECT_EQ(f.grdDoctor(0).TextMatrix(f.grdDoctor(0).Row(), 1), "03/03/2024");
        int enter = ui::vbKeyReturn;
        f.grdDoctor(0).Row(1);
        Type(f, 0, 1, "");
        f.txtDate(0).KeyPress(enter); // Enter on an empty date adds nothing
        EXPECT_EQ(f.grdDoctor(0).Rows(), 3);
        // The emptied first row is filled again before Save, so two dates remain, and the one
        // stored under 3 is written under 2.
        Type(f, 0, 1, "03/01/2024");
        f.cmdSave.Click();
    });
    EXPECT_EQ(Stored("D001"), (std::vector<std::string>{"1=03/01/2024/1", "2=03/03/2024/1"}));
}

TEST_F(DoctorServices, EnterExtendsAGridToFortyRows) {
    ShowWith({{1, "D001"}}, [this](lookup::frmDoctorServices& f) {
        Type(f, 0, 1, "03/01/2024");
        // The grid starts with one date row, so 39 Enters bring it to 40 and the last six add
        // nothing. Each pass types a date, since Enter on an empty row would not extend the grid.
        for (int r = 1; r <= 45; ++r) {
            int enter = ui::vbKeyReturn;
            f.txtDate(0).KeyPress(enter);
            f.txtDate(0).Text("03/01/2024");
        }
        // Forty date rows and the heading.
        EXPECT_EQ(f.grdDoctor(0).Rows(), 41);
        f.cmdCancel.Click();
    });
}

TEST_F(DoctorServices, AnUnsavedClaimKeepsNoDates) {
    // Two forms of a claim without a number: the word NEW and a text of blanks only.
    for (const char* id : {"NEW", "  "}) {
        ShowWith(
            {{1, "D001"}},
            [this](lookup::frmDoctorServices& f) {
                Type(f, 0, 1, "03/01/2024");
                desk.ExpectMsgBox("Please save the claim first. The dates of the doctors' services are kept under "
                                  "its admission number.",
                                  ui::vbOK, "MESSAGE");
                f.cmdSave.Click();
                // The refused Save leaves the window open, so it has to be closed here.
                f.cmdCancel.Click();
            },
            id);
    }
    // The empty text is searched too, in case the blanks were trimmed before a write.
    EXPECT_EQ(Scalar("select count(*) from tbMedicOutDischarges where IDNum in ('NEW', '', '  ')"), "0");
}

// ---- Update Order -----------------------------------------------------------------------------------------

class DoctorType : public testsupport::WindowFixture<lookup::frmDoctorType> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        // Types P, S and A correspond to orders 1, 2 and 3, and the list is expected in that
        // order. The fees all differ, so a test can tell which row a type ended up on, and the
        // empty discharge date stands for a patient still confined.
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099001', 'CRUZ', 'ANA', 'REYES', '1980-05-01 00:00:00.000', 'F');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('24990001', '099001', "
             "'2024-03-01 08:00:00.000', NULL, '099001');"
             "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES "
             "('24990001', 'D001', 'P', 5000, 4000), ('24990001', 'D003', 'S', 8000, 6400), "
             "('24990001', 'D002', 'A', 3000, 2400);");
    }
    // Shows the window on the seeded claim while act plays the clerk. Tests read Updated from the
    // same window after it has closed.
    void ShowOn(const std::function<void(lookup::frmDoctorType&)>& act) {
        desk.OnModal<lookup::frmDoctorType>("frmDoctorType", act);
        Window().IdNum = kClaim;
        Window().Show(ui::vbModal);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // Meant for a doctor with a single row on the claim; with two roles the code alone would match
    // both rows.
    std::string TypeOf(const std::string& doctor) {
        return Scalar("select DocType from tbMedDoctors where IDNum = '24990001' and DocCode = '" + doctor + "'");
    }
};

// Orders run through P, S and A and then start over with the next rank: 10 gives (10 - 1) mod 3 =
// 0, a P, and (10 - 1) / 3 + 1 = 4, hence P4. Rank 1 is written without its number. The text must
// match exactly, so "01" and " 1" stand for nothing.
TEST_F(DoctorType, OrderNumbersStandForTypes) {
    const std::pair<const char*, const char*> cases[] = {{"1", "P"},  {"2", "S"},   {"3", "A"},  {"4", "P2"},
                                                         {"10", "P4"}, {"12", "A4"}, {"13", ""},  {"01", ""},
                                                         {" 1", ""},   {"", ""}};
    for (const auto& [order, type] : cases)
        EXPECT_EQ(lookup::frmDoctorType::TypeOfOrder(order), type) << "[" << order << "]";
}

TEST_F(DoctorType, ListsTheDoctorsAndStoresTheNewOrder) {
    ShowOn([this](lookup::frmDoctorType& f) {
        EXPECT_EQ(f.txtPatientName.Text(), " CRUZ, ANA REYES");
        EXPECT_EQ(f.txtIDNum.Text(), " 24990001");
        EXPECT_EQ(f.txtDcrDate.Text(), "") << "still confined";
        ui::ListGrid& g = f.grdOrder;
        ASSERT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.TextMatrix(0, 5), "Order");
        EXPECT_EQ(g.TextMatrix(1, 0), " 1");
        EXPECT_EQ(g.TextMatrix(2, 1), "D003");
        EXPECT_EQ(g.TextMatrix(2, 5), "2");
        EXPECT_EQ(g.TextMatrix(3, 1), "D002");
        EXPECT_EQ(g.TextMatrix(3, 5), "3");
        EXPECT_EQ(g.TextMatrix(0, 7), "Role");
        EXPECT_EQ(g.TextMatrix(1, 7), "Physician 1");
        EXPECT_EQ(g.TextMatrix(2, 7), "Surgeon 1");
        EXPECT_EQ(g.TextMatrix(3, 7), "Anesthesiologist 1");
        // The clerk makes the surgeon the second physician: Enter in the Order cell keeps the text, and the
        // role shows what the order makes of him.
        g.Row(2);
        // Moving to the Order column is enough to bring up the entry box, without a click.
        g.Col(5);
        EXPECT_TRUE(f.txtEntry.Visible());
        f.txtEntry.Text("4");
        int enter = ui::vbKeyReturn;
        f.txtEntry.KeyPress(enter);
        EXPECT_EQ(g.TextMatrix(2, 5), "4");
        EXPECT_EQ(g.TextMatrix(2, 7), "Physician 2, was Surgeon 1");
        EXPECT_EQ(g.Col(), 6);
        // Typed and left with an arrow key: taken as Enter takes it, the box going on to the row above.
        g.Row(3);
        g.Col(5);
        ASSERT_TRUE(f.txtEntry.HasFocus());
        // The key replaces the 3 already in the box instead of following it. Order 9 is the third
        // rank of the third role, A3.
        f.Type("9");
        f.PressKey(ui::vbKeyUp);
        EXPECT_EQ(g.TextMatrix(3, 5), "9");
        EXPECT_EQ(g.TextMatrix(3, 7), "Anesthesiologist 3, was Anesthesiologist 1");
        EXPECT_EQ(g.Row(), 2);
        // Typed and given up with Esc: the order stays as it was, and the box hides.
        f.Type("5");
        EXPECT_EQ(f.txtEntry.Text(), "5");
        f.PressKey(ui::vbKeyEscape);
        EXPECT_FALSE(f.txtEntry.Visible());
        EXPECT_EQ(g.TextMatrix(2, 5), "4");
        EXPECT_TRUE(f.IsLoaded()) << "the first Esc gives the typing up, not the window";
        // Only D003 is listed. D002 goes from order 3 to 9 but remains an anesthesiologist, so the
        // question leaves him out.
        desk.ExpectMsgBox("These doctors change their role:\nO'NEIL-PEÑA, RAMON GARCIA: Surgeon 1 becomes "
                          "Physician 2\n\nUpdate the order?",
                          ui::vbYes, "Update Doctor Type");
        f.cmdUpdate.Click();
    });
    EXPECT_TRUE(Window().Updated);
    EXPECT_EQ(TypeOf("D001"), "P");
    EXPECT_EQ(TypeOf("D003"), "P2");
    EXPECT_EQ(TypeOf("D002"), "A3");
}

// A change of role is named, and No (the default) stores nothing and keeps the window open; a change of
// rank within the role asks nothing.
TEST_F(DoctorType, AChangeOfRoleIsStoredOnlyWhenTheClerkAgrees) {
    ShowOn([this](lookup::frmDoctorType& f) {
        // Written straight into the cells, passing by the entry box, since only what Update makes
        // of the orders matters here.
        f.grdOrder.TextMatrix(1, 5, "2"); // the physician made the surgeon
        f.grdOrder.TextMatrix(2, 5, "1"); // and the surgeon the physician
        desk.ExpectMsgBox("These doctors change their role:\nDELA CRUZ, JUAN MERCADO: Physician 1 becomes Surgeon "
                          "1\nO'NEIL-PEÑA, RAMON GARCIA: Surgeon 1 becomes Physician 1\n\nUpdate the order?",
                          ui::vbNo, "Update Doctor Type");
        f.cmdUpdate.Click();
        EXPECT_TRUE(f.IsLoaded());
        // Order 4 is P2 and order 2 is S, so both doctors keep the roles they were stored with. No
        // message box is announced for this second Update.
        f.grdOrder.TextMatrix(1, 5, "4");
        f.grdOrder.TextMatrix(2, 5, "2");
        f.cmdUpdate.Click(); // a physician stays a physician: no question
        EXPECT_FALSE(f.IsLoaded());
    });
    EXPECT_TRUE(Window().Updated);
    EXPECT_EQ(TypeOf("D001"), "P2");
    EXPECT_EQ(TypeOf("D003"), "S");
}

// One doctor as physician and surgeon: each line renumbers its own row, also when the two trade places.
TEST_F(DoctorType, ADoctorInTwoRolesKeepsBothRows) {
    // Now two rows share the code D001 and differ only in type, so the code alone no longer picks
    // out a row.
    Seed("UPDATE tbMedDoctors SET DocCode = 'D001' WHERE IDNum = '24990001' AND DocType = 'S'");
    ShowOn([this](lookup::frmDoctorType& f) {
        ASSERT_EQ(f.grdOrder.TextMatrix(2, 1), "D001");
        // The trade is the hard case: updating by doctor and type in turn would make P into S
        // first, and the step from S to P would then catch both rows.
        f.grdOrder.TextMatrix(1, 5, "2");
        f.grdOrder.TextMatrix(2, 5, "1");
        desk.ExpectMsgBox("These doctors change their role:\nDELA CRUZ, JUAN MERCADO: Physician 1 becomes Surgeon "
                          "1\nDELA CRUZ, JUAN MERCADO: Surgeon 1 becomes Physician 1\n\nUpdate the order?",
                          ui::vbYes, "Update Doctor Type");
        f.cmdUpdate.Click();
    });
    // The fees follow their rows: 5000 was the physician's, 8000 the surgeon's.
    auto fee = [this](const char* type) {
        return rt::Val(Scalar("select ActualPF from tbMedDoctors where IDNum = '24990001' and DocCode = 'D001' and "
                              "DocType = '" +
                              std::string(type) + "'"));
    };
    // The former surgeon's row now has type P and still carries its 8000: the types moved, the
    // fees did not.
    EXPECT_EQ(fee("P"), 8000);
    EXPECT_EQ(fee("S"), 5000);
    EXPECT_EQ(Scalar("select count(*) from tbMedDoctors where IDNum = '24990001' and DocCode = 'D001'"), "2");
}

TEST_F(DoctorType, OrdersThatStandForNoTypeOrTwiceAreRefused) {
    struct Case {
        const char* order;
        const char* message;
    };
    // All cases change row 2, D003. The 13 lies past the last order, the empty text is no order,
    // and 3 is already held by D002 in row 3.
    const Case cases[] = {
        {"13", "Unable to update. Please enter an order from 1 to 12 for O'NEIL-PEÑA, RAMON GARCIA (row 2)."},
        {"", "Unable to update. Please enter an order from 1 to 12 for O'NEIL-PEÑA, RAMON GARCIA (row 2)."},
        {"3", "Unable to update. Order 3 is given to more than one doctor."},
    };
    for (const Case& c : cases) {
        ShowOn([&](lookup::frmDoctorType& f) {
            f.grdOrder.TextMatrix(2, 5, c.order);
            desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
            f.cmdUpdate.Click();
            EXPECT_TRUE(f.IsLoaded());
            f.cmdCancel.Click();
        });
        // A refused update stores nothing, so the next case starts again from the seeded types.
        EXPECT_FALSE(Window().Updated) << c.order;
        EXPECT_EQ(TypeOf("D003"), "S") << c.order;
        EXPECT_EQ(TypeOf("D002"), "A") << c.order;
    }
}

// ---- Inclusive dates ---------------------------------------------------------------------------------------

using InclusiveDates = testsupport::WindowFixture<lookup::frmDoctorInclusiveDates>;

TEST_F(InclusiveDates, CopiesTheDoctorsAsTheServicesWindowDoes) {
    OpenerGrid opener;
    opener.Load();
    // The doctor sits in row 2 with row 1 empty, so the copy has to close the gap and list D002
    // first.
    opener.Fill({{2, "D002"}});
    auto& w = Window();
    w.IdNum = "24000098";
    w.GrdDoctors = &opener.geDoctors;
    // Loaded without being shown: the test calls the window's own steps directly and needs no
    // modal action.
    w.Load();
    EXPECT_EQ(w.Caption(), "Form1");
    EXPECT_EQ(w.SSTab.Tabs(), 4);
    // Called before SetGrid, and the copy is checked only after both have run.
    w.geDoctor_Init();
    w.SetGrid();
    EXPECT_EQ(w.geDoctors1.Rows(), 17) << "the services window's working copy: a row for each of its tabs";
    EXPECT_EQ(w.geDoctors1.TextMatrix(1, 0), "Physician 1");
    EXPECT_EQ(w.geDoctors1.TextMatrix(1, 1), "D002");
}

} // namespace
} // namespace lookuptest
