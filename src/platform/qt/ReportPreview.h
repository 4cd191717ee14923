#pragma once
// The report preview: a report viewer control drawn with Qt. Pages of the rendered report on a gray
// desk, a toolbar with page navigation, zoom and the print button (which raises the control's
// PrintButtonClicked before printing). A preview that fills its window opens the window as large as the
// screen allows and shows the page at the window's width.
#include <functional>
#include <string>

#include <QMargins>
#include <QRect>
#include <QWidget>

#include "platform/qt/FormWindow.h"
#include "platform/report/PageModel.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;

namespace ui {
class ReportViewer;
}

namespace qtui {

class ReportPreview : public QWidget, public FormWindow::ReleasedControl {
public:
    explicit ReportPreview(ui::ReportViewer& viewer, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int PageNumber() const { return page_ + 1; } // 1-based
    int PageCount() const { return static_cast<int>(doc_.pages.size()); }
    void ShowPage(int number); // 1-based, kept within the pages
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom); // 1.0 = actual size
    // The page at the width of the window, following the window when it is resized (the opening zoom).
    void FitWidth();
    bool FittedToWidth() const { return fitWidth_; }
    QString Message() const; // what shows instead of pages (a failure), or empty
    // The viewer's form is going away (its window releases its controls): nothing of it is read again.
    void Release() override;
    bool ReadsItsViewer() const { return viewer_ != nullptr; }
    // Reads the viewer's report again (after ViewReport).
    void Reload();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Canvas;
    void Sync();
    void UpdateLabels();
    void ApplyZoom(double zoom);
    double WidthZoom() const;
    void GrowWindow();

    ui::ReportViewer* viewer_;
    int observer_ = 0;
    report::Document doc_;
    QString message_;
    int page_ = 0;
    double zoom_ = 1.0;
    bool fitWidth_ = true;
    bool grown_ = false;
    QToolBar* bar_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    Canvas* canvas_ = nullptr;
};

// The window geometry (without its frame) of a preview that fills its window, on a screen whose free area
// is `free`, for a window frame of `frame` (all zero: not known yet): frame and title bar on the screen.
QRect PreviewWindowGeometry(const QRect& free, const QMargins& frame);

// Where reports printed into PDF files go: the folder offered first, and what to remember after a save
// (the program keeps it in the per-user settings). Either may be empty.
struct PdfFolderMemory {
    std::function<std::string()> Read;
    std::function<void(const std::string&)> Save;
};

// Prints a rendered report as a desktop user expects. Where the machine has printers, Qt's print dialog
// offers them (and "Print to File (PDF)"); where it has none, the person is asked through the desktop's
// file dialog where to save the report as a PDF. Either way a PDF's place is told in a message box.
// True when it printed or wrote the PDF; false when the person cancelled either dialog (nothing printed).
// Throws report::Error when the printer or the file cannot be written.
bool PrintOnDesktop(const report::Document& doc, const PdfFolderMemory& folders = {});

// Makes the windows draw ui::ReportViewer controls as ReportPreview, and the viewers print through
// PrintOnDesktop.
void InstallReportViewer(PdfFolderMemory folders = {});

} // namespace qtui
