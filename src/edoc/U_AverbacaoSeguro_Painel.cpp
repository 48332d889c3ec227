// The endorsement step after a CT-e send, resolve or cancellation and the CT-e tag checks before
// a send, shared by the in-process and the document-server panels.
#include "edoc/U_AverbacaoSeguro_Painel.h"
#include "platform/db/DataSet.h"

#include <QDate>
#include <QTime>

#include "edoc/U_AverbacaoSeguro_Painel_SQL.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {


// A block of the manifest rows, committed by itself.
void gravaManifesto(const char* sql, const platform::db::Params& params) {
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")),
                                                 [&] { Sql(sql, params).Exec(); });
}

// The moment of the answer as "dd/MM/yyyy HH:mm:ss"; empty without a date (the server's then).
// The service writes its date either way round.
QString momentoAverbacao(const TXMLAverbacao& r) {
    const QString data = r.DataAverbacao.trimmed();
    if (data.isEmpty()) return {};
    QDate d = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(data, QStringLiteral("yyyy-MM-dd"));
    const QString hora = r.HoraAverbacao.trimmed();
    const QTime t = hora.isEmpty() ? QTime(0, 0) : QTime::fromString(hora, QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid())
        throw rtl::Exception(QStringLiteral("A averbação do seguro do CTe %1 veio com data ou hora inválida: %2 %3.").arg(r.NumDoc, data, hora));
    return d.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

bool ufValida(const QString& uf) {
    if (uf.isEmpty()) return true;
    static const QString kUFs = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    const qsizetype i = kUFs.indexOf(uf.toUpper());
    return i >= 0 && i % 2 == 0;
}

bool validarTagsCTe(TPainelEDoc& painel, const QString& numero, long long id_cte) {
    bool ok = true;
    const QString inicio = QStringLiteral("ERRO TAG CTe ") + numero;
    const auto falha = [&](const QString& texto) {
        // The faults of one CT-e form a block.
        if (ok) painel.exibirLog(QString(), clRed);
        ok = false;
        painel.exibirLog(inicio + texto, clRed);
    };
    // 1. and 2.
    Sql veiculosSql(Q_TagsCTeVeiculos_SQL, {{QStringLiteral("id_cte"), id_cte}});
    Query& veiculos = veiculosSql.Open();
    if (veiculos.IsEmpty())
        painel.exibirLog(QStringLiteral("ERRO CTE: ") + numero + QStringLiteral(". É necessário informar um veículo."), clBlack);
    for (veiculos.First(); !veiculos.Eof(); veiculos.Next()) {
        const QString placa = platform::db::TextoCampo(veiculos, "placa_334");
        if (platform::db::TextoCampo(veiculos, "capKG_336").size() > 6)
            falha(QStringLiteral(".O campo Capacidade (KG) do Veículo ") + placa + QStringLiteral(" ultrapassou 6 caracteres."));
        if (!ufValida(platform::db::TextoCampo(veiculos, "uf_342")))
            falha(QStringLiteral(".O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
        if (!ufValida(platform::db::TextoCampo(veiculos, "UF_349")))
            falha(QStringLiteral(".O campo UF do Proprietário do Veículo ") + placa + QStringLiteral(" está incorreto."));
    }
    // 3.
    Sql tagsSql(Q_TagsCTeICMS_SQL, {{QStringLiteral("id_cte"), id_cte}});
    Query& tags = tagsSql.Open();
    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    const auto vazio = [&](const char* c) { return platform::db::TextoCampo(tags, c).isEmpty(); };
    const auto presente = [&](const char* c) { return !tags.FieldByName(QString::fromLatin1(c)).IsNull(); };
    if (!tags.IsEmpty()) {
        if (presente("cst_609")) {
            if (vazio("vBC_610")) falha(base);
            if (vazio("pICMS_611")) falha(aliquota);
            if (vazio("vICMS_612")) falha(valor);
        }
        if (presente("cst_613")) {
            if (vazio("pRedBC_614") || platform::db::TextoCampo(tags, "pRedBC_614") == QLatin1String("0.00"))
                falha(QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
            if (vazio("vBC_615")) falha(base);
            if (vazio("pICMS_616")) falha(aliquota);
            if (vazio("vICMS_617")) falha(valor);
        }
        if (presente("cst_619")) {
            if (vazio("vBCSTRet_620")) falha(base);
            if (vazio("vICMSSTRet_621")) falha(valor);
            if (vazio("pICMSSTRet_622")) falha(aliquota);
        }
    }
    return ok;
}

void gravarRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, long long id_cte) {
    // 1.
    const bool sucesso = r.tipoRetorno == TTipoRetorno::trAverbado || r.tipoRetorno == TTipoRetorno::trTeste;
    // 2.
    if (!sucesso) {
        Sql(SetarAverbacaoPendente_SQL, {{QStringLiteral("id_cte"), id_cte}}).Exec();
        return;
    }
    // 5.
    const QString momento = momentoAverbacao(r);
    const platform::db::Params params{{QStringLiteral("id_cte"), id_cte},
                                      {QStringLiteral("xml"), r.XML},
                                      {QStringLiteral("numero"), r.ProtocoloAverbacao},
                                      {QStringLiteral("momento"), momento}};
    const platform::db::Params manifesto{{QStringLiteral("id_cte"), id_cte}, {QStringLiteral("numero"), r.ProtocoloAverbacao}};
    if (!cancelamento) {
        // 3.
        Sql(SetarAverbacaoAverbada_SQL, params).Exec();
        Sql(SetarAverbacaoViagem_SQL, manifesto).Exec();
        Sql seguros(Q_MDFeSeguroSemAverbacao_SQL, manifesto);
        Query& q = seguros.Open();
        if (!q.IsEmpty())
            gravaManifesto(Q_insereAverbacao_SQL, {{QStringLiteral("id_mdfe_seguro"), q.FieldByName(QStringLiteral("ID_MDFE_SEGURO")).Value()},
                                                   {QStringLiteral("numero"), r.ProtocoloAverbacao}});
    } else {
        // 4.
        Sql(SetarAverbacaoCancelada_SQL, params).Exec();
        Sql linhas(Q_MDFeAverbacaoNumero_SQL, manifesto);
        Query& q = linhas.Open();
        if (!q.IsEmpty())
            gravaManifesto(Q_ExcluiAverbacao_SQL, {{QStringLiteral("id_mdfe_seguro_averbacao"),
                                                    q.FieldByName(QStringLiteral("ID_MDFE_SEGURO_AVERBACAO")).Value()}});
    }
}

void registrarRetornoAverbacao(TPainelEDoc& painel, const TXMLAverbacao& r, bool cancelamento, long long id, const QString& numero) {
    const QString inicio = QStringLiteral("Averbação Seguro. CTe ");
    // 1.
    const QString palavra = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
    // 3.
    switch (r.tipoRetorno) {
    case TTipoRetorno::trAverbado:
        painel.exibirLog(QString(), clGreen);
        gravarRetornoAverbacao(r, cancelamento, id);
        painel.exibirLog(inicio + r.NumDoc + u' ' + palavra + QStringLiteral(" com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                         clGreen);
        break;
    case TTipoRetorno::trErroAverbacao:
        painel.exibirLog(QString(), clRed);
        if (r.CodigoErro != QLatin1String("001")) {
            gravarRetornoAverbacao(r, cancelamento, id);
            painel.exibirLog(inicio + numero + QStringLiteral(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") + r.DescCompletaErro, clRed);
        } else {
            painel.exibirLog(inicio + r.NumDoc + QStringLiteral(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") + r.DescCompletaErro, clRed);
        }
        break;
    case TTipoRetorno::trTeste:
        painel.exibirLog(QString(), clGreen);
        gravarRetornoAverbacao(r, cancelamento, id);
        painel.exibirLog(inicio + r.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao, clGreen);
        break;
    case TTipoRetorno::trNaoUtilizaWebService:
    case TTipoRetorno::trNaoPossuiSeguradora: break;
    }
}

void enviarAverbacaoSeguroCTe(TPainelEDoc& painel, DataSet& cte) {
    if (!cte.Active()) return;
    const QString inicio = QStringLiteral("Averbação Seguro. CTe ");
    for (cte.First(); !cte.Eof(); cte.Next()) {
        const long long id = cte.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
        const QString situacao = platform::db::TextoCampo(cte, "SITUACAO").trimmed();
        const QString numero = platform::db::TextoCampo(cte, "NUMERO_DOCUMENTO");
        // Only an authorised or a cancelled CT-e has a document for the insurer: one left in
        // typing or in processing by the send is not reported.
        if (situacao != QLatin1String("A") && situacao != QLatin1String("C")) continue;
        // 1.
        const bool cancelamento = situacao == QLatin1String("C");
        // 2.
        TXMLAverbacao r;
        try {
            r = EnviaAverbacaoCTe(cancelamento ? 1 : 0, id);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const platform::db::DbError&) {
            throw;
        } catch (const std::exception& e) {
            // The service out of reach is one CT-e's error: the next one goes on, nothing stored.
            painel.exibirLog(QString(), clRed);
            painel.exibirLog(inicio + numero + QStringLiteral(". Erro: ") + platform::ui::ExceptionMessage(e), clRed);
            continue;
        }
        registrarRetornoAverbacao(painel, r, cancelamento, id, numero);
    }
}

Query& selecionarCTeAverbacaoPendente(Query& Q_CTeSelecionado) {
    velmo::LimpaClausulaIn(1);
    Sql pendentes(Q_CtePendenteAverbacaoSeguro_SQL, {});
    Query& q = pendentes.Open();
    QList<long long> ids;
    for (q.First(); !q.Eof(); q.Next()) ids << q.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    velmo::InsereClausulaInNumeros(1, ids);
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    return Q_CTeSelecionado;
}

void finalizarEnvioCTe(TPainelEDoc& painel, DataSet& cte, Query& selecionado, const std::function<void(DataSet&)>& remarcar,
                       const std::function<void()>& antes) {
    // The clerk's CT-e are ticked again afterwards, not the pending ones the second step reads
    // into the same selection.
    QList<long long> ids;
    if (cte.Active())
        for (cte.First(); !cte.Eof(); cte.Next()) ids << cte.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    const auto devolve = [&] {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, ids);
        selecionado.Close();
        selecionado.Open();
        remarcar(selecionado);
    };
    try {
        if (antes) antes();
        // 1.
        enviarAverbacaoSeguroCTe(painel, cte);
        // 2.
        enviarAverbacaoSeguroCTe(painel, selecionarCTeAverbacaoPendente(selecionado));
    } catch (const rtl::EAbort&) {
        devolve();
        throw;
    } catch (const std::exception& e) {
        // 4.
        devolve();
        painel.exibirLog(platform::ui::ExceptionMessage(e), clRed);
        return;
    }
    // 3.
    devolve();
}

}  // namespace edoc
