// The CF-e SAT coupon operations of both panels (send, resend, cancellation) through the station's
// SAT client, each step a line of the caller's ribbon and of the coupon's log; and the small
// look-ups the coupon assembly reads.
#include "edoc/U_SAT.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_NFCe_Comum.h"
#include "edoc/U_eDoc_NFCe_SAT_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

VELMO_SQL_CATALOG(NFCe, CFeSAT_CategoriaCupom_SQL);
VELMO_SQL_CATALOG(NFCe, CFeSAT_CnpjIntermediador_SQL);
VELMO_SQL_CATALOG(NFCe, CFeSAT_PerfilIntermediador_SQL);
VELMO_SQL_CATALOG(NFCe, CFeSAT_VigenciaNotaTecnica_SQL);

using namespace nfce;
using platform::db::Database;
using platform::db::Sql;
using platform::ui::MsgDlgType;

namespace {

const QString kFormatoDataCFeSAT = QStringLiteral("dd/MM/yyyy HH:mm:ss");

void abreCupomCFeSAT(platform::db::Query& q, qint64 idCupom) {
    q.Close();
    q.ParamByName(QStringLiteral("ID_CUPOM")).setAsInteger(idCupom);
    q.Open();
    if (q.IsEmpty()) throw rtl::Exception(QStringLiteral("Atenção! Cupom %1 não encontrado no ponto de venda!").arg(idCupom));
}

}  // namespace

TRetornoManager TeDocNFCe::EnviarCFeSAT(qint64 id_Cupom, Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio) {
    auto log = [&](const QString& texto, TColor cor = clBlack) { linha(texto, mmFita, id_Cupom, cor); };
    TRetornoManager resultado;
    // 1.
    TSAT sat(id_Cupom, FtipoConexao);
    TNFCe cfe;
    cfe.id_NFCe = id_Cupom;
    cfe.TipoEnvio = TipoEnvio;
    // 8. The closing lines, also after a failure of the mark (which then passes on).
    const auto fim = [&] {
        corFita(mmFita, clBlack);
        for (const QString& l : {QStringLiteral(" "), QStringLiteral("Término do Envio da CFe ao SAT"), kTraco}) log(l);
    };
    // 2.
    for (const QString& l : {QString(), kTraco, QStringLiteral("Início do Envio da CFe ao SAT"), QStringLiteral(" ")}) log(l);
    try {
        // 3. Commits by itself, so another station sees the coupon in processing.
        setarNFCeProcessamento(id_Cupom);
        // 4.
        Q_existeCST900_NFCe->Close();
        Q_existeCST900_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).setAsInteger(id_Cupom);
        Q_existeCST900_NFCe->Open();
        const int existeCST900 = !Q_existeCST900_NFCe->IsEmpty() && !Q_existeCST900_NFCe->FieldByName(QStringLiteral("ID_CUPOM")).IsNull() ? 1 : 0;
        Q_existeCST900_NFCe->Close();
        try {
            // 5.
            log(QStringLiteral("   Enviando arquivo..."));
            if (!Q_Parametros_NFCe_DBE->Active() || Q_Parametros_NFCe_DBE->IsEmpty())
                throw rtl::Exception(QStringLiteral("Os parâmetros de documentos eletrônicos do ponto de venda não foram carregados."));
            resultado = sat.enviarCFESat(existeCST900, cfe, *Q_Parametros_NFCe_DBE, mmFita);
            log(QStringLiteral("   Aguardando retorno do SAT..."));
            log(QStringLiteral("   Processando retorno do SAT..."));
            // 6.
            if (resultado.situacao == QLatin1String("A")) {
                log(QStringLiteral("   Autorizado o uso da CFe"), clGreen);
            } else {
                static const QStringList conhecidas{QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C")};
                const bool vermelho = FormaEmissaoSelecionada.codigo == 1 || !conhecidas.contains(resultado.situacao);
                log(QStringLiteral("   ") + resultado.descricaoRetorno, vermelho ? clRed : clGreen);
            }
        } catch (const std::exception& e) {
            // 7. Sending never raises: the failure is the answer's text.
            const QString erro = mensagem(e);
            log(QStringLiteral("   ") + erro, clRed);
            resultado.descricaoRetorno = erro;
        }
    } catch (...) {
        // A failing closing line does not replace the failure on its way.
        try {
            fim();
        } catch (...) {
        }
        throw;
    }
    fim();
    return resultado;
}

