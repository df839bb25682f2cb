/*
 * Detects empty data sets and scales two data sets together on one shared raw range.
 */
#include "charts/CommonScale.h"

#include <algorithm>

#include "data/DataCollection.h"

namespace plotvane {

bool IsEmptyData(const DataCollection& data) {
    return data.RowCount() < 1 || data.ColumnCount() < 1;
}

void ScaleOnCommonRange(DataCollection& first, DataCollection& second, double height) {
    bool any = false;
    double lo = 0;
    double hi = 0;
    for (const DataCollection* data : {&first, &second}) {
        if (IsEmptyData(*data)) {
            continue;
        }
        // The first non-empty set seeds the range and later ones widen it; for example, raw ranges
        // 2 ... 8 and 1 ... 5 give 1 ... 8.
        lo = any ? std::min(lo, data->RawMinValue()) : data->RawMinValue();
        hi = any ? std::max(hi, data->RawMaxValue()) : data->RawMaxValue();
        any = true;
    }
    // When both sets are empty, neither one is scaled.
    if (!any) {
        return;
    }
    // Both sets are scaled on the range, including one that is empty.
    first.AbsoluteScaleData(lo, hi, 0, height, 0.1, 0.1);
    second.AbsoluteScaleData(lo, hi, 0, height, 0.1, 0.1);
}

}  // namespace plotvane
