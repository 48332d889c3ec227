/*
 * Builds the JSON document of a load's trip, posts it to the platform and keeps the trip id that
 * comes back. The document is assembled from datasets that live on the TMonitoramentoViagens work
 * and are reopened for its current company and load, so those two values must be set before a
 * send. Outcomes travel through the work's own fields and its integration log, while exceptions
 * are passed on to the caller. The last functions start from the e-document panel instead: they
 * pick the loads that qualify and send them one by one, reporting on the panel.
 */
#include "integrations/U_MonitoramentoTrafegusViagem.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PassosAposEnvio.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "integrations/U_MonitoramentoTrafegus.h"
#include "integrations/U_MonitoramentoTrafegusViagem_SQL.h"
#include "integrations/U_MonitoramentoTrafegus_Chamada.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace integrations {

using JsonTv = nlohmann::ordered_json;
using platform::db::Query;
using platform::db::Sql;

namespace {

const QString kTvFormatoPrevisao = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// One of the trip's datasets, kept on the work under its name.
Query* tvDataset(TMonitoramentoViagens& m, const char* nome, const char* sql) {
    // The work owns the dataset through Qt parenthood, and the SQL is set only on creation. A
    // later call with the same name therefore returns the same object and ignores the SQL passed.
    const QString n = QString::fromLatin1(nome);
    auto* q = m.findChild<Query*>(n, Qt::FindDirectChildrenOnly);
    if (!q) {
        q = new Query(&m);
        q->setObjectName(n);
        q->SetSql(QString::fromUtf8(sql));
    }
    return q;
}

// Closing first makes a reused dataset read the rows of the current load instead of the previous
// one. Opening a name again also resets the cursor for whoever still holds that pointer, so a
// dataset must not be reopened inside its own loop.
Query* tvAbre(TMonitoramentoViagens& m, const char* nome, const char* sql) {
    Query* q = tvDataset(m, nome, sql);
    q->Close();
    q->ParamByName(QStringLiteral("codigo_empresa")).setValue(m.vCodigoEmpresa);
    q->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(m.vSequencialRomaneio);
    q->Open();
    return q;
}

// Also true once the cursor has passed the last row, so the readers below give empty text there
// instead of touching a row that does not exist.
bool tvVazio(Query* q) { return !q->Active() || q->IsEmpty() || q->Eof(); }

std::string tvTexto(Query* q, const char* campo) {
    if (tvVazio(q)) return {};
    return q->FieldByName(QString::fromLatin1(campo)).AsString().toStdString();
}

// An amount as the platform reads it: a point, no trailing zeros (1234,50 is "1234.5").
std::string tvValor(Query* q, const char* campo) {
    // A null amount stays empty text, which keeps it distinct from a real zero.
    if (tvVazio(q)) return {};
    const auto& f = q->FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? std::string() : f.AsDecimal().normalized().toString().toStdString();
}

// A place of the trip from its dataset's columns: the origin carries the city's name, the
// deliveries its IBGE code.
struct CamposLocalTv {
    // The initialisers below fill these by position and all are plain text pointers, so two
    // swapped columns would compile and send wrong data silently.
    const char *descricao, *logradouro, *cep, *numero, *bairro, *cidade, *estado, *latitude, *longitude;
};
constexpr CamposLocalTv kTvOrigem{"nome_fantasia", "endereco", "cep", "numero", "bairro", "cidade", "uf", "refe_latitude", "refe_longitude"};
constexpr CamposLocalTv kTvEntrega{"NOME_FANTASIA", "ENDERECO", "CEP", "NUMERO", "BAIRRO", "CODIGO_MUNICIPIO_IBGE", "ESTADO", "LATITUDE", "LONGITUDE"};

// Reads the current row and never moves the cursor. Without a row every key is still present, with
// empty text.
JsonTv tvLocal(Query* q, const CamposLocalTv& c = kTvEntrega) {
    JsonTv l = JsonTv::object();
    l["vloc_descricao"] = tvTexto(q, c.descricao);
    l["logradouro"] = tvTexto(q, c.logradouro);
    l["complemento"] = "";
    l["cep"] = tvTexto(q, c.cep);
    l["numero"] = tvTexto(q, c.numero);
    l["bairro"] = tvTexto(q, c.bairro);
    l["cida_descricao_ibge"] = tvTexto(q, c.cidade);
    l["sigla_estado"] = tvTexto(q, c.estado);
    l["pais"] = "";
    l["refe_latitude"] = tvTexto(q, c.latitude);
    l["refe_longitude"] = tvTexto(q, c.longitude);
    return l;
}

// The load's authorised CT-e by customer and the notes of each, read once for the whole trip.
struct ConhecimentosTv {
    std::map<std::string, std::vector<std::string>> porCliente;  // customer -> CT-e ids, in order
    std::map<std::string, JsonTv> documento;                      // CT-e id -> its "conhecimentos" entry
};

// Groups the notes by CT-e first, then hands each group to its CT-e, so two queries serve the
// whole trip. Notes with ID_CTE 7, 7 and 9 become a list of two under 7 and a list of one under 9.
ConhecimentosTv tvConhecimentos(TMonitoramentoViagens& m) {
    ConhecimentosTv c;
    Query* notas = tvAbre(m, "Q_NFeConhecimentosTrafegus", Q_NFeConhecimentosTrafegus_SQL);
    std::map<std::string, JsonTv> notasDoCte;
    for (notas->First(); !notas->Eof(); notas->Next()) {
        JsonTv n = JsonTv::object();
        n["vnfi_numero"] = tvTexto(notas, "vnfi_numero");
        n["vnfi_pedido"] = tvTexto(notas, "vnfi_pedido");
        n["vnfi_valor"] = tvValor(notas, "vnfi_valor");
        // The empty array is created only at the first note of a CT-e; later notes find it and are
        // appended.
        auto [it, novo] = notasDoCte.try_emplace(tvTexto(notas, "ID_CTE"), JsonTv::array());
        it->second.push_back(std::move(n));
    }
    Query* ctes = tvAbre(m, "Q_ConhecimentosTrafegus", Q_ConhecimentosTrafegus_SQL);
    for (ctes->First(); !ctes->Eof(); ctes->Next()) {
        const std::string id = tvTexto(ctes, "ID_CTE");
        JsonTv e = JsonTv::object();
        e["vlco_numero"] = tvTexto(ctes, "NUMERO_DOCUMENTO");
        e["vlco_valor"] = tvValor(ctes, "VALOR_PRESTACAO_SERVICO_TOTAL");
        // Each CT-e's notes are taken once, so they are moved rather than copied.
        auto n = notasDoCte.find(id);
        // A CT-e without notes still carries the key, as an empty array.
        e["notas_fiscais"] = n == notasDoCte.end() ? JsonTv::array() : std::move(n->second);
        c.porCliente[tvTexto(ctes, "CODIGO_CLIENTE")].push_back(id);
        // An id already present keeps its first entry, the one that received the notes; a repeated
        // row finds them already moved out and does not overwrite it.
        c.documento.emplace(id, std::move(e));
    }
    return c;
}

// Entries are copied because the same CT-e can appear both under a delivery and under the
// destination. An id without an entry is skipped, so the list may be empty.
JsonTv tvListaConhecimentos(const ConhecimentosTv& c, const std::vector<std::string>& ids) {
    JsonTv lista = JsonTv::array();
    for (const std::string& id : ids)
        if (auto d = c.documento.find(id); d != c.documento.end()) lista.push_back(d->second);
    return lista;
}

// The text carries no time zone. At 23:55:00, 600 seconds give 00:05:00 of the next day.
std::string tvPrevisao(qint64 segundos) { return rtl::Now().addSecs(segundos).toString(kTvFormatoPrevisao).toStdString(); }

// The first value of the key in the answer, depth-first through objects and arrays. Unlike
// getCamposJsonString, an array of texts before the trip id does not hide it: a trip registered
// on the platform whose id is not stored would be registered again by the next send.
QString tvPrimeiroValor(const JsonTv& v, const char* chave) {
    // Members are visited in the order of the answer. An empty or null value does not end the
    // search: {"cod_viagem": "", "x": [{"cod_viagem": 55}]} gives "55".
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == chave && !it->is_structured()) {
                // Text is taken directly because dump would wrap it in quotes; a number such as 55
                // becomes "55".
                const QString t = it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
                if (!t.isEmpty() && !it->is_null()) return t;
            }
            if (it->is_structured())
                if (QString t = tvPrimeiroValor(*it, chave); !t.isEmpty()) return t;
        }
    } else if (v.is_array()) {
        for (const JsonTv& e : v)
            if (QString t = tvPrimeiroValor(e, chave); !t.isEmpty()) return t;
    }
    return {};
}

