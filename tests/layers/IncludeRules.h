#pragma once
// The layers of the program as its #include lines must keep them: the program's areas over the suite's
// components and the engine's routines, over the claims rules, over the platform layers, Qt and SQLite each
// behind its own platform layer, and the areas among themselves only along a fixed list of edges with no
// cycle.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace layers {

// The areas of the program, each a folder of src/.
const std::vector<std::string>& Areas();

// Which area may include which other area's headers (every area may include app; none is listed here).
const std::vector<std::pair<std::string, std::string>>& AreaEdges();

// The unit a file of src/ belongs to: "program" (main.cpp, Program.*), an area ("rates"), "suite", "procs",
// "claims", or a platform layer ("platform/db"); "" for a path outside them.
std::string UnitOf(std::string_view pathInSrc);

// Why `includer` (a path under src/, "rates/frmLookUp.cpp") may not include `included` as its #include
// names it, with its brackets or quotes ("<QWidget>", "\"compute/acr/frmMedComputationACR.h\""); nothing
// when the include is allowed. Quoted includes are written from src/.
std::optional<std::string> CheckInclude(std::string_view includer, std::string_view included);

struct Violation {
    std::string file; // under src/
    int line = 0;
    std::string include; // as written, with its brackets or quotes ("namespace shell" for a declaration)
    std::string reason;
};

// Every #include of every source file under `srcRoot` that breaks the rules, or names a file that is not
// under src/; and every opening of an area's namespace (a forward declaration) where an include of that
// area would break them.
std::vector<Violation> CheckTree(const std::filesystem::path& srcRoot);

// A violation as one line of a report: "rates/frmLookUp.cpp:8: #include \"...\": reason".
std::string Describe(const Violation& v);

} // namespace layers
