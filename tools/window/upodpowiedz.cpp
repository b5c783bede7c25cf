// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "upodpowiedz.h"

#include "podzial.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace bank {

UPodpowiedzSylab::UPodpowiedzSylab(QLineEdit* pole, QWidget* parent)
    : QWidget(parent ? parent : pole->parentWidget())
    , m_pole(pole)
    , m_etykieta(new QLabel)
    , m_przycisk(new QPushButton(QStringLiteral("Przyjmij ten podział"))) {
    m_etykieta->setObjectName(QStringLiteral("LPodpowiedzSylab"));
    m_przycisk->setObjectName(QStringLiteral("BPrzyjmijPodzial"));
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(m_etykieta);
    uklad->addWidget(m_przycisk);
    uklad->addStretch();
    connect(m_przycisk, &QPushButton::clicked, this, &UPodpowiedzSylab::przyjmij);
    connect(m_pole, &QLineEdit::textChanged, this, &UPodpowiedzSylab::odswiez);
    odswiez();
}

void UPodpowiedzSylab::odswiez() {
    const QString tekst = m_pole->text().trimmed();
    const bool slowo = tekst.contains(QRegularExpression(QStringLiteral("\\w"))) &&
                       std::all_of(tekst.begin(), tekst.end(),
                                   [](QChar c) { return c.isLetter() || c.isMark() || c == u'-'; });
    m_podpowiedz.clear();
    if (slowo) {
        const QString podzial = PodzielNaSylaby(tekst);
        // Nothing to offer when the word has one syllable or the parent's
        // division is one the school accepts.
        if (podzial != tekst && !(tekst.contains(u'-') && SzkolnyPodzial(tekst)))
            m_podpowiedz = podzial;
    }
    // Without the hyphenation patterns the school's rules alone divide: said
    // beside the suggestion, so that the parent checks it.
    m_etykieta->setText(
        QStringLiteral("Podział na sylaby: <b>%1</b>").arg(m_podpowiedz.toHtmlEscaped()) +
        (SaWzorcePodzialu() ? QString()
                            : QStringLiteral(" (bez pakietu hyphen-pl: same reguły szkolne, "
                                             "sprawdź)")));
    setVisible(!m_podpowiedz.isEmpty());
}

void UPodpowiedzSylab::przyjmij() {
    if (m_podpowiedz.isEmpty())
        return;
    const QString podzial = m_podpowiedz;
    m_pole->setText(podzial);
    m_pole->setFocus();
    emit przyjeto(podzial);
}

} // namespace bank
