#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 MirovalPlus developers
#
# The program told to end (SIGTERM, as at a shutdown) while the puzzles are
# open closes the record cleanly: the write-ahead log is folded back into the
# file and removed, so the next start finds no unclean end, and the program
# ends by the signal.
#   koniec_na_sygnal.sh PROGRAM
set -u
program=$1
dane=$(mktemp -d)
trap 'rm -rf "$dane"' EXIT
export XDG_DATA_HOME=$dane QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$program" --zagadki >/dev/null 2>&1 &
pid=$!
wal=$dane/mirovalplus/postepy.sqlite-wal
for _ in $(seq 1 200); do
  [ -e "$wal" ] && break
  sleep 0.1
done
[ -e "$wal" ] || { echo "the record was never opened"; kill -KILL $pid; exit 1; }
sleep 0.5
kill -TERM $pid
wait $pid
status=$?
[ $status -eq 143 ] || { echo "ended with $status, not by SIGTERM"; exit 1; }
[ ! -e "$wal" ] || { echo "the write-ahead log was left behind"; exit 1; }
[ -s "$dane/mirovalplus/postepy.sqlite" ] || { echo "the record is gone"; exit 1; }
echo "the record was closed cleanly"
