#include "canvas/LayeredPicture.h"

#include <gtest/gtest.h>

#include "AcceptedState.h"
#include "ChangeCover.h"
#include "model/Constructions.h"
#include "model/FrameDrawing.h"
#include "model/ViewOverlay.h"
#include "model/constructions/Curvature.h"
#include "model/constructions/Pole.h"
#include "model/constructions/Velocity.h"

namespace zirkota {
namespace {

// Whether the shown pixels are the picture's, every one of them.
bool ShowsThePicture(const LayeredPicture& layers) {
    const PixelCanvas& shown = layers.Shown();
    const PixelCanvas& picture = layers.Picture();
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.Pixel(x, y) != picture.Pixel(x, y)) return false;
    return true;
}

std::vector<PixelRect> Changes(LayeredPicture& layers) {
    const std::span<const PixelRect> changes = layers.TakeChanges();
    return {changes.begin(), changes.end()};
}

void DrawAFrame(LayeredPicture& layers, double phi) {
    MechanismState state = test_support::AcceptedState(3, 1, 80, 20, phi);
    EraseFrame(state, layers.Picture());
    DrawFrame(state, layers.Picture());
}

TEST(LayeredPicture, AnEmptyLayerShowsThePicturePixelForPixel) {
    LayeredPicture layers;
    DrawAFrame(layers, 0.3);
    EXPECT_FALSE(layers.TakeChanges().empty());
    EXPECT_TRUE(ShowsThePicture(layers));
    DrawAFrame(layers, 0.4);
    layers.TakeChanges();
    EXPECT_TRUE(ShowsThePicture(layers));
}

// The layer shows over the picture, an ellipse as its outline alone, and
// clearing it leaves no trace.
TEST(LayeredPicture, TheLayerShowsOverThePictureAndLeavesNoTrace) {
    LayeredPicture layers;
    DrawAFrame(layers, 0.3);
    Canvas& layer = layers.OverlayCanvas();
    layer.SetPenColor(velocity::kVelocity);
    layer.MoveTo(0, 10);
    layer.LineTo(633, 10);
    layer.SetPenColor(curvature::kOsculating);
    layer.Ellipse(215, 177, 415, 377);  // around the pivot, over the sun wheel
    layers.TakeChanges();
    EXPECT_EQ(layers.Shown().Pixel(300, 10), Rgb(velocity::kVelocity));
    EXPECT_EQ(layers.Shown().Pixel(215, 277), Rgb(curvature::kOsculating));
    // Inside the circle the picture shows: the sun wheel's black outline.
    const int sunLeft = [&] {
        for (int x = 216; x < 315; ++x)
            if (layers.Picture().Pixel(x, 277) == Rgb(PenColor::Black)) return x;
        return -1;
    }();
    ASSERT_GT(sunLeft, 216);
    EXPECT_EQ(layers.Shown().Pixel(sunLeft, 277), Rgb(PenColor::Black));

    layers.ClearOverlay();
    EXPECT_FALSE(layers.TakeChanges().empty());
    EXPECT_TRUE(ShowsThePicture(layers));
}

// A construction drawn again in a colour whose two low bits match the old
// one's (the bits the picture's codes keep) is a change; the same drawing
// again is none.
TEST(LayeredPicture, ChangesOfTheLayerAreExactForEveryColour) {
    struct Redraw {
        PenColor before, after;
        bool changed;
    };
    const Redraw redraws[] = {
        {velocity::kVelocity, pole::kFixedCentrode, true},
        {pole::kPole, curvature::kOsculating, true},
        {velocity::kAcceleration, velocity::kAcceleration, false},
        {curvature::kInflectionCircle, curvature::kInflectionCircle, false},
    };
    for (const Redraw& redraw : redraws) {
        SCOPED_TRACE(static_cast<int>(redraw.after));
        LayeredPicture layers;
        DrawAFrame(layers, 0.3);
        const auto drawLayer = [&](PenColor color) {
            layers.ClearOverlay();
            Canvas& layer = layers.OverlayCanvas();
            layer.SetPenColor(color);
            layer.MoveTo(40, 20);
            layer.LineTo(41, 20);
            layer.Ellipse(215, 177, 415, 377);
        };
        drawLayer(redraw.before);
        layers.TakeChanges();
        const std::vector<std::uint32_t> before = Image(layers.Shown());
        drawLayer(redraw.after);
        const std::span<const PixelRect> changes = layers.TakeChanges();
        EXPECT_EQ(layers.Shown().Pixel(40, 20), Rgb(redraw.after));
        if (redraw.changed) {
            ASSERT_FALSE(changes.empty());
            ExpectChangesCover(layers.Shown(), before, changes);
        } else {
            EXPECT_TRUE(changes.empty());
        }
    }
}

// Whole runs with every construction: after each frame the shown pixels are
// the layer composed over the picture afresh, and the changes reported cover
// every shown pixel that differs from the last frame.
TEST(LayeredPicture, ShownPixelsFollowEveryFrameOfARunWithTheConstructions) {
    ViewOptions all;
    for (ViewOption option : kAllViewOptions) all.Set(option, true);
    LayeredPicture layers;
    PixelCanvas layer;  // the same constructions, for the fresh composition
    layer.SetOutlineOnly(true);
    PixelCanvas fresh;
    std::vector<std::uint32_t> before = Image(layers.Shown());
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        const double phi = 0.105 * frame;
        MechanismState state = test_support::AcceptedState(3, 1, 80, 20, phi);
        EraseFrame(state, layers.Picture());
        DrawFrame(state, layers.Picture());
        // Now and then a frame without constructions, and one unchanged.
        const ViewOptions shown = frame % 7 == 3 ? ViewOptions{} : all;
        if (frame % 11 != 5) {
            layers.ClearOverlay();
            layer.Clear();
            DrawViewOverlay(state, phi, shown, layers.OverlayCanvas());
            DrawViewOverlay(state, phi, shown, layer);
        }
        ExpectChangesCover(layers.Shown(), before, layers.TakeChanges());
        fresh.Compose(layers.Picture(), layer, {0, 0, fresh.Width(), fresh.Height()});
        ASSERT_EQ(Image(layers.Shown()), Image(fresh));
        EXPECT_TRUE(layers.TakeChanges().empty());
        before = Image(layers.Shown());
    }
}

