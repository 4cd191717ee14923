#include "platform/qt/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/FormWindow.h"
#include "platform/qt/Pictures.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ReportPainter.h"
#include "platform/report/Error.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/ReportViewer.h"

namespace qtui {

class ReportPreview::Canvas : public QWidget {
public:
    static constexpr int kMargin = 16;
    explicit Canvas(ReportPreview& owner) : QWidget(nullptr), owner_(owner) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(128, 128, 128));
        setPalette(p);
    }
    QSize sizeHint() const override {
        const auto& d = owner_.doc_;
        if (d.pages.empty()) return {400, 300};
        return QSize(static_cast<int>(d.width * scale()) + 2 * kMargin,
                     static_cast<int>(d.height * scale()) + 2 * kMargin);
    }
    double scale() const { return owner_.zoom_ * logicalDpiX() / 72.0; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto& d = owner_.doc_;
        if (d.pages.empty()) {
            p.setPen(Qt::white);
            p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, owner_.message_);
            return;
        }
        QRectF sheet(kMargin, kMargin, d.width * scale(), d.height * scale());
        p.fillRect(sheet.translated(3, 3), QColor(60, 60, 60));
        p.fillRect(sheet, Qt::white);
        p.translate(kMargin, kMargin);
        p.scale(scale(), scale());
        PaintReportPage(p, d.pages[static_cast<std::size_t>(owner_.page_)]);
    }

private:
    ReportPreview& owner_;
};

namespace {

// The window has a print button of its own (the main viewer's "&Print"): the toolbar's button then shows
// only its printer, so the window reads one "Print".
bool FormHasPrintButton(const ui::Form& form) {
    for (ui::Control* c : form.Controls())
        if (auto* b = dynamic_cast<ui::CommandButton*>(c)) {
            std::string caption = b->Caption();
            std::erase(caption, '&');
            if (caption == "Print" && b->Visible()) return true;
        }
    return false;
}

} // namespace

ReportPreview::ReportPreview(ui::ReportViewer& viewer, QWidget* parent) : QWidget(parent), viewer_(&viewer) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QToolBar(this);
    auto* first = bar_->addAction(QStringLiteral("|<"), [this] { ShowPage(1); });
    first->setToolTip(QStringLiteral("First page"));
    bar_->addAction(QStringLiteral("<"), [this] { ShowPage(PageNumber() - 1); })
        ->setToolTip(QStringLiteral("Previous page"));
    pageLabel_ = new QLabel(bar_);
    pageLabel_->setMinimumWidth(90);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar_->addWidget(pageLabel_);
    bar_->addAction(QStringLiteral(">"), [this] { ShowPage(PageNumber() + 1); })
        ->setToolTip(QStringLiteral("Next page"));
    bar_->addAction(QStringLiteral(">|"), [this] { ShowPage(PageCount()); })
        ->setToolTip(QStringLiteral("Last page"));
    bar_->addSeparator();
    zoomBox_ = new QComboBox(bar_);
    zoomBox_->addItem(QStringLiteral("Page width"), 0.0);
    for (int z : {50, 75, 100, 125, 150, 200})
        zoomBox_->addItem(QString::number(z) + "%", z / 100.0);
    zoomBox_->setCurrentIndex(0);
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) {
        double z = zoomBox_->itemData(i).toDouble();
        if (z <= 0)
            FitWidth();
        else
            SetZoom(z);
    });
    bar_->addWidget(zoomBox_);
    bar_->addSeparator();
    const QIcon printer(DrawnPicture(QStringLiteral("print")));
    auto* print = bar_->addAction(printer, QStringLiteral("Print"), [this] {
        try {
            if (viewer_) viewer_->UserPrintButton();
        } catch (const std::exception& e) {
            ReportFailure(e);
        }
    });
    print->setObjectName(QStringLiteral("printButton"));
    print->setToolTip(QStringLiteral("Print"));
    if (auto* button = qobject_cast<QToolButton*>(bar_->widgetForAction(print)))
        button->setToolButtonStyle(FormHasPrintButton(viewer.OwnerForm()) ? Qt::ToolButtonIconOnly
                                                                          : Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar_);
    scroll_ = new QScrollArea(this);
    canvas_ = new Canvas(*this);
    scroll_->setWidget(canvas_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll_, 1);

    observer_ = viewer.OwnerForm().Observe([this](const ui::Change& c) {
        if (c.control == viewer_) Sync();
    });
    Sync();
    Reload();
}

