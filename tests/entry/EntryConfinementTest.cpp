// The confinement details, the consent and the footer remark of a claim: each field typed into the window,
// saved with the Save button and shown again by a fresh opening; what the opening makes of stored rows the
// window did not write; the save's one transaction around them; and the small loaders of the claim header.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;
using rt::DateTime;

// The demo's saved in-patient claim of PEÑARANDA (hospital number 000102), discharged, no confinement record.
using entrytest::kSavedClaim;

// What the claim's rows hold, read straight from the engine (SQLite text, flags as 1 and 0).
std::string Confinement(const std::string& columns) {
    return "SELECT " + columns + " FROM tbMedConfinementInfo WHERE idnum = '24000098'";
}
std::string Computation(const std::string& columns) {
    return "SELECT " + columns + " FROM tbMedActual WHERE IDNum = '24000098'";
}
std::string Header(const std::string& columns) {
    return "SELECT " + columns + " FROM tbMedPatient WHERE IDNum = '24000098'";
}
std::string Day(const std::string& column) {
    return "strftime('%m/%d/%Y', " + column + ")";
}
std::string Shown(const ui::DatePicker& picker) {
    return rt::Format(picker.Value(), "mm/dd/yyyy");
}
std::string Ticks(const ui::ControlArray<ui::CheckBox>& boxes, int count) {
    std::string v;
    for (int i = 0; i < count; ++i)
        v += std::to_string(boxes(i).Value());
    return v;
}
int Selected(const ui::ControlArray<ui::OptionButton>& options, int count) {
    for (int i = 0; i < count; ++i)
        if (options(i).Value()) return i;
    return -1;
}

class EntryConfinement : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        // The claim's computation row, which keeps who paid the outside purchases.
        Seed("INSERT INTO tbMedActual (IDNum) VALUES ('24000098')");
    }

    std::string Stored(const std::string& sql) {
        auto rs = conn->engine().Query(sql);
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return "";
        return rs.Fields(0).Text();
    }

    // Presses Save (the window closes when everything went through) and opens the claim afresh.
    frmEntryACR& SaveAndReopen(frmEntryACR& w) {
        EXPECT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.IsLoaded()) << "the save did not go through";
        return OpenOn(kSavedClaim);
    }
};

// ---- Each field, saved and shown again -------------------------------------------------------------------

