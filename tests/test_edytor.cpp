// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// The bank editor's helpers for parents: suggested syllables, changing and
// deleting a word with undo, the picture preview and drop target, and the
// microphone's level and messages.

#include "mowa.h"
#include "nagrywanie.h"
#include "plikibanku.h"
#include "podzial.h"
#include "umiernik.h"
#include "upodglad.h"
#include "upodpowiedz.h"
#include "upuszczanie.h"
#include "zasoby.h"
#include "zmiany.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

using namespace bank;

namespace {

QByteArray Obraz(QSize rozmiar, QColor kolor, const char* format = "JPG") {
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, format);
    return dane;
}

const QString Kosz = QStringLiteral(".mirovalplus-cofnij-");

// The editor's undo folders in the bank folder.
QStringList Kosze(const QString& katalog) {
    return QDir(katalog).entryList({Kosz + u'*'}, QDir::AllEntries | QDir::Hidden);
}

// Every file of the bank's three folders with its bytes, and whatever else
// lies in the bank folder itself, but for the editor's undo folder.
QMap<QString, QByteArray> Migawka(const QString& katalog) {
    QMap<QString, QByteArray> pliki;
    for (const QString& f : {Zasoby, Sylaby, Sylabizacja})
        for (const QString& n : QDir(katalog + u'/' + f).entryList(QDir::Files | QDir::Hidden)) {
            QFile plik(katalog + u'/' + f + u'/' + n);
            pliki[f + u'/' + n] = plik.open(QIODevice::ReadOnly) ? plik.readAll() : "?";
        }
    for (const QString& n :
         QDir(katalog).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!n.startsWith(Kosz))
            pliki[n] = {};
    return pliki;
}

// A bank of the given pictures with all their recordings, each file's bytes
// its own path, so any mix-up shows.
void Bank(const QString& katalog, const QStringList& rdzenie) {
    QVERIFY(UtworzBank(katalog));
    int n = 0;
    for (const QString& rdzen : rdzenie) {
        Zapisz(katalog + QStringLiteral("/Zasoby/") + rdzen + QStringLiteral(".jpg"),
               Obraz({40 + n++, 30}, Qt::red));
        for (const Plik& p : NagraniaWyrazu(rdzen))
            if (!QFileInfo::exists(katalog + u'/' + p.sciezka))
                Zapisz(katalog + u'/' + p.sciezka,
                       ZapiszWav(Probki(100, 1000)) + p.sciezka.toUtf8());
    }
}

// Every entry of a folder outside the bank, with its bytes.
QMap<QString, QByteArray> Zawartosc(const QString& folder) {
    QMap<QString, QByteArray> pliki;
    for (const QString& n : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                   QDir::Hidden | QDir::System)) {
        QFile plik(folder + u'/' + n);
        pliki[n] = plik.open(QIODevice::ReadOnly) ? plik.readAll() : "?";
    }
    return pliki;
}

