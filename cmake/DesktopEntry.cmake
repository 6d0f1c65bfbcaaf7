# Run while installing, because only then is the prefix known. Expects desktopTemplate and desktopFile.
get_filename_component(gameProgram "${CMAKE_INSTALL_PREFIX}/bin/orbek" ABSOLUTE)

# Quoted as the desktop entry format asks: within the quotes a backslash goes before each of \ " ` $, and % is written
# %%. The file's own escapes then double every backslash again, and write a line break, a return or a tab as \n, \r
# or \t, so that the entry keeps to one line.
string(REPLACE "\\" "\\\\" gameProgram "${gameProgram}")
foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" gameProgram "${gameProgram}")
endforeach()
string(REPLACE "%" "%%" gameProgram "${gameProgram}")
string(REPLACE "\\" "\\\\" gameProgram "${gameProgram}")
string(REPLACE "\n" "\\n" gameProgram "${gameProgram}")
string(REPLACE "\r" "\\r" gameProgram "${gameProgram}")
string(REPLACE "\t" "\\t" gameProgram "${gameProgram}")

configure_file("${desktopTemplate}" "${desktopFile}" @ONLY)
