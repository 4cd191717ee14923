// Claim record queries read by the lists, the entry windows, the tagging windows and the claim form: the
// claim's filed and printed flags, its tagged charges, its package and codes; and the package amounts and
// the operating-room rates of the older schedule.
#include <exception>
#include <string>

#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Ui.h"

namespace app {

namespace {

std::string TextOf(const rt::Value& v) {
    return v.IsNull() ? std::string() : v.Text();
}

} // namespace

bool ReadClaimFiled(const std::string& idNum) {
    auto rs = Connection().Open("Select isnull(isFiled,0) as isFiled  From Medicare..tbMedPatient Where IDNum = " +
                                db::Quote(idNum));
    if (rs.IsEOF()) return false;
    const rt::Value& v = rs.Fields("isFiled");
    // The flag counts when it reads as the truth value true; an unset (0) or missing flag is not filed.
    return !v.IsNull() && v.AsBoolean() ? *v.AsBoolean() : false;
}

bool IsClaimFiled(const std::string& idNum) {
    try {
        return ReadClaimFiled(idNum);
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbOKOnly, "Message");
        return false;
    }
}

bool IsForm2Printed(const std::string& idNum) {
    auto rs = Connection().Open("Select Isnull(isForm2Printed,0) isForm2Printed From Medicare..tbMedpatient where IDNum = " +
                                db::Quote(idNum));
    if (rs.IsEOF()) return false;
    const rt::Value& v = rs.Fields("isForm2Printed");
    return !v.IsNull() && rt::CDbl(v) != 0;
}

bool HasDumpCompensable(const std::string& idNum) {
    return !Connection()
                .Open("Select top 1 IDNum from Medicare..Medic_DumpCompensable where IDNum  = " +
                      db::Quote(rt::Trim(idNum)))
                .IsEOF();
}

std::string GetPackageName(const std::string& idNum) {
    auto rs = Connection().Open("Select Isnull(b.Package,'NONE') Package From Medicare..tbMedActual a left outer join "
                                "medicare..tbmedpackage b on a.packageid = b.packageid where a.IDNum = " +
                                db::Quote(idNum));
    if (rs.IsEOF()) return {};
    const std::string name = TextOf(rs.Fields("Package"));
    return name.empty() ? "NONE" : name;
}

void LoadClaimRVSAndIllness(const std::string& idNum) {
    auto rs = Connection().Open(
        "Select isnull(RVS,'') RVS, isnull(IllnessCode,'') IllnessCode from Medicare..tbMedPatient where IDNum = " +
        db::Quote(rt::Trim(idNum)));
    auto& s = Shared();
    // A claim without the row has no codes: never the claim read before.
    s.ClaimRVS.clear();
    s.ClaimIllnessCode.clear();
    if (rs.IsEOF()) return;
    s.ClaimRVS = TextOf(rs.Fields("RVS"));
    s.ClaimIllnessCode = TextOf(rs.Fields("IllnessCode"));
}

void LoadPackageAmounts(const std::string& code) {
    auto rs = Connection().Open("Select Amount, PF From medicare..tbMedPackage_New Where Status = 1 And Code = " +
                                db::Quote(rt::Trim(code)));
    auto& s = Shared();
    // An inactive or unknown package has no amounts: never those of the package looked up before.
    s.PackagePF = 0;
    s.PackageAmount = 0;
    if (rs.IsEOF()) return;
    s.PackagePF = rs.Fields("PF").IsNull() ? 0.0 : rs.Fields("PF").ToDouble();
    s.PackageAmount = rs.Fields("Amount").IsNull() ? 0.0 : rs.Fields("Amount").ToDouble();
}

std::string GetORRUVRate(const std::string& ruv, const std::string& type) {
    auto rs = Connection().Open("Select RUVRate [RUVRate] From Medicare..tbMedORRates Where Type = " + db::Quote(type) +
                                " and " + db::Quote(ruv) + " between FromRUV and ToRUV");
    if (rs.IsEOF()) return {};
    return TextOf(rs.Fields("RUVRate"));
}

} // namespace app
