// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// Recordings spoken by espeak-ng's Polish voice, for whatever a bank lacks.

#include "glosy.h"
#include "nagrywanie.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <vector>

class QProcess;

namespace bank {

// Syllables that espeak-ng says wrongly on their own, with the phonemes it is
// given instead ("jabł" -> "[[j'abw]]").
using Wymowa = QMap<QString, QString>;

// A word list: one word a line, divided into syllables, then the emoji that
// pictures it; "# " starts a comment and "= syllable phonemes" adds to the
// pronunciation list.
struct ListaSlow {
    struct Slowo {
        QString dzielone; // "po-mi-dor"
        QString emoji;
    };
    QList<Slowo> slowa;
    Wymowa wymowa;
};
bool CzytajListe(const QString& sciezka, ListaSlow& lista, QString* blad);

// The pronunciation list of the demo bank, built into the editor.
Wymowa WymowaDemo();

// What espeak-ng is asked for one recording of the bank ("Sylaby/ko.wav"):
// its arguments after the voice options, ending with the text to say.
QStringList TekstDlaEspeak(const QString& sciezka, const Wymowa& wymowa);

// Cuts the silence at the end of a synthesised recording down to a short tail.
Probki PrzytnijKoniec(const Probki& probki);

// Speaks every recording that the bank lacks (only those named in `tylko`,
// when it is not empty), a few espeak-ng processes at a time, on the event
// loop: nothing blocks. Each is marked as the synthesiser's (glosy.h); the
// syllable and the word in syllables of a one-syllable word the parent said
// are the parent's word copied, not spoken. Each recording is written into the bank safely as soon
// as it is made. A file it cannot write is reported and the rest are still
// made; a missing espeak-ng ends it with one message. Cancelling stops the
// processes; what was written stays, nothing half-made is left.
class Uzupelniacz : public QObject {
    Q_OBJECT
public:
    Uzupelniacz(const QString& katalog, const Wymowa& wymowa, const QStringList& tylko = {},
                QObject* parent = nullptr);
    ~Uzupelniacz() override;

    // Lists the missing recordings and starts. False with the reason when it
    // cannot start at all; then `zakonczone` is not emitted.
    bool zacznij(QString* blad = nullptr);
    void anuluj();

    qsizetype wszystkie() const { return m_zadania.size(); }
    qsizetype gotowe() const { return m_gotowe; }
    bool trwa() const { return m_trwa; }
    bool anulowane() const { return m_anulowane; }
    // Paths written, relative to the bank folder, in the order they were made.
    const QStringList& zapisane() const { return m_zapisane; }
    // One line for each recording that failed, or the one reason it stopped.
    const QStringList& bledy() const { return m_bledy; }

signals:
    void postep(qsizetype gotowe, qsizetype wszystkie, const QString& sciezka);
    void zakonczone();

private:
    void uruchomKolejne();
    void skonczony(std::size_t miejsce);
    void gotowy(const QString& sciezka, const QString& blad);
    void zakoncz();
    bool zapiszNagranie(const QString& sciezka, const QByteArray& wav, const ZnakGlosu& znak,
                        QString* blad);

    QString m_katalog;
    bool m_dopisane = false; // marks were added to the bank's file
    void odbierzWyniki();
    // The synthesised recordings are trimmed and written here, and what
    // became of each is handed back to the event loop.
    QThreadPool m_pula;
    QMutex m_mutexWynikow;
    QList<QPair<QString, QString>> m_wyniki; // a recording, and why it failed
    QHash<QString, QString> m_kopie;         // a syllable -> the parent's word it is copied from
    Wymowa m_wymowa;
    QStringList m_tylko;
    QStringList m_zadania;
    qsizetype m_nastepne = 0;
    qsizetype m_gotowe = 0;
    std::vector<std::unique_ptr<QProcess>> m_procesy;
    QStringList m_zapisane;
    QStringList m_bledy;
    bool m_trwa = false;
    bool m_anulowane = false;
};

// Runs an Uzupelniacz to its end on a local event loop (for the command line
// and the demo bank), telling `postep` about each recording made. SIGINT and
// SIGTERM cancel it cleanly; `przerwany` then holds the signal.
struct WynikUzupelniania {
    QStringList zapisane;
    QStringList bledy;
    int przerwany = 0;
};
WynikUzupelniania
UzupelnijNagrania(const QString& katalog, const Wymowa& wymowa, const QStringList& tylko = {},
                  const std::function<void(qsizetype, qsizetype, const QString&)>& postep = {});

} // namespace bank
