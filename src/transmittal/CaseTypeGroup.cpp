/*
 * Builds the SQL condition that picks the claims of one case-type group from shared pieces on
 * operation, member type and package.
 */
#include "transmittal/CaseTypeGroup.h"

#include "claims/TransmittalCodes.h"

namespace transmittal {

std::string CaseTypeGroupCondition(const std::string& group, const std::string& patient, const std::string& actual) {
    const std::string operation = "(exists (Select * from Station..tbORMasterFile where IdNum = " + patient +
                                  ".IdNum) or exists (Select * from Medicare..tbMedClaim where IdNum = " + patient +
                                  ".IdNum and isnull(ActualOR,0) > 0))";
    const std::string memberType = "isnull(" + patient + ".MemberType,'1')";
    const std::string caseRate = claims::FeeForServicePackageCondition(actual + ".PackageID", false);
    const std::string feeForService = claims::FeeForServicePackageCondition(actual + ".PackageID", true);
    if (group == "1") return "(not " + operation + ")";
    if (group == "2") return "(" + operation + " and (" + memberType + " <> '5' or " + caseRate + "))";
    // Takes any group but 1 and 2. A null member type reads as '1', so an operated claim without
    // one falls in group 2, not here.
    return "(" + operation + " and " + memberType + " = '5' and " + feeForService + ")";
}

} // namespace transmittal
