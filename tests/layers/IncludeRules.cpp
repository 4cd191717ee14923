/*
 * Decides from a source file's path and the text of one #include whether the layering permits it,
 * and applies that to a whole tree. CheckInclude turns both paths into units with UnitOf, then
 * tries its cases in a fixed order: library headers, the same unit, the program, the lower layers
 * by table, and last the areas by edge list. CheckTree finds include and namespace lines with two
 * regular expressions and sends both kinds through CheckInclude, so one set of rules judges them.
 * An answer is a reason in words, and no value means allowed. The tables are built on first use
 * and not changed afterwards, so no call depends on an earlier one.
 */
#include "layers/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace layers {

namespace {

namespace fs = std::filesystem;

// The C++ standard library (with the C library as C++ names it): the only headers in angle brackets that
// the program's own modules include.
const std::set<std::string, std::less<>>& StandardHeaders() {
    // The std::less<> comparator lets count() take a string_view without building a string. The C
    // spellings such as <stdio.h> are not listed, so outside the platform layers they are refused
    // in favour of <cstdio>.
    static const std::set<std::string, std::less<>> names{"algorithm",
                                                          "any",
                                                          "array",
                                                          "atomic",
                                                          "barrier",
                                                          "bit",
                                                          "bitset",
                                                          "cassert",
                                                          "cctype",
                                                          "cerrno",
                                                          "cfenv",
                                                          "cfloat",
                                                          "charconv",
                                                          "chrono",
                                                          "cinttypes",
                                                          "climits",
                                                          "clocale",
                                                          "cmath",
                                                          "codecvt",
                                                          "compare",
                                                          "complex",
                                                          "concepts",
                                                          "condition_variable",
                                                          "coroutine",
                                                          "csetjmp",
                                                          "csignal",
                                                          "cstdarg",
                                                          "cstddef",
                                                          "cstdint",
                                                          "cstdio",
                                                          "cstdlib",
                                                          "cstring",
                                                          "ctime",
                                                          "cuchar",
                                                          "cwchar",
                                                          "cwctype",
                                                          "deque",
                                                          "exception",
                                                          "execution",
                                                          "filesystem",
                                                          "format",
                                                          "forward_list",
                                                          "fstream",
                                                          "functional",
                                                          "future",
                                                          "initializer_list",
                                                          "iomanip",
                                                          "ios",
                                                          "iosfwd",
                                                          "iostream",
                                                          "istream",
                                                          "iterator",
                                                          "latch",
                                                          "limits",
                                                          "list",
                                                          "locale",
                                                          "map",
                                                          "memory",
                                                          "memory_resource",
                                                          "mutex",
                                                          "new",
                                                          "numbers",
                                                          "numeric",
                                                          "optional",
                                                          "ostream",
                                                          "queue",
                                                          "random",
                                                          "ranges",
                                                          "ratio",
                                                          "regex",
                                                          "scoped_allocator",
                                                          "semaphore",
                                                          "set",
                                                          "shared_mutex",
                                                          "source_location",
                                                          "span",
                                                          "sstream",
                                                          "stack",
                                                          "stdexcept",
                                                          "stop_token",
                                                          "streambuf",
                                                          "string",
                                                          "string_view",
                                                          "syncstream",
                                                          "system_error",
                                                          "thread",
                                                          "tuple",
                                                          "type_traits",
                                                          "typeindex",
                                                          "typeinfo",
                                                          "unordered_map",
                                                          "unordered_set",
                                                          "utility",
                                                          "valarray",
                                                          "variant",
                                                          "vector",
                                                          "version"};
    return names;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr clamps the length, so an s shorter than the prefix compares unequal instead of
    // throwing.
    return s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The size test has to come first: with a longer suffix the unsigned subtraction would wrap to
    // a huge offset and substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool IsArea(std::string_view unit) {
    // The whole unit name must match, so neither "" nor a layer such as "platform/db" counts as an
    // area.
    const auto& areas = Areas();
    return std::find(areas.begin(), areas.end(), unit) != areas.end();
}

bool IsPlatform(std::string_view unit) {
    // The slash is part of the test because UnitOf writes a platform unit with its layer, as in
    // "platform/db", and never as "platform" alone.
    return StartsWith(unit, "platform/");
}

// The layers between the claims rules and the program's areas: the engine's routines and the suite's
// components. The platform beneath them never includes them; the program registers the routines.
bool IsMiddleLayer(std::string_view unit) {
    return unit == "procs" || unit == "suite";
}

// The layers below the program's areas, and what each may include below it.
const std::vector<std::pair<std::string, std::vector<std::string>>>& LowerLayers() {
    // Each row is complete in itself: CheckInclude reads only the includer's row and does not
    // follow the rows of the layers named in it, which is why "suite" lists platform/runtime
    // beside platform/db. No row names platform/qt, so no other lower layer can include it. A new
    // platform layer needs a row here, because UnitOf accepts whatever folder stands under
    // platform/ and a unit without a row falls through to the rules for areas.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> layers{
        // The engine's routines, over the claims rules and the database layer that runs them.
        {"procs", {"claims", "platform/db", "platform/runtime"}},
        {"suite", {"claims", "platform/ui", "platform/db", "platform/report", "platform/runtime"}},
        {"claims", {"platform/runtime"}},
        {"platform/runtime", {}},
        {"platform/ui", {"platform/runtime"}},
        {"platform/db", {"platform/runtime"}},
        {"platform/report", {"platform/db", "platform/runtime"}},
        // Draws the forms and the report pages.
        {"platform/qt", {"platform/ui", "platform/report", "platform/runtime"}},
    };
    return layers;
}

