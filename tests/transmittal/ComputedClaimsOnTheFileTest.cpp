// Claims computed in the windows go to the insurer: an ordinary claim whose bill is below its case rate's
// hospital part and whose doctor's fee is below the case rate's professional fee (DELOS SANTOS, dengue) is
// computed and saved in the all-case-rate window under each hospital profile (each of the three tagging
// windows, or none), typed onto a case-rate transmittal and generated. "Generate &XML" refuses it only for what the entry window asks (how the stay
// ended, the room), never for its benefits; once the clerk has saved the claim in "Medicare Data Entry" the
// file is written, valid against the insurer's definition, with the benefits as they were saved: what the
// case rates come to is a ceiling, not an amount the benefits must reach. A senior citizen's claim
// (BUENAVENTURA, pneumonia), its bills less the senior discount, states that discount once: her actual
// charges are the discount, the benefit and what is left to her.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "EClaimsValidation.h"
#include "app/HospitalProfile.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "print/frmView.h"
#include "rates/frmLookUp.h"
#include "support/MainWindowRoads.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmEClaimsProblems.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmXML.h"

namespace computedclaimsonthefile {

using eclaimstest::AttributeOf;

// A hospital as its settings row and client code make it: whether (and in which window) it tags the bill
// before a claim is computed.
struct Profile {
    const char* name;
    const char* client;
    const char* slashingForm; // nullptr: it does not tag
    // Whether seniors and persons with disability get their discount before the insurer's share (the
    // computation takes it off the bill) or after it (billing's statement carries it).
    bool discountBeforeTheShare = true;
};

// What the file refuses of a claim computed but never saved in the entry window: only how the stay ended and
// the room, which the entry window asks, in the clerk's words.
std::vector<std::string> RefusedUntilEntered(const std::string& id) {
    const std::string fix = " is not saved with the claim, or is none the insurer takes: open the claim in \"Medicare "
                            "Data Entry\", check it and Save, then generate the file again";
    return {id + "|CF2 pDisposition|The \"Patient Disposition\"" + fix,
            id + "|CF2 pAccommodationType|The \"Type of Accomodation\"" + fix};
}

const Profile kProfiles[] = {
    {"DemoThatDoesNotTag", "DEMO", nullptr},
    {"DemoTaggingInTheFirstWindow", "DEMO", "1"},
    {"NewHospitalThatDoesNotTag", "", nullptr},
    {"NewHospitalTaggingInTheFirstWindow", "", "1"},
    {"NewHospitalTaggingItems", "", "2"},
    {"NewHospitalTaggingLateCharges", "", "3"},
    {"NewHospitalDiscountAfterTheShare", "", nullptr, false},
    // Its case amount holds the doctors' part: the hospital's share may take the case rate whole.
    {"KvTaggingInTheFirstWindow", "KV", "1"},
    {"KvThatDoesNotTag", "KV", nullptr},
};


// A claim the clerk computes: its admission number, the patient's hospital number searched on the Discharge
// list (two patients are named DELOS SANTOS), the ICD-10
// code chosen in the case-rate picker, the doctor's share typed in his "1st Case" cell (his fee, below the
// case rate's professional fee, or that fee) and the member type its transmittal is made for.
struct Claim {
    const char* idNum;
    const char* hospNum;
    const char* lastName; // searched on the Computed list
    const char* icd;
    const char* doctorsShare;
    int memberTypeIndex; // the transmittal's member type, as placed in its list (SSS first)
    const char* question; // what Save asks (the clerk answers Yes), or nullptr
    // Where the benefits do not cover the charges (the file's HCIFEES): the hospital's actual charges before
    // the senior-citizen/PWD discount and that discount as the computation took it; nullptr where they do.
    const char* hciActualCharges;
    const char* hciDiscount;
    // Where the discount comes after the insurer's share: the discount the file states, the statement's held
    // to what the benefit leaves of the charges (nullptr where the benefits cover them).
    const char* hciStatementDiscount;
    // Where the hospital claims the doctors' part with its own (KV) and its share holds the whole fee: what
    // Save asks of the share typed. The clerk answers No, gives the doctor nothing instead and saves without
    // a question (nullptr: the hospital's share leaves the doctors the fee, and Save asks as elsewhere).
    const char* questionWhereTheHospitalHoldsTheFee = nullptr;
    const char* memberType = nullptr; // the transmittal's member type by name, where not by its place
};

const Claim kClaims[] = {
    // A surgeon (D003, fee 30,000) and an anesthesiologist (D002, fee 9,000) of a cholecystectomy whose RVS the
    // claim carries: the RUV gives the anesthesiologist 1,488.00 at the opening, which no case rate pays. Once
    // A09 is chosen (1,800.00 for the doctors) each share is what the doctor's case shares give: the
    // surgeon's 1,500 typed in his "1st Case", the anesthesiologist's nothing. Save counts both against the
    // fee and names them, and the file claims 4,200.00 + 1,500.00 of the 6,000.00 the case rate comes to.
    {"24000161", "000161", "SORIANO-LIM", "A09", "1500", 1,
     "The doctors' shares of the first case rate come to 1,500.00 of its professional fee of 1,800.00: 300.00 is "
     "given to no doctor.\n    Dr. O'NEIL-PEÑA, RAMON G.: 1,500.00\n    Dr. SANTOS, ANA L.: 0.00\n\nSave the "
     "computation as it is?", "34780.25", "0.00", "0.00",
     // At KV the hospital's share (the bill is above the case rate) is the whole 6,000.00, doctors' part
     // included: nothing is left to the doctors.
     // The same question says the file will refuse the claim so saved.
     "The doctors' shares of the first case rate come to 1,500.00, more than the 0.00 the hospital's share "
     "leaves of its professional fee of 1,800.00.\n    Dr. O'NEIL-PEÑA, RAMON G.: 1,500.00\n    Dr. SANTOS, ANA "
     "L.: 0.00\nThe hospital's share of 6,000.00 and the doctors' shares of 1,500.00 come to 7,500.00, more than "
     "the case rates claimed come to (6,000.00): the eClaims file will refuse this claim until the shares are "
     "lowered in this window.\n\nSave the computation as it is?"},
    {"24000166", "000166", "DELOS SANTOS", "A91", "4500", 0,
     "The doctors' shares of the first case rate come to 4,500.00 of its professional fee of 4,800.00: 300.00 is "
     "given to no doctor.\n    Dr. VILLAREAL, CARMELITA I.: 4,500.00\n\nSave the computation as it is?", nullptr,
     nullptr},
    // A senior citizen whose statement carries the senior discount: the computation takes a fifth off every
    // bill (11,200.00 to 8,960.00) and the hospital's share is the whole discounted bill; her doctor's fee
    // (7,500.00) is above his share, so the file states the charges, the discount and the benefits. The
    // discount is taken off once: the statement's own discount line (1,200.00) is not taken again.
    // Where the discount comes after the insurer's share the hospital's share is the case rate's (10,500.00)
    // and 700.00 is left to her, which the statement's discount line (1,200.00) more than covers: the file
    // states the 700.00 of it that she is spared, so that nothing is left to her and nothing is counted twice.
    {"24000165", "000165", "BUENAVENTURA", "J18.9", "4500", 4, nullptr, "11200.00", "2240.00", "700.00"},
};

// What the opening tells of a claim saved with doctors' shares other than their case shares.
const char* const kSharesSavedOtherwise =
    "This claim's computation was saved with doctors' shares that are not what their case shares give. Under a "
    "case rate a doctor's share is his \"1st Case\" and \"2nd Case\" together: the window shows those, and a Save "
    "stores them.";

// Whether the hospital's share holds the doctors' part of the case rate (KV).
bool HospitalHoldsTheFee() {
    return app::Shared().ClientName == "KV";
}
const char* DoctorsShare(const Claim& c) {
    return HospitalHoldsTheFee() && c.questionWhereTheHospitalHoldsTheFee ? "0" : c.doctorsShare;
}

class ComputedClaimsOnTheFile : public computetest::MainWindowRoad, public ::testing::WithParamInterface<Profile> {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        const Profile& p = GetParam();
        app::Shared().ClientName = p.client;
        // Every doctor's accreditation runs well beyond today: no reminder on the way.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        if (p.slashingForm) TaggingHospital(p.slashingForm);
        const std::string before = p.discountBeforeTheShare ? "1" : "0";
        Seed("UPDATE tbMedHospital SET isAlloSeniorDiscountPhic = " + before + ", isAllowPWDDiscountPhic = " + before);
        app::Shared().isAlloSeniorDiscountPhic = p.discountBeforeTheShare;
        app::Shared().isAllowPWDDiscountPhic = p.discountBeforeTheShare;
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        MainWindowRoad::TearDown();
    }

