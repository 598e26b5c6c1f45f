#include "LibSxkit/GameClock.h"
