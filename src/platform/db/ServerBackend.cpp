#include "platform/db/ServerBackend.h"

#include <libpq-fe.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <vector>

#include "platform/db/Busy.h"
#include "platform/db/CopyToServer.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/db/Schema.h"
#include "platform/runtime/Text.h"

namespace db {

namespace {

// The type numbers of the server's built-in types the program reads.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700, kFloat8 = 701,
              kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;
// numeric(19,4), the server's MONEY: the type modifier the server gives for it.
constexpr int kMoneyModifier = ((19 << 16) | 4) + 4;
// The one lock every save takes first (pg_advisory_xact_lock): any number the program alone uses.
constexpr long long kSaveLockKey = 0x4d45444943415245LL; // "MEDICARE"
// A workstation cut off the network (a cable pulled, a switch down) in the middle of a save must not keep the
// save lock, and so every other workstation's saves, until the operating system gives the connection up
// (hours): a save's transaction left waiting on its workstation this long is ended by the server, undone,
// and its lock freed. A save sends its statements one after another; only a workstation gone silent waits
// this long between two.
constexpr int kSaveIdleSeconds = 20;
// How soon each end finds a silent connection dead: probes after 10 s without traffic, 5 s apart, three
// unanswered; data sent and not acknowledged for 20 s.
constexpr const char* kKeepaliveIdle = "10";
constexpr const char* kKeepaliveInterval = "5";
constexpr const char* kKeepaliveCount = "3";
constexpr const char* kUnacknowledgedMs = "20000";

// Names and words compare without regard to case, as the server folds unquoted names.
std::string lowerOf(std::string_view s) {
    return rt::LCase(s);
}

bool isNameStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c >= 0x80;
}
bool isNameChar(unsigned char c) {
    return isNameStart(c) || std::isdigit(c) || c == '$';
}

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// ---- values between the server and the program ----------------------------------------------------

// A decimal text ("-1500.5000", "12", "1e3") in ten-thousandths, rounded half away from zero.
bool parseUnits(std::string_view s, std::int64_t& units) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    std::int64_t whole = 0, fraction = 0;
    int digits = 0, fractionDigits = 0;
    bool roundUp = false;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) {
        if (whole > (INT64_MAX / 10000 - 9) / 10) return false;
        whole = whole * 10 + (s[i] - '0');
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) {
            if (fractionDigits < 4) {
                fraction = fraction * 10 + (s[i] - '0');
                ++fractionDigits;
            } else if (fractionDigits == 4) {
                roundUp = s[i] >= '5';
                ++fractionDigits;
            }
        }
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (digits == 0 || i != s.size()) return false;
    for (int k = std::min(fractionDigits, 4); k < 4; ++k)
        fraction *= 10;
    units = whole * 10000 + fraction + (roundUp ? 1 : 0);
    if (negative) units = -units;
    return true;
}

bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    std::string text(s);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    while (end && *end == ' ')
        ++end;
    return end && *end == '\0' && end != text.c_str();
}

// The server's text of a value the program binds, and the type it is bound as (0: the server infers it from
// where the value stands, as SQLite takes a text or a date wherever it goes).
std::string paramText(const rt::Value& v, Oid& type, bool typedText) {
    using K = rt::Value::Kind;
    switch (v.kind()) {
    case K::Null:
        type = typedText ? kText : 0;
        return {};
    case K::Text:
        type = typedText ? kText : 0;
        return *v.AsText();
    case K::Integer:
        type = kInt8;
        return std::to_string(*v.AsInteger());
    case K::Double: {
        type = kFloat8;
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", *v.AsDouble());
        return buf;
    }
    case K::Money: {
        type = kNumeric;
        const std::int64_t units = v.AsMoney()->Units();
        const std::uint64_t magnitude =
            units < 0 ? static_cast<std::uint64_t>(-(units + 1)) + 1 : static_cast<std::uint64_t>(units);
        char buf[48];
        std::snprintf(buf, sizeof buf, "%s%llu.%04llu", units < 0 ? "-" : "",
                      static_cast<unsigned long long>(magnitude / 10000),
                      static_cast<unsigned long long>(magnitude % 10000));
        return buf;
    }
    case K::Date:
        type = typedText ? kTimestamp : 0;
        return v.AsDate()->ToIso();
    case K::Boolean:
        type = kInt2;
        return *v.AsBoolean() ? "1" : "0";
    }
    type = 0;
    return {};
}

// The program's type of a result column from the server's type.
SqlType columnType(Oid type, int modifier) {
    switch (type) {
    case kBool:
    case kInt2: // the schema's BIT
        return SqlType::Bit;
    case kInt4:
    case kInt8:
        return SqlType::Integer;
    case kFloat4:
    case kFloat8:
        return SqlType::Float;
    case kNumeric:
        return modifier == kMoneyModifier ? SqlType::Money : SqlType::Unknown;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return SqlType::DateTime;
    default:
        return SqlType::Text;
    }
}

bool isTimeType(Oid t) {
    return t == kDate || t == kTimestamp || t == kTimestampTz;
}
bool isNumberType(Oid t) {
    return t == kInt2 || t == kInt4 || t == kInt8 || t == kFloat4 || t == kFloat8 || t == kNumeric;
}

std::optional<rt::DateTime> readDate(std::string_view s) {
    std::string text(s);
    // A time zone the server adds to a timestamptz ("+08", "-05:30") is not the program's.
    if (text.size() > 19) {
        const auto zone = text.find_first_of("+-", 19);
        if (zone != std::string::npos) text.resize(zone);
    }
    try {
        return rt::DateTime::FromIso(text);
    } catch (const std::exception&) {
        return rt::DateTime::ParseText(text);
    }
}

// A value the way SQLite would have stored it, the type unknown: integers, reals, texts.
rt::Value storedValue(std::string_view s, Oid type) {
    double d;
    if (type == kBool) return rt::Value(std::int64_t{s == "t" ? 1 : 0});
    if (type == kInt2 || type == kInt4 || type == kInt8) return rt::Value(static_cast<std::int64_t>(std::strtoll(std::string(s).c_str(), nullptr, 10)));
    if ((type == kFloat4 || type == kFloat8) && parseNumber(s, d)) return rt::Value(d);
    if (type == kNumeric && parseNumber(s, d)) {
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15) return rt::Value(static_cast<std::int64_t>(d));
        return rt::Value(d);
    }
    if (isTimeType(type))
        if (auto date = readDate(s)) return rt::Value(date->ToIso());
    return rt::Value(std::string(s));
}

