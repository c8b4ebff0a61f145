// The pupil-file reader on any bytes: it keeps every byte that is not a line end, its lines
// come back unchanged once written, and a level it reads is written back the same.

#include "pupils/pupilformat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view contenu(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> lignes = lignesDuFichier(contenu);

    std::size_t octets = 0;
    for (const std::string &ligne : lignes) {
        if (ligne.find_first_of("\r\n") != std::string::npos)
            std::abort();
        octets += ligne.size();
        const std::optional<int> niveau = niveauDeLaLigne(ligne);
        if (niveau && niveauDeLaLigne(std::to_string(*niveau)) != niveau)
            std::abort();
    }
    const auto finsDeLigne
        = std::size_t(std::count_if(contenu.begin(), contenu.end(), [](char c) { return c == '\r' || c == '\n'; }));
    if (octets + finsDeLigne != size)
        std::abort();
    if (lignesDuFichier(texteDuFichier(lignes)) != lignes)
        std::abort();
    return 0;
}
