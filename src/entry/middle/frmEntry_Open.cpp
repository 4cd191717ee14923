// Opening and closing the middle-period entry window: IdNum, the opening steps in their fixed order, the
// "Already Filed" box, the confinement days, the page rule of the tab control, the keyboard and the
// closing question.
#include <algorithm>
#include <exception>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "entry/common/DiagnosisGrid.h"
#include "entry/common/EntryLayout.h"
#include "entry/common/EntryHandlers.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/EntryState.h"
#include "entry/common/OpeningSteps.h"
#include "entry/middle/frmEntry.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace entry {

// ---- Opening -------------------------------------------------------------------------------------------

void frmEntry::Form_Load() {
    // 2.-4. The claim's work tables, for the encoding clerk, are written before the claim is read.
    common::OpenOrClose(
        *this, CloseWithoutPrompt, opening_, [this] { common::PrepareClaimWorkTables(*this); },
        [this] { OpenClaim(); });
}

void frmEntry::OpenClaim() {
    auto& s = app::Shared();
    const std::string id = IdNum();

    // 1. The on-line claims switch: printing waits for the on-line member check.
    if (s.ActivatePhase1_2) common::ShowOnlineCheck(*this);
    // 2.-4. The claim's work tables: written already (Form_Load).
    // 5. Placement.
    common::PlaceAtTop(*this);
    // 6. Window state. The PTB answer of the claim opened before is not this claim's.
    isEmployerNumberNext = false;
    isEmployerNameNext = false;
    isCodeInDiagnosisText = false;
    DiagnosisHasCodes = false;
    isFirstTabEvent = true;
    lblStatus.Caption("");
    CloseWithoutPrompt = false;
    strIsPTB.clear();
    writtenState_.clear();
    dischargeAsked_ = false;
    dischargeConfirmed_ = false;
    dischargeByDefault_ = false;
    footerFailure_.clear();
    // 7.-11. The grids, the member types (selecting the first runs the member-type handler), the
    // medical-records diagnoses.
    common::SetUpGridsAndLists(*this, id);
    // 12.-13. The package lists, and the package stored with the claim.
    packageId_ = GetClaimPackageID(id);
    LoadBenefitPackages();
    SelectBenefitPackage(packageId_);
    // 14. The claim.
    LoadInfo(id);
    // 15. The package's rule once.
    cmbPackage_Click();
    // 16.-18. Filed status: the stored filed mark, shown without writing it back; footer remark, admitting
    // member type.
    common::ShowFiledFooterAndAdmittingType(*this, id);
    // 19. The first page.
    stMed.Tab(0);
    // 20. Cash medicines.
    common::HideCashMedsUnlessAllowed(*this);
    // 21. The refile tag. The transmittal tag is another matter than the filed mark: "Already Filed" keeps
    // what step 16 showed.
    {
        db::Recordset rs = app::Connection().Open(
            "select TagRefiled,TagTransmittal from  Medicare..tbMedPatient where IdNum = " + db::Quote(id));
        if (!rs.IsEOF()) {
            const rt::Value& v = rs.Fields("TagRefiled");
            chkrefile.Value(!v.IsNull() && v.ToBool() ? ui::vbChecked : ui::vbUnchecked);
        }
    }
    common::LockRefiledMarkOnTransmittal(*this, id);
    // 22.-23. Hospital branches.
    common::ShowTransmittalCategory(*this);
    if (app::profile::AsksPayOptions()) {
        GEBA(0).Visible(true);
        GEBA(1).Visible(true);
    }
    // 24. A blank days field shows red at once.
    ValidateConfinementDays();
    common::LockDaysUnlessEditable(*this);
}

// The package of the claim's computation row; none stored (no row, null or empty) is "1", no package.
std::string frmEntry::GetClaimPackageID(const std::string& idNum) {
    db::Recordset rs = app::Connection().Open(
        "select isnull(PackageID,'') as PackageID from Medicare..tbMedActual where IDNum = " + db::Quote(idNum));
    if (rs.IsEOF()) return "1";
    const std::string id = rt::Trim(rs.Fields("PackageID").Text());
    return id.empty() ? std::string("1") : id;
}

void frmEntry::LoadAdmMedicareType() {
    common::LoadAdmMedicareType(*this);
}

