#pragma once
// The cashier's receipt behind a number as a clerk types it. The look-up puts "OR" in front of a number
// without it (where the hospital's receipts carry it) and an "N" after one without it (where they end so), so
// several spellings find one receipt: they are one receipt, whose number is the one the cashier recorded.
// A payment is posted under that number, and a receipt's balance counts every spelling the look-up takes
// for it (payments posted under another spelling before).
#include <string>
#include <vector>

namespace claims {

struct ReceiptNumbering {
    bool prefixOR = true; // "OR" is put in front of a number without it
    bool suffixN = false; // "N" is put after a number without it
};

// The numbering of the hospital whose client code (compared exactly) is `client`: QTRV's receipts are looked
// up as typed, GEBA's end in "N"; every other hospital's carry "OR" in front. The program's hospital profile
// and the database's routines (which read the client code from the hospital's record) both ask it here.
ReceiptNumbering ReceiptNumberingOfClient(const std::string& client);

// The hospitals whose receipts are numbered otherwise than with "OR" in front alone, by client code.
struct ClientReceiptNumbering {
    const char* client;
    ReceiptNumbering numbering;
};
const std::vector<ClientReceiptNumbering>& OwnReceiptNumberings();

// The number the look-up searches the cashier's records for: trimmed, with "OR" and "N" put where missing.
std::string RecordedReceiptNumber(const std::string& typed, ReceiptNumbering numbering);

// Every spelling the look-up takes for the same receipt as `number` (trimmed; it comes first): the number it
// records, and that without the "OR" the look-up would add, without the "N" it would add, or without both.
std::vector<std::string> ReceiptSpellings(const std::string& number, ReceiptNumbering numbering);

} // namespace claims
