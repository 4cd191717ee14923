#pragma once
// What the open Claim Form 2 carries when its preview is shown: the last value of each parameter given one,
// by position (1-based, the form's order).
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "platform/ui/ScriptedDesktop.h"
#include "print/ClaimForm2.h"
#include "print/frmView.h"
#include "suite/ClaimObject.h"

namespace printtest {

inline std::map<int, std::string> OpenForm2Parameters() {
    std::map<int, std::string> values;
    auto& r = *print::Form2State().Form2Report;
    for (int i = 1; i <= r.ParameterFields().Count(); ++i) {
        auto& p = r.ParameterFields().Item(i);
        if (p.HasCurrentValue()) values[i] = p.CurrentValues().back().Text();
    }
    return values;
}

// Claim Form 2 printed without a screen: its preview hands over its parameters into `form` (by position) and
// shows nothing, its copies question is not asked. ReleaseForm2 puts the hooks back.
inline void CaptureForm2(std::map<int, std::string>& form) {
    print::ResetForm2State();
    print::Form2Hooks() = {};
    print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    print::Form2Hooks().ShowPreview = [&form](int16_t, const std::string&, int16_t, int16_t) {
        form = OpenForm2Parameters();
        print::Form2State().Form2Report.reset();
    };
    print::Form2Hooks().ShowCopies = [](bool, bool, int16_t) {};
}
inline void ReleaseForm2() {
    print::Form2Hooks() = {};
    print::ResetForm2State();
    print::frmView::SetProgramFolder("");
}

// The claim's Claim Form 2, standard layout of its period, as the main window prints it (CaptureForm2 first):
// the standard form's question whether the hospital claims it answered No, a Part V that follows closed.
inline void PrintStandardForm2(ui::ScriptedDesktop& desk, const std::string& id) {
    auto& s = app::Shared();
    suite::ClaimObject& claim = app::ClaimObject();
    ASSERT_TRUE(claim.OpenClaim(id));
    print::LoadForm2HandOverValues(claim);
    s.PrintPreprinted = false;
    s.PrintMaternityPackage = false;
    s.CurrentIDNum = id;
    if (app::LoadPTBFlag(id)) desk.ExpectMsgBox("Is it Hospital Claim?", ui::vbNo);
    if (s.isAllowPrintPartV && app::profile::PrintsPartV() && claim.AdmissionDate < s.FormsImplementationDate)
        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
    print::PrintClaimForm2(id, 3, false);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace printtest
