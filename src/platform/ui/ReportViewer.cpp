/*
 * Holds a report pointer, counters and a map of switches for one viewer, while the print function
 * is a single one shared by all viewers. A press of the print button passes through the
 * PrintButtonClicked handler, then PrintReport, then that function if one is set. The print count
 * rises last, so a refusal or an exception leaves it unchanged.
 */
#include "platform/ui/ReportViewer.h"

namespace ui {

namespace {
ReportViewer::Printer& printer() {
    static ReportViewer::Printer p;
    return p;
}
} // namespace

ReportViewer::ReportViewer(Container& parent, std::string name, int index)
    : Control(parent, ControlKind::Custom, std::move(name), index) {
    options_[DisplayGroupTree] = true;
}

report::Report* ReportViewer::ReportSource() const {
    touch();
    return source_;
}

void ReportViewer::ReportSource(report::Report* r) {
    Set(source_, r, Prop::Other);
}

void ReportViewer::ViewReport() {
    touch();
    if (!source_) throw Error("The report viewer has no report to show.");
    ++viewCount_;
    Notify(Prop::Other);
}

bool ReportViewer::PrintReport() {
    touch();
    if (!source_) throw Error("The report viewer has no report to print.");
    if (printer() && !printer()(*this)) return false;
    ++printCount_;
    return true;
}

bool ReportViewer::Option(int id) const {
    touch();
    auto it = options_.find(id);
    return it != options_.end() && it->second;
}

void ReportViewer::Option(int id, bool on) {
    touch();
    // Indexing adds an unknown id as false, so switching off an id that was never set returns here
    // without a notification.
    if (options_[id] == on) return;
    options_[id] = on;
    Notify(Prop::Appearance);
}

bool ReportViewer::UserPrintButton() {
    if (!Usable() || !source_) return false;
    bool useDefault = true;
    PrintButtonClicked(useDefault);
    if (!useDefault) return false;
    return PrintReport();
}

void ReportViewer::SetPrinter(Printer p) {
    printer() = std::move(p);
}

} // namespace ui
