// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "bankwyrazow.h"
#include "platform/core/listaplikow.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>
#include <sys/stat.h>

// The bank as one value: its pictures as they stand on disk, in Polish
// order, its folders, its recordings and its key in the record.
class TestBankWyrazow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before, and cleanup after, each test function, and again for each row of
    // a test that has data. No row therefore sees the files of another.
    void init();
    void cleanup();
    void listsPicturesOfAnyEnding();
    void missingFolderIsEmptyBank();
    void polishOrder_data();
    void polishOrder();
    void polishOrderAgreesWithIcu_data();
    void polishOrderAgreesWithIcu();
    void recordingFolders_data();
    void recordingFolders();
    void recordingsFoundInTheBankNotTheWorkingDirectory();
    void lettersSavedComposedOrDecomposed();
    void pictureByAnyCaseOfEnding_data();
    void pictureByAnyCaseOfEnding();
    void key();

private:
    QString path(const QString& relative) const { return m_dir->filePath(relative); }
    // Makes a one-byte file together with the folders above it. The byte is no picture and no
    // sound, so these tests rest on names and kinds of entries, not on contents. A failed QVERIFY
    // here records the failure but returns only from this helper; the calling test goes on.
    void file(const QString& relative) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    // Held by pointer so that init can make a new folder for each run and cleanup can delete it,
    // with all that is in it, by letting it go.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cwd;
};

void TestBankWyrazow::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure in init makes Qt Test skip the test function, so no test runs without its folder.
    QVERIFY(m_dir->isValid());
    m_cwd = QDir::currentPath();
}

void TestBankWyrazow::cleanup() {
    // Go back first, then delete: one test moves the working directory into the temporary folder,
    // and the process would otherwise be left standing in a folder that is gone.
    QDir::setCurrent(m_cwd);
    m_dir.reset();
}

void TestBankWyrazow::listsPicturesOfAnyEnding() {
    // The last ending decides, in any letter case: "b.JPG" and "miś.Jpg" count, "a.jpg.wav" and
    // "kot.jpeg" do not. ".ukryty.jpg" has the right ending but is hidden, so it is left out too.
    for (const char* n : {"z.jpg", "b.JPG", "ą.jpg", "a.jpg", "łoś.jpg", "lis.jpg", "miś.Jpg",
                          "notatka.txt", "a.jpg.wav", ".ukryty.jpg", "kot.jpeg"})
        file(QStringLiteral("Zasoby/") + QString::fromUtf8(n));
    // A folder whose name ends like a picture's must not be listed either.
    QVERIFY(QDir().mkpath(path("Zasoby/folder.jpg")));
    // A link to a picture is a picture; a link to nothing, or a pipe, is not.
    QVERIFY(QFile::link(path("Zasoby/a.jpg"), path("Zasoby/link.jpg")));
    QVERIFY(QFile::link(path("Zasoby/nie-ma.jpg"), path("Zasoby/zerwany.jpg")));
    // mkfifo takes the name as bytes in the file system's encoding and gives 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(path("Zasoby/rura.jpg")).constData(), 0600), 0);

    const BankWyrazow bank = BankWyrazow::Wczytaj(path("Zasoby"));
    // Of the 15 entries made above 8 are listed. "link.jpg" stands before "lis.jpg" because "n"
    // comes before "s", and both stand before "łoś.jpg" because "ł" follows every name in "l".
    QCOMPARE(bank.plikiObrazkow(), (QStringList{"a.jpg", "ą.jpg", "b.JPG", "link.jpg", "lis.jpg",
                                                "łoś.jpg", "miś.Jpg", "z.jpg"}));
    QVERIFY(!bank.pusty());
    // The folder was given without a separator and comes back with one, so a file's name can be
    // put straight after it.
    QCOMPARE(bank.katalogObrazkow(), path("Zasoby") + u'/');
    QCOMPARE(bank.sciezkaObrazka("b.JPG"), path("Zasoby/b.JPG"));
}