bool TeDocNFCe::ReenviarCFe(qint64 idCupom, Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString&, TTipoEnvioNFCe) {
    auto log = [&](const QString& texto) { RegistrarLogNFCe(texto, mmFita, idCupom); };
    // 1.
    abreCupomCFeSAT(*Q_NFCe, idCupom);
    TRetornoManager r;
    {
        // Freed before a send, which makes a client of its own.
        TSAT sat(idCupom, FtipoConexao);
        try {
            r = sat.ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado&) {
            // 2. Never reached the SAT: no answer.
        } catch (const std::exception& e) {
            throw rtl::Exception(mensagem(e));
        }
    }
    const QString situacao = Q_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString();
    // 3, 4. The client stored the SAT's state; the dataset is read afresh.
    if (r.situacao == QLatin1String("A") || r.situacao == QLatin1String("C")) {
        log(QStringLiteral("Atualização realizada!"));
        log(r.descricaoRetorno);
        if (situacao != r.situacao) abreCupomCFeSAT(*Q_NFCe, idCupom);
        return true;
    }
    // 5.
    if (situacao == QLatin1String("P")) setarNFCeDigitacao(idCupom);
    return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TTipoEnvioNFCe::TeCFE).situacao == QLatin1String("A");
}

void TeDocNFCe::CancelarCFe(qint64 id_Cupom, const QString&, const QString& Justificativa, Memo* mmFita, const QString& UserName,
                            TTipoEnvioNFCe) {
    auto log = [&](const QString& texto, TColor cor = clBlack) { linha(texto, mmFita, id_Cupom, cor); };
    bool abortar = false;
    {
        // 1.
        TSAT sat(id_Cupom, FtipoConexao);
        log(kTraco);
        log(QStringLiteral("Cancelando CFe..."));
        // 2.
        abreCupomCFeSAT(*Q_Cancelamento_NFCe, id_Cupom);
        if (Q_Cancelamento_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
            platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"),
                                     MsgDlgType::mtWarning, platform::ui::mbOK);
        } else {
            // The coupon's own key: the one whose cancellation is written on this coupon.
            const QString chave = Q_Cancelamento_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
            // A refusal undoes the cancellation fields with the rest; its line is written after
            // that, so the coupon log keeps it.
            struct RecusaCFeSAT {
                QString descricao;
            };
            try {
                // 3.
                platform::db::EmTransacao(Database::byName(conexao()), [&] {
                    // 4.
                    if (verificarFechamentoCaixaCupom(id_Cupom)) throw rtl::Exception(QStringLiteral("Fechamento de caixa já realizado."));
                    // 5.
                    setarCupomCancelado(fDataServidor().toString(kFormatoDataCFeSAT), Justificativa, UserName, id_Cupom);
                    const TRetornoManager r = sat.CancelarCFESAT(chave, QStringLiteral("Cancelamento da CFe."));
                    // 6.
                    if (r.situacao != QLatin1String("C")) throw RecusaCFeSAT{r.descricaoRetorno};
                    log(QStringLiteral("   Evento Registrado e Vinculado a CFe!"), clGreen);
                });
            } catch (const RecusaCFeSAT& r) {
                log(QStringLiteral("   ") + r.descricao, clRed);
            } catch (const std::exception& e) {
                // 8.
                const QString erro = mensagem(e);
                platform::ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + erro, MsgDlgType::mtError,
                                         platform::ui::mbOK);
                log(QStringLiteral("   ") + erro, clRed);
                abortar = true;
            }
        }
        // 7.
        corFita(mmFita, clBlack);
        log(kTraco);
    }
    if (abortar) rtl::Abort();
}

// ---- the coupon assembly's look-ups ------------------------------------------------------------

qint64 TeDocNFCe::retornaCategoriaCupom(qint64 idCupom) {
    return Sql(CFeSAT_CategoriaCupom_SQL, {{QStringLiteral("ID_CUPOM"), idCupom}}).Value().toLongLong();
}

QString TeDocNFCe::retornaCnpjIntermediadorCategoriaPDV(qint64 categoria) {
    return Sql(CFeSAT_CnpjIntermediador_SQL, {{QStringLiteral("CATEGORIA"), categoria}}).Value().toString();
}

QString TeDocNFCe::retornaPerfilIntermediadorCategoriaPDV(qint64 categoria) {
    return Sql(CFeSAT_PerfilIntermediador_SQL, {{QStringLiteral("CATEGORIA"), categoria}}).Value().toString();
}

QDateTime TeDocNFCe::retornaVigenciaNotaTecnicaNFCe(const QString& codigo, const QString& modelo, const QString& ambiente, const QString& versao,
                                                    qint64 empresa) {
    return Sql(CFeSAT_VigenciaNotaTecnica_SQL,
               {{QStringLiteral("CODIGO"), codigo},
                {QStringLiteral("VERSAO"), versao},
                {QStringLiteral("EMPRESA"), empresa},
                {QStringLiteral("MODELO"), modelo},
                {QStringLiteral("AMBIENTE"), ambiente}},
               conexao())
        .Value()
        .toDateTime();
}

}  // namespace edoc
