#pragma once

class QWidget;

// Brings a window up to date with what was just done to it and paints it, as one frame: the
// posted notifications (the grid's one dataChanged per burst of writes, the views' delayed
// layouts) are delivered, then the whole window is painted at once, so painting is part of
// every figure, and only once.
void settle(QWidget& window);
