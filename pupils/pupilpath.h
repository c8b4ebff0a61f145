#pragma once

// Where a pupil's file is: the pupils' directory followed by the pupil's name, exactly as typed.
// A name never leads out of that directory.

#include <cstddef>
#include <string>
#include <string_view>

// The longest path of a pupil file, directory included, in bytes.
constexpr std::size_t longueurMaxChemin = 255;

// True when the name stays inside the pupils' directory: not empty, neither "." nor "..",
// without "/" or "\" and without a NUL byte (which would cut the path short).
bool nomConfine(std::string_view nom);

// True when dossier + nom is longer than longueurMaxChemin.
bool cheminTropLong(const std::string &dossier, const std::string &nom);

// True when the name may name a file of the directory: confined, and its path not too long.
bool nomDeFichierPossible(const std::string &dossier, const std::string &nom);

// True when the pupil has a file: a regular file (not a folder, not a link) at dossier + nom, for a name
// that may name one.
bool aUnFichier(const std::string &dossier, const std::string &nom);