// One value the server sent as text, read as the program expects a column of that type.
rt::Value readValue(std::string_view s, Oid type, SqlType want) {
    double d;
    switch (want) {
    case SqlType::DateTime:
        if (!isNumberType(type) && type != kBool) {
            if (auto date = readDate(s)) return rt::Value(*date);
            return rt::Value(std::string(s)); // not a date: shown as it is stored
        }
        break;
    case SqlType::Bit:
        if (type == kBool) return rt::Value(s == "t");
        if (parseNumber(s, d)) return rt::Value(d != 0.0);
        if (lowerOf(s) == "true") return rt::Value(true);
        if (lowerOf(s) == "false") return rt::Value(false);
        return rt::Value(std::string(s));
    case SqlType::Money: {
        std::int64_t units;
        if (type != kBool && parseUnits(s, units)) return rt::Value(rt::Money::FromUnits(units));
        if (parseNumber(s, d)) return rt::Value(rt::Money::FromDouble(d));
        if (type == kBool) break;
        return rt::Value(std::string(s));
    }
    case SqlType::Integer:
        if (type == kBool) break;
        if (parseNumber(s, d)) {
            if (d == std::trunc(d) && std::fabs(d) < 9e18) return rt::Value(static_cast<std::int64_t>(d));
            return rt::Value(d);
        }
        return rt::Value(std::string(s));
    case SqlType::Float:
        if (type == kBool) break;
        if (parseNumber(s, d)) return rt::Value(d);
        return rt::Value(std::string(s));
    case SqlType::Text:
        if (type == kBool) return rt::Value(std::string(s == "t" ? "1" : "0"));
        if (isTimeType(type))
            if (auto date = readDate(s)) return rt::Value(date->ToIso());
        return rt::Value(std::string(s));
    case SqlType::Unknown:
    case SqlType::Null:
        break;
    }
    return storedValue(s, type);
}

bool startsWithWord(std::string_view text, std::string_view word) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '(') {
            ++i;
        } else if (text.compare(i, 2, "--") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const auto e = text.find("*/", i + 2);
            i = e == std::string_view::npos ? text.size() : e + 2;
        } else {
            break;
        }
    }
    if (text.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != word[k]) return false;
    return i + word.size() == text.size() || !isNameChar(static_cast<unsigned char>(text[i + word.size()]));
}

// A statement of the program that would write to the databases inside a read (none does).
constexpr const char* ReadWritesNothingMessage = "A read writes nothing: the databases are written by a save.";

// Whether a write touches only the session's temporary tables (made by CREATE TEMP TABLE, named pg_temp.),
// judged by its first words: the only writes a read may make.
bool writesOnlyTemporaryTables(std::string_view text) {
    std::string words;
    for (char ch : text.substr(0, 200)) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isspace(c)) {
            if (!words.empty() && words.back() != ' ') words += ' ';
        } else {
            words += static_cast<char>(std::tolower(c));
        }
    }
    for (const char* start : {"create temp table ", "create temporary table ", "insert into pg_temp.",
                              "update pg_temp.", "delete from pg_temp.", "drop table pg_temp.",
                              "drop table if exists pg_temp.", "truncate pg_temp.", "truncate table pg_temp."})
        if (words.starts_with(start)) return true;
    return false;
}

void classify(ServerStatement& st) {
    // VACUUM among them: it runs only outside a transaction, never as a save of its own.
    for (const char* w : {"begin", "commit", "end", "rollback", "savepoint", "release", "set", "reset", "start",
                          "abort", "vacuum"})
        if (startsWithWord(st.sql, w)) {
            st.control = true;
            return;
        }
    for (const char* w : {"select", "values", "show", "explain", "table"})
        if (startsWithWord(st.sql, w)) {
            st.reads = true;
            return;
        }
    if (startsWithWord(st.sql, "with")) {
        const auto lowered = lowerOf(st.sql);
        st.reads = lowered.find("insert") == std::string::npos && lowered.find("update") == std::string::npos &&
                   lowered.find("delete") == std::string::npos;
    }
}

bool onlyBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (s.compare(i, 2, "--") == 0) {
            while (i < s.size() && s[i] != '\n')
                ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            auto e = s.find("*/", i + 2);
            i = e == std::string_view::npos ? s.size() : e + 2;
        } else {
            return false;
        }
    }
    return true;
}

// COMMIT, END, ROLLBACK or ABORT of the whole transaction (not ROLLBACK TO a savepoint).
bool endsTransaction(std::string_view sql) {
    if (startsWithWord(sql, "commit") || startsWithWord(sql, "end") || startsWithWord(sql, "abort")) return true;
    if (!startsWithWord(sql, "rollback")) return false;
    std::string rest = lowerOf(sql);
    rest = rest.substr(rest.find("rollback") + 8);
    return !startsWithWord(rest, "to") && !startsWithWord(rest, "work to") && !startsWithWord(rest, "transaction to");
}

} // namespace

// ---- the one pass ---------------------------------------------------------------------------------------

std::vector<ServerStatement> ServerStatements(std::string_view s, std::map<std::string, std::string>* spellings) {
    std::vector<ServerStatement> out;
    ServerStatement cur;
    int nextBare = 0;
    int triggerDepth = 0; // inside CREATE TRIGGER ... BEGIN ... END: its semicolons are its own
    bool sawTrigger = false;
    auto finish = [&] {
        if (!onlyBlanks(cur.sql)) {
            classify(cur);
            out.push_back(std::move(cur));
        }
        cur = ServerStatement();
        nextBare = 0;
        sawTrigger = false;
    };
    auto noteParameter = [&](int n) {
        if (n <= 0) return;
        if (static_cast<int>(cur.named.size()) < n) cur.named.resize(static_cast<std::size_t>(n), false);
        cur.named[static_cast<std::size_t>(n - 1)] = true;
        cur.parameters = std::max(cur.parameters, n);
    };
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\'') { // a literal, doubled quotes inside
            std::size_t j = i + 1;
            while (j < n && !(s[j] == '\'' && !(j + 1 < n && s[j + 1] == '\'')))
                j += s[j] == '\'' ? 2 : 1;
            j = std::min(j + 1, n);
            cur.sql.append(s.substr(i, j - i));
            i = j;
        } else if (c == '"' || c == '[' || c == '`') { // a quoted name; SQLite's [x] and `x` become "x"
            const char close = c == '"' ? '"' : c == '[' ? ']' : '`';
            std::size_t j = i + 1;
            std::string name;
            while (j < n && !(s[j] == close && !(close == '"' && j + 1 < n && s[j + 1] == '"'))) {
                if (close == '"' && s[j] == '"') ++j;
                name += s[j++];
            }
            i = std::min(j + 1, n);
            if (spellings) spellings->emplace(lowerOf(name), name);
            std::string quoted = "\"";
            for (char ch : name) {
                quoted += ch;
                if (ch == '"') quoted += '"';
            }
            cur.sql += quoted + "\"";
        } else if (s.compare(i, 2, "--") == 0) {
            std::size_t j = s.find('\n', i);
            j = j == std::string_view::npos ? n : j;
            cur.sql.append(s.substr(i, j - i));
            i = j;
        } else if (s.compare(i, 2, "/*") == 0) {
            std::size_t j = s.find("*/", i + 2);
            j = j == std::string_view::npos ? n : j + 2;
            cur.sql.append(s.substr(i, j - i));
            i = j;
        } else if (c == '$' && i + 1 < n && (s[i + 1] == '$' || isNameStart(static_cast<unsigned char>(s[i + 1])))) {
            // A dollar-quoted body ($$ ... $$, $tag$ ... $tag$) is a literal of the server's.
            std::size_t j = i + 1;
            while (j < n && isNameChar(static_cast<unsigned char>(s[j])) && s[j] != '$')
                ++j;
            if (j < n && s[j] == '$') {
                const std::string tag(s.substr(i, j - i + 1));
                std::size_t end = s.find(tag, j + 1);
                end = end == std::string_view::npos ? n : end + tag.size();
                cur.sql.append(s.substr(i, end - i));
                i = end;
            } else {
                cur.sql += s[i++];
            }
        } else if (c == '$' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            std::size_t j = i + 1;
            int number = 0;
            while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                number = number * 10 + (s[j++] - '0');
            noteParameter(number);
            nextBare = std::max(nextBare, number);
            cur.sql.append(s.substr(i, j - i));
            i = j;
        } else if (c == '?') {
            std::size_t j = i + 1;
            int number = 0;
            while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                number = number * 10 + (s[j++] - '0');
            if (j == i + 1) number = ++nextBare;
            nextBare = std::max(nextBare, number);
            noteParameter(number);
            cur.sql += "$" + std::to_string(number);
            i = j;
        } else if (isNameStart(c)) {
            std::size_t j = i;
            while (j < n && isNameChar(static_cast<unsigned char>(s[j])))
                ++j;
            const std::string_view word = s.substr(i, j - i);
            const std::string lowered = lowerOf(word);
            if (lowered == "main" && j < n && s[j] == '.') {
                cur.sql += "medicare";
            } else {
                cur.sql.append(word);
                if (spellings) spellings->emplace(lowered, std::string(word));
            }
            if (lowered == "trigger" && startsWithWord(cur.sql, "create")) sawTrigger = true;
            if (sawTrigger && lowered == "begin") ++triggerDepth;
            if (sawTrigger && lowered == "end" && triggerDepth > 0) --triggerDepth;
            i = j;
        } else if (c == ';' && triggerDepth == 0) {
            ++i;
            finish();
        } else {
            cur.sql += static_cast<char>(c);
            ++i;
        }
    }
    finish();
    return out;
}

