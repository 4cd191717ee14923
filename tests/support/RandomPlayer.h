#pragma once
// What the random players (the clerk of the computation windows, the cashier of the payment windows) share:
// the environment knobs of a long run, what a played sequence found, the shrinking of a failing sequence to
// the shortest that still breaks the same rule, and the report that prints it for a replay.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// A whole number from the environment (a run's length, its first seed, a switch); `fallback` when unset.
inline long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    return std::strtol(v, nullptr, 10);
}

// The lines of a printed sequence that hold a step, without their leading blanks: empty lines and lines
// that start with "//" are left out.
inline std::vector<std::string> StepLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
        lines.push_back(line.substr(first));
    }
    return lines;
}

struct PlayFailure {
    std::string key;    // the broken rule, without the numbers (what shrinking keeps)
    std::string detail; // with the numbers
    int step = -1;      // index of the step after which it was seen
};

struct PlayOutcome {
    std::optional<PlayFailure> failure;
    std::vector<std::string> trace; // one line per step, with what was shown and answered
};

// The shortest sequence found that still fails with the same broken rule: nothing after the failing step,
// then single steps dropped from the end backwards, again while any drop succeeds; each try is `play` on a
// fresh database, at most `budget` tries.
template <class Step>
std::vector<Step> ShrinkSteps(std::vector<Step> steps, const std::string& key, int budget,
                              const std::function<PlayOutcome(const std::vector<Step>&)>& play) {
    const PlayOutcome o = play(steps);
    if (o.failure && o.failure->step >= 0 && o.failure->step + 1 < static_cast<int>(steps.size()))
        steps.resize(static_cast<std::size_t>(o.failure->step + 1));
    bool progress = true;
    while (progress && budget > 0) {
        progress = false;
        for (int i = static_cast<int>(steps.size()) - 1; i >= 0 && budget > 0; --i) {
            std::vector<Step> shorter = steps;
            shorter.erase(shorter.begin() + i);
            --budget;
            const PlayOutcome t = play(shorter);
            if (t.failure && t.failure->key == key) {
                if (t.failure->step + 1 < static_cast<int>(shorter.size()))
                    shorter.resize(static_cast<std::size_t>(t.failure->step + 1));
                steps = shorter;
                progress = true;
                i = std::min(i, static_cast<int>(steps.size()));
            }
        }
    }
    return steps;
}

// The report of a failure after its heading line: the broken rule, the shortest sequence (as printed for
// `replayWith`) and the trace of that sequence played alone.
inline std::string FailureReport(const std::string& heading, const PlayOutcome& shortestPlayed,
                                 std::size_t originalLength, std::size_t shortestLength,
                                 const std::string& replayWith, const std::string& shortestText) {
    std::ostringstream r;
    r << heading << "\n";
    if (shortestPlayed.failure)
        r << "Failure: " << shortestPlayed.failure->key << "\n  " << shortestPlayed.failure->detail << "\n";
    else
        r << "The shortest sequence no longer fails when played alone (the failure depends on more).\n";
    r << "Shortest sequence (" << originalLength << " steps shrunk to " << shortestLength << "); replay with "
      << replayWith << ":\n"
      << shortestText << "Trace:\n";
    for (const auto& line : shortestPlayed.trace)
        r << "  " << line << "\n";
    return r.str();
}

} // namespace testsupport