QStringList Wiersze(const QStringList& argumenty, int* kod) {
    QProcess proc;
    proc.start(QStringLiteral(MIROVAL_BANK_TOOL), argumenty);
    proc.waitForFinished(60000);
    *kod = proc.exitCode();
    return QString::fromUtf8(proc.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestEdytor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void suggestedSyllablesFollowTheSchool_data();
    void suggestedSyllablesFollowTheSchool();
    void demoWordsAndTheDivideCommand();
    void suggestionIsOfferedUnderTheField();
    void renameDividesAgainAndCarriesTheWordsRecordings();
    void deleteKeepsSharedSyllablesAndUndoRestoresEveryFile();
    void deleteQuestionSaysWhatGoesAndWhatStays_data();
    void deleteQuestionSaysWhatGoesAndWhatStays();
    void undoNeverOverwritesAFileThatTookThePlace();
    void undoTouchesOnlyWhatTheChangeLeft_data();
    void undoTouchesOnlyWhatTheChangeLeft();
    void renameNeverOpensAPipeOrADevice_data();
    void renameNeverOpensAPipeOrADevice();
    void leftUndoFolderIsBroughtBackOrLetGo_data();
    void leftUndoFolderIsBroughtBackOrLetGo();
    void previewShowsThePictureAsTheProgramWill();
    void onlyOneLocalPictureCanBeDropped();
    void levelFollowsTheMicrophone();
    void noMicrophoneIsToldInPolish_data();
    void noMicrophoneIsToldInPolish();
};

void TestEdytor::initTestCase() {
    QVERIFY2(SaWzorcePodzialu(), "the hyphen-pl patterns are not installed");
}

void TestEdytor::suggestedSyllablesFollowTheSchool_data() {
    QTest::addColumn<QString>("wyraz");
    QTest::addColumn<QString>("podzial");
    QTest::addColumn<QStringList>("teZaDobre");
    QTest::addColumn<QStringList>("zle");
    const auto r = [](const char* wyraz, const char* podzial, QStringList dobre, QStringList zle) {
        QTest::newRow(wyraz) << QString::fromUtf8(wyraz) << QString::fromUtf8(podzial) << dobre
                             << zle;
    };
    using L = QStringList;
    r("poduszka", "po-dusz-ka", L{"po-du-szka"}, L{"pod-usz-ka", "po-dus-zka", "podusz-ka"});
    // Where the patterns alone go wrong: no vowel, a group left whole.
    r("pszczoła", "pszczo-ła", L{}, L{"psz-czo-ła", "pszczoł-a"});
    r("owca", "ow-ca", L{"o-wca"}, L{"owca", "owc-a"});
    r("okno", "ok-no", L{"o-kno"}, L{"okn-o"});
    r("oko", "o-ko", L{}, L{"ok-o"});
    r("ośmiornica", "o-śmior-ni-ca", L{"oś-mior-ni-ca"}, L{"o-śmi-or-ni-ca"});
    // Softening "i", vowels side by side, "au".
    r("świnia", "świ-nia", L{}, L{"świ-ni-a", "świn-ia"});
    r("ziemniak", "ziem-niak", L{"zie-mniak"}, L{"zi-em-niak"});
    r("muzeum", "mu-ze-um", L{}, L{"mu-zeum"});
    r("zoo", "zo-o", L{}, L{"zoo"});
    r("auto", "au-to", L{}, L{"aut-o"});
    r("nauka", "na-u-ka", L{}, L{"nauk-a"});
    // Two letters for one sound stay together.
    r("marchewka", "mar-chew-ka", L{"mar-che-wka"}, L{"marc-hew-ka"});
    r("morze", "mo-rze", L{}, L{"mor-ze"});
    r("marznąć", "marz-nąć", L{"ma-rznąć"}, L{"mar-znąć"});
    r("dżdżownica", "dżdżow-ni-ca", L{"dżdżo-wni-ca"}, L{"dż-dżow-ni-ca"});
    r("niedźwiedź", "niedź-wiedź", L{"nie-dźwiedź"}, L{"nied-źwiedź"});
    r("chrząszcz", "chrząszcz", L{}, L{"chrzą-szcz"});
    // A prefix that ends in "d" keeps it when the stem starts with "z", "ź" or
    // "ż"; where no prefix ends, "dz", "dź" and "dż" stay whole.
    r("odżywka", "od-żyw-ka", L{}, L{"o-dżyw-ka", "odż-yw-ka"});
    r("nadziemny", "nad-ziem-ny", L{}, L{"na-dziem-ny"});
    r("podziemny", "pod-ziem-ny", L{}, L{"po-dziem-ny"});
    r("odżywiać", "od-ży-wiać", L{}, L{"o-dży-wiać"});
    r("nadzorca", "nad-zor-ca", L{}, L{"na-dzor-ca", "nadz-or-ca"});
    r("odzwyczaić", "od-zwy-cza-ić", L{}, L{"odz-wy-cza-ić", "o-dzwy-cza-ić"});
    r("nadzwyczajny", "nad-zwy-czaj-ny", L{}, L{"na-dzwy-czaj-ny", "nadz-wy-czaj-ny"});
    r("odzew", "od-zew", L{}, L{"o-dzew"});
    r("nadzieja", "na-dzie-ja", L{}, L{"nad-zie-ja"});
    r("podzielić", "po-dzie-lić", L{}, L{"pod-zie-lić"});
    r("odzież", "o-dzież", L{}, L{"od-zież"});
    r("kuchnia", "kuch-nia", L{"ku-chnia"}, L{"kuc-hnia"});
    // Letter case kept, capitals included.
    r("Zosia", "Zo-sia", L{}, L{"Zos-ia"});
    r("Małgosia", "Mał-go-sia", L{}, L{"Ma-łgo-si-a"});
    r("ZOSIA", "ZO-SIA", L{}, L{});
    r("Łódź", "Łódź", L{}, L{"Łó-dź"});
    r("Agnieszka", "A-gniesz-ka", L{"Ag-niesz-ka"}, L{"Agn-iesz-ka"});
    // Hyphens typed already are ignored.
    r("ko-g-ut", "ko-gut", L{}, L{});
}

void TestEdytor::suggestedSyllablesFollowTheSchool() {
    QFETCH(QString, wyraz);
    QFETCH(QString, podzial);
    QFETCH(QStringList, teZaDobre);
    QFETCH(QStringList, zle);
    QCOMPARE(PodzielNaSylaby(wyraz), podzial);
    for (const QString& d : QStringList{podzial} + teZaDobre)
        QVERIFY2(SzkolnyPodzial(d), qPrintable(d));
    for (const QString& d : zle)
        QVERIFY2(!SzkolnyPodzial(d), qPrintable(d));
}

void TestEdytor::demoWordsAndTheDivideCommand() {
    ListaSlow lista;
    QString blad;
    QVERIFY2(CzytajListe(QStringLiteral(MIROVAL_DEMO_WORDS), lista, &blad), qPrintable(blad));
    QStringList slowa, szkolne;
    for (const ListaSlow::Slowo& s : std::as_const(lista.slowa)) {
        QVERIFY2(SzkolnyPodzial(s.dzielone), qPrintable(s.dzielone));
        slowa << QString(s.dzielone).remove(u'-');
        szkolne << s.dzielone;
    }
    int kod = -1;
    const QStringList podzielone = Wiersze(QStringList{QStringLiteral("divide")} + slowa, &kod);
    QCOMPARE(kod, 0);
    QCOMPARE(podzielone.size(), slowa.size());
    for (qsizetype i = 0; i < slowa.size(); ++i)
        QVERIFY2(SzkolnyPodzial(podzielone[i]),
                 qPrintable(podzielone[i] + QStringLiteral(" for ") + szkolne[i]));

    // A word with anything but letters is refused; the others are still divided.
    QCOMPARE(
        Wiersze({QStringLiteral("divide"), QStringLiteral("ko1"), QStringLiteral("mama")}, &kod),
        QStringList{QStringLiteral("ma-ma")});
    QCOMPARE(kod, 1);
    Wiersze({QStringLiteral("divide")}, &kod);
    QCOMPARE(kod, 2);
}

void TestEdytor::suggestionIsOfferedUnderTheField() {
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    auto* podpowiedz = new UPodpowiedzSylab(pole);
    QSignalSpy przyjete(podpowiedz, &UPodpowiedzSylab::przyjeto);
    okno.show();
    // Offered while typing; nothing for one syllable, a division the school
    // accepts, or what is not a word.
    for (const auto& [wpisany, oferowany] : {std::pair{"", ""},
                                             {"pod", ""},
                                             {"podu", "po-du"},
                                             {"poduszka", "po-dusz-ka"},
                                             {"o-wca", ""},
                                             {"pod-uszka", "po-dusz-ka"},
                                             {"ko1", ""},
                                             {"Zosia", "Zo-sia"}}) {
        pole->setText(QString::fromUtf8(wpisany));
        QCOMPARE(podpowiedz->podpowiedz(), QString::fromUtf8(oferowany));
        QCOMPARE(podpowiedz->isVisible(), oferowany[0] != 0);
    }
    pole->setText(QStringLiteral("poduszka"));
    QTest::mouseClick(podpowiedz->findChild<QPushButton*>(QStringLiteral("BPrzyjmijPodzial")),
                      Qt::LeftButton);
    QCOMPARE(pole->text(), QStringLiteral("po-dusz-ka"));
    QCOMPARE(przyjete.size(), 1);
    QVERIFY(!podpowiedz->isVisible());
}

void TestEdytor::renameDividesAgainAndCarriesTheWordsRecordings() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    // "kog-ut" is divided wrongly; "ko-ta" and "kot-a" share "Zasoby/kota.wav".
    Bank(k, {QStringLiteral("kog-ut"), QStringLiteral("ko-za"), QStringLiteral("ko-ta"),
             QStringLiteral("kot-a")});
    const auto przed = Migawka(k);
    const QString sylabizacja = QStringLiteral("Sylabizacja/ko-gut.wav");
    {
        Zmiany zmiany(k);
        QString blad;
        QCOMPARE(zmiany.nagraniaStaregoWyrazu(QStringLiteral("kog-ut"), QStringLiteral("ko-gut")),
                 QStringList());
        QVERIFY2(zmiany.zmienNazwe(QStringLiteral("kog-ut"), QStringLiteral("ko-gut"), &blad),
                 qPrintable(blad));
        auto po = Migawka(k);
        // The picture and the word in syllables moved; the word's recording
        // keeps its name; "Sylaby/gut.wav" is not invented.
        QCOMPARE(po.take(QStringLiteral("Zasoby/ko-gut.jpg")),
                 przed[QStringLiteral("Zasoby/kog-ut.jpg")]);
        QCOMPARE(po.take(sylabizacja), przed[QStringLiteral("Sylabizacja/kog-ut.wav")]);
        QVERIFY(!QFileInfo::exists(k + QStringLiteral("/Sylaby/gut.wav")));
        auto bez = przed;
        bez.remove(QStringLiteral("Zasoby/kog-ut.jpg"));
        bez.remove(QStringLiteral("Sylabizacja/kog-ut.wav"));
        QCOMPARE(po, bez);
        QCOMPARE(zmiany.opisCofniecia(),
                 QStringLiteral("Cofnij zmianę nazwy „kog-ut” na „ko-gut”"));
        // It still says the old division until a new take replaces it; undoing
        // the take brings the mark back.
        QCOMPARE(zmiany.staryPodzial(sylabizacja), QStringLiteral("kog-ut"));
        QVERIFY(zmiany.zapiszNagranie(sylabizacja, ZapiszWav(Probki(50, 7)), &blad));
        QCOMPARE(zmiany.staryPodzial(sylabizacja), QString());
        QVERIFY(zmiany.cofnij(&blad));
        QCOMPARE(zmiany.staryPodzial(sylabizacja), QStringLiteral("kog-ut"));

        // Capitals only: both recordings follow, and nothing is marked.
        QVERIFY2(zmiany.zmienNazwe(QStringLiteral("ko-za"), QStringLiteral("Ko-za"), &blad),
                 qPrintable(blad));
        QCOMPARE(Migawka(k).value(QStringLiteral("Zasoby/Koza.wav")),
                 przed[QStringLiteral("Zasoby/koza.wav")]);
        QCOMPARE(Migawka(k).value(QStringLiteral("Sylabizacja/Ko-za.wav")),
                 przed[QStringLiteral("Sylabizacja/ko-za.wav")]);
        QCOMPARE(zmiany.staryPodzial(QStringLiteral("Sylabizacja/Ko-za.wav")), QString());

        // Other letters: the old word's own recordings are put aside, the one
        // another picture uses stays, and the new word's are missing.
        QCOMPARE(zmiany.nagraniaStaregoWyrazu(QStringLiteral("kot-a"), QStringLiteral("ko-ty")),
                 QStringList{QStringLiteral("Sylabizacja/kot-a.wav")});
        QVERIFY2(zmiany.zmienNazwe(QStringLiteral("kot-a"), QStringLiteral("ko-ty"), &blad),
                 qPrintable(blad));
        for (const char* brak :
             {"Zasoby/koty.wav", "Sylabizacja/ko-ty.wav", "Sylabizacja/kot-a.wav"})
            QVERIFY2(!QFileInfo::exists(k + u'/' + QString::fromUtf8(brak)), brak);
        QCOMPARE(Migawka(k).value(QStringLiteral("Zasoby/kota.wav")),
                 przed[QStringLiteral("Zasoby/kota.wav")]);
        QCOMPARE(Migawka(k).value(QStringLiteral("Zasoby/ko-ty.jpg")),
                 przed[QStringLiteral("Zasoby/kot-a.jpg")]);

        // Refused, and nothing moves: a name the bank has in other letter
        // case, the same word under another division, a name against the
        // rules, the same name, a word not there.
        const auto teraz = Migawka(k);
        for (const auto& [stary, nowy] : {std::pair{"ko-gut", "KO-ZA"},
                                          {"ko-gut", "koz-a"},
                                          {"ko-gut", "kot-a"},
                                          {"ko-gut", "ko--gut"},
                                          {"ko-gut", "ko-gut"},
                                          {"ko-gut", ""},
                                          {"lis", "li-sy"}}) {
            blad.clear();
            QVERIFY(!zmiany.zmienNazwe(QString::fromUtf8(stary), QString::fromUtf8(nowy), &blad));
            QVERIFY2(!blad.isEmpty(), nowy);
            QCOMPARE(Migawka(k), teraz);
        }

        for (int i = 0; i < 3; ++i)
            QVERIFY(zmiany.cofnij(&blad));
        QVERIFY(!zmiany.moznaCofnac());
        QVERIFY(!zmiany.cofnij(&blad));
        QCOMPARE(zmiany.staryPodzial(sylabizacja), QString());
    }
    // Closing the editor takes the undo folder away.
    QCOMPARE(Migawka(k), przed);
    QCOMPARE(Kosze(k), QStringList());
}

