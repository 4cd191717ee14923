#pragma once
// The locked program: a modal window that only a new sign-in leaves. The lock command shows it and, when
// it returns, refreshes what depends on the signed-in user.
#include "platform/ui/Ui.h"

namespace app {

class frmStandBy : public ui::Form {
public:
    frmStandBy();

    // The picture: a banner over the upper part.
    ui::Label lblBanner{*this, "lblBanner"};
    ui::Label lblStandBy{*this, "lblStandBy"};
    ui::Label lblHint{*this, "lblHint"};
    ui::CommandButton vkCmdOK{*this, "vkCmdOK"};

protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void vkCmdOK_Click();
    bool signedIn_ = false;
};

} // namespace app