    // The clerk activates the bill in the hospital's tagging window ("Slashing"), every charge compensable;
    // nothing where the hospital does not tag.
    void TagAsTheHospitalDoes(compute::frmMedComputationACR& w) {
        const std::string form = GetParam().slashingForm ? GetParam().slashingForm : "";
        if (form == "1")
            desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
                computetest::TagEveryLineBut(t, {});
            });
        else if (form == "2")
            desk.OnModal<compute::tagging::frmSlashingNew>(
                "frmSlashingNew", [](compute::tagging::frmSlashingNew& t) {
                    EXPECT_TRUE(t.cmdActivate.UserClick());
                    EXPECT_TRUE(t.cmdExit.UserClick());
                    if (t.IsLoaded()) t.Unload();
                });
        else if (form == "3")
            desk.OnModal<compute::tagging::frmNewSlashing>(
                "frmNewSlashing", [this](compute::tagging::frmNewSlashing& t) {
                    EXPECT_TRUE(t.cmdActivate.UserClick());
                    ASSERT_TRUE(t.cmdSave.Usable());
                    desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
                    EXPECT_TRUE(t.cmdSave.UserClick());
                    EXPECT_TRUE(t.cmdExit.UserClick());
                    if (t.IsLoaded()) t.Unload();
                });
        if (!form.empty()) ASSERT_TRUE(w.cmdSlashing.UserClick());
    }

    // The clerk computes the claim in the all-case-rate window and saves it.
    void ComputeAndSave(const Claim& c) {
        SCOPED_TRACE(c.idNum);
        ChooseDischarged(c.hospNum, c.idNum);
        if (HasFatalFailure()) return;
        Compute<compute::frmMedComputationACR>("frmMedComputationACR", [&](compute::frmMedComputationACR& w) {
            ASSERT_EQ(w.IdNum(), c.idNum);
            TagAsTheHospitalDoes(w);
            if (HasFatalFailure()) return;
            Search(w, 0, c.icd, "INPATIENT");
            EXPECT_EQ(w.txtIcdCode1.Text(), c.icd);
            computetest::ExpectDoctorSharesAreCaseShares(w, "the case rate chosen");
            ASSERT_TRUE(w.geDoctor.UserClickCell(1, 4));
            w.Type(std::string(c.doctorsShare) + "\r");
            computetest::ExpectDoctorSharesAreCaseShares(w, "the first doctor's share typed");
            ASSERT_TRUE(w.cmdSave.Enabled());
            if (HospitalHoldsTheFee() && c.questionWhereTheHospitalHoldsTheFee) {
                // Asked before anything is stored; No keeps the window and the typing.
                desk.ExpectMsgBox(c.questionWhereTheHospitalHoldsTheFee, ui::vbNo, "MESSAGE");
                ASSERT_TRUE(w.cmdSave.UserClick());
                ASSERT_TRUE(w.IsLoaded()) << "No saves nothing";
                EXPECT_EQ(Saved("select count(*) from Medicare..tbMedDoctors where IDNum = '" + std::string(c.idNum) +
                                "' and MedicarePF > 0"),
                          "0");
                ASSERT_TRUE(w.geDoctor.UserClickCell(1, 4));
                w.Type(std::string(DoctorsShare(c)) + "\r");
                computetest::ExpectDoctorSharesAreCaseShares(w, "the first doctor given nothing");
            } else if (c.question) {
                desk.ExpectMsgBox(c.question, ui::vbYes, "MESSAGE");
            }
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();
    }
    std::string Saved(const std::string& sql) { return Scalar(sql); }

    // The transmittal window on the day, the claim's member type and "Case Rate".
    static void OnTheDay(transmittal::frmTransmittalReport& t, const Claim& c) {
        ASSERT_TRUE(t.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 6, 20)));
        int type = c.memberTypeIndex;
        if (c.memberType)
            for (int i = 0; i < t.cmbType.ListCount(); ++i)
                if (rt::Trim(t.cmbType.List(i)) == c.memberType) type = i;
        ASSERT_TRUE(t.cmbType.UserSelect(type));
        ASSERT_TRUE(t.optTransType(2).UserClick());
    }
    // A transmittal of its own (its member type's, on the day), generated: the claim then carries its number.
    void PutOnATransmittal(const Claim& c) {
        const std::string id = c.idNum;
        transmittaltest::TransmittalOfOneClaim(Main(), desk, id,
                                               [&](transmittal::frmTransmittalReport& t) { OnTheDay(t, c); });
        ASSERT_NE(Saved("select isnull(TransmittalNum, '') from Medicare..tbMedPatient where IDNum = '" + id + "'"),
                  "");
    }
    // "Generate &XML", then "GENERATE XML": the problems listed ("claim|field|problem") when the clerk expects
    // them (`refusal`), else the file written (its text in `xml`).
    std::vector<std::string> GenerateXml(const Claim& c, std::string& xml, bool refusal) {
        return transmittaltest::GenerateXmlFromTheMainWindow(
            Main(), desk, [&](transmittal::frmTransmittalReport& t) { OnTheDay(t, c); }, folder, "240620", refusal, xml);
    }

    // "Generate &XML" where the file is to be written: its text, checked against the insurer's definition.
    std::string WrittenAndValid(const Claim& c) {
        std::string xml;
        EXPECT_EQ(GenerateXml(c, xml, false), std::vector<std::string>{}) << "refused";
        EXPECT_FALSE(xml.empty()) << "no eClaims file was written";
        if (!xml.empty()) EXPECT_EQ(eclaimstest::Validate(xml), "");
        return xml;
    }
    // The hospital's benefit the file sends: the benefits' total where they cover the charges, else the
    // hospital's fees' benefit.
    static std::string SentHospitalBenefit(const std::string& xml) {
        return AttributeOf(xml, "CONSUMPTION", "pEnoughBenefits") == "Y"
                   ? AttributeOf(xml, "BENEFITS", "pTotalHCIFees")
                   : AttributeOf(xml, "HCIFEES", "pPhilhealthBenefit");
    }

    // The clerk finds the claim on the Posted list of its patient type, opens it in "Medicare Data Entry" and
    // saves it as the window shows it.
    void EnterOnThePostedList(const Claim& c, int patientType = 0) {
        testsupport::SelectOnPostedList(Main(), c.lastName, c.idNum, patientType);
        if (HasFatalFailure()) return;
        bool entered = false;
        desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
            entered = true;
            EXPECT_EQ(w.IdNum(), c.idNum);
            ASSERT_TRUE(w.cmdSave.UserClick());
            w.CloseWithoutAsking = true;
            if (w.IsLoaded()) w.Unload();
        });
        ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
        ASSERT_TRUE(entered);
        ASSERT_TRUE(desk.Done()) << desk.Pending();
    }

    // The visit whose bill holds nothing the case rate can be spread over (24000520B AGUILAR, hemodialysis
    // 90935, no bill lines), computed from the Out-Patient list, saved (every question answered Yes: where the
    // hospital allocates by hand, the allocation that lists nothing and the save's word that nothing could be
    // allocated), put on a transmittal, entered and sent: the file sends the hospital's share the computation
    // stored (nothing), never the 3,000.00 the entry's row was seeded with, which nobody computed.
    void SendTheVisitWithNothingToAllocate();

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("computed-claims-xml-" + std::to_string(::getpid()));
};

