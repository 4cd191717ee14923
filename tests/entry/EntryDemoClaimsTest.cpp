// Every saved claim of the demo hospital opens whole. Claims admitted on or after the all-case-rate forms
// date open in the entry window with the patient's names, real dates and a sound count of days, without a
// message; every claim, older ones included, reads through the claim object with its patient, member and
// charges agreeing with the admission or out-patient registration it was made for. The claims are read
// from demo/ itself, so a claim added there is covered without touching this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "app/Shared.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

// The admission date a claim is sorted by: its header's, else its registration's (a claim with neither
// counts as a new one, so that the window's checks catch it).
constexpr const char* kClaimsByAdmission =
    "Select p.IDNum, isnull(p.AdmDate, isnull(a.AdmDate, o.AdmDate)) AdmDate from Medicare..tbMedPatient p "
    "left join Patient_Data..tbPatient a on a.IDNum = p.IDNum "
    "left join Patient_Data..tbOutPatient o on o.IDNum = p.IDNum order by p.IDNum";

// The demo's saved claims admitted on or after (true) or before (false) the hospital's all-case-rate date.
std::vector<std::string> DemoClaims(bool onOrAfterAcrDate) {
    auto conn = testsupport::DemoConnection();
    auto hospital = conn->Open("Select ACRFormsImplementationDate from Medicare..tbMedHospital");
    const rt::DateTime acr = hospital.Fields("ACRFormsImplementationDate").ToDate();
    std::vector<std::string> ids;
    for (auto rs = conn->Open(kClaimsByAdmission); !rs.IsEOF(); rs.MoveNext()) {
        const rt::Value& admitted = rs.Fields("AdmDate");
        const bool recent = admitted.IsNull() || admitted.ToDate() >= acr;
        if (recent == onOrAfterAcrDate) ids.push_back(rs.Fields("IDNum").Text());
    }
    return ids;
}

// The same two lists written out, for the cases below: test parameters are fixed when the program starts, and
// reading them from a demo database then would cost every test process of the program that reading (one
// process runs each test). DemoClaims.AreTheListsTheCasesRunOn keeps them equal to the demo.
const std::vector<std::string> kRecentDemoClaims = {
    "21100001",  "21100003",  "21100004",  "21100005", "21100007", "21100008",  "21100012",  "21100014",
    "21100501B", "23000045D", "23004410",  "23004502", "23004598", "24000001D", "24000010B", "24000061",
    "24000066",  "24000070",  "24000098",  "24000123", "24000150", "24000160",  "24000161",  "24000162",
    "24000163",  "24000164",  "24000165",  "24000166", "24000167", "24000180",  "24000181",  "24000520B",
    "24000530B", "24000701",  "24000702",  "24000703", "24000704", "24000777D", "24000801",  "24000802",
    "24000888",  "26000779D", "26000871",  "26000872", "P24000521", "P24000576"};
const std::vector<std::string> kOlderDemoClaims = {
    "08000190", "08000301", "08000302", "08000303", "08000304", "08000305", "08000306", "08000307",
    "08000308", "08000309", "08000310", "08000311", "08000312", "08000313", "08000314", "08000351B",
    "08000352B", "08000353B", "08000354B", "08000355B", "08000356B", "08000357B", "08000358B", "09000123",
    "09000401", "09000402", "09000451B", "09000452B", "11000234", "11000361", "11000365B", "11000512",
    "12000651B", "12000652B", "12000653B", "12000654B", "12000655B", "12000656B", "12000657B", "12000658B",
    "12000659B", "12000660B", "12000661B", "12000662B", "12000789", "13000456",
    "13000501", "13000502", "13000503", "13000504", "13000505", "13000506", "13000507", "13000508",
    "13000509", "13000510", "13000511", "13000512", "13000610", "13000615B"};

// Claims the demo keeps without any bill line, to show a window's "bill not found" road.
const std::set<std::string> kDemoClaimsWithoutBill = {"08000356B"};

