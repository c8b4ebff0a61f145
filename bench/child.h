#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

// A child run of this benchmark program, started by its absolute path in a working directory
// of its own (the game writes its pupils' folder where it starts). Any failure to start, a
// crash or a non-zero exit is a BenchError.
class Child
{
public:
    // Starts "<this program> <mode> <arguments...>" and notes the time just before.
    Child(const QString &mode, const QStringList &arguments = {});
    ~Child();

    std::chrono::steady_clock::time_point started() const { return started_; }
    qint64 pid() const { return process_.processId(); }

    // The next line the child writes on its output, waiting for it if need be.
    QByteArray readLine(int timeoutMs = 60000);
    // Closes the child's input, which asks a waiting child to quit.
    void closeInput() { process_.closeWriteChannel(); }
    // Waits for the end of the child and checks it went well; returns what is left of its output.
    QByteArray finish(int timeoutMs = 120000);

private:
    QString what() const;

    std::unique_ptr<QTemporaryDir> directory_;
    QProcess process_;
    QString mode_;
    std::chrono::steady_clock::time_point started_;
    bool finished_ = false;
};

// The absolute path of this program, as the kernel knows it.
QString benchProgram();

// The time of a clock reading written by a child (nanoseconds of the monotonic clock).
std::chrono::steady_clock::time_point fromNanoseconds(qint64 ns);
qint64 nowInNanoseconds();
