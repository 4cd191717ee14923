// The transmittal window from the main window's "&Transmittal Report", as the clerk uses it: the Refiled box
// and the list it shows, each clerk's own work list, typing claims onto the list (never over a line by
// adding, never over a stored claim by changing), the category and case-type checks, the number on the
// letter, and a generation that does not move claims another clerk transmitted meanwhile; each transmittal's
// own index number, the direct-filing letter reprinted as such, and the received dates of "By Batch" going
// to the transmittal listed, never before it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/QueriesPayment.h"
#include "app/Shared.h"
#include "claims/ClaimMoney.h"
#include "platform/runtime/Convert.h"
#include "platform/qt/ReportPainter.h"
#include "print/frmView.h"
#include "support/Command.h"
#include "support/ServerProgram.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/TransmittalMessages.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalBatch.h"
#include "transmittal/frmViewTransmittal.h"

namespace {

namespace fs = std::filesystem;
using transmittal::frmForTransmittal;
using transmittal::frmTransmittalByBatch;
using transmittal::frmTransmittalReport;
using transmittal::frmViewTransmittal;


class RoadsFixture : public transmittaltest::TransmittalRoad {
protected:
    void SetUp() override {
        TransmittalRoad::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        app::Shared().HospitalName = "SAN LORENZO RUIZ GENERAL HOSPITAL";
        // Two more SSS fee-for-service claims, computed and on no transmittal.
        Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 WHERE IDNum = "
             "'09000123'");
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        TransmittalRoad::TearDown();
    }
    static std::vector<std::string> Listed(const frmTransmittalReport& w) {
        std::vector<std::string> ids;
        for (int r = 1; r < w.flexMSHEntry.Rows(); ++r)
            if (!w.flexMSHEntry.TextMatrix(r, 1).empty()) ids.push_back(w.flexMSHEntry.TextMatrix(r, 1));
        return ids;
    }
    static int RowOf(const frmTransmittalReport& w, const std::string& id) {
        for (int r = 1; r < w.flexMSHEntry.Rows(); ++r)
            if (w.flexMSHEntry.TextMatrix(r, 1) == id) return r;
        return 0;
    }
    // The clerk types the number and presses Enter.
    static void TypeEnter(frmTransmittalReport& w, const std::string& id) {
        w.txtAdmNum.SetFocus();
        w.Type(id + "\r");
    }
    // The clerk types the number and presses the button ("&Add" or "&Change" as the selection made it).
    static void TypeButton(frmTransmittalReport& w, const std::string& id) {
        ASSERT_TRUE(w.txtAdmNum.UserSetText(id));
        ASSERT_TRUE(w.cmdAdd.UserClick());
    }
    std::string Stored(const std::string& id) {
        return Scalar("SELECT isnull(TransmittalNum,'') + '|' + isnull(RefiledNum,'') + '|' + "
                      "convert(varchar, isnull(TagTransmittal,0)) + '|' + convert(varchar, isnull(TagRefiled,0)) "
                      "FROM tbMedPatient WHERE IDNum = '" + id + "'");
    }
};

// The roads on the embedded demo and on a database server holding it.
class Roads : public testsupport::OnBothBackends<RoadsFixture> {};

// ---- Refiled: the list follows the box ---------------------------------------------------------------------

