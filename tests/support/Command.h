#pragma once
// Runs a shell command in a test and gives back what it printed: the PDF, spreadsheet and RTF checks read
// the files our exports wrote with the same tools a person would use (pdftotext, pdfinfo, unzip).
#include <cstdio>
#include <filesystem>
#include <string>

namespace testsupport {

inline std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

// The text pdftotext reads from a PDF (by default keeping the layout, so columns stay on their lines).
inline std::string PdfText(const std::filesystem::path& pdf, bool layout = true) {
    return RunCommand("pdftotext " + std::string(layout ? "-layout " : "") + "'" + pdf.string() + "' - 2>&1");
}

// The page count pdfinfo reports; -1 when it reports none.
inline int PdfPages(const std::filesystem::path& pdf) {
    std::string info = RunCommand("pdfinfo '" + pdf.string() + "' 2>&1");
    auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

} // namespace testsupport
