// The claim's viewers: "List" shows the member's confinements in other hospitals; "IC&D" the diagnoses
// medical records coded, "IC&P" the procedures they recorded; the admission diagnosis on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lookup/frmAdmDiagnosis.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmListOtherHospital.h"
#include "lookup/frmProcedures.h"
#include "lookup/frmRTHList.h"
#include "lookup/frmVwCompenseMed.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "support/WindowFixture.h"

namespace lookuptest {
namespace {

// Admission 24990001 of CRUZ, ANA REYES, member 19-009900001-1.
template <class W> class ViewerTest : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        // The base class depends on W, so its members are reached by its full name or through
        // this->.
        testsupport::WindowFixture<W>::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so it is checked
        // here before seeding.
        if (this->HasFatalFailure()) return;
        // The member number on the admission is the link to the confinements in other hospitals,
        // which are stored by member and not by admission.
        this->Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
                   "('099001', 'CRUZ', 'ANA', 'REYES', '1980-05-01 00:00:00.000', 'F');"
                   "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, "
                   "Used_PHICMemberNumber) VALUES ('24990001', '099001', '2024-03-01 08:00:00.000', "
                   "'2024-03-04 10:00:00.000', '099001', '301-A', '19-009900001-1');");
    }
    // Shows the viewer on the admission modally, as the computation windows do; `look` runs while it is
    // open.
    void ShowOn(const std::function<void(W&)>& look, const std::string& idNum = "24990001") {
        // The window's own name is used because this one method serves four different viewers.
        this->desk.template OnModal<W>(this->Window().Name(), look);
        auto& w = this->Window();
        // The number has to be set before Show, since the viewer has its texts filled by the time
        // look runs.
        w.IdNum(idNum);
        w.Show(ui::vbModal);
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
    }
};

using OtherHospitals = ViewerTest<lookup::frmListOtherHospital>;
using Diagnoses = ViewerTest<lookup::frmDiagnosis>;
using Procedures = ViewerTest<lookup::frmProcedures>;
using AdmissionDiagnosis = ViewerTest<lookup::frmAdmDiagnosis>;

TEST_F(OtherHospitals, ShowTheMembersConfinements) {
    // The row carries no admission number. It is found through the member number of admission
    // 24990001.
    Seed("INSERT INTO tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, "
         "RoomAndBoard, "
         "Drugs, Others, ORFee) VALUES ('19-009900001-1', 1, '01/02/2024 - 01/05/2024', 'ST. LUKE''S', "
         "'1200', "
         "'3400', '900', '0');");
    ShowOn([](lookup::frmListOtherHospital& f) {
        // Column 0 holds none of the checked values; the member number is in column 1 and the
        // hospital in column 3.
        EXPECT_EQ(f.grdOtherHospital.Cols(), 8);
        EXPECT_EQ(rt::Trim(f.grdOtherHospital.TextMatrix(0, 3)), "Hospital Name");
        EXPECT_EQ(f.grdOtherHospital.TextMatrix(1, 1), "19-009900001-1");
        EXPECT_EQ(f.grdOtherHospital.TextMatrix(1, 3), "ST. LUKE'S");
        EXPECT_EQ(f.grdOtherHospital.TextMatrix(1, 5), "3400");
        EXPECT_EQ(f.grdOtherHospital.ColWidth(3), 3000);
        f.cmdExit.UserClick();
    });
}

TEST_F(Diagnoses, ShowWhatMedicalRecordsCoded) {
    Seed("INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('24990001', 'FEVER', "
         "'PNEUMONIA');"
         "INSERT INTO tbPatientDiagnosis (IDNum, ICDCode, Diagnosis, DiagOrder) VALUES "
         "('24990001', 'J18.9', 'PNEUMONIA, UNSPECIFIED', 1), ('24990001', 'E11.9', 'DIABETES', 2);");
    ShowOn([](lookup::frmDiagnosis& f) {
        EXPECT_EQ(f.txtAdmDx.Text(), "FEVER");
        EXPECT_EQ(f.txtDiagnosis.Text(), "PNEUMONIA");
        // Each diagnosis is followed by a line break, the last one included.
        EXPECT_EQ(f.txtICD.Text(), "PNEUMONIA, UNSPECIFIED\r\nDIABETES\r\n");
        // ICD and Diag are counted from 1, and a place without a diagnosis holds an empty text.
        EXPECT_EQ(f.ICD[1], "J18.9");
        EXPECT_EQ(f.ICD[2], "E11.9");
        EXPECT_EQ(f.ICD[3], "");
        // Diag comes from the written final diagnosis, not from the coded text, which would be
        // "PNEUMONIA, UNSPECIFIED".
        EXPECT_EQ(f.Diag[1], "PNEUMONIA");
        f.cdmClose.UserClick();
    });
}

