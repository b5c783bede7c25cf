// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "upokolei.h"

#include "glosy.h"
#include "umiernik.h"
#include "wyrazy.h"
#include "zmiany.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace bank {

namespace {

// What each word of the list has: something missing, something the
// synthesiser says.
constexpr int RolaBraku = Qt::UserRole;
constexpr int RolaSyntezatora = Qt::UserRole + 1;

// The button has no parent yet: the layout it is added to hands it to the page's widget, which
// then owns and deletes it.
QPushButton* Przycisk(const QString& tekst, const char* nazwa) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(nazwa));
    return b;
}

// Tells the parent how to say the text on screen, one wording for each kind of question. Only the
// whole word looks at jednosylabowy, because that single take then stands for the word's syllable
// as well.
QString Opis(const Pytanie& p) {
    const QString wyraz = wyrazy::Wyraz(p.rdzen);
    switch (p.rodzaj) {
    case Pytanie::Rodzaj::Wyraz:
        return p.jednosylabowy ? QStringLiteral("cały wyraz, zwyczajnie; posłuży też jako jego "
                                                "sylaba")
                               : QStringLiteral("cały wyraz, zwyczajnie");
    case Pytanie::Rodzaj::Sylaba:
        return QStringLiteral("sylaba wyrazu „%1”, sama").arg(wyraz);
    case Pytanie::Rodzaj::WSylabach:
        return QStringLiteral("wyraz „%1” powoli, sylaba po sylabie").arg(wyraz);
    }
    // The switch has no default, so a compiler can warn when a new kind of question lacks a
    // wording; a value outside the three gives an empty description.
    return {};
}

} // namespace

