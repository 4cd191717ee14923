#include "suite/Component.h"

#include <mutex>
#include <vector>

#include "platform/db/Busy.h"
#include "platform/db/DataFolder.h"
#include "platform/runtime/Text.h"

namespace suite {

namespace {

struct Published {
    std::string connectionString;
    std::weak_ptr<db::Connection> connection;
};

// Every connection published so far, latest last; dead entries are dropped as they are met.
std::vector<Published>& Registry() {
    static std::vector<Published> registry;
    return registry;
}

std::mutex& RegistryLock() {
    static std::mutex m;
    return m;
}

// The value of one "Key=value" part of a connection string (keys without regard to case or blanks).
std::string Part(const std::string& connectionString, const std::string& key) {
    size_t start = 0;
    while (start <= connectionString.size()) {
        size_t end = connectionString.find(';', start);
        if (end == std::string::npos) end = connectionString.size();
        std::string piece = connectionString.substr(start, end - start);
        size_t eq = piece.find('=');
        if (eq != std::string::npos && rt::UCase(rt::Trim(piece.substr(0, eq))) == rt::UCase(key))
            return rt::Trim(piece.substr(eq + 1));
        start = end + 1;
    }
    return {};
}

} // namespace

void PublishConnection(const std::shared_ptr<db::Connection>& connection) {
    if (!connection) return;
    std::lock_guard<std::mutex> guard(RegistryLock());
    auto& registry = Registry();
    std::erase_if(registry, [&](const Published& p) {
        auto live = p.connection.lock();
        return !live || live == connection;
    });
    registry.push_back({connection->ConnectionString(), connection});
}

std::shared_ptr<db::Connection> ConnectionFor(const std::string& connectionString) {
    std::string why;
    return ConnectionFor(connectionString, why);
}

std::shared_ptr<db::Connection> ConnectionFor(const std::string& connectionString, std::string& why) {
    why.clear();
    {
        std::lock_guard<std::mutex> guard(RegistryLock());
        auto& registry = Registry();
        std::erase_if(registry, [](const Published& p) { return p.connection.expired(); });
        for (auto it = registry.rbegin(); it != registry.rend(); ++it) {
            if (it->connectionString != connectionString) continue;
            auto live = it->connection.lock();
            if (live && live->State() == 1) return live;
        }
    }
    // A server's connection is the signed-in user's alone (its password is not in the string): once that one
    // is closed there is nothing to connect to until the next sign-in.
    if (!Part(connectionString, "Server").empty()) {
        std::string server;
        for (const char* key : {"Server", "Port", "Database", "Server User"})
            server += std::string(server.empty() ? "" : ";") + key + "=" + Part(connectionString, key);
        why = db::CannotConnectMessage(server, "the workstation's connection to it is closed");
        return nullptr;
    }
    // No live connection: open the data folder the string names. An in-memory database cannot be opened a
    // second time. A folder without the program's databases is not this program's data: the opening
    // refuses it (it checks every database is there before it opens one, so none is made up empty).
    const std::string folder = Part(connectionString, "Data Folder");
    if (folder.empty() || folder == ":memory:") {
        why = "No connection to the database is open.";
        return nullptr;
    }
    try {
        // Checked as a start checks it: a folder that lost one of its databases is not opened either.
        return std::shared_ptr<db::Connection>(db::OpenDataFolder(folder));
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
}

bool Component::Connect(const std::string& connectionString) {
    conn_ = ConnectionFor(connectionString, whyNot_);
    return conn_ != nullptr;
}

db::Connection& Component::connection() {
    if (!conn_) throw db::Error("The component is not connected to the database.", {});
    return *conn_;
}

} // namespace suite
