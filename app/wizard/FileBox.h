// A file name box of the first and the last step: the frame with its caption, the folder above,
// the name and "Browse". Box k is the flow's name box and folder label k (0 data file, 1
// definition file to read, 2 definition file to write, 3 world file to write).
#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;

namespace plotvane {

class WizardFlow;

class FileBox : public QGroupBox {
    Q_OBJECT

  public:
    // `what` names the file for a screen reader ("data file").
    FileBox(WizardFlow& flow, int k, const QString& caption, const QString& what, QWidget* parent);

    // The folder and the name the flow holds.
    void Show();

    QLineEdit* NameBox() const { return name_; }
    QPushButton* BrowseButton() const { return browse_; }

  signals:
    void browseClicked(int k);

  private:
    WizardFlow& flow_;
    int k_;
    QLabel* folder_;
    QLineEdit* name_;
    QPushButton* browse_;
};

}  // namespace plotvane
