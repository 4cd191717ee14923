#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace db {

// The one way a text value enters a statement: between single quotes, a quote inside doubled.
// Quote("O'Brien") == "'O''Brien'".
std::string Quote(std::string_view text);

// A list of texts for IN (...): each quoted as Quote does, separated by commas. QuoteList({"A", "O'B"}) ==
// "'A', 'O''B'". An empty list gives NULL, which nothing equals, so "x IN (" + QuoteList({}) + ")" holds no row.
std::string QuoteList(const std::vector<std::string>& texts);

// The one way a date enters a statement: 'MM/dd/yyyy', the time of day left out, as the claim tables keep
// dates ("no date" is the empty date, '01/01/1900'). QuoteDateTime keeps the time: 'MM/dd/yyyy HH:mm:ss'.
// Numbers need no helper here: they go in as rt::PlainNumber writes them ("1.5", "-0.25", "1500").
std::string QuoteDate(const rt::DateTime& d);
std::string QuoteDateTime(const rt::DateTime& d);

// A search text made to stand for itself inside a LIKE pattern: "%", "_" and "[" are bracketed ("[%]",
// "[_]", "[[]"), the engine's way, which needs no ESCAPE clause. The result is a pattern piece, still to
// be quoted: Quote(LikeEscape(search) + "%") matches what starts with the search text.
std::string LikeEscape(std::string_view text);

// The one way a table's or column's name enters the engines' own SQL (both take it): between double quotes,
// a double quote inside doubled. QuoteName("tbMedPatient") == "\"tbMedPatient\"".
std::string QuoteName(std::string_view name);

} // namespace db
