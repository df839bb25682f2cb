// The program's manual in a window of its own: the contents beside the page, back and forward,
// and a find box.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace plotvane {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // `manualFolder` holds index.html and the pages it links.
    explicit HelpWindow(const QString& manualFolder, QWidget* parent = nullptr);

    // Shows a page of the manual ("chart-window.html", with or without "#anchor"); the contents
    // page when empty.
    void ShowPage(const QString& page);
    // Finds the next (or previous) occurrence of the text on the page; false when there is none.
    bool Find(const QString& text, bool backwards = false);

    QTextBrowser* Browser() const { return browser_; }
    QListWidget* Contents() const { return contents_; }
    QLineEdit* FindBox() const { return findBox_; }

  private:
    void FillContents();
    void PageChanged(const QUrl& url);

    QString folder_;
    QListWidget* contents_;
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QLineEdit* findBox_;
};

// Opens the manual at `page` (the contents when empty) in the help window of `owner`'s main
// window, creating it the first time. Without a manual the user is told so.
void ShowHelp(QWidget* owner, const QString& page = {});

}  // namespace plotvane
