#include "filelock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace toolkit {

Locked runLocked(const std::string &path, std::chrono::milliseconds wait, std::chrono::milliseconds stale,
                 const std::function<void()> &work)
{
    // The lock's name needs no exact bytes: names that decode alike share a lock, which only
    // makes their saves wait for each other.
    const QString name = QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
    QDir().mkpath(QFileInfo(name).path());
    QLockFile lock(name);
    lock.setStaleLockTime(int(stale.count()));
    if (!lock.tryLock(int(wait.count())))
        return lock.error() == QLockFile::LockFailedError ? Locked::Busy : Locked::Refused;
    work();
    return Locked::Ran;
}

} // namespace toolkit
