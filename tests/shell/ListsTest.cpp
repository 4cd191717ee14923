// The main window's five patient lists: their contents and filters over a small hospital of their own,
// the search box and Auto Search, the selected admission per tab, the row marks and the list events.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ListColors.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"

namespace {

using Ids = std::set<std::string>;
using shell::frmMedicare;

using shelltest::kLightBlue, shelltest::kPaleBlue, shelltest::kLightRed, shelltest::kYellow;

// The demo's users and member types, with patients of this file's own instead of the demo's.
void SeedHospital(db::Connection& c) {
    for (const char* t : {"patient_data.tbMaster", "patient_data.tbPatient", "patient_data.tbPatient2",
                          "patient_data.tbOutPatient", "tbMedPatient", "tbMedActual", "tbMedComputedLog",
                          "tbMedCM", "tbMedPayment", "tbMedForm1"})
        testsupport::Seed(c, std::string("DELETE FROM ") + t);
    testsupport::Seed(c, R"(
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES
    ('H1', 'O''BRIEN', 'JOHN', 'REYES', '1968-07-21 00:00:00', 'M'),
    ('H2', 'PEÑARANDA', 'LOURDES', '', '1990-11-03 00:00:00', 'F'),
    ('H3', 'CRUZ', 'ANA', 'LIM', '1975-01-05 00:00:00', 'F'),
    ('H4', 'REYES', 'JOSE', 'DIZON', '1962-09-30 00:00:00', 'M');
INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, IsHemodialysis, IsChemo,
                                    IsRadiotherapy) VALUES
    ('24000001', 'H1', '2024-03-05 08:00:00', NULL, 'H1', 1, 0, 0),
    ('24000002', 'H2', '2024-03-06 08:00:00', NULL, 'H2', 0, 0, 1),
    ('23000010', 'H3', '2023-01-01 08:00:00', '2023-01-04 08:00:00', 'H3', 0, 0, 0),
    ('24000020', 'H3', '2024-02-01 08:00:00', '2024-02-05 08:00:00', 'H3', 0, 0, 0),
    ('24000030', 'H4', '2024-01-10 08:00:00', '2024-01-12 08:00:00', 'H4', 0, 0, 0),
    ('24000040', 'H1', '2023-05-01 08:00:00', '2023-05-03 08:00:00', 'H1', 0, 0, 0);
INSERT INTO patient_data.tbPatient2 (IDNum, PackageID) VALUES ('24000001', '101');
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, IsHemodialysis, IsChemo, IsRadiotherapy)
VALUES
    ('24000501B', 'H2', '2024-03-01 08:00:00', NULL, 0, 1, 0),
    ('P24000502', 'H4', '2024-02-02 08:00:00', '2024-02-02 10:00:00', 0, 0, 0);
INSERT INTO tbMedForm1 (Idnum, Form1User) VALUES ('24000002', 'CLERK');
INSERT INTO tbMedActual (IDNum, UserID) VALUES ('24000030', 'CLERK'), ('24000020', 'CLERK'),
    ('24000501B', 'SUPER'), ('24000040', 'CLERK');
INSERT INTO tbMedComputedLog (IDNum, UserID, TransDate) VALUES
    ('24000030', 'CLERK', strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    ('24000020', 'CLERK', '2024-02-10 08:00:00'), ('24000501B', 'SUPER', '2024-03-02 08:00:00'),
    ('24000040', 'CLERK', '2023-05-20 08:00:00');
INSERT INTO tbMedCM (IDNum) VALUES ('24000030'), ('24000020');
INSERT INTO tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, isFiled, TagTransmittal, TransDate,
                          TransmittalNum, TransUserID, PaymentDenied, istagrth, AdmDate, DcrDate) VALUES
    ('24000030', 'H4', 'M4', '1', 0, 0, NULL, NULL, NULL, 0, 0, NULL, NULL),
    ('24000020', 'H3', 'M3', '1', 1, 0, NULL, NULL, NULL, 0, 0, NULL, NULL),
    ('24000501B', 'H2', 'M2', '1', 0, 1, '2024-03-05 00:00:00', NULL, NULL, 0, 0, NULL, NULL),
    ('24000040', 'H1', 'M1', '1', 1, 1, '2023-06-10 00:00:00', 'T2023-1', 'SUPER', 1, 0, NULL, NULL),
    ('24000050D', 'H3', 'M3', '2', 0, 0, NULL, NULL, NULL, 0, 0, '2024-01-03 00:00:00', '2024-01-06 00:00:00');
INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount) VALUES ('24000040', 1, 'OR1', 100);
)");
}

class Lists : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Forms::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
        SeedHospital(*conn);
        auto& s = app::Shared();
        s.CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
        s.ClassMedicareObject = std::make_unique<suite::ClaimObject>();
        ASSERT_TRUE(s.ClassMedicareObject->Connect(conn->ConnectionString()));
        s.MedicareTypeList = std::make_unique<suite::MedicareType>();
        ASSERT_TRUE(s.MedicareTypeList->Connect(conn->ConnectionString()));
        frm = &ui::Forms::Get<frmMedicare>();
        frm->Show();
    }
    void TearDown() override {
        ui::Forms::Reset();
        app::ResetShared();
        shell::WindowCatalogue::Reset();
    }

    // Shows a tab as a person does, by its button above the lists.
    void Tab(int tab) {
        ui::StyledButton* b[] = {&frm->vkCommand1, &frm->vkCommand2, &frm->vkCommand3, &frm->vkCommand4,
                                 &frm->vkCommand5};
        ASSERT_TRUE(b[tab]->UserClick());
    }
    // The texts of one column of a list's data rows.
    static Ids Column(const ui::ListGrid& g, int col) {
        Ids ids;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, col).empty()) ids.insert(g.TextMatrix(r, col));
        return ids;
    }
    // Opens a list with every patient type and clicks the row of the number.
    bool ClickRowOfEveryKind(int tab, int idColumn, const std::string& id) {
        Tab(tab);
        if (tab == 3) frm->optInOut(0).Value(false), frm->optInOut(1).Value(false);
        if (tab == 4) frm->optPT(0).Value(false), frm->optPT(1).Value(false), frm->optPT(2).Value(false);
        frm->LoadLists(tab);
        auto& g = frm->flexMSHList(tab);
        const int r = RowOf(g, idColumn, id);
        return r > 0 && g.UserClickCell(r, 0);
    }
    static int RowOf(const ui::ListGrid& g, int col, const std::string& text) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col) == text) return r;
        return -1;
    }
    static std::optional<ui::Color> Back(const ui::ListGrid& g, int row, int col = 0) {
        return g.Cell(row, col).backColor;
    }

    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();
    ui::ScriptedDesktop desk;
    frmMedicare* frm = nullptr;
};

// ---- Contents and filters ---------------------------------------------------------------------------

TEST_F(Lists, NothingIsLoadedUntilTheUserSearches) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(frm->flexMSHList(i).Rows(), 2) << i;
        EXPECT_TRUE(frm->cmdSearch(i).Enabled()) << i;
        EXPECT_EQ(frm->txtSearch(i).Text(), "") << i;
    }
    EXPECT_FALSE(frm->mnuAutoSearch.Checked());
    EXPECT_TRUE(frm->optCurrent.Value());
    EXPECT_TRUE(frm->optAll(0).Value() && frm->optAll(1).Value() && frm->optAll(2).Value());
    EXPECT_TRUE(frm->optInOut(0).Value());
    EXPECT_EQ(frm->chkRecent.Value(), ui::vbChecked);
    EXPECT_TRUE(frm->optPT(0).Value());
    EXPECT_EQ(frm->cmbType.Text(), "ALL");
    EXPECT_EQ(frm->chkWithPayments.Value(), ui::vbUnchecked);
    EXPECT_TRUE(frm->frmMain(0).Enabled());
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(frm->frmMain(i).Enabled()) << i;
}

