#pragma once
// "Delete Member" / "Delete Employer": finds a PhilHealth member or an employer and deletes it, refusing
// while a claim, a Claim Form 1 or (for an employer) a member still names it.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/ui/Ui.h"

namespace admin {

class frmDeleteMember : public ui::Form {
public:
    frmDeleteMember();

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtSearch{Frame1, "txtSearch"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::ListGrid flexMSHList{Frame2, "flexMSHList"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // True: members; false: employers. Set by the opener.
    bool DeleteType = true;

    // How many records name the number: claims, Claim Forms 1 and relationship rows of a member; members
    // and Claim Forms 1 of an employer. The second value describes them for the clerk.
    struct References {
        int count = 0;
        std::string what;
    };
    static References Referrers(bool member, const std::string& number);

protected:
    void Form_Load() override;

private:
    void Search();
    void cmdDelete_Click();
    db::RecordStamps stamps_; // of the members listed, taken with the list
};

} // namespace admin
