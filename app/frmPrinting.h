// The small window that says which page is being printed.
#pragma once

#include <QWidget>

class QLabel;

namespace plotvane {

class frmPrinting : public QWidget {
    Q_OBJECT

  public:
    // Centres itself over `mainWindow` (when given).
    explicit frmPrinting(QWidget* mainWindow);

    // Shows "Printing page " and the page number, and repaints.
    void SetCurPage(int page);

    QLabel* Label() const { return label_; }

  private:
    QLabel* label_;
};

}  // namespace plotvane
