// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "okna.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/panel.h"
#include "platform/gui/sdlsound.h"
#include "program.h"
#include "support.h"
#include "ui_uoperacje.h"
#include "ui_uparametry.h"
#include "uoperacje.h"
#include "uparametry.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTest>

namespace {

const QStringList Nagrania{"Zasoby/koło.wav", "Zasoby/poduszka.wav", "Zasoby/makarony.wav",
                           "Sylaby/ko.wav",   "Sylaby/ło.wav",       "Sylaby/po.wav",
                           "Sylaby/dusz.wav", "Sylaby/ka.wav",       "Sylaby/ma.wav",
                           "Sylaby/ro.wav",   "Sylaby/ny.wav"};

QByteArray probki(const QString& nagranie) {
    return samplePattern(4410, int(Nagrania.indexOf(nagranie))); // a tenth of a second
}

// Every sound the program asks for, with what the row showed at that moment,
// passed on to the sound device when there is one.
class Nasluch final : public SoundService {
public:
    struct Dzwiek {
        QString nazwa;   // the recording's name, or "beep"
        int zaznaczona;  // the lit tile, 0 for none
        int lewySylaby1; // tile 1's left edge in the window
    };
    explicit Nasluch(SoundService* urzadzenie)
        : m_urzadzenie(urzadzenie) {
        for (const QString& n : Nagrania)
            m_nazwy.insert(wavFile(probki(n)), QFileInfo(n).completeBaseName());
    }
    bool playAsync(const QString& path) override {
        zapisz(m_nazwy.value(readFile(path), path));
        return !m_urzadzenie || m_urzadzenie->playAsync(path);
    }
    bool playSync(const QString& path) override {
        zapisz(m_nazwy.value(readFile(path), path));
        return !m_urzadzenie || m_urzadzenie->playSync(path);
    }
    void beep() override {
        zapisz(QStringLiteral("beep"));
        if (m_urzadzenie)
            m_urzadzenie->beep();
    }
    QStringList nazwy() const {
        QStringList n;
        for (const Dzwiek& d : dzwieki)
            n << d.nazwa;
        return n;
    }

    QList<Dzwiek> dzwieki;

private:
    void zapisz(const QString& nazwa) {
        int zaznaczona = 0;
        for (int k = 1; k <= FOperacje->liczbaSylab(); ++k)
            if (FOperacje->PanelSylaby(k)->tag() == 1)
                zaznaczona = k;
        dzwieki.append(
            {nazwa, zaznaczona, FOperacje->PanelSylaby(1)->mapTo(FOperacje, QPoint()).x()});
    }

    SoundService* m_urzadzenie;
    QHash<QByteArray, QString> m_nazwy;
};

// The program on a bank of three words, every word and syllable recorded,
// with the word of the test on screen, no speech pending and the buttons free.
struct Cwiczenie {
    Cwiczenie(const QString& obrazek, SoundService* urzadzenie)
        : bank({"ko-ło.jpg", "po-dusz-ka.jpg", "ma-ka-ro-ny.jpg"})
        , nasluch(urzadzenie) {
        bank.addFolder(QStringLiteral("Sylaby"));
        for (const QString& n : Nagrania)
            bank.addFile(n, wavFile(probki(n)));
        bank.addFolder(QStringLiteral("temp"));
        qputenv("TEMP", QFile::encodeName(bank.path() + QStringLiteral("/temp")));
        program = std::make_unique<Program>(
            Platform{t.messages, t.process, t.screen, nasluch, t.pointer, t.browser});
        if (!program->start())
            return;
        FParametry->ui().CBGlos->setChecked(false);
        FOperacje->PrzygotujNowyWyraz();
        if (!selectPicture(obrazek))
            return;
        FOperacje->WyswietlajObrazek(obrazek);
        FOperacje->timer("TimerOpozniacz").setEnabled(false);
        FOperacje->Timer1Timer();
        gotowe = true;
    }
    ~Cwiczenie() { qunsetenv("TEMP"); }

