// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 MirovalPlus developers
#pragma once

#include <QString>

// The caption of every message box the program shows.
inline const QString TytulKomunikatu = QStringLiteral("Miroval");

// The program's three windows, each a single instance created at start-up in
// this order and living until the program ends.
class TFOperacje;
class TFParametry;
class TFOprogramie;

extern TFOperacje* FOperacje;
extern TFParametry* FParametry;
extern TFOprogramie* FOprogramie;
