// Every control of a computation window has its place and size: the desktop lays a window out as designed
// only when all its controls do, and otherwise stacks them, so that the out-patient window once ran past
// the bottom of the screen with its Save and Close buttons out of reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/ComputeFixture.h"
#include "compute/OlderOutPatientFixture.h"
#include "support/ControlPlaces.h"
#include "support/WindowFixture.h"

namespace {

class InPatientPlaces : public testsupport::WindowFixture<compute::frmMedComputationACR> {};
class OutPatientPlaces : public testsupport::WindowFixture<compute::frmMedComputationOPACR> {};

TEST_F(InPatientPlaces, EveryControlHasItsPlace) {
    std::vector<std::string> unplaced;
    testsupport::Unplaced(Window(), "form", unplaced);
    EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
}

TEST_F(OutPatientPlaces, EveryControlHasItsPlace) {
    std::vector<std::string> unplaced;
    testsupport::Unplaced(Window(), "form", unplaced);
    EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
}

} // namespace

namespace {

// The command buttons the clerk sees on an opened claim lie side by side, none over another.
struct ButtonSettings {
    bool slashing, distributeSlashing;
};
class InPatientButtons : public computetest::ComputeFixture,
                         public ::testing::WithParamInterface<ButtonSettings> {};

TEST_P(InPatientButtons, NoShownButtonLiesOverAnother) {
    auto& s = app::Shared();
    s.isAllowSlashing = GetParam().slashing;
    s.isAllowDistributeSlashing = GetParam().distributeSlashing;
    auto& w = OpenOn("24000180");
    std::vector<ui::CommandButton*> shown;
    for (ui::Control* k : w.Children())
        if (auto* b = dynamic_cast<ui::CommandButton*>(k); b && b->Visible()) shown.push_back(b);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ui::CommandButton& a = *shown[i];
            const ui::CommandButton& b = *shown[j];
            // Buttons drawn edge to edge may share a border's width (up to 120 twips).
            constexpr int kBorder = 120;
            const bool apart = a.Left() + a.Width() <= b.Left() + kBorder ||
                               b.Left() + b.Width() <= a.Left() + kBorder ||
                               a.Top() + a.Height() <= b.Top() + kBorder || b.Top() + b.Height() <= a.Top() + kBorder;
            EXPECT_TRUE(apart) << a.Name() << " lies over " << b.Name();
        }
    EXPECT_EQ(w.cmdDistribute.Visible(), GetParam().slashing && GetParam().distributeSlashing);
}

INSTANTIATE_TEST_SUITE_P(Settings, InPatientButtons,
                         ::testing::Values(ButtonSettings{false, false}, ButtonSettings{true, false},
                                           ButtonSettings{true, true}));

} // namespace

