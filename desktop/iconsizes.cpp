// Draws a scalable icon at the given sizes of an icon theme:
//   fractions-iconsizes ICON.svg THEME-FOLDER NAME SIZE...
// writes THEME-FOLDER/SIZExSIZE/apps/NAME.png for each size.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>

// Sizes are drawn in turn; the first failure ends the run with 1 and leaves the files already
// written. Too few arguments give 2.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts, so 5 means at least one size.
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: fractions-iconsizes ICON.svg THEME-FOLDER NAME SIZE...\n");
        return 2;
    }
    for (const QString &sizeText : arguments.mid(4)) {
        const int size = sizeText.toInt();
        QImageReader reader(arguments[1]);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        // One arg() fills both places of %2: size 48 gives 48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[2]).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, arguments[3]);
        // mkpath() also succeeds when the folder is already there, so a second run simply writes
        // again.
        if (image.isNull() || !QDir().mkpath(folder) || !image.save(file)) {
            std::fprintf(stderr, "fractions-iconsizes: cannot draw %s at %d: %s\n", qPrintable(arguments[1]), size,
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