TEST_F(Lists, EachTabShowsItsCasesWithTheDefaultFilters) {
    struct Case {
        int tab;
        int idColumn;
        Ids ids;
        std::string firstLabel, lastLabel;
    } cases[] = {
        {0, 4, {"24000001", "24000002"}, "Patient Name", "Admission #"},
        {1, 1, {"24000501B"}, "Patient Name", "Birth Date"},
        {2, 2, {"H1", "H3", "H4"}, "Patient Name", "Admission Number"},
        {3, 1, {"24000030"}, "Patient Name", "Computed by"},
        {4, 4, {"24000040"}, "Patient Name", "Refiled"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tab);
        Tab(k.tab);
        ASSERT_TRUE(frm->cmdSearch(k.tab).UserClick());
        const auto& g = frm->flexMSHList(k.tab);
        EXPECT_EQ(Column(g, k.idColumn), k.ids);
        EXPECT_EQ(rt::Trim(g.TextMatrix(0, 0)), k.firstLabel);
        EXPECT_EQ(rt::Trim(g.TextMatrix(0, static_cast<int>(k.tab == 3 ? 4 : g.Cols() - 1))), k.lastLabel);
        EXPECT_FALSE(frm->cmdSearch(k.tab).Enabled());
        EXPECT_EQ(ui::desktop().StatusText(1), "");
    }
    // What the rows show (a list the clerk left is read again when he comes back to it).
    Tab(0);
    const auto& inPatients = frm->flexMSHList(0);
    int r = RowOf(inPatients, 4, "24000001");
    EXPECT_EQ(inPatients.TextMatrix(r, 0), "O'BRIEN, JOHN REYES");
    EXPECT_EQ(inPatients.TextMatrix(r, 1), "03/05/2024");
    EXPECT_EQ(inPatients.TextMatrix(r, 2), "");
    EXPECT_EQ(inPatients.TextMatrix(r, 3), "H1");
    Tab(2);
    const auto& discharged = frm->flexMSHList(2);
    r = RowOf(discharged, 2, "H3");
    EXPECT_EQ(discharged.TextMatrix(r, 0), "CRUZ, ANA LIM");
    EXPECT_EQ(discharged.TextMatrix(r, 1), "01/05/1975");
    EXPECT_EQ(discharged.TextMatrix(r, 3), "24000020"); // the last discharge
}

TEST_F(Lists, FiltersAndSearchTextsChooseTheRows) {
    struct Case {
        const char* what;
        int tab;
        std::function<void(frmMedicare&)> set;
        int idColumn;
        Ids ids;
    } cases[] = {
        {"in-patient by name", 0, [](frmMedicare& f) { f.txtSearch(0).Text("PEÑ"); }, 4, {"24000002"}},
        {"in-patient by number", 0, [](frmMedicare& f) { f.txtSearch(0).Text("24000001"); }, 4, {"24000001"}},
        {"a typed quote is a blank", 0, [](frmMedicare& f) { f.txtSearch(0).Text("O B"); }, 4, {"24000001"}},
        {"out-patient past", 1, [](frmMedicare& f) { f.optPast.Value(true); }, 1, {"P24000502"}},
        {"out-patient number gets its B",
         1,
         [](frmMedicare& f) { f.txtSearch(1).Text("24000501"); },
         1,
         {"24000501B"}},
        {"out-patient female", 1, [](frmMedicare& f) { f.optFemale(0).Value(true); }, 1, {"24000501B"}},
        {"out-patient male", 1, [](frmMedicare& f) { f.optMale(0).Value(true); }, 1, {}},
        {"discharge male", 2, [](frmMedicare& f) { f.optMale(1).Value(true); }, 2, {"H1", "H4"}},
        {"discharge by hospital number", 2, [](frmMedicare& f) { f.txtSearch(2).Text("H3"); }, 2, {"H3"}},
        {"computed, all days",
         3,
         [](frmMedicare& f) { f.chkRecent.Value(ui::vbUnchecked); },
         1,
         {"24000030", "24000020"}},
        {"computed out-patients",
         3,
         [](frmMedicare& f) {
             f.chkRecent.Value(ui::vbUnchecked);
             f.optInOut(1).Value(true);
         },
         1,
         {"24000501B"}},
        {"computed female",
         3,
         [](frmMedicare& f) {
             f.chkRecent.Value(ui::vbUnchecked);
             f.optFemale(2).Value(true);
         },
         1,
         {"24000020"}},
        {"computed by number",
         3,
         [](frmMedicare& f) {
             f.chkRecent.Value(ui::vbUnchecked);
             f.txtSearch(3).Text(" 2400002");
         },
         1,
         {"24000020"}},
        {"posted direct filers", 4, [](frmMedicare& f) { f.optPT(2).Value(true); }, 4, {"24000050D"}},
        {"posted member type 2",
         4,
         [](frmMedicare& f) {
             f.optPT(2).Value(true);
             f.cmbType.ListIndex(2);
         },
         4,
         {"24000050D"}},
        {"posted member type 1 of direct filers",
         4,
         [](frmMedicare& f) {
             f.optPT(2).Value(true);
             f.cmbType.ListIndex(1);
         },
         4,
         {}},
        {"posted with payments",
         4,
         [](frmMedicare& f) { f.chkWithPayments.Value(ui::vbChecked); },
         4,
         {"24000040"}},
        {"posted out-patients", 4, [](frmMedicare& f) { f.optPT(1).Value(true); }, 4, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Tab(k.tab);
        k.set(*frm);
        frm->LoadLists(k.tab);
        EXPECT_EQ(Column(frm->flexMSHList(k.tab), k.idColumn), k.ids);
        // Back to the defaults for the next case.
        frm->txtSearch(k.tab).Text("");
        frm->optCurrent.Value(true);
        for (int i = 0; i < 3; ++i)
            frm->optAll(i).Value(true);
        frm->optInOut(0).Value(true);
        frm->chkRecent.Value(ui::vbChecked);
        frm->optPT(0).Value(true);
        frm->cmbType.ListIndex(0);
        frm->chkWithPayments.Value(ui::vbUnchecked);
    }
}

TEST_F(Lists, AnEmptySourceLeavesTheHeaderAndOneEmptyRow) {
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        Tab(tab);
        frm->txtSearch(tab).Text("ZZZ");
        frm->LoadLists(tab);
        const auto& g = frm->flexMSHList(tab);
        EXPECT_EQ(g.Rows(), 2);
        EXPECT_EQ(rt::Trim(g.TextMatrix(0, 0)), "Patient Name");
        for (int c = 0; c < g.Cols(); ++c)
            EXPECT_EQ(g.TextMatrix(1, c), "");
    }
    // The empty Discharge list asks for the confinements of no patient.
    EXPECT_EQ(frm->flexMSHSubList.Rows(), 2);
    EXPECT_EQ(rt::Trim(frm->flexMSHSubList.TextMatrix(0, 3)), "Admission Number");
    // Nothing to select: every tab's selected admission is empty.
    EXPECT_EQ(frm->GetIDNUM(), "");
}

