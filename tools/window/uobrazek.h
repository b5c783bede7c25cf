// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace Ui {
class TFBank;
}
class QLabel;
class QWidget;

class MessageService;

namespace bank {

class UPodglad;

// The editor's picture: the new word's picture chosen with "Wybierz
// obrazek…" or dropped onto the window, and any picture shown in the word's
// place as the program will show it, until the word is shown again.
class UObrazek : public QObject {
    Q_OBJECT
public:
    UObrazek(QWidget& okno, Ui::TFBank& ui, MessageService& pytania,
             std::function<void(const QString&)> stan);

    void BObrazekClick();
    // The new word's picture; false with the reason shown when unreadable.
    bool WybierzObrazekNowego(const QString& plik);
    // The new word's picture, empty while none is chosen.
    const QString& obrazekNowego() const { return m_obrazek; }
    // After the word is added: no picture is chosen.
    void ZapomnijObrazekNowego();

    // Shows a picture in the word's place, described; false with *blad when
    // it cannot be read.
    bool PokazPodglad(const QString& plik, const QString& opis, QString* blad);
    // The warning for a small picture shown now; empty when it is large enough.
    QString ostrzezenie() const;
    // The preview holds the new word's picture again, for the next time it shows.
    void PrzywrocObrazekNowego();
    void PokazWyrazZamiastPodgladu();

signals:
    // The new word's picture was chosen.
    void wybrano();

private:
    void PokazStrone(const QString& opis);

    Ui::TFBank& m_ui;
    MessageService& m_pytania;
    std::function<void(const QString&)> m_stan;
    QString m_obrazek; // the picture chosen for a new word
    QWidget* m_stronaPodgladu = nullptr;
    QLabel* m_opisPodgladu = nullptr;
    UPodglad* m_podglad = nullptr;
};

} // namespace bank