struct FieldCase {
    const char* name;
    std::function<void(frmEntryACR&)> type;         // what the clerk does
    std::string query;                              // the stored value
    std::string stored;                             // what it holds after the save
    std::function<std::string(frmEntryACR&)> shown; // what a fresh opening shows
    std::string expected;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedField : public EntryConfinement, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(SavedField, IsStoredAndShownAgain) {
    const FieldCase& c = GetParam();
    frmEntryACR& w = OpenOn(kSavedClaim);
    c.type(w);
    frmEntryACR& again = SaveAndReopen(w);
    EXPECT_EQ(Stored(c.query), c.stored);
    EXPECT_EQ(c.shown(again), c.expected);
}

void Referral(frmEntryACR& w) {
    w.txtReferringHCI.Text("PHILIPPINE GENERAL HOSPITAL");
    w.txtReferringHCIAddress.Text("TAFT AVE., MANILA");
    w.txtReferralReason.Text("  NO ICU BED  ");
}

INSTANTIATE_TEST_SUITE_P(
    Confinement, SavedField,
    ::testing::Values(
        FieldCase{
            "ReferredYes",
            [](frmEntryACR& w) {
                w.optReferred(0).Value(true);
                w.txtReferredIHCPAccreCode.Text("H12345678");
                w.txtReferredHCIName.Text("ST. JUDE'S CLINIC, SAMPALOC");
            },
            Confinement("isPatientReferred || '/' || pReferredIHCPAccreCode || '/' || ReferredByHCIName"),
            "1/H12345678/ST. JUDE'S CLINIC, SAMPALOC",
            [](frmEntryACR& w) {
                return std::to_string(Selected(w.optReferred, 2)) + "/" +
                       std::to_string(w.txtReferredIHCPAccreCode.Enabled()) + "/" +
                       w.txtReferredIHCPAccreCode.Text() + "/" + w.txtReferredHCIName.Text();
            },
            "0/1/H12345678/ST. JUDE'S CLINIC, SAMPALOC"},
        FieldCase{"ReferredNo", [](frmEntryACR& w) { w.optReferred(1).Value(true); },
                  Confinement("isPatientReferred"), "False",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optReferred, 2)); }, "1"},
        FieldCase{
            "TransferredWithItsReferral",
            [](frmEntryACR& w) {
                w.optDisposition(5).Value(true);
                Referral(w);
            },
            Confinement("PatientDisposition || '/' || NameOfReferralHCI || '/' || ReferralAddress || '/' || "
                        "ReferralReason"),
            "T/PHILIPPINE GENERAL HOSPITAL/TAFT AVE., MANILA/  NO ICU BED  ",
            [](frmEntryACR& w) {
                return std::to_string(Selected(w.optDisposition, 6)) + "/" + w.txtReferringHCI.Text() + "/" +
                       w.txtReferringHCIAddress.Text() + "/" + w.txtReferralReason.Text() + "/" +
                       std::to_string(w.txtReferralReason.Locked());
            },
            "5/PHILIPPINE GENERAL HOSPITAL/TAFT AVE., MANILA/  NO ICU BED  /0"},
        // The receiving facility's accreditation code, which the eClaims file needs for a transfer, is typed
        // with the rest of the referral and unlocked with it.
        FieldCase{
            "TransferredWithTheReceivingFacilitysCode",
            [](frmEntryACR& w) {
                w.optDisposition(5).UserClick();
                Referral(w);
                w.txtReferralIHCPAccreCode.Text("H93004567");
            },
            Confinement("PatientDisposition || '/' || ReferralIHCPAccreCode"), "T/H93004567",
            [](frmEntryACR& w) {
                return w.lblReferralIHCPAccreCode.Caption() + "/" + w.txtReferralIHCPAccreCode.Text() + "/" +
                       std::to_string(w.txtReferralIHCPAccreCode.Locked());
            },
            "Accreditation Code : /H93004567/0"},
        FieldCase{"ZBenefitWithItsPreAuthorizationDate",
                  [](frmEntryACR& w) {
                      w.txtZBenefit.Text("Z0011");
                      w.txtZBPPreAuthDate.Text("2/20/2024");
                  },
                  Confinement("ZBPCode || '/' || " + Day("ZBPPreAuthDate")), "Z0011/02/20/2024",
                  [](frmEntryACR& w) {
                      return w.lblZBPPreAuthDate.Caption() + "/" + w.txtZBenefit.Text() + "/" +
                             w.txtZBPPreAuthDate.Text();
                  },
                  "Pre-Authorization Date : /Z0011/02/20/2024"},
        FieldCase{"NoPreAuthorizationDateStoresNone", [](frmEntryACR& w) { w.txtZBPPreAuthDate.Text("  "); },
                  Confinement("ifnull(ZBPPreAuthDate, 'none')"), "none",
                  [](frmEntryACR& w) { return w.txtZBPPreAuthDate.Text(); }, ""},
        FieldCase{"NoDispositionIsStoredAsNoneAndOpensAsImproved",
                  [](frmEntryACR& w) {
                      for (int i = 0; i <= 5; ++i)
                          w.optDisposition(i).Value(false);
                  },
                  Confinement("PatientDisposition"), "",
                  [](frmEntryACR& w) {
                      return std::to_string(Selected(w.optDisposition, 6)) + "/" +
                             std::to_string(w.txtReferringHCI.Locked());
                  },
                  "0/1"},
        FieldCase{"NoReferralAnswerIsNo",
                  [](frmEntryACR& w) {
                      w.optReferred(0).Value(false);
                      w.optReferred(1).Value(false);
                  },
                  Confinement("isPatientReferred"), "False",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optReferred, 2)); }, "1"},
        FieldCase{"Recovered", [](frmEntryACR& w) { w.optDisposition(1).Value(true); },
                  Confinement("PatientDisposition"), "R",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optDisposition, 6)); }, "1"},
        FieldCase{"AgainstAdvice", [](frmEntryACR& w) { w.optDisposition(2).Value(true); },
                  Confinement("PatientDisposition"), "H",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optDisposition, 6)); }, "2"},
        FieldCase{"Absconded", [](frmEntryACR& w) { w.optDisposition(3).Value(true); },
                  Confinement("PatientDisposition"), "A",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optDisposition, 6)); }, "3"},
        FieldCase{"Expired", [](frmEntryACR& w) { w.optDisposition(4).Value(true); },
                  Confinement("PatientDisposition"), "E",
                  [](frmEntryACR& w) {
                      return std::to_string(Selected(w.optDisposition, 6)) + "/" +
                             std::to_string(app::Shared().PatientExpired);
                  },
                  "4/1"},
        FieldCase{"Private", [](frmEntryACR& w) { w.optAccomodation(0).Value(true); },
                  Confinement("AccomodationType"), "P",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optAccomodation, 2)); }, "0"},
        FieldCase{"NonPrivate", [](frmEntryACR& w) { w.optAccomodation(1).Value(true); },
                  Confinement("AccomodationType"), "N",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optAccomodation, 2)); }, "1"},
        FieldCase{"Chemotherapy",
                  [](frmEntryACR& w) {
                      w.chkProcedure(6).Value(ui::vbChecked);
                      w.txtProcedures(6).Text("03/01/2024, 03/08/2024");
                  },
                  Confinement("isChemoProcedure || '/' || ChemoProcedureDates || '/' || isHemoProcedure"),
                  "1/03/01/2024, 03/08/2024/0",
                  [](frmEntryACR& w) {
                      return Ticks(w.chkProcedure, 9) + "/" + w.txtProcedures(6).Text() + "/" +
                             std::to_string(w.txtProcedures(6).Locked());
                  },
                  "000000100/03/01/2024, 03/08/2024/0"},
        FieldCase{"RadiotherapyIMRT",
                  [](frmEntryACR& w) {
                      w.chkProcedure(8).Value(ui::vbChecked);
                      w.txtProcedures(8).Text("02/11/2024");
                  },
                  Confinement("isIMRTProcedure || '/' || IMRTProcedureDates"), "1/02/11/2024",
                  [](frmEntryACR& w) { return Ticks(w.chkProcedure, 9) + "/" + w.txtProcedures(8).Text(); },
                  "000000001/02/11/2024"},
        FieldCase{"ZBenefit", [](frmEntryACR& w) { w.txtZBenefit.Text("Z0011"); }, Confinement("ZBPCode"),
                  "Z0011", [](frmEntryACR& w) { return w.txtZBenefit.Text(); }, "Z0011"},
        FieldCase{"AnimalBiteDays",
                  [](frmEntryACR& w) {
                      for (int i = 0; i <= 4; ++i)
                          w.dpABPackage(i).Value(DateTime::FromParts(2024, 2, 10 + i));
                  },
                  Confinement(Day("ABPackageDayZero") + " || ' ' || " + Day("ABPackageDayThree") +
                              " || ' ' || " + Day("ABPackageDaySeven") + " || ' ' || " + Day("ABPackageRIG") +
                              " || ' ' || " + Day("ABPackageOthers")),
                  "02/10/2024 02/11/2024 02/12/2024 02/13/2024 02/14/2024",
                  [](frmEntryACR& w) {
                      std::string v;
                      for (int i = 0; i <= 4; ++i)
                          v += (i ? " " : "") + Shown(w.dpABPackage(i));
                      return v;
                  },
                  "02/10/2024 02/11/2024 02/12/2024 02/13/2024 02/14/2024"},
        FieldCase{
            "MCPDatesAndValue",
            [](frmEntryACR& w) {
                for (int i = 0; i <= 3; ++i)
                    w.dpMCPPackage(i).Value(DateTime::FromParts(2023, 9 + i, 5));
                w.txtMCP.Text("  MCP-77  ");
            },
            Confinement(Day("MCPPackageFirst") + " || ' ' || " + Day("MCPPackageFourth") + " || ' ' || MCP"),
            "09/05/2023 12/05/2023 MCP-77",
            [](frmEntryACR& w) {
                return Shown(w.dpMCPPackage(0)) + " " + Shown(w.dpMCPPackage(1)) + " " +
                       Shown(w.dpMCPPackage(2)) + " " + Shown(w.dpMCPPackage(3)) + " " + w.txtMCP.Text();
            },
            "09/05/2023 10/05/2023 11/05/2023 12/05/2023 MCP-77"},
        FieldCase{"HepatitisBAlone", [](frmEntryACR& w) { w.chkEssentialNBCare(8).Value(ui::vbChecked); },
                  Confinement("ENewbornCareIDON || ENewbornCareEStSC || ENewbornCareTCC || ENewbornCareEP || "
                              "ENewbornCareWotN || ENewbornCareVkA || ENewbornCareBCGV || "
                              "ENewbornCareNsoMBfEBFI || ENewbornCareHepaB || '/' || NewbornCarePackge"),
                  "000000001/ABC", [](frmEntryACR& w) { return Ticks(w.chkEssentialNBCare, 9); },
                  "000000001"},
        FieldCase{
            "EssentialCareWithoutBCG",
            [](frmEntryACR& w) {
                w.chkNewbornCP(0).Value(ui::vbChecked);
                w.chkEssentialNBCare(6).Value(ui::vbUnchecked);
            },
            Confinement("ENewbornCareBCGV || '/' || ENewbornCareHepaB || '/' || NewbornCarePackge"),
            "0/1/EBC",
            [](frmEntryACR& w) { return Ticks(w.chkNewbornCP, 3) + "/" + Ticks(w.chkEssentialNBCare, 9); },
            "100/111111011"},
        FieldCase{
            "ScreeningAndHearingTests",
            [](frmEntryACR& w) {
                w.chkNewbornCP(1).Value(ui::vbChecked);
                w.chkNewbornCP(2).Value(ui::vbChecked);
                w.txtFilterCardNo.Text("FC-2024-118");
                w.txtNHSRegCardNo.Text("NHS-0042");
                w.chkNHSTRightEarP.Value(ui::vbChecked);
                w.chkNHSTLeftEarR.Value(ui::vbChecked);
            },
            Confinement(
                "NewbornCarePackge || '/' || NCPFilterCardNo || '/' || "
                "NewbornHearingScreeningRegistryCardNo || '/' || NewbornHearingScreeningTestRightEar || "
                "NewbornHearingScreeningTestLeftEar"),
            "ANH/FC-2024-118/NHS-0042/PR",
            [](frmEntryACR& w) {
                return Ticks(w.chkNewbornCP, 3) + "/" + w.txtFilterCardNo.Text() + "/" +
                       w.txtNHSRegCardNo.Text() + "/" + std::to_string(w.chkNHSTRightEarP.Value()) +
                       std::to_string(w.chkNHSTRightEarR.Value()) +
                       std::to_string(w.chkNHSTLeftEarP.Value()) + std::to_string(w.chkNHSTLeftEarR.Value());
            },
            "011/FC-2024-118/NHS-0042/1001"},
        FieldCase{"OlderHearingTestBox", [](frmEntryACR& w) { w.chkNewBornHearingTest.Value(ui::vbChecked); },
                  Confinement("isNewBornCareHearingTest"), "True",
                  [](frmEntryACR& w) { return std::to_string(w.chkNewBornHearingTest.Value()); }, "1"},
        FieldCase{"TBDotsMaintenance",
                  [](frmEntryACR& w) {
                      w.optTBDots(1).Value(true);
                      w.txtNTPCardNo.Text("NTP-2024-0042");
                  },
                  Confinement("TBDotsPackge || '/' || NTPCardNo"), "M/NTP-2024-0042",
                  [](frmEntryACR& w) {
                      return std::to_string(Selected(w.optTBDots, 2)) + "/" + w.txtNTPCardNo.Text() + "/" +
                             std::to_string(w.txtNTPCardNo.Enabled());
                  },
                  "1/NTP-2024-0042/1"},
        FieldCase{"NoTBDotsPhase", [](frmEntryACR&) {}, Confinement("TBDotsPackge"), "",
                  [](frmEntryACR& w) { return std::to_string(Selected(w.optTBDots, 2)); }, "-1"},
        FieldCase{"HIVLaboratoryNumber", [](frmEntryACR& w) { w.txtLaboratoryNumber.Text("LAB-5521"); },
                  Confinement("LaboratoryNumber"), "LAB-5521",
                  [](frmEntryACR& w) { return w.txtLaboratoryNumber.Text(); }, "LAB-5521"},
        FieldCase{"LastMenstrualPeriod",
                  [](frmEntryACR& w) { w.dpLMP.Value(DateTime::FromParts(2023, 5, 17)); },
                  Confinement(Day("LMPPackage")), "05/17/2023", [](frmEntryACR& w) { return Shown(w.dpLMP); },
                  "05/17/2023"},
        FieldCase{"Cataract",
                  [](frmEntryACR& w) {
                      w.txtCataract(0).Text("PA-3391");
                      w.txtCataract(1).Text("L-STK-01");
                      w.dtpCataractExpiryDate(0).Value(DateTime::FromParts(2026, 1, 31));
                      w.txtCataract(2).Text("R-STK-02");
                      w.dtpCataractExpiryDate(1).Value(DateTime::FromParts(2026, 6, 30));
                  },
                  Confinement("CataractPreAuth || ' ' || LeftEyeIOLStickerNumber || ' ' || " +
                              Day("LeftEyeIOLExpiryDate") + " || ' ' || RightEyeIOLStickerNumber || ' ' || " +
                              Day("RightEyeIOLExpiryDate")),
                  "PA-3391 L-STK-01 01/31/2026 R-STK-02 06/30/2026",
                  [](frmEntryACR& w) {
                      return w.txtCataract(0).Text() + " " + w.txtCataract(1).Text() + " " +
                             Shown(w.dtpCataractExpiryDate(0)) + " " + w.txtCataract(2).Text() + " " +
                             Shown(w.dtpCataractExpiryDate(1));
                  },
                  "PA-3391 L-STK-01 01/31/2026 R-STK-02 06/30/2026"},
        FieldCase{"PaidByMemberAndOthers",
                  [](frmEntryACR& w) {
                      w.optPaidBy(0).Value(ui::vbChecked);
                      w.optPaidBy(2).Value(ui::vbChecked);
                      w.optDocPaidBy(1).Value(ui::vbChecked);
                  },
                  Computation("PaidBy || '/' || DocPaidBy"), "MBO/AHC",
                  [](frmEntryACR& w) { return Ticks(w.optPaidBy, 3) + "/" + Ticks(w.optDocPaidBy, 3); },
                  "101/010"},
        FieldCase{"OutsidePurchases",
                  [](frmEntryACR& w) {
                      w.txtTotalDrugs.Text("2,500.50");
                      w.txtTotalLab.Text("");
                  },
                  Computation("DrugsOutside || '/' || LabOutside"), "2500.5/0",
                  [](frmEntryACR& w) { return w.txtTotalDrugs.Text() + "/" + w.txtTotalLab.Text(); },
                  "2,500.50/0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The consent, saved and shown again
// --------------------------------------------------------------------

struct ConsentCase {
    const char* name;
    int relationship, reason, thumbmark; // the option chosen in each group; -1 none
    std::string stored;                  // AprRelCode/AprRelDesc/AprReasonCode/AprReasonDesc/AprThumbmarkedBy
    std::string shown;                   // the groups' selections, then both description boxes (enabled:text)
};

void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedConsent : public EntryConfinement, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(SavedConsent, IsStoredAndShownAgain) {
    const ConsentCase& c = GetParam();
    frmEntryACR& w = OpenOn(kSavedClaim);
    if (c.relationship >= 0) w.optRepresentativeRel(c.relationship).Value(true);
    if (c.reason >= 0) w.optResonForSigning(c.reason).Value(true);
    if (c.thumbmark >= 0) w.optThumbMark(c.thumbmark).Value(true);
    w.txtRelationshipDescription.Text("COUSIN'S WIFE");
    w.txtReasonforSigning.Text("ON MECHANICAL VENTILATOR");
    w.dtpConsentDateSigned.Value(DateTime::FromParts(2024, 2, 14));
    frmEntryACR& again = SaveAndReopen(w);
    EXPECT_EQ(
        Stored(Header("AprRelCode || '/' || AprRelDesc || '/' || AprReasonCode || '/' || AprReasonDesc || "
                      "'/' || AprThumbmarkedBy")),
        c.stored);
    EXPECT_EQ(Stored(Header(Day("AprDateSigned"))), "02/14/2024");
    EXPECT_EQ(Shown(again.dtpConsentDateSigned), "02/14/2024");
    auto box = [](const ui::TextBox& b) { return std::to_string(b.Enabled()) + ":" + b.Text(); };
    EXPECT_EQ(std::to_string(Selected(again.optRepresentativeRel, 6)) + " " +
                  std::to_string(Selected(again.optResonForSigning, 3)) + " " +
                  std::to_string(Selected(again.optThumbMark, 3)) + " " +
                  box(again.txtRelationshipDescription) + " " + box(again.txtReasonforSigning),
              c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Consent, SavedConsent,
    ::testing::Values(
        ConsentCase{"OthersWithTheirDescriptions", 4, 1, 1, "O/COUSIN'S WIFE/O/ON MECHANICAL VENTILATOR/R",
                    "4 1 1 1:COUSIN'S WIFE 1:ON MECHANICAL VENTILATOR"},
        ConsentCase{"SpouseForAnIncapacitatedPatient", 0, 0, 0,
                    "S/COUSIN'S WIFE/I/ON MECHANICAL VENTILATOR/P", "0 0 0 0: 0:"},
        ConsentCase{"SiblingIsStoredAsI", 3, 2, 2, "I/COUSIN'S WIFE//ON MECHANICAL VENTILATOR/",
                    "3 2 2 0: 0:"},
        ConsentCase{"ChildAndParent", 1, -1, -1, "C/COUSIN'S WIFE//ON MECHANICAL VENTILATOR/", "1 2 2 0: 0:"},
        ConsentCase{"ParentWithNothingElse", 2, -1, -1, "P/COUSIN'S WIFE//ON MECHANICAL VENTILATOR/",
                    "2 2 2 0: 0:"},
        ConsentCase{"NotApplicableKeepsTheTypedTextUnshown", 5, 2, 2,
                    "/COUSIN'S WIFE//ON MECHANICAL VENTILATOR/", "5 2 2 0: 0:"}),
    [](const auto& info) { return std::string(info.param.name); });

// The signer and the representative's name are shown, never written by this window.
TEST_F(EntryConfinement, TheSignerAndTheRepresentativeAreShownLockedAndKept) {
    Seed("UPDATE tbMedPatient SET APRSignedBy = 'R', APRAuthRep = 'PEÑARANDA, ROBERTO C.' WHERE IDNum = "
         "'24000098'");
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_TRUE(w.OptConsentSB(1).Value());
    EXPECT_FALSE(w.OptConsentSB(0).Value());
    EXPECT_EQ(w.txtConsentARName.Text(), "PEÑARANDA, ROBERTO C.");
    EXPECT_FALSE(w.txtConsentARName.Enabled());
    EXPECT_FALSE(w.OptConsentSB(0).Enabled());
    EXPECT_FALSE(w.OptConsentSB(1).Enabled());
    w.txtConsentARName.Text("SOMEONE ELSE");
    frmEntryACR& again = SaveAndReopen(w);
    EXPECT_EQ(Stored(Header("APRSignedBy || '/' || APRAuthRep")), "R/PEÑARANDA, ROBERTO C.");
    EXPECT_EQ(again.txtConsentARName.Text(), "PEÑARANDA, ROBERTO C.");
}

TEST_F(EntryConfinement, EmptyConsentColumnsShowTodayAndNotApplicable) {
    Seed("UPDATE tbMedPatient SET AprDateSigned = NULL, AprRelCode = NULL, AprReasonCode = NULL, "
         "AprThumbmarkedBy = NULL, APRSignedBy = NULL, APRAuthRep = NULL WHERE IDNum = '24000098'");
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_EQ(Shown(w.dtpConsentDateSigned), rt::Format(rt::Now(), "mm/dd/yyyy"));
    EXPECT_TRUE(w.optRepresentativeRel(5).Value());
    EXPECT_TRUE(w.optResonForSigning(2).Value());
    EXPECT_TRUE(w.optThumbMark(2).Value());
    EXPECT_EQ(Selected(w.OptConsentSB, 2), -1);
    EXPECT_EQ(w.txtConsentARName.Text(), "");
}

// ---- The footer remark ----------------------------------------------------------------------------------

TEST_F(EntryConfinement, TheFooterRemarkIsStoredTrimmedAndAnEmptiedBoxStoresNone) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_EQ(w.txtFooter.Text(), "") << "no remark stored yet";
    w.txtFooter.Text("  PAID BY D'ORO TRADING, PEÑAFRANCIA BRANCH  ");
    frmEntryACR& again = SaveAndReopen(w);
    EXPECT_EQ(Scalar("select Remarks from Medicare..tbMedFooterRemarks where IDNum = '24000098'"),
              "PAID BY D'ORO TRADING, PEÑAFRANCIA BRANCH");
    EXPECT_EQ(again.txtFooter.Text(), "PAID BY D'ORO TRADING, PEÑAFRANCIA BRANCH");
    EXPECT_EQ(again.GetFooterRemarks("  24000098  "), "PAID BY D'ORO TRADING, PEÑAFRANCIA BRANCH");
    Seed("UPDATE tbMedFooterRemarks SET Remarks = NULL WHERE IDNum = '24000098'");
    EXPECT_EQ(again.GetFooterRemarks("24000098"), "") << "a null remark reads as none";

    again.txtFooter.Text("   ");
    frmEntryACR& third = SaveAndReopen(again);
    EXPECT_EQ(third.txtFooter.Text(), "");
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedFooterRemarks where IDNum = '24000098'"), "1");
}

TEST_F(EntryConfinement, ASavedClaimShowsItsStoredRemarkAndConsent) {
    frmEntryACR& w = OpenOn("24000530B");
    EXPECT_EQ(w.txtFooter.Text(), "CONSENT SIGNED BY THE SPOUSE: PATIENT ON DIALYSIS");
    EXPECT_TRUE(w.optRepresentativeRel(0).Value());
    EXPECT_TRUE(w.optResonForSigning(0).Value());
    EXPECT_TRUE(w.optThumbMark(1).Value());
    EXPECT_TRUE(w.OptConsentSB(1).Value());
    EXPECT_EQ(w.txtConsentARName.Text(), "LOPEZ, CARMELITA R.");
    EXPECT_EQ(Shown(w.dtpConsentDateSigned), "03/04/2024");
}

TEST_F(EntryConfinement, TheDirectFilersReferralAndTransfusionAreShown) {
    frmEntryACR& w = OpenOn("24000001D");
    EXPECT_TRUE(w.optReferred(0).Value());
    EXPECT_TRUE(w.txtReferredIHCPAccreCode.Enabled());
    EXPECT_EQ(w.txtReferredIHCPAccreCode.Text(), "H91001234");
    EXPECT_EQ(w.txtReferredHCIName.Text(), "STA. CRUZ RURAL HEALTH UNIT, MANILA");
    EXPECT_TRUE(w.optDisposition(0).Value());
    EXPECT_EQ(Ticks(w.chkProcedure, 9), "000010000");
    EXPECT_EQ(w.txtProcedures(4).Text(), "01/04/2024, 01/05/2024");
    EXPECT_FALSE(w.txtProcedures(4).Locked());
}

// ---- One transaction: a refused write keeps the earlier record
// ----------------------------------------------

struct FailingStatement {
    const char* name;
    const char* trigger; // makes one statement of the save fail
};

void PrintTo(const FailingStatement& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSecondSave : public EntryConfinement, public ::testing::WithParamInterface<FailingStatement> {};

TEST_P(RefusedSecondSave, LeavesTheEarlierRecordsAsTheyWere) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.optDisposition(4).Value(true);
    w.txtZBenefit.Text("Z0011");
    w.txtMCP.Text("MCP-1");
    w.optPaidBy(0).Value(ui::vbChecked);
    w.txtTotalDrugs.Text("100");
    w.optRepresentativeRel(0).Value(true);
    w.dtpConsentDateSigned.Value(DateTime::FromParts(2024, 2, 14));
    w.txtFooter.Text("FIRST REMARK");
    frmEntryACR& again = SaveAndReopen(w);
    const std::string record = Stored(Confinement("PatientDisposition || ZBPCode || MCP")) +
                               Stored(Computation("PaidBy || DrugsOutside")) +
                               Stored(Header("AprRelCode || " + Day("AprDateSigned")));
    ASSERT_EQ(record, "EZ0011MCP-1MBC100S02/14/2024");

    again.optDisposition(1).Value(true);
    again.txtZBenefit.Text("Z0022");
    again.txtMCP.Text("MCP-2");
    again.optPaidBy(1).Value(ui::vbChecked);
    again.txtTotalDrugs.Text("200");
    again.optRepresentativeRel(2).Value(true);
    again.dtpConsentDateSigned.Value(DateTime::FromParts(2024, 2, 15));
    again.txtFooter.Text("SECOND REMARK");
    Seed(GetParam().trigger);
    desk.ExpectMsgBox("ERROR : refused by the test", ui::vbOK);
    EXPECT_TRUE(again.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(again.IsLoaded()) << "the window stays with what was typed";
    EXPECT_EQ(again.txtZBenefit.Text(), "Z0022");
    EXPECT_EQ(Stored(Confinement("PatientDisposition || ZBPCode || MCP")) +
                  Stored(Computation("PaidBy || DrugsOutside")) +
                  Stored(Header("AprRelCode || " + Day("AprDateSigned"))),
              record);
    EXPECT_EQ(Scalar("select Remarks from Medicare..tbMedFooterRemarks where IDNum = '24000098'"),
              "FIRST REMARK");
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedConfinementInfo where idnum = '24000098'"), "1");
    EXPECT_FALSE(conn->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Save, RefusedSecondSave,
    ::testing::Values(FailingStatement{"TheConfinementRecordsLastUpdate",
                                       "CREATE TRIGGER refuse BEFORE UPDATE OF MCP ON tbMedConfinementInfo "
                                       "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"},
                      FailingStatement{"TheAuditRowAfterIt",
                                       "CREATE TRIGGER refuse BEFORE INSERT ON tbMedLogs "
                                       "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"}),
    [](const auto& info) { return std::string(info.param.name); });

// The confinement writer on its own (the print action runs it without the save's entry checks).
TEST_F(EntryConfinement, AnOutsideAmountThatIsNoAmountStopsTheWriteBeforeItsFirstStatement) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtTotalDrugs.Text("1,5OO.00");
    w.txtZBenefit.Text("Z0011");
    try {
        w.SaveConfinementInfo();
        ADD_FAILURE() << "the write went on";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Total cost of purchase/s for drugs/medicines and/or medical supplies: "
                  "\"1,5OO.00\" is not an amount.");
    }
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedConfinementInfo where idnum = '24000098'"), "0");
    EXPECT_EQ(w.txtTotalDrugs.Text(), "1,5OO.00") << "the clerk's text stays to be corrected";
}

TEST_F(EntryConfinement, APreAuthorizationDateThatIsNoDateStopsTheWrite) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtZBenefit.Text("Z0011");
    w.txtZBPPreAuthDate.Text("02/30/2024");
    try {
        w.SaveConfinementInfo();
        ADD_FAILURE() << "the write went on";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Z-Benefit Pre-Authorization Date: \"02/30/2024\" is not a date.");
    }
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedConfinementInfo where idnum = '24000098'"), "0");
}

