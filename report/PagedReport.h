// What every printed report shares: its page (paper, orientation and the
// report's margins), its page count, and printing its pages on a printer or
// a PDF file. A report draws only its own bands, in Generate.
#pragma once

#include "core/record/Expected.h"
#include "report/ReportEngine.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>

class QPagedPaintDevice;

namespace dorvanta {

// The page and its margins in millimetres. The reports are laid out for A4
// portrait; on another page they keep these margins and span the page's
// print width.
inline constexpr double kPageWidth = 210;
inline constexpr double kPageHeight = 297;
inline constexpr double kMarginTopBottom = 10;
inline constexpr double kMarginLeftRight = 13;
inline constexpr double kPrintWidth = kPageWidth - 2 * kMarginLeftRight;   // 184
inline constexpr double kPrintHeight = kPageHeight - 2 * kMarginTopBottom; // 277

// A report's page on paper of `size` in `orientation`, with its margins.
[[nodiscard]] QPageLayout
ReportPageLayout(const QPageSize& size = QPageSize(QPageSize::A4),
                 QPageLayout::Orientation orientation = QPageLayout::Portrait);

class TPagedReport {
public:
    TPagedReport() = default;
    TPagedReport(const TPagedReport&) = delete;
    TPagedReport& operator=(const TPagedReport&) = delete;
    virtual ~TPagedReport() = default;

    // The page that the report is laid out on; A4 portrait unless changed,
    // always with the report's margins. Changing it counts the pages anew
    // at the next print.
    void SetPage(const QPageLayout& page);
    // Gives `device` the report's page.
    void SetUpPage(QPagedPaintDevice& device) const;

    // Lays the report out without painting and returns its number of pages.
    int CountPages();
    [[nodiscard]] int PageCount() const noexcept { return pageCount_; }

    // Paints the pages of `range` `copies` times over on `device`, whose
    // page the caller has set up; counts the pages first if that has not
    // been done. False when the device cannot be painted on (a printer that
    // is not ready).
    [[nodiscard]] bool Print(QPagedPaintDevice& device, TPageRange range, int copies = 1);
    // Every page once.
    [[nodiscard]] bool Print(QPagedPaintDevice& device);

protected:
    // The print area of the page in millimetres.
    [[nodiscard]] double PrintWidth() const;
    [[nodiscard]] double PrintHeight() const;

    // Lays the whole report out from its start and returns its number of
    // pages; paints every placed band through `canvas` unless it is null.
    virtual int Generate(TReportCanvas* canvas) = 0;

private:
    QPageLayout page_ = ReportPageLayout();
    int pageCount_ = 0;
};

// The whole report as a PDF document titled "Dorvanta", or the reason why it
// cannot be drawn.
[[nodiscard]] Expected<QByteArray> ReportPdf(TPagedReport& report);

} // namespace dorvanta