namespace {

// ---- Every control whole and within reach, whatever the notices ----------------------------------------

// A control the clerk sees, in the window's coordinates (twips).
struct Seen {
    const ui::Control* control;
    const ui::Control* parent; // nullptr: the window itself
    std::string path;
    int left, top, right, bottom;
};

// The visible controls inside visible containers; the window's state holders parked wholly outside its
// client area are out of sight, not cut off.
void SeenControls(const ui::Form& form, const ui::Container& c, const ui::Control* parent, int x, int y,
                  const std::string& path, std::vector<Seen>& out) {
    for (ui::Control* k : c.Children()) {
        if (!testsupport::DrawnAmongControls(*k) || !k->Visible()) continue;
        if (!parent && (k->Left() >= form.ScaleWidth() || k->Top() >= form.ScaleHeight())) continue;
        const int l = x + k->Left(), t = y + k->Top();
        out.push_back({k, parent, path + "/" + k->FullName(), l, t, l + k->Width(), t + k->Height()});
        if (auto* inner = dynamic_cast<const ui::Container*>(k))
            SeenControls(form, *inner, k, l, t, out.back().path, out);
    }
}

bool Within(const Seen& in, const Seen& out) {
    return in.left >= out.left && in.right <= out.right && in.top >= out.top && in.bottom <= out.bottom;
}

// Controls others are laid over: a frame or picture box and what it holds, a pop-up over a grid.
bool Holds(const Seen& outer, const Seen& inner) {
    switch (outer.control->Kind()) {
    case ui::ControlKind::Frame:
    case ui::ControlKind::PictureBox:
    case ui::ControlKind::EditGrid:
    case ui::ControlKind::ListGrid:
        return Within(inner, outer);
    default:
        return false;
    }
}

// Controls of one container are drawn in the order they were made: the later lies over the earlier and
// takes the clicks where they meet.
bool DrawnOver(const ui::Control* upper, const ui::Control* lower) {
    if (&upper->Parent() != &lower->Parent()) return false;
    const auto& children = upper->Parent().Children();
    const auto u = std::find(children.begin(), children.end(), upper);
    const auto l = std::find(children.begin(), children.end(), lower);
    return u != children.end() && l != children.end() && u > l;
}

// A check box standing on the top edge of a frame without a caption is that frame's caption ("Credit
// Memo" over its number), drawn over the frame's edge so that the clerk can tick it.
bool CaptionOf(const Seen& box, const Seen& frame) {
    const auto* f = dynamic_cast<const ui::Frame*>(frame.control);
    return box.control->Kind() == ui::ControlKind::CheckBox && f && f->Caption().empty() &&
           box.top < frame.top && box.bottom > frame.top && box.left >= frame.left &&
           box.right <= frame.right && DrawnOver(box.control, frame.control);
}

bool Inside(const ui::Control* c, const ui::Control* ancestor) {
    for (const ui::Container* p = &c->Parent(); p;) {
        const ui::Control* up = const_cast<ui::Container*>(p)->AsControl();
        if (!up) return false;
        if (up == ancestor) return true;
        p = &up->Parent();
    }
    return false;
}

// What is wrong with the window as the clerk sees it: a control cut off by the window's edge (the
// screen's, 1366 x 768 less the title bar and the task bar) or by its frame, and two controls lying over
// each other where neither holds the other.
std::vector<std::string> LayoutFaults(const ui::Form& w) {
    std::vector<std::string> faults;
    // The client area the desktop gives the window at 1366 x 768 (see platform/qt PlaceOnScreen).
    constexpr int kScreenWidth = (1366 - 16) * 15, kScreenHeight = (768 - 40) * 15;
    if (w.ScaleWidth() > kScreenWidth || w.ScaleHeight() > kScreenHeight)
        faults.push_back("the window is larger than the screen: " + std::to_string(w.ScaleWidth()) + " x " +
                         std::to_string(w.ScaleHeight()));
    std::vector<Seen> seen;
    SeenControls(w, w, nullptr, 0, 0, "", seen);
    const Seen window{nullptr, nullptr, "the window", 0, 0, w.ScaleWidth(), w.ScaleHeight()};
    for (const Seen& s : seen) {
        const Seen* holder = &window;
        for (const Seen& h : seen)
            if (h.control == s.parent) holder = &h;
        if (!Within(s, *holder)) faults.push_back(s.path + " runs out of " + holder->path);
    }
    // Edges the design puts within a pixel of each other (15 twips) only touch.
    constexpr int kTouch = 15;
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& a = seen[i];
            const Seen& b = seen[j];
            if (Inside(a.control, b.control) || Inside(b.control, a.control))
                continue; // whole, checked above
            const bool overlap = a.left + kTouch < b.right && b.left + kTouch < a.right &&
                                 a.top + kTouch < b.bottom && b.top + kTouch < a.bottom;
            if (overlap && !Holds(a, b) && !Holds(b, a) && !CaptionOf(a, b) && !CaptionOf(b, a))
                faults.push_back(a.path + " lies over " + b.path);
        }
    return faults;
}

// The notices a claim brings, by what the database holds (the window's resize layout decides).
struct Notices {
    const char* name;
    bool previous;      // an earlier computed confinement within 90 days
    bool otherHospital; // a confinement in another hospital
};
const Notices kNotices[] = {{"None", false, false},
                            {"OtherHospital", false, true},
                            {"Previous90Days", true, false},
                            {"Both", true, true}};

