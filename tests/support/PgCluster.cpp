#include "support/PgCluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sys/file.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// The folder of initdb and pg_ctl: MEDICARE_PG_BIN, else the newest /usr/lib/postgresql/<version>/bin.
std::string serverBinaries() {
    if (const char* env = std::getenv("MEDICARE_PG_BIN"); env && *env) return env;
    std::error_code ec;
    int best = -1;
    std::string found;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        if (!fs::exists(entry.path() / "bin" / "initdb", ec)) continue;
        if (std::stoi(name) > best) {
            best = std::stoi(name);
            found = (entry.path() / "bin").string();
        }
    }
    return found;
}

int freePort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

std::string readTail(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    return s.size() > 600 ? s.substr(s.size() - 600) : s;
}

std::mutex& clusterMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<PgCluster>& shared() {
    static std::unique_ptr<PgCluster> c;
    return c;
}
std::string& why() {
    static std::string w;
    return w;
}

} // namespace

PgCluster* PgCluster::startShared() {
    std::lock_guard lock(clusterMutex());
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::string reason;
#ifdef MEDICARE_TEST_SERVER_INFO
        // The ctest run's server, when the run has one (its fixture test started it).
        shared() = join(MEDICARE_TEST_SERVER_INFO, reason);
        if (!shared() && !reason.empty()) {
            why() = "The tests' database server could not start: " + reason;
            return nullptr;
        }
#endif
        if (!shared()) {
            std::unique_ptr<PgCluster> c(new PgCluster());
            if (c->start(reason)) shared() = std::move(c);
            else why() = "The tests' database server could not start: " + reason;
        }
    }
    return shared().get();
}

bool PgCluster::MustStart() {
    const char* ci = std::getenv("CI");
    if (!ci) return false;
    std::string v(ci);
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return v == "true" || v == "1" || v == "yes";
}

const std::string& PgCluster::WhyNot() {
    return why();
}

// The server's programs, run as the postgres user when this program runs as root (initdb refuses root), from
// inside folder_ (which the postgres user can read, unlike a root-only checkout). Gives folder_ to that user.
bool PgCluster::prepare(std::string& reason) {
    bin_ = serverBinaries();
    if (bin_.empty()) {
        reason = "no PostgreSQL server programs (initdb, pg_ctl) under /usr/lib/postgresql (install postgresql)";
        return false;
    }
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwnam("postgres");
        if (!pw) {
            reason = "running as root and there is no postgres user to run the server as";
            return false;
        }
        if (::chown(folder_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
            reason = "cannot give the folder " + folder_ + " to the postgres user";
            return false;
        }
        asPostgres_ = "runuser -u postgres -- ";
    }
    asPostgres_ = "cd " + shellQuote(folder_) + " && " + asPostgres_;
    return true;
}

bool PgCluster::initdb(std::string& reason) {
    const std::string cmd = asPostgres_ + shellQuote(bin_ + "/initdb") + " -D " +
                            shellQuote(folder_ + "/data") +
                            " -U postgres -A trust -E UTF8 --no-locale --no-sync > " +
                            shellQuote(folder_ + "/initdb.log") + " 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        reason = "initdb failed: " + readTail(folder_ + "/initdb.log");
        return false;
    }
    return true;
}

bool PgCluster::start(std::string& reason) {
    std::string pattern = (fs::temp_directory_path() / "medicare-pg-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) {
        reason = "cannot make a temporary folder";
        return false;
    }
    folder_ = buf.data();
    return prepare(reason) && initdb(reason) && launch(reason);
}