TEST_F(Diagnoses, SevenCodedDiagnosesShowAllAndHandOverTheFirstFive) {
    std::string rows;
    // Builds seven rows, with a comma before each but the first; k = 2 adds ", ('24990001', 2,
    // 'C2', ' DX 2 ')". The blanks around the text must not reach the box.
    for (int k = 1; k <= 7; ++k)
        rows += std::string(k > 1 ? ", " : "") + "('24990001', " + std::to_string(k) + ", 'C" +
                std::to_string(k) + "', ' DX " + std::to_string(k) + " ')";
    Seed("INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES " + rows);
    ShowOn([](lookup::frmDiagnosis& f) {
        EXPECT_EQ(f.txtICD.Text(), "DX 1\r\nDX 2\r\nDX 3\r\nDX 4\r\nDX 5\r\nDX 6\r\nDX 7\r\n");
        f.cdmClose.UserClick();
    });
    // Read after the window has closed, as the entry windows read them.
    auto& f = Window();
    EXPECT_FALSE(f.IsLoaded());
    // The box shows seven diagnoses, but the first and fifth codes checked here are the ends of
    // what is handed over.
    EXPECT_EQ(f.ICD1(), "C1");
    EXPECT_EQ(f.ICD5(), "C5");
    EXPECT_EQ(f.Diag1(), ""); // coded, but no history row: the splitter gets an empty text
}

TEST_F(Diagnoses, NullColumnsOpenAsEmptyTexts) {
    // The first coded row has neither code nor text, the second a code alone, so both ways of
    // filling a missing text are covered.
    Seed("INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('24990001', NULL, NULL);"
         "INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES "
         "('24990001', 1, NULL, NULL), ('24990001', 2, 'J18.9', NULL);");
    ShowOn([](lookup::frmDiagnosis& f) {
        EXPECT_EQ(f.txtAdmDx.Text(), "");
        EXPECT_EQ(f.txtDiagnosis.Text(), "");
        // A coded row without a text of its own shows the code's description from the ICD-10 master.
        EXPECT_EQ(f.txtICD.Text(), "\r\nPNEUMONIA, UNSPECIFIED ORGANISM\r\n");
        // The empty first row keeps its place, both as a blank line and as an empty first code, so
        // J18.9 stays second.
        EXPECT_EQ(f.ICD1(), "");
        EXPECT_EQ(f.ICD2(), "J18.9");
        EXPECT_EQ(f.ICDDesc2(), "PNEUMONIA, UNSPECIFIED ORGANISM");
        EXPECT_EQ(f.Diag1(), "");
        f.PressKey(ui::vbKeyEscape); // Esc closes it
    });
    EXPECT_FALSE(Window().IsLoaded());
}

// Medical records wrote a final diagnosis but coded none yet: the box shows the text the entry windows
// take from here.
TEST_F(Diagnoses, AWrittenDiagnosisWithoutCodesIsShown) {
    Seed("INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('24990001', 'FEVER', "
         "' ACUTE APPENDICITIS; ANEMIA ');");
    ShowOn([](lookup::frmDiagnosis& f) {
        EXPECT_EQ(f.txtDiagnosis.Text(), "ACUTE APPENDICITIS; ANEMIA");
        // The written text is trimmed and handed over in one piece; it is not split at the
        // semicolon here.
        EXPECT_EQ(f.txtDiagnosis.Text(), f.Diag1());
        EXPECT_EQ(f.txtICD.Text(), "");
        f.cdmClose.UserClick();
    });
}

TEST_F(Diagnoses, ASecondAdmissionKeepsNothingOfTheFirst) {
    Seed("INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('24990001', 'FEVER', "
         "'PNEUMONIA');"
         "INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES "
         "('24990001', 1, 'J18.9', 'PNEUMONIA');");
    ShowOn([](lookup::frmDiagnosis& f) { f.cdmClose.UserClick(); });
    // Makes sure the first admission left something behind, as otherwise the empty values expected
    // below would prove nothing.
    ASSERT_EQ(Window().ICD1(), "J18.9");
    ShowOn(
        [](lookup::frmDiagnosis& f) {
            EXPECT_EQ(f.txtAdmDx.Text(), "");
            EXPECT_EQ(f.txtDiagnosis.Text(), "");
            EXPECT_EQ(f.txtICD.Text(), "");
            f.cdmClose.UserClick();
        },
        "24990002");
    // Nothing was seeded for 24990002, so a value here could only have come from the showing
    // before.
    EXPECT_EQ(Window().ICD1(), "");
    EXPECT_EQ(Window().ICDDesc1(), "");
    EXPECT_EQ(Window().Diag1(), "");
}

