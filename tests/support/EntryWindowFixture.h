#pragma once
// An entry window over the demo hospital with the report folder the viewers print from, and the same
// window reached as the clerk reaches it: from the main window's Computed list and "Medicare Data Entry".
//
//   class OldEntryFixture : public testsupport::EntryWindowFixture<entry::frmOldEntry> {
//       static constexpr const char* kWindowName = "frmOldEntry";   // as the window catalogue names it
//   };
//   using OldEntryFromMain = testsupport::EntryFromMain<OldEntryFixture, entry::frmOldEntry>;
#include <filesystem>
#include <functional>
#include <string>
#include "platform/db/Error.h"
#include "print/frmView.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ComputedList.h"
#include "support/WindowFixture.h"

namespace testsupport {

template <class W> class EntryWindowFixture : public WindowFixture<W> {
protected:
    void SetUp() override {
        WindowFixture<W>::SetUp();
        // tests/support/ -> the project's folder, where Reports/ is.
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        WindowFixture<W>::TearDown();
    }

    // The window open on the claim `idNum`, whose loader's read of the claim then fails (the table away for
    // that moment): the save that follows says the claim could not be read, never that none was found.
    W& SaveAfterAFailedRead(const std::string& idNum) {
        W& w = this->OpenOn(idNum);
        this->Seed("alter table tbMedPatient rename to tbMedPatientAway");
        EXPECT_THROW(w.LoadInfo(idNum), db::Error);
        this->Seed("alter table tbMedPatientAway rename to tbMedPatient");
        this->desk.ExpectMsgBox("Admission No. " + idNum +
                                    ": the claim could not be read. Nothing can be saved: close this window and "
                                    "open the claim again.",
                                ui::vbOK, "MESSAGE");
        EXPECT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(this->desk.Done()) << this->desk.Pending();
        return w;
    }

    // The claim's computation made one that claims nothing and keeps no bill (a row that only marks a
    // package), so that its charges are the clerk's to type: a computed claim's charges are the computation's
    // and take no typing, a computation of nothing over a bill too.
    void ComputationClaimsNothing(const std::string& idNum) {
        this->Seed("UPDATE tbMedActual SET MedRoomBoard = 0, MedDrug = 0, MedOthers = 0, MedOR = 0, PatRoomBoard = 0, "
                   "PatDrug = 0, PatOthers = 0, PatOR = 0, ActualRoomBoard = 0, ActualDrug = 0, ActualOthers = 0, "
                   "ActualOR = 0 WHERE IDNum = '" + idNum + "'");
    }

    // One stored column of the claim's row in a table of the Medicare database.
    std::string Column(const std::string& table, const std::string& column, const std::string& idNum) {
        return this->Scalar("select " + column + " from " + table + " where IDNum = '" + idNum + "'");
    }
};

// `Base` is the window's fixture (an EntryWindowFixture<W>); the main window is loaded over it.
template <class Base, class W> class EntryFromMain : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        Main().Load();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }

    // The clerk finds the admission on the Computed list, selects its row and gives "Medicare Data Entry";
    // `onEntry` runs in the modal entry window. False when the admission is not listed or the command
    // opened another window than `W` (registered as `Base::kWindowName`).
    bool OpenFromComputedList(const std::string& idNum, const std::function<void(W&)>& onEntry) {
        return testsupport::OpenFromComputedList<W>(Main(), this->desk, Base::kWindowName, idNum, onEntry);
    }
};

} // namespace testsupport
