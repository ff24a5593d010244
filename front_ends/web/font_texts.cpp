// A build tool: for each face the page ships, the characters that the card window's captions
// can ever show in it, one face a line ("FACE<TAB>CHARACTERS"), for the font subsets.
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "midend/captions.h"
#include "midend/design_table.h"
#include "front_ends/web/web_fonts.h"

int main() {
  std::map<std::string, std::set<char>> characters;
  for (const quorvel::ControlDesign& design : quorvel::kForm1Controls) {
    if (!design.visible) continue;
    std::set<char>& used = characters[std::string(quorvel::web::ShippedFaceFor(design.font))];
    for (const std::string& caption : quorvel::CaptionsShownBy(design)) used.insert(caption.begin(), caption.end());
  }
  for (const auto& [face, used] : characters) std::printf("%s\t%s\n", face.c_str(), std::string(used.begin(), used.end()).c_str());
  return 0;
}