std::unique_ptr<PgCluster> PgCluster::Kept(const std::string& folder, std::string& reason) {
    std::unique_ptr<PgCluster> c(new PgCluster());
    c->kept_ = true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    c->folder_ = fs::absolute(folder, ec).string();
    if (!c->prepare(reason)) return nullptr;
    const std::string data = c->folder_ + "/data";
    if (fs::exists(data + "/postmaster.pid", ec)) {
        // A cluster of an earlier run still stopping (its watcher stops it within a second of the end of
        // its program), or one another program runs now.
        const std::string status = c->asPostgres_ + shellQuote(c->bin_ + "/pg_ctl") + " -D " +
                                   shellQuote(data) + " status > /dev/null 2>&1";
        for (int wait = 0; wait < 20 && std::system(status.c_str()) == 0; ++wait)
            ::sleep(1);
        if (std::system(status.c_str()) == 0) {
            reason = "the server in " + c->folder_ + " is running for another program";
            return nullptr;
        }
    }
    if (!fs::exists(data + "/PG_VERSION", ec)) {
        fs::remove_all(data, ec);
        if (!c->initdb(reason)) return nullptr;
    }
    if (!c->launch(reason)) return nullptr;
    return c;
}

bool PgCluster::launch(std::string& reason) {
    const std::string data = folder_ + "/data";
    const std::string log = folder_ + "/server.log";
    for (int attempt = 0; attempt < 5 && !running_; ++attempt) {
        port_ = freePort();
        // Loopback TCP only: a local socket's path (the folder's, deep in a build tree) may pass the 107
        // bytes the server allows it, and then the server does not start at all.
        // The tests' and the benchmarks' own server trades durability for speed (a crash may lose it whole, and
        // nothing of it needs keeping). MEDICARE_SERVER_SETTINGS=hospital starts it as the README sets a
        // hospital's server up instead (every commit on disk, the server's own buffers), for the benchmarks'
        // figures of such a server.
        const char* settings = std::getenv("MEDICARE_SERVER_SETTINGS");
        const bool hospital = settings && std::string(settings) == "hospital";
        const std::string speed = hospital ? "-c shared_buffers=128MB "
                                           : "-c fsync=off -c synchronous_commit=off -c full_page_writes=off "
                                             "-c shared_buffers=" + std::to_string(sharedBuffersMb_) + "MB ";
        const std::string options = "-p " + std::to_string(port_) +
                                    " -c unix_socket_directories='' -c listen_addresses=127.0.0.1 " + speed +
                                    "-c max_connections=" + std::to_string(maxConnections_) +
                                    // many test programs run at once, in containers with a small /dev/shm
                                    " -c dynamic_shared_memory_type=mmap -c max_parallel_workers_per_gather=0";
        const std::string cmd = asPostgres_ + shellQuote(bin_ + "/pg_ctl") + " -D " + shellQuote(data) + " -l " +
                                shellQuote(log) + " -w -t 60 -o " + shellQuote(options) + " start > " +
                                shellQuote(folder_ + "/pg_ctl.log") + " 2>&1";
        running_ = std::system(cmd.c_str()) == 0;
    }
    if (!running_) {
        // pg_ctl's own words first (a missing program, a folder it cannot use), then the server's.
        const std::string said = readTail(folder_ + "/pg_ctl.log");
        reason = "pg_ctl start failed: " + (said.empty() ? readTail(log) : said);
        return false;
    }
    // Should this program (or the ctest run whose server this is) be killed, the server (and a throwaway
    // one's folder) goes with it all the same. In a kept folder only this server: it may hold the next
    // program's by the time the watcher sees this one gone. A throwaway folder is this server's alone,
    // however often it was restarted meanwhile.
    std::string postmaster;
    {
        std::ifstream pid(data + "/postmaster.pid");
        std::getline(pid, postmaster);
    }
    const std::string stop = asPostgres_ + shellQuote(bin_ + "/pg_ctl") + " -D " + shellQuote(data) +
                             " -m immediate stop >/dev/null 2>&1";
    const std::string watcher =
        "setsid sh -c " +
        shellQuote("while kill -0 " + std::to_string(watched_ ? watched_ : ::getpid()) +
                   " 2>/dev/null; do sleep 1; done; " +
                   (kept_ ? "if [ \"$(head -n 1 " + shellQuote(data + "/postmaster.pid") + " 2>/dev/null)\" = " +
                                shellQuote(postmaster) + " ]; then " + stop + "; fi"
                          : stop + "; rm -rf " + shellQuote(folder_))) +
        " >/dev/null 2>&1 < /dev/null &";
    std::system(watcher.c_str());
    return true;
}

