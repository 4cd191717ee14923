#pragma once
// "Search RVS": the codes and sections that match a search text. frmRVS sets SearchString and shows it
// modally; RVS is the key of the row chosen with "&OK", Enter or a double-click, empty after "&Close",
// and left as it was when the window is closed with Esc.
#include <string>

#include "platform/ui/Ui.h"

namespace lookup {

class frmRVSSearch : public ui::Form {
public:
    frmRVSSearch();

    ui::ListGrid flexMSH{*this, "flexMSH"};
    ui::CommandButton cmdOk{*this, "cmdOk"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    std::string SearchString;
    std::string RVS;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void Choose();
    void flexMSH_KeyPress(int& KeyAscii);
    void cmdClose_Click();
};

} // namespace lookup
