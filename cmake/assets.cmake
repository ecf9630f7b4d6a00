# Fills build/<preset>/assets with what the game loads: pictures, sounds, fonts and data files.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(assets_source ${CMAKE_SOURCE_DIR}/assets)
set(assets_built ${CMAKE_BINARY_DIR}/assets)
set(assets_generators ${CMAKE_SOURCE_DIR}/tools/generate)

# Runs tools/generate/<name>.py, with the output folder as its first argument, whenever an input changes.
function(zedivi_asset_step name)
  cmake_parse_arguments(STEP "" "" "ARGS;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/assets_${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${PYTHON} -B ${assets_generators}/${name}.py ${assets_built} ${STEP_ARGS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${assets_generators}/${name}.py ${assets_generators}/asset_files.py ${STEP_DEPENDS}
    COMMENT "Assets: ${name}"
    VERBATIM)
  set(assets_stamps ${assets_stamps} ${stamp} PARENT_SCOPE)
endfunction()

foreach(font Lato-Regular Lato-Bold Lato-Black Lato-BlackItalic NotoColorEmoji MaterialIcons-Regular)
  find_file(FONT_${font} ${font}.ttf REQUIRED NO_DEFAULT_PATH PATHS /usr/share/fonts/truetype
            PATH_SUFFIXES lato noto material-design-icons-iconfont)
  list(APPEND assets_fonts ${FONT_${font}})
endforeach()

file(GLOB_RECURSE assets_data CONFIGURE_DEPENDS RELATIVE ${assets_source} ${assets_source}/*)
list(FILTER assets_data EXCLUDE REGEX "^(art|animators)/")
list(TRANSFORM assets_data PREPEND ${assets_source}/ OUTPUT_VARIABLE assets_data_paths)
zedivi_asset_step(copy_data ARGS ${assets_source} --files ${assets_data} --fonts ${assets_fonts}
                  DEPENDS ${assets_data_paths} ${assets_fonts})

file(GLOB assets_sheets CONFIGURE_DEPENDS ${assets_source}/art/*.svg)
zedivi_asset_step(rasterise_art
                  ARGS --rasteriser ${RSVG_CONVERT} --emoji-font ${FONT_NotoColorEmoji} --sheets ${assets_sheets}
                  DEPENDS ${assets_sheets} ${assets_generators}/emoji_font.py)

zedivi_asset_step(synthesise_sounds)

# Every program that links the engine waits for this file, and only to link. It is written once and then left alone,
# so that a changed asset relinks nothing.
set(assets_ready ${CMAKE_BINARY_DIR}/CMakeFiles/assets.ready)
add_custom_command(OUTPUT ${assets_ready} COMMAND test -e ${assets_ready} || touch ${assets_ready}
                   DEPENDS ${assets_stamps} COMMENT "Assets are ready")
add_custom_target(zedivi_assets ALL DEPENDS ${assets_ready})
set_property(TARGET zedivi_engine APPEND PROPERTY INTERFACE_LINK_DEPENDS ${assets_ready})

# The game looks for assets/ next to its bin/ folder, both here and once installed.
install(DIRECTORY ${assets_built} DESTINATION .)
