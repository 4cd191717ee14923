// An out-patient visit computed without a case rate, as the clerk reaches it on the Qt desktop: the main
// window's Out-Patient list (past visits) searched for the visit, its row clicked, "Automatic Computation",
// the all-case-rate out-patient window with its case rate "NONE". The all-case-rate rules pay a visit by its
// case rates: without one the insurer's share of the hospital bill is what was tagged within the case
// type's ceilings, so nothing where nothing was tagged (and at a hospital that does not tag nothing ever
// is). A save that would store an insurer's share no case rate pays (a tagged bill, a doctor's share) tells
// the clerk first; No stores nothing. The road is walked twice, as a hospital's week does: saved, reopened
// from the Computed list and saved again; then a second visit. Run under each hospital the window branches
// on here: YQB (which allocates by hand) without and with tagging, the demo hospital (tags in the first
// tagging window), and a new hospital that neither tags nor allocates by hand.
//
// After every gesture the money rules hold as the window shows them and as its model derives them: each
// insurer share between nothing and its bill, insurer + patient = bill, without a case rate no share above
// what was tagged in its category, the totals their columns' sums; after each save what is stored is what
// the window showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "OnDesktop.h"
#include "RoadOnDesktop.h"
#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "shell/frmMedicare.h"

namespace nocaseraterroad {

using compute::frmMedComputationOPACR;
namespace cg = compute::common;

struct Hospital {
    const char* name;
    const char* client;
    bool tags;
};

const Hospital kHospitals[] = {
    {"YqbWithoutTagging", "YQB", false},
    {"YqbTagging", "YQB", true},
    {"DemoTagging", "DEMO", true},
    {"NewHospitalNeitherTaggingNorAllocatingByHand", "", false},
};

constexpr const char* kNoCaseRate = "No case rate is chosen";

// The grid as shown: per category (drugs, others, O.R.) the bill, the insurer's and the patient's shares.
struct Shown {
    std::map<int, std::string> insurer, patient;
};

class NoCaseRateRoad : public testprogram::MainWindowRoad<Hospital> {
protected:
    // The hospital's settings as its row and client code give them: no supervisor's password asked, the
    // first tagging window where it tags, the patient's share worked out.
    static void Settle(const Hospital& h) {
        app::Shared().ClientName = h.client;
        app::Shared().isAllowSlashing = h.tags;
        app::Shared().SlashingForm = "1";
        app::Shared().isAllowUserVerification = false;
        app::Shared().UserValidated = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
        app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
    }

    void SetUp() override {
        MainWindowRoad::SetUp();
        Settle(GetParam());
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
        // The question about the shares no case rate pays is answered as the road says; every other message
        // by its default.
        qt->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
            const std::string text = box.text().toStdString();
            boxes.push_back({text, box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton});
            if (text.rfind(kNoCaseRate, 0) == 0 && box.button(QMessageBox::No))
                return box.button(answerNoCaseRate ? QMessageBox::Yes : QMessageBox::No);
            return box.defaultButton();
        };
        testprogram::TagEveryLineOnDesktop(inWindow);
        StartRoad();
    }

    // The money rules of the window as it shows them.
    static void ExpectSound(frmMedComputationOPACR& op, const std::string& when) {
        SCOPED_TRACE(when);
        const std::vector<std::string> grid = cg::GridViolations(op);
        EXPECT_TRUE(grid.empty()) << grid.front();
        const cg::ComputationModel& m = op.Model;
        rt::Money insurer;
        for (int c = cg::kDrugs; c <= cg::kOR; ++c) {
            const rt::Money share = cg::GridMoney(op.geCompute, cg::Row<frmMedComputationOPACR>(c), cg::kMedicare);
            const rt::Money bill = cg::GridMoney(op.geCompute, cg::Row<frmMedComputationOPACR>(c), cg::kActualHB);
            EXPECT_GE(share, rt::Money()) << "category " << c;
            EXPECT_LE(share, bill) << "category " << c << ": an insurer share above its bill";
            EXPECT_EQ(share + cg::GridMoney(op.geCompute, cg::Row<frmMedComputationOPACR>(c), cg::kPatient), bill)
                << "category " << c << ": the shares do not make the bill";
            // Without a case rate no share above what was tagged in its category: nothing where nothing was.
            if (!m.AnyCaseRateChosen() && !m.SavedShown())
                EXPECT_LE(share, m.Compensable(c).value_or(rt::Money()))
                    << "category " << c << ": an insurer share no case rate pays and nobody tagged";
            insurer += share;
        }
        if (m.AnyCaseRateChosen() && !m.SavedShown()) EXPECT_LE(insurer, m.CaseAmount()) << "above the case rates";
    }

    static Shown ShownOf(frmMedComputationOPACR& op) {
        Shown s;
        for (int c = cg::kDrugs; c <= cg::kOR; ++c) {
            const int r = cg::Row<frmMedComputationOPACR>(c);
            s.insurer[c] = rt::PlainNumber(cg::GridMoney(op.geCompute, r, cg::kMedicare));
            s.patient[c] = rt::PlainNumber(cg::GridMoney(op.geCompute, r, cg::kPatient));
        }
        return s;
    }