ReportPreview::~ReportPreview() {
    Release();
}

// The widget may be torn down after the form it shows (its window deleted later): the window releases it
// first, so the destructor never reaches a form that is gone.
void ReportPreview::Release() {
    if (viewer_) viewer_->OwnerForm().Unobserve(observer_);
    viewer_ = nullptr;
}

void ReportPreview::Sync() {
    if (viewer_ && viewer_->ViewCount() > 0) Reload();
}

void ReportPreview::Reload() {
    doc_ = report::Document{};
    message_.clear();
    if (auto* r = viewer_ ? viewer_->ReportSource() : nullptr; r && viewer_->Viewed()) {
        try {
            doc_ = r->Render();
        } catch (const std::exception& e) {
            message_ = QString::fromStdString(e.what());
        }
    }
    page_ = std::clamp(page_, 0, std::max(0, PageCount() - 1));
    if (fitWidth_) zoom_ = WidthZoom();
    canvas_->resize(canvas_->sizeHint());
    canvas_->update();
    UpdateLabels();
}

void ReportPreview::ShowPage(int number) {
    if (PageCount() == 0) return;
    page_ = std::clamp(number, 1, PageCount()) - 1;
    canvas_->update();
    UpdateLabels();
}

void ReportPreview::SetZoom(double zoom) {
    fitWidth_ = false;
    ApplyZoom(zoom);
    for (int i = 1; i < zoomBox_->count(); ++i)
        if (std::abs(zoomBox_->itemData(i).toDouble() - zoom_) < 0.001) zoomBox_->setCurrentIndex(i);
}

void ReportPreview::FitWidth() {
    fitWidth_ = true;
    zoomBox_->setCurrentIndex(0);
    ApplyZoom(WidthZoom());
}

void ReportPreview::ApplyZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    canvas_->resize(canvas_->sizeHint());
    canvas_->update();
}

// The zoom at which the page fills the desk's width (beside the vertical scroll bar a page always needs).
double ReportPreview::WidthZoom() const {
    if (doc_.pages.empty() || doc_.width <= 0) return zoom_;
    int room = scroll_->width() - 2 * scroll_->frameWidth() -
               scroll_->verticalScrollBar()->sizeHint().width() - 2 * Canvas::kMargin;
    if (room <= 0) return zoom_;
    return std::clamp(room / (doc_.width * canvas_->logicalDpiX() / 72.0), 0.25, 4.0);
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fitWidth_) ApplyZoom(WidthZoom());
}

void ReportPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!grown_) {
        grown_ = true;
        GrowWindow();
    }
    if (fitWidth_) ApplyZoom(WidthZoom());
}

QRect PreviewWindowGeometry(const QRect& free, const QMargins& frame) {
    // The frame is not known before the window manager has decorated the window: a title bar and borders
    // of the usual size are kept free then, or the title bar would sit above the screen's top.
    return free.marginsRemoved(AssumedFrame(frame));
}

// A preview that fills its window is the window's purpose: the window takes the screen's free area, so a
// legal page is read at its width without scrolling sideways, its title bar and borders on the screen.
void ReportPreview::GrowWindow() {
    QWidget* top = window();
    if (top == this || !top->isWindow()) return;
    if (width() < top->width() * 9 / 10) return; // one control among others
    QScreen* screen = top->screen();
    if (!screen) return;
    const QRect outer = top->frameGeometry(), inner = top->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect free = screen->availableGeometry();
    const QRect grown = PreviewWindowGeometry(free, frame);
    // A window already as large, and wholly on the screen with room for its title bar, stays as it is.
    const bool larger = grown.width() > top->width() || grown.height() > top->height();
    if (!larger && free.contains(inner.marginsAdded(AssumedFrame(frame)))) return;
    top->setGeometry(grown);
}

