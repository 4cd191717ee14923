// Where the middle generation's entry window puts the admission's listed doctors: each position of a role
// takes only the types its row accepts, every record counts, and a record no row accepts is left out
// rather than written over another doctor's row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/common/DoctorsGrid.h"

namespace {

using entry::common::MiddleListedRow;
using entry::common::MiddleRoleOf;
using entry::common::Role;

// The rows a list takes, in order, with one position counter per role as the loader keeps them.
std::vector<int> RowsOf(const std::vector<std::string>& types) {
    int counter[4] = {1, 1, 1, 1};
    std::vector<int> rows;
    for (const std::string& t : types) {
        Role role;
        EXPECT_TRUE(MiddleRoleOf(t, role)) << t;
        rows.push_back(MiddleListedRow(t, role, counter[role]++));
    }
    return rows;
}

TEST(MiddleDoctorPlaces, ListsFillTheRowsTheirTypesAcceptAtTheirPositions) {
    struct Case {
        std::vector<std::string> types;
        std::vector<int> rows;
    } cases[] = {
        {{"P", "S", "A", "P2", "S2", "A2"}, {1, 2, 4, 5, 6, 8}},
        {{"P", "P2", "P3", "P4"}, {1, 5, 9, 13}},
        // Two assistants: the second "S2" is the third surgeon.
        {{"S", "S2", "S2"}, {2, 6, 10}},
        {{"S", "S2", "S3", "S4"}, {2, 6, 10, 14}},
        {{"S", "S2", "S3", "S"}, {2, 6, 10, 14}},
        {{"C", "C2", "C3", "C4"}, {3, 7, 11, 15}},
        {{"C", "C2", "C3", "C"}, {3, 7, 11, 15}},
        {{"A", "A2", "A3", "A4"}, {4, 8, 12, 16}},
        // Any type that names no surgeon, cardiologist or anesthesiologist counts as a physician.
        {{"X", "", "P4"}, {1, 5, 9}},
        // A type its position does not accept has no row, and still counts.
        {{"S2", "S2"}, {0, 6}},
        {{"C3", "C2"}, {0, 7}},
        {{"A", "A3"}, {4, 0}},
        {{"P2", "P"}, {0, 5}},
        {{"P", "P3"}, {1, 0}},
        {{"P", "P2", "P2"}, {1, 5, 0}},
        {{"P", "P2", "P3", "P3"}, {1, 5, 9, 0}},
        // A fifth doctor of a role has no row: the fourth keeps his.
        {{"P", "P2", "P3", "P4", "P"}, {1, 5, 9, 13, 0}},
        {{"S", "S2", "S3", "S4", "S"}, {2, 6, 10, 14, 0}},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const auto& t : c.types)
            label += "[" + t + "]";
        EXPECT_EQ(RowsOf(c.types), c.rows) << label;
    }
}

TEST(MiddleDoctorPlaces, TheRoleOfATypeIsItsWholeCode) {
    struct Case {
        const char* type;
        Role role;
    } cases[] = {{"S", entry::common::Surgeon},       {"S4", entry::common::Surgeon},
                 {"A3", entry::common::Anesthesiologist}, {"C2", entry::common::Cardiologist},
                 {"P", entry::common::Physician},     {"S5", entry::common::Physician},
                 {"SX", entry::common::Physician},    {"", entry::common::Physician}};
    for (const Case& c : cases) {
        Role role;
        ASSERT_TRUE(MiddleRoleOf(c.type, role));
        EXPECT_EQ(role, c.role) << c.type;
    }
}

} // namespace
