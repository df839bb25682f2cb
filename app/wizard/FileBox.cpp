/*
 * A group box shows and edits the flow's folder label and name box number k. Name edits go
 * straight into the flow, Browse is passed on as browseClicked(k), and Show reads both strings
 * back from the flow.
 */
#include "app/wizard/FileBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "app/wizard/WizardWidgets.h"
#include "wizard/WizardFlow.h"

namespace plotvane {

FileBox::FileBox(WizardFlow& flow, int k, const QString& caption, const QString& what,
                 QWidget* parent)
    : QGroupBox(caption, parent),
      flow_(flow),
      k_(k),
      folder_(new QLabel(this)),
      name_(new QLineEdit(this)),
      browse_(new QPushButton(tr("Browse"), this)) {
    folder_->setTextFormat(Qt::PlainText);
    // An ignored horizontal size policy stops a long path from widening the box, and the label
    // keeps at least 100 pixels.
    folder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    folder_->setMinimumWidth(100);
    Name(folder_, QStringLiteral("lblCurPath%1").arg(k), tr("Folder of the %1").arg(what));
    Name(name_, QStringLiteral("txtOpenFile%1").arg(k), tr("Name of the %1").arg(what));
    Name(browse_, QStringLiteral("cmdOpenFile%1").arg(k), tr("Browse for the %1").arg(what));
    // Browse does not become a default button when it takes focus.
    browse_->setAutoDefault(false);
    SelectAllOnFocus(name_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(folder_, 0, 0, 1, 2);
    grid->addWidget(name_, 1, 0);
    grid->addWidget(browse_, 1, 1);
    grid->setColumnStretch(0, 1);

    connect(browse_, &QPushButton::clicked, this, [this] { emit browseClicked(k_); });
    // Each user edit overwrites the flow's name k with the box's full text.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { flow_.NameBox(k_) = text.toStdString(); });
}

void FileBox::Show() {
    const QString folder = Text(flow_.FolderLabel(k_));
    folder_->setToolTip(folder);
    // The full path stays in the tooltip. The text is elided in the middle to the label's width,
    // but to no less than 400 pixels, so a label 150 pixels wide still gets 400 pixels of text.
    folder_->setText(folder_->fontMetrics().elidedText(folder, Qt::ElideMiddle,
                                                       std::max(folder_->width(), 400)));
    SetLineText(name_, Text(flow_.NameBox(k_)));
}

}  // namespace plotvane
