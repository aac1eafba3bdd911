#include "editor/backgroundopacity.h"

float& backgroundOpacity()
{
    // One value for the whole process, like the other shared instances; main thread only.
    static float value = 1.0f;
    return value;
}