TEST_F(Procedures, ShowTheWrittenAndTheCodedOnesSkippingBlankDescriptions) {
    // Of the four coded procedures two have a usable description; the second is blank and the
    // third null.
    Seed("INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis, Procedures) VALUES "
         "('24990001', 'RUQ PAIN', 'CHOLELITHIASIS', 'LAP CHOLE; IOC');"
         "INSERT INTO tbPatientProcedure (IDNum, ProcOrder, RVSCode, Description) VALUES "
         "('24990001', 1, '47562', ' LAPAROSCOPIC CHOLECYSTECTOMY '), ('24990001', 2, '74300', '  '), "
         "('24990001', 3, '74300', NULL), ('24990001', 4, '74300', 'CHOLANGIOGRAPHY');");
    ShowOn(
        [](lookup::frmProcedures& f) {
            EXPECT_EQ(f.Caption(), "Procedures from Medical Records");
            EXPECT_EQ(f.txtWrittenProc.Text(), "LAP CHOLE; IOC");
            // A procedure without a description is left out entirely, unlike a coded diagnosis
            // without code and text, which keeps a blank line in its viewer.
            EXPECT_EQ(f.txtICDProc.Text(), "LAPAROSCOPIC CHOLECYSTECTOMY\r\nCHOLANGIOGRAPHY\r\n");
            f.PressKey(ui::vbKeyReturn); // Enter closes it
        },
        "24990001 "); // blanks around the number do not count
    EXPECT_FALSE(Window().IsLoaded());
}

