# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 MirovalPlus developers

# Makes the web page OUT from the manual page IN with mandoc (MANDOC), and
# fails on any warning of mandoc's, so that the page is as whole as the
# manual.
get_filename_component(folder "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${MANDOC}" -Thtml -Wwarning,stop "${IN}"
  OUTPUT_FILE "${OUT}.nowy" RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  file(REMOVE "${OUT}.nowy")
  message(FATAL_ERROR "mandoc could not make ${OUT} from ${IN}: ${wynik}")
endif()
file(RENAME "${OUT}.nowy" "${OUT}")
