// The transmittal number series: each hospital's form, the counter it advances, a counter that cannot give
// a number, and two workstations numbering at the same moment on one data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/DataFolder.h"
#include "platform/runtime/Text.h"
#include "support/DemoDatabase.h"
#include "transmittal/Numbering.h"

namespace {

namespace fs = std::filesystem;
using transmittal::NumberRequest;
using transmittal::NumberSeries;
using transmittal::TakeTransmittalNumber;

std::string Counter(db::Connection& c, const std::string& column) {
    auto rs = c.Open("Select " + column + " from Medicare..tbMedIndexNumber");
    return rs.IsEOF() ? "" : rs.Fields(0).Text();
}

struct SeriesCase {
    const char* name;
    NumberSeries series;
    bool refiled;
    int transType;
    int serverYear;
    const char* counter; // SQLite SET list for the one counter row
    const char* number;  // as given (before the caller's trim)
    const char* column;  // the counter that moves
    const char* after;   // its value afterwards
};

const SeriesCase kSeries[] = {
    {"PlainGivesTheStoredValue", NumberSeries::Plain, false, 1, 2024, "TransNum = 15", "15", "TransNum", "16"},
    {"PlainRefiled", NumberSeries::Plain, true, 2, 2024, "RefiledNum = 7", "7", "RefiledNum", "8"},
    // A counter left at 0 (the first refiled transmittal of a hospital) gives 1, never a transmittal 0.
    {"PlainRefiledFirst", NumberSeries::Plain, true, 2, 2024, "RefiledNum = 0", "1", "RefiledNum", "2"},
    {"PlainFirst", NumberSeries::Plain, false, 1, 2024, "TransNum = 0", "1", "TransNum", "2"},
    {"ByPackageRefiledFirst", NumberSeries::ByPackage, true, 1, 2024, "RefiledNumFFS = 0", "1", "RefiledNumFFS",
     "2"},
    {"ByPackageFeeForService", NumberSeries::ByPackage, false, 1, 2024, "TransNumFFS = 3", "3", "TransNumFFS", "4"},
    {"ByPackageCaseRate", NumberSeries::ByPackage, false, 2, 2024, "TransNumCaseRate = 9", "9", "TransNumCaseRate",
     "10"},
    {"ByPackageRefiledCaseRate", NumberSeries::ByPackage, true, 2, 2024, "RefiledNumCaseRate = 2", "2",
     "RefiledNumCaseRate", "3"},
    {"ByPackageViewTransmittedGivesNothing", NumberSeries::ByPackage, false, 5, 2024, "TransNumFFS = 3", "",
     "TransNumFFS", "3"},
    {"ShortYear", NumberSeries::ShortYear, false, 1, 2024, "Sequence = 15", " 24-16", "Sequence", "16"},
    {"ShortYearOfTheFirstDecade", NumberSeries::ShortYear, true, 1, 2009, "Sequence = 15", " 9-16", "Sequence",
     "16"},
    {"CounterYearSameYear", NumberSeries::CounterYear, false, 1, 2024, "YearNow = 2024, Sequence = 41", " 2024-42",
     "Sequence", "42"},
    {"CounterYearNewYear", NumberSeries::CounterYear, false, 1, 2024, "YearNow = 2023, Sequence = 40", " 2024-41",
     "YearNow", "2024"},
    // A counter that missed a year still numbers in the server's year.
    {"CounterYearAfterASkippedYear", NumberSeries::CounterYear, false, 1, 2024, "YearNow = 2022, Sequence = 5",
     " 2024-6", "YearNow", "2024"},
};

class Series : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(Series, GivesTheNumberAndAdvancesItsCounter) {
    const SeriesCase& c = GetParam();
    auto conn = testsupport::DemoConnection();
    testsupport::Seed(*conn, std::string("UPDATE tbMedIndexNumber SET ") + c.counter);
    NumberRequest r{c.series, c.refiled, c.transType, rt::DateTime::FromParts(c.serverYear, 6, 1)};
    EXPECT_EQ(TakeTransmittalNumber(*conn, r), c.number);
    EXPECT_EQ(Counter(*conn, c.column), c.after);
    EXPECT_FALSE(conn->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Forms, Series, ::testing::ValuesIn(kSeries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Numbering, TheYearFormKeepsCountingInTheNewYear) {
    auto conn = testsupport::DemoConnection();
    testsupport::Seed(*conn, "UPDATE tbMedIndexNumber SET YearNow = 2023, Sequence = 40");
    NumberRequest r{NumberSeries::CounterYear, false, 1, rt::DateTime::FromParts(2024, 1, 2)};
    EXPECT_EQ(rt::Trim(TakeTransmittalNumber(*conn, r)), "2024-41");
    EXPECT_EQ(rt::Trim(TakeTransmittalNumber(*conn, r)), "2024-42");
}

// A counter that cannot give a number stops the numbering with nothing written, rather than giving a
// number that repeats one already given.
TEST(Numbering, ACounterWithoutANumberIsRefusedAndLeftAsItWas) {
    struct Broken {
        const char* seed;
        const char* message;
    };
    for (const Broken& b : {Broken{"DELETE FROM tbMedIndexNumber", "has no row"},
                            Broken{"UPDATE tbMedIndexNumber SET TransNum = NULL, Sequence = 4", "holds no number"},
                            Broken{"UPDATE tbMedIndexNumber SET TransNum = 'X1', Sequence = 4", "holds no number"}}) {
        SCOPED_TRACE(b.seed);
        auto conn = testsupport::DemoConnection();
        testsupport::Seed(*conn, b.seed);
        NumberRequest r{NumberSeries::Plain, false, 1, rt::DateTime::FromParts(2024, 1, 2)};
        try {
            TakeTransmittalNumber(*conn, r);
            ADD_FAILURE() << "a number was given";
        } catch (const db::Error& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(conn->InTransaction());
    }
}

// Two workstations on one data folder number at the same moment: every number is given once, and the
// counter has moved by exactly the numbers given.
class TwoWorkstations : public ::testing::Test {
protected:
    TwoWorkstations() {
        root = fs::temp_directory_path() / ("medicare-numbering-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        testsupport::DemoDataFolder(root / "data");
    }
    ~TwoWorkstations() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Takes `count` numbers on a connection of its own; a failure is written as "ERROR ...".
    std::vector<std::string> Take(NumberSeries series, int count) {
        std::vector<std::string> numbers;
        auto conn = db::OpenDataFolder(root / "data");
        NumberRequest r{series, false, 1, rt::DateTime::FromParts(2024, 5, 1)};
        for (int i = 0; i < count; ++i) {
            try {
                numbers.push_back(rt::Trim(TakeTransmittalNumber(*conn, r)));
            } catch (const std::exception& e) {
                numbers.push_back(std::string("ERROR ") + e.what());
            }
        }
        return numbers;
    }

    std::vector<std::string> RunBoth(NumberSeries series, int each) {
        const fs::path childOut = root / "child.txt";
        const pid_t child = ::fork();
        if (child == 0) {
            std::ofstream out(childOut);
            for (const std::string& n : Take(series, each))
                out << n << "\n";
            out.close();
            ::_exit(0);
        }
        std::vector<std::string> all = Take(series, each);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream in(childOut);
        for (std::string line; std::getline(in, line);)
            all.push_back(line);
        return all;
    }

    fs::path root;
};

TEST_F(TwoWorkstations, NeverGiveOneNumberTwice) {
    const int each = 150;
    const std::vector<std::string> all = RunBoth(NumberSeries::Plain, each);
    ASSERT_EQ(all.size(), 2u * each);
    std::set<std::string> distinct;
    for (const std::string& n : all) {
        EXPECT_EQ(n.find("ERROR"), std::string::npos) << n;
        distinct.insert(n);
    }
    EXPECT_EQ(distinct.size(), all.size());
    auto conn = db::OpenDataFolder(root / "data");
    // The demo counter gives 16 first: 16 .. 16 + 2 * each - 1 were given, and it holds the next.
    EXPECT_EQ(Counter(*conn, "TransNum"), std::to_string(16 + 2 * each));
    EXPECT_TRUE(distinct.count("16"));
    EXPECT_TRUE(distinct.count(std::to_string(16 + 2 * each - 1)));
}

TEST_F(TwoWorkstations, NeverGiveOneYearNumberTwice) {
    const int each = 100;
    const std::vector<std::string> all = RunBoth(NumberSeries::ShortYear, each);
    const std::set<std::string> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), 2u * each);
    EXPECT_TRUE(distinct.count("24-16"));
    EXPECT_TRUE(distinct.count("24-" + std::to_string(15 + 2 * each)));
}

} // namespace
