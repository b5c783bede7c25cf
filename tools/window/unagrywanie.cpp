// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "unagrywanie.h"

#include "dekoder.h"
#include "pliki.h"
#include "ui_ubank.h"
#include "umiernik.h"
#include "upytania.h"
#include "zasoby.h"
#include "zmiany.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <memory>

namespace bank {

namespace {

// Runs praca on a thread of its own and hands what it gives to dalej on the
// window's thread, unless kontekst has gone by then. Decoding and
// converting sound runs so: a long recording never stops the window.
template <typename Wynik>
void PozaOknem(QObject* kontekst, std::function<Wynik()> praca, std::function<void(Wynik&)> dalej) {
    // The result is shared by both lambdas, so it outlives this call. The thread writes it before
    // finished is emitted and dalej reads it only afterwards, so no lock is needed.
    auto wynik = std::make_shared<Wynik>();
    QThread* watek = QThread::create([wynik, praca = std::move(praca)] { *wynik = praca(); });
    // With kontekst as the receiver, Qt queues dalej to the thread kontekst lives in and drops the
    // connection when kontekst is destroyed. Without it dalej would run on the worker thread and
    // touch widgets from there.
    QObject::connect(watek, &QThread::finished, kontekst,
                     [wynik, dalej = std::move(dalej)] { dalej(*wynik); });
    // The thread object frees itself when it is done. Nothing cancels it: an outdated praca runs
    // to its end, and the callers throw its result away by comparing counters.
    QObject::connect(watek, &QThread::finished, watek, &QObject::deleteLater);
    watek->start();
}

// What a decoding thread hands back. blad is filled only when reading a chosen file; playback
// leaves it empty and words its own message.
struct Odczyt {
    bool udany = false;
    Probki probki;
    QString blad;
};

} // namespace

UNagrywanie::UNagrywanie(QObject& okno, Ui::TFBank& ui, MessageService& pytania,
                         std::function<QString()> wybrany, std::function<void(const QString&)> stan)
    : QObject(&okno)
    , m_ui(ui)
    , m_pytania(pytania)
    , m_wybrany(std::move(wybrany))
    , m_stan(std::move(stan)) {
    // A tick every 30 ms, about 33 a second, keeps the level bar moving smoothly while recording.
    m_timerNagrania.setInterval(30);
    connect(&m_timerNagrania, &QTimer::timeout, this, &UNagrywanie::TimerNagraniaTimer);

    // Under the recordings: the live level, and a new take waiting for the
    // parent's word.
    m_miernik = new UMiernikPoziomu;
    m_miernik->setObjectName(QStringLiteral("UMiernik"));
    m_miernik->setToolTip(QStringLiteral("Głośność mikrofonu podczas nagrywania"));
    auto* ukladProby = new QHBoxLayout;
    ukladProby->addWidget(m_miernik, 1);
    m_bOdsluchaj = new QPushButton(QStringLiteral("Odsłuchaj"));
    m_bOdsluchaj->setObjectName(QStringLiteral("BOdsluchaj"));
    m_bZachowaj = new QPushButton(QStringLiteral("Zachowaj"));
    m_bZachowaj->setObjectName(QStringLiteral("BZachowaj"));
    m_bOdrzuc = new QPushButton(QStringLiteral("Odrzuć"));
    m_bOdrzuc->setObjectName(QStringLiteral("BOdrzuc"));
    for (QPushButton* b : {m_bOdsluchaj, m_bZachowaj, m_bOdrzuc}) {
        QSizePolicy p = b->sizePolicy();
        // Hidden buttons keep their room, so the level bar does not change width when a take
        // arrives or goes.
        p.setRetainSizeWhenHidden(true);
        b->setSizePolicy(p);
        ukladProby->addWidget(b);
    }
    m_ui.UkladGrupyNagran->addLayout(ukladProby);
    connect(m_bZachowaj, &QPushButton::clicked, this, &UNagrywanie::BZachowajClick);
    connect(m_bOdrzuc, &QPushButton::clicked, this, &UNagrywanie::BOdrzucClick);
    connect(m_bOdsluchaj, &QPushButton::clicked, this, &UNagrywanie::BOdsluchajClick);
    NowaProbaCzeka(false);
}

// Raising both counters makes a file or a recording still being decoded for the previous bank come
// back outdated. A waiting take is not touched here, so it has to be settled before the bank
// changes. zmiany is only borrowed; while it is null, Zachowaj() refuses to save.
void UNagrywanie::UstawBank(const QString& katalog, Zmiany* zmiany) {
    ++m_wczytanie;
    ++m_odtwarzanie;
    m_katalog = katalog;
    m_zmiany = zmiany;
}

void UNagrywanie::NagrajClick(const QString& sciezka, QPushButton* przycisk) {
    // Any record button stops a recording in progress.
    if (m_nagrywarka.nagrywa()) {
        // The click only stops, even when it came from another row's button; starting there takes
        // a second click.
        ZakonczNagranie();
        return;
    }
    // Playback must not be heard by the microphone. The raised counters also cover sound still
    // being decoded: a file read would otherwise replace the new take, and a playback would start
    // in the middle of the recording.
    m_glosnik.zatrzymaj();
    ++m_wczytanie;
    ++m_odtwarzanie;
    QString blad;
    // A new recording replaces a take still waiting for the parent's word.
    NowaProbaCzeka(false);
    if (!m_nagrywarka.zacznij(&blad)) {
        m_stan(blad);
        return;
    }
    // The path and the word are fixed now, because another word may be chosen before the recording
    // ends; the take still belongs to the word it was spoken for.
    m_nagrywane = sciezka;
    m_wyrazNagrywanego = m_wybrany();
    // The button is borrowed and its text is set back in ZakonczNagranie(), so a recording has to
    // be ended before its row is destroyed.
    m_przyciskNagrania = przycisk;
    przycisk->setText(QStringLiteral("Zatrzymaj"));
    m_timerNagrania.start();
    m_stan(QStringLiteral("Nagrywanie: %1. Powiedz wyraźnie i kliknij „Zatrzymaj”.")
               .arg(OpisNagrania(sciezka)));
}

void UNagrywanie::TimerNagraniaTimer() {
    m_nagrywarka.odbierz();
    m_miernik->setPoziom(m_nagrywarka.poziom());
    // Samples divided by the sampling rate give seconds: one and a half times Czestotliwosc
    // samples shows as 1.5.
    m_stan(QStringLiteral("Nagrywanie: %1 … %2 s. Kliknij „Zatrzymaj”, gdy skończysz.")
               .arg(OpisNagrania(m_nagrywane))
               .arg(double(m_nagrywarka.liczbaProbek()) / Czestotliwosc, 0, 'f', 1));
    // A full recorder ends the recording just as the button would, and what was heard waits as a
    // take.
    if (m_nagrywarka.pelne())
        ZakonczNagranie();
}

// Does nothing when no recording runs, so the other methods call it first without checking.
void UNagrywanie::ZakonczNagranie() {
    if (!m_nagrywarka.nagrywa())
        return;
    // A timer left running would keep writing "Nagrywanie" over the messages below.
    m_timerNagrania.stop();
    m_miernik->setPoziom(0);
    const Probki probki = m_nagrywarka.zakonczBezCiszy();
    const QString sciezka = std::exchange(m_nagrywane, {});
    if (m_przyciskNagrania)
        m_przyciskNagrania->setText(QStringLiteral("Nagraj"));
    m_przyciskNagrania = nullptr;
    // With no samples there is nothing to keep, so no take waits and the buttons stay hidden.
    if (probki.isEmpty()) {
        m_stan(QStringLiteral("Nagranie było ciche: nic nie zapisano. Sprawdź mikrofon."));
        return;
    }
    // The take waits for "Zachowaj"; until then the old recording stays.
    m_nowaProba = probki;
    // The path has to be set before NowaProbaCzeka(true), which builds the tooltip from it.
    m_sciezkaNowejProby = sciezka;
    m_wyrazNowejProby = m_wyrazNagrywanego;
    NowaProbaCzeka(true);
    QString tekst =
        QStringLiteral("Nagrano: %1 (%2 s). Odsłuchaj i kliknij „Zachowaj” albo „Odrzuć”.")
            .arg(OpisNagrania(sciezka))
            .arg(double(probki.size()) / Czestotliwosc, 0, 'f', 1);
    if (QFileInfo::exists(QDir(m_katalog).filePath(sciezka)))
        tekst += QStringLiteral(" Do tego czasu zostaje poprzednie nagranie.");
    m_stan(tekst);
}

void UNagrywanie::WczytajZPliku(const QString& sciezka, const QString& plik) {
    // A recording in progress becomes a waiting take first. It is replaced only when the file is
    // read; if reading fails, it goes on waiting.
    ZakonczNagranie();
    m_glosnik.zatrzymaj();
    ++m_odtwarzanie;
    // The number identifies this read. If this one gets 5 and a second file is chosen meanwhile,
    // the counter is 6 when the first result returns, and 5 != 6 drops it.
    const int wczytanie = ++m_wczytanie;
    m_stan(QStringLiteral("Wczytywanie nagrania z pliku %1…").arg(QFileInfo(plik).fileName()));
    // m_wybrany() is called here, as the lambda is made, and not when decoding ends, so choosing
    // another word meanwhile does not redirect the take.
    PozaOknem<Odczyt>(
        this,
        [plik] {
            // This part runs on the other thread: it uses only its own copy of plik and its own
            // Odczyt, never the members.
            Odczyt o;
            o.udany = WczytajNagranieZPliku(plik, &o.probki, &o.blad);
            return o;
        },
        [this, wczytanie, sciezka, wyraz = m_wybrany(), plik](Odczyt& o) {
            if (wczytanie != m_wczytanie)
                return;
            if (!o.udany)
                m_stan(o.blad);
            else
                Wczytano(sciezka, wyraz, plik, o.probki);
        });
}

// Leaves the same state as ZakonczNagranie() does after a recording, so keeping, rejecting and
// playing back work alike for both sources.
void UNagrywanie::Wczytano(const QString& sciezka, const QString& wyraz, const QString& plik,
                           const Probki& probki) {
    m_nowaProba = probki;
    m_sciezkaNowejProby = sciezka;
    m_wyrazNowejProby = wyraz;
    NowaProbaCzeka(true);
    QString tekst = QStringLiteral("Wczytano %1 z pliku %2 (%3 s). Odsłuchaj i kliknij "
                                   "„Zachowaj” albo „Odrzuć”.")
                        .arg(OpisNagraniaBiernik(sciezka), QFileInfo(plik).fileName())
                        .arg(double(probki.size()) / Czestotliwosc, 0, 'f', 1);
    if (QFileInfo::exists(QDir(m_katalog).filePath(sciezka)))
        tekst += QStringLiteral(" Do tego czasu zostaje poprzednie nagranie.");
    m_stan(tekst);
}

void UNagrywanie::ZatrzymajOdtwarzanie() {
    // Stopping the speaker alone is not enough: a recording still being decoded would start
    // playing a moment later.
    ++m_odtwarzanie;
    m_glosnik.zatrzymaj();
}

void UNagrywanie::NowaProbaCzeka(bool czeka) {
    if (!czeka) {
        // Callers that need the path afterwards have to copy it first. The word may stay, since it
        // is read only while a take waits.
        m_nowaProba.clear();
        m_sciezkaNowejProby.clear();
    }
    const bool stare = czeka && QFileInfo::exists(QDir(m_katalog).filePath(m_sciezkaNowejProby));
    m_bZachowaj->setToolTip(!czeka ? QString()
                            : stare
                                ? QStringLiteral("Nowe nagranie: %1. Zachować je zamiast starego?")
                                      .arg(OpisNagrania(m_sciezkaNowejProby))
                                : QStringLiteral("Nowe nagranie: %1. Zachować je?")
                                      .arg(OpisNagrania(m_sciezkaNowejProby)));
    for (QPushButton* b : {m_bOdsluchaj, m_bZachowaj, m_bOdrzuc})
        b->setVisible(czeka);
}

void UNagrywanie::BZachowajClick() {
    Zachowaj();
}

// True only when the take has been written. On failure it goes on waiting, so the parent can try
// again or reject it.
bool UNagrywanie::Zachowaj() {
    if (m_nowaProba.isEmpty() || !m_zmiany)
        return false;
    m_glosnik.zatrzymaj();
    const QString sciezka = m_sciezkaNowejProby;
    const double sekundy = double(m_nowaProba.size()) / Czestotliwosc;
    QString blad;
    if (!m_zmiany->zapiszNagranie(sciezka, ZapiszWav(m_nowaProba), &blad, m_wyrazNowejProby)) {
        m_stan(blad.simplified());
        return false;
    }
    // The take is cleared before the signal, so whoever handles zachowano already sees
    // probaCzeka() as false; the path was copied above for this reason.
    NowaProbaCzeka(false);
    emit zachowano(sciezka, sekundy);
    return true;
}

bool UNagrywanie::RozstrzygnijProbe(const QString& przed) {
    // Ending the recording first means that sound still being recorded is asked about too.
    ZakonczNagranie();
    if (m_nowaProba.isEmpty())
        return true;
    const bool zachowac = m_pytania.ask(
        QStringLiteral("Nowe nagranie: %1 nie jest jeszcze zachowane. Zachować je w banku %2?\n\n"
                       "„Anuluj” wraca do edytora, a nagranie dalej czeka na „Zachowaj” albo "
                       "„Odrzuć”.")
            .arg(OpisNagrania(m_sciezkaNowejProby), przed),
        QStringLiteral("Nowe nagranie"));
    if (!zachowac) {
        m_stan(QStringLiteral("Nowe nagranie: %1 dalej czeka na „Zachowaj” albo „Odrzuć”.")
                   .arg(OpisNagrania(m_sciezkaNowejProby)));
        return false;
    }
    // A failed save gives false as well, which holds the caller back and leaves the take waiting.
    return Zachowaj();
}

QString UNagrywanie::ZachowajObok() {
    ZakonczNagranie();
    if (m_nowaProba.isEmpty() || m_katalog.isEmpty())
        return {};
    const QFileInfo info(m_sciezkaNowejProby);
    for (int i = 1; i < 100; ++i) {
        // For "a/kot.wav" the names tried are "a/kot (nowe nagranie).wav", then "a/kot (nowe
        // nagranie 2).wav", up to 99.
        const QString nazwa = info.path() + u'/' + info.completeBaseName() +
                              (i == 1 ? QStringLiteral(" (nowe nagranie)")
                                      : QStringLiteral(" (nowe nagranie %1)").arg(i)) +
                              QStringLiteral(".wav");
        // exists() follows links and is false for a broken one, so links are checked separately
        // and count as taken names.
        if (QFileInfo::exists(QDir(m_katalog).filePath(nazwa)) ||
            QFileInfo(QDir(m_katalog).filePath(nazwa)).isSymLink())
            continue;
        // A failed write ends the search and the take is not cleared.
        if (!ZapiszPlik(m_katalog, nazwa, ZapiszWav(m_nowaProba)))
            return {};
        NowaProbaCzeka(false);
        return nazwa;
    }
    return {};
}

void UNagrywanie::BOdrzucClick() {
    if (m_nowaProba.isEmpty())
        return;
    m_glosnik.zatrzymaj();
    // The description is made before the next line clears the path.
    const QString opis = OpisNagrania(m_sciezkaNowejProby);
    NowaProbaCzeka(false);
    m_stan(QStringLiteral("Odrzucono nowe nagranie: %1. Zostaje to, co było.").arg(opis));
}

void UNagrywanie::BOdsluchajClick() {
    QString blad;
    if (!m_nowaProba.isEmpty() && !m_glosnik.odtworz(m_nowaProba, &blad))
        m_stan(QStringLiteral("Nie można odtworzyć: %1.").arg(blad));
}

void UNagrywanie::OdtworzClick(const QString& sciezka) {
    // Ends a recording first, so that the microphone does not pick up the playback.
    ZakonczNagranie();
    const int odtwarzanie = ++m_odtwarzanie;
    const QString plik = QDir(m_katalog).filePath(sciezka);
    PozaOknem<Odczyt>(
        this,
        [plik] {
            Odczyt o;
            QByteArray dane;
            // Decoding is tried only when the file was read; either failure gives the same message
            // below.
            o.udany = CzytajZwyklyPlik(plik, dane) && DekodujWav(dane, &o.probki);
            return o;
        },
        [this, odtwarzanie, sciezka](Odczyt& o) {
            // Another playback, a recording, a file read or a newly set bank has raised the
            // counter since, so this sound is no longer wanted.
            if (odtwarzanie != m_odtwarzanie)
                return;
            QString blad;
            if (!o.udany)
                m_stan(
                    QStringLiteral("Nie można odczytać nagrania: %1.").arg(OpisNagrania(sciezka)));
            else if (!m_glosnik.odtworz(o.probki, &blad))
                m_stan(QStringLiteral("Nie można odtworzyć: %1.").arg(blad));
        });
}

} // namespace bank
