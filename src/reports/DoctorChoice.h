#pragma once
// The doctor boxes of the report windows (a code box, "..." and a read-only name box): the typed code is
// looked up; an unknown one opens the suite's doctor list. A doctor found fills both boxes and the focus
// moves on; none empties both and puts the focus back in the code box.
#include "platform/ui/Ui.h"

namespace reports {

// True when a doctor was found.
bool ChooseDoctor(ui::TextBox& txtDoctorID, ui::TextBox& txtDoctor, ui::Control& next);

// Before a report for one doctor: the code in the box must name a doctor (a code typed after the last
// look-up is looked up now, and the name box follows it). False, after telling the person, when it names
// none.
bool DoctorIsShown(ui::TextBox& txtDoctorID, ui::TextBox& txtDoctor);

constexpr const char* kNoSuchDoctorMessage = "The doctor's code names no doctor. Choose the doctor with \"...\".";

} // namespace reports
