# Writes the text window's table (text_controls.h) from the card window's layout at 96 dpi
# (tools/layout) and the face each control is drawn in (render_icon's window-faces.txt): every
# shown control, back to front, with its rectangle, caption, colours, box and font. A cell shows
# a number of its column, as after a deal, instead of the layout's placeholder.
# Usage: cmake -DLAYOUT=layout-96.json -DFACES=window-faces.txt -DOUTPUT=header -P this file
file(READ ${LAYOUT} layout)
file(STRINGS ${FACES} face_lines)
foreach(line IN LISTS face_lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 face_name)
  list(GET fields 1 face_family)
  set(face_of_${face_name} "${face_family}")
endforeach()

# colour(JSON MEMBER SET RGB): the member a fixed colour [r, g, b] (SET true) or a desktop colour's name.
function(colour json member out_set out_rgb)
  string(JSON kind TYPE "${json}" ${member})
  if(kind STREQUAL "ARRAY")
    string(JSON r GET "${json}" ${member} 0)
    string(JSON g GET "${json}" ${member} 1)
    string(JSON b GET "${json}" ${member} 2)
    set(${out_set} true PARENT_SCOPE)
    set(${out_rgb} "{${r}, ${g}, ${b}}" PARENT_SCOPE)
  else()
    set(${out_set} false PARENT_SCOPE)
    set(${out_rgb} "{0, 0, 0}" PARENT_SCOPE)
  endif()
endfunction()

function(quoted text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

string(JSON count LENGTH "${layout}" controls)
math(EXPR last "${count} - 1")
set(rows "")
foreach(i RANGE ${last} 0 -1)
  string(JSON control GET "${layout}" controls ${i})
  string(JSON visible GET "${control}" visible)
  if(NOT visible)
    continue()
  endif()
  string(JSON name GET "${control}" name)
  string(JSON index GET "${control}" index)
  string(JSON role GET "${control}" role)
  string(JSON caption GET "${control}" caption)
  if(role STREQUAL "cell")
    math(EXPR caption "(${index} - 1) / 5 * 15 + (${index} - 1) % 5 * 3 + 1")
  endif()
  set(key ${name})
  if(NOT index EQUAL 0)
    set(key "${name}(${index})")
  endif()
  set(family "")
  string(JSON design_family GET "${control}" font family)
  if(NOT design_family STREQUAL "" AND DEFINED face_of_${key})
    set(family "${face_of_${key}}")
  endif()
  foreach(side left top width height)
    string(JSON ${side} GET "${control}" rect ${side})
  endforeach()
  colour("${control}" back filled back)
  colour("${control}" fore inked fore)
  string(JSON border GET "${control}" border)
  string(JSON alignment GET "${control}" alignment)
  string(JSON pixels GET "${control}" font pixels)
  string(JSON weight GET "${control}" font weight)
  set(button false)
  if(role STREQUAL "reset")
    set(button true)
  endif()
  set(boxed false)
  if(NOT border EQUAL 0)
    set(boxed true)
  endif()
  set(centred false)
  if(alignment STREQUAL "centre")
    set(centred true)
  endif()
  quoted("${caption}" caption)
  quoted("${family}" family)
  string(APPEND rows "    {${button}, {${left}, ${top}, ${width}, ${height}}, ${caption}, ${filled}, ${back}, ${inked}, ${fore}, "
                     "${boxed}, ${centred}, ${family}, ${pixels}, ${weight}},\n")
endforeach()

string(JSON title GET "${layout}" window title)
string(JSON window_width GET "${layout}" window width)
string(JSON window_height GET "${layout}" window height)
string(JSON window GET "${layout}" window)
colour("${window}" back unused window_rgb)
quoted("${title}" title)
file(WRITE ${OUTPUT}.new "// Written at build time by bench/qt/text_window_controls.cmake from the card window's layout.
#pragma once

#include \"bench/qt/text_controls.h\"

namespace quorvel::bench {

inline constexpr const char* kTextWindowTitle = ${title};
inline constexpr int kTextWindowWidth = ${window_width};
inline constexpr int kTextWindowHeight = ${window_height};
inline constexpr Rgb kTextWindowBack${window_rgb};

// Back to front, so that each one made later stands in front.
inline constexpr TextControl kTextControls[] = {
${rows}};

}  // namespace quorvel::bench
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