// The fixed centrode's colour lies on a still layer of its own. Whatever the
// order of the calls (before, between and after other colours, twice, with
// white drawn over it, with a colour under and over it), the shown pixels are
// those of all the calls drawn in order onto one layer, frame after frame as
// the other calls move and the still ones stay or move.
TEST(LayeredPicture, TheStillColourShowsAsIfDrawnInOrderOnOneLayer) {
    const PenColor kStill = *StillConstructionColor();
    struct Order {
        const char* name;
        std::vector<PenColor> pens;  // an ellipse and a line in each, in turn
    };
    const Order orders[] = {
        {"still alone", {kStill}},
        {"under and over",
         {curvature::kOsculating, curvature::kInflectionCircle, kStill, pole::kPole,
          velocity::kVelocity}},
        {"still first", {kStill, pole::kPole, velocity::kAcceleration}},
        {"still last", {curvature::kOsculating, pole::kPole, kStill}},
        {"still twice", {kStill, pole::kPole, kStill}},
        {"a colour under and over", {pole::kPole, kStill, pole::kPole}},
        {"white over it", {kStill, PenColor::White, pole::kPole}},
        {"five colours under",
         {PenColor::Red, PenColor::Blue, curvature::kOsculating, curvature::kInflectionCircle,
          velocity::kVelocity, kStill}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        LayeredPicture layers;
        PixelCanvas layer;
        layer.SetOutlineOnly(true);
        PixelCanvas fresh;
        for (int frame = 0; frame < 12; ++frame) {
            SCOPED_TRACE(frame);
            DrawAFrame(layers, 0.2 * frame);
            layers.ClearOverlay();
            layer.Clear();
            for (Canvas* canvas : {&layers.OverlayCanvas(), static_cast<Canvas*>(&layer)}) {
                for (std::size_t k = 0; k < order.pens.size(); ++k) {
                    // The still colour moves only from frame 6 on; the others move always.
                    const bool still = order.pens[k] == kStill;
                    const int shift = still ? (frame < 6 ? 0 : 9 * frame) : 13 * frame;
                    const int at = 40 + 60 * static_cast<int>(k) + shift;
                    canvas->SetPenColor(order.pens[k]);
                    canvas->Ellipse(at, at / 2, at + 300, at / 2 + 240);
                    canvas->MoveTo(0, at);
                    canvas->LineTo(633, 553 - at);
                }
            }
            const std::vector<std::uint32_t> before = Image(layers.Shown());
            ExpectChangesCover(layers.Shown(), before, layers.TakeChanges());
            fresh.Compose(layers.Picture(), layer, {0, 0, fresh.Width(), fresh.Height()});
            ASSERT_EQ(Image(layers.Shown()), Image(fresh));
        }
    }
}

// The layer keeps its calls since it was last cleared, for a front-end that
// draws the constructions again at another resolution; clearing the layer or
// the whole picture forgets them.
TEST(LayeredPicture, KeepsTheLayersCallsSinceItWasCleared) {
    LayeredPicture layers;
    Canvas& layer = layers.OverlayCanvas();
    layer.SetPenColor(pole::kPole);
    layer.MoveTo(10, 20);
    layer.LineTo(300, 20);
    layer.Ellipse(215, 177, 415, 377);
    layers.TakeChanges();
    EXPECT_EQ(layers.Shown().Pixel(100, 20), Rgb(pole::kPole));
    EXPECT_EQ(layers.Shown().Pixel(215, 277), Rgb(pole::kPole));
    using K = CanvasCall::Kind;
    const std::vector<CanvasCall> drawn = {{K::Pen, pole::kPole},
                                           {K::MoveTo, PenColor::Black, 10, 20},
                                           {K::LineTo, PenColor::Black, 300, 20},
                                           {K::Ellipse, PenColor::Black, 215, 177, 415, 377}};
    EXPECT_EQ(layers.OverlayCalls(), drawn);

    layers.ClearOverlay();
    EXPECT_TRUE(layers.OverlayCalls().empty());
    layers.TakeChanges();
    EXPECT_EQ(layers.Shown().Pixel(100, 20), Rgb(PenColor::White));

    layer.MoveTo(10, 20);
    layer.LineTo(300, 20);
    layers.Clear();
    EXPECT_TRUE(layers.OverlayCalls().empty());
}

// Moving frames on pictures whose rows do and do not split the 16-pixel
// chunks, with erasing, clipped shapes and a Clear: each take covers exactly
// what differs, and an unchanged picture reports nothing.
TEST(LayeredPicture, TakeChangesCoversEveryPixelThatDiffersSinceTheLastTake) {
    const std::pair<int, int> sizes[] = {{633, 553}, {37, 21}, {5, 40}, {64, 16}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(width);
        LayeredPicture layers(width, height);
        PixelCanvas& canvas = layers.Picture();
        EXPECT_TRUE(layers.TakeChanges().empty());
        std::vector<std::uint32_t> before = Image(layers.Shown());
        for (int frame = 0; frame < 40; ++frame) {
            canvas.SetPenColor(PenColor::White);
            canvas.Ellipse(-10, -10, width + 10, height + 10);  // the erase
            const int x = (frame * 37) % (width + 20) - 10;
            const int y = (frame * 23) % (height + 20) - 10;
            canvas.SetPenColor(frame % 3 == 0 ? PenColor::Red : PenColor::Blue);
            canvas.Ellipse(x, y, x + 25, y + 17);
            canvas.SetPenColor(PenColor::Black);
            canvas.MoveTo(0, 0);
            canvas.LineTo(x, y + 5);
            canvas.LineTo(width / 2, height - 1);  // the same line every frame
            if (frame == 25) canvas.Clear();
            ExpectChangesCover(layers.Shown(), before, layers.TakeChanges());
            EXPECT_TRUE(layers.TakeChanges().empty());
            before = Image(layers.Shown());
        }
    }
}

TEST(LayeredPicture, TakeChangesReportsOnlyPixelsThatDifferInCellsOfSixteen) {
    LayeredPicture layers(96, 40);
    PixelCanvas& canvas = layers.Picture();
    canvas.MoveTo(20, 20);
    canvas.LineTo(21, 20);  // one pixel: its cell of 16 columns and band of 16 rows
    EXPECT_EQ(Changes(layers), (std::vector<PixelRect>{{16, 16, 16, 16}}));

    // Erased and drawn again: the same pixels as at the last take.
    canvas.SetPenColor(PenColor::White);
    canvas.Ellipse(0, 0, 96, 40);
    canvas.SetPenColor(PenColor::Black);
    canvas.MoveTo(20, 20);
    canvas.LineTo(21, 20);
    EXPECT_TRUE(layers.TakeChanges().empty());

    // Changes one cell apart share a rectangle, two cells apart do not; the
    // last band is as high as the rows left.
    canvas.MoveTo(0, 35);
    canvas.LineTo(1, 35);
    canvas.MoveTo(33, 35);
    canvas.LineTo(34, 35);
    canvas.MoveTo(95, 39);
    canvas.LineTo(96, 39);
    EXPECT_EQ(Changes(layers), (std::vector<PixelRect>{{0, 32, 48, 8}, {80, 32, 16, 8}}));

    canvas.Clear();
    EXPECT_EQ(Changes(layers),
              (std::vector<PixelRect>{{16, 16, 16, 16}, {0, 32, 48, 8}, {80, 32, 16, 8}}));
}

TEST(LayeredPicture, TakeChangesMergesTheRestOfABandIntoItsLastRectangle) {
    LayeredPicture layers(640, 16);
    PixelCanvas& canvas = layers.Picture();
    for (int x = 0; x < 640; x += 64) {  // ten changes three cells apart in one band
        canvas.MoveTo(x, 3);
        canvas.LineTo(x + 1, 3);
    }
    EXPECT_EQ(Changes(layers),
              (std::vector<PixelRect>{
                  {0, 0, 16, 16}, {64, 0, 16, 16}, {128, 0, 16, 16}, {192, 0, 400, 16}}));
}

TEST(LayeredPicture, TakeChangesStaysExactForAColourMadeUpByACast) {
    LayeredPicture layers(32, 16);
    PixelCanvas& canvas = layers.Picture();
    canvas.SetPenColor(PenColor::Red);
    canvas.MoveTo(3, 3);
    canvas.LineTo(4, 3);
    layers.TakeChanges();
    // No pen colour, yet it shares with red the two lowest bits of blue and
    // red, which a comparison of the common colours alone could look at.
    canvas.SetPenColor(static_cast<PenColor>(0xFF0202));
    canvas.MoveTo(3, 3);
    canvas.LineTo(4, 3);
    EXPECT_EQ(Changes(layers), (std::vector<PixelRect>{{0, 0, 16, 16}}));
}

}  // namespace
}  // namespace zirkota
