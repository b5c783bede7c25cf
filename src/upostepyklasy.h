// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "klasa/nasluch.h"
#include "klasa/polaczenie.h"
#include "klasa/postepyklasy.h"
#include "platform/core/timer.h"
#include "platform/gui/services.h"

#include <QDialog>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <memory>

class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QTableWidget;

// One child's page of the class: her week, her last practice and the words
// she has to work on. Drawn into the rectangle by one routine for the
// window and the report's pages. Its sizes are in hundredths of the
// rectangle's height, or in jednostka pixels when given (the screen's page,
// which is lower than a sheet of paper but is read from closer).
void RysujStroneDziecka(QPainter& p, const QRectF& strona, const QString& klasa,
                        const klasa::PostepDziecka& dziecko, qreal jednostka = 0);
// The report's first page: every child in a table and the class's hardest
// words.
void RysujPodsumowanieKlasy(QPainter& p, const QRectF& strona, const QString& klasa,
                            const QList<klasa::PostepDziecka>& dzieci,
                            const QList<klasa::TrudnyWyraz>& trudne);

// The teacher's view "Postępy klasy": every child of the class in one table,
// the class's hardest words, one child's page, live while the class plays
// (the server tells of each new answer, and only that child's line is read
// again), the week's word set, a PDF report and the class as CSV. It reads
// with the teacher's own login, which row-level security limits to her
// classes.
class TFPostepyKlasy : public QDialog {
    Q_OBJECT
public:
    // serwer: the connection string with the teacher's login in it; bank
    // and obrazki: the bank the week's set is chosen from (its name on the
    // server, BankWyrazow::nazwa, and its pictures), empty when none.
    TFPostepyKlasy(const Platform& platform, const QString& serwer, const QString& klasa,
                   const QString& bank, const QStringList& obrazki, QWidget* rodzic = nullptr);
    ~TFPostepyKlasy() override;

    // Connects, reads the class and starts listening; false with blad in
    // Polish (a wrong password, a class that is not hers). Called again, it
    // starts afresh.
    bool Otworz(QString& blad);
    // Whether the last Otworz failed on the password: none in libpq's
    // password file, or one refused.
    bool odmowaHasla() const { return m_polaczenie.odmowaHasla(); }

    const QList<klasa::PostepDziecka>& dzieci() const { return m_dzieci; }
    const QList<klasa::TrudnyWyraz>& trudne() const { return m_trudne; }
    QTableWidget* tabela() const { return m_tabela; }
    QListWidget* listaTrudnych() const { return m_listaTrudnych; }
    // The child whose page is shown (the table's current row).
    QString dziecko() const;
    void PokazDziecko(const QString& imie);

    // The report: a summary page and a page per child; the CSV of the class.
    // The file appears whole or not at all. False when it could not be written.
    bool ZapiszRaport(const QString& plik) const;
    bool ZapiszCsvDo(const QString& plik) const;
    // The week's set on the bank: written on the server, false with blad.
    bool UstawZestaw(const QStringList& wyrazy, QString& blad);
    QStringList zestaw() const { return m_zestaw; }

    // The buttons: each asks for its file (or the words) first. "Odśwież"
    // connects again and reads the whole class at once.
    void BOdswiezClick();
    // The listener tells of a dropped connection the moment its socket
    // does, and connects again by itself; once it is back the whole class
    // is read again. This check, every few seconds, is the net under it:
    // when the server does not answer the view's own connection, the view
    // says it is not live and has the listener connect anew; when the
    // listener is back but the class could not be read, it is read again.
    void TStrazTimer();
    bool polaczone() const { return m_polaczone; }
    // Read and listening: new answers show by themselves.
    bool naZywoTeraz() const { return m_naZywo; }
    void BRaportClick();
    void BCsvClick();
    void BZestawClick();

signals:
    // A child's line was read again after a new answer of hers.
    void dzieckoOdswiezone(const QString& imie);
    // The view has become live (the class read, the listener connected),
    // or is no longer.
    void naZywo(bool tak);

private:
    static constexpr int StrazMs = 5000;
    // (Re)connects the view's own connection and reads the whole class.
    bool Czytaj(QString& blad);
    void Przerwane(int zaMs);
    void Wznowione();
    void UstawPolaczone(bool tak);
    void NowaOdpowiedz(const QUuid& id);
    void OdswiezNowe();
    void WypelnijWiersz(int wiersz, const klasa::PostepDziecka& d);
    void WypelnijTrudne();
    void Powiedz(const QString& tekst);

    Platform m_platform;
    QString m_serwer, m_klasa, m_szkola, m_bank;
    QStringList m_obrazki, m_zestaw;
    klasa::Polaczenie m_polaczenie;
    klasa::Nasluch m_nasluch;
    QList<klasa::PostepDziecka> m_dzieci;
    QList<klasa::TrudnyWyraz> m_trudne;
    QSet<QUuid> m_czekajace;
    bool m_odswiezanie = false;
    bool m_polaczone = false;
    bool m_naZywo = false;
    Timer m_straz{StrazMs, this};

    QLabel* m_stan = nullptr;
    QTableWidget* m_tabela = nullptr;
    QListWidget* m_listaTrudnych = nullptr;
    QWidget* m_strona = nullptr;
    QPushButton* m_bZestaw = nullptr;
};

// The class's view on a connection string as a teacher's command gave it:
// its login, the password from libpq's password file. When the server asks
// for a password the file does not hold (or refuses the one there), it is
// asked in the view's own dialog, again after a wrong one, and never kept;
// a password in the string itself is never asked again.
// The view opened, or null with blad in Polish (the teacher gave up, the
// server cannot be reached, the class is not hers).
std::unique_ptr<TFPostepyKlasy> OtworzPostepyKlasy(const Platform& platform, const QString& serwer,
                                                   const QString& klasa, const QString& bank,
                                                   const QStringList& obrazki, QString& blad);

// From the puzzle window: asks for the teacher's login and password (never
// kept), then opens the class's view over the window. The server and class
// come from the configuration.
void PokazPostepyKlasy(QWidget* rodzic, const Platform& platform, const QString& bank,
                       const QStringList& obrazki);