// Leaving the transfer locks and empties the receiving facility's code with the rest of the referral.
TEST_F(EntryConfinement, TheReceivingFacilitysCodeIsLockedAndEmptiedWithTheReferral) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.optDisposition(5).UserClick();
    EXPECT_FALSE(w.txtReferralIHCPAccreCode.Locked());
    w.txtReferralIHCPAccreCode.Text("H93004567");
    w.optDisposition(0).UserClick();
    EXPECT_TRUE(w.txtReferralIHCPAccreCode.Locked());
    EXPECT_EQ(w.txtReferralIHCPAccreCode.Text(), "");
}

TEST_F(EntryConfinement, TheRecordIsKeyedByTheAdmissionNumberWithoutBlanks) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtPatInfo(0).Text(" 24000098 ");
    w.txtMCP.Text("MCP-5");
    w.chkNewBornHearingTest.Value(ui::vbChecked);
    w.optPaidBy(1).Value(ui::vbChecked);
    w.SaveConfinementInfo();
    EXPECT_EQ(Stored(Confinement("MCP || '/' || isNewBornCareHearingTest")), "MCP-5/1");
    EXPECT_EQ(Stored(Computation("PaidBy")), "AHC");
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedConfinementInfo"),
              Scalar("select count(distinct idnum) from Medicare..tbMedConfinementInfo"));
}