void TestEdytor::deleteKeepsSharedSyllablesAndUndoRestoresEveryFile() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    Bank(k, {QStringLiteral("ko-gut"), QStringLiteral("ko-za"), QStringLiteral("Zo-sia")});
    const auto przed = Migawka(k);
    Zmiany zmiany(k);
    QString blad;

    // A new picture (a PNG, read and stored as JPEG), then a new take.
    QTemporaryDir obce;
    const QString png = obce.filePath(QStringLiteral("nowy.png"));
    Zapisz(png, Obraz({80, 60}, Qt::blue, "PNG"));
    QVERIFY2(zmiany.zamienObrazek(QStringLiteral("ko-za"), png, &blad), qPrintable(blad));
    QCOMPARE(QImage(k + QStringLiteral("/Zasoby/ko-za.jpg")).size(), QSize(80, 60));
    QVERIFY(
        zmiany.zapiszNagranie(QStringLiteral("Sylaby/ko.wav"), ZapiszWav(Probki(50, 7)), &blad));
    QVERIFY(!zmiany.zapiszNagranie(QStringLiteral("Zasoby/../Zasoby/kogut.wav"), "x", &blad));
    QVERIFY(!zmiany.zamienObrazek(QStringLiteral("ko-za"),
                                  obce.filePath(QStringLiteral("brak.png")), &blad));

    // Deleting "ko-gut": "ko" is still used by "ko-za", the silence by all.
    const QStringList usuwane{QStringLiteral("Zasoby/ko-gut.jpg"),
                              QStringLiteral("Zasoby/kogut.wav"), QStringLiteral("Sylaby/gut.wav"),
                              QStringLiteral("Sylabizacja/ko-gut.wav")};
    QCOMPARE(zmiany.plikiDoUsuniecia(QStringLiteral("ko-gut")), usuwane);
    QVERIFY(zmiany.pytanieOUsuniecie(QStringLiteral("ko-gut"))
                .contains(QStringLiteral("sylaba „gut”")));
    const auto przedUsunieciem = Migawka(k);
    QVERIFY2(zmiany.usun(QStringLiteral("ko-gut"), &blad), qPrintable(blad));
    for (const QString& p : usuwane)
        QVERIFY2(!QFileInfo::exists(k + u'/' + p), qPrintable(p));
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Sylaby/ko.wav")));
    QCOMPARE(Sprawdz(k).wyrazy.size(), 2);
    QCOMPARE(Sprawdz(k).problemy.size(), 0);

    // The last word of its syllables takes them along; capitals included.
    QCOMPARE(zmiany.plikiDoUsuniecia(QStringLiteral("Zo-sia")).size(), 5);
    QVERIFY(zmiany.usun(QStringLiteral("Zo-sia"), &blad));
    QVERIFY(!zmiany.usun(QStringLiteral("Zo-sia"), &blad));

    QCOMPARE(zmiany.opisCofniecia(), QStringLiteral("Cofnij usunięcie „Zo-sia”"));
    QVERIFY(zmiany.cofnij(&blad));
    QVERIFY(zmiany.cofnij(&blad));
    QCOMPARE(Migawka(k), przedUsunieciem);
    QVERIFY(zmiany.cofnij(&blad)); // the take
    QVERIFY(zmiany.cofnij(&blad)); // the picture
    QCOMPARE(Migawka(k), przed);
    QCOMPARE(Kosze(k).size(), 1);
}

