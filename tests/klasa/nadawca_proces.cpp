// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers

// One pupil's computer for the tests and the benchmark: sends answers of
// its own and answers every such process sends, through the sender, and
// ends 0 once all have gone (1 when they have not within the time given).
//   nadawca_proces SERWER KLASA SERIA ILE WSPOLNYCH [LIMIT_S]
#include "skrzynkatestowa.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 6)
        return 2;
    SkrzynkaTestowa skrzynka;
    skrzynka.wloz(Odpowiedzi(QStringLiteral("Ala"), a.at(3), a.at(4).toInt()));
    skrzynka.wloz(Odpowiedzi(QStringLiteral("Ola"), QStringLiteral("wspolne"), a.at(5).toInt()));
    klasa::Nadawca::Ustawienia u;
    u.serwer = a.at(1);
    u.klasa = a.at(2);
    u.partia = 10;
    u.pierwszaPauzaMs = 50;
    u.najdluzszaPauzaMs = 500;
    klasa::Nadawca nadawca(skrzynka, u);
    QObject::connect(&nadawca, &klasa::Nadawca::wyslane, &app, [&] {
        if (skrzynka.ileCzeka() == 0)
            app.exit(0);
    });
    QObject::connect(&nadawca, &klasa::Nadawca::czekaja, &app,
                     [](const QString& powod) { std::fprintf(stderr, "%s\n", qPrintable(powod)); });
    QTimer::singleShot((a.size() > 6 ? a.at(6).toInt() : 60) * 1000, &app, [&] { app.exit(1); });
    nadawca.przypomnij();
    return app.exec();
}
