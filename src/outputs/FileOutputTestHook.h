#pragma once

namespace zirkota {

// For tests that interrupt a write: `hook` is called by every write that
// replaces a file, with the temporary file's name, once the contents are
// handed to the temporary and before it is flushed and renamed into place. Null (the default) calls
// nothing.
using BeforeRenameHook = void (*)(const char* temporary);
void SetBeforeRenameHook(BeforeRenameHook hook);

}  // namespace zirkota