// The question before a delete names, in a parent's words, what goes and
// what stays, and tells a word with no recordings from one whose recordings
// other words keep.
void TestEdytor::deleteQuestionSaysWhatGoesAndWhatStays_data() {
    QTest::addColumn<QStringList>("nagrania");
    QTest::addColumn<QString>("srodek");
    QTest::newRow("nothing recorded")
        << QStringList{}
        << QStringLiteral("Zniknie jego obrazek. Ten wyraz nie ma jeszcze nagrań.");
    QTest::newRow("only a syllable another word has")
        << QStringList{QStringLiteral("Sylaby/ko.wav")}
        << QStringLiteral("Zniknie jego obrazek. Zostaną nagrania, które mają też inne wyrazy: "
                          "sylaba „ko”.");
    QTest::newRow("its own and a shared one")
        << QStringList{QStringLiteral("Sylaby/ko.wav"), QStringLiteral("Zasoby/kotek.wav"),
                       QStringLiteral("Sylaby/tek.wav")}
        << QStringLiteral("Zniknie jego obrazek i nagrania: wyraz „kotek”, sylaba „tek”. Zostaną "
                          "nagrania, które mają też inne wyrazy: sylaba „ko”.");
}

void TestEdytor::deleteQuestionSaysWhatGoesAndWhatStays() {
    QFETCH(QStringList, nagrania);
    QFETCH(QString, srodek);
    QTemporaryDir tmp;
    const QString k = tmp.path();
    QVERIFY(UtworzBank(k));
    for (const char* r : {"ko-tek", "ko-za"})
        Zapisz(k + QStringLiteral("/Zasoby/") + QLatin1String(r) + QStringLiteral(".jpg"),
               Obraz({40, 30}, Qt::red));
    for (const QString& n : nagrania)
        Zapisz(k + u'/' + n, ZapiszWav(Probki(100, 1000)));
    const Zmiany zmiany(k);
    QCOMPARE(zmiany.pytanieOUsuniecie(QStringLiteral("ko-tek")),
             QStringLiteral("Usunąć wyraz „ko-tek” z banku?\n\n") + srodek +
                 QStringLiteral("\n\nMożna to cofnąć, dopóki edytor jest otwarty."));
}

