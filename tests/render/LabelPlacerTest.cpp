// Labels that never collide: the placer on its own, and every label of the
// mechanism figure measured in the real font over a table of entries and
// angles: no two overlap, none leaves the picture, no part's line crosses one.
#include "outputs/LabelSvg.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;

// Tests label placement in two ways: on the boxes the placer itself returns, and on finished
// figures whose texts are measured anew with cairo. The first test registers lines, a dot and a
// circle before it asks for labels, then compares the returned boxes. The second renders each set
// of entries at each angle, and FaultsOf reads the SVG back into text boxes, lines and outlines
// and counts what touches. Both rely on this comparison, which is strict: boxes that share only an
// edge do not overlap.
bool Overlap(const LabelBox& a, const LabelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(LabelPlacerTest, CrowdedLabelsStandApartInsideAndOffTheLines) {
    const Extended size = 12;
    LabelPlacer placer({0, 0, 300, 200}, size, CaptionLabelFont());
    // Eight labels of points along one line, which they must keep off, and
    // a dot in its middle no label may cover.
    placer.AvoidLine({0, 100}, {300, 100}, true);
    placer.Reserve({145, 95, 155, 105});
    std::vector<PlacedLabel> placed;
    for (int k = 0; k < 8; ++k) {
        std::vector<LabelPoint> anchors;
        for (int n = 0; n < 7; ++n) anchors.push_back({Extended{30} + 40 * ((k + n) % 7), 100});
        placed.push_back(placer.Place({"label number " + std::to_string(k), anchors, 3}));
    }
    for (std::size_t a = 0; a < placed.size(); ++a) {
        const LabelBox& box = placed[a].box;
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, 300);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.bottom, 200);
        EXPECT_FALSE(SegmentCrossesBox({0, 100}, {300, 100}, box)) << placed[a].text;
        EXPECT_FALSE(Overlap(box, {145, 95, 155, 105})) << placed[a].text;
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(Overlap(box, placed[b].box)) << placed[a].text << " / " << placed[b].text;
    }
    EXPECT_FALSE(placed[0].leader);
    // A label too wide for its wheel stands outside the outline, joined by a
    // leader.
    LabelPlacer wheel({0, 0, 300, 200}, size, CaptionLabelFont());
    wheel.AvoidCircle({150, 100}, 12, true);
    const PlacedLabel outside = wheel.Place({"centre", {{150, 100}}, 3});
    EXPECT_TRUE(outside.leader);
    const Extended dx =
        std::max(std::max(outside.box.left - 150, 150 - outside.box.right), Extended{0});
    const Extended dy =
        std::max(std::max(outside.box.top - 100, 100 - outside.box.bottom), Extended{0});
    EXPECT_GT(dx * dx + dy * dy, 12 * 12);
    const std::string svg = LabelSvg(outside, size, 1);
    EXPECT_NE(svg.find("<line class=\"leader\""), std::string::npos);
    EXPECT_NE(svg.find("paint-order=\"stroke\""), std::string::npos);  // the white halo
}

struct Ink {
    std::string text;
    LabelBox box;
};

// Finds a value by plain text search. The space before the name keeps "x" from matching inside
// "cx", and the 3 skips that space, the equals sign and the opening quote. An absent attribute
// gives an empty string.
std::string Attribute(const std::string& element, const std::string& name) {
    const std::size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return "";
    const std::size_t from = at + name.size() + 3;
    return element.substr(from, element.find('"', from) - from);
}

// An absent attribute makes std::stod throw, so a changed SVG format fails the test instead of
// being measured as 0.
double Number(const std::string& element, const std::string& name) {
    return std::stod(Attribute(element, name));
}

// FaultsOf counts colliding pairs and single labels in one figure; the table test uses the same
// type to count figures.
struct Faults {
    int collisions = 0, cut = 0, struck = 0;
};

