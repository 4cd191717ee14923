/*
 * Buffers the rows pulled from a statement: Step grows the buffer to a requested total, and both
 * reads build their result from it, so a later read fetches only what is new.
 */
#include "platform/db/Cursor.h"

#include <utility>

namespace db {

Cursor::Cursor(Recordset whole) : columns_(whole.Columns()), rows_(whole.Rows()) {}

Cursor::Cursor(std::unique_ptr<Source> source) : source_(std::move(source)) {
    if (source_) columns_ = source_->Columns();
}

Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

void Cursor::Step(std::size_t upTo) {
    try {
        // Only the shortfall is announced: with 50 rows held, Read(200) expects 150 more.
        if (source_ && rows_.size() < upTo) source_->Expect(upTo - rows_.size());
        while (source_ && rows_.size() < upTo) {
            Recordset::Row row;
            if (!source_->Next(row)) {
                source_.reset(); // at the end: the statement goes back at once
                break;
            }
            rows_.push_back(std::move(row));
        }
    } catch (...) {
        source_.reset();
        throw;
    }
}

Recordset Cursor::Read(std::size_t n) {
    Step(n);
    return Recordset(columns_, rows_);
}

Recordset Cursor::ReadAll() {
    // The largest size_t is a total no result reaches, so stepping runs until the source ends or
    // throws.
    Step(static_cast<std::size_t>(-1));
    return Recordset(columns_, std::move(rows_));
}

} // namespace db
