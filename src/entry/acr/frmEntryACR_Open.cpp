// Opening and closing the entry window: IdNum, the opening steps in their fixed order, the closing
// question, the page rule of the tab control and the option groups as the claim's codes.
#include <algorithm>
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/EntryState.h"
#include "entry/common/MemberPanel.h"
#include "entry/common/OpeningSteps.h"
#include "platform/db/Busy.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"

namespace entry {

namespace {

// A stored date into a picker; a null, a value that is no date or one outside the picker's range leaves
// the picker as it was.
void SetDate(ui::DatePicker& picker, const rt::Value& v) {
    if (v.IsNull()) return;
    rt::DateTime d;
    try {
        d = v.ToDate();
    } catch (const std::exception&) {
        return;
    }
    if (d < picker.MinDate() || d > picker.MaxDate()) return;
    picker.Value(d);
}

// The insurer's number as the insurer writes it, 12-345678901-2, however it was stored (the save stores
// it without dashes); a number of another length is shown as stored.
std::string PinWithDashes(const std::string& stored) {
    std::string digits;
    for (char c : stored)
        if (c != '-' && c != ' ') digits += c;
    if (digits.size() != 12 || digits.find_first_not_of("0123456789") != std::string::npos) return stored;
    return digits.substr(0, 2) + "-" + digits.substr(2, 9) + "-" + digits.substr(11);
}

} // namespace

// ---- IdNum -------------------------------------------------------------------------------------------

// The window keeps its own claim number: another window that sets the shared current number while this
// one is open must not turn this window's save to another claim. The shared value still follows it, for
// the services that read it.
std::string frmEntryACR::IdNum() const {
    return idNum_;
}
void frmEntryACR::IdNum(const std::string& value) {
    idNum_ = value;
    app::Shared().CurrentIDNum = value;
}

// ---- Opening ----------------------------------------------------------------------------------------

void frmEntryACR::Form_Load() {
    common::OpenOrClose(*this, CloseWithoutAsking, opening_, [this] { OpenClaim(); });
}

void frmEntryACR::OpenClaim() {
    OpenSettings();
    OpenClaimData();
    OpenClaimStatus();
    OpenFinish();
}

// The opening, steps 1 to 13: the switches, placement, window state, grids and lists.
void frmEntryACR::OpenSettings() {
    auto& s = app::Shared();

    // 1. The on-line claims switch.
    if (s.ActivatePhase1_2) {
        common::ShowOnlineCheck(*this);
        BarCode.Visible(true);
    }
    // 2.-3. Who encoded the claim (for any but a direct filer, who saved its computation); its case-rate
    // codes.
    const std::string computedBy = rt::Trim(app::GetClaimUserID(IdNum()));
    const bool computed = !computedBy.empty() && !claims::IsDirectFilerNumber(rt::Trim(IdNum()));
    GetICDRVSInfo();
    // 4. The date of death: shown from the start at the hospitals that record it for every claim; elsewhere
    // the frame shows once the disposition is Expired. Its pickers start on today.
    if (app::profile::RecordsDeathInfo()) frmDeathInfo.Visible(true);
    dptDateDeath.Value(rt::Format(s.ServerDate, "mm/dd/yyyy"));
    dptTimeDeath.Value(s.ServerDate);
    // 5.-6. Placement.
    common::PlaceAtTop(*this);
    // 7. Window state.
    FocusEmployerNumber = false;
    FocusEmployerName = false;
    DiagnosisHasCodesFlag(false);
    SkipTabFocus = true;
    lblStatus.Caption("");
    CloseWithoutAsking = false;
    dischargeByDefault_ = false;
    dischargeAsked_ = false;
    dischargeConfirmed_ = false;
    printedState_.clear();
    // 8.-10. The grids.
    InitDiagnosisGrid();
    InitChargesGrid();
    DoctorsGrid_Init();
    // 11. Member types.
    common::FillMemberTypes(*this);
    // 12. Medical-records diagnoses.
    cmdMedDiag.Enabled(GetDiagnosis(IdNum()));
    // 13. Case-rate packages.
    const std::string codes[] = {app::GetFirstICDRVS(rt::Trim(IdNum())), app::GetSecondICDRVS(rt::Trim(IdNum()))};
    LoadFirstCaseRatePackages();
    SelectFirstCaseRatePackage(codes[0]);
    LoadSecondCaseRatePackages();
    SelectSecondCaseRatePackage(codes[1]);
    // No case-rate code: the package the clerk chose and saved, so that the next save or print keeps it.
    SelectChosenCaseRatePackages(codes[0] == "1", codes[1] == "1");
    // Computed case rates are changed by computing the claim again, not here: a package chosen here would be
    // claimed beside the computation's shares of another case rate (a computation row that names no case
    // rate leaves the choice to the clerk).
    computedCaseRates_ = computed && codes[0] != "1";
    for (int i = 0; i <= 1; ++i)
        cmbPackage(i).Locked(computedCaseRates_);
}

// The opening, steps 14 to 25: the claim, its member, employer and confinement.
void frmEntryACR::OpenClaimData() {
    // 14. The claim, saved or started from the admission.
    LoadInfo(IdNum());
    // 15. The claim's member type.
    SelectMemberType(app::GetMemberType(IdNum()));
    // 16. The first package's rule once.
    cmbPackage_Click(0);
    // 17. The member number of Claim Form 1.
    {
        db::Recordset rs = app::Connection().Open(
            "Select isnull(MemberNumber,'')[MemberNumber] from Medicare..tbMedForm1 where idnum =  " +
            db::Quote(IdNum()));
        if (!rs.IsEOF()) txtMemNumber.Text(rs.Fields("MemberNumber").Text());
    }
    // 18. The member's data (the save writes it back: his stamp first).
    {
        app::MemberOpened(txtMemNumber.Text());
        db::Recordset rs =
            app::Connection().Open("Medicare..Medic_MemberInfo  " + db::Quote(rt::Trim(txtMemNumber.Text())));
        if (!rs.IsEOF()) {
            txtMember(0).Text(rs.Fields("LastName").Text());
            txtMember(7).Text(rs.Fields("FirstName").Text());
            txtMember(8).Text(rs.Fields("MiddleName").Text());
            txtMember(1).Text(rs.Fields("HouseStreet").Text());
            txtMember(2).Text(rs.Fields("Barangay").Text());
            txtMember(3).Text(rs.Fields("ZipCode").Text());
            txtMember(4).Text(rs.Fields("Province").Text());
            const rt::Value& birth = rs.Fields("BirthDate");
            if (!birth.IsNull() && rt::IsDate(birth)) {
                txtBday.Text(rt::Format(birth, "mm/dd/yyyy"));
                SetDate(dtpBday, birth);
                common::BirthDateShown(*this, txtMemNumber.Text());
            } else {
                txtBday.Text("");
            }
            txtEmplrNumber.Text(rs.Fields("EmployerNumber").Text());
        }
    }
    // 19. The employer.
    {
        db::Recordset rs =
            app::Connection().Open("Select * from Medicare..tbMedEmployer where EmployerNum =  " +
                                   db::Quote(rt::Trim(txtEmplrNumber.Text())));
        if (!rs.IsEOF()) {
            // The employer master names its columns Name and Address, or EmployerName and EmployerAddress.
            txtMember(5).Text(rs.Fields(rs.HasField("Name") ? "Name" : "EmployerName").Text());
            txtMember(6).Text(rs.Fields(rs.HasField("Address") ? "Address" : "EmployerAddress").Text());
        }
    }
    // The member's sex, from the member record the steps above settled on; the member as loaded.
    LoadMemberSex();
    MemberLoaded(txtMemNumber.Text());
    // 20. Filed status, from the filed mark alone (the transmittal tag is another matter).
    chkFiled.Value(common::IsClaimFiled(IdNum()) ? ui::vbChecked : ui::vbUnchecked);
    // 21.-25.
    txtFooter.Text(GetFooterRemarks(IdNum()));
    LoadAdmMedicareType();
    LoadClaimMemberType();
    LoadConfinementInfo();
    LoadPatientBirthday();
}

// The opening, steps 26 to 28: case-rate codes, waiver, status flags, death.
void frmEntryACR::OpenClaimStatus() {
    auto& s = app::Shared();
    const bool deathHospital = app::profile::RecordsDeathInfo();
    // 26. Case-rate codes, and the waiver of a direct filer.
    const std::string id = IdNum();
    const bool directFiler = claims::IsDirectFilerNumber(id);
    {
        db::Recordset rs = app::Connection().Open(
            directFiler
                ? "select isnull(FirstICDRVS,'1') as [FirstICDRVS], isnull(SecondICDRVS,'1') as "
                  "[SecondICDRVS],isnull(FirstICDRVSAddOn,'')[FirstICDRVSAddOn],isnull(SecondICDRVSAddOn,'')"
                  "[SecondICDRVSAddOn],Isnull(WaiverRamarks,'')WaiverRamarks,Isnull(WaiverORnumber,0)"
                  "WaiverORnumber,"
                  "Isnull(WaiverORamount,0)WaiverORamount  from Medicare..tbMedpatient where idnum = " +
                      db::Quote(id)
                : "select isnull(FirstICDRVS,'1') as [FirstICDRVS], isnull(SecondICDRVS,'1') as "
                  "[SecondICDRVS],isnull(FirstICDRVSAddOn,'')[FirstICDRVSAddOn],isnull(SecondICDRVSAddOn,'')"
                  "[SecondICDRVSAddOn]  from Medicare..tbMedActual where idnum = " +
                      db::Quote(id));
        if (!rs.IsEOF()) {
            auto code = [&](const char* column) {
                std::string v = rt::Trim(rs.Fields(column).Text());
                return v == "1" ? std::string() : v;
            };
            txtICDFirst.Text(code("FirstICDRVS"));
            txtICDSecond.Text(code("SecondICDRVS"));
            txtICDFirstAdd.Text(rs.Fields("FirstICDRVSAddOn").Text());
            txtICDSeconAdd.Text(rs.Fields("SecondICDRVSAddOn").Text());
            if (directFiler) {
                txtMember(9).Text(rs.Fields("WaiverRamarks").Text());
                txtWaiverORNumber.Text(rs.Fields("WaiverORnumber").Text());
                txtWaiverORAmount.Text(rs.Fields("WaiverORamount").Text());
            }
        }
    }
    if (directFiler) {
        cmdWaiver.Visible(true);
        for (ui::DatePicker* d : {&dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime})
            d->Enabled(true);
    }
    // 27. Status flags (their click rules show the details frame); the frame itself stays hidden.
    // "Already Filed" keeps what the filed mark gave it: a claim filed but not yet in a transmittal is
    // still filed.
    {
        db::Recordset rs = app::Connection().Open(
            "select "
            "TagRefiled,TagTransmittal,isnull(istagrth,0)istagrth,isnull(PaymentDenied,0)PaymentDenied,"
            "isnull(ReasonDenied,'')ReasonDenied,Isnull(DateDenied,'01/01/"
            "1900')DateDenied,Isnull(RTHDate,'01/"
            "01/1900')[RTHDate],Isnull(RTHRemarks,'')[RTHRemarks] from  Medicare..tbMedPatient where "
            "IdNum = " +
            db::Quote(id));
        if (!rs.IsEOF()) {
            auto flag = [&](const char* column) {
                const rt::Value& v = rs.Fields(column);
                return !v.IsNull() && v.ToBool() ? ui::vbChecked : ui::vbUnchecked;
            };
            chkrefile.Value(flag("TagRefiled"));
            chkRTH.Value(flag("istagrth"));
            chkDenied.Value(flag("PaymentDenied"));
            txtReasonForDenial.Text(rs.Fields("ReasonDenied").Text());
            auto dateOrToday = [&](ui::DatePicker& picker, const char* column) {
                const rt::Value& v = rs.Fields(column);
                std::string text = rt::IsDate(v) ? rt::Format(v, "mm/dd/yyyy") : std::string("01/01/1900");
                if (text == "01/01/1900") text = rt::Format(s.ServerDate, "mm/dd/yyyy");
                picker.Value(text);
            };
            dateOrToday(dptDenied, "DateDenied");
            dateOrToday(dptRTH, "RTHDate");
            txtRTHRemarks.Text(rs.Fields("RTHRemarks").Text());
            frmDenied.Visible(false);
        }
    }
    common::LockRefiledMarkOnTransmittal(*this, id);
    // 28. The recorded death. Where the frame shows for every claim, a certificate keeps it shown; elsewhere it
    // shows for a patient whose disposition is Expired.
    {
        db::Recordset rs = app::Connection().Open(
            "select DeathTime from patient_Data..tbMasterDeathCertificate where Hospnum =  " +
            db::Quote(rt::Trim(txtPatInfo(1).Text())));
        if (!rs.IsEOF()) {
            SetDate(dptDateDeath, rs.Fields("DeathTime"));
            SetDate(dptTimeDeath, rs.Fields("DeathTime"));
        }
        if (rs.IsEOF() || !deathHospital) frmDeathInfo.Visible(optDisposition(4).Value());
    }
}

// The opening, steps 29 to 37: the first page, hospital branches, days, consent.
void frmEntryACR::OpenFinish() {
    auto& s = app::Shared();
    // 29. The first page.
    stMed.Tab(0);
    // 30. Cash medicines.
    common::HideCashMedsUnlessAllowed(*this);
    // 31. Hospital branches.
    if (!common::ShowTransmittalCategory(*this) && app::profile::AsksPayOptions()) {
        GEBA(0).Visible(true);
        GEBA(1).Visible(true);
    }
    // 32. The confinement days' state.
    ValidateConfinementDays();
    common::LockDaysUnlessEditable(*this);
    // 33. A claim not saved yet.
    if (rt::Trim(IdNum()) == "NEW") {
        txtPatInfo(0).Text(" NEW");
        txtPatInfo(1).Text(" NEW");
        for (ui::DatePicker* d : {&dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime}) {
            d->Value(s.ServerDate);
            d->Enabled(true);
        }
    }
    // 34. Essential newborn care: the nine items stay as the confinement record saved them.
    // 35.-37. Consent.
    txtConsentARName.Enabled(false);
    OptConsentSB(0).Enabled(false);
    OptConsentSB(1).Enabled(false);
    LoadOwnPHICMemberNumber();
    LoadConsentInfo();
}

// ---- Closing ----------------------------------------------------------------------------------------

void frmEntryACR::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (CloseWithoutAsking) return;
    // Right after a print wrote the window, closing loses nothing; any later change is asked about.
    if (!printedState_.empty() && EntryState() == printedState_) return;
    if (!common::ConfirmClose()) Cancel = 1;
}

