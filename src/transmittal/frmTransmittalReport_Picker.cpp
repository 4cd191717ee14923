// Opening the picker of the claims ready for a transmittal on the window's category.
#include "app/HospitalProfile.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalReport.h"

namespace transmittal {

void frmTransmittalReport::cmdForTransmittal_Click() {
    const bool byCaseType = app::profile::ListsTransmittalsByCaseType();
    const std::string subType = byCaseType ? std::string() : MemberSubTypeLetter();
    cmdAdd.Caption("&Add");
    auto& picker = ui::Forms::Get<frmForTransmittal>();
    picker.Refiled = chkRefiled.Value() == ui::vbChecked;
    picker.PatientType = Flags().TransmittalTransType;
    // MemberTypeCode() feeds MemberType in one branch and CaseType in the other; the fields of the
    // branch not taken are left as they stand.
    if (!byCaseType) {
        picker.MemberSubType = subType;
        picker.MemberType = MemberTypeCode();
    } else {
        picker.CaseType = MemberTypeCode();
        picker.CaseTypeName = cmbType.Text();
        picker.isHemo = chkHemo.Value() == ui::vbChecked;
        picker.isVoluntary = chkVoluntary.Value() == ui::vbChecked;
    }
    // The picker works on this window's own grid through a pointer, not on a copy, so it has to be
    // set before the modal Show.
    picker.Transmittal = &flexMSHEntry;
    picker.Show(ui::vbModal);
}

} // namespace transmittal
