/*
 * Writes a pupil's file through the toolkit's replace and turns a failure into a French sentence
 * for the user; replace is replaceWhile with an empty condition, and an empty result means the
 * file was written.
 */
#include "savefilewriter.h"

#include "pupils/fileerror.h"
#include "pupils/shownname.h"
#include "pupils/workfiles.h"
#include "toolkit/savefile.h"

std::optional<std::string> SaveFileWriter::replace(const std::string &path, std::string_view contents)
{
    return replaceWhile(path, contents, {});
}

std::optional<std::string> SaveFileWriter::replaceWhile(const std::string &path, std::string_view contents,
                                                        const std::function<bool()> &stillOurs)
{
    // Without a slash, npos + 1 wraps to 0: empty folder, whole path as name. "classe/lea" gives
    // 7.
    const std::size_t slash = path.rfind('/') + 1; // pupil paths are folder + name, the folder ending with '/'
    const std::string temporary = pupils::temporaryPath(path.substr(0, slash), path.substr(slash));
    if (const auto failure = toolkit::replaceFile(path, temporary, contents, stillOurs)) {
        if (failure->overtaken)
            return "le verrou du fichier a été repris par un autre programme";
        // Cut at the same offset, so notRegular must lie in the path's own folder.
        if (!failure->notRegular.empty())
            return "« " + pupils::shownName(failure->notRegular.substr(slash))
                + " » n'est pas un fichier ordinaire (un tube, un dossier ou un lien) ; il faut le retirer du dossier "
                  "de la classe";
        return pupils::fileErrorText(failure->systemError, failure->creating);
    }
    return std::nullopt;
}
