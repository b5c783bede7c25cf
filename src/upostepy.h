// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/gui/services.h"
#include "zagadki/rekord.h"

#include <QDialog>
#include <QFileDevice>
#include <QRectF>
#include <functional>
#include <memory>

namespace Ui {
class TFPostepy;
}
class QChart;
class QGraphicsScene;
class QPainter;
class QSaveFile;
class ModelWynikow;

// The parent's view "Postępy": per child, the days practised in the last 30
// days as a bar chart and the words of the bank hardest first; clearing one
// child's progress after a question; a one-page PDF report and the answers
// as CSV. The chart is drawn by one routine for the screen and the report.
class TFPostepy : public QDialog {
    Q_OBJECT
public:
    // The days the chart shows.
    static constexpr int LiczbaDni = 30;

    TFPostepy(const Platform& platform, zagadki::Rekord& rekord, const QString& bank,
              const QString& dziecko, QWidget* rodzic = nullptr);
    ~TFPostepy() override;

    Ui::TFPostepy& ui() { return *m_ui; }

    // The child shown (chosen in the list of children).
    QString dziecko() const;
    void PokazDziecko(const QString& dziecko);
    const QList<zagadki::Dzien>& dni() const { return m_dni; }
    const QList<zagadki::WynikWyrazu>& wyniki() const { return m_wyniki; }
    // Each puzzle's sums, and the pairs of words the child mixes up.
    const QList<zagadki::WynikZagadki>& zagadki() const { return m_zagadki; }
    const QList<zagadki::Pomylka>& pomylki() const { return m_pomylki; }
    // The file saved last, which "Otwórz" opens.
    QString zapisany() const { return m_zapisany; }

    // Draws the chart of the child's days, as it stands on screen, scaled
    // into the rectangle: the window and the report page both use it.
    void RysujWykres(QPainter& p, const QRectF& prostokat) const;
    // Draws the whole report page (title, chart, the hardest words that fit)
    // into the rectangle.
    void RysujRaport(QPainter& p, const QRectF& strona) const;

    // Writes the report as a one-page PDF, or the child's answers on the bank
    // as CSV; the file appears whole or not at all. False when it could not
    // be written, and bladZapisu() then says why in Polish.
    bool ZapiszRaport(const QString& plik);
    bool ZapiszCsvDo(const QString& plik);
    QString bladZapisu() const { return m_bladZapisu; }

    // The button handlers; clearing asks first, saving asks for the file.
    void BWyczyscClick();
    void BRaportClick();
    void BCsvClick();
    // Opens the file saved last in the program the desktop opens it with.
    void BOtworzClick();
    // What one of the two save buttons asks and says: the dialog's title, the
    // suggested name (%1: the child), the filter, the file's ending, and the
    // texts after a save and after a failure (%1: the file).
    struct Zapis {
        QString tytul, nazwa, filtr, koncowka, udalo, blad;
    };
    void ZapiszDoPliku(const Zapis& z, const std::function<bool(const QString&)>& zapisz);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Odswiez();
    void ZbudujWykres();
    // Says on the view that the record could not be read.
    void PokazBladOdczytu();
    // The reason a file could not be written, in Polish.
    void UstawBladZapisu(const QFileDevice& f, const QString& plik);
    bool Zatwierdz(QSaveFile& f, const QString& plik);

    std::unique_ptr<Ui::TFPostepy> m_ui;
    Platform m_platform;
    zagadki::Rekord& m_rekord;
    QString m_bank;
    QList<zagadki::Dzien> m_dni;
    QList<zagadki::WynikWyrazu> m_wyniki;
    QList<zagadki::WynikZagadki> m_zagadki;
    QList<zagadki::Pomylka> m_pomylki;
    QString m_zapisany;
    QString m_bladZapisu;
    bool m_odczytany = true; // the days and words above were read from the record
    ModelWynikow* m_model = nullptr;
    QGraphicsScene* m_scena = nullptr;
    QChart* m_wykres = nullptr;
};

// Opens the parent's view for the bank and child, modal over the window.
void PokazPostepy(QWidget* rodzic, const Platform& platform, zagadki::Rekord& rekord,
                  const QString& bank, const QString& dziecko);
