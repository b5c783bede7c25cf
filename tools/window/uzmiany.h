// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Ui {
class TFBank;
}

class MessageService;

namespace bank {

class UObrazek;
class Zmiany;

// The word changes of the editor's window: "Zmień nazwę…", "Zamień
// obrazek…" (the new picture previewed while the parent is asked), "Usuń"
// and "Cofnij", each asked once; and the buttons' state, with what undo
// would take back on the undo button.
class UZmiany : public QObject {
    Q_OBJECT
public:
    // wybrany: the word chosen in the list, empty when none; przed runs
    // before a change (what it is, for a question) and may call it off.
    UZmiany(QObject& okno, Ui::TFBank& ui, MessageService& pytania, UObrazek& obrazek,
            std::function<QString()> wybrany, std::function<bool(const QString&)> przed,
            std::function<void(const QString&)> stan);
    ~UZmiany() override;

    // The changes to the bank open so far become final; this bank's begin.
    void Otworz(const QString& katalog);
    Zmiany* zmiany() const { return m_zmiany.get(); }

    void BZmienNazweClick();
    void BZamienObrazekClick();
    void BUsunClick();
    void BCofnijClick();
    // The change buttons for the word chosen; none while the bank is busy or
    // cannot be written.
    void PrzyciskiZmian(bool zajety);
    // The synthesiser made these of the recordings `uzupelnij` asked for:
    // they join the rename they were asked for, so that one undo takes both.
    void PoUzupelnieniu(const QStringList& zapisane);

signals:
    // A change was made (or failed: udalo false, tekst says why); rdzen is the
    // word to choose afterwards, empty for none.
    void poZmianie(bool udalo, const QString& tekst, const QString& rdzen);
    // The parent chose the synthesiser for these missing recordings.
    void uzupelnij(const QStringList& sciezki);

private:
    Ui::TFBank& m_ui;
    MessageService& m_pytania;
    UObrazek& m_obrazek;
    std::function<QString()> m_wybrany;
    std::function<bool(const QString&)> m_przed;
    std::function<void(const QString&)> m_stan;
    // The changes to the open bank that can be undone; destroying it makes
    // them final.
    std::unique_ptr<Zmiany> m_zmiany;
    // A rename waits for the synthesiser's recordings of its new word.
    bool m_czekaNaUzupelnienie = false;
};

} // namespace bank
