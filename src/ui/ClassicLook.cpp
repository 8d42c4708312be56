/*
 * Gives the application a fixed grey look that does not depend on the desktop theme.
 * InstallClassicLook puts in the style and then the palette that ClassicPalette builds. Controls
 * that copy their palette in their constructors start from these colours if they are created
 * afterwards.
 */
#include "ui/ClassicLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace zirkota {

QPalette ClassicPalette() {
    const QColor face{0xD4, 0xD0, 0xC8};       // button face
    const QColor highlight{0xFF, 0xFF, 0xFF};  // button highlight
    const QColor shadow{0x80, 0x80, 0x80};     // button shadow
    const QColor darkShadow{0x40, 0x40, 0x40};
    const QColor grayText{0x80, 0x80, 0x80};
    const QColor black{0x00, 0x00, 0x00};

    QPalette palette;
    // The three groups start out equal, so an inactive window looks like an active one. The
    // disabled overrides below must stay after this loop, or it would overwrite them.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::WindowText, black);
        palette.setColor(group, QPalette::Base, clWhite);
        palette.setColor(group, QPalette::AlternateBase, face);
        palette.setColor(group, QPalette::Text, black);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::ButtonText, black);
        palette.setColor(group, QPalette::BrightText, clWhite);
        palette.setColor(group, QPalette::Light, highlight);
        palette.setColor(group, QPalette::Midlight, face);
        palette.setColor(group, QPalette::Mid, shadow);
        // TBevel paints its two outlines in Light and Dark, so a change to either role also
        // changes that frame.
        palette.setColor(group, QPalette::Dark, shadow);
        palette.setColor(group, QPalette::Shadow, darkShadow);
        palette.setColor(group, QPalette::Highlight, QColor{0x0A, 0x24, 0x6A});
        palette.setColor(group, QPalette::HighlightedText, clWhite);
        palette.setColor(group, QPalette::ToolTipBase, QColor{0xFF, 0xFF, 0xE1});
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::PlaceholderText, grayText);
        palette.setColor(group, QPalette::Link, QColor{0x00, 0x00, 0xFF});
        palette.setColor(group, QPalette::LinkVisited, QColor{0x80, 0x00, 0x80});
    }
    // Disabled controls: grey text, and edits on the button face.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grayText);
    palette.setColor(QPalette::Disabled, QPalette::Text, grayText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grayText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

void InstallClassicLook(QApplication& application) {
    // A null result means the style is not available; the current style then stays and only the
    // palette changes. QApplication takes ownership of the new style.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
    }
    // Changing the style can reset the palette, so the palette is set last.
    application.setPalette(ClassicPalette());
}

QFont WindowFont(int pixelHeight, bool bold, bool italic) {
    QFont font(QStringLiteral("Times New Roman"));
    // A pixel size, unlike a point size, does not vary with the screen's DPI.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace zirkota