TEST_P(Roads, TickingRefiledShowsTheRefiledWorkListAndAFirstFilingIsNeverSentAsRefiled) {
    SecondClaimWaits();
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        ASSERT_EQ(Listed(w), (std::vector<std::string>{"23004410", "24000061"}));
        ASSERT_TRUE(w.chkRefiled.UserClick());
        EXPECT_TRUE(Listed(w).empty()) << "no claim waits to be refiled";
        EXPECT_TRUE(w.cmdForTransmittal.Enabled());
        desk.ExpectMsgBox("There are not entries.", ui::vbOK, "MESSAGE");
        w.cmdGenerate.UserClick();
        ASSERT_TRUE(w.optTransType(1).UserClick()); // back to the fee-for-service list, Refiled still ticked
        ASSERT_TRUE(w.chkRefiled.UserClick());
        EXPECT_EQ(Listed(w), (std::vector<std::string>{"23004410", "24000061"}));
    });
    EXPECT_EQ(Stored("24000061"), "||0|0");
    EXPECT_EQ(Stored("23004410"), "||0|0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Each clerk's own work list ------------------------------------------------------------------------------

TEST_P(Roads, EachClerkSeesAndSendsOnlyTheClaimsOfHisOwnWorkList) {
    // 09000123 waits on the supervisor's work list; 24000061 waited before work lists had a clerk.
    Seed("INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, "
         "MemberType, UserID) VALUES ('09000123', 'MERCADO, LEONORA VALDEZ', '', '1', '', '0', '1', 'SUPER')");
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000061"}));
        // Typed in, it is refused, naming whose list holds it.
        desk.ExpectMsgBox("09000123 is on the transmittal work list of SUPER.", ui::vbOK, "MESSAGE");
        TypeEnter(w, "09000123");
        EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000061"}));
        // Picked, likewise: it never reaches this clerk's list.
        desk.OnModal<frmForTransmittal>("frmForTransmittal", [&](frmForTransmittal& p) {
            for (int r = 1; r < p.grdForTransmittal.Rows(); ++r)
                if (p.grdForTransmittal.TextMatrix(r, 1) == "09000123") {
                    desk.ExpectMsgBox("09000123 is on the transmittal work list of SUPER.", ui::vbOK, "MESSAGE");
                    ASSERT_TRUE(p.grdForTransmittal.UserClickCell(r, 1));
                }
            p.cmdExit.UserClick();
        });
        ASSERT_TRUE(w.cmdForTransmittal.UserClick());
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
        w.cmdGenerate.UserClick();
    });
    EXPECT_EQ(Stored("24000061"), "16||1|0");
    EXPECT_EQ(Stored("09000123"), "||0|0") << "the supervisor's claim is not sent by the clerk";
    EXPECT_EQ(Scalar("SELECT UserID FROM Medic_DumpTransmittal WHERE IDNum = '09000123'"), "SUPER");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(Roads, APickedClaimWaitsOnTheWorkListOfTheClerkWhoPickedItWithItsMembersName) {
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        desk.OnModal<frmForTransmittal>("frmForTransmittal", [&](frmForTransmittal& p) {
            bool found = false;
            for (int r = 1; r < p.grdForTransmittal.Rows(); ++r)
                if (p.grdForTransmittal.TextMatrix(r, 1) == "09000123") {
                    found = true;
                    ASSERT_TRUE(p.grdForTransmittal.UserClickCell(r, 1));
                }
            EXPECT_TRUE(found) << "09000123 is ready for a transmittal";
            p.cmdExit.UserClick();
        });
        ASSERT_TRUE(w.cmdForTransmittal.UserClick());
        const int row = RowOf(w, "09000123");
        ASSERT_GT(row, 0);
        EXPECT_EQ(w.flexMSHEntry.TextMatrix(row, 3), "MERCADO, LEONORA VALDEZ") << "the member's name is shown";
    });
    EXPECT_EQ(Scalar("SELECT UserID + '|' + MemberName FROM Medic_DumpTransmittal WHERE IDNum = '09000123'"),
              "CLERK|MERCADO, LEONORA VALDEZ");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Typing a claim onto the list -----------------------------------------------------------------------------

