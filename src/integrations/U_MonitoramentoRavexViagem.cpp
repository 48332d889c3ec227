// The billed trip on Ravex: the trip, its deliveries (one per order), its authorised notes and
// their items, each sent once (what has an id is skipped), and its cancellation.
#include "frame/U_VELMO.h"
#include "integrations/U_MonitoramentoRavex.h"
#include "integrations/U_MonitoramentoRavexFrame.h"
#include "integrations/U_MonitoramentoRavex_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"

namespace integrations {

using namespace ravex;
using platform::db::Query;
using platform::db::Sql;

namespace {


// These records go to Falha with the reply and the body that was sent; they hold the operation's
// name, a pending title, the text shown before the error and its suffix. The last field chooses
// how the failure ends: FalsoComErro for the trip lookup, the trip send and the delivery, Falso
// for the note, its items and the cancel.
const FalhaRavex kVfLocalizaViagem{QStringLiteral("localizarViagemFaturadaIdentificador"), QStringLiteral("Localiza Viagem Faturada Pendente"),
                                   QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - "), kSufixoVerifique, FimFalha::FalsoComErro};
const FalhaRavex kVfViagem{QStringLiteral("enviarViagemFaturada"), QStringLiteral("Envio de Viagem Faturada Pendente"),
                           QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - "), kSufixoVerique, FimFalha::FalsoComErro};
const FalhaRavex kVfEntrega{QStringLiteral("enviarEntrega"), QStringLiteral("Envio de Entrega Pendente"),
                            QStringLiteral("Atenção! Falha no Envio de Entrega - "), kSufixoVerique, FimFalha::FalsoComErro};
const FalhaRavex kVfNota{QStringLiteral("enviarNotasFiscais"), QStringLiteral("Envio de Notas Fiscais Pendente"),
                         QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - "), kSufixoVerique, FimFalha::Falso};
const FalhaRavex kVfItemNota{QStringLiteral("enviarItensNotasFiscais"), QStringLiteral("Envio de Itens da Nota Fiscal Pendente"),
                             QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - "), kSufixoVerique, FimFalha::Falso};
const FalhaRavex kVfCancela{QStringLiteral("enviarViagemFaturada"), QStringLiteral("Envio de Viagem Faturada Pendente"),
                            QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - "), kSufixoVerique, FimFalha::Falso};

// The address is taken by const reference, so the replaced text exists only in the return value
// and callers must assign it. Addresses with several ids are built by chaining one call per
// marker. fromLatin1 is enough because the markers used here are plain ASCII.
QString vfMarcador(const QString& url, const char* marcador, const QString& valor) {
    return TMonitoramentoViagens::SubstituiMarcador(url, QString::fromLatin1(marcador), valor);
}

}  // namespace

// Asks for the trip by its identificador, appended as the last segment of the address. The answer
// goes to the log and, when found, sets vStatusCode to 200; it does not decide whether the trip is
// sent. EnviaViagem decides that from the stored id_monitoramento. Q_ViagemFaturada must be open
// on its row before the call.
bool TRavex::localizarViagemFaturadaIdentificador(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString identificador = Campo(Q_ViagemFaturada, "identificador");
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("localizarViagemFaturadaIdentificador"),
                                            QStringLiteral("Localizando Viagem Faturada")) +
                        Segmento(identificador);
    const Resposta r = Envia(m, "GET", url, "{}");
    // Two kinds of failure are kept apart here and in most senders: respondeu false means no
    // usable answer and goes through Falha, while ok false means Ravex answered with something
    // other than success.
    if (!r.respondeu) return Falha(m, kVfLocalizaViagem, r, QStringLiteral("{}"));
    if (r.ok) {
        m.vStatusCode = 200;
        m.exibirLog(QStringLiteral("Viagem Faturada encontrada"), kCorVerde);
    } else {
        // Not found is the normal case for a trip not sent yet, so vErro stays untouched and the
        // method still returns true; otherwise EnviaViagem would stop before the first send.
        m.exibirLog(QStringLiteral("Viagem Faturada não encontrada"), kCorDestaque);
    }
    Log(m, ARecurso, r, identificador, QStringLiteral("{}"), QStringLiteral("Localiza Viagem Faturada"));
    return true;
}

// Builds the trip from the current row of Q_ViagemFaturada, posts it and, when accepted, stores
// the returned id on the load. A refusal also returns true but sets vErro, so a caller has to
// check both the result and vErro before it goes on to the deliveries.
bool TRavex::enviarViagemFaturada(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarViagemFaturada"), QStringLiteral("Enviando Viagem Faturada"));
    Query* v = Q_ViagemFaturada;
    const QDateTime agora = velmo::RetornaDataServidor();
    Json j = Json::object();
    j["identificador"] = Texto(Campo(v, "identificador"));
    // Start and end come from one reading of the clock, so they lie exactly one calendar day
    // apart: a trip sent on 10 March at 08:00 gets an estimated end of 11 March at 08:00.
    j["estimativaInicio"] = Texto(DataIsoRavex(agora));
    j["estimativaFim"] = Texto(DataIsoRavex(agora.addDays(1)));
    j["temperaturaMinima"] = Texto(Campo(v, "temperaturaMinima"));
    j["temperaturaMaxima"] = Texto(Campo(v, "temperaturaMaxima"));
    j["produto"] = "";
    j["observacoes"] = "";
    j["tipo"] = Texto(Campo(v, "tipo"));
    j["pesoBrutoTotal"] = Numero(v, "pesoBrutoTotal");
    j["pesoLiquidoTotal"] = Numero(v, "pesoLiquidoTotal");
    j["valor"] = Numero(v, "valor");
    j["numeroOrdemCarregamento"] = "";
    j["kmEstimado"] = Texto(Campo(v, "kmEstimado"));
    j["quantidadeCaixas"] = Texto(Campo(v, "quantidadeCaixas"));
    j["possuiOrdemEspecial"] = false;
    j["divisaoEmpresarial"] = Texto(Campo(v, "divisaoEmpresarial"));
    j["computarIndicador"] = true;
    // In these two loops the dataset column and the JSON key share one spelling, so a single name
    // serves both. embarcadorId and projetoId are written apart because their columns are called
    // Id_Embarcador_Ravex and projetoID.
    for (const char* c : {"origemId", "destinoId", "tabelaFreteId", "motoristaId"}) j[c] = Texto(Campo(v, c));
    j["embarcadorId"] = Texto(Campo(v, "Id_Embarcador_Ravex"));
    for (const char* c : {"unidadeId", "cooperativaId", "transportadoraId", "veiculoId", "viagemPlanejadaId"}) j[c] = Texto(Campo(v, c));
    j["projetoId"] = Texto(Campo(v, "projetoID"));
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.respondeu) return Falha(m, kVfViagem, r, QString::fromUtf8(corpo));
    if (r.ok) {
        m.vStatusCode = 200;
        // The id is stored at once, before the deliveries start. If a later step fails, the next
        // run finds the id on the load and does not post the trip a second time.
        Grava(Ravex_GravaViagem_SQL, r.data(), m.vSequencialRomaneio);
        m.exibirLog(QStringLiteral("Viagem Faturada enviada com sucesso"), kCorVerde);
    } else {
        m.exibirLog(r.texto, kCorVermelho);
        m.vErro = true;
    }
    Log(m, ARecurso, r, QString(), QString::fromUtf8(corpo), QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído"));
    return true;
}

// Looks for the delivery by the trip's id and the customer's reference point. As with the trip
// lookup, the outcome feeds the log and vStatusCode alone, and the method returns true whether the
// delivery was found or not. The choice to send rests on id_entrega_monitoramento in EnviaViagem.
bool TRavex::localizarEntrega(TMonitoramentoViagens& m, const QString& ARecurso) {
    QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("localizarEntrega"), QString());
    url = vfMarcador(url, ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "id_monitoramento"));
    url = vfMarcador(url, ":id_integracao_ravex_pedido", Campo(Q_Entregas, "pontoReferenciaID"));
    // A transport failure has no handling here: it ends the operation.
    const RespostaRest a = m.ExecutaRest("GET", url, "{}");
    // This call goes through ExecutaRest and not Envia, so the Resposta that Log expects is filled
    // by hand. ok needs both signs of success: a status of 200 whose body says success false
    // counts as not found.
    Resposta r;
    r.status = a.status;
    r.texto = a.texto();
    r.respondeu = true;
    r.ok = r.status == 200 &&
           TMonitoramentoViagens::getCamposJsonString(r.texto, QStringLiteral("success")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (r.ok) {
        m.vStatusCode = 200;
        m.exibirLog(QStringLiteral("Entrega encontrada"), kCorVerde);
    } else {
        m.exibirLog(QStringLiteral("Entrega não encontrada"), kCorDestaque);
    }
    Log(m, ARecurso, r, Campo(Q_ViagemFaturada, "identificador"), QStringLiteral("{}"), QStringLiteral("Localiza Entrega"));
    return true;
}

// Posts the delivery of the current row of Q_Entregas under the trip's id. That id is read from
// Q_ViagemFaturada, so the dataset must have been read again after the trip was sent; a row read
// earlier still holds "0", which would end up in the address.
bool TRavex::enviarEntrega(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = vfMarcador(m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarEntrega"), QString()),
                                   ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "id_monitoramento"));
    Query* e = Q_Entregas;
    Json j = Json::object();
    j["sequencia"] = Campo(e, "Sequencia").toInt();
    j["quantidadeEstimadaNotasFiscais"] = Campo(e, "quantidadeEstimadaNotasFiscais").toInt();
    j["latitude"] = Numero(e, "latitude");
    j["longitude"] = Numero(e, "Longitude");
    j["dataEstimadaInicioEntrega"] = nullptr;
    j["dataEstimadaFimEntrega"] = nullptr;
    j["pesoBruto"] = Numero(e, "PESO_BRUTO");
    j["pesoLiquido"] = Numero(e, "PESO_LIQUIDO");
    j["cubagem"] = 0;
    j["tipoCliente"] = Texto(Campo(e, "tipoCliente"));
    j["cidade"] = Texto(Campo(e, "CIDADE"));
    j["bairro"] = Texto(Campo(e, "BAIRRO"));
    j["pontoReferenciaId"] = Texto(Campo(e, "pontoReferenciaID"));
    j["agendamentoDataHora"] = nullptr;
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.respondeu) return Falha(m, kVfEntrega, r, QString::fromUtf8(corpo));
    if (r.ok) {
        m.vStatusCode = 200;
        // The key is vSequencialPedido and not a field of the row, so EnviaViagem must set it for
        // the current order before calling; a value left from another order would put this id on
        // that order.
        Grava(Ravex_GravaEntrega_SQL, r.data(), m.vSequencialPedido);
        m.exibirLog(QStringLiteral("Entrega enviada com sucesso"), kCorVerde);
    } else {
        m.exibirLog(r.texto, kCorVermelho);
        // vErro is what stops the run after a refusal, since the method returns true: EnviaViagem
        // sends no further delivery once it is set and does not reach the notes.
        m.vErro = true;
    }
    Log(m, ARecurso, r, QString::number(m.vSequencialPedido), QString::fromUtf8(corpo), QStringLiteral("Confirmação de Envio de Entrega Concluído"));
    return true;
}

// Posts the note of the current row, stores its id and then sends its items in the same call. It
// treats a refusal like a missing answer: whatever is not ok goes through Falha, so no item is
// sent under a note that Ravex did not accept.
bool TRavex::enviarNotasFiscais(TMonitoramentoViagens& m, const QString& ARecurso) {
    Query* n = Q_NotasFiscais;
    QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarNotasFiscais"), QString());
    url = vfMarcador(url, ":id_viagem_monitoramento", Campo(n, "id_viagem_monitoramento"));
    // The note goes under its own order's delivery.
    url = vfMarcador(url, ":id_entrega_monitoramento", Campo(n, "id_entrega_monitoramento"));
    Json j = Json::object();
    j["sequencia"] = Campo(n, "Sequencia").toInt();
    j["numero"] = Texto(Campo(n, "numero"));
    j["serie"] = Texto(Campo(n, "serie"));
    // Some columns are not spelled like the JSON key they fill: tipoOcorrencia feeds tipoOperacao
    // here and remetendeId feeds remetenteId below. The column names must stay equal to the
    // aliases in Q_NotasFiscais_Ravex_SQL.
    j["tipoOperacao"] = Texto(Campo(n, "tipoOcorrencia"));
    j["estimativaInicio"] = nullptr;
    j["estimativaFim"] = nullptr;
    j["pesoBruto"] = Numero(n, "pesoBruto");
    j["pesoLiquido"] = Numero(n, "pesoLiquido");
    j["cubagem"] = 0;
    j["valor"] = Numero(n, "valor");
    j["quantidadeCaixas"] = Numero(n, "quantidadeCaixas");
    j["observacoes"] = nullptr;
    j["numeroOrdem"] = nullptr;
    j["ordemEspecial"] = false;
    // The number is the field to test, as the query leaves it null when the note has no authorised
    // CT-e, while valorCte is turned into 0 and would look filled. Without a CT-e the three keys
    // are left out of the body altogether.
    if (!Nulo(n, "numeroCte")) {
        j["numeroCte"] = Texto(Campo(n, "numeroCte"));
        j["dataEmissaoCte"] = Data(n, "dataEmissaoCte");
        j["valorCte"] = Numero(n, "valorCte");
    }
    j["remetenteId"] = Texto(Campo(n, "remetendeId"));
    j["quantidadeEstimadaItens"] = Numero(n, "quantidadeEstimadaItens");
    j["gerenteId"] = 0;
    j["supervisorId"] = 0;
    j["vendedorId"] = 0;
    j["numeroPedido"] = Texto(Campo(n, "numeroPedido"));
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.ok) return Falha(m, kVfNota, r, QString::fromUtf8(corpo));
    m.vStatusCode = 200;
    Grava(Ravex_GravaNota_SQL, r.data(), m.vSequencialNota);
    m.exibirLog(QStringLiteral("Nota Fiscal enviada com sucesso"), kCorVerde);
    Log(m, ARecurso, r, QString::number(m.vSequencialNota), QString::fromUtf8(corpo), QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído"));
    // Its items go under the id just given; the trip's datasets are not read again for it.
    idNotaEnviada_ = r.data();
    // The items are read for this note, load and company. The same dataset is reused for the next
    // note, so its rows are valid only until the next Abre.
    Abre(Q_ItensNotasFiscais,
         {{"sequencial_nota", m.vSequencialNota}, {"sequencial_romaneio", m.vSequencialRomaneio}, {"codigo_empresa", m.vCodigoEmpresa}});
    m.exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), kCorPreto);
    for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
        const QString item = Campo(Q_ItensNotasFiscais, "id_item_nota");
        if (Nulo(Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
            m.vSequencialItemNota = item.toLongLong();
            m.exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, kCorPreto);
            // A false ends this note's items but not the send: the note itself already has its
            // stored id, so the method still returns true. Items left without an id are picked up
            // on a later run by the pending check in EnviaViagem.
            if (!enviarItensNotasFiscais(m, QStringLiteral("enviarItensNotasFiscais"))) break;
        } else {
            m.exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"), kCorDestaque);
        }
    }
    return true;
}

