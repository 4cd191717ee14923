// The roads of "a clerk's first claim" that reach the entry window from the main window: a computed claim
// through "Medicare Data Entry" on the Computed list, and an admission without a claim through "Direct
// Filing" and its shortcut Ctrl+N on the row of the list in view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainWindowTabs.h"
#include "entry/acr/frmEntryACR.h"
#include "lookup/frmDoctorServices.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ListSearch.h"
#include "support/WindowFixture.h"

namespace {

using entrytest::kComputed;
using entrytest::Tab;

class EntryFromMainWindow : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        Main().Load();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }
    // The clerk searches a list for a name; the first row found is current.
    void Find(Tab tab, const std::string& text) { testsupport::SearchList(Main(), tab, text); }
    // The admission the entry window opened on ("" when it did not open).
    std::string EntryOpenedOn(const std::function<void()>& command) {
        std::string opened;
        desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
            opened = w.IdNum();
            w.CloseWithoutAsking = true;
            w.Unload();
        });
        command();
        return opened;
    }
};

TEST_F(EntryFromMainWindow, DirectFilingAndCtrlNOpenTheSelectedAdmission) {
    Find(kComputed, "");
    auto& f = Main();
    ASSERT_GE(f.flexMSHList(kComputed).Rows(), 3);
    ASSERT_TRUE(f.flexMSHList(kComputed).UserClickCell(2, 1));
    const std::string selected = f.flexMSHList(kComputed).TextMatrix(2, 1);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(EntryOpenedOn([&] { ASSERT_TRUE(f.mnuDirect.UserClick()); }), selected);
    EXPECT_EQ(EntryOpenedOn([&] { f.PressKey('N', ui::vbCtrlMask); }), selected) << "Ctrl+N";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryFromMainWindow, MedicareDataEntryOpensTheComputedClaim) {
    Find(kComputed, "");
    auto& f = Main();
    ASSERT_GE(f.flexMSHList(kComputed).Rows(), 2);
    ASSERT_TRUE(f.flexMSHList(kComputed).UserClickCell(1, 1));
    const std::string selected = f.flexMSHList(kComputed).TextMatrix(1, 1);
    ASSERT_TRUE(f.mnuMedicareDataEntry.Enabled());
    EXPECT_EQ(EntryOpenedOn([&] { ASSERT_TRUE(f.mnuMedicareDataEntry.UserClick()); }), selected);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The patient's birth date is shown as the patient record holds it and cannot be changed in the entry
// window: a date the window would not store is never taken from the clerk.
TEST_F(EntryFromMainWindow, TheBirthDateIsShownAndCannotBeChanged) {
    Find(kComputed, "");
    auto& f = Main();
    ASSERT_TRUE(f.flexMSHList(kComputed).UserClickCell(1, 1));
    bool opened = false;
    desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
        opened = true;
        const rt::DateTime shown = w.dpbdate(5).Value();
        EXPECT_FALSE(w.dpbdate(5).Enabled());
        EXPECT_FALSE(w.dpbdate(5).UserSetValue(rt::DateTime::FromParts(1950, 1, 1)));
        EXPECT_EQ(w.dpbdate(5).Value(), shown);
        w.CloseWithoutAsking = true;
        w.Unload();
    });
    ASSERT_TRUE(f.mnuMedicareDataEntry.UserClick());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim of eleven doctors (five physicians, five surgeons, an anesthesiologist) found on the Discharge
// list and opened through "Direct Filing": the doctors' page has rows for four doctors of each role, so the fifth physician and the
// fifth surgeon have none. The clerk is told which two as the claim opens, and "Services" gives a tab to
// each of the nine shown.
TEST_F(EntryFromMainWindow, DoctorsWithoutARowAreNamedWhenTheClaimOpens) {
    Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000160'");
    const char* types[] = {"P", "P2", "P3", "P4", "P5", "S", "S2", "S3", "S4", "S5", "A"};
    for (int i = 0; i < 11; ++i) {
        const std::string code = std::string(i + 1 < 10 ? "D00" : "D0") + std::to_string(i + 1);
        const std::string name = std::string(types[i]) == "P5"   ? "DR. FIFTH PHYSICIAN"
                                 : std::string(types[i]) == "S5" ? "DR. FIFTH SURGEON"
                                                                 : "DR. " + code;
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, DoctorName) "
             "VALUES ('24000160', '" + code + "', '" + types[i] + "', 0, 0, 0, '" + name + "')");
    }
    Find(entrytest::kDischarge, "VILLAROMAN");
    auto& f = Main();
    ASSERT_GE(f.flexMSHSubList.Rows(), 2);
    ASSERT_TRUE(f.flexMSHSubList.UserClickCell(1, 3));
    ASSERT_EQ(f.flexMSHSubList.TextMatrix(1, 3), "24000160");

    desk.ExpectMsgBox("The doctors' page has no row for the doctors below: they are not shown, and the claim is "
                      "saved without them.\nD005 DR. FIFTH PHYSICIAN (P5)\nD010 DR. FIFTH SURGEON (S5)",
                      ui::vbOK, "MESSAGE");
    int shown = -1, tabs = -1;
    desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
        shown = 0;
        for (int r = 1; r < w.geDoctors.Rows(); ++r)
            if (!w.geDoctors.TextMatrix(r, 1).empty()) ++shown;
        desk.OnModal<lookup::frmDoctorServices>("frmDoctorServices", [&](lookup::frmDoctorServices& s) {
            tabs = 0;
            for (int k = 0; k < s.SSTab.Tabs(); ++k)
                if (s.SSTab.TabEnabled(k)) ++tabs;
            s.Unload();
        });
        EXPECT_TRUE(w.stMed.UserSelectTab(3));
        EXPECT_TRUE(w.cmdServicesEntry.UserClick());
        w.CloseWithoutAsking = true;
        w.Unload();
    });
    ASSERT_TRUE(f.mnuDirect.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(tabs, 9);
}

}  // namespace
