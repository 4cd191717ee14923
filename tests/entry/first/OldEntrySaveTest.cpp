// The first-period entry window's claim: opened from the main window's data-entry command, shown with
// every grid, written back unchanged in one transaction, a new claim started from the admission and its
// listed doctors (a fifth physician in his own slot), the out-patient claim with all its diagnoses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/first/OldEntryFixture.h"
#include "support/ProcSpy.h"

namespace oldentrytest {
namespace {

// Every cell of a grid, rows and columns from 1, but column `skip`.
std::vector<std::string> Cells(const ui::EditGrid& g, int skip = -1) {
    std::vector<std::string> cells;
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c)
            if (c != skip) cells.push_back(std::to_string(r) + "," + std::to_string(c) + "=" + g.TextMatrix(r, c));
    return cells;
}

struct Shown {
    std::vector<std::string> dx, charges, doctors;
    std::string last, member, employer;
};

Shown Capture(const frmOldEntry& w) {
    // The doctors' names are stored as the doctors' file writes them, whatever an older save stored: the
    // rest of each doctor's row is what goes back unchanged.
    return {Cells(w.geDx), Cells(w.geCharges), Cells(w.geDoctors, 2), w.txtPatInfo(2).Text(), w.txtMemNumber.Text(),
            w.txtEmplrNumber.Text()};
}

void ExpectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.dx, b.dx);
    EXPECT_EQ(a.charges, b.charges);
    EXPECT_EQ(a.doctors, b.doctors);
    EXPECT_EQ(a.last, b.last);
    EXPECT_EQ(a.member, b.member);
    EXPECT_EQ(a.employer, b.employer);
}

// ---- The road from the main window ------------------------------------------------------------------------

using OldEntryRoad = OldEntryFromMain;

TEST_F(OldEntryRoad, SavedClaimOpensWithEveryGridAndIsSavedBackUnchanged) {
    auto storedDoctors = [this] {
        std::vector<std::string> rows;
        auto rs = conn->Open("select DocType, DocCode, ActualPF, MedicarePF, PatientPF, ServicePerformed from "
                             "Medicare..tbMedDoctors where IDNum = '11000361' order by DocType");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string row;
            for (const char* f : {"DocType", "DocCode", "ActualPF", "MedicarePF", "PatientPF", "ServicePerformed"})
                row += rs.Fields(f).Text() + "|";
            rows.push_back(row);
        }
        return rows;
    };
    const std::vector<std::string> doctorsBefore = storedDoctors();
    ASSERT_EQ(doctorsBefore.size(), 7u);
    Shown first;
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        first = Capture(w);
        EXPECT_EQ(w.Caption(), "Medicare Data Entry");
        EXPECT_EQ(w.txtPatInfo(2).Text(), "ESTRELLA-MAÑALAC");
        EXPECT_EQ(w.txtMemNumber.Text(), "03-1036101-5");
        // Six diagnoses, the sixth with its code.
        EXPECT_EQ(w.geDx.TextMatrix(6, 2), "N18.3");
        // Five physicians in rows 1, 4, 7, 10, 13; the surgeon in row 2, the anesthesiologist in row 3.
        const char* physicians[] = {"D001", "D006", "D005", "D004", "D007"};
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(w.geDoctors.TextMatrix(3 * k - 2, 1), physicians[k - 1]) << k;
        EXPECT_EQ(w.geDoctors.TextMatrix(13, 0), "Physician 5");
        EXPECT_EQ(w.geDoctors.TextMatrix(2, 0), "Surgeon 1 ");
        EXPECT_EQ(w.geDoctors.TextMatrix(3, 0), "Anesthesiologist 1");
        EXPECT_FALSE(w.geDoctors.TextMatrix(2, 1).empty());
        EXPECT_FALSE(w.geDoctors.TextMatrix(3, 1).empty());
        ExpectChargesAddUp(w);
        ASSERT_TRUE(w.cmdSave.UserClick());
    }));
    EXPECT_FALSE(Window().IsLoaded()) << "the save closes the window";
    EXPECT_EQ(storedDoctors(), doctorsBefore) << "the doctors are stored as they were";
    // Saved = shown: the charges as the grid showed them.
    const char* columns[] = {"ActualRoomBoard", "HospitalClaimRoomBoard", "PatientClaimRoomBoard"};
    for (int c = 1; c <= 3; ++c)
        EXPECT_DOUBLE_EQ(rt::AmountOrZero(Column("Medicare..tbMedClaim", columns[c - 1], kSavedIn)),
                         rt::AmountOrZero(first.charges[static_cast<std::size_t>(c - 1)].substr(4)))
            << columns[c - 1];

    Shown again;
    desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes, "Medicare");
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        again = Capture(w);
        w.PressKey(ui::vbKeyEscape);
    }));
    ExpectSame(first, again);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- One transaction ----------------------------------------------------------------------------------------

