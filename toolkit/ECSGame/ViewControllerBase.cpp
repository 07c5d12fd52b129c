#include "toolkit/ECSGame/ViewControllerBase.h"