void ComputedClaimsOnTheFile::SendTheVisitWithNothingToAllocate() {
    Claim c{};
    c.idNum = "24000520B";
    c.lastName = "AGUILAR";
    c.memberType = "SELF-EMPLOYED";
    c.memberTypeIndex = -1;
    const std::string id = c.idNum;
    const std::string where = " where IDNum = '" + id + "'";
    const std::string seeded = Saved("select coalesce(HospitalClaimRoomBoard, 0) + coalesce(HospitalClaimDrug, 0) + "
                                     "coalesce(HospitalClaimOthers, 0) + coalesce(HospitalClaimOR, 0) from "
                                     "Medicare..tbMedClaim" + where);
    std::vector<std::string> asked;
    ComputeListed<compute::frmMedComputationOPACR>(
        computetest::kOutPatient, id, "frmMedComputationOPACR",
        [&](compute::frmMedComputationOPACR& w) {
            desk.answer = [&](const std::string& text) -> std::optional<int> {
                asked.push_back(text);
                return ui::vbYes;
            };
            // Where the hospital tags, the clerk opens the tagging window: the visit has no charge line to
            // take, and the clerk leaves it. (Where the case amount is allocated by hand the out-patient window
            // offers no tagging.)
            const std::string form =
                GetParam().slashingForm && !app::profile::AllocatesManually() ? GetParam().slashingForm : "";
            bool tagged = false;
            if (form == "1")
                desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
                    tagged = true;
                    EXPECT_TRUE(t.cmdActivate.UserClick());
                    EXPECT_EQ(rt::Trim(t.grdCompensable.TextMatrix(1, 1)), "") << "no charge line";
                    if (t.IsLoaded() && t.cmdExit.Enabled()) EXPECT_TRUE(t.cmdExit.UserClick());
                    if (t.IsLoaded()) t.Unload();
                });
            else if (form == "2")
                desk.OnModal<compute::tagging::frmSlashingNew>(
                    "frmSlashingNew", [&](compute::tagging::frmSlashingNew& t) {
                        tagged = true;
                        EXPECT_TRUE(t.cmdActivate.UserClick());
                        if (t.IsLoaded() && t.cmdExit.Enabled()) EXPECT_TRUE(t.cmdExit.UserClick());
                        if (t.IsLoaded()) t.Unload();
                    });
            else if (form == "3")
                desk.OnModal<compute::tagging::frmNewSlashing>(
                    "frmNewSlashing", [&](compute::tagging::frmNewSlashing& t) {
                        tagged = true;
                        EXPECT_TRUE(t.cmdActivate.UserClick());
                        if (t.IsLoaded() && t.cmdExit.Enabled()) EXPECT_TRUE(t.cmdExit.UserClick());
                        if (t.IsLoaded()) t.Unload();
                    });
            if (!form.empty()) {
                ASSERT_TRUE(w.cmdSlashing.Enabled()) << "the hospital tags";
                ASSERT_TRUE(w.cmdSlashing.UserClick());
                EXPECT_TRUE(tagged);
            }
            Search(w, 0, "90935", "OUTPATIENT", 2);
            ASSERT_EQ(rt::Trim(w.txtIcdCode1.Text()), "90935");
            if (app::Shared().ClientName == "YQB")
                EXPECT_EQ(computetest::ManualAllocationLeftAtOnce(desk, w), 0) << "no revenue centre to allocate to";
            EXPECT_TRUE(compute::common::GridViolations(w).empty());
            ASSERT_TRUE(w.cmdSave.Enabled());
            ASSERT_TRUE(w.cmdSave.UserClick());
            desk.answer = nullptr;
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        },
        false, c.lastName);
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    if (app::profile::AllocatesManually()) {
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const std::string& q) {
            return q.find("Nothing of the case rates could be allocated") == 0;
        })) << "Save asks before it stores nothing";
    }
    const std::string stored =
        rt::Format(rt::CCur(Saved("select MedRoomBoard + MedDrug + MedOthers + MedOR from Medicare..tbMedActual" +
                                  where)),
                   "0.00");
    EXPECT_EQ(stored, "0.00") << "nothing to spread the case rate over";
    EXPECT_NE(rt::Trim(Saved("select isnull(UserID, '') from Medicare..tbMedActual" + where)), "")
        << "the clerk's computation";
    PutOnATransmittal(c);
    if (HasFatalFailure()) return;
    // The file straight after the computation (the visit's entry holds what the file asks), then again after
    // the clerk saved the claim in "Medicare Data Entry": both send what the computation stored.
    auto sendsTheComputation = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::string xml = WrittenAndValid(c);
        if (xml.empty()) return;
        EXPECT_EQ(SentHospitalBenefit(xml), stored) << "the file sends the hospital's share the computation stored, not the "
                                << seeded << " of the entry's row, which nobody computed";
        EXPECT_EQ(AttributeOf(xml, "CASERATE", "pRVSCode"), "90935");
        const rt::Money doctors = rt::CCur(
            Saved("select isnull(sum(MedicarePF), 0) from Medicare..tbMedDoctors" + where));
        EXPECT_LE(rt::CCur(SentHospitalBenefit(xml)) + doctors, rt::CCur(AttributeOf(xml, "CASERATE", "pCaseRateAmount")));
    };
    sendsTheComputation("computed");
    if (HasFatalFailure()) return;
    EnterOnThePostedList(c, 1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(rt::Format(rt::CCur(Saved("select coalesce(HospitalClaimRoomBoard, 0) + coalesce(HospitalClaimDrug, 0) + "
                                        "coalesce(HospitalClaimOthers, 0) + coalesce(HospitalClaimOR, 0) from "
                                        "Medicare..tbMedClaim" + where)),
                         "0.00"),
              stored)
        << "the entry takes the computation's shares";
    sendsTheComputation("entered");
}

