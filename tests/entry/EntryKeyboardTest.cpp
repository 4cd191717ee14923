// The keyboard through the entry window: Enter moving down the patient-information fields in the order
// the clerk fills them, and Enter in the patient's zip-code box looking the zip code up or opening the
// zip picker.
#include <gtest/gtest.h>

#include <string>

#include "EntryFixture.h"
#include "suite/Pickers.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;

using entrytest::kSavedClaim;

class EntryKeyboard : public EntryFixture {};

TEST_F(EntryKeyboard, EnterWalksThePatientFieldsInTheClerksOrder) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.Show();
    struct Step {
        ui::Control* from;
        ui::Control* to;
    } steps[] = {
        {&w.txtPatInfo(2), &w.txtPatInfo(8)},  // last name -> first name
        {&w.txtPatInfo(9), &w.txtPatInfo(10)}, // middle name -> PIN
        {&w.txtPatInfo(3), &w.txtPatInfo(4)},  // street -> barangay
        {&w.txtPatInfo(4), &w.txtPatInfo(5)},  // barangay -> zip code
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(w.MoveFocus(s.from)) << s.from->FullName();
        w.PressKey(ui::vbKeyReturn);
        EXPECT_EQ(w.ActiveControl(), s.to) << "from " << s.from->FullName();
    }
}

TEST_F(EntryKeyboard, EnterInTheZipBoxLooksTheZipCodeUpOrOpensThePicker) {
    frmEntryACR& w = OpenOn(kSavedClaim);
    w.Show();

    // A known zip code: its province, and the focus goes on.
    w.txtPatInfo(6).Text("");
    ASSERT_TRUE(w.MoveFocus(&w.txtPatInfo(5)));
    w.txtPatInfo(5).Text("6000");
    w.txtPatInfo(6).Text("");
    w.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(w.txtPatInfo(6).Text(), "CEBU");
    EXPECT_NE(w.ActiveControl(), &w.txtPatInfo(5));

    // An unknown one: the zip picker opens with it; given up, the box keeps the code.
    ASSERT_TRUE(w.MoveFocus(&w.txtPatInfo(5)));
    w.txtPatInfo(5).Text("9999");
    bool picked = false;
    desk.OnModal<suite::frmPickList>("frmZipCodeList", [&](suite::frmPickList& f) {
        picked = true;
        EXPECT_EQ(f.txtSearch.Text(), "9999");
        f.Type("\x1b");
    });
    w.PressKey(ui::vbKeyReturn);
    EXPECT_TRUE(picked);
    EXPECT_EQ(w.txtPatInfo(5).Text(), "9999");
    EXPECT_EQ(w.txtPatInfo(6).Text(), "CEBU"); // an unknown code leaves the province
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