// Posts the current row of Q_ItensNotasFiscais. It has two callers, enviarNotasFiscais for a note
// just accepted and EnviaViagem for a note sent on an earlier run, and both must set
// vSequencialItemNota first, as the returned id is stored under that key. A refusal leaves vErro
// alone, so the item stays pending without stopping the others.
bool TRavex::enviarItensNotasFiscais(TMonitoramentoViagens& m, const QString& ARecurso) {
    Query* n = Q_NotasFiscais;
    Query* i = Q_ItensNotasFiscais;
    QString url = m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("enviarItensNotasFiscais"), QString());
    url = vfMarcador(url, ":id_viagem_monitoramento", Campo(n, "id_viagem_monitoramento"));
    url = vfMarcador(url, ":id_entrega_monitoramento", Campo(n, "id_entrega_monitoramento"));
    // The note's row was read before the note was sent, so for a new note its id is still null and
    // the one kept in idNotaEnviada_ is used. If Ravex has just answered 555, the items go under
    // 555. A note sent on an earlier run has the id in its row, and what idNotaEnviada_ holds from
    // another note does not matter.
    url = vfMarcador(url, ":id_integracao_monitoramento_nota", Nulo(n, "id_monitoramento_nota") ? idNotaEnviada_ : Campo(n, "id_monitoramento_nota"));
    Json j = Json::object();
    j["sequencia"] = Campo(i, "Sequencia").toInt();
    j["referenciaItem"] = Texto(Campo(i, "referenciaItem"));
    j["descricaoItem"] = Texto(Campo(i, "descricaoItem"));
    j["unidade"] = Texto(Campo(i, "unidade"));
    for (const char* c : {"valorUnitario", "quantidade", "pesoBruto", "pesoLiquido"}) j[c] = Numero(i, c);
    j["prioridade"] = Campo(i, "prioridade").toInt();
    j["validoAte"] = nullptr;
    j["dataFabricacao"] = nullptr;
    j["produtoId"] = Texto(Campo(i, "produtoId"));
    const QByteArray corpo = Corpo(j);
    const Resposta r = Envia(m, "POST", url, corpo);
    if (!r.respondeu) return Falha(m, kVfItemNota, r, QString::fromUtf8(corpo));
    if (r.ok) {
        m.vStatusCode = 200;
        Grava(Ravex_GravaItemNota_SQL, r.data(), m.vSequencialItemNota);
        m.exibirLog(QStringLiteral("Itens da Nota Fiscal enviado com sucesso..."), kCorVerde);
    } else {
        // A refused item is shown; the note's next item goes on.
        m.exibirLog(r.texto, kCorVermelho);
    }
    Log(m, ARecurso, r, QString::number(m.vSequencialItemNota), QString::fromUtf8(corpo), QStringLiteral("Envio Itens da Nota Fiscal Concluído"));
    return true;
}