std::string NameOf(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// What the demo holds about one claim besides the claim object's reading of it.
struct Registration {
    bool found = false; // an admission or out-patient registration (direct filers have none)
    bool outPatient = false;
    rt::DateTime admitted, discharged;
    bool dischargedYet = false;
};

class DemoClaimBase : public EntryFixture, public ::testing::WithParamInterface<std::string> {
protected:
    Registration RegistrationOf(const std::string& id) {
        Registration r;
        for (const char* table : {"Patient_Data..tbPatient", "Patient_Data..tbOutPatient"}) {
            auto rs = conn->Open(std::string("Select AdmDate, DcrDate from ") + table +
                                 " where IDNum = " + db::Quote(id));
            if (rs.IsEOF()) continue;
            r.found = true;
            r.outPatient = std::string(table) == "Patient_Data..tbOutPatient";
            r.admitted = rs.Fields("AdmDate").ToDate();
            r.dischargedYet = !rs.Fields("DcrDate").IsNull();
            if (r.dischargedYet) r.discharged = rs.Fields("DcrDate").ToDate();
            return r;
        }
        return r;
    }

    // The claim header's own dates (the claim object gives the discharge as text).
    rt::DateTime HeaderDate(const std::string& id, const char* column) {
        auto rs = conn->Open(std::string("Select ") + column +
                             " from Medicare..tbMedPatient where IDNum = " + db::Quote(id));
        return rs.IsEOF() || rs.Fields(column).IsNull() ? rt::DateTime::EmptyDate()
                                                        : rs.Fields(column).ToDate();
    }

    // Whole years from birth to the day of admission.
    static int AgeAt(rt::DateTime born, rt::DateTime day) {
        int age = day.Year() - born.Year();
        if (day.Month() < born.Month() || (day.Month() == born.Month() && day.Day() < born.Day())) --age;
        return age;
    }
};

// ---- The window, on the claims of the all-case-rate forms -------------------------------------------------

class DemoClaimInEntryWindow : public DemoClaimBase {};

TEST_P(DemoClaimInEntryWindow, OpensWithThePatientsNamesAndSoundDates) {
    const std::string id = GetParam();
    frmEntryACR* w = nullptr;
    ASSERT_NO_THROW(w = &OpenOn(id)) << ::testing::PrintToString(desk.Failures());
    EXPECT_TRUE(desk.MessageBoxes().empty()) << desk.MessageBoxes().front().text;
    EXPECT_TRUE(desk.Failures().empty()) << ::testing::PrintToString(desk.Failures());
    ASSERT_TRUE(w->IsLoaded());
    EXPECT_EQ(rt::Trim(w->txtPatInfo(0).Text()), id);

    EXPECT_NE(rt::Trim(w->txtPatInfo(2).Text()), "") << "last name";
    EXPECT_NE(rt::Trim(w->txtPatInfo(8).Text()), "") << "first name";

    const rt::DateTime admitted = w->dtpAdm.Value().DatePart();
    EXPECT_NE(admitted, rt::DateTime::EmptyDate());
    EXPECT_EQ(admitted, HeaderDate(id, "AdmDate").DatePart());

    const std::string daysText = rt::Trim(w->txtDays.Text());
    ASSERT_FALSE(daysText.empty());
    const long days = std::stol(daysText);
    const Registration reg = RegistrationOf(id);
    if (reg.found && !reg.outPatient && !reg.dischargedYet) {
        // Still confined: the window counts to today, however long ago the demo's admission was.
        EXPECT_EQ(days, rt::DateDiffDays(admitted, rt::Now()));
    } else {
        EXPECT_GE(days, 0);
        EXPECT_LE(days, 400);
        EXPECT_EQ(days, rt::DateDiffDays(admitted, HeaderDate(id, "DcrDate")));
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoClaimInEntryWindow, ::testing::ValuesIn(kRecentDemoClaims), NameOf);

// ---- Every claim, older ones included, through the claim object ------------------------------------------

class DemoClaimRecord : public DemoClaimBase {};

TEST_P(DemoClaimRecord, ReadsWithThePatientMemberAndDatesOfItsRegistration) {
    const std::string id = GetParam();
    suite::ClaimObject& claim = *app::Shared().ClassMedicareObject;
    ASSERT_TRUE(claim.OpenClaim(id));

    EXPECT_NE(claim.LastName, "");
    EXPECT_NE(claim.FirstName, "");
    EXPECT_NE(claim.AdmissionDate, rt::DateTime::EmptyDate());
    EXPECT_GT(claim.AdmissionDate.Year(), 1900);

    const Registration reg = RegistrationOf(id);
    const bool confined = reg.found && !reg.outPatient && !reg.dischargedYet;
    if (confined) {
        EXPECT_EQ(claim.DischargeDate, "01/01/1900");
    } else {
        ASSERT_NE(claim.DischargeDate, "01/01/1900");
        auto discharged = rt::DateTime::ParseText(claim.DischargeDate);
        ASSERT_TRUE(discharged) << claim.DischargeDate;
        EXPECT_GE(*discharged, claim.AdmissionDate);
        if (reg.found) {
            EXPECT_EQ(*discharged, reg.discharged);
        }
        if (reg.outPatient) {
            EXPECT_EQ(discharged->DatePart(), claim.AdmissionDate.DatePart());
        }
        // The stored days are the days of the stay; an out-patient visit counts as at most one.
        const std::string stored =
            Scalar("Select PatientDays from Medicare..tbMedPatient where IDNum = " + db::Quote(id));
        if (reg.outPatient) {
            EXPECT_TRUE(stored == "0" || stored == "1") << stored;
        } else {
            EXPECT_EQ(stored, std::to_string(rt::DateDiffDays(claim.AdmissionDate, *discharged)));
        }
    }
    if (reg.found) {
        EXPECT_EQ(claim.AdmissionDate, reg.admitted) << "the admission's date and time";
    }

    // The patient as registered.
    auto patient = conn->Open("Select LastName, FirstName, MiddleName, Sex, BirthDate, Address from "
                              "Patient_Data..tbMaster where HospNum = " +
                              db::Quote(claim.HospitalNumber));
    ASSERT_FALSE(patient.IsEOF()) << claim.HospitalNumber;
    EXPECT_EQ(claim.LastName, patient.Fields("LastName").Text());
    EXPECT_EQ(claim.FirstName, patient.Fields("FirstName").Text());
    EXPECT_EQ(claim.MiddleName, patient.Fields("MiddleName").Text());
    EXPECT_EQ(claim.Sex, patient.Fields("Sex").Text());
    EXPECT_EQ(claim.Age, std::to_string(AgeAt(patient.Fields("BirthDate").ToDate(), claim.AdmissionDate)));
    EXPECT_NE(claim.Street, "");
    EXPECT_EQ(patient.Fields("Address").Text().rfind(claim.Street, 0), 0u)
        << claim.Street << " is not where " << patient.Fields("Address").Text() << " begins";
    EXPECT_NE(
        Scalar("Select Province from Build_File..tbcoZipCode where ZipCode = " + db::Quote(claim.ZipCode)),
        "")
        << "zip code " << claim.ZipCode;
    EXPECT_TRUE(claim.Condition == "D" || claim.Condition == "E") << claim.Condition;
    EXPECT_TRUE(claim.CaseType == "O" || claim.CaseType == "I" || claim.CaseType == "C" ||
                claim.CaseType == "D")
        << claim.CaseType;

    // The member the claim is made under, related as the claims office recorded it.
    EXPECT_NE(claim.Member.MemberNumber, "");
    EXPECT_NE(claim.Member.LastName, "") << "member " << claim.Member.MemberNumber << " not found";
    EXPECT_EQ(claim.Relationship,
              Scalar("Select Relationship from Medicare..tbMedRelationship where IDNum = " + db::Quote(id)));
    if (claim.Relationship.empty()) {
        EXPECT_EQ(claim.Member.LastName, claim.LastName);
        EXPECT_EQ(claim.Member.FirstName, claim.FirstName);
    }
}

TEST_P(DemoClaimRecord, CarriesChargesSplitBetweenHospitalAndPatient) {
    const std::string id = GetParam();
    suite::ClaimObject& claim = *app::Shared().ClassMedicareObject;
    ASSERT_TRUE(claim.OpenClaim(id));
    const Registration reg = RegistrationOf(id);
    const bool confined = reg.found && !reg.outPatient && !reg.dischargedYet;

    struct Category {
        const char* name;
        double actual, hospital, patient;
    };
    std::vector<Category> categories;
    auto& c = claim.Amounts.Charges;
    if (c.LoadCharges(id)) {
        auto d = [](rt::Money m) { return m.ToDouble(); };
        categories = {
            {"room and board", d(c.ActualRoomBoard), d(c.HospitalClaimRoomBoard), d(c.PatientClaimRoomBoard)},
            {"drugs", d(c.ActualDrug), d(c.HospitalClaimDrug), d(c.PatientClaimDrug)},
            {"others", d(c.ActualOthers), d(c.HospitalClaimOthers), d(c.PatientClaimOthers)},
            {"operating room", d(c.ActualOR), d(c.HospitalClaimOR), d(c.PatientClaimOR)},
            {"outside", d(c.ActualOutside), d(c.HospitalClaimOutside), d(c.PatientClaimOutside)}};
    } else {
        // An out-patient visit whose bill was never found (the computation window's own case) carries nothing.
        if (kDemoClaimsWithoutBill.count(id)) {
            EXPECT_FALSE(claim.Amounts.Computation.LoadComputation(id)) << "a visit without a bill was computed";
            return;
        }
        // Computed before charges were entered: the computation's amounts are the claim's.
        auto& k = claim.Amounts.Computation;
        ASSERT_TRUE(k.LoadComputation(id)) << "neither charges nor a computation";
        categories = {{"room and board", k.ActualRoomBoard, k.InsurerRoomBoard, k.PatientRoomBoard},
                      {"drugs", k.ActualDrug, k.InsurerDrug, k.PatientDrug},
                      {"others", k.ActualOthers, k.InsurerOthers, k.PatientOthers},
                      {"operating room", k.ActualOR, k.InsurerOR, k.PatientOR}};
    }
    double total = 0;
    for (const Category& cat : categories) {
        SCOPED_TRACE(cat.name);
        EXPECT_GE(cat.actual, 0);
        total += cat.actual;
        // A confined patient's charges are not split yet.
        if (!confined) {
            EXPECT_NEAR(cat.hospital + cat.patient, cat.actual, 0.005);
        }
    }
    EXPECT_GT(total, 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoClaimRecord, ::testing::ValuesIn([] {
                             auto all = kRecentDemoClaims;
                             const auto& older = kOlderDemoClaims;
                             all.insert(all.end(), older.begin(), older.end());
                             return all;
                         }()),
                         NameOf);

// The lists above are the demo's claims, not an empty reading of them, and the cases run on exactly them.
TEST(DemoClaims, CoverEverySavedClaimOnBothSidesOfTheAllCaseRateDate) {
    const auto recent = DemoClaims(true), older = DemoClaims(false);
    auto conn = testsupport::DemoConnection();
    auto rs = conn->Open("Select count(*) from Medicare..tbMedPatient");
    EXPECT_EQ(recent.size() + older.size(), static_cast<size_t>(rs.Fields(0).ToLong()));
    EXPECT_GE(recent.size(), 15u);
    EXPECT_GE(older.size(), 5u);
    for (const char* id : {"24000123", "24000098", "24000061", "24000520B", "24000001D", "24000150"})
        EXPECT_NE(std::find(recent.begin(), recent.end(), id), recent.end()) << id;
    for (const char* id : {"08000190", "11000234", "13000456", "12000789", "09000123"})
        EXPECT_NE(std::find(older.begin(), older.end(), id), older.end()) << id;
}

// A claim added to the demo, or moved across the date, is opened by the cases above only once the lists they
// run on name it.
TEST(DemoClaims, AreTheListsTheCasesRunOn) {
    EXPECT_EQ(DemoClaims(true), kRecentDemoClaims) << "update kRecentDemoClaims to the demo's claims";
    EXPECT_EQ(DemoClaims(false), kOlderDemoClaims) << "update kOlderDemoClaims to the demo's claims";
}

} // namespace
