#pragma once
// The entry window over the demo hospital (see support/WindowFixture.h):
//
//   frmEntryACR& w = OpenOn("24000098");   // IdNum set, the window loaded (its opening has run)
//   desk.ExpectMsgBox("Are you sure to close this form?", ui::vbNo, "Medicare");
//
// The grid, member, charges and status cases work on the discharged admission 24000098 of PEÑARANDA
// through w(): EntryShown shows the window modeless (so that focus moves can be watched) with the report
// viewer pointed at the project's Reports/; EntryLoaded loads it once, as the current admission.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/DateTime.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "suite/Patient.h"
#include "suite/Pickers.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace entrytest {

using entry::frmEntryACR;
using testsupport::ProcSpy;

// The demo's saved in-patient claim: PEÑARANDA (hospital number 000102), 10 to 14 February 2024.
inline constexpr const char* kSavedClaim = "24000098";

using EntryFixture = testsupport::WindowFixture<frmEntryACR>;

class EntryShown : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        EntryFixture::TearDown();
    }

    // The window, shown on the admission whenever it is not loaded.
    frmEntryACR& w() {
        auto& f = Window();
        if (!f.IsLoaded()) {
            f.IdNum(idNum);
            f.Show();
        }
        return f;
    }

    std::string idNum = "24000098";
};

class EntryLoaded : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        app::Shared().CurrentIDNum = kIdNum;
    }

    // The window, loaded on the admission at first use (a case that closes it does not open it again).
    frmEntryACR& w() {
        auto& f = Window();
        if (!opened_) {
            opened_ = true;
            f.IdNum(kIdNum);
            f.Load();
        }
        return f;
    }

    static constexpr const char* kIdNum = "24000098";

private:
    bool opened_ = false;
};

} // namespace entrytest
