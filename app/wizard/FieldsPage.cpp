/*
 * One page holds two stacked panels: the column-break editor for step 2, and the delimiter options
 * with a parsed preview for step 3. Both panels are built once in the constructor. Show picks the
 * panel for the step and refreshes both from the chart's import settings and the flow's import
 * pipeline. User edits go straight into Chart().import. Delimiter edits then reload the delimiter
 * preview and redraw the panel, while column-break edits only copy the control's breaks back into
 * the settings.
 */
#include "app/wizard/FieldsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/wizard/DataGridView.h"
#include "app/wizard/WizardWidgets.h"
#include "controls/ControlFactory.h"
#include "controls/columnbreaks/AllignText.h"

namespace plotvane {

namespace {

// The text qualifier list's entries, in the order of TextQualifier.
TextQualifier QualifierAt(int index) {
    // Combo indexes 0, 1 and 2 map to the first three TextQualifier values, and anything outside
    // is clamped, so 5 becomes 2 and -1 becomes 0.
    return static_cast<TextQualifier>(std::clamp(index, 0, 2));
}

// The column breaks the control shows, left to right.
std::vector<int> ShownBreaks(const AllignText& control) {
    // Dividers are numbered from 1 to NumColumnDividers(), so a control with no dividers gives an
    // empty vector, which compares equal to a settings list with no breaks.
    std::vector<int> breaks;
    for (int i = 1; i <= control.NumColumnDividers(); ++i) {
        breaks.push_back(control.ColumnDivider(i));
    }
    return breaks;
}

}  // namespace

FieldsPage::FieldsPage(WizardFlow& flow, QWidget* parent)
    : WizardPage(flow, parent), steps_(new QStackedWidget(this)) {
    // The order of these calls fixes the stack indexes Show relies on: 0 is the column breaks
    // panel and 1 the delimiters panel.
    steps_->addWidget(BuildColumnBreaks());
    steps_->addWidget(BuildDelimiters());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(steps_);
}

QWidget* FieldsPage::BuildColumnBreaks() {
    auto* panel = new QWidget(steps_);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The control comes from the factory by its program id, and qobject_cast yields null if the
    // created object is not an AllignText.
    txtFixedWidth_ =
        qobject_cast<AllignText*>(CreateControl(QString::fromLatin1(kAllignTextProgId), panel));
    Name(txtFixedWidth_, QStringLiteral("txtFixedWidth"), tr("Column breaks"));
    txtFixedWidth_->setFocusPolicy(Qt::StrongFocus);
    NameScrollBars(*txtFixedWidth_, tr("Scroll across the column breaks"),
                   tr("Scroll down the column breaks"));
    layout->addWidget(txtFixedWidth_, 1);
    for (const QString& text : {tr("Vertical lines signify a column break"),
                                tr("To CREATE a break line, click at the desired position"),
                                tr("To DELETE a break line, double click on the line break")}) {
        layout->addWidget(NewLabel(text, panel));
    }
    // Adding or removing a divider both copy the whole set of dividers back into the settings,
    // rather than applying the single change.
    connect(txtFixedWidth_, &AllignText::DividerAdded, this, &FieldsPage::OnBreaksChanged);
    connect(txtFixedWidth_, &AllignText::DividerRemoved, this, &FieldsPage::OnBreaksChanged);
    return panel;
}

QWidget* FieldsPage::BuildDelimiters() {
    auto* panel = new QWidget(steps_);

    auto* delimiters = new QGroupBox(tr("Delimiters"), panel);
    auto* grid = new QGridLayout(delimiters);
    grid->setVerticalSpacing(2);
    const std::array<QString, 5> captions{tr("&Comma"), tr("Se&micolon"), tr("&Tab"), tr("&Space"),
                                          tr("&Other:")};
    const std::array<QString, 5> names{tr("Comma"), tr("Semicolon"), tr("Tab"), tr("Space"),
                                       tr("Other delimiter")};
    // Box d is taken as Delimiter d, so the captions keep the enum's order. The first four go to
    // grid cells (d / 3, d % 3): Comma (0,0), Semicolon (0,1), Tab (0,2) and Space (1,0). Other, d
    // = 4, is wired separately below and shares row 1 with its text box.
    for (int d = 0; d < 5; ++d) {
        const auto i = static_cast<std::size_t>(d);
        auto* check = new QCheckBox(captions[i], delimiters);
        Name(check, QStringLiteral("chkDelimiter%1").arg(d), names[i]);
        chkDelimiter_[i] = check;
        if (d < 4) {
            grid->addWidget(check, d / 3, d % 3);
            connect(check, &QCheckBox::clicked, this, [this, d](bool on) {
                Chart().import.delimiters.Set(static_cast<Delimiter>(d), on);
                OnDelimiterChanged();
            });
        }
    }
    // Other is not set straight into the delimiter set: OnOtherTicked hands the tick to the flow
    // so that the character box can then take focus.
    connect(chkDelimiter_[4], &QCheckBox::clicked, this, &FieldsPage::OnOtherTicked);
    txtOther_ = new QLineEdit(delimiters);
    Name(txtOther_, QStringLiteral("txtOther"), tr("Other delimiter character"));
    // The box takes one character at most, and its width fits two wide letters plus 12 pixels.
    txtOther_->setMaxLength(1);
    txtOther_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    SelectAllOnFocus(txtOther_);
    auto* otherRow = new QHBoxLayout;
    otherRow->addWidget(chkDelimiter_[4]);
    otherRow->addWidget(txtOther_);
    otherRow->addStretch(1);
    grid->addLayout(otherRow, 1, 1, 1, 2);
    // The typed character replaces the whole other-delimiter string, so an emptied box stores an
    // empty string before the preview reloads.
    connect(txtOther_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Chart().import.otherDelimiter = text.toStdString();
        OnDelimiterChanged();
    });

