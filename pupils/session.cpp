#include "session.h"

#include "pupilerror.h"
#include "pupilfile.h"
#include "pupilformat.h"
#include "pupilpath.h"

namespace pupils {

bool recordGame(Session &session, FileWriter &writer, const GameResult &result)
{
    if (session.name == "null" || session.recorded || !nomDeFichierPossible(session.folder, session.name)) {
        session.recorded = true;
        return false;
    }
    // A file that exists but could not be loaded (damaged) would lose its results if rewritten
    // from nothing: the game waits instead.
    if (session.lines.empty() && aUnFichier(session.folder, session.name))
        throw PupilError("La partie de « " + session.name + " » n'a pas pu être enregistrée : son fichier est abîmé"
                         " et n'a pas été chargé. Son fichier est resté comme avant.");
    const std::string contents = texteDuFichier(recordedLines(session.lines, result.levelAfter, result.line));
    if (const auto cause = writer.replace(session.path(), contents))
        throw PupilError("La partie de « " + session.name + " » n'a pas pu être enregistrée : " + *cause
                         + ". Son fichier est resté comme avant.");
    session.recorded = true;
    return true;
}

} // namespace pupils
