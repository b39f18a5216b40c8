#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// Remote control of a running trainer by other programs of the same user:
// one line per request ("start", "stop", "play /abs/path.txt"), one line per
// reply ("ok" or "refused: <reason>"), over a local socket in a folder that
// only the user can enter.
namespace LocalControl {

inline constexpr const char* SocketName = "dorvane-trainer.sock";
// Longest request line in bytes, the newline not counted (a CR before it is).
inline constexpr int MaxRequestBytes = 4096;
// A connection that sends no complete line within this time is dropped (ms).
inline constexpr int IdleTimeoutMs = 10000;

// Checks that path is a real folder (not a link) owned by us with mode 0700.
// Returns "" when it is, else the reason it is refused.
QString checkPrivateFolder(const QString& path);

// base/dorvane-trainer-<uid>, created with mode 0700 when missing. An existing
// one must pass checkPrivateFolder. Returns "" on failure, with *error set.
QString privateFolderIn(const QString& base, QString* error);

// The folder for the socket: XDG_RUNTIME_DIR when it is set and private,
// else privateFolderIn("/tmp"). Returns "" on failure, with *error set.
QString socketFolder(QString* error);

// socketFolder() + "/" + SocketName, or "" with *error set.
QString socketPath(QString* error);

// Whether the process at the other end of a connected local socket runs
// under our user id. Always true where the system cannot tell.
bool peerIsSameUser(qintptr socketDescriptor);

struct Reply {
    enum class Status {
        NoneRunning,  // nothing listens at the path
        Accepted,     // "ok"
        Refused,      // "refused: <reason>", reason in text
        NoAnswer,     // connected, but no complete reply line in time (or a garbled one)
    };
    Status status = Status::NoneRunning;
    QString text;
};

// Connects, sends one request line and waits for the reply line. Blocking;
// needs a QCoreApplication. An empty request only checks that a trainer answers
// the connection (Accepted when it does).
Reply send(const QString& socketPath, const QString& request, int timeoutMs = 5000);

}  // namespace LocalControl

// Listens at a socket path and hands each request line to a handler, which
// returns "" to accept it or a short reason to refuse it.
class LocalControlServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QString(const QString& command, const QString& argument)>;

    enum class ListenResult {
        Listening,
        AlreadyRunning,  // another server answers at the path
        Failed,          // see errorString()
    };

    explicit LocalControlServer(Handler handler, QObject* parent = nullptr);
    ~LocalControlServer() override;

    // A socket file with no server behind it is removed and replaced; a
    // folder at the path is refused with a message naming it.
    ListenResult listen(const QString& socketPath);
    void close();
    bool isListening() const;
    QString errorString() const { return error; }

    // "start" -> ("start", ""), "play /a b.txt" -> ("play", "/a b.txt").
    static void splitRequest(const QString& line, QString* command, QString* argument);

private:
    void acceptConnections();
    void readRequests(QLocalSocket* socket);
    void reply(QLocalSocket* socket, const QString& reason);

    Handler handler;
    QLocalServer* server = nullptr;
    int lockDescriptor = -1;  // flock held while listening (Unix)
    QString error;
};
