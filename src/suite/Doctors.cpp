// The doctor record and the doctor list.
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/Pickers.h"
#include "suite/SuiteSupport.h"

namespace suite {

namespace {
using support::text;
} // namespace

// The fields are emptied before the lookup, so a blank or unknown code returns false with an empty
// record instead of the previous doctor's details. On success DoctorCode comes from the stored
// row, not from the argument.
bool DoctorRecord::LoadDoctor(const std::string& code) {
    DoctorCode.clear();
    DoctorName.clear();
    DoctorTIN.clear();
    AccreditationNo.clear();
    const std::string id = rt::Trim(code);
    if (id.empty()) return false;
    db::Recordset rs = connection().Open(
        "Select DoctorID, LastName, FirstName, MiddleName, PhilHealthNum, TIN from Build_File..tbcoDoctor "
        "where DoctorID = " +
        db::Quote(id));
    if (rs.IsEOF()) return false;
    DoctorCode = text(rs, "DoctorID");
    DoctorName = FullName(text(rs, "LastName"), text(rs, "FirstName"), text(rs, "MiddleName"));
    DoctorTIN = text(rs, "TIN");
    AccreditationNo = text(rs, "PhilHealthNum");
    return true;
}

// The list window is given this component's connection and the doctors' pick list; its result goes
// back to the caller unchanged.
std::string DoctorPicker::PickDoctor(const std::string& searchText) {
    return ui::Forms::Get<frmDoctorList>().Pick(connection(), picklists::Doctors, searchText);
}

} // namespace suite
