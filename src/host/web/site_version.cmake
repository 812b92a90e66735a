# SPDX-FileCopyrightText: 2026 Zyrkonada team
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker (cmake -P): the version is a hash of the files it keeps offline, so a new
# build's worker replaces the old cache. -DSITE=<folder> -DTEMPLATE=<service_worker.js.in>
file(GLOB_RECURSE site_files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM site_files "sw.js")
# The source archive is there to be downloaded, not kept offline with the lesson.
list(FILTER site_files EXCLUDE REGEX "\\.tar\\.gz$")
list(SORT site_files)
set(hashes "")
set(ZYR_SITE_FILES "")
foreach(name IN LISTS site_files)
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND hashes "${name} ${hash}\n")
    string(APPEND ZYR_SITE_FILES "'${name}', ")
endforeach()
string(SHA256 ZYR_SITE_VERSION "${hashes}")
string(SUBSTRING "${ZYR_SITE_VERSION}" 0 16 ZYR_SITE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
