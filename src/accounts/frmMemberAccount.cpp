/*
 * Configures the shared AvailmentWindow for searching by member: MemberKind supplies the
 * procedures, headings and widths, and the form adds its search choices and starting date.
 */
#include "accounts/frmMemberAccount.h"

#include "platform/runtime/DateTime.h"

namespace accounts {

namespace {
// One width for each of the eleven headings below, in the same order.
const int kWidths[] = {1000, 1000, 3000, 1200, 1200, 800, 1500, 1500, 1500, 1500, 1500};
const AvailmentWindow::Kind& MemberKind() {
    // Being static, the description outlives every window, so the reference passed to the base
    // constructor stays valid.
    static const AvailmentWindow::Kind kind{
        "frmMemberAccount",
        "grdMemberAccountList",
        "Member #",
        "Medicare..Medic_SearchMemberAccount",
        "Medicare..Medic_GetMemberAccount",
        "^Adm. No. |<Hospital No. |<Patient Name |^Adm. Date |^Dcr. Date |^PERIOD   |>Room and Board |>Medicine "
        "and Drugs |>Others |>OR |>Outside Med",
        kWidths,
        "Member",
        true};
    return kind;
}
} // namespace

frmMemberAccount::frmMemberAccount() : AvailmentWindow(MemberKind()) {
    Caption("Member Account");
    Width(13900);
    Height(6100);
    cmdSearch.Click = [this] { Search(false); };
}

// The days count from the first of the year, as in the patient's window.
void frmMemberAccount::Form_Load() {
    cmbSearch.Clear();
    cmbSearch.AddItem("Last Name");
    cmbSearch.AddItem("Adm. #");
    cmbSearch.AddItem("Member #");
    cmbSearch.ListIndex(0);
    // The grid is emptied to two rows before initGridMember lays it out.
    AccountList().Clear();
    AccountList().Rows(2);
    initGridMember();
    dtpStartDate.Value(rt::DateTime::FromParts(rt::DateTime::Now().Year(), 1, 1));
}

} // namespace accounts