void frmEntry::InitDiagnosisGrid() {
    geDx.Clear();
    common::ShapeGrid(geDx, 3, 30, "<No. |<Final Diagnosis |<ICD-10 Code");
    geDx.ColWidth(0, 500);
    geDx.ColWidth(1, std::max(1000, geDx.Width() - 2100));
    geDx.ColWidth(2, 1500);
    for (int r = 1; r < geDx.Rows(); ++r)
        geDx.TextMatrix(r, 0, r <= 25 ? std::to_string(r) : std::string());
    geDx.ColMaxLength(1, 250);
    geDx.ColType(1, 0);
    geDx.ColMaxLength(2, 20);
}

// ---- "Already Filed" -------------------------------------------------------------------------------------

// The clerk's tick or untick is written at once; what the opening shows is the stored mark and writes
// nothing.
void frmEntry::chkFiled_Click() {
    if (opening_) return;
    app::Connection().Execute("Medicare..Medic_UpdatePatientFiledStatus " + db::Quote(IdNum()) + ", " +
                              (chkFiled.Value() == ui::vbChecked ? "1" : "0"));
}

// ---- Confinement days --------------------------------------------------------------------------------------

void frmEntry::txtDays_Change() {
    if (rt::RTrim(txtDays.Text()).empty()) {
        Frame3.ForeColor(ui::vbRed);
        lblPatInfo(14).ForeColor(ui::vbRed);
        IsEntryValid = false;
        InvalidEntryField = "(Confinement Days)";
    } else {
        Frame3.ForeColor(ui::vbBlack);
        lblPatInfo(14).ForeColor(ui::vbBlack);
    }
}

void frmEntry::ValidateConfinementDays() {
    IsEntryValid = true;
    txtDays_Change();
}

// Whole days only: the column holds whole days and the doctors' fee rule multiplies by them.
void frmEntry::txtDays_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        SendKeys("{TAB}");
        return;
    }
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == 127) return;
    KeyAscii = 0;
}

// ---- "&Medical Records Procedures" ---------------------------------------------------------------------

void frmEntry::Command1_Click() {
    common::ShowMedicalRecordsProcedures(*this);
}

// ---- Pages ------------------------------------------------------------------------------------------------

void frmEntry::stMed_Click(int /*PreviousTab*/) {
    common::stMed_Click(*this, isFirstTabEvent);
}

void frmEntry::stMed_GotFocus() {
    common::stMed_GotFocus(*this, isFirstTabEvent);
}

// ---- Keyboard ------------------------------------------------------------------------------------------------

void frmEntry::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        cmdCancel_Click();
        return;
    }
    // Enter in a text box moves on, as Tab would.
    if (KeyCode == ui::vbKeyReturn && ActiveControl() && ActiveControl()->Kind() == ui::ControlKind::TextBox)
        SendKeys("{TAB}");
}

void frmEntry::MoveOnEnter(int& KeyCode) {
    if (KeyCode == ui::vbKeyReturn) SendKeys("{TAB}");
}

// ---- Closing -------------------------------------------------------------------------------------------------

void frmEntry::MarkWritten() {
    writtenState_ = EntryState();
}

bool frmEntry::ChangedSinceWritten() const {
    return writtenState_.empty() || EntryState() != writtenState_;
}

std::string frmEntry::EntryState() const {
    return common::EntryState(*this);
}

void frmEntry::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (CloseWithoutPrompt) return;
    // Right after a write that left the window open, closing loses nothing; any later change is asked
    // about.
    if (!ChangedSinceWritten()) return;
    if (ui::MsgBox("Are you sure to close this form?", ui::vbYesNo | ui::vbQuestion, "Medicare") != ui::vbYes)
        Cancel = 1;
}

void frmEntry::cmdCancel_Click() {
    Unload();
}

// ---- Wiring of the window's own regions ------------------------------------------------------------------------

void frmEntry::WireHandlers() {
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    stMed.Click = [this](int PreviousTab) { stMed_Click(PreviousTab); };
    stMed.GotFocus = [this] { stMed_GotFocus(); };
    chkFiled.Click = [this] { chkFiled_Click(); };
    txtDays.Change = [this] { txtDays_Change(); };
    txtDays.KeyPress = [this](int& k) { txtDays_KeyPress(k); };
    auto enter = [this](int, int& KeyCode, int) { MoveOnEnter(KeyCode); };
    optCase.On(&ui::Control::KeyDown, enter);
    optCondition.On(&ui::Control::KeyDown, enter);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&optPTBYes, &optPTBNo, &dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime})
        c->KeyDown = [this](int& KeyCode, int) { MoveOnEnter(KeyCode); };
    WireMemberPanel();
    WireDiagnosis();
}

} // namespace entry
