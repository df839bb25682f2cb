// "Select a folder": the folder picker of the Preferences window's folder page. Its owner makes it
// once and shows it again for every use, so it keeps its last folder.
#pragma once

#include <QDialog>
#include <QString>

class QFileSystemModel;
class QTreeView;

namespace plotvane {

class UserPrompt;

class frmSelDir : public QDialog {
    Q_OBJECT

  public:
    explicit frmSelDir(UserPrompt& prompt, QWidget* parent = nullptr);

    // The chosen folder with a trailing '/'; the user's home folder at first.
    QString SelectedDirectory() const { return selected_; }
    // Opens `folder` in the tree and keeps it as the chosen folder. A folder that cannot be
    // opened (missing, unreadable, not an absolute path) leaves everything as it was.
    void SetSelectedDirectory(const QString& folder);

    // The folder open in the tree now.
    QString OpenFolder() const;
    QTreeView* Tree() const { return tree_; }

  public slots:
    // OK: the open folder becomes the chosen one, when it is a folder the preferences may
    // hold; otherwise the user is told why and the picker stays open.
    void accept() override;

  private:
    void OpenInTree(const QString& folder);

    UserPrompt& prompt_;
    QFileSystemModel* model_;
    QTreeView* tree_;
    QString selected_;
};

}  // namespace plotvane
