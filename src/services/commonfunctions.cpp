#include "services/commonfunctions.h"

CommonFunctions& CommonFunctions::shared()
{
    static CommonFunctions* const instance = new CommonFunctions; // lives as long as the process
    return *instance;
}
