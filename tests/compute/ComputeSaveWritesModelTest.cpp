// What a save stores is what the computation model derived: the bills, the insurer's and the patient's
// shares, the case rates' codes, package IDs, multipliers, amounts and professional fees. The clerk walks
// to the window from the main window and chooses the case rates in the real picker; then every control
// a save could read those values from is overwritten with other texts, without any gesture, and Save
// must still store the model's values exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/CaseRates.h"
#include "compute/common/ComputationModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;
using compute::frmMedComputationOPACR;
using compute::common::ComputationModel;

// One stored column and the value the model holds for it.
struct SavedColumn {
    std::string column, value;
};

std::string SavedCents(rt::Money m) {
    return rt::Format(m, "0.00");
}

// The columns of tbMedActual (and of tbMedActual_Package where it has them) with the model's values; a
// place without a case rate holds the multiplier of the generation's own (`noCaseRate`).
std::vector<SavedColumn> ModelValues(const ComputationModel& m, bool package, int noCaseRate) {
    const char* names[] = {"RoomBoard", "Drug", "Others", "OR"};
    std::vector<SavedColumn> v;
    for (int c = 1; c <= 4; ++c) {
        v.push_back({std::string("Actual") + names[c - 1], SavedCents(m.Bill(c))});
        v.push_back({std::string("Med") + names[c - 1], SavedCents(m.Insurer(c))});
        v.push_back({std::string("Pat") + names[c - 1], SavedCents(m.Patient(c))});
    }
    v.push_back({"PackageID", m.CaseRateAt(0).packageId});
    v.push_back({"PackageIDSecondary", m.CaseRateAt(1).packageId});
    for (int i : {0, 1})
        v.push_back({i == 0 ? "FirstMultiplier" : "SecondMultiplier",
                     std::to_string(m.CaseRateChosen(i) ? m.CaseRateAt(i).multiplier : noCaseRate)});
    v.push_back({"FirstICDRVS", m.CaseRateAt(0).code});
    v.push_back({"SecondICDRVS", m.CaseRateAt(1).code});
    v.push_back({"FirstICDRVSAmount", SavedCents(m.CaseRateAmount(0))});
    v.push_back({"SecondICDRVSAmount", SavedCents(m.CaseRateAmount(1))});
    if (!package) v.push_back({"FPAmount", rt::Format(m.TotalProfessionalFee(), "0")});
    return v;
}

// Every control a save could take the computation's values from, written over without a gesture: the
// grid's amount cells, the case-rate boxes and labels, the package IDs, the codes and the multipliers.
template <class W> void ScribbleOverTheControls(W& w) {
    for (int r = 1; r < w.geCompute.Rows(); ++r)
        for (int c = 1; c <= 3; ++c)
            w.geCompute.TextMatrix(r, c, "1.23");
    for (int i : {0, 1}) {
        w.txtTotalPackageAmount(i).Text("99");
        w.txtPF(i).Text("77");
        w.cmbPackageID(i).Text("777");
        w.lblCaseRates(i).Caption("NONE");
    }
    w.txtIcdCode1.Text("WRONG1");
    w.txtIcdCode2.Text("WRONG2");
    w.lblPF.Caption("12,345.00");
    w.lblPackageAmount.Caption("1.00");
    w.FirstProcMultiplier = 5;
    w.SecondProcMultiplier = 6;
}

class SaveWritesModelTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().isallowSplitCaserate = true; // the package row is written too
    }

    // The stored row's columns, each against the model's value.
    void ExpectStored(const std::string& table, const std::string& idNum, const std::vector<SavedColumn>& expected) {
        std::string columns;
        for (const SavedColumn& e : expected)
            columns += (columns.empty() ? "" : ", ") + e.column;
        auto rs = conn->engine().Query("SELECT " + columns + " FROM main." + table + " WHERE IDNum = '" + idNum + "'");
        ASSERT_FALSE(rs.IsEOF()) << "no " << table << " row";
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const rt::Value& v = rs.Fields(static_cast<int>(i));
            std::string stored = v.IsNull() ? "<null>" : rt::Trim(v.Text());
            if (!v.IsNull() && v.IsNumber() && expected[i].value.find('.') != std::string::npos)
                stored = SavedCents(v.ToMoney());
            EXPECT_EQ(stored, expected[i].value) << table << "." << expected[i].column;
        }
    }

    template <class W> void ChooseScribbleAndSave(W& w, const char* patType, std::vector<SavedColumn>& actual,
                                                  std::vector<SavedColumn>& package) {
        Search(w, 0, "J18.9", patType);
        Search(w, 1, "A09", patType);
        ASSERT_TRUE(w.Model.AnyCaseRateChosen());
        if (!w.optPTB(1).Value()) ASSERT_TRUE(w.optPTB(1).UserClick()); // the hospital claims: every row
        // The professional fee the model holds is the one the clerk was shown.
        EXPECT_EQ(w.lblPF.Caption(), rt::Format(w.Model.TotalProfessionalFee(), "###,###,##0.00"));
        EXPECT_EQ(w.txtPF(1).Text(), rt::PlainNumber(w.Model.ProfessionalFee(1)));
        actual = ModelValues(w.Model, false, W::kGeneration.MultiplierWithoutCaseRate);
        package = ModelValues(w.Model, true, W::kGeneration.MultiplierWithoutCaseRate);
        ScribbleOverTheControls(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
    }
};

