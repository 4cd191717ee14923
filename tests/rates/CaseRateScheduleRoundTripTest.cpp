// A case rate edited in "Build File Case Rates" reads back the same in every window that uses it: the
// builder's own list, the case-rate picker's first- and second-case lists, and the computation window that
// the picker's choice fills (the first case's hospital part and PF, the second case's at its percentages).
// An edit whose PF and HCI Amount do not make the total is refused, and every window keeps showing the rate
// as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/Shared.h"
#include "compute/ComputeFixture.h"
#include "rates/CaseRateRows.h"
#include "rates/frmBuildCaseRate.h"
#include "rates/frmLookUp.h"

namespace ratestest::schedule {
namespace {

using compute::frmMedComputationACR;
using rates::frmBuildCaseRate;
using rates::frmLookUp;

constexpr const char* kAdmission = "24000135"; // REYES, admitted 9 March 2024
constexpr const char* kInfo = "Information";

// The hospital part and PF of a case rate as one window shows it.
struct Parts {
    std::string hospital, pf;
    bool operator==(const Parts&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Parts& p) {
    return o << "hospital " << p.hospital << ", PF " << p.pf;
}

class CaseRateScheduleRoundTrip : public computetest::ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        Seed(ratestest::kCaseRateRows);
        Seed("DELETE FROM tbMed_CaseRateTerms");
        // Package 1 is NONE, as the computation window reads package numbers.
        Seed("UPDATE tbMedPackage_New SET PackageID = '9' WHERE Code = 'J18.9';"
             "UPDATE tbMedPackage_New SET PackageID = '1' WHERE Code = 'NONE'");
        app::Shared().isAllowNewSearchingCaseRate = true;
        app::Shared().isAllowCaseRateTerms = false;
    }

    static int RowOf(const ui::ListGrid& g, const std::string& code) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == code) return r;
        return -1;
    }

    // The builder: the case rate selected, Edit, the three amounts typed box by box as the clerk types them
    // (each box left by Tab), Save. `message`: what Save says.
    void EditInBuilder(const std::string& code, const std::string& total, const std::string& pf,
                       const std::string& hci, const std::string& message) {
        auto& b = ui::Forms::Get<frmBuildCaseRate>();
        b.Load();
        const int row = RowOf(b.flxPackage, code);
        ASSERT_GT(row, 0) << code;
        ASSERT_TRUE(b.flxPackage.UserClickCell(row, 1));
        ASSERT_TRUE(b.cmdEdit.UserClick());
        for (auto [box, text] : {std::pair<ui::TextBox*, std::string>{&b.txtHospital, total},
                                 {&b.txtPF, pf},
                                 {&b.txtHCI, hci}}) {
            ASSERT_TRUE(box->SetFocus());
            box->SelectAll();
            b.Type(text + "\t");
        }
        desk.ExpectMsgBox(message, ui::vbOK, kInfo);
        ASSERT_TRUE(b.cmdAdd.UserClick());
        ASSERT_TRUE(b.cmdClose.UserClick());
    }

    // The builder's list, opened again.
    Parts InBuilderList(const std::string& code) {
        auto& b = ui::Forms::Get<frmBuildCaseRate>();
        b.Load();
        const int row = RowOf(b.flxPackage, code);
        Parts p{row > 0 ? b.flxPackage.TextMatrix(row, 3) : "not listed", row > 0 ? b.flxPackage.TextMatrix(row, 4) : ""};
        b.Unload();
        return p;
    }

    frmMedComputationACR& Computation() {
        auto& w = Window();
        if (!w.IsLoaded()) OpenOn(kAdmission);
        w.lblPatInfo(1).Caption("03/09/2024 ");
        w.lblPatInfo(3).Caption(std::string(kAdmission) + " ");
        w.lblPatInfo(5).Caption("45 ");
        return w;
    }

    // The picker as the computation window's "Search" of case `strCase` shows it; `act` works in it.
    void RunPicker(const std::string& strCase, const std::function<void(frmLookUp&)>& act) {
        auto& p = ui::Forms::Get<frmLookUp>();
        p.strCase = strCase;
        p.strPatType = "INPATIENT";
        p.IdNum(kAdmission);
        desk.OnModal<frmLookUp>("frmLookUp", [&](frmLookUp& f) {
            act(f);
            if (f.IsLoaded()) f.Unload();
        });
        p.Show(ui::vbModal);
    }

    Parts InPickerList(const std::string& strCase, const std::string& code) {
        Parts parts{"not listed", ""};
        RunPicker(strCase, [&](frmLookUp& p) {
            const int r = RowOf(p.flxPackage, code);
            if (r > 0) parts = {p.flxPackage.Cell(r, 4).text, p.flxPackage.Cell(r, 5).text};
        });
        return parts;
    }

    void Pick(const std::string& strCase, const std::string& code) {
        RunPicker(strCase, [&](frmLookUp& p) {
            const int r = RowOf(p.flxPackage, code);
            ASSERT_GT(r, 0) << code;
            ASSERT_TRUE(p.flxPackage.UserClickCell(r, 1));
            ASSERT_TRUE(p.cmdOptions(1).UserClick());
            EXPECT_FALSE(p.IsLoaded()) << "the choice was refused";
        });
    }
};

