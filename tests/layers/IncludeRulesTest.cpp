// The include rules on planted includes, on the list of edges between areas, and on the real tree.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "layers/IncludeRules.h"

namespace {

// One planted include with the verdict expected. The included name carries its brackets or quotes,
// because CheckInclude tells the two kinds apart by the first character and strips one character
// from each end.
struct Case {
    const char* name;
    const char* includer;
    const char* included;
    bool allowed;
};

// The paths are only text to CheckInclude, so the files named here need not exist. A row fixes
// whether the include is allowed, not the words of the refusal, so a row expected to be refused
// would also pass if another rule refused it.
const Case kCases[] = {
    // What the house is built on.
    {"an area on app", "compute/acr/frmMedComputationACR.cpp", "\"app/Shared.h\"", true},
    {"an area on the claims rules", "rates/Distribution.cpp", "\"claims/Spread.h\"", true},
    {"an area on a platform layer", "entry/acr/frmEntryACR.h", "\"platform/ui/Ui.h\"", true},
    {"an area on the standard library", "shell/frmMedicare.cpp", "<unordered_map>", true},
    {"an area on another along an edge", "compute/acr/frmMedComputationACR.cpp", "\"rates/frmLookUp.h\"",
     true},
    {"a window region file on its own area", "compute/acr/frmMedComputationACR_Grid.cpp",
     "\"compute/common/Grid.h\"", true},
    {"start on shell", "start/Startup.cpp", "\"shell/frmMedicare.h\"", true},
    {"the program on the start-up", "Program.cpp", "\"start/Startup.h\"", true},
    {"the program's Qt start-up on Qt", "main.cpp", "<QApplication>", true},
    {"platform/qt on Qt", "platform/qt/QtDesktop.cpp", "<QMessageBox>", true},
    {"platform/db on SQLite", "platform/db/Engine.cpp", "<sqlite3.h>", true},
    {"the routines on the claims rules", "procs/Claims.cpp", "\"claims/Categories.h\"", true},
    {"the routines on the database layer", "procs/Lists.cpp", "\"platform/db/Engine.h\"", true},
    {"platform/report on platform/db", "platform/report/Engine.cpp", "\"platform/db/Connection.h\"", true},
    {"suite on platform/ui", "suite/frmLogin.h", "\"platform/ui/Ui.h\"", true},
    {"suite on the claims rules", "suite/ClaimLists.cpp", "\"claims/ChargeCategory.h\"", true},
    {"a platform layer on the system", "platform/db/Engine.cpp", "<unistd.h>", true},
    {"suite on libcurl", "suite/MemberDataClient.cpp", "<curl/curl.h>", true},
    {"suite on the system", "suite/CurrentUser.cpp", "<unistd.h>", true},
    {"an area on the suite", "entry/common/MemberPanel.cpp", "\"suite/Patient.h\"", true},
    {"an area on the routines", "compute/common/Save.cpp", "\"procs/Procedures.h\"", true},
    {"the program registers the routines", "main.cpp", "\"procs/Procedures.h\"", true},
    {"platform/report on its libraries", "platform/report/Barcode.cpp", "<zint.h>", true},

    // Libraries where they do not belong.
    {"Qt in an area", "entry/acr/frmEntryACR.cpp", "<QWidget>", false},
    {"Qt in app", "app/Settings.cpp", "<QString>", false},
    {"Qt in the claims rules", "claims/Spread.cpp", "<QtCore/QList>", false},
    {"Qt in platform/ui", "platform/ui/Form.cpp", "<QTimer>", false},
    {"SQLite in suite", "suite/ClaimObject.cpp", "<sqlite3.h>", false},
    {"SQLite in the routines", "procs/Lists.cpp", "<sqlite3.h>", false},
    {"another library in the routines", "procs/Lists.cpp", "<curl/curl.h>", false},
    {"SQLite in an area", "app/Queries.h", "<sqlite3.h>", false},
    {"a library header in an area", "transmittal/Xml.cpp", "<pugixml.hpp>", false},
    {"the system in an area", "app/Utilities.cpp", "<unistd.h>", false},
    {"the spreadsheet library outside the report engine", "suite/Export.cpp", "<xlsxwriter.h>", false},
    {"Qt in suite", "suite/frmLogin.cpp", "<QDialog>", false},
    {"an area on platform/qt", "print/frmView.cpp", "\"platform/qt/ReportPreview.h\"", false},

    // Upwards and sideways.
    {"app on shell", "app/Shared.h", "\"shell/UserSetting.h\"", false},
    {"app on rates", "app/Shared.cpp", "\"rates/clsNewRates.h\"", false},
    {"rates on compute", "rates/frmLookUp.cpp", "\"compute/acr/frmMedComputationACR.h\"", false},
    {"lookup on entry, against entry on lookup", "lookup/frmDiagnosis.cpp", "\"entry/acr/frmEntryACR.h\"",
     false},
    {"print on shell", "print/frmView.cpp", "\"shell/frmMedicare.h\"", false},
    {"an area on the start-up", "shell/frmMedicare.cpp", "\"start/Startup.h\"", false},
    {"an area on the program", "shell/frmMedicare.cpp", "\"Program.h\"", false},
    {"platform on an area", "platform/report/Renderer.cpp", "\"app/Shared.h\"", false},
    {"suite on an area", "suite/Patient.cpp", "\"app/Shared.h\"", false},
    {"the routines on an area", "procs/Claims.cpp", "\"entry/acr/frmEntryACR.h\"", false},
    {"the routines on the suite", "procs/Claims.cpp", "\"suite/CurrentUser.h\"", false},
    {"the claims rules on the routines", "claims/Spread.cpp", "\"procs/Procedures.h\"", false},
    {"platform on a window", "platform/report/Engine.cpp", "\"print/frmView.h\"", false},
    {"the claims rules on an area", "claims/Spread.cpp", "\"rates/Distribution.h\"", false},
    {"the claims rules on the database", "claims/Categories.cpp", "\"platform/db/Quote.h\"", false},
    {"a lower layer on a higher one", "platform/report/Report.cpp", "\"platform/qt/QtText.h\"", false},
    // The engine keeps the registry only: the program registers the routines.
    {"the database layer on the routines", "platform/db/Engine.cpp", "\"procs/Procedures.h\"", false},
    {"the database layer on the suite", "platform/db/Engine.cpp", "\"suite/CurrentUser.h\"", false},
    {"another platform layer on the suite", "platform/ui/Form.cpp", "\"suite/Pickers.h\"", false},
    {"platform/qt on the routines", "platform/qt/QtDesktop.cpp", "\"procs/Procedures.h\"", false},
    {"the database layer on the claims rules", "platform/db/Engine.cpp", "\"claims/ChargeCategory.h\"", false},
    {"runtime on ui", "platform/runtime/Format.cpp", "\"platform/ui/Ui.h\"", false},
    {"ui on db", "platform/ui/Form.cpp", "\"platform/db/Connection.h\"", false},

    // Into another area's inside.
    {"another area's common folder", "shell/frmMedicare.cpp", "\"entry/common/MemberPanel.h\"", false},
    {"another area's window region file", "shell/frmMedicare.cpp",
     "\"compute/acr/frmMedComputationACR_Grid.cpp\"", false},
    {"app's source file", "entry/acr/frmEntryACR.cpp", "\"app/Queries.cpp\"", false},
    {"the program into an area's common folder", "Program.cpp", "\"compute/common/Save.h\"", false},

    // Paths the rules do not know.
    {"an include not written from src/", "app/Settings.cpp", "\"Settings.h\"", false},
};

TEST(IncludeRules, PlantedIncludes) {
    // The check inside is an EXPECT, so one run goes through all rows and names each that fails.
    for (const auto& c : kCases) {
        const auto reason = layers::CheckInclude(c.includer, c.included);
        // No reason means allowed, hence the negation. The reason is printed only when there is
        // one, which shows at once whether a failing row was wrongly refused or wrongly let
        // through.
        EXPECT_EQ(!reason.has_value(), c.allowed)
            << c.name << ": " << c.includer << " -> " << c.included << (reason ? " (" + *reason + ")" : "");
    }
}

// The last two rows are the paths outside the layers: "platform/Readme.md" names no layer below
// platform/, and "tools" is not a known top folder. Both must give "" and not the folder's name.
TEST(IncludeRules, UnitsOfFiles) {
    const std::pair<const char*, const char*> cases[] = {
        {"main.cpp", "program"},        {"Program.h", "program"},
        {"start/Startup.cpp", "start"}, {"compute/acr/frmMedComputationACR.h", "compute"},
        {"claims/Spread.h", "claims"},  {"procs/Claims.cpp", "procs"},
        {"suite/frmLogin.h", "suite"},  {"platform/db/Engine.cpp", "platform/db"},
        {"platform/Readme.md", ""},     {"tools/x.cpp", ""},
    };
    for (const auto& [path, unit] : cases)
        EXPECT_EQ(layers::UnitOf(path), unit) << path;
}

// Every edge between areas joins two known areas other than app, and the edges form no cycle: each
// reverse edge (and every longer way back) is refused.
TEST(IncludeRules, AreaEdgesJoinKnownAreasWithoutACycle) {
    // The edges as a graph: for each area, the areas it may include directly.
    std::map<std::string, std::set<std::string>> next;
    const auto& areas = layers::Areas();
    for (const auto& [from, to] : layers::AreaEdges()) {
        EXPECT_NE(std::find(areas.begin(), areas.end(), from), areas.end()) << from;
        EXPECT_NE(std::find(areas.begin(), areas.end(), to), areas.end()) << to;
        EXPECT_NE(from, "app");
        // CheckInclude answers for app before it looks at the edges, so an edge to or from app
        // would have no effect on any verdict.
        EXPECT_NE(to, "app") << "every area may include app; it needs no edge";
        next[from].insert(to);
    }
    // The areas each area reaches along the edges; none reaches itself.
    for (const auto& start : areas) {
        // The starting area goes on the list of work but not into seen. It gets into seen only if
        // some edge leads back to it, and that is the sign of a cycle.
        std::set<std::string> seen;
        std::vector<std::string> todo{start};
        while (!todo.empty()) {
            const std::string at = todo.back();
            todo.pop_back();
            // next[at] adds an empty set for an area without outgoing edges, such as print, so the
            // loop simply has nothing to do there. An area is queued only the first time it is
            // seen, so the walk ends even if the edges do form a cycle.
            for (const auto& to : next[at])
                if (seen.insert(to).second) todo.push_back(to);
        }
        EXPECT_EQ(seen.count(start), 0u) << start << " reaches itself along the edges";
        // Each area reached must be refused the way back. From start the walk reaches shell, then
        // entry, then print, so "print/X.cpp" including "start/X.h" must give a reason. The
        // made-up header lies outside common/, which leaves the refusal to the edges and not to
        // the rule on an area's inside.
        for (const auto& reached : seen) {
            const std::string header = "\"" + start + "/X.h\"";
            EXPECT_TRUE(layers::CheckInclude(reached + "/X.cpp", header).has_value())
                << reached << " -> " << start << " would close a cycle";
        }
    }
}

TEST(IncludeRules, TheTreeKeepsTheLayers) {
    // MEDICARE_SOURCE_DIR must be defined by the build as a string literal, since it is joined to
    // "/src" at compile time.
    const auto violations = layers::CheckTree(MEDICARE_SOURCE_DIR "/src");
    std::string report;
    // The violations are gathered into one text, so a single failure shows all of them, each with
    // its file and line.
    for (const auto& v : violations)
        report += layers::Describe(v) + "\n";
    EXPECT_TRUE(violations.empty()) << report;
}

// A small tree with planted faults: each is reported with its file, line and include, and nothing else is.
TEST(IncludeRules, TheScanNamesFileLineAndInclude) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's tree. The
    // removal that follows clears what an earlier process with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("medicare-layers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The stream is a temporary and closes at the end of its statement, so the text is on disk
    // before CheckTree reads it.
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("app/Shared.h",
          "#pragma once\n#include <string>\nnamespace app {\n}\nnamespace shell {\nclass UserSetting;\n}\n");
    // A file without faults: rates may include app and the header exists, so nothing from it may
    // appear in the result.
    write("rates/frmLookUp.h", "#pragma once\n#include \"app/Shared.h\"\n");
    write("rates/frmLookUp.cpp",
          "#include \"rates/frmLookUp.h\"\n"
          "// #include \"compute/acr/frmMedComputationACR.h\" (a comment is no include)\n"
          "  #  include \"compute/acr/frmMedComputationACR.h\"\n"
          "#include <QString>\n");
    write("compute/acr/frmMedComputationACR.h", "#pragma once\n#include \"rates/frmLookUp.h\"\n"
                                                "#include \"rates/Gone.h\"\n");
    const auto found = layers::CheckTree(root);
    // The tree is removed before the checks, so a failing one leaves nothing behind. The
    // violations hold their own strings and do not need the files.
    fs::remove_all(root);
    std::vector<std::string> lines;
    for (const auto& v : found)
        lines.push_back(v.file + ":" + std::to_string(v.line) + " " + v.include);
    // The whole list is compared, order included, so an extra violation fails the test as surely
    // as a missing one. The order is that of the sorted paths, then of the lines within a file.
    EXPECT_EQ(lines, (std::vector<std::string>{"app/Shared.h:5 namespace shell",
                                               "compute/acr/frmMedComputationACR.h:3 \"rates/Gone.h\"",
                                               "rates/frmLookUp.cpp:3 \"compute/acr/frmMedComputationACR.h\"",
                                               "rates/frmLookUp.cpp:4 <QString>"}));
    // An ASSERT, because found[2] below would read past the end if fewer violations came back, and
    // the EXPECT above does not stop the test.
    ASSERT_EQ(found.size(), 4u);
    // Index 2 is the third violation in sorted order, the include of compute from rates. This is
    // the one place where the full wording of a reason is fixed, so a change to that message must
    // be made here too.
    EXPECT_EQ(layers::Describe(found[2]),
              "rates/frmLookUp.cpp:3: #include \"compute/acr/frmMedComputationACR.h\": "
              "rates may not include compute (not an allowed edge between areas)");
}

} // namespace
