/*
 * Holds one parameter map for the whole process, created on first use.
 */
#include "Game/framework/SharedData.h"

SharedData* SharedData::instance()
{
    static SharedData data;
    return &data;
}