TEST_F(CaseRateScheduleRoundTrip, AnEditedRateReadsTheSameInEveryWindow) {
    // J18.9 (15,000 = 4,500 + 10,500) and A09 (6,000 = 1,800 + 4,200, at 100% as a second case).
    EditInBuilder("J18.9", "16000", "5000", "11000", "Case Rate Successfully updated....!");
    EditInBuilder("A09", "6000", "2000", "4000", "Case Rate Successfully updated....!");

    EXPECT_EQ(InBuilderList("J18.9"), (Parts{"11000", "5000"}));
    EXPECT_EQ(InBuilderList("A09"), (Parts{"4000", "2000"}));

    Computation();
    EXPECT_EQ(InPickerList("1", "J18.9"), (Parts{"11,000.00", "5,000.00"}));
    EXPECT_EQ(InPickerList("1", "A09"), (Parts{"4,000.00", "2,000.00"}));
    // As a second case, A09 at 100% of its HCI Amount and PF: the same parts as the first case.
    EXPECT_EQ(InPickerList("2", "A09"), (Parts{"4,000.00", "2,000.00"}));

    auto& w = Computation();
    w.cmdSave.Enabled(false);
    Pick("1", "J18.9");
    EXPECT_EQ(w.txtPF(0).Text(), "5000");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "11,000.00") << "the first case's hospital part";
    Pick("2", "A09");
    EXPECT_EQ(w.txtPF(1).Text(), "2000");
    EXPECT_EQ(w.lblPF.Caption(), "7,000.00");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "15,000.00") << "the second case's hospital part added";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(CaseRateScheduleRoundTrip, PartsThatDoNotMakeTheTotalAreRefusedAndNoWindowChanges) {
    // A09: the PF raised and the HCI Amount left, the total left at 6,000.
    EditInBuilder("A09", "6000", "2000", "4200",
                  "PF and HCI Amount must add up to the TOTAL PACKAGE: 2,000.00 + 4,200.00 is not 6,000.00.");
    for (auto [column, stored] : {std::pair<const char*, const char*>{"PF", "1800"}, {"Amount", "6000"},
                                  {"MedRoomBoard", "4200"}})
        EXPECT_EQ(Scalar(std::string("SELECT ") + column + " FROM tbMedPackage_New WHERE Code = 'A09'"), stored)
            << column;
    EXPECT_EQ(InBuilderList("A09"), (Parts{"4200", "1800"}));
    Computation();
    EXPECT_EQ(InPickerList("1", "A09"), (Parts{"4,200.00", "1,800.00"}));
    EXPECT_EQ(InPickerList("2", "A09"), (Parts{"4,200.00", "1,800.00"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace ratestest::schedule
