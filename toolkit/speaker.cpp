#include "speaker.h"

#include "form.h"
#include "qtsupport.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QWidget>

namespace toolkit {

// The speech service's side, in the speaker's thread.
class SpeechWorker : public QObject
{
public:
    // True when the service has a French voice, which it then speaks with.
    bool connect(const QString &engine)
    {
        speech_ = engine.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(engine, this);
        speech_->setLocale(QLocale(QLocale::French, QLocale::France));
        return speech_->state() != QTextToSpeech::Error && speech_->locale().language() == QLocale::French
            && !speech_->availableVoices().isEmpty();
    }
    void say(const QString &utterance) { speech_->say(utterance); }

private:
    QTextToSpeech *speech_ = nullptr;
};

namespace {

constexpr int closingWait = 3000; // ms the speech thread is given to close its connection

SpeechListener &listener()
{
    static SpeechListener heard = nullptr;
    return heard;
}

} // namespace

Speaker::Speaker(Form &owner)
    : owner_(owner)
    , context_(new QObject)
{
    watchAssistiveClients();
}

// The speech thread is stopped before the context goes: a voice still loading posts its result
// to the context, which must then still be there to drop it. The speech service's library may
// never answer the closing of its connection; a thread stuck there is left running, with its
// context, rather than holding up the window's closing.
Speaker::~Speaker()
{
    if (thread_) {
        thread_->quit();
        if (!thread_->wait(QDeadlineTimer(closingWait)))
            return;
        delete thread_;
    }
    delete context_;
}

void Speaker::start(bool readNews, const std::string &engine, std::function<void()> ready)
{
    readNews_ = readNews;
    if (thread_)
        return;
    thread_ = new QThread;
    worker_ = new SpeechWorker;
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
    QMetaObject::invokeMethod(
        worker_,
        [this, worker = worker_, context = context_, name = QString::fromStdString(engine), ready = std::move(ready)] {
            const bool found = worker->connect(name);
            QMetaObject::invokeMethod(context, [this, found, ready] {
                available_ = found;
                if (ready)
                    ready();
            });
        });
}

void Speaker::say(const std::vector<std::string> &texts)
{
    if (readNews_)
        read(texts);
}

bool Speaker::read(const std::vector<std::string> &texts)
{
    if (!available_ || assistiveListening())
        return false;
    QStringList lines;
    for (const std::string &text : texts)
        lines.append(toDisplay(text).simplified());
    lines.removeAll(QString());
    if (lines.isEmpty())
        return true;
    // One utterance: a second one would cut the first short.
    const QString utterance = lines.join(QLatin1Char(' '));
    QMetaObject::invokeMethod(worker_, [worker = worker_, utterance] { worker->say(utterance); });
    if (listener())
        listener()(fromQString(utterance));
    return true;
}

void setSpeechListener(SpeechListener heard) { listener() = heard; }

} // namespace toolkit
