# Turns assets/ into build/resources/, which the game reads. The `resources` target makes all of it.
#
#   assets/Sprites/**.svg    packed into one atlas, with the portraits of the models
#   assets/Sounds/**.sound   synthesised to WAV, unless a recording of that name lies beside it
#   assets/Models/**.model   checked, and copied as they are
#   assets/Portraits/        lists of the portraits to take of the models
#   everything else          copied as it is

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(resources ${PROJECT_BINARY_DIR}/resources)
set(portraits ${PROJECT_BINARY_DIR}/portraits)
file(MAKE_DIRECTORY ${portraits})
set(baked)

file(GLOB_RECURSE plain_files CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*)
list(FILTER plain_files EXCLUDE REGEX "^(Portraits|Sprites|Sounds)/")
foreach(file IN LISTS plain_files)
    add_custom_command(OUTPUT ${resources}/${file} DEPENDS ${assets}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${assets}/${file} ${resources}/${file}
        COMMENT "Copying ${file}")
    list(APPEND baked ${resources}/${file})
endforeach()
# A copy whose asset was removed must not linger, or the game would go on finding it.
file(GLOB_RECURSE stale_copies RELATIVE ${resources} ${resources}/*)
list(FILTER stale_copies EXCLUDE REGEX "^(Portraits|Sprites|Sounds|Fonts|Flags)/")
if(plain_files)
    list(REMOVE_ITEM stale_copies ${plain_files})
endif()
list(TRANSFORM stale_copies PREPEND ${resources}/)
if(stale_copies)
    file(REMOVE ${stale_copies})
endif()

file(GLOB_RECURSE models CONFIGURE_DEPENDS ${assets}/Models/* ${assets}/Portraits/*)
# The folder is taken anew, so that a portrait that is no longer listed does not linger.
add_custom_command(OUTPUT ${portraits}/stamp DEPENDS bake_models ${models}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${portraits}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portraits}
    COMMAND bake_models portraits ${portraits}
    COMMAND ${CMAKE_COMMAND} -E touch ${portraits}/stamp
    COMMENT "Checking the models and taking their portraits")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${assets}/Sprites/*.svg ${assets}/Sprites/*.png)
# Written only when the list changes, so that removing a drawing packs the atlas again.
string(JOIN "\n" drawing_list ${drawings})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/drawings.txt CONTENT "${drawing_list}\n")
add_custom_command(OUTPUT ${resources}/Sprites/atlas.png ${resources}/Sprites/index.json
    DEPENDS bake_atlas ${drawings} ${portraits}/stamp ${PROJECT_BINARY_DIR}/drawings.txt
    COMMAND bake_atlas ${resources}/Sprites ${assets}/Sprites ${portraits}
    COMMENT "Packing the sprite atlas")
list(APPEND baked ${resources}/Sprites/atlas.png)

# Copies the installed font `file` to Fonts/`name`.
function(add_font name file package)
    find_file(${name}_font ${file} PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/mplus truetype/dejavu)
    if(NOT ${name}_font)
        message(FATAL_ERROR "The font ${file} is missing: install the package ${package}")
    endif()
    cmake_path(GET file EXTENSION extension)
    configure_file(${${name}_font} ${resources}/Fonts/${name}${extension} COPYONLY)
endfunction()
add_font(Main Mplus1-Black.otf fonts-mplus)
add_font(Fallback DejaVuSans-Bold.ttf fonts-dejavu-core)

find_path(flags_folder fr.svg PATHS /usr/share /usr/local/share
    PATH_SUFFIXES iso-flags-svg/country-4x3)
if(NOT flags_folder)
    message(FATAL_ERROR "The country flags are missing: install the package iso-flags-svg")
endif()
add_custom_command(OUTPUT ${resources}/Flags/fr.svg
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${flags_folder} ${resources}/Flags
    COMMENT "Copying the country flags")
list(APPEND baked ${resources}/Flags/fr.svg)

file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${assets}
    ${assets}/Sounds/*.sound ${assets}/Sounds/*.wav ${assets}/Sounds/*.ogg)
file(GLOB_RECURSE stale_sounds ${resources}/Sounds/*)
foreach(file IN LISTS sounds)
    string(REGEX REPLACE "\\.sound$" "" name ${file})
    if(name STREQUAL file)
        set(output ${resources}/${file})
        set(baker ${CMAKE_COMMAND} -E copy)
        set(tool)
    elseif(${name}.wav IN_LIST sounds OR ${name}.ogg IN_LIST sounds)
        continue()
    else()
        set(output ${resources}/${name}.wav)
        set(baker bake_sound)
        set(tool bake_sound)
    endif()
    add_custom_command(OUTPUT ${output} DEPENDS ${tool} ${assets}/${file}
        COMMAND ${baker} ${assets}/${file} ${output}
        COMMENT "Baking ${file}")
    list(APPEND baked ${output})
    list(REMOVE_ITEM stale_sounds ${output})
endforeach()
# The game loads sounds by the folder, so one that was removed or replaced must not linger.
if(stale_sounds)
    file(REMOVE ${stale_sounds})
endif()

add_custom_target(resources ALL DEPENDS ${baked})