void frmEntryACR::cmdCancel_Click() {
    Unload();
}

void frmEntryACR::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        cmdCancel_Click();
        return;
    }
    // Enter in a text box moves on to the next field, as Tab would. The admission diagnosis takes the focus
    // to the diagnosis grid itself: a Tab after it would carry the focus out of the grid again.
    if (KeyCode == ui::vbKeyReturn && ActiveControl() &&
        ActiveControl()->Kind() == ui::ControlKind::TextBox && ActiveControl() != &txtAdmDx)
        SendKeys("{TAB}");
}

void frmEntryACR::Command3_Click() {
    fraPrint.Visible(false);
}

// ---- Keyboard and focus ---------------------------------------------------------------------------------

void frmEntryACR::WireKeyboard() {
    txtPatInfo.On(&ui::Control::KeyPress,
                  [this](int Index, int& KeyAscii) { txtPatInfo_KeyPress(Index, KeyAscii); });
    txtPatInfo.On(&ui::TextBox::Change, [this](int Index) { txtPatInfo_Change(Index); });
    txtPatInfo.On(&ui::Control::GotFocus, [this](int Index) { txtPatInfo(Index).SelectAll(); });
    txtAdmDx.GotFocus = [this] { txtAdmDx.SelectAll(); };
    txtAdmDx.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) MoveFocus(&geDx);
    };
    auto enter = [this](int, int& KeyCode, int) { MoveOnEnter(KeyCode); };
    optCase.On(&ui::Control::KeyDown, enter);
    optCondition.On(&ui::Control::KeyDown, enter);
    optRel.On(&ui::Control::KeyDown, enter);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&optPTBYes, &optPTBNo, &dtpAdm, &dtpDcr, &dpAdmTime, &dpDcrTime})
        c->KeyDown = [this](int& KeyCode, int) { MoveOnEnter(KeyCode); };
    UpDownAge.UpClick = [this] { UpDownAge_Change(1); };
    UpDownAge.DownClick = [this] { UpDownAge_Change(-1); };
    txtNTPCardNo.Change = [this] { txtNTPCardNo_Change(); };
}

