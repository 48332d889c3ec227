#pragma once
// What the e-document panels hand the coupon clients: the coupon record and the connection kind
// (declared with the panels' other records).
#include "edoc/U_eDocTipos.h"
