#pragma once
// "Member Account": the earlier confinements claimed under one member (the member's own and the
// dependants') since a start date, 1 January of this year at opening, found by a search.
#include <string>

#include "accounts/AvailmentWindow.h"

namespace accounts {

class frmMemberAccount : public AvailmentWindow {
public:
    frmMemberAccount();

    ui::ListGrid& grdMemberAccountList() { return AccountList(); }
    void SearchMemberAccount(const std::string& memberNumber) { LoadAccount(memberNumber); }
    void initGridMember() { InitAccountGrid(); }

protected:
    void Form_Load() override;
};

} // namespace accounts
