// The freight letter under the document-server panel's own names: the reprint, the emission
// register, the header rule and the entry notes, all run by the report unit both panels share.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_Nativo_Comprovante_SQL.h"
#include "platform/db/Sql.h"

namespace edoc {

using platform::db::Query;
using platform::db::Sql;

void TF_eDoc::reimprimirCartaFrete(bool p_imprimir) { relatorios().reimprimirCartaFrete(p_imprimir); }

void TF_eDoc::registrarEmissaoCartaFrete(long long sequencial_carta_frete) { edoc::registrarEmissaoCartaFrete(sequencial_carta_frete); }

bool TF_eDoc::verificaCabecalhoCartaFrete() {
    platform::db::DataSet* carta = relatorios().ppCartaFrete.DataSet;
    if (!carta || !carta->Active() || carta->IsEmpty()) return false;
    return edoc::verificarCabecalhoCartaFrete(carta->FieldByName(QStringLiteral("EMITENTE_EMPRESA")).AsInteger());
}

void TF_eDoc::exibirCabecalhoCartaFrete() {
    platform::db::DataSet* carta = relatorios().ppCartaFrete.DataSet;
    const bool ciot = carta && carta->Active() && !carta->IsEmpty() &&
                      !carta->FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString().trimmed().isEmpty();
    relatorios().exibirDadosEmitenteCartaFrete(ciot);
}

void TF_eDoc::geraNotaEntradaCartaFrete() { relatorios().geraNotaEntradaCartaFrete(); }

}  // namespace edoc
