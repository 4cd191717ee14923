/*
 * Looks up columns and values in a result already held in memory. Both forms of Fields settle the
 * column first and then check that the cursor is on a row, so a wrong column is reported even for
 * an empty result. The value comes back as a reference into the shared rows, not a copy.
 */
#include "platform/db/Recordset.h"

#include <cctype>

#include "platform/db/Error.h"

namespace db {

namespace {

// Folds case for ASCII bytes only; bytes from 0x80 up must match exactly, so "NAME" finds "name"
// but a UTF-8 "Ñ" does not find "ñ".
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x < 0x80 && y < 0x80) {
            if (std::tolower(x) != std::tolower(y)) return false;
        } else if (x != y) {
            return false;
        }
    }
    return true;
}

const char* const kNoCurrentRow =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
    "current record.";

} // namespace

// Keeps rows_ non-null in a default-built recordset, since IsEOF and Rows dereference it
// unchecked.
const Recordset::RowsPtr& Recordset::Empty() {
    static const RowsPtr empty = std::make_shared<const std::vector<Row>>();
    return empty;
}

int Recordset::indexOf(std::string_view name) const {
    // The first match wins: with columns "Code" and "CODE", either name gives index 0.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (sameName(columns_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

bool Recordset::HasField(std::string_view name) const {
    return indexOf(name) >= 0;
}

const rt::Value& Recordset::Fields(std::string_view name) const {
    int i = indexOf(name);
    if (i < 0)
        throw Error(
            "Item cannot be found in the collection corresponding to the requested name or ordinal: '" +
                std::string(name) + "'.",
            std::string(name));
    if (IsEOF())
        throw Error(std::string(kNoCurrentRow) + " (field '" + std::string(name) + "')", std::string(name));
    return (*rows_)[pos_][i];
}

const rt::Value& Recordset::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw Error(
            "Item cannot be found in the collection corresponding to the requested name or ordinal: " +
                std::to_string(index) + ".",
            std::to_string(index));
    if (IsEOF())
        throw Error(std::string(kNoCurrentRow) + " (field " + std::to_string(index) + ")",
                    std::to_string(index));
    return (*rows_)[pos_][index];
}

} // namespace db
