#pragma once
// The report preview: a report viewer control drawn with Qt. Pages of the rendered report on a gray
// desk, a toolbar with page navigation, zoom and the print button (which raises the control's
// PrintButtonClicked before printing).
#include <QWidget>

#include "platform/report/PageModel.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;

namespace ui {
class ReportViewer;
}

namespace qtui {

class ReportPreview : public QWidget {
public:
    explicit ReportPreview(ui::ReportViewer& viewer, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int PageNumber() const { return page_ + 1; } // 1-based
    int PageCount() const { return static_cast<int>(doc_.pages.size()); }
    void ShowPage(int number); // 1-based, kept within the pages
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom); // 1.0 = actual size
    QString Message() const;   // what shows instead of pages (a failure), or empty
    // Reads the viewer's report again (after ViewReport).
    void Reload();

private:
    class Canvas;
    void Sync();
    void UpdateLabels();

    ui::ReportViewer* viewer_;
    int observer_ = 0;
    report::Document doc_;
    QString message_;
    int page_ = 0;
    double zoom_ = 1.0;
    QToolBar* bar_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    Canvas* canvas_ = nullptr;
};

// Makes the windows draw ui::ReportViewer controls as ReportPreview, and the viewers print on the
// system's printer (a PDF in the temporary folder when there is none).
void InstallReportViewer();

} // namespace qtui