template <class W>
class NoticeLayouts : public testsupport::WindowFixture<W>, public ::testing::WithParamInterface<Notices> {
protected:
    void SetUp() override {
        testsupport::WindowFixture<W>::SetUp();
        app::Shared().UserValidated = true;
    }
    // A confinement in another hospital for the member the claim is filed under (whichever of the claim,
    // the admission or the registration names the member).
    void OtherHospital(const std::string& idNum) {
        const std::string row = ", '01/02/2024 - 01/05/2024', 'OTHER HOSPITAL', 1 FROM ";
        const std::string sources[] = {
            "MemberNumber" + row + "tbMedPatient WHERE ifnull(MemberNumber, '') <> '' AND IDNum = ",
            "Used_PHICMemberNumber" + row + "patient_data.tbPatient WHERE IDNum = ",
            "Used_PHICMemberNumber" + row + "patient_data.tbOutPatient WHERE IDNum = "};
        for (const std::string& source : sources)
            this->Seed("INSERT INTO tbPHICOtherHospital (MemberNumber, ConfinementPeriod, HospitalName, "
                       "OrderNum) SELECT " +
                       source + "'" + idNum + "'");
    }
    // Opens the window as the main window does, and checks it as laid out, with the case-rate description
    // shown and, where the 90-day notice offers it, with the benefits list.
    void CheckShown(const std::string& idNum, const Notices& n) {
        bool shown = false;
        this->desk.OnModal(this->Window().Name(), [&](ui::Form& form) {
            auto& w = dynamic_cast<W&>(form);
            shown = true;
            EXPECT_EQ(w.Picture1.Visible() && w.Picture1.Top() < w.ScaleHeight(), n.previous);
            EXPECT_EQ(w.Picture2.Visible() && w.Picture2.Top() < w.ScaleHeight(), n.otherHospital);
            EXPECT_EQ(LayoutFaults(w), std::vector<std::string>{}) << "as laid out";
            w.lblCaseRates(1).Caption("A CASE-RATE DESCRIPTION TOO LONG FOR ITS LINE");
            w.lblCaseRates_Click(1);
            ASSERT_TRUE(w.fraDescription.Visible());
            EXPECT_EQ(LayoutFaults(w), std::vector<std::string>{}) << "with the case-rate description";
            w.cmdHide_Click();
            if (n.previous) {
                w.cmdDetails_Click();
                ASSERT_TRUE(w.fraBenefitsLeft.Visible());
                EXPECT_EQ(LayoutFaults(w), std::vector<std::string>{}) << "with the benefits list";
                w.cmdBenefitsExit_Click();
            }
            w.SaveCompleted = true;
            w.Unload();
        });
        this->Window().IdNum(idNum);
        this->Window().Show(ui::vbModal);
        EXPECT_TRUE(shown);
    }
};

using InPatientNotices = NoticeLayouts<compute::frmMedComputationACR>;
using OutPatientNotices = NoticeLayouts<compute::frmMedComputationOPACR>;

// FERNANDEZ (000119) again: 24000199, computed, 46 days after her computed confinement 24000061 (within 90
// days) or a year and more after it (no earlier confinement to show).
TEST_P(InPatientNotices, EveryControlWholeAndApart) {
    const Notices& n = GetParam();
    const std::string admitted = n.previous ? "2024-03-01" : "2025-06-01";
    Seed("INSERT INTO patient_data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, "
         "Used_PHICMemberNumber) VALUES ('24000199', '000119', '" +
         admitted + " 08:00:00', '" + admitted.substr(0, 8) + "04 10:00:00', '000119', 'M-199')");
    Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES "
         "('24000199', 'SUPER', '000119', 1000, 500, 0, 0)");
    if (n.otherHospital) OtherHospital("24000199");
    CheckShown("24000199", n);
}

// MENDOZA's P24000577, 36 days after her computed visit P24000576; TOLENTINO's first visit 24000570B.
TEST_P(OutPatientNotices, EveryControlWholeAndApart) {
    const Notices& n = GetParam();
    const std::string idNum = n.previous ? "P24000577" : "24000570B";
    if (n.otherHospital) OtherHospital(idNum);
    CheckShown(idNum, n);
}

INSTANTIATE_TEST_SUITE_P(Notices, InPatientNotices, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Notices, OutPatientNotices, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.name); });

// The older out-patient window on a visit without the notice (AQUINO's 08000351B) and on one with it
// (DIZON's 08000355B), with Distribute in the tentative print's place or not, and "Maximize" in view:
// every control placed, whole and apart.
struct OlderOutPatientShown {
    const char* idNum;
    bool distributes;
};
class OlderOutPatientPlaces : public computetest::OlderOutPatientFixture,
                              public ::testing::WithParamInterface<OlderOutPatientShown> {};

TEST_P(OlderOutPatientPlaces, EveryControlWholeAndApart) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.isAllowDistributeSlashing = GetParam().distributes;
    s.isAllowMaximize = true;
    compute::frmMedComputationOP& w = ShowOn(GetParam().idNum);
    std::vector<std::string> unplaced;
    testsupport::Unplaced(w, "form", unplaced);
    EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
    EXPECT_EQ(LayoutFaults(w), std::vector<std::string>{});
    CloseAsked();
}

INSTANTIATE_TEST_SUITE_P(Visits, OlderOutPatientPlaces,
                         ::testing::Values(OlderOutPatientShown{"08000351B", false},
                                           OlderOutPatientShown{"08000355B", true}),
                         [](const auto& info) {
                             return std::string(info.param.idNum) + (info.param.distributes ? "_Distribute" : "");
                         });

} // namespace