QString ReportPreview::Message() const {
    return message_;
}

void ReportPreview::UpdateLabels() {
    pageLabel_->setText(PageCount() ? QStringLiteral("Page %1 of %2").arg(PageNumber()).arg(PageCount())
                                    : QStringLiteral("No pages"));
}

namespace {

void SayWhereThePdfWent(const QString& path) {
    ui::MsgBox("The report was saved as a PDF file:\r\n" + S(QDir::toNativeSeparators(path)),
               ui::vbInformation, "Print");
}

// The file name a report's PDF is offered under in `folder`: what was printed, never a file already there
// (one claim's form would replace another's).
QString PdfName(const report::Document& doc, const QString& folder) {
    return Q(report::UnusedFileName(S(folder), report::OfferedFileName(doc, "pdf")).filename().string());
}

// The folder a PDF is offered in: the one used last time while it exists, else the person's home.
QString StartFolder(const PdfFolderMemory& folders) {
    QString folder = folders.Read ? Q(folders.Read()) : QString();
    return folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder;
}

void Remember(const PdfFolderMemory& folders, const QString& pdf) {
    if (!folders.Save) return;
    try {
        folders.Save(S(QFileInfo(pdf).absolutePath()));
    } catch (const std::exception&) {
        // The PDF is written; only its folder is not offered next time.
    }
}

bool SaveAsPdf(const report::Document& doc, const PdfFolderMemory& folders) {
    const QString folder = StartFolder(folders);
    ui::FileDialogRequest request;
    request.save = true;
    request.title = "Save the report as PDF";
    request.filter = "PDF document (*.pdf)|*.pdf";
    request.defaultExt = "pdf";
    request.fileName = S(PdfName(doc, folder));
    request.initDir = S(folder);
    std::optional<std::string> chosen = ui::desktop().FileDialog(request);
    if (!chosen || chosen->empty()) return false;
    QString path = Q(*chosen);
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
    if (QFileInfo(path).isRelative()) path = QDir(folder).filePath(path);
    WriteReportPdf(doc, path);
    Remember(folders, path);
    SayWhereThePdfWent(path);
    return true;
}

} // namespace

bool PrintOnDesktop(const report::Document& doc, const PdfFolderMemory& folders) {
    auto* qt = ui::HasDesktop() ? dynamic_cast<QtDesktop*>(&ui::desktop()) : nullptr;
    if (!qt || QPrinterInfo::availablePrinterNames().isEmpty()) {
        const bool saved = SaveAsPdf(doc, folders);
        if (saved && qt) qt->NotePrinted();
        return saved;
    }
    QPrinter& printer = qt->Printer();
    printer.setDocName(Q(report::OfferedFileName(doc, "")));
    // Printing to a file last time: this report is offered under its own name.
    if (printer.outputFormat() == QPrinter::PdfFormat)
    {
        const QString folder = StartFolder(folders);
        printer.setOutputFileName(QDir(folder).filePath(PdfName(doc, folder)));
    }
    if (!qt->PrintDialog(printer)) return false;
    if (!PrintReport(doc, printer))
        throw report::Error("The printer " + S(printer.printerName()) + " could not be started.");
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        Remember(folders, printer.outputFileName());
        SayWhereThePdfWent(printer.outputFileName());
    }
    qt->NotePrinted();
    return true;
}

void InstallReportViewer(PdfFolderMemory folders) {
    FormWindow::SetCustomFactory([](ui::Control& c, QWidget* parent) -> QWidget* {
        if (auto* v = dynamic_cast<ui::ReportViewer*>(&c)) return new ReportPreview(*v, parent);
        return nullptr;
    });
    ui::ReportViewer::SetPrinter([folders = std::move(folders)](ui::ReportViewer& v) {
        auto* r = v.ReportSource();
        return r && PrintOnDesktop(r->Render(), folders);
    });
}

} // namespace qtui
