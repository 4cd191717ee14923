// The frame "&Doctor's Professional Fee": the doctor grid geDoctor with each doctor's actual fee and
// PhilHealth share, the RVS code and RUV of the operation, the surgeons' and anesthesiologists' shares
// from the RUV, the accreditation reminder, and the role codes given through the pop-up menu "Doctors".
//
// Amount cells are plain texts. Most readers take the leading number of a cell (Val); the "is the actual
// fee 0" tests read the whole cell, and an empty or non-numeric cell counts as 0 there.
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "lookup/frmRVS.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"

namespace compute {

namespace {

// Columns of geDoctor.
enum DoctorCol : int {
    colCode = 0,
    colName = 1,
    colActual = 2,
    colPhilHealth = 3,
    colFirstCase = 4,
    colSecondCase = 5,
    colSpec = 6,
    colActualCopy = 7,
};
constexpr int kDoctorCols = 8;
constexpr int kDoctorFeeEntries = 31; // LoadedActualPF / AdoptedActualPF

// An amount cell; an empty cell counts as 0.
double strictAmount(const std::string& text) {
    return rt::AmountOrZero(text);
}

double amountField(const db::Recordset& rs, const char* name) {
    if (rs.IsEOF() || rs.Fields(name).IsNull()) return 0;
    return rs.Fields(name).ToDouble();
}

bool isClient(const char* code) {
    return app::Shared().ClientName == code;
}

// The shared doctor record and picker.
suite::DoctorRecord& doctorRecord() {
    return app::DoctorObject();
}
suite::DoctorPicker& doctorPicker() {
    return app::DoctorSearch();
}

// A role item of the pop-up menu: the code it writes, the codes that must already stand on other rows,
// the code the row itself must not carry, and what a refusal shows (nothing for the fourth and fifth
// levels). The code itself must not stand on another row.
struct RoleRule {
    ui::Menu frmMedComputationACR::*item;
    const char* code;
    std::vector<const char*> taken;
    const char* ownNot;
    const char* refusal;
};

const std::vector<RoleRule>& roleRules() {
    using F = frmMedComputationACR;
    static const std::vector<RoleRule> rules = {
        {&F::mnuPhysician, "P", {}, nullptr, "This item is already tagged!"},
        {&F::mnuSurgeon, "S", {}, nullptr, "This item is already tagged!"},
        {&F::mnuCardio, "C", {}, nullptr, "This item is already tagged!"},
        {&F::mnuAnes, "A", {}, nullptr, "This item is already tag!"},
        {&F::mnuPhysician2, "P2", {"P"}, "P", "Physician is still available!"},
        {&F::mnuSurgeon2, "S2", {"S"}, "S", "Surgeon is still available!"},
        {&F::mnuCardio2, "C2", {"C"}, "C", "Cardiologist is still available!"},
        {&F::mnuAnes2, "A2", {"A"}, nullptr, "Anesthesiologist is still available!"},
        {&F::mnuPhysician3, "P3", {"P", "P2"}, nullptr, "Physician/Physician2 is  still available!"},
        {&F::mnuSurgeon3, "S3", {"S", "S2"}, nullptr, "Surgeon/Surgeon2 is still Available!"},
        {&F::mnuCardio3, "C3", {"C", "C2"}, nullptr, "Cardiologist/Cardiologist2 is  still available!"},
        {&F::mnuAnes3, "A3", {"A", "A2"}, nullptr, "Anesthesiologist/Anesthesiologist2 is still available!"},
        {&F::mnuPhysician4, "P4", {"P", "P2", "P3"}, nullptr, nullptr},
        {&F::mnuSurgeon4, "S4", {"S", "S2", "S3"}, nullptr, nullptr},
        {&F::mnuCardio4, "C4", {"C", "C2", "C3"}, nullptr, nullptr},
        {&F::mnuAnes4, "A4", {"A", "A2", "A3"}, nullptr, nullptr},
        {&F::mnuPhysician5, "P5", {"P", "P2", "P3", "P4"}, nullptr, nullptr},
        {&F::mnuSurgeon5, "S5", {"S", "S2", "S3", "S4"}, nullptr, nullptr},
        {&F::mnuAnes5, "A5", {"A", "A2", "A3", "A4"}, nullptr, nullptr},
    };
    return rules;
}

// The twelve items that show the row's role with a tick before the menu pops up.
struct TickedRole {
    ui::Menu frmMedComputationACR::*item;
    const char* code;
};
constexpr TickedRole kTickedRoles[] = {
    {&frmMedComputationACR::mnuPhysician, "P"},   {&frmMedComputationACR::mnuSurgeon, "S"},
    {&frmMedComputationACR::mnuAnes, "A"},        {&frmMedComputationACR::mnuPhysician2, "P2"},
    {&frmMedComputationACR::mnuSurgeon2, "S2"},   {&frmMedComputationACR::mnuAnes2, "A2"},
    {&frmMedComputationACR::mnuPhysician3, "P3"}, {&frmMedComputationACR::mnuSurgeon3, "S3"},
    {&frmMedComputationACR::mnuAnes3, "A3"},      {&frmMedComputationACR::mnuCardio, "C"},
    {&frmMedComputationACR::mnuCardio2, "C2"},    {&frmMedComputationACR::mnuCardio3, "C3"},
};

} // namespace

// ---- Wiring ----------------------------------------------------------------------------------------------

void frmMedComputationACR::WireDoctorControls() {
    geDoctor.KeyPress = [this](int& KeyAscii) { geDoctor_KeyPress(KeyAscii); };
    geDoctor.ValidateCell = [this](int&) { geDoctor_CellEdited(); };
    geDoctor.LookUp = [this] { geDoctor_LookUp(); };
    geDoctor.EnterCell = [this] { geDoctor_EnterCell(); };
    geDoctor.MouseDown = [this](int Button, int Shift, float X, float Y) {
        geDoctor_MouseDown(Button, Shift, X, Y);
    };
    geDoctor.LostFocus = [this] { geDoctor_LostFocus(); };
    cmdRUV.Click = [this] { cmdRUV_Click(); };
    lblRUV.Change = [this] { lblRUV_Change(); };
    lblRVS.DblClick = [this] { lblRVS_DblClick(); };
    mnuBlank.Click = [this] { mnuDoctorRole_Click(""); };
    for (const RoleRule& rule : roleRules()) {
        const std::string code = rule.code;
        (this->*rule.item).Click = [this, code] { mnuDoctorRole_Click(code); };
    }
}

// ---- Layout ----------------------------------------------------------------------------------------------

void frmMedComputationACR::InitGridDoctor() {
    // The code column is typed into, so the grid has no fixed column; only the heading row is fixed.
    geDoctor.FixedCols(0);
    geDoctor.FixedRows(1);
    geDoctor.ScrollBars(2);
    geDoctor.AllowEdit(true);
    geDoctor.Cols(kDoctorCols);
    geDoctor.Rows(2);
    geDoctor.FormatString("<Code |<Doctor's Name |>Actual |>PhilHealth |>1st Case |> 2nd Case |> Spec |");

    geDoctor.ColMaxLength(colCode, 15);
    geDoctor.ColMaxLength(colActual, 8);
    geDoctor.ColMaxLength(colPhilHealth, 8);

    const int W = static_cast<int>(rt::Round(geDoctor.Width() / 7.0 - 75));
    geDoctor.ColWidth(colActual, W);
    geDoctor.ColWidth(colCode, W - 350);
    geDoctor.ColWidth(colName, 2 * W);
    for (int c : {colPhilHealth, colFirstCase, colSecondCase})
        geDoctor.ColWidth(c, W);
    geDoctor.ColWidth(colSpec, 500);
    geDoctor.ColWidth(colActualCopy, 0);

    geDoctor.ColType(colCode, 1);
    for (int c : {colActual, colPhilHealth, colFirstCase, colSecondCase})
        geDoctor.ColType(c, 2);

    geDoctor.ColLocked(colName, true);
    geDoctor.ColLocked(colActual, !app::Shared().isAllowUpdateDoctorPF);
    geDoctor.ColLocked(colPhilHealth, true);
    geDoctor.ColLocked(colSpec, true);
    geDoctor.ColLocked(colActualCopy, true);
    // The doctor picker is asked for from the code column.
    geDoctor.ColLookup(colCode, true);
}

// ---- Sums and role questions -----------------------------------------------------------------------------

double frmMedComputationACR::SumDoctorPF() {
    double total = 0;
    for (int r = 1; r < geDoctor.Rows(); ++r)
        total = rt::AmountOrZero(
            rt::Format(total + rt::AmountOrZero(geDoctor.TextMatrix(r, colPhilHealth)), "#######0.00"));
    return total;
}

bool frmMedComputationACR::IsDoctorRoleTaken(const std::string& code, int row) {
    for (int r = 1; r < geDoctor.Rows(); ++r)
        if (r != row && geDoctor.TextMatrix(r, colSpec) == code) return true;
    return false;
}

void frmMedComputationACR::SumDoctorShares(int row) {
    // Only a split the clerk gave (or the claim saved) makes the share: with nothing in either case
    // column the sum would replace a share from the look-up, the RUV or a role with 0.00.
    if (rt::Val(geDoctor.TextMatrix(row, colFirstCase)) == 0 &&
        rt::Val(geDoctor.TextMatrix(row, colSecondCase)) == 0)
        return;
    geDoctor.TextMatrix(row, colPhilHealth,
                        rt::Format(rt::AmountOrZero(geDoctor.TextMatrix(row, colSecondCase)) +
                                       rt::AmountOrZero(geDoctor.TextMatrix(row, colFirstCase)),
                                   "#######0.00"));
}

// ---- Doctors entered and looked up -----------------------------------------------------------------------

void frmMedComputationACR::FillDoctorRow(int row, bool copyActual) {
    const suite::DoctorRecord& doctor = doctorRecord();
    const std::string code = doctor.DoctorCode;
    geDoctor.Text(code);
    geDoctor.TextMatrix(row, colCode, code);
    geDoctor.TextMatrix(row, colName, doctor.DoctorName);
    geDoctor.TextMatrix(row, colActual, rt::Format(app::GetDoctorPF(IdNum(), code, 1), "########0.00"));
    geDoctor.TextMatrix(row, colPhilHealth, rt::Format(app::GetDoctorPF(IdNum(), code, 2), "########0.00"));
    if (copyActual) geDoctor.TextMatrix(row, colActualCopy, geDoctor.TextMatrix(row, colActual));
}

void frmMedComputationACR::RemindAccreditation(int row) {
    DoctorPHICExpiry = app::GetDoctorPHICExpiry(geDoctor.TextMatrix(row, colCode));
    if (DoctorPHICExpiry.empty() || DoctorPHICExpiry == "  /  /    ") return;
    // A date the master file holds in a form no one can read is treated as no date on file.
    if (!rt::IsDate(DoctorPHICExpiry)) return;
    const auto days = rt::DateDiffDays(rt::Today(), rt::CDate(DoctorPHICExpiry));
    const std::string doctor =
        "PhilHealth Acrreditation License for Dr. " + rt::Trim(geDoctor.TextMatrix(row, colName));
    if (days < 0) {
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(doctor + " was already expired : " + DoctorPHICExpiry, ui::vbExclamation, "REMINDERS!!");
    } else if (days < rt::Val(app::GetDaysToPromptPFExpiry())) {
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox(doctor + " will expired on : " + DoctorPHICExpiry, ui::vbExclamation, "REMINDERS!!");
    }
    AllowSaveAndPrint(true, std::nullopt);
}

void frmMedComputationACR::geDoctor_KeyPress(int& KeyAscii) {
    // The heading row is never a doctor row.
    if (KeyAscii == ui::vbKeyReturn && geDoctor.Row() >= 1) {
        const int row = geDoctor.Row();
        if (geDoctor.Col() == colCode) {
            std::string code = geDoctor.Text();
            if (code.empty()) {
                for (int c = colName; c < geDoctor.Cols(); ++c)
                    geDoctor.TextMatrix(row, c, "");
                geDoctor.Col(colName);
            } else {
                if (!doctorRecord().LoadDoctor(code)) code = doctorPicker().PickDoctor(code);
                if (doctorRecord().LoadDoctor(code)) FillDoctorRow(row, true);
            }
        }

        // A doctor without an actual fee on the bill takes the PhilHealth share as the fee.
        if (strictAmount(geDoctor.TextMatrix(row, colActual)) == 0 && app::Shared().isAllowUpdateDoctorPF) {
            // FENRAX keeps the fee it had (0) before the share is taken over, as the right button does;
            // copied afterwards it would be the share itself, and the fee would come out doubled.
            if (isClient("FENRAX"))
                geDoctor.TextMatrix(row, colActualCopy, geDoctor.TextMatrix(row, colActual));
            geDoctor.TextMatrix(row, colActual, geDoctor.TextMatrix(row, colPhilHealth));
            if (isClient("FENRAX")) {
                geDoctor.TextMatrix(row, colActual,
                                    rt::Format(rt::AmountOrZero(geDoctor.TextMatrix(row, colPhilHealth)) +
                                                   rt::AmountOrZero(geDoctor.TextMatrix(row, colActualCopy)),
                                               "#######0.00"));
            }
        }

        RemindAccreditation(row);
        SumDoctorShares(row);
    }
    txtTotalActualPF.Text(rt::Format(SumDoctorPF(), "#######0.00"));
}

void frmMedComputationACR::geDoctor_CellEdited() {
    if (geDoctor.Col() == colCode && !geDoctor.Text().empty() && geDoctor.Row() >= 1)
        SumDoctorShares(geDoctor.Row());
    txtTotalActualPF.Text(rt::Format(SumDoctorPF(), "#######0.00"));
}

void frmMedComputationACR::geDoctor_LookUp() {
    const int row = geDoctor.Row();
    if (row < 1) return;
    if (geDoctor.Text().empty() && !geDoctor.TextMatrix(row, colCode).empty()) {
        for (int c = colName; c < geDoctor.Cols(); ++c)
            geDoctor.TextMatrix(row, c, "");
        geDoctor.Col(colName);
    } else {
        const std::string code = doctorPicker().PickDoctor("");
        if (doctorRecord().LoadDoctor(code)) {
            FillDoctorRow(row, false);
            if (app::Shared().isAllowUpdateDoctorPF && geDoctor.TextMatrix(row, colActual) == "0.00")
                geDoctor.ColLocked(colActual, false);
        }
    }
    ComputeRVUProfessionalFee();
}

void frmMedComputationACR::geDoctor_EnterCell() {
    const int row = geDoctor.Row();
    if (row < 1) return;
    const std::string code = geDoctor.TextMatrix(row, colCode);
    if (geDoctor.Col() == colCode && !code.empty()) {
        fraDocSpec.Visible(true);
        const std::string spec = app::GetDoctorPMCC(code);
        if (spec.empty()) {
            lblDocSpec.Caption("No Doctor's Specialization! Contact EDP for more assistance!");
            lblDocSpec.FontSize(9);
        } else {
            lblDocSpec.Caption("Specialization Code: " + spec);
            lblDocSpec.FontSize(12);
        }
    } else {
        fraDocSpec.Visible(false);
    }
    SumDoctorShares(row);
}

void frmMedComputationACR::geDoctor_LostFocus() {
    fraDocSpec.Visible(false);
}

// ---- Roles -----------------------------------------------------------------------------------------------

void frmMedComputationACR::geDoctor_MouseDown(int Button, int, float, float) {
    if (Button != ui::vbRightButton) return;
    const int row = geDoctor.Row();
    if (row < 1 || geDoctor.TextMatrix(row, colName).empty()) return;

    const std::string role = geDoctor.TextMatrix(row, colSpec);
    for (const TickedRole& t : kTickedRoles)
        (this->*t.item).Checked(role == t.code);
    if (role == "S2") mnuSurgeon2.Visible(true);
    PopupMenu(mnuDoctors);

    ComputeRVUProfessionalFee();

    // Rows beyond the last fee entry keep no adopted fee.
    const bool hasEntry = row - 1 < kDoctorFeeEntries;
    if (strictAmount(geDoctor.TextMatrix(row, colActual)) == 0) {
        if (isClient("FENRAX")) geDoctor.TextMatrix(row, colActualCopy, geDoctor.TextMatrix(row, colActual));
        geDoctor.TextMatrix(row, colActual, geDoctor.TextMatrix(row, colPhilHealth));
        if (hasEntry) AdoptedActualPF[row - 1] = strictAmount(geDoctor.TextMatrix(row, colActual));
    } else if (isClient("FENRAX")) {
        double fee = 0;
        if (hasEntry) fee = LoadedActualPF[row - 1] != 0 ? LoadedActualPF[row - 1] : AdoptedActualPF[row - 1];
        geDoctor.TextMatrix(row, colActualCopy, rt::PlainNumber(fee));
        geDoctor.TextMatrix(row, colActual,
                            rt::Format(rt::AmountOrZero(geDoctor.TextMatrix(row, colPhilHealth)) +
                                           rt::AmountOrZero(geDoctor.TextMatrix(row, colActualCopy)),
                                       "#######0.0"));
    }
}

void frmMedComputationACR::mnuDoctorRole_Click(const std::string& code) {
    const int row = geDoctor.Row();
    if (row < 1) return;
    if (!code.empty()) {
        const RoleRule* rule = nullptr;
        for (const RoleRule& r : roleRules())
            if (code == r.code) rule = &r;
        if (!rule) return;
        bool allowed = !IsDoctorRoleTaken(code, row);
        for (const char* before : rule->taken)
            allowed = allowed && IsDoctorRoleTaken(before, row);
        if (rule->ownNot && geDoctor.TextMatrix(row, colSpec) == rule->ownNot) allowed = false;
        if (!allowed) {
            if (rule->refusal) {
                app::ReadSnapshot::EndBeforeDialog();
                ui::MsgBox(rule->refusal);
            }
            return;
        }
    }
    geDoctor.TextMatrix(row, colSpec, code);

    if (!isClient("FENRAX")) return;
    // FENRAX pays its first physician by the days and its first surgeon and anesthesiologist by the RUV.
    double fee = 0;
    if (code == "P") {
        const double days = rt::Round(rt::Val(txtDays.Text()));
        fee = days > 4 ? 1000 : days * 250;
    } else if (code == "S" || code == "A") {
        const double ruv = rt::Round(rt::Val(lblRUV.Caption()));
        fee = code == "S" ? ruv * 40 : ruv * 40 * 0.3;
    } else {
        return;
    }
    geDoctor.TextMatrix(row, colPhilHealth, rt::Format(fee, "0.00"));
}

// ---- RVS, RUV and the surgeons' and anesthesiologists' shares --------------------------------------------

void frmMedComputationACR::ComputeRVUProfessionalFee() {
    const auto rs = app::Connection().Open("Medic_GetNewRVUPts " + db::Quote(rt::Trim(lblRUV.Caption())));
    const double surgeonAmount = amountField(rs, "Amount");
    const double anesthesiologistAmount = surgeonAmount * 0.3;
    double surgeonLimit = 16000;
    double anesthesiologistLimit = 5000;
    if (isClient("PWB")) return;
    // YQB and FENRAX keep a share the clerk left empty rather than give the full RUV amount.
    const bool keepEmptyShares = isClient("YQB") || isClient("FENRAX");

    for (int r = 1; r < geDoctor.Rows(); ++r) {
        const std::string role = geDoctor.TextMatrix(r, colSpec);
        if (role.empty() || geDoctor.TextMatrix(r, colName).empty()) continue;
        if (role[0] != 'S' && role[0] != 'A') continue;
        const bool surgeon = role[0] == 'S';
        // Each role draws on its own amount and its own running limit.
        const double amount = surgeon ? surgeonAmount : anesthesiologistAmount;
        double& limit = surgeon ? surgeonLimit : anesthesiologistLimit;
        const char* amountPattern = surgeon ? "##########0.00" : "########0.00";
        const double actual = rt::AmountOrZero(geDoctor.TextMatrix(r, colActual));
        if (actual > 0) {
            if (rt::AmountOrZero(geDoctor.TextMatrix(r, colPhilHealth)) > limit) continue;
            if (actual < amount) {
                geDoctor.TextMatrix(r, colPhilHealth, geDoctor.TextMatrix(r, colActual));
                limit -= actual;
            } else {
                if (!keepEmptyShares && rt::AmountOrZero(geDoctor.TextMatrix(r, colPhilHealth)) <= 0)
                    geDoctor.TextMatrix(r, colPhilHealth, rt::Format(amount, amountPattern));
                limit -= amount;
            }
        } else if (amount > limit) {
            // What is left of the limit, which a large fee above may have overdrawn: never below 0.
            geDoctor.TextMatrix(r, colPhilHealth, rt::Format(limit > 0 ? limit : 0.0, "########0.00"));
        } else if (!keepEmptyShares && rt::AmountOrZero(geDoctor.TextMatrix(r, colPhilHealth)) <= 0) {
            geDoctor.TextMatrix(r, colPhilHealth, rt::Format(amount, amountPattern));
        }
    }
}

void frmMedComputationACR::cmdRUV_Click() {
    lblRVS.Caption("");
    lblRUV.Caption("");
    auto& picker = ui::Forms::Get<lookup::frmRVS>();
    picker.Show(ui::vbModal);
    lblRVS.Caption(rt::Trim(picker.RVSCode) + " ");
    lblRUV.Caption(rt::Trim(rt::Str(picker.RVSPoints)) + " ");
    ComputeRVUProfessionalFee();
}

bool frmMedComputationACR::LoadAutomaticRUV(const std::string& admissionNumber) {
    const auto rs = app::Connection().Open("Medic_GetAutomaticRUVPoint " + db::Quote(admissionNumber));
    if (rs.IsEOF()) return false;
    const rt::Value& code = rs.Fields("code");
    const rt::Value& units = rs.Fields("Unit");
    lblRVS.Caption(code.IsNull() ? std::string() : code.Text() + " ");
    lblRUV.Caption(units.IsNull() ? std::string() : units.Text() + " ");
    ComputeRVUProfessionalFee();
    return true;
}

void frmMedComputationACR::lblRUV_Change() {
    const auto rs = app::Connection().Open("Medic_GetRVUPts " + db::Quote(rt::Trim(lblRUV.Caption())));
    const double amount = amountField(rs, "Amount");
    lblAmt.Caption(rt::Val(lblRUV.Caption()) != 0 ? rt::Format(amount, "#,###,###,##0.00") : std::string());
}

void frmMedComputationACR::lblRVS_DblClick() {
    if (ui::MsgBox("Are you sure to delete RUV?", ui::vbYesNo | ui::vbQuestion) != ui::vbYes) return;
    lblRUV.Caption("");
    lblRVS.Caption("");
    lblAmt.Caption("");
}

} // namespace compute
