#pragma once
// The X display's errors, kept from ending the game. Xlib's own answer to an error is to
// print it and exit the process: when another program destroys the game's window (a
// window manager that kills instead of asking, a script closing it), every later request
// on that window is refused, and the player would lose what the level had not saved yet.
// With the guard on, a refusal that names a window or drawable that is gone only marks the
// window as lost; the window then closes the way a close does, saving first. Any other
// error goes on to the handler that was there before.
namespace qm {

// Starts the guard, once per process; only the X11 video driver ever calls it.
void guardDisplayErrors();

// True once since the last call when the display refused a request because a window it
// names is gone.
bool takeWindowLost();

}  // namespace qm
