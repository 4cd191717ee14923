#pragma once
// "Foot Notes": the foot note of a claim's statement of account, stored with the claim. The viewer sets
// IdNum, shows the window modally and prints Footer once it has closed: the stored foot note, or the
// edited one when the clerk pressed "OK" (which also stores it). Closing with the close box stores
// nothing and leaves the stored foot note in Footer.
#include <optional>
#include <string>

#include "platform/ui/Ui.h"

namespace print {

class frmMedSOAFooter : public ui::Form {
public:
    frmMedSOAFooter();

    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox txtFootNotes{Frame1, "txtFootNotes"};
    ui::CommandButton cmdOK{*this, "cmdOK"};

    // Public properties.
    std::string IdNum;
    std::string Footer;

    // Loads the claim's stored foot note into Footer (empty when none is stored or the claim has no row).
    void GetLastRemarks(const std::string& idNum);

    void cmdOK_Click();

protected:
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    // The claim whose foot note this opening has loaded.
    std::optional<std::string> loadedFor_;
};

} // namespace print
