// The figures for lessons, read back from the files the renderer writes: the
// labelled mechanism, curves overlaid on one scale, worksheets on one scale
// and as printable PDF pages, the stroke width, the dense-path warning and
// captions that fit their picture.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;

// Python helpers for the checks: the on-curve points of each <path> (the
// segment ends, which lie at equal steps of the path's parameter, so their
// mean is the pivot), and the texts.
const char* const kSvgTools = R"(
import math, re, sys, xml.etree.ElementTree as ET
ns = '{http://www.w3.org/2000/svg}'
root = ET.parse(sys.argv[1]).getroot()
def ends(path):
    numbers = [float(n) for n in re.findall(r'-?[0-9.]+', path.get('d'))]
    points = [(numbers[0], numbers[1])]
    rest = numbers[2:]
    for k in range(0, len(rest), 6):
        points.append((rest[k + 4], rest[k + 5]))
    return points[:-1]
def samples(path):
    numbers = [float(n) for n in re.findall(r'-?[0-9.]+', path.get('d'))]
    x, y, out = numbers[0], numbers[1], []
    rest = numbers[2:]
    for k in range(0, len(rest), 6):
        x1, y1, x2, y2, x3, y3 = rest[k:k + 6]
        for j in range(256):
            u = j / 256; v = 1 - u
            out.append((v**3 * x + 3 * v * v * u * x1 + 3 * v * u * u * x2 + u**3 * x3,
                        v**3 * y + 3 * v * v * u * y1 + 3 * v * u * u * y2 + u**3 * y3))
        x, y = x3, y3
    return out
def centre(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))
def radius(points, c):
    return max(math.hypot(p[0] - c[0], p[1] - c[1]) for p in points)
def close(a, b, tolerance):
    assert abs(a - b) <= tolerance, (a, b)
texts = [t.text for t in root.iter(ns + 'text')]
)";

// The file name is fixed, so a second list written to the same directory would replace the first.
// The returned path also matters for messages: the renderer puts it, with a line number counted
// from 1, in front of what it says about a line of the list.
std::filesystem::path WriteList(const std::filesystem::path& dir, const std::string& text) {
    const auto list = dir / "curves.txt";
    WriteFile(list, text);
    return list;
}

