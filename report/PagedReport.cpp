/*
 * Keeps the page layout and page count that every paged report shares, and drives painting through
 * the derived report's Generate. Generate(nullptr) is a layout-only pass that yields the page
 * count. Print runs it first whenever the count is still zero, so texts such as "Page 2 of 5" know
 * the total before painting. PaintCopies then calls Generate with a real canvas. SetPage clears
 * the count, so the next print lays the report out again.
 */
#include "report/PagedReport.h"

#include <QPagedPaintDevice>

namespace dorvanta {

QPageLayout ReportPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) {
    return {size, orientation,
            QMarginsF(kMarginLeftRight, kMarginTopBottom, kMarginLeftRight, kMarginTopBottom),
            QPageLayout::Millimeter};
}

void TPagedReport::SetPage(const QPageLayout& page) {
    // Only the size and the orientation are taken from `page`; its margins are replaced by the
    // report's own.
    page_ = ReportPageLayout(page.pageSize(), page.orientation());
    pageCount_ = 0;
}

void TPagedReport::SetUpPage(QPagedPaintDevice& device) const {
    device.setPageLayout(page_);
}

double TPagedReport::PrintWidth() const {
    return page_.paintRect(QPageLayout::Millimeter).width();
}

double TPagedReport::PrintHeight() const {
    return page_.paintRect(QPageLayout::Millimeter).height();
}

int TPagedReport::CountPages() {
    pageCount_ = Generate(nullptr);
    return pageCount_;
}

bool TPagedReport::Print(QPagedPaintDevice& device, TPageRange range, int copies) {
    if (pageCount_ == 0) {
        CountPages();
    }
    return PaintCopies(device, range, copies, [this](TReportCanvas& canvas) { Generate(&canvas); });
}

bool TPagedReport::Print(QPagedPaintDevice& device) {
    if (pageCount_ == 0) {
        CountPages();
    }
    return Print(device, {1, pageCount_});
}

Expected<QByteArray> ReportPdf(TPagedReport& report) {
    return PdfDocument([&report](QPagedPaintDevice& device) { report.SetUpPage(device); },
                       [&report](QPagedPaintDevice& device) { return report.Print(device); });
}

} // namespace dorvanta