    Bank bank;
    TestPlatform t;
    Nasluch nasluch;
    std::unique_ptr<Program> program;
    bool gotowe = false;
};

Panel* sylaba(int k) {
    return FOperacje->PanelSylaby(k);
}

int lewyNaEkranie(int k) {
    return sylaba(k)->mapTo(FOperacje, QPoint()).x();
}

bool rzadZsuniety() {
    for (int k = 2; k <= FOperacje->liczbaSylab(); ++k)
        if (sylaba(k)->x() != sylaba(k - 1)->x() + sylaba(k - 1)->width() + 1)
            return false;
    return sylaba(1)->x() == 35;
}

} // namespace

// Clicks that must do nothing, checked from the test function itself, so that
// a failure ends the test.
#define KLIKNIECIA_NIC_NIE_ROBIA(c)                                                                \
    do {                                                                                           \
        klikniecia(c);                                                                             \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// The step-by-step demonstration of a word.
class TestAnimacja : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void demonstration_data();
    void demonstration();
    void onTheTimers();

private:
    // What a click could change: the word, the row, the lights, the sounds,
    // the motion and the lock.
    QString stan(const Cwiczenie& c);
    // Clicks on the step buttons, "+", the word, a tile; checks the menu.
    void klikniecia(const Cwiczenie& c);

    QTemporaryDir m_dir;
    QString m_output;
};

void TestAnimacja::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_output = m_dir.filePath(QStringLiteral("played.raw"));
    useDiskAudio(m_output);
}

QString TestAnimacja::stan(const Cwiczenie& c) {
    auto& ui = FOperacje->ui();
    QStringList s{QString::number(ui.FileListBox1->zaznaczony()), ui.PNazwa->caption(),
                  ui.PNazwa->isVisible() ? "word" : "-", ui.PWidok->isVisible() ? "row" : "-"};
    for (int k = 1; k <= FOperacje->liczbaSylab(); ++k)
        s << QStringLiteral("%1@%2").arg(sylaba(k)->tag()).arg(sylaba(k)->x());
    s << QString::number(c.nasluch.dzwieki.size());
    for (const char* t : {"Timer1", "TimerSylaby", "TimerGrajPoScaleniu", "TSylabuj"})
        s << (FOperacje->timer(t).enabled() ? t : "-");
    return s.join(QLatin1Char(' '));
}

