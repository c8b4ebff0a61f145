#pragma once

#include "boundary.h"

#include <functional>
#include <string>
#include <vector>

class QObject;
class QThread;

namespace toolkit {

class Form;
class SpeechWorker;

// Reads texts aloud in French through the desktop's speech service, for pupils who read
// little. Silent while a screen reader listens: it reads the window already, and nothing
// must be said twice. The service lists its voices slowly (seconds with espeak-ng): it is
// reached from a thread of its own, so that the window never waits for it.
class Speaker
{
public:
    explicit Speaker(Form &owner);
    ~Speaker();

    // Connects to the speech service. engine: a text-to-speech plugin by name, empty for the
    // system's own; readNews: say() reads aloud too, not only read(). ready runs on the
    // window's thread once available() is known.
    void start(bool readNews, const std::string &engine, std::function<void()> ready);
    // Whether start() found a French voice; false until it knows.
    bool available() const { return available_; }
    // The game's news as they appear: read aloud when start() was asked to.
    void say(const std::vector<std::string> &texts);
    // Reads the texts aloud at once, cutting short what was being read. False, with nothing
    // read, without a voice or while a screen reader listens.
    bool read(const std::vector<std::string> &texts);

private:
    Form &owner_;
    QObject *context_; // owned: receives the service's answer, and no answer once deleted
    QThread *thread_ = nullptr; // owned, ended before it is deleted
    SpeechWorker *worker_ = nullptr; // lives in thread_
    bool available_ = false;
    bool readNews_ = false;
};

// Hears every text the speaker hands to the voice, one utterance a call (for tests).
using SpeechListener = void (*)(const std::string &utterance);
void setSpeechListener(SpeechListener listener);

} // namespace toolkit
