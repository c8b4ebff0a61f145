/*
 * Runs a real window in a temporary working directory while its dialog boxes are recorded and
 * answered from preset fields instead of being shown.
 */
#include "gamefixture.h"

#include <QDir>

BoxRecorder::BoxRecorder()
{
    previous_ = toolkit::setDialogHooks({
        .message =
            [this](const std::string &text) {
                // Recorded before the callback runs, so `whileOpen` already finds this text last
                // in `messages`.
                messages.push_back(text);
                if (whileOpen)
                    whileOpen(text);
            },
        .error =
            [this](const std::string &text) {
                errors.push_back(text);
                return goOnAfterError;
            },
        .endApplication = [this] { ++endRequests; },
        .question =
            [this](const std::string &text) {
                questions.push_back(text);
                return answerYes;
            },
    });
}

BoxRecorder::~BoxRecorder() { toolkit::setDialogHooks(previous_); }

GameFixture::GameFixture()
    : previousDirectory_(QDir::currentPath())
{
    QDir::setCurrent(directory_.path());
    form_ = std::make_unique<TForm1>();
    form_->Timer1->setEnabled(false);
}

GameFixture::~GameFixture()
{
    // The window goes first, while the recorder still answers its boxes and the temporary
    // directory is still current.
    form_.reset();
    QDir::setCurrent(previousDirectory_);
}

std::string GameFixture::pupilsDirectory() const
{
    return QDir(directory_.path()).filePath(QStringLiteral("Eleves/ORVEL/")).toStdString();
}
