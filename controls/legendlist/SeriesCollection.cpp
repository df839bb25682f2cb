/*
 * Keeps the series as a vector with the newest first, addressing them by positions 1 to count.
 */
#include "controls/legendlist/SeriesCollection.h"

namespace plotvane {

void SeriesCollection::AddSeries(const QString& name, Colour colour) {
    series_.insert(series_.begin(), Series{name, colour});
}

std::size_t SeriesCollection::Position(int index) const {
    // Any position outside 1 to count throws SeriesIndexError; an empty store rejects every
    // position.
    if (index < 1 || index > SeriesCount()) {
        throw SeriesIndexError();
    }
    return static_cast<std::size_t>(index - 1);
}

void SeriesCollection::RemoveSeries(int index) {
    series_.erase(series_.begin() + static_cast<std::ptrdiff_t>(Position(index)));
}

QString SeriesCollection::GetSeriesName(int index) const {
    return series_[Position(index)].name;
}

SeriesCollection::Colour SeriesCollection::GetSeriesColor(int index) const {
    return series_[Position(index)].colour;
}

SeriesCollection::Colour SeriesCollection::GetSeriesColorByName(const QString& name) const {
    // Scans from position 1 and stops at the first exact match.
    for (const auto& series : series_) {
        if (series.name == name) {
            return series.colour;
        }
    }
    return 0;
}

}  // namespace plotvane