TEST_P(ComputedClaimsOnTheFile, AreWrittenWithTheBenefitsSavedAndValid) {
    for (const Claim& c : kClaims) {
        ComputeAndSave(c);
        if (HasFatalFailure()) return;
    }
    for (const Claim& c : kClaims) {
        SCOPED_TRACE(c.idNum);
        const std::string id = c.idNum;
        PutOnATransmittal(c);
        if (HasFatalFailure()) return;
        // Its file is refused only for what the computation does not hold and the entry window asks: how the
        // stay ended and the room. Never for its benefits.
        std::string xml;
        EXPECT_EQ(GenerateXml(c, xml, true), RefusedUntilEntered(id));
        EXPECT_TRUE(xml.empty());
        // The clerk finds the transmitted claim on the Posted list, opens it in "Medicare Data Entry" and saves
        // it as the window shows it.
        EnterOnThePostedList(c);
        if (HasFatalFailure()) return;

        EXPECT_EQ(GenerateXml(c, xml, false), std::vector<std::string>{}) << "refused";
        ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
        EXPECT_EQ(eclaimstest::Validate(xml), "");
        // The benefits written are those saved, and below what the case rate comes to.
        const rt::Money hospital = rt::CCur(Saved(
            "select MedRoomBoard + MedDrug + MedOthers + MedOR from Medicare..tbMedActual where IDNum = '" + id + "'"));
        const rt::Money doctors =
            rt::CCur(Saved("select sum(MedicarePF) from Medicare..tbMedDoctors where IDNum = '" + id + "'"));
        EXPECT_EQ(doctors, rt::CCur(std::string(DoctorsShare(c))));
        EXPECT_GT(hospital, rt::Money()) << "the charges, tagged compensable, give the hospital a share";
        if (AttributeOf(xml, "CONSUMPTION", "pEnoughBenefits") == "Y") {
            EXPECT_EQ(AttributeOf(xml, "BENEFITS", "pTotalHCIFees"), rt::Format(hospital, "0.00"));
            EXPECT_EQ(AttributeOf(xml, "BENEFITS", "pTotalProfFees"), rt::Format(doctors, "0.00"));
            EXPECT_EQ(c.hciActualCharges, nullptr) << "the benefits were expected short of the charges";
        } else {
            EXPECT_EQ(AttributeOf(xml, "HCIFEES", "pPhilhealthBenefit"), rt::Format(hospital, "0.00"));
            EXPECT_EQ(AttributeOf(xml, "PROFFEES", "pPhilhealthBenefit"), rt::Format(doctors, "0.00"));
            ASSERT_NE(c.hciActualCharges, nullptr) << "the benefits were expected to cover the charges";
            EXPECT_EQ(AttributeOf(xml, "HCIFEES", "pTotalActualCharges"), c.hciActualCharges);
            const rt::Money patient = rt::CCur(Saved(
                "select PatRoomBoard + PatDrug + PatOthers + PatOR from Medicare..tbMedActual where IDNum = '" + id +
                "'"));
            const rt::Money left = rt::CCur(AttributeOf(xml, "HCIFEES", "pTotalAmount"));
            // The charges are the discount, the benefit and what is left to the patient.
            EXPECT_EQ(rt::CCur(std::string(c.hciActualCharges)),
                      rt::CCur(AttributeOf(xml, "HCIFEES", "pDiscount")) + hospital + left);
            if (GetParam().discountBeforeTheShare) {
                // The computation took the discount: what is left is her part as saved.
                EXPECT_EQ(AttributeOf(xml, "HCIFEES", "pDiscount"), c.hciDiscount);
                EXPECT_EQ(left, patient);
            } else {
                // Billing's discount spares her part, never more than it.
                EXPECT_EQ(AttributeOf(xml, "HCIFEES", "pDiscount"), c.hciStatementDiscount);
                EXPECT_GE(left, rt::Money());
                EXPECT_LE(left, patient);
            }
            const rt::Money fees = rt::CCur(AttributeOf(xml, "PROFFEES", "pTotalActualCharges"));
            EXPECT_EQ(fees - rt::CCur(AttributeOf(xml, "PROFFEES", "pDiscount")) - doctors,
                      rt::CCur(AttributeOf(xml, "PROFFEES", "pTotalAmount")));
        }
        EXPECT_EQ(AttributeOf(xml, "CASERATE", "pICDCode"), c.icd);
        const rt::Money caseRate = rt::CCur(AttributeOf(xml, "CASERATE", "pCaseRateAmount"));
        EXPECT_LE(hospital + doctors, caseRate) << "the claim claims no more than its case rate";
    }
}

