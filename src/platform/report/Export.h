#pragma once
// Writers of a rendered report: a spreadsheet (.xlsx through libxlsxwriter) and rich text (RTF).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/report/PageModel.h"

namespace report {

// One row per printed section (page headers and footers once), one column per distinct left edge of the
// report's texts; numbers stay numbers. Throws report::Error when the file cannot be written.
void WriteXlsx(const Document& doc, const std::string& path);

// The pages as rich text: one paragraph per printed line with tab stops at the texts' positions, a page
// break between pages; texts outside ASCII as \uN? escapes.
std::string RtfText(const Document& doc);
void WriteRtf(const Document& doc, const std::string& path);

// The file name a printed report is offered under, with `extension` ("pdf"): the form (its
// Document::documentName, else the report's own heading, else the definition's name without ".rpt") and
// the admission, transmittal or receipt it was printed for, else its period ("Claim Form 2 24000061.pdf",
// "Transmittal letter 16.pdf", "Denied Claims 12-01-2026 to 12-16-2026.pdf"); characters a file name cannot
// hold become "_".
std::string OfferedFileName(const Document& doc, std::string_view extension);

// `fileName` in `folder` when no file holds that name yet, else the first free "name (2).ext",
// "name (3).ext", ...: an offered name never stands for a file that is already there.
std::filesystem::path UnusedFileName(const std::filesystem::path& folder, const std::string& fileName);

} // namespace report