// Moving on is a Tab sent to the window: the focus follows the Tab order and skips what cannot take it.
void frmEntryACR::MoveOnEnter(int& KeyCode) {
    if (KeyCode == ui::vbKeyReturn) SendKeys("{TAB}");
}

void frmEntryACR::txtPatInfo_KeyPress(int Index, int& KeyAscii) {
    common::txtPatInfo_KeyPress(*this, Index, KeyAscii);
}

void frmEntryACR::txtPatInfo_Change(int Index) {
    common::txtPatInfo_Change(*this, Index);
}

void frmEntryACR::UpDownAge_Change(int step) {
    common::UpDownAge_Change(*this, step);
}

void frmEntryACR::txtNTPCardNo_Change() {
    if (!optTBDots(0).Value() && !optTBDots(1).Value()) return;
    Label21.ForeColor(txtNTPCardNo.Text().empty() ? ui::vbRed : ui::vbBlack);
}

// ---- Pages ------------------------------------------------------------------------------------------

void frmEntryACR::stMed_Click(int /*PreviousTab*/) {
    common::stMed_Click(*this, SkipTabFocus);
}

void frmEntryACR::stMed_GotFocus() {
    common::stMed_GotFocus(*this, SkipTabFocus);
}

// ---- Services of the opening -------------------------------------------------------------------------

