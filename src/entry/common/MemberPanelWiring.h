#pragma once
// The member panel's controls wired to the shared handlers (entry/common/MemberPanel.h), as every entry
// window with the panel has them: the member and employer boxes and pickers, the relationship, the member
// type and the admitting member type. The handlers the shared ones call back on the window
// (txtMemNumber_KeyPress, cmdMemFindZip_Click, cmdFindZip_Click, optRel_Click, cmdHelp_Click,
// cmdUpdateMedicare_Click) stay the window's.
#include "entry/common/EntryChecks.h"
#include "entry/common/MemberPanel.h"

namespace entry::common {

template <class Window> void WireMemberPanel(Window& w) {
    w.cmdMemberList.Click = [&w] { cmdMemberList_Click(w); };
    w.txtMemNumber.KeyPress = [&w](int& k) { w.txtMemNumber_KeyPress(k); };
    w.txtMemNumber.GotFocus = [&w] { txtMemNumber_GotFocus(w); };
    // A number that is none is refused before it is looked up.
    w.txtMemNumber.Validate = [&w](bool& Cancel) {
        CheckBox(w.txtMemNumber, "Philhealth #", &PhilHealthNumberProblem, Cancel);
        if (!Cancel) txtMemNumber_Validate(w, Cancel);
    };
    w.txtMember.On(&ui::TextBox::Change, [&w](int i) { txtMember_Change(w, i); });
    w.txtMember.On(&ui::Control::GotFocus, [&w](int i) { txtMember_GotFocus(w, i); });
    w.txtMember.On(&ui::Control::KeyPress, [&w](int i, int& k) { txtMember_KeyPress(w, i, k); });
    WireMemberZip(w);
    WirePatientZip(w);
    w.cmdMemFindZip.Click = [&w] { w.cmdMemFindZip_Click(); };
    w.cmdFindZip.Click = [&w] { w.cmdFindZip_Click(); };
    w.txtEmplrNumber.GotFocus = [&w] { txtEmplrNumber_GotFocus(w); };
    w.txtEmplrNumber.KeyPress = [&w](int& k) { txtEmplrNumber_KeyPress(w, k); };
    w.txtEmplrNumber.Validate = [&w](bool& Cancel) { txtEmplrNumber_Validate(w, Cancel); };
    w.cmdEmployerList.Click = [&w] { cmdEmployerList_Click(w); };
    w.cmdEmployerList.GotFocus = [&w] { cmdEmployerList_GotFocus(w); };
    w.optRel.On(&ui::Control::Click, [&w](int i) { w.optRel_Click(i); });
    w.optRel.On(&ui::Control::GotFocus, [&w](int i) { optRel_GotFocus(w, i); });
    w.cmbType.Click = [&w] { cmbType_Click(w); };
    w.cmbType.KeyPress = [&w](int& k) { cmbType_KeyPress(w, k); };
    w.cmdHelp.Click = [&w] { w.cmdHelp_Click(); };
    w.cmdUpdateMedicare.Click = [&w] { w.cmdUpdateMedicare_Click(); };
    w.txtMedCode.KeyPress = [&w](int& k) { txtMedCode_KeyPress(w, k); };
    w.txtMedCode.Committed = [&w](bool& Cancel) { txtMedCode_Committed(w, Cancel); };
}

} // namespace entry::common
