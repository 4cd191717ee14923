/*
 * Fills the patient-type list and turns its position, together with the view-all choice, into a
 * report code; an empty code marks a combination to refuse.
 */
#include "reports/PatientTypeChoice.h"

namespace reports {

void FillPatientTypes(ui::ComboBox& cmbPatientType) {
    cmbPatientType.Clear();
    for (const char* entry : {"BOTH", "INPATIENT", "OUTPATIENT", "DOS PATIENT"})
        cmbPatientType.AddItem(entry);
    cmbPatientType.ListIndex(0);
    cmbPatientType.Style(ui::vbComboDropdownList);
    // Zeroing the key discards the typed character.
    cmbPatientType.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
}

PatientTypeBlock::PatientTypeBlock(ui::Container& form) : Frame2(form, "Frame2") {
    Frame2.Caption("Patient Type");
}

void PatientTypeBlock::Lay(Box frame, int comboLeft, int comboWidth) {
    Frame2.Move(frame.left, frame.top, frame.width, frame.height);
    cmbPatientType.Move(comboLeft, 300, comboWidth, 315);
}

// The position in the list is the code itself, or the code less 4 when all member types are
// wanted: "OUTPATIENT", index 2, gives "2" or "6". Nothing chosen (index -1) gives an empty code.
std::string PossibleBenefitCode(int patientTypeIndex, bool viewAll) {
    if (patientTypeIndex < 0 || patientTypeIndex > 3) return "";
    if (!viewAll) return std::to_string(patientTypeIndex);
    if (patientTypeIndex == 3) return "";
    return std::to_string(patientTypeIndex + 4);
}

bool PossibleBenefitScopeIsSound(const ui::ComboBox& cmbPatientType, const ui::CheckBox& chkViewAll) {
    if (!PossibleBenefitCode(cmbPatientType.ListIndex(), chkViewAll.Value() == ui::vbChecked).empty()) return true;
    ui::MsgBox(kDirectFilersOfAllTypesMessage, ui::vbOKOnly | ui::vbExclamation, "Patient Type");
    return false;
}

} // namespace reports
