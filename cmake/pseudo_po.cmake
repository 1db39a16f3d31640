# Makes the pseudo-language's PO file (code qps) from po/en.po: every English text
# accented letter by letter (The race -> Ŧĥé ŕàçé) and made about a third longer by a tail
# of "~" on each of its lines, so that a screen or a dialog drawn in it shows where a
# longer translation would run out of its field. Placeholders (%1..%9, %%), escapes (\n,
# \", \\) and the header are kept as they are.
#   cmake -DPO_FILE=po/en.po -DOUTPUT=qps.po -P pseudo_po.cmake
cmake_policy(VERSION 3.22)
if(NOT PO_FILE OR NOT OUTPUT)
  message(FATAL_ERROR "pseudo_po.cmake needs -DPO_FILE=... and -DOUTPUT=...")
endif()

# One accented letter for each ASCII letter that has one.
set(accents
  "a" "à" "b" "ƀ" "c" "ç" "d" "ð" "e" "é" "g" "ĝ" "h" "ĥ" "i" "î" "j" "ĵ" "k" "ķ" "l" "ļ"
  "n" "ñ" "o" "ô" "r" "ŕ" "s" "š" "t" "ŧ" "u" "ü" "w" "ŵ" "y" "ý" "z" "ž"
  "A" "À" "C" "Ç" "D" "Ð" "E" "É" "G" "Ĝ" "H" "Ĥ" "I" "Î" "J" "Ĵ" "K" "Ķ" "L" "Ļ"
  "N" "Ñ" "O" "Ô" "R" "Ŕ" "S" "Š" "T" "Ŧ" "U" "Ü" "W" "Ŵ" "Y" "Ý" "Z" "Ž")

# A quoted piece of a msgstr, inside its quotes, made pseudo.
function(pseudo_piece piece out)
  # Shield the escapes, each as a mark without letters.
  string(REPLACE "\\\\" "{0}" piece "${piece}")
  string(REPLACE "\\n" "{1}" piece "${piece}")
  string(REPLACE "\\\"" "{2}" piece "${piece}")
  string(REPLACE "\\t" "{3}" piece "${piece}")
  # Each line of the text (up to a \n) grows by a tail of a third of its letters.
  string(REPLACE "{1}" "{1};" lines "${piece}")
  set(result "")
  foreach(line IN LISTS lines)
    set(body "${line}")
    set(newline "")
    if(body MATCHES "[{]1[}]$")
      string(REGEX REPLACE "[{]1[}]$" "" body "${body}")
      set(newline "{1}")
    endif()
    string(LENGTH "${body}" length)
    math(EXPR tail "(${length} * 3 + 9) / 10")
    if(NOT body MATCHES "[^ ]")
      set(tail 0)
    endif()
    # The blanks at a text's end are its layout: the tail goes before them.
    string(REGEX REPLACE " +$" "" core "${body}")
    string(LENGTH "${core}" core_length)
    string(SUBSTRING "${body}" ${core_length} -1 end_blanks)
    list(LENGTH accents count)
    math(EXPR last "${count} - 1")
    foreach(at RANGE 0 ${last} 2)
      math(EXPR next "${at} + 1")
      list(GET accents ${at} plain)
      list(GET accents ${next} accented)
      string(REPLACE "${plain}" "${accented}" core "${core}")
    endforeach()
    set(tilde "")
    if(tail GREATER 0)
      string(REPEAT "~" ${tail} tilde)
    endif()
    string(APPEND result "${core}${tilde}${end_blanks}${newline}")
  endforeach()
  string(REPLACE "{0}" "\\\\" result "${result}")
  string(REPLACE "{1}" "\\n" result "${result}")
  string(REPLACE "{2}" "\\\"" result "${result}")
  string(REPLACE "{3}" "\\t" result "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/po_lines.cmake)
brn_po_lines(${PO_FILE} lines)

set(text "")
set(field "")
set(header ON)
foreach(line IN LISTS lines)
  if(line MATCHES "^msgstr \"(.*)\"$")
    set(field msgstr)
    if(header)
      string(APPEND text "${line}\n")
    else()
      # Placeholders: %1..%9 and %% hold no letters, so the accents leave them whole.
      pseudo_piece("${CMAKE_MATCH_1}" piece)
      string(APPEND text "msgstr \"${piece}\"\n")
    endif()
  elseif(line MATCHES "^\"(.*)\"$" AND field STREQUAL "msgstr")
    if(header)
      string(REPLACE "Language: en" "Language: qps" line "${line}")
      string(APPEND text "${line}\n")
    else()
      pseudo_piece("${CMAKE_MATCH_1}" piece)
      string(APPEND text "\"${piece}\"\n")
    endif()
  else()
    if(line MATCHES "^msgid " AND field STREQUAL "msgstr")
      set(header OFF)
    endif()
    if(line MATCHES "^msg")
      set(field "")
    endif()
    string(APPEND text "${line}\n")
  endif()
endforeach()
string(REPLACE "@SEMICOLON@" ";" text "${text}")
string(REPLACE "@OPEN@" "[" text "${text}")
string(REPLACE "@CLOSE@" "]" text "${text}")
file(WRITE ${OUTPUT} "# Made by cmake/pseudo_po.cmake from po/en.po: the pseudo-language for testing.\n${text}")
