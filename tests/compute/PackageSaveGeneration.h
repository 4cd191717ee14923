#pragma once
// A one-frame generation whose save is the New rules': the first case rate is the claim's package and the
// save stores it alone (no case-rate codes, amounts, second package, multipliers, split rows, senior/PWD
// statement or hemodialysis mark), and a claim the hospital does not claim, or that the insurer pays
// nothing on, loses its statement of account. Its layout and steps are those of frmOneFrameComputation,
// which keeps the all-case-rate save, so the two save the same claim side by side. Its opening reads the
// saved package by the claim's PackageID, as the New-rules window does: a package its list cannot show
// (no longer active) leaves the list empty and no package in the model.
#include <cstdint>
#include <optional>
#include <string>

#include "OneFrameGeneration.h"

namespace computetest {

constexpr common::Generation PackageSaveGenerationOf() {
    common::Generation g = TestGenerationOf(1, 3);
    g.AllCaseRateSave = false;
    g.DeletesStatementWhenUnclaimed = true;
    return g;
}

class frmPackageSaveComputation : public OneFrameListGeneration<frmPackageSaveComputation> {
public:
    static constexpr common::Generation kGeneration = PackageSaveGenerationOf();

    frmPackageSaveComputation() : OneFrameListGeneration("frmPackageSaveComputation") { WireList(); }

    // The saved package by the claim's PackageID: the list's entry of that ID, NONE ("1") without one; a
    // package the list does not hold shows nothing (the model holds none).
    void LoadSavedCaseRates(const std::string& admission) {
        common::LoadCaseRateList(*this, 0);
        auto rs = app::Connection().Open("Select isnull(PackageID,'') PackageID from Medicare..tbMedActual "
                                         "where IDNum = " + db::Quote(admission));
        std::string saved = rs.IsEOF() ? "" : rt::Trim(rs.Fields("PackageID").Text());
        if (saved.empty()) saved = "1";
        const auto& ids = cmbPackageID(0).Items();
        int at = -1;
        for (int i = 0; i < static_cast<int>(ids.size()) && at < 0; ++i)
            if (rt::Trim(ids[static_cast<std::size_t>(i)]) == saved) at = i;
        CaseRateLists.loading = true;
        cmbPackage(0).ListIndex(at);
        CaseRateLists.loading = false;
        if (at < 0) {
            cmbPackageID(0).Text("");
            lblCaseRates(0).Caption("");
            common::ChooseCaseRateInModel(*this, 0, rt::Money(), rt::Money());
        } else {
            common::AlignCaseRateCompanions(*this, 0);
            common::TakeListedCaseRate(*this, 0);
        }
        ApplyButtons();
    }
};

} // namespace computetest
