# The game in a web page (emscripten only): the core and the driver on the web host, and the
# static site around it in ${CMAKE_BINARY_DIR}/site: index.html, the page's script and style, the
# module's .js and .wasm, the art and the fonts.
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
set(page_files index.html page.js page.css)
set(site_outputs)
foreach(f ${page_files})
  add_custom_command(OUTPUT ${site}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/ui/web/page/${f} ${site}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/ui/web/page/${f})
  list(APPEND site_outputs ${site}/${f})
endforeach()
include(${CMAKE_SOURCE_DIR}/assets/assets.cmake)
foreach(f ${VANDROSK_ASSETS})
  add_custom_command(OUTPUT ${site}/art/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${f} ${site}/art/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${f})
  list(APPEND site_outputs ${site}/art/${f})
endforeach()
foreach(f LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
  add_custom_command(OUTPUT ${site}/fonts/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${VANDROSK_FONT_DIR}/${f} ${site}/fonts/${f}
    DEPENDS ${VANDROSK_FONT_DIR}/${f})
  list(APPEND site_outputs ${site}/fonts/${f})
endforeach()
add_custom_command(OUTPUT ${site}/vandrosk-web.js ${site}/vandrosk-web.wasm
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:vandrosk-web>/vandrosk-web.js
          $<TARGET_FILE_DIR:vandrosk-web>/vandrosk-web.wasm ${site}/
  DEPENDS vandrosk-web)
list(APPEND site_outputs ${site}/vandrosk-web.js ${site}/vandrosk-web.wasm)
add_custom_target(web-site ALL DEPENDS ${site_outputs})
