#pragma once
// Work done on every engine's connection once its databases are attached, before its first statement: what
// spans two databases and so cannot be one database's own schema (temporary triggers keeping rows of one
// database in step with another's, filling them the first time). Registered with the procedures.
#include <functional>
#include <string_view>

namespace db {

class Engine;

using ConnectionSetup = std::function<void(Engine&)>;
void RegisterConnectionSetup(std::string_view name, ConnectionSetup setup);

} // namespace db