    std::optional<Shown> Stored(const std::string& idNum) {
        if (Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '" + idNum + "'") == "0") return std::nullopt;
        Shown s;
        const char* insurer[] = {"", "", "MedDrug", "MedOthers", "MedOR"};
        const char* patient[] = {"", "", "PatDrug", "PatOthers", "PatOR"};
        for (int c = cg::kDrugs; c <= cg::kOR; ++c) {
            s.insurer[c] = rt::PlainNumber(rt::CCur(rt::Val(
                Scalar(std::string("SELECT isnull(") + insurer[c] + ",0) FROM tbMedActual WHERE IDNum = '" + idNum + "'"))));
            s.patient[c] = rt::PlainNumber(rt::CCur(rt::Val(
                Scalar(std::string("SELECT isnull(") + patient[c] + ",0) FROM tbMedActual WHERE IDNum = '" + idNum + "'"))));
        }
        return s;
    }

    bool Told(const std::string& start) const {
        for (const auto& b : boxes)
            if (b.text.rfind(start, 0) == 0) return true;
        return false;
    }

    // One pass over the visit from list `tab`: the window opened, tagged where the hospital tags and the
    // clerk can, then saved (when Save is on) twice: the question about a share no case rate pays answered
    // No, then Yes. Answers whether the visit was saved.
    bool Pass(int tab, const std::string& idNum, const std::string& search, const std::string& label) {
        SCOPED_TRACE(label);
        bool saved = false;
        inWindow["frmMedComputationOPACR"] = [&](ui::Form& f, qtui::FormWindow& w) {
            auto& op = dynamic_cast<frmMedComputationOPACR&>(f);
            ASSERT_EQ(rt::Trim(op.IdNum()), idNum);
            EXPECT_EQ(op.lblCaseRates(0).Caption(), "NONE");
            ExpectSound(op, "opened");
            const std::optional<Shown> before = Stored(idNum);
            if (op.Model.SavedShown() && before) {
                EXPECT_EQ(ShownOf(op).insurer, before->insurer) << "the saved computation shown as stored";
                EXPECT_EQ(ShownOf(op).patient, before->patient);
            }
            if (GetParam().tags && op.cmdSlashing.Enabled() && op.cmdSlashing.Visible()) {
                testprogram::ClickDrawn(w, op.cmdSlashing);
                ExpectSound(op, "tagged");
            }
            if (!op.cmdSave.Enabled()) return;
            // What the save would store of the insurer's without a case rate: the hospital's and the doctors'.
            const bool unpaid = !op.Model.AnyCaseRateChosen() && !op.Model.CreditMemoIssued() &&
                                (op.Model.TotalInsurer() > rt::Money() ||
                                 cg::DoctorsFromGrid(op).TotalShare() > rt::Money());
            const Shown atSave = ShownOf(op);
            boxes.clear();
            answerNoCaseRate = false;
            testprogram::ClickDrawn(w, op.cmdSave);
            EXPECT_EQ(Told(kNoCaseRate), unpaid) << "told of the shares no case rate pays";
            if (Told(kNoCaseRate)) {
                // No: nothing of the save is kept; the window stays as it was.
                ASSERT_TRUE(op.IsLoaded() && op.Visible()) << "No keeps the window";
                const std::optional<Shown> after = Stored(idNum);
                EXPECT_EQ(after.has_value(), before.has_value());
                if (after && before) EXPECT_EQ(after->insurer, before->insurer) << "No stored nothing";
                ExpectSound(op, "the save declined");
                boxes.clear();
                answerNoCaseRate = true;
                testprogram::ClickDrawn(w, op.cmdSave);
                EXPECT_TRUE(Told(kNoCaseRate));
            }
            const std::optional<Shown> stored = Stored(idNum);
            ASSERT_TRUE(stored.has_value()) << "the save stored the computation";
            EXPECT_EQ(stored->insurer, atSave.insurer) << "saved = shown (insurer)";
            EXPECT_EQ(stored->patient, atSave.patient) << "saved = shown (patient)";
            saved = true;
        };
        ComputeFromList(tab, idNum, search);
        EXPECT_NE(std::find(shown.begin(), shown.end(), "frmMedComputationOPACR"), shown.end())
            << "the all-case-rate out-patient window opened";
        shown.clear();
        return saved;
    }

    bool answerNoCaseRate = false;
};

// 24000530B (hemodialysis, drugs 950, laboratory 350, O.R. 1,300; a doctor's share of 350.00 from the
// entry) and 24000570B (drugs 4,000, laboratory and X-ray 2,500, O.R. 1,500; no doctor), neither computed.
TEST_P(NoCaseRateRoad, AVisitWithoutACaseRateStoresNoUnpaidShareUntold) {
    const std::pair<std::string, std::string> visits[] = {{"24000530B", "LOPEZ"}, {"24000570B", "TOLENTINO"}};
    for (const auto& [v, name] : visits) {
        const bool saved = Pass(1, v, v, v + ", first pass from the Out-Patient list");
        // Where nobody tags the visit is there to save at once (where the hospital tags, Save waits for the
        // tagging the hospital's window allows).
        if (!GetParam().tags) EXPECT_TRUE(saved) << v << " was not saved";
        if (saved) EXPECT_TRUE(Pass(3, v, name, v + ", reopened from the Computed list and saved again"));
    }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, NoCaseRateRoad, ::testing::ValuesIn(kHospitals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace nocaseraterroad
