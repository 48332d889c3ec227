#include "platform/rtl/Abort.h"
