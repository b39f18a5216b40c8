/*
 * Lets a running trainer take one-line text requests from other programs of the same user, and
 * gives those programs the call that sends them. Both sides work out the same socket path from the
 * environment and the user, and meet there. The client blocks for its reply under a single
 * deadline; the server runs from the event loop, checks who connected, cuts the stream into lines,
 * hands each to the handler and writes one reply line back. On Unix a lock file beside the socket
 * decides who may replace the socket, so it is taken before the path is touched and given up after
 * the server is gone.
 */
#include "platform/LocalControl.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace LocalControl {

#ifdef Q_OS_UNIX

static QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString checkPrivateFolder(const QString& path)
{
    struct stat info {};
    // lstat, so that a link planted by someone else is not followed.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("%1: %2").arg(path, systemError(errno));
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (info.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user").arg(path);
    // The mask keeps the set-id and sticky bits, so 01700 is refused just as 0755 is. The message
    // prints the mode in octal, padded to four digits.
    if ((info.st_mode & 07777) != 0700)
        return QStringLiteral("%1 has mode %2, not 0700").arg(path).arg(info.st_mode & 07777, 4, 8, QChar('0'));
    return QString();
}

QString privateFolderIn(const QString& base, QString* error)
{
    // For user id 1000 and base /tmp this is /tmp/dorvane-trainer-1000.
    const QString path = QStringLiteral("%1/dorvane-trainer-%2").arg(base).arg(::geteuid());
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), 0700) == 0) {
        // The umask may have taken owner bits away.
        if (::chmod(encoded.constData(), 0700) != 0) {
            *error = QStringLiteral("%1: %2").arg(path, systemError(errno));
            return QString();
        }
    } else if (errno != EEXIST) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, systemError(errno));
        return QString();
    }
    // Matters most after EEXIST: the name can be guessed, so what already stands there may be a
    // link or another user's folder.
    const QString refusal = checkPrivateFolder(path);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return QString();
    }
    return path;
}

QString socketFolder(QString* error)
{
    // A relative value would mean a different folder for each working directory, so it is ignored.
    // Why a folder was refused is dropped here, because falling back is no error.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && checkPrivateFolder(runtime).isEmpty())
        return runtime;
    // An unsafe runtime folder is passed over; client and server both fall
    // back to the same folder, so they still find each other.
    return privateFolderIn(QStringLiteral("/tmp"), error);
}

QString socketPath(QString* error)
{
    const QString folder = socketFolder(error);
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QLatin1String(SocketName);
}

bool peerIsSameUser(qintptr socketDescriptor)
{
#if defined(Q_OS_LINUX)
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    // The kernel supplies these ids, so the peer cannot claim another user's. A failed query
    // counts as a stranger.
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(socketDescriptor), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#endif
}

#else  // Named pipes: the user-only access option is the whole protection.

QString checkPrivateFolder(const QString&) { return QString(); }
QString privateFolderIn(const QString& base, QString*) { return base; }
QString socketFolder(QString*) { return QString(); }

QString socketPath(QString*)
{
    // A bare name rather than a file path; the user name in it keeps the trainers of several users
    // on one machine apart.
    return QStringLiteral("dorvane-trainer-%1").arg(qEnvironmentVariable("USERNAME"));
}

bool peerIsSameUser(qintptr) { return true; }

#endif

Reply send(const QString& socketPath, const QString& request, int timeoutMs)
{
    // Connecting, writing and reading share this one allowance: with 5000 ms, a connection that
    // takes 1000 leaves 4000 for the rest.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        // Only a timeout suggests that something is there but slow; other connection errors are
        // reported as no trainer running.
        if (socket.error() == QLocalSocket::SocketTimeoutError)
            return {Reply::Status::NoAnswer, socket.errorString()};
        return {Reply::Status::NoneRunning, QString()};
    }
    if (request.isEmpty()) {
        // Nothing is written, so the server sees no line and sends no reply; the connection itself
        // is the answer.
        socket.disconnectFromServer();
        return {Reply::Status::Accepted, QString()};
    }

    socket.write(request.toUtf8() + '\n');
    // A server that refuses a request part way closes early; its reply is
    // still there to read.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(int(deadline.remainingTime()))) {
    }
    // Reads until a whole line is in. More than MaxRequestBytes without a newline, a closed
    // connection or a spent deadline all end as NoAnswer.
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > MaxRequestBytes
            || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return {Reply::Status::NoAnswer, QStringLiteral("no reply")};
    }
    const QString line = QString::fromUtf8(socket.readLine()).trimmed();
    socket.disconnectFromServer();

    if (line == QLatin1String("ok"))
        return {Reply::Status::Accepted, QString()};
    if (line == QLatin1String("refused"))
        return {Reply::Status::Refused, QString()};
    // The prefix is nine characters long, so "refused: empty request" gives the text "empty
    // request".
    if (line.startsWith(QLatin1String("refused: ")))
        return {Reply::Status::Refused, line.mid(9)};
    return {Reply::Status::NoAnswer, QStringLiteral("unexpected reply")};
}

}  // namespace LocalControl

LocalControlServer::LocalControlServer(Handler handler, QObject* parent)
    : QObject(parent), handler(std::move(handler))
{
}

LocalControlServer::~LocalControlServer()
{
    close();
}

