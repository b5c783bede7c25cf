// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace Ui {
class TFBank;
}

namespace bank {

class Uzupelniacz;

// The synthesiser filling in the bank's missing recordings: its progress bar
// and count, "Anuluj", and what was saved and what failed at the end. While
// it works, nothing else in the window changes the bank.
class UUzupelnianie : public QObject {
    Q_OBJECT
public:
    UUzupelnianie(QObject& okno, Ui::TFBank& ui, std::function<void(const QString&)> stan);

    void UstawBank(const QString& katalog) { m_katalog = katalog; }
    bool trwa() const { return m_uzupelniacz != nullptr; }

    void BUzupelnijClick();
    // Speaks the recordings the bank lacks (only those named, when any are).
    void Uzupelnij(const QStringList& tylko);
    void BAnulujClick();

signals:
    // Before it starts: nothing may record or play meanwhile.
    void zaczyna();
    // It started or ended; the window's other changes wait or go on.
    void zajetosc(bool zajety);
    // A fill-in of the recordings named to Uzupelnij ended (finished or
    // cancelled) having saved these; it comes before zakonczono.
    void zapisanoNazwane(const QStringList& zapisane);
    // It ended; the bank's files changed.
    void zakonczono();

private:
    void UzupelnianiePostep(qsizetype gotowe, qsizetype wszystkie, const QString& sciezka);
    void UzupelnianieKoniec();
    void Zajety(bool zajety);

    Ui::TFBank& m_ui;
    std::function<void(const QString&)> m_stan;
    QString m_katalog;
    Uzupelniacz* m_uzupelniacz = nullptr; // while the synthesiser fills the bank in
    bool m_nazwane = false;               // it fills in only the recordings named
};

} // namespace bank