TEST_F(EntryConfinement, OnItsOwnTheWriterKeepsNothingOfARefusedRecord) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtZBenefit.Text("Z0011");
    w.optPaidBy(0).Value(ui::vbChecked);
    Seed("CREATE TRIGGER refuse BEFORE UPDATE OF MCP ON tbMedConfinementInfo "
         "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    EXPECT_THROW(w.SaveConfinementInfo(), std::exception);
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedConfinementInfo where idnum = '24000098'"), "0");
    EXPECT_EQ(Stored(Computation("PaidBy")), "");
    EXPECT_FALSE(conn->InTransaction());
}

// ---- What the opening makes of a stored record ------------------------------------------------------------

TEST_F(EntryConfinement, OnlyAStoredTransferOpensAsTransferredWithTheReferralUnlocked) {
    struct Case {
        const char* stored; // PatientDisposition as stored (an SQL literal)
        int shown;          // the option selected
    } cases[] = {{"NULL", 0}, {"''", 0}, {"' '", 0}, {"'T'", 5}, {"'R'", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Seed("DELETE FROM tbMedConfinementInfo WHERE idnum = '24000098'");
        Seed(std::string("INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition, NameOfReferralHCI) "
                         "VALUES ('24000098', ") +
             c.stored + ", 'PGH')");
        frmEntryACR& w = OpenOn(kSavedClaim);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.optDisposition(i).Value(), i == c.shown) << "option " << i;
        EXPECT_EQ(w.txtReferringHCI.Locked(), c.shown != 5);
        EXPECT_EQ(w.txtReferringHCI.Text(), "PGH");
        w.CloseWithoutAsking = true;
        w.Unload();
    }
}

