#pragma once
// What the two availment windows share ("Patient Account" by hospital number, "Member Account" by member
// number): the search for the person, the earlier confinements since a start date with their charges, the
// confinement days counted against the yearly 45, and the warning once they are used up. Each window gives
// its own layout and the names of what it reads.
#include <string>

#include "platform/ui/Ui.h"

namespace accounts {

class AvailmentWindow : public ui::Form {
public:
    ui::Label Label1{*this, "Label1"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::ComboBox cmbSearch{*this, "cmbSearch"};
    ui::CommandButton cmdSearch{*this, "cmdSearch"};
    ui::Label Label2{*this, "Label2"};
    ui::DatePicker dtpStartDate{*this, "dtpStartDate"};
    ui::ListGrid grdSearch{*this, "grdSearch"};
    ui::ListGrid& AccountList() { return accountList_; }
    ui::Label Label3{*this, "Label3"};
    ui::Label lblTotal{*this, "lblTotal"};

    // The key of the account shown ("" before any).
    const std::string& CurrentKey() const { return key_; }
    // The start date as the statements send it.
    std::string StartDateText() const;
    // Loads the account of a key: its confinements (an empty result empties the list), the day count and
    // the 45-day warning.
    void LoadAccount(const std::string& key);
    void initGridSearch();
    // The confinement days of the rows the account list shows (its "PERIOD" column).
    int ListedDays() const;

    // What one of the twins reads and shows.
    struct Kind {
        const char* formName;
        const char* listName;
        const char* thirdSearch;  // "Hospital #" or "Member #"
        const char* searchProc;   // Medicare..Medic_Search...Account
        const char* accountProc;  // Medicare..Medic_Get...Account
        const char* format;       // the account list's header
        const int* widths;        // its 11 widths
        const char* who;          // "Patient" or "Member", in the warning
        bool member;
    };

protected:
    explicit AvailmentWindow(const Kind& kind);

    void InitAccountGrid();
    void Search(bool clearAccount);
    virtual void KeyChosen(const std::string& key) { LoadAccount(key); }

    const Kind& kind_;
    ui::ListGrid accountList_;

private:
    void grdSearch_DblClick();
    void txtSearch_KeyPress(int& keyAscii);

    std::string key_;
};

} // namespace accounts
