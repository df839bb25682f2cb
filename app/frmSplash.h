// The splash window: the product name, its maker and version while the program starts, and,
// when nothing was named on the command line, the first-start choice of what to do.
#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;

namespace plotvane {

class frmSplash : public QWidget {
    Q_OBJECT

  public:
    // The four options, in the order of their buttons.
    enum class Choice { NewChart, OpenChart, DisplayChart, None };

    explicit frmSplash(QWidget* parent = nullptr);

    // Shows the option frame (the first option chosen) and waits for the picture button.
    void ShowFirstTime();
    bool ShowsFirstTime() const;
    Choice Chosen() const;

  signals:
    // The picture button (or Enter) confirmed the option chosen; sent once.
    void choiceConfirmed(plotvane::frmSplash::Choice choice);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Confirm();
    void Centre();

    QFrame* frameFirstTime_;
    QButtonGroup* options_;
    QAbstractButton* picture1_;
    bool confirmed_ = false;
};

}  // namespace plotvane
