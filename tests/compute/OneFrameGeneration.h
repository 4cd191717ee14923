#pragma once
// Computation windows of small generations, laid over the shared parts with only the controls they have
// (none has "Allocate Actual"): frmOneFrameComputation has one case-rate frame (one package list with its
// parallel lists cmbPackageID, cmbPackageSlashing, txtTotalPackageAmount, txtPF), no "Search" and no second
// case rate; frmOnePackageComputation has the same list as the package of a generation whose "Actual"
// column follows the insurer and whose manual allocation leaves room and board out;
// frmOneFrameSearchComputation has that frame with its "Search" button (the case-rate picker serves it);
// frmNoCaseRateComputation has no case rates at all. Each says so in its kGeneration, opens through
// common::OpenComputation with its own steps and saves through the shared save, so that a generation like
// them needs neither a second frame nor its own opening. What both hold (the grid, the doctors, the flags,
// the buttons, the steps of the opening) is TestGeneration.
#include <cstdint>
#include <optional>
#include <string>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/Buttons.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/CaseRatePickerHost.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputationClaim.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/CreditMemo.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Generation.h"
#include "compute/common/OpenComputation.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"
#include "compute/common/TaggingHandOff.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Patient.h"
#include "platform/ui/Ui.h"

namespace computetest {

namespace common = compute::common;

// The generations: in-patient, deciding tagging as the in-patient all-case-rate window does, opening with
// Save for the clerk who may compute the claim, a filed claim opening without shares; `frames` case rates
// (with Search or without) in the element `frame` of fraCompute.
constexpr common::Generation TestGenerationOf(int frames, int frame, bool search = false) {
    return {"IP Computation", "INPATIENT", true, "Patient_Data..tbPatient", 3, 1, 5,
            "<Category |>Actual HB |>Medicare |>Patient |>Actual |>Refund", 8, true, false, true, false, 1,
            frames, search, frame, common::Generation::OpeningTagging::InPatient,
            /*TaggingSaveByProfile*/ true, /*SaveOpenForOwner*/ true, /*FiledClaimOpensWithoutShares*/ true};
}

// What both test generations hold; W is the generation (the shared parts read its kGeneration).
template <class W> class TestGeneration : public ui::Form, public common::ComputationClaim {
public:
    explicit TestGeneration(const char* name) : ui::Form(name) {}

    // ==== Controls ======================================================================================
    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::Label> lblPatInfo{Frame1, "lblPatInfo", 6};
    ui::Frame fraCM{*this, "fraCM"};
    ui::CheckBox chkCM{*this, "chkCM"};
    ui::TextBox txtCM{fraCM, "txtCM"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::ControlArray<ui::OptionButton> optPTB{Frame4, "optPTB", 2};
    // 0 the case type, 1 the days, 2 the member type, 3 the package list of a generation that has one.
    ui::ControlArray<ui::Frame> fraCompute{*this, "fraCompute", 4};
    ui::OptionButton optOrdinary{fraCompute(0), "optOrdinary"};
    ui::OptionButton optIntensive{fraCompute(0), "optIntensive"};
    ui::OptionButton optCatastrophic{fraCompute(0), "optCatastrophic"};
    ui::OptionButton optD{fraCompute(0), "optD"};
    ui::TextBox txtDays{fraCompute(1), "txtDays"};
    ui::UpDown UpDown{fraCompute(1), "UpDown"};
    ui::ComboBox cmbType{fraCompute(2), "cmbType"};
    ui::ControlArray<ui::OptionButton> optCataract{*this, "optCataract", 2};
    ui::Frame Frame2{*this, "Frame2"};
    ui::EditGrid geCompute{Frame2, "geCompute"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::EditGrid geDoctor{Frame3, "geDoctor"};
    ui::Label lblRVS{Frame3, "lblRVS"};
    ui::Label lblRUV{Frame3, "lblRUV"};
    ui::Label lblAmt{Frame3, "lblAmt"};
    ui::CommandButton cmdAdd{Frame3, "cmdAdd"};
    ui::TextBox txtTotalActualPF{*this, "txtTotalActualPF"};
    ui::Frame fraOperation{*this, "fraOperation"};
    ui::OptionButton optMinor{fraOperation, "optMinor"};
    ui::OptionButton optMedium{fraOperation, "optMedium"};
    ui::OptionButton optMajor{fraOperation, "optMajor"};
    ui::OptionButton optFP{*this, "optFP"};
    ui::CheckBox chkPackage{*this, "chkPackage"};
    ui::CheckBox chkRecompute{*this, "chkRecompute"};
    ui::CheckBox chkLate{*this, "chkLate"};
    ui::CheckBox chkMaximize{*this, "chkMaximize"};
    ui::CommandButton cmdRecompute{*this, "cmdRecompute"};
    ui::CommandButton cmdSlashing{*this, "cmdSlashing"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdCalc{*this, "cmdCalc"};
    ui::CommandButton cmdDistribute{*this, "cmdDistribute"};
    ui::CommandButton cmdTentative{*this, "cmdTentative"};
    ui::CommandButton cmdPrint34{*this, "cmdPrint34"};
    ui::CommandButton cmdManual{*this, "cmdManual"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // ==== State the shared parts read ==================================================================
    bool SaveCompleted = false, CloseAfterSave = true, RefreshSlashedItems = false;
    std::string SavedState, SavedCaseType, PatientHospNum, HemodialysisSessionCount, DoctorPHICExpiry;
    std::string AccreditationTold;
    bool SavedComputationLoaded = false, SavedComputationFound = false, SavedAmountsLoaded = false;
    bool IsMaximize = false, IsCataract = false;
    double LoadedActualPF[31] = {};
    double CreditMemoRoomBoard = 0, CreditMemoDrugs = 0, CreditMemoOthers = 0, CreditMemoOR = 0;
    common::CreditMemoState CreditMemo;
    double RoomBoardAmount = 0;
    rt::Money SpreadRunningTotal;
    std::string CeilingsMissingTold, ORRangeMissingTold;
    // How often the opening ran (a test sees that the one sequence ran, once per opening).
    int Openings = 0;

    // ==== What the shared parts call =====================================================================
    bool IsERCase() const { return false; }
    std::string GetCase() { return common::GetCase(self()); }
    bool CheckCompensable() { return common::CheckCompensable(lblPatInfo(3).Caption(), W::kGeneration); }
    bool CheckisDistribute() { return common::CheckisDistribute(IdNum()); }
    void ClearInsurerShares() { common::ClearInsurerShares(self()); }
    bool CaseRatesMayBeClaimed() { return common::CaseRatesMayBeClaimed(self()); }
    void ClearCaseRateCodes() { common::ClearCaseRateCodes(self()); }
    std::string GetPTB() { return common::LoadSavedPTB(*this, rt::Trim(idNum_)); }
    void ApplyButtons() { common::ApplyButtons(self()); }
    common::ButtonInputs ControlState() { return common::WindowInputs(self()); }
    common::ButtonInputs ButtonState() {
        common::ButtonInputs in = ControlState();
        in.caseRateRefused = !common::CaseRateRefusal(self(), 0, nullptr).empty();
        return in;
    }
    void cmdSave_Click() { common::SaveComputation(self()); }

    // ==== The generation's steps of the opening (common::OpenComputation calls them) =====================
    void ResetWindowState() {
        ++Openings;
        skipCreditMemoQuestion_ = true;
    }
    std::string LoadPatientHeader() {
        suite::PatientAdmission& adm = app::PatientObject().clsAdmission;
        if (adm.OpenAdmission(idNum_)) {
            lblPatInfo(0).Caption(" " + rt::Trim(adm.Patient.LastName) + ", " + rt::Trim(adm.Patient.FirstName));
            lblPatInfo(1).Caption(" " + rt::GeneralDate(adm.AdmissionDate));
            lblPatInfo(3).Caption(" " + adm.IDNumber);
            PatientHospNum = rt::Trim(adm.HospitalNumber);
            txtDays.Text("3");
        }
        return rt::Trim(lblPatInfo(W::kGeneration.NumberLabel).Caption());
    }
    void LoadSavedClassification() {
        db::Recordset rs = app::Connection().Open("Medicare..Medic_GetMemberCaseType " + db::Quote(idNum_));
        if (rs.IsEOF()) return;
        SavedCaseType = rs.Fields("CaseType").Text();
        common::SelectCaseType(self(), SavedCaseType);
    }
    void LayoutDoctors() { common::InitGridDoctor(self()); }
    void ArrangeBySettings(const std::string& /*admission*/) { ApplyButtons(); }
    void PresetLateSubmission() { common::PresetLateSubmission(self(), SavedComputationLoaded); }

protected:
    W& self() { return static_cast<W&>(*this); }
    // Run by the generation's constructor, once its own controls exist.
    void Wire() {
        common::WireComputeGrid(self());
        cmdSave.Click = [this] { cmdSave_Click(); };
        cmdManual.Click = [this] { common::OpenManualAllocation(self()); };
        chkCM.Click = [this] { common::CreditMemoClicked(self(), skipCreditMemoQuestion_); };
        common::WireLateSubmission(self());
    }

private:
    void Form_Load() override { common::OpenOrUnload(self(), closeWithoutAsking_); }

    bool closeWithoutAsking_ = false;
    bool skipCreditMemoQuestion_ = true;
};

// One package list, in the frame fraCompute(3); W is the generation.
template <class W> class OneFrameListGeneration : public TestGeneration<W> {
public:
    using TestGeneration<W>::TestGeneration;

    // The package list and its parallel lists: one case rate, no Search.
    ui::ControlArray<ui::Label> lblCaseRates{this->fraCompute(3), "lblCaseRates", 1};
    ui::TextBox txtIcdCode1{this->fraCompute(3), "txtIcdCode1"};
    ui::ControlArray<ui::ComboBox> cmbPackage{this->fraCompute(3), "cmbPackage", 1};
    ui::ControlArray<ui::ComboBox> cmbPackageID{this->fraCompute(3), "cmbPackageID", 1};
    ui::ControlArray<ui::ComboBox> cmbPackageSlashing{this->fraCompute(3), "cmbPackageSlashing", 1};
    ui::ControlArray<ui::TextBox> txtTotalPackageAmount{this->fraCompute(3), "txtTotalPackageAmount", 1};
    ui::ControlArray<ui::TextBox> txtPF{this->fraCompute(3), "txtPF", 1};
    ui::Label lblPackageAmount{this->fraCompute(3), "lblPackageAmount"};
    ui::Label lblPF{this->fraCompute(3), "lblPF"};
    int FirstProcMultiplier = 1;
    common::CaseRateLists CaseRateLists;

    void setFirstProcMultiplier(std::int16_t n) { FirstProcMultiplier = n; }
    void LoadSavedCaseRates(const std::string& admission) { common::LoadSavedCaseRates(gen(), admission); }
    // Its own step on the opening amounts: what the insurer paid when it ran (the opening computed first).
    void AfterOpeningAmounts() { InsurerAtOpening = this->Model.TotalInsurer(); }
    std::optional<rt::Money> InsurerAtOpening;

    // The one package list: the entry chosen is the case rate, priced and spread as the lists of the
    // all-case-rate windows do it.
    void cmbPackage_Click(int Index) {
        if (CaseRateLists.loading) return;
        common::AlignCaseRateCompanions(gen(), Index);
        common::TakeListedCaseRate(gen(), Index);
        if (common::AfterBenefitsDate(this->IdNum())) common::SpreadOrRestoreCaseRate(gen(), Index);
        common::TellCaseRateRefusal(gen(), Index);
        common::SelectCataractAndSecondList(gen());
    }

protected:
    // Run by the generation's constructor.
    void WireList() {
        this->Wire();
        cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
    }

private:
    W& gen() { return static_cast<W&>(*this); }
};

class frmOneFrameComputation : public OneFrameListGeneration<frmOneFrameComputation> {
public:
    static constexpr common::Generation kGeneration = TestGenerationOf(1, 3);

    frmOneFrameComputation() : OneFrameListGeneration("frmOneFrameComputation") { WireList(); }
};

// The same list in a generation whose package is its one case rate: its "Actual" column follows the
// insurer while the package is chosen, and its manual allocation leaves room and board out.
constexpr common::Generation PackageGenerationOf(common::Generation g) {
    g.ActualFollowsInsurer = true;
    g.AllocationLeavesOutRoom = true;
    return g;
}
class frmOnePackageComputation : public OneFrameListGeneration<frmOnePackageComputation> {
public:
    static constexpr common::Generation kGeneration = PackageGenerationOf(TestGenerationOf(1, 3));

    frmOnePackageComputation() : OneFrameListGeneration("frmOnePackageComputation") { WireList(); }
};

// One case-rate frame with its "Search" (fraCompute(3)): the picker chooses the one case rate; its package
// list shows the choice. The picker calls the window through CaseRatePickerHost.
class frmOneFrameSearchComputation : public TestGeneration<frmOneFrameSearchComputation>,
                                     public common::CaseRatePickerHost<frmOneFrameSearchComputation> {
public:
    static constexpr common::Generation kGeneration = TestGenerationOf(1, 3, /*search*/ true);

    frmOneFrameSearchComputation() : TestGeneration("frmOneFrameSearchComputation") {
        Wire();
        common::WireCaseRates(*this);
        cmbPackage.On(&ui::ComboBox::Click, [this](int Index) { cmbPackage_Click(Index); });
    }

    ui::ControlArray<ui::Label> lblCaseRates{fraCompute(3), "lblCaseRates", 1};
    ui::TextBox txtIcdCode1{fraCompute(3), "txtIcdCode1"};
    ui::ControlArray<ui::CommandButton> cmdLookPackage{fraCompute(3), "cmdLookPackage", 1};
    ui::ControlArray<ui::ComboBox> cmbPackage{fraCompute(3), "cmbPackage", 1};
    ui::ControlArray<ui::ComboBox> cmbPackageID{fraCompute(3), "cmbPackageID", 1};
    ui::ControlArray<ui::ComboBox> cmbPackageSlashing{fraCompute(3), "cmbPackageSlashing", 1};
    ui::ControlArray<ui::TextBox> txtTotalPackageAmount{fraCompute(3), "txtTotalPackageAmount", 1};
    ui::ControlArray<ui::TextBox> txtPF{fraCompute(3), "txtPF", 1};
    ui::Label lblPackageAmount{fraCompute(3), "lblPackageAmount"};
    ui::Label lblPF{fraCompute(3), "lblPF"};
    int FirstProcMultiplier = 1;
    common::CaseRateLists CaseRateLists;

    void setFirstProcMultiplier(std::int16_t n) { FirstProcMultiplier = n; }
    void LoadSavedCaseRates(const std::string& admission) { common::LoadSavedCaseRates(*this, admission); }
    void CheckChosenCaseRate() { common::CheckChosenCaseRate(*this); }

    void cmbPackage_Click(int Index) {
        if (CaseRateLists.loading) return;
        common::AlignCaseRateCompanions(*this, Index);
        common::TakeListedCaseRate(*this, Index);
        if (common::AfterBenefitsDate(IdNum())) common::SpreadOrRestoreCaseRate(*this, Index);
        common::TellCaseRateRefusal(*this, Index);
        common::SelectCataractAndSecondList(*this);
    }
};

// No case rates: the case type's ceilings decide the shares.
class frmNoCaseRateComputation : public TestGeneration<frmNoCaseRateComputation> {
public:
    static constexpr common::Generation kGeneration = TestGenerationOf(0, 0);

    frmNoCaseRateComputation() : TestGeneration("frmNoCaseRateComputation") { Wire(); }
};

} // namespace computetest
