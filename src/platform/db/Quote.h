#pragma once
#include <string>
#include <string_view>

namespace db {

// The one way a text value enters a statement: between single quotes, a quote inside doubled.
// Quote("O'Brien") == "'O''Brien'".
std::string Quote(std::string_view text);

// A search text made to stand for itself inside a LIKE pattern: "%", "_" and "[" are bracketed ("[%]",
// "[_]", "[[]"), the engine's way, which needs no ESCAPE clause. The result is a pattern piece, still to
// be quoted: Quote(LikeEscape(search) + "%") matches what starts with the search text.
std::string LikeEscape(std::string_view text);

} // namespace db