void TestAnimacja::klikniecia(const Cwiczenie& c) {
    auto& ui = FOperacje->ui();
    const QString przed = stan(c);
    QVERIFY(ui.BDalej->isEnabled() && ui.BGrajAgain->isEnabled());
    QTest::mouseClick(ui.BDalej, Qt::LeftButton);
    QTest::mouseClick(ui.BWstecz, Qt::LeftButton);
    QTest::mouseClick(ui.BGrajAgain, Qt::LeftButton);
    QTest::mouseClick(ui.PNazwa, Qt::LeftButton);
    QTest::mouseClick(sylaba(2), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(stan(c), przed);
    QVERIFY(!FOperacje->obslugaMenu(ui.Parametry).attached());
    QVERIFY(!FOperacje->obslugaMenu(ui.OProgramie).attached());
    // The hourglass over the whole window.
    for (QWidget* w : {static_cast<QWidget*>(FOperacje), static_cast<QWidget*>(ui.BDalej),
                       static_cast<QWidget*>(ui.PWidok), static_cast<QWidget*>(sylaba(1))})
        QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
}

void TestAnimacja::demonstration_data() {
    QTest::addColumn<QString>("obrazek");
    QTest::addColumn<QStringList>("sylaby");
    QTest::addColumn<int>("takty");
    QTest::addColumn<int>("droga");
    QTest::addColumn<QString>("przed");
    QTest::addColumn<bool>("bezRozsuwania");
    QTest::newRow("two syllables, the word whole")
        << "ko-ło.jpg" << QStringList{"ko", "ło"} << 10 << 20 << "word" << false;
    QTest::newRow("three syllables, the row spread")
        << "po-dusz-ka.jpg" << QStringList{"po", "dusz", "ka"} << 15 << 30 << "spread" << false;
    QTest::newRow("four syllables, spread and slid together, a tile lit")
        << "ma-ka-ro-ny.jpg" << QStringList{"ma", "ka", "ro", "ny"} << 30 << 60 << "slid, lit"
        << false;
    QTest::newRow("two syllables, Nie Rozsuwaj Sylab, a tile lit")
        << "ko-ło.jpg" << QStringList{"ko", "ło"} << 10 << 20 << "lit" << true;
}

// The whole chain driven step by step, on the real sound device writing to a file.
void TestAnimacja::demonstration() {
    QFETCH(QString, obrazek);
    QFETCH(QStringList, sylaby);
    QFETCH(int, takty);
    QFETCH(int, droga);
    QFETCH(QString, przed);
    QFETCH(bool, bezRozsuwania);
    const int n = int(sylaby.size());
    const QString slowo = sylaby.join(QString());

    SdlSound urzadzenie;
    QCOMPARE(urzadzenie.driver(), QStringLiteral("disk"));
    Cwiczenie c(obrazek, &urzadzenie);
    QVERIFY(c.gotowe);
    auto& ui = FOperacje->ui();
    QCOMPARE(FOperacje->liczbaSylab(), qint16(n));
    FParametry->ui().CBNoExpand->setChecked(bezRozsuwania);

    // The state the child leaves the row in; a motion that ends just before
    // the demonstration leaves its end flags set.
    if (przed != QLatin1String("word"))
        FOperacje->PNazwaClick();
    if (przed.startsWith(QLatin1String("spread")) || przed.startsWith(QLatin1String("slid"))) {
        FOperacje->PWidokMouseDown(ui.PWidok);
        runTileMotion();
        QVERIFY(FOperacje->ruch().ruchZakonczony());
    }
    if (przed.startsWith(QLatin1String("slid"))) {
        FOperacje->PWidokMouseDown(ui.PWidok);
        runTileMotion();
        QVERIFY(FOperacje->ruch().zsuwanieZakonczone());
    }
    if (przed.endsWith(QLatin1String("lit")))
        FOperacje->SylabaMouseDown(sylaba(2));
    c.nasluch.dzwieki.clear();
    c.t.pointer.moves.clear();

    FOperacje->BAnimacjaClick();
    // The whole word, the row laid out together and unlit, the beep heard.
    QVERIFY(ui.PNazwa->isVisible() && !ui.PWidok->isVisible());
    QVERIFY(rzadZsuniety());
    for (int k = 1; k <= n; ++k)
        QCOMPARE(sylaba(k)->tag(), 0);
    QVERIFY(FOperacje->sylabyZsuniete());
    QCOMPARE(c.nasluch.nazwy(), QStringList{"beep"});
    QVERIFY(FOperacje->animacjaTrwa());
    QCOMPARE(FOperacje->ruch().liczbaKrokow(), qint16(takty));
    QVERIFY(FOperacje->timer("TAnimacja0").enabled());
    KLIKNIECIA_NIC_NIE_ROBIA(c);

    FOperacje->TAnimacja0Timer(); // the row replaces the word
    QVERIFY(!ui.PNazwa->isVisible() && ui.PWidok->isVisible());
    QVERIFY(!ui.BScalaj->isEnabled());
    QVERIFY(!FOperacje->timer("TAnimacja0").enabled());
    KLIKNIECIA_NIC_NIE_ROBIA(c);

    const int lewy = lewyNaEkranie(1);
    const int prawy = lewyNaEkranie(n) + sylaba(n)->width();
    FOperacje->TAnimacja1Timer(); // the spread starts, both polls with it
    for (const char* t : {"TimerSylaby", "TAnimacja2", "TAnimacja4"})
        QVERIFY2(FOperacje->timer(t).enabled(), t);
    // Polls that come before the motion's first tick wait, whatever an
    // earlier motion left behind.
    FOperacje->TAnimacja2Timer();
    FOperacje->TAnimacja4Timer();
    QVERIFY(FOperacje->timer("TAnimacja2").enabled() && FOperacje->timer("TAnimacja4").enabled());
    QVERIFY(!FOperacje->timer("TSylabuj").enabled() && !FOperacje->timer("TAnimacja5").enabled());

    FOperacje->TimerSylabyTimer();
    KLIKNIECIA_NIC_NIE_ROBIA(c);
    QCOMPARE(1 + runTileMotion(), takty + 1);
    QCOMPARE(lewyNaEkranie(1), lewy - droga);
    QCOMPARE(lewyNaEkranie(n) + sylaba(n)->width(), prawy + droga);
    FOperacje->TAnimacja4Timer(); // a spread is not the slide-together it waits for
    QVERIFY(FOperacje->timer("TAnimacja4").enabled());

    FOperacje->TAnimacja2Timer(); // a second's pause, then the syllables
    QVERIFY(!FOperacje->timer("TAnimacja2").enabled());
    QVERIFY(FOperacje->sylabizacjaTrwa());
    QVERIFY(FOperacje->timer("TAnimacja2a").enabled());
    Timer& tSylabuj = FOperacje->timer("TSylabuj");
    QList<int> swiatla;
    for (int tick = 0; tSylabuj.enabled() && tick < 20; ++tick) {
        FOperacje->TSylabujTimer();
        int zaznaczona = 0;
        for (int k = 1; k <= n; ++k)
            if (sylaba(k)->tag() == 1)
                zaznaczona = zaznaczona ? -1 : k;
        swiatla << zaznaczona;
        if (FOperacje->timer("TZagrajSylwSylabowaniu").enabled())
            FOperacje->TZagrajSylwSylabowaniuTimer();
        if (FOperacje->sylabizacjaTrwa()) {
            FOperacje->TAnimacja2aTimer();
            QVERIFY(FOperacje->timer("TAnimacja2a").enabled());
        }
    }
    QList<int> oczekiwane;
    for (int k = 1; k <= n; ++k)
        oczekiwane << k;
    QCOMPARE(swiatla, oczekiwane << 0 << 0);
    KLIKNIECIA_NIC_NIE_ROBIA(c); // the end of the run gives nothing back

    FOperacje->TAnimacja2aTimer();
    QVERIFY(!FOperacje->timer("TAnimacja2a").enabled());
    QVERIFY(FOperacje->timer("TAnimacja3").enabled());
    FOperacje->TAnimacja3Timer(); // the slide-together
    QVERIFY(!FOperacje->timer("TAnimacja3").enabled());
    QCOMPARE(runTileMotion(), takty + 1);
    QCOMPARE(lewyNaEkranie(1), lewy);
    QVERIFY(rzadZsuniety());
    KLIKNIECIA_NIC_NIE_ROBIA(c);
    FOperacje->TAnimacja4Timer();
    QVERIFY(!FOperacje->timer("TAnimacja4").enabled());
    QVERIFY(FOperacje->timer("TAnimacja5").enabled());
    KLIKNIECIA_NIC_NIE_ROBIA(c);

    FOperacje->TAnimacja5Timer(); // the merge
    QVERIFY(!FOperacje->animacjaTrwa());
    QVERIFY(ui.PNazwa->isVisible() && !ui.PWidok->isVisible());
    QVERIFY(!ui.BScalaj->isEnabled());
    QVERIFY(FOperacje->sylabyZsuniete());
    QCOMPARE(ui.PNazwa->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui.BDalej->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!ui.BDalej->onClick.attached()); // until the word is spoken
    FOperacje->TimerGrajPoScaleniuTimer();
    QVERIFY(ui.BDalej->onClick.attached());
    QCOMPARE(ui.BAnimacja->onClick.name(), QStringLiteral("BAnimacjaClick"));
    QCOMPARE(sylaba(1)->onMouseDown.name(),
             bezRozsuwania ? QStringLiteral("SylabaMouseDown") : QStringLiteral("PWidokMouseDown"));
    QCOMPARE(ui.PWidok->onMouseDown.attached(), !bezRozsuwania);
    for (const char* t : {"TAnimacja0", "TAnimacja1", "TAnimacja2", "TAnimacja2a", "TAnimacja3",
                          "TAnimacja4", "TAnimacja5", "TimerSylaby", "TSylabuj"})
        QVERIFY2(!FOperacje->timer(t).enabled(), t);
    QVERIFY(c.t.pointer.moves.isEmpty());

    // Heard: the beep, each syllable in turn while its tile was lit, the word last.
    QCOMPARE(c.nasluch.nazwy(), QStringList{"beep"} + sylaby + QStringList{slowo});
    for (int k = 1; k <= n; ++k)
        QCOMPARE(c.nasluch.dzwieki[k].zaznaczona, k);
    const QByteArray wyraz = probki(QStringLiteral("Zasoby/") + slowo + QStringLiteral(".wav"));
    QTRY_VERIFY_WITH_TIMEOUT(readFile(m_output).contains(wyraz), 5000);
    const QByteArray wyjscie = readFile(m_output);
    qsizetype poprzedni = 0;
    for (const QString& s : sylaby) {
        const qsizetype tu = wyjscie.indexOf(probki(QStringLiteral("Sylaby/") + s + ".wav"));
        QVERIFY2(tu > poprzedni, qPrintable(s));
        if (poprzedni == 0) // the beep, before the first syllable
            QVERIFY(wyjscie.left(tu).count('\0') < tu);
        poprzedni = tu;
    }
    QVERIFY(wyjscie.indexOf(wyraz) > poprzedni);
    QVERIFY(c.t.messages.shown.isEmpty());
}

// Started by a click on "...", the chain runs by itself on the window's
// timers, just after the child slid a spread row together again.
void TestAnimacja::onTheTimers() {
    Cwiczenie c(QStringLiteral("ko-ło.jpg"), nullptr);
    QVERIFY(c.gotowe);
    auto& ui = FOperacje->ui();
    QTest::mouseClick(ui.PNazwa, Qt::LeftButton);
    const int razem = lewyNaEkranie(1);
    QTest::mouseClick(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(FOperacje->ruch().ruchZakonczony() && ui.PWidok->onMouseDown.attached());
    QTest::mouseClick(ui.PWidok, Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(FOperacje->ruch().zsuwanieZakonczone() && ui.PWidok->onMouseDown.attached());
    c.nasluch.dzwieki.clear();
    c.t.pointer.moves.clear();

    QTest::mouseClick(ui.BAnimacja, Qt::LeftButton);
    QVERIFY(FOperacje->animacjaTrwa());
    QTRY_VERIFY_WITH_TIMEOUT(!FOperacje->animacjaTrwa(), 20000);
    QTRY_COMPARE(c.nasluch.nazwy(), (QStringList{"beep", "ko", "ło", "koło"}));
    // Each syllable spoken with its tile lit and the row fully spread; the
    // word spoken with the row together again.
    for (int k = 1; k <= 2; ++k) {
        QCOMPARE(c.nasluch.dzwieki[k].zaznaczona, k);
        QCOMPARE(c.nasluch.dzwieki[k].lewySylaby1, razem - 20);
    }
    QCOMPARE(c.nasluch.dzwieki[3].lewySylaby1, razem);
    QVERIFY(ui.PNazwa->isVisible());
    QVERIFY(ui.BDalej->onClick.attached());
    QVERIFY(c.t.pointer.moves.isEmpty());
}

QTEST_MAIN(TestAnimacja)
#include "test_animacja.moc"
