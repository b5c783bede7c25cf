// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#include "ladowaniezagadek.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

TworzenieOknaZagadek ZagadkiZModulu() {
    return [](const Platform& platform, QWidget* rodzic, QString* blad) -> OknoZagadek* {
        // Beside the program in the same layout in the build and once
        // installed: the program in bin/, the module in the library folder.
        static QLibrary modul(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/" MIROVAL_KATALOG_MODULOW "/mirovalplus-zagadki"));
        auto utworz = reinterpret_cast<FunkcjaTworzacaZagadki>(modul.resolve(FunkcjaModuluZagadek));
        if (!utworz) {
            qWarning("mirovalplus: the puzzle module cannot be loaded: %s",
                     qUtf8Printable(modul.errorString()));
            if (blad)
                *blad = QStringLiteral("Nie można otworzyć zagadek: brakuje części programu "
                                       "(modułu zagadek) albo jest uszkodzona. Zainstaluj "
                                       "program MirovalPlus ponownie.");
            return nullptr;
        }
        return utworz(platform, rodzic);
    };
}
