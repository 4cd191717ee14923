#pragma once
// Every save routine of the program, as the source holds them: a function of the program's areas that opens
// a save transaction (db::Transaction), and every Save or Update button handler. Read from the source tree
// when the test runs, so a save added later is found without anyone listing it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace savestest {

struct SaveRoutine {
    std::string where; // "accounts/frmPayment.cpp:frmPayment::cmdSave_Click" (path under src/)
    std::string body;  // the function's text, from its first line to its closing brace
};

// The program's areas, and the suite's components that save (Claim Form 4).
inline const std::vector<std::string>& SavingFolders() {
    static const std::vector<std::string> folders = {"accounts", "admin",      "app",        "compute",
                                                     "entry",    "lookup",     "print",      "rates",
                                                     "reports",  "shell",      "statistics", "transmittal",
                                                     "start",    "suite"};
    return folders;
}

inline std::vector<SaveRoutine> ReadSaveRoutines(const std::filesystem::path& src) {
    static const std::regex transaction(R"(\bdb::Transaction\s+\w+\s*[\(\{])");
    static const std::regex name(R"(([\w:~]+)\s*\()");
    static const std::regex button(R"(::(cmdSave_Click|cmdUpdate_Click)$)");
    std::map<std::string, SaveRoutine> found;
    std::vector<std::string> order;
    for (const std::string& folder : SavingFolders()) {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(src / folder))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".h") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file);
            std::vector<std::string> lines;
            for (std::string l; std::getline(in, l);)
                lines.push_back(l);
            const std::string rel = std::filesystem::relative(file, src).generic_string();
            std::string current;
            std::size_t start = 0;
            auto note = [&](std::size_t from) {
                const std::string key = rel + ":" + current;
                if (found.count(key)) return;
                std::string body;
                for (std::size_t j = from; j < lines.size(); ++j) {
                    body += lines[j] + "\n";
                    if (j > from && lines[j] == "}") break;
                }
                found[key] = {key, body};
                order.push_back(key);
            };
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string& l = lines[i];
                std::smatch m;
                if (!l.empty() && !std::isspace(static_cast<unsigned char>(l[0])) && l[0] != '}' && l[0] != '/' &&
                    l[0] != '#' && l.find('(') != std::string::npos && std::regex_search(l, m, name)) {
                    current = m[1];
                    start = i;
                    if (std::regex_search(current, button) && l.back() == '{') note(start);
                }
                if (!current.empty() && std::regex_search(l, transaction)) note(start);
            }
        }
    }
    std::vector<SaveRoutine> out;
    for (const std::string& k : order)
        out.push_back(found[k]);
    return out;
}

} // namespace savestest
