// The class folder: chosen from --dossier, the user's settings, the school's settings or the
// default, and checked for writing before the window lists it.

#include "settings/classfolder.h"
#include "settingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks the two steps that come before a class folder is used: which folder is chosen, then
// whether that folder can take files. The first test points both scopes of QSettings into a
// temporary folder, so that the settings of the computer running it have no say. The second puts
// the disk in one state for each row, then expects either an empty text or a message holding a
// given fragment. Qt Test calls each _data function first, then runs the test of the same name
// once a row, each time with a temporary folder of its own.
class ClassFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void problems_data();
    void problems();
};

namespace {

// The scope folder must be the one given to QSettings::setPath for that scope, or the setting
// would not be found. The value is written in UTF-8 and without quotes, even with spaces or
// accents.
void writeSetting(const QString &scopeFolder, const QString &folder)
{
    writeSettingsFile(scopeFolder, "dossier=" + folder.toUtf8() + "\n");
}

// Really creates a file, because permission bits would not tell: root passes over them, and a
// kernel folder may refuse even root. The file is removed at once, so that the folder is left as
// it was.
bool takesFiles(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/essai"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

// A folder that exists and takes no new file: a read-only one, or for root, which may write
// anywhere, a folder of the kernel's; empty when there is none.
QString unwritableFolder(const QTemporaryDir &scratch)
{
    const QString folder = scratch.filePath(QStringLiteral("lecture-seule"));
    QDir().mkpath(folder);
    // Can still be listed and entered, but not written to by its owner.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    for (const QString &candidate : {folder, QStringLiteral("/sys"), QStringLiteral("/proc")})
        if (QDir(candidate).exists() && !takesFiles(candidate))
            return candidate;
    // A null string, which makes the test skip the row instead of failing.
    return {};
}

} // namespace

void ClassFolderTest::choice_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("source");

    const int byDefault = int(ClassFolder::Source::Default);
    const int bySettings = int(ClassFolder::Source::Settings);
    const int byCommandLine = int(ClassFolder::Source::CommandLine);
    // The expected paths all end in exactly one slash: it is added to "/srv/classe" and not
    // doubled after "/home/prof/cm1/".
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "Eleves/ORVEL/" << byDefault;
    QTest::newRow("school's setting") << "/srv/classe"
                                      << ""
                                      << ""
                                      << "/srv/classe/" << bySettings;
    QTest::newRow("user's setting over the school's") << "/srv/classe"
                                                      << "/home/prof/cm1/"
                                                      << ""
                                                      << "/home/prof/cm1/" << bySettings;
    // A relative folder stays relative: "cm2" becomes "cm2/", with no current folder put before
    // it.
    QTest::newRow("user's setting alone") << ""
                                          << "cm2"
                                          << ""
                                          << "cm2/" << bySettings;
    QTest::newRow("--dossier over both") << "/srv/classe"
                                         << "/home/prof/cm1"
                                         << "/mnt/ecole/ce2"
                                         << "/mnt/ecole/ce2/" << byCommandLine;
    QTest::newRow("--dossier alone") << ""
                                     << ""
                                     << "ce1/"
                                     << "ce1/" << byCommandLine;
    QTest::newRow("folder with spaces and accents") << "/srv/École primaire/CM 1"
                                                    << ""
                                                    << ""
                                                    << "/srv/École primaire/CM 1/" << bySettings;
}

void ClassFolderTest::choice()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(QString, commandLine);
    QFETCH(QString, path);
    QFETCH(int, source);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString systemFolder = scratch.filePath(QStringLiteral("etc-xdg"));
    const QString userFolder = scratch.filePath(QStringLiteral("config"));
    // setPath holds for the whole process and does not reach QSettings objects that already exist,
    // so each row sets both scopes again before chooseClassFolder is called.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
    // An empty column writes no file at all, which is the case of a computer where nothing was
    // set.
    if (!system.isEmpty())
        writeSetting(systemFolder, system);
    if (!user.isEmpty())
        writeSetting(userFolder, user);

    // None of the folders named in the table is created here: the choice is compared as text, and
    // the disk is left to the other test.
    const ClassFolder chosen = chooseClassFolder(commandLine);
    QCOMPARE(chosen.path, path);
    QCOMPARE(int(chosen.source), source);
}