TEST_F(EntryConfinement, AClaimWithoutADispositionIsSavedAsShown) {
    Seed("INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition) VALUES ('24000098', NULL)");
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.txtDays.Text("4");
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded()) << desk.Pending();
    EXPECT_EQ(Stored(Confinement("PatientDisposition")), "I");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(EntryConfinement, AnEarCodeOfTwoLettersEnablesAndClearsThatEar) {
    Seed("INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition, NewbornCarePackge, "
         "NewbornHearingScreeningTestRightEar, NewbornHearingScreeningTestLeftEar) "
         "VALUES ('24000098', 'I', 'ABC', 'PX', 'R')");
    frmEntryACR& w = OpenOn(kSavedClaim);
    for (ui::CheckBox* b : {&w.chkNHSTRightEarP, &w.chkNHSTRightEarR, &w.chkNHSTRightEarNP}) {
        EXPECT_TRUE(b->Enabled());
        EXPECT_EQ(b->Value(), ui::vbUnchecked);
    }
    EXPECT_EQ(w.chkNHSTLeftEarR.Value(), ui::vbChecked);
    EXPECT_TRUE(w.chkNHSTLeftEarP.Enabled());
}

TEST_F(EntryConfinement, WithoutAConfinementRecordOnlyThePayersAndAmountsAreShown) {
    Seed("UPDATE tbMedActual SET PaidBy = 'MBO', DocPaidBy = 'AHC', DrugsOutside = 1250.5, LabOutside = 300 "
         "WHERE IDNum = '24000098'");
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_EQ(Ticks(w.optPaidBy, 3), "101");
    EXPECT_EQ(Ticks(w.optDocPaidBy, 3), "010");
    EXPECT_EQ(w.txtTotalDrugs.Text(), "1,250.50");
    EXPECT_EQ(w.txtTotalLab.Text(), "300.00");
    EXPECT_TRUE(w.optDisposition(0).Value()) << "the confinement frame keeps its opening state";
    EXPECT_TRUE(w.optReferred(1).Value());
}

