/*
 * Builds the page setup, print preview, print and save picture actions on the main window and
 * carries them out on the active document view. One QPrinter, made on first use, and the copy
 * count accepted in page setup are shared by these commands. The printer's own copy count is set
 * back to 1 each time, and the count goes to the view. The page setup and picture dialogs are
 * reached through function members set in the constructor. A picture is drawn from the view,
 * encoded in memory and written atomically, and its folder is remembered in the settings store.
 */
#include "app/PrintCommands.h"

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/ChartPicture.h"
#include "app/PrintLayout.h"
#include "app/frmDocument.h"
#include "app/frmMain.h"
#include "base/AtomicFile.h"
#include "base/SettingsStore.h"
#include "base/UserPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// Where the last picture went, so that the next one starts there.
constexpr const char* kPictureSection = "Pictures";
constexpr const char* kPictureFolderKey = "Folder";

constexpr int kPngQuality = 80;  // light compression: chart pictures are mostly flat colour
constexpr int kJpegQuality = 90;
// Upper bound of the kept copy count; PageSetup holds it between 1 and this.
constexpr int kMostCopies = 32767;

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPageSetup"));
    dialog.setWindowTitle(QObject::tr("Page Setup"));
    // Selection, page range, current page and collate options are turned off.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    // Printing to a PDF file stays: on many systems it is the only printer there is.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The dialog chooses; printing is a command of its own.
    if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
            ok->setText(QObject::tr("OK"));
        }
    }
    // Wide enough to show the path of a PDF file.
    dialog.resize(std::max(dialog.sizeHint().width(), dialog.fontMetrics().averageCharWidth() * 72),
                  dialog.sizeHint().height());
    // True only when the dialog is accepted.
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PictureChoice> AskPicture(const PictureChoice& preset, QSize viewSize,
                                        UserPrompt& prompt, QWidget* parent) {
    frmSavePicture dialog(preset, viewSize, prompt, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}

QSize DevicePixels(const QWidget& widget) {
    // A picture at view size is measured in device pixels, so 800 by 600 at a ratio of 1.5 gives
    // 1200 by 900.
    const double ratio = widget.devicePixelRatioF();
    return {qRound(widget.width() * ratio), qRound(widget.height() * ratio)};
}

}  // namespace

PrintCommands::PrintCommands(frmMain& main, ProgramContext& context)
    : QObject(&main), main_(main), context_(context) {
    // Both dialogs are called through these members; the defaults open the real dialogs.
    pageSetupDialog_ = ShowPrintDialog;
    pictureDialog_ = [this](const PictureChoice& preset, QSize viewSize, QWidget* parent) {
        return AskPicture(preset, viewSize, context_.prompt, parent);
    };
}

PrintCommands::~PrintCommands() = default;

void PrintCommands::AddTo(QMenu& menu) {
    // Each action is parented to the main window, and its object name lets it be found by name.
    auto add = [this, &menu](const char* name, const QString& text, auto run) {
        auto* action = new QAction(text, &main_);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        menu.addAction(action);
        return action;
    };
    pageSetup_ = add("mnuPageSetup", tr("Page Set&up..."), [this] { PageSetup(); });
    preview_ = add("mnuPrintPreview", tr("Print Pre&view..."), [this] { PrintPreview(); });
    print_ = add("mnuPrint", tr("&Print..."), [this] { Print(); });
    print_->setShortcut(QKeySequence(tr("Ctrl+P")));
    savePicture_ = add("mnuSavePicture", tr("Save P&icture As..."), [this] { SavePictureAs(); });
}

void PrintCommands::UpdateCommands(bool anyView, bool wizardActive) {
    // Page setup and print need no open view to be enabled, and Print returns at once without one.
    // Preview and save picture need a view. While the wizard is active all four are disabled.
    pageSetup_->setEnabled(!wizardActive);
    print_->setEnabled(!wizardActive);
    preview_->setEnabled(anyView && !wizardActive);
    savePicture_->setEnabled(anyView && !wizardActive);
}

QPrinter& PrintCommands::Printer() {
    if (!printer_) {
        // The printer is made once and kept, so what page setup chose carries over to later prints
        // and previews.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(printlayout::kPrinterDpi);
    }
    return *printer_;
}

frmDocument* PrintCommands::ActiveView() const {
    if (main_.ViewCount() == 0) {
        return nullptr;
    }
    QMdiSubWindow* active = main_.WorkArea()->activeSubWindow();
    // A sub-window holding something other than a frmDocument gives null, as does having no active
    // one.
    return active != nullptr ? qobject_cast<frmDocument*>(active->widget()) : nullptr;
}

bool PrintCommands::PageSetup() {
    QPrinter& printer = Printer();
    // The kept count is put into the printer so that the dialog shows it.
    printer.setCopyCount(copies_);
    const bool accepted = pageSetupDialog_(printer, &main_);
    if (accepted) {
        // Cancelling leaves copies_ as it was; an accepted count is held to 1..32767.
        copies_ = std::clamp(printer.copyCount(), 1, kMostCopies);
    }
    // Each copy is printed as a page of its own: the printer must not repeat them.
    printer.setCopyCount(1);
    // The resolution is set again because the dialog may have changed it.
    printer.setResolution(printlayout::kPrinterDpi);
    return accepted;
}