// Sends in the order trip, deliveries, notes with their items, because the address of each level
// needs the ids given to the level above. Since ids are stored as they arrive, a run that stopped
// halfway can be started again and goes on with what has none. vCodigoEmpresa and
// vSequencialRomaneio must be set before the call.
void TRavex::EnviaViagem(TMonitoramentoViagens& m) {
    Abre(Q_ViagemFaturada, {{"codigo_empresa", m.vCodigoEmpresa}, {"sequencial_romaneio", m.vSequencialRomaneio}});
    if (Q_ViagemFaturada->IsEmpty()) {
        m.exibirLog(QStringLiteral("Atenção, romaneio %1 não é uma viagem faturada (cancelado, em transbordo ou com devolução).")
                        .arg(m.vSequencialRomaneio),
                    kCorVermelho);
        return;
    }
    if (!localizarViagemFaturadaIdentificador(m, QStringLiteral("localizarViagemFaturadaIdentificador"))) return;
    // "0" stands for no id: the query turns both null and an empty text into it, so a null test
    // here would not find an unsent trip. This also covers a cancelled trip, whose id was emptied.
    if (Campo(Q_ViagemFaturada, "id_monitoramento") == QLatin1String("0")) {
        if (!enviarViagemFaturada(m, QStringLiteral("enviarViagemFaturada"))) return;
    } else {
        m.exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), kCorDestaque);
    }
    // A refused trip gets here with a true result, so without this test the deliveries would be
    // posted under a trip that has no id.
    if (m.vErro) return;
    // The datasets are read again because the trip's id was stored after Q_ViagemFaturada had been
    // opened, and the delivery addresses need it.
    openQuerys(m, QStringLiteral("MonitoramentoRavex"));
    Query* e = Q_Entregas;
    for (e->First(); !e->Eof(); e->Next()) {
        m.vSequencialPedido = Campo(e, "sequencial_pedido").toLongLong();
        const QString pedido = QString::number(m.vSequencialPedido);
        m.exibirLog(QStringLiteral("Localizando Entrega: ") + pedido, kCorPreto);
        if (!localizarEntrega(m, QStringLiteral("localizarEntrega"))) return;
        m.exibirLog(QStringLiteral("Enviando Entrega"), kCorPreto);
        // The id must be missing and no earlier delivery may have been refused. With three orders
        // and a refusal on the second, the third is still looked up but not posted.
        if (Nulo(e, "id_entrega_monitoramento") && !m.vErro) {
            m.exibirLog(QStringLiteral("Entrega do pedido: ") + pedido, kCorPreto);
            if (!enviarEntrega(m, QStringLiteral("enviarEntregas"))) return;
        } else {
            m.exibirLog(m.vSequencialPedido == 0 ? QStringLiteral("Entrega já está integrado com Ravex")
                                                 : QStringLiteral("Entrega do pedido: ") + pedido + QStringLiteral(" já está integrado com Ravex"),
                        kCorDestaque);
        }
    }
    if (m.vErro) return;
    // Second reading, for the same reason one level down: the note rows carry
    // id_entrega_monitoramento, which the loop above has just stored on the orders.
    openQuerys(m, QStringLiteral("MonitoramentoRavex"));
    m.exibirLog(QStringLiteral("Enviando Notas Fiscais"), kCorPreto);
    Query* n = Q_NotasFiscais;
    for (n->First(); !n->Eof(); n->Next()) {
        const QString doc = QStringLiteral("Nota Fiscal Documento: ") + Campo(n, "numero") + QStringLiteral(" Série: ") + Campo(n, "serie");
        m.vSequencialNota = Campo(n, "sequencial_nota_saida").toLongLong();
        if (Nulo(n, "id_monitoramento_nota")) {
            m.exibirLog(doc, kCorPreto);
            if (!enviarNotasFiscais(m, QStringLiteral("enviarNotasFiscais"))) return;
            // enviarNotasFiscais has already gone through this note's items, so the check for
            // pending items below is left to notes that had an id before this run.
            continue;
        }
        m.exibirLog(doc + QStringLiteral(" já está integrado com Ravex"), kCorDestaque);
        Abre(Q_ItensNotasFiscais,
             {{"sequencial_nota", m.vSequencialNota}, {"sequencial_romaneio", m.vSequencialRomaneio}, {"codigo_empresa", m.vCodigoEmpresa}});
        m.exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), kCorPreto);
        for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
            const QString item = Campo(Q_ItensNotasFiscais, "id_item_nota");
            if (Nulo(Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
                m.vSequencialItemNota = item.toLongLong();
                m.exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, kCorPreto);
                // A false result here ends the whole send, whereas the loop in enviarNotasFiscais
                // only leaves the note's items.
                if (!enviarItensNotasFiscais(m, QStringLiteral("enviarItensNotasFiscais"))) return;
            } else {
                m.exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"), kCorDestaque);
            }
        }
    }
    m.exibirLog(QStringLiteral("Notas Fiscal Concluída"), kCorVerde);
}