// A claim without a confinement record shows the accommodation its save stores, Non-Private; after a claim
// saved as Private the next one without a record shows Non-Private again.
TEST_F(EntryConfinement, WithoutARecordTheAccommodationShownIsTheOneSaved) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_FALSE(w.optAccomodation(0).Value());
    EXPECT_TRUE(w.optAccomodation(1).Value()) << "Non-Private, as the save stores it";
    w.txtDays.Text("4");
    ASSERT_TRUE(w.cmdSave.UserClick());
    ASSERT_FALSE(w.IsLoaded()) << desk.Pending();
    EXPECT_EQ(Stored(Confinement("AccomodationType")), "N");

    Seed("UPDATE tbMedConfinementInfo SET AccomodationType = 'P' WHERE idnum = '24000098'");
    frmEntryACR& again = OpenOn(kSavedClaim);
    EXPECT_TRUE(again.optAccomodation(0).Value()) << "a stored Private shows as Private";
    again.CloseWithoutAsking = true;
    again.Unload();
    Seed("DELETE FROM tbMedConfinementInfo WHERE idnum = '24000098'");
    frmEntryACR& third = OpenOn(kSavedClaim);
    EXPECT_TRUE(third.optAccomodation(1).Value()) << "no record: Non-Private again";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The death flag Claim Form 2 prints from is the shown claim's, whatever the window showed before.