// ---- What the lists send ----------------------------------------------------------------------------

// Records the arguments the next calls of a procedure receive (a bare number arrives as a number, a quoted
// one as text), then runs the real procedure.
class Recorder {
public:
    explicit Recorder(std::string name) : name_(std::move(name)), real_(*db::FindProcedure(name_)) {
        db::RegisterProcedure(name_, [this](db::Engine& e, const db::ProcArgs& a) {
            calls.push_back(a);
            return real_(e, a);
        });
    }
    ~Recorder() { db::RegisterProcedure(name_, real_); }
    std::vector<db::ProcArgs> calls;

private:
    std::string name_;
    db::Procedure real_;
};

TEST_F(Lists, TheComputedListSendsItsCodesQuoted) {
    Recorder byId("Medic_PatientComputedListInOutByID"), byName("Medic_PatientComputedInOutList");
    Tab(3);
    frm->txtSearch(3).Text("120");
    frm->optMale(2).Value(true);
    frm->LoadLists(3);
    ASSERT_EQ(byId.calls.size(), 1u);
    EXPECT_TRUE(byName.calls.empty());
    const std::vector<std::string> want{"120", "2", "1", "1"};
    ASSERT_EQ(byId.calls[0].size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(byId.calls[0][i].AsText()) << i; // every argument between quotes
        EXPECT_EQ(byId.calls[0][i].Text(), want[i]) << i;
    }
    // A name, an empty text, a blank before a letter and a lone "P" take the list without "ByID".
    for (const char* text : {"CRUZ", "", " C", "P"}) {
        frm->txtSearch(3).Text(text);
        frm->LoadLists(3);
    }
    EXPECT_EQ(byName.calls.size(), 4u);
    EXPECT_EQ(byName.calls[2][0].Text(), " C");
    // The out-patient counter's "P..." numbers, whole or partly typed, are numbers.
    for (const char* text : {"P24000521", "p2400"}) {
        frm->txtSearch(3).Text(text);
        frm->LoadLists(3);
    }
    ASSERT_EQ(byId.calls.size(), 3u);
    EXPECT_EQ(byId.calls[1][0].Text(), "P24000521");
    EXPECT_EQ(byId.calls[2][0].Text(), "p2400");
}

TEST_F(Lists, ThePostedListSendsTheSelectorAndThePaymentsFlagBare) {
    Recorder byName("Medic_PatientPostedIPList"), byId("Medic_PatientPostedListIPByID");
    Tab(4);
    frm->txtSearch(4).Text("ABC");
    frm->LoadLists(4); // ALL: 'ABC',1 ,'' ,'1',0
    frm->cmbType.ListIndex(3);
    frm->optPT(1).Value(true);
    frm->chkWithPayments.Value(ui::vbChecked);
    frm->txtSearch(4).Text("12");
    frm->LoadLists(4); // '12', 2, '3','2',1
    frm->txtSearch(4).Text("P24");
    frm->LoadLists(4); // an out-patient counter's number: by number too
    ASSERT_EQ(byName.calls.size(), 1u);
    ASSERT_EQ(byId.calls.size(), 2u);
    EXPECT_EQ(byId.calls[1][0].Text(), "P24");
    const auto& all = byName.calls[0];
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], rt::Value("ABC"));
    EXPECT_EQ(all[1], rt::Value(1));
    EXPECT_EQ(all[2], rt::Value(""));
    EXPECT_EQ(all[3], rt::Value("1"));
    EXPECT_EQ(all[4], rt::Value(0));
    const auto& one = byId.calls[0];
    ASSERT_EQ(one.size(), 5u);
    EXPECT_EQ(one[0], rt::Value("12"));
    EXPECT_EQ(one[1], rt::Value(2));
    EXPECT_EQ(one[2], rt::Value("3"));
    EXPECT_EQ(one[3], rt::Value("2"));
    EXPECT_EQ(one[4], rt::Value(1));
}

TEST_F(Lists, AQuoteThatReachesTheSearchTextCannotBreakTheStatement) {
    Tab(4);
    frm->txtSearch(4).Text("O'B");
    EXPECT_NO_THROW(frm->LoadLists(4));
    Tab(0);
    frm->txtSearch(0).Text("O'B");
    frm->LoadLists(0);
    EXPECT_EQ(Column(frm->flexMSHList(0), 4), Ids{"24000001"});
}

// A "%" or "_" typed in a search box is a character of the name or number, not a wildcard: no list shows
// everybody for it.
TEST_F(Lists, LikeCharactersInTheSearchTextStandForThemselves) {
    testsupport::Seed(*conn, "UPDATE patient_data.tbMaster SET LastName = 'REYES_100%' WHERE HospNum = 'H4'");
    struct Case {
        int tab;
        const char* search;
        int idColumn;
        Ids ids;
    } cases[] = {
        {0, "%", 4, {}},      {0, "_", 4, {}}, {0, "[", 4, {}},        {1, "%", 1, {}},
        {1, "_", 1, {}},      {2, "%", 2, {}}, {2, "_", 2, {}},        {2, "REYES_", 2, {"H4"}},
        {2, "REYESX", 2, {}}, {3, "%", 1, {}}, {3, "_", 1, {}},        {3, "REYES_100%", 1, {"24000030"}},
        {4, "%", 4, {}},      {4, "_", 4, {}}, {4, "2400004_", 4, {}},
    };
    frm->chkRecent.Value(ui::vbUnchecked);
    frm->optPT(2).Value(false);
    for (const auto& k : cases) {
        Tab(k.tab);
        if (k.tab == 4) frm->optPT(0).Value(true);
        frm->txtSearch(k.tab).Text(k.search);
        frm->LoadLists(k.tab);
        EXPECT_EQ(Column(frm->flexMSHList(k.tab), k.idColumn), k.ids) << k.tab << " " << k.search;
    }
}

// ---- Search box, search buttons, Auto Search --------------------------------------------------------

TEST_F(Lists, TypingUpperCasesTurnsQuotesToBlanksAndStopsAtFifteen) {
    ASSERT_TRUE(frm->txtSearch(0).SetFocus());
    frm->Type("abc'ñ");
    EXPECT_EQ(frm->txtSearch(0).Text(), "ABC Ñ");
    frm->txtSearch(0).Text("");
    frm->Type("abcdefghijklmnopq");
    EXPECT_EQ(frm->txtSearch(0).Text(), "ABCDEFGHIJKLMNO");
}

TEST_F(Lists, EnterSearchesLikeTheButtonAndAChangeEnablesItAgain) {
    ASSERT_TRUE(frm->txtSearch(0).SetFocus());
    frm->Type("o b\r");
    EXPECT_EQ(Column(frm->flexMSHList(0), 4), Ids{"24000001"});
    EXPECT_FALSE(frm->cmdSearch(0).Enabled());
    EXPECT_EQ(frm->txtSearch(0).Text(), "O B");
    ASSERT_TRUE(frm->txtSearch(0).SetFocus());
    frm->Type("R");
    EXPECT_TRUE(frm->cmdSearch(0).Enabled());
    EXPECT_EQ(Column(frm->flexMSHList(0), 4), Ids{"24000001"}); // not reloaded
}

