// The signatories from the Options menu, and the signatory chosen for the claim signature form from the
// Reports menu: what the clerk does in the windows is what the signatory file and the printed form get.
#include <gtest/gtest.h>

#include <string>

#include "admin/AdminFixture.h"
#include "admin/frmLoadSignatory.h"
#include "admin/frmSignatory.h"
#include "app/Components.h"
#include "app/Shared.h"
#include "suite/ClaimObject.h"
#include "print/frmView.h"

namespace {

using admin::frmEntrySignatory;
using admin::frmSignatory;

class Signatories : public admintest::AdminFixture {
protected:
    void Open(std::function<void(frmSignatory&)> act) {
        desk.OnModal<frmSignatory>("frmSignatory", std::move(act));
        ASSERT_TRUE(Main().mnuSignatories.UserClick());
    }
    static int RowOf(frmSignatory& w, const std::string& code) {
        for (int r = 1; r < w.flexMSHList.Rows(); ++r)
            if (w.flexMSHList.TextMatrix(r, 3) == code) return r;
        return -1;
    }
    // Who signs the forms of a claim opened now.
    static std::string SignsClaim() {
        EXPECT_TRUE(app::ClaimObject().OpenClaim("24000701"));
        return app::ClaimObject().Signatory.SignatoryName;
    }
};

TEST_F(Signatories, AddEditSwitchAndDeleteFromTheList) {
    Open([&](frmSignatory& w) {
        EXPECT_EQ(w.Caption(), "Signatory BuildFile");
        EXPECT_EQ(w.flexMSHList.TextMatrix(1, 0), "MARIA ROSARIO PEÑARANDA");
        // Add: the new signatory's status is the one the file gives it, shown and not editable.
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [](frmEntrySignatory& e) {
            EXPECT_EQ(e.Caption(), "Add Signatory");
            EXPECT_EQ(e.txtSignatory(2).Text(), "NEW");
            EXPECT_EQ(e.chekStatus.Value(), ui::vbChecked);
            EXPECT_FALSE(e.chekStatus.Enabled());
            e.txtSignatory(0).SetFocus();
            e.Type("  JOSE D'ANGELO ");
            e.txtSignatory(1).SetFocus();
            e.Type("CHIEF OF CLINICS");
            ASSERT_TRUE(e.chkTransmittalSig.UserClick());
            ASSERT_TRUE(e.cmdSave.UserClick());
        });
        ASSERT_TRUE(w.cmdAdd.UserClick());
        const int added = RowOf(w, "2");
        ASSERT_GT(added, 0) << "the largest code plus one";
        EXPECT_EQ(w.flexMSHList.TextMatrix(added, 0), "JOSE D'ANGELO");
        EXPECT_EQ(w.flexMSHList.TextMatrix(added, 2), "X");
        EXPECT_EQ(w.flexMSHList.TextMatrix(added, 4), "YES");

        // Edit: the capacity and the status as the clerk leaves them.
        ASSERT_TRUE(w.flexMSHList.UserClickCell(added, 1));
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [](frmEntrySignatory& e) {
            EXPECT_EQ(e.Caption(), "Edit Signatory");
            EXPECT_EQ(e.txtSignatory(2).Text(), "2");
            EXPECT_EQ(e.chekStatus.Value(), ui::vbChecked);
            e.txtSignatory(1).SetFocus();
            e.txtSignatory(1).SelectAll();
            e.Type("MEDICAL DIRECTOR");
            ASSERT_TRUE(e.chekStatus.UserClick());
            ASSERT_TRUE(e.cmdSave.UserClick());
        });
        ASSERT_TRUE(w.cdmEdit.UserClick());
        int row = RowOf(w, "2");
        EXPECT_EQ(w.flexMSHList.TextMatrix(row, 1), "MEDICAL DIRECTOR");
        EXPECT_EQ(w.flexMSHList.TextMatrix(row, 2), "");

        // A double-click on the status switches it on, and the signatory signs the claim forms.
        ASSERT_TRUE(w.flexMSHList.UserDblClickCell(row, 2));
        row = RowOf(w, "2");
        EXPECT_EQ(w.flexMSHList.TextMatrix(row, 2), "X");
        EXPECT_EQ(app::Shared().ClassMedicareObject->Signatory.SignatoryName, "JOSE D'ANGELO");
        // Space switches it off again: it signs no more, the active signatory of the lowest code does.
        ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 0));
        w.PressKey(ui::vbKeySpace);
        EXPECT_EQ(w.flexMSHList.TextMatrix(RowOf(w, "2"), 2), "");
        EXPECT_EQ(app::Shared().ClassMedicareObject->Signatory.SignatoryName, "MARIA ROSARIO PEÑARANDA");
        // A double-click on the name changes nothing.
        ASSERT_TRUE(w.flexMSHList.UserDblClickCell(RowOf(w, "2"), 0));
        EXPECT_EQ(w.flexMSHList.TextMatrix(RowOf(w, "2"), 2), "");

        // Delete: No keeps it, Yes removes it.
        ASSERT_TRUE(w.flexMSHList.UserClickCell(RowOf(w, "2"), 0));
        desk.ExpectMsgBox("Are you sure to delete?", ui::vbNo);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_GT(RowOf(w, "2"), 0);
        desk.ExpectMsgBox("Are you sure to delete?", ui::vbYes);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(RowOf(w, "2"), -1);
        ASSERT_TRUE(w.Command1.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedSignatory WHERE Code = 2"), 0);
}