void TestEdytor::undoNeverOverwritesAFileThatTookThePlace() {
    QTemporaryDir tmp;
    const QString k = tmp.path();
    Bank(k, {QStringLiteral("ko-gut"), QStringLiteral("ko-za")});
    Zmiany zmiany(k);
    QString blad;
    QVERIFY(zmiany.usun(QStringLiteral("ko-gut"), &blad));
    // The parent adds "ko-gut" again before undoing the deletion.
    Zapisz(k + QStringLiteral("/Zasoby/ko-gut.jpg"), "new picture");
    const auto teraz = Migawka(k);
    QVERIFY(!zmiany.cofnij(&blad));
    QVERIFY(blad.contains(QStringLiteral("Zasoby/ko-gut.jpg")));
    QCOMPARE(Migawka(k), teraz);
    QVERIFY(zmiany.moznaCofnac());
    // Once the way is free the undo works.
    QFile::remove(k + QStringLiteral("/Zasoby/ko-gut.jpg"));
    QVERIFY(zmiany.cofnij(&blad));
    QCOMPARE(Sprawdz(k).problemy.size(), 0);
}

void TestEdytor::undoTouchesOnlyWhatTheChangeLeft_data() {
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QString>("jak");
    QTest::newRow("deleted picture, a dangling link in its place") << "usun"
                                                                   << "Zasoby/ko-ta.jpg"
                                                                   << "link donikąd";
    QTest::newRow("deleted recording, a link out in its place") << "usun"
                                                                << "Zasoby/kota.wav"
                                                                << "link na zewnątrz";
    QTest::newRow("replaced picture, changed by hand") << "obrazek"
                                                       << "Zasoby/ko-ta.jpg"
                                                       << "zmieniony";
    QTest::newRow("replaced picture, a link in its place") << "obrazek"
                                                           << "Zasoby/ko-ta.jpg"
                                                           << "link na zewnątrz";
    QTest::newRow("kept take, changed by hand") << "nagranie"
                                                << "Sylaby/ko.wav"
                                                << "zmieniony";
    QTest::newRow("renamed picture, changed by hand") << "nazwa"
                                                      << "Zasoby/ko-ty.jpg"
                                                      << "zmieniony";
}