// 24000161 as a save stored it before each doctor's share was his case shares: the anesthesiologist's RVU
// share (1,488.00) beside case shares of nothing, which no case rate pays, so that the file refuses it. The
// clerk opens it again from the Computed list: told which shares were saved and which the window shows (the
// case shares), the window showing what a Save stores; the clerk saves (the question about the fee answered
// as before), the stored shares are those shown, the next opening tells nothing, and the file is written.
TEST_P(ComputedClaimsOnTheFile, AShareSavedThatNoCaseRatePaysIsToldAtTheOpeningAndSavedAsShown) {
    const Claim& c = kClaims[0];
    const std::string id = c.idNum;
    ComputeAndSave(c);
    if (HasFatalFailure()) return;
    const std::string where = " where IDNum = '" + id + "'";
    Seed("UPDATE tbMedDoctors SET MedicarePF = 1488, FirstCase = 0, SecondCase = 0" + where + " AND DocCode = 'D002'");
    auto storedDoctors = [&] {
        std::vector<std::string> v;
        for (auto rs = conn->Open("select DocCode, MedicarePF from Medicare..tbMedDoctors" + where +
                                  " order by DocCode");
             !rs.IsEOF(); rs.MoveNext())
            v.push_back(rt::Trim(rs.Fields(0).Text()) + " " + rt::Format(rs.Fields(1).ToDouble(), "0.00"));
        return v;
    };
    const std::string share = DoctorsShare(c);
    const std::string surgeon = rt::Format(rt::CCur(share), "0.00");
    ASSERT_EQ(storedDoctors(), (std::vector<std::string>{"D002 1488.00", "D003 " + surgeon}));
    auto reopen = [&](bool save) {
        // The clerk finds the claim on the Computed list (its recent claims) and clicks its row.
        ASSERT_TRUE(Main().ssTabMed.UserSelectTab(computetest::kComputed));
        ASSERT_TRUE(Main().txtSearch(computetest::kComputed).UserSetText(""));
        ASSERT_TRUE(Main().txtSearch(computetest::kComputed).UserSetText("SORIANO"));
        if (Main().cmdSearch(computetest::kComputed).Enabled())
            ASSERT_TRUE(Main().cmdSearch(computetest::kComputed).UserClick());
        ASSERT_TRUE(Listed(computetest::kComputed, 1, id)) << id << " is not on the Computed list";
        ui::ListGrid& list = Main().flexMSHList(computetest::kComputed);
        for (int r = 1; r < list.Rows(); ++r)
            if (rt::Trim(list.TextMatrix(r, 1)) == id) ASSERT_TRUE(list.UserClickCell(r, 0));
        if (HasFatalFailure()) return;
        Compute<compute::frmMedComputationACR>(
            "frmMedComputationACR",
            [&](compute::frmMedComputationACR& w) {
                EXPECT_EQ(w.geDoctor.TextMatrix(2, compute::common::colPhilHealth), "0.00")
                    << "the anesthesiologist's case shares";
                EXPECT_EQ(w.geDoctor.TextMatrix(1, compute::common::colPhilHealth), surgeon);
                EXPECT_EQ(w.txtTotalActualPF.Text(), surgeon);
                computetest::ExpectDoctorSharesAreCaseShares(w, "the opening");
                if (!save) {
                    desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
                    w.Unload();
                    return;
                }
                ASSERT_TRUE(w.cmdSave.Enabled()) << "what the window shows is there to save";
                if (!HospitalHoldsTheFee() && c.question) desk.ExpectMsgBox(c.question, ui::vbYes, "MESSAGE");
                ASSERT_TRUE(w.cmdSave.UserClick());
                EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
            });
    };
    // Told at the opening, before the window is the clerk's.
    desk.ExpectMsgBox(kSharesSavedOtherwise + std::string("\n    Dr. SANTOS, ANA L.: saved 1,488.00, shown 0.00"),
                      ui::vbOK, "MESSAGE");
    reopen(true);
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(storedDoctors(), (std::vector<std::string>{"D002 0.00", "D003 " + surgeon})) << "saved as shown";
    reopen(false);
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    PutOnATransmittal(c);
    if (HasFatalFailure()) return;
    std::string xml;
    EXPECT_EQ(GenerateXml(c, xml, true), RefusedUntilEntered(id)) << "refused for the entry alone";
}

