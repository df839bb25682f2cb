// The column-break text control: shows text in fixed-pitch cells under a ruler of 101 ticks;
// a click sets a column break at the nearest tick, a double click removes it.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#if defined(Strandel_EXPORTS)
#define STRANDEL_EXPORT Q_DECL_EXPORT
#else
#define STRANDEL_EXPORT Q_DECL_IMPORT
#endif

namespace plotvane {

namespace textarea {
class TextArea;
}

class STRANDEL_EXPORT AllignText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int NumColumnDividers READ NumColumnDividers)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

  public:
    // One break mark for each break: the control holds no more breaks than this.
    static constexpr int kMaxBreaks = 71;

    explicit AllignText(QWidget* parent = nullptr);
    ~AllignText() override;

    QString Text() const;
    // Shows `text` (lines separated by CR LF) from its first column and line. The breaks stay.
    void SetText(const QString& text);

    int NumColumnDividers() const { return static_cast<int>(breaks_.size()); }
    // The column of the break at `dividerIndex` (1 = leftmost): the number of characters left of
    // it. -1 when there is no such break.
    Q_INVOKABLE int ColumnDivider(int dividerIndex) const;

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    Q_INVOKABLE void ResetTicks();
    // Adds a break after `tickSpot` visible characters (1 to 101) unless one is there already.
    // Raises no signal. Returns whether a break was added: false also for a tick spot out of
    // range or when the control already holds kMaxBreaks breaks.
    Q_INVOKABLE bool ManualAddTick(int tickSpot);

    QSize sizeHint() const override;

  signals:
    // After every click, also when the click added nothing.
    void DividerAdded();
    // After every double click, also when nothing was removed.
    void DividerRemoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // The shown tick nearest to `x` (twips), or -1 when no tick is shown.
    int NearestTick(int x) const;
    bool AddBreak(int column);
    // The tick a break is drawn at, or -1 when it is scrolled out of the ruler.
    int TickOfBreak(int column) const;

    std::unique_ptr<textarea::TextArea> area_;
    std::vector<int> breaks_;  // ascending, no duplicates
    int lastPressX_ = 0;       // twips
    bool clickPending_ = false;
};

}  // namespace plotvane
