// The member's birth date goes into the shared member file only when it is the member's: typed by the
// clerk, or brought by the member file. The date a new member number finds in the picker (left from the
// member shown before, or the picker's default) is nobody's and is not written.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EntryFixture.h"
#include "platform/runtime/DateTime.h"

namespace entrytest {
namespace {

constexpr const char* kNewMember = "99-123456789-0";

class MemberBirthDate : public EntryShown {
protected:
    void SetUp() override {
        EntryShown::SetUp();
        w().stMed.Tab(0);
        w().txtDays.Text("4");
    }
    void Enter(ui::TextBox& box) {
        int key = ui::vbKeyReturn;
        box.KeyPress(key);
    }
    std::string StoredBirthDate(const std::string& number) {
        return Scalar("Select isnull(Convert(Varchar(10), BirthDate, 101), 'none') from Medicare..tbMedMember "
                      "where MemberNumber = '" + number + "'");
    }
};

TEST_F(MemberBirthDate, ANewMemberGetsOnlyTheDateTheClerkSet) {
    struct Case {
        const char* what;
        std::optional<rt::DateTime> set; // what the clerk sets in the picker
        const char* stored;
    } cases[] = {
        {"the date left from the member shown before", std::nullopt, "none"},
        {"the date the clerk set", rt::DateTime::FromParts(1990, 3, 4), "03/04/1990"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seed(std::string("DELETE FROM tbMedMember WHERE MemberNumber = '") + kNewMember + "'");
        ASSERT_NE(StoredBirthDate("19-000765432-1"), "none") << "the member shown first has a birth date";
        w().optRel(1).Value(true);
        w().txtMemNumber.Text(kNewMember);
        Enter(w().txtMemNumber);
        w().txtMember(0).Text("BAUTISTA");
        w().txtMember(7).Text("ROSA");
        if (c.set) {
            ASSERT_TRUE(w().dtpBday.UserSetValue(*c.set));
        }
        ASSERT_TRUE(w().cmdSave.UserClick());
        ASSERT_FALSE(Window().IsLoaded()) << desk.Pending();
        EXPECT_EQ(StoredBirthDate(kNewMember), c.stored);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

TEST_F(MemberBirthDate, AKnownMemberKeepsTheFilesDateOrTakesTheClerks) {
    const std::string before = StoredBirthDate("19-000765432-1");
    ASSERT_NE(before, "none");
    ASSERT_TRUE(w().cmdSave.UserClick());
    ASSERT_FALSE(Window().IsLoaded()) << desk.Pending();
    EXPECT_EQ(StoredBirthDate("19-000765432-1"), before);

    ASSERT_TRUE(w().dtpBday.UserSetValue(rt::DateTime::FromParts(1985, 1, 2)));
    ASSERT_TRUE(w().cmdSave.UserClick());
    ASSERT_FALSE(Window().IsLoaded()) << desk.Pending();
    EXPECT_EQ(StoredBirthDate("19-000765432-1"), "01/02/1985");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace entrytest