// Opens the trip's dataset itself to get the id for the address, so it can run without
// EnviaViagem. The stored ids are cleared only after Ravex has accepted the cancel; on the other
// paths they stay, and the cancel can be asked for again.
bool TRavex::cancelarViagemFaturada(TMonitoramentoViagens& m, const QString& ARecurso) {
    QString url =
        m.RecursoPlataforma(m.vIdApi, ARecurso, QStringLiteral("cancelarViagemFaturada"), QStringLiteral("Cancelando Viagem Faturada"));
    Abre(Q_ViagemFaturada, {{"codigo_empresa", m.vCodigoEmpresa}, {"sequencial_romaneio", m.vSequencialRomaneio}});
    url = vfMarcador(url, ":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "id_monitoramento"));
    const QByteArray corpo = Corpo(Json{{"motivoId", 20020}});
    const Resposta r = Envia(m, "PUT", url, corpo);
    if (!r.respondeu) return Falha(m, kVfCancela, r, QString::fromUtf8(corpo));
    if (!r.ok) {
        // An answer that says success false is a refusal by Ravex: its text is shown and the
        // method returns true. Another answer that is not ok, such as an error page without that
        // field, is handled as a failure through Falha.
        if (TMonitoramentoViagens::getCamposJsonString(r.texto, QStringLiteral("success")).compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            m.exibirLog(r.texto, kCorVermelho);
        else
            return Falha(m, kVfCancela, r, QString::fromUtf8(corpo));
        return true;
    }
    m.vStatusCode = 200;
    // A later send makes the trip again from scratch: every id of it goes, all or none.
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        // A null QString takes the id off the load. Q_ViagemFaturada_Ravex_SQL reads null and
        // empty alike as '0', which is the value EnviaViagem takes as not sent.
        Grava(Ravex_GravaViagem_SQL, QString(), m.vSequencialRomaneio);
        Sql(Ravex_LimpaEntregas_SQL, {{"sequencial_romaneio", m.vSequencialRomaneio}}).Exec();
        Sql(Ravex_LimpaNotas_SQL, {{"sequencial_romaneio", m.vSequencialRomaneio}}).Exec();
        Sql(Ravex_LimpaItensNotas_SQL, {{"sequencial_romaneio", m.vSequencialRomaneio}}).Exec();
        Log(m, ARecurso, r, QString(), QString::fromUtf8(corpo), QStringLiteral("Cancelamento Viagem Faturada Concluído"));
    });
    // Shown after the transaction has ended, so an exception while clearing the ids leaves no
    // success message behind.
    m.exibirLog(QStringLiteral("Viagem Faturada cancelada com sucesso"), kCorVerde);
    return true;
}

// The result is dropped here; what happened is left in m, through its log and vStatusCode.
void TRavex::CancelaViagem(TMonitoramentoViagens& m) { cancelarViagemFaturada(m, QStringLiteral("cancelarViagemFaturada")); }

}  // namespace integrations
