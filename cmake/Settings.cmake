# The constants of the build. The setting NAME is the cache variable KORVANTHINE_NAME, and reaches the
# code as `settings::NAME` in the generated "BuildSettings.h" (link build_settings).

set(settings_declarations "")

# One text.
function(korvanthine_setting name default doc)
    set(KORVANTHINE_${name} "${default}" CACHE STRING "${doc}")
    set(declaration "char ${name}[] = R\"setting(${KORVANTHINE_${name}})setting\"")
    string(APPEND settings_declarations "\n/// ${doc}\ninline constexpr ${declaration};\n")
    return(PROPAGATE settings_declarations)
endfunction()

# A list of exactly `count` texts; by default `stem` followed by each one's number.
function(korvanthine_list_setting name count stem doc)
    math(EXPR last "${count} - 1")
    foreach(number RANGE ${last})
        list(APPEND default ${stem}${number})
    endforeach()
    set(KORVANTHINE_${name} "${default}" CACHE STRING "${doc}")

    list(LENGTH KORVANTHINE_${name} length)
    if(NOT length EQUAL count)
        message(FATAL_ERROR "KORVANTHINE_${name} needs ${count} entries but has ${length}.")
    endif()
    list(JOIN KORVANTHINE_${name} ")setting\",\n    R\"setting(" entries)
    set(declaration "std::array<const char*, ${count}> ${name}{\n    R\"setting(${entries})setting\"}")
    string(APPEND settings_declarations "\n/// ${doc}\ninline constexpr ${declaration};\n")
    return(PROPAGATE settings_declarations)
endfunction()

korvanthine_setting(SOCIAL_PAGE "" "The address that the lobby's social button opens; empty for none.")
korvanthine_setting(STORE_PACKAGE "com.quorvel.korvanthine.first"
                    "The store package that the rate-us prompts lead to.")
korvanthine_list_setting(ACHIEVEMENT_IDS 21 "achievement_"
                         "The game service's identifier of each achievement, by its number.")
korvanthine_list_setting(LEADERBOARD_IDS 6 "leaderboard_"
                         "The game service's identifier of each planet's leaderboard.")

korvanthine_setting(ACCOUNT_SERVER "127.0.0.1:8080" "The host and port of the developer tools' account server.")
korvanthine_setting(JOIN_LABEL "account" "The 7-letter OAEP label that the account server shares.")
korvanthine_setting(SELF_TEST_LABEL "testing" "The 7-letter OAEP label of the RSA self-test.")
korvanthine_setting(SELF_TEST_KEY "0123456789ABCDEFFEDCBA9876543210" "The 32 key bytes of the Twofish self-test.")
korvanthine_setting(SELF_TEST_IV "02468ACE13579BDF" "The 16 IV bytes of the Twofish self-test.")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/BuildSettings.h @ONLY)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