// The check takes its scale from the drawing: the largest unfilled circle is the sun, and its
// radius divided by 40 gives units per length. SVG's y grows downward, so the sines are
// subtracted. With the crank at 30 degrees the planet lies at (69.28, 40) from the pivot. The arm
// at -60 degrees adds (10, -17.32), which puts the tracer at (79.28, 22.68). The distance to the
// path is taken to 256 samples a segment, hence the looser tolerance of 0.5 there.
TEST(MechanismSvgTest, DrawsTheLabelledTrainAtTheCrankAngle) {
    const auto dir = ScratchDir("mechanism");
    const auto file = dir / "train.svg";
    // No entries are given, so the labels expected below also pin the defaults: v = 3, w = 1, l1 =
    // 80 and l2 = 20.
    const Outcome run = RunRender("--mechanism-svg " + Quote(file) + " --angle 30");
    ASSERT_EQ(run.status, 0) << run.err;
    // Sun of radius 40 at the pivot; the planet 80 away at 30 degrees, the
    // tracer 20 beyond it at (1 - 3)·30 degrees, on the path.
    EXPECT_TRUE(PythonCheck(dir, std::string(kSvgTools) + R"(
for label in ['pivot', 'sun, r1 = 40', 'planet, r2 = 13.3333', 'idler', 'crank l1 = 80',
              'arm l2 = 20', 'tracer', 'path of the tracer',
              'v = 3, w = 1, l1 = 80, l2 = 20; i = 3.0000, \u03bb = 4.0000']:
    assert label in texts, (label, texts)
assert any(t.startswith('train: sun, idler and planet') and t.endswith('crank angle 30\u00b0') for t in texts), texts
circles = [(float(c.get('cx')), float(c.get('cy')), float(c.get('r')), c.get('fill')) for c in root.iter(ns + 'circle')]
outlines = [c for c in circles if c[3] == 'none']
assert len(outlines) == 3, outlines  # sun, idler, planet
sun = max(outlines, key=lambda c: c[2])
scale = sun[2] / 40
a, b = math.radians(30), math.radians(-60)
planet = (sun[0] + scale * 80 * math.cos(a), sun[1] - scale * 80 * math.sin(a))
assert any(math.hypot(c[0] - planet[0], c[1] - planet[1]) < 0.01 and abs(c[2] - scale * 40 / 3) < 0.01 for c in outlines), (planet, outlines)
tracer = (planet[0] + scale * 20 * math.cos(b), planet[1] - scale * 20 * math.sin(b))
dots = [c for c in circles if c[3] != 'none']
assert any(math.hypot(c[0] - tracer[0], c[1] - tracer[1]) < 0.01 for c in dots), (tracer, dots)
close(min(math.hypot(p[0] - tracer[0], p[1] - tracer[1]) for p in samples(root.find(ns + 'path'))), 0, 0.5)
c = centre(ends(root.find(ns + 'path')))
close(c[0], sun[0], 0.01); close(c[1], sun[1], 0.01)
)",
                            file));

    // The external pair has no idler.
    ASSERT_EQ(RunRender("--v -3 --mechanism-svg " + Quote(file)).status, 0);
    // Without an idler the two wheels touch, so their radii must add up to the crank and stand in
    // the ratio 3 to 1: 60 + 20 = 80. With the idler above they were 40 and 13.3333, the same
    // ratio with room left between them.
    EXPECT_TRUE(PythonCheck(dir, std::string(kSvgTools) + R"(
assert 'idler' not in texts and 'planet, r2 = 20' in texts and 'sun, r1 = 60' in texts, texts
assert len([c for c in root.iter(ns + 'circle') if c.get('fill') == 'none']) == 2
)",
                            file));
    // A failed ASSERT returns from the test before this line, so the scratch files then stay on
    // disk.
    std::filesystem::remove_all(dir);
}

TEST(OverlayTest, DrawsTheCurvesOnOneScaleAndCentreWithALegend) {
    const auto dir = ScratchDir("overlay");
    const auto file = dir / "overlay.svg";
    const auto list = WriteList(dir,
                                "3 1 80 20\n-3 1 80 20 # the epicycloid\n0 1 80 20\n"
                                "1 2 40 10\n");
    const Outcome run = RunRender("--overlay " + Quote(file) + " --entries " + Quote(list));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "zirkota-render: " + list.string() +
                           ":3: GO refuses these entries: v is 0; line skipped\n");
    // Each path's pivot is the mean of its segment ends; all coincide, and
    // the largest distance from it is the reach times one scale.
    EXPECT_TRUE(PythonCheck(dir, std::string(kSvgTools) + R"(
paths = list(root.iter(ns + 'path'))
assert len(paths) == 3, len(paths)
colours = [p.get('stroke') for p in paths]
assert len(set(colours)) == 3, colours
reaches = [100, 100, 50]
centres = [centre(ends(p)) for p in paths]
for c in centres[1:]:
    close(c[0], centres[0][0], 0.01); close(c[1], centres[0][1], 0.01)
scales = [radius(ends(p), centres[0]) / r for p, r in zip(paths, reaches)]
for s in scales[1:]:
    close(s, scales[0], 0.002 * scales[0])
assert texts == ['v = 3, w = 1, l1 = 80, l2 = 20; i = 3.0000, \u03bb = 4.0000',
                 'v = -3, w = 1, l1 = 80, l2 = 20; i = -3.0000, \u03bb = 4.0000',
                 'v = 1, w = 2, l1 = 40, l2 = 10; i = 0.5000, \u03bb = 4.0000'], texts
swatches = [l.get('stroke') for l in root.iter(ns + 'line')]
assert swatches == colours, (swatches, colours)
)",
                            file));
    std::filesystem::remove_all(dir);
}

