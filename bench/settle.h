#pragma once

// Finishes the frame an action causes, as the event loop does before the user sees it: posted
// events (the grid's notifications), zero-delay timers (the views' delayed layouts) and the
// paint of what they marked dirty, pass after pass until a pass delivers nothing. Nothing is
// painted that Qt did not mark dirty.
void settle();
