/*
 * This step's page sets the data file's format: delimited or fixed width, the first and last
 * heading rows, the start row and splitting, above a view of the file's lines. The constructor
 * builds three frames and the view into one grid, and Show copies Chart().import and the flow's
 * import pipeline into the widgets. Row number boxes do not edit the settings themselves. Each
 * key, step and loss of focus is handed to the pipeline's row box logic, and ShowRowBoxes then
 * rewrites all three boxes and passes the heading range and start row to the view.
 */
#include "app/wizard/FormatPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/wizard/RowNumberBox.h"
#include "app/wizard/WizardWidgets.h"
#include "controls/ControlFactory.h"
#include "controls/datafileview/Tessaro.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

FormatPage::FormatPage(WizardFlow& flow, ProgramContext& program, QWidget* parent)
    : WizardPage(flow, parent), program_(program) {
    QWidget* format = BuildFormat();
    QWidget* headings = nullptr;
    QWidget* import = nullptr;
    // BuildRows returns its two frames through the reference parameters, so that they can be
    // placed in separate grid cells.
    BuildRows(headings, import);

    // The view comes from the control factory by program id, and qobject_cast gives null if the
    // object is not a Tessaro.
    txtFile_ = qobject_cast<Tessaro*>(CreateControl(QString::fromLatin1(kTessaroProgId), this));
    Name(txtFile_, QStringLiteral("txtFile"), tr("Data file lines"));
    txtFile_->setFocusPolicy(Qt::StrongFocus);
    txtFile_->setMinimumHeight(64);
    // The view takes the height left; what it would like is no reason for the page to scroll.
    txtFile_->setSizePolicy(txtFile_->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    NameScrollBars(*txtFile_, tr("Scroll across the data file lines"),
                   tr("Scroll down the data file lines"));

    lblFound_ = new QLabel(this);
    // A screen reader reads its text.
    lblFound_->setObjectName(QStringLiteral("lblFound"));
    lblFound_->setTextFormat(Qt::PlainText);
    lblFound_->setWordWrap(true);
    lblFound_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // What was found, beside the key to the colours of the lines below.
    auto* aboveFile = new QHBoxLayout;
    aboveFile->setSpacing(12);
    aboveFile->addWidget(lblFound_, 1);
    aboveFile->addLayout(BuildKey());
    aboveFile->setAlignment(Qt::AlignBottom);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(4);
    // The format frame spans rows 0 and 1 of column 0, while heading rows and data import stack in
    // column 1. The found text and the key take row 2 across both columns, and the view fills row
    // 3, the only stretching row. The columns share the width 3 to 2.
    layout->addWidget(format, 0, 0, 2, 1);
    layout->addWidget(headings, 0, 1);
    layout->addWidget(import, 1, 1);
    layout->addLayout(aboveFile, 2, 0, 1, 2);
    layout->addWidget(txtFile_, 3, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
}

QWidget* FormatPage::BuildFormat() {
    auto* format = new QGroupBox(tr(" Data file format "), this);
    format->setObjectName(QStringLiteral("fraFormat"));
    auto* layout = new QGridLayout(format);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setVerticalSpacing(2);
    layout->addWidget(NewLabel(tr("Select the file format that best describes your data:"), format),
                      0, 0, 1, 2);
    optDelimited_ = new QRadioButton(tr("&Delimited"), format);
    Name(optDelimited_, QStringLiteral("optDelimited"), tr("Delimited"));
    optFixedWidth_ = new QRadioButton(tr("Fixed &width"), format);
    Name(optFixedWidth_, QStringLiteral("optFixedWidth"), tr("Fixed width"));
    auto* delimitedText =
        NewLabel(tr("- Characters such as commas or tabs separate each field."), format);
    auto* fixedText =
        NewLabel(tr("- Fields are aligned in columns with spaces between each field."), format);
    delimitedText->setWordWrap(true);
    fixedText->setWordWrap(true);
    layout->addWidget(optDelimited_, 1, 0, Qt::AlignTop);
    layout->addWidget(delimitedText, 1, 1);
    layout->addWidget(optFixedWidth_, 2, 0, Qt::AlignTop);
    layout->addWidget(fixedText, 2, 1);
    layout->setColumnStretch(1, 1);
    for (QRadioButton* option : {optDelimited_, optFixedWidth_}) {
        // Both buttons share one handler, which reads optDelimited_ after the click; only the
        // settings change and nothing is redrawn.
        connect(option, &QRadioButton::clicked, this, [this] {
            Chart().import.layout =
                optDelimited_->isChecked() ? FileLayout::Delimited : FileLayout::FixedWidth;
        });
    }
    return format;
}

void FormatPage::BuildRows(QWidget*& headings, QWidget*& import) {
    auto* headingFrame = new QGroupBox(tr("Heading Rows"), this);
    auto* headingRows = new QVBoxLayout(headingFrame);
    headingRows->setContentsMargins(8, 4, 8, 4);
    headingRows->setSpacing(2);
    auto* headingLayout = new QHBoxLayout;
    headingRows->addLayout(headingLayout);
    chkEveryColumn_ = new QCheckBox(tr("Headings name &every column"), headingFrame);
    Name(chkEveryColumn_, QStringLiteral("chkHeadingsNameEveryColumn"),
         tr("Headings name every column"));
    chkEveryColumn_->setToolTip(
        tr("The first heading names the first column of numbers, not the row names"));
    headingRows->addWidget(chkEveryColumn_);
    // Unlike split data, this option goes through the pipeline, and Show reads it back from the
    // pipeline rather than from the settings.
    connect(chkEveryColumn_, &QCheckBox::clicked, this,
            [this](bool on) { flow_.Import().SetHeadingsNameEveryColumn(on); });
    auto* importFrame = new QGroupBox(tr(" Data import "), this);
    auto* importLayout = new QGridLayout(importFrame);
    importLayout->setContentsMargins(8, 4, 8, 4);
    importLayout->setVerticalSpacing(2);
    const std::array<QString, 3> captions{tr("&First :"), tr("&Last :"), tr("Start at row:")};
    const std::array<QString, 3> names{tr("First heading row"), tr("Last heading row"),
                                       tr("Start at row")};
    // Box b is taken as RowBox b. Boxes 0 and 1, the first and last heading rows, sit side by side
    // in the heading frame, and box 2, the start row, sits in the import frame.
    for (int b = 0; b < 3; ++b) {
        const auto i = static_cast<std::size_t>(b);
        QWidget* frame = b < 2 ? static_cast<QWidget*>(headingFrame) : importFrame;
        auto* box = new RowNumberBox(frame);
        Name(box, QStringLiteral("txtRow%1").arg(b), names[i]);
        auto* label = NewLabel(captions[i], frame);
        label->setBuddy(box);
        if (b < 2) {
            headingLayout->addWidget(label);
            headingLayout->addWidget(box);
        } else {
            importLayout->addWidget(label, 0, 0);
            importLayout->addWidget(box, 0, 1);
        }
        rowBox_[i] = box;
        // b is captured by value, so each handler knows which box raised the key, the step or the
        // loss of focus.
        connect(box, &RowNumberBox::keyTyped, this,
                [this, b](char32_t key, bool selected) { OnRowKey(b, key, selected); });
        connect(box, &RowNumberBox::stepped, this, [this, b](int steps) { OnRowStep(b, steps); });
        connect(box, &RowNumberBox::left, this, [this, b] { OnRowLeft(b); });
    }
    headingLayout->addStretch(1);
    chkSplitData_ = new QCheckBox(tr("Split data file"), importFrame);
    Name(chkSplitData_, QStringLiteral("chkSplitData"), tr("Split data file"));
    importLayout->addWidget(chkSplitData_, 1, 0, 1, 2);
    importLayout->setColumnStretch(2, 1);
    // The value is stored straight into the settings with no refresh.
    connect(chkSplitData_, &QCheckBox::clicked, this,
            [this](bool on) { Chart().import.splitData = on; });
    headings = headingFrame;
    import = importFrame;
}

// The colours of the lines in the data file view.
QLayout* FormatPage::BuildKey() {
    auto* key = new QHBoxLayout;
    key->setSpacing(12);
    // Red marks headings, grey marks skipped lines and black marks data; each label is bold text
    // in its colour.
    const std::array<std::pair<QString, QColor>, 3> roles{
        std::pair{tr("Heading"), QColor(Qt::red)}, std::pair{tr("Skipped"), QColor(175, 175, 175)},
        std::pair{tr("Data"), QColor(Qt::black)}};
    for (const auto& [text, colour] : roles) {
        auto* label = NewLabel(text, this);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        key->addWidget(label);
    }
    return key;
}

void FormatPage::Show(int /*step*/) {
    const ImportSettings& import = Chart().import;
    optDelimited_->setChecked(import.Delimited());
    // Both buttons are set from one test, so exactly one of them is checked.
    optFixedWidth_->setChecked(!import.Delimited());
    chkSplitData_->setChecked(import.splitData);
    chkEveryColumn_->setChecked(flow_.Import().HeadingsNameEveryColumn());
    lblFound_->setText(Text(flow_.Import().FoundText()));
    ShowRowBoxes();
    // The view text is set only when it differs, so an unchanged file view is not reset.
    const QString text = Text(flow_.Import().DataFileViewText());
    if (txtFile_->Text() != text) {
        txtFile_->SetText(text);
    }
}

void FormatPage::ShowRowBoxes() {
    const ImportSettings& import = Chart().import;
    for (int b = 0; b < 3; ++b) {
        RowNumberBox* box = rowBox_[static_cast<std::size_t>(b)];
        // Signals from the box are held back while its text is rewritten, so redrawing does not
        // feed into OnRowKey, OnRowStep or OnRowLeft.
        const QSignalBlocker hold(box);
        box->SetRowText(Text(flow_.Import().RowBoxes().Text(import, static_cast<RowBox>(b))));
    }
    // The view gets the heading range and the start row after every row box update, so it follows
    // the boxes.
    txtFile_->SetImportDelimiters(import.headingFirst, import.headingLast, import.startRow);
}

void FormatPage::OnRowKey(int box, char32_t key, bool selected) {
    // The key, whether the box's text was selected, and program_.prompt all go to the pipeline
    // with the settings, and all three boxes are then redrawn from them.
    flow_.Import().RowBoxes().TypeKey(Chart().import, static_cast<RowBox>(box), key, selected,
                                      program_.prompt);
    ShowRowBoxes();
}

void FormatPage::OnRowStep(int box, int steps) {
    ImportSettings& import = Chart().import;
    const auto which = static_cast<RowBox>(box);
    // The new value is the current one plus the steps, so a start row of 5 stepped by -2 asks for
    // 3. A true result takes the full refresh and returns, since Show(1) already redraws the row
    // boxes.
    if (SpinRowBox(import, which, RowValue(import, which) + steps)) {
        // The start row went down: the view shows the file's first lines again.
        flow_.Import().RefreshDataFileView();
        Show(1);
        return;
    }
    ShowRowBoxes();
}

void FormatPage::OnRowLeft(int box) {
    // Leaving a box is handed to the pipeline with the settings, and all boxes are then redrawn.
    flow_.Import().RowBoxes().Leave(Chart().import, static_cast<RowBox>(box));
    ShowRowBoxes();
}

}  // namespace plotvane
