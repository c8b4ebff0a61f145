#include "pupilformat.h"

#include "core/wholenumber.h"

std::vector<std::string> lignesDuFichier(std::string_view contenu)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < contenu.size()) {
        const std::size_t fin = contenu.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) {
            lignes.emplace_back(contenu.substr(debut));
            break;
        }
        lignes.emplace_back(contenu.substr(debut, fin - debut));
        const bool crlf = contenu[fin] == '\r' && fin + 1 < contenu.size() && contenu[fin + 1] == '\n';
        debut = fin + (crlf ? 2 : 1);
    }
    return lignes;
}

std::string texteDuFichier(const std::vector<std::string> &lignes)
{
    std::string texte;
    for (const std::string &ligne : lignes) {
        texte += ligne;
        texte += "\r\n";
    }
    return texte;
}

std::optional<int> niveauDeLaLigne(std::string_view ligne)
{
    constexpr std::string_view blancs = " \t";
    const std::size_t debut = ligne.find_first_not_of(blancs);
    if (debut == std::string_view::npos)
        return std::nullopt;
    const std::string_view nombre = ligne.substr(debut, ligne.find_last_not_of(blancs) + 1 - debut);
    return wholeNumber(nombre);
}
