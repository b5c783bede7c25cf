# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 MirovalPlus developers

# Writes the size and SHA-256 of the module MODUL into OPIS as "SIZE SHA256",
# the description the program checks the module against before loading it.
file(SIZE "${MODUL}" rozmiar)
file(SHA256 "${MODUL}" skrot)
file(WRITE "${OPIS}" "${rozmiar} ${skrot}\n")