void TestEdytor::undoTouchesOnlyWhatTheChangeLeft() {
    QFETCH(QString, zmiana);
    QFETCH(QString, plik);
    QFETCH(QString, jak);
    QTemporaryDir tmp;
    const QString k = tmp.filePath(QStringLiteral("bank"));
    const QString zewnatrz = tmp.filePath(QStringLiteral("zewnatrz"));
    Bank(k, {QStringLiteral("ko-ta"), QStringLiteral("ko-za")});
    Zapisz(zewnatrz + QStringLiteral("/cel.jpg"), "outside the bank");
    const QString png = tmp.filePath(QStringLiteral("nowy.png"));
    Zapisz(png, Obraz({80, 60}, Qt::blue, "PNG"));
    Zmiany zmiany(k);
    QString blad;
    if (zmiana == QStringLiteral("usun"))
        QVERIFY(zmiany.usun(QStringLiteral("ko-ta"), &blad));
    else if (zmiana == QStringLiteral("obrazek"))
        QVERIFY(zmiany.zamienObrazek(QStringLiteral("ko-ta"), png, &blad));
    else if (zmiana == QStringLiteral("nagranie"))
        QVERIFY(zmiany.zapiszNagranie(plik, ZapiszWav(Probki(50, 7)), &blad));
    else
        QVERIFY(zmiany.zmienNazwe(QStringLiteral("ko-ta"), QStringLiteral("ko-ty"), &blad));

    const QString sciezka = k + u'/' + plik;
    if (jak == QStringLiteral("zmieniony")) {
        Zapisz(sciezka, "changed by hand");
    } else {
        QFile::remove(sciezka);
        QVERIFY(QFile::link(zewnatrz + (jak == QStringLiteral("link donikąd")
                                            ? QStringLiteral("/nowy")
                                            : QStringLiteral("/cel.jpg")),
                            sciezka));
    }
    const auto bank = Migawka(k);
    const auto obce = Zawartosc(zewnatrz);
    // Refused with the file named; nothing in the bank or outside it changes,
    // and the change can still be undone once the file is put right.
    QVERIFY(!zmiany.cofnij(&blad));
    QVERIFY2(blad.contains(plik), qPrintable(blad));
    QCOMPARE(Migawka(k), bank);
    QCOMPARE(Zawartosc(zewnatrz), obce);
    QVERIFY(zmiany.moznaCofnac());
}

void TestEdytor::renameNeverOpensAPipeOrADevice_data() {
    QTest::addColumn<bool>("potok");
    QTest::newRow("named pipe") << true;
    QTest::newRow("link to /dev/zero") << false;
}

void TestEdytor::renameNeverOpensAPipeOrADevice() {
    QFETCH(bool, potok);
    QTemporaryDir tmp;
    const QString k = tmp.path();
    // "ko-ta" and "kot-a" share "Zasoby/kota.wav", which is no recording.
    Bank(k, {QStringLiteral("ko-ta"), QStringLiteral("kot-a")});
    const QString wspolne = k + QStringLiteral("/Zasoby/kota.wav");
    QVERIFY(QFile::remove(wspolne));
    if (potok)
        QCOMPARE(::mkfifo(QFile::encodeName(wspolne).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), wspolne));
    // In a child, so that a rename that waits on the pipe or reads without
    // end fails here instead of stopping the tests.
    const int kod = WDziecku(
        [&] {
            Zmiany zmiany(k);
            return zmiany.zmienNazwe(QStringLiteral("kot-a"), QStringLiteral("Ko-ty")) ? 0 : 1;
        },
        20);
    QCOMPARE(kod, 0);
    // The rename is whole: the picture moved, the word in syllables (which
    // says the old word) was put aside, the pipe or link stayed where it was
    // and was copied nowhere.
    QVERIFY(QFileInfo::exists(k + QStringLiteral("/Zasoby/Ko-ty.jpg")));
    QVERIFY(!QFileInfo::exists(k + QStringLiteral("/Sylabizacja/kot-a.wav")));
    QVERIFY(!QFileInfo::exists(k + QStringLiteral("/Sylabizacja/Ko-ty.wav")));
    QVERIFY(!QFileInfo::exists(k + QStringLiteral("/Zasoby/Koty.wav")));
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(wspolne).constData(), &st), 0);
    QVERIFY(potok ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
}

void TestEdytor::leftUndoFolderIsBroughtBackOrLetGo_data() {
    QTest::addColumn<bool>("przywroc");
    QTest::newRow("brought back") << true;
    QTest::newRow("let go") << false;
}

