// The legend list's series store: (name, colour) pairs at positions 1 to count, the newest first.
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace plotvane {

// Raised for a position below 1 or above the count.
class SeriesIndexError : public std::out_of_range {
  public:
    // The error number, counted from the base for errors raised by components.
    static constexpr int kNumber = 51;

    SeriesIndexError() : std::out_of_range("This index is out of bounds") {}
    int Number() const { return kNumber; }
};

class SeriesCollection {
  public:
    // Colours are 24-bit values with red in the low byte and blue in the high byte.
    using Colour = std::int32_t;

    // Inserts the pair at position 1; the others move one position down.
    void AddSeries(const QString& name, Colour colour);
    void RemoveSeries(int index);
    QString GetSeriesName(int index) const;
    Colour GetSeriesColor(int index) const;
    // The colour of the lowest position named exactly `name`; 0 (black) when there is none.
    Colour GetSeriesColorByName(const QString& name) const;
    void ClearSeries() { series_.clear(); }
    int SeriesCount() const { return static_cast<int>(series_.size()); }

  private:
    struct Series {
        QString name;
        Colour colour;
    };

    std::size_t Position(int index) const;

    std::vector<Series> series_;  // position 1 first
};

}  // namespace plotvane
