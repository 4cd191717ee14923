/*
 * Backs the opening of entry windows with its failure message and lookups by admission number, and
 * passes case letters to the claims rules.
 */
#include "entry/common/EntryOpen.h"

#include "app/QueriesRecords.h"
#include "claims/CaseType.h"
#include "platform/db/Busy.h"

namespace entry::common {

std::string CaseString(const std::string& letter) {
    return claims::CaseLetter(letter);
}

std::string OpeningFailure(const std::string& idNum, const std::exception& e) {
    // Only a busy database earns the advice to try again; other errors show their own text.
    if (db::IsBusy(e))
        return "Admission No. " + rt::Trim(idNum) +
               " could not be opened: another workstation is saving at this moment. Please open it again.";
    return std::string("ERROR : ") + e.what();
}

bool IsClaimFiled(const std::string& idNum) {
    return app::ReadClaimFiled(idNum);
}

bool HasRecordsDiagnosis(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetDiagnosis " + db::Quote(rt::Trim(idNum)));
    // One row is enough; its contents are not read.
    return !rs.IsEOF();
}

} // namespace entry::common
