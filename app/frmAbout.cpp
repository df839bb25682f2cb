/*
 * The About dialog shows the icon, name, version and maker. Its System Info button builds a fresh
 * text report with SystemInformation on each click and shows it modally in frmSystemInfo, a
 * read-only view whose Copy button puts the text on the clipboard. The report lists versions of
 * the program, Qt and Coin, the OpenGL driver found through a throwaway context on an offscreen
 * surface, the operating system, the dialog's screen and the settings file path.
 */
#include "app/frmAbout.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>

#include <Inventor/SoDB.h>

#include "base/Version.h"

namespace plotvane {

namespace {

QString FromView(std::string_view text) {
    // Takes the explicit length, so a view that is not NUL-terminated converts correctly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The OpenGL the viewer gets: vendor, renderer and version of a context like the view's.
QStringList OpenGLLines() {
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    // The surface is created before the checks, and any failure (no context, no valid surface,
    // cannot make current) gives the single line "OpenGL: unavailable".
    if (!context.create() || !surface.isValid() || !context.makeCurrent(&surface)) {
        return {QStringLiteral("OpenGL: unavailable")};
    }
    QOpenGLFunctions* gl = context.functions();
    auto text = [gl](GLenum name) {
        // glGetString can return null, which becomes "unknown" rather than a crash in fromLatin1.
        const auto* value = reinterpret_cast<const char*>(gl->glGetString(name));
        return value != nullptr ? QString::fromLatin1(value) : QStringLiteral("unknown");
    };
    QStringList lines = {QStringLiteral("OpenGL vendor: ") + text(GL_VENDOR),
                         QStringLiteral("OpenGL renderer: ") + text(GL_RENDERER),
                         QStringLiteral("OpenGL version: ") + text(GL_VERSION)};
    // Releases the context before it and the surface are destroyed at the end of the function.
    context.doneCurrent();
    return lines;
}

}  // namespace

QString frmAbout::VersionText() {
    return QStringLiteral("Version ") + FromView(kProgramVersion);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Plotvane"));
    // Removes the "?" context help button from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* picture = new QLabel(this);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/plotvane.png")).pixmap(64, 64));
    picture->setAccessibleName(tr("Plotvane"));
    auto* title = new QLabel(QStringLiteral("Plotvane (tm)"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    // One and a half times the label's own font, so it follows the user's font size.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel(VersionText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* company = new QLabel(FromView(kProgramMaker), this);
    company->setObjectName(QStringLiteral("lblCompany"));
    auto* legal = new QLabel(QStringLiteral("Copyright \u00A9 ") + FromView(kProgramMaker) +
                                 QStringLiteral(". All rights reserved."),
                             this);
    legal->setObjectName(QStringLiteral("lblDisclaimer"));
    legal->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QPushButton* info = buttons->addButton(tr("&System Info..."), QDialogButtonBox::ActionRole);
    info->setObjectName(QStringLiteral("cmdSysInfo"));
    info->setAccessibleDescription(tr("What a bug report needs to know about this computer"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The report is built on each click, so the OpenGL probe runs only when asked for; exec blocks
    // until the report window closes.
    connect(info, &QPushButton::clicked, this, [this] {
        frmSystemInfo window(SystemInformation(this), this);
        window.exec();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(company, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(16);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(legal);
    layout->addStretch(1);
    layout->addWidget(buttons);
    layout->setSpacing(10);
    layout->setContentsMargins(18, 18, 18, 14);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString SystemInformation(QWidget* about) {
    QStringList lines;
    lines << QStringLiteral("Plotvane: ") + FromView(kProgramVersion);
    lines << QStringLiteral("Qt: ") + QString::fromLatin1(qVersion()) +
                 QStringLiteral(" (platform ") + QGuiApplication::platformName() + QLatin1Char(')');
    lines << QStringLiteral("Coin: ") + QString::fromLatin1(SoDB::getVersion());
    lines << OpenGLLines();
    lines << QStringLiteral("Operating system: ") + QSysInfo::prettyProductName() +
                 QStringLiteral(" (kernel ") + QSysInfo::kernelVersion() + QLatin1Char(' ') +
                 QSysInfo::currentCpuArchitecture() + QLatin1Char(')');
    // With no widget given, the primary screen is used; a null screen drops the screen line
    // entirely.
    const QScreen* screen = about != nullptr ? about->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // A 1920 × 1080 screen at device pixel ratio 1.25 gives "Screen: 1920 x 1080, scale 125
        // %".
        lines << QStringLiteral("Screen: %1 x %2, scale %3 %")
                     .arg(screen->size().width())
                     .arg(screen->size().height())
                     .arg(qRound(screen->devicePixelRatio() * 100));
    }
    lines << QStringLiteral("Settings file: ") +
                 QSettings(QStringLiteral("Plotvane"), QStringLiteral("Plotvane")).fileName();
    return lines.join(QLatin1Char('\n'));
}

frmSystemInfo::frmSystemInfo(const QString& report, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSystemInfo"));
    setWindowTitle(tr("System Information"));
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("txtReport"));
    report_->setAccessibleName(tr("System information"));
    report_->setReadOnly(true);
    // An empty report shows a fixed notice instead, and Copy is disabled below so that notice is
    // never copied.
    report_->setPlainText(report.isEmpty()
                              ? QStringLiteral("System Information Is Unavailable At This Time")
                              : report);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    copy->setEnabled(!report.isEmpty());
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(report_->toPlainText()); });
    // The Close button has the reject role, so it closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report_);
    layout->addWidget(buttons);
    const QFontMetrics metrics(report_->font());
    // Opens about 90 characters wide and 16 lines tall, measured in the report's own font.
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 90, metrics.lineSpacing() * 16);
}

}  // namespace plotvane
