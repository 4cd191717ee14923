// Saving a computation, and the late-submission rule of the window's activation.
//
// The statements of a save, from the computation log to the audit row, run back to back in one
// transaction: a statement the server refuses, or an amount cell that is not a number, leaves the
// claim's previous computation exactly as it was, and the clerk sees "ERROR : " and the reason with the
// window still open. The guards (endorsed account, unpaid bill) run before the transaction: they stop the
// save with their message and nothing written.
#include <exception>
#include <string>
#include <vector>

#include "app/AuditLog.h"
#include "app/ClaimStamp.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "compute/acr/frmMedComputationACR.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"
#include "rates/LateSubmission.h"

namespace compute {

namespace {

bool Ticked(const ui::CheckBox& c) {
    return c.Value() == ui::vbChecked;
}

// An admission number whose last character is "B" is an out-patient registration.
bool IsOutPatientNumber(const std::string& number) {
    return claims::EndsInOutPatientLetter(rt::RTrim(number));
}

} // namespace

void frmMedComputationACR::WireSaveControls() {
    cmdSave.Click = [this] { cmdSave_Click(); };
}

void frmMedComputationACR::cmdSave_Click() {
    app::SharedState& s = app::Shared();
    idNum_ = rt::Trim(lblPatInfo(3).Caption());
    if (!CaseRatesMayBeClaimed()) return; // a refused case rate is never saved, whatever enabled Save
    if (!CreditMemoMayBeSaved()) return;
    const std::string audit = "Adm#: " + idNum_ + " - Click Save Computation";

    // This save's own verdict: without verification nothing is asked, so a refusal elsewhere earlier in
    // the run must not block it.
    bool validated = true;
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "IP Computation - Save";
        validation.Show(ui::vbModal);
        validated = s.UserValidated;
    }
    if (!validated) {
        app::InsertLog(app::EmployeeCode(), audit, rt::Trim(idNum_));
        return;
    }