// Builds both pages up front and works on its own copy of stan, so what is recorded here does not
// change the ticks or the plan's idea of what was missing. zmiany is not owned, and Zatrzymaj
// checks it for null before saving.
UNagrywaniePoKolei::UNagrywaniePoKolei(QWidget* rodzic, const QString& katalog,
                                       const StanBanku& stan, Zmiany* zmiany)
    : QDialog(rodzic)
    , m_katalog(katalog)
    , m_obrazki(BankWyrazow::Wczytaj(QDir(katalog).filePath(Zasoby)))
    , m_bank(stan)
    , m_zmiany(zmiany) {
    setObjectName(QStringLiteral("UNagrywaniePoKolei"));
    setWindowTitle(QStringLiteral("Nagrywaj po kolei"));
    m_strony = new QStackedWidget;
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(m_strony);

    // The words to go through.
    auto* wybor = new QWidget;
    auto* ukladWyboru = new QVBoxLayout(wybor);
    auto* objasnienie = new QLabel(QStringLiteral(
        "Zaznacz wyrazy, które chcesz nagrać. Zaznaczone są te, którym czegoś brakuje, a gdy "
        "zaznaczysz „Nagraj to, co mówi syntezator”, także te, w których mówi syntezator. Edytor "
        "poprosi o każdy wyraz, jego sylaby i wyraz w sylabach, po kolei; sylaby, które są już "
        "nagrane dla innych wyrazów, zostają. Wyraz z jednej sylaby nagrywa się raz."));
    objasnienie->setWordWrap(true);
    m_lista = new QListWidget;
    m_lista->setObjectName(QStringLiteral("LWWyrazy"));
    // The synthesiser's recordings, as the bank notes them.
    const Glosy glosy = CzytajGlosy(m_katalog);
    // Only files that are present are asked about, so a missing recording never counts as the
    // synthesiser's. The set has to be complete before the next loop, which looks paths up in it,
    // and BZacznijClick later passes it to PlanNagrywania.
    for (const Wyraz& w : std::as_const(m_bank.wyrazy))
        for (const Plik& p : w.nagrania)
            if (p.obecnosc == Obecnosc::Jest &&
                GlosNagrania(m_katalog, glosy, p.sciezka) == Glos::Syntezator)
                m_syntezatora.insert(p.sciezka);
    for (const Wyraz& w : std::as_const(m_bank.wyrazy)) {
        // A word whose name is not valid gets no row, so it cannot be ticked and never reaches the
        // plan.
        if (!w.poprawnaNazwa())
            continue;
        // The row's text must stay exactly the stem: BZacznijClick reads it back as the word's
        // key.
        auto* item = new QListWidgetItem(w.rdzen, m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(RolaBraku, !w.kompletny());
        item->setData(RolaSyntezatora,
                      std::any_of(w.nagrania.begin(), w.nagrania.end(), [&](const Plik& p) {
                          return m_syntezatora.contains(p.sciezka);
                      }));
        // These first ticks must agree with the starting state of the two boxes below: missing
        // recordings on, the synthesiser's off.
        item->setCheckState(w.kompletny() ? Qt::Unchecked : Qt::Checked);
    }
    m_tylkoBrakujace = new QCheckBox(QStringLiteral("Tylko brakujące nagrania"));
    m_tylkoBrakujace->setObjectName(QStringLiteral("CBTylkoBrakujace"));
    // Set before toggled is connected, so zaznacz does not run here.
    m_tylkoBrakujace->setChecked(true);
    m_coMowiSyntezator = new QCheckBox(QStringLiteral("Nagraj to, co mówi syntezator"));
    m_coMowiSyntezator->setObjectName(QStringLiteral("CBSyntezatora"));
    m_coMowiSyntezator->setToolTip(QStringLiteral("Edytor poprosi o nagrania, które powiedział "
                                                  "syntezator, żeby dziecko słyszało Twój głos"));
    // The words ticked follow what is asked for: those with something
    // missing, those with something the synthesiser says.
    const auto zaznacz = [this] {
        // Each toggle works out every row afresh and overwrites ticks made by hand. With both
        // boxes on, a word needs just one of the two reasons: a complete word with one synthesised
        // syllable is ticked by the second box alone. With both off, all ticks go.
        for (int i = 0; i < m_lista->count(); ++i) {
            QListWidgetItem* item = m_lista->item(i);
            const bool tak =
                (m_tylkoBrakujace->isChecked() && item->data(RolaBraku).toBool()) ||
                (m_coMowiSyntezator->isChecked() && item->data(RolaSyntezatora).toBool());
            item->setCheckState(tak ? Qt::Checked : Qt::Unchecked);
        }
    };
    connect(m_tylkoBrakujace, &QCheckBox::toggled, this, zaznacz);
    connect(m_coMowiSyntezator, &QCheckBox::toggled, this, zaznacz);
    auto* bZacznij = Przycisk(QStringLiteral("Zacznij"), "BZacznij");
    auto* bAnuluj = Przycisk(QStringLiteral("Anuluj"), "BAnulujPoKolei");
    auto* dolWyboru = new QHBoxLayout;
    dolWyboru->addWidget(m_tylkoBrakujace);
    dolWyboru->addWidget(m_coMowiSyntezator, 1);
    dolWyboru->addWidget(bZacznij);
    dolWyboru->addWidget(bAnuluj);
    ukladWyboru->addWidget(objasnienie);
    ukladWyboru->addWidget(m_lista, 1);
    ukladWyboru->addLayout(dolWyboru);
    // The page added first has index 0 and is the one shown at the start; the recording page,
    // added last, has index 1, which BZacznijClick switches to. Swapping the two calls would break
    // that.
    m_strony->addWidget(wybor);

    // One recording after another.
    auto* nagrywanie = new QWidget;
    auto* ukladNagrywania = new QVBoxLayout(nagrywanie);
    m_licznik = new QLabel;
    m_licznik->setObjectName(QStringLiteral("LLicznik"));
    m_obrazek = new QLabel;
    m_obrazek->setAlignment(Qt::AlignCenter);
    // A fixed size keeps the layout still when a word has no picture, and gives Pokaz the box to
    // scale into.
    m_obrazek->setFixedSize(SzerokoscObrazka / 2, WysokoscObrazka / 2);
    m_powiedz = new QLabel;
    m_powiedz->setObjectName(QStringLiteral("LPowiedz"));
    QFont duza = m_powiedz->font();
    duza.setPointSizeF(duza.pointSizeF() * 2);
    duza.setBold(true);
    m_powiedz->setFont(duza);
    QPalette paleta = m_powiedz->palette();
    paleta.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_powiedz->setPalette(paleta);
    m_opis = new QLabel;
    m_stan = new QLabel;
    m_stan->setObjectName(QStringLiteral("LStanPoKolei"));
    m_stan->setWordWrap(true);
    // Room for two lines is kept at all times, so the buttons below do not jump when a one-line
    // message follows a longer one.
    m_stan->setMinimumHeight(2 * m_stan->fontMetrics().lineSpacing());
    m_miernik = new UMiernikPoziomu;
    m_miernik->setObjectName(QStringLiteral("UMiernikPoKolei"));
    m_miernik->setToolTip(QStringLiteral("Głośność mikrofonu podczas nagrywania"));
    m_bNagraj = Przycisk(QStringLiteral("Nagraj"), "BNagrajPoKolei");
    m_bOdsluchaj = Przycisk(QStringLiteral("Odsłuchaj"), "BOdsluchajPoKolei");
    m_bPowtorz = Przycisk(QStringLiteral("Powtórz"), "BPowtorz");
    m_bDalej = Przycisk(QStringLiteral("Dalej"), "BDalej");
    m_bPomin = Przycisk(QStringLiteral("Pomiń"), "BPomin");
    auto* bZakoncz = Przycisk(QStringLiteral("Zakończ"), "BZakoncz");
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {m_bNagraj, m_bOdsluchaj, m_bPowtorz, m_bDalej, m_bPomin})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(bZakoncz);
    ukladNagrywania->addWidget(m_licznik);
    ukladNagrywania->addWidget(m_obrazek, 0, Qt::AlignHCenter);
    ukladNagrywania->addWidget(m_powiedz, 0, Qt::AlignHCenter);
    ukladNagrywania->addWidget(m_opis, 0, Qt::AlignHCenter);
    ukladNagrywania->addWidget(m_miernik);
    ukladNagrywania->addWidget(m_stan);
    ukladNagrywania->addLayout(przyciski);
    m_strony->addWidget(nagrywanie);

    // Set up here but started only by BNagrajClick and stopped by Zatrzymaj, so it ticks, every 30
    // ms, only during a take.
    m_timer.setInterval(30);
    connect(&m_timer, &QTimer::timeout, this, &UNagrywaniePoKolei::TimerTimer);
    connect(bZacznij, &QPushButton::clicked, this, &UNagrywaniePoKolei::BZacznijClick);
    connect(bAnuluj, &QPushButton::clicked, this, &UNagrywaniePoKolei::BZakonczClick);
    connect(m_bNagraj, &QPushButton::clicked, this, &UNagrywaniePoKolei::BNagrajClick);
    // Both buttons share a handler: "Powtórz" shows only when nothing is being recorded, and then
    // BNagrajClick starts a new take for the same question.
    connect(m_bPowtorz, &QPushButton::clicked, this, &UNagrywaniePoKolei::BNagrajClick);
    connect(m_bOdsluchaj, &QPushButton::clicked, this, &UNagrywaniePoKolei::BOdsluchajClick);
    connect(m_bDalej, &QPushButton::clicked, this, &UNagrywaniePoKolei::BDalejClick);
    // Skipping and going on are the same step, because a good take was already saved by Zatrzymaj
    // and nothing is left to store.
    connect(m_bPomin, &QPushButton::clicked, this, &UNagrywaniePoKolei::BDalejClick);
    connect(bZakoncz, &QPushButton::clicked, this, &UNagrywaniePoKolei::BZakonczClick);
    resize(560, 480);
}

