#pragma once
// The report viewer control of the viewer windows: it holds the report to show, shows it when asked,
// prints it through whatever draws the window, and raises PrintButtonClicked when the person presses its
// own print button. The drawing (pages, zoom, page navigation) is the renderer's; headless, prints are
// only counted. A print the person cancels (the print or save dialog) is no print: callers record a
// print only on the viewer's word that it printed.
#include <functional>
#include <map>

#include "platform/ui/Control.h"

namespace report {
class Report;
}

namespace ui {

class ReportViewer : public Control {
public:
    // The viewer's display switches, by the numbers the windows use.
    enum Option : int { DisplayGroupTree = 251, DisplayToolbar = 257, EnableExportButton = 365 };

    ReportViewer(Container& parent, std::string name, int index = -1);

    report::Report* ReportSource() const;
    void ReportSource(report::Report* r);
    // Shows the report source (the renderer draws its pages). Throws ui::Error when there is none.
    void ViewReport();
    bool Viewed() const { return viewCount_ > 0; }
    int ViewCount() const { return viewCount_; }
    // Prints the report source: through the printer hook when one is installed (the Qt side prints on
    // the system's printer or writes a PDF), otherwise only counted. True when it printed; false when the
    // person cancelled. Throws ui::Error when there is no report, and whatever the hook throws when the
    // print fails; neither a cancelled nor a failed print is counted.
    [[nodiscard]] bool PrintReport();
    int PrintCount() const { return printCount_; }

    bool Option(int id) const;
    void Option(int id, bool on);

    // The person pressed the viewer's own print button: raises PrintButtonClicked with UseDefault true;
    // the viewer prints when the handler leaves it true. Answers whether it printed.
    bool UserPrintButton();
    Event<bool&> PrintButtonClicked; // UseDefault (by reference): false stops the viewer's own printing

    // How a viewer prints; set by the renderer of the windows. It answers whether it printed (false: the
    // person cancelled) and throws when printing fails. Without one, PrintReport only counts.
    using Printer = std::function<bool(ReportViewer&)>;
    static void SetPrinter(Printer p);

private:
    report::Report* source_ = nullptr;
    int viewCount_ = 0;
    int printCount_ = 0;
    std::map<int, bool> options_;
};

} // namespace ui