// The message of a refusal: the array "mensagem", else "error", as JSON text.
QString tvMensagens(const RespostaTrafegus& a) {
    // The presence test below has to come before the indexing, since reading a missing key of a
    // constant JSON object is undefined.
    if (!a.objeto) return {};
    for (const char* membro : {"mensagem", "error"})
        if (a.json.contains(membro)) return QString::fromStdString(a.json[membro].dump());
    return {};
}

}  // namespace

// Without a header row the other datasets are not opened and the document is {"viagem": [{}]}.
QByteArray DocumentoViagemTrafegus(TMonitoramentoViagens& m) {
    Query* cabeca = tvAbre(m, "Q_InserirViagemTrafegus", Q_InserirViagemTrafegus_SQL);
    JsonTv viagem = JsonTv::object();
    if (!tvVazio(cabeca)) {
        Query* veiculos = tvAbre(m, "Q_VeiculoTrafegus", Q_VeiculoTrafegus_SQL);
        Query* motoristas = tvAbre(m, "Q_MotoristaTrafegus", Q_MotoristaTrafegus_SQL);
        Query* origem = tvAbre(m, "Q_OrigemEmpresaTrafegus", Q_OrigemEmpresaTrafegus_SQL);
        Query* destino = tvAbre(m, "Q_ClienteUltimaEntregaTrafegus", Q_ClienteUltimaEntregaTrafegus_SQL);

        viagem["viag_codigo_externo"] = tvTexto(cabeca, "viag_codigo_externo");
        viagem["viag_ttra_codigo"] = tvTexto(cabeca, "viag_ttra_codigo");
        viagem["viag_pgpg_codigo"] = tvTexto(cabeca, "viag_pgpg_codigo");
        viagem["documento_transportador"] = tvTexto(cabeca, "DOCUMENTO_TRANSPORTADOR");
        viagem["viag_valor_carga"] = tvValor(cabeca, "viag_valor_carga");
        JsonTv lista = JsonTv::array();
        // The double braces give an object with one key, {"placa": "..."}; a single pair would
        // give an array of two texts.
        for (veiculos->First(); !veiculos->Eof(); veiculos->Next()) lista.push_back(JsonTv{{"placa", tvTexto(veiculos, "placa")}});
        viagem["veiculos"] = std::move(lista);
        // The list was moved away above, so it is made an array again; otherwise a trip without
        // drivers would send null instead of [].
        lista = JsonTv::array();
        for (motoristas->First(); !motoristas->Eof(); motoristas->Next())
            lista.push_back(JsonTv{{"cpf_moto", tvTexto(motoristas, "cpf_moto")}});
        viagem["motoristas"] = std::move(lista);
        // The forecast counts from the moment the document is built: start in ten minutes, end in
        // 24 hours.
        viagem["viag_previsao_inicio"] = tvPrevisao(600);
        viagem["viag_previsao_fim"] = tvPrevisao(24 * 3600);
        // The load's rows were read when the work was shown.
        viagem["coordenadas"] = tvTexto(m.Q_Romaneio, "polyline_roteirizador");

        viagem["origem"] = tvLocal(origem, kTvOrigem);

        Query* locais = tvAbre(m, "Q_LocalEntregaTrafegus", Q_LocalEntregaTrafegus_SQL);
        // Read before the loop because the same result serves every delivery and the destination.
        const ConhecimentosTv ctes = tvConhecimentos(m);
        lista = JsonTv::array();
        for (locais->First(); !locais->Eof(); locais->Next()) {
            // A delivery whose customer has no CT-e gets no "conhecimentos" key at all. Two
            // deliveries of one customer each carry that customer's full list.
            JsonTv l = tvLocal(locais);
            if (auto c = ctes.porCliente.find(tvTexto(locais, "CODIGO_CLIENTE")); c != ctes.porCliente.end())
                l["conhecimentos"] = tvListaConhecimentos(ctes, c->second);
            lista.push_back(std::move(l));
        }
        viagem["locais"] = std::move(lista);

        JsonTv d = tvLocal(destino);
        Query* cteUltima = tvAbre(m, "Q_ConhecimentoUltimaEntregaTrafegus", Q_ConhecimentoUltimaEntregaTrafegus_SQL);
        // Only the first row counts, so the destination lists at most one CT-e, and the key is
        // absent when the query has no row.
        if (!tvVazio(cteUltima)) d["conhecimentos"] = tvListaConhecimentos(ctes, {tvTexto(cteUltima, "ID_CTE")});
        viagem["destino"] = std::move(d);
    }
    JsonTv documento = JsonTv::object();
    documento["viagem"] = JsonTv::array({std::move(viagem)});
    return QByteArray::fromStdString(documento.dump(2));
}

