#pragma once
// Draws rendered report pages with QPainter: on screen (the preview), into a PDF, and on a printer.
#include <QPainter>
#include <QString>

#include "platform/report/PageModel.h"

class QPrinter;

namespace qtui {

// Draws one page at the painter's current transformation, in points (scale with the painter for zoom or
// device resolution). The page's white sheet is not painted.
void PaintReportPage(QPainter& painter, const report::Page& page);

// Writes every page to a PDF file of the report's page size. Throws report::Error when the file cannot
// be written.
void WriteReportPdf(const report::Document& doc, const QString& path);

// Prints the pages on a printer set up by the caller (page size and orientation from the report).
// Returns false when the printer could not be started.
bool PrintReport(const report::Document& doc, QPrinter& printer);

// Prints on the system's default printer; with no printer (a headless run) the pages go to a PDF file
// at fallbackPdf instead. Returns the printer's name or the PDF's path.
QString PrintReportToSystem(const report::Document& doc, const QString& fallbackPdf);

} // namespace qtui
