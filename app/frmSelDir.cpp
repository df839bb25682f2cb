/*
 * A modal folder picker over a QFileSystemModel that lists only directories and drives, shown as a
 * tree with just the name column. selected_ holds the chosen folder, always ending in '/'. It
 * starts at the home folder and changes only through SetSelectedDirectory or a successful accept.
 * OpenFolder reads the tree's current item, falling back to selected_, and accept runs it through
 * CheckFolder before taking it. The model reads folders off the window's thread, so the tree is
 * re-scrolled as folders above the current one finish loading.
 */
#include "app/frmSelDir.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/PreferencePages.h"
#include "base/UserPrompt.h"

namespace plotvane {

namespace {

// The '/' is added only when missing, so "/home/u" and "/home/u/" both give "/home/u/". Prefix
// tests then cannot match a sibling such as "/home/user2".
QString WithSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

}  // namespace

frmSelDir::frmSelDir(UserPrompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
    setObjectName(QStringLiteral("frmSelDir"));
    setWindowTitle(QStringLiteral("Select a folder"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    // The folders are read off the window's thread; the tree fills in as they arrive.
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    // Rooting the model at the file-system root lets index() resolve any absolute path, not only
    // those under home.
    model_->setRootPath(QDir::rootPath());

    auto* caption = new QLabel(tr("&Folders:"), this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("dirFolders"));
    tree_->setAccessibleName(tr("Folders"));
    tree_->setModel(model_);
    // Column 0 holds the name; the model's other columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) {
        tree_->hideColumn(column);
    }
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    caption->setBuddy(tree_);
    // Where the open folder stands is only known once the folders above it are read.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        // Only loads of the open folder or its ancestors re-centre the view: with "/home/u/data/"
        // open, loading "/home" does, loading "/tmp" does not.
        if (tree_->currentIndex().isValid() && OpenFolder().startsWith(WithSlash(folder))) {
            tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmSelDir::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmSelDir::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(tree_, 1);
    layout->addWidget(buttons);
    resize(420, 460);

    selected_ = WithSlash(QDir::homePath());
    OpenInTree(selected_);
}

void frmSelDir::SetSelectedDirectory(const QString& folder) {
    const QFileInfo info(folder);
    // Execute permission on a directory is what allows entering it, so a folder without it is
    // refused like an unreadable one.
    if (folder.isEmpty() || !info.isAbsolute() || !info.isDir() || !info.isReadable() ||
        !info.isExecutable()) {
        return;
    }
    selected_ = WithSlash(folder);
    OpenInTree(selected_);
}

void frmSelDir::OpenInTree(const QString& folder) {
    // cleanPath drops the trailing '/' that selected_ carries. A path the model cannot resolve
    // gives an invalid index and leaves the tree as it was.
    const QModelIndex index = model_->index(QDir::cleanPath(folder));
    if (!index.isValid()) {
        return;
    }
    tree_->setCurrentIndex(index);
    tree_->expand(index);
    tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QString frmSelDir::OpenFolder() const {
    const QModelIndex index = tree_->currentIndex();
    // With no current item the last chosen folder stands in.
    return index.isValid() ? WithSlash(model_->filePath(index)) : selected_;
}

void frmSelDir::accept() {
    const FolderCheck check = CheckFolder(OpenFolder().toStdString());
    if (check.fault != FolderFault::None) {
        prompt_.Notify(FolderFaultMessage(check.fault));
        tree_->setFocus();
        return;
    }
    // selected_ takes the folder in the form CheckFolder returned, not the tree's text.
    selected_ = QString::fromStdString(check.folder);
    QDialog::accept();
}

}  // namespace plotvane
