// The middle generation's charges rules that live in the shared charges grid, on a probe window of the
// controls they read: the benefit package selected by its ID (one no longer offered kept, never an empty
// ID stored) and the question before a write when a hospital claim is above its actual charges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "entry/common/ChargesGrid.h"
#include "platform/ui/Ui.h"
#include "support/WindowFixture.h"

namespace {

// The controls the package list and the charges check read, as the entry windows name them.
class ChargesProbe : public ui::Form {
public:
    ChargesProbe() : ui::Form("ChargesProbe") {
        cmbPackage.Style(ui::vbComboDropdownList);
        cmbPackageID.Style(ui::vbComboDropdownList);
        geCharges.Cols(4);
        geCharges.Rows(7);
        const char* captions[] = {"", "a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others",
                                  "d. O.R. Fee", "e. Meds bought & Lab performed outside hosp. during conf'nt",
                                  "TOTAL"};
        for (int r = 0; r < 7; ++r)
            geCharges.TextMatrix(r, 0, captions[r]);
    }
    ui::EditGrid geCharges{*this, "geCharges"};
    ui::ComboBox cmbPackage{*this, "cmbPackage"};
    ui::ComboBox cmbPackageID{*this, "cmbPackageID"};
    ui::Frame fraCase{*this, "fraCase"};
    std::string IdNum() const { return app::Shared().CurrentIDNum; }
};

class MiddleChargesRules : public testsupport::WindowFixture<ChargesProbe> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Seed("DELETE FROM tbMedPackage");
        Seed("INSERT INTO tbMedPackage (PackageID, Package, Amount, PF, Status) VALUES "
             "('1', NULL, 0, 0, 1), ('NSD', 'NORMAL DELIVERY', 8000, 3000, 1), "
             "('CAT', 'CATARACT', 16000, 6000, 1), ('MAL', 'MALARIA', 7000, 0, 0)");
    }
    ChargesProbe& w() {
        ChargesProbe& f = Window();
        if (!f.IsLoaded()) f.Load();
        return f;
    }
    std::vector<std::string> Ids() { return w().cmbPackageID.Items(); }
};

TEST_F(MiddleChargesRules, TheListsOfferThePackagesInUseWithTheNullNameListedAsOne) {
    entry::common::LoadBenefitPackages(w());
    EXPECT_EQ(w().cmbPackageID.Items(), (std::vector<std::string>{"1", "NSD", "CAT"}));
    EXPECT_EQ(w().cmbPackage.Items(), (std::vector<std::string>{"1", "NORMAL DELIVERY", "CATARACT"}));
}

