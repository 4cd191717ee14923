// The medical-records diagnoses of an admission, the claim's further diagnoses (6 to 20) and the
// confinement record of Claim Form 2.
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/ProcSupport.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

using procsupport::Nothing;
using procsupport::TextArg;
using procsupport::Trimmed;

// Medic_GetDiagnosisNew(admission number): the diagnoses the medical-records office coded for the
// admission, in their order, each with the admission's admitting and final diagnosis, the coded text and
// the code's description. An out-patient visit without coded rows gives its findings' code, when it has
// one. Null texts read as empty text.
Recordset GetDiagnosisNew(Engine& e, const ProcArgs& a) {
    return e.Query(
        "SELECT coalesce(H.AdmDiagnosis, '') AS AdmDiagnosis, coalesce(H.FinalDiagnosis, '') AS FinalDiagnosis, "
        "coalesce(nullif(C.Diagnosis, ''), I.Description, '') AS ICDDiagnosis, coalesce(C.ICDCode, '') AS "
        "ICDCode, "
        "coalesce(I.Description, '') AS ICDDescription "
        "FROM (SELECT D.ICDCode, D.Diagnosis, D.DiagOrder AS k FROM patient_data.tbPatientDiagnosis D "
        "WHERE D.IDNum = ?1 "
        "UNION ALL SELECT O.DiagnosisID1, '', 0 FROM patient_data.tbOutPatientHistory O WHERE O.IDNum = ?1 "
        "AND coalesce(O.DiagnosisID1, '') <> '' "
        "AND NOT EXISTS (SELECT 1 FROM patient_data.tbPatientDiagnosis X WHERE X.IDNum = ?1)) C "
        "LEFT JOIN (SELECT AdmDiagnosis, FinalDiagnosis FROM patient_data.tbPatientHistory WHERE IDNum = ?1 "
        "UNION ALL SELECT '', Findings FROM patient_data.tbOutPatientHistory WHERE IDNum = ?1 LIMIT 1) H ON "
        "1 = 1 "
        "LEFT JOIN build_file.tbIcdDiagMain I ON I.Code = C.ICDCode "
        "ORDER BY C.k",
        {Trimmed(a, 0)});
}

// Medicare..Medic_GetDiagnosis(admission number): rows when the medical-records office has diagnoses for
// the admission: its coded diagnoses, or else its written final diagnosis.
Recordset GetDiagnosis(Engine& e, const ProcArgs& a) {
    auto coded = GetDiagnosisNew(e, a);
    if (!coded.IsEOF()) return coded;
    return e.Query(
        "SELECT '' AS AdmDiagnosis, FinalDiagnosis, '' AS ICDDiagnosis, '' AS ICDCode, '' AS ICDDescription "
        "FROM (SELECT FinalDiagnosis FROM patient_data.tbPatientHistory WHERE IDNum = ?1 "
        "UNION ALL SELECT Findings FROM patient_data.tbOutPatientHistory WHERE IDNum = ?1) H "
        "WHERE trim(coalesce(FinalDiagnosis, '')) <> '' LIMIT 1",
        {Trimmed(a, 0)});
}

// Medicare..Medic_SaveDiagnosis(admission number, texts 6-15, codes 6-15, texts 16-20, codes 16-20): the
// claim's further diagnoses, replacing those saved before.
Recordset SaveDiagnosis(Engine& e, const ProcArgs& a) {
    procsupport::ExpectArguments(a, 31, "Medic_SaveDiagnosis");
    std::string idNum = Trimmed(a, 0);
    if (idNum.empty()) return Nothing();
    std::vector<std::string> columns;
    std::vector<rt::Value> params{idNum};
    auto take = [&](const char* prefix, int first, int last, std::size_t argument) {
        for (int n = first; n <= last; ++n, ++argument) {
            columns.push_back(prefix + std::to_string(n));
            params.push_back(TextArg(a, argument));
        }
    };
    take("Diagnosis", 6, 15, 1);
    take("ICDCode", 6, 15, 11);
    take("Diagnosis", 16, 20, 21);
    take("ICDCode", 16, 20, 26);
    std::string set, names, values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string p = "?" + std::to_string(i + 2);
        set += (i ? ", " : "") + columns[i] + " = " + p;
        names += ", " + columns[i];
        values += ", " + p;
    }
    procsupport::UpdateOrInsert(
        e, "UPDATE main.tbMedOtherDiagnosis SET " + set + " WHERE IDNum = ?1",
        "INSERT INTO main.tbMedOtherDiagnosis (IDNum" + names + ") VALUES (?1" + values + ")", params);
    return Nothing();
}

// Medicare..Medic_GetConfinementInfo(admission number): the claim's confinement record, the last
// menstrual period under both its names.
Recordset GetConfinementInfo(Engine& e, const ProcArgs& a) {
    return e.Query("SELECT C.*, C.LMPPackage AS LMP FROM main.tbMedConfinementInfo C WHERE C.idnum = ?1",
                   {Trimmed(a, 0)});
}

enum class Kind { Text, Flag, Date };

struct Field {
    const char* column;
    Kind kind;
};