    auto* options = new QVBoxLayout;
    chkConsecutive_ = new QCheckBox(tr("T&reat consecutive delimiters as one."), panel);
    Name(chkConsecutive_, QStringLiteral("chkConsecutive"),
         tr("Treat consecutive delimiters as one"));
    connect(chkConsecutive_, &QCheckBox::clicked, this, [this](bool on) {
        Chart().import.consecutiveDelimiters = on;
        OnDelimiterChanged();
    });
    cboQualifier_ = new QComboBox(panel);
    Name(cboQualifier_, QStringLiteral("cboQualifier"), tr("Text qualifier"));
    cboQualifier_->addItems({tr("{none}"), QStringLiteral("'"), QStringLiteral("\"")});
    // activated is raised only by user choice, not by setCurrentIndex, so ShowDelimiters setting
    // the index does not call back here.
    connect(cboQualifier_, &QComboBox::activated, this, [this](int index) {
        Chart().import.qualifier = QualifierAt(index);
        OnDelimiterChanged();
    });
    auto* qualifierLabel = NewLabel(tr("Text &Qualifier:"), panel);
    qualifierLabel->setBuddy(cboQualifier_);
    auto* qualifierRow = new QHBoxLayout;
    qualifierRow->addWidget(qualifierLabel);
    qualifierRow->addWidget(cboQualifier_);
    qualifierRow->addStretch(1);
    options->addWidget(chkConsecutive_);
    options->addLayout(qualifierRow);
    options->addStretch(1);

    auto* preview = new QGroupBox(tr("Preview"), panel);
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(4, 4, 4, 4);
    grid_ = new DataGridView(preview);
    Name(grid_, QStringLiteral("grdPreview0"), tr("Preview of the parsed data"));
    previewLayout->addWidget(grid_);

    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(delimiters, 0, 0);
    layout->addLayout(options, 0, 1);
    layout->addWidget(preview, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    return panel;
}

void FieldsPage::Show(int step) {
    // Any step but 2 shows the delimiter panel. Both panels are refreshed whichever is visible, so
    // the hidden one is current too.
    steps_->setCurrentIndex(step == 2 ? 0 : 1);
    ShowColumnBreaks();
    ShowDelimiters();
}

void FieldsPage::ShowColumnBreaks() {
    // The text is set only when it differs, so an unchanged text leaves the control's ticks as
    // they are.
    const QString text = Text(flow_.Import().ColumnBreakText());
    if (txtFixedWidth_->Text() != text) {
        txtFixedWidth_->SetText(text);
    }
    const std::vector<int>& breaks = Chart().import.columnBreaks;
    // Ticks are rebuilt only when the shown breaks differ from the settings: with settings {5, 12}
    // against shown {5}, the control is cleared and ticks are added at 5 and then 12.
    if (ShownBreaks(*txtFixedWidth_) != breaks) {
        // The control shows the text from its first column here, so a break after c characters
        // is its tick spot c.
        txtFixedWidth_->SetText(text);
        txtFixedWidth_->ResetTicks();
        for (int column : breaks) {
            txtFixedWidth_->ManualAddTick(column);
        }
    }
}

void FieldsPage::ShowDelimiters() {
    const ImportSettings& import = Chart().import;
    // setChecked does not raise clicked, so ticking the boxes here does not run their handlers
    // again.
    for (int d = 0; d < 5; ++d) {
        chkDelimiter_[static_cast<std::size_t>(d)]->setChecked(
            import.delimiters.Has(static_cast<Delimiter>(d)));
    }
    // The character box is editable only while Other is in the delimiter set.
    txtOther_->setEnabled(import.delimiters.Has(Delimiter::Other));
    SetLineText(txtOther_, Text(import.otherDelimiter));
    chkConsecutive_->setChecked(import.consecutiveDelimiters);
    // The qualifier's enum value is used as the combo index, the inverse of QualifierAt.
    cboQualifier_->setCurrentIndex(static_cast<int>(import.qualifier));
    grid_->SetGrid(flow_.Import().Grid(0));
}

void FieldsPage::OnBreaksChanged() {
    // Only the settings change here, and no preview is reloaded for column breaks.
    Chart().import.columnBreaks = ShownBreaks(*txtFixedWidth_);
}

void FieldsPage::OnDelimiterChanged() {
    {
        // The inner block ends busy's lifetime right after the reload, before the page is redrawn.
        BusyPointer busy;
        flow_.Import().ReloadDelimiterPreview();
    }
    ShowDelimiters();
}

void FieldsPage::OnOtherTicked(bool on) {
    // This is read before the flow handles the tick, so it tells whether a character was set
    // beforehand.
    const bool hadCharacter = !Chart().import.otherDelimiter.empty();
    flow_.Import().TickOtherDelimiter(on);
    ShowDelimiters();
    // Ticking Other only moves focus to the character box, and the preview reloads once a
    // character is typed.
    if (on) {
        txtOther_->setFocus();
    } else if (hadCharacter) {
        // The cleared box no longer splits the fields: the preview follows.
        OnDelimiterChanged();
    }
}

}  // namespace plotvane
