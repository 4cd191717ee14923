// The direct filer's age box: an age that is no age ("6X") is refused as the clerk leaves the box, the
// focus stays there, and a click on Save from it stores nothing; an age in years, months or days passes.
#include <gtest/gtest.h>

#include <string>

#include "DirectFixture.h"

namespace directtest {
namespace {

class DirectAge : public DirectFixture {};

TEST_F(DirectAge, AnAgeThatIsNoAgeKeepsTheClerkInTheBoxAndIsNotSaved) {
    const std::string stored = Claim("Age");
    frmDirect& w = OpenOn(kClaim);
    w.Show();
    w.txtPatInfo(7).SetFocus();
    w.Type("6X");
    ASSERT_EQ(w.txtPatInfo(7).Text(), "6X");
    desk.ExpectMsgBox("Age: \"6X\" is not an age (years, or months and days as 5M or 12D).", ui::vbOK);
    w.Type("\t");
    EXPECT_EQ(w.ActiveControl(), &w.txtPatInfo(7));
    desk.ExpectMsgBox("Age: \"6X\" is not an age (years, or months and days as 5M or 12D).", ui::vbOK);
    w.cmdSave.UserClick();
    EXPECT_TRUE(w.IsLoaded()) << "the save did not run";
    EXPECT_EQ(Claim("Age"), stored);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(DirectAge, AgesInYearsMonthsOrDaysPass) {
    for (const char* age : {"45", "5M", "12D"}) {
        frmDirect& w = OpenOn(kClaim);
        w.Show();
        w.txtPatInfo(7).SetFocus();
        w.txtPatInfo(7).Text(age);
        w.Type("\t");
        EXPECT_NE(w.ActiveControl(), &w.txtPatInfo(7)) << age;
        Save(w);
        EXPECT_EQ(Claim("Age"), age);
        ui::Forms::Reset();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace directtest