    const std::string lateCode = s.isAllowLateSubmission && Ticked(chkLate) ? "2" : "1";
    const bool savedBefore = savedEntry_;
    try {
        // The guards ask the clerk before anything is written, so no message waits while the save holds
        // the claim, and a refused save leaves no trace of itself.
        if (!SaveAllowed()) return;
        db::Transaction transaction(app::Connection());
        WriteComputation(lateCode);
        app::ClaimSaved(idNum_); // refused when another workstation saved the claim since it was opened
        // The audit row goes with the save it records.
        app::InsertLog(app::EmployeeCode(), audit, rt::Trim(idNum_));
        transaction.Commit();
    } catch (const std::exception& e) {
        // Nothing of this save was kept (the transaction is rolled back before the message shows): the
        // previous computation stands, and so does the window.
        savedEntry_ = savedBefore;
        ui::desktop().StatusText(1, "");
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    SaveCompleted = true;
    if (CloseAfterSave) {
        ClearCaseRateCodes();
        Unload();
    }
    CloseAfterSave = true;
}

bool frmMedComputationACR::SaveAllowed() {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string caption = rt::LTrim(lblPatInfo(3).Caption()); // the left-trimmed admission number

    // An endorsed account may be adjusted only once VORA allowed it (isAdjust).
    {
        const std::string table =
            IsOutPatientNumber(caption) ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient";
        auto rs = c.Open("Select isnull(Invoicenumber,'') as InvoiceNumber, isAdjust from " + table +
                         " where IDNum = " + db::Quote(caption));
        const std::string invoice = rs.Fields("InvoiceNumber").Text();
        const rt::Value& adjust = rs.Fields("isAdjust");
        if (!invoice.empty() && !adjust.IsNull() && !adjust.ToBool()) {
            ui::MsgBox(
                "You cannot make any adjustments in this account because its already been endorsed. Kindly "
                "asked permission from VORA to Adjust the Account.",
                ui::vbOKOnly | ui::vbInformation, "MESSAGE");
            return false;
        }
    }

    if (!optPTB(1).Value()) {
        // The patient must have settled the bill, unless a package or a company pays for it.
        auto rs = c.Open("Medicare..Medic_ComputeAccounts " + db::Quote(rt::Trim(idNum_)));
        double owed = 0;
        std::string account;
        if (!rs.IsEOF()) {
            owed = rs.Fields("Amount").IsNull() ? 0.0 : rt::CDbl(rs.Fields("Amount"));
            account = rs.Fields("AccountNum").IsNull() ? std::string() : rs.Fields("AccountNum").Text();
        }
        const bool company =
            s.ClientName == "ZALF" ? app::CheckCompanyAccount(account) : !rt::IsNumeric(account);
        if (!(chkPackage.Value() == 1 || company || owed <= 0)) {
            ui::MsgBox("This patient has an unpaid bill! ", ui::vbOKOnly);
            return false;
        }
    }
    return true;
}

void frmMedComputationACR::WriteComputation(const std::string& lateCode) {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string adm = db::Quote(rt::Trim(idNum_));
    const std::string user = db::Quote(app::EmployeeCode());
    const std::string caption = rt::LTrim(lblPatInfo(3).Caption()); // the left-trimmed admission number

    // The computation log: a first computation, or a recomputation by the same or another user. Written
    // only for a save that the guards let through.
    std::string remark;
    if (!app::HasActualRecord(idNum_)) {
        remark = "Computed!";
    } else if (app::GetClaimUserID(idNum_) == app::EmployeeCode()) {
        remark = RefreshSlashedItems ? "Recompute with refreshing the Slashed Items!"
                                     : "Recompute without refreshing the Slashed Items!";
    } else {
        remark = "Recompute from the last computation of " + app::GetUserName(s.ClaimUserID) + "!";
    }
    c.Execute("Medicare..Medic_SaveComputedLog " + adm + "," + user + "," + db::Quote(remark));

    ui::desktop().StatusText(1, "Saving Medicare Computations...");
    const bool hospitalClaims = optPTB(1).Value();
    WriteComputationRow(hospitalClaims, lateCode);
    WriteFlags(hospitalClaims ? 'Y' : 'N');
    if (hospitalClaims && s.isallowSplitCaserate)
        c.Execute("Update Medicare..tbMedActual_Package set PackageID = " +
                  db::Quote(rt::Trim(cmbPackageID(0).Text())) + ", " + " PackageIDSecondary = " +
                  db::Quote(rt::Trim(cmbPackageID(1).Text())) + ", FirstMultiplier = '" +
                  std::to_string(FirstProcMultiplier) + "', " + " SecondMultiplier = '" +
                  std::to_string(SecondProcMultiplier) + "', FirstICDRVS = " + db::Quote(FirstICDRVS()) +
                  ", SecondICDRVS = " + db::Quote(SecondICDRVS()) + " " +
                  " where IDNum = " + db::Quote(rt::Trim(caption)));

    ui::desktop().StatusText(1, "");
    savedEntry_ = true;

    if (s.ClientName == "PWB")
        c.Execute("sp_Medic_UpdateQualityObjective " + adm + "," +
                  db::Quote(app::GetUserName(app::EmployeeCode())) + ", '2', '', " + user);
    c.Execute("Medic_UpdateCaseType " + adm + ", " + db::Quote(GetCase()));
    if (Ticked(chkCM))
        c.Execute("Medicare.dbo.Medic_SaveCM " + adm + "," + rt::PlainNumber(CreditMemoRoomBoard) + "," +
                  rt::PlainNumber(CreditMemoDrugs) + "," + rt::PlainNumber(CreditMemoOthers) + "," +
                  rt::PlainNumber(CreditMemoOR) + "," + db::Quote(rt::Trim(txtCM.Text())) + "," + user);
    else
        c.Execute("Delete Medicare..tbMedCM Where IdNum = " + adm);
    const std::string operation = optMinor.Value()    ? "1"
                                  : optMedium.Value() ? "2"
                                  : optMajor.Value()  ? "3"
                                                      : "";
    c.Execute("Update Medicare..tbMedActual Set OperationType = '" + operation +
              "' Where IdNum = " + db::Quote(idNum_));
    c.Execute(
        "Update Medicare..tbMedActual Set FirstICDRVSAmount = " + db::Quote(txtTotalPackageAmount(0).Text()) +
        ",SecondICDRVSAmount = " + db::Quote(txtTotalPackageAmount(1).Text()) + ", FPAmount = " +
        db::Quote(rt::Format(lblPF.Caption(), "######")) + " Where IdNum = " + db::Quote(idNum_));
    c.Execute("Medicare..Medic_UpdateMemberType " + adm + ", '" + std::to_string(cmbType.ListIndex() + 1) +
              "'");
    rates::LateSubmissionObject().UpdateLateSubmission(lblPatInfo(3).Caption(), Ticked(chkLate));
    c.Execute("Delete tbMedActualDoctor Where IdNum = " + adm);

    if (s.isAllowSlashing) WriteStatementOfAccount();
    // The chosen case-rate codes are stored whether or not the hospital tags charges: without them a
    // reopened computation would show no case rate and could not be saved or printed again.
    c.Execute("Update Medicare..tbMedActual set FirstICDRVS = " + db::Quote(txtIcdCode1.Text()) +
              ", SecondICDRVS = " + db::Quote(txtIcdCode2.Text()) + " " +
              " where IDNum = " + db::Quote(rt::Trim(caption)));
    if (s.isAllowSlashing) {
        if (s.SlashingForm != "3") {
            c.Execute("delete Medicare..Medic_Compensable where IDNum = " + adm + " and IsCompensable = 1");
            if (s.ClientName == "QTRV")
                c.Execute("Medicare..Medic_AutoComputeNonCompensableNew " + adm);
            else
                c.Execute("Medicare..Medic_AutoComputeNonCompensable " + adm + "," + user);
        }
    }

    c.Execute(std::string(IsOutPatientNumber(caption)
                              ? "Update Patient_Data..tbOutPatient set isAdjust = 0 where Idnum = "
                              : "Update Patient_Data..tbPatient set isAdjust = 0 where Idnum = ") +
              db::Quote(caption));
    for (const ui::TextBox* code : {&txtIcdCode1, &txtIcdCode2})
        if (rt::Trim(code->Text()) == "90935")
            c.Execute("Update Patient_Data..tbPatient set isHemodialysis = 1 where Idnum = " +
                      db::Quote(caption));
    if (s.ClientName == "QTRV")
        c.Execute("Delete Billing..tbBilldailyBill where RevenueID = 'MD' and IDNum = " + adm);
    if (s.ClientName == "DUQ") c.Execute("Medicare..Medic_DeleteDoctor " + adm);
    WriteDoctors();
    if (s.PatientHasPackage) c.Execute("Billing..sp_VORA_LoadSOA_PackagePHIC " + adm);
}

std::vector<std::string> frmMedComputationACR::GridAmounts() {
    std::vector<std::string> amounts;
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 4; ++row) {
            // An empty cell (a category the admission has no bill lines in) is 0.00; any other text must
            // be a number.
            const std::string& text = geCompute.TextMatrix(row, col);
            amounts.push_back(rt::PlainNumber(rt::Trim(text).empty() ? 0.0 : rt::CDbl(text)));
        }
    return amounts;
}

