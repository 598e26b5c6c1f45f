# Run at install time, when the prefix is known: writes the files that name installed paths, from the
# templates in `templates`, straight to where they are installed for `installed_prefix` (of
# InstallPaths.cmake), and lists them in the manifest as the plain install rules list every other file.
# Nothing is written into the build tree, which an install by another user or to another prefix may share.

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
# a text line would be; neither its spaces nor hyphenation break it. The characters that a formatter
# may print as typographic ones (a hyphen, quotes, a tilde, a caret) are named, so that it prints the
# ones of the path.
function(roff_path out path)
    string(REPLACE "\\" "\\e" path "${path}")
    string(REPLACE "\"" "\"\"" path "${path}")
    string(REPLACE " " "\\ " path "${path}")
    string(REPLACE "-" "\\-" path "${path}")
    string(REPLACE "'" "\\(aq" path "${path}")
    string(REPLACE "`" "\\(ga" path "${path}")
    string(REPLACE "~" "\\(ti" path "${path}")
    string(REPLACE "^" "\\(ha" path "${path}")
    set(${out} "\"\\%${path}\"" PARENT_SCOPE)
endfunction()

# Installs the template `name` with its @variables@ replaced, as `file` of the prefix, as
# install(FILES) does: under DESTDIR, readable by all, left alone where it is already so, and listed
# in the manifest by its path without DESTDIR.
function(install_configured name file)
    file(READ "${templates}/${name}" template)
    string(CONFIGURE "${template}" text @ONLY)
    get_filename_component(folder "${file}" DIRECTORY)
    make_installed_folder("${folder}")
    set(installed "${installed_prefix}/${file}")
    set(path "$ENV{DESTDIR}${installed}")
    set(before "")
    if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
        file(READ "${path}" before)
    endif()
    if(EXISTS "${path}" AND before STREQUAL text)
        message(STATUS "Up-to-date: ${path}")
    else()
        message(STATUS "Installing: ${path}")
        file(WRITE "${path}" "${text}")
    endif()
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

set(binary "${installed_prefix}/bin/korvanthine")
set(resources "${installed_prefix}/share/korvanthine")
set(licence "${resources}/images/font_licence.txt")

exec_argument(exec "${binary}")
set(id com.quorvel.korvanthine)
install_configured(${id}.desktop.in share/applications/${id}.desktop)
install_configured(copyright share/doc/korvanthine/copyright)
roff_path(licence "${licence}")
install_configured(korvanthine.6 share/man/man6/korvanthine.6)