// Rows fetched from a cursor of the server's, handed out one at a time; the cursor itself is the backend's
// to open, fetch from and close.
class ServerBackend::Portal : public Cursor::Source {
public:
    Portal(ServerBackend& backend, std::string name, std::string text)
        : backend_(&backend), name_(std::move(name)), text_(std::move(text)) {}
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;
    ~Portal() override {
        if (backend_) backend_->closePortal(*this);
    }
    const std::vector<Column>& Columns() const override { return shape_.columns; }
    void Expect(std::size_t rows) override { expected_ = rows; }
    bool Next(Recordset::Row& row) override {
        if (next_ >= rows_.size()) {
            rows_.clear();
            next_ = 0;
            if (!failure_.empty()) throw Error(failure_, text_);
            if (!open_ || !backend_) return false;
            backend_->fetch(*this, expected_ ? expected_ : kBatch);
            if (rows_.empty()) return false;
        }
        row = std::move(rows_[next_++]);
        if (expected_ && expected_ != kAll) --expected_;
        return true;
    }
    // The cursor is gone on the server with its connection: what was fetched is still read, then `why`.
    void lose(const std::string& why) {
        open_ = false;
        failure_ = why;
    }
    // The backend is gone (the connection closed) under a cursor not read to its end: its next read says so
    // rather than end the list short.
    void orphan() {
        open_ = false;
        backend_ = nullptr;
        failure_ = "Operation is not allowed when the object is closed.";
    }

    // Asked for without a count (a reader stepping on its own), rows come this many at a time.
    static constexpr std::size_t kBatch = 100;
    // More than any list holds: the rest.
    static constexpr std::size_t kAll = std::size_t{1} << 40;

private:
    friend class ServerBackend;
    ServerBackend* backend_;
    std::string name_;
    std::string text_;
    Shape shape_;
    std::vector<Recordset::Row> rows_; // fetched, not yet handed out from next_ on
    std::size_t next_ = 0;
    std::size_t expected_ = 0;
    bool open_ = true;    // the server still holds the cursor
    std::string failure_; // why the rows after those fetched cannot be read
};

// ---- the connection ---------------------------------------------------------------------------------

ServerBackend::ServerBackend(const ServerAddress& address) : address_(address) {
    connect();
}

ServerBackend::~ServerBackend() {
    for (Portal* p : portals_)
        p->orphan();
    if (conn_) PQfinish(conn_);
}

namespace {

// A libpq connection to `database` of the server `address` names (null only when out of memory; else its
// status says whether it connected).
PGconn* serverConnectTo(const ServerAddress& address, const std::string& database) {
    const std::string port = std::to_string(address.port);
    const std::string timeout = std::to_string(address.connectSeconds);
    // The workstation's end finds a dead connection within about half a minute and tells the clerk, rather
    // than wait on it frozen (the keepalives and the time-out are TCP's; a local socket ignores them).
    std::vector<const char*> keys = {"host", "port", "dbname", "connect_timeout", "application_name",
                                     "client_encoding", "keepalives", "keepalives_idle", "keepalives_interval",
                                     "keepalives_count", "tcp_user_timeout"};
    std::vector<const char*> values = {address.host.c_str(), port.c_str(), database.c_str(), timeout.c_str(),
                                       "medicare", "UTF8", "1", kKeepaliveIdle, kKeepaliveInterval,
                                       kKeepaliveCount, kUnacknowledgedMs};
    if (!address.user.empty()) {
        keys.push_back("user");
        values.push_back(address.user.c_str());
    }
    if (!address.password.empty()) {
        keys.push_back("password");
        values.push_back(address.password.c_str());
    }
    if (!address.sslMode.empty()) {
        keys.push_back("sslmode");
        values.push_back(address.sslMode.c_str());
    }
    if (!address.sslRootCertificate.empty()) {
        keys.push_back("sslrootcert");
        values.push_back(address.sslRootCertificate.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    return PQconnectdbParams(keys.data(), values.data(), 0);
}

// Why a connection failed, in the client library's words (see FirstConnectReason).
std::string serverConnectFailure(PGconn* conn) {
    return FirstConnectReason(conn ? PQerrorMessage(conn) : "out of memory");
}

std::string serverCannotConnect(const ServerAddress& address, const std::string& why) {
    return CannotConnectMessage(address.Describe(), why);
}

} // namespace

std::string FirstConnectReason(std::string_view libraryMessage) {
    std::string why(libraryMessage);
    for (std::size_t eol = why.find('\n'); eol != std::string::npos; eol = why.find('\n', eol + 1)) {
        const std::size_t next = eol + 1;
        if (next < why.size() && why[next] != '\t' && why[next] != ' ') {
            why.erase(eol);
            break;
        }
    }
    while (!why.empty() && (why.back() == '\n' || why.back() == ' '))
        why.pop_back();
    return why;
}

void ServerBackend::connect() {
    // The cursors of the connection go with it.
    for (Portal* p : portals_)
        p->lose(cursorTransaction_ || reading_ ? readingLost() : LostConnectionMessage);
    portals_.clear();
    cursorTransaction_ = false;
    // The prepared statements and the temporary tables go with it.
    prepared_.take();
    seenOnce_.take();
    unprepared_.clear();
    described_.clear();
    if (conn_) {
        PQfinish(conn_);
        conn_ = nullptr;
    }
    conn_ = serverConnectTo(address_, address_.database);
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        const std::string why = serverConnectFailure(conn_);
        if (conn_) PQfinish(conn_);
        conn_ = nullptr;
        throw Error(serverCannotConnect(address_, why), address_.Describe());
    }
    applySession();
}

bool CreateServerDatabase(const ServerAddress& address) {
    PGconn* target = serverConnectTo(address, address.database);
    const bool exists = target && PQstatus(target) == CONNECTION_OK;
    const std::string why = exists ? "" : serverConnectFailure(target);
    if (target) PQfinish(target);
    if (exists) return false;
    // The server says a database is missing in these words (its message has no code of its own at sign-in);
    // any other failure (no server, a wrong password) is told as it is.
    if (why.find("does not exist") == std::string::npos || why.find(address.database) == std::string::npos)
        throw Error(serverCannotConnect(address, why), address.Describe());
    // The server's maintenance database takes the CREATE DATABASE.
    PGconn* maintenance = serverConnectTo(address, "postgres");
    if (!maintenance || PQstatus(maintenance) != CONNECTION_OK) {
        const std::string failure = serverConnectFailure(maintenance);
        if (maintenance) PQfinish(maintenance);
        throw Error("The database " + address.database + " does not exist on the server " + address.host +
                        ", and its maintenance database postgres cannot be reached to create it (" + failure +
                        "). Create the database on the server, and run the command again.",
                    address.Describe());
    }
    // UTF-8 whatever the server's default: the names and texts of the program are.
    const std::string create = "CREATE DATABASE " + QuoteName(address.database) + " ENCODING 'UTF8' TEMPLATE template0";
    ResultPtr r(PQexec(maintenance, create.c_str()));
    std::string failure;
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) failure = serverConnectFailure(maintenance);
    r.reset();
    PQfinish(maintenance);
    if (!failure.empty())
        throw Error("The database " + address.database + " does not exist on the server " + address.host +
                        ", and it cannot be created there (" + failure +
                        "). Create it on the server, or give a server user that may create databases, and run the "
                        "command again.",
                    create);
    return true;
}

