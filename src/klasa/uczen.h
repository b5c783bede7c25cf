// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"
#include "klasa/klient.h"
#include "klasa/konfiguracja.h"
#include "klasa/nadawca.h"
#include "klasa/skrzynkarekordu.h"
#include "klasa/zestaw.h"
#include "zagadki/odpowiedz.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <memory>

namespace zagadki {
class Rekord;
}

// A pupil's computer in a class: the class's children from the server (a
// local copy of them when the server is away), every answer into the local
// record first and on to the server in the background, and the boxes worked
// out on the server from the child's answers at whichever computer she sat.
// Nothing here waits for the network: the server is reached on threads of
// their own, and what they bring back comes as signals.
namespace klasa {

// The copy of the class's names in the user's data folder.
QString DomyslnaKopiaDzieci();
// The copy of the class's week (its bank and words) beside it.
QString DomyslnaKopiaTygodnia();
// The folder of the checked copies of the banks the teacher published.
QString DomyslnaPamiecBankow();
// The class command that fetches a published bank and checks it as the
// bank editor does: beside the program once installed, in the build tree
// beside the program's folder. Empty when there is none.
QString DomyslnyProgramKlasy();

// The week as the copy keeps it, and back. A copy of another class gives none.
QByteArray ZapisTygodnia(const QString& klasa, const TydzienKlasy& tydzien);
TydzienKlasy OdczytTygodnia(const QByteArray& dane, const QString& klasa);

// The children as the copy keeps them, and back. A copy that cannot be read
// gives no child.
QByteArray ZapisDzieci(const QString& klasa, const QList<Dziecko>& dzieci);
QList<Dziecko> OdczytDzieci(const QByteArray& dane, const QString& klasa);

class UczenPraca;

class Uczen : public QObject, public zagadki::RekordRundy {
    Q_OBJECT
public:
    struct Ustawienia {
        Konfiguracja konfiguracja;
        QString kopiaDzieci = DomyslnaKopiaDzieci();
        QString kopiaTygodnia = DomyslnaKopiaTygodnia();
        QString pamiecBankow = DomyslnaPamiecBankow();
        QString programKlasy = DomyslnyProgramKlasy();
        int pierwszaPauzaMs = 1000;
        int najdluzszaPauzaMs = 60'000;
        // How often the server is asked whether the week changed (a new
        // set, a bank published again).
        int tydzienCoMs = 120'000;
    };

    // Shows the local copy of the names at once; reaches the server only
    // from polacz() on.
    Uczen(std::shared_ptr<zagadki::Rekord> rekord, const Ustawienia& ustawienia,
          QObject* parent = nullptr);
    ~Uczen() override;

    // Starts the sender and reads the names from the server, in the
    // background; a second call does nothing.
    void polacz();
    bool polaczony() const { return m_nadawca != nullptr; }

    const QString& klasa() const { return m_u.konfiguracja.klasa; }
    // The class's children as last known: from the server, else the copy.
    QList<Dziecko> dzieci() const { return m_dzieci; }
    // Whether they came from the server in this session.
    bool dzieciZSerwera() const { return m_zSerwera; }

    // The class's week as last known: from the server, else the copy.
    const TydzienKlasy& tydzien() const { return m_tydzien; }
    // The bank the teacher published for the week, from this computer's
    // checked copy; empty when the class plays the computer's own bank (or
    // the copy has not come yet).
    const BankWyrazow& bankKlasy() const { return m_bankKlasy; }
    // The week's words for a bank, when it is the bank of the week.
    QStringList zestaw(const BankWyrazow& bank) const;
    // Asks the server for the week now (and fetches a bank published again).
    void czytajTydzien();

    // Reads the child's boxes on the bank from the server, in the background.
    void czytajPudelka(const QString& dziecko, const QString& bank);

    // The record of a round: the answer kept in the local record and then
    // sent; the boxes the server worked out once they have come (read again
    // each time the answers waiting have gone), the local record's before
    // and while the server is away.
    void dodaj(const zagadki::Odpowiedz& o) override;
    QHash<QString, int> pudelka(const QString& dziecko, const QString& bank,
                                zagadki::Zagadka z) const override;

    // The line for the window: what waits for the server and why, or that
    // everything has gone; empty before anything was said.
    const QString& stan() const { return m_stan; }

signals:
    void dzieciZmienione();
    void stanZmieniony(const QString& stan);
    void pudelkaPrzyszly();
    // The week's set or bank changed (the bank was fetched anew).
    void tydzienZmieniony();

private:
    void przyszlyDzieci(const QList<Dziecko>& dzieci);
    void przyszlyPudelka(const QString& dziecko, const QString& bank,
                         const QHash<int, QHash<QString, int>>& pudelka);
    void przyszedlBlad(const QString& powod);
    void przyszedlTydzien(const TydzienKlasy& tydzien, bool nowyBank, const QString& bladBanku);
    void wczytajBankKlasy();
    void ustawStan(const QString& stan);

    std::shared_ptr<zagadki::Rekord> m_rekord;
    Ustawienia m_u;
    SkrzynkaRekordu m_skrzynka;
    std::unique_ptr<Nadawca> m_nadawca;
    QThread m_watek;
    UczenPraca* m_praca = nullptr;
    QList<Dziecko> m_dzieci;
    bool m_zSerwera = false;
    TydzienKlasy m_tydzien;
    BankWyrazow m_bankKlasy;
    QTimer m_tydzienTimer;
    QString m_stan;
    // The server's boxes of the child and bank last asked for, by puzzle.
    QString m_dziecko, m_bank;
    QHash<int, QHash<QString, int>> m_pudelka;
};

// The class of this computer, one for the whole process, made at the first
// call on the program's record; null when no class server is configured.
std::shared_ptr<Uczen> UczenProgramu();

} // namespace klasa
