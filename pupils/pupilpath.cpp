#include "pupilpath.h"

#include <filesystem>
#include <system_error>

bool nomConfine(std::string_view nom)
{
    using namespace std::string_view_literals;
    return !nom.empty() && nom != "."sv && nom != ".."sv && nom.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool cheminTropLong(const std::string &dossier, const std::string &nom)
{
    return dossier.size() + nom.size() > longueurMaxChemin;
}

bool nomDeFichierPossible(const std::string &dossier, const std::string &nom)
{
    return nomConfine(nom) && !cheminTropLong(dossier, nom);
}

// A symbolic link is not a pupil's file, wherever it points: the game never reads or writes
// through one.
bool aUnFichier(const std::string &dossier, const std::string &nom)
{
    std::error_code ignoree;
    return nomDeFichierPossible(dossier, nom)
        && std::filesystem::is_regular_file(std::filesystem::symlink_status(dossier + nom, ignoree));
}