// Every curve of a long overlay has a colour and line pattern of its own,
// its legend swatch shows the same, and the first twelve stay apart when
// printed in grey (same pattern, then clearly different lightness).
TEST(OverlayTest, TellsEveryCurveApartAlsoInGrey) {
    const auto dir = ScratchDir("overlay-styles");
    const auto file = dir / "overlay.svg";
    std::string lines;
    // v only cycles through 1 to 5, so l1 = 20 + k is what keeps the thirty entries different,
    // from "2 1 21 10" to "1 1 50 10".
    for (int k = 1; k <= 30; ++k)
        lines += std::to_string(k % 5 + 1) + " 1 " + std::to_string(20 + k) + " 10\n";
    const Outcome run =
        RunRender("--overlay " + Quote(file) + " --entries " + Quote(WriteList(dir, lines)));
    ASSERT_EQ(run.status, 0) << run.err;
    // A style is the pair of colour and dash pattern, and solid lines have None for the pattern.
    // Swatches are matched to paths by colour in document order, and their pairs must be distinct
    // too. The grey value is a weighted sum from 0 to 255. Six curves of one pattern, each more
    // than 50 from the next, already span over 250, so one pattern can serve at most six of the
    // first twelve.
    EXPECT_TRUE(PythonCheck(dir, std::string(kSvgTools) + R"(
style = lambda e: (e.get('stroke'), e.get('stroke-dasharray'))
paths = [style(p) for p in root.iter(ns + 'path')]
assert len(paths) == 30 and len(set(paths)) == 30, paths
assert len(set(p[0] for p in paths[:12])) == 12, paths[:12]
swatches = [style(l) for l in root.iter(ns + 'line')]
assert [s[0] for s in swatches] == [p[0] for p in paths], swatches
assert len(set(swatches)) == 30, swatches
def grey(colour):
    r, g, b = (int(colour[k:k + 2], 16) for k in (1, 3, 5))
    return 0.299 * r + 0.587 * g + 0.114 * b
for a in range(12):
    for b in range(a + 1, 12):
        if paths[a][1] == paths[b][1]:
            assert abs(grey(paths[a][0]) - grey(paths[b][0])) > 50, (paths[a], paths[b])
)",
                            file));
    std::filesystem::remove_all(dir);
}

// With --common-scale a curve of half the reach is drawn half as large;
// without it every curve fills its cell.
TEST(WorksheetScaleTest, CommonScaleDrawsSizesThatCompare) {
    const auto dir = ScratchDir("common-scale");
    const auto file = dir / "sheet.svg";
    // Both curves have the same shape, since v, w and l2 / l1 agree; only the reach differs, 100
    // against 50. The ratio of the drawn radii therefore shows the scale alone.
    const auto list = WriteList(dir, "3 1 80 20\n3 1 40 10\n");
    // The script stops once it has the ratio, and each run below appends its own assertion. A cell
    // is a <g> directly under the root, in the order of the list, so sizes[0] belongs to the curve
    // of reach 100.
    const std::string check = std::string(kSvgTools) + R"(
cells = root.findall(ns + 'g')
sizes = []
for cell in cells:
    points = ends(cell.find(ns + 'path'))
    sizes.append(radius(points, centre(points)))
ratio = sizes[1] / sizes[0]
)";
    ASSERT_EQ(RunRender("--sheet " + Quote(file) + " --entries " + Quote(list) + " --common-scale")
                  .status,
              0);
    EXPECT_TRUE(PythonCheck(dir, check + "close(ratio, 0.5, 0.001)\n", file));
    // This run writes over the same file. Each curve is now scaled to its own cell, so the ratio
    // must go from 0.5 to 1.
    ASSERT_EQ(RunRender("--sheet " + Quote(file) + " --entries " + Quote(list)).status, 0);
    EXPECT_TRUE(PythonCheck(dir, check + "close(ratio, 1, 0.001)\n", file));
    std::filesystem::remove_all(dir);
}

