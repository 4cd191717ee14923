// "A clerk's first claim" as the README tells it, on its own example 24000180 GALVEZ (pneumonia, entered
// before it was computed), typed where the clerk types: the Discharge list's key (its tab button, which
// Alt+3 presses), the first letters of her name and Enter in the search box the key left her in; computed in
// the all-case-rate window after tagging her charges ("Slashing"), "PNEU" and Enter typed into the real
// case-rate picker as it opens, saved; the Computed list's key, the name and Enter, then "Medicare Data
// Entry", which shows the computation's shares and not the charges entered before it; Claim Form 2 printed
// to PDF holds what was computed; saved, typed onto a case-rate transmittal in "&Transmittal Report",
// generated, and its eClaims file written by "Generate &XML", valid against the insurer's definition and
// carrying the case rate and the benefits as computed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <QString>

#include "EClaimsValidation.h"
#include "app/QueriesPayment.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "claims/ClaimMoney.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/tagging/frmSlashing.h"
#include "entry/EntryQtApp.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/runtime/Convert.h"
#include "platform/qt/ReportPainter.h"
#include "platform/runtime/Format.h"
#include "platform/ui/ReportViewer.h"
#include "print/ClaimForm2.h"
#include "print/frmForm2.h"
#include "print/frmView.h"
#include "print/frmViewForm2.h"
#include "rates/frmLookUp.h"
#include "support/Command.h"
#include "support/ReportText.h"
#include "support/ServerProgram.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmXML.h"

