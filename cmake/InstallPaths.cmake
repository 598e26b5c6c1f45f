# Run at install time: the prefix and the folders of the install, as CMake's own install rules take them.

# A prefix that begins with "~" is one that no shell has expanded, as in `--prefix=~/.local`. CMake's
# rules would read it as the home folder when they make a folder but not when they copy into it, and
# stop halfway.
if(CMAKE_INSTALL_PREFIX MATCHES "^~")
    message(FATAL_ERROR "The prefix \"${CMAKE_INSTALL_PREFIX}\" begins with a \"~\" that no shell has "
                        "expanded: give it as a word of its own (--prefix ~/.local) or from \$HOME.")
endif()

# A relative prefix is taken from the current folder, as CMake takes it for the files that it installs
# and lists, so that a file that names an installed path names it whole. In a script, the current
# source folder is the current folder. The root is the empty prefix, once CMake has cut its "/".
set(installed_prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT installed_prefix STREQUAL "" AND NOT IS_ABSOLUTE "${installed_prefix}")
    set(installed_prefix "${CMAKE_CURRENT_SOURCE_DIR}/${installed_prefix}")
endif()

# Makes the folder `path` and each missing one above it with the install's permissions. A folder is
# looked for again once those above it are made, since a path with ".." in it may lead to one that was
# there before.
function(make_folder path)
    if(path STREQUAL "" OR IS_DIRECTORY "${path}")
        return()
    endif()
    get_filename_component(parent "${path}" DIRECTORY)
    make_folder("${parent}")
    if(NOT IS_DIRECTORY "${path}")
        file(MAKE_DIRECTORY "${path}")
        file(CHMOD "${path}" DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
    endif()
endfunction()

# Makes the folder `destination` of the prefix, under DESTDIR as the install rules put it.
function(make_installed_folder destination)
    make_folder("$ENV{DESTDIR}${installed_prefix}/${destination}")
endfunction()