void TestBankWyrazow::missingFolderIsEmptyBank() {
    const BankWyrazow brak = BankWyrazow::Wczytaj(path("nie-ma"));
    QVERIFY(brak.pusty());
    QVERIFY(brak.plikiObrazkow().isEmpty());
    // An empty path is a case of its own: Qt takes an empty QDir path for the working directory,
    // and the bank must not. Its folder stays an empty string, not "/", and the recordings asked
    // for below come back as empty strings, not as paths made of a bare name.
    const BankWyrazow pusty = BankWyrazow::Wczytaj(QString());
    QVERIFY(pusty.pusty());
    QCOMPARE(pusty.katalogObrazkow(), QString());
    QCOMPARE(pusty.klucz(), QString());
    QCOMPARE(pusty.nagranieWyrazu("kot.jpg"), QString());
    QCOMPARE(pusty.nagranieCiszy(), QString());
}

// Worked cases: "kot10" comes before "kot2" because their fourth characters are compared, "1"
// before "2", not the numbers 10 and 2. "aLa" comes before "Ala" because the leftmost difference
// in case decides, and there the small letter goes first.
void TestBankWyrazow::polishOrder_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("order");
    // Each Polish letter right after its base letter, and before the next one.
    QTest::newRow("letters") << QStringList{"ż.jpg", "z.jpg", "ź.jpg", "ó.jpg", "p.jpg", "o.jpg",
                                            "ł.jpg", "m.jpg", "l.jpg", "ś.jpg", "t.jpg"}
                             << QStringList{"l.jpg", "ł.jpg", "m.jpg", "o.jpg", "ó.jpg", "p.jpg",
                                            "ś.jpg", "t.jpg", "z.jpg", "ź.jpg", "ż.jpg"};
    // A capital only decides between names that are otherwise the same.
    QTest::newRow("capitals") << QStringList{"Bo.jpg", "ala.jpg", "Ala.jpg", "bo.jpg", "aLa.jpg"}
                              << QStringList{"ala.jpg", "aLa.jpg", "Ala.jpg", "bo.jpg", "Bo.jpg"};
    // A name that begins another comes first; a hyphen and the dot before a
    // letter; digits one by one.
    QTest::newRow("hyphens and digits")
        << QStringList{"kot.jpg", "ko-ta.jpg", "kota.jpg", "kot10.jpg", "kot2.jpg", "ko.jpg"}
        << QStringList{"ko-ta.jpg", "ko.jpg", "kot.jpg", "kot10.jpg", "kot2.jpg", "kota.jpg"};
}

void TestBankWyrazow::polishOrder() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, order);
    SortujPoPolsku(names);
    QCOMPARE(names, order);
}