TEST_P(ComputedClaimsOnTheFile, AVisitWithNothingToAllocateSendsWhatTheComputationStored) {
    SendTheVisitWithNothingToAllocate();
}

// A claim computed under a credit memo (DELOS SANTOS, dengue; the memo ticked after the doctor's share was
// typed, its number given): Save asks nothing of the doctors' shares, which the memo stores as nothing; the
// claim is put on a transmittal, saved in "Medicare Data Entry" and sent: the file is written, valid, and
// sends what was saved (no doctor's share; the hospital's share as stored), never more than the case rate.
TEST_P(ComputedClaimsOnTheFile, AClaimUnderACreditMemoIsSentAsSaved) {
    Claim c = kClaims[1];
    const std::string id = c.idNum;
    ChooseDischarged(c.hospNum, c.idNum);
    if (HasFatalFailure()) return;
    std::vector<std::string> asked;
    Compute<compute::frmMedComputationACR>("frmMedComputationACR", [&](compute::frmMedComputationACR& w) {
        TagAsTheHospitalDoes(w);
        if (HasFatalFailure()) return;
        Search(w, 0, c.icd, "INPATIENT");
        ASSERT_TRUE(w.geDoctor.UserClickCell(1, 4));
        w.Type(std::string(c.doctorsShare) + "\r");
        desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.chkCM.UserClick());
        ASSERT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_TRUE(w.txtCM.UserSetText("CM-" + id));
        ASSERT_TRUE(w.cmdSave.Enabled());
        desk.answer = [&asked](const std::string& text) -> std::optional<int> {
            asked.push_back(text);
            return ui::vbYes;
        };
        ASSERT_TRUE(w.cmdSave.UserClick());
        desk.answer = nullptr;
        EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
    });
    ASSERT_TRUE(desk.Done()) << desk.Pending();
    for (const std::string& text : asked)
        EXPECT_EQ(text.find("Dr. "), std::string::npos) << "asked of a share the memo stores as nothing: " << text;
    const std::string where = " where IDNum = '" + id + "'";
    EXPECT_EQ(rt::Trim(Saved("select isnull(CMNumber, '') from Medicare..tbMedCM" + where)), "CM-" + id);
    const rt::Money doctors = rt::CCur(Saved("select isnull(sum(MedicarePF), 0) from Medicare..tbMedDoctors" + where));
    EXPECT_EQ(doctors, rt::Money()) << "the memo pays no doctor";
    const rt::Money hospital =
        rt::CCur(Saved("select MedRoomBoard + MedDrug + MedOthers + MedOR from Medicare..tbMedActual" + where));
    PutOnATransmittal(c);
    if (HasFatalFailure()) return;
    EnterOnThePostedList(c);
    if (HasFatalFailure()) return;
    const std::string xml = WrittenAndValid(c);
    if (xml.empty()) return;
    EXPECT_EQ(SentHospitalBenefit(xml), rt::Format(hospital, "0.00")) << "the file sends the hospital's share as saved";
    EXPECT_LE(hospital + doctors, rt::CCur(AttributeOf(xml, "CASERATE", "pCaseRateAmount")));
}

INSTANTIATE_TEST_SUITE_P(Profiles, ComputedClaimsOnTheFile, ::testing::ValuesIn(kProfiles),
                         [](const ::testing::TestParamInfo<Profile>& i) { return std::string(i.param.name); });

// Save's question and the file's refusal are one rule at its border. Where the hospital's share holds the
// whole case rate (KV: SORIANO-LIM's bill is above A09's 6,000.00), a doctor's share of 0.00 brings the claim
// to exactly what the case rate comes to: Save asks nothing of the file and the file is written; a share of
// one centavo brings it above: Save says the file will refuse it, and the file does.
class BenefitsAtTheBorder : public ComputedClaimsOnTheFile {
protected:
    void SaveAndSend(const char* share, const char* question, const std::vector<std::string>& refused) {
        Claim c = kClaims[0];
        c.doctorsShare = share;
        c.question = question;
        c.questionWhereTheHospitalHoldsTheFee = nullptr;
        ComputeAndSave(c);
        if (HasFatalFailure()) return;
        const std::string where = " where IDNum = '" + std::string(c.idNum) + "'";
        EXPECT_EQ(rt::Format(rt::CCur(Saved("select MedRoomBoard + MedDrug + MedOthers + MedOR from "
                                            "Medicare..tbMedActual" + where)),
                             "0.00"),
                  "6000.00");
        EXPECT_EQ(rt::Format(rt::CCur(Saved("select sum(MedicarePF) from Medicare..tbMedDoctors" + where)), "0.00"),
                  rt::Format(rt::CCur(std::string(share)), "0.00"))
            << "saved as asked";
        PutOnATransmittal(c);
        if (HasFatalFailure()) return;
        EnterOnThePostedList(c);
        if (HasFatalFailure()) return;
        std::string xml;
        EXPECT_EQ(GenerateXml(c, xml, !refused.empty()), refused);
        EXPECT_EQ(xml.empty(), !refused.empty());
        if (!xml.empty()) {
            EXPECT_EQ(eclaimstest::Validate(xml), "");
            const bool enough = AttributeOf(xml, "CONSUMPTION", "pEnoughBenefits") == "Y";
            EXPECT_EQ(enough ? AttributeOf(xml, "BENEFITS", "pTotalHCIFees")
                             : AttributeOf(xml, "HCIFEES", "pPhilhealthBenefit"),
                      "6000.00");
            EXPECT_EQ(enough ? AttributeOf(xml, "BENEFITS", "pTotalProfFees")
                             : AttributeOf(xml, "PROFFEES", "pPhilhealthBenefit"),
                      "0.00");
        }
    }
};

TEST_P(BenefitsAtTheBorder, EqualToTheCaseRatesIsAskedNothingAndSent) {
    SaveAndSend("0", nullptr, {});
}