namespace clerksfirstclaim {

using eclaimstest::AttributeOf;

// The same road on the embedded demo and on a database server holding it.
class ClerksFirstClaim : public testsupport::OnBothBackends<computetest::MainWindowRoad> {
protected:
    void SetUp() override {
        OnBothBackends::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The demo hospital's settings as start-up reads them (it tags its charges in its first tagging
        // window).
        for (void (*step)() : {app::LoadPCF, app::LoadHospitalFlags, app::LoadHospitalSettings, app::GetServerDate,
                               app::LoadHospitalInfo, app::LoadBuildFileSetting, app::LoadPhaseSettings})
            step();
        print::InstallClaimForm2Windows();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        // "Print to File (PDF)", as the print dialog offers it.
        entrytest::QtApp();
        pdf = std::filesystem::temp_directory_path() / ("first-claim-" + std::to_string(::getpid()) + ".pdf");
        ui::ReportViewer::SetPrinter([this](ui::ReportViewer& v) {
            if (!v.ReportSource()) return false;
            qtui::WriteReportPdf(v.ReportSource()->Render(), QString::fromStdString(pdf.string()));
            return true;
        });
    }
    void TearDown() override {
        ui::ReportViewer::SetPrinter(nullptr);
        std::error_code ec;
        std::filesystem::remove(pdf, ec);
        std::filesystem::remove_all(xmlFolder, ec);
        print::frmView::SetProgramFolder("");
        OnBothBackends::TearDown();
    }
    // A list's key (Alt+1 .. Alt+5 press its tab button), then the search typed where the key left the
    // clerk, and Enter.
    void FindByKeys(ui::CommandButton& listKey, int tab, const std::string& typed) {
        ASSERT_TRUE(listKey.UserClick());
        ASSERT_EQ(Main().ssTabMed.Tab(), tab);
        ASSERT_EQ(Main().ActiveControl(), &Main().txtSearch(tab)) << "the list key leaves the clerk in its search box";
        Main().Type(typed + "\r");
        EXPECT_EQ(Main().txtSearch(tab).Text(), typed);
    }
    std::filesystem::path pdf;
    std::filesystem::path xmlFolder =
        std::filesystem::temp_directory_path() / ("first-claim-xml-" + std::to_string(::getpid()));
    // The computation's shares as stored: room and board, drugs, others, O.R.
    std::vector<rt::Money> ComputedShares() {
        auto rs = conn->Open("Select MedRoomBoard, MedDrug, MedOthers, MedOR from Medicare..tbMedActual where IDNum = "
                             "'24000180'");
        std::vector<rt::Money> v;
        if (rs.IsEOF()) return v;
        for (int i = 0; i < 4; ++i) v.push_back(rs.Fields(i).IsNull() ? rt::Money() : rs.Fields(i).ToMoney());
        return v;
    }
    static std::string Cell(rt::Money m) { return rt::Format(m, "0.00"); }
};

TEST_P(ClerksFirstClaim, GalvezIsComputedEnteredAndPrintedAsComputed) {
    // The attending doctor's accreditation runs more than a year on, whatever the day the test runs: no
    // reminder of its end when his fee is typed.
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) +
         "' WHERE DoctorID = 'D001'");
    // 1. Find the admission: the first letters of her name on the Discharge list.
    FindByKeys(Main().vkCommand3, computetest::kDischarge, "GALV");
    ASSERT_TRUE(Listed(computetest::kDischarge, 3, "24000180"));
    EXPECT_EQ(rt::Trim(Main().flexMSHSubList.TextMatrix(1, 3)), "24000180");
    ASSERT_TRUE(Main().flexMSHSubList.UserClickCell(1, 3));

    // 2. Compute it: tag the charges first, then the case rate typed into the picker, then Save.
    Compute<compute::frmMedComputationACR>("frmMedComputationACR", [&](compute::frmMedComputationACR& w) {
        EXPECT_EQ(w.IdNum(), "24000180");
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
            // The lipid profile, the admission kit and the telephone are not the insurer's.
            computetest::TagEveryLineBut(t, {"LB010", "MI001", "MI002"});
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        desk.OnModal<rates::frmLookUp>("frmLookUp", [](rates::frmLookUp& p) {
            ASSERT_EQ(p.ActiveControl(), &p.txtSearch) << "the picker opens ready for typing";
            p.Type("PNEU");
            ASSERT_EQ(p.flxPackage.TextMatrix(p.flxPackage.Row(), 1), "J18.9") << "PNEU finds the pneumonia";
            p.Type("\r");
            EXPECT_FALSE(p.IsLoaded()) << "Enter takes the case rate found";
        });
        ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
        EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
        EXPECT_EQ(w.lblPackageAmount.Caption(), "10,500.00");
        // The doctors' fees: the attending doctor is given the case rate's professional fee, typed in his
        // row's "1st Case" cell and Enter.
        ASSERT_EQ(w.txtPF(0).Text(), "4500");
        ASSERT_EQ(w.geDoctor.TextMatrix(1, 0), "D001");
        ASSERT_TRUE(w.geDoctor.UserClickCell(1, 4));
        w.Type("4500\r");
        EXPECT_EQ(w.geDoctor.TextMatrix(1, 3), "4500.00") << "his PhilHealth share is the first case's";
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    const std::vector<rt::Money> shares = ComputedShares();
    ASSERT_EQ(shares.size(), 4u) << "the computation was not saved";
    rt::Money hospital;
    for (const auto& s : shares) hospital += s;
    EXPECT_EQ(hospital, rt::CCur(std::string("10500")));
    const claims::ClaimMoney money = app::ReadClaimMoney("24000180");
    EXPECT_EQ(money.HospitalShare, hospital);

    // 3. Enter the claim: on the Computed list, "Medicare Data Entry" opens it with the computation's amounts.
    FindByKeys(Main().vkCommand4, computetest::kComputed, "GALV");
    ASSERT_TRUE(Listed(computetest::kComputed, 1, "24000180"));
    std::string form2;
    bool opened = false;
    desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
        opened = true;
        EXPECT_EQ(w.IdNum(), "24000180");
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(w.geCharges.TextMatrix(r, 2), Cell(shares[r - 1])) << "hospital claim, row " << r;
        EXPECT_EQ(w.geCharges.TextMatrix(6, 2), Cell(hospital)) << "the hospital claim is what was computed";
        EXPECT_NE(w.geCharges.TextMatrix(6, 3), "0.00") << "the patient pays the rest of the charges";

        // 4. Print Form 2 to PDF from its preview: the benefit printed is what was computed, never the
        // charges.
        desk.OnModal<print::frmViewForm2>("frmViewForm2", [&](print::frmViewForm2& v) {
            ASSERT_NE(print::Form2State().Form2Report, nullptr);
            form2 = testsupport::PageText(print::Form2State().Form2Report->Render());
            (void)v.CRViewer1.UserPrintButton(); // the window prints the sheet itself, then closes
            EXPECT_FALSE(v.IsLoaded()) << "a printed sheet closes its preview";
            if (v.IsLoaded()) v.Unload();
        });
        ASSERT_TRUE(w.cmdPrintClaim.UserClick());
        if (w.fraPrint.Visible()) {
            ASSERT_TRUE(w.cmdPrint.UserClick());
        }
        // Saved as it stands: the stay's disposition and accommodation as the window shows them.
        ASSERT_TRUE(w.cmdSave.UserClick());
        w.CloseWithoutAsking = true;
        if (w.IsLoaded()) w.Unload();
    });
    ASSERT_TRUE(Main().mnuMedicareDataEntry.Enabled());
    ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
    ASSERT_TRUE(opened);
    ASSERT_FALSE(form2.empty()) << "Claim Form 2 was not printed";
    // The charges as entered (15,540.00) are the institution's fees; the benefit beside them is what was
    // computed, not the charges.
    EXPECT_NE(form2.find("Total Health Care Institution Fees\n15,540.00\n" +
                         rt::Format(hospital, "###,###,##0.00") + "\n"),
              std::string::npos)
        << form2;
    // The PDF printed holds the patient and the same amounts.
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "Claim Form 2 was not printed to PDF";
    const std::string printed = testsupport::PdfText(pdf, false);
    for (const std::string& shown : {std::string("GALVEZ"), std::string("ROSARIO"), std::string("15,540.00"),
                                      rt::Format(hospital, "###,###,##0.00")})
        EXPECT_NE(printed.find(shown), std::string::npos) << shown << " is not on the printed form\n" << printed;
    // The claim as stored after the print is the computation's.
    EXPECT_EQ(Scalar("select HospitalClaimRoomBoard + HospitalClaimDrug + HospitalClaimOthers + HospitalClaimOR + "
                     "HospitalClaimOutside from Medicare..tbMedClaim where IDNum = '24000180'"),
              "10500");
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // 5. Transmit it: "&Transmittal Report", the day, SSS, "Case Rate", the admission number typed and Enter,
    // then "&Generate Transmittal Report" gives it its number.
    std::string xml;
    transmittaltest::TransmittalReport(Main(), desk, [&](transmittal::frmTransmittalReport& t) {
        ASSERT_TRUE(t.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 6, 20)));
        ASSERT_TRUE(t.cmbType.UserSelect(0));
        ASSERT_TRUE(t.optTransType(2).UserClick());
        t.txtAdmNum.SetFocus();
        t.Type("24000180\r");
        bool letter = false;
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            letter = true;
            v.Unload();
        });
        t.cmdGenerate.UserClick();
        EXPECT_TRUE(letter) << "the transmittal letter was not shown";
        // 6. Its eClaims file: "Generate &XML", then "GENERATE XML" writes it beside the program.
        std::filesystem::create_directories(xmlFolder);
        print::frmView::SetProgramFolder(xmlFolder.string());
        desk.OnModal<transmittal::frmXML>("frmXML", [&](transmittal::frmXML& x) {
            const std::string file =
                (xmlFolder / ("XMLH13012345240620" + x.TransmittalNum + ".xml")).lexically_normal().string();
            desk.ExpectMsgBox("Record Saved !!!     \n" + file, ui::vbOK, "Transmittal Report");
            EXPECT_TRUE(x.cmdGenerateXML.UserClick());
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            xml = text.str();
            x.Command1.UserClick();
        });
        ASSERT_TRUE(t.cmdGenerateXML.UserClick());
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_NE(Scalar("select isnull(TransmittalNum, '') from Medicare..tbMedPatient where IDNum = '24000180'"), "");
    ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
    EXPECT_EQ(eclaimstest::Validate(xml), "");
    // The file carries what was computed: the pneumonia case rate, the hospital's share and the doctors'.
    EXPECT_EQ(AttributeOf(xml, "CASERATE", "pCaseRateCode"), "101");
    EXPECT_EQ(AttributeOf(xml, "CASERATE", "pICDCode"), "J18.9");
    EXPECT_EQ(AttributeOf(xml, "CASERATE", "pCaseRateAmount"), "15000.00");
    EXPECT_EQ(AttributeOf(xml, "CASERATE", "pCaseRateCode", 1), "") << "no second case rate was chosen";
    EXPECT_EQ(AttributeOf(xml, "HCIFEES", "pPhilhealthBenefit"), rt::Format(hospital, "0.00"));
    EXPECT_EQ(AttributeOf(xml, "HCIFEES", "pTotalActualCharges"), "15540.00");
    const std::string doctors =
        Scalar("select sum(MedicarePF) from Medicare..tbMedDoctors where IDNum = '24000180'");
    EXPECT_EQ(AttributeOf(xml, "PROFFEES", "pPhilhealthBenefit"), rt::Format(rt::CCur(doctors), "0.00"));
    EXPECT_EQ(hospital + rt::CCur(doctors), rt::CCur(std::string("15000"))) << "the case rate, all of it";
    EXPECT_EQ(AttributeOf(xml, "PROFESSIONALS", "pDoctorAccreCode"), "1100-0123456-7");
}

INSTANTIATE_TEST_SUITE_P(Backends, ClerksFirstClaim, dbtest::Backends(), dbtest::BackendName);

} // namespace clerksfirstclaim