TEST_F(EntryConfinement, TheDeathFlagFollowsTheClaimShown) {
    struct Case {
        const char* disposition; // nullptr: no confinement record
        bool expired;
    } cases[] = {{"I", false}, {"E", true}, {nullptr, false}, {"T", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disposition ? c.disposition : "no record");
        Seed("DELETE FROM tbMedConfinementInfo WHERE idnum = '24000098'");
        if (c.disposition)
            Seed(std::string(
                     "INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition) VALUES ('24000098', '") +
                 c.disposition + "')");
        app::Shared().PatientExpired = !c.expired;
        frmEntryACR& w = OpenOn(kSavedClaim);
        EXPECT_EQ(app::Shared().PatientExpired, c.expired);
        w.CloseWithoutAsking = true;
        w.Unload();
    }
}

// ---- The claim header's small loaders
// -------------------------------------------------------------------------

TEST_F(EntryConfinement, ActualChargesAndTheWaiverReceipt) {
    frmEntryACR& w = OpenOn("24000150");
    EXPECT_DOUBLE_EQ(w.GetActualRoomBoard("24000150 "), 4000.00);
    EXPECT_DOUBLE_EQ(w.GetActualDrug(" 24000150"), 8650.75);
    EXPECT_DOUBLE_EQ(w.GetActualOthers("24000150"), 5230.00);
    EXPECT_DOUBLE_EQ(w.GetActualOR("24000150"), 25000.00);
    for (auto get : {&frmEntryACR::GetActualRoomBoard, &frmEntryACR::GetActualDrug,
                     &frmEntryACR::GetActualOthers, &frmEntryACR::GetActualOR})
        EXPECT_DOUBLE_EQ((w.*get)("99999999"), 0) << "no claim row";
    EXPECT_EQ(w.GetWaiverORNumber(), "") << "neither a waiver nor a payment";

    // The waiver's own receipt, else the receipts of the insurer's payments; no claim row: nothing.
    Seed("UPDATE tbMedPatient SET WaiverORnumber = 'OR-7781' WHERE IDNum = '24000001D'");
    w.IdNum(" 24000001D ");
    EXPECT_EQ(w.GetWaiverORNumber(), "OR-7781");
    w.IdNum("09000123");
    EXPECT_EQ(w.GetWaiverORNumber(), "OR-300871");
    w.IdNum("99999999");
    EXPECT_EQ(w.GetWaiverORNumber(), "");
}

