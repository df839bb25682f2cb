/*
 * The finish step's page holds two file boxes built in order: box 0 is the flow's name box 2 for
 * the chart definition, and box 1 is name box 3 for the chart file. Browse clicks pass through as
 * browseClicked(k), and FocusFor maps the flow's focus targets onto these boxes.
 */
#include "app/wizard/FinishPage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/wizard/FileBox.h"

namespace plotvane {

FinishPage::FinishPage(WizardFlow& flow, QWidget* parent) : WizardPage(flow, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    const std::array<QString, 2> captions{tr(" Chart Definition File (.vrd):"),
                                          tr(" Display Chart File (.wrl):")};
    const std::array<QString, 2> what{tr("chart definition file"), tr("chart file")};
    for (std::size_t i = 0; i < 2; ++i) {
        // Since k = i + 2, i = 0 gives name box 2 and i = 1 gives name box 3, matching the object
        // names fraSaveFile2 and fraSaveFile3.
        const int k = static_cast<int>(i) + 2;
        auto* box = new FileBox(flow, k, captions[i], what[i], this);
        box->setObjectName(QStringLiteral("fraSaveFile%1").arg(k));
        connect(box, &FileBox::browseClicked, this, &FinishPage::browseClicked);
        boxes_[i] = box;
        layout->addWidget(box);
        layout->addSpacing(8);
    }
    layout->addStretch(1);
}

void FinishPage::Show(int /*step*/) {
    for (FileBox* box : boxes_) {
        box->Show();
    }
}

QWidget* FinishPage::FocusFor(FlowFocus focus) const {
    switch (focus) {
        case FlowFocus::NameBox2:
            return boxes_[0]->NameBox();
        case FlowFocus::NameBox3:
            return boxes_[1]->NameBox();
        // The definition-browse target is the Browse button of name box 2.
        case FlowFocus::DefinitionBrowse:
            return boxes_[0]->BrowseButton();
        default:
            return nullptr;
    }
}

}  // namespace plotvane
