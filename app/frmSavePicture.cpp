/*
 * Collects a picture's file path and pixel size. The constructor fills a name box, a
 * view-size/other-size radio pair and two spin boxes from a PictureChoice preset, and remembers
 * the preset's folder. UpdateButtons enables Save only for a non-blank name, and the spin boxes
 * only with "Other size". CompletePath turns typed text into an absolute, cleaned path with a
 * default ".png"; Choice, Browse and accept all go through it. accept refuses names that are not
 * PNG or JPEG, and asks before replacing an existing file unless Browse already confirmed that
 * same path.
 */
#include "app/frmSavePicture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "base/UserPrompt.h"

namespace plotvane {

namespace {

const QString kPngFilter = QStringLiteral("PNG pictures (*.png)");
const QString kJpegFilter = QStringLiteral("JPEG pictures (*.jpg *.jpeg)");

// The suffix is what follows the last dot, lower-cased: "Plot.v2.JPG" gives "jpg", and a name with
// no dot gives an empty string.
QString Suffix(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

}  // namespace

bool frmSavePicture::IsPictureName(const QString& path) {
    const QString suffix = Suffix(path);
    return suffix == QLatin1String("png") || IsJpegName(path);
}

bool frmSavePicture::IsJpegName(const QString& path) {
    const QString suffix = Suffix(path);
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

// folder_ starts as the preset path's folder; relative names typed later are completed against it
// until Browse replaces it.
frmSavePicture::frmSavePicture(const PictureChoice& preset, QSize viewSize, UserPrompt& prompt,
                               QWidget* parent)
    : QDialog(parent), prompt_(prompt), folder_(QFileInfo(preset.path).absolutePath()) {
    setObjectName(QStringLiteral("frmSavePicture"));
    setWindowTitle(tr("Save Picture As"));
    setAccessibleName(windowTitle());

    txtFileName_ = new QLineEdit(preset.path, this);
    txtFileName_->setObjectName(QStringLiteral("txtFileName"));
    txtFileName_->setAccessibleName(tr("File name"));
    txtFileName_->setMinimumWidth(txtFileName_->fontMetrics().averageCharWidth() * 48);
    auto* fileLabel = new QLabel(tr("File &name:"), this);
    fileLabel->setBuddy(txtFileName_);
    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &frmSavePicture::Browse);

    auto* size = new QGroupBox(tr("Size"), this);
    optViewSize_ = new QRadioButton(
        tr("Size of the &view (%1 × %2 pixels)").arg(viewSize.width()).arg(viewSize.height()),
        size);
    optViewSize_->setObjectName(QStringLiteral("optViewSize"));
    optOtherSize_ = new QRadioButton(tr("&Other size:"), size);
    optOtherSize_->setObjectName(QStringLiteral("optOtherSize"));
    // A default QSize is invalid (-1 by -1), so a preset without a size starts the boxes at the
    // view's size.
    const QSize other = preset.size.isValid() ? preset.size : viewSize;
    auto makeSide = [size](const char* name, const QString& accessibleName, int value) {
        auto* box = new QSpinBox(size);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(accessibleName);
        // Values are clamped to 1..kMaxSide: a preset 10000 pixels wide shows as 8192, and Choice
        // then reports 8192.
        box->setRange(1, kMaxSide);
        box->setValue(value);
        box->setSuffix(tr(" px"));
        return box;
    };
    spnWidth_ = makeSide("spnWidth", tr("Width in pixels"), other.width());
    spnHeight_ = makeSide("spnHeight", tr("Height in pixels"), other.height());
    auto* widthLabel = new QLabel(tr("W&idth:"), size);
    widthLabel->setBuddy(spnWidth_);
    auto* heightLabel = new QLabel(tr("&Height:"), size);
    heightLabel->setBuddy(spnHeight_);
    (preset.viewSize ? optViewSize_ : optOtherSize_)->setChecked(true);

    auto* sizeLayout = new QGridLayout(size);
    sizeLayout->addWidget(optViewSize_, 0, 0, 1, 5);
    sizeLayout->addWidget(optOtherSize_, 1, 0);
    sizeLayout->addWidget(widthLabel, 1, 1);
    sizeLayout->addWidget(spnWidth_, 1, 2);
    sizeLayout->addWidget(heightLabel, 1, 3);
    sizeLayout->addWidget(spnHeight_, 1, 4);
    // The empty sixth column takes any extra width, so the size controls stay packed to the left.
    sizeLayout->setColumnStretch(5, 1);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons_->setAccessibleName(tr("Save or cancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &frmSavePicture::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &frmSavePicture::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(fileLabel, 0, 0);
    layout->addWidget(txtFileName_, 0, 1);
    layout->addWidget(browse, 0, 2);
    layout->addWidget(size, 1, 0, 1, 3);
    layout->addWidget(buttons_, 2, 0, 1, 3);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtFileName_, &QLineEdit::textChanged, this, &frmSavePicture::UpdateButtons);
    connect(optOtherSize_, &QRadioButton::toggled, this, &frmSavePicture::UpdateButtons);
    // Watching one radio button is enough because the two are auto-exclusive siblings, so either
    // change toggles it. This first call matches the initial state to the preset.
    UpdateButtons();
}

void frmSavePicture::UpdateButtons() {
    buttons_->button(QDialogButtonBox::Save)->setEnabled(!txtFileName_->text().trimmed().isEmpty());
    spnWidth_->setEnabled(optOtherSize_->isChecked());
    spnHeight_->setEnabled(optOtherSize_->isChecked());
}

QString frmSavePicture::CompletePath(const QString& typed) const {
    QString path = typed.trimmed();
    // The name is trimmed, placed in folder_ when relative, and given ".png" when it has no
    // extension. With folder_ "/home/u/pics", " chart " becomes "/home/u/pics/chart.png", and
    // "../a.jpg" becomes "/home/u/a.jpg" after cleanPath.
    if (QFileInfo(path).isRelative()) {
        path = QDir(folder_).filePath(path);
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
    }
    return QDir::cleanPath(path);
}

PictureChoice frmSavePicture::Choice() const {
    // The spin box values are reported even when the view size is chosen; viewSize tells the
    // caller which one applies.
    return {CompletePath(txtFileName_->text()), optViewSize_->isChecked(),
            QSize(spnWidth_->value(), spnHeight_->value())};
}

void frmSavePicture::Browse() {
    QFileDialog dialog(this, tr("Save Picture As"), CompletePath(txtFileName_->text()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kPngFilter, kJpegFilter});
    // The starting filter follows the current name's extension; a name without one starts as PNG.
    const bool jpeg = IsJpegName(txtFileName_->text());
    dialog.selectNameFilter(jpeg ? kJpegFilter : kPngFilter);
    dialog.setDefaultSuffix(jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
    // Switching filters changes the suffix the file dialog appends to a name typed without one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == kJpegFilter ? QStringLiteral("jpg")
                                                      : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The returned path is remembered so accept does not ask again about replacing it. Its folder
    // becomes the base for names typed afterwards.
    confirmed_ = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(confirmed_).absolutePath();
    txtFileName_->setText(confirmed_);
}

void frmSavePicture::accept() {
    const QString path = CompletePath(txtFileName_->text());
    // A blank box is ignored, since CompletePath would otherwise build a name from the folder
    // alone.
    if (txtFileName_->text().trimmed().isEmpty()) {
        return;
    }
    // The check runs on the completed path, so "chart" passes as "chart.png" while "chart.gif" is
    // refused.
    if (!IsPictureName(path)) {
        prompt_.Notify("Pictures are saved as PNG (.png) or JPEG (.jpg, .jpeg) files: " +
                           QFileInfo(path).fileName().toStdString(),
                       MsgIcon::Exclamation);
        txtFileName_->setFocus();
        return;
    }
    // The question is skipped only when the path equals exactly the one Browse confirmed; editing
    // the name afterwards brings it back.
    if (path != confirmed_ && QFileInfo::exists(path) &&
        !prompt_.AskYesNo(path.toStdString() + " already exists.\nDo you want to replace it?",
                          MsgIcon::Exclamation)) {
        txtFileName_->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace plotvane
