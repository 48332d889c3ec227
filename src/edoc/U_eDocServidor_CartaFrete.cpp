// The freight letter under the document-server panel's own names: the reprint, the emission
// register, the header rule and the entry notes, all run by the report unit both panels share.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_Nativo_Comprovante_SQL.h"
#include "edoc/U_eDocServidor_CartaFrete_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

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

void TF_eDoc::geraNotaEntradaCartaFrete() {
    RelatoriosNativo& r = relatorios();
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    const auto gera = [&db](long long id_cte) {
        platform::db::NaTransacaoDoChamador(db, [&] { Sql(GerarNotaEntradaCartaFrete_SQL, {{"id_cte", id_cte}}).Exec(); });
    };
    // 1. First prints always; 2. reprints only while the letter has no entry note.
    QList<long long> ctes;
    if (r.Q_CartaFrete.Active())
        for (r.Q_CartaFrete.First(); !r.Q_CartaFrete.Eof(); r.Q_CartaFrete.Next()) ctes << r.Q_CartaFrete.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    if (r.Q_CartaFreteImpressa.Active()) {
        Query& q = r.Q_CartaFreteImpressa;
        for (q.First(); !q.Eof(); q.Next())
            if (Sql(NotaEntradaDaCartaFreteServidor_SQL, {{"sequencial_carta_frete", q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsInteger()}})
                    .Open()
                    .IsEmpty())
                ctes << q.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    }
    for (long long id : ctes) gera(id);
}

}  // namespace edoc
