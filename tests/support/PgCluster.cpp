#include "support/PgCluster.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

PgCluster* PgCluster::Shared() {
    std::lock_guard lock(clusterMutex());
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::unique_ptr<PgCluster> c(new PgCluster());
        std::string reason;
        if (c->start(reason)) shared() = std::move(c);
        else why() = "The tests' database server could not start: " + reason;
    }
    return shared().get();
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
        const std::string options = "-p " + std::to_string(port_) + " -k " + folder_ +
                                    " -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off "
                                    "-c full_page_writes=off -c max_connections=50 -c shared_buffers=16MB "
                                    // many test programs run at once, in containers with a small /dev/shm
                                    "-c dynamic_shared_memory_type=mmap -c max_parallel_workers_per_gather=0";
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
    // Should this program be killed, the server (and a throwaway one's folder) goes with it all the same.
    // Only this server: a kept folder may hold the next program's by the time the watcher sees this one gone.
    std::string postmaster;
    {
        std::ifstream pid(data + "/postmaster.pid");
        std::getline(pid, postmaster);
    }
    const std::string watcher =
        "setsid sh -c " +
        shellQuote("while kill -0 " + std::to_string(::getpid()) + " 2>/dev/null; do sleep 1; done; " +
                   "if [ \"$(head -n 1 " + shellQuote(data + "/postmaster.pid") + " 2>/dev/null)\" = " +
                   shellQuote(postmaster) + " ]; then " + asPostgres_ + shellQuote(bin_ + "/pg_ctl") +
                   " -D " + shellQuote(data) + " -m immediate stop >/dev/null 2>&1; fi" +
                   (kept_ ? std::string() : "; rm -rf " + shellQuote(folder_))) +
        " >/dev/null 2>&1 < /dev/null &";
    std::system(watcher.c_str());
    return true;
}

PgCluster::~PgCluster() {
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
std::string adminRun(int port, const std::string& sql) {
    const std::string conninfo =
        "host=127.0.0.1 port=" + std::to_string(port) + " dbname=postgres user=postgres";
    PGconn* conn = PQconnectdb(conninfo.c_str());
    std::string failure, value;
    // The server's notices ("does not exist, skipping") are no news to the caller.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    if (PQstatus(conn) != CONNECTION_OK) {
        failure = PQerrorMessage(conn);
    } else {
        PGresult* r = PQexec(conn, sql.c_str());
        const auto status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) failure = PQresultErrorMessage(r);
        else if (status == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0)
            value = PQgetvalue(r, 0, 0);
        PQclear(r);
    }
    PQfinish(conn);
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
