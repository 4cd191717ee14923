#pragma once
// The program's version "major.minor.revision": the main window's caption shows it and the audit rows of
// a claim's changes record it.
#include <string>

namespace app {

inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 0;

inline std::string ProgramVersion() {
    return std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "." +
           std::to_string(VersionRevision);
}

} // namespace app