void TestEdytor::leftUndoFolderIsBroughtBackOrLetGo() {
    QFETCH(bool, przywroc);
    QTemporaryDir tmp;
    const QString k = tmp.path();
    Bank(k, {QStringLiteral("ko-gut"), QStringLiteral("ko-za")});
    const QString png = tmp.filePath(QStringLiteral("nowy.png"));
    Zapisz(png, Obraz({80, 60}, Qt::blue, "PNG"));
    const auto przed = Migawka(k);
    // An editor killed after two changes, its undo folder still in the bank.
    QCOMPARE(WDziecku([&] {
                 auto* zmiany = new Zmiany(k);
                 return zmiany->usun(QStringLiteral("ko-gut")) &&
                                zmiany->zamienObrazek(QStringLiteral("ko-za"), png)
                            ? 0
                            : 1;
             }),
             0);
    const auto po = Migawka(k);
    QVERIFY(po != przed);
    const QStringList kosze = Kosze(k);
    QCOMPARE(kosze.size(), 1);
    {
        // The folder of an editor still running is never taken for a left one.
        Zmiany zywe(k);
        QVERIFY(zywe.zapiszNagranie(QStringLiteral("Sylaby/za.wav"), ZapiszWav(Probki(50, 7))));
        QCOMPARE(Kosze(k).size(), 2);
        QCOMPARE(Pozostawione(k), kosze);
        QVERIFY(zywe.cofnij());
    }
    QStringList problemy;
    for (const Problem& p : Sprawdz(k).problemy)
        problemy << p.plik;
    QCOMPARE(problemy, kosze);

    QString blad;
    if (przywroc) {
        QVERIFY2(PrzywrocPozostawione(k, kosze[0], &blad), qPrintable(blad));
        QCOMPARE(Migawka(k), przed);
    } else {
        QVERIFY2(UsunPozostawione(k, kosze[0], &blad), qPrintable(blad));
        QCOMPARE(Migawka(k), po);
    }
    QCOMPARE(Kosze(k), QStringList());
    QCOMPARE(Sprawdz(k).problemy.size(), 0);
}

void TestEdytor::previewShowsThePictureAsTheProgramWill() {
    struct Przypadek {
        QSize rozmiar;
        bool zaMaly;
    };
    // Smaller than half the area in both directions is too small.
    for (const Przypadek& p : {Przypadek{{217, 171}, true},
                               {{218, 171}, false},
                               {{217, 172}, false},
                               {{40, 400}, false},
                               {{4000, 3000}, false}}) {
        QCOMPARE(ObrazekZaMaly(p.rozmiar), p.zaMaly);
        QCOMPARE(OstrzezenieOMalymObrazku(p.rozmiar).isEmpty(), !p.zaMaly);
    }

    QTemporaryDir tmp;
    const QString maly = tmp.filePath(QStringLiteral("maly.png"));
    const QString szeroki = tmp.filePath(QStringLiteral("szeroki.jpg"));
    Zapisz(maly, Obraz({100, 80}, Qt::green, "PNG"));
    Zapisz(szeroki, Obraz({1740, 688}, Qt::blue));
    UPodglad podglad;
    podglad.show();
    QString blad;
    QVERIFY2(podglad.pokaz(maly, &blad), qPrintable(blad));
    QVERIFY(podglad.zaMaly());
    QVERIFY(podglad.ostrzezenie().contains(QStringLiteral("100 × 80")));
    // The wrapped warning stands below the picture area, not over it.
    const auto* etykieta = podglad.findChild<QLabel*>(QStringLiteral("LOstrzezenieObrazka"));
    QTRY_VERIFY(etykieta->isVisible() && etykieta->y() >= 346 &&
                podglad.height() >= etykieta->geometry().bottom());
    QImage widok = podglad.widok();
    QCOMPARE(widok.size(), QSize(435, 344));
    QVERIFY(QColor(widok.pixel(217, 172)).green() > 200);

    // A wide picture fills the width and is centred, with the window's
    // background above and below it.
    QVERIFY(podglad.pokaz(szeroki, &blad));
    QVERIFY(!podglad.zaMaly());
    widok = podglad.widok();
    QVERIFY(QColor(widok.pixel(217, 172)).blue() > 200);
    QVERIFY(QColor(widok.pixel(2, 172)).blue() > 200);
    QCOMPARE(widok.pixel(217, 5), podglad.palette().color(QPalette::Window).rgb());

    Zapisz(tmp.filePath(QStringLiteral("zly.jpg")), "not a picture");
    QVERIFY(!podglad.pokaz(tmp.filePath(QStringLiteral("zly.jpg")), &blad));
    QVERIFY(!blad.isEmpty());
    QVERIFY(!podglad.zaMaly());
}