// True means the exchange came to an end, not that the trip was accepted: a refusal also returns
// true, with vErro set and vMsgRetorno at "Falha". Callers have to read those fields.
bool TTrafegus::InserirViagem(TMonitoramentoViagens& m, const QString& ARecurso) {
    const QString url = InicioTrafegus(m, ARecurso, QStringLiteral("InserirViagem"), QStringLiteral("Enviando Viagem"));
    // A failure while the document is built reaches the send's wrapper as it is.
    const QByteArray corpo = DocumentoViagemTrafegus(m);
    const QString documento = QString::fromUtf8(corpo);
    const QString romaneio = QString::number(m.vSequencialRomaneio);
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + romaneio;
    QString resposta;
    // Declared outside the try so the handler can still read the platform's messages when the
    // status check throws after the answer arrived.
    RespostaTrafegus a;
    try {
        a = EnviaTrafegus(m, "POST", url, corpo, resposta, false);
        TMonitoramentoViagens::verificarStatusHttp(static_cast<int>(a.status));
        const QString viagem = tvPrimeiroValor(a.json, "cod_viagem");
        if (!viagem.isEmpty()) {
            m.vStatusCode = static_cast<int>(a.status);
            // The id is stored on the load before anything reports success, so a failed write ends
            // in the handler and vViagemFaturada is not set.
            Sql(Monitoramento_ViagemTrafegus_SQL, {{"id_viagem_trafegus", viagem}, {"sequencial_romaneio", m.vSequencialRomaneio}}).Exec();
            m.exibirLog(QStringLiteral("Viagem enviado com sucesso!"), kCorVerde);
            m.vMsgRetorno = QStringLiteral("Sucesso");
            m.vViagemFaturada = true;
            m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, static_cast<int>(a.status), romaneio, documento, a.texto, identificador);
            return true;
        }
        // An answer without a trip id counts as a refusal even when its HTTP status passed the
        // check. It is logged with 999 where the success path logs the real status.
        const QString mensagens = tvMensagens(a);
        if (!mensagens.isEmpty()) m.exibirLog(mensagens, kCorVermelho);
        m.vErro = true;
        m.vMsgRetorno = QStringLiteral("Falha");
        m.gravarLogIntegracao(ARecurso, 0, m.vIdApi, 999, romaneio, documento, a.texto, identificador);
        return true;
    } catch (const std::exception& e) {
        // The status comes from the work because the local answer may never have been assigned.
        // This path writes no integration log row itself; it leaves the request's data in the
        // work's fields and rethrows the original exception.
        m.vStatusCode = static_cast<int>(m.StatusUltimaResposta());
        m.vRecurso = QStringLiteral("enviarViagem");
        m.vJsonEnvio = documento;
        m.vIdentificador = identificador;
        m.vMsgRetorno = QStringLiteral("Falha");
        // Without the platform's messages the clerk sees why the send failed.
        QString mensagens = tvMensagens(a);
        if (mensagens.isEmpty()) mensagens = platform::ui::ExceptionMessage(e);
        m.exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + mensagens, kCorVermelho);
        throw;
    }
}

