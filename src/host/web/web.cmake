# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build: a static folder (index.html, page.js, the loader, the .wasm, fonts/, the manifest, its icon,
# the offline service worker, and the licence with the source it was built from) in build/web/site.
set(ZYR_SITE_DIR "${CMAKE_BINARY_DIR}/site")

# The stroked fonts the lesson opens, with the acknowledgement their licence asks for.
set(ZYR_WEB_FONTS rowmant.jhf rowmans.jhf futural.jhf)
set(site_fonts)
set(ZYR_WEB_FONT_LIST "")
foreach(name IN LISTS ZYR_WEB_FONTS)
    list(APPEND site_fonts "${driver_directory}/${name}=${ZYR_SITE_DIR}/fonts/${name}")
    string(APPEND ZYR_WEB_FONT_LIST "'${name}', ")
endforeach()
list(APPEND site_fonts "${CMAKE_SOURCE_DIR}/data/HERSHEY-FONTS.txt=${ZYR_SITE_DIR}/fonts/HERSHEY-FONTS.txt")
# The program's licence, and the notice of the console font whose glyphs the .wasm carries, which asks to go
# with every copy.
list(APPEND site_fonts "${CMAKE_SOURCE_DIR}/LICENSE=${ZYR_SITE_DIR}/LICENSE"
    "${CMAKE_SOURCE_DIR}/data/CONSOLE-FONTS.txt=${ZYR_SITE_DIR}/CONSOLE-FONTS.txt")
set(site_font_outputs)
foreach(pair IN LISTS site_fonts)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    add_custom_command(OUTPUT "${to}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${ZYR_SITE_DIR}/fonts"
        COMMAND ${CMAKE_COMMAND} -E copy "${from}" "${to}"
        DEPENDS "${from}" VERBATIM)
    list(APPEND site_font_outputs "${to}")
endforeach()
add_custom_target(zyr_site_fonts ALL DEPENDS ${site_font_outputs})

set(ZYR_WEB_DRIVER_DIRECTORY "${ZYR_PROGRAM_DRIVER_DIRECTORY}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/fonts.pre.js.in" "${CMAKE_BINARY_DIR}/generated/fonts.pre.js" @ONLY)

set(web_dir "${CMAKE_CURRENT_LIST_DIR}")

# The teacher's paces for the page, taken from the program's own list so they are written once.
set(speed_header "${CMAKE_SOURCE_DIR}/src/host/speed.h")
file(STRINGS "${speed_header}" speeds_line REGEX "int speeds\\[\\] = \\{")
string(REGEX REPLACE ".*\\{(.*)\\}.*" "\\1" ZYR_PACES "${speeds_line}")
if(NOT ZYR_PACES MATCHES "^[0-9, ]+$")
    message(FATAL_ERROR "no list of speeds found in ${speed_header}")
endif()
configure_file("${web_dir}/paces.js.in" "${ZYR_SITE_DIR}/paces.js" @ONLY)
add_executable(zyrkonada-web "${web_dir}/web_main.cpp" "${web_dir}/web_host.cpp" "${web_dir}/key_translation.cpp"
    "${web_dir}/screen_titles.cpp")
target_link_libraries(zyrkonada-web PRIVATE zyr_screens zyr_host_common zyr_speech)
add_dependencies(zyrkonada-web zyr_site_fonts)
set_target_properties(zyrkonada-web PROPERTIES OUTPUT_NAME zyrkonada RUNTIME_OUTPUT_DIRECTORY "${ZYR_SITE_DIR}"
    LINK_DEPENDS "${web_dir}/web_page.js;${CMAKE_BINARY_DIR}/generated/fonts.pre.js")
target_link_options(zyrkonada-web PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_IMPORTS=['zyr_web_wait_ms']"
    -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
    "--js-library=${web_dir}/web_page.js" "--pre-js=${CMAKE_BINARY_DIR}/generated/fonts.pre.js")
# The page's own texts in its other languages (po/page/CODE.po), as page.js reads them.
file(GLOB ZYR_PAGE_CATALOGUES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/po/page/*.po")
add_custom_command(OUTPUT "${ZYR_SITE_DIR}/texts.js"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZYR_SITE_DIR}"
    COMMAND "${ZYR_CATALOGUE_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/po_to_cpp.py" --page-texts "${ZYR_SITE_DIR}/texts.js"
            ${ZYR_PAGE_CATALOGUES}
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/po_to_cpp.py" ${ZYR_PAGE_CATALOGUES} VERBATIM)
# The page's own files, then the service worker that keeps them all (versioned by their hash).
set(ZYR_PAGE_FILES index.html page.js manifest.webmanifest icon.svg licencja.html)
set(page_copies)
set(page_sources)
foreach(name IN LISTS ZYR_PAGE_FILES)
    list(APPEND page_copies COMMAND ${CMAKE_COMMAND} -E copy "${web_dir}/${name}" "${ZYR_SITE_DIR}/${name}")
    list(APPEND page_sources "${web_dir}/${name}")
endforeach()
# The source the folder is built from, as the GPL asks of whoever hands the .wasm on; looked at anew on every
# build, written over only when it changed.
set(site_source "${ZYR_SITE_DIR}/zyrkonada-src.tar.gz")
add_custom_target(zyr_site_source
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZYR_SITE_DIR}"
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUTPUT=${site_source}
        -DPREFIX=zyrkonada-${PROJECT_VERSION} -P "${web_dir}/source_archive.cmake"
    BYPRODUCTS "${site_source}" VERBATIM)
add_custom_command(OUTPUT "${ZYR_SITE_DIR}/sw.js"
    ${page_copies}
    COMMAND ${CMAKE_COMMAND} -DSITE=${ZYR_SITE_DIR} -DTEMPLATE=${web_dir}/service_worker.js.in
        -P "${web_dir}/site_version.cmake"
    DEPENDS zyrkonada-web ${page_sources} "${ZYR_SITE_DIR}/texts.js" "${web_dir}/service_worker.js.in"
        "${web_dir}/site_version.cmake" ${site_font_outputs} "${site_source}"
    VERBATIM)
add_custom_target(zyr_site ALL DEPENDS "${ZYR_SITE_DIR}/sw.js")
add_dependencies(zyr_site zyr_site_source)
