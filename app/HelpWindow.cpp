/*
 * A window that browses the shipped manual's HTML pages in a QTextBrowser beside a contents list
 * built from the links of the manual's index.html. Every page is opened through ShowPage, from the
 * contents list, the Contents button or ShowHelp; the browser's sourceChanged then reaches
 * PageChanged, which selects the matching entry and sets the title. Back and Forward drive the
 * browser's history and are enabled by its backwardAvailable and forwardAvailable signals. Find
 * searches the current page and wraps round once. ShowHelp reuses the help window already held by
 * the owner's top-level window, or makes one.
 */
#include "app/HelpWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/DataFiles.h"

namespace plotvane {

namespace {

constexpr const char* kIndex = "index.html";

}  // namespace

HelpWindow::HelpWindow(const QString& manualFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(manualFolder) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Plotvane Help"));
    // The window is deleted on close, so a later ShowHelp finds no child and builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);

    back_ = new QToolButton(this);
    back_->setObjectName(QStringLiteral("cmdBack"));
    back_->setText(tr("&Back"));
    back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_->setToolTip(tr("Back (Alt+Left)"));
    back_->setAccessibleName(tr("Back"));
    forward_ = new QToolButton(this);
    forward_->setObjectName(QStringLiteral("cmdForward"));
    forward_->setText(tr("&Forward"));
    forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forward_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    forward_->setToolTip(tr("Forward (Alt+Right)"));
    forward_->setAccessibleName(tr("Forward"));
    auto* home = new QToolButton(this);
    home->setObjectName(QStringLiteral("cmdContents"));
    home->setText(tr("&Contents"));
    home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    home->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    home->setAccessibleName(tr("Contents page"));

    auto* findLabel = new QLabel(tr("F&ind:"), this);
    findBox_ = new QLineEdit(this);
    findBox_->setObjectName(QStringLiteral("txtFind"));
    findBox_->setAccessibleName(tr("Find on this page"));
    findBox_->setClearButtonEnabled(true);
    findBox_->setPlaceholderText(tr("Text to find"));
    findLabel->setBuddy(findBox_);
    auto* findNext = new QToolButton(this);
    findNext->setObjectName(QStringLiteral("cmdFindNext"));
    findNext->setText(tr("&Next"));
    findNext->setToolTip(tr("Find the next occurrence (F3)"));
    auto* findPrevious = new QToolButton(this);
    findPrevious->setObjectName(QStringLiteral("cmdFindPrevious"));
    findPrevious->setText(tr("&Previous"));
    findPrevious->setToolTip(tr("Find the previous occurrence (Shift+F3)"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home);
    bar->addStretch(1);
    bar->addWidget(findLabel);
    bar->addWidget(findBox_, 1);
    bar->addWidget(findNext);
    bar->addWidget(findPrevious);

    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("lstContents"));
    contents_->setAccessibleName(tr("Contents"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txtPage"));
    browser_->setAccessibleName(tr("Help page"));
    browser_->setOpenExternalLinks(true);
    // The search path lets relative links and images in the pages resolve against the manual
    // folder.
    browser_->setSearchPaths({folder_});
    auto* split = new QSplitter(this);
    split->addWidget(contents_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({280, 620});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { ShowPage({}); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::PageChanged);
    // Each entry keeps its page's link under Qt::UserRole; keyboard activation and a mouse click
    // both open it.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    connect(findBox_, &QLineEdit::returnPressed, this, [this] { Find(findBox_->text()); });
    connect(findNext, &QToolButton::clicked, this, [this] { Find(findBox_->text()); });
    connect(findPrevious, &QToolButton::clicked, this, [this] { Find(findBox_->text(), true); });

    // Each shortcut is a QAction added to the window, so its keys work wherever the focus is
    // inside the window.
    auto addShortcut = [this](const QKeySequence& keys, auto run) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    addShortcut(QKeySequence::Back, [this] { browser_->backward(); });
    addShortcut(QKeySequence::Forward, [this] { browser_->forward(); });
    addShortcut(QKeySequence::Find, [this] {
        findBox_->setFocus();
        findBox_->selectAll();
    });
    addShortcut(QKeySequence::FindNext, [this] { Find(findBox_->text()); });
    addShortcut(QKeySequence::FindPrevious, [this] { Find(findBox_->text(), true); });
    addShortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });

    // Both buttons stay off until the browser reports history to go back or forward to.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    // The constructor shows no page; ShowHelp opens the first one.
    FillContents();
    resize(960, 680);
}

// The contents list is the list of links on the contents page, in their order.
void HelpWindow::FillContents() {
    QFile index(folder_ + QLatin1Char('/') + QLatin1String(kIndex));
    contents_->clear();
    // The "Contents" entry is always first, even when index.html cannot be read.
    auto* top = new QListWidgetItem(tr("Contents"), contents_);
    top->setData(Qt::UserRole, QString::fromUtf8(kIndex));
    if (!index.open(QIODevice::ReadOnly)) {
        return;
    }
    const QString html = QString::fromUtf8(index.readAll());
    // Only links to relative .html pages count: a ':' (as in "http:") or a '#' excludes the link.
    // The non-greedy title stops at the first "</a>".
    static const QRegularExpression link(
        QStringLiteral(R"re(<a\s+href="([^"#:]+\.html)"[^>]*>(.*?)</a>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        QString title = match.captured(2);
        // Tags inside the link text are stripped, and simplified() then folds its whitespace.
        title.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        // Entries of a nested list are indented under their parent.
        const QStringView before = QStringView(html).left(match.capturedStart());
        // Depth is the count of "<ul" minus "</ul" before the link: the top list is depth 1 with
        // no indent, a list nested in it depth 2 with four spaces.
        const auto depth = before.count(QLatin1String("<ul")) - before.count(QLatin1String("</ul"));
        const QString indent(static_cast<int>(std::max<qsizetype>(0, depth - 1)) * 4,
                             QLatin1Char(' '));
        auto* item = new QListWidgetItem(indent + title.simplified(), contents_);
        item->setData(Qt::UserRole, match.captured(1));
    }
}

void HelpWindow::ShowPage(const QString& page) {
    // An empty page name means index.html.
    const QString name = page.isEmpty() ? QString::fromUtf8(kIndex) : page;
    browser_->setSource(QUrl::fromLocalFile(folder_ + QLatin1Char('/') + name));
}

void HelpWindow::PageChanged(const QUrl& url) {
    const QString file = url.fileName();
    for (int i = 0; i < contents_->count(); ++i) {
        // Only the file name of the shown page is compared with the link stored for each entry.
        if (contents_->item(i)->data(Qt::UserRole).toString() == file) {
            // The blocker keeps the row change from emitting the list's signals while the
            // selection follows the page.
            const QSignalBlocker quiet(contents_);
            contents_->setCurrentRow(i);
            break;
        }
    }
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Plotvane Help") : tr("Plotvane Help - %1").arg(title));
}

bool HelpWindow::Find(const QString& text, bool backwards) {
    if (text.isEmpty()) {
        return false;
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags)) {
        return true;
    }
    // Wrap round once.
    QTextCursor cursor = browser_->textCursor();
    // To wrap, the cursor goes to the page's end for a backward search or its start for a forward
    // one, then one more search runs; false when the text is nowhere on the page.
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(cursor);
    return browser_->find(text, flags);
}

void ShowHelp(QWidget* owner, const QString& page) {
    // With no owner there is no host: the help window has no parent and a new one is made each
    // time.
    QWidget* host = owner != nullptr ? owner->window() : nullptr;
    HelpWindow* help = host != nullptr
                           ? host->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr;
    if (help == nullptr) {
        const QString index = FindDataFile(QStringLiteral("manual/") + QLatin1String(kIndex));
        if (index.isEmpty()) {
            QMessageBox::information(owner, QStringLiteral("Plotvane"),
                                     QStringLiteral("Unable to display Help Contents. There is no "
                                                    "Help associated with this project."));
            return;
        }
        // The manual folder is the one where index.html was found; the host is the parent, and the
        // Qt::Window flag keeps the help a window of its own.
        help = new HelpWindow(QFileInfo(index).absolutePath(), host);
    }
    help->ShowPage(page);
    // Showing, raising and activating brings a reused window forward even when it was hidden or
    // behind others.
    help->show();
    help->raise();
    help->activateWindow();
}

}  // namespace plotvane
