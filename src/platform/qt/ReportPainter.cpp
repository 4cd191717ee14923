/*
 * Draws finished report pages through QPainter and carries them to a PDF file or a printer. Page
 * coordinates are in points from the sheet's top left corner; PaintAll scales them to the device's
 * resolution and hands each page to PaintReportPage, which the screen preview also calls with its
 * own scale. Both outputs set the page layout before the painter begins, because beginning opens
 * the first page. PrintReportToSystem tries the printer first and falls back on the PDF.
 */
#include "platform/qt/ReportPainter.h"

#include <algorithm>

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <functional>

#include "platform/report/Error.h"

namespace qtui {

namespace {

QFont ToQFont(const report::Font& f) {
    QFont q(QString::fromStdString(f.family));
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // The hint steers Qt to a similar typeface when the named family is not installed: typewriter
    // for Courier, serif for Times, sans serif otherwise.
    q.setStyleHint(f.family.find("Courier") != std::string::npos ? QFont::TypeWriter
                   : f.family.find("Times") != std::string::npos ? QFont::Serif
                                                                 : QFont::SansSerif);
    return q;
}

QRectF ToRect(const report::Rect& r) {
    return QRectF(r.x, r.y, r.w, r.h);
}

// The painter works in points; fonts are sized in points too, so the device's resolution must not scale
// them a second time.
QFont ForPainter(const QPainter& p, const report::Font& f) {
    QFont q = ToQFont(f);
    double dpi = p.device() ? p.device()->logicalDpiY() : 72;
    // For a 10 point font at 300 dpi this sets 2.4 points, which Qt draws 10 units high; the
    // painter's scale of 300 / 72 then brings it to its true size. Without a device, 72 leaves the
    // size unchanged.
    q.setPointSizeF(f.size * 72.0 / dpi);
    return q;
}

QPageLayout LayoutFor(const report::Document& doc) {
    // The page size is named upright; the orientation turns it (a landscape sheet given as 792 x 612 would
    // otherwise be turned back to portrait).
    QPageSize size(QSizeF(std::min(doc.width, doc.height), std::max(doc.width, doc.height)), QPageSize::Point,
                   QString(), QPageSize::ExactMatch);
    // Margins are zero because the report's coordinates already count from the sheet's edge.
    return QPageLayout(size, doc.width > doc.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

void PaintAll(QPainter& painter, const report::Document& doc, double scale,
              const std::function<bool()>& newPage) {
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        // The first page is already open once the painter has begun, so a new one is asked for
        // only before the later pages.
        if (i > 0 && !newPage()) return;
        // Saving and restoring around each page keeps the scale from multiplying from page to
        // page.
        painter.save();
        painter.scale(scale, scale);
        PaintReportPage(painter, doc.pages[i]);
        painter.restore();
    }
}

} // namespace

void PaintReportPage(QPainter& painter, const report::Page& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Items are painted in list order, so a later one covers an earlier one. Each kind sets the
    // pen, brush or font it uses, since the previous item's settings are still in force.
    for (const auto& item : page.items) {
        if (auto* t = std::get_if<report::TextItem>(&item)) {
            QFont font = ForPainter(painter, t->font);
            QString text = QString::fromStdString(t->text);
            // A text a little wider in the drawing font than in the engine's measure is condensed to its box.
            QFontMetricsF fm(font, painter.device());
            double w = fm.horizontalAdvance(text);
            // Half a point of excess is tolerated, and a box without width sets no limit. Text 120
            // wide in a box of 100 is stretched to 83 percent, rounded down so it does not exceed
            // the box. Below 70 percent it is not condensed further and may run past the box,
            // which TextDontClip lets show.
            if (t->box.w > 0 && w > t->box.w + 0.5) {
                int stretch = std::max(70, static_cast<int>(std::floor(100.0 * t->box.w / w)));
                font.setStretch(stretch);
            }
            painter.setFont(font);
            painter.setPen(Qt::black);
            int align = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
            align |= t->align == report::Align::Right    ? Qt::AlignRight
                     : t->align == report::Align::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
            painter.drawText(ToRect(t->box), align, text);
        } else if (auto* l = std::get_if<report::LineItem>(&item)) {
            QPen pen(Qt::black, l->width);
            // Qt's default square cap would lengthen the line by half its width at each end; a
            // flat cap stops at the given points.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(l->x1, l->y1), QPointF(l->x2, l->y2));
        } else if (auto* b = std::get_if<report::BoxItem>(&item)) {
            // A Qt pen of width 0 still draws a thin line, so a box without a border needs NoPen.
            painter.setPen(b->width > 0 ? QPen(Qt::black, b->width) : QPen(Qt::NoPen));
            // A negative fill means none, leaving what lies beneath visible. Otherwise it is a
            // grey level from 0 for black to 1 for white: 0.5 becomes 128.
            if (b->fill >= 0) {
                int g = static_cast<int>(std::lround(b->fill * 255));
                painter.setBrush(QColor(g, g, g));
            } else {
                painter.setBrush(Qt::NoBrush);
            }
            painter.drawRect(ToRect(b->box));
        } else if (auto* im = std::get_if<report::ImageItem>(&item)) {
            QImage image(QString::fromStdString(im->path));
            // The picture is stretched to its box whatever its proportions. One that cannot be
            // loaded leaves the place empty and the rest of the page is still drawn.
            if (!image.isNull()) painter.drawImage(ToRect(im->box), image);
        } else if (auto* bc = std::get_if<report::BarcodeItem>(&item)) {
            // The bars are filled without an outline, because a pen would widen them and narrow
            // the gaps that carry the code.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            for (auto& bar : bc->bars)
                painter.drawRect(ToRect(bar));
        }
    }
    painter.restore();
}

void WriteReportPdf(const report::Document& doc, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    pdf.setCreator("medicare");
    pdf.setTitle(QString::fromStdString(doc.title.empty() ? doc.name : doc.title));
    pdf.setPageLayout(LayoutFor(doc));
    QPainter painter;
    if (!painter.begin(&pdf)) throw report::Error("The file " + path.toStdString() + " cannot be written.");
    // At 300 dots per inch a point is about 4.17 dots, so a page 612 points wide spans 2550 dots.
    double scale = pdf.resolution() / 72.0;
    PaintAll(painter, doc, scale, [&] { return pdf.newPage(); });
    // The painter is ended before the check below, so that the document is finished when the file
    // is looked for.
    painter.end();
    if (!QFileInfo(path).exists())
        throw report::Error("The file " + path.toStdString() + " cannot be written.");
}

bool PrintReport(const report::Document& doc, QPrinter& printer) {
    // Full page puts the origin at the paper's corner instead of the printable area's, matching
    // the report's coordinates. The layout and document name set next replace the caller's; the
    // chosen printer and output file stay.
    printer.setFullPage(true);
    printer.setPageLayout(LayoutFor(doc));
    printer.setDocName(QString::fromStdString(doc.title.empty() ? doc.name : doc.title));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    double scale = printer.resolution() / 72.0;
    PaintAll(painter, doc, scale, [&] { return printer.newPage(); });
    return painter.end();
}

QString PrintReportToSystem(const report::Document& doc, const QString& fallbackPdf) {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        // A default printer that exists but fails to print also leads to the PDF below, whose own
        // failure reaches the caller as report::Error.
        if (PrintReport(doc, printer)) return info.printerName();
    }
    WriteReportPdf(doc, fallbackPdf);
    return fallbackPdf;
}

} // namespace qtui
