#pragma once
// Claim Form 3 (the patient's clinical record) in the older layout, front and back printed separately
// through the main viewer. The opener sets IdNum, PatientName and DCRDate and shows the window modally;
// it stays open after a print so that the other side can follow.
#include <string>

#include "platform/ui/Ui.h"

namespace print {

class frmClaimForm3 : public ui::Form {
public:
    frmClaimForm3();

    // lblHeading 0 is the heading; 1-3 the captions; 4-6 the admission number, name and discharge date.
    ui::ControlArray<ui::Label> lblHeading{*this, "lblHeading", 7};
    ui::ControlArray<ui::CommandButton> cmdPrint{*this, "cmdPrint", 2}; // 0 front, 1 back
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // Public properties: set by the opener, shown only (IdNum also chooses the claim printed).
    std::string IdNum;
    std::string PatientName;
    std::string DCRDate; // the discharge date as the main window lists it

    void cmdPrint_Click(int Index);

protected:
    void Form_Load() override;
};

} // namespace print
