# Lays out the site beside the built program: the page, the manifest, the icons and a service
# worker that holds the SHA-256 of every file it caches, its version a hash of them all. Run
# with -DSOURCE=app/web -DSITE=dir.
set(files index.html page-texts.js manifest.webmanifest icons/zelmo-192.png icons/zelmo-512.png
  icons/zelmo-maskable-512.png icons/zelmo-apple-180.png icons/screen-menu.png)
file(MAKE_DIRECTORY ${SITE}/icons)
foreach(name IN LISTS files)
  configure_file(${SOURCE}/site/${name} ${SITE}/${name} COPYONLY)
endforeach()
list(APPEND files zelmo.js zelmo.wasm zelmo.data)
set(hashes "")
file(SHA256 ${SITE}/index.html page_hash)
# The site's address serves the page itself.
set(listed "\n  './': '${page_hash}'")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes ${hash})
  string(APPEND listed ",\n  '${name}': '${hash}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 ZELMO_SITE_VERSION)
set(ZELMO_SITE_FILES "{${listed},\n}")
configure_file(${SOURCE}/site/sw.js.in ${SITE}/sw.js @ONLY)

# Brotli and gzip copies beside every file that shrinks (pictures in PNG do not): the server
# sends the one the browser takes (tests/web/serve.py, docs/web.md).
find_program(brotli_program brotli)
find_program(gzip_program gzip)
foreach(name IN LISTS files ITEMS sw.js)
  if(name MATCHES "\\.png$")
    continue()
  endif()
  if(brotli_program)
    execute_process(COMMAND ${brotli_program} -q 11 -f -o ${SITE}/${name}.br ${SITE}/${name}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli failed on ${name}")
    endif()
  endif()
  if(gzip_program)
    execute_process(COMMAND ${gzip_program} -9 -n -k -f ${SITE}/${name} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip failed on ${name}")
    endif()
  endif()
endforeach()