UNagrywaniePoKolei::~UNagrywaniePoKolei() = default;

// Turns the ticked rows into m_plan and opens the recording page at its first question.
// PlanNagrywania is asked only when at least one word is ticked.
void UNagrywaniePoKolei::BZacznijClick() {
    QStringList wybrane;
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked)
            wybrane << m_lista->item(i)->text();
    m_plan = wybrane.isEmpty() ? QList<Pytanie>()
                               : PlanNagrywania(m_bank, wybrane,
                                                ZakresNagrywania{m_tylkoBrakujace->isChecked(),
                                                                 m_coMowiSyntezator->isChecked()},
                                                m_syntezatora);
    // Ticked words can still give an empty plan, when nothing in them fits the chosen scope. The
    // dialog then stays on the list, and its title says why.
    if (m_plan.isEmpty()) {
        m_lista->setToolTip({});
        setWindowTitle(QStringLiteral("Nagrywaj po kolei: nie ma czego nagrać"));
        return;
    }
    m_biezace = 0;
    m_strony->setCurrentIndex(1);
    Pokaz();
}

// Puts question m_biezace on screen. The last take is forgotten first, since Przyciski reads
// m_ostatnia to tell whether this question has one.
void UNagrywaniePoKolei::Pokaz() {
    m_ostatnia.clear();
    // One past the last index means the pass is over: with 3 questions the indexes 0, 1 and 2 ask,
    // and 3 shows the closing text.
    if (m_biezace >= m_plan.size()) {
        m_licznik->setText(QStringLiteral("Koniec"));
        m_obrazek->clear();
        m_powiedz->setText(QStringLiteral("Gotowe!"));
        m_opis->setText(QStringLiteral("Zapisano nagrań: %1.").arg(m_zapisane.size()));
        m_stan->setText(QStringLiteral("Kliknij „Zakończ”."));
        Przyciski();
        return;
    }
    const Pytanie& p = m_plan[m_biezace];
    m_licznik->setText(QStringLiteral("%1 z %2").arg(m_biezace + 1).arg(m_plan.size()));
    const QImage obraz = WczytajObrazek(
        m_obrazki.sciezkaObrazka(m_obrazki.plikObrazka(p.rdzen + QStringLiteral(".jpg"))));
    if (obraz.isNull())
        m_obrazek->clear();
    else
        m_obrazek->setPixmap(QPixmap::fromImage(
            obraz.scaled(m_obrazek->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_powiedz->setText(QStringLiteral("„%1”").arg(p.tekst));
    m_opis->setText(Opis(p));
    // syntezatora is tested before jest, so a recording with both marks gets the more exact
    // message.
    m_stan->setText(
        p.syntezatora
            ? QStringLiteral("To nagranie powiedział syntezator; Twoje nagranie je zastąpi (można "
                             "to cofnąć). Kliknij „Nagraj”, powiedz i kliknij "
                             "„Zatrzymaj”.")
        : p.jest ? QStringLiteral("To nagranie już jest; nowe je zastąpi (można to cofnąć). "
                                  "Kliknij „Nagraj”, powiedz i kliknij „Zatrzymaj”.")
                 : QStringLiteral("Kliknij „Nagraj”, powiedz i kliknij „Zatrzymaj”."));
    Przyciski();
}

// Derives the buttons from three facts: past the end, recording, take kept. Before a take "Nagraj"
// and "Pomiń" show, during it only "Zatrzymaj", after it "Odsłuchaj", "Powtórz" and "Dalej", and
// at the end none of the five. Call it whenever one of these facts changes.
void UNagrywaniePoKolei::Przyciski() {
    const bool koniec = m_biezace >= m_plan.size();
    const bool nagrywa = m_nagrywarka.nagrywa();
    const bool jest = !m_ostatnia.isEmpty();
    m_bNagraj->setText(nagrywa ? QStringLiteral("Zatrzymaj") : QStringLiteral("Nagraj"));
    m_bNagraj->setVisible(!koniec && (nagrywa || !jest));
    m_bOdsluchaj->setVisible(!koniec && !nagrywa && jest);
    m_bPowtorz->setVisible(!koniec && !nagrywa && jest);
    m_bDalej->setVisible(!koniec && !nagrywa && jest);
    m_bPomin->setVisible(!koniec && !nagrywa && !jest);
    // Focus on "Zatrzymaj" lets the space bar end the take.
    if (nagrywa)
        m_bNagraj->setFocus();
    else if (jest && !koniec)
        m_bDalej->setDefault(true);
}

// One handler starts and stops: while recording, a click ends the take, otherwise it begins one
// for the current question.
void UNagrywaniePoKolei::BNagrajClick() {
    if (m_biezace >= m_plan.size())
        return;
    if (m_nagrywarka.nagrywa()) {
        Zatrzymaj();
        return;
    }
    // Playback stops first, or the microphone would pick up the previous take from the speaker.
    m_glosnik.zatrzymaj();
    QString blad;
    // When the microphone does not start, the earlier take is still in m_ostatnia and the buttons
    // still fit, because both change only after this point.
    if (!m_nagrywarka.zacznij(&blad)) {
        m_stan->setText(blad);
        return;
    }
    m_ostatnia.clear();
    m_timer.start();
    m_stan->setText(QStringLiteral("Nagrywanie… Powiedz „%1” i kliknij „Zatrzymaj”.")
                        .arg(m_plan[m_biezace].tekst));
    Przyciski();
}

void UNagrywaniePoKolei::TimerTimer() {
    m_nagrywarka.odbierz();
    m_miernik->setPoziom(m_nagrywarka.poziom());
    // A full recorder ends the take just as a click on "Zatrzymaj" would, and what was said is
    // kept.
    if (m_nagrywarka.pelne())
        Zatrzymaj();
}

// The take is kept at once: stopping the pass later loses nothing.
void UNagrywaniePoKolei::Zatrzymaj() {
    // Lets closeEvent call this without knowing whether a take is running.
    if (!m_nagrywarka.nagrywa())
        return;
    m_timer.stop();
    m_miernik->setPoziom(0);
    const Probki probki = m_nagrywarka.zakonczBezCiszy();
    // Still the question the take was begun for: BDalejClick refuses to move while recording.
    const Pytanie& p = m_plan[m_biezace];
    QString blad;
    // m_ostatnia was cleared when the take began, so after a silent one "Nagraj" and "Pomiń"
    // return. A take saved earlier for this question is not touched.
    if (probki.isEmpty()) {
        m_stan->setText(QStringLiteral("Nagranie było ciche: nic nie zapisano. Sprawdź mikrofon i "
                                       "kliknij „Nagraj” jeszcze raz."));
    } else if (!m_zmiany ||
               !m_zmiany->zapiszNagranie(p.sciezka, ZapiszWav(probki), &blad, p.rdzen)) {
        m_stan->setText(blad.simplified());
    } else {
        m_ostatnia = probki;
        // A repeated take goes to the same path, so it is listed once, and the closing count is of
        // recordings, not of attempts.
        if (!m_zapisane.contains(p.sciezka))
            m_zapisane << p.sciezka;
        // Samples divided by the rate give seconds. The cast keeps the fraction: one and a half
        // times Czestotliwosc samples shows as 1.5.
        m_stan->setText(QStringLiteral("Zapisano (%1 s). „Odsłuchaj”, „Powtórz” albo „Dalej”.")
                            .arg(double(probki.size()) / Czestotliwosc, 0, 'f', 1));
    }
    Przyciski();
}

// Plays the take from memory, not from the saved file, so only a take made for the question on
// screen can be heard.
void UNagrywaniePoKolei::BOdsluchajClick() {
    QString blad;
    if (!m_ostatnia.isEmpty() && !m_glosnik.odtworz(m_ostatnia, &blad))
        m_stan->setText(QStringLiteral("Nie można odtworzyć: %1.").arg(blad));
}

void UNagrywaniePoKolei::BDalejClick() {
    // Keeps m_biezace from passing m_plan.size(), the value that Pokaz and Przyciski take as the
    // end.
    if (m_nagrywarka.nagrywa() || m_biezace >= m_plan.size())
        return;
    m_glosnik.zatrzymaj();
    ++m_biezace;
    Pokaz();
}

// Goes through close() so that "Zakończ" and "Anuluj" get the same saving and silencing in
// closeEvent as the window's own close button.
void UNagrywaniePoKolei::BZakonczClick() {
    close();
}

void UNagrywaniePoKolei::closeEvent(QCloseEvent* event) {
    // What is being said right now is kept too.
    Zatrzymaj();
    m_glosnik.zatrzymaj();
    QDialog::closeEvent(event);
    // Comes after the base handler, which may reject the dialog, so the result left is Accepted
    // even when nothing was recorded. What was kept is told by zapisane().
    done(QDialog::Accepted);
}

} // namespace bank
