// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "glosy.h"
#include "nagrywanie.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace Ui {
class TFBank;
}
class QPushButton;

class MessageService;

namespace bank {

class UMiernikPoziomu;
class Zmiany;

// The editor's recordings: a recording made with a row's "Nagraj" and
// stopped with the same button, the microphone's level while it runs, the
// new take waiting for "Zachowaj" or "Odrzuć" (the old recording stays till
// then), and a recording or a take played back.
class UNagrywanie : public QObject {
    Q_OBJECT
public:
    // wybrany: the word chosen in the list, whose recordings the rows are.
    UNagrywanie(QObject& okno, Ui::TFBank& ui, MessageService& pytania,
                std::function<QString()> wybrany, std::function<void(const QString&)> stan);

    // The bank a take is saved into, through its undoable changes.
    void UstawBank(const QString& katalog, Zmiany* zmiany);

    void NagrajClick(const QString& sciezka, QPushButton* przycisk);
    void OdtworzClick(const QString& sciezka);
    // Stops a recording in progress; what it heard waits as a new take.
    void ZakonczNagranie();
    void ZatrzymajOdtwarzanie();
    // A recording read from a file (a phone's memo, an MP3, …) becomes the
    // take waiting for `sciezka`, as a recording from the microphone would.
    // The file is decoded off the window's thread, so the window answers
    // meanwhile; a recording started or a bank opened before it is done
    // drops it. The same holds for a recording played back.
    void WczytajZPliku(const QString& sciezka, const QString& plik);
    // The take waiting is dropped.
    void PorzucProbe() { NowaProbaCzeka(false); }
    bool probaCzeka() const { return !m_nowaProba.isEmpty(); }
    // Before something that would drop a take still waiting (przed: what,
    // for the question): the parent is asked to keep it, and it is kept.
    // False when the parent would rather decide first (or it could not be
    // kept): the take still waits and nothing else should happen.
    bool RozstrzygnijProbe(const QString& przed);
    // When there is no one to ask (the editor is told to end): a take still
    // waiting is saved beside the recording it would replace, never over
    // it. The name it was saved under, relative to the bank, or empty.
    QString ZachowajObok();

signals:
    // A take was kept; the bank's files changed.
    void zachowano(const QString& sciezka, double sekundy);

private:
    void TimerNagraniaTimer();
    void NowaProbaCzeka(bool czeka);
    void BZachowajClick();
    void BOdrzucClick();
    void BOdsluchajClick();

    bool Zachowaj();
    void Wczytano(const QString& sciezka, const QString& wyraz, const QString& plik,
                  const Probki& probki);

    // The latest file read and the latest recording played: a result of
    // an older one that comes back from its thread is dropped.
    int m_wczytanie = 0;
    int m_odtwarzanie = 0;

    Ui::TFBank& m_ui;
    MessageService& m_pytania;
    std::function<QString()> m_wybrany;
    std::function<void(const QString&)> m_stan;
    QString m_katalog;
    Zmiany* m_zmiany = nullptr;
    Nagrywarka m_nagrywarka;
    Glosnik m_glosnik;
    QString m_nagrywane;        // the recording being made, relative to the bank
    QString m_wyrazNagrywanego; // the word it is made for
    QPushButton* m_przyciskNagrania = nullptr;
    QTimer m_timerNagrania;
    UMiernikPoziomu* m_miernik = nullptr;
    // A new take waits for "Zachowaj" or "Odrzuć"; the old one stays till then.
    Probki m_nowaProba;
    QString m_sciezkaNowejProby;
    QString m_wyrazNowejProby;
    QPushButton* m_bZachowaj = nullptr;
    QPushButton* m_bOdrzuc = nullptr;
    QPushButton* m_bOdsluchaj = nullptr;
};

} // namespace bank