using OldEntrySave = OldEntryFixture;

TEST_F(OldEntrySave, AFailedWriteLeavesTheClaimAsItWasAndTheWindowOpen) {
    frmOldEntry& w = OpenOn(kSavedIn);
    const std::string before = Column("Medicare..tbMedPatient", "LastName", kSavedIn);
    testsupport::ProcSpy failing("Medic_SaveDiagnosis", "disk full");
    w.txtPatInfo(2).Text("CHANGED");
    desk.ExpectMsgBox("ERROR : disk full", ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtPatInfo(2).Text(), "CHANGED") << "what was typed stays";
    EXPECT_EQ(Column("Medicare..tbMedPatient", "LastName", kSavedIn), before);
    CloseQuietly(w);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- A new claim from the admission record ----------------------------------------------------------------

TEST_F(OldEntrySave, NewClaimTakesTheListedDoctorsInTheirRanksAndKeepsTheFifthPhysician) {
    frmOldEntry& w = OpenOn(kNewIn);
    // P, S, A, S2, P, P, P, P: physicians 1 to 5, surgeons 1 and 2, anesthesiologist 1.
    const std::pair<int, const char*> places[] = {{1, "D001"},  {4, "D004"}, {7, "D005"}, {10, "D006"},
                                                  {13, "D007"}, {2, "D003"}, {5, "D001"}, {3, "D002"}};
    for (const auto& [row, code] : places)
        EXPECT_EQ(w.geDoctors.TextMatrix(row, 1), code) << "row " << row;
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 6).substr(0, 12), "DAILY VISIT ");
    EXPECT_TRUE(w.optPTBNo.Value()) << "no computation: no PTB";
    EXPECT_TRUE(w.optCase(0).Value()) << "no computation: case A";
    ExpectChargesAddUp(w);

    // No relationship recorded: the save asks for one before writing anything.
    bool related = false;
    for (int i = 0; i < 4; ++i)
        related = related || w.optRel(i).Value();
    if (!related) {
        desk.ExpectMsgBox(
            "Relationship: choose the patient's relationship to the member (Self, Spouse, Child or Parent).",
            ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedPatient where IDNum = '11000363'"), "0");
        w.optRel(0).Value(true);
    }
    const std::vector<std::string> doctors = Cells(w.geDoctors);
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded()) << desk.Pending();

    frmOldEntry& again = OpenOn(kNewIn);
    EXPECT_EQ(Cells(again.geDoctors), doctors);
    EXPECT_EQ(again.geDoctors.TextMatrix(13, 1), "D007") << "the fifth physician is stored in his own slot";
    CloseQuietly(again);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The out-patient claim ------------------------------------------------------------------------------------

TEST_F(OldEntrySave, SavedOutPatientClaimKeepsAllSevenDiagnoses) {
    frmOldEntry& w = OpenOn(kSavedOut);
    EXPECT_FALSE(w.geDx.TextMatrix(7, 1).empty()) << "the seventh diagnosis is shown";
    const std::vector<std::string> dx = Cells(w.geDx);
    EXPECT_TRUE(w.dtpAdm.Enabled()) << "an out-patient's visit stays open to the clerk";
    EXPECT_TRUE(w.geCharges.RowLocked(1)) << "no room and board for an out-patient";
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded()) << desk.Pending();
    frmOldEntry& again = OpenOn(kSavedOut);
    EXPECT_EQ(Cells(again.geDx), dx);
    CloseQuietly(again);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(OldEntrySave, NewOutPatientClaimEndsItsVisitAtItsOwnTime) {
    frmOldEntry& w = OpenOn(kNewOut);
    EXPECT_EQ(w.dpDcrTime.Value(), w.dpAdmTime.Value());
    EXPECT_EQ(w.dtpDcr.Value().DatePart(), w.dtpAdm.Value().DatePart());
    EXPECT_FALSE(w.fraCondition.Enabled());
    EXPECT_TRUE(w.optCondition(0).Value());
    CloseQuietly(w);
}

} // namespace
} // namespace oldentrytest
