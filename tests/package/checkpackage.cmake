cmake_minimum_required(VERSION 3.25)
# Builds the Debian package into a scratch folder and checks it with dpkg-deb.
# Variables: CPACK, BUILD_DIR, WORK, FILE_NAME, VERSION, EXPECTED_FILES, EXPECTED_DEPENDS and
# EXPECTED_RECOMMENDS ("|" between items).
file(REMOVE_RECURSE "${WORK}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed (${failed}):\n${output}${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run(${CPACK} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/out")
file(GLOB packages "${WORK}/out/*.deb")
if(NOT packages STREQUAL "${WORK}/out/${FILE_NAME}")
    message(FATAL_ERROR "expected ${FILE_NAME}, made: ${packages}")
endif()

foreach(field Package Version Architecture)
    run(dpkg-deb --field "${packages}" ${field})
    string(STRIP "${output}" value_${field})
endforeach()
if(NOT value_Package STREQUAL "fractions" OR NOT value_Version STREQUAL "${VERSION}" OR NOT value_Architecture STREQUAL "amd64")
    message(FATAL_ERROR "control: ${value_Package} ${value_Version} ${value_Architecture}")
endif()

# Each expected package is a dependency (or a recommendation) of its own, not a part of another
# name.
foreach(field Depends Recommends)
    run(dpkg-deb --field "${packages}" ${field})
    string(REGEX REPLACE "\\([^)]*\\)" "" listed "${output}")
    string(REPLACE "," ";" listed "${listed}")
    list(TRANSFORM listed STRIP)
    string(TOUPPER "${field}" upper)
    string(REPLACE "|" ";" expected "${EXPECTED_${upper}}")
    foreach(name IN LISTS expected)
        if(NOT name IN_LIST listed)
            message(FATAL_ERROR "${field} lacks ${name}: ${output}")
        endif()
    endforeach()
endforeach()

run(dpkg-deb --contents "${packages}")
string(REGEX MATCHALL "\\./[^ \n]*[^/\n]\n" contents "${output}")
list(TRANSFORM contents STRIP)
string(REPLACE "|" ";" expected_files "${EXPECTED_FILES}")
foreach(path IN LISTS expected_files)
    if(NOT "./${path}" IN_LIST contents)
        message(FATAL_ERROR "not in the package: ${path}")
    endif()
endforeach()

# Whatever any install rule of the project installs is in the package too.
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK}/usr")
file(GLOB_RECURSE installed RELATIVE "${WORK}" "${WORK}/usr/*")
foreach(path IN LISTS installed)
    if(NOT "./${path}" IN_LIST contents)
        message(FATAL_ERROR "installed but not in the package: ${path}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
