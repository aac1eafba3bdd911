#pragma once

// The background opacity that the background tool and the editor share while an editor is
// open: the tool's slider writes it, the editor applies it as the background's alpha, and
// leaving the editor puts it back to 1. It is read and written like a variable:
// `backgroundOpacity() = 0.5f`.
[[nodiscard]] float& backgroundOpacity();