// In-patient 24000160 VILLAROMAN: J18.9 (10,500 for the hospital, 4,500 for the doctors) and A09 as the
// second case rate (4,200 and 900).
TEST_F(SaveWritesModelTest, InPatientSaveStoresTheModelsValues) {
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    std::vector<SavedColumn> actual, package;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        ChooseScribbleAndSave(w, "INPATIENT", actual, package);
        EXPECT_EQ(w.Model.CaseRateAmount(0), M(10500));
        EXPECT_EQ(w.Model.CaseRateAmount(1), M(4200));
        EXPECT_EQ(w.Model.TotalProfessionalFee(), M(5400));
        EXPECT_EQ(w.Model.CaseAmount(), M(14700));
        EXPECT_EQ(w.Model.TotalInsurer(), w.Model.TotalBill()) << "the bill is below the case amount";
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectStored("tbMedActual", "24000160", actual);
    ExpectStored("tbMedActual_Package", "24000160", package);
}

// Out-patient P24000571 SALVADOR: J18.9 and A09 (its second-case PF as the list shows it, 1,800).
TEST_F(SaveWritesModelTest, OutPatientSaveStoresTheModelsValues) {
    Find(kOutPatient, "P24000571");
    ASSERT_TRUE(Listed(kOutPatient, 1, "P24000571"));
    std::vector<SavedColumn> actual, package;
    Compute<frmMedComputationOPACR>("frmMedComputationOPACR", [&](frmMedComputationOPACR& w) {
        ChooseScribbleAndSave(w, "OUTPATIENT", actual, package);
        EXPECT_EQ(w.Model.ProfessionalFee(1), M(1800));
        EXPECT_EQ(w.Model.TotalProfessionalFee(), M(6300));
        EXPECT_EQ(w.Model.CaseAmount(), M(14700));
        EXPECT_EQ(w.Model.TotalInsurer(), M(14700));
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectStored("tbMedActual", "P24000571", actual);
    ExpectStored("tbMedActual_Package", "P24000571", package);
}

// Where the hospital claims the doctors' part with its own (KV), the case amount holds the fees the clerk
// was shown: J18.9 and A09 come to 14,700 for the hospital and 5,400 for the doctors, 20,100 in all, as the
// insurer's procedure prices them together; the stored shares make it (up to the bill).
TEST_F(SaveWritesModelTest, WithTheFeesInTheCaseAmountTheSpreadHoldsTheFeeShown) {
    app::Shared().ClientName = "KV";
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    std::vector<SavedColumn> actual, package;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        Search(w, 0, "J18.9", "INPATIENT");
        EXPECT_EQ(w.Model.CaseAmount(), M(15000)) << "the hospital part and the PF the picker showed";
        Search(w, 1, "A09", "INPATIENT");
        EXPECT_EQ(w.Model.CaseAmount(), M(20100));
        EXPECT_EQ(w.Model.CaseAmount(),
                  compute::common::CaseRateSpreadAmount(compute::common::CaseRateChoiceOf(w)))
            << "the model and the insurer's procedure price alike";
        EXPECT_EQ(w.Model.TotalInsurer(), std::min(w.Model.CaseAmount(), w.Model.TotalBill()));
        if (!w.optPTB(1).Value()) ASSERT_TRUE(w.optPTB(1).UserClick());
        actual = ModelValues(w.Model, false, frmMedComputationACR::kGeneration.MultiplierWithoutCaseRate);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectStored("tbMedActual", "24000160", actual);
}

// A place without a case rate stores the multiplier its generation starts it at, whatever the window still
// holds of an earlier pick: nothing in the in-patient window (its multipliers start at nothing), 1 in the
// out-patient window (which starts them at 1 and reads a claim without a saved case rate as 1). Only a
// first case rate is chosen; the second place had one picked at 3 and taken away again.
TEST_F(SaveWritesModelTest, APlaceWithoutACaseRateStoresItsGenerationsMultiplier) {
    auto saveFirstOnly = [this](auto& w, const char* patType) {
        Search(w, 0, "J18.9", patType);
        ASSERT_TRUE(w.Model.CaseRateChosen(0));
        ASSERT_FALSE(w.Model.CaseRateChosen(1));
        w.SecondProcMultiplier = 3; // what an earlier pick would leave
        if (!w.optPTB(1).Value()) ASSERT_TRUE(w.optPTB(1).UserClick());
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
    };
    auto stored = [this](const std::string& table, const std::string& idNum) {
        return Scalar("select FirstMultiplier from Medicare.." + table + " where IDNum = '" + idNum + "'") + "/" +
               Scalar("select SecondMultiplier from Medicare.." + table + " where IDNum = '" + idNum + "'");
    };
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    Compute<frmMedComputationACR>("frmMedComputationACR",
                                  [&](frmMedComputationACR& w) { saveFirstOnly(w, "INPATIENT"); });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(stored("tbMedActual", "24000160"), "1/0");
    EXPECT_EQ(stored("tbMedActual_Package", "24000160"), "1/0");

    Find(kOutPatient, "P24000571");
    ASSERT_TRUE(Listed(kOutPatient, 1, "P24000571"));
    Compute<frmMedComputationOPACR>("frmMedComputationOPACR",
                                    [&](frmMedComputationOPACR& w) { saveFirstOnly(w, "OUTPATIENT"); });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(stored("tbMedActual", "P24000571"), "1/1");
    EXPECT_EQ(stored("tbMedActual_Package", "P24000571"), "1/1");
}

} // namespace
} // namespace computetest