// The figure's texts measured with cairo in the font they name, and the
// parts' lines and outlines, compared.
Faults FaultsOf(const std::string& svg, cairo_t* cr, double width, double height,
                std::string& report, bool wordsOnly = false) {
    std::vector<Ink> inks;
    struct Segment {
        double x1, y1, x2, y2;
    };
    std::vector<Segment> lines;
    struct Circle {
        double x, y, r;
    };
    std::vector<Circle> outlines;
    std::istringstream in(svg);
    for (std::string element; std::getline(in, element);) {
        if (element.rfind("<text ", 0) == 0) {
            const std::size_t from = element.find('>') + 1;
            const std::string text = element.substr(from, element.find("</text>") - from);
            // The kinematics figure's labels are single words; its title and
            // legend rows lie apart from the figure.
            if (wordsOnly && text.find(' ') != std::string::npos) continue;
            cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                                   Attribute(element, "font-weight") == "bold"
                                       ? CAIRO_FONT_WEIGHT_BOLD
                                       : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, Number(element, "font-size"));
            cairo_text_extents_t e;
            cairo_text_extents(cr, text.c_str(), &e);
            double x = Number(element, "x");
            if (Attribute(element, "text-anchor") == "middle") x -= e.x_advance / 2;
            if (Attribute(element, "text-anchor") == "end") x -= e.x_advance;
            const double y = Number(element, "y");
            inks.push_back({text,
                            {x + e.x_bearing, y + e.y_bearing, x + e.x_bearing + e.width,
                             y + e.y_bearing + e.height}});
        } else if (element.rfind("<line ", 0) == 0 && Attribute(element, "class") != "leader") {
            lines.push_back({Number(element, "x1"), Number(element, "y1"), Number(element, "x2"),
                             Number(element, "y2")});
        } else if (element.rfind("<circle ", 0) == 0 && Attribute(element, "fill") == "none") {
            outlines.push_back(
                {Number(element, "cx"), Number(element, "cy"), Number(element, "r")});
        }
    }
    Faults faults;
    for (std::size_t a = 0; a < inks.size(); ++a) {
        const LabelBox& box = inks[a].box;
        const auto inside = [&](double x, double y) {
            return x > box.left && x < box.right && y > box.top && y < box.bottom;
        };
        for (std::size_t b = a + 1; b < inks.size(); ++b)
            if (Overlap(box, inks[b].box)) {
                ++faults.collisions;
                report += " [" + inks[a].text + " on " + inks[b].text + "]";
            }
        if (box.left < 0 || box.top < 0 || box.right > width || box.bottom > height) {
            ++faults.cut;
            report += " [" + inks[a].text + " cut]";
        }
        // Walked in small steps, independently of the placer's clipping.
        bool struck = false;
        for (const Segment& s : lines)
            for (int k = 0; k <= 400 && !struck; ++k)
                struck = inside(s.x1 + (s.x2 - s.x1) * k / 400, s.y1 + (s.y2 - s.y1) * k / 400);
        for (const Circle& c : outlines)
            for (int k = 0; k < 720 && !struck; ++k)
                struck = inside(c.x + c.r * std::cos(k * M_PI / 360),
                                c.y + c.r * std::sin(k * M_PI / 360));
        if (struck) {
            ++faults.struck;
            report += " [" + inks[a].text + " struck]";
        }
    }
    return faults;
}

// Every figure of `entries` ("v w l1 l2") at each of `angles`, in English
// and German: the figures with a fault, and what each fault was.
struct FigureFaults {
    int figures = 0;
    Faults total;
    std::string report;
};
FigureFaults FaultsOfFigures(const std::vector<std::string>& entries,
                             const std::vector<int>& angles, const std::string& figureOption,
                             const std::string& scratch, bool wordsOnly) {
    const auto dir = ScratchDir(scratch);
    const auto file = dir / "figure.svg";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    FigureFaults result;
    for (const std::string language : {"", " --lang de"})
        for (const std::string& set : entries) {
            std::istringstream words(set);
            std::string v, w, l1, l2;
            words >> v >> w >> l1 >> l2;
            for (int angle : angles) {
                const Outcome run = RunRender("--v " + v + " --w " + w + " --l1 " + l1 + " --l2 " +
                                              l2 + " --angle " + std::to_string(angle) + language +
                                              " " + figureOption + " " + Quote(file));
                EXPECT_EQ(run.status, 0) << set << " " << angle << run.err;
                std::string faults;
                const std::string svg = ReadFile(file);
                const Faults f = FaultsOf(svg, cr, Number(svg, "width"), Number(svg, "height"),
                                          faults, wordsOnly);
                if (!faults.empty())
                    result.report +=
                        "\n" + set + language + " at " + std::to_string(angle) + ":" + faults;
                result.total.collisions += f.collisions > 0;
                result.total.cut += f.cut > 0;
                result.total.struck += f.struck > 0;
                ++result.figures;
            }
        }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::filesystem::remove_all(dir);
    return result;
}