void frmEntryACR::LoadAdmMedicareType() {
    common::LoadAdmMedicareType(*this);
}

void frmEntryACR::LoadConfinementInfo() {
    const std::string id = rt::Trim(IdNum());
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetConfinementInfo " + db::Quote(id) + " ");
    // A claim with no record yet shows none of the previous claim's.
    txtReferralIHCPAccreCode.Text("");
    txtZBPPreAuthDate.Text("");
    // The package dates stand empty until the clerk gives one: a day nobody typed is no dose, check-up or
    // expiry, and the save stores none for it.
    for (int i = 0; i < 5; ++i)
        dpABPackage(i).Clear();
    for (int i = 0; i < 4; ++i)
        dpMCPPackage(i).Clear();
    dpLMP.Clear();
    for (int i = 0; i < 2; ++i)
        dtpCataractExpiryDate(i).Clear();
    if (!rs.IsEOF()) {
        auto text = [&](const char* column) { return rs.Fields(column).Text(); };
        auto flag = [&](const char* column) {
            const rt::Value& v = rs.Fields(column);
            if (v.IsNull()) return false;
            try {
                return v.ToBool();
            } catch (const std::exception&) {
                return false;
            }
        };
        auto tick = [](ui::CheckBox& box, bool on) { box.Value(on ? ui::vbChecked : ui::vbUnchecked); };
        // A package date only where the record holds one (the empty date is none).
        auto date = [&](ui::DatePicker& picker, const char* column) {
            if (!rs.HasField(column) || rs.Fields(column).IsNull()) return;
            try {
                if (rs.Fields(column).ToDate().IsEmptyDate()) return;
            } catch (const std::exception&) {
                return;
            }
            SetDate(picker, rs.Fields(column));
        };

        // 1.-3. Referral, disposition, accommodation.
        optReferred(flag("isPatientReferred") ? 0 : 1).Value(true);
        // Only "T" is a transfer: a row stored without a disposition shows the window's default, Improved,
        // for the clerk to see and change, rather than a transfer that asks for a referral never made.
        const std::string disposition = rt::UCase(rt::Trim(text("PatientDisposition")));
        const char* dispositions[] = {"I", "R", "H", "A", "E", "T"};
        int chosen = 0;
        for (int i = 0; i < 6; ++i)
            if (disposition == dispositions[i]) chosen = i;
        optDisposition(chosen).Value(true);
        optAccomodation(text("AccomodationType") == "P" ? 0 : 1).Value(true);
        // 4.-5. Procedures without IMRT; essential newborn care.
        const char* procedureFlags[] = {"isHemoProcedure",    "isPDProcedure", "isRLINACProcedure",
                                        "isRCOBALTProcedure", "isBTProcedure", "isBrachyProcedure",
                                        "isChemoProcedure",   "isSDProcedure"};
        for (int i = 0; i < 8; ++i)
            tick(chkProcedure(i), flag(procedureFlags[i]));
        const char* care[] = {"ENewbornCareIDON", "ENewbornCareEStSC",      "ENewbornCareTCC",
                              "ENewbornCareEP",   "ENewbornCareWotN",       "ENewbornCareVkA",
                              "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
        for (int i = 0; i < 9; ++i)
            tick(chkEssentialNBCare(i), text(care[i]) == "1");
        // 6.-9. TB-DOTS, the newborn packages.
        const std::string tb = text("TBDotsPackge");
        if (tb == "I") optTBDots(0).Value(true);
        if (tb == "M") optTBDots(1).Value(true);
        const std::string newborn = text("NewbornCarePackge");
        if (newborn == "E") optNewbornCP(0).Value(true);
        if (newborn == "N") optNewbornCP(1).Value(true);
        if (newborn == "H") optNewbornCP(2).Value(true);
        tick(chkNewBornHearingTest, flag("isNewBornCareHearingTest"));
        if (!newborn.empty() && newborn.front() == 'E') chkNewbornCP(0).Value(ui::vbChecked);
        if (newborn.size() >= 2 && newborn[1] == 'N') chkNewbornCP(1).Value(ui::vbChecked);
        if (!newborn.empty() && newborn.back() == 'H') chkNewbornCP(2).Value(ui::vbChecked);
        // 10.-12. IMRT, the hearing test of each ear.
        tick(chkProcedure(8), flag("isIMRTProcedure"));
        auto ear = [&](const std::string& code, ui::CheckBox& pass, ui::CheckBox& refer, ui::CheckBox& none) {
            for (ui::CheckBox* b : {&pass, &refer, &none})
                b->Enabled(true);
            if (code == "P")
                pass.Value(ui::vbChecked);
            else if (code == "R")
                refer.Value(ui::vbChecked);
            else if (code == "X")
                none.Value(ui::vbChecked);
            else
                for (ui::CheckBox* b : {&pass, &refer, &none})
                    b->Value(ui::vbUnchecked);
        };
        ear(text("NewbornHearingScreeningTestRightEar"), chkNHSTRightEarP, chkNHSTRightEarR,
            chkNHSTRightEarNP);
        ear(text("NewbornHearingScreeningTestLeftEar"), chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTLeftEarNP);
        // 13.-21. Texts and dates.
        txtReferringHCI.Text(text("NameOfReferralHCI"));
        txtReferringHCIAddress.Text(text("ReferralAddress"));
        txtReferralReason.Text(text("ReferralReason"));
        const char* dates[] = {"HemoProcedureDates",    "PDProcedureDates", "RLINACProcedureDates",
                               "RCOBALTProcedureDates", "BTProcedureDates", "BrachyProcedureDates",
                               "ChemoProcedureDates",   "SDProcedureDates", "IMRTProcedureDates"};
        for (int i = 0; i < 9; ++i)
            txtProcedures(i).Text(text(dates[i]));
        txtZBenefit.Text(text("ZBPCode"));
        const char* bite[] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG",
                              "ABPackageOthers"};
        for (int i = 0; i < 5; ++i)
            date(dpABPackage(i), bite[i]);
        const char* mcp[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"};
        for (int i = 0; i < 4; ++i)
            date(dpMCPPackage(i), mcp[i]);
        txtLaboratoryNumber.Text(text("LaboratoryNumber"));
        txtMCP.Text(text("MCP"));
        date(dpLMP, "LMPPackage");
        txtFilterCardNo.Text(text("NCPFilterCardNo"));
        txtCataract(0).Text(text("CataractPreAuth"));
        txtCataract(1).Text(text("LeftEyeIOLStickerNumber"));
        date(dtpCataractExpiryDate(0), "LeftEyeIOLExpiryDate");
        txtCataract(2).Text(text("RightEyeIOLStickerNumber"));
        date(dtpCataractExpiryDate(1), "RightEyeIOLExpiryDate");
        txtReferredIHCPAccreCode.Text(text("pReferredIHCPAccreCode"));
        txtNTPCardNo.Text(text("NTPCardNo"));
        txtReferredHCIName.Text(text("ReferredByHCIName"));
        txtNHSRegCardNo.Text(text("NewbornHearingScreeningRegistryCardNo"));
        if (rs.HasField("ReferralIHCPAccreCode")) txtReferralIHCPAccreCode.Text(text("ReferralIHCPAccreCode"));
        if (rs.HasField("ZBPPreAuthDate") && !rs.Fields("ZBPPreAuthDate").IsNull()) {
            try {
                const rt::DateTime d = rs.Fields("ZBPPreAuthDate").ToDate();
                if (!d.IsEmptyDate()) txtZBPPreAuthDate.Text(rt::UsDate(d));
            } catch (const std::exception&) {
            }
        }
    }
    // The death flag is the shown claim's, not the one of the claim this window showed before: loading
    // "Improved" into the option that already holds it runs no click rule to clear it.
    app::Shared().PatientExpired = optDisposition(4).Value();

    // B. Who paid, and the purchases outside the hospital's charges.
    db::Recordset pay = app::Connection().Open(
        "Select isnull(PaidBy,'') [PaidBy], isnull(DocPaidBy,'') [DocPaidBy], "
        "isnull(DrugsOutside,0) [DrugsOutside], isnull(LabOutside,0) [LabOutside] from "
        "Medicare..tbMedActual where IDNum = " +
        db::Quote(id) + " ");
    if (pay.IsEOF()) return;
    auto paidBy = [](const std::string& letters, ui::ControlArray<ui::CheckBox>& boxes) {
        if (!letters.empty() && letters.front() == 'M') boxes(0).Value(ui::vbChecked);
        if (letters.size() >= 2 && letters[1] == 'H') boxes(1).Value(ui::vbChecked);
        if (!letters.empty() && letters.back() == 'O') boxes(2).Value(ui::vbChecked);
    };
    paidBy(pay.Fields("PaidBy").Text(), optPaidBy);
    paidBy(pay.Fields("DocPaidBy").Text(), optDocPaidBy);
    txtTotalDrugs.Text(common::PurchaseAmount(pay.Fields("DrugsOutside")));
    txtTotalLab.Text(common::PurchaseAmount(pay.Fields("LabOutside")));
}

void frmEntryACR::LoadPatientBirthday() {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetForm1PatientInfo " +
                                              db::Quote(rt::Trim(txtPatInfo(0).Text())));
    if (rs.IsEOF()) return;
    // No birth date on file (null, or the empty date) leaves the picker as it is.
    const rt::Value& birth = rs.Fields("BirthDate");
    if (birth.IsNull() || !rt::IsDate(birth) || birth.ToDate().IsEmptyDate()) return;
    SetDate(dpbdate(5), birth);
}

