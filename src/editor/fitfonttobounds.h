#pragma once

class Label;

// Sets the label's font to the largest size between 1 and 500 points at which its text fits
// its bounds (a halving search whose steps move one point past the midpoint). An empty text
// or an empty bounds leaves the font as it is, and so does a text that fits at no size.
void fitFontToBounds(Label& label);