void TestBankWyrazow::polishOrderAgreesWithIcu_data() {
    QTest::addColumn<QStringList>("names");
    // Names of the usual letters, drawn at random, in every case.
    const QString alfabet = QStringLiteral(
        "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźżAĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ0123456789--.");
    // A fixed seed gives the same names on each run with the same standard library, so a failure
    // can be repeated. Another library may map the same random numbers to other names.
    std::mt19937 random(20261231);
    // Both bounds are inclusive, hence the size less one. The hyphen stands twice in the alphabet
    // and so is drawn twice as often as any other character.
    std::uniform_int_distribution<int> znak(0, int(alfabet.size()) - 1), dlugosc(1, 8);
    QStringList losowe;
    for (int i = 0; i < 3000; ++i) {
        QString n;
        // The length is drawn once, where the loop starts. Drawn in the condition, it would change
        // at each step.
        for (int k = 0, d = dlugosc(random); k < d; ++k)
            n += alfabet[znak(random)];
        losowe << n + QStringLiteral(".jpg");
    }
    // Repeats are to be expected: about 3000 / 8 = 375 names have one character before the ending,
    // and there are only 82 different characters to draw.
    losowe.removeDuplicates();
    QTest::newRow("usual letters") << losowe;
    // Short names close to each other, where the case and the Polish
    // letters decide.
    QStringList bliskie;
    // 6 × 9 × 4 = 216 combinations, some of them equal: "a" + "" + "a" and "a" + "a" + "" both
    // give "aa". These names have no ending, so one can be the plain beginning of another.
    const QStringList pierwsze{"a", "A", "ą", "Ą", "-", "."};
    const QStringList drugie{"", "a", "ą", "Ą", "z", "ż", "Ż", "-", "1"};
    const QStringList trzecie{"", "a", "A", "."};
    for (const QString& a : pierwsze)
        for (const QString& b : drugie)
            for (const QString& c : trzecie)
                bliskie << a + b + c;
    bliskie.removeDuplicates();
    QTest::newRow("near names") << bliskie;
    // Other characters: ICU itself, letters saved decomposed among them.
    QTest::newRow("other characters")
        << QStringList{"é.jpg", "e.jpg",  "f.jpg",    QStringLiteral("z\u0307.jpg"),
                       "ż.jpg", "za.jpg", "ko_t.jpg", "ko t.jpg",
                       "Ö.jpg", "o.jpg",  "p.jpg"};
}

