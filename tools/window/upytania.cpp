// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "upytania.h"

#include "upodpowiedz.h"
#include "zasoby.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace bank {

// Asks for a word in a modal dialog and offers its division into syllables under the field, where
// accepting the offer rewrites the field's text. The text is returned as it stands, untrimmed;
// cancelling returns a null string.
QString PytaniaEdytora::askText(const QString& caption, const QString& label, const QString& text) {
    QDialog okno(QApplication::activeWindow());
    okno.setWindowTitle(caption);
    auto* uklad = new QVBoxLayout(&okno);
    auto* opis = new QLabel(label);
    opis->setWordWrap(true);
    auto* pole = new QLineEdit(text);
    pole->setObjectName(QStringLiteral("ENowaNazwa"));
    uklad->addWidget(opis);
    uklad->addWidget(pole);
    uklad->addWidget(new UPodpowiedzSylab(pole, &okno));
    auto* przyciski = new QDialogButtonBox(&okno);
    przyciski->addButton(QStringLiteral("Zmień"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    uklad->addWidget(przyciski);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    // The wrapped question keeps all its lines.
    okno.setMinimumWidth(460);
    // Measured for 430, less than the dialog's minimum width of 460, so the label's margins cannot
    // cost it a line.
    opis->setMinimumHeight(opis->heightForWidth(430));
    return okno.exec() == QDialog::Accepted ? pole->text() : QString();
}

// Patterns are joined with spaces, as Qt's file dialogs expect: *.jpg and *.png would give
// "Obrazki (*.jpg *.png)".
QString FiltrObrazkow() {
    return QStringLiteral("Obrazki (%1)").arg(WzorceObrazkow().join(u' '));
}

} // namespace bank
