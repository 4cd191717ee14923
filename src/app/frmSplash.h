#pragma once
// The splash shown while the suite components connect: a progress bar of twelve steps, and an EXIT button
// that appears only when start-up fails.
#include "platform/ui/Ui.h"

namespace app {

class frmSplash : public ui::Form {
public:
    frmSplash();

    // The built-in picture: a banner with the product's name.
    ui::Label lblBanner{*this, "lblBanner"};
    ui::Label lblProduct{*this, "lblProduct"};
    ui::Label lblModule{*this, "lblModule"};
    ui::Label lblCompany{*this, "lblCompany"};
    ui::ProgressBar pb{*this, "pb"};
    ui::Label lblLoad{*this, "lblLoad"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // What the label reads while loading.
    static constexpr const char* LoadingText = "               Loading...";

protected:
    void Form_Load() override;

private:
    void cmdExit_Click();
};

} // namespace app
