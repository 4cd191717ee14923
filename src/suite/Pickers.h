#pragma once
// The suite's modal pick lists: doctors, zip codes, members, employers, ICD-10 and RVS codes. Each is one
// frmPickList under its own window name, with a search box over a list of the master file. Typing in the
// search box narrows the list; Enter or OK picks the selected row, a double-click picks the clicked row,
// Esc or Cancel closes without a pick. The first column of a row is the code the picker answers.
#include <functional>
#include <string>

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

namespace suite {

class frmPickList : public ui::Form {
public:
    // The list's rows for the search text: code first, then the columns to show.
    using Lister = std::function<db::Recordset(db::Connection&, const std::string& search)>;

    frmPickList(std::string name, std::string caption, std::string formatString);

    // Shows the window modally over the rows the lister gives for searchText; the code of the chosen
    // row, "" when the person closed the window without a choice.
    std::string Pick(db::Connection& connection, Lister lister, const std::string& searchText);

    // The code of the selected row ("" when the list is empty).
    std::string SelectedCode() const;

    ui::Label lblSearch{*this, "lblSearch"};
    ui::TextBox txtSearch{*this, "txtSearch"};
    ui::ListGrid grdList{*this, "grdList"};
    ui::Label lblCount{*this, "lblCount"};
    ui::CommandButton cmdOK{*this, "cmdOK"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

protected:
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void Fill();
    void Choose(); // picks the selected row, when there is one
    void grdList_DblClick();
    db::Connection* connection_ = nullptr;
    Lister lister_;
    std::string chosen_;
};

// The statements behind the lists, each value through db::Quote; also used by the look-ups.
namespace picklists {
db::Recordset Doctors(db::Connection& c, const std::string& search);
db::Recordset ZipCodes(db::Connection& c, const std::string& search);
db::Recordset Members(db::Connection& c, const std::string& search, const std::string& memberTypeCode);
db::Recordset Employers(db::Connection& c, const std::string& search);
db::Recordset IcdCodes(db::Connection& c, const std::string& search);
// The RVS codes with their older-schedule units (Unit; empty where the code has none).
db::Recordset RvsCodes(db::Connection& c, const std::string& search);
} // namespace picklists

// The windows, each one object for the run in ui::Forms.
class frmDoctorList : public frmPickList {
public:
    frmDoctorList();
};
class frmZipCodeList : public frmPickList {
public:
    frmZipCodeList();
};
class frmMemberList : public frmPickList {
public:
    frmMemberList();
};
class frmEmployerList : public frmPickList {
public:
    frmEmployerList();
};
class frmICDSearch : public frmPickList {
public:
    frmICDSearch();
};
class frmRVSList : public frmPickList {
public:
    frmRVSList();
};

} // namespace suite
