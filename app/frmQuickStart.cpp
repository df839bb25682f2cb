/*
 * Builds a dialog that shows a Markdown guide in a read-only browser above one default "Continue"
 * button, which accepts the dialog. The one-argument constructor looks the guide up through
 * FindDataFile and hands the result to the path constructor. The path constructor lays out the
 * widgets, sizes and centres the window, and only then reads the file. A guide that cannot be
 * opened is reported through the prompt and still leaves a complete, empty window.
 */
#include "app/frmQuickStart.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/DataFiles.h"
#include "app/UserPrompt.h"

namespace plotvane {

namespace {

constexpr const char* kGuide = "QuickStart.md";

}  // namespace

frmQuickStart::frmQuickStart(UserPrompt& prompt, QWidget* parent)
    : frmQuickStart(prompt, FindDataFile(QString::fromUtf8(kGuide)), parent) {}

frmQuickStart::frmQuickStart(UserPrompt& prompt, const QString& guidePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmQuickStart"));
    setWindowTitle(tr("Plotvane Quick Start"));
    guide_ = new QTextBrowser(this);
    guide_->setObjectName(QStringLiteral("rtfGuide"));
    guide_->setAccessibleName(tr("Quick Start guide"));
    guide_->setOpenExternalLinks(true);
    auto* proceed = new QPushButton(tr("Continue"), this);
    proceed->setObjectName(QStringLiteral("cmdContinue"));
    proceed->setDefault(true);
    connect(proceed, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(proceed);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(guide_, 1);
    layout->addLayout(buttons);

    const QFontMetrics metrics(font());
    // The size is in font units so the window follows the font: 90 widths of 'x' by 32 line
    // heights. With a 7-pixel 'x' and 16-pixel lines, that is 630 by 512 pixels.
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 90, metrics.lineSpacing() * 32);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The window is centred on the primary screen's available area; with no primary screen it
        // keeps its default place.
        move(screen->availableGeometry().center() - rect().center());
    }

    // An empty path falls back to the bare guide name, which QFile resolves against the current
    // directory.
    QFile file(guidePath.isEmpty() ? QString::fromUtf8(kGuide) : guidePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        prompt.ShowMessage(
            "Could not load the Quick Start guide : " + file.errorString().toStdString(), kAppTitle,
            MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    // Searching the guide's own folder lets relative image links in the Markdown resolve beside
    // the file.
    guide_->setSearchPaths({QFileInfo(file).absolutePath()});
    guide_->setMarkdown(QString::fromUtf8(file.readAll()));
}

}  // namespace plotvane
