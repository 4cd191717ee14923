#include "platform/db/DataFolder.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "platform/runtime/Text.h"

namespace db {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ConfiguredFolder(const fs::path& programFolder) {
    return ConfigValue(programFolder, "DataFolder");
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("Cannot read " + file.string(), "");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int LatestStep(const std::string& database) {
    for (const auto& s : EmbeddedSchema())
        if (s.database == database) {
            auto steps = SchemaSteps(s);
            return steps.empty() ? 0 : steps.back().number;
        }
    return 0;
}

// The schema step a database file has reached.
int StoredVersion(const fs::path& file) {
    sqlite3* db = nullptr;
    // Read-write (never create): a save cut off by a stopped machine left a journal that this first reader
    // plays back, as any later opening would.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    int version = -1;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 30000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    std::string msg = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close_v2(db);
    if (version < 0)
        throw Error("The database file " + file.string() + " cannot be read (" + msg +
                        "). Restore the data folder from its backup and start again.",
                    file.string());
    return version;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A copy of every database of the folder, each consistent (the backup copies it as one read), in a new
// folder beside it: "<folder> before upgrade <date-time>". It is built under a hidden name and given its own
// only when complete, so that a start cut off (or a full disk) never leaves half a backup that looks whole;
// a copy that fails is removed.
void KeepCopy(const fs::path& folder) {
    fs::path copy = folder.parent_path() / (folder.filename().string() + " before upgrade " + Stamp());
    for (int n = 2; fs::exists(copy); ++n)
        copy = folder.parent_path() /
               (folder.filename().string() + " before upgrade " + Stamp() + "-" + std::to_string(n));
    const fs::path target = copy;
    copy = folder.parent_path() / ("." + target.filename().string() + ".being-copied-" + std::to_string(::getpid()));
    std::error_code ec;
    // The half-made copies of starts cut off before (their process gone) are of no use to anyone.
    const std::string mine = "." + folder.filename().string() + " before upgrade ";
    for (const auto& entry : fs::directory_iterator(folder.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        const auto at = name.rfind(".being-copied-");
        if (name.rfind(mine, 0) != 0 || at == std::string::npos) continue;
        const std::string pid = name.substr(at + 14);
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit)) continue;
        const auto other = static_cast<pid_t>(std::stol(pid));
        if (other != ::getpid() && (::kill(other, 0) == 0 || errno == EPERM)) continue; // still copying
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
    ec.clear();
    fs::create_directories(copy, ec);
    if (ec)
        throw Error("The data folder " + folder.string() + " needs an upgrade, but its copy " +
                        target.string() + " cannot be made (" + ec.message() +
                        "). Free some space or make the folder's "
                        "parent writable, and start again.",
                    target.string());
    struct RemovedUnlessKept {
        const fs::path& folder;
        bool kept = false;
        ~RemovedUnlessKept() {
            std::error_code ignored;
            if (!kept) fs::remove_all(folder, ignored);
        }
    } building{copy};
    for (const auto& name : DatabaseNames()) {
        const std::string file = DatabaseFile(copy, name).string();
        sqlite3* from = nullptr;
        sqlite3* to = nullptr;
        int rc = sqlite3_open_v2(DatabaseFile(folder, name).c_str(), &from, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_open_v2(file.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::string why;
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(from, 30000);
            sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
            if (!b) {
                rc = SQLITE_ERROR;
                why = sqlite3_errmsg(to);
            } else {
                do
                    rc = sqlite3_backup_step(b, -1);
                while (rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
                sqlite3_backup_finish(b);
                if (rc == SQLITE_DONE)
                    rc = SQLITE_OK;
                else
                    why = sqlite3_errstr(rc);
            }
        } else {
            why = sqlite3_errstr(rc);
        }
        sqlite3_close_v2(to);
        sqlite3_close_v2(from);
        if (rc != SQLITE_OK)
            throw Error("The data folder " + folder.string() + " needs an upgrade, but its copy in " +
                            target.string() + " could not be made (" + why +
                            "). Free some space and start again; the folder was not changed.",
                        file);
    }
    ::sync();
    fs::rename(copy, target, ec);
    if (ec)
        throw Error("The data folder " + folder.string() + " needs an upgrade, but its copy " + target.string() +
                        " cannot be put in place (" + ec.message() + "). Start again; the folder was not changed.",
                    target.string());
    building.kept = true;
}

// The copy that an upgrade cut off (its machine stopped, the program killed) made of this folder, when the
// folder is still as that upgrade left it: each database either at the copy's step and not written since the
// copy was made, or already brought to this program's step. The start then goes on with that upgrade and keeps
// no second copy, which would hold a folder half upgraded (that no version of the program opens). A copy of an
// earlier upgrade, or one of a folder written since (by the older program), is not this upgrade's.
bool HasCopyOfItsUpgrade(const fs::path& folder) {
    const std::string prefix = folder.filename().string() + " before upgrade ";
    std::vector<fs::path> copies;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.is_directory(ec))
            copies.push_back(entry.path());
    if (copies.empty()) return false;
    // Their names end in the date and time they were made: the newest is the last.
    const fs::path copy = *std::max_element(copies.begin(), copies.end());
    for (const auto& name : DatabaseNames()) {
        const fs::path mine = DatabaseFile(folder, name), kept = DatabaseFile(copy, name);
        if (!fs::exists(kept, ec) || fs::file_size(kept, ec) == 0) return false;
        int keptStep = -1;
        try {
            keptStep = StoredVersion(kept);
        } catch (const Error&) {
            return false;
        }
        const int step = StoredVersion(mine);
        if (step == keptStep) {
            const auto written = fs::last_write_time(mine, ec), copied = fs::last_write_time(kept, ec);
            if (ec || written > copied) return false;
        } else if (step != LatestStep(name) || keptStep > step) {
            return false;
        }
    }
    return true;
}

// An existing folder holds every database, none of them empty nor newer than this program, and was not
// moved onto a server.
void CheckFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw Error(
            "The data folder " + folder.string() +
                " is not a folder. Correct DataFolder= in medicare.conf beside the program, and start "
                "again.",
            folder.string());
    if (fs::exists(MovedMarkFile(folder), ec)) {
        std::ifstream in(MovedMarkFile(folder));
        std::string where;
        std::getline(in, where);
        throw Error("The hospital's data in the data folder " + folder.string() + " was moved to the database server (" +
                        where + "). Put that server's lines in medicare.conf beside the program (see the README's "
                        "section on several workstations), and start again.",
                    MovedMarkFile(folder).string());
    }
    bool older = false;
    for (const auto& name : DatabaseNames()) {
        fs::path file = DatabaseFile(folder, name);
        if (!fs::exists(file, ec))
            throw Error("The database file " + file.string() +
                            " is missing from the data folder. If the folder is on a drive or share, connect "
                            "it; else restore the data folder from its backup. Then start again.",
                        file.string());
        if (fs::file_size(file, ec) == 0)
            throw Error("The database file " + file.string() +
                            " is empty. Restore the data folder from its backup and start again.",
                        file.string());
        int stored = StoredVersion(file);
        int latest = LatestStep(name);
        if (stored > latest)
            throw Error("The database file " + file.string() +
                            " was written by a newer version of the program (its schema is at step " +
                            std::to_string(stored) + "; this version knows up to step " +
                            std::to_string(latest) +
                            "). Start the newer version of the program, or restore "
                            "the data folder from a backup made with this version.",
                        file.string());
        if (stored < latest) older = true;
    }
    if (older && !HasCopyOfItsUpgrade(folder)) KeepCopy(folder);
}

// The first start: the folder is built and seeded beside its place and then renamed into it (over an empty
// folder of that name too), so that a start cut off half way leaves no folder (the next start builds it
// again) rather than half a one.
void BuildFolder(const fs::path& folder, const fs::path& seedFolder) {
    fs::path parent = folder.parent_path();
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec)
        throw Error("The data folder " + folder.string() + " cannot be created (" + ec.message() +
                        "). Make its parent folder writable, or name another one with DataFolder= in "
                        "medicare.conf beside the program, and start again.",
                    folder.string());
    const fs::path building = parent / ("." + folder.filename().string() + ".being-built-" +
                                        std::to_string(::getpid()) + "-" + Stamp());
    fs::create_directory(building, ec);
    if (ec)
        throw Error("The data folder " + folder.string() + " cannot be created (" + ec.message() +
                        "). Make its parent folder writable and start again.",
                    building.string());
    try {
        auto conn = Connection::OpenFolder(building);
        Transaction tx(*conn);
        if (!seedFolder.empty() && fs::is_directory(seedFolder)) LaySeed(conn->engine(), seedFolder);
        tx.Commit();
        conn.reset();
        ::sync();
        fs::rename(building, folder, ec);
        if (ec && !fs::exists(DatabaseFile(folder, "Medicare")))
            throw Error("The data folder " + folder.string() + " cannot be put in place (" + ec.message() +
                            ").",
                        folder.string());
        // Else another workstation's first start put its folder there first: that one is used (and checked).
    } catch (...) {
        // Only what this start built is removed.
        fs::remove_all(building, ec);
        throw;
    }
    if (fs::exists(building)) fs::remove_all(building, ec);
}

// "yyyy-MM-dd" of a day.
std::string seedDay(const rt::DateTime& d) {
    return d.ToIso().substr(0, 10);
}

// The same day of the month `years` later; a 29 February that year lacks is 1 March, as the embedded
// engine's date arithmetic counts.
rt::DateTime seedYearsLater(const rt::DateTime& day, int years) {
    return rt::DateTime::FromParts(day.Year() + years, day.Month(), 1).AddDays(day.Day() - 1);
}

std::string seedMarker(const std::vector<std::string>& words, const rt::DateTime& now, const std::string& marker) {
    const rt::DateTime today = rt::DateTime::FromParts(now.Year(), now.Month(), now.Day());
    auto days = [&](const std::string& n) -> std::int64_t {
        const bool sign = !n.empty() && (n[0] == '-' || n[0] == '+');
        if (n.size() < 2 || !sign || !std::all_of(n.begin() + 1, n.end(), ::isdigit))
            throw Error("The seed's date marker " + marker + " needs a signed number of days.", marker);
        return std::stoll(n);
    };
    auto quoted = [](const std::string& text) { return "'" + text + "'"; };
    auto us = [](const rt::DateTime& d) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.Month(), d.Day(), d.Year());
        return std::string(buf);
    };
    if (words.size() == 1 && words[0] == "now") return quoted(now.ToIso());
    if (words.size() == 3 && words[0] == "day" && words[2].size() == 12)
        return quoted(seedDay(today.AddDays(days(words[1]))) + " " + words[2]);
    if (words.size() == 4 && words[0] == "usdate" && words[1] == "start" && words[2] == "of" && words[3] == "year")
        return quoted(us(rt::DateTime::FromParts(today.Year(), 1, 1)));
    if (words.size() == 3 && words[0] == "usdate" && words[2] == "days") return quoted(us(today.AddDays(days(words[1]))));
    if (words.size() == 3 && words[0] == "usdate" && words[2] == "years")
        return quoted(us(seedYearsLater(today, static_cast<int>(days(words[1])))));
    if (words.size() == 3 && words[0] == "age" && words[1].size() == 10) {
        const rt::DateTime born = rt::DateTime::FromIso(words[1]);
        const rt::DateTime at = today.AddDays(days(words[2]));
        const bool before = seedDay(at).substr(5) < seedDay(born).substr(5);
        return quoted(std::to_string(at.Year() - born.Year() - (before ? 1 : 0)));
    }
    throw Error("The seed's date marker " + marker + " is not one the program knows.", marker);
}

} // namespace

