// The instrument inventory: for every defined instrument type the units the plot uses, its stock, and
// what is left over or must be rented.
#include <string_view>

#include "model/inventory.h"
#include "model/record_lookup.h"
#include "reports/print_out.h"
#include "reports/reports.h"

namespace rigbook {

namespace {

constexpr std::string_view kTitle = "INSTRUMENT DATA AND USE DETAIL";
// IN STOCK, AVAILABLE and RENTAL begin at characters 40, 50 and 60 of this header, the same
// columns their numbers are set to below, so header and column constants must change together.
constexpr std::string_view kColumnHeader =
    "CODE INSTRUMENT NAME  IN USE  WATTAGE  IN STOCK  AVAILABLE RENTAL  COLOR FRAME";
constexpr int kTitleRow = 21;

constexpr int kNameColumn = 5;
constexpr int kInUseColumn = 25;
constexpr int kWattageColumn = 30;
constexpr int kStockColumn = 40;
constexpr int kAvailableColumn = 50;
constexpr int kRentalColumn = 60;
constexpr int kFrameSizeColumn = 70;

}  // namespace

void PrintInstrumentInventory(Session& session, const ReportAnswers&) {
    session.screen().PrintAt(kTitleRow, 1, kTitle);
    PrintOut job(session);
    job.SetHeading(kTitle, kColumnHeader);
    // Called outright because no row below goes through StartDataLine; the list is not paged, so
    // this is its one heading.
    job.PrintHeading();
    const TypeUseCounts in_use = CountUnitsByType(session.project);
    for (int t = 1; t <= Project::kInstrumentTypes; ++t) {
        const InstrumentType& type = session.project.instrument_types[t];
        // A wattage of 0 marks a code with no defined type. Its row is left out even when units
        // carry the code.
        if (type.wattage == 0) continue;
        const StockBalance balance = StockBalanceOf(in_use[t], type.stock);
        // One line end comes before the row and another after it, which keeps the rows apart.
        // EndLine neither counts lines nor looks for a key, so a key press does not cut this list
        // short.
        job.EndLine();
        job.out()
            .Number(t)
            .Column(kNameColumn)
            .Text(type.name)
            .Column(kInUseColumn)
            .Number(in_use[t])
            .Column(kWattageColumn)
            .Number(type.wattage)
            .Column(kStockColumn)
            .Number(type.stock)
            .Column(kAvailableColumn)
            .Number(balance.available)
            .Column(kRentalColumn)
            .Number(balance.rental)
            .Column(kFrameSizeColumn)
            .Number(type.frame_size);
        job.EndLine();
    }
    job.Finish();
}

}  // namespace rigbook
