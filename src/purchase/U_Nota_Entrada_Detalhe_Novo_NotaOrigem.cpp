// The origin note of a complementary note, picked among the earlier notes of the note's partner.
#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

// The search is narrowed to the note's company and partner, and the chosen key is read again
// through NotaOrigem_SQL to fill the number, the series and the partner of the header.
void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick(QObject*) {
    if (!SetActiveControl(dbNFOrigem)) return;
    // The partner edit's field tells a customer's note from a supplier's.
    const bool cliente = DBEdit1->DataField.compare(QLatin1String("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) != 0;
    const QVariant parceiro = Campo(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR").Value();
    const QVariant escolha = velmo::PesquisaPalavras5(cliente ? PesquisaNotaOrigemCliente_SQL : PesquisaNotaOrigemFornecedor_SQL,
                                                      {{"empresa", Campo("CODIGO_EMPRESA").Value()}, {"parceiro", parceiro}}, 5, 1, 1);
    // Nothing has been written yet at this point. The header enters edit mode only after the
    // origin row was found, so a null or empty choice leaves the note as it was.
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    platform::db::Sql leitura(NotaOrigem_SQL, {{"nota", escolha}});
    auto& o = leitura.Open();
    if (o.IsEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("NOTA_COMPLEMENTO").SetValue(o.FieldByName(QStringLiteral("NOTA_ENTRADA")).Value());
    Campo("SERIE_COMPLEMENTO").SetValue(o.FieldByName(QStringLiteral("SERIE")).Value());
    if (cliente) Campo("CODIGO_CLIENTE").SetValue(o.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    else Campo("CODIGO_FORNECEDOR").SetValue(o.FieldByName(QStringLiteral("FORNECEDOR")).Value());
    DBEdit1->refresh();
    // The partner was set through its field and not typed, so the exit handler is called by hand
    // after the edit is redrawn.
    DBEdit1Exit(b_NF_Origem);
}

}  // namespace purchase