TEST_F(Lists, AFilterOptionEnablesTheSearchButtonOfItsOwnTab) {
    struct Case {
        const char* what;
        int tab;
        std::function<bool(frmMedicare&)> click;
    } cases[] = {
        {"Past", 1, [](frmMedicare& f) { return f.optPast.UserClick(); }},
        {"Male (out-patient)", 1, [](frmMedicare& f) { return f.optMale(0).UserClick(); }},
        {"Female (discharge)", 2, [](frmMedicare& f) { return f.optFemale(1).UserClick(); }},
        {"Male (computed)", 3, [](frmMedicare& f) { return f.optMale(2).UserClick(); }},
        {"O.P", 3, [](frmMedicare& f) { return f.optInOut(1).UserClick(); }},
        {"Direct Filer", 4, [](frmMedicare& f) { return f.optPT(2).UserClick(); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Tab(k.tab);
        ASSERT_TRUE(frm->cmdSearch(k.tab).UserClick());
        ASSERT_FALSE(frm->cmdSearch(k.tab).Enabled());
        ASSERT_TRUE(k.click(*frm));
        EXPECT_TRUE(frm->cmdSearch(k.tab).Enabled());
    }
}

TEST_F(Lists, AutoSearchLoadsOnEveryChange) {
    ASSERT_TRUE(frm->mnuAutoSearch.UserClick());
    EXPECT_TRUE(frm->mnuAutoSearch.Checked());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(frm->cmdSearch(i).Enabled()) << i;
    // A tab change loads its list.
    Tab(1);
    EXPECT_EQ(Column(frm->flexMSHList(1), 1), Ids{"24000501B"});
    // A filter click loads.
    ASSERT_TRUE(frm->optPast.UserClick());
    EXPECT_EQ(Column(frm->flexMSHList(1), 1), Ids{"P24000502"});
    // Every keystroke loads.
    ASSERT_TRUE(frm->txtSearch(1).SetFocus());
    frm->Type("z");
    EXPECT_EQ(Column(frm->flexMSHList(1), 1), Ids{});
    frm->PressKey(ui::vbKeyBack);
    EXPECT_EQ(Column(frm->flexMSHList(1), 1), Ids{"P24000502"});
    // Off again: all five buttons come back, also one greyed by an earlier search.
    ASSERT_TRUE(frm->mnuAutoSearch.UserClick());
    EXPECT_FALSE(frm->mnuAutoSearch.Checked());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(frm->cmdSearch(i).Enabled()) << i;
}

TEST_F(Lists, RefreshReloadsTheVisibleList) {
    Tab(0);
    frm->LoadLists(0);
    testsupport::Seed(
        *conn, "UPDATE patient_data.tbPatient SET DcrDate = '2024-03-07 00:00:00' WHERE IDNum = '24000002'");
    ASSERT_TRUE(frm->mnuRefresh.UserClick());
    EXPECT_EQ(Column(frm->flexMSHList(0), 4), Ids{"24000001"});
}

// ---- Tabs -------------------------------------------------------------------------------------------

TEST_F(Lists, ATabChangeEnablesItsFrameColoursItsButtonAndClearsTheTreatmentBoxes) {
    frm->chkHemo.Value(ui::vbChecked);
    Tab(3);
    EXPECT_EQ(frm->ssTabMed.Tab(), 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frm->frmMain(i).Enabled(), i == 3) << i;
    EXPECT_EQ(frm->vkCommand4.ForeColor(), 0x400000u);
    EXPECT_EQ(frm->vkCommand1.ForeColor(), 0xFF0000u);
    EXPECT_EQ(frm->chkHemo.Value(), ui::vbUnchecked);
    // A list's button (its key) leaves the clerk in its search box: the first one after the load too, and
    // the button of the list already shown.
    EXPECT_TRUE(frm->txtSearch(3).HasFocus());
    Tab(4);
    EXPECT_TRUE(frm->txtSearch(4).HasFocus());
    ASSERT_TRUE(frm->vkCommand5.SetFocus());
    Tab(4);
    EXPECT_TRUE(frm->txtSearch(4).HasFocus());
}

// A tab chosen on the tab control itself leaves the clerk in its search box as well, the first one too.
TEST_F(Lists, ATabChosenOnTheTabControlLeavesTheFocusInItsSearchBox) {
    for (int tab : {3, 4, 0}) {
        ASSERT_TRUE(frm->ssTabMed.UserSelectTab(tab));
        EXPECT_TRUE(frm->txtSearch(tab).HasFocus()) << tab;
    }
}

// ---- Selected admission and focus step --------------------------------------------------------------

TEST_F(Lists, TheSelectedAdmissionComesFromEachTabsOwnColumn) {
    struct Case {
        int tab;
        std::string id;
    } cases[] = {{0, "24000001"}, {1, "24000501B"}, {2, ""}, {3, "24000030"}, {4, "24000040"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tab);
        Tab(k.tab);
        frm->LoadLists(k.tab);
        auto& g = frm->flexMSHList(k.tab);
        int col = k.tab == 2 ? 2 : (k.tab == 1 || k.tab == 3 ? 1 : 4);
        int r = k.id.empty() ? 1 : RowOf(g, col, k.id);
        ASSERT_GT(r, 0);
        ASSERT_TRUE(g.UserClickCell(r, 0));
        EXPECT_EQ(frm->GetIDNUM(), k.id);
        // The treatment boxes can be used only with an admission.
        EXPECT_EQ(frm->chkHemo.Enabled(), !k.id.empty());
    }
}

TEST_F(Lists, TheFocusStepShowsTheTreatmentTagsAndThePackage) {
    Tab(0);
    frm->LoadLists(0);
    auto& g = frm->flexMSHList(0);
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 4, "24000001"), 0));
    EXPECT_EQ(frm->chkHemo.Value(), ui::vbChecked);
    EXPECT_EQ(frm->chkRT.Value(), ui::vbUnchecked);
    EXPECT_EQ(frm->Caption(), "PhilHealth (PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK))");
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 4, "24000002"), 0));
    EXPECT_EQ(frm->chkHemo.Value(), ui::vbUnchecked);
    EXPECT_EQ(frm->chkRT.Value(), ui::vbChecked);
    EXPECT_EQ(frm->Caption(), "PhilHealth");
    // The Out-Patient tab reads the registration's flags.
    Tab(1);
    frm->LoadLists(1);
    ASSERT_TRUE(frm->flexMSHList(1).UserClickCell(1, 0));
    EXPECT_EQ(frm->chkChemo.Value(), ui::vbChecked);
}

// The Computed and Posted lists hold in- and out-patients: each row's tags come from its own admission's
// table, and a row without tags unticks what the row before showed.
TEST_F(Lists, TreatmentTagsOfEveryRowComeFromItsOwnAdmission) {
    testsupport::Seed(*conn, "INSERT INTO patient_data.tbPatient (IDNum, HospNum, IsHemodialysis, IsChemo, "
                             "IsRadiotherapy) VALUES ('24000501B', 'H2', 1, 0, 1)");
    testsupport::Seed(*conn, "UPDATE patient_data.tbPatient SET IsHemodialysis = 1, IsChemo = 1, "
                             "IsRadiotherapy = 1 WHERE IDNum IN ('24000030', '24000040')");
    struct Case {
        int tab;
        int idColumn;
        const char* id;
        bool hemo, chemo, radio;
        bool usable = true;
    } cases[] = {
        {3, 1, "24000030", true, true, true},
        {3, 1, "24000501B", false, true, false}, // its out-patient registration, not the in-patient row
        {3, 1, "24000030", true, true, true},
        {3, 1, "24000020", false, false, false},
        {4, 4, "24000040", true, true, true},
        {4, 4, "24000050D", false, false, false, false}, // a direct filer has no patient record to tag
        {4, 4, "24000040", true, true, true},
    };
    frm->chkRecent.Value(ui::vbUnchecked);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        ASSERT_TRUE(ClickRowOfEveryKind(k.tab, k.idColumn, k.id));
        EXPECT_EQ(frm->chkHemo.Value() == ui::vbChecked, k.hemo);
        EXPECT_EQ(frm->chkChemo.Value() == ui::vbChecked, k.chemo);
        EXPECT_EQ(frm->chkRT.Value() == ui::vbChecked, k.radio);
        EXPECT_EQ(frm->chkHemo.Enabled(), k.usable);
        EXPECT_EQ(frm->chkChemo.Enabled(), k.usable);
        EXPECT_EQ(frm->chkRT.Enabled(), k.usable);
    }
}

