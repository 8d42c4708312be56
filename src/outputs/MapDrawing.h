#pragma once

#include <string>
#include <utility>
#include <vector>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

// What the family map draws, in picture pixels with y down, all in black on
// white so that it prints in grey: an SVG document or a PDF page implements
// it.
class MapDrawing {
  public:
    using Points = std::vector<std::pair<Extended, Extended>>;
    enum class Fill { kWhite, kGrey, kHatched };
    struct Pen {
        double width;
        const char* dash = nullptr;  // "9 4": on and off lengths
    };

    virtual ~MapDrawing() = default;
    // A polygon filled, without an outline.
    virtual void Area(const Points& points, Fill fill) = 0;
    // A polyline, or a polygon's outline when `closed`.
    virtual void Lines(const Points& points, const Pen& pen, bool closed = false) = 0;
    // A filled black disc, or a ring filled white.
    virtual void Dot(Extended x, Extended y, Extended radius, bool filled, double width) = 0;
    // Text with its baseline at y and its start, middle or end at x.
    virtual void Label(const std::string& text, Extended x, Extended y, int size,
                       const char* anchor) = 0;
};

// The drawing as an SVG document of width by height pixels.
class SvgMapDrawing final : public MapDrawing {
  public:
    SvgMapDrawing(int width, int height);
    void Area(const Points& points, Fill fill) override;
    void Lines(const Points& points, const Pen& pen, bool closed) override;
    void Dot(Extended x, Extended y, Extended radius, bool filled, double width) override;
    void Label(const std::string& text, Extended x, Extended y, int size,
               const char* anchor) override;
    std::string Document() const;

  private:
    std::string body_;
};

// The drawing as a PDF page's content in picture pixels (the page's matrix
// turns them the right way up), its text in the standard PDF fonts.
class PdfMapDrawing final : public MapDrawing {
  public:
    void Area(const Points& points, Fill fill) override;
    void Lines(const Points& points, const Pen& pen, bool closed) override;
    void Dot(Extended x, Extended y, Extended radius, bool filled, double width) override;
    void Label(const std::string& text, Extended x, Extended y, int size,
               const char* anchor) override;
    const std::string& Content() const { return content_; }

  private:
    std::string content_;
};

}  // namespace zirkota
