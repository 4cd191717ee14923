// The code search's listings: the company accounts of the suite's master files.
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/Pickers.h"

namespace suite {

// The listing of company accounts.
class frmCompanyList : public frmPickList {
public:
    frmCompanyList() : frmPickList("frmCompanyList", "Company Accounts", "<Account No.|<Company Name") {
        grdList.ColWidth(0, 1800);
        grdList.ColWidth(1, 4800);
    }
};

namespace {

constexpr int kCompanyListing = 3;

db::Recordset Companies(db::Connection& c, const std::string& search) {
    // The % is added after the escaping, so it stays a wildcard: "AB" becomes AB% and finds codes
    // or names that begin with AB. An empty search becomes % alone and lists the accounts
    // unfiltered.
    const std::string like = db::Quote(db::LikeEscape(search) + "%");
    return c.Open("Select CompanyID, isnull(CompanyName, '') as CompanyName from Build_File..tbcoCompany "
                  "where CompanyID like " +
                  like + " or CompanyName like " + like + " order by CompanyName, CompanyID");
}

} // namespace

bool CodeSearch::SearchListing(const std::string& code, int kind) {
    // Emptied before the first check, so no return of False leaves the account of an earlier
    // search behind.
    CompanyRecord = Company();
    if (kind != kCompanyListing || !Connection) return false;
    std::string id = rt::Trim(code);
    if (id.empty()) {
        // A code of blanks only also comes here, since it was trimmed first. The chosen ID then
        // goes through the same lookup as a typed one, so the record is filled in one place.
        id = ui::Forms::Get<frmCompanyList>().Pick(*Connection, Companies, "");
        if (id.empty()) return false;
    }
    auto rs = Connection->Open(
        "Select CompanyID, isnull(CompanyName, '') as CompanyName from Build_File..tbcoCompany "
        "where CompanyID = " +
        db::Quote(id));
    if (rs.IsEOF()) return false;
    CompanyRecord.AccountNumber = rs.Fields("CompanyID").Text();
    CompanyRecord.CompanyName = rs.Fields("CompanyName").Text();
    return true;
}

} // namespace suite
