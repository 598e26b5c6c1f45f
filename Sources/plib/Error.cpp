#include "plib/System.h"