// With two active signatories, the one the clerk switched on signs the forms of every claim opened after
// (not the lowest code), and an edit of its name reaches them; once it is deleted the lowest active code
// signs again.
TEST_F(Signatories, TheSignatorySwitchedOnStaysCurrentForEveryClaimOpened) {
    Seed("INSERT INTO tbMedSignatory (Code, Name, OfficialCapacity, Status, isTransmittal) VALUES "
         "(2, 'JOSE ANGELES', 'CHIEF OF CLINICS', 1, 0)");
    ASSERT_EQ(SignsClaim(), "MARIA ROSARIO PEÑARANDA");
    Open([&](frmSignatory& w) {
        // Off, then on again: switched on by the clerk.
        ASSERT_TRUE(w.flexMSHList.UserDblClickCell(RowOf(w, "2"), 2));
        ASSERT_TRUE(w.flexMSHList.UserDblClickCell(RowOf(w, "2"), 2));
        ASSERT_EQ(w.flexMSHList.TextMatrix(RowOf(w, "2"), 2), "X");
        ASSERT_TRUE(w.Command1.UserClick());
    });
    EXPECT_EQ(SignsClaim(), "JOSE ANGELES");
    EXPECT_EQ(SignsClaim(), "JOSE ANGELES") << "a second claim";
    EXPECT_EQ(app::ClaimObject().Signatory.OfficialCapacity, "CHIEF OF CLINICS");

    Open([&](frmSignatory& w) {
        ASSERT_TRUE(w.flexMSHList.UserClickCell(RowOf(w, "2"), 0));
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [](frmEntrySignatory& e) {
            e.txtSignatory(0).SetFocus();
            e.txtSignatory(0).SelectAll();
            e.Type("JOSE D. ANGELES");
            ASSERT_TRUE(e.cmdSave.UserClick());
        });
        ASSERT_TRUE(w.cdmEdit.UserClick());
        EXPECT_EQ(app::ClaimObject().Signatory.SignatoryName, "JOSE D. ANGELES") << "at once";
        ASSERT_TRUE(w.Command1.UserClick());
    });
    EXPECT_EQ(SignsClaim(), "JOSE D. ANGELES");

    Open([&](frmSignatory& w) {
        ASSERT_TRUE(w.flexMSHList.UserClickCell(RowOf(w, "2"), 0));
        desk.ExpectMsgBox("Are you sure to delete?", ui::vbYes);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        ASSERT_TRUE(w.Command1.UserClick());
    });
    EXPECT_EQ(SignsClaim(), "MARIA ROSARIO PEÑARANDA");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The chosen signatory switched off, by the status switch or by the entry's "Active" box, signs no claim