PgCluster::~PgCluster() {
    if (joined_) {
        // The run's server goes on serving the other programs: only this one's databases go.
        for (const auto& name : made_) {
            try {
                Admin("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
            } catch (const std::exception&) {
                // the run's end removes the whole server
            }
        }
        return;
    }
    if (running_) {
        const std::string cmd = asPostgres_ + shellQuote(bin_ + "/pg_ctl") + " -D " + shellQuote(folder_ + "/data") +
                                " -m immediate stop > /dev/null 2>&1";
        std::system(cmd.c_str());
    }
    std::error_code ec;
    if (!folder_.empty() && !kept_) fs::remove_all(folder_, ec);
}

std::string PgCluster::Restart() const {
    const std::string out = folder_ + "/restart.log";
    // The options the server was started with are kept by the server's folder (postmaster.opts).
    const std::string cmd = asPostgres_ + shellQuote(bin_ + "/pg_ctl") + " -D " + shellQuote(folder_ + "/data") +
                            " -l " + shellQuote(folder_ + "/server.log") + " -w -t 60 -m fast restart > " +
                            shellQuote(out) + " 2>&1";
    if (std::system(cmd.c_str()) != 0) return "pg_ctl restart failed: " + readTail(out);
    return "";
}

namespace {

std::map<std::string, std::string> readInfo(const std::string& file) {
    std::map<std::string, std::string> info;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) info[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return info;
}

// Written aside and renamed into place: a program starting meanwhile reads the whole of it or none.
void writeWhole(const std::string& file, const std::string& text) {
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    const std::string aside = file + ".new";
    {
        std::ofstream out(aside, std::ios::trunc);
        out << text;
    }
    fs::rename(aside, file, ec);
}

bool alive(int pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

} // namespace

void PgCluster::writeInfo(const std::string& infoFile, int ownerPid) const {
    writeWhole(infoFile, "port=" + std::to_string(port_) + "\nfolder=" + folder_ + "\nbin=" + bin_ +
                             "\npostgres=" + (asPostgres_.find("runuser") != std::string::npos ? "1" : "0") +
                             "\nowner=" + std::to_string(ownerPid) + "\n");
}

bool PgCluster::StartForRun(const std::string& infoFile, int ownerPid, std::string& reason) {
    std::error_code ec;
    fs::remove(infoFile, ec);
    std::unique_ptr<PgCluster> c(new PgCluster());
    c->watched_ = ownerPid;
    // Every test program of the run at once, some with ten workstations of their own.
    c->maxConnections_ = 300;
    c->sharedBuffersMb_ = 64;
    if (!c->start(reason)) {
        std::string oneLine = reason;
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        writeWhole(infoFile, "owner=" + std::to_string(ownerPid) + "\nwhy=" + oneLine + "\n");
        return false;
    }
    c->writeInfo(infoFile, ownerPid);
    // It outlives this program: StopForRun or the watcher of the run stops it.
    c->running_ = false;
    c->kept_ = true;
    return true;
}

void PgCluster::StopForRun(const std::string& infoFile) {
    auto info = readInfo(infoFile);
    std::error_code ec;
    fs::remove(infoFile, ec);
    if (info["folder"].empty() || info["bin"].empty()) return;
    std::unique_ptr<PgCluster> c(new PgCluster());
    c->folder_ = info["folder"];
    c->bin_ = info["bin"];
    c->asPostgres_ = "cd " + shellQuote(c->folder_) + " && " + (info["postgres"] == "1" ? "runuser -u postgres -- " : "");
    c->running_ = true; // the destructor stops it and removes its folder
}

std::unique_ptr<PgCluster> PgCluster::join(const std::string& infoFile, std::string& reason) {
    auto info = readInfo(infoFile);
    // None, or one of an earlier run that ended without its clean-up: this program starts its own.
    if (info.empty() || !alive(std::atoi(info["owner"].c_str()))) return nullptr;
    if (!info["why"].empty()) {
        reason = info["why"];
        return nullptr;
    }
    std::unique_ptr<PgCluster> c(new PgCluster());
    c->joined_ = true;
    c->kept_ = true;
    c->folder_ = info["folder"];
    c->bin_ = info["bin"];
    c->port_ = std::atoi(info["port"].c_str());
    c->asPostgres_ = "cd " + shellQuote(c->folder_) + " && " + (info["postgres"] == "1" ? "runuser -u postgres -- " : "");
    try {
        c->AdminValue("SELECT 1");
    } catch (const std::exception&) {
        return nullptr; // gone meanwhile: this program starts its own
    }
    return c;
}

std::string PgCluster::Template(const std::string& name, const std::function<void(const db::ServerAddress&)>& fill) {
    // One program at a time looks for it and makes it; the lock goes with the program should it die.
    const std::string lockFile = folder_ + "/" + name + ".lock";
    const int fd = ::open(lockFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    struct Unlock {
        int fd;
        ~Unlock() {
            if (fd >= 0) ::close(fd);
        }
    } unlock{fd};
    if (AdminValue("SELECT count(*) FROM pg_database WHERE datname = '" + name + "'") == "1") return name;
    // Made aside and renamed into place when whole.
    const std::string building = "building_" + name;
    Admin("DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");
    Admin("CREATE DATABASE " + building);
    try {
        fill(Address(building));
    } catch (...) {
        try {
            Admin("DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");
        } catch (const std::exception&) {
        }
        throw;
    }
    Admin("ALTER DATABASE " + building + " RENAME TO " + name);
    return name;
}

db::ServerAddress PgCluster::Address(const std::string& database) const {
    db::ServerAddress a;
    a.host = "127.0.0.1";
    a.port = port_;
    a.database = database;
    a.user = "postgres";
    return a;
}

namespace {

// Runs `sql` on the cluster's own database as its superuser: the first column of the first row it answers.
// The connection is kept for the program's next statement (each case makes and drops a database or two, and a
// connection costs a server process of its own); one the server dropped (a restart) is made again once.
std::string adminRun(int port, const std::string& sql) {
    // Never destroyed: a cluster's own destructor, at the program's exit, still drops its databases through here.
    static auto* lock = new std::mutex;
    static auto* kept = new std::map<int, PGconn*>;
    std::lock_guard<std::mutex> hold(*lock);
    PGconn*& conn = (*kept)[port];
    std::string failure, value;
    for (int attempt = 0; attempt < 2; ++attempt) {
        failure.clear();
        if (conn && PQstatus(conn) != CONNECTION_OK) {
            PQfinish(conn);
            conn = nullptr;
        }
        if (!conn) {
            const std::string conninfo =
                "host=127.0.0.1 port=" + std::to_string(port) + " dbname=postgres user=postgres";
            conn = PQconnectdb(conninfo.c_str());
            // The server's notices ("does not exist, skipping") are no news to the caller.
            PQsetNoticeProcessor(
                conn, [](void*, const char*) {}, nullptr);
            if (PQstatus(conn) != CONNECTION_OK) {
                failure = PQerrorMessage(conn);
                PQfinish(conn);
                conn = nullptr;
                break;
            }
        }
        PGresult* r = PQexec(conn, sql.c_str());
        const auto status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) failure = PQresultErrorMessage(r);
        else if (status == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0)
            value = PQgetvalue(r, 0, 0);
        PQclear(r);
        // A kept connection the server dropped since its last statement (a restart): once more on a new one.
        if (failure.empty() || PQstatus(conn) == CONNECTION_OK || attempt == 1) break;
    }
    if (!failure.empty()) throw std::runtime_error(failure + " (" + sql + ")");
    return value;
}

} // namespace

void PgCluster::Admin(const std::string& sql) const {
    adminRun(port_, sql);
}

std::string PgCluster::AdminValue(const std::string& sql) const {
    return adminRun(port_, sql);
}

} // namespace testsupport
