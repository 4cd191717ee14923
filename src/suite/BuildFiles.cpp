// PRJMEDBUILDFILES: the charge master's sections and their Medicare classification.
#include "platform/db/Quote.h"
#include "suite/Components.h"

namespace suite {

// Limits the search to this section by sending its own code first; an empty search text is still
// sent, as a quoted empty argument.
db::Recordset BuildFileSection::ListItems(const std::string& searchText) {
    return owner_.Db().Open("Medicare..MedicBuild_ListSection " + db::Quote(code_) + ", " +
                            db::Quote(searchText));
}

// The section and item codes together name the item; the value goes on as quoted text.
void BuildFileSection::MarkItem(const std::string& itemCode, const std::string& value) {
    owner_.Db().Execute("Medicare..MedicBuild_MarkItem " + db::Quote(code_) + ", " + db::Quote(itemCode) +
                        ", " + db::Quote(value));
}

} // namespace suite