// Adding (Enter) with a line selected goes below the list; "&Change" over a stored claim is refused; over a
// claim typed in on this screen it replaces the line.
TEST_P(Roads, AddingNeverReplacesAndAChangeIsRefusedOrDoneWhole) {
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        ASSERT_EQ(Listed(w), (std::vector<std::string>{"24000061"}));
        ASSERT_TRUE(w.flexMSHEntry.UserClickCell(1, 1));
        ASSERT_EQ(w.cmdAdd.Caption(), "&Change");
        TypeEnter(w, "11000234");
        EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000061", "11000234"}));
        EXPECT_EQ(w.flexMSHEntry.TextMatrix(RowOf(w, "11000234"), 3), "SALAZAR, DANILO GUEVARRA");

        ASSERT_TRUE(w.flexMSHEntry.UserClickCell(1, 1));
        desk.ExpectMsgBox("24000061 is on a transmittal or its work list and cannot be changed here. Take it off "
                          "with Delete first.",
                          ui::vbOK, "MESSAGE");
        TypeButton(w, "09000123");
        EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000061", "11000234"}));
        EXPECT_EQ(w.flexMSHEntry.TextMatrix(1, 2), "FERNANDEZ, MIGUEL ROSALES");

        ASSERT_TRUE(w.flexMSHEntry.UserClickCell(RowOf(w, "11000234"), 1));
        ASSERT_EQ(w.cmdAdd.Caption(), "&Change");
        TypeButton(w, "09000123");
        EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000061", "09000123"}));
        EXPECT_EQ(w.flexMSHEntry.TextMatrix(2, 3), "MERCADO, LEONORA VALDEZ");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim computed but never saved in the entry window has no claim record yet: typed in, the clerk is told to
// save it in "Medicare Data Entry" first (an in-patient's and an out-patient's), and nothing is listed; a number
// nobody computed or entered is still "Record not found!".
TEST_P(Roads, AClaimComputedButNeverEnteredIsSentToTheEntryWindowFirst) {
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        const std::vector<std::string> before = Listed(w);
        for (const std::string id : {"13000612", "24000572B"}) {
            desk.ExpectMsgBox(id + " is computed but was never saved in \"Medicare Data Entry\": open it there (from "
                                   "the Computed list), check its entries and Save, then put it on a transmittal.",
                              ui::vbOK, "MESSAGE");
            TypeEnter(w, id);
            EXPECT_EQ(Listed(w), before) << id;
            EXPECT_EQ(w.txtAdmNum.Text(), "");
        }
        desk.ExpectMsgBox("Record not found!", ui::vbOK, "MESSAGE");
        TypeEnter(w, "99999999");
        EXPECT_EQ(Listed(w), before);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A case-rate claim returned to the hospital is typed onto a refiled "Case Rate" transmittal and refiled: the
// category is the one chosen, as for a first filing. Typed again once refiled, it is refused, saying so.
TEST_P(Roads, AReturnedCaseRateClaimIsTypedOntoARefiledCaseRateTransmittal) {
    Seed("UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2026-11-20 00:00:00', TransmittalNum = '40', "
         "istagrth = 1, RTHDate = '2026-12-01 00:00:00', RTHRemarks = 'NO CF4' WHERE IDNum = '24000163'");
    Transmittal([&](frmTransmittalReport& w) {
        ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2026, 12, 10)));
        ASSERT_TRUE(w.cmbType.UserSelect(0));
        ASSERT_TRUE(w.optTransType(2).UserClick());
        ASSERT_TRUE(w.chkRefiled.UserClick());
        TypeEnter(w, "24000163");
        ASSERT_EQ(Listed(w), std::vector<std::string>{"24000163"});
        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
        w.cmdGenerate.UserClick();
    });
    const std::string stored = Stored("24000163");
    EXPECT_EQ(stored.substr(0, 3), "40|") << stored << ": the first filing is kept";
    EXPECT_EQ(stored.substr(stored.size() - 4), "|1|1") << stored;
    EXPECT_NE(stored, "40||1|1") << "the refiled transmittal's number";
    EXPECT_EQ(Scalar("SELECT convert(varchar(10), RefiledDate, 101) FROM tbMedPatient WHERE IDNum = '24000163'"),
              "12/10/2026");
    Transmittal([&](frmTransmittalReport& w) {
        ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2026, 12, 11)));
        ASSERT_TRUE(w.cmbType.UserSelect(0));
        ASSERT_TRUE(w.optTransType(2).UserClick());
        ASSERT_TRUE(w.chkRefiled.UserClick());
        desk.ExpectMsgBox("24000163 was refiled (12/10/2026) and not returned to the hospital since: it is not "
                          "refiled again.",
                          ui::vbOK, "MESSAGE");
        TypeEnter(w, "24000163");
        EXPECT_TRUE(Listed(w).empty());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Where the list shows each claim's amount (a claim picked from the claims ready for a transmittal), it is
