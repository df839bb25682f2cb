// One running copy of the program per user.
//
// The first start takes a lock file in the user's runtime folder and listens on a local socket
// beside it, which only this user can open. A later start finds the lock taken and hands its
// paths over: it writes them to "NOTIFY"/"COMMAND_LINE" of the settings store, connects to the
// socket named by "NOTIFY"/"WINDOW" and sends the notification "A". The running program reads
// the paths, answers "R" at once and "D" when it has carried them out (including any message it
// showed); the later start waits for "D" and ends.
//
// A lock or socket left by a program that was killed is removed by the next start. A second lock
// file keeps two later starts from writing "COMMAND_LINE" over each other: each holds it from
// writing the paths until the running program has read them.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace plotvane {

class SettingsStore;

class InstanceGuard : public QObject {
    Q_OBJECT

  public:
    // The lock, the hand-off lock and the socket live in `folder`; empty: the user's runtime
    // folder ($XDG_RUNTIME_DIR).
    explicit InstanceGuard(SettingsStore& settings, QString folder = {}, QObject* parent = nullptr);
    ~InstanceGuard() override;

    // Takes the lock: true when this is the first start (also when no lock can be made at all,
    // which `Problem` then explains), false when another copy holds it.
    bool Claim();

    // First start: listens for later starts and records the server's name under
    // "NOTIFY"/"WINDOW". False when the server cannot listen (see `Problem`).
    bool Listen();

    // Later start: hands `paths` (absolute) over to the running copy and waits until it has
    // carried them out. False when it could not be reached within `reach`, or ended before it
    // was done (see `Problem`).
    bool HandOver(const std::vector<std::string>& paths, std::chrono::milliseconds reach);

    // What went wrong last, in a sentence; "" when nothing did.
    QString Problem() const { return problem_; }
    QString ServerName() const;
    QString LockPath() const;

    // Called with each list of paths handed over; the list is carried out when `done` is called
    // (at once or later), which lets the later start end.
    using Receiver =
        std::function<void(const std::vector<std::string>& paths, std::function<void()> done)>;
    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

  private:
    void Accept();
    void Read(QLocalSocket* socket);
    bool TryConnect(QLocalSocket& socket) const;

    SettingsStore& settings_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    Receiver receiver_;
    QString problem_;
};

}  // namespace plotvane