TEST_F(EntryConfinement, PatientDaysComeFromTheClaimOrAreZero) {
    Seed("UPDATE tbMedPatient SET PatientDays = 6 WHERE IDNum = '24000098'");
    frmEntryACR& w = OpenOn(kSavedClaim);
    EXPECT_EQ(w.LoadPatientDays(" 24000098 "), 6);
    EXPECT_EQ(w.LoadPatientDays("99999999"), 0);
}

TEST_F(EntryConfinement, BirthDateAndOwnNumberOfThePatient) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    const std::string birth =
        Scalar("select convert(varchar(10), BirthDate, 101) from Patient_Data..tbMaster "
               "where HospNum = '000102'");
    ASSERT_FALSE(birth.empty());
    EXPECT_EQ(Shown(w.dpbdate(5)), birth);

    // No birth date on file, or the empty date: the picker keeps what it shows.
    for (const char* none : {"NULL", "'1900-01-01 00:00:00'"}) {
        Seed(std::string("UPDATE Patient_Data.tbMaster SET BirthDate = ") + none +
             " WHERE HospNum = '000102'");
        w.LoadPatientBirthday();
        EXPECT_EQ(Shown(w.dpbdate(5)), birth) << none;
    }

    // A patient the master file does not hold leaves the number as it was, and the date signed on today.
    w.txtPatInfo(1).Text("999999");
    w.txtPatInfo(10).Text("12-345678901-2");
    w.dtpConsentDateSigned.Value(DateTime::FromParts(2020, 1, 1));
    w.LoadOwnPHICMemberNumber();
    EXPECT_EQ(w.txtPatInfo(10).Text(), "12-345678901-2");
    EXPECT_EQ(Shown(w.dtpConsentDateSigned), rt::Format(rt::Now(), "mm/dd/yyyy"));
}

// The two loaders that trap their own failures: the clerk is told, and the consent date stays on today.
TEST_F(EntryConfinement, AnOwnNumberOrConsentThatCannotBeReadIsReportedAndTheDateStaysToday) {
    struct Case {
        const char* name;
        const char* breakIt;
        const char* failingQuery;
        void (frmEntryACR::*load)();
    } cases[] = {
        {"own number", "ALTER TABLE Patient_Data.tbMaster RENAME COLUMN Own_PHICMemberNumber TO Gone",
         "SELECT Own_PHICMemberNumber FROM Patient_data..tbmaster", &frmEntryACR::LoadOwnPHICMemberNumber},
        {"consent", "ALTER TABLE tbMedPatient RENAME COLUMN AprRelCode TO Gone",
         "SELECT AprRelCode FROM MEDICARE..tbMedPatient", &frmEntryACR::LoadConsentInfo},
    };
    frmEntryACR& w = OpenOn(kSavedClaim);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(c.breakIt);
        std::string engineText;
        try {
            conn->Open(c.failingQuery);
        } catch (const std::exception& e) {
            engineText = e.what();
        }
        ASSERT_FALSE(engineText.empty());
        w.txtPatInfo(10).Text("12-345678901-2");
        w.dtpConsentDateSigned.Value(DateTime::FromParts(2020, 1, 1));
        desk.ExpectMsgBox(engineText, ui::vbOK);
        (w.*c.load)();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Shown(w.dtpConsentDateSigned), rt::Format(rt::Now(), "mm/dd/yyyy"));
        EXPECT_EQ(w.txtPatInfo(10).Text(), "12-345678901-2");
    }
}

TEST_F(EntryConfinement, ACaseRateWithoutAPackageNameIsListedAsOne) {
    Seed("UPDATE tbmedpackage_New SET Package = NULL WHERE Code = '44950'");
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.LoadFirstCaseRatePackages();
    w.SelectFirstCaseRatePackage(" 44950 ");
    EXPECT_EQ(w.cmbPackage(0).Text(), "1");
    bool listed = false;
    for (int k = 0; k < w.cmbPackage(0).ListCount(); ++k)
        listed = listed || w.cmbPackage(0).List(k) == "1";
    EXPECT_TRUE(listed);

    // A case rate made inactive since is still the claim's: its package shows with its fee.
    Seed("UPDATE tbmedpackage_New SET Status = 0 WHERE Code = '44950'");
    w.cmbTotalPF(1).Text("");
    w.SelectSecondCaseRatePackage("44950");
    EXPECT_EQ(rt::Val(w.cmbTotalPF(1).Text()), 7440);
    EXPECT_EQ(w.cmbPackageID(1).Text(), "103");

    // No active all-case-rate row: both lists empty.
    Seed("UPDATE tbmedpackage_New SET Status = 0");
    w.LoadFirstCaseRatePackages();
    w.LoadSecondCaseRatePackages();
    EXPECT_EQ(w.cmbPackage(0).ListCount(), 0);
    EXPECT_EQ(w.cmbPackageID(1).ListCount(), 0);
}

} // namespace
