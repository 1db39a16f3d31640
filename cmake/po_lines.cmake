# The lines of a PO file as a CMake list, read by the build's PO scripts (po_table.cmake,
# pseudo_po.cmake). CMake lists split on ';' and pair up brackets, so both are shielded as
# @SEMICOLON@, @OPEN@ and @CLOSE@ before the text is split into lines; carriage returns go.
function(brn_po_lines po_file out)
  file(READ ${po_file} content)
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  string(REPLACE "[" "@OPEN@" content "${content}")
  string(REPLACE "]" "@CLOSE@" content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
