# The game in a web page (emscripten only): the core and the driver on the web host, and the
# static site around it in ${CMAKE_BINARY_DIR}/site: index.html (its loader and style inline), the
# page's script, the module's .js and .wasm, the pictures packed in art.json, the fonts, the
# app's manifest and icons, and the service worker that keeps it all for offline play.
add_executable(vandrosk-web app/web_main.cpp)
target_link_libraries(vandrosk-web PRIVATE vandrosk_web_host vandrosk_session)
# A message box waits for the player's answer while the page runs on: the module suspends the
# game's call stack (asyncify) instead of blocking the browser.
target_link_options(vandrosk-web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  -sINITIAL_MEMORY=16777216)

set(VANDROSK_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH
    "Where Liberation Sans is (Debian: fonts-liberation2)")
set(site ${CMAKE_BINARY_DIR}/site)
set(page_files page.js)
set(site_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${site}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/ui/web/page/${f} ${site}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/ui/web/page/${f})
  list(APPEND site_outputs ${site}/${f})
endforeach()
include(${CMAKE_SOURCE_DIR}/assets/assets.cmake)
# The pictures go packed into art.json (below); the icon also goes alone, for the browser's tab
# and the installed app, with PNGs of it for the browsers that want those.
add_custom_command(OUTPUT ${site}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/icon.svg ${site}/icon.svg
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/icon.svg)
list(APPEND site_outputs ${site}/icon.svg)
set(VANDROSK_RENDER_SVG "" CACHE FILEPATH
    "A native vandrosk-render-svg (the Qt build's), to render the web app's PNG icons")
if(NOT VANDROSK_RENDER_SVG OR NOT EXISTS "${VANDROSK_RENDER_SVG}")
  message(FATAL_ERROR "The web app's icons need a native vandrosk-render-svg: build it in a Qt "
          "build (cmake --build build --target vandrosk-render-svg) and pass "
          "-DVANDROSK_RENDER_SVG=<that build>/vandrosk-render-svg (make web does this)")
endif()
foreach(side 192 512)
  add_custom_command(OUTPUT ${site}/icon-${side}.png
    COMMAND ${VANDROSK_RENDER_SVG} ${CMAKE_SOURCE_DIR}/assets/icon.svg ${site}/icon-${side}.png
            ${side}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/icon.svg ${VANDROSK_RENDER_SVG}
    COMMENT "Rendering the web app's ${side}x${side} icon"
    VERBATIM)
  list(APPEND site_outputs ${site}/icon-${side}.png)
