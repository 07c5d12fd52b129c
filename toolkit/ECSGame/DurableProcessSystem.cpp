#include "toolkit/ECSGame/DurableProcessSystem.h"
