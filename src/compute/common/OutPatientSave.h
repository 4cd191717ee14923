#pragma once
// The save, the prints and the hand-off to tagging as every out-patient computation window has them (the
// all-case-rate window, and the New-rules and older-schedule windows of the visits before the
// all-case-rate date). The steps are the shared ones (Save.h, Print.h, TaggingHandOff.h); what is the
// out-patient's own is their order and their choices:
// - "Slashing": the case type chosen when the charges are tagged is the one the case-type step compares
//   a later choice with (a visit tagged under another case type than its saved one is not asked again);
// - "Part 3 and 4": the save first, then the sections on the report of the visit's rules, only after a
//   save that ran to its end (the form would otherwise show another computation than the screen's);
// - the commands every out-patient window has, to the window's handlers.
//
// The templates use the window's GetCase, SavedCaseType, CheckisDistribute, Model, IdNum, lblPatInfo and
// the buttons by the system's names (cmdSave, cmdPrint34, cmdDistribute, cmdTentative, cmdCharges,
// cmdMedItems, cmdSlashing, chkRecompute; cmdRecompute and cmdManual where the window has them).
#include <optional>
#include <string>

#include "compute/common/Generation.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"

namespace compute::common {

// "Slashing" of an out-patient window.
template <class W> void OpenOutPatientTagging(W& w) {
    const std::string chosen = w.GetCase();
    if (!chosen.empty()) w.SavedCaseType = chosen;
    OpenTagging(w);
}

// The package whose layout sections 3 and 4 print in, read once the save has run to its end. Where the
// save stores the claim's package alone (the New rules), it is the package the save stored: the clerk's
// choice, or the claim's own where the list cannot show it (a package withdrawn since, which the claim is
// no longer computed under but keeps); otherwise the first case rate's.
template <class W> std::string PackageOfStoredClaim(const W& w) {
    if constexpr (W::kGeneration.CaseRateFrames == 0) {
        return {};
    } else if constexpr (!W::kGeneration.AllCaseRateSave) {
        if (const std::optional<std::string> stored = PackageIdToStore(w)) return *stored;
        return StoredPackageID(w.IdNum());
    } else {
        return w.Model.CaseRateAt(0).packageId;
    }
}

// "Part 3 and 4" of an out-patient window: the save, then the sections of what it stored on the report
// `reports` chooses (a distributed claim's layout by the visit's rules). The verification names the
// out-patient form's sections 2 and 3 and covers the save it runs. True when it printed.
template <class W> bool SaveThenPrintOutPatientPart34(W& w, OutPatientReports reports) {
    return SaveThenPrintPart34(
        w,
        [&w, reports] {
            return OutPatientPart34(Part34OfWindow(w), w.CheckisDistribute(), PackageOfStoredClaim(w), reports);
        },
        "Print Part 2 and 3");
}

// The commands of an out-patient window to its handlers: the save, the prints, the distribution, the
// tentative print, tagging with its "&Recompute" box, and the server's re-tagging and the manual
// allocation where the window offers them. Run by the window's constructor.
template <class W> void WireOutPatientCommands(W& w) {
    w.cmdSave.Click = [&w] { w.cmdSave_Click(); };
    w.cmdPrint34.Click = [&w] { w.cmdPrint34_Click(); };
    w.cmdDistribute.Click = [&w] { w.cmdDistribute_Click(); };
    w.cmdTentative.Click = [&w] { w.cmdTentative_Click(); };
    w.cmdCharges.Click = [&w] { PrintCharges(w.IdNum()); };
    w.cmdMedItems.Click = [&w] { PrintMedicareItems(w.IdNum(), w.lblPatInfo(0).Caption()); };
    if constexpr (requires { w.cmdRecompute; }) w.cmdRecompute.Click = [&w] { w.cmdRecompute_Click(); };
    if constexpr (requires { w.cmdManual; }) w.cmdManual.Click = [&w] { w.cmdManual_Click(); };
    WireTagging(w);
    w.cmdSlashing.Click = [&w] { w.cmdSlashing_Click(); };
}

} // namespace compute::common
