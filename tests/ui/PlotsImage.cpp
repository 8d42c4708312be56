// The plots as the window should show them, drawn in one go by the window's
// painter drawing into a PNG, for the screen tests to compare with:
//   PlotsImage V W L1 L2 DEGREES|none OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "outputs/CrankAngle.h"
#include "outputs/KinematicsPlots.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"
#include "ui/PainterPlotDrawing.h"
#include "ui/PlotsPicture.h"

using namespace zirkota;

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: PlotsImage V W L1 L2 DEGREES|none OUT.png\n");
        return 2;
    }
    try {
        TextEntries texts(argv[1], argv[2], argv[3], argv[4], nullptr);
        const AcceptedState applied = ApplyEntryTexts(texts);
        KinematicsPlotsOptions options;
        const std::string degrees = argv[5];
        const std::optional<CrankAngle> angle = ParseCrankAngle(degrees);
        if (!applied.accepted || (degrees != "none" && !angle)) {
            std::fprintf(stderr, "PlotsImage: entries or angle refused\n");
            return 2;
        }
        options.cursor = angle.has_value();
        if (angle) options.angle = *angle;
        QImage image(PlotsPicture::kWidth, PlotsPicture::kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(PlotsPicture(applied.state).ToImage());
        PainterPlotDrawing drawing(&painter);
        if (!DrawKinematicsPlots(applied.state, options, drawing)) return 1;
        painter.end();
        return image.save(QString::fromLocal8Bit(argv[6]), "PNG") ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "PlotsImage: %s\n", error.what());
        return 1;
    }
}