// what the claim is worth by the claims rule (the computation's share and the doctors'), not the entry's
// stored charges.
TEST_P(Roads, ThePickedClaimsAmountIsTheRules) {
    app::Shared().ClientName = "FIMB";
    Seed("UPDATE tbMedClaim SET HospitalClaimRoomBoard = 9000, HospitalClaimDrug = 4540, HospitalClaimOthers = 2000 "
         "WHERE IDNum = '09000123'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('09000123', 'D001', 'P', "
         "3000, 1250.50)");
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        desk.OnModal<frmForTransmittal>("frmForTransmittal", [&](frmForTransmittal& p) {
            for (int r = 1; r < p.grdForTransmittal.Rows(); ++r)
                if (p.grdForTransmittal.TextMatrix(r, 1) == "09000123") ASSERT_TRUE(p.grdForTransmittal.UserClickCell(r, 1));
            p.cmdExit.UserClick();
        });
        ASSERT_TRUE(w.cmdForTransmittal.UserClick());
        const int row = RowOf(w, "09000123");
        ASSERT_GT(row, 0);
        ASSERT_GE(w.flexMSHEntry.Cols(), 7);
        EXPECT_EQ(w.flexMSHEntry.TextMatrix(row, 6), "7450.5");
        EXPECT_EQ(rt::Val(w.flexMSHEntry.TextMatrix(row, 6)),
                  rt::Val(rt::PlainNumber(claims::Claimed(app::ReadClaimMoney("09000123")))));
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

struct TypedClaimCase {
    const char* name;
    const char* client;
    const char* seed;
    int caseType;     // the box's entry; -1 the fee-for-service work list of SSS
    const char* id;
    bool taken;
    const char* why = ""; // refused: what the clerk is told of the claim
};

class TypedClaim : public testsupport::CasesOnBothBackends<RoadsFixture, TypedClaimCase> {};

TEST_P(TypedClaim, IsTakenOnlyIntoItsOwnCategory) {
    const TypedClaimCase& c = Case();
    app::Shared().ClientName = c.client;
    if (*c.seed) Seed(c.seed);
    Transmittal([&](frmTransmittalReport& w) {
        if (c.caseType < 0)
            OnWorkList(w);
        else
            ASSERT_TRUE(w.cmbType.UserSelect(c.caseType));
        const std::vector<std::string> before = Listed(w);
        if (!c.taken) desk.ExpectMsgBox(transmittaltest::NotInGroup(c.why), ui::vbOK, "MESSAGE");
        TypeEnter(w, c.id);
        std::vector<std::string> after = before;
        if (c.taken) after.push_back(c.id);
        EXPECT_EQ(Listed(w), after);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedClaim,
    ::testing::Combine(dbtest::Backends(), ::testing::Values(
        TypedClaimCase{"FeeForServiceClaim", "DEMO", "", -1, "11000234", true},
        TypedClaimCase{"CaseRateClaimOnFeeForService", "DEMO",
                       "UPDATE tbMedActual SET PackageID = '105' WHERE IDNum = '11000234'", -1, "11000234",
                       false, "11000234 is a case-rate claim: choose \"Case Rate\" to put it on a transmittal."},

        // Where the box lists case types the claim's case-type group counts, not its member type: ORDINARY
        // (group 1) takes a claim without an operation whatever its member type, and not one with an operation.
        TypedClaimCase{"CaseTypeWithoutOperation", "JOZ", "", 0, "24000070", true},
        TypedClaimCase{"CaseTypeWithOperation", "JOZ", "", 0, "24000098", false,
                       "24000098 is a claim of \"INTENSIVE\", and a transmittal takes one case type: choose "
                       "\"INTENSIVE\" in \"4. Case Type\" to put it on a transmittal."})),
    testsupport::RowOnBackendName<TypedClaimCase>([](const TypedClaimCase& c) { return std::string(c.name); }));

// ---- The letter carries its transmittal's number -------------------------------------------------------------

TEST_P(Roads, TheLetterCarriesTheNumberItsClaimsWereGiven) {
    SecondClaimWaits();
    std::string text;
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            static int argc = 1;
            static char name[] = "test_transmittal";
            static char* argv[] = {name, nullptr};
            if (!QApplication::instance()) new QApplication(argc, argv);
            const fs::path pdf = fs::temp_directory_path() / ("letter-number-" + std::to_string(::getpid()) + ".pdf");
            qtui::WriteReportPdf(v.Report->Render(), QString::fromStdString(pdf.string()));
            text = testsupport::PdfText(pdf);
            fs::remove(pdf);
            v.Unload();
        });
        w.cmdGenerate.UserClick();
    });
    EXPECT_EQ(Stored("24000061"), "16||1|0");
    EXPECT_NE(text.find("Transmittal No. 16"), std::string::npos) << text;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- A generation does not move claims another clerk transmitted meanwhile -----------------------------------

