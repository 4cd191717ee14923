#pragma once
// The hand-off between a computation window and the hospital's tagging window (chosen by SlashingForm):
// the window opens it on the admission, case type and member type; the tagged amounts come back into
// "Actual", the ceilings are re-applied and the computation frames open. "&Refresh": the next tagging
// starts from fresh charge lines.
//
// The templates use the window's lblPatInfo, cmbType, chkRecompute, cmdDistribute, geCompute, fraCompute(5),
// Frame2, Frame3, IdNum, GetCase, LoadTypeFixedAmount, geCompute_AfterEdit, AllowSaveAndPrint,
// TakeOverSaveAndPrint, TaggingPending, RefreshSlashedItems and kGeneration.
#include <optional>
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/Opening.h"
#include "compute/tagging/TaggingCaller.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace compute::common {

// The window as the tagging window reaches it while it is shown.
template <class W> class TaggingCallerOf final : public tagging::TaggingCaller {
public:
    explicit TaggingCallerOf(W& w) : w_(w) {}
    void RefuseSave() override { w_.cmdSave.Enabled(false); }
    void ViewedOnly() override {
        w_.cmdSave.Enabled(false);
        w_.cmdDistribute.Enabled(false);
        w_.cmdPrint34.Enabled(false);
    }
    // The all-case-rate windows read the tagged amounts back from the database when tagging ends.
    void PostPositionTotal(const std::string&, rt::Money) override {}
    void TaggingEnded() override {
        constexpr GridRows rows = RowsOf(W::kGeneration);
        for (int c : {2, 3}) {
            double total = 0;
            for (int r = rows.first; r <= rows.last; ++r) {
                const std::string& cell = w_.geCompute.TextMatrix(r, c);
                if (rt::IsNumeric(cell)) total += rt::CDbl(cell);
            }
            w_.geCompute.TextMatrix(rows.total, c, rt::Format(total, "###,###.00"));
        }
        w_.chkRecompute.Value(0);
    }

private:
    W& w_;
};

template <class W> void OpenTagging(W& w) {
    const auto& s = app::Shared();
    w.TaggingPending(false);
    if (s.SlashingForm != "2")
        w.AllowSaveAndPrint(true, true);
    else
        w.AllowSaveAndPrint(std::nullopt, true);
    w.cmdDistribute.Enabled(true);

    const std::string caseType = w.GetCase();
    const std::string id = rt::Trim(w.lblPatInfo(W::kGeneration.NumberLabel).Caption());
    const bool refresh = w.chkRecompute.Value() == 1;
    const char* patientType = W::kGeneration.TaggingPatientType;
    auto memberTypeNumber = [&w] { return std::to_string(w.cmbType.ListIndex() + 1); };
    auto firstMemberTypeByDefault = [&w] {
        if (w.cmbType.ListIndex() < 0 && w.cmbType.ListCount() > 0) w.cmbType.ListIndex(0);
    };
    bool viewingOnly = false;
    TaggingCallerOf<W> caller(w);
    // The caller lives only as long as this hand-off.
    struct Release {
        tagging::TaggingCaller*& slot;
        ~Release() { slot = nullptr; }
    };
    if (s.SlashingForm == "2") {
        if (refresh) {
            if constexpr (W::kGeneration.PatientKind == 1)
                app::Connection().Execute("Delete Medicare..Medic_DumpCompensable where IDNum = " +
                                          db::Quote(id) + " and LocationID <> '20'");
            else
                ClearOwnTaggingWork(id);
        }
        auto& window = ui::Forms::Get<tagging::frmSlashingNew>();
        window.IdNum = id;
        window.CaseType = caseType;
        window.MedType = memberTypeNumber();
        window.PatientType = patientType;
        window.Department = "BILLING";
        window.Refreshed = refresh;
        window.NewCircularPatient = true;
        window.Caller = &caller;
        Release release{window.Caller};
        ui::desktop().ShowModal(window);
    } else if (s.SlashingForm == "3") {
        firstMemberTypeByDefault();
        auto& window = ui::Forms::Get<tagging::frmNewSlashing>();
        window.IdNum = id;
        window.CaseType = caseType;
        window.MedType = memberTypeNumber();
        window.PatientType = patientType;
        window.NewCircularPatient = true;
        window.Caller = &caller;
        Release release{window.Caller};
        ui::desktop().ShowModal(window);
        viewingOnly = window.ViewingOnly;
    } else {
        if constexpr (W::kGeneration.PatientKind == 1) {
            if (refresh)
                app::Connection().Execute("Delete Medicare..Medic_DumpCompensable where IDNum = " +
                                          db::Quote(id));
        } else if (refresh || !app::HasActualRecord(w.IdNum())) {
            ClearOwnTaggingWork(id);
        }
        firstMemberTypeByDefault();
        auto& window = ui::Forms::Get<tagging::frmSlashing>();
        window.IdNum = id;
        window.CaseType = caseType;
        window.MedType = memberTypeNumber();
        window.NewCircularPatient = true;
        window.PatientType = patientType;
        window.Caller = &caller;
        Release release{window.Caller};
        ui::desktop().ShowModal(window);
        viewingOnly = window.ViewingOnly;
    }

    if (!viewingOnly) {
        constexpr GridRows rows = RowsOf(W::kGeneration);
        for (int r = rows.first; r <= rows.last; ++r)
            w.geCompute.TextMatrix(
                r, 4, app::GetTempActualAmount(w.IdNum(), std::to_string(CategoryOfRow(W::kGeneration, r))));
        w.LoadTypeFixedAmount();
        RecalculateGrid(w);
    }
    w.fraCompute(5).Enabled(true);
    w.Frame2.Enabled(true);
    w.Frame3.Enabled(true);
    // The tagging window may have disabled Save (another user's items not viewed): that stands.
    w.TakeOverSaveAndPrint();
}

// "Slashing" and "&Refresh" to the hand-off; run by the window's constructor.
template <class W> void WireTagging(W& w) {
    w.cmdSlashing.Click = [&w] { OpenTagging(w); };
    w.chkRecompute.Click = [&w] {
        if (w.chkRecompute.Value() == 1) w.RefreshSlashedItems = true;
    };
}

} // namespace compute::common
