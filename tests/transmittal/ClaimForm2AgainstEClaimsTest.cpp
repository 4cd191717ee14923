// Claim Form 2 and the eClaims file of one claim say the same thing, and what they say is what is stored:
// a claim of each generation and of each state (computed with and without the entry window's charges, a
// direct filer, no doctor rows), under each value of the hospital settings the form reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "EClaimsValidation.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "print/ClaimForm2.h"
#include "print/Form2Parameters.h"
#include "print/frmView.h"
#include "suite/ClaimObject.h"
#include "suite/CurrentUser.h"
#include "support/WindowFixture.h"
#include "transmittal/EClaimsDocument.h"
#include "transmittal/frmXML.h"

namespace {

using eclaimstest::Attr;
using eclaimstest::Child;

// An amount as either document writes it ("9,430.75", "9430.75"), in centavos; -1 for a text that is none.
long long CentavosOf(const std::string& text) {
    // Only the thousands separators go, so "9,430.75" and "9430.75" both become 943075. An empty
    // text and "n/a" are caught before stod; any other text that does not start with a number
    // makes it throw, and ends as -1 too.
    std::string t;
    for (char c : text)
        if (c != ',') t += c;
    if (t.empty() || t == "n/a") return -1;
    try {
        // Rounded rather than cut off: 0.29 * 100 is a hair under 29 in a double, and a plain cast
        // would give 28.
        return std::llround(std::stod(t) * 100);
    } catch (const std::exception&) {
        return -1;
    }
}

// The digits of an accreditation number, as both documents may format it otherwise.
std::string AccreditationDigits(const std::string& text) {
    // The result stays text, so leading zeros count in the comparison.
    std::string d;
    for (char c : text)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// One claim of the demo to compare: the label only names it in a failure's trace, and the id is
// its IDNum.
struct ComparedClaim {
    const char* label;
    const char* id;
    bool named = false; // a doctor is named (its own rows, or the admission's attending doctor)
};

// The last row leaves `named` at false, so for the direct filer both documents must show no doctor
// at all.
const ComparedClaim kComparedClaims[] = {
    {"all case rates, computed, charges saved from the entry window", "24000066", true},
    {"all case rates, computed, never saved from the entry window", "24000061", true},
    {"New rules, computed, saved, with surgeon and anesthesiologist", "13000509", true},
    {"older schedule, computed, saved, no doctor rows (the attending doctor)", "08000190", true},
    {"out-patient, computed, saved, no doctor rows (the visit's doctor)", "24000520B", true},
    {"direct filer, no computation", "24000001D"},
};

// The two flags written to the hospital's row before each print: isAllowCashMeds and
// isAllowSignatoryUserAccount.
struct ComparedSetting {
    bool cashMeds;
    bool signatoryUser;
};
// All four combinations, so the six claims make 24 comparisons.
const ComparedSetting kComparedSettings[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// Keeps the last printed Claim Form 2 in `form`, by position, so that a case can hold it against
// the eClaims XML and the stored amounts.
class ClaimForm2AgainstEClaims : public testsupport::WindowFixture<transmittal::frmXML> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        printtest::CaptureForm2(form);
    }
    // The capture fills a member of this fixture, so it is released before the fixture goes.
    void TearDown() override {
        printtest::ReleaseForm2();
        WindowFixture::TearDown();
    }

    // Claim Form 2 of the claim, standard layout of its period, as the main window prints it.
    void PrintForm(const std::string& id) {
        // Emptied first: a print that shows no preview then fails the check below instead of
        // passing on the previous claim's form.
        form.clear();
        printtest::PrintStandardForm2(desk, id);
        ASSERT_FALSE(form.empty()) << "no preview of " << id;
    }
    // A position the form did not fill reads as "", which CentavosOf turns into -1.
    std::string F(int position) const {
        auto it = form.find(position);
        return it == form.end() ? std::string() : it->second;
    }
    // Blank and "n/a" positions count as nothing, not as -1: "1,000.00", "n/a", "250.50" and ""
    // give 125050.
    long long Sum(std::initializer_list<int> positions) const {
        long long sum = 0;
        for (int p : positions)
            sum += std::max(0LL, CentavosOf(F(p)));
        return sum;
    }
    // Scalar gives "" for a null or for no row; the leading "0" makes that 0 rather than a text
    // stod throws on, and leaves an amount as it is ("09430.75" is 9430.75).
    long long Stored(const std::string& sql) { return std::llround(std::stod("0" + Scalar(sql)) * 100); }

    // Position on the form to the text printed there.
    std::map<int, std::string> form;
};

TEST_F(ClaimForm2AgainstEClaims, BothDocumentsSayWhatIsStored) {
    for (const ComparedClaim& c : kComparedClaims) {
        // The claim alone on a transmittal of its own.
        Seed(std::string("UPDATE tbMedPatient SET TransmittalNum = 'T-CMP', TransDate = '2026-12-01 00:00:00', "
                         "TagTransmittal = 1, isCashMeds = 1 WHERE IDNum = '") +
             c.id + "'");
        for (const ComparedSetting& set : kComparedSettings) {
            SCOPED_TRACE(std::string(c.label) + " " + c.id + (set.cashMeds ? ", cash medicines" : "") +
                         (set.signatoryUser ? ", the user signs" : ""));
            Seed(std::string("UPDATE tbMedHospital SET isAllowCashMeds = ") + (set.cashMeds ? "1" : "0") +
                 ", isAllowSignatoryUserAccount = " + (set.signatoryUser ? "1" : "0"));
            // The settings were read into the shared state at SetUp; they are read again here so
            // that the row just changed takes effect.
            app::LoadHospitalSettings();
            // An ASSERT inside PrintForm only leaves PrintForm; this wrapper ends the test as
            // well.
            ASSERT_NO_FATAL_FAILURE(PrintForm(c.id));

            auto doc = transmittal::BuildClaimsXML(*conn, {"T-CMP", "12/01/2026", "T"}, "https://files.example/soa");
            ASSERT_EQ(doc.claims, 1);
            const std::string text = doc.xml->Text();
            xmlDocPtr xml = xmlReadMemory(text.data(), static_cast<int>(text.size()), "x.xml", nullptr, 0);
            ASSERT_NE(xml, nullptr);
            xmlNodePtr claim = Child(Child(xmlDocGetRootElement(xml), "eTRANSMITTAL"), "CLAIM");
            xmlNodePtr cf2 = Child(claim, "CF2");

            // What is stored: the computation's four categories where it computed shares, else the charges
            // the entry window saved.
            const std::string id = c.id;
            // Decides the source of both amounts below: any computed share sends them to
            // tbMedActual, a sum of zero, a null or no row to tbMedClaim.
            const bool computed =
                Stored("Select MedRoomBoard + MedDrug + MedOthers + MedOR from Medicare..tbMedActual where IDNum = '" +
                       id + "'") != 0;
            const long long actual =
                computed ? Stored("Select ActualRoomBoard + ActualDrug + ActualOthers + ActualOR from "
                                  "Medicare..tbMedActual where IDNum = '" + id + "'")
                         : Stored("Select ActualRoomBoard + ActualDrug + ActualOthers + ActualOR from "
                                  "Medicare..tbMedClaim where IDNum = '" + id + "'");
            const long long benefit =
                computed ? Stored("Select MedRoomBoard + MedDrug + MedOthers + MedOR from Medicare..tbMedActual "
                                  "where IDNum = '" + id + "'")
                         : Stored("Select HospitalClaimRoomBoard + HospitalClaimDrug + HospitalClaimOthers + "
                                  "HospitalClaimOR from Medicare..tbMedClaim where IDNum = '" + id + "'");
            // Kept apart from `actual`: the four category positions leave it out, while the totals
            // at 45 and 47 include it.
            const long long outside =
                Stored("Select ActualOutside from Medicare..tbMedClaim where IDNum = '" + id + "'");
            // Without doctor rows the sum is null, which Stored reads as 0.
            const long long pfActual = Stored("Select sum(ActualPF) from Medicare..tbMedDoctors where IDNum = '" + id + "'");
            const long long pfBenefit =
                Stored("Select sum(MedicarePF) from Medicare..tbMedDoctors where IDNum = '" + id + "'");
            // Sum reads blanks as 0, so a claim without charges could match an empty form and
            // prove nothing.
            ASSERT_GT(actual, 0) << "the case needs charges";

            // Claim Form 2, Part III.
            EXPECT_EQ(Sum({30, 31, 32, 33}), actual);
            EXPECT_EQ(Sum({35, 36, 37, 38}), benefit);
            // Read without Sum's floor at 0, so a blank total (-1) does not pass for a zero. With
            // charges of 10,000.00, 500.00 outside and a benefit of 6,000.00, the three positions
            // are 10,500.00, 6,000.00 and 4,500.00.
            EXPECT_EQ(CentavosOf(F(45)), actual + outside);
            EXPECT_EQ(CentavosOf(F(46)), benefit);
            EXPECT_EQ(CentavosOf(F(47)), actual + outside - benefit);
            // Position 93 is the date of operation, never the cash-medicines flag.
            EXPECT_NE(F(93), "True");
            EXPECT_NE(F(93), "False");
            // The signatory.
            const std::string signatory =
                set.signatoryUser ? app::Shared().CurrentUser->EmployeeName()
                                  : Scalar("Select top 1 Name from Medicare..tbMedSignatory where isnull(Status,0) = 1 "
                                           "order by Code");
            EXPECT_EQ(F(48), signatory);

            // The eClaims file's consumption.
            xmlNodePtr consumption = Child(cf2, "CONSUMPTION");
            // Both halves must be covered: hospital charges within their benefit but fees of
            // 3,000.00 against 2,000.00 still give "N". Charges outside the hospital do not count
            // here.
            const bool enough = actual <= benefit && pfActual <= pfBenefit;
            EXPECT_EQ(Attr(consumption, "pEnoughBenefits"), enough ? "Y" : "N");
            if (enough) {
                EXPECT_EQ(CentavosOf(Attr(Child(consumption, "BENEFITS"), "pTotalHCIFees")), benefit);
                EXPECT_EQ(CentavosOf(Attr(Child(consumption, "BENEFITS"), "pTotalProfFees")), pfBenefit);
            } else {
                xmlNodePtr hci = Child(consumption, "HCIFEES");
                EXPECT_EQ(CentavosOf(Attr(hci, "pTotalActualCharges")), actual);
                EXPECT_EQ(CentavosOf(Attr(hci, "pPhilhealthBenefit")), benefit);
                // Looks at the hospital's charges alone, so it can be "N" although pEnoughBenefits
                // is "N" because of the fees.
                EXPECT_EQ(Attr(hci, "pMemberPatient"), actual > benefit ? "Y" : "N");
                xmlNodePtr pf = Child(consumption, "PROFFEES");
                EXPECT_EQ(CentavosOf(Attr(pf, "pTotalActualCharges")), pfActual);
                EXPECT_EQ(CentavosOf(Attr(pf, "pPhilhealthBenefit")), pfBenefit);
            }

            // The same doctors on both, with the same fees.
            std::multiset<std::string> onForm, inFile;
            long long formPF = 0;
            // Three doctor blocks, seven positions apart; each fee stands three after its
            // accreditation number, at 57, 64 and 71.
            for (int accreditation : {54, 61, 68})
                if (!F(accreditation).empty() && F(accreditation) != "n/a") {
                    onForm.insert(AccreditationDigits(F(accreditation)));
                    formPF += std::max(0LL, CentavosOf(F(accreditation + 3)));
                }
            for (int i = 0; Child(cf2, "PROFESSIONALS", i); ++i)
                inFile.insert(AccreditationDigits(Attr(Child(cf2, "PROFESSIONALS", i), "pDoctorAccreCode")));
            EXPECT_EQ(onForm, inFile);
            // Two empty lists would also be equal; this tells whether a doctor had to be there.
            EXPECT_EQ(inFile.empty(), !c.named);
            // The form shows the actual fee, not the benefit. An attending doctor printed without
            // doctor rows must add nothing, as pfActual is then 0.
            EXPECT_EQ(formPF, pfActual);

            // The patient and the stay.
            xmlNodePtr cf1 = Child(claim, "CF1");
            EXPECT_EQ(F(18), Attr(cf1, "pPatientLastName"));
            // The two documents differ only in the separator: 03/15/2024 on the form is 03-15-2024
            // in the file.
            std::string admitted = F(24);
            std::replace(admitted.begin(), admitted.end(), '/', '-');
            EXPECT_EQ(admitted, Attr(cf2, "pAdmissionDate"));
            // Frees the whole tree, and claim, cf1, cf2 and the other nodes with it, so it comes
            // after the last Attr.
            xmlFreeDoc(xml);
        }
        // Every claim uses the same number, so this one leaves it before the next is put on;
        // otherwise the next document would hold two claims and fail the count of 1.
        Seed(std::string("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 "
                         "WHERE IDNum = '") +
             c.id + "'");
    }
}

} // namespace