// The computation row: all amounts quoted when the hospital claims, bare when it does not. In the GEBA
// emergency-room case the out-patient's own numbers stand for the admission's.
void frmMedComputationACR::WriteComputationRow(bool hospitalClaims, const std::string& lateCode) {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const bool er = IsERCase();
    const std::vector<std::string> amounts = GridAmounts();
    const std::string user = db::Quote(app::EmployeeCode());
    const std::string ruv = rt::PlainNumber(rt::Val(lblRUV.Caption()));
    suite::PatientRecord& patient = er ? static_cast<suite::PatientRecord&>(s.PatientObject->clsOutPatient)
                                       : static_cast<suite::PatientRecord&>(s.PatientObject->clsAdmission);
    const std::string adm = db::Quote(er ? patient.IDNumber : rt::Trim(idNum_));
    const std::string hosp = db::Quote(patient.HospitalNumber);

    if (hospitalClaims) {
        // This procedure takes the amounts, the late code and the RUV as texts.
        std::string args = adm + "," + hosp;
        for (const auto& a : amounts)
            args += "," + db::Quote(a);
        const std::string tail = "," + user + "," + db::Quote(lateCode) + ",";
        const std::string rvs = "," + db::Quote(ruv) + "," + db::Quote(rt::Trim(lblRVS.Caption()));
        c.Execute("Medicare..Medic_SaveActualComputation_New " + args + tail + (er ? "'2'" : "'1'") + rvs);
        if (!er && s.isallowSplitCaserate) {
            std::string split = db::Quote(rt::Trim(lblPatInfo(3).Caption())) + "," +
                                db::Quote(s.PatientObject->clsAdmission.HospitalNumber);
            for (const auto& a : amounts)
                split += "," + db::Quote(a);
            c.Execute("Medicare..Medic_SaveActualComputation_New_Package " + split + tail + "'1'" + rvs +
                      ", " + db::Quote(rt::Trim(txtTotalPackageAmount(0).Text())) + "," +
                      db::Quote(rt::Trim(txtTotalPackageAmount(1).Text())));
        }
    } else {
        std::string args = adm + "," + hosp;
        for (const auto& a : amounts)
            args += "," + a;
        c.Execute("Medicare..Medic_SaveActualComputationNew " + args + "," + user + "," + ruv + "," +
                  db::Quote(lblRVS.Caption()));
    }
}

