# The folders that the install makes are readable and searchable by all under any umask, as its files
# are readable by all, so that other users can start a system-wide install. CMake makes a folder with
# mkdir and the permissions below, which the umask then narrows (under umask 077 to the installer's
# alone); so each rule's folder is made first, with exactly these. A folder that is there keeps its mode.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Makes the folder `destination` of the prefix, and each missing one above it, at install time, before
# the rules that follow install into it.
function(install_folder destination)
    install(CODE "
        include([[${PROJECT_SOURCE_DIR}/cmake/InstallPaths.cmake]])
        make_installed_folder([[${destination}]])
    ")
endfunction()
