// Every control of a computation window has its place and size: the desktop lays a window out as designed
// only when all its controls do, and otherwise stacks them, so that the out-patient window once ran past
// the bottom of the screen with its Save and Close buttons out of reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/ComputeFixture.h"
#include "support/WindowFixture.h"

namespace {

void Unplaced(ui::Container& c, const std::string& path, std::vector<std::string>& out) {
    for (ui::Control* k : c.Children()) {
        if (dynamic_cast<ui::Menu*>(k)) continue; // menus are not laid out
        if (k->Width() <= 0 || k->Height() <= 0) out.push_back(path + "/" + k->Name());
        if (auto* inner = dynamic_cast<ui::Container*>(k)) Unplaced(*inner, path + "/" + k->Name(), out);
    }
}

class InPatientPlaces : public testsupport::WindowFixture<compute::frmMedComputationACR> {};
class OutPatientPlaces : public testsupport::WindowFixture<compute::frmMedComputationOPACR> {};

TEST_F(InPatientPlaces, EveryControlHasItsPlace) {
    std::vector<std::string> unplaced;
    Unplaced(Window(), "form", unplaced);
    EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
}

TEST_F(OutPatientPlaces, EveryControlHasItsPlace) {
    std::vector<std::string> unplaced;
    Unplaced(Window(), "form", unplaced);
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
