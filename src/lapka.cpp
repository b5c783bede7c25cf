// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "lapka.h"

#include "platform/gui/firstpaint.h"
#include "platform/gui/panel.h"
#include "platform/gui/services.h"

Lapka::Lapka(PointerService& wskaznik, QWidget& okno, const Panel& pierwsza, const Panel& nazwa)
    : m_wskaznik(wskaznik)
    , m_okno(okno)
    , m_pierwsza(pierwsza)
    , m_nazwa(nazwa) {}

bool Lapka::NaPierwszejSylabie(QPoint& pozycja) const {
    pozycja = m_wskaznik.position();
    const Panel* p = &m_pierwsza;
    const QPoint lg = p->mapToGlobal(QPoint(0, 0));
    return lg.x() <= pozycja.x() && pozycja.x() <= lg.x() + p->width() && lg.y() <= pozycja.y() &&
           pozycja.y() <= lg.y() + p->height();
}

void Lapka::NaSylabe() {
    const Panel* p = &m_pierwsza;
    m_wskaznik.moveTo(p->mapToGlobal(QPoint(35, p->height() - 15)));
}

void Lapka::NaWyraz() {
    // Until the window is on the screen, where its controls will stand is not
    // known (the desktop adds its frame and title bar when it shows it): the
    // first word's hand waits for the window's first paint.
    if (!m_okno.isVisible()) {
        m_naWyrazCzeka = true;
        if (!m_poPokazaniu) {
            m_poPokazaniu = true;
            AfterFirstPaint::arrange(&m_okno, [this] {
                if (m_naWyrazCzeka)
                    NaWyraz();
            });
        }
        return;
    }
    m_naWyrazCzeka = false;
    const Panel* nazwa = &m_nazwa;
    m_wskaznik.moveTo(nazwa->mapToGlobal(QPoint(nazwa->width() - 5, nazwa->height() - 5)));
}