TEST_P(Roads, AClaimTransmittedElsewhereSinceTheListWasReadIsNotMoved) {
    Transmittal([&](frmTransmittalReport& w) {
        // The day's transmittal T2023-0012 is listed to be generated again.
        ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
        ASSERT_TRUE(w.cmbType.UserSelect(0));
        ASSERT_EQ(Listed(w), (std::vector<std::string>{"23004410"}));
        // Meanwhile another workstation puts the claim on its transmittal of another day.
        Seed("UPDATE tbMedPatient SET TransmittalNum = '17', TransDate = '2024-03-15 10:00:00' WHERE IDNum = "
             "'23004410'");
        desk.ExpectMsgBox("ERROR : These claims are already on a transmittal: 23004410.");
        w.cmdGenerate.UserClick();
    });
    EXPECT_EQ(Scalar("SELECT TransmittalNum + '|' + convert(varchar(10), TransDate, 101) FROM tbMedPatient WHERE "
                     "IDNum = '23004410'"),
              "17|03/15/2024");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The batch window follows the member type chosen in it ----------------------------------------------------

TEST_P(Roads, TheBatchWindowListsAndRenumbersTheChosenMemberType) {
    app::Shared().isAllowNewTransmital = false;
    // OWWA (member type 3): a numbered batch of 10/20/2023 and a claim of that day still without a number; SSS
    // (member type 1): a claim of the day without a number, which the OWWA batch must not take.
    Seed("UPDATE tbMedPatient SET TransmittalNum = 'T2023-0020', TransDate = '2023-10-20 09:00:00', "
         "TagTransmittal = 1, TransBatch = 1, BatchType = 'O' WHERE IDNum = 'P24000521'");
    Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = '2023-10-20 10:00:00', TagTransmittal = 1, "
         "TransBatch = 1, BatchType = 'O', MemberType = '3' WHERE IDNum = '23000045D'");
    Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = '2023-10-20 11:00:00', TagTransmittal = 1, "
         "TransBatch = 1, BatchType = 'O' WHERE IDNum = '11000234'");
    Transmittal([&](frmTransmittalReport& w) {
        desk.OnModal<frmTransmittalByBatch>("frmTransmittalByBatch", [&](frmTransmittalByBatch& b) {
            ASSERT_TRUE(b.dpTransDate.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
            ASSERT_TRUE(b.optAll(0).UserClick());
            ASSERT_TRUE(b.cmbType.UserSelect(2));
            ASSERT_EQ(b.grdBatch.TextMatrix(1, 1), "T2023-0020");
            std::vector<std::string> second;
            for (int r = 1; r < b.grdTransmittalList2.Rows(); ++r)
                second.push_back(b.grdTransmittalList2.TextMatrix(r, 1));
            EXPECT_EQ(second, std::vector<std::string>{"23000045D"}) << "only the chosen member type's claims";
            ASSERT_TRUE(b.grdTransmittalList2.UserClickCell(1, 1));
            ASSERT_TRUE(b.grdBatch2.UserClickCell(1, 1));
            ASSERT_TRUE(b.cmdUpdate.UserClick());
            b.cmdClose.UserClick();
        });
        w.cmdReprint.UserClick();
    });
    EXPECT_EQ(Scalar("SELECT isnull(TransmittalNum,'') FROM tbMedPatient WHERE IDNum = '23000045D'"), "T2023-0020");
    EXPECT_EQ(Scalar("SELECT isnull(TransmittalNum,'') FROM tbMedPatient WHERE IDNum = '11000234'"), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Each transmittal its own index number -------------------------------------------------------------------

TEST_P(Roads, EachTransmittalOfOneOpeningHasItsOwnIndexNumberAndKeepsItWhenGeneratedAgain) {
    app::Shared().IsAllowIndexNumber = true;
    SecondClaimWaits();
    auto closeLetter = [&] { desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); }); };
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w); // SSS: 24000061 and 23004410
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        closeLetter();
        w.cmdGenerate.UserClick();
        OnWorkList(w, 2); // OWWA: P24000521
        ASSERT_EQ(Listed(w), (std::vector<std::string>{"P24000521"}));
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        closeLetter();
        w.cmdGenerate.UserClick();
        // The day's SSS transmittal, listed from the stored claims and generated again.
        ASSERT_TRUE(w.cmbType.UserSelect(0));
        ASSERT_EQ(Listed(w), (std::vector<std::string>{"23004410", "24000061"}));
        closeLetter();
        w.cmdGenerate.UserClick();
    });
    auto index = [&](const char* id) {
        return Scalar(std::string("SELECT isnull(IndexNumber,'') FROM tbMedPatient WHERE IDNum = '") + id + "'");
    };
    EXPECT_EQ(Stored("24000061"), "16||1|0");
    EXPECT_EQ(Stored("P24000521"), "17||1|0");
    EXPECT_EQ(index("24000061"), "20240315-1");
    EXPECT_EQ(index("23004410"), "20240315-1");
    EXPECT_EQ(index("P24000521"), "20240315-2");
    EXPECT_EQ(Scalar("SELECT TransNum FROM tbMedIndexNumber"), "18");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- A direct-filing transmittal is reprinted on the direct-filing letter ----------------------------------------

