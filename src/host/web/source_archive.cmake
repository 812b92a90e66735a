# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the source the site was built from as a tar.gz beside its files (cmake -P), written over only when
# it changed: the git commit checked out, with any changes made to its files since (git stash create makes
# a commit of them without touching the repository's refs), or without git the source folder less its build
# trees. -DSOURCE=<source folder> -DOUTPUT=<.tar.gz> -DPREFIX=<top folder in the archive>
find_program(git git)
set(made "${OUTPUT}.new")
set(status 1)
if(git AND EXISTS "${SOURCE}/.git")
    execute_process(COMMAND "${git}" -C "${SOURCE}" stash create OUTPUT_VARIABLE commit
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0)
        if(commit STREQUAL "")
            set(commit HEAD)
        endif()
        execute_process(COMMAND "${git}" -C "${SOURCE}" archive --format=tar.gz "--prefix=${PREFIX}/"
            -o "${made}" "${commit}" RESULT_VARIABLE status)
    endif()
endif()
if(NOT status EQUAL 0)
    file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
    list(FILTER files EXCLUDE REGEX "^(build[^/]*|obj-[^/]*|\\.git)/")
    list(TRANSFORM files PREPEND "${PREFIX}/")
    string(REPLACE ";" "\n" listed "${files}")
    file(REMOVE_RECURSE "${made}.dir")
    file(MAKE_DIRECTORY "${made}.dir")
    file(CREATE_LINK "${SOURCE}" "${made}.dir/${PREFIX}" SYMBOLIC)
    file(WRITE "${made}.list" "${listed}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf "${made}" "--files-from=${made}.list"
        WORKING_DIRECTORY "${made}.dir" RESULT_VARIABLE status)
    file(REMOVE_RECURSE "${made}.dir" "${made}.list")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Could not archive the source of ${SOURCE}")
    endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${made}" "${OUTPUT}")
file(REMOVE "${made}")