LocalControlServer::ListenResult LocalControlServer::listen(const QString& socketPath)
{
    // Calling listen again starts afresh. A lock still held from before would make the new attempt
    // fail against this very object, since flock treats two opens of one file as rivals.
    close();
    error.clear();
#ifdef Q_OS_UNIX
    // One listener per socket path: whoever holds the lock beside it owns the
    // socket, and a socket file found without the lock is stale. The kernel
    // drops the lock when its holder dies, however it dies.
    const QByteArray lockName = QFile::encodeName(socketPath + QLatin1String(".lock"));
    // O_CLOEXEC keeps a started child program from inheriting the descriptor and holding the lock
    // after the trainer has gone; O_NOFOLLOW makes a link at this name an error.
    lockDescriptor = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockDescriptor < 0) {
        error = QStringLiteral("%1: %2").arg(QFile::decodeName(lockName), LocalControl::systemError(errno));
        return ListenResult::Failed;
    }
    if (::flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept before the descriptor is closed, which may change errno.
        const int code = errno;
        ::close(lockDescriptor);
        lockDescriptor = -1;
        if (code == EWOULDBLOCK) {
            error = QStringLiteral("another trainer listens at %1").arg(socketPath);
            return ListenResult::AlreadyRunning;
        }
        error = QStringLiteral("%1: %2").arg(QFile::decodeName(lockName), LocalControl::systemError(code));
        return ListenResult::Failed;
    }
    // What is left at the path is removed for the new socket; a folder
    // cannot be, and the system's reason for that would not say why.
    struct stat existing {};
    if (::lstat(QFile::encodeName(socketPath).constData(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        error = QStringLiteral("%1 is a folder, not a socket").arg(socketPath);
        close();
        return ListenResult::Failed;
    }
#endif
    QLocalServer::removeServer(socketPath);

    server = new QLocalServer(this);
    // Has to be set before listen, which creates the socket with these access rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath)) {
        // Copied first, because close() deletes the server that holds the text.
        error = server->errorString();
        close();
        return ListenResult::Failed;
    }
    connect(server, &QLocalServer::newConnection, this, &LocalControlServer::acceptConnections);
    return ListenResult::Listening;
}

void LocalControlServer::close()
{
    // The socket goes before the lock. In the other order a second trainer could take the lock and
    // create its socket, only for this one to delete it. The lock file stays on disk: if it were
    // removed, two processes could each lock a different file of the same name.
    if (server) {
        server->close();  // also removes the socket file
        delete server;
        server = nullptr;
    }
#ifdef Q_OS_UNIX
    if (lockDescriptor >= 0) {
        ::close(lockDescriptor);
        lockDescriptor = -1;
    }
#endif
}

bool LocalControlServer::isListening() const
{
    return server && server->isListening();
}

void LocalControlServer::splitRequest(const QString& line, QString* command, QString* argument)
{
    // Only the first space separates, so the argument keeps its own spaces. A line that begins
    // with a space has an empty command, which readRequests refuses.
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (space < 0) {
        *command = line;
        argument->clear();
    } else {
        *command = line.left(space);
        *argument = line.mid(space + 1);
    }
}

void LocalControlServer::acceptConnections()
{
    // The server is tested on each round because a handler run from readRequests may call close().
    while (server && server->hasPendingConnections()) {
        QLocalSocket* socket = server->nextPendingConnection();
        if (!LocalControl::peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Room for one longest line and its newline; beyond that the reader
        // stops and the request is refused as too long.
        socket->setReadBufferSize(LocalControl::MaxRequestBytes + 1);
        // A child of the socket, so it is destroyed with it and cannot fire for a dead connection.
        // Its abort() leads to disconnected, which deletes the socket.
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(LocalControl::IdleTimeoutMs);
        connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        idle->start();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, idle] {
            idle->start();
            readRequests(socket);
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came in before readyRead was connected may raise no further signal, so they
        // are read now.
        if (socket->bytesAvailable() > 0)
            readRequests(socket);
    }
}

void LocalControlServer::readRequests(QLocalSocket* socket)
{
    // Becomes null when the socket is deleted, which can happen while the handler runs; it is
    // tested again before each use after that. The loop serves several lines that arrived
    // together, in their order.
    QPointer<QLocalSocket> guard(socket);
    while (guard && guard->state() == QLocalSocket::ConnectedState) {
        if (!guard->canReadLine()) {
            if (guard->bytesAvailable() > LocalControl::MaxRequestBytes) {
                reply(guard, QStringLiteral("request too long"));
                guard->disconnectFromServer();
            }
            return;
        }
        QByteArray bytes = guard->readLine();
        bytes.chop(1);  // the newline
        // Measured before a carriage return is cut off, so that byte counts towards the limit.
        if (bytes.size() > LocalControl::MaxRequestBytes) {
            reply(guard, QStringLiteral("request too long"));
            guard->disconnectFromServer();
            return;
        }
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = QString::fromUtf8(bytes);
        QString command;
        QString argument;
        splitRequest(line, &command, &argument);
        QString reason;
        if (command.isEmpty())
            reason = QStringLiteral("empty request");
        else
            reason = handler ? handler(command, argument) : QStringLiteral("not supported");
        // The handler may have run an event loop in which the peer went away.
        if (guard)
            reply(guard, reason);
    }
}

void LocalControlServer::reply(QLocalSocket* socket, const QString& reason)
{
    QString line = QStringLiteral("ok");
    if (!reason.isEmpty()) {
        // A line break inside the reason would end the reply early and leave the rest to be read
        // as another one: "a\nb" is sent as "refused: a b".
        QString oneLine = reason;
        oneLine.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        line = QStringLiteral("refused: ") + oneLine;
    }
    socket->write(line.toUtf8() + '\n');
    socket->flush();
}