void TestEdytor::onlyOneLocalPictureCanBeDropped() {
    QTemporaryDir tmp;
    const QString obrazek = tmp.filePath(QStringLiteral("żaba.png"));
    const QString drugi = tmp.filePath(QStringLiteral("drugi.jpg"));
    const QString tekst = tmp.filePath(QStringLiteral("udaje.png"));
    Zapisz(obrazek, Obraz({20, 20}, Qt::red, "PNG"));
    Zapisz(drugi, Obraz({20, 20}, Qt::red));
    Zapisz(tekst, "just text");
    // An iPhone photo's first bytes: the reader of the editor takes it.
    const QString heic = tmp.filePath(QStringLiteral("IMG_0001.HEIC"));
    Zapisz(heic, QByteArray("\0\0\0\x18"
                            "ftypheic",
                            12) +
                     QByteArray(100, '\0'));
    const auto dane = [](const QList<QUrl>& adresy) {
        auto* d = new QMimeData;
        d->setUrls(adresy);
        return d;
    };
    const QUrl u1 = QUrl::fromLocalFile(obrazek);
    struct Przypadek {
        QMimeData* dane;
        QString sciezka;
    };
    QMimeData* samTekst = new QMimeData;
    samTekst->setText(obrazek);
    const QList<Przypadek> przypadki{
        {dane({u1}), obrazek},
        {dane({QUrl::fromLocalFile(heic)}), heic},
        {dane({u1, QUrl::fromLocalFile(drugi)}), {}},
        {dane({QUrl(QStringLiteral("https://example.org/kot.jpg"))}), {}},
        {dane({QUrl::fromLocalFile(tekst)}), {}},
        {dane({QUrl::fromLocalFile(tmp.path())}), {}},
        {samTekst, {}},
    };

    QWidget okno;
    auto* upuszczanie = new UpuszczanieObrazka(&okno);
    QSignalSpy upuszczone(upuszczanie, &UpuszczanieObrazka::upuszczono);
    QVERIFY(okno.acceptDrops());
    for (const Przypadek& p : przypadki) {
        QCOMPARE(ObrazekZPrzeciagniecia(p.dane), p.sciezka);
        QDragEnterEvent wejscie(QPoint(5, 5), Qt::CopyAction, p.dane, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(&okno, &wejscie);
        QCOMPARE(wejscie.isAccepted(), !p.sciezka.isEmpty());
        QDropEvent upuszczenie(QPointF(5, 5), Qt::CopyAction, p.dane, Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(&okno, &upuszczenie);
        QCOMPARE(upuszczenie.isAccepted(), !p.sciezka.isEmpty());
    }
    QCOMPARE(upuszczone.size(), 2);
    QCOMPARE(upuszczone[0][0].toString(), obrazek);
    QCOMPARE(upuszczone[1][0].toString(), heic);
    for (const Przypadek& p : przypadki)
        delete p.dane;
}

void TestEdytor::levelFollowsTheMicrophone() {
    QTemporaryDir tmp;
    // What the microphone hears: 0.5 s of faint noise, then a tone at half
    // the full scale (-6 dBFS), long enough that a slow machine still reads
    // some of it before the silence after the file's end.
    Probki wejscie;
    for (int i = 0; i < Czestotliwosc / 2; ++i)
        wejscie << std::int16_t(i % 2 ? 100 : -100);
    for (int i = 0; i < Czestotliwosc * 8; ++i)
        wejscie << std::int16_t((i / 25) % 2 ? 16384 : -16384);
    UstawMikrofon(tmp, wejscie);

    Nagrywarka nagrywarka;
    QString blad;
    QVERIFY2(nagrywarka.zacznij(&blad), qPrintable(blad));
    // Read as the window does, on its timer: while only the noise has come
    // the level is the noise's; the tone shows at once.
    QList<std::pair<qsizetype, double>> odczyty;
    QTRY_VERIFY_WITH_TIMEOUT((nagrywarka.odbierz(),
                              odczyty.append({nagrywarka.liczbaProbek(), nagrywarka.poziom()}),
                              nagrywarka.poziom() > 0.49),
                             20000);
    for (const auto& [probek, poziom] : std::as_const(odczyty))
        if (probek <= Czestotliwosc / 2)
            QCOMPARE(poziom, probek == 0 ? 0.0 : 100 / 32767.0);
    QCOMPARE(nagrywarka.poziom(), 16384 / 32767.0);
    QVERIFY(qAbs(Decybele(nagrywarka.poziom()) + 6.02) < 0.01);
    nagrywarka.zakoncz();
    QCOMPARE(nagrywarka.poziom(), 0.0);

    // The meter's bar: empty for silence, full at the top of the scale,
    // red only where the sound clips.
    UMiernikPoziomu miernik;
    miernik.resize(200, 14);
    QCOMPARE(CzescMiernika(0), 0.0);
    QCOMPARE(CzescMiernika(1.0), 1.0);
    miernik.setPoziom(16384 / 32767.0);
    QImage obraz = miernik.grab().toImage();
    QCOMPARE(QColor(obraz.pixel(100, 7)).green() > 150, true);
    QCOMPARE(QColor(obraz.pixel(196, 7)), QColor(miernik.palette().color(QPalette::Base)));
    miernik.setPoziom(1.0);
    obraz = miernik.grab().toImage();
    QCOMPARE(QColor(obraz.pixel(198, 7)), QColor(0xd0, 0x30, 0x30));
}

void TestEdytor::noMicrophoneIsToldInPolish_data() {
    QTest::addColumn<QByteArray>("sterownik");
    QTest::addColumn<QByteArray>("wejscie");
    QTest::addColumn<bool>("mikrofonJest"); // a microphone is seen, but does not open
    QTest::newRow("no sound system") << QByteArray("none-such") << QByteArray() << false;
    QTest::newRow("a microphone that fails")
        << QByteArray("disk") << QByteArray("/nonexistent/mic.raw") << true;
}

void TestEdytor::noMicrophoneIsToldInPolish() {
    QFETCH(QByteArray, sterownik);
    QFETCH(QByteArray, wejscie);
    QFETCH(bool, mikrofonJest);
    qputenv("SDL_AUDIODRIVER", sterownik);
    qputenv("SDL_DISKAUDIOFILEIN", wejscie);
    Nagrywarka nagrywarka;
    QString blad;
    QVERIFY(!nagrywarka.zacznij(&blad));
    QVERIFY(!nagrywarka.nagrywa());
    QCOMPARE(blad, mikrofonJest ? KomunikatNieczynnegoMikrofonu() : KomunikatBrakuMikrofonu());
    QVERIFY(KomunikatNieczynnegoMikrofonu() != KomunikatBrakuMikrofonu());
}

QTEST_MAIN(TestEdytor)
#include "test_edytor.moc"
