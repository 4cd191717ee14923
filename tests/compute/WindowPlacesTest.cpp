// Every control of a computation window has its place and size: the desktop lays a window out as designed
// only when all its controls do, and otherwise stacks them, so that the out-patient window once ran past
// the bottom of the screen with its Save and Close buttons out of reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/acr/frmMedComputationACR.h"
#include "compute/acr/frmMedComputationOPACR.h"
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
