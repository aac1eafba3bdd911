#pragma once

// How a label lines up its text. Natural follows the interface's layout direction.
enum class TextAlignment { Left, Center, Right, Justified, Natural };
