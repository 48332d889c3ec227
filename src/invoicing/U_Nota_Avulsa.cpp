#include "invoicing/U_Nota_Avulsa.h"

namespace invoicing {

TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

}  // namespace invoicing
