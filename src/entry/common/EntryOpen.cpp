#include "entry/common/EntryOpen.h"

#include "app/QueriesRecords.h"

namespace entry::common {

std::string CaseString(const std::string& letter) {
    if (letter == "O") return "A";
    if (letter == "I") return "B";
    if (letter == "C") return "C";
    if (letter == "D") return "D";
    return "";
}

bool IsClaimFiled(const std::string& idNum) {
    return app::ReadClaimFiled(idNum);
}

bool HasRecordsDiagnosis(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetDiagnosis " + db::Quote(rt::Trim(idNum)));
    return !rs.IsEOF();
}

} // namespace entry::common