TEST_P(BenefitsAtTheBorder, OneCentavoAboveIsToldBySaveAndRefusedByTheFile) {
    SaveAndSend("0.01",
                "The doctors' shares of the first case rate come to 0.01, more than the 0.00 the hospital's share "
                "leaves of its professional fee of 1,800.00.\n    Dr. O'NEIL-PEÑA, RAMON G.: 0.01\n    Dr. SANTOS, "
                "ANA L.: 0.00\nThe hospital's share of 6,000.00 and the doctors' shares of 0.01 come to 6,000.01, "
                "more than the case rates claimed come to (6,000.00): the eClaims file will refuse this claim until "
                "the shares are lowered in this window.\n\nSave the computation as it is?",
                {"24000161|CONSUMPTION|the hospital's and the doctors' benefits (6000.00 + 0.01 = 6000.01) are more "
                 "than the case rates claimed come to (6000.00): open the claim in \"Automatic Computation (In-Patient)\", lower "
                 "the doctors' shares (\"1st Case\", \"2nd Case\" in \"Doctor's Professional Fee\") or the "
                 "hospital's share to what the case rates come to and Save, then generate the file again"});
}

INSTANTIATE_TEST_SUITE_P(Kv, BenefitsAtTheBorder,
                         ::testing::Values(Profile{"KvTaggingInTheFirstWindow", "KV", "1"},
                                           Profile{"KvThatDoesNotTag", "KV", nullptr}),
                         [](const ::testing::TestParamInfo<Profile>& i) { return std::string(i.param.name); });

// At the hospital that allocates the case amount by hand (YQB), tagging in each tagging window or not, claims whose bill has no revenue
// centre to allocate to (drugs, laboratory and room and board alone): A91 chosen in the all-case-rate window,
// Manual Allocation shows nothing and is left, and the charges outside room and board take what is
// compensable there (DELOS SANTOS: 2,300.00 + 920.00 of his discounted bill; AGUSTIN: 2,750.75 + 800.00); room
// and board takes nothing, as the hand allocation has it. The file is refused only for what the entry window
// asks; once the claim is entered it is written, valid, with the hospital's share the computation stored.
const Profile kHandAllocating[] = {
    {"YqbThatDoesNotTag", "YQB", nullptr},
    {"YqbTaggingInTheFirstWindow", "YQB", "1"},
    {"YqbTaggingInTheSecondWindow", "YQB", "2"},
    {"YqbTaggingInTheThirdWindow", "YQB", "3"},
};

struct HandAllocatedClaim {
    const char* idNum;
    const char* hospNum; // searched on the Discharge list
    const char* lastName;
    const char* icd;
    int memberTypeIndex;
    const char* hospitalShare; // the hospital's share computed and stored
};

const HandAllocatedClaim kHandAllocated[] = {
    {"24000166", "000166", "DELOS SANTOS", "A91", 0, "3220.00"},
    {"24000164", "000163", "AGUSTIN", "A91", 0, "3550.75"},
};

class HandAllocatedClaimsOnTheFile : public ComputedClaimsOnTheFile {
protected:
    static Claim AsClaim(const HandAllocatedClaim& h) {
        Claim c{};
        c.idNum = h.idNum;
        c.hospNum = h.hospNum;
        c.lastName = h.lastName;
        c.icd = h.icd;
        c.memberTypeIndex = h.memberTypeIndex;
        return c;
    }
    // The clerk tags where the hospital does (every line compensable), chooses the case rate, opens Manual
    // Allocation (nothing listed) and leaves it, and saves; every question of the save is answered Yes.
    void ComputeAndSave(const HandAllocatedClaim& h) {
        SCOPED_TRACE(h.idNum);
        ChooseDischarged(h.hospNum, h.idNum);
        if (HasFatalFailure()) return;
        Compute<compute::frmMedComputationACR>("frmMedComputationACR", [&](compute::frmMedComputationACR& w) {
            ASSERT_EQ(w.IdNum(), h.idNum);
            TagAsTheHospitalDoes(w);
            if (HasFatalFailure()) return;
            Search(w, 0, h.icd, "INPATIENT");
            ASSERT_EQ(w.txtIcdCode1.Text(), h.icd);
            EXPECT_EQ(computetest::ManualAllocationLeftAtOnce(desk, w), 0) << "no revenue centre to allocate to";
            ASSERT_TRUE(w.cmdSave.Enabled());
            desk.answer = [](const std::string& text) -> std::optional<int> {
                if (text.find("Save the computation as it is?") != std::string::npos) return ui::vbYes;
                return std::nullopt;
            };
            ASSERT_TRUE(w.cmdSave.UserClick());
            desk.answer = nullptr;
            EXPECT_FALSE(w.IsLoaded()) << "a completed save closes the window";
        });
        ASSERT_TRUE(desk.Done()) << desk.Pending();
    }
    // The claim computed and saved, put on a case-rate transmittal of its own, then entered and saved in
    // "Medicare Data Entry" as the file asks.
    void ComputeSaveAndEnter(const HandAllocatedClaim& h);
    // The claim computed, saved, entered and sent.
    void ComputeSaveAndSend(const HandAllocatedClaim& h);
    rt::Money StoredHospitalShare(const std::string& id) {
        return rt::CCur(Saved("select MedRoomBoard + MedDrug + MedOthers + MedOR from Medicare..tbMedActual where "
                              "IDNum = '" + id + "'"));
    }
};

// One claim per case: the transmittal window writes the file of the first transmittal of its member type and day.
void HandAllocatedClaimsOnTheFile::ComputeSaveAndEnter(const HandAllocatedClaim& h) {
    ComputeAndSave(h);
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE(h.idNum);
        const Claim c = AsClaim(h);
        const std::string id = h.idNum;
        EXPECT_EQ(rt::Format(StoredHospitalShare(id), "0.00"), h.hospitalShare)
            << "what is compensable outside room and board";
        PutOnATransmittal(c);
        if (HasFatalFailure()) return;
        // The claim the computation window saved, straight to the file: refused only for what the entry
        // window asks (then entered there and saved as it shows), never for its benefits; written and valid.
        std::string xml;
        EXPECT_EQ(GenerateXml(c, xml, true),
                  RefusedUntilEntered(id));
        EnterOnThePostedList(c);
        if (HasFatalFailure()) return;
    }
}

