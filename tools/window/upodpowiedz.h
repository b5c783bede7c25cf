// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

// The syllables suggested under the field where the parent types a word:
// "Sylaby: po-dusz-ka" and a button that puts them into the field. It hides
// itself while the field holds a division the school accepts (the parent's
// own choice is left alone) or anything that is not a word.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bank {

class UPodpowiedzSylab : public QWidget {
    Q_OBJECT
public:
    // Follows the field from now on; place it below the field. Without a
    // parent it takes the field's.
    explicit UPodpowiedzSylab(QLineEdit* pole, QWidget* parent = nullptr);

    // The division offered, empty while nothing is offered.
    QString podpowiedz() const { return m_podpowiedz; }
    // Puts the offered division into the field.
    void przyjmij();

signals:
    void przyjeto(const QString& podzial);

private:
    void odswiez();

    QLineEdit* m_pole;
    QLabel* m_etykieta;
    QPushButton* m_przycisk;
    QString m_podpowiedz;
};

} // namespace bank