namespace {

// The workstation's time zone as the C library reads it (what rt::DateTime::Now() shows): its name when one
// is known (TZ, or the zone /etc/localtime links to), else empty; names of other characters are left out.
std::string workstationZoneName() {
    std::string name;
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        name = tz[0] == ':' ? tz + 1 : tz;
    } else {
        char link[512];
        const ssize_t n = ::readlink("/etc/localtime", link, sizeof link - 1);
        if (n > 0) name.assign(link, static_cast<std::size_t>(n));
    }
    if (const auto at = name.find("zoneinfo/"); at != std::string::npos) name.erase(0, at + 9);
    else if (!name.empty() && name[0] == '/') name.clear();
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-' && c != '+')
            return "";
    return name;
}

// The workstation's offset from UTC at this moment, as the server's POSIX zone text ("<+0530>-05:30": the
// POSIX sign counts hours west).
std::string workstationZoneOffset(long& seconds) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    seconds = tm.tm_gmtoff;
    const long minutes = std::labs(seconds) / 60;
    char text[48];
    std::snprintf(text, sizeof text, "<%c%02ld%02ld>%c%02ld:%02ld", seconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60, seconds < 0 ? '+' : '-', minutes / 60, minutes % 60);
    return text;
}

} // namespace

// The session's time zone is the workstation's: the server's clock (getdate(), CURRENT_DATE, LOCALTIMESTAMP)
// then reads the workstation's local time, as it does on a data folder, and the dates the workstation writes
// compare with it whatever zone the server was left in. Stored timestamps carry no zone and do not move. The
// zone's name keeps its summer time; when the server does not know the name, or reads it at another offset,
// the offset at sign-in is used.
std::string ServerBackend::sessionTimeZone() {
    long seconds = 0;
    const std::string offset = workstationZoneOffset(seconds);
    const std::string name = workstationZoneName();
    if (name.empty()) return "SET TIME ZONE '" + offset + "'";
    return "DO $zone$ BEGIN BEGIN PERFORM set_config('TimeZone', '" + name +
           "', false); EXCEPTION WHEN OTHERS THEN NULL; END; "
           "IF EXTRACT(TIMEZONE FROM clock_timestamp()) <> " + std::to_string(seconds) +
           " THEN PERFORM set_config('TimeZone', '" + offset + "', false); END IF; END $zone$";
}

void ServerBackend::applySession() {
    // An unqualified name is found as the embedded engine finds it: in Medicare first, then in the other
    // databases in the order they are attached. Dates are read and written as the program's ISO text; a date
    // the program writes as mm/dd/yyyy (a function's argument) reads month first, as the dialect reads it.
    // A prepared statement is planned for each run's values: a plan made once for any values (a report's
    // period of a day or of years alike) may read a table by its index where the period wants it read whole.
    std::string path = "medicare";
    for (const auto& name : DatabaseNames())
        if (name != "Medicare") path += ", " + lowerOf(name);
    // The server's end of the connection finds a dead workstation as soon as the workstation's end finds a
    // dead server.
    simple("SET search_path = " + path + ", public; SET datestyle = 'ISO, MDY'; SET client_min_messages = warning; "
           "SET plan_cache_mode = force_custom_plan; SET lock_timeout = " +
           std::to_string(lockTimeout_) + "; SET tcp_keepalives_idle = " + kKeepaliveIdle +
           "; SET tcp_keepalives_interval = " + kKeepaliveInterval + "; SET tcp_keepalives_count = " +
           kKeepaliveCount + "; SET tcp_user_timeout = " + kUnacknowledgedMs + "; " + sessionTimeZone());
}

void ServerBackend::ensureConnected() {
    if (lostSave_) throw Error(LostConnectionMessage, "");
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) connect();
}

bool ServerBackend::ConnectionLost() const {
    return lostSave_ || !conn_ || PQstatus(conn_) != CONNECTION_OK;
}

bool ServerBackend::InTransaction() const {
    return !cursorTransaction_ && rawInTransaction();
}

bool ServerBackend::rawInTransaction() const {
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return false;
    const auto status = PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void ServerBackend::SetLockTimeout(int milliseconds) {
    // No wait at all is the least the server knows (its 0 would be no limit).
    lockTimeout_ = milliseconds < 1 ? 1 : milliseconds;
    // Set for the open transaction only when one is open: a setting of the session made inside a transaction
    // would go back with its rollback. Every transaction begins with the time-out kept here.
    if (conn_ && PQstatus(conn_) == CONNECTION_OK && !lostSave_)
        simple(std::string(InTransaction() ? "SET LOCAL" : "SET") + " lock_timeout = " + std::to_string(lockTimeout_));
}

// A statement of the backend's own, without values: throws db::Error in the program's words.
void ServerBackend::simple(const std::string& sql) {
    const bool inTransaction = InTransaction();
    ResultPtr r(PQexec(conn_, sql.c_str()));
    const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        if (inTransaction && !reading_) lostSave_ = true;
        throw Error(LostConnectionMessage, sql);
    }
    fail(r.get(), sql, {});
}