void HandAllocatedClaimsOnTheFile::ComputeSaveAndSend(const HandAllocatedClaim& h) {
    ComputeSaveAndEnter(h);
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE(h.idNum);
        const Claim c = AsClaim(h);
        const std::string id = h.idNum;
        const rt::Money hospital = StoredHospitalShare(id);
        std::string xml;
        EXPECT_EQ(GenerateXml(c, xml, false), std::vector<std::string>{}) << "refused";
        ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
        EXPECT_EQ(eclaimstest::Validate(xml), "");
        EXPECT_EQ(SentHospitalBenefit(xml), rt::Format(hospital, "0.00")) << "the file sends the hospital's share stored";
        const rt::Money doctors =
            rt::CCur(Saved("select isnull(sum(MedicarePF), 0) from Medicare..tbMedDoctors where IDNum = '" + id + "'"));
        EXPECT_LE(hospital + doctors, rt::CCur(AttributeOf(xml, "CASERATE", "pCaseRateAmount")));
    }
}

TEST_P(HandAllocatedClaimsOnTheFile, SendTheHospitalShareStoredOfADiscountedBill) {
    ComputeSaveAndSend(kHandAllocated[0]);
}

TEST_P(HandAllocatedClaimsOnTheFile, SendTheHospitalShareStoredRatherThanTheChargesEntered) {
    ComputeSaveAndSend(kHandAllocated[1]);
}

// Where the file takes the hospital's benefit from: the computation wherever a clerk saved one, whatever
// share it came to (nothing too), and the entry's figures only where no clerk did. After the entry's save both
// rows agree, so each case leaves the entry's row claiming a benefit nobody computed (as a claim entered
// before it was computed carries) and the computation's row as the case has it; the windows make
// neither (a stale entry benefit, a row the entry started), hence the statements.
enum class ComputationRow {
    AsSaved,        // as the clerk's save stored it
    ShareOfNothing, // the clerk saved a hospital share of nothing
    NoClerk,        // started by the entry window: it names no clerk and holds no shares (a case-rate claim
                    // always has the row, which holds its case rates)
    SharesNoClerk,  // shares without a clerk's name: they claim something, as Claim Form 2 prints them
};

struct BenefitSource {
    const char* name;
    ComputationRow row;
    const char* sent; // the hospital's benefit the file sends; nullptr: the share the clerk's save stored
};

// Within the claim's charges (7,550.75) and the case rate's hospital part, so that the file takes it as it is
// where the entry's figures are the claim's.
const char kEntryBenefit[] = "5000.00";

// Each case sets both rows as it needs them.
const BenefitSource kBenefitSources[] = {
    {"ShareOfNothingSavedByTheClerk", ComputationRow::ShareOfNothing, "0.00"},
    {"ShareSavedByTheClerk", ComputationRow::AsSaved, nullptr},
    {"RowTheEntryStarted", ComputationRow::NoClerk, kEntryBenefit},
    {"SharesWithoutAClerk", ComputationRow::SharesNoClerk, nullptr},
};

TEST_P(HandAllocatedClaimsOnTheFile, SendTheComputationsBenefitWhereAClerkSavedOneElseTheEntrys) {
    const HandAllocatedClaim& h = kHandAllocated[1];
    ComputeSaveAndEnter(h);
    if (HasFatalFailure()) return;
    const Claim c = AsClaim(h);
    const std::string id = h.idNum;
    const std::string where = " WHERE IDNum = '" + id + "'";
    const std::string computed = rt::Format(StoredHospitalShare(id), "0.00");
    const std::string clerk = Saved("select isnull(UserID, '') from Medicare..tbMedActual" + where);
    ASSERT_NE(rt::Trim(clerk), "") << "the computation's save names its clerk";
    ASSERT_NE(computed, kEntryBenefit);
    ASSERT_EQ(Saved("select count(*) from Medicare..tbMedClaim" + where), "1") << "the entry's save keeps a row";
    const std::string room = Saved("select MedRoomBoard from Medicare..tbMedActual" + where);
    const std::string drug = Saved("select MedDrug from Medicare..tbMedActual" + where);
    const std::string others = Saved("select MedOthers from Medicare..tbMedActual" + where);
    const std::string theatre = Saved("select MedOR from Medicare..tbMedActual" + where);
    for (const BenefitSource& b : kBenefitSources) {
        SCOPED_TRACE(b.name);
        Seed("UPDATE tbMedClaim SET HospitalClaimRoomBoard = " + std::string(kEntryBenefit) +
             ", HospitalClaimDrug = 0, HospitalClaimOthers = 0, HospitalClaimOR = 0" + where);
        const bool nothing = b.row == ComputationRow::ShareOfNothing;
        const bool noClerk = b.row == ComputationRow::NoClerk || b.row == ComputationRow::SharesNoClerk;
        const auto share = [&](const std::string& stored) {
            return b.row == ComputationRow::NoClerk ? std::string("NULL") : nothing ? std::string("0") : stored;
        };
        Seed("UPDATE tbMedActual SET MedRoomBoard = " + share(room) + ", MedDrug = " + share(drug) +
             ", MedOthers = " + share(others) + ", MedOR = " + share(theatre) + ", UserID = '" +
             (noClerk ? "" : clerk) + "'" + where);
        std::string xml;
        EXPECT_EQ(GenerateXml(c, xml, false), std::vector<std::string>{}) << "refused";
        ASSERT_FALSE(xml.empty()) << "no eClaims file was written";
        EXPECT_EQ(eclaimstest::Validate(xml), "");
        const std::string sent = SentHospitalBenefit(xml);
        EXPECT_EQ(sent, b.sent ? b.sent : computed.c_str());
        if (b.row != ComputationRow::NoClerk) {
            EXPECT_NE(sent, kEntryBenefit) << "a benefit nobody computed";
        }
    }
}

TEST_P(HandAllocatedClaimsOnTheFile, AVisitWithNothingToAllocateSendsWhatTheComputationStored) {
    SendTheVisitWithNothingToAllocate();
}

INSTANTIATE_TEST_SUITE_P(Yqb, HandAllocatedClaimsOnTheFile, ::testing::ValuesIn(kHandAllocating),
                         [](const ::testing::TestParamInfo<Profile>& i) { return std::string(i.param.name); });

} // namespace computedclaimsonthefile