TEST_F(Procedures, WhatWasNotRecordedStaysEmpty) {
    struct Case {
        const char* name;
        const char* seed;
        const char* written;
        const char* coded;
    };
    const Case cases[] = {
        {"nothing recorded", "", "", ""},
        {"coded only",
         "INSERT INTO tbPatientProcedure (IDNum, ProcOrder, RVSCode, Description) VALUES "
         "('24990001', 1, '44950', 'APPENDECTOMY');",
         "", "APPENDECTOMY\r\n"},
        {"a history without written procedures",
         "INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis, Procedures) VALUES "
         "('24990001', 'RLQ PAIN', 'APPENDICITIS', NULL);",
         "", ""},
        {"an out-patient visit's written procedures",
         "INSERT INTO tbOutPatientHistory (IDNum, Findings, Procedures) VALUES ('24990001', 'LIPOMA', "
         "'EXCISION OF LIPOMA');",
         "EXCISION OF LIPOMA", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one database, so each first clears what the one before it seeded. The
        // empty seed of the first case then leaves nothing recorded.
        Seed(std::string("DELETE FROM tbPatientProcedure; DELETE FROM tbPatientHistory WHERE IDNum = "
                         "'24990001'; DELETE FROM tbOutPatientHistory WHERE IDNum = '24990001';") +
             k.seed);
        ShowOn([&k](lookup::frmProcedures& f) {
            // In the last case the in-patient history has been deleted, and the written procedures
            // come from the out-patient history under the same number.
            EXPECT_EQ(f.txtWrittenProc.Text(), k.written);
            EXPECT_EQ(f.txtICDProc.Text(), k.coded);
            f.cdmClose.UserClick();
        });
    }
}

TEST_F(AdmissionDiagnosis, ShowsTheAdmittingDiagnosisAndClosesOnEsc) {
    struct Case {
        const char* seed;
        const char* shown;
    };
    // The order matters: the second case changes the row that the first one inserted.
    const Case cases[] = {
        {"INSERT INTO tbPatientHistory (IDNum, AdmDiagnosis) VALUES ('24990001', 'FEVER, T/C DENGUE')",
         "FEVER, T/C DENGUE"},
        {"UPDATE tbPatientHistory SET AdmDiagnosis = NULL WHERE IDNum = '24990001'", ""},
    };
    for (const Case& k : cases) {
        Seed(k.seed);
        ShowOn(
            [&k](lookup::frmAdmDiagnosis& f) {
                EXPECT_EQ(f.Caption(), "Admission Diagnosis");
                EXPECT_EQ(f.txtAdmDx.Text(), k.shown);
                // Esc is the way out tested here. The number is passed with a blank on either
                // side, which must not keep the record from being found.
                f.PressKey(ui::vbKeyEscape);
            },
            " 24990001 ");
        EXPECT_FALSE(Window().IsLoaded());
    }
}

TEST_F(OtherHospitals, AMemberWithoutOutsideConfinementsShowsTheHeaderOnly) {
    ShowOn([](lookup::frmListOtherHospital& f) {
        // The heading and one blank data row, which is what an empty grid looks like here; a row
        // count of 2 alone does not mean a confinement was found.
        EXPECT_EQ(f.grdOtherHospital.Rows(), 2);
        EXPECT_EQ(f.grdOtherHospital.TextMatrix(1, 1), "");
        EXPECT_EQ(rt::Trim(f.grdOtherHospital.TextMatrix(0, 7)), "OR Fee");
        f.cmdExit.UserClick();
    });
}

// ---- The compensable medicines ------------------------------------------------------------------------

class Medicines : public testsupport::WindowFixture<lookup::frmVwCompenseMed> {
protected:
    // Unlike the viewers above, this one is given no admission number before it is shown.
    void Show(const std::function<void(lookup::frmVwCompenseMed&)>& look) {
        desk.OnModal<lookup::frmVwCompenseMed>("frmVwCompenseMed", look);
        Window().Show(ui::vbModal);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

TEST_F(Medicines, ListsTheMedicinesNumbered) {
    Show([](lookup::frmVwCompenseMed& f) {
        // Fatal, because the lines below read rows 1 and 3.
        ASSERT_GT(f.grdCompenseMed.Rows(), 10);
        // The leading blank belongs to the row number's text, so the cell is compared without
        // trimming.
        EXPECT_EQ(f.grdCompenseMed.TextMatrix(1, 0), " 1");
        EXPECT_EQ(f.grdCompenseMed.TextMatrix(1, 1), "10012");
        EXPECT_EQ(f.grdCompenseMed.TextMatrix(1, 2), "AMOXICILLIN 500MG CAP");
        EXPECT_EQ(f.grdCompenseMed.TextMatrix(1, 4), "AMOXICILLIN TRIHYDRATE");
        EXPECT_EQ(f.grdCompenseMed.TextMatrix(3, 0), " 3");
        f.cmdExit.UserClick();
    });
}

TEST_F(Medicines, FindsTheFirstItemIdOrDescriptionBeginningWithTheText) {
    struct Case {
        const char* text;
        const char* itemId; // of the current row afterwards
    };
    // The cases run in one showing and their order matters: "2E1" and "CEFT" expect 10066 because
    // "1006" left the list on that row.
    const std::vector<Case> cases = {
        {"PARA", "10093"}, // a description
        {"1006", "10066"}, // digits: the item IDs
        {"2E1", "10066"},  // exponent notation reads as a number: no item ID begins so, the row stays
        {"CEFT", "10066"}, // stored in lower case: not found, the row stays
        {"", "10012"},     // empty: row 1
    };
    Show([&](lookup::frmVwCompenseMed& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            f.txtSearch.Text(c.text);
            // A search moves the current row and does not shorten the list, so the item ID is read
            // from wherever the row now stands.
            EXPECT_EQ(f.grdCompenseMed.TextMatrix(f.grdCompenseMed.Row(), 1), c.itemId);
        }
        f.txtSearch.SetFocus();
        f.txtSearch.Text("");
        // Typed key by key this time: the letters become capitals in the box, and the list has
        // moved to the match without Enter.
        f.Type("losa");
        EXPECT_EQ(f.txtSearch.Text(), "LOSA");
        EXPECT_EQ(f.grdCompenseMed.TextMatrix(f.grdCompenseMed.Row(), 1), "10052");
        f.cmdExit.UserClick();
    });
}

// ---- The returned claims ------------------------------------------------------------------------------

class Returned : public testsupport::WindowFixture<lookup::frmRTHList> {};

TEST_F(Returned, ListsTheReturnedClaimsWaitingForActionWithoutTheDaysColumn) {
    // 23004598 was returned after its refiling; a second return that was refiled since, and one paid, are
    // settled.
    Seed("UPDATE tbMedPatient SET istagrth = 1, RTHDate = '2024-01-05 00:00:00.000', "
         "RefiledDate = '2024-01-20 00:00:00.000' WHERE IDNum = '24000061';"
         "UPDATE tbMedPatient SET istagrth = 1, RTHDate = '2024-01-05 00:00:00.000' WHERE IDNum = "
         "'23004410';");
    desk.OnModal<lookup::frmRTHList>("frmRTHList", [](lookup::frmRTHList& f) {
        // Two rows are the heading and the one claim still waiting. The check is fatal because the
        // cells of row 1 are read next.
        ASSERT_EQ(f.grdRTH.Rows(), 2);
        EXPECT_EQ(f.grdRTH.TextMatrix(1, 0), "1");
        EXPECT_EQ(f.grdRTH.TextMatrix(1, 1), "23004598");
        EXPECT_EQ(f.grdRTH.TextMatrix(1, 2), "DE GUZMAN, ARNEL MACAPAGAL");
        EXPECT_EQ(f.grdRTH.TextMatrix(1, 3), "19-000200129-7");
        EXPECT_EQ(f.grdRTH.TextMatrix(1, 4), "11/10/2023 - 11/12/2023");
        // The days column stays in the grid but is hidden by a width of 0, so the numbers of the
        // other columns do not shift.
        EXPECT_EQ(f.grdRTH.ColWidth(6), 0);
        f.cmdExit.UserClick();
    });
    Window().Show(ui::vbModal);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace lookuptest
