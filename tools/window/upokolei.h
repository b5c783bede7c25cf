// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "bankwyrazow.h"

#include "nagrywanie.h"
#include "pokolei.h"

#include <QDialog>
#include <QSet>
#include <QTimer>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace bank {

class UMiernikPoziomu;
class Zmiany;

// "Nagrywaj po kolei": the parent ticks the words (those with something
// missing come ticked), and the editor asks for each recording in turn (the
// word, each syllable, the word in syllables; PlanNagrywania), with the
// level meter while the parent speaks. Each take is kept as soon as it is
// stopped (through the bank's undoable changes); "Odsłuchaj" plays it,
// "Powtórz" records it again, "Dalej" goes on, "Pomiń" leaves one out, and
// "Zakończ" stops at any point with everything kept so far.
class UNagrywaniePoKolei : public QDialog {
    Q_OBJECT
public:
    UNagrywaniePoKolei(QWidget* rodzic, const QString& katalog, const StanBanku& stan,
                       Zmiany* zmiany);
    ~UNagrywaniePoKolei() override;

    // The recordings kept, relative to the bank.
    const QStringList& zapisane() const { return m_zapisane; }
    qsizetype pytanie() const { return m_biezace; }
    const QList<Pytanie>& plan() const { return m_plan; }

    void BZacznijClick();
    void BNagrajClick();
    void BOdsluchajClick();
    void BDalejClick();
    void BZakonczClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Pokaz();
    void TimerTimer();
    void Zatrzymaj();
    void Przyciski();

    QString m_katalog;
    BankWyrazow m_obrazki; // its pictures by their real names, for the word asked
    StanBanku m_bank;
    Zmiany* m_zmiany;
    QList<Pytanie> m_plan;
    QSet<QString> m_syntezatora; // the recordings the synthesiser said
    qsizetype m_biezace = 0;
    QStringList m_zapisane;
    Probki m_ostatnia; // the take kept for the question on screen
    Nagrywarka m_nagrywarka;
    Glosnik m_glosnik;
    QTimer m_timer;

    QStackedWidget* m_strony;
    QListWidget* m_lista;
    QCheckBox* m_tylkoBrakujace;
    QCheckBox* m_coMowiSyntezator;
    QLabel* m_licznik;
    QLabel* m_obrazek;
    QLabel* m_powiedz;
    QLabel* m_opis;
    QLabel* m_stan;
    UMiernikPoziomu* m_miernik;
    QPushButton* m_bNagraj;
    QPushButton* m_bOdsluchaj;
    QPushButton* m_bPowtorz;
    QPushButton* m_bDalej;
    QPushButton* m_bPomin;
};

} // namespace bank