TEST_F(MiddleChargesRules, TheClaimsPackageIsSelectedByItsIdAndKeptWhenNoLongerOffered) {
    struct Case {
        const char* stored;
        const char* id;   // selected ID
        const char* name; // selected name
        std::vector<std::string> ids;
    } cases[] = {
        {"CAT", "CAT", "CATARACT", {"1", "NSD", "CAT"}},
        {" NSD ", "NSD", "NORMAL DELIVERY", {"1", "NSD", "CAT"}},
        {"1", "1", "1", {"1", "NSD", "CAT"}},
        // Taken out of use since the claim chose it: it joins the lists under its own name.
        {"MAL", "MAL", "MALARIA", {"1", "NSD", "CAT", "MAL"}},
        // No longer in the package file at all: kept under its ID.
        {"GONE", "GONE", "GONE", {"1", "NSD", "CAT", "GONE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        entry::common::LoadBenefitPackages(w());
        entry::common::SelectBenefitPackage(w(), c.stored);
        EXPECT_EQ(w().cmbPackageID.Text(), c.id);
        EXPECT_EQ(w().cmbPackage.Text(), c.name);
        EXPECT_EQ(w().cmbPackage.ListIndex(), w().cmbPackageID.ListIndex());
        EXPECT_EQ(Ids(), c.ids);
        EXPECT_EQ(entry::common::ChosenPackageID(w()), c.id);
    }
}

TEST_F(MiddleChargesRules, NoPackageChosenIsStoredAsPackageOneNeverAsAnEmptyId) {
    Seed("DELETE FROM tbMedPackage WHERE PackageID = '1'");
    entry::common::LoadBenefitPackages(w());
    entry::common::SelectBenefitPackage(w(), "");
    EXPECT_EQ(w().cmbPackageID.ListIndex(), -1);
    EXPECT_EQ(entry::common::ChosenPackageID(w()), "1");
    // The package "1" the claim holds though the list does not offer it: it stays "1".
    entry::common::SelectBenefitPackage(w(), "1");
    EXPECT_EQ(w().cmbPackageID.Text(), "1");
    EXPECT_EQ(entry::common::ChosenPackageID(w()), "1");
}

TEST_F(MiddleChargesRules, ChoosingAPackageMovesTheIdListAndClosesTheCaseAfterTheBenefitsDate) {
    app::Shared().CurrentIDNum = "24000098"; // admitted after the benefits date of the case
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2012, 6, 1);
    entry::common::LoadBenefitPackages(w());
    w().cmbPackage.ListIndex(2);
    entry::common::cmbPackage_Click(w());
    EXPECT_EQ(w().cmbPackageID.Text(), "CAT");
    EXPECT_FALSE(w().fraCase.Enabled());
    w().cmbPackage.ListIndex(0);
    entry::common::cmbPackage_Click(w());
    EXPECT_EQ(w().cmbPackageID.Text(), "1");
    EXPECT_TRUE(w().fraCase.Enabled());

    // On or before the benefits date a package never changes the case frame.
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2030, 1, 1);
    w().fraCase.Enabled(true);
    w().cmbPackage.ListIndex(1);
    entry::common::cmbPackage_Click(w());
    EXPECT_EQ(w().cmbPackageID.Text(), "NSD");
    EXPECT_TRUE(w().fraCase.Enabled());
}

TEST_F(MiddleChargesRules, AHospitalClaimAboveItsChargesIsNamedAndTheClerkDecides) {
    struct Case {
        int row;
        const char* actual;
        const char* hospital;
        const char* message; // "" when nothing is asked
        int answer;
        bool goOn;
    } cases[] = {
        {1, "300.00", "450.25",
         "a. Room and Board: the Hospital Claim (450.25) is more than the Actual Charges (300.00). Go on anyway?",
         ui::vbNo, false},
        {4, "1,000.00", "1,500.00",
         "d. O.R. Fee: the Hospital Claim (1,500.00) is more than the Actual Charges (1,000.00). Go on anyway?",
         ui::vbYes, true},
        {2, "", "0.01",
         "b. Drugs & Medicines: the Hospital Claim (0.01) is more than the Actual Charges (0.00). Go on anyway?",
         ui::vbNo, false},
        // Equal amounts, a claim below the charges and row e. (outside purchases) ask nothing.
        {3, "500.00", "500.00", "", 0, true},
        {3, "500.00", "499.99", "", 0, true},
        {5, "100.00", "900.00", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        for (int r = 1; r <= 6; ++r)
            for (int col = 1; col <= 3; ++col)
                w().geCharges.TextMatrix(r, col, "");
        w().geCharges.TextMatrix(c.row, 1, c.actual);
        w().geCharges.TextMatrix(c.row, 2, c.hospital);
        if (*c.message) desk.ExpectMsgBox(c.message, c.answer, "MESSAGE");
        EXPECT_EQ(entry::common::HospitalClaimsWithinCharges(w()), c.goOn);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_F(MiddleChargesRules, OnlyTheFirstRowAboveItsChargesIsNamed) {
    w().geCharges.TextMatrix(2, 1, "100.00");
    w().geCharges.TextMatrix(2, 2, "200.00");
    w().geCharges.TextMatrix(3, 1, "100.00");
    w().geCharges.TextMatrix(3, 2, "300.00");
    desk.ExpectMsgBox(
        "b. Drugs & Medicines: the Hospital Claim (200.00) is more than the Actual Charges (100.00). Go on anyway?",
        ui::vbYes, "MESSAGE");
    EXPECT_TRUE(entry::common::HospitalClaimsWithinCharges(w()));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
