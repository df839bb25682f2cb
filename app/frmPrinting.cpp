/*
 * Shows a small tool window centred over the main window that reports which page is printing.
 * SetCurPage changes the bold label text and redraws it at once.
 */
#include "app/frmPrinting.h"

#include <QLabel>
#include <QVBoxLayout>

namespace plotvane {

frmPrinting::frmPrinting(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmPrinting"));
    setWindowTitle(QStringLiteral("Plotvane"));
    setAccessibleName(tr("Printing"));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("lblPrinting"));
    label_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(label_);
    // Wide enough for the largest page numbers.
    label_->setMinimumWidth(
        label_->fontMetrics().horizontalAdvance(QStringLiteral("Printing page 00000")));
    SetCurPage(1);
    adjustSize();
    // Fixed after sizing, so later page numbers never resize the window.
    setFixedSize(size());
    if (mainWindow != nullptr) {
        const QRect main = mainWindow->frameGeometry();
        // With a main window at left 100 and 800 wide, and this window 200 wide, x is 100 + 400 -
        // 100 = 400.
        move(main.left() + main.width() / 2 - width() / 2,
             main.top() + main.height() / 2 - height() / 2);
    }
}

void frmPrinting::SetCurPage(int page) {
    label_->setText(QStringLiteral("Printing page ") + QString::number(page));
    label_->setAccessibleName(label_->text());
    // repaint draws immediately, whereas update would wait for the event loop.
    label_->repaint();
}

}  // namespace plotvane
