// Every family the window names shows in an installed font of the same kind, never a
// monospace one, and Qt's own texts are French.

#include "toolkit/application.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// Compares the font Qt really resolves for each family with the first installed one of an ordered
// list, then looks up two of Qt's own texts. Both checks depend on the toolkit::Application built
// in main() being alive, and both skip when the machine lacks the fonts or translations they need.
class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void families_data();
    void families();
    void qtSpeaksFrench();
};

void FontsTest::families_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("shown"); // the first one installed is expected

    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    QTest::newRow("Ubuntu") << "Ubuntu" << (QStringList{QStringLiteral("Ubuntu")} + sans);
    QTest::newRow("Arial") << "Arial" << (QStringList{QStringLiteral("Arial")} + sans);
    QTest::newRow("UnBatang") << "UnBatang" << (QStringList{QStringLiteral("UnBatang")} + serif);
    QTest::newRow("Times New Roman") << "Times New Roman" << (QStringList{QStringLiteral("Times New Roman")} + serif);
    // DejaVu comes first here, unlike in the lists above, so with both installed this generic name
    // must give DejaVu Sans.
    QTest::newRow("Sans Serif") << "Sans Serif"
                                << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
}

void FontsTest::families()
{
    QFETCH(QString, family);
    QFETCH(QStringList, shown);

    const QStringList installed = QFontDatabase::families();
    const auto expected
        = std::find_if(shown.begin(), shown.end(), [&](const QString &f) { return installed.contains(f); });
    if (expected == shown.end())
        QSKIP("none of the expected fonts is installed");
    // QFontInfo tells the font found, where QFont would repeat the family asked for. The braces
    // matter: with parentheses this would declare a function.
    const QFontInfo info{QFont(family)};
    QVERIFY2(!info.fixedPitch(), qPrintable(info.family()));
    QCOMPARE(info.family(), *expected);
}

void FontsTest::qtSpeaksFrench()
{
    // translate() returns the source text when it finds no translation, so an unchanged "&Undo"
    // means there is nothing to check.
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    if (undo == QLatin1String("&Undo"))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    QCOMPARE(undo, QStringLiteral("&Annuler"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

int main(int argc, char **argv)
{
    // Built before the test object, as font lookups need a living application.
    toolkit::Application application(argc, argv);
    FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fonts_test.moc"
