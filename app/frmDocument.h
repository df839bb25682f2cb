// The chart window: one world in the viewer, a tool bar of thirteen predefined views and a close
// button, a series selector that shows one series or all of them, and a legend panel that the
// user can slide and resize. Its series, colours, title and axis headers come from the comment
// block at the top of the world file.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/ViewButtons.h"
#include "viewer/WorldScript.h"

class QComboBox;
class QPrinter;
class QToolBar;
class QToolButton;

namespace plotvane {

class LegendList;
class ProgOptions;
class UserPrompt;
class WorldView;

class frmDocument : public QWidget {
    Q_OBJECT

  public:
    // The view buttons: key, viewpoint description (the button's tag) and tool tip.
    static const std::vector<ViewButton>& ViewButtons() { return ChartViewButtons(); }

    frmDocument(ProgOptions& options, QWidget* parent = nullptr);
    ~frmDocument() override;

    QString VRDFile() const { return vrdFile_; }
    void SetVRDFile(const QString& path) { vrdFile_ = path; }
    QString DataFile() const { return dataFile_; }
    void SetDataFile(const QString& path) { dataFile_ = path; }
    // The world shown. Setting it clears the series selection and loads the world, or reloads it
    // when it is the one already shown.
    QString WRLFile() const;
    void SetWRLFile(const QString& path);

    // The window's position among the main window's chart windows, from 1.
    int Tag() const { return tag_; }
    void SetTag(int position) { tag_ = position; }

    // Fills the series selector and the legend panel from the world's comment block. A world
    // that cannot be read leaves "(all)" alone in the selector.
    void ReadWorldHeader(const QString& worldPath);

    void SetChartTitle(const QString& text);
    void SetXHeader(const QString& text);
    void SetYHeader(const QString& text);
    void SetZHeader(const QString& text);
    void ClearSeriesLists();
    void AddItemToCombo(const QString& seriesName);
    void AddItemToLegend(const QString& seriesName, int colour);
    void HideLegendWindow();
    void ShowLegendWindow();

    // Puts the picture of the viewer area, with the legend panel over it, on the clipboard, one
    // screen pixel to a picture pixel.
    void PasteMe();
    QImage ViewerAreaPicture();
    // Prints the window's picture under its caption, one page per copy, showing which page is
    // being printed; "Could not print" when that fails (frmDocumentPrint.cpp).
    bool PrintSelf(QPrinter& printer, int copies, UserPrompt& prompt);
    // The pages alone, for printing and for the print preview; `pageStarts` hears of each page
    // before it is drawn. False when the printer fails.
    bool PaintPages(QPrinter& printer, int copies, const std::function<void(int page)>& pageStarts);

    // Parts the main window and the tests reach.
    WorldView* Viewer() const { return viewer_; }
    QComboBox* SeriesList() const { return comboSeries_; }
    QWidget* LegendPanel() const { return legendPanel_; }
    LegendList* Legend() const { return legend_; }
    QToolBar* ViewToolBar() const { return toolbar_; }
    QToolButton* SlideLeftButton() const { return cmdSlideLeft_; }
    QToolButton* SlideRightButton() const { return cmdSlideRight_; }
    QWidget* Splitter() const { return picSplitter_; }

    // The outer size of the window (with its frame and caption) in twips; the layout rules are
    // written against it.
    QSize FormSizeTwips() const;

  signals:
    // The window is closing; the main window takes it off its list.
    void Closing(int position);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateToolBar();
    void CreateLegendPanel();
    void LayOutWindow();
    void SeriesPicked(int position);
    void SlideLegend(bool right);
    void SetLegendWidths(int panelTwips, std::optional<int> listTwips);

    ProgOptions& options_;
    QString vrdFile_;
    QString dataFile_;
    int tag_ = 0;

    QToolBar* toolbar_;
    QComboBox* comboSeries_;
    QToolButton* cmdSlideLeft_;
    QToolButton* cmdSlideRight_;
    WorldView* viewer_;
    QWidget* legendPanel_;
    QWidget* picSplitter_;
    LegendList* legend_;

    std::vector<WorldNode> switchNodes_;    // series switch cache: the node of series i + 1
    std::vector<WorldInput> switchInputs_;  // and its "whichChoice"
    bool legendShown_ = true;
    bool firstLayout_ = true;
    bool dragging_ = false;
    int legendWidth_ = 0;      // twips
    int legendListWidth_ = 0;  // twips
    int dragLeft_ = 0;         // twips, the panel's left edge while dragging
};

}  // namespace plotvane