// The person's tick is written at once on the case of the current row, in the table the focus step reads
// it from; a tick the program sets (a row's focus step, a tab change) writes nothing.
TEST_F(Lists, ATreatmentTickIsWrittenOnTheCaseOfTheCurrentRow) {
    struct Case {
        int tab;
        int idColumn;
        const char* id;
        const char* box;
        const char* table;
        const char* column;
    } cases[] = {
        {0, 4, "24000001", "chkChemo", "Patient_Data..tbPatient", "IsChemo"},
        {3, 1, "24000030", "chkHemo", "Patient_Data..tbPatient", "IsHemodialysis"},
        {3, 1, "24000501B", "chkRT", "Patient_Data..tbOutPatient", "IsRadiotherapy"}, // its registration
        {4, 4, "24000040", "chkRT", "Patient_Data..tbPatient", "IsRadiotherapy"},
    };
    frm->chkRecent.Value(ui::vbUnchecked);
    auto stored = [&](const Case& k) {
        auto rs = conn->Open(std::string("Select isnull(") + k.column + ",0) v from " + k.table +
                             " where IDNum = '" + k.id + "'");
        return rs.IsEOF() ? -1 : rs.Fields("v").ToBool() ? 1 : 0;
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        ASSERT_TRUE(ClickRowOfEveryKind(k.tab, k.idColumn, k.id));
        ui::CheckBox& box = std::string(k.box) == "chkHemo"    ? frm->chkHemo
                            : std::string(k.box) == "chkChemo" ? frm->chkChemo
                                                               : frm->chkRT;
        const int before = stored(k);
        ASSERT_EQ(box.Value() == ui::vbChecked, before == 1);
        ASSERT_TRUE(box.UserClick());
        EXPECT_EQ(stored(k), before == 1 ? 0 : 1);
        ASSERT_TRUE(box.UserClick());
        EXPECT_EQ(stored(k), before);
    }
    // The program's own ticks: the focus step shows 24000001's hemodialysis, a tab change unticks it; the
    // stored flag is left as it is.
    Tab(0);
    frm->LoadLists(0);
    auto& g = frm->flexMSHList(0);
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 4, "24000001"), 0));
    ASSERT_EQ(frm->chkHemo.Value(), ui::vbChecked);
    Tab(3);
    EXPECT_EQ(frm->chkHemo.Value(), ui::vbUnchecked);
    EXPECT_EQ(stored({0, 4, "24000001", "chkHemo", "Patient_Data..tbPatient", "IsHemodialysis"}), 1);
}

// The Discharge list names no case: a tick there writes nothing.
TEST_F(Lists, ATreatmentTickOnTheDischargeListWritesNothing) {
    testsupport::Seed(*conn, "UPDATE patient_data.tbPatient SET IsChemo = 0");
    Tab(2);
    frm->LoadLists(2);
    frm->chkChemo.Enabled(true); // however it came to be usable
    ASSERT_TRUE(frm->chkChemo.UserClick());
    auto rs = conn->Open("Select count(*) n from Patient_Data..tbPatient where IsChemo = 1");
    EXPECT_EQ(rs.Fields("n").ToLong(), 0);
}

TEST_F(Lists, ArrowKeysRunTheFocusStepOnTheRowMovedTo) {
    Tab(0);
    frm->LoadLists(0);
    auto& g = frm->flexMSHList(0);
    ASSERT_TRUE(g.UserClickCell(1, 0));
    const std::string first = frm->GetIDNUM();
    frm->PressKey(ui::vbKeyDown);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_NE(frm->GetIDNUM(), first);
    EXPECT_EQ(frm->chkHemo.Value() == ui::vbChecked, frm->GetIDNUM() == "24000001");
}

TEST_F(Lists, AnUnloadedListGivesNoAdmission) {
    Tab(4);
    ASSERT_TRUE(frm->flexMSHList(4).UserClickCell(1, 0));
    EXPECT_EQ(frm->GetIDNUM(), "");
    EXPECT_FALSE(frm->chkHemo.Enabled());
}

TEST_F(Lists, GetPTB) {
    testsupport::Seed(*conn, "UPDATE tbMedActual SET isPTB = 'N' WHERE IDNum = '24000020'");
    EXPECT_EQ(frm->GetPTB("24000020"), "N");
    EXPECT_EQ(frm->GetPTB("24000030"), "Y"); // not set
    EXPECT_EQ(frm->GetPTB("24000001"), "");  // no computation
}

// ---- Discharge and its confinements ----------------------------------------------------------------

TEST_F(Lists, TheConfinementListFollowsTheDischargeRow) {
    Tab(2);
    frm->LoadLists(2);
    auto& g = frm->flexMSHList(2);
    auto& sub = frm->flexMSHSubList;
    // After the load: the first row's patient.
    EXPECT_EQ(Column(sub, 3).size(), static_cast<std::size_t>(g.TextMatrix(1, 2) == "H3" ? 2 : 1));
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 2, "H3"), 0));
    EXPECT_EQ(Column(sub, 3), (Ids{"23000010", "24000020"}));
    EXPECT_EQ(sub.TextMatrix(1, 0), "CRUZ, ANA LIM");
    EXPECT_EQ(sub.TextMatrix(1, 3), "24000020"); // the latest first
    EXPECT_EQ(sub.TextMatrix(1, 1), "02/05/2024");
    EXPECT_EQ(sub.Row(), 1);
    EXPECT_EQ(g.BackColorSel(), kLightBlue);
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 2, "H4"), 0));
    EXPECT_EQ(Column(sub, 3), Ids{"24000030"});
}

// ---- Row marks --------------------------------------------------------------------------------------

TEST_F(Lists, InPatientsWithClaimForm1ArePaleBlueAndTheFirstRowIsCurrent) {
    Tab(0);
    frm->LoadLists(0);
    const auto& g = frm->flexMSHList(0);
    int marked = RowOf(g, 4, "24000002"), plain = RowOf(g, 4, "24000001");
    for (int c = 0; c < g.Cols(); ++c) {
        EXPECT_EQ(Back(g, marked, c), kPaleBlue) << c;
        ASSERT_TRUE(g.Cell(marked, c).foreColor) << c;
        EXPECT_EQ(ui::ResolveColor(*g.Cell(marked, c).foreColor), ui::vbBlack) << c;
    }
    EXPECT_NE(Back(g, plain), kPaleBlue);
    ASSERT_GT(g.Rows(), 2);
    EXPECT_EQ(g.Row(), 1); // a command right after the search works on the first row, as on every list
}

