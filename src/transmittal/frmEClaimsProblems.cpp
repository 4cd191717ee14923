#include "transmittal/frmEClaimsProblems.h"

#include <set>

namespace transmittal {

frmEClaimsProblems::frmEClaimsProblems() : ui::Form("frmEClaimsProblems") {
    Caption("eClaims File Not Written");
    // As wide as a 1366-pixel screen lets it be: a problem is read whole in its row, without scrolling
    // sideways.
    Width(20100);
    Height(6600);
    StartUpPosition(2);
    lblNote.Move(120, 120, kGridWidth, 480);
    grdProblems.Move(120, 660, kGridWidth, 4800);
    grdProblems.FixedCols(0);
    grdProblems.SelectionMode(1);
    cmdClose.Caption("CLOSE");
    cmdClose.Move(120 + kGridWidth - 1440, 5580, 1440, 435);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmEClaimsProblems::Show(const std::string& transmittalNum, const std::vector<EClaimsProblem>& problems) {
    std::set<std::string> claims;
    for (const EClaimsProblem& p : problems)
        if (!p.claim.empty()) claims.insert(p.claim);
    lblNote.Caption("The insurer would refuse transmittal " + transmittalNum + ": " +
                    std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems") + " in " +
                    std::to_string(claims.size()) + (claims.size() == 1 ? " claim" : " claims") +
                    ". Nothing was written. Mend them and generate the file again.");
    grdProblems.Clear();
    grdProblems.Cols(4);
    grdProblems.Rows(1);
    grdProblems.FormatString("<Admission # |<Patient |<Field |<Problem");
    grdProblems.ColWidth(0, 1200);
    grdProblems.ColWidth(1, 2400);
    grdProblems.ColWidth(2, 2800);
    // The problem takes the rest, beside the vertical scroll bar a long list shows.
    grdProblems.ColWidth(3, kGridWidth - 1200 - 2400 - 2800 - kScrollBarRoom);
    for (const EClaimsProblem& p : problems)
        grdProblems.AddItem(p.claim + "\t" + p.patient + "\t" + p.field + "\t" + p.problem);
}

} // namespace transmittal