// Sends the qualifying loads in query order, and ends without a panel message when the query gives
// none.
void integrarMonitoramentoViagem(edoc::TPainelEDoc& painel, qint64 empresa) {
    Sql romaneios(Q_RomaneioEnvioMonitoramentoViagem_SQL, {});
    Query& q = romaneios.Open();
    if (q.IsEmpty()) return;
    painel.exibirLog(QStringLiteral("Iniciando Integração"), edoc::clBlack);
    // The integration screen belongs to the panel's window.
    auto* dono = dynamic_cast<platform::ui::Form*>(&painel);
    for (q.First(); !q.Eof(); q.Next()) {
        const QString estado = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString().trimmed();
        // The flag separates a real zero from text that is not a number, for which toInt also
        // returns 0. "P" and "0" qualify; an empty state does not.
        bool zero = false;
        const bool estadoZero = estado.toInt(&zero) == 0 && zero;
        if (q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() != 0 || (estado != QLatin1String("P") && !estadoZero))
            continue;
        const qint64 romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
        painel.exibirLog(QStringLiteral(" "), edoc::clBlack);
        // The try sits inside the loop so that one load's exception is shown in red and the next
        // load is still sent.
        try {
            QString linhas;
            if (EnviaMonitoramentoSemTela(dono, empresa, romaneio, linhas)) {
                painel.exibirLog(QStringLiteral("Envio da Integração Concluída!"), edoc::clGreen);
                painel.exibirLog(linhas, edoc::clGreen);
            } else {
                painel.exibirLog(QStringLiteral("Erro: ") + linhas, edoc::clRed);
            }
        } catch (const std::exception& e) {
            painel.exibirLog(platform::ui::ExceptionMessage(e), edoc::clRed);
        }
    }
}

// Only installs the two hooks; nothing is sent until the panel side calls them. The first takes
// the company from the panel and ignores the query it is given, the second receives the company
// from its caller.
void RegistraMonitoramentoViagemPainel() {
    edoc::GanchosEnvio().EnviarMonitoramentoTrafegus = [](edoc::TF_eDoc_Nativo& p, Query&) {
        integrarMonitoramentoViagem(p, p.empresaAtiva());
    };
    edoc::PassosAposEnvio().IntegrarMonitoramentoViagem = integrarMonitoramentoViagem;
}

}  // namespace integrations
