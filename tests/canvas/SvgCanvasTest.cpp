/*
 * Compares the SVG text produced by the canvas with exact expected strings, after cutting away the
 * fixed wrapper so that only the drawn elements remain. The cases cover the empty document, the
 * geometry of ellipses, and the way consecutive lines are gathered into polylines. A last test
 * hands a whole document to an external XML parser, which checks the structure that string
 * comparison could miss.
 */
#include "canvas/SvgCanvas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

namespace zirkota {
namespace {

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The drawing elements of the document, one per line, in document order.
std::string Body(const std::string& doc) {
    const std::string open = "shape-rendering=\"crispEdges\">\n";
    const auto begin = doc.find(open);
    const auto end = doc.rfind("</g>");
    // The marker cannot be mistaken for an empty drawing, which yields an empty string.
    if (begin == std::string::npos || end == std::string::npos) return "?";
    return doc.substr(begin + open.size(), end - begin - open.size());
}

TEST(SvgCanvasTest, EmptyDocumentIsAWhiteAreaThatClipsItsDrawing) {
    const std::string doc = SvgCanvas(633, 553).Document();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(doc.rfind("<?xml version=\"1.0\"", 0), 0u);
    EXPECT_NE(doc.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"633\" "
                       "height=\"553\" viewBox=\"0 0 633 553\">"),
              std::string::npos);
    EXPECT_NE(doc.find("<rect x=\"0\" y=\"0\" width=\"633\" height=\"553\" fill=\"#ffffff\"/>\n"
                       "<svg x=\"0\" y=\"0\" width=\"633\" height=\"553\" overflow=\"hidden\">\n"
                       "<g stroke-width=\"1\""),
              std::string::npos);
    EXPECT_EQ(Body(doc), "");
    // The three closing tags with their newlines take 5 + 7 + 7 = 19 characters.
    EXPECT_EQ(doc.substr(doc.size() - 19), "</g>\n</svg>\n</svg>\n");
}

TEST(SvgCanvasTest, EllipsesStrokeTheOutermostCoveredPixels) {
    // A stroke of width 1 is centred on its path, so each radius is half of the box size less one.
    // Columns 42 to 588 give (546 - 1) / 2 = 272.5 around centre 315. Reversed corners give the
    // same figure, a box only 2 wide becomes a plain rectangle in the pen colour, and one of zero
    // width draws nothing.
    const struct {
        PenColor pen;
        std::int32_t x1, y1, x2, y2;
        const char* element;
    } cases[] = {
        {PenColor::White, 42, 4, 588, 550,
         "<ellipse cx=\"315\" cy=\"277\" rx=\"272.5\" ry=\"272.5\" fill=\"#ffffff\" "
         "stroke=\"#ffffff\"/>\n"},
        {PenColor::Black, 422, 384, 208, 170,
         "<ellipse cx=\"315\" cy=\"277\" rx=\"106.5\" ry=\"106.5\" fill=\"#ffffff\" "
         "stroke=\"#000000\"/>\n"},
        {PenColor::Red, 564, 241, 493, 313,
         "<ellipse cx=\"528.5\" cy=\"277\" rx=\"35\" ry=\"35.5\" fill=\"#ffffff\" "
         "stroke=\"#ff0000\"/>\n"},
        {PenColor::Blue, -9, 5, -3, 8,
         "<ellipse cx=\"-6\" cy=\"6.5\" rx=\"2.5\" ry=\"1\" fill=\"#ffffff\" "
         "stroke=\"#0000ff\"/>\n"},
        {PenColor::Red, 10, 20, 12, 30,
         "<rect x=\"10\" y=\"20\" width=\"2\" height=\"10\" fill=\"#ff0000\"/>\n"},
        {PenColor::Red, 10, 20, 10, 30, ""},
    };
    for (const auto& c : cases) {
        SvgCanvas canvas;
        canvas.SetPenColor(c.pen);
        canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Body(canvas.Document()), c.element);
    }
}

// Points are shifted by half a unit to pixel centres, so (1, 2) appears as 1.5,2.5. A run that is
// broken by a colour change or an ellipse resumes from the last point reached, which is why
// 5.5,4.5 and 5.5,9.5 each occur twice.
TEST(SvgCanvasTest, EachRunOfLinesIsOnePolylineInDrawingOrder) {
    SvgCanvas canvas;
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.SetPenColor(PenColor::Black);  // unchanged colour: the run goes on
    canvas.LineTo(5, 4);
    canvas.SetPenColor(PenColor::Blue);  // a new colour starts a new run
    canvas.LineTo(5, 9);
    canvas.Ellipse(0, 0, 4, 4);  // paints over the run so far
    // The lowest 32-bit value plus one half must print in full as -2147483647.5, without rounding
    // or an exponent.
    canvas.LineTo(-1, std::numeric_limits<std::int32_t>::min());
    canvas.MoveTo(7, 7);
    canvas.MoveTo(8, 8);  // a move alone draws nothing
    EXPECT_EQ(Body(canvas.Document()),
              "<polyline points=\"1.5,2.5 3.5,4.5 5.5,4.5\" fill=\"none\" stroke=\"#000000\"/>\n"
              "<polyline points=\"5.5,4.5 5.5,9.5\" fill=\"none\" stroke=\"#0000ff\"/>\n"
              "<ellipse cx=\"2\" cy=\"2\" rx=\"1.5\" ry=\"1.5\" fill=\"#ffffff\" "
              "stroke=\"#0000ff\"/>\n"
              "<polyline points=\"5.5,9.5 -0.5,-2147483647.5\" fill=\"none\" "
              "stroke=\"#0000ff\"/>\n");
    // A run still open when the document is taken is part of it.
    canvas.LineTo(9, 8);
    // Three polylines were finished earlier and the line from (8, 8) to (9, 8) adds the fourth, so
    // taking a document does not stop further drawing.
    EXPECT_EQ(Count(canvas.Document(), "<polyline"), 4);
}

TEST(SvgCanvasTest, DocumentOfAFrameIsWellFormedXml) {
    SvgCanvas canvas;
    canvas.SetPenColor(PenColor::White);
    canvas.Ellipse(42, 4, 588, 550);
    canvas.SetPenColor(PenColor::Black);
    canvas.Ellipse(422, 384, 208, 170);
    canvas.MoveTo(315, 277);
    canvas.LineTo(422, 277);
    canvas.SetPenColor(PenColor::Blue);
    // The points run from (500, 277) to (519, -84), leaving the top of the area, and all join one
    // blue polyline. With the black line before it that makes the two polylines counted below.
    for (int k = 0; k < 20; ++k) canvas.LineTo(500 + k, 277 - k * k);

    char path[] = "/tmp/zirkota-svg-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the unique file name is needed, since the stream below opens the file again by path.
    close(fd);
    std::ofstream(path) << canvas.Document();
    // The parser reports names with their namespace, hence the prefix n. A wrong root or count
    // exits with 3, and a parse error also gives a nonzero status, as does a machine without
    // python3.
    const std::string command =
        std::string(
            "python3 -c \"import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1])"
            ".getroot(); n = '{http://www.w3.org/2000/svg}'; "
            "sys.exit(0 if r.tag == n + 'svg' and len(r.findall('.//' + n + 'ellipse')) == 2 "
            "and len(r.findall('.//' + n + 'polyline')) == 2 else 3)\" ") +
        path;
    const int status = std::system(command.c_str());
    // The file is removed before the status is checked, so a failed check leaves nothing behind.
    std::remove(path);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zirkota
