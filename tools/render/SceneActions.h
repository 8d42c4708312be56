#pragma once

#include <string>
#include <vector>

#include "form/DragHandles.h"
#include "model/EntryForm.h"
#include "model/Expected.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// One thing a user does to the window, as --actions names it.
struct SceneAction {
    enum class Kind { Go, Stop, Refresh, Tick, Step, Type, Speed, Show, Set, Drag, Undo, Redo };
    Kind kind = Kind::Go;
    int number = 0;                        // Tick: how many; Step: +1 or -1; Speed: 0..20
    EntryField field = EntryField::V;      // Type
    std::string text;                      // Type, Set: the entry's whole new text
    std::vector<form::PicturePoint> path;  // Drag: the press, the moves, the release
    ViewOptions show;                      // Show
};

// The list of --actions: items separated by ';' ("go;tick 5;stop;v abc;go").
// "set l2 23.5" sets an entry as a drag does (the curve follows at once);
// "drag X,Y X,Y ..." presses the pointer at the first point of the picture,
// moves it through the others and lets go at the last; "undo" and "redo".
// The words of an item are separated by one blank; an entry's text is the
// rest of its item as it stands, blanks included, and may be empty.
Expected<std::vector<SceneAction>> ParseSceneActions(const std::string& list);

}  // namespace zirkota
