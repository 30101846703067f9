#pragma once

#include "random_action_choices.h"

#include <QString>

// Texts a person may type or paste, drawn at random: mostly ones the window takes, in any
// spelling of an integer, with refused and odd ones among them.

// A row or column count: mostly a small one so that steps stay quick, now and then 0 or 255,
// one out of range or no integer at all.
QString countText(Choices& choose);
// k for a matrix of `rows` rows: mostly 0 to just beyond the last row, sometimes at the ends
// of what the window takes, out of range or no integer.
QString rowNumberText(Choices& choose, int rows);
// A cell: mostly a small integer, sometimes one near the 32-bit limits (so that column sums
// overflow), any 32-bit value, or no integer at all.
QString cellText(Choices& choose);

// Whether a person can type the text key by key: no tab or other control character.
bool typeable(const QString& text);