TEST(WorksheetPdfTest, PrintsPagesWithATitleCaptionsAndSixCurvesEach) {
    const auto dir = ScratchDir("pdf");
    const auto file = dir / "sheet.pdf";
    // Seven entries at six a page need a second page that holds just the last one. That makes the
    // seventh caption a test of where the page breaks.
    const auto list = WriteList(dir,
                                "3 1 80 20\n3 1 40 20\n-1 1 30 20\n1 2 80 40\n-3 1 80 20\n"
                                "1 5 10 80\n-2 3 50 35\n");
    // The first case passes no --page and so checks the default, A4: 210 x 297 mm at 72 points to
    // 25.4 mm is 595.276 x 841.89. Letter is 8.5 x 11 inches, or 612 x 792.
    const struct {
        const char* page;
        const char* size;
    } cases[] = {{"", "595.276 x 841.89 pts (A4)"}, {" --page Letter", "612 x 792 pts (letter)"}};
    for (const auto& c : cases) {
        const Outcome run = RunRender("--sheet " + Quote(file) + " --entries " + Quote(list) +
                                      " --title 'Lesson 4: rolling wheels'" + c.page);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto info = dir / "info.txt";
        // pdfinfo has to be installed and on the path; the shell's status is nonzero otherwise and
        // the test stops here. The texts sought below include the padding with which pdfinfo lines
        // up its columns.
        ASSERT_EQ(std::system(("pdfinfo " + Quote(file) + " > " + Quote(info)).c_str()), 0);
        const std::string text = ReadFile(info);
        EXPECT_NE(text.find("Pages:           2\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Page size:       ") + c.size), std::string::npos) << text;
        EXPECT_NE(text.find("Title:           Lesson 4: rolling wheels"), std::string::npos);
    }
    const auto words = dir / "text.txt";
    // Both cases wrote to the same file, so the text read here comes from the Letter version. The
    // options -f 2 -l 2 limit the output to the second page, so a caption from the first cannot
    // satisfy the checks.
    ASSERT_EQ(std::system(("pdftotext -f 2 -l 2 " + Quote(file) + " " + Quote(words)).c_str()), 0);
    const std::string second = ReadFile(words);
    // The bytes E2 80 94 are an em dash in UTF-8, and CE BB further down is the letter lambda.
    // Each stands at the end of its literal or before a space, because a hex escape would swallow
    // any hex digit that followed it.
    EXPECT_NE(second.find("Lesson 4: rolling wheels \xE2\x80\x94 page 2 of 2"), std::string::npos)
        << second;
    // The seventh entry is "-2 3 50 35", so i = -2 / 3 = -0.6667 and lambda = 50 / 35 = 1.4286.
    EXPECT_NE(second.find("v = -2, w = 3, l1 = 50, l2 = 35; i = -0.6667, \xCE\xBB = 1.4286"),
              std::string::npos)
        << second;
    std::filesystem::remove_all(dir);
}

TEST(StrokeTest, SetsThePathWidthOfEveryVectorOutput) {
    const auto dir = ScratchDir("stroke");
    const auto list = WriteList(dir, "3 1 80 20\n");
    const std::string file = Quote(dir / "out.svg");
    // All four commands write the same out.svg, so the file has to be read back within each pass,
    // before the next one replaces it.
    for (const std::string& args : {"--path-svg " + file, "--mechanism-svg " + file,
                                    "--overlay " + file + " --entries " + Quote(list),
                                    "--sheet " + file + " --entries " + Quote(list)}) {
        ASSERT_EQ(RunRender(args + " --stroke 2.5").status, 0) << args;
        const std::string svg = ReadFile(dir / "out.svg");
        const std::size_t path = svg.find("<path ");
        ASSERT_NE(path, std::string::npos) << args;
        // Cutting the text at the tag's closing bracket keeps the search to the first path's own
        // attributes. The stroke width of a wheel, a swatch or a frame elsewhere in the file
        // cannot pass for it.
        const std::string element = svg.substr(path, svg.find('>', path) - path);
        EXPECT_NE(element.find("stroke-width=\"2.500\""), std::string::npos) << args;
    }
    // The PNG output takes no --stroke, and the pair is refused as a usage error with status 64
    // instead of the option being ignored.
    EXPECT_EQ(RunRender("--stroke 2 --png " + file).status, 64);
    std::filesystem::remove_all(dir);
}

