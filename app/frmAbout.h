// The About box, and the window with what a bug report needs to know about this machine.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace plotvane {

class frmAbout : public QDialog {
    Q_OBJECT

  public:
    explicit frmAbout(QWidget* parent = nullptr);

    static QString VersionText();  // "Version 2.0.4"
};

// Program, Qt and Coin versions, the viewer's OpenGL, the operating system, the screen scale
// and the settings file, one "name: value" line each.
QString SystemInformation(QWidget* about);

class frmSystemInfo : public QDialog {
    Q_OBJECT

  public:
    // `report` is shown as it stands; an empty one says the information is unavailable.
    explicit frmSystemInfo(const QString& report, QWidget* parent = nullptr);

    QPlainTextEdit* Report() const { return report_; }

  private:
    QPlainTextEdit* report_;
};

}  // namespace plotvane
