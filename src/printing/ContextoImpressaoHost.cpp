#include "printing/ContextoImpressaoHost.h"

#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"

namespace printing {

void* PreparaContextoImpressao(const std::vector<long long>& chaves) {
    using invoicing::F_Nota_Faturada;
    if (!F_Nota_Faturada.Assigned()) F_Nota_Faturada = platform::ui::Form::Create<invoicing::TF_Nota_Faturada>(nullptr);
    F_Nota_Faturada->clausula_in.clear();
    velmo::LimpaClausulaIn(0);
    for (long long chave : chaves) velmo::InsereClausulaIn(0, chave);
    return &F_Nota_Faturada;
}

}  // namespace printing