void frmMedComputationACR::WriteFlags(char isPTB) {
    const std::string caption = rt::Trim(lblPatInfo(3).Caption());
    const std::string cataract = optCataract(0).Value() ? "1" : "0";
    const std::string first = db::Quote(rt::Trim(cmbPackageID(0).Text()));
    const std::string second = db::Quote(rt::Trim(cmbPackageID(1).Text()));
    const std::string head = std::string("Update Medicare..tbMedActual set isPTB = '") + isPTB + "', ";
    std::string sql;
    if (app::Shared().isAllowMaximize)
        sql = head + "isMaximize = " + (chkMaximize.Value() != ui::vbUnchecked ? "1" : "0") + ", " +
              " isCataract = " + cataract + ", PackageID = " + first + ", " +
              " PackageIDSecondary = " + second + ", FirstMultiplier = '" +
              std::to_string(FirstProcMultiplier) + "', " + " SecondMultiplier = '" +
              std::to_string(SecondProcMultiplier) + "'" + " where IDNum = " + db::Quote(caption);
    else
        sql = head + "isCataract = " + cataract + ", " + " PackageID = " + first +
              ", PackageIDSecondary = " + second + ", " + " FirstMultiplier = '" +
              std::to_string(FirstProcMultiplier) + "', SecondMultiplier = '" +
              std::to_string(SecondProcMultiplier) + "' " + " where IDNum = " + db::Quote(caption);
    app::Connection().Execute(sql);
}

// The insurer's statement of account, when the insurer pays something on a hospital claim.
void frmMedComputationACR::WriteStatementOfAccount() {
    app::SharedState& s = app::Shared();
    if (rt::Val(geCompute.TextMatrix(5, 2)) == 0 || !optPTB(1).Value()) return;
    db::Connection& c = app::Connection();
    const std::string args = db::Quote(rt::Trim(idNum_)) + "," + db::Quote(app::EmployeeCode());
    auto plain = [&] {
        c.Execute("Medic_SavePHICSOA " + args);
        if (s.isallowSplitCaserate) c.Execute("Medic_SavePHICSOA_Package " + args);
    };
    if (s.SlashingForm == "3") {
        plain();
    } else if (CheckisDistribute()) {
        c.Execute("Medic_SavePHICSOANew " + args);
    } else if (s.isAlloSeniorDiscountPhic || s.isAllowPWDDiscountPhic) {
        if (app::IsPWD(idNum_) || rt::Val(lblPatInfo(5).Caption()) >= 60) {
            c.Execute("Medic_SavePHICSOA_Senior " + args);
            if (s.isallowSplitCaserate) c.Execute("Medic_SavePHICSOA_Senior_Package " + args);
        } else {
            plain();
        }
    } else {
        plain();
    }
}

// One row per doctor of the grid with a code; the cells go as they stand.
void frmMedComputationACR::WriteDoctors() {
    app::SharedState& s = app::Shared();
    db::Connection& c = app::Connection();
    const std::string adm = db::Quote(rt::Trim(idNum_));
    const std::string user = db::Quote(app::EmployeeCode());
    for (int r = 1; r < geDoctor.Rows(); ++r) {
        const std::string code = geDoctor.TextMatrix(r, 0);
        if (code.empty()) continue;
        const std::string q = db::Quote(code);
        const std::string actual = db::Quote(geDoctor.TextMatrix(r, 2));
        const std::string phic = db::Quote(geDoctor.TextMatrix(r, 3));
        const std::string spec = db::Quote(geDoctor.TextMatrix(r, 6));
        c.Execute("Medic_SaveDoctorPF " + adm + "," + q + "," + phic + "," + user + "," + spec + "," +
                  actual);
        c.Execute("Medic_SaveActualDoctorPF " + adm + "," + q + "," + actual + "," + user);
        if (s.isallowSplitCaserate)
            c.Execute("Medic_SaveDoctorPF_Package " + db::Quote(idNum_) + "," + q + "," + phic + "," + user +
                      "," + spec + "," + actual + ", " + db::Quote(txtTotalActualPF.Text()) + ", " +
                      db::Quote(txtPF(0).Text()) + ", " + db::Quote(txtPF(1).Text()) + ", " +
                      db::Quote(geDoctor.TextMatrix(r, 4)) + "," + db::Quote(geDoctor.TextMatrix(r, 5)));
    }
}

bool frmMedComputationACR::ComputeOK() {
    db::Recordset rs;
    try {
        rs =
            app::Connection().Open("Medicare..Medic_GetBillingDateAndSysDate " + db::Quote(rt::Trim(idNum_)));
    } catch (const db::Error& e) {
        throw db::Error(e.what(), "frmmedComputation.ComputeOK: " + e.Statement());
    }
    if (rs.IsEOF()) return false;
    const rt::Value& billing = rs.Fields("BillingDate");
    if (billing.IsNull() || (billing.AsText() && rt::Trim(billing.Text()).empty())) return true;
    const rt::DateTime billed = rt::CDate(billing);
    if (billed.IsEmptyDate()) return true;
    const rt::DateTime server = rt::CDate(rs.Fields("ServerDate"));
    if (billed.DatePart() >= server.DatePart()) return true;
    ui::MsgBox("Patient's bill was closed last " + rt::GeneralDate(billed) +
                   ". Please make sure that LATE SUBMISSION option is checked.",
               ui::vbOKOnly | ui::vbExclamation);
    return false;
}

} // namespace compute
