// Doctor and professional-fee queries: the fees of a claim's doctors, the insurer's share of each role for
// the claim form, a doctor's claim group and the fee ceilings of that group, and what the patient's bill
// charged for a doctor.
#include <string>

#include "app/FirstRow.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace app {

double GetDoctorsActualPF(const std::string& idNum) {
    return FirstNumber("Select Cast(Sum(IsNull(ActualPF,0)) as money) [PF] From tbMedDoctors Where Idnum = " +
                           db::Quote(rt::Trim(idNum)),
                       "PF");
}

double GetTotalPF(const std::string& idNum) {
    const std::string id = db::Quote(rt::Trim(idNum));
    const std::string bill =
        claims::IsAllDigitsNumber(rt::Trim(idNum)) ? "Billing..tbBillDailyBill" : "Billing..tbBillOPDailyOut";
    // Each side counts 0 when it has nothing: a claim without doctors or without an 'MD' line still has a
    // total (a null total would stop the claim form).
    return FirstNumber("Select IsNull((Select Sum(IsNull(A.ActualPF,0)) from Medicare..tbMedDoctors A Where A.idnum = " +
                           id + "),0) + IsNull((Select Sum(IsNull(Amount,0)) from " + bill +
                           " Where RevenueID = 'MD' and IdNum = " + id + "),0) as PF",
                       "PF");
}

void LoadDoctorMedicarePF(const std::string& doctorCode, const std::string& kind, const std::string& docType) {
    auto& s = Shared();
    std::string sql = "select isnull(MedicarePF,0) MedicarPF from Medicare..tbMedDoctors where IDnum = " +
                      db::Quote(s.CurrentIDNum) + " and DocCode = " + db::Quote(doctorCode);
    if (!docType.empty()) sql += " and DocType = " + db::Quote(docType);
    auto rs = Connection().Open(sql);
    if (!rs.IsEOF()) {
        const rt::Value& v = rs.Fields("MedicarPF");
        const double fee = v.IsNull() ? 0.0 : v.ToDouble();
        if (kind == "P")
            s.PhysicianMedicarePF = fee;
        else if (kind == "S")
            s.SurgeonMedicarePF = fee;
        else if (kind == "A")
            s.AnesthesiologistMedicarePF = fee;
    }
    s.TotalMedicarePF = s.SurgeonMedicarePF + s.PhysicianMedicarePF + s.AnesthesiologistMedicarePF;
}

std::string GetDoctorClaimGroup(const std::string& doctorId) {
    auto rs = Connection().Open(
        "Select Isnull(PHICClaimGroup,'') PHICClaimGroup From Build_File..tbCoDoctor Where DoctorID = " +
        db::Quote(rt::Trim(doctorId)));
    if (rs.IsEOF() || rs.Fields("PHICClaimGroup").IsNull()) return {};
    return rs.Fields("PHICClaimGroup").Text();
}

bool LoadDoctorRates(const std::string& groupCode, const std::string& caseType, DoctorRateCeilings* ceilings) {
    DoctorRateCeilings found;
    auto rs = Connection().Open("Select * From Medicare..tbMedDoctorRates Where GroupCode = " +
                                db::Quote(rt::Trim(groupCode)) + " And CaseType = " + db::Quote(rt::Trim(caseType)));
    const bool exists = !rs.IsEOF();
    if (exists) {
        // A ceiling left empty in the table is no ceiling (0), as for a group without a row.
        auto read = [&](const char* column) {
            const rt::Value& v = rs.Fields(column);
            return v.IsNull() ? 0.0 : v.ToDouble();
        };
        found = {read("MaxDailyVisit"), read("DailyVisit"),   read("SurgeonBelow500"),
                 read("SurgeonUp500"),  read("AnesBelow500"), read("AnesUp500")};
    }
    auto& s = Shared();
    s.MaxDailyVisit = found.MaxDailyVisit;
    s.DailyVisit = found.DailyVisit;
    s.SurgeonBelow500 = found.SurgeonBelow500;
    s.SurgeonUp500 = found.SurgeonUp500;
    if (ceilings) *ceilings = found;
    return exists;
}

std::string GetPhysicianCount(const std::string& idNum) {
    auto rs = Connection().Open("SELECT isnull(COUNT(DocType),1) [Total] from Medicare..tbMedDoctors Where IDNum = " +
                                db::Quote(idNum) + " and doctype = 'P'");
    if (rs.IsEOF()) return "0";
    return rt::PlainNumber(rs.Fields("Total").ToLong());
}

double GetDoctorFeeCharge(const std::string& idNum, const std::string& itemId) {
    const std::string id = db::Quote(rt::Trim(idNum)), item = db::Quote(rt::Trim(itemId));
    // Every 'FD' line of the doctor, in-patient and out-patient bills alike: a fee billed in two lines, or
    // billed and reversed, counts as it nets out.
    return FirstNumber("Select IsNull((Select Sum(IsNull(Amount,0)) From Billing..tbBillDailyBill Where IDNUm = " +
                           id + " And ItemID = " + item +
                           " And RevenueID = 'FD'),0) + IsNull((Select Sum(IsNull(Amount,0)) From "
                           "Billing..tbBillOPDailyOut Where IDNUm = " +
                           id + " And ItemID = " + item + " And RevenueID = 'FD'),0) Amount",
                       "Amount");
}

double GetHMOChargeAmount(const std::string& idNum, const std::string& itemId) {
    return FirstNumber("Select IsNull(Sum(IsNull(HMO,0)),0) HMO From Billing..tbBillHMOChargesDetailed Where IDNUm = " +
                           db::Quote(rt::Trim(idNum)) + " And ItemID = " + db::Quote(rt::Trim(itemId)) +
                           " And RevenueID = 'MD'",
                       "HMO");
}

} // namespace app
