# Installs the build under PREFIX, as "cmake --install BUILD_DIR --prefix PREFIX"
# does for a user, and checks that the help document lies in the folder that
# the installed program searches: DATA_FROM_PROGRAM, seen from its own folder.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(program_dir "${PREFIX}/${BIN_DIR}")
if(NOT EXISTS "${program_dir}/${PROGRAM}")
    message(FATAL_ERROR "The program is not installed as ${program_dir}/${PROGRAM}")
endif()
cmake_path(ABSOLUTE_PATH DATA_FROM_PROGRAM BASE_DIRECTORY "${program_dir}" NORMALIZE OUTPUT_VARIABLE searched)
if(NOT EXISTS "${searched}/hilfe.rtf")
    message(FATAL_ERROR "The installed program looks in ${searched}, but hilfe.rtf is not there")
endif()
file(REMOVE_RECURSE "${PREFIX}")