// opened after it; a signatory switched off that was not the chosen one leaves the choice as it was.
TEST_F(Signatories, TheChosenSignatorySwitchedOffSignsNoMore) {
    Seed("INSERT INTO tbMedSignatory (Code, Name, OfficialCapacity, Status, isTransmittal) VALUES "
         "(2, 'JOSE ANGELES', 'CHIEF OF CLINICS', 1, 0), (3, 'ANA CRUZ', 'CHIEF NURSE', 1, 0)");
    auto switchStatus = [&](frmSignatory& w, const std::string& code) {
        ASSERT_TRUE(w.flexMSHList.UserDblClickCell(RowOf(w, code), 2));
    };
    Open([&](frmSignatory& w) {
        switchStatus(w, "3"); // off
        switchStatus(w, "3"); // on: chosen
        switchStatus(w, "2"); // off: not the chosen one
        ASSERT_EQ(w.flexMSHList.TextMatrix(RowOf(w, "2"), 2), "");
        ASSERT_TRUE(w.Command1.UserClick());
    });
    EXPECT_EQ(SignsClaim(), "ANA CRUZ") << "switching another one off keeps the choice";

    Open([&](frmSignatory& w) {
        switchStatus(w, "3"); // the chosen one off
        EXPECT_EQ(w.flexMSHList.TextMatrix(RowOf(w, "3"), 2), "");
        EXPECT_EQ(app::ClaimObject().Signatory.SignatoryName, "MARIA ROSARIO PEÑARANDA") << "at once";
        // Switched on again it is chosen again; then switched off through its entry.
        switchStatus(w, "3");
        EXPECT_EQ(app::ClaimObject().Signatory.SignatoryName, "ANA CRUZ");
        ASSERT_TRUE(w.flexMSHList.UserClickCell(RowOf(w, "3"), 0));
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [](frmEntrySignatory& e) {
            ASSERT_EQ(e.chekStatus.Value(), ui::vbChecked);
            ASSERT_TRUE(e.chekStatus.UserClick());
            ASSERT_TRUE(e.cmdSave.UserClick());
        });
        ASSERT_TRUE(w.cdmEdit.UserClick());
        EXPECT_EQ(app::ClaimObject().Signatory.SignatoryName, "MARIA ROSARIO PEÑARANDA");
        ASSERT_TRUE(w.Command1.UserClick());
    });
    EXPECT_EQ(SignsClaim(), "MARIA ROSARIO PEÑARANDA");
    EXPECT_EQ(app::ClaimObject().Signatory.OfficialCapacity,
              Scalar("SELECT OfficialCapacity FROM tbMedSignatory WHERE Code = 1"));

    // Switched back on later, it does not sign again until the clerk switches it on: the choice was dropped.
    Seed("UPDATE tbMedSignatory SET Status = 1 WHERE Code = 3");
    EXPECT_EQ(SignsClaim(), "MARIA ROSARIO PEÑARANDA");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(Signatories, TheEntryClosedWithoutSavingSendsNothing) {
    Open([&](frmSignatory& w) {
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [](frmEntrySignatory& e) {
            e.txtSignatory(0).SetFocus();
            e.Type("NOBODY");
            e.PressKey(ui::vbKeyEscape);
        });
        ASSERT_TRUE(w.cmdAdd.UserClick());
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedSignatory"), 1);
}

TEST_F(Signatories, ASignatoryWithoutANameIsRefusedAndTheEntryStaysOpen) {
    Open([&](frmSignatory& w) {
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [&](frmEntrySignatory& e) {
            e.txtSignatory(0).SetFocus();
            e.Type("   ");
            e.txtSignatory(1).SetFocus();
            e.Type("CHIEF OF CLINICS");
            desk.ExpectMsgBox("Please enter the signatory's name.", ui::vbOK);
            ASSERT_TRUE(e.cmdSave.UserClick());
            EXPECT_TRUE(e.Visible()) << "what was typed stays on screen";
            EXPECT_EQ(e.txtSignatory(1).Text(), "CHIEF OF CLINICS");
            e.txtSignatory(0).SetFocus();
            e.Type("ANA REYES");
            ASSERT_TRUE(e.cmdSave.UserClick());
        });
        ASSERT_TRUE(w.cmdAdd.UserClick());
        EXPECT_EQ(w.flexMSHList.TextMatrix(RowOf(w, "2"), 0), "ANA REYES");
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedSignatory WHERE ltrim(rtrim(Name)) = ''"), 0);
}

TEST_F(Signatories, AnEmptyListOffersNobodyToEditDeleteOrSwitch) {
    Seed("DELETE FROM tbMedSignatory");
    Open([&](frmSignatory& w) {
        EXPECT_FALSE(w.flexMSHList.Enabled());
        desk.ExpectMsgBox("Select a signatory first.", ui::vbOK);
        ASSERT_TRUE(w.cdmEdit.UserClick());
        desk.ExpectMsgBox("Select a signatory first.", ui::vbOK);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        // The first signatory of an empty file gets code 1.
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [](frmEntrySignatory& e) {
            e.txtSignatory(0).SetFocus();
            e.Type("ANA REYES");
            ASSERT_TRUE(e.cmdSave.UserClick());
        });
        ASSERT_TRUE(w.cmdAdd.UserClick());
        EXPECT_EQ(RowOf(w, "1"), 1);
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(app::Shared().ClassMedicareObject->Signatory.SignatoryName, "MARIA ROSARIO PEÑARANDA")
        << "nobody replaced the current signatory";
}

TEST_F(Signatories, AnEditOfASignatoryDeletedMeanwhileIsReportedNotSaved) {
    Open([&](frmSignatory& w) {
        Seed("DELETE FROM tbMedSignatory WHERE Code = 1"); // another workstation
        desk.OnModal<frmEntrySignatory>("frmEntrySignatory", [](frmEntrySignatory& e) {
            e.txtSignatory(1).SetFocus();
            e.Type("X");
            ASSERT_TRUE(e.cmdSave.UserClick());
            EXPECT_TRUE(e.IsLoaded()) << "stays open with what was typed";
            EXPECT_FALSE(e.Updated());
            ASSERT_TRUE(e.cmdClose.UserClick());
        });
        desk.ExpectMsgBox("Signatory 1 no longer exists.", ui::vbOK);
        ASSERT_TRUE(w.cdmEdit.UserClick());
        ASSERT_TRUE(w.UserClose());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Count("SELECT count(*) FROM tbMedSignatory"), 0);
}

// ---- the claim signature form ----

class SignatureForm : public admintest::AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        Seed("INSERT INTO tbMedSignatory (Code, Name, OfficialCapacity, Status, isTransmittal) VALUES "
             "(2, 'JOSE RIZAL', 'MEDICAL DIRECTOR', 1, 0), (3, 'ANDRES BONIFACIO', 'ADMINISTRATOR', 1, 0)");
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        AdminFixture::TearDown();
    }
};

TEST_F(SignatureForm, CompletePrintsTheSelectedAdmissionWithThePickedSignatory) {
    auto& main = Main();
    main.LoadLists(0);
    ASSERT_TRUE(main.flexMSHList(0).UserClickCell(1, 1));
    const std::string idNum = main.SelectedAdmission().first;
    ASSERT_FALSE(idNum.empty()) << "the In-Patient list's current row";
    int printed = 0;
    desk.OnModal<admin::frmLoadSignatory>("frmLoadSignatory", [&](admin::frmLoadSignatory& w) {
        EXPECT_EQ(w.Caption(), "Search Signatory");
        EXPECT_EQ(w.TempIDNum, idNum);
        EXPECT_EQ(w.ReportType, 2);
        // Nothing chosen: nothing printed.
        desk.ExpectMsgBox("Choose a signatory first.", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdPrint.UserClick());
        // The pick-list closed without a choice leaves the boxes empty.
        desk.OnModal("frmSignatoryList", [](ui::Form& f) { f.UserClose(); });
        ASSERT_TRUE(w.cmdsearch.UserClick());
        EXPECT_EQ(w.txtAsignatoryCode.Text(), "");
        // Searched by name, chosen by a double-click.
        desk.OnModal<admin::frmSignatoryList>("frmSignatoryList", [](admin::frmSignatoryList& l) {
            EXPECT_EQ(l.Caption(), "Signatory List");
            l.txtSearch.SetFocus();
            l.Type("bonif");
            ASSERT_EQ(l.flxSignatory.TextMatrix(1, 2), "ANDRES BONIFACIO");
            ASSERT_TRUE(l.flxSignatory.UserDblClickCell(1, 2));
        });
        ASSERT_TRUE(w.cmdsearch.UserClick());
        EXPECT_EQ(w.txtAsignatoryCode.Text(), "3");
        EXPECT_EQ(w.txtSignatory.Text(), "ANDRES BONIFACIO");
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            ++printed;
            EXPECT_EQ(v.WhatReport, 87);
            EXPECT_EQ(v.ReportType, 2);
            EXPECT_EQ(v.SignatoryID, "3");
            EXPECT_EQ(v.IdNum, idNum);
            EXPECT_EQ(v.Caption(), "Claim Signature Form - Complete");
            v.UserClose();
        });
        ASSERT_TRUE(w.cmdPrint.UserClick());
        // A code typed by hand shows whom it names; an unknown one is refused.
        w.txtAsignatoryCode.SetFocus();
        w.txtAsignatoryCode.SelectAll();
        w.Type("99");
        desk.ExpectMsgBox("No signatory has the code 99.", ui::vbOK, "Message");
        w.cmdPrint.SetFocus();
        EXPECT_TRUE(w.txtAsignatoryCode.HasFocus());
        w.txtAsignatoryCode.SelectAll();
        w.Type("2");
        w.cmdPrint.SetFocus();
        EXPECT_EQ(w.txtSignatory.Text(), "JOSE RIZAL");
        ASSERT_TRUE(w.UserClose());
    });
    ASSERT_TRUE(main.mnuCSF_Complete.UserClick());
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(SignatureForm, EachCommandHandsItsReportType) {
    auto& main = Main();
    main.LoadLists(0);
    ASSERT_TRUE(main.flexMSHList(0).UserClickCell(1, 1));
    const std::pair<ui::Menu*, int> commands[] = {{&main.mnu_CSFBlank, 1},
                                                  {&main.mnuCSF_Complete, 2},
                                                  {&main.mnu_CSFPrt1235, 3},
                                                  {&main.mnu_CSFCaseCode, 4},
                                                  {&main.mnu_CSFComplete_Preprinted, 5}};
    for (auto [item, type] : commands) {
        int got = 0;
        desk.OnModal<admin::frmLoadSignatory>("frmLoadSignatory", [&](admin::frmLoadSignatory& w) {
            got = w.ReportType;
            w.UserClose();
        });
        ASSERT_TRUE(item->UserClick()) << item->Name();
        EXPECT_EQ(got, type) << item->Name();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Without an admission only the template opens. The Posted list hands over none: a filled form chosen there
// says which lists it works from; on one of those lists without a row chosen, to choose one.
TEST_F(SignatureForm, WithoutASelectedAdmissionOnlyTheTemplateOpens) {
    auto& main = Main();
    ASSERT_TRUE(main.ssTabMed.UserSelectTab(4));
    int opened = 0;
    desk.OnModal<admin::frmLoadSignatory>("frmLoadSignatory", [&](admin::frmLoadSignatory& w) {
        ++opened;
        EXPECT_EQ(w.ReportType, 1);
        EXPECT_EQ(w.TempIDNum, "");
        w.UserClose();
    });
    ASSERT_TRUE(main.mnu_CSFBlank.UserClick());
    const std::pair<ui::Menu*, const char*> filled[] = {
        {&main.mnuCSF_Complete, "Claim Signature Form > Complete"},
        {&main.mnu_CSFPrt1235, "Claim Signature Form > Pre-printed > Part I,II, III and V"},
        {&main.mnu_CSFCaseCode, "Claim Signature Form > Pre-printed > Part V ICD/RVS"},
        {&main.mnu_CSFComplete_Preprinted, "Claim Signature Form > Pre-printed > Complete"},
        {&main.mnuCSF_4, "Claim Signature Form > Part IV and V"}};
    for (const auto& [item, path] : filled) {
        desk.ExpectMsgBox("\"" + std::string(path) +
                              "\" works on a claim of the In-Patient, Out-Patient, Discharge or Computed list: choose "
                              "the claim's row there first.",
                          ui::vbOK, "Medicare");
        ASSERT_TRUE(item->UserClick()) << item->Name();
    }
    ASSERT_TRUE(main.ssTabMed.UserSelectTab(0));
    ASSERT_EQ(main.SelectedAdmission().first, "") << "the In-Patient list has no row chosen";
    for (const auto& [item, path] : filled) {
        desk.ExpectMsgBox("Please select a patient from the list first.", ui::vbOK, "Claim Signature Form");
        ASSERT_TRUE(item->UserClick()) << item->Name();
    }
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
