#pragma once
// Writers of a rendered report: a spreadsheet (.xlsx through libxlsxwriter) and rich text (RTF).
#include <string>

#include "platform/report/PageModel.h"

namespace report {

// One row per printed section (page headers and footers once), one column per distinct left edge of the
// report's texts; numbers stay numbers. Throws report::Error when the file cannot be written.
void WriteXlsx(const Document& doc, const std::string& path);

// The pages as rich text: one paragraph per printed line with tab stops at the texts' positions, a page
// break between pages; texts outside ASCII as \uN? escapes.
std::string RtfText(const Document& doc);
void WriteRtf(const Document& doc, const std::string& path);

} // namespace report
