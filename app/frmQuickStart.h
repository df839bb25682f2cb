// The Quick Start guide: a short document shipped beside the manual, and "Continue".
#pragma once

#include <QDialog>

class QTextBrowser;

namespace plotvane {

class UserPrompt;

class frmQuickStart : public QDialog {
    Q_OBJECT

  public:
    // Loads the guide from the shipped files; a guide that cannot be read is reported through
    // `prompt` and leaves the window empty.
    explicit frmQuickStart(UserPrompt& prompt, QWidget* parent = nullptr);
    // The same from an explicit file.
    frmQuickStart(UserPrompt& prompt, const QString& guidePath, QWidget* parent = nullptr);

    QTextBrowser* Guide() const { return guide_; }

  private:
    QTextBrowser* guide_;
};

}  // namespace plotvane