TEST(DensePathTest, WarnsWhenThePathFillsItsDisc) {
    const auto dir = ScratchDir("dense");
    const Outcome dense = RunRender("--v 1 --w 3000 --path-svg " + Quote(dir / "a.svg"));
    EXPECT_EQ(dense.status, 0);
    EXPECT_NE(dense.err.find("warning: the path is so dense that its strokes fill its disc"),
              std::string::npos)
        << dense.err;
    // A finer stroke leaves room between the turns.
    EXPECT_EQ(RunRender("--v 1 --w 3000 --stroke 0.05 --path-svg " + Quote(dir / "a.svg")).err, "");
    EXPECT_EQ(RunRender("--v 1 --w 50 --path-svg " + Quote(dir / "a.svg")).err, "");
    // Where the manual says it starts: the ink of the turns against the
    // disc's area, so the number of turns grows with the picture.
    const struct {
        const char* args;
        bool dense;
    } edges[] = {{"--v 1 --w 221", false},
                 {"--v 1 --w 222", true},
                 {"--v 1 --w 443 --size 1600x1600", false},
                 {"--v 1 --w 444 --size 1600x1600", true}};
    for (const auto& edge : edges)
        EXPECT_EQ(
            RunRender(std::string(edge.args) + " --path-svg " + Quote(dir / "a.svg")).err.empty(),
            !edge.dense)
            << edge.args;
    const auto list = WriteList(dir, "3 1 80 20\n1 3000 80 20\n");
    const Outcome sheet =
        RunRender("--sheet " + Quote(dir / "s.svg") + " --entries " + Quote(list));
    EXPECT_EQ(sheet.status, 0);
    EXPECT_EQ(sheet.err, "zirkota-render: " + list.string() +
                             ":2: warning: the path is so dense that its strokes fill its disc; "
                             "fewer crank turns until it closes, or a thinner --stroke, show "
                             "the curve\n");
    std::filesystem::remove_all(dir);
}

// The caption measured in the font it names: never wider than the picture,
// and large enough to read on a wide one.
TEST(CaptionTest, FitsThePictureAndScalesWithIt) {
    const auto dir = ScratchDir("caption");
    const auto file = dir / "c.svg";
    // Cairo measures text only through a context, and a context needs a surface. Nothing is drawn,
    // so one pixel is enough.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    // The width column is the picture's width in the units of the font size, and the smallest
    // column is the least font size accepted. 1200x400 and 400x1200 swap the sides to show that
    // the width limits the caption: 16 is required of the first, only 6 of the second.
    const struct {
        const char* size;
        double width, smallest;
    } cases[] = {
        {"64x64", 64, 1}, {"1200x400", 1200, 16}, {"400x1200", 400, 6}, {"800x800", 800, 12}};
    for (const auto& c : cases) {
        ASSERT_EQ(RunRender("--v 1 --w 2 --l2 40 --caption --size " + std::string(c.size) +
                            " --path-svg " + Quote(file))
                      .status,
                  0);
        const std::string svg = ReadFile(file);
        // The one <text> element: its font size and its characters.
        const std::size_t text = svg.find("<text ");
        ASSERT_NE(text, std::string::npos) << c.size;
        // 11 is the length of font-size=" with its quote, so sizeAt points at the first digit. The
        // search starts from the <text> tag, which keeps it off anything earlier in the file.
        const std::size_t sizeAt = svg.find("font-size=\"", text) + 11;
        const double size = std::stod(svg.substr(sizeAt, svg.find('"', sizeAt) - sizeAt));
        const std::size_t from = svg.find('>', text) + 1;
        const std::string caption = svg.substr(from, svg.find("</text>", from) - from);
        // The context has no scaling of its own, so one unit here equals one unit of the SVG and
        // the measured advance can be set against the picture's width.
        cairo_set_font_size(cr, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, caption.c_str(), &extents);
        // The advance must leave a twentieth of the width free: at 64 the caption may take 60.8,
        // at 1200 it may take 1140.
        EXPECT_LE(extents.x_advance, c.width * 0.95) << c.size;
        EXPECT_GE(size, c.smallest) << c.size;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
