# Run at install time, when the prefix is known: writes the files that name installed paths into
# `written`, from the templates in `templates`, for `CMAKE_INSTALL_PREFIX`. The plain install rules
# then install them, so that the manifest lists them as it lists every other file.

# An argument of Exec as desktop entries have it: in double quotes if it holds a reserved character,
# with the four that stay special inside them escaped; "%" doubled, since it begins a field code; and
# then the key file's own escapes of a string.
function(exec_argument out path)
    set(argument "${path}")
    if(argument MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        foreach(special "\\" "\"" "`" "$")
            string(REPLACE "${special}" "\\${special}" argument "${argument}")
        endforeach()
        set(argument "\"${argument}\"")
    endif()
    string(REPLACE "%" "%%" argument "${argument}")
    string(REPLACE "\\" "\\\\" argument "${argument}")
    string(REPLACE "\n" "\\n" argument "${argument}")
    string(REPLACE "\t" "\\t" argument "${argument}")
    string(REPLACE "\r" "\\r" argument "${argument}")
    set(${out} "${argument}" PARENT_SCOPE)
endfunction()

# A path as a quoted argument of a manual page's macro, which no length of path makes a style fault, as
# a text line would be; neither its spaces nor hyphenation break it.
function(roff_path out path)
    string(REPLACE "\\" "\\e" path "${path}")
    string(REPLACE "\"" "\"\"" path "${path}")
    string(REPLACE " " "\\ " path "${path}")
    set(${out} "\"\\%${path}\"" PARENT_SCOPE)
endfunction()

set(binary "${CMAKE_INSTALL_PREFIX}/bin/korvanthine")
set(resources "${CMAKE_INSTALL_PREFIX}/share/korvanthine")
set(licence "${resources}/images/font_licence.txt")

exec_argument(exec "${binary}")
configure_file("${templates}/com.quorvel.korvanthine.desktop.in" "${written}/com.quorvel.korvanthine.desktop"
               @ONLY)
configure_file("${templates}/copyright" "${written}/copyright" @ONLY)
roff_path(licence "${licence}")
configure_file("${templates}/korvanthine.6" "${written}/korvanthine.6" @ONLY)
