#pragma once
// What the out-patient computation windows of the older schedule and of the New rules share of the case
// type, the member type and the doctors' frame: the member-type list that recomputes the claim, the
// doctors' grid without case shares headed as those windows head it, and the grid's rules for them.
//
// Where the two differ the window says so: the procedure that prices the surgeons' and anesthesiologists'
// units (the older schedule's or the New rules'), and how the specialization hint reads.
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/DoctorFeeModel.h"

namespace compute::common {

// The doctors' grid of an out-patient window: the out-patient roles (the cardiologists' only where the
// window has their menu items), the RVS and RUV after a blank, no fee taken over from the share on Enter,
// a single click removes the RVS, the RUV shares replace each row's share as the out-patient rule has it,
// and no case shares: the "Medicare" share is the clerk's to type, the look-up's, the RUV's or the role's.
constexpr DoctorGridRules OutPatientDoctorGrid(const char* rvuProcedure, const char* specializationCaption) {
    DoctorGridRules rules{"PhilHealth Accreditation License for Dr. ", &OutPatientRoleRules, true, false, true,
                          true, true};
    rules.rvuProcedure = rvuProcedure;
    rules.caseShares = false;
    rules.shareEditableBySetting = false;
    rules.specializationCaption = specializationCaption;
    return rules;
}

// The doctors' grid as the out-patient windows head it: code, name, actual fee, the insurer's share headed
// "Medicare", and the role without a heading (the case-share columns are hidden).
template <class W> void LayoutOutPatientDoctors(W& w) {
    InitGridDoctor(w);
    w.geDoctor.TextMatrix(0, colPhilHealth, "Medicare ");
    w.geDoctor.TextMatrix(0, RoleColumn<W>(), "");
}

// The member-type list: chosen with the mouse only (its keys do nothing), and the whole computation follows
// the type chosen, under the case type chosen: a saved computation shown under its own case type is
// computed again for the type chosen, so the save never stores a member type beside another type's amounts.
template <class W> void WireMemberTypeList(W& w) {
    w.cmbType.Click = [&w] { ComputeUnderChangedBasis(w, false); };
    w.cmbType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    w.cmbType.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
}

// What an out-patient window's case type, member type and doctors answer to, in one place for both
// windows: the grid (the case types, the claim's flags, the shares typed and the ceilings checked as the
// clerk leaves it, the patient's shares by the hospital's setting), the member-type list, the doctors'
// grid with its roles, "&RVS" and the RUV, and "&Add".
template <class W> void WireOutPatientComputation(W& w) {
    WireComputeGrid(w);
    WireMemberTypeList(w);
    WireDoctorGrid(w);
    w.cmdAdd.Click = [&w] { cmdAdd_Click(w); };
}

} // namespace compute::common