// Arguments 2 to 59 of Medic_SaveConfinementInfo, in the order they are sent.
const std::vector<Field>& confinementFields() {
    static const std::vector<Field> fields = {
        {"isPatientReferred", Kind::Flag},
        {"NameOfReferralHCI", Kind::Text},
        {"ReferralAddress", Kind::Text},
        {"ReferralReason", Kind::Text},
        {"PatientDisposition", Kind::Text},
        {"AccomodationType", Kind::Text},
        {"isHemoProcedure", Kind::Flag},
        {"isPDProcedure", Kind::Flag},
        {"isRLINACProcedure", Kind::Flag},
        {"isRCOBALTProcedure", Kind::Flag},
        {"isBTProcedure", Kind::Flag},
        {"isBrachyProcedure", Kind::Flag},
        {"isChemoProcedure", Kind::Flag},
        {"isSDProcedure", Kind::Flag},
        {"HemoProcedureDates", Kind::Text},
        {"PDProcedureDates", Kind::Text},
        {"RLINACProcedureDates", Kind::Text},
        {"RCOBALTProcedureDates", Kind::Text},
        {"BTProcedureDates", Kind::Text},
        {"BrachyProcedureDates", Kind::Text},
        {"ChemoProcedureDates", Kind::Text},
        {"SDProcedureDates", Kind::Text},
        {"ZBPCode", Kind::Text},
        {"ABPackageDayZero", Kind::Date},
        {"ABPackageDayThree", Kind::Date},
        {"ABPackageDaySeven", Kind::Date},
        {"ABPackageRIG", Kind::Date},
        {"ABPackageOthers", Kind::Date},
        {"MCPPackageFirst", Kind::Date},
        {"MCPPackageSecond", Kind::Date},
        {"MCPPackageThird", Kind::Date},
        {"MCPPackageFourth", Kind::Date},
        // The essential-newborn-care items are kept as the texts "1" and "0", as their readers expect.
        {"ENewbornCareIDON", Kind::Text},
        {"ENewbornCareEStSC", Kind::Text},
        {"ENewbornCareTCC", Kind::Text},
        {"ENewbornCareEP", Kind::Text},
        {"ENewbornCareWotN", Kind::Text},
        {"ENewbornCareVkA", Kind::Text},
        {"ENewbornCareBCGV", Kind::Text},
        {"ENewbornCareNsoMBfEBFI", Kind::Text},
        {"ENewbornCareHepaB", Kind::Text},
        {"TBDotsPackge", Kind::Text},
        {"NewbornCarePackge", Kind::Text},
        {"LaboratoryNumber", Kind::Text},
        {"LMPPackage", Kind::Date},
        {"CataractPreAuth", Kind::Text},
        {"LeftEyeIOLStickerNumber", Kind::Text},
        {"LeftEyeIOLExpiryDate", Kind::Date},
        {"RightEyeIOLStickerNumber", Kind::Text},
        {"RightEyeIOLExpiryDate", Kind::Date},
        {"NCPFilterCardNo", Kind::Text},
        {"IMRTProcedureDates", Kind::Text},
        {"isIMRTProcedure", Kind::Flag},
        {"pReferredIHCPAccreCode", Kind::Text},
        {"NTPCardNo", Kind::Text},
        {"ReferredByHCIName", Kind::Text},
        // Since the eClaims file needs them: the receiving facility of a transfer, the Z-benefit
        // pre-authorization. A caller that sends the first 56 values only leaves these two as they are.
        {"ReferralIHCPAccreCode", Kind::Text},
        {"ZBPPreAuthDate", Kind::Date},
    };
    return fields;
}

// The values a caller may leave out at the end of the list (see above).
constexpr std::size_t kOptionalConfinementFields = 2;

// Medicare..Medic_SaveConfinementInfo(admission number, 56 or 58 values): leaves exactly one confinement
// record for the claim with these values; the hearing-screening columns, which the save writes on its own,
// stay, and so do the two last columns when their values are not sent.
Recordset SaveConfinementInfo(Engine& e, const ProcArgs& a) {
    const auto& all = confinementFields();
    const std::size_t sent = a.size() == all.size() + 1 - kOptionalConfinementFields
                                 ? all.size() - kOptionalConfinementFields
                                 : all.size();
    procsupport::ExpectArguments(a, sent + 1, "Medic_SaveConfinementInfo");
    const std::vector<Field> fields(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(sent));
    std::string idNum = Trimmed(a, 0);
    std::vector<rt::Value> params{idNum};
    std::string set, names, values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        std::size_t arg = i + 1;
        switch (f.kind) {
        case Kind::Text:
            params.push_back(TextArg(a, arg));
            break;
        case Kind::Flag: {
            std::string text = Trimmed(a, arg);
            bool on = !text.empty() && (rt::IsNumeric(text) ? rt::Val(text) != 0 : rt::UCase(text) == "TRUE");
            params.emplace_back(static_cast<std::int64_t>(on));
            break;
        }
        case Kind::Date:
            params.push_back(
                procsupport::DateValue(procsupport::DateArg(a, arg, "Medic_SaveConfinementInfo")));
            break;
        }
        std::string p = "?" + std::to_string(i + 2);
        set += std::string(i ? ", " : "") + f.column + " = " + p;
        names += std::string(", ") + f.column;
        values += ", " + p;
    }
    if (idNum.empty()) return Nothing();
    procsupport::UpdateOrInsert(
        e, "UPDATE main.tbMedConfinementInfo SET " + set + " WHERE idnum = ?1",
        "INSERT INTO main.tbMedConfinementInfo (idnum" + names + ") VALUES (?1" + values + ")", params);
    return Nothing();
}

} // namespace

void RegisterClaimDetailProcedures() {
    RegisterProcedure("Medic_GetDiagnosisNew", GetDiagnosisNew);
    RegisterProcedure("Medic_GetDiagnosis", GetDiagnosis);
    RegisterProcedure("Medic_SaveDiagnosis", SaveDiagnosis);
    RegisterProcedure("Medic_GetConfinementInfo", GetConfinementInfo);
    RegisterProcedure("Medic_SaveConfinementInfo", SaveConfinementInfo);
}

} // namespace db