// Null means the unit has no row, as for an area or the program. That differs from a row with an
// empty list: platform/runtime gets a valid pointer to no names, so each other unit is refused to
// it. The pointer leads into the static table and stays valid.
const std::vector<std::string>* Below(std::string_view unit) {
    for (const auto& [layer, below] : LowerLayers())
        if (layer == unit) return &below;
    return nullptr;
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Looks for the exact pair in the given direction and follows no chain: start may include shell
// and shell may include entry, yet start may not include entry.
bool AreaEdgeAllowed(std::string_view from, std::string_view to) {
    for (const auto& [a, b] : AreaEdges())
        if (a == from && b == to) return true;
    return false;
}

// Library headers in angle brackets, each behind the one layer that speaks to its library.
std::optional<std::string> CheckLibraryHeader(const std::string& unit, std::string_view name) {
    // The comparison minds case. A capital Q takes in "QWidget" and "QtCore/QList", while the
    // standard <queue> matches none of the three prefixes and goes on to the list of standard
    // headers.
    const bool qt = StartsWith(name, "Q") || StartsWith(name, "qt") || StartsWith(name, "qpa/");
    if (qt) {
        // Qt is settled before the general allowance for platform layers further down, so
        // platform/ui is refused here although it is a platform layer.
        if (unit == "platform/qt" || unit == "program") return std::nullopt;
        return "Qt is included only by platform/qt and the program's Qt start-up (main.cpp, Program.cpp)";
    }
    // A prefix is compared, not the whole name, so <sqlite3ext.h> falls under the same rule as
    // <sqlite3.h>.
    if (StartsWith(name, "sqlite3")) {
        if (unit == "platform/db") return std::nullopt;
        return "SQLite is included only by platform/db";
    }
    if (name == "zint.h" || name == "xlsxwriter.h") {
        if (unit == "platform/report") return std::nullopt;
        return "the barcode and spreadsheet libraries are included only by platform/report";
    }
    // The restricted libraries have all returned by now, so the allowances from here on cannot let
    // one of them through to the wrong layer.
    if (StandardHeaders().count(name)) return std::nullopt;
    if (IsPlatform(unit)) return std::nullopt; // the system and other libraries, behind the platform
    // The on-line member check speaks HTTP through libcurl; the sign-in names the workstation.
    if (unit == "suite" && (StartsWith(name, "curl/") || name == "unistd.h")) return std::nullopt;
    // The program ends here too for a header that is neither Qt nor standard: main.cpp may include
    // <QApplication> but not <unistd.h>.
    return "<" + std::string(name) +
           "> is not a standard C++ header: libraries are reached through the "
           "platform layers";
}

// "compute/common/X.h" or any .cpp of an area: the inside of that area.
bool IsAreaInternal(std::string_view path) {
    // A source file is internal wherever it lies in the area, so "app/Queries.cpp" is refused to
    // other areas as much as a file in a common folder.
    if (EndsWith(path, ".cpp")) return true;
    // Only a common folder directly under the area counts. In "compute/common/Grid.h" both
    // searches stop at position 7; in "compute/acr/common/X.h" the first slash is at 7 and
    // "/common/" at 11, so the path is not internal. Without the npos test, a path with no slash
    // would give npos twice and pass as internal.
    const auto slash = path.find('/');
    return slash != std::string_view::npos && path.find("/common/") == slash;
}

} // namespace

// UnitOf recognises an area's folder by this list alone. A new folder under src/ has to be added
// here, or its files belong to no layer and their includes are refused.
const std::vector<std::string>& Areas() {
    static const std::vector<std::string> areas{"start",       "app",      "shell",   "entry",
                                                "lookup",      "rates",    "compute", "print",
                                                "transmittal", "accounts", "reports", "statistics",
                                                "admin"};
    return areas;
}