TEST_F(Lists, ComputedAndPostedRowsShowTheirMarksInOrder) {
    Tab(3);
    frm->chkRecent.Value(ui::vbUnchecked);
    frm->LoadLists(3);
    const auto& computed = frm->flexMSHList(3);
    // The five labelled columns are shown; the hospital number (5) and the marker (6) are read, not shown.
    ASSERT_GE(computed.Cols(), 7);
    for (int c = 0; c < computed.Cols(); ++c) {
        const bool labelled = c < 5;
        EXPECT_EQ(computed.ColWidth(c) > 0, labelled) << "column " << c << " " << computed.TextMatrix(0, c);
        EXPECT_EQ(rt::Trim(computed.TextMatrix(0, c)).empty(), !labelled) << "column " << c;
    }
    EXPECT_EQ(rt::Trim(computed.TextMatrix(1, 5)), rt::Trim(computed.TextMatrix(1, 2)))
        << "the hidden column still holds the hospital number the commands read";
    // 24000030: credit memo only, light blue; 24000020: credit memo but filed, yellow.
    EXPECT_EQ(Back(computed, RowOf(computed, 1, "24000030"), 3), kLightBlue);
    EXPECT_EQ(Back(computed, RowOf(computed, 1, "24000020"), 3), kYellow);
    EXPECT_EQ(computed.Row(), 1);
    // An out-patient tagged for transmittal: light red.
    frm->optInOut(1).Value(true);
    frm->LoadLists(3);
    EXPECT_EQ(Back(computed, RowOf(computed, 1, "24000501B")), kLightRed);
    // Posted: tagged and filed shows light red, not yellow.
    Tab(4);
    frm->LoadLists(4);
    const auto& posted = frm->flexMSHList(4);
    EXPECT_EQ(Back(posted, RowOf(posted, 4, "24000040"), 6), kLightRed);
}

// ---- Row click, double-click, right click ----------------------------------------------------------

TEST_F(Lists, ClickingAComputedRowShowsItsTransmittalDate) {
    Tab(3);
    frm->chkRecent.Value(ui::vbUnchecked);
    frm->optInOut(1).Value(true);
    frm->LoadLists(3);
    auto& g = frm->flexMSHList(3);
    ASSERT_TRUE(g.UserClickCell(1, 0));
    EXPECT_TRUE(frm->Frame2.Visible());
    EXPECT_EQ(frm->lblTransDate.Caption(), "03/05/2024");
    frm->optInOut(0).Value(true);
    frm->LoadLists(3);
    EXPECT_EQ(frm->lblTransDate.Caption(), ""); // each load clears it
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 1, "24000030"), 0));
    EXPECT_FALSE(frm->Frame2.Visible());
}

TEST_F(Lists, ClickingAPostedRowShowsWhoTransmittedItAndItsMarks) {
    Tab(4);
    frm->LoadLists(4);
    ASSERT_TRUE(frm->flexMSHList(4).UserClickCell(1, 0));
    EXPECT_TRUE(frm->Frame3.Visible());
    EXPECT_EQ(frm->lblName.Caption(), "PEÑARANDA , MARIA ROSARIO");
    EXPECT_TRUE(frm->lblDeied.Visible());
    EXPECT_FALSE(frm->lblRTH.Visible());
    // A direct filer never transmitted.
    frm->optPT(2).Value(true);
    frm->LoadLists(4);
    EXPECT_EQ(frm->lblName.Caption(), "");
    ASSERT_TRUE(frm->flexMSHList(4).UserClickCell(1, 0));
    EXPECT_FALSE(frm->Frame3.Visible());
}

// A row click shows only what the clicked claim has: nothing of the claim clicked before stays.
TEST_F(Lists, ARowClickShowsNothingOfTheRowClickedBefore) {
    Tab(4);
    frm->LoadLists(4);
    auto& posted = frm->flexMSHList(4);
    ASSERT_EQ(posted.TextMatrix(1, 4), "24000040");
    ASSERT_TRUE(posted.UserClickCell(1, 0));
    ASSERT_EQ(frm->lblName.Caption(), "PEÑARANDA , MARIA ROSARIO");
    // Denied but never transmitted: the frame shows for the mark, with no one named.
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET TransDate = NULL, TransUserID = NULL, "
                             "PaymentDenied = 1 WHERE IDNum = '24000040'");
    ASSERT_TRUE(posted.UserClickCell(1, 0));
    EXPECT_TRUE(frm->Frame3.Visible());
    EXPECT_EQ(frm->lblName.Caption(), "");
    EXPECT_TRUE(frm->lblDeied.Visible());
    // Returned only.
    testsupport::Seed(*conn,
                      "UPDATE tbMedPatient SET PaymentDenied = 0, istagrth = 1 WHERE IDNum = '24000040'");
    ASSERT_TRUE(posted.UserClickCell(1, 0));
    EXPECT_TRUE(frm->Frame3.Visible());
    EXPECT_FALSE(frm->lblDeied.Visible());
    EXPECT_TRUE(frm->lblRTH.Visible());
    // No claim record at all: nothing shows.
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET IDNum = 'X24000040' WHERE IDNum = '24000040'");
    ASSERT_TRUE(posted.UserClickCell(1, 0));
    EXPECT_FALSE(frm->Frame3.Visible());
    EXPECT_FALSE(frm->lblRTH.Visible());
    EXPECT_EQ(frm->lblName.Caption(), "");

    // Computed: a claim without a record hides the date the claim before showed.
    Tab(3);
    frm->chkRecent.Value(ui::vbUnchecked);
    frm->optInOut(1).Value(true);
    frm->LoadLists(3);
    auto& computed = frm->flexMSHList(3);
    ASSERT_EQ(computed.TextMatrix(1, 1), "24000501B");
    ASSERT_TRUE(computed.UserClickCell(1, 0));
    ASSERT_EQ(frm->lblTransDate.Caption(), "03/05/2024");
    testsupport::Seed(*conn, "UPDATE tbMedPatient SET IDNum = 'X24000501B' WHERE IDNum = '24000501B'");
    ASSERT_TRUE(computed.UserClickCell(1, 0));
    EXPECT_FALSE(frm->Frame2.Visible());
    EXPECT_EQ(frm->lblTransDate.Caption(), "");
}

// The double-click's question names the patient of the row.
constexpr const char* kDeleteCruz =
    "Are you sure you want to delete this record?\r\n\r\nCRUZ, ANA LIM (24000050D)";