std::string ExpandSeedDates(std::string_view seed, const rt::DateTime& now) {
    std::string out;
    out.reserve(seed.size());
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = seed.find("{{", at);
        if (open == std::string_view::npos) break;
        const std::size_t close = seed.find("}}", open + 2);
        if (close == std::string_view::npos)
            throw Error("The seed's date marker at " + std::string(seed.substr(open, 30)) + " is not closed.",
                        std::string(seed.substr(open, 30)));
        out.append(seed.substr(at, open - at));
        const std::string marker(seed.substr(open, close + 2 - open));
        std::vector<std::string> words;
        std::istringstream in(std::string(seed.substr(open + 2, close - open - 2)));
        for (std::string w; in >> w;)
            words.push_back(w);
        out += seedMarker(words, now, marker);
        at = close + 2;
    }
    out.append(seed.substr(at));
    return out;
}

void LaySeed(Engine& engine, const fs::path& seedFolder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(seedFolder))
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    // One moment for every file: the rows made "today" agree with one another.
    const rt::DateTime now = rt::DateTime::Now();
    for (const auto& file : files) {
        try {
            engine.Exec(ExpandSeedDates(readFile(file), now));
        } catch (const Error& e) {
            throw Error(file.filename().string() + ": " + e.what(), e.Statement());
        }
    }
}

