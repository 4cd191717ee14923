// The ICD-10 code check and search.
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/Pickers.h"

namespace suite {

namespace {
// The code as the master list has it, with its description; false when it is not on file.
bool Lookup(db::Connection& conn, const std::string& code, IcdCode& out) {
    db::Recordset rs = conn.Open("Select Code, isnull(Description, '') as Description "
                                 "from Build_File..tbIcdDiagMain where Code = " +
                                 db::Quote(code));
    if (rs.IsEOF()) return false;
    out.ICDCode = rs.Fields("Code").Text();
    out.Description = rs.Fields("Description").Text();
    return true;
}
} // namespace

bool IcdSearch::ValidateICDCode(const std::string& code, const std::string& /*kind*/,
                                db::Connection* connection) {
    clsICD = {};
    if (!connection) return false;
    std::string wanted = rt::Trim(code);
    if (wanted.empty()) {
        wanted = ui::Forms::Get<frmICDSearch>().Pick(*connection, picklists::IcdCodes, "");
        if (wanted.empty()) return false;
    }
    return Lookup(*connection, wanted, clsICD);
}

} // namespace suite
