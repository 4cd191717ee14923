// User names, initials, menu rights and report captions.
#include <gtest/gtest.h>

#include <string>

#include "QueriesFixture.h"
#include "app/Queries.h"

namespace {

using namespace app;

// Checks the lookups of user names, initials, menu rights and report captions against a few seeded
// employees, menus and reports. CLERK's name comes from the base fixture. The initial and menu
// checks pass no user, and the expected results are those of CLERK as the signed-in one.
// GetEmployeeName also keeps its result in Shared().
class UserQueries : public apptest::QueriesFixture {
protected:
    void SetUp() override {
        QueriesFixture::SetUp();
        Seed("INSERT INTO password.tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES "
             "('SUPER', 'PEÑARANDA', 'MARIA ROSARIO', NULL), ('LONE', 'DELA CRUZ', NULL, NULL)");
        Seed("INSERT INTO tbMedUserSetting (EmployeeID, MenuID, Status) VALUES "
             "('CLERK', 211, 1), ('CLERK', 212, 0), ('SUPER', 213, 1)");
        Seed("INSERT INTO tbReportsDescription (ReportID, Name, Description) VALUES "
             "(15, 'PATIENT ACCOUNT', 'Confinements of a patient'), (16, 'X-RAY - LOGBOOK', 'Daily "
             "radiology'), "
             "(17, NULL, 'No name'), (18, 'NO DESCRIPTION', NULL)");
    }
};

TEST_F(UserQueries, EmployeeNameIsKeptAlsoWhenNotFound) {
    struct Case {
        const char* id;
        const char* name;
    } cases[] = {
        {"SUPER", "PEÑARANDA , MARIA ROSARIO"},
        {"CLERK", "O'BRIEN , JOSEFINA"},
        {"LONE", "DELA CRUZ , "},
        {"O'NEIL", ""},
    };
    for (const auto& k : cases) {
        // With this marker set before each call, O'NEIL passes only if a failed lookup overwrites
        // the kept name with an empty one.
        Shared().CurrentEmployeeName = "stale";
        EXPECT_EQ(GetEmployeeName(k.id), k.name) << k.id;
        EXPECT_EQ(Shared().CurrentEmployeeName, k.name) << k.id;
    }
}

TEST_F(UserQueries, UserNameAndInitialOfTheSignedInUser) {
    // Unlike GetEmployeeName, this form has no space before the comma and appends the initial;
    // SUPER's is null and leaves no trailing space.
    EXPECT_EQ(GetUserName("CLERK"), "O'BRIEN, JOSEFINA M");
    EXPECT_EQ(GetUserName("SUPER"), "PEÑARANDA, MARIA ROSARIO");
    EXPECT_EQ(GetUserName("NOBODY"), "");
    EXPECT_EQ(GetUserInitial(), "M");
}

TEST_F(UserQueries, MenuRightIsGrantedOnlyWithStatusOne) {
    EXPECT_TRUE(HasUserMenuSetting("211"));
    EXPECT_FALSE(HasUserMenuSetting("212")); // status 0
    EXPECT_FALSE(HasUserMenuSetting("213")); // another user's
}

// A null part becomes "0" and the hyphen stays, as in "No name-0"; an unknown report gives "0"
// with no hyphen.
TEST_F(UserQueries, ReportCaptionIsDescriptionHyphenName) {
    struct Case {
        const char* report;
        const char* caption;
    } cases[] = {
        {"15", "Confinements of a patient-PATIENT ACCOUNT"},
        {"16", "Daily radiology-X-RAY - LOGBOOK"},
        {"17", "No name-0"},
        {"18", "0-NO DESCRIPTION"},
        {"99", "0"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(GetReportDescription(k.report), k.caption) << k.report;
    // Split at the first hyphen, a name with a hyphen comes back whole.
    std::string caption = GetReportDescription("16");
    // The first hyphen is at index 15. Splitting at the last one would cut the name and give
    // "Daily radiology-X-RAY " as the description.
    auto dash = caption.find('-');
    EXPECT_EQ(caption.substr(0, dash), "Daily radiology");
    EXPECT_EQ(caption.substr(dash + 1), "X-RAY - LOGBOOK");
}

} // namespace
