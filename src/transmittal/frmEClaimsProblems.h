#pragma once
// "eClaims File Not Written": every problem the insurer's rules find in the claims of a transmittal, one row
// per problem by claim and field, so the clerk can mend them all before writing the file again. Opened
// modally by the eClaims XML window; one instance for the run.
#include <vector>

#include "platform/ui/Ui.h"
#include "transmittal/EClaimsCheck.h"

namespace transmittal {

class frmEClaimsProblems : public ui::Form {
public:
    frmEClaimsProblems();

    ui::Label lblNote{*this, "lblNote"};
    ui::ListGrid grdProblems{*this, "grdProblems"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // Fills the list; the note names the transmittal and counts the problems and the claims.
    void Show(const std::string& transmittalNum, const std::vector<EClaimsProblem>& problems);
    void cmdClose_Click() { Unload(); }

private:
    static constexpr int kGridWidth = 19620;   // twips
    static constexpr int kScrollBarRoom = 360; // a vertical scroll bar and the grid's borders
};

} // namespace transmittal
