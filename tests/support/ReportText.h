#pragma once
// The texts of a rendered report, page by page, one a line: what a test reads to see what printed.
#include <sstream>
#include <string>
#include <variant>

#include "platform/report/PageModel.h"

namespace testsupport {

inline std::string PageText(const report::Document& doc) {
    std::ostringstream out;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (const auto* t = std::get_if<report::TextItem>(&item)) out << t->text << "\n";
    return out.str();
}

} // namespace testsupport
