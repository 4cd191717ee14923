#pragma once
// The patient-type list of the report windows ("BOTH", "INPATIENT", "OUTPATIENT", "DOS PATIENT") and the
// selection code the possible-benefit report (53) takes from it and "View All Member Type".
#include <string>

#include "platform/ui/Ui.h"
#include "reports/ReportBlocks.h"

namespace reports {

// The four entries, "BOTH" chosen; the list takes picks only.
void FillPatientTypes(ui::ComboBox& cmbPatientType);

// The frame "Frame2" ("Patient Type") and its list.
struct PatientTypeBlock {
    explicit PatientTypeBlock(ui::Container& form);

    ui::Frame Frame2;
    ui::ComboBox cmbPatientType{Frame2, "cmbPatientType"};

    // The combo 315 high at (comboLeft, 300) in the frame.
    void Lay(Box frame, int comboLeft, int comboWidth);
    void Fill() { FillPatientTypes(cmbPatientType); }
    int Index() const { return cmbPatientType.ListIndex(); }
};

// The code of report 53: "0" to "3" for one member type (both, in-, out-, direct-filing patients), "4" to
// "6" for every member type (both, in-, out-patients). The report has no code for direct filers of every
// member type: "" then.
std::string PossibleBenefitCode(int patientTypeIndex, bool viewAll);

// False, after telling the person, when the choice has no code of report 53.
bool PossibleBenefitScopeIsSound(const ui::ComboBox& cmbPatientType, const ui::CheckBox& chkViewAll);

constexpr const char* kDirectFilersOfAllTypesMessage =
    "DOS PATIENT can only be listed for one member type. Untick \"View All Member Type\" or choose another "
    "patient type.";

} // namespace reports
