#pragma once
#include <stdexcept>
#include <string>

namespace db {

// A statement the engine refused, or one the dialect layer could not translate. what() is the
// engine's message alone (what the person sees after "ERROR : "); Statement() is the text sent.
class Error : public std::runtime_error {
public:
    Error(const std::string& message, std::string statement)
        : std::runtime_error(message), statement_(std::move(statement)) {}
    const std::string& Statement() const { return statement_; }

private:
    std::string statement_;
};

} // namespace db
