#include "app/InstanceGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include "app/CommandLine.h"
#include "base/SettingsStore.h"

namespace plotvane {

namespace {

constexpr char kNotification = 'A';  // a later start: "read COMMAND_LINE"
constexpr char kRead = 'R';          // the running copy has read it
constexpr char kDone = 'D';          // ... and carried it out

// The user's own folder for sockets and locks ($XDG_RUNTIME_DIR, mode 0700, emptied when the
// user logs out); Qt makes one of the same mode under /tmp when the variable is not set.
QString RuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// Reads from `socket` until `wanted` arrives; false when the deadline passes or the other side
// goes first.
bool WaitFor(QLocalSocket& socket, char wanted, const QDeadlineTimer& deadline) {
    while (true) {
        char c = 0;
        while (socket.getChar(&c)) {
            if (c == wanted) {
                return true;
            }
        }
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired() ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            // A last look: the answer may have come with the goodbye.
            while (socket.getChar(&c)) {
                if (c == wanted) {
                    return true;
                }
            }
            return false;
        }
    }
}

}  // namespace

InstanceGuard::InstanceGuard(SettingsStore& settings, QString folder, QObject* parent)
    : QObject(parent),
      settings_(settings),
      folder_(folder.isEmpty() ? RuntimeFolder() : std::move(folder)) {}

InstanceGuard::~InstanceGuard() {
    // The socket goes before the lock: once the lock is free a new first start may put its own
    // socket at the same place, and closing this server would remove that.
    delete server_;
    server_ = nullptr;
    lock_.reset();
}

QString InstanceGuard::ServerName() const {
    return QDir(folder_).filePath(QStringLiteral("plotvane.socket"));
}

QString InstanceGuard::LockPath() const {
    return QDir(folder_).filePath(QStringLiteral("plotvane.lock"));
}

bool InstanceGuard::Claim() {
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(LockPath());
    // A lock is stale when the program that took it is gone, never because of its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        return true;
    }
    const bool taken = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    if (taken) {
        return false;
    }
    problem_ = QStringLiteral(
                   "the lock file %1 cannot be made, so a second copy of Plotvane "
                   "could start beside this one")
                   .arg(LockPath());
    return true;
}

bool InstanceGuard::Listen() {
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // This start holds the lock: a socket already there was left by a copy that was killed.
    QLocalServer::removeServer(ServerName());
    if (!server_->listen(ServerName())) {
        problem_ = QStringLiteral(
                       "files opened from a second start cannot be handed to this "
                       "one: %1 (%2)")
                       .arg(server_->errorString(), ServerName());
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceGuard::Accept);
    settings_.Set(kAppName, kNotifySection, kNotifyWindowKey, ServerName().toStdString());
    return true;
}

void InstanceGuard::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0) {
            Read(socket);
        }
    }
}

void InstanceGuard::Read(QLocalSocket* socket) {
    // Each notification is read and acknowledged first; only then are the paths carried out,
    // since that may show a message, during which the socket can close and go.
    std::vector<std::vector<std::string>> lists;
    char c = 0;
    while (socket->getChar(&c)) {
        if (c == kNotification) {
            lists.push_back(
                SplitArguments(settings_.Get(kAppName, kNotifySection, kNotifyCommandLineKey, "")));
            socket->putChar(kRead);
        }
    }
    socket->flush();
    const QPointer<QLocalSocket> answer(socket);
    for (const std::vector<std::string>& paths : lists) {
        auto done = [answer] {
            if (answer != nullptr && answer->state() == QLocalSocket::ConnectedState) {
                answer->putChar(kDone);
                answer->flush();
            }
        };
        if (receiver_) {
            receiver_(paths, done);
        } else {
            done();
        }
    }
}

bool InstanceGuard::TryConnect(QLocalSocket& socket) const {
    QStringList names;
    const QString recorded =
        QString::fromStdString(settings_.Get(kAppName, kNotifySection, kNotifyWindowKey, ""));
    if (!recorded.isEmpty()) {
        names << recorded;
    }
    if (!names.contains(ServerName())) {
        names << ServerName();
    }
    for (const QString& name : names) {
        socket.connectToServer(name);
        if (socket.waitForConnected(250)) {
            return true;
        }
        socket.abort();
    }
    return false;
}

bool InstanceGuard::HandOver(const std::vector<std::string>& paths,
                             std::chrono::milliseconds reach) {
    const QDeadlineTimer deadline(reach);
    const QString seconds = QString::number(reach.count() / 1000.0);
    QLockFile handOff(QDir(folder_).filePath(QStringLiteral("plotvane-handoff.lock")));
    handOff.setStaleLockTime(0);
    if (!handOff.tryLock(static_cast<int>(deadline.remainingTime()))) {
        problem_ = QStringLiteral(
                       "other starts of Plotvane kept handing their files over for "
                       "%1 s")
                       .arg(seconds);
        return false;
    }
    settings_.Set(kAppName, kNotifySection, kNotifyCommandLineKey, JoinArguments(paths));

    QLocalSocket socket;
    while (!TryConnect(socket)) {
        if (deadline.hasExpired()) {
            problem_ = QStringLiteral("Plotvane is running but did not answer within %1 s (%2)")
                           .arg(seconds, socket.errorString());
            return false;
        }
        QThread::msleep(50);
    }
    socket.putChar(kNotification);
    socket.flush();
    if (!WaitFor(socket, kRead, deadline)) {
        problem_ = QStringLiteral("Plotvane is running but did not take the files within %1 s")
                       .arg(seconds);
        return false;
    }
    handOff.unlock();
    // However long the running copy takes (a message may wait for the user), this start ends
    // only when it is done.
    if (!WaitFor(socket, kDone, QDeadlineTimer(QDeadlineTimer::Forever))) {
        problem_ = QStringLiteral("Plotvane ended before it had opened the files");
        return false;
    }
    return true;
}

}  // namespace plotvane
