// The shape of the primary data set as the charts see it: series and the data points of each
// series, by the chart orientation (1: each column is a series, 0: each row is a series).
#pragma once

#include <string>
#include <string_view>

namespace plotvane {

class DataCollection;

int SeriesCount(int orientation, const DataCollection& data);
int PointCount(int orientation, const DataCollection& data);

// What every chart says when the data is too small for it.
inline constexpr std::string_view kNoSeriesMessage = "The chart has no data series.";
inline constexpr std::string_view kTooFewPointsMessage =
    "Every series of the chart needs at least two data points.";

// The data set's name of series i and of data point j (1-based): a column or a row name by the
// orientation, as stored; "" beyond the table.
std::string SeriesDataName(int orientation, const DataCollection& data, int i);
std::string PointDataName(int orientation, const DataCollection& data, int j);

}  // namespace plotvane
