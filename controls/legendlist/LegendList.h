// The legend list control of a chart window: the chart's title and axis headers above a
// splitter bar, and below it the caption "Legend" and the series names, each beside a colour
// swatch. Created disabled: it shows its content but takes no input unless a host enables it.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

#if defined(Marquel_EXPORTS)
#define MARQUEL_EXPORT Q_DECL_EXPORT
#else
#define MARQUEL_EXPORT Q_DECL_IMPORT
#endif

class QFrame;
class QLabel;
class QListWidget;

namespace plotvane {

class SeriesCollection;

class MARQUEL_EXPORT LegendList : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kSwatchCount = 101;

    explicit LegendList(QWidget* parent = nullptr);
    ~LegendList() override;

    // Adds a series at the top of the list. The colour is a 24-bit value with red in the low
    // byte and blue in the high byte.
    Q_INVOKABLE void AddSeries(const QString& seriesName, std::int32_t seriesColor);
    // The selected row of the list (from 0), -1 when none is selected.
    Q_INVOKABLE int ListIndex() const;
    // Empties the list; the title and headers keep their texts.
    Q_INVOKABLE void Clear();

    Q_INVOKABLE void SetChartTitle(const QString& text);
    Q_INVOKABLE void SetXHeader(const QString& text);
    Q_INVOKABLE void SetYHeader(const QString& text);
    Q_INVOKABLE void SetZHeader(const QString& text);

    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Layout();
    void ColourSwatches();
    void SetSplitterColour(const QColor& colour);

    std::unique_ptr<SeriesCollection> series_;
    QFrame* frameTitle_;
    std::array<QLabel*, 8> lblTitle_;  // captions 0 to 3, value labels 4 to 7
    // The title and headers as set; a value label too narrow for its text shows it shortened
    // with "…", the whole of it in its tool tip.
    std::array<QString, 4> titleTexts_;
    void ShowTitleTexts();
    QWidget* picSplitter_;
    QLabel* lblLegend_;
    QListWidget* lstSeries_;
    std::array<QWidget*, kSwatchCount> shpSeriesColor_;
    int splitterTop_;  // twips
    int rowsThatFit_ = 0;
    bool dragging_ = false;
};

}  // namespace plotvane