// The first name is the including area, the second the included one. An edge opens only the
// callee's own headers, since CheckInclude refuses the callee's inside before it looks at this
// list. The app area is absent because CheckInclude settles it earlier, both as includer and as
// included.
const std::vector<std::pair<std::string, std::string>>& AreaEdges() {
    // Each edge is what the caller legitimately needs of the callee's headers; the list is kept free of
    // cycles (a test walks it).
    static const std::vector<std::pair<std::string, std::string>> edges{
        // The start-up signs in, then opens the main window.
        {"start", "shell"},
        // The main window opens the windows of the areas from its lists and menus.
        {"shell", "entry"},
        {"shell", "compute"},
        {"shell", "print"},
        {"shell", "transmittal"},
        {"shell", "accounts"},
        {"shell", "reports"},
        {"shell", "statistics"},
        {"shell", "admin"},
        // ... and, from its menu and its returned-claims button, two read-only lists of the pickers' area.
        {"shell", "lookup"},
        // ... and the case-rate area's windows: those a command reaches by name and the upkeep of the
        // case-rate schedule from its Options menu.
        {"shell", "rates"},
        // Entry picks codes and doctors and prints the claim forms.
        {"entry", "lookup"},
        {"entry", "print"},
        // The computation picks case rates (through the picker's own interface), codes and doctors, and
        // prints.
        {"compute", "rates"},
        {"compute", "lookup"},
        {"compute", "print"},
        // The case-rate windows pick codes and print their statements.
        {"rates", "lookup"},
        {"rates", "print"},
        // The areas still to come print their lists and pick codes.
        {"transmittal", "print"},
        {"accounts", "lookup"},
        {"accounts", "print"},
        {"reports", "print"},
        // The statistics windows are report windows: the parameter windows' frame, and the viewers.
        {"statistics", "reports"},
        {"statistics", "print"},
        {"admin", "lookup"},
        {"admin", "print"},
    };
    return edges;
}

// Works on the text alone, with forward slashes and relative to src/; the file need not exist.
// CheckInclude uses it for the including file and for the quoted name alike.
std::string UnitOf(std::string_view path) {
    // These files lie directly in src/ and have no folder to go by, so they are recognised before
    // the search for a slash. The dot in "Program." keeps other names that merely begin with
    // Program out.
    if (path == "main.cpp" || StartsWith(path, "Program.")) return "program";
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return "";
    const std::string top(path.substr(0, slash));
    if (top == "platform") {
        // A platform unit keeps two parts of the path: in "platform/db/Engine.cpp" the slashes are
        // at 8 and 11, and the first 11 characters give "platform/db". A file directly in
        // platform/ has no second slash and belongs to no layer.
        const auto next = path.find('/', slash + 1);
        if (next == std::string_view::npos) return "";
        return std::string(path.substr(0, next));
    }
    // Outside platform/ the top folder alone is the unit, so "compute/acr/frmMedComputationACR.h"
    // and "compute/common/Grid.h" both belong to "compute".
    if (top == "claims" || IsMiddleLayer(top) || IsArea(top)) return top;
    return "";
}