TEST_P(Roads, ADirectFilingTransmittalIsReprintedOnTheDirectFilingLetter) {
    struct Letter {
        std::string number;
        bool direct = false;
    };
    std::vector<Letter> letters;
    auto keepLetter = [&] {
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            letters.push_back({v.TransmittalNum, v.Direct});
            v.Unload();
        });
    };
    Transmittal([&](frmTransmittalReport& w) {
        ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
        ASSERT_TRUE(w.cmbType.UserSelect(0));
        ASSERT_TRUE(w.chkDirect.UserClick());
        ASSERT_TRUE(w.optAll(0).UserClick());
        ASSERT_TRUE(Listed(w).empty());
        TypeEnter(w, "11000234");
        ASSERT_EQ(Listed(w), (std::vector<std::string>{"11000234"}));
        keepLetter();
        w.cmdGenerate.UserClick();
        desk.OnModal<frmTransmittalByBatch>("frmTransmittalByBatch", [&](frmTransmittalByBatch& b) {
            ASSERT_TRUE(b.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
            ASSERT_TRUE(b.optAll(0).UserClick());
            ASSERT_TRUE(b.cmbType.UserSelect(1));
            ASSERT_TRUE(b.cmbType.UserSelect(0));
            ASSERT_EQ(b.grdBatch.TextMatrix(1, 1), "16");
            ASSERT_EQ(b.grdTransmittalList.TextMatrix(1, 1), "11000234");
            keepLetter();
            ASSERT_TRUE(b.cmdGenerate.UserClick());
            b.cmdClose.UserClick();
        });
        ASSERT_TRUE(w.cmdReprint.UserClick());
    });
    EXPECT_EQ(Scalar("SELECT isnull(TransmittalNum,'') + '|' + isnull(BatchType,'') FROM tbMedPatient WHERE IDNum = "
                     "'11000234'"),
              "16|D");
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].number, "16");
    EXPECT_TRUE(letters[0].direct) << "first printed on the direct-filing letter";
    EXPECT_EQ(letters[1].number, "16");
    EXPECT_TRUE(letters[1].direct) << "reprinted on the direct-filing letter";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Received dates by batch: the transmittal listed, never before it ------------------------------------------

