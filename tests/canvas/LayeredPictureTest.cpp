#include "canvas/LayeredPicture.h"

#include <gtest/gtest.h>

#include "AcceptedState.h"
#include "canvas/RecordingOverlay.h"
#include "model/FrameDrawing.h"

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
    layer.SetPenColor(PenColor::Velocity);
    layer.MoveTo(0, 10);
    layer.LineTo(633, 10);
    layer.SetPenColor(PenColor::Curvature);
    layer.Ellipse(215, 177, 415, 377);  // around the pivot, over the sun wheel
    layers.TakeChanges();
    EXPECT_EQ(layers.Shown().Pixel(300, 10), Rgb(PenColor::Velocity));
    EXPECT_EQ(layers.Shown().Pixel(215, 277), Rgb(PenColor::Curvature));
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

// In front of the layer, the recording passes every call on and keeps the
// calls since the layer was last cleared.
TEST(LayeredPicture, ARecordingOverlayKeepsTheLayersCallsSinceItWasCleared) {
    LayeredPicture layers;
    RecordingOverlay overlay(layers);
    Canvas& layer = overlay.OverlayCanvas();
    layer.SetPenColor(PenColor::Pole);
    layer.MoveTo(10, 20);
    layer.LineTo(300, 20);
    layer.Ellipse(215, 177, 415, 377);
    layers.TakeChanges();
    EXPECT_EQ(layers.Shown().Pixel(100, 20), Rgb(PenColor::Pole));
    EXPECT_EQ(layers.Shown().Pixel(215, 277), Rgb(PenColor::Pole));
    using K = CanvasCall::Kind;
    const std::vector<CanvasCall> drawn = {{K::Pen, PenColor::Pole},
                                           {K::MoveTo, PenColor::Black, 10, 20},
                                           {K::LineTo, PenColor::Black, 300, 20},
                                           {K::Ellipse, PenColor::Black, 215, 177, 415, 377}};
    EXPECT_EQ(overlay.Calls(), drawn);

    overlay.ClearOverlay();
    EXPECT_TRUE(overlay.Calls().empty());
    layers.TakeChanges();
    EXPECT_EQ(layers.Shown().Pixel(100, 20), Rgb(PenColor::White));
}

}  // namespace
}  // namespace zirkota
