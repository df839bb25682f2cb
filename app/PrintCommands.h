// The main window's printing and picture commands: "Page Set&up...", "Print Pre&view...",
// "&Print..." and "Save P&icture As...". Holds the printer the user chose and the number of
// copies.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

#include "app/frmSavePicture.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace plotvane {

class frmDocument;
class frmMain;
struct ProgramContext;

class PrintCommands : public QObject {
    Q_OBJECT

  public:
    PrintCommands(frmMain& main, ProgramContext& context);
    ~PrintCommands() override;

    // Adds the four entries to `menu`, where they stand.
    void AddTo(QMenu& menu);
    // Page Setup and Print are off while the wizard is active; Print Preview and Save Picture
    // also while no chart window is open.
    void UpdateCommands(bool anyView, bool wizardActive);

    // The print dialog for the printer and the number of copies; false when cancelled.
    bool PageSetup();
    // Prints the active chart window, one page per copy. Without a printer to print on, Page
    // Setup comes first; cancelling it prints nothing.
    void Print();
    void PrintPreview();
    void SavePictureAs();

    // Writes a picture of `view`'s current view as PNG or JPEG (by the name's extension); a
    // message names the file when it cannot be written, and no part of it is left.
    bool WritePicture(frmDocument& view, const PictureChoice& choice);

    QPrinter& Printer();
    int Copies() const { return copies_; }

    // What shows the print dialog (the platform's by default); the tests answer it themselves.
    using PageSetupDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void SetPageSetupDialog(PageSetupDialog dialog) { pageSetupDialog_ = std::move(dialog); }
    // What asks for the picture's file and size (frmSavePicture by default); nothing when
    // cancelled.
    using PictureDialog = std::function<std::optional<PictureChoice>(
        const PictureChoice& preset, QSize viewSize, QWidget* parent)>;
    void SetPictureDialog(PictureDialog dialog) { pictureDialog_ = std::move(dialog); }

  private:
    frmDocument* ActiveView() const;
    bool PrinterReady();

    frmMain& main_;
    ProgramContext& context_;
    std::unique_ptr<QPrinter> printer_;  // made on first use
    int copies_ = 1;
    PageSetupDialog pageSetupDialog_;
    PictureDialog pictureDialog_;
    QAction* pageSetup_ = nullptr;
    QAction* preview_ = nullptr;
    QAction* print_ = nullptr;
    QAction* savePicture_ = nullptr;
};

}  // namespace plotvane