void ClassFolderTest::problems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected"); // empty: the folder is ready

    QTest::newRow("existing folder") << "existing"
                                     << "";
    QTest::newRow("missing folder is created") << "missing"
                                               << "";
    QTest::newRow("a file in the way")
        << "file"
        << "ne peut pas être créé : un élément du chemin est un fichier, pas un dossier.";
    QTest::newRow("read-only folder") << "read-only"
                                      << "n'accepte pas l'écriture : ";
    // The 253 bytes still fit in the limit of 255, but leave too little for a pupil's file name.
    // The folder does exist, so the refusal comes from the length alone.
    QTest::newRow("a path of 253 bytes")
        << "long"
        << "est trop long : il fait 253 octets, et le chemin du fichier d'un élève, nom compris, ne peut pas "
           "dépasser 255 octets. Il faut choisir un dossier au chemin plus court.";
    // An empty expected text also means an empty folder at the end, so in this row and the next
    // the old probe must have been removed, under either of its two names.
    QTest::newRow("a probe left by a program killed") << "left probe"
                                                      << "";
    QTest::newRow("a probe left by an older version") << "older probe"
                                                      << "";
}

void ClassFolderTest::problems()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Neither Eleves nor ORVEL exists yet. The "missing" kind enters no branch below and leaves
    // both to be created by the call under test.
    QString folder = scratch.filePath(QStringLiteral("Eleves/ORVEL/"));
    if (kind == QLatin1String("existing")) {
        QVERIFY(QDir().mkpath(folder));
    } else if (kind == QLatin1String("file")) {
        // The file takes the name of the parent, Eleves, so ORVEL cannot be made under it.
        QFile blocker(scratch.filePath(QStringLiteral("Eleves")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("long")) {
        folder = scratch.path() + QLatin1Char('/');
        // Each turn adds a name of at most 100 letters and a slash, as file systems limit the
        // length of one name too. From 30 characters the size goes to 131, 232, then 253, the last
        // name having 252 - 232 = 20 letters. The size counts characters, which equal bytes only
        // while the temporary folder's path is plain ASCII.
        while (folder.size() < 253)
            folder += QString(std::min<qsizetype>(100, 252 - folder.size()), QLatin1Char('d')) + QLatin1Char('/');
        QCOMPARE(folder.size(), 253);
        QVERIFY(QDir().mkpath(folder));
    } else if (kind.endsWith(QLatin1String("probe"))) {
        QVERIFY(QDir().mkpath(folder));
        const QString left
            = folder + (kind == QLatin1String("left probe") ? ".~essai-a1B2c3" : ".fractions-essai-a1B2c3");
        QFile probe(left);
        QVERIFY(probe.open(QIODevice::WriteOnly));
        // Dated two minutes back, as a file left behind would be, not one another program has just
        // made. setFileTime needs the file open, so this comes before probe is closed at the end
        // of the block.
        QVERIFY(probe.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    } else if (kind == QLatin1String("read-only")) {
        folder = unwritableFolder(scratch);
        if (folder.isEmpty())
            QSKIP("no folder here refuses writing");
    }

    const QString problem = classFolderProblem(folder);
    if (expected.isEmpty()) {
        QCOMPARE(problem, QString());
        QVERIFY(QDir(folder).exists());
        // Hidden entries are asked for because the probes' names begin with a dot: without that
        // flag a probe left in place would go unseen.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    } else {
        QVERIFY2(problem.contains(expected), qPrintable(problem));
        // The message must also name the folder by its absolute path, whatever the form in which
        // it was given.
        QVERIFY2(problem.contains(QDir::toNativeSeparators(QDir(folder).absolutePath())), qPrintable(problem));
    }
}

QTEST_GUILESS_MAIN(ClassFolderTest)
#include "classfolder_test.moc"
