// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include "platform/services.h"
#include "platform/timer.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class TFOperacje;
}
class Hints;
class Panel;
class TLista;
class TMediaPlayerSki;

// The exercise window: the picture, the word panel with its row of syllable
// tiles, the navigation buttons, the word list and the timers that pace the
// speech and the animations.
class TFOperacje : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window from its description and runs FormCreate, which may
    // end the program (the caller checks the platform's process control).
    explicit TFOperacje(Platform platform, QWidget* parent = nullptr);
    ~TFOperacje() override;

    Ui::TFOperacje& ui() { return *m_ui; }

    void FormShow();

    // The word display.
    Panel* PanelSylaby(int i);
    void PrzygotujNowyWyraz();
    void WyswietlWyraz(const QString& rdzen);
    void WypelnijSylaby(const QString& rdzen, qint16& liczba, qint16 odstep);
    void RozstawSylaby(qint16 odstep);
    void DopasujRamke();
    QString RdzenNazwy() const;
    void ZaznaczSylabe(Panel* p);
    void OdznaczSylabe(Panel* p);
    void Wysrodkuj(QWidget* c);

    // Presenting a word and stepping between words.
    void WyswietlajObrazek(const QString& nazwaPliku);
    void BDalejClick();
    void BWsteczClick();
    void FileListBox1Click();
    void PNazwaClick();
    void PrzeniesLapkeNaWyraz();

    // The button lock.
    void BlokujKlawisze();
    void OdBlokujKlawisze();
    void Timer1Timer();
    void TimerOpozniaczTimer();

    void WylaczPodpowiedzi();

    qint16 liczbaSylab() const { return LiczbaSylab; }
    bool sylabyZsuniete() const { return SylabyZsuniete; }
    void setSylabyZsuniete(bool zsuniete) { SylabyZsuniete = zsuniete; }
    QString katalogZasobow() const { return KatalogZasobow; }
    bool blokadaUkladu() const { return BlokadaUkladu; }
    void setBlokadaUkladu(bool blokada) { BlokadaUkladu = blokada; }
    bool animacjaTrwa() const { return AnimacjaTrwa; }
    bool pierwszaPodpowiedz() const { return PierwszaPodpowiedz; }
    bool moznaWstecz() const { return MoznaWstecz; }
    bool jestDzwiekWyrazu() const { return JestDzwiekWyrazu; }
    TLista& listaWyrazow() { return *ListaWyrazow; }
    TMediaPlayerSki& odtwarzacz() { return *Odtwarzacz; }
    Hints& hints() { return *m_hints; }
    Timer& timer(const char* name);

private:
    bool FormCreate();
    void ustawTimery();
    void ParametryClick();
    void OProgramieClick();
    // One step through the sorted list, 1 forward and 0 back, and the word it reaches.
    void KrokAlfabetyczny(qint32 kierunek);

    Platform m_platform;
    std::unique_ptr<Ui::TFOperacje> m_ui;
    Hints* m_hints = nullptr;
    std::unique_ptr<TLista> ListaWyrazow;
    std::unique_ptr<TMediaPlayerSki> Odtwarzacz;

    Timer Timer1{1500, this};
    Timer TimerOpozniacz{750, this};
    Timer TimerSylaby{20, this};
    Timer TimerGrajPoScaleniu{500, this};
    Timer TAnimacja0{1250, this};
    Timer TAnimacja1{1500, this};
    Timer TAnimacja2{50, this};
    Timer TAnimacja2a{300, this};
    Timer TAnimacja3{1500, this};
    Timer TAnimacja4{50, this};
    Timer TAnimacja5{1000, this};
    Timer TSylabuj{200, this};
    Timer TZagrajSylwSylabowaniu{10, this};

    bool PierwszaPodpowiedz = false;
    bool SylabyZsuniete = false;
    bool MoznaWstecz = true;
    bool JestDzwiekWyrazu = false;
    bool BlokadaUkladu = false;
    bool AnimacjaTrwa = false;
    qint16 LiczbaSylab = 0;
    QString KatalogZasobow;
};