fs::path DataFolderFor(const fs::path& programFolder) {
    auto configured = ConfiguredFolder(programFolder);
    if (!configured) return programFolder / "data";
    fs::path folder = *configured;
    return folder.is_absolute() ? folder : programFolder / folder;
}

std::optional<std::string> LineValue(const std::vector<std::string>& lines, const std::string& name) {
    const std::string wanted = rt::UCase(name);
    for (const auto& line : lines) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (rt::UCase(rt::Trim(line.substr(0, eq))) != wanted) continue;
        std::string value = rt::Trim(line.substr(eq + 1));
        if (value.empty()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

namespace {

std::vector<std::string> ConfigLines(const fs::path& programFolder) {
    std::ifstream conf(programFolder / "medicare.conf");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(conf, line))
        lines.push_back(line);
    return lines;
}

} // namespace

std::optional<std::string> ConfigValue(const fs::path& programFolder, const std::string& name) {
    return LineValue(ConfigLines(programFolder), name);
}

std::optional<ServerAddress> ConfiguredServer(const fs::path& programFolder) {
    return ServerFromLines(ConfigLines(programFolder), programFolder, "medicare.conf beside the program");
}

namespace {

// A line's name as the reader compares it: upper case, blanks around it trimmed.
std::string lineName(const std::string& line) {
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : rt::UCase(rt::Trim(line.substr(0, eq)));
}

// How many letters added, removed or changed make one name the other (blanks left out).
std::size_t nameDistance(std::string a, std::string b) {
    std::erase(a, ' ');
    std::erase(b, ' ');
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The names medicare.conf may hold; a line of another name close to `Server` is taken for a misspelt one.
bool knownConfigName(const std::string& upperName) {
    for (const char* known : {"DATAFOLDER", "SERVER", "PORT", "DATABASE", "SERVER USER", "SERVER PASSWORD",
                              "SERVER PASSWORD FILE", "SSL MODE", "SSL ROOT CERTIFICATE", "MEMBERDATASERVICE",
                              "MEMBERDATATIMEOUT"})
        if (upperName == known) return true;
    return false;
}

// Lines that only a workstation on a server has: without a usable Server= line they would be ignored, and
// the program would start on a data folder of its own (a demo hospital built there) instead of the server.
void refuseServerLinesWithoutServer(const std::vector<std::string>& lines, const std::string& where) {
    const std::string what = " Correct it (or remove the server's lines to keep to the data folder), and start again.";
    for (const auto& line : lines)
        if (lineName(line) == "SERVER")
            throw Error("The line \"" + rt::Trim(line) + "\" in " + where + " names no server." + what,
                        rt::Trim(line));
    for (const auto& line : lines) {
        const std::string name = lineName(line);
        if (!name.empty() && !knownConfigName(name) && nameDistance(name, "SERVER") <= 2)
            throw Error("The line \"" + rt::Trim(line) + "\" in " + where +
                            " is not one the program knows: the server is named by a line Server=." + what,
                        rt::Trim(line));
    }
    for (const auto& line : lines) {
        const std::string name = lineName(line);
        if (name == "PORT" || name == "DATABASE" || name.rfind("SSL ", 0) == 0 || name.rfind("SERVER ", 0) == 0)
            throw Error("The line \"" + rt::Trim(line) + "\" in " + where +
                            " is one of a database server's, but no line Server= names the server." + what,
                        rt::Trim(line));
    }
}

} // namespace

std::optional<ServerAddress> ServerFromLines(const std::vector<std::string>& lines, const fs::path& folder,
                                             const std::string& where) {
    auto host = LineValue(lines, "Server");
    if (!host) {
        refuseServerLinesWithoutServer(lines, where);
        return std::nullopt;
    }
    ServerAddress server;
    server.host = *host;
    server.database = LineValue(lines, "Database").value_or("medicare");
    server.user = LineValue(lines, "Server User").value_or("");
    if (auto port = LineValue(lines, "Port")) {
        const bool digits = port->size() <= 5 && std::all_of(port->begin(), port->end(), ::isdigit);
        const int number = digits ? std::stoi(*port) : 0;
        if (number < 1 || number > 65535)
            throw Error("Port=" + *port + " in " + where + " is no port number. Correct it, and "
                        "start again.",
                        "Port=" + *port);
        server.port = number;
    }
    if (auto mode = LineValue(lines, "SSL Mode")) {
        const std::string m = rt::LCase(*mode);
        bool known = false;
        for (const char* k : {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"})
            known = known || m == k;
        if (!known)
            throw Error("SSL Mode=" + *mode + " in " + where +
                            " is not one of disable, allow, prefer, require, verify-ca, verify-full. Correct it, "
                            "and start again.",
                        "SSL Mode=" + *mode);
        server.sslMode = m;
    }
    if (auto certificate = LineValue(lines, "SSL Root Certificate")) {
        fs::path path = *certificate;
        if (path.is_relative()) path = folder / path;
        std::ifstream in(path);
        if (!in)
            throw Error("The certificate file " + path.string() + " named by SSL Root Certificate= in " + where +
                            " cannot be read. Put the hospital's certificate authority's file there (readable by the "
                            "workstation's users), or correct the line, and start again.",
                        path.string());
        server.sslRootCertificate = path.string();
    }
    if (auto password = LineValue(lines, "Server Password")) {
        server.password = *password;
    } else if (auto file = LineValue(lines, "Server Password File")) {
        fs::path path = *file;
        if (path.is_relative()) path = folder / path;
        std::ifstream in(path);
        if (!in || !std::getline(in, server.password))
            throw Error("The password file " + path.string() + " named by Server Password File= in " + where +
                            " cannot be read. Correct the line or the file, and start again.",
                        path.string());
        while (!server.password.empty() && (server.password.back() == '\r' || server.password.back() == '\n'))
            server.password.pop_back();
    }
    return server;
}

std::string ServerSecretsWarning(const fs::path& programFolder) {
    const auto lines = ConfigLines(programFolder);
    if (!LineValue(lines, "Server")) return "";
    std::vector<fs::path> secrets;
    if (LineValue(lines, "Server Password")) secrets.push_back(programFolder / "medicare.conf");
    if (auto file = LineValue(lines, "Server Password File")) {
        fs::path path = *file;
        secrets.push_back(path.is_relative() ? programFolder / path : path);
    }
    for (const auto& file : secrets) {
        std::error_code ec;
        const auto perms = fs::status(file, ec).permissions();
        if (!ec && (perms & fs::perms::others_read) != fs::perms::none)
            return "The file " + file.string() +
                   " holds the database server's password and every user of this computer can read it. Make it "
                   "readable by the workstation's users only (chmod o-rwx).";
    }
    return "";
}

bool DataFolderConfigured(const fs::path& programFolder) {
    return ConfiguredFolder(programFolder).has_value();
}

fs::path MovedMarkFile(const fs::path& folder) {
    return folder / "moved-to-server.txt";
}

void MarkFolderMoved(const fs::path& folder, const ServerAddress& server) {
    const fs::path mark = MovedMarkFile(folder);
    {
        std::ofstream out(mark, std::ios::trunc);
        // Where the data went, not who copied it: a workstation told to put these lines in its medicare.conf
        // signs in as the workstations' user, never as the database's owner.
        ServerAddress where = server;
        where.user.clear();
        out << where.Describe() << ", on " << Stamp() << "\n"
            << "The program no longer opens this folder: the hospital's data is on that server.\n";
        if (!out)
            throw Error("The data folder " + folder.string() + " was copied, but it cannot be marked as moved (" +
                            mark.string() + " cannot be written). Rename the folder, so that no workstation "
                            "saves into it any more.",
                        mark.string());
    }
}

fs::path DatabaseFile(const fs::path& folder, const std::string& database) {
    return folder / (database + ".db");
}

std::unique_ptr<Connection> OpenDataFolder(const fs::path& folder, const fs::path& seedFolder) {
    std::error_code ec;
    // A first start may also find its folder made already and left empty (by hand, or by an installer).
    const bool fresh = !fs::exists(folder, ec) ||
                       (!seedFolder.empty() && fs::is_directory(folder, ec) && fs::is_empty(folder, ec));
    if (fresh) {
        if (seedFolder.empty())
            throw Error("The data folder " + folder.string() +
                            " does not exist. If it is on a drive or share, connect it; else correct "
                            "DataFolder= in medicare.conf beside the program. Then start again.",
                        folder.string());
        BuildFolder(folder, seedFolder);
    } else {
        CheckFolder(folder);
    }
    return Connection::OpenFolder(folder);
}

} // namespace db

namespace db {

std::string UnwritableDataFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return ""; // a missing folder is told when it is opened
    const std::string what =
        ". Give the users of this computer the right to change the folder and every file in it (or name "
        "another data folder with DataFolder= in medicare.conf beside the program), then start again.";
    // The rollback journal of every save is made beside the databases.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "The data folder " + folder.string() + " cannot be written: no file can be made in it" + what;
    for (const auto& name : DatabaseNames()) {
        const fs::path file = DatabaseFile(folder, name);
        if (!fs::exists(file, ec)) continue; // a missing database is told when the folder is opened
        if (::access(file.c_str(), W_OK) != 0)
            return "The data folder " + folder.string() + " cannot be written: its database file " +
                   file.filename().string() + " is read-only" + what;
    }
    return "";
}

} // namespace db