// The first case that applies gives the answer, so the order of the tests is part of the rules.
// Moving one can change which includes pass as well as the wording of a refusal.
std::optional<std::string> CheckInclude(std::string_view includer, std::string_view included) {
    const std::string from = UnitOf(includer);
    if (from.empty()) return "the including file " + std::string(includer) + " belongs to no layer";
    // Guards the two lines below: on an empty string size() - 2 would wrap and substr(1) would
    // throw. A bare pair of quotes gets past this and is refused below, as a name that belongs to
    // no layer.
    if (included.size() < 2) return "an empty include";
    const std::string_view name = included.substr(1, included.size() - 2);
    // The bracket decides which rules apply. A quoted "sqlite3.h" is not looked up as a library;
    // having no folder, it is refused as belonging to no layer.
    if (included.front() == '<') return CheckLibraryHeader(from, name);

    const std::string to = UnitOf(name);
    if (to.empty()) return std::string(name) + " belongs to no layer (includes are written from src/)";
    // This comes before the tests for an area's inside, so an area's own files may use its common
    // folder.
    if (to == from) return std::nullopt;

    // The program sits on top and may include each known unit, platform/qt among them. The one
    // thing closed to it is an area's inside.
    if (from == "program") {
        if (IsArea(to) && IsAreaInternal(name))
            return std::string(name) + " is inside its area: only the area's own headers are offered";
        return std::nullopt;
    }
    // The program's own files have returned by now, so whoever reaches this line is a layer or an
    // area looking upwards.
    if (to == "program") return "only main.cpp includes the program's start-up";

    // For a lower layer its row is final: whatever it does not list is refused, and the tests that
    // follow only choose the wording. platform/db on "suite/CurrentUser.h" gets the first reason,
    // claims on "rates/Distribution.h" the second, and platform/ui on "platform/db/Connection.h"
    // the third.
    if (const auto* below = Below(from)) {
        if (Contains(*below, to)) return std::nullopt;
        if (IsPlatform(from) && IsMiddleLayer(to))
            return from + " is below the routines and the suite's components and includes neither (the program "
                          "registers the routines at start-up)";
        if (IsArea(to)) return from + " is below the program's areas and includes none of them";
        return from + " may not include " + to + " (dependencies point down only)";
    }

    // From an area.
    if (to == "platform/qt") return "the areas never reach Qt: platform/qt draws their forms";
    if (!IsArea(to)) return std::nullopt; // the claims rules and the platform layers
    // Tested before the allowance for app, so "app/Queries.cpp" is refused even though app's
    // headers are open to every area.
    if (IsAreaInternal(name))
        return std::string(name) + " is inside the " + to +
               " area: only its own headers outside common/ "
               "are offered to other areas";
    if (to == "app") return std::nullopt;
    // An include of app by app passed long before as the same unit, so what is refused here is app
    // reaching for a different area.
    if (from == "app") return "app is below every other area and includes none of them";
    if (AreaEdgeAllowed(from, to)) return std::nullopt;
    return from + " may not include " + to + " (not an allowed edge between areas)";
}

// Reads the tree line by line and does not preprocess it, so an include under an #if counts like
// the rest. A srcRoot that does not exist makes the directory iterator throw instead of giving an
// empty result.
std::vector<Violation> CheckTree(const fs::path& srcRoot) {
    std::vector<Violation> found;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext == ".h" || ext == ".cpp" || ext == ".hpp") files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting gives the same report on each run, and
    // the tests compare the result in this order.
    std::sort(files.begin(), files.end());
    // The pattern is tied to the start of the line, so an include behind // does not match, while
    // spaces around the # do no harm. The group keeps the brackets or quotes, which CheckInclude
    // needs to tell a library from a file under src/.
    static const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    // A forward declaration in an area's namespace reaches that area as an include would.
    static const std::regex area_namespace(R"(^\s*namespace\s+(\w+)\s*\{)");
    for (const auto& file : files) {
        // CheckInclude splits paths at '/', so the relative path is taken in its generic form,
        // whatever separator the system uses.
        const std::string rel = fs::relative(file, srcRoot).generic_string();
        std::ifstream in(file);
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            // Counted before the line is looked at, so the first line is 1, as editors number
            // them.
            ++line;
            std::smatch m;
            if (std::regex_search(text, m, area_namespace)) {
                const std::string area = m[1];
                // Namespaces that are not areas, such as std or claims, are passed over, and so is
                // an area opening its own. For the rest a header such as "shell/shell.h" is made
                // up; it need not exist, since CheckInclude reads only the path. It lies outside
                // common/ and is no .cpp, so the rules between units decide and not the one on an
                // area's inside.
                if (IsArea(area) && UnitOf(rel) != area)
                    if (auto reason = CheckInclude(rel, "\"" + area + "/" + area + ".h\""))
                        found.push_back({rel, line, "namespace " + area,
                                         "declares the " + area + " area's names: " + *reason});
                continue;
            }
            if (!std::regex_search(text, m, include)) continue;
            const std::string written = m[1];
            // A refused include is not also looked up on disk, so one line gives at most one
            // violation, and the broken rule takes precedence over a missing file.
            if (auto reason = CheckInclude(rel, written)) {
                found.push_back({rel, line, written, *reason});
                continue;
            }
            // Only quoted names are looked up, always from srcRoot and not from the including
            // file's folder. Headers in brackets lie outside the tree.
            if (written.front() == '"' && !fs::exists(srcRoot / written.substr(1, written.size() - 2)))
                found.push_back({rel, line, written, "names no file under src/"});
        }
    }
    return found;
}

std::string Describe(const Violation& v) {
    // rfind with position 0 tests only the start of the string. An include begins with a bracket
    // or a quote, so it cannot be taken for a declaration. The declaration is printed without
    // "#include ", as in "app/Shared.h:5: namespace shell: ...".
    const bool declaration = v.include.rfind("namespace ", 0) == 0;
    return v.file + ":" + std::to_string(v.line) + ": " + (declaration ? "" : "#include ") + v.include +
           ": " + v.reason;
}

} // namespace layers
