#include "platform/qt/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/qt/FormWindow.h"
#include "platform/qt/ReportPainter.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/ReportViewer.h"

namespace qtui {

class ReportPreview::Canvas : public QWidget {
public:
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
    static constexpr int kMargin = 16;
    ReportPreview& owner_;
};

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
    for (int z : {50, 75, 100, 125, 150, 200})
        zoomBox_->addItem(QString::number(z) + "%", z / 100.0);
    zoomBox_->setCurrentIndex(2);
    connect(zoomBox_, &QComboBox::activated, this,
            [this](int i) { SetZoom(zoomBox_->itemData(i).toDouble()); });
    bar_->addWidget(zoomBox_);
    bar_->addSeparator();
    auto* print = bar_->addAction(QStringLiteral("Print"), [this] {
        try {
            viewer_->UserPrintButton();
        } catch (const std::exception& e) {
            message_ = QString::fromStdString(e.what());
            canvas_->update();
        }
    });
    print->setObjectName(QStringLiteral("printButton"));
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
    // The form may already be gone when the window is torn down after it.
    if (viewer_) viewer_->OwnerForm().Unobserve(observer_);
}

void ReportPreview::Sync() {
    if (viewer_->ViewCount() > 0) Reload();
}

void ReportPreview::Reload() {
    doc_ = report::Document{};
    message_.clear();
    if (auto* r = viewer_->ReportSource(); r && viewer_->Viewed()) {
        try {
            doc_ = r->Render();
        } catch (const std::exception& e) {
            message_ = QString::fromStdString(e.what());
        }
    }
    page_ = std::clamp(page_, 0, std::max(0, PageCount() - 1));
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
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    canvas_->resize(canvas_->sizeHint());
    canvas_->update();
    for (int i = 0; i < zoomBox_->count(); ++i)
        if (std::abs(zoomBox_->itemData(i).toDouble() - zoom_) < 0.001) zoomBox_->setCurrentIndex(i);
}

QString ReportPreview::Message() const {
    return message_;
}

void ReportPreview::UpdateLabels() {
    pageLabel_->setText(PageCount() ? QStringLiteral("Page %1 of %2").arg(PageNumber()).arg(PageCount())
                                    : QStringLiteral("No pages"));
}

void InstallReportViewer() {
    FormWindow::SetCustomFactory([](ui::Control& c, QWidget* parent) -> QWidget* {
        if (auto* v = dynamic_cast<ui::ReportViewer*>(&c)) return new ReportPreview(*v, parent);
        return nullptr;
    });
    ui::ReportViewer::SetPrinter([](ui::ReportViewer& v) {
        if (auto* r = v.ReportSource())
            PrintReportToSystem(r->Render(),
                                QDir::temp().filePath(QString::fromStdString(r->Name()) + ".pdf"));
    });
}

} // namespace qtui
