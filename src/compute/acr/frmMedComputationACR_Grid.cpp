// The computation grid of the in-patient all-case-rate window: the saved computation, the recalculation
// of patient shares and totals, the senior-citizen/PWD discount, the spread of the tagged total after a
// manual allocation, and the benefit ceilings by case type, member type and schedule date.
#include <cmath>
#include <string>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/Discount.h"
#include "claims/Spread.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/ComputeGrid.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "platform/ui/Desktop.h"
#include "rates/clsNewRates.h"

namespace compute {

namespace {

// Grid rows and columns.
using common::kActual, common::kActualHB, common::kMedicare, common::kPatient;
using common::kDrugs, common::kOR, common::kOthers, common::kRoomBoard, common::kTotal;

// The fixed O.R. insurer amounts of the operation types.
constexpr double kMajorOR = 3500, kMediumOR = 1500, kMinorOR = 1200;

// Does nothing when no desktop exists, so the computations that report progress here can also run
// without a main window.
void Status(const std::string& text) {
    if (ui::HasDesktop()) ui::desktop().StatusText(1, text);
}

// Hands out a reference to the one shared claim object, not a copy: what LoadComputation reads
// into it in ComputeUnderCaseType is what LoadTempActualAmount then takes out. The shared pointer
// must be set before any method here runs.
suite::ClaimObject& ClaimObject() {
    return *app::Shared().ClassMedicareObject;
}

} // namespace

// ---- Wiring --------------------------------------------------------------------------------------------

void frmMedComputationACR::WireGridControls() {
    // The handlers capture the window itself, so they may only fire while it exists.
    geCompute.AfterEdit = [this] { geCompute_AfterEdit(); };
    geCompute.Validate = [this](bool& Cancel) { geCompute_Validate(Cancel); };
    cmdSeniorAllocate.Click = [this] { cmdSeniorAllocate_Click(); };
    optFP.Click = [this] { optFP_Click(); };
    for (int i = 0; i < 2; ++i)
        optCataract(i).Click = [this, i] { optCataract_Click(i); };
    optMajor.Click = [this] { optMajor_Click(); };
    optMedium.Click = [this] { optMedium_Click(); };
    optMinor.Click = [this] { optMinor_Click(); };
    cmdCalc.Click = [this] { cmdCalc_Click(); };
    optOrdinary.Click = [this] { optOrdinary_Click(); };
    optIntensive.Click = [this] { optIntensive_Click(); };
    optCatastrophic.Click = [this] { optCatastrophic_Click(); };
    optD.Click = [this] { optD_Click(); };
    txtDays.KeyPress = [this](int& KeyAscii) { txtDays_KeyPress(KeyAscii); };
    txtDays.Change = [this] { txtDays_Change(); };
    UpDown.DownClick = [this] { UpDown_DownClick(); };
    UpDown.UpClick = [this] { UpDown_UpClick(); };
}

// ---- Cells ---------------------------------------------------------------------------------------------

double frmMedComputationACR::GridAmount(int row, int col) const {
    return common::GridAmount(geCompute, row, col);
}

double frmMedComputationACR::GridLeading(int row, int col) const {
    return common::GridLeading(geCompute, row, col);
}

void frmMedComputationACR::SetCell(int row, int col, double amount, const char* pattern) {
    common::SetCell(geCompute, row, col, amount, pattern);
}

// ---- The saved computation -------------------------------------------------------------------------------

void frmMedComputationACR::LoadTempActualAmount() {
    // Reads the claim object as it stands and loads nothing itself, so LoadComputation must have
    // succeeded for this admission first.
    const suite::ClaimComputation& c = ClaimObject().Amounts.Computation;
    // Both arrays follow the row order of the grid: room and board, drugs, others, O.R. The index
    // r - 1 below relies on room and board being row 1; a changed row order would put amounts in
    // the wrong category without any error.
    const double insurer[] = {c.InsurerRoomBoard, c.InsurerDrug, c.InsurerOthers, c.InsurerOR};
    const double patient[] = {c.PatientRoomBoard, c.PatientDrug, c.PatientOthers, c.PatientOR};
    for (int r = kRoomBoard; r <= kOR; ++r) {
        SetCell(r, kMedicare, insurer[r - 1], "#########0.00");
        SetCell(r, kPatient, patient[r - 1], "#########0.00");
    }
    lblRUV.Caption(rt::Format(c.RUV, "#########"));
    lblRVS.Caption(c.RVSCode);
    // Tells ComputeUnderCaseType that the grid holds the saved amounts, which allows it one more
    // reload after the clerk moves to another case type.
    SavedAmountsLoaded = true;
}

// ---- Recalculation -------------------------------------------------------------------------------------

void frmMedComputationACR::geCompute_AfterEdit() {
    // The methods here that change bill or insurer cells mostly end with this call, after their
    // last cell is written, so the shared recalculation sees the finished set of amounts.
    common::RecalculateGrid(*this);
}

// The cancel argument is left unnamed and untouched, so an edit is never refused here. Without a
// case rate the drugs and others shares are checked against the benefit ceilings; with one, the
// grid is only recalculated.
void frmMedComputationACR::geCompute_Validate(bool&) {
    if (lblCaseRates(0).Caption() == "NONE")
        LoadMedAmount();
    else
        geCompute_AfterEdit();
}

// ---- Senior-citizen and PWD discount --------------------------------------------------------------------

namespace {

double LessDiscount(double amount) {
    return claims::LessSeniorDiscount(rt::Money::FromDouble(amount)).ToDouble();
}

} // namespace

// Starts from the bill in the claim object and not from the grid cells, so calling it again gives
// the same result: with a fifth off, a room bill of 1000.00 shows 800.00 however often this runs.
// LoadActual_Less_Senior_RA works on the cell instead and does not have this property.
void frmMedComputationACR::LoadActual_Less_Senior() {
    const suite::ClaimBill& bill = ClaimObject().Bill;
    using claims::LessSeniorDiscount;
    const rt::Money room = LessSeniorDiscount(rt::Money::FromDouble(bill.BillRoomBoard));
    const rt::Money drugs = LessSeniorDiscount(rt::Money::FromDouble(bill.BillDrugs));
    const rt::Money others = LessSeniorDiscount(rt::Money::FromDouble(bill.BillOthers));
    const rt::Money operatingRoom = LessSeniorDiscount(rt::Money::FromDouble(bill.BillOR));
    SetCell(kRoomBoard, kActualHB, room.ToDouble(), "########0.00");
    SetCell(kDrugs, kActualHB, drugs.ToDouble(), "########0.00");
    SetCell(kOthers, kActualHB, others.ToDouble(), "########0.00");
    SetCell(kOR, kActualHB, operatingRoom.ToDouble(), "########0.00");
    // The total is added up from the four discounted amounts, so it agrees with the rows above it
    // and not with the undiscounted bill.
    geCompute.TextMatrix(kTotal, kActualHB, rt::PlainNumber((room + drugs) + (operatingRoom + others)));
    // The patient's shares were worked out on the undiscounted bill: they follow the discounted one (a
    // saved computation keeps the shares it was saved with).
    if (SavedComputationFound) return;
    // With a discounted bill of 800.00 and an insurer share of 500.00, the patient's share becomes
    // 300.00. It has to be written before the recalculation that follows.
    for (int r = kRoomBoard; r <= kOR; ++r)
        SetCell(r, kPatient, GridAmount(r, kActualHB) - GridAmount(r, kMedicare), "#########0.00");
    geCompute_AfterEdit();
}

// Discounts whatever the room-and-board cell holds now, so a second call would take the discount
// again: 1000.00, 800.00, 640.00. Callers must know that the cell is undiscounted, either by the
// test in DiscountRoomBoardOnce or by having just written a fresh bill.
void frmMedComputationACR::LoadActual_Less_Senior_RA() {
    SetCell(kRoomBoard, kActualHB, LessDiscount(GridAmount(kRoomBoard, kActualHB)), "########0.00");
    // Drugs, others and O.R. get no discount here; their amounts are only written back with two
    // decimals.
    for (int r = kDrugs; r <= kOR; ++r)
        SetCell(r, kActualHB, GridAmount(r, kActualHB), "########0.00");
}

bool frmMedComputationACR::SeniorOrPWDDiscount() {
    const auto& s = app::Shared();
    // With both settings off, the answer is no without a query. With either one on, both discount
    // functions may be asked, and one positive result is enough.
    if (!s.isAlloSeniorDiscountPhic && !s.isAllowPWDDiscountPhic) return false;
    return app::GetDiscountByFunction(IdNum(), 1) > 0 || app::GetDiscountByFunction(IdNum(), 2) > 0;
}

void frmMedComputationACR::DiscountRoomBoardOnce() {
    // Every recomputation passes here; taking a fifth off each time would shrink the bill on every click.
    // The cell still holding the room-and-board bill as loaded is the one not yet discounted.
    const std::string asLoaded = rt::Format(ClaimObject().Bill.BillRoomBoard, "########0.00");
    // Compares texts, so the pattern used for the loaded bill must give the same text as the one
    // that filled the cell. A bill of 1000 matches as "1000.00" and is discounted to "800.00"; on
    // the next pass the texts differ and the cell is left alone.
    if (geCompute.TextMatrix(kRoomBoard, kActualHB) != asLoaded) return;
    if (SeniorOrPWDDiscount()) LoadActual_Less_Senior_RA();
}

// ---- Spread of the tagged total after a manual allocation ----------------------------------------------

void frmMedComputationACR::GetCompensableTotalLessRA() {
    rt::Money compensableTotal;
    // Starts again from zero, because the parts are added to this field below and a repeated
    // allocation would otherwise pile up on the previous one.
    SpreadRunningTotal = rt::Money();
    // The signed-in clerk's compensable lines, as the tagged totals read them: another clerk's tagging of
    // the same admission is that clerk's own.
    auto rs = app::Connection().Open(
        "Select isnull(sum(amount),0) as amount from medicare..medic_dumpcompensable where idnum = " +
        db::Quote(IdNum()) + " and UserID = " + db::Quote(app::EmployeeCode()) +
        " and isnull(isCompensable, 0) = 0 and revenueid <> 'RA'");
    // A half centavo goes to the even neighbour: 10.125 becomes 10.12 and 10.135 becomes 10.14.
    // The query turns a null sum into 0, so an admission without tagged lines spreads a total of
    // zero.
    if (!rs.IsEOF()) compensableTotal = rt::CCur(rs.Fields("Amount")).Rounded(2, rt::Money::Halves::ToEven);

    // Room and board is left out; the bills of the other three are read as they stand.
    std::vector<rt::Money> bills;
    // The order drugs, others, O.R. is also the order of the returned parts, which are picked by r
    // - kDrugs below; both loops must keep the same range.
    for (int r = kDrugs; r <= kOR; ++r)
        bills.push_back(rt::CCur(geCompute.TextMatrix(r, kActualHB)));
    const std::vector<rt::Money> parts = claims::SpreadOverBills(compensableTotal, bills);
    for (int r = kDrugs; r <= kOR; ++r) {
        const rt::Money part = parts[static_cast<std::size_t>(r - kDrugs)];
        // The same part goes into the insurer's column and the "Actual" column, so after a manual
        // allocation the insurer's share of these three rows equals their compensable amount.
        SetCell(r, kMedicare, part.ToDouble(), "########0.00");
        SetCell(r, kActual, part.ToDouble(), "########0.00");
        SpreadRunningTotal += part;
    }
    geCompute_AfterEdit();
}

// ---- Insurer shares and checks --------------------------------------------------------------------------

void frmMedComputationACR::ClearInsurerShares() {
    // Every category, room and board included: the insurer pays nothing, the patient the whole bill.
    for (int r = kRoomBoard; r <= kOR; ++r) {
        geCompute.TextMatrix(r, kMedicare, "0.00");
        SetCell(r, kPatient, GridLeading(r, kActualHB), "#########0.00");
        geCompute.TextMatrix(r, kActual, "0.00");
    }
    geCompute_AfterEdit();
}

// Only asks whether the signed-in clerk has at least one row for the admission; the amounts and
// flags in it play no part. A package admission is looked up in its own table. The number comes
// from the window's header, not from IdNum().
bool frmMedComputationACR::CheckCompensable() {
    const std::string number = db::Quote(rt::Trim(lblPatInfo(3).Caption()));
    const std::string user = db::Quote(app::EmployeeCode());
    const std::string sql =
        app::HasPackage(rt::Trim(lblPatInfo(3).Caption()))
            ? "Select * from Medicare..tbmedsoa where IDNum = " + number + " and UserID = " + user
            : "Select * from Medicare..Medic_DumpCompensable where IDNum = " + number +
                  " and UserID = " + user;
    return !app::Connection().Open(sql).IsEOF();
}

bool frmMedComputationACR::CheckisDistribute() {
    auto rs = app::Connection().Open(
        "Select top 1 isDistribute  from Medicare..Medic_Compensable where IDNum = " + db::Quote(IdNum()) +
        " and isCompensable = 0 and Position in ('2','3', '4')");
    // No matching row and a null flag both read as not distributed; the null is tested before the
    // value is converted.
    if (rs.IsEOF()) return false;
    const rt::Value& v = rs.Fields("isDistribute");
    return !v.IsNull() && v.ToBool();
}

// ---- Small controls on the grid -------------------------------------------------------------------------

void frmMedComputationACR::cmdSeniorAllocate_Click() {
    // The insurer takes over the full hospital bill of all four rows, replacing any share already
    // there, whether computed or typed.
    for (int r = kRoomBoard; r <= kOR; ++r)
        SetCell(r, kMedicare, GridLeading(r, kActualHB), "########0.00");
    geCompute_AfterEdit();
}

void frmMedComputationACR::optFP_Click() {
    // A saved computation keeps its "Actual" amounts; the insurer's shares are copied over them
    // only while none has been found.
    if (SavedComputationFound) return;
    for (int r = kRoomBoard; r <= kOR; ++r)
        geCompute.TextMatrix(r, kActual, geCompute.TextMatrix(r, kMedicare));
}

// The index is ignored: a click on either button reads the state of button 0, so choosing the
// other one opens the charge tagging again and withdraws the permission given for the cataract
// case.
void frmMedComputationACR::optCataract_Click(int) {
    // A cataract case needs no charge tagging.
    const bool cataract = optCataract(0).Value();
    cmdSlashing.Enabled(!cataract);
    AllowSaveAndPrint(cataract, cataract);
}

void frmMedComputationACR::SetOperationAmount(const ui::OptionButton& option, double amount) {
    // The fixed amount is written only when there is an O.R. bill and the option is really set.
    // With an O.R. bill of 5000.00, choosing major writes 3500.00; with a bill of 0 the cell keeps
    // its value. The recalculation runs in both cases.
    if (GridLeading(kOR, kActualHB) > 0 && option.Value()) SetCell(kOR, kMedicare, amount, "#########0.00");
    geCompute_AfterEdit();
}

void frmMedComputationACR::optMajor_Click() {
    SetOperationAmount(optMajor, kMajorOR);
}

void frmMedComputationACR::optMedium_Click() {
    SetOperationAmount(optMedium, kMediumOR);
}

void frmMedComputationACR::optMinor_Click() {
    SetOperationAmount(optMinor, kMinorOR);
}

void frmMedComputationACR::cmdCalc_Click() {
    ui::desktop().Shell("Calc");
}

// ---- Ceilings by case type -----------------------------------------------------------------------------

std::string frmMedComputationACR::GetCase() {
    // These letters must stay the ones stored with a saved computation, since ComputeUnderCaseType
    // compares them with SavedCaseType. An empty result means no option is chosen: LoadCeilings
    // then falls back to "O", while LoadMedAmount and LoadTypeFixedAmount stop.
    if (optOrdinary.Value()) return "O";
    if (optIntensive.Value()) return "I";
    if (optCatastrophic.Value()) return "C";
    if (optD.Value()) return "D";
    return {};
}

std::string frmMedComputationACR::CaseType(const std::string& IDNum) {
    // This procedure's letters are matched against "ABCD" when the window opens, not against the
    // "OICD" of a saved classification, so the result can't be compared directly with GetCase.
    auto rs = app::Connection().Open("Medic_GetCaseType " + db::Quote(IDNum));
    if (rs.IsEOF()) return {};
    return rs.Fields("CaseType").Text(); // a null case type reads as none
}

// Leaves the ceilings in the shared rates object, from which the callers read them. They must do
// so only after a true result; on false they return with the grid unchanged.
bool frmMedComputationACR::LoadCeilings() {
    std::string caseType = GetCase();
    if (caseType.empty()) caseType = "O";

    // The schedule in force on the admission's date; for an emergency-room out-patient the header shows
    // the visit's date, so the visit is priced by its own schedule too.
    const std::string shownDate = rt::Trim(lblPatInfo(1).Caption());
    std::string ceilingDate = rt::Format(shownDate, "MM/DD/YYYY");

    std::string memberType = rt::Trim(std::to_string(app::GetMemberType(lblPatInfo(3).Caption())));
    std::string appliedDate = app::GetNewRatesAppliedDate(ceilingDate);
    if (rates::NewRatesObject().LoadNewRates(caseType, memberType, appliedDate)) return true;

    // The amounts stay as they are; the clerk is told once per case type, member type and date.
    const std::string key = caseType + "|" + memberType + "|" + ceilingDate;
    if (rt::IsDate(shownDate) && key != ceilingsMissingTold_) {
        ceilingsMissingTold_ = key;
        // The message uses the letters A and B for O and I; C and D stay as they are. The pointer
        // may refer into caseType, so that string must not change before the message is built.
        const char* letter = caseType == "O" ? "A" : caseType == "I" ? "B" : caseType.c_str();
        // Has to come before the message box, which stays open for as long as the clerk takes to
        // answer.
        app::ReadSnapshot::EndBeforeDialog();
        ui::MsgBox("No benefit ceilings were found for case type " + std::string(letter) + ", member type " +
                       memberType + " on " + ceilingDate + ". The Medicare amounts were not changed.",
                   ui::vbExclamation, "Message");
    }
    return false;
}

// Works in a fixed order: ceilings into the insurer's column, compensable amounts into "Actual",
// the room discount, the caps, then the patient's shares. RoomOnly limits the ceilings, the later
// caps and the patient's shares for a change of days, which affects room and board only.
void frmMedComputationACR::LoadTempAmounts(bool RoomOnly) {
    if (!LoadCeilings()) return;
    const rates::clsNewRates& rates = rates::NewRatesObject();
    Status("Computing Medicare Deduction...");

    // The case index picks the O.R. bracket: ordinary 0-30, intensive 31-80, catastrophic 81-200, D 201-500.
    int caseIndex = optOrdinary.Value()       ? 1
                    : optIntensive.Value()    ? 2
                    : optCatastrophic.Value() ? 3
                    : optD.Value()            ? 4
                                              : 0;
    // With no case type chosen no ceiling is written, although LoadCeilings found those of "O";
    // the steps after this block still run on the amounts already in the grid.
    if (caseIndex != 0) {
        // Three days at a daily rate of 500 give a ceiling of 1500.00. An empty days box counts as
        // 0 and gives 0.00.
        RoomBoardAmount = rt::Val(txtDays.Text()) * rates.RoomandBoardRates();
        SetCell(kRoomBoard, kMedicare, RoomBoardAmount, "#########0.00");
        if (!RoomOnly) {
            SetCell(kDrugs, kMedicare, rates.DrugRates(), "#########0.00");
            SetCell(kOthers, kMedicare, rates.OtherRates(), "#########0.00");
            // Without any O.R. rates in the schedule the O.R. cell is left as it is, not cleared.
            if (rates.ORRatesCount() > 0) {
                const std::string ruv = rt::Trim(lblRUV.Caption());
                if (!ruv.empty()) {
                    // With an RUV, the ceiling comes from the bracket that holds it within the
                    // case type; an empty text means that no bracket does. Without an RUV, the
                    // schedule's O.R. rate for the case type applies.
                    const std::string rate = app::GetNewORRUVRate(ruv, std::to_string(caseIndex));
                    if (!rate.empty()) {
                        geCompute.TextMatrix(kOR, kMedicare, rt::Format(rate, "#########0.00"));
                    } else {
                        // No bracket holds the RUV: the insurer pays nothing for the O.R., and an empty
                        // cell would not save.
                        SetCell(kOR, kMedicare, 0, "#########0.00");
                        const std::string key = ruv + "|" + std::to_string(caseIndex);
                        // As with the missing ceilings, only the last RUV and case type told are
                        // remembered, so repeated recomputation does not repeat the message.
                        if (key != orRangeMissingTold_) {
                            orRangeMissingTold_ = key;
                            app::ReadSnapshot::EndBeforeDialog();
                            ui::MsgBox("No O.R. ceiling covers RUV " + ruv +
                                           ". The O.R. Medicare amount is 0.00.",
                                       ui::vbExclamation, "Message");
                        }
                    }
                } else {
                    SetCell(kOR, kMedicare, rates.ORRates(caseIndex), "#########0.00");
                }
            }
        }
    }

    for (int r = kRoomBoard; r <= kOR; ++r)
        geCompute.TextMatrix(r, kActual, app::GetTempActualAmount(IdNum(), std::to_string(r)));

    // Must come before the caps: they may replace the room-and-board bill, after which its text
    // could no longer match the bill as loaded and the discount would be skipped.
    DiscountRoomBoardOnce();

    // Caps: the insurer pays no more than the compensable amount; below the room-and-board ceiling the
    // compensable amount becomes the room-and-board bill, so the patient owes nothing there.
    auto copy = [this](int r, int from, int to) {
        geCompute.TextMatrix(r, to, geCompute.TextMatrix(r, from));
    };
    // Before any tagging the "Actual" cell is empty: that is no compensable amount to replace the bill with
    // (the bill would be lost and the patient's share would go negative).
    if (!rt::Trim(geCompute.TextMatrix(kRoomBoard, kActual)).empty() &&
        GridAmount(kRoomBoard, kActual) < GridAmount(kRoomBoard, kMedicare))
        copy(kRoomBoard, kActual, kActualHB);
    // A drug ceiling above the bill gives way to the compensable amount: with a ceiling of
    // 5000.00, a bill of 3000.00 and 2800.00 compensable, the insurer pays 2800.00.
    if (GridAmount(kDrugs, kMedicare) > GridAmount(kDrugs, kActualHB)) copy(kDrugs, kActual, kMedicare);
    // Must follow the step that replaces the bill, because that one still needs the ceiling in the
    // insurer's cell. With a ceiling of 1500.00 and 1200.00 compensable, the bill becomes 1200.00
    // first and the insurer's share 1200.00 here, leaving the patient 0.00. In the opposite order
    // the two amounts would already be equal and the bill would stay.
    if (GridAmount(kRoomBoard, kActual) < GridAmount(kRoomBoard, kMedicare))
        copy(kRoomBoard, kActual, kMedicare);
    if (!RoomOnly) {
        // The lower of ceiling and compensable amount stays: a ceiling of 1000.00 with 700.00
        // compensable leaves 700.00.
        for (int r : {kDrugs, kOthers})
            if (GridAmount(r, kActual) < GridAmount(r, kMedicare)) copy(r, kActual, kMedicare);
        // The same cap as for the other rows, but written as a number and not copied as text, so
        // an empty "Actual" cell is not carried over as an empty share.
        if (GridAmount(kOR, kActual) < GridAmount(kOR, kMedicare))
            SetCell(kOR, kMedicare, GridAmount(kOR, kActual), "##0.00");
        // Room and board is not included here; ComputeUnderCaseType writes the patient's share of
        // all four rows after this method returns.
        for (int r = kDrugs; r <= kOR; ++r)
            SetCell(r, kPatient, GridAmount(r, kActualHB) - GridAmount(r, kMedicare), "#########0.00");
    }
    Status("");
}

void frmMedComputationACR::ComputeUnderCaseType(bool RoomOnly) {
    const std::string code = GetCase();
    geCompute.Col(1);
    bool loadedSaved = false;
    // A saved computation takes precedence: its amounts are put back when the chosen case type is
    // the saved one, and LoadTempAmounts runs only when nothing is saved.
    if (ClaimObject().Amounts.Computation.LoadComputation(IdNum())) {
        if (code == SavedCaseType) {
            LoadTempActualAmount();
            loadedSaved = true;
        } else if (SavedAmountsLoaded) {
            // The first change away from the saved case type still shows the saved amounts.
            // LoadTempActualAmount sets the flag again, so it must be cleared after the call; on
            // the next change to an unsaved type the insurer's cells stay as they are and only the
            // patient's shares are worked out anew.
            LoadTempActualAmount();
            SavedAmountsLoaded = false;
            loadedSaved = true;
        }
        // From here on optFP_Click leaves the "Actual" column alone, and LoadActual_Less_Senior
        // stops after the bill without touching the patient's shares.
        SavedComputationFound = true;
        SavedComputationLoaded = true;
    } else {
        if (optCataract(0).Value()) {
            cmdSlashing.Enabled(false);
            AllowSaveAndPrint(true, true);
        }
        LoadTempAmounts(RoomOnly);
    }
    // Restored amounts keep the patient's shares they were saved with. Otherwise the patient owes
    // the rest of the bill: 5000.00 less an insurer share of 3200.00 is 1800.00.
    if (!loadedSaved)
        for (int r = kRoomBoard; r <= kOR; ++r)
            SetCell(r, kPatient, GridAmount(r, kActualHB) - GridAmount(r, kMedicare), "#########0.00");
    geCompute_AfterEdit();

    if (app::profile::BillsRoomAndBoardAsCharged()) {
        auto rs = app::Connection().Open("Select isnull(sum(Amount),0)Amount from Billing..tbbilldailybill "
                                         "where Revenueid = 'RA' and IDNum =  " +
                                         db::Quote(rt::Trim(IdNum())));
        // The field changes its meaning here: LoadTempAmounts leaves the room-and-board ceiling in
        // it, and now it holds the sum of the daily room charges.
        RoomBoardAmount = rs.IsEOF() ? 0 : rs.Fields("Amount").ToDouble();
        SetCell(kRoomBoard, kActualHB, RoomBoardAmount, "#########0.00");
        // A fresh room-and-board bill: its discount is due now.
        if (SeniorOrPWDDiscount()) LoadActual_Less_Senior_RA();
    }
}

void frmMedComputationACR::LoadMedAmount() {
    // Needs a chosen case type, although LoadCeilings alone would go on with "O".
    if (!LoadCeilings() || GetCase().empty()) return;
    const rates::clsNewRates& rates = rates::NewRatesObject();
    const double ceilings[] = {rates.DrugRates(), rates.OtherRates()};
    for (int r : {kDrugs, kOthers}) {
        const rt::Money ceiling = rt::Money::FromDouble(ceilings[r - kDrugs]);
        const rt::Money actual = rt::Money::FromDouble(GridAmount(r, kActual));
        const rt::Money insurer = rt::Money::FromDouble(GridAmount(r, kMedicare));
        const rt::Money lowered = claims::LoweredToCeiling(insurer, ceiling, actual);
        // Writes only when the ceiling changes the share, so an amount the clerk typed that
        // already fits keeps its text.
        if (lowered != insurer) SetCell(r, kMedicare, lowered.ToDouble(), "#########0.00");
    }
}

void frmMedComputationACR::LoadTypeFixedAmount() {
    if (!LoadCeilings() || GetCase().empty()) return;
    const rates::clsNewRates& rates = rates::NewRatesObject();
    const double ceilings[] = {rates.DrugRates(), rates.OtherRates()};
    for (int r : {kDrugs, kOthers}) {
        // Built from the ceiling and the compensable amount alone: unlike LoadMedAmount, this
        // replaces the insurer's share whatever the cell held before.
        const rt::Money share = claims::WithinCeiling(rt::Money::FromDouble(ceilings[r - kDrugs]),
                                                      rt::Money::FromDouble(GridAmount(r, kActual)));
        SetCell(r, kMedicare, share.ToDouble(), "#########0.00");
    }
}

// ---- Case-type options and days --------------------------------------------------------------------

void frmMedComputationACR::optOrdinary_Click() {
    // The full computation, not the room-only one, because another case type brings other ceilings
    // for drugs, others and O.R. as well.
    ComputeUnderCaseType(false);
    if (!cmdSlashing.Enabled()) cmdSlashing.Enabled(true);
}

void frmMedComputationACR::optIntensive_Click() {
    ComputeUnderCaseType(false);
    if (!cmdSlashing.Enabled()) cmdSlashing.Enabled(true);
}

void frmMedComputationACR::optCatastrophic_Click() {
    ComputeUnderCaseType(false);
    if (!cmdSlashing.Enabled()) cmdSlashing.Enabled(true);
}

void frmMedComputationACR::optD_Click() {
    // The handler passes no case type: GetCase reads it from the options, so the option must
    // already be set when this runs.
    ComputeUnderCaseType(false);
    if (!cmdSlashing.Enabled()) cmdSlashing.Enabled(true);
}

void frmMedComputationACR::txtDays_KeyPress(int& KeyAscii) {
    // A key code of 0 discards the key. Digits and backspace pass; a minus sign or a decimal point
    // does not, so typing gives whole, non-negative days.
    if (KeyAscii != ui::vbKeyBack && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
}

void frmMedComputationACR::txtDays_Change() {
    ComputeUnderCaseType(true);
}

void frmMedComputationACR::UpDown_DownClick() {
    double days = rt::Val(txtDays.Text());
    // Stops at one day: 2 goes down to 1, and 1 stays. Only the text is changed here; the
    // recomputation belongs to txtDays_Change.
    if (days >= 2) txtDays.Text(rt::PlainNumber(days - 1));
}

void frmMedComputationACR::UpDown_UpClick() {
    // An empty box counts as 0 and goes to 1; there is no upper limit.
    txtDays.Text(rt::PlainNumber(rt::Val(txtDays.Text()) + 1));
}

} // namespace compute