endforeach()
# The fonts go as WOFF2 cut down to the characters a page of the game can show, from the same
# TTFs the desktop uses (fontTools with brotli: Debian's python3-fonttools and python3-brotli):
# all of Latin-1, the general punctuation (dashes, quotes, the ellipsis, the bullet), the euro and
# the minus sign. The game's texts are plain ASCII; the page adds only the close button's "x"
# sign (U+00D7). tests/web/load_e2e.js checks that every character of the game's sources and of
# the screens it plays through is in them.
set(VANDROSK_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2212")
set(VANDROSK_PYTHON "" CACHE FILEPATH "A Python 3 with fontTools and brotli (Debian's python3)")
if(NOT VANDROSK_PYTHON)
  # Debian's own python3 first: a python3 earlier on the PATH may lack Debian's modules.
  foreach(candidate /usr/bin/python3 python3)
    find_program(python_found NAMES ${candidate} NO_CACHE NO_CMAKE_FIND_ROOT_PATH)
    if(python_found)
      execute_process(COMMAND ${python_found} -c "import fontTools.subset, brotli"
                      RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
      if(no_fonttools EQUAL 0)
        set(VANDROSK_PYTHON ${python_found} CACHE FILEPATH
            "A Python 3 with fontTools and brotli (Debian's python3)" FORCE)
        break()
      endif()
    endif()
    unset(python_found)
  endforeach()
endif()
if(NOT VANDROSK_PYTHON)
  message(FATAL_ERROR "The page's fonts need Python 3 with fontTools and brotli "
          "(Debian: apt-get install python3-fonttools python3-brotli)")
endif()
foreach(face Regular Bold)
  set(woff2 ${site}/fonts/LiberationSans-${face}.woff2)
  add_custom_command(OUTPUT ${woff2}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/fonts
    COMMAND ${VANDROSK_PYTHON} -m fontTools.subset ${VANDROSK_FONT_DIR}/LiberationSans-${face}.ttf
            --unicodes=${VANDROSK_FONT_CHARACTERS} --layout-features=* --drop-tables+=FFTM
            --flavor=woff2
            --output-file=${woff2}
    DEPENDS ${VANDROSK_FONT_DIR}/LiberationSans-${face}.ttf
    COMMENT "Cutting down Liberation Sans ${face} to WOFF2"
    VERBATIM)
  list(APPEND site_outputs ${woff2})
endforeach()
add_custom_command(OUTPUT ${site}/vandrosk-web.js ${site}/vandrosk-web.wasm
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:vandrosk-web>/vandrosk-web.js
          $<TARGET_FILE_DIR:vandrosk-web>/vandrosk-web.wasm ${site}/
  DEPENDS vandrosk-web)
list(APPEND site_outputs ${site}/vandrosk-web.js ${site}/vandrosk-web.wasm)

# The title screen's first changes, which the page shows before the module has come: the web
# host's own output, run under node when the site is built.
add_executable(vandrosk-title-page tools/title_page/title_page.cpp)
target_link_libraries(vandrosk-title-page PRIVATE vandrosk_web_host vandrosk_session)
target_link_options(vandrosk-title-page PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set(title_page ${CMAKE_BINARY_DIR}/title_page.json)
add_custom_command(OUTPUT ${title_page}
  # (node's own fetch would take the module's file name for an address: this emscripten reads
  # the .wasm from the file system only without it)
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --no-experimental-fetch
          $<TARGET_FILE:vandrosk-title-page> ${title_page}
  DEPENDS vandrosk-title-page
  COMMENT "Writing the title screen's first changes for the page"
  VERBATIM)
# The title drawn from them by page.js itself, as markup for index.html (jsdom, Debian's own).
list(TRANSFORM VANDROSK_ASSETS PREPEND ${CMAKE_SOURCE_DIR}/assets/ OUTPUT_VARIABLE art_files)
set(page_dir ${CMAKE_SOURCE_DIR}/ui/web/page)
set(title_copy ${CMAKE_BINARY_DIR}/title_copy.html)
add_custom_command(OUTPUT ${title_copy}
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${CMAKE_CROSSCOMPILING_EMULATOR}
          ${CMAKE_SOURCE_DIR}/ui/web/draw_title.js ${page_dir} ${title_page} ${title_copy}
          ${art_files}
  DEPENDS ${CMAKE_SOURCE_DIR}/ui/web/draw_title.js ${page_dir}/index.html ${page_dir}/page.js
          ${title_page} ${art_files}
  COMMENT "Drawing the title screen into the page"
  VERBATIM)

# Written last, from all of the above: the packed pictures, the page with its loader inline, the
# app's manifest and the service worker with the list and digest of every file.
set(site_files)
foreach(f ${site_outputs})
  file(RELATIVE_PATH rel ${site} ${f})
  list(APPEND site_files ${rel})
endforeach()
add_custom_command(
  OUTPUT ${site}/art.json ${site}/index.html ${site}/manifest.webmanifest ${site}/sw.js
  COMMAND ${VANDROSK_PYTHON} ${CMAKE_SOURCE_DIR}/ui/web/make_site.py ${site} ${page_dir}
          ${PROJECT_VERSION} --title ${title_copy} --art ${art_files} --files ${site_files}
  DEPENDS ${CMAKE_SOURCE_DIR}/ui/web/make_site.py ${page_dir}/index.html ${page_dir}/loader.js
          ${page_dir}/page.css
          ${page_dir}/manifest.webmanifest ${page_dir}/sw.js ${art_files} ${site_outputs}
          ${title_copy}
  COMMENT "Writing the site's page, pictures, manifest and service worker"
  VERBATIM)
list(APPEND site_outputs ${site}/art.json ${site}/index.html ${site}/manifest.webmanifest
     ${site}/sw.js)
add_custom_target(web-site ALL DEPENDS ${site_outputs})
