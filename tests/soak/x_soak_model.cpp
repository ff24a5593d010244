// The model's side of the soak under a real X server:
//   x_soak_model plan SEED CLICKS        the clicks, one "x y" line each, in window pixels
//   x_soak_model check SEED CLICKS PPM   whether a screenshot of the window (binary PPM)
//                                        shows what the model says those clicks leave
// About one click in a hundred and fifty goes to RESET.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/soak/card_model.h"
#include "tests/soak/click_plan.h"

namespace quorvel::soak {
namespace {

struct Click {
  int x;
  int y;
};

// Plays the clicks on the model and returns them.
std::vector<Click> Plan(std::uint64_t seed, int clicks, CardModel& model) {
  ClickPlanner planner(seed);
  std::vector<Click> plan;
  for (int i = 0; i < clicks; ++i) {
    const ClickPoint p = planner.Uniform(1, 150) == 1 ? planner.OnReset() : planner.Next();
    plan.push_back({p.x, p.y});
    const Hit hit = HitAt(p.x, p.y);
    if (hit.target == Target::Reset) model.Deal();
    if (hit.target == Target::Cell) model.Click(hit.cell);
  }
  return plan;
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  Colour At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// The next number of a PPM header, past whitespace and comments.
int HeaderNumber(std::istream& in) {
  while (in && (std::isspace(in.peek()) != 0 || in.peek() == '#')) {
    if (in.get() == '#') in.ignore(1 << 16, '\n');
  }
  int value = 0;
  in >> value;
  return value;
}

// Reads a binary PPM with 8-bit samples.
bool ReadPpm(const char* path, Image& image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic(2, '\0');
  in.read(magic.data(), 2);
  image.width = HeaderNumber(in);
  image.height = HeaderNumber(in);
  const int maxval = HeaderNumber(in);
  in.get();  // the one whitespace before the samples
  if (!in || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0) return false;
  image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
  return static_cast<bool>(in);
}

std::string Text(Colour c) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d, %d)", c.red, c.green, c.blue);
  return text;
}

// Compares each cell's background, sampled near its bottom-left corner inside the edge and
// away from its number, and the heading's, with the model. Prints every difference.
int Check(const CardModel& model, const Image& image) {
  if (image.width != kWindowWidth || image.height != kWindowHeight) {
    std::printf("screenshot is %d x %d, the window is %d x %d\n", image.width, image.height,
                kWindowWidth, kWindowHeight);
    return 1;
  }
  int differences = 0;
  int marked = 0;
  for (int cell = 1; cell <= 25; ++cell) {
    if (cell == 13) continue;
    const Box box = CellBox(cell);
    const Colour seen = image.At(box.left + 4, box.top + box.height - 5);
    const Colour expected = model.CellLook(cell).back;
    marked += model.Marked(cell) ? 1 : 0;
    if (seen != expected) {
      std::printf("cell %d: background %s, model %s\n", cell, Text(seen).c_str(), Text(expected).c_str());
      ++differences;
    }
  }
  const Colour heading = image.At(kHeadingBox.left + 3, kHeadingBox.top + kHeadingBox.height - 3);
  if (heading != model.ShownHeading().back) {
    std::printf("heading: background %s, model %s (\"%s\")\n", Text(heading).c_str(),
                Text(model.ShownHeading().back).c_str(), std::string(model.ShownHeading().caption).c_str());
    ++differences;
  }
  std::printf("%d difference(s); model: %d marked, heading \"%s\"\n", differences, marked,
              std::string(model.ShownHeading().caption).c_str());
  return differences == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quorvel::soak

int main(int argc, char** argv) {
  using namespace quorvel::soak;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!((mode == "plan" && argc == 4) || (mode == "check" && argc == 5))) {
    std::fputs("usage: x_soak_model plan SEED CLICKS | check SEED CLICKS PPM\n", stderr);
    return 2;
  }
  CardModel model;
  const std::vector<Click> plan = Plan(std::stoull(argv[2]), std::stoi(argv[3]), model);
  if (mode == "plan") {
    for (const Click& c : plan) std::cout << c.x << ' ' << c.y << '\n';
    return std::cout.flush() ? 0 : 1;
  }
  Image image;
  if (!ReadPpm(argv[4], image)) {
    std::fprintf(stderr, "x_soak_model: %s is not an 8-bit binary PPM\n", argv[4]);
    return 2;
  }
  return Check(model, image);
}
