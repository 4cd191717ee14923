/*
 * Keeps settings as lines of an ini file that is read afresh on each call, so no value is cached.
 * GetSetting and SaveSetting find an entry the same way: SectionOf spots a heading, SameName
 * compares it with the joined application and section name, and the key is sought only under a
 * matching heading. SaveSetting edits the lines in memory, writes them to a temporary file and
 * renames that over the old one.
 */
#include "app/UserConfig.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/Text.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Empty until SetUserConfigFile fills it; while it is empty, the environment decides the path.
std::string& OverridePath() {
    static std::string path;
    return path;
}

std::string SectionName(const std::string& appName, const std::string& section) {
    return appName + "\\" + section;
}

// Both sides are trimmed and upper-cased, so " Key " and "KEY" name the same entry.
bool SameName(const std::string& a, const std::string& b) {
    return rt::UCase(rt::Trim(a)) == rt::UCase(rt::Trim(b));
}

// A file that cannot be opened yields no lines, so a first save starts from an empty list.
std::vector<std::string> ReadLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Reading a CRLF file can leave the carriage return on the line, where it would become
        // part of the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// "[NAME]" -> "NAME"; "" for any other line.
std::string SectionOf(const std::string& line) {
    std::string t = rt::Trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') return t.substr(1, t.size() - 2);
    return {};
}

} // namespace

std::string UserConfigFile() {
    if (!OverridePath().empty()) return OverridePath();
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "medicare" / "settings.ini").string();
    const char* home = std::getenv("HOME");
    // Without a usable HOME the path is relative to the working directory.
    return (fs::path(home && *home ? home : ".") / ".config" / "medicare" / "settings.ini").string();
}

void SetUserConfigFile(std::string path) {
    OverridePath() = std::move(path);
}

std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                       const std::string& fallback) {
    const std::string want = SectionName(appName, section);
    bool inSection = false;
    for (const auto& line : ReadLines(UserConfigFile())) {
        std::string name = SectionOf(line);
        if (!name.empty()) {
            inSection = SameName(name, want);
            continue;
        }
        if (!inSection) continue;
        auto eq = line.find('=');
        // The first '=' splits the line, so "path=a=b" gives "a=b". Spaces after the sign stay in
        // the value, and the first matching key wins.
        if (eq != std::string::npos && SameName(line.substr(0, eq), key)) return line.substr(eq + 1);
    }
    return fallback;
}

void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value) {
    const std::string file = UserConfigFile();
    const std::string want = SectionName(appName, section);
    // A value is one line: line breaks would make a key of their own.
    std::string clean = value;
    for (auto& c : clean)
        if (c == '\n' || c == '\r') c = ' ';
    std::vector<std::string> lines = ReadLines(file);
    bool inSection = false, done = false;
    // Index just past the section's last non-blank line, where a new key goes; npos means the
    // section was not found. With the heading at 0, a key at 1, a blank at 2 and the next heading
    // at 3, it is 2, so the new key lands before the blank.
    std::size_t sectionEnd = std::string::npos;
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name = SectionOf(lines[i]);
        if (!name.empty()) {
            inSection = SameName(name, want);
            if (inSection) sectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        if (!rt::Trim(lines[i]).empty()) sectionEnd = i + 1;
        auto eq = lines[i].find('=');
        if (eq != std::string::npos && SameName(lines[i].substr(0, eq), key)) {
            lines[i] = key + "=" + clean;
            done = true;
        }
    }
    if (!done) {
        if (sectionEnd == std::string::npos) {
            lines.push_back("[" + want + "]");
            lines.push_back(key + "=" + clean);
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), key + "=" + clean);
        }
    }
    // A failure to create the folder is not tested here; the temporary file then cannot be opened
    // and the stream check below throws.
    std::error_code ec;
    fs::path parent = fs::path(file).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // Written beside and renamed, so a failure never leaves half a file. The name beside is this save's
    // own: two programs of one user saving at once would otherwise write and rename one file, and the
    // second rename would find it gone.
    static std::atomic<unsigned> saves{0};
    const std::string temp =
        file + ".new." + std::to_string(std::random_device{}()) + "." + std::to_string(++saves);
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& l : lines)
            out << l << '\n';
        // Flushing first makes buffered write errors show in the stream state tested next.
        out.flush();
        if (!out) throw std::runtime_error("The settings file " + file + " cannot be written.");
    }
    // The stream was closed at the end of its block, so the file renamed here is complete.
    fs::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw std::runtime_error("The settings file " + file + " cannot be written: " + ec.message());
    }
}

} // namespace app
