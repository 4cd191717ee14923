// The zip-code look-up and the zip-code list.
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "suite/Pickers.h"

namespace suite {

bool ZipCodes::FindZip(const std::string& zipCode) {
    // The fields are emptied before anything can fail, so a blank or unknown zip code never leaves
    // the previous town and province behind.
    ZipCode.clear();
    Town.clear();
    Province.clear();
    const std::string zip = rt::Trim(zipCode);
    if (zip.empty()) return false;
    db::Recordset rs =
        connection().Open("Select ZipCode, isnull(Town, '') as Town, isnull(Province, '') as Province "
                          "from Build_File..tbcoZipCode where ZipCode = " +
                          db::Quote(zip));
    if (rs.IsEOF()) return false;
    // Takes the code as the table holds it, not as the caller typed it.
    ZipCode = rs.Fields("ZipCode").Text();
    Town = rs.Fields("Town").Text();
    Province = rs.Fields("Province").Text();
    return true;
}

std::string ZipCodePicker::PickZip(const std::string& searchText) {
    return ui::Forms::Get<frmZipCodeList>().Pick(connection(), picklists::ZipCodes, searchText);
}

} // namespace suite
