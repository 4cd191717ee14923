#pragma once
// What every suite component connected at start-up shares: Connect with the shared connection's
// connection string, and the connection it then works on.
#include <memory>
#include <string>

#include "platform/db/Connection.h"

namespace suite {

// The live connection a connection string names: the signed-in user's connection while it is open
// (components connected with its string keep working on it after a new sign-in), else a new connection
// on the data folder the string names. Null when neither can be had; `why` then gets the reason in the
// words the clerk reads (the data folder's own, or the unreachable server's).
std::shared_ptr<db::Connection> ConnectionFor(const std::string& connectionString);
std::shared_ptr<db::Connection> ConnectionFor(const std::string& connectionString, std::string& why);
// Makes a connection findable by its connection string (the current user does this at sign-in).
void PublishConnection(const std::shared_ptr<db::Connection>& connection);

class Component {
public:
    virtual ~Component() = default;
    // True when the component can work on the database named by the connection string. A component
    // that cannot be loaded at all raises an error instead of answering False.
    virtual bool Connect(const std::string& connectionString);
    bool IsConnected() const { return conn_ != nullptr; }
    // Why the last Connect found no database, as the clerk reads it ("" when it found one).
    const std::string& WhyNotConnected() const { return whyNot_; }

protected:
    db::Connection& connection(); // the connected database; throws db::Error when not connected
    std::shared_ptr<db::Connection> conn_;

private:
    std::string whyNot_;
};

} // namespace suite
