#pragma once
// The controls the entry windows share. The control arrays: each is made with its elements' containers
// and indexes in creation order, which is the Tab order the clerk meets them in, so every generation that
// shows the region builds it the same way:
//
//   ui::ControlArray<ui::TextBox> txtMember = common::MemberBoxes(*this, fraMember, fraEmployer);

#include "platform/ui/Ui.h"

namespace entry::common {

// txtPatInfo: admission and hospital numbers, last, first and middle names, (`pin`: the patient's PIN,)
// street, barangay, zip code, province, age.
ui::ControlArray<ui::TextBox> PatientBoxes(ui::Form& form, ui::Container& frame, bool pin);
// lblPatInfo: the captions of those boxes (the PIN's is 18), and the days caption (14) in `daysFrame`.
ui::ControlArray<ui::Label> PatientLabels(ui::Form& form, ui::Container& frame, ui::Container& daysFrame,
                                          bool pin);
// txtMember: last, first and middle names, street, barangay, zip code, province in the member frame; the
// employer's name and address in the employer frame; (`remarks`: the waiver remarks, 9).
ui::ControlArray<ui::TextBox> MemberBoxes(ui::Form& form, ui::Container& member, ui::Container& employer,
                                          ui::Container* remarks = nullptr);
// lblMember: the captions of the member boxes (`birthDate`: the birth date's, 20), of the employer's, and
// the footer's caption (11) on the charges page.
ui::ControlArray<ui::Label> MemberLabels(ui::Form& form, ui::Container& member, ui::Container& employer,
                                         ui::Container& footer, bool birthDate);
// frmMain: the borderless containers of the tab control's first four pages.
ui::ControlArray<ui::Frame> PageFrames(ui::Form& form, ui::TabControl& tabs);

// The head of the patient-information frame of the case-rate and middle-period windows, which open with
// it: the frame, its boxes (`pin`: with the patient's PIN), the zip look-up, the age spinner and the
// admission and discharge date and time lines. A window inherits it first, so that these controls are
// created, and met by the Tab key, before its own.
struct PatientHeadControls {
    PatientHeadControls(ui::Form& form, bool pin)
        : fraPatInfo{form, "fraPatInfo"}, txtPatInfo(PatientBoxes(form, fraPatInfo, pin)) {}

    ui::Frame fraPatInfo;
    ui::ControlArray<ui::TextBox> txtPatInfo;
    ui::CommandButton cmdFindZip{fraPatInfo, "cmdFindZip"};
    ui::UpDown UpDownAge{fraPatInfo, "UpDownAge"};
    ui::Label lblDateAdmitted{fraPatInfo, "lblDateAdmitted"};
    ui::DatePicker dtpAdm{fraPatInfo, "dtpAdm"};
    ui::Label lblTimeAdmitted{fraPatInfo, "lblTimeAdmitted"};
    ui::DatePicker dpAdmTime{fraPatInfo, "dpAdmTime"};
    ui::Label lblDateDischarged{fraPatInfo, "lblDateDischarged"};
    ui::DatePicker dtpDcr{fraPatInfo, "dtpDcr"};
    ui::Label lblTimeDischarged{fraPatInfo, "lblTimeDischarged"};
    ui::DatePicker dpDcrTime{fraPatInfo, "dpDcrTime"};
};

} // namespace entry::common