void ServerBackend::fail(void* result, std::string_view text, const std::map<std::string, std::string>& names) {
    auto* r = static_cast<PGresult*>(result);
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const std::string code = state ? state : "";
    // Another workstation's save held what this one needs for longer than the time-out, or the two met in a
    // deadlock: nothing of this statement was kept, and the same save may simply be tried again.
    if (code == "55P03" || code == "40001" || code == "40P01") throw Error(BusyMessage, std::string(text));
    if (code.starts_with("08") || code == "57P01" || code == "57P02" || code == "57P03")
        throw Error(LostConnectionMessage, std::string(text));
    const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = primary ? primary : (conn_ ? PQerrorMessage(conn_) : "");
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    // The faults a person may meet in the words the program uses for them on the embedded engine.
    auto quotedName = [&](const std::string& m) -> std::optional<std::string> {
        const auto a = m.find('"');
        const auto b = a == std::string::npos ? a : m.find('"', a + 1);
        if (b == std::string::npos) return std::nullopt;
        std::string name = m.substr(a + 1, b - a - 1);
        const auto dot = name.rfind('.');
        if (dot != std::string::npos) name = name.substr(dot + 1);
        auto it = names.find(lowerOf(name));
        return it != names.end() ? it->second : Spelling(name);
    };
    if (code == "42703")
        if (auto name = quotedName(message)) throw Error("Invalid column name '" + *name + "'.", std::string(text));
    if (code == "42P01")
        if (auto name = quotedName(message)) throw Error("Invalid object name '" + *name + "'.", std::string(text));
    throw Error(message.empty() ? std::string("The database server refused the statement.") : message,
                std::string(text));
}

struct ServerBackend::Result {
    std::unique_ptr<PGresult, void (*)(PGresult*)> rows{nullptr, &PQclear};
};

ServerBackend::Result ServerBackend::exec(const ServerStatement& st, const std::vector<rt::Value>& params,
                                          std::string_view text, const std::map<std::string, std::string>& names,
                                          bool typedText) {
    return exchange({}, st, params, text, names, typedText, {}, nullptr);
}

namespace {

// A statement the server may keep prepared: one that reads or writes rows (a table made or dropped, a
// setting, a cursor are run as they come).
bool preparable(const ServerStatement& st) {
    if (st.control) return false;
    for (const char* w : {"select", "insert", "update", "delete", "with", "values"})
        if (startsWithWord(st.sql, w)) return true;
    return false;
}

bool succeeded(const PGresult* r) {
    const auto status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY;
}

std::string stateOf(const PGresult* r) {
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return state ? state : "";
}

} // namespace

