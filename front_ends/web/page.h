#pragma once

#include <cstdint>
#include <string_view>

#include "midend/colour.h"

// The page's DOM operations (page_library.js), one small step each. Controls are numbered by
// the front end; strings pass as UTF-8 with their length; colours as 0xRRGGBB.
extern "C" {
void quorvel_page_form(int width, int height, std::uint32_t back, const char* title, std::size_t titleLength);
// `reading`: the control's place in screen readers' reading order, -1 for none (reader_items.h).
void quorvel_page_label(int id, int left, int top, int width, int height, int alignLeft, int visible,
                        const char* font, std::size_t fontLength, int reading);
void quorvel_page_paint(int id, std::uint32_t back, std::uint32_t fore, int edge);
// The lines the label's edge is drawn in, while it shows one: a CSS box-shadow.
void quorvel_page_edge_lines(int id, const char* css, std::size_t length);
void quorvel_page_caption(int id, const char* text, std::size_t length);
void quorvel_page_line_height(int id, double pixels);
// The label's caption narrowed across to `ratio` of its font's own width (a fitted stretch).
void quorvel_page_stretch(int id, double ratio);
void quorvel_page_accessible(int id, int role, const char* name, std::size_t nameLength, int checked);
void quorvel_page_button(int id, int left, int top, int width, int height, const char* caption,
                         std::size_t captionLength, const char* font, std::size_t fontLength, int reading);
void quorvel_page_focus(int id);
void quorvel_page_tab_stop(int id);
void quorvel_page_focus_mark(int id, int shown);
void quorvel_page_show();
std::uint32_t quorvel_page_system_colour(int kind);
void quorvel_page_measure(const char* font, std::size_t fontLength, const char* texts, std::size_t textsLength,
                          int count, double* out);
void quorvel_page_announce(const char* text, std::size_t length);
void quorvel_page_error_box(const char* title, std::size_t titleLength, const char* message,
                            std::size_t messageLength);
void quorvel_page_end();
}

namespace quorvel::web::page {

constexpr std::uint32_t Packed(Rgb c) {
  return (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | std::uint32_t{c.blue};
}

constexpr Rgb Unpacked(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// What the page's pointer entry is told (page_library.js).
enum class Input : int { Press = 0, Release = 1, Cancel = 2, Click = 3 };

}  // namespace quorvel::web::page
