// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workshopfloor.h"

// Copies the marks, then overlays each stock setting that the floor's text gives on the
// default-built StockSettings. It stops at the first value that does not parse, and leaves a null
// message unwritten.
std::optional<WorkshopFloor> workshopFloorOf(const FloorDocument& floor, QString* message) {
    WorkshopFloor workshop;
    workshop.marks = floor.marks;
    for (int i = 0; i < kStockSettingCount; ++i) {
        const StockSetting setting = static_cast<StockSetting>(i);
        const std::optional<QString> text = floor.settings.value(stockKey(setting));
        if (!text)
            continue;
        const std::optional<double> value = stockValueOf(setting, *text);
        if (!value) {
            if (message)
                *message = stockRefusalMessage(setting);
            return std::nullopt;
        }
        valueOf(workshop.stock, setting) = *value;
    }
    // Values that parse singly may still conflict, so the set is checked once all are in.
    if (const std::optional<StockSetting> refused = refusedSetting(workshop.stock)) {
        if (message)
            *message = stockRefusalMessage(*refused);
        return std::nullopt;
    }
    return workshop;
}
