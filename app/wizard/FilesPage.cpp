#include "app/wizard/FilesPage.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/wizard/FileBox.h"

namespace plotvane {

FilesPage::FilesPage(WizardFlow& flow, QWidget* parent)
    : WizardPage(flow, parent), dataFrameGap_(new QWidget(this)) {
    // Made in the order of the page (the definition file above the data file), which is the
    // tab order.
    boxes_[1] = new FileBox(flow, 1, tr(" Select the description file (.vrd) "),
                            tr("description file"), this);
    boxes_[0] = new FileBox(flow, 0, tr(" Select the data file (*.txt,*.csv,*.asc,*.prn) "),
                            tr("data file"), this);
    for (FileBox* box : boxes_) {
        connect(box, &FileBox::browseClicked, this, &FilesPage::browseClicked);
    }
    // A definition file typed in brings its data file along, as Browse does.
    connect(boxes_[1]->NameBox(), &QLineEdit::editingFinished, this, [this] {
        if (flow_.DefinitionNameTyped()) {
            boxes_[0]->Show();
        }
    });

    // A new chart shows the data file alone, lower on the page.
    dataFrameGap_->setFixedHeight(60);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(dataFrameGap_);
    layout->addWidget(boxes_[1]);
    layout->addSpacing(8);
    layout->addWidget(boxes_[0]);
    layout->addStretch(1);
}

void FilesPage::Show(int /*step*/) {
    const bool isNew = flow_.Session().IsNewChart();
    boxes_[1]->setVisible(!isNew);
    dataFrameGap_->setVisible(isNew);
    for (FileBox* box : boxes_) {
        box->Show();
    }
}

QWidget* FilesPage::FocusFor(FlowFocus focus) const {
    switch (focus) {
        case FlowFocus::NameBox0:
            return boxes_[0]->NameBox();
        case FlowFocus::NameBox1:
            return boxes_[1]->NameBox();
        default:
            return nullptr;
    }
}

}  // namespace plotvane
