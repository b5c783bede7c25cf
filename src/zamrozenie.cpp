// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "zamrozenie.h"

#include "ui_uoperacje.h"
#include "wiersz.h"
#include "wyrazy.h"

Zamrozenie::Zamrozenie(QWidget& okno, Ui::TFOperacje& ui, const WierszSylab& wiersz,
                       QList<Handler*> menu)
    : m_okno(okno)
    , m_ui(ui)
    , m_wiersz(wiersz)
    , m_menu(std::move(menu))
    , m_panele{ui.PNazwa, ui.PWidok, ui.PGumka1, ui.Pgumka2}
    , m_przyciski{ui.BScalaj, ui.BAnimacja, ui.BSylabuj, ui.BWstecz, ui.BDalej, ui.BGrajAgain}
    , m_inne{ui.Image1, ui.LLiczba, ui.FileListBox1, ui.PChowaczTBProbnika} {}

void Zamrozenie::Odlacz() {
    for (Handler* h : m_menu)
        h->detach();
    for (Panel* p : m_panele) {
        p->onClick.detach();
        p->onMouseDown.detach();
    }
    for (int i = 1; i <= wyrazy::MaksLiczbaSylab; ++i) {
        m_wiersz.PanelSylaby(i)->onClick.detach();
        m_wiersz.PanelSylaby(i)->onMouseDown.detach();
    }
    for (Button* b : m_przyciski)
        b->onClick.detach();
    m_ui.FileListBox1->onClick.detach();
}

void Zamrozenie::UstawKursorCzekania() {
    m_okno.setCursor(Qt::WaitCursor);
    for (Panel* p : m_panele)
        p->setCursor(Qt::WaitCursor);
    for (Button* b : m_przyciski)
        b->setCursor(Qt::WaitCursor);
    for (QWidget* w : m_inne)
        w->setCursor(Qt::WaitCursor);
    for (int i = 1; i <= m_wiersz.liczba(); ++i)
        m_wiersz.PanelSylaby(i)->setCursor(Qt::WaitCursor);
}

void Zamrozenie::PrzywrocKursory() {
    m_okno.setCursor(Qt::ArrowCursor);
    for (Panel* p : m_panele)
        p->setCursor(Qt::PointingHandCursor);
    for (int i = 1; i <= m_wiersz.liczba(); ++i)
        m_wiersz.PanelSylaby(i)->setCursor(Qt::PointingHandCursor);
    for (Button* b : m_przyciski)
        b->setCursor(Qt::ArrowCursor);
    for (QWidget* w : m_inne)
        w->setCursor(Qt::ArrowCursor);
}
