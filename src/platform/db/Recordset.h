#pragma once
// A fully read, client-side, read-only result: the number of rows is known as soon as it is open.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/SqlType.h"
#include "platform/runtime/Value.h"

namespace db {

struct Column {
    std::string Name; // exactly as the statement aliases it (blanks and periods included)
    SqlType Type = SqlType::Unknown;
};

class Recordset {
public:
    using Row = std::vector<rt::Value>;
    using RowsPtr = std::shared_ptr<const std::vector<Row>>;

    Recordset() : rows_(Empty()) {}
    Recordset(std::vector<Column> columns, std::vector<Row> rows)
        : columns_(std::move(columns)), rows_(std::make_shared<const std::vector<Row>>(std::move(rows))) {}

    bool IsEOF() const { return pos_ >= rows_->size(); }
    bool BOF() const { return rows_->empty(); }
    long RecordCount() const { return static_cast<long>(rows_->size()); }
    void MoveFirst() { pos_ = 0; }
    void MoveNext() {
        if (pos_ < rows_->size()) ++pos_;
    }
    std::size_t AbsolutePosition() const { return pos_; }

    // The current row's column, its name matched without regard to case. A name the result does not
    // have, or a read past the end, throws db::Error naming the column.
    const rt::Value& Fields(std::string_view name) const;
    const rt::Value& Fields(int index) const;
    int FieldCount() const { return static_cast<int>(columns_.size()); }
    const std::string& FieldName(int index) const { return columns_.at(index).Name; }
    bool HasField(std::string_view name) const;

    const std::vector<Column>& Columns() const { return columns_; }
    const std::vector<Row>& Rows() const { return *rows_; }
    // The rows, shared rather than copied: a list grid shows them as they are. A copy of the recordset
    // shares them too; nothing ever changes them.
    const RowsPtr& SharedRows() const { return rows_; }

private:
    int indexOf(std::string_view name) const;
    static const RowsPtr& Empty();

    std::vector<Column> columns_;
    RowsPtr rows_;
    std::size_t pos_ = 0;
};

} // namespace db