void TestBankWyrazow::polishOrderAgreesWithIcu() {
    QFETCH(QStringList, names);
    QStringList icu = names;
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Where the collator sees no difference, the plain comparison of strings decides. Different
    // names therefore have one right order, whatever order they came in, and the two lists can be
    // compared item by item.
    std::stable_sort(icu.begin(), icu.end(), [&collator](const QString& a, const QString& b) {
        const int c = collator.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    // Shuffled after the copy was taken, so that SortujPoPolsku starts from another order than the
    // collator did and cannot pass by leaving the list as it was.
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    SortujPoPolsku(names);
    QCOMPARE(names, icu);
}

void TestBankWyrazow::recordingFolders_data() {
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QString>("recordings");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Zasoby: the folder that holds it") << "bank/Zasoby"
                                                      << ""
                                                      << "bank/";
    QTest::newRow("another folder: itself") << "obrazki"
                                            << ""
                                            << "obrazki/";
    QTest::newRow("given") << "bank/Zasoby"
                           << "glosy"
                           << "glosy/";
    QTest::newRow("given with a separator") << "obrazki/"
                                            << "glosy/./"
                                            << "glosy/";
}

// None of these folders is made on disk: where the recordings lie must follow from the paths
// alone.
void TestBankWyrazow::recordingFolders() {
    QFETCH(QString, pictures);
    QFETCH(QString, recordings);
    QFETCH(QString, expected);
    // An empty column means that no folder is given. It must not go through path(), which would
    // turn it into the temporary folder itself.
    const BankWyrazow bank =
        BankWyrazow::Wczytaj(path(pictures), recordings.isEmpty() ? QString() : path(recordings));
    QCOMPARE(bank.katalogNagran(), path(expected));
    QVERIFY(bank.katalogObrazkow().endsWith(u'/'));
}

void TestBankWyrazow::recordingsFoundInTheBankNotTheWorkingDirectory() {
    // The bank lacks "za.wav", "Zo-sia.wav" and "zosia.wav" on purpose; they lie only under "tu",
    // in folders named like the bank's. A search by relative path would find them there.
    for (const char* n : {"bank/Zasoby/ko-za.jpg", "bank/Zasoby/koza.wav", "bank/Zasoby/Zo-sia.jpg",
                          "bank/Sylaby/ko.wav", "bank/Sylaby/zo.wav", "bank/Sylaby/silence.wav",
                          "bank/Sylabizacja/ko-za.wav",
                          // The same names in the working directory must not be taken.
                          "tu/Sylaby/za.wav", "tu/Sylabizacja/Zo-sia.wav", "tu/Zasoby/zosia.wav"})
        file(QString::fromUtf8(n));
    QVERIFY(QDir::setCurrent(path("tu")));
    const BankWyrazow bank = BankWyrazow::Wczytaj(path("bank/Zasoby"));
    QCOMPARE(bank.plikiObrazkow(), (QStringList{"ko-za.jpg", "Zo-sia.jpg"}));
    // The word's recording is named without the ending and the hyphens: "ko-za.jpg" gives
    // "koza.wav". The recording in syllables, asked for below, keeps the hyphens: "ko-za.wav".
    QCOMPARE(bank.nagranieWyrazu("ko-za.jpg"), path("bank/Zasoby/koza.wav"));
    QCOMPARE(bank.nagranieSlowa("koza"), path("bank/Zasoby/koza.wav"));
    QCOMPARE(bank.nagranieSylaby("ko"), path("bank/Sylaby/ko.wav"));
    // A capital syllable falls back to its small letters.
    QCOMPARE(bank.nagranieSylaby("Zo"), path("bank/Sylaby/zo.wav"));
    QCOMPARE(bank.nagranieSylabizacji("ko-za.jpg"), path("bank/Sylabizacja/ko-za.wav"));
    // A list of syllables is joined with hyphens, so it leads to the same file as the picture's
    // name.
    QCOMPARE(bank.nagranieSylabizacji(QStringList{"ko", "za"}), path("bank/Sylabizacja/ko-za.wav"));
    QCOMPARE(bank.nagranieCiszy(), path("bank/Sylaby/silence.wav"));
    // What only the working directory has is missing from the bank.
    QCOMPARE(bank.nagranieSylaby("za"), QString());
    QCOMPARE(bank.nagranieSylabizacji("Zo-sia.jpg"), QString());
    QCOMPARE(bank.nagranieWyrazu("Zo-sia.jpg"), QString());
    QCOMPARE(bank.nagranieSlowa(QString()), QString());
}

void TestBankWyrazow::lettersSavedComposedOrDecomposed() {
    const QString zrebie = QStringLiteral("źrebię");
    const QString nfd = zrebie.normalized(QString::NormalizationForm_D);
    // If both forms were the same, the test would prove nothing. Composed, the word has 6
    // characters; decomposed it has 8, as "ź" and "ę" each become a letter and a mark.
    QVERIFY(nfd != zrebie);
    // The picture's name composed, its recordings saved decomposed (as a Mac
    // saves them), and the other way round.
    file(QStringLiteral("Zasoby/źre-bię.jpg"));
    file(QStringLiteral("Zasoby/") + nfd + QStringLiteral(".wav"));
    file(QStringLiteral("Sylaby/") +
         QStringLiteral("źre").normalized(QString::NormalizationForm_D) + QStringLiteral(".wav"));
    file(QStringLiteral("Zasoby/") +
         QStringLiteral("żaba").normalized(QString::NormalizationForm_D) + QStringLiteral(".jpg"));
    file(QStringLiteral("Zasoby/żaba.wav"));
    const BankWyrazow bank = BankWyrazow::Wczytaj(path("Zasoby"));
    // The path comes back with the name as it is spelled on disk, not as it was asked for, since a
    // file system that compares names byte by byte opens only that one.
    QCOMPARE(bank.nagranieWyrazu(QStringLiteral("źre-bię.jpg")), path("Zasoby/") + nfd + ".wav");
    QCOMPARE(bank.nagranieSylaby(QStringLiteral("źre")),
             path("Sylaby/") + QStringLiteral("źre").normalized(QString::NormalizationForm_D) +
                 ".wav");
    QCOMPARE(bank.nagranieWyrazu(QStringLiteral("żaba").normalized(QString::NormalizationForm_D) +
                                 ".jpg"),
             path("Zasoby/żaba.wav"));
}

// An empty "found" means that no picture answers to the name. Only the case of the ending may
// differ: "kot.png" does not find "kot.JPG", and neither does "kot" with no ending.
void TestBankWyrazow::pictureByAnyCaseOfEnding_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("as on disk") << "kot.JPG"
                                << "kot.JPG";
    QTest::newRow("small ending finds capitals") << "kot.jpg"
                                                 << "kot.JPG";
    QTest::newRow("mixed case") << "pies.jPg"
                                << "pies.Jpg";
    QTest::newRow("exact name first") << "osa.JPG"
                                      << "osa.JPG";
    QTest::newRow("exact name first, small") << "osa.jpg"
                                             << "osa.jpg";
    QTest::newRow("the word's letters keep their case") << "Kot.jpg"
                                                        << "";
    QTest::newRow("no such picture") << "lis.jpg"
                                     << "";
    QTest::newRow("no ending") << "kot"
                               << "";
    QTest::newRow("another ending") << "kot.png"
                                    << "";
}

void TestBankWyrazow::pictureByAnyCaseOfEnding() {
    QFETCH(QString, asked);
    QFETCH(QString, found);
    // "osa.jpg" and "osa.JPG" must be two files, so this test needs a file system that tells
    // letter case apart.
    for (const char* n : {"kot.JPG", "pies.Jpg", "osa.jpg", "osa.JPG"})
        file(QStringLiteral("Zasoby/") + QString::fromUtf8(n));
    const BankWyrazow bank = BankWyrazow::Wczytaj(path("Zasoby"));
    QCOMPARE(bank.plikObrazka(asked), found);
}

void TestBankWyrazow::key() {
    file("bank/Zasoby/kot.jpg");
    file("inne/kot.jpg");
    QVERIFY(QFile::link(path("bank"), path("skrot")));
    // The expected key is resolved as well, because the temporary folder may itself be reached
    // through a link. canonicalFilePath gives an empty string for what does not exist, so the
    // files are made first.
    const QString bank = QFileInfo(path("bank")).canonicalFilePath();
    // A picture folder named "Zasoby" stands for the bank that holds it,
    // through a link or not, with or without a separator after it.
    QCOMPARE(BankWyrazow::Wczytaj(path("bank/Zasoby")).klucz(), bank);
    QCOMPARE(BankWyrazow::Wczytaj(path("bank/Zasoby/")).klucz(), bank);
    QCOMPARE(BankWyrazow::Wczytaj(path("skrot/Zasoby")).klucz(), bank);
    QCOMPARE(BankWyrazow::Wczytaj(path("bank/../bank/Zasoby")).klucz(), bank);
    // Another folder stands for itself.
    QCOMPARE(BankWyrazow::Wczytaj(path("inne")).klucz(),
             QFileInfo(path("inne")).canonicalFilePath());
    // The same bank read twice is the same value.
    QCOMPARE(BankWyrazow::Wczytaj(path("bank/Zasoby")), BankWyrazow::Wczytaj(path("bank/Zasoby/")));
    // Its name among a class's computers is its folder's, wherever it is kept.
    QCOMPARE(BankWyrazow::Wczytaj(path("skrot/Zasoby")).nazwa(), QString("bank"));
    QCOMPARE(BankWyrazow::Wczytaj(path("inne")).nazwa(), QString("inne"));
    // nazwaZKlucza works on the text of the key, so the folder need not exist here. It gives the
    // part after the last separator, the whole key when there is none, and "/" for the root, which
    // has no such part.
    QCOMPARE(BankWyrazow::nazwaZKlucza("/srv/banki/zwierzęta"), QString("zwierzęta"));
    QCOMPARE(BankWyrazow::nazwaZKlucza("demo"), QString("demo"));
    QCOMPARE(BankWyrazow::nazwaZKlucza("/"), QString("/"));
    QCOMPARE(BankWyrazow().nazwa(), QString());
}

// Runs with a QCoreApplication, so no display is needed. The .moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestBankWyrazow)
#include "test_bankwyrazow.moc"