TEST_F(Lists, DoubleClickingADirectFilerAsksThenDeletesLogsAndSearchesAgain) {
    Tab(4);
    frm->optPT(2).Value(true);
    frm->LoadLists(4);
    auto& g = frm->flexMSHList(4);
    ASSERT_EQ(g.TextMatrix(1, 4), "24000050D");
    auto claims = [&] {
        return conn->Open("Select IDNum from Medicare..tbMedPatient where IDNum = '24000050D'").RecordCount();
    };
    auto logs = [&] {
        return conn
            ->Open("Select IDNum from Medicare..tbMedLogs where IDNum = '24000050D' and UserID = 'CLERK' and "
                   "Remarks = 'Delete Direct Filing'")
            .RecordCount();
    };

    desk.ExpectMsgBox(kDeleteCruz, ui::vbNo, "Message", ui::vbYesNo | ui::vbInformation);
    ASSERT_TRUE(g.UserDblClickCell(1, 0));
    EXPECT_EQ(claims(), 1);
    EXPECT_EQ(logs(), 0);

    desk.ExpectMsgBox(kDeleteCruz, ui::vbYes, "Message");
    ASSERT_TRUE(g.UserDblClickCell(1, 0));
    EXPECT_EQ(claims(), 0);
    EXPECT_EQ(logs(), 1);
    EXPECT_EQ(Column(g, 4), Ids{});
    EXPECT_FALSE(frm->cmdSearch(4).Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The row decides, not the patient type chosen since the list was loaded.
TEST_F(Lists, OnlyADirectFilersRowOffersTheDelete) {
    Tab(4);
    frm->optPT(2).Value(true);
    frm->LoadLists(4);
    frm->optPT(0).Value(true); // chosen, not searched yet
    desk.ExpectMsgBox(kDeleteCruz, ui::vbNo, "Message");
    ASSERT_TRUE(frm->flexMSHList(4).UserDblClickCell(1, 0));
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    frm->LoadLists(4);
    ASSERT_EQ(frm->flexMSHList(4).TextMatrix(1, 4), "24000040");
    frm->optPT(2).Value(true);                               // chosen, not searched yet
    ASSERT_TRUE(frm->flexMSHList(4).UserDblClickCell(1, 0)); // no message box expected
    EXPECT_EQ(conn->Open("Select IDNum from Medicare..tbMedPatient where IDNum = '24000040'").RecordCount(),
              1);
}

// Where the hospital verifies users, a supervisor authorises the delete; a refusal deletes nothing.
TEST_F(Lists, ADirectFilersDeleteNeedsTheSupervisorWhereUsersAreVerified) {
    app::Shared().isAllowUserVerification = true;
    Tab(4);
    frm->optPT(2).Value(true);
    frm->LoadLists(4);
    auto& g = frm->flexMSHList(4);
    for (bool accepted : {false, true}) {
        desk.ExpectMsgBox(kDeleteCruz, ui::vbYes, "Message");
        desk.OnModal<app::frmTransaction_UserValidation>(
            "frmTransaction_UserValidation", [&](app::frmTransaction_UserValidation& f) {
                EXPECT_EQ(f.Remarks, "Delete Direct Filing");
                f.txtUserID.SetFocus();
                f.Type("SUPER\r");
                if (!accepted) desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
                f.Type(accepted ? "super\r" : "wrong\r");
            });
        ASSERT_TRUE(g.UserDblClickCell(1, 0));
        EXPECT_EQ(
            conn->Open("Select IDNum from Medicare..tbMedPatient where IDNum = '24000050D'").RecordCount(),
            accepted ? 0 : 1);
        EXPECT_EQ(conn->Open("Select IDNum from Medicare..tbMedLogs where IDNum = '24000050D' and Remarks = "
                             "'Delete Direct Filing'")
                      .RecordCount(),
                  accepted ? 2 : 0); // the supervisor's validation row and the clerk's delete row
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// A delete the database refuses leaves the claim and writes no audit row.
TEST_F(Lists, ARefusedDeleteLeavesTheClaimAndNoAuditRow) {
    testsupport::Seed(*conn, "CREATE TRIGGER refuse_log BEFORE INSERT ON tbMedLogs BEGIN "
                             "SELECT RAISE(ABORT, 'disk full'); END");
    Tab(4);
    frm->optPT(2).Value(true);
    frm->LoadLists(4);
    desk.ExpectMsgBox(kDeleteCruz, ui::vbYes, "Message");
    desk.ExpectMsgBox("ERROR : disk full", ui::vbOK, "Message");
    ASSERT_TRUE(frm->flexMSHList(4).UserDblClickCell(1, 0));
    EXPECT_EQ(conn->Open("Select IDNum from Medicare..tbMedPatient where IDNum = '24000050D'").RecordCount(),
              1);
    testsupport::Seed(*conn, "DROP TRIGGER refuse_log");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Lists, DoubleClickingAPostedRowOfAnotherTypeAsksNothing) {
    Tab(4);
    frm->LoadLists(4);
    ASSERT_TRUE(frm->flexMSHList(4).UserDblClickCell(1, 0)); // no message box expected
    EXPECT_EQ(frm->GetIDNUM(), "24000040");
}

// A stand-in for the patient's account window, which comes with a later issue.
class frmPatientAccount : public ui::Form {
public:
    frmPatientAccount() : ui::Form("frmPatientAccount") {}
    std::string HospNum;
};

TEST_F(Lists, DoubleClickingAnInPatientOpensTheAccountWindow) {
    shell::WindowCatalogue::Register(shell::WindowOf<frmPatientAccount>("frmPatientAccount")
                                         .Property("HospNum", &frmPatientAccount::HospNum));
    std::string shownWith;
    desk.OnModal<frmPatientAccount>("frmPatientAccount", [&](frmPatientAccount& f) {
        shownWith = f.HospNum;
        f.Unload();
    });
    Tab(0);
    frm->LoadLists(0);
    auto& g = frm->flexMSHList(0);
    ASSERT_TRUE(g.UserDblClickCell(RowOf(g, 4, "24000002"), 0));
    EXPECT_EQ(shownWith, "H2");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Lists, TheRightButtonPopsUpTheDataEntryMenu) {
    Tab(0);
    frm->LoadLists(0);
    desk.ExpectPopup("mnuDataEntry", "");
    ASSERT_TRUE(frm->flexMSHList(0).UserClickCell(1, 0, ui::vbRightButton));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Reloading --------------------------------------------------------------------------------------

// Makes a stored procedure fail while it lives.
class FailingProcedure {
public:
    explicit FailingProcedure(std::string name) : name_(std::move(name)), real_(*db::FindProcedure(name_)) {
        db::RegisterProcedure(name_, [](db::Engine&, const db::ProcArgs&) -> db::Recordset {
            throw db::Error("the server went away", {});
        });
    }
    ~FailingProcedure() { db::RegisterProcedure(name_, real_); }

private:
    std::string name_;
    db::Procedure real_;
};

// A list whose source fails keeps the rows it showed, paints again and puts back the pointer and the
// status text; the failure still reaches whoever asked for the load.
TEST_F(Lists, AFailedLoadKeepsTheRowsShownAndPaintsAgain) {
    auto cells = [](const ui::ListGrid& g) {
        std::vector<std::string> all{std::to_string(g.Rows()), std::to_string(g.Cols())};
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                all.push_back(g.TextMatrix(r, c));
        return all;
    };
    frm->chkRecent.Value(ui::vbUnchecked);
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        Tab(tab);
        frm->LoadLists(tab);
        auto& g = frm->flexMSHList(tab);
        ASSERT_NE(g.TextMatrix(1, 0), "");
        const auto before = cells(g);
        const auto subBefore = cells(frm->flexMSHSubList);
        {
            // The claim object's lists fail with it gone; the Computed and Posted lists by their procedure.
            auto claim = std::move(app::Shared().ClassMedicareObject);
            FailingProcedure computed("Medic_PatientComputedInOutList"), posted("Medic_PatientPostedIPList");
            EXPECT_ANY_THROW(frm->LoadLists(tab));
            app::Shared().ClassMedicareObject = std::move(claim);
        }
        EXPECT_TRUE(g.Redraw());
        EXPECT_EQ(cells(g), before);
        EXPECT_EQ(cells(frm->flexMSHSubList), subBefore);
        EXPECT_EQ(ui::desktop().StatusText(1), "");
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    }
}

// After a load the selected admission is the row the load made current: its treatment tags and package
// show, not those of the patient clicked before; an empty list selects nothing.
TEST_F(Lists, EveryLoadSelectsTheRowItMakesCurrent) {
    Tab(0);
    frm->LoadLists(0);
    auto& g = frm->flexMSHList(0);
    ASSERT_TRUE(g.UserClickCell(RowOf(g, 4, "24000001"), 0));
    ASSERT_EQ(frm->chkHemo.Value(), ui::vbChecked);
    ASSERT_NE(frm->Caption(), "PhilHealth");

    frm->txtSearch(0).Text("24000002");
    frm->LoadLists(0);
    ASSERT_EQ(g.TextMatrix(g.Row(), 4), "24000002");
    EXPECT_EQ(frm->chkHemo.Value(), ui::vbUnchecked);
    EXPECT_EQ(frm->chkRT.Value(), ui::vbChecked);
    EXPECT_TRUE(frm->chkRT.Enabled());
    EXPECT_EQ(frm->Caption(), "PhilHealth");
    EXPECT_FALSE(app::Shared().PatientHasPackage);

    frm->txtSearch(0).Text("24000001");
    frm->LoadLists(0);
    EXPECT_EQ(frm->chkHemo.Value(), ui::vbChecked);
    EXPECT_EQ(frm->Caption(), "PhilHealth (PNEUMONIA, UNSPECIFIED ORGANISM (MODERATE RISK))");

    frm->txtSearch(0).Text("ZZZ");
    frm->LoadLists(0);
    for (auto* box : {&frm->chkHemo, &frm->chkChemo, &frm->chkRT}) {
        EXPECT_EQ(box->Value(), ui::vbUnchecked);
        EXPECT_FALSE(box->Enabled());
    }
    EXPECT_EQ(frm->Caption(), "PhilHealth");
    EXPECT_FALSE(app::Shared().PatientHasPackage);
}

// With Auto Search a tab change loads the tab's list: the boxes show the tags of its current row.
TEST_F(Lists, ATabChangeWithAutoSearchShowsTheTagsOfTheRowItLoads) {
    frm->mnuAutoSearch.Checked(true);
    Tab(1);
    ASSERT_EQ(frm->flexMSHList(1).TextMatrix(1, 1), "24000501B");
    EXPECT_EQ(frm->chkChemo.Value(), ui::vbChecked);
    EXPECT_TRUE(frm->chkChemo.Enabled());
    // The Discharge list selects no admission.
    Tab(2);
    EXPECT_EQ(frm->chkChemo.Value(), ui::vbUnchecked);
    EXPECT_FALSE(frm->chkChemo.Enabled());
}

// An empty Discharge list has no patient: its confinement list is empty, even where admissions without a
// hospital number exist.
TEST_F(Lists, AnEmptyDischargeListListsNoConfinements) {
    testsupport::Seed(*conn, R"(
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName) VALUES ('', 'NOBODY', 'X');
INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES
    ('24000099', '', '2024-01-01 08:00:00', '2024-01-02 08:00:00', '');
)");
    Tab(2);
    frm->LoadLists(2);
    auto& sub = frm->flexMSHSubList;
    ASSERT_NE(sub.TextMatrix(1, 3), "");
    frm->txtSearch(2).Text("ZZZ");
    frm->LoadLists(2);
    ASSERT_EQ(frm->flexMSHList(2).TextMatrix(1, 2), "");
    EXPECT_EQ(sub.Rows(), 2);
    for (int c = 0; c < sub.Cols(); ++c)
        EXPECT_EQ(sub.TextMatrix(1, c), "") << c;
    EXPECT_EQ(rt::Trim(sub.TextMatrix(0, 3)), "Admission Number");
    EXPECT_TRUE(sub.Redraw());
}

// ---- Sort order ------------------------------------------------------------------------------------

// Rows equal in every sort key keep one order: patients of the same name by hospital number, an
// out-patient's registrations and a patient's admissions of the same day the later number first, and of
// two admissions discharged together the later number is the patient's last.
TEST_F(Lists, RowsEqualInTheirSortKeysComeInOneOrder) {
    testsupport::Seed(*conn, R"(
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES
    ('H9', 'SANTOS', 'MARIA', '', 'F'), ('H8', 'SANTOS', 'MARIA', '', 'F');
INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES
    ('24000092', 'H9', '2024-01-01 08:00:00', '2024-01-03 08:00:00', 'H9'),
    ('24000091', 'H9', '2024-01-01 08:00:00', '2024-01-03 08:00:00', 'H9'),
    ('24000081', 'H8', '2024-01-01 08:00:00', '2024-01-03 08:00:00', 'H8'),
    ('24000082', 'H8', '2024-01-01 08:00:00', '2024-01-03 08:00:00', 'H8');
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES
    ('24000801B', 'H8', '2024-03-01 08:00:00', NULL), ('24000802B', 'H8', '2024-03-01 08:00:00', NULL);
)");
    auto column = [](const ui::ListGrid& g, int col) {
        std::vector<std::string> texts;
        for (int r = 1; r < g.Rows(); ++r)
            texts.push_back(g.TextMatrix(r, col));
        return texts;
    };
    Tab(2);
    frm->txtSearch(2).Text("SANTOS");
    frm->LoadLists(2);
    auto& discharged = frm->flexMSHList(2);
    EXPECT_EQ(column(discharged, 2), (std::vector<std::string>{"H8", "H9"}));
    const int h8 = RowOf(discharged, 2, "H8");
    ASSERT_GT(h8, 0);
    EXPECT_EQ(discharged.TextMatrix(h8, 3), "24000082");
    EXPECT_EQ(discharged.TextMatrix(RowOf(discharged, 2, "H9"), 3), "24000092");
    ASSERT_TRUE(discharged.UserClickCell(h8, 0));
    EXPECT_EQ(column(frm->flexMSHSubList, 3), (std::vector<std::string>{"24000082", "24000081"}));
    Tab(1);
    frm->txtSearch(1).Text("SANTOS");
    frm->LoadLists(1);
    EXPECT_EQ(column(frm->flexMSHList(1), 1), (std::vector<std::string>{"24000802B", "24000801B"}));
}

// ---- The demo hospital ------------------------------------------------------------------------------

TEST(ListsDemo, TheDemoHospitalFillsEveryList) {
    ui::Forms::Reset();
    app::ResetShared();
    ui::ScriptedDesktop desk;
    auto conn = testsupport::DemoConnection();
    auto& s = app::Shared();
    s.CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
    s.ClassMedicareObject = std::make_unique<suite::ClaimObject>();
    ASSERT_TRUE(s.ClassMedicareObject->Connect(conn->ConnectionString()));
    s.MedicareTypeList = std::make_unique<suite::MedicareType>();
    ASSERT_TRUE(s.MedicareTypeList->Connect(conn->ConnectionString()));
    auto& frm = ui::Forms::Get<frmMedicare>();
    frm.Show();
    const int atLeast[] = {5, 4, 5, 2, 4};
    for (int tab = 0; tab < 5; ++tab) {
        frm.ssTabMed.Tab(tab);
        frm.LoadLists(tab);
        EXPECT_GE(frm.flexMSHList(tab).Rows() - 1, atLeast[tab]) << tab;
        EXPECT_NE(frm.flexMSHList(tab).TextMatrix(1, 0), "") << tab;
    }
    ui::Forms::Reset();
    app::ResetShared();
}

} // namespace