ServerBackend::Result ServerBackend::exchange(const std::vector<const char*>& before, const ServerStatement& st,
                                              const std::vector<rt::Value>& params, std::string_view text,
                                              const std::map<std::string, std::string>& names, bool typedText,
                                              const std::vector<const char*>& after, std::size_t* afterDone) {
    if (afterDone) *afterDone = 0;
    const int count = st.parameters;
    std::vector<std::string> texts(static_cast<std::size_t>(count));
    std::vector<const char*> values(static_cast<std::size_t>(count), nullptr);
    std::vector<Oid> types(static_cast<std::size_t>(count), kText);
    for (int k = 0; k < count; ++k) {
        const auto idx = static_cast<std::size_t>(k);
        if (idx >= params.size() || !st.named[idx]) continue; // a value not passed is null, one not named text
        const rt::Value& v = params[idx];
        texts[idx] = paramText(v, types[idx], typedText);
        values[idx] = v.IsNull() ? nullptr : texts[idx].c_str();
    }
    // The prepared statements pushed out or forgotten are dropped on the server while no transaction is
    // open (a failure inside one would undo it).
    if (!unprepared_.empty() && !rawInTransaction()) {
        std::string drop;
        for (const auto& name : unprepared_)
            drop += "DEALLOCATE " + name + ";";
        unprepared_.clear();
        PQclear(PQexec(conn_, drop.c_str()));
    }
    // A statement seen before is prepared as it is sent, and run prepared from then on.
    std::string key;
    std::string name;
    bool prepareNow = false;
    if (preparable(st)) {
        key = st.sql;
        key += '\0';
        key.append(reinterpret_cast<const char*>(types.data()), types.size() * sizeof(Oid));
        if (const std::string* kept = prepared_.find(key)) {
            name = *kept;
        } else if (seenOnce_.find(key)) {
            seenOnce_.erase(key);
            name = "medicare_p" + std::to_string(++preparedNumber_);
            prepareNow = true;
        } else {
            seenOnce_.add(key, true);
        }
    }
    const int n = count;
    const Oid* typeList = n ? types.data() : nullptr;
    const char* const* valueList = n ? values.data() : nullptr;
    bool sent = PQenterPipelineMode(conn_) == 1;
    auto plain = [&](const char* sql) {
        sent = sent && PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    for (const char* b : before)
        plain(b);
    if (prepareNow) sent = sent && PQsendPrepare(conn_, name.c_str(), st.sql.c_str(), n, typeList) == 1;
    if (!name.empty())
        sent = sent && PQsendQueryPrepared(conn_, name.c_str(), n, valueList, nullptr, nullptr, 0) == 1;
    else
        sent = sent && PQsendQueryParams(conn_, st.sql.c_str(), n, typeList, valueList, nullptr, nullptr, 0) == 1;
    for (const char* a : after)
        plain(a);
    sent = sent && PQpipelineSync(conn_) == 1;
    // Each command's results end with a null; the sync's closes the round trip.
    const std::size_t commands = before.size() + (prepareNow ? 1 : 0) + 1 + after.size();
    std::vector<ResultPtr> results(commands);
    if (sent) {
        for (std::size_t i = 0; i < commands; ++i) {
            PGresult* r = PQgetResult(conn_);
            if (!r) break;
            results[i].reset(r);
            while ((r = PQgetResult(conn_)) != nullptr)
                PQclear(r);
        }
        if (PQstatus(conn_) == CONNECTION_OK) {
            PGresult* r = nullptr;
            while ((r = PQgetResult(conn_)) != nullptr) {
                const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
                PQclear(r);
                if (sync) break;
            }
        }
    }
    if (PQstatus(conn_) == CONNECTION_OK && PQexitPipelineMode(conn_) != 1) {
        // Never left half-read: whatever is left is read and the connection goes back to one statement at
        // a time.
        PQpipelineSync(conn_);
        for (int idle = 0; idle < 2 && PQstatus(conn_) == CONNECTION_OK;) {
            PGresult* r = PQgetResult(conn_);
            idle = r ? 0 : idle + 1;
            if (r) PQclear(r);
            if (PQexitPipelineMode(conn_) == 1) break;
        }
    }
    // The results are read in order up to the first that failed: those before it were run (a connection lost
    // after the statement's release was lost at the commit).
    const bool connected = conn_ && PQstatus(conn_) == CONNECTION_OK;
    if (connected && !sent) fail(nullptr, text, names);
    auto failed = [&](PGresult* r, std::string_view what) {
        if (!connected) throw Error(LostConnectionMessage, std::string(text));
        fail(r, what, {});
    };
    std::size_t i = 0;
    for (const char* b : before) {
        PGresult* r = results[i++].get();
        if (!succeeded(r)) failed(r, b);
    }
    PGresult* failure = nullptr;
    bool stale = false;
    if (prepareNow) {
        PGresult* r = results[i++].get();
        if (succeeded(r)) {
            if (auto out = prepared_.add(key, name)) unprepared_.push_back(std::move(*out));
        } else {
            failure = r;
        }
    }
    ResultPtr rows = std::move(results[i++]);
    if (!failure && !succeeded(rows.get())) {
        failure = rows.get();
        // A prepared statement whose table was made again with other columns: sent again unprepared.
        if (!name.empty() && stateOf(failure) == "0A000") {
            prepared_.erase(key);
            unprepared_.push_back(name);
            stale = !prepareNow;
        }
    }
    if (failure) {
        if (!connected) throw Error(LostConnectionMessage, std::string(text));
        const std::string state = stateOf(failure);
        if (stale) throw std::logic_error("stale");
        // A value whose type the statement does not show (SELECT ?1), or one the server guesses two types
        // for (a column's value and a text function's argument): bound again as the program's type says.
        if (!typedText && (state == "42P18" || state == "42P08")) throw std::logic_error("untyped");
        fail(failure, text, names);
    }
    for (const char* a : after) {
        PGresult* r = results[i++].get();
        if (!succeeded(r)) failed(r, a);
        if (afterDone) ++*afterDone;
    }
    Result done;
    done.rows.reset(rows.release());
    return done;
}

void ServerBackend::forgetTables() {
    for (auto& name : prepared_.take())
        unprepared_.push_back(std::move(name));
    seenOnce_.take();
    described_.clear();
}

std::shared_ptr<const ServerBackend::Pass> ServerBackend::passOf(std::string_view sql) {
    if (auto* kept = passes_.find(sql)) return *kept;
    auto pass = std::make_shared<Pass>();
    pass->statements = ServerStatements(sql, &pass->names);
    passes_.add(std::string(sql), pass);
    return pass;
}

ServerBackend::Shape ServerBackend::shapeOf(const pg_result* rows, const std::map<std::string, std::string>& names,
                                            const std::vector<SqlType>* types) const {
    Shape shape;
    const int ncol = PQnfields(rows);
    // A table's row number (rowid, the last column of every table on the server) is hidden as SQLite
    // hides it: a result has it only where the statement names it.
    for (int k = 0; k < ncol; ++k)
        if (std::string_view(PQfname(rows, k)) != "rowid" || names.count("rowid")) shape.shown.push_back(k);
    shape.columns.resize(shape.shown.size());
    shape.types.resize(shape.shown.size());
    for (std::size_t idx = 0; idx < shape.shown.size(); ++idx) {
        const int k = shape.shown[idx];
        std::string name = PQfname(rows, k);
        // The server gives unquoted names back in lower case: the statement's spelling, else the schema's.
        if (name == lowerOf(name)) {
            auto it = names.find(name);
            name = it != names.end() ? it->second : Spelling(name);
        }
        shape.columns[idx].Name = std::move(name);
        shape.types[idx] = PQftype(rows, k);
        SqlType t = SqlType::Unknown;
        if (types && idx < types->size()) t = (*types)[idx];
        if (t == SqlType::Unknown || t == SqlType::Null) t = columnType(shape.types[idx], PQfmod(rows, k));
        shape.columns[idx].Type = t;
    }
    return shape;
}

Recordset::Row ServerBackend::rowOf(const pg_result* rows, int r, const Shape& shape) {
    Recordset::Row row;
    row.reserve(shape.shown.size());
    for (std::size_t idx = 0; idx < shape.shown.size(); ++idx) {
        const int k = shape.shown[idx];
        if (PQgetisnull(rows, r, k)) {
            row.emplace_back();
            continue;
        }
        row.push_back(readValue(
            std::string_view(PQgetvalue(rows, r, k), static_cast<std::size_t>(PQgetlength(rows, r, k))),
            shape.types[idx], shape.columns[idx].Type));
    }
    return row;
}

Recordset ServerBackend::Run(std::string_view sql, const std::vector<rt::Value>& params,
                             const std::vector<SqlType>* types, long* changes) {
    if (lostSave_) {
        // The save the lost connection undid ends with its rollback; nothing else runs before that.
        if (lowerOf(sql) == "rollback") {
            lostSave_ = false;
            if (changes) *changes = 0;
            return Recordset();
        }
        throw Error(LostConnectionMessage, std::string(sql));
    }
    const auto pass = passOf(sql);
    const auto& names = pass->names;
    Recordset result;
    long changed = 0;
    for (const auto& st : pass->statements) {
        // A statement that finds the connection gone outside any transaction reconnects: nothing was open.
        ensureConnected();
        if (cursorTransaction_ && !st.reads) {
            // A write or a transaction of the program's: the cursors' read transaction makes way for it.
            releaseCursorTransaction();
        } else if (!portals_.empty() && endsTransaction(st.sql)) {
            // The program's transaction ends with its cursors: committed, they keep what they have to read.
            settlePortals(startsWithWord(st.sql, "commit") || startsWithWord(st.sql, "end"),
                          "The list was not read to its end before its transaction was undone.");
        }
        if (startsWithWord(st.sql, "commit") && PQtransactionStatus(conn_) == PQTRANS_INERROR) {
            simple("ROLLBACK");
            throw Error("The save's transaction was undone by the database.", std::string(sql));
        }
        const bool inTransaction = InTransaction();
        // A read writes nothing but tables of its own: the databases are written by a save, under its lock.
        if (reading_ && inTransaction && !st.reads && !st.control && !writesOnlyTemporaryTables(st.sql))
            throw Error(ReadWritesNothingMessage, std::string(sql));
        if (st.control && (startsWithWord(st.sql, "begin") || startsWithWord(st.sql, "start"))) reading_ = false;
        // A table made, changed or dropped (or, with the transaction undone, unmade): a name may stand for
        // another table now.
        if ((!st.control && !st.reads && !preparable(st)) || (st.control && startsWithWord(st.sql, "rollback")))
            forgetTables();
        bool begun = false; // something of the statement reached the server
        auto runOnce = [&] {
            // A read beside open cursors runs in their read transaction.
            const bool open = rawInTransaction();
            const bool alone = !open && !st.control && !st.reads;
            // Inside a transaction a failed statement undoes itself only, as on the embedded engine (the
            // server would otherwise refuse everything after it until the rollback): each runs under a
            // savepoint.
            const bool guarded = (open || alone) && !st.control;
            begun = false;
            if (alone) BeginSave(); // a write outside any transaction is a save of its own
            begun = true;
            // The savepoint, the statement, its release and (a save of its own) the commit go to the server
            // together.
            static const std::vector<const char*> none, savepoint{"SAVEPOINT medicare_statement"},
                release{"RELEASE SAVEPOINT medicare_statement"},
                releaseAndCommit{"RELEASE SAVEPOINT medicare_statement", "COMMIT"};
            const auto& before = guarded ? savepoint : none;
            const auto& after = alone ? releaseAndCommit : guarded ? release : none;
            Result once;
            // A commit the connection broke off in may or may not have been kept by the server.
            bool committing = st.control && (startsWithWord(st.sql, "commit") || startsWithWord(st.sql, "end"));
            std::size_t afterDone = 0;
            try {
                try {
                    once = exchange(before, st, params, sql, names, false, after, &afterDone);
                } catch (const std::logic_error& again) {
                    if (guarded) simple("ROLLBACK TO SAVEPOINT medicare_statement; RELEASE SAVEPOINT medicare_statement");
                    once = exchange(before, st, params, sql, names, std::string_view(again.what()) == "untyped",
                                    after, &afterDone);
                }
            } catch (const Error&) {
                // The statement was released when the commit was reached.
                committing = committing || (alone && afterDone >= 1);
                const bool connected = conn_ && PQstatus(conn_) == CONNECTION_OK;
                if (!connected && inTransaction && !reading_) lostSave_ = true;
                // A write that was a save of its own leaves no save to end when its connection is lost.
                if (!connected && alone) lostSave_ = false;
                if (connected && alone && InTransaction()) PQclear(PQexec(conn_, "ROLLBACK"));
                if (connected && guarded && rawInTransaction())
                    PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT medicare_statement; RELEASE SAVEPOINT medicare_statement"));
                if (!connected && committing) throw Error(LostAtCommitMessage, std::string(sql));
                throw;
            }
            return once;
        };
        Result r;
        // A save ends here when the statement commits the program's transaction (not a read's), or is a write
        // of its own outside any transaction.
        const bool endsSave = st.control ? (startsWithWord(st.sql, "commit") || startsWithWord(st.sql, "end")) &&
                                               inTransaction && !reading_ && !cursorTransaction_
                                         : !st.reads && !inTransaction;
        try {
            try {
                r = runOnce();
            } catch (const Error& e) {
                // The connection was found gone (a server restarted, a network that came back) outside any
                // transaction, before anything of a write reached the server, or by a read: connected again, the
                // statement runs once more.
                const bool lost = std::string_view(e.what()) == LostConnectionMessage;
                if (!lost || inTransaction || lostSave_ || (begun && !st.reads)) throw;
                connect();
                r = runOnce();
            }
        } catch (const Error& e) {
            // Lost inside a read transaction (a window opening), or by a read outside any transaction: no save
            // was under way, and the clerk is told so.
            if (std::string_view(e.what()) == LostConnectionMessage && !lostSave_ &&
                (inTransaction ? reading_ : st.reads))
                throw Error(readingLost(), e.Statement());
            throw;
        }
        if (endsSave) savedInAction_ = true;
        PGresult* rows = r.rows.get();
        const int ncol = rows ? PQnfields(rows) : 0;
        if (ncol == 0) {
            const char* tuples = rows ? PQcmdTuples(rows) : "";
            changed += tuples && *tuples ? std::atol(tuples) : 0;
            continue;
        }
        Shape shape = shapeOf(rows, names, types);
        const int nrow = PQntuples(rows);
        std::vector<Recordset::Row> out;
        out.reserve(static_cast<std::size_t>(nrow));
        for (int r2 = 0; r2 < nrow; ++r2)
            out.push_back(rowOf(rows, r2, shape));
        result = Recordset(std::move(shape.columns), std::move(out));
    }
    if (changes) *changes = changed;
    return result;
}

void ServerBackend::begin(const std::string& statement) {
    ensureConnected();
    releaseCursorTransaction();
    if (InTransaction()) throw Error("A transaction is already open on this connection.", "BEGIN");
    const std::string begin = statement + "; SET LOCAL lock_timeout = " + std::to_string(lockTimeout_);
    try {
        simple(begin);
    } catch (const Error& e) {
        // The connection was found gone as the transaction began: nothing had begun, so connect again.
        if (std::string_view(e.what()) != LostConnectionMessage) throw;
        lostSave_ = false;
        connect();
        simple(begin);
    }
}

void ServerBackend::BeginSave() {
    reading_ = false;
    savedInAction_ = false; // the saves before this one are told by their own ends
    begin("BEGIN ISOLATION LEVEL READ COMMITTED");
    try {
        // For the save only: a list's read transaction may rightly wait on its clerk for as long as the list
        // is open.
        simple("SET LOCAL idle_in_transaction_session_timeout = '" + std::to_string(kSaveIdleSeconds) +
               "s'; SELECT pg_advisory_xact_lock(" + std::to_string(kSaveLockKey) + ")");
        // Checked under the save lock: an upgrade takes it too (its schema lock is taken inside a save's).
        if (!schemaQuery_.empty()) {
            auto now = Run(schemaQuery_, {}, nullptr, nullptr);
            if (now.IsEOF() || now.Fields(0).Text() != schemaStartedOn_)
                throw Error("The database " + address_.database + " on the server " + address_.host +
                                " was upgraded by a newer version of the program after this one started: start "
                                "that version. Nothing was saved.",
                            schemaQuery_);
        }
    } catch (const Error&) {
        if (InTransaction()) PQclear(PQexec(conn_, "ROLLBACK"));
        lostSave_ = false; // nothing of the save had begun
        throw;
    }
}

const char* ServerBackend::readingLost() const {
    return actionsTold_ && savedInAction_ ? LostAfterSaveMessage : LostReadingMessage;
}

void ServerBackend::BeginRead() {
    reading_ = false;
    // Not READ ONLY: a read may gather its rows into a temporary table of its own, as on the embedded engine;
    // the snapshot is the same.
    begin("BEGIN ISOLATION LEVEL REPEATABLE READ");
    reading_ = true;
}

void ServerBackend::AddSpellings(std::string_view schemaText) {
    std::map<std::string, std::string> names;
    ServerStatements(schemaText, &names);
    for (auto& [lower, spelling] : names)
        schemaSpellings_.emplace(lower, spelling);
}

std::string ServerBackend::Spelling(const std::string& lowerName) const {
    auto it = schemaSpellings_.find(lowerOf(lowerName));
    return it == schemaSpellings_.end() ? lowerName : it->second;
}

std::optional<std::vector<std::pair<std::string, SqlType>>> ServerBackend::Columns(const std::string& schema,
                                                                                  const std::string& table) {
    const std::string key = lowerOf(schema) + "." + lowerOf(table);
    if (auto it = described_.find(key); it != described_.end()) return it->second;
    auto rs = Run("SELECT a.attname, a.atttypid, a.atttypmod FROM pg_catalog.pg_attribute a JOIN "
                  "pg_catalog.pg_class c ON c.oid = a.attrelid JOIN pg_catalog.pg_namespace s ON s.oid = "
                  "c.relnamespace WHERE s.nspname = $1 AND c.relname = $2 AND a.attnum > 0 AND NOT "
                  "a.attisdropped AND a.attname <> 'rowid' ORDER BY a.attnum",
                  {rt::Value(lowerOf(schema)), rt::Value(lowerOf(table))}, nullptr, nullptr);
    if (rs.IsEOF()) return std::nullopt;
    std::vector<std::pair<std::string, SqlType>> cols;
    for (; !rs.IsEOF(); rs.MoveNext())
        cols.emplace_back(Spelling(rs.Fields(0).Text()),
                          columnType(static_cast<Oid>(rs.Fields(1).ToDouble()), static_cast<int>(rs.Fields(2).ToDouble())));
    described_.emplace(key, cols);
    return cols;
}

// ---- cursors -----------------------------------------------------------------------------------------

std::unique_ptr<Cursor::Source> ServerBackend::OpenCursor(std::string_view sql, const std::vector<rt::Value>& params,
                                                          const std::vector<SqlType>* types) {
    if (lostSave_) throw Error(LostConnectionMessage, std::string(sql));
    const auto pass = passOf(sql);
    const auto& names = pass->names;
    if (pass->statements.size() != 1) return nullptr;
    const ServerStatement& query = pass->statements.front();
    if (!query.reads || startsWithWord(query.sql, "show") || startsWithWord(query.sql, "explain")) return nullptr;

    ensureConnected();
    // Outside the program's transaction the cursors have a read transaction of their own: the statement sees
    // one snapshot however long it is read, and the reads beside it the same one.
    const bool own = !rawInTransaction();
    if (own) {
        begin("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        cursorTransaction_ = true;
    }
    auto portal = std::make_unique<Portal>(*this, "medicare_list_" + std::to_string(++portalNumber_), std::string(sql));
    ServerStatement declare = query;
    declare.sql = "DECLARE " + portal->name_ + " NO SCROLL CURSOR FOR " + query.sql;
    try {
        // A statement that fails undoes itself only: the transaction and the other cursors go on. A list joins
        // its rows on codes of the case-insensitive collation, whose hashing costs the server far more than its
        // planner counts (the Out-Patient list's 10,000 visits joined by hashing 66,000 patients' numbers took
        // eight times as long as walking the index): the list's plan hashes nothing. No hash join; and planned
        // as for little memory, a column's EXISTS is looked up row by row as the rows are read rather than by
        // first hashing the whole table it looks in (a mark of a Claim Form 1 hashed 80,000 admission numbers
        // before the list's first row). The memory the rows are then read with is the server's own again. Nor
        // is a list's plan compiled to machine code: a list of many rows passes the server's threshold for it,
        // and compiling cost a list of 15,000 rows 15 ms, a tenth of its time. All in one round trip.
        static const std::vector<const char*> before{"SAVEPOINT medicare_statement", "SET LOCAL enable_hashjoin = off",
                                                     "SET LOCAL work_mem = '64kB'", "SET LOCAL jit = off"},
            after{"RESET enable_hashjoin", "RESET work_mem", "RESET jit", "RELEASE SAVEPOINT medicare_statement"};
        try {
            exchange(before, declare, params, sql, names, false, after, nullptr);
        } catch (const std::logic_error& again) {
            simple("ROLLBACK TO SAVEPOINT medicare_statement; RELEASE SAVEPOINT medicare_statement");
            exchange(before, declare, params, sql, names, std::string_view(again.what()) == "untyped", after,
                     nullptr);
        }
        ResultPtr described(PQdescribePortal(conn_, portal->name_.c_str()));
        if (!described || PQresultStatus(described.get()) != PGRES_COMMAND_OK) {
            if (!conn_ || PQstatus(conn_) != CONNECTION_OK) throw Error(LostConnectionMessage, std::string(sql));
            fail(described.get(), sql, names);
        }
        portal->shape_ = shapeOf(described.get(), names, types);
    } catch (...) {
        const bool connected = conn_ && PQstatus(conn_) == CONNECTION_OK;
        if (!connected) {
            // The program's transaction went with the connection, or only the cursors' own read one.
            const bool save = !cursorTransaction_ && !reading_;
            if (save) lostSave_ = true;
            for (Portal* other : portals_)
                other->lose(save ? LostConnectionMessage : readingLost());
            portals_.clear();
            cursorTransaction_ = false;
            portal->orphan();
            throw Error(save ? LostConnectionMessage : readingLost(), std::string(sql));
        } else if (own && portals_.empty()) {
            PQclear(PQexec(conn_, "ROLLBACK"));
            cursorTransaction_ = false;
        } else if (rawInTransaction()) {
            PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT medicare_statement; RELEASE SAVEPOINT medicare_statement"));
        }
        portal->orphan();
        throw;
    }
    portals_.insert(portal.get());
    return portal;
}

bool ServerBackend::fetch(Portal& p, std::size_t count) {
    // A cursor of a read (its own read transaction, or the program's read) lost no save with the connection.
    const char* lost = cursorTransaction_ || reading_ ? readingLost() : LostConnectionMessage;
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        p.lose(lost);
        throw Error(lost, p.text_);
    }
    const bool all = count >= Portal::kAll;
    const std::string sql =
        (all ? std::string("FETCH ALL FROM ") : "FETCH FORWARD " + std::to_string(count) + " FROM ") + p.name_;
    // A row that fails (a value the server refuses to compute) fails the cursor only. The savepoint, the fetch
    // and the release go in one round trip.
    static const std::vector<const char*> before{"SAVEPOINT medicare_statement"},
        after{"RELEASE SAVEPOINT medicare_statement"};
    ServerStatement fetching;
    fetching.sql = sql;
    fetching.reads = true;
    ResultPtr r;
    try {
        try {
            r.reset(exchange(before, fetching, {}, p.text_, passOf(p.text_)->names, true, after, nullptr).rows.release());
        } catch (const Error&) {
            if (conn_ && PQstatus(conn_) == CONNECTION_OK && rawInTransaction())
                PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT medicare_statement; RELEASE SAVEPOINT medicare_statement"));
            throw;
        }
    } catch (const Error& e) {
        const bool connected = conn_ && PQstatus(conn_) == CONNECTION_OK;
        if (!connected) {
            // The program's transaction (a save) is undone with the connection; the cursors' own had nothing
            // to undo, and the next statement connects again.
            if (!cursorTransaction_ && !reading_) lostSave_ = true;
            for (Portal* other : portals_)
                other->lose(lost);
            portals_.clear();
            cursorTransaction_ = false;
            if (std::string_view(e.what()) == LostConnectionMessage) throw Error(lost, e.Statement());
            throw;
        }
        p.lose(e.what());
        closePortal(p);
        throw;
    }
    const int n = PQntuples(r.get());
    p.rows_.reserve(p.rows_.size() + static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        p.rows_.push_back(rowOf(r.get(), k, p.shape_));
    const bool ended = all || static_cast<std::size_t>(n) < count;
    if (ended) closePortal(p); // the statement goes back at once
    return ended;
}

void ServerBackend::closePortal(Portal& p) noexcept {
    if (!portals_.erase(&p)) return;
    const bool wasOpen = p.open_;
    p.open_ = false;
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return;
    const auto status = PQtransactionStatus(conn_);
    if (wasOpen && status == PQTRANS_INTRANS) PQclear(PQexec(conn_, ("CLOSE " + p.name_).c_str()));
    if (cursorTransaction_ && portals_.empty()) {
        // The last cursor of their read transaction: it ends.
        PQclear(PQexec(conn_, PQtransactionStatus(conn_) == PQTRANS_INTRANS ? "COMMIT" : "ROLLBACK"));
        cursorTransaction_ = false;
    }
}

void ServerBackend::settlePortals(bool keepRows, const std::string& why) {
    const auto open = std::vector<Portal*>(portals_.begin(), portals_.end());
    for (Portal* p : open) {
        if (!portals_.count(p)) continue; // settled with another's failure
        if (keepRows && conn_ && PQtransactionStatus(conn_) == PQTRANS_INTRANS) {
            try {
                fetch(*p, Portal::kAll);
                continue;
            } catch (const Error&) {
                // The cursor fails on its next read with what went wrong.
                continue;
            }
        }
        p->lose(why);
        portals_.erase(p);
    }
}

void ServerBackend::releaseCursorTransaction() {
    if (!cursorTransaction_) return;
    settlePortals(true, LostConnectionMessage);
    if (cursorTransaction_ && conn_ && PQstatus(conn_) == CONNECTION_OK && rawInTransaction())
        PQclear(PQexec(conn_, PQtransactionStatus(conn_) == PQTRANS_INTRANS ? "COMMIT" : "ROLLBACK"));
    cursorTransaction_ = false;
}

} // namespace db