bool PrintCommands::PrinterReady() {
    QPrinter& printer = Printer();
    // A PDF target is ready once it has a file name; a real printer must be valid and named.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return !printer.outputFileName().isEmpty();
    }
    return printer.isValid() && !printer.printerName().isEmpty();
}

void PrintCommands::Print() {
    frmDocument* view = ActiveView();
    // An unready printer brings up page setup first. No view, or cancelling that dialog, prints
    // nothing.
    if (view == nullptr || (!PrinterReady() && !PageSetup())) {
        return;
    }
    view->PrintSelf(Printer(), copies_, context_.prompt);
}

void PrintCommands::PrintPreview() {
    frmDocument* view = ActiveView();
    if (view == nullptr) {
        return;
    }
    QPrintPreviewDialog dialog(&Printer(), &main_);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog.setWindowTitle(tr("Print Preview"));
    if (const QScreen* screen = main_.screen()) {
        // Four fifths of the screen's available width and height.
        dialog.resize(screen->availableGeometry().size() * 4 / 5);
    }
    // The view is the connection's context, so painting stops being requested if the view is
    // destroyed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, view, [this, view](QPrinter* printer) {
        // Printing from here asks for the copies once more in the print dialog.
        int copies = copies_;
        // A count above 1 set in the preview's own print dialog replaces copies_ for this paint
        // only. It is moved back to 1 on the printer, as in PageSetup.
        if (printer->copyCount() > 1) {
            copies = printer->copyCount();
            printer->setCopyCount(1);
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool painted = view->PaintPages(*printer, copies, {});
        QApplication::restoreOverrideCursor();
        if (!painted) {
            context_.prompt.Notify("Could not print");
        }
    });
    dialog.exec();
}

void PrintCommands::SavePictureAs() {
    frmDocument* view = ActiveView();
    if (view == nullptr) {
        return;
    }
    // The last picture folder is used; the chart output folder replaces it when none is stored or
    // it is no longer a directory.
    std::string folder =
        context_.settings.Get(kAppName, kPictureSection, kPictureFolderKey, std::string());
    if (folder.empty() || !QFileInfo(QString::fromStdString(folder)).isDir()) {
        folder = context_.options.ChartOutputDirectory();
    }
    const QSize viewSize = DevicePixels(*view->Viewer());
    // The trimmed window title names the file; an untitled view gives "chart.png".
    QString name = view->windowTitle().trimmed();
    if (name.isEmpty()) {
        name = QStringLiteral("chart");
    }
    PictureChoice choice{QDir(QString::fromStdString(folder)).filePath(name + ".png"), true,
                         viewSize};
    // A picture that cannot be written brings the dialog back with what was typed.
    for (;;) {
        const std::optional<PictureChoice> picked = pictureDialog_(choice, viewSize, &main_);
        if (!picked) {
            return;
        }
        choice = *picked;
        if (WritePicture(*view, choice)) {
            // The folder is stored only after a picture was written.
            context_.settings.Set(kAppName, kPictureSection, kPictureFolderKey,
                                  QFileInfo(choice.path).absolutePath().toStdString());
            return;
        }
    }
}

bool PrintCommands::WritePicture(frmDocument& view, const PictureChoice& choice) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With the view-size choice the size is read from the view again at writing time.
    const QSize size = choice.viewSize ? DevicePixels(*view.Viewer()) : choice.size;
    const QImage picture = DrawView(*view.Viewer(), size);
    // JPEG only when IsJpegName accepts the path; any other name is written as PNG.
    const bool jpeg = frmSavePicture::IsJpegName(choice.path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding goes into memory first, so a failed draw or encode never touches the file, and the
    // bytes can then be written atomically.
    buffer.open(QIODevice::WriteOnly);
    std::string error;
    bool written = false;
    // Draw, encode and write are tried in that order, and the first failure's text goes into the
    // message.
    if (picture.isNull()) {
        error = "The picture could not be drawn.";
    } else if (!picture.save(&buffer, jpeg ? "JPEG" : "PNG", jpeg ? kJpegQuality : kPngQuality)) {
        error = "The picture could not be encoded.";
    } else {
        written = WriteFileAtomically(choice.path.toStdString(),
                                      std::string_view(bytes.constData(), bytes.size()), error);
    }
    // The wait cursor is restored before any message is shown.
    QApplication::restoreOverrideCursor();
    if (!written) {
        context_.prompt.Notify(
            "Could not save the picture " + choice.path.toStdString() + ".\n" + error,
            MsgIcon::Exclamation);
    }
    // False makes SavePictureAs show the dialog again with the same choice.
    return written;
}

}  // namespace plotvane