// A crank of 1 to 5 beside an arm of 100, and the reverse: the short part's
// label finds free space beside the long one, with a leader where it must.
TEST(MechanismLabelsTest, TinyPartsBesideLongOnesKeepTheirLabelsApart) {
    const std::vector<std::string> entries = {
        "-12 1 5 100", "-12 1 1 100", "3 1 2 100", "5 2 4 100", "-3 1 3 100",
        "-12 1 100 5", "-12 1 100 1", "3 1 100 2", "5 2 100 4", "-3 1 100 3"};
    for (const std::string figure : {"--mechanism-svg", "--kinematics-svg"}) {
        const FigureFaults found = FaultsOfFigures(entries, {0, 60, 135, 180, 270}, figure,
                                                   "tiny-labels", figure == "--kinematics-svg");
        std::printf(
            "%s, %d figures: %d with colliding labels, %d with a label cut, %d with a "
            "struck label\n",
            figure.c_str(), found.figures, found.total.collisions, found.total.cut,
            found.total.struck);
        EXPECT_EQ(found.total.collisions + found.total.cut + found.total.struck, 0)
            << figure << found.report;
    }
}

TEST(MechanismLabelsTest, NoLabelCollidesOverATableOfEntriesAndAngles) {
    const auto dir = ScratchDir("labels");
    const auto file = dir / "m.svg";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    const char* entries[] = {"3 1 80 20",  "-1 2 60 20",  "1 8 100 5",  "-3 1 80 20", "3 1 40 20",
                             "-1 1 30 20", "1 2 80 40",   "5 3 60 40",  "2 3 -40 20", "-5 2 80 -30",
                             "7 2 50 50",  "-2 1 100 10", "4 1 20 80",  "1 3 60 60",  "-7 3 90 15",
                             "3 2 30 70",  "11 4 80 20",  "-1 4 80 10", "2 1 80 200"};
    const int angles[] = {0, 30, 90, 135, 180, 225, 270, 315};
    Faults total;
    int figures = 0;
    std::string report;
    // English, and German and French, whose labels run longer ("Sonnenrad",
    // "roue intermédiaire").
    for (const std::string language : {"", " --lang de", " --lang fr"})
        for (const char* set : entries) {
            std::istringstream words(set);
            std::string v, w, l1, l2;
            words >> v >> w >> l1 >> l2;
            for (int angle : angles) {
                const Outcome run = RunRender("--v " + v + " --w " + w + " --l1 " + l1 + " --l2 " +
                                              l2 + " --angle " + std::to_string(angle) + language +
                                              " --mechanism-svg " + Quote(file));
                ASSERT_EQ(run.status, 0) << set << " " << angle << run.err;
                const std::string svg = ReadFile(file);
                if (language == " --lang de") {
                    EXPECT_NE(svg.find("Kurbel l1"), std::string::npos) << set;
                }
                std::string faults;
                const Faults f = FaultsOf(svg, cr, 800, 800, faults);
                if (!faults.empty())
                    report += std::string("\n") + set + language + " at " + std::to_string(angle) +
                              ":" + faults;
                total.collisions += f.collisions > 0;
                total.cut += f.cut > 0;
                total.struck += f.struck > 0;
                ++figures;
            }
        }
    std::printf(
        "%d figures: %d with colliding labels, %d with a label cut, %d with a struck label\n",
        figures, total.collisions, total.cut, total.struck);
    EXPECT_EQ(total.collisions + total.cut + total.struck, 0) << report;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::filesystem::remove_all(dir);
}

// The other figures with labels, in every language the renderer speaks and
// the pseudo-language: each text inside the picture and off the others.
TEST(FigureLabelsTest, EveryLanguageKeepsTheLabelsInsideAndApart) {
    const auto dir = ScratchDir("figure-labels");
    const auto file = dir / "figure.svg";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    const char* figures[] = {"--kinematics-svg", "--plots-svg", "--mechanism-svg"};
    const char* curves[] = {"--v 3 --w 1 --l1 80 --l2 20", "--v -5 --w 2 --l1 60 --l2 45",
                            "--v 1 --w 1 --l1 80 --l2 20"};
    std::string report;
    int figuresDrawn = 0;
    for (const std::string language : {"en", "de", "fr", "pseudo"})
        for (const char* figure : figures)
            for (const char* curve : curves) {
                const Outcome run = RunRender(std::string(curve) + " --lang " + language + " " +
                                              figure + " " + Quote(file));
                ASSERT_EQ(run.status, 0) << figure << " " << curve << run.err;
                const std::string svg = ReadFile(file);
                const std::size_t root = svg.find("<svg ");
                ASSERT_NE(root, std::string::npos) << figure;
                const std::string element = svg.substr(root, svg.find('>', root) - root);
                std::string faults;
                const Faults f =
                    FaultsOf(svg, cr, Number(element, "width"), Number(element, "height"), faults);
                if (f.collisions + f.cut > 0)
                    report += "\n" + language + " " + figure + " " + curve + ":" + faults;
                ++figuresDrawn;
            }
    std::printf("%d figures measured\n", figuresDrawn);
    EXPECT_EQ(report, "");
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
