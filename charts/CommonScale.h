// Scaling shared by the charts that compare the two data sets in one space.
#pragma once

namespace plotvane {

class DataCollection;

// Scales both data sets into 0 ... height (10% buffer below and above) on one range: from the
// smaller of their raw minima to the larger of their raw maxima. The range comes from the raw
// values, so scaling again gives the same cells; an empty data set takes no part in it.
void ScaleOnCommonRange(DataCollection& first, DataCollection& second, double height);

// Whether a data set holds no cells.
bool IsEmptyData(const DataCollection& data);

}  // namespace plotvane