class ReceivedByBatch : public Roads {
protected:
    void SetUp() override {
        Roads::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // 23004410, on the SSS transmittal T2023-0012 of 10/20/2023 and not received yet, was refiled on
        // 03/10/2024 (R2024-0002).
        Seed("UPDATE tbMedPatient SET PHICReceived = NULL, TagRefiled = 1, RefiledDate = '2024-03-10 08:00:00', "
             "RefiledNum = 'R2024-0002', RefiledBatch = 1 WHERE IDNum = '23004410'");
    }
    // "PHIC Received Date of Claims", "By Batch" of the main window; `work` runs in the window it opens.
    void ByBatch(const std::function<void(frmViewTransmittal&)>& work) {
        bool opened = false;
        desk.OnModal<frmViewTransmittal>("frmViewTransmittal", [&](frmViewTransmittal& v) {
            opened = true;
            work(v);
            if (v.IsLoaded()) v.cmdExit3.UserClick();
        });
        ASSERT_TRUE(Main().mnuPHICBatchReceived.UserClick());
        EXPECT_TRUE(opened) << "the received-dates window was not opened";
    }
    // The claims of the transmittal date for SSS, as the clerk asks for them with "...".
    static void ListDay(frmViewTransmittal& v, int y, int m, int d) {
        ASSERT_TRUE(v.dtpDate3.UserSetValue(rt::DateTime::FromParts(y, m, d)));
        ASSERT_TRUE(v.cmbMedType3.UserSelect(0));
        ASSERT_TRUE(v.cmdSearch3.UserClick());
    }
    static int RowOf(const frmViewTransmittal& v, const std::string& id) {
        for (int r = 1; r < v.grdPHICReceived.Rows(); ++r)
            if (v.grdPHICReceived.TextMatrix(r, 1) == id) return r;
        return 0;
    }
    static void SaveReceived(frmViewTransmittal& v, const std::string& id, int y, int m, int d) {
        const int row = RowOf(v, id);
        ASSERT_GT(row, 0) << id << " is not listed";
        ASSERT_GT(v.grdPHICReceived.RowHeight(row), 0) << id << " is hidden";
        if (v.grdPHICReceived.TextMatrix(row, 9) != "1") {
            ASSERT_TRUE(v.grdPHICReceived.UserClickCell(row, 2));
        }
        ASSERT_TRUE(v.dtpReceived.UserSetValue(rt::DateTime::FromParts(y, m, d)));
        ASSERT_TRUE(v.cmdSave.UserClick());
    }
    std::string ReceivedOn(const char* id) {
        return Scalar(std::string("SELECT isnull(convert(varchar(10), PHICReceived, 101), 'null') + '/' + "
                                  "isnull(convert(varchar(10), PHICRefiledReceived, 101), 'null') FROM tbMedPatient "
                                  "WHERE IDNum = '") +
                      id + "'");
    }
};

TEST_P(ReceivedByBatch, AReceiptGoesToTheTransmittalListedAndIsNeverBeforeIt) {
    ByBatch([&](frmViewTransmittal& v) {
        // Listed for its first transmittal, the claim shows that transmittal's day and no receipt yet.
        ListDay(v, 2023, 10, 20);
        const int row = RowOf(v, "23004410");
        ASSERT_GT(row, 0);
        EXPECT_EQ(v.grdPHICReceived.TextMatrix(row, 5), "10/20/2023");
        EXPECT_EQ(v.grdPHICReceived.TextMatrix(row, 7), "");
        desk.ExpectMsgBox("The date received 10/19/2023 is before the transmittal date 10/20/2023 of 23004410. "
                          "Nothing was saved.");
        SaveReceived(v, "23004410", 2023, 10, 19);
        EXPECT_EQ(ReceivedOn("23004410"), "null/null");
        desk.ExpectMsgBox("1 claim(s) tagged received on 10/27/2023.");
        SaveReceived(v, "23004410", 2023, 10, 27);
        EXPECT_EQ(ReceivedOn("23004410"), "10/27/2023/null") << "the first receipt, not the refiled one";
        // Listed for its refiled transmittal, the refiled receipt, and not before the refiling.
        ListDay(v, 2024, 3, 10);
        ASSERT_GT(RowOf(v, "23004410"), 0);
        EXPECT_EQ(v.grdPHICReceived.TextMatrix(RowOf(v, "23004410"), 5), "03/10/2024");
        EXPECT_EQ(v.grdPHICReceived.TextMatrix(RowOf(v, "23004410"), 7), "");
        desk.ExpectMsgBox("The date received 03/09/2024 is before the transmittal date 03/10/2024 of 23004410. "
                          "Nothing was saved.");
        SaveReceived(v, "23004410", 2024, 3, 9);
        desk.ExpectMsgBox("1 claim(s) tagged received on 03/12/2024.");
        SaveReceived(v, "23004410", 2024, 3, 12);
    });
    EXPECT_EQ(ReceivedOn("23004410"), "10/27/2023/03/12/2024");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Backends, Roads, dbtest::Backends(), dbtest::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, ReceivedByBatch, dbtest::Backends(), dbtest::BackendName);

} // namespace
