// The third-generation save's payable titles: the document's instalments written as new titles
// of the species the user may use, numbered by their place among the grid's titles in due-date
// order, and the supplier's advances the clerk took, linked to the note.
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Grava_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_GravaTitulos_SQL.h"

namespace purchase {

using platform::db::Sql;
using rtl::Decimal;

// The query tries the entry category's species first, then the company's default. Its last
// fallback is 0, so the caller gets back a species this user may use.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::especieTituloGravacao() {
    const QVariant especie = Sql(Q_EspecieTituloV3_SQL, {{"USUARIO", velmo::RetornaUsuario()},
                                                         {"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada()},
                                                         {"CODIGO_EMPRESA", CodigoEmpresa}})
                                 .Value();
    // An empty or non-numeric answer also converts to 0 and is refused the same way as a species
    // the user may not use.
    if (especie.toLongLong() == 0)
        recusaGravacao(QString::fromUtf8("Espécie de Título não permitida para o usuário! Verifique!"), platform::ui::MsgDlgType::mtError);
    return especie;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaTitulos(qint64 nota) {
    if (RxMTitulos->IsEmpty()) return;
    const std::vector<TituloGravacao> titulos = titulosGravacao();
    confereFornecedoresTitulos(titulos);
    const QVariant empresaLocal =
        Sql(Q_ParametroCobranca_SQL, {{"USUARIO", velmo::RetornaUsuario()}, {"CODIGO_EMPRESA", CodigoEmpresa}}).Value();
    QVariant especie;
    // The header has no increment because the two branches move by different steps: an advance by
    // one, a run of instalments by its length. With titles A, A, advance, A, B the runs written
    // are [0,2), [3,4) and [4,5).
    for (size_t i = 0; i < titulos.size();) {
        const TituloGravacao& x = titulos[i];
        if (x.adiantamento) {
            // The cost split and the approval are the advance's own title's.
            const Decimal pago = Decimal::fromString(Sql(Q_VinculaAdiantamentoNotaV3_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                                                                          {"SEQUENCIAL_TITULO", x.sequencialTitulo},
                                                                                          {"APROVADO", x.aprovado ? 1 : 0}})
                                                         .Text());
            // The total compared here already includes the advance just linked. A note of 100.00
            // accepts a paid total of 100.00 and refuses 100.01.
            if (pago.isZero() && nValotTotalNF.isZero())
                throw rtl::Exception(nNF + QString::fromUtf8("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
            if (nValotTotalNF < pago)
                throw rtl::Exception(
                    nNF + QString::fromUtf8("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
            ++i;
            continue;
        }
        // Looked up at the first new title and kept for the later runs, so a note that has
        // advances alone does not need a species the user may use.
        if (!especie.isValid()) especie = especieTituloGravacao();
        // The title at i meets the condition itself, so fim ends at least one past i and the outer
        // loop moves forward.
        size_t fim = i;
        while (fim < titulos.size() && !titulos[fim].adiantamento && titulos[fim].fornecedor == x.fornecedor) ++fim;
        gravaParcelasTitulos(nota, empresaLocal, titulos, i, fim, especie, true);
        i = fim;
    }
}

}  // namespace purchase