void frmEntryACR::LoadOwnPHICMemberNumber() {
    try {
        dtpConsentDateSigned.Value(rt::Now());
        db::Recordset rs =
            app::Connection().Open("SELECT isnull(Own_PHICMemberNumber, '') Own_PHICMemberNumber FROM "
                                   "Patient_data..tbmaster WHERE hospnum = " +
                                   db::Quote(rt::Trim(txtPatInfo(1).Text())) + " ");
        if (!rs.IsEOF()) txtPatInfo(10).Text(PinWithDashes(rs.Fields("Own_PHICMemberNumber").Text()));
    } catch (const std::exception& e) {
        // A lost connection is the opening's failure, told once by the opening, which closes the window: a box
        // here would leave a half-read claim open, and the next step fail again.
        if (db::IsConnectionFailure(e)) throw;
        ui::MsgBox(e.what(), ui::vbCritical);
    }
}

void frmEntryACR::LoadConsentInfo() {
    try {
        dtpConsentDateSigned.Value(rt::Now().DatePart());
        db::Recordset rs = app::Connection().Open(
            "SELECT ISNULL(AprDateSigned, GETDATE()) AprDateSigned, ISNULL(AprRelCode, '') AprRelCode, "
            "ISNULL(AprRelDesc, '') AprRelDesc, ISNULL(AprReasonCode, '') AprReasonCode, "
            "ISNULL(AprReasonDesc, "
            "'') AprReasonDesc, ISNULL(AprThumbmarkedBy, '') AprThumbmarkedBy, ISNULL(APRSignedBy, '') "
            "APRSignedBy, ISNULL(APRAuthRep, '') APRAuthRep FROM MEDICARE..tbMedPatient WHERE IdNum = " +
            db::Quote(IdNum()) + " ");
        if (rs.IsEOF()) return;
        SetDate(dtpConsentDateSigned, rs.Fields("AprDateSigned"));
        const std::string rel = rt::Trim(rs.Fields("AprRelCode").Text());
        const char* relCodes[] = {"S", "C", "P", "I", "O", ""};
        for (int i = 0; i < 6; ++i)
            if (rel == relCodes[i]) optRepresentativeRel(i).Value(true);
        if (rel == "O") {
            txtRelationshipDescription.Enabled(true);
            txtRelationshipDescription.Text(rs.Fields("AprRelDesc").Text());
        }
        // "I" is the stored code of "Patient is Incapacitated" (the saver writes it); "P" is read the same.
        const std::string reason = rt::Trim(rs.Fields("AprReasonCode").Text());
        if (reason == "I" || reason == "P") optResonForSigning(0).Value(true);
        if (reason == "O") {
            optResonForSigning(1).Value(true);
            txtReasonforSigning.Enabled(true);
            txtReasonforSigning.Text(rs.Fields("AprReasonDesc").Text());
        }
        if (reason.empty()) optResonForSigning(2).Value(true);
        const std::string thumb = rt::Trim(rs.Fields("AprThumbmarkedBy").Text());
        if (thumb == "P") optThumbMark(0).Value(true);
        if (thumb == "R") optThumbMark(1).Value(true);
        if (thumb.empty()) optThumbMark(2).Value(true);
        const std::string signer = rt::Trim(rs.Fields("APRSignedBy").Text());
        if (signer == "P") OptConsentSB(0).Value(true);
        if (signer == "R") OptConsentSB(1).Value(true);
        txtConsentARName.Text(rs.Fields("APRAuthRep").Text());
    } catch (const std::exception& e) {
        if (db::IsConnectionFailure(e)) throw; // the opening's, as above
        ui::MsgBox(e.what(), ui::vbCritical);
    }
}

} // namespace entry
