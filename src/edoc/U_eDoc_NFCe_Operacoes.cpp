// The coupon operations a point of sale calls besides the send: service status and modes, query,
// resolve, cancellation, voiding, prints, e-mail, contingency motives, the authorised XML, the
// resend, and the stations' emission type with its log.
#include <QFile>
#include <QRegularExpression>

#include "edoc/U_SAT_Retorno.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_NFCe_Comum.h"
#include "edoc/U_eDoc_NFCe_SQL.h"
#include "edoc/U_eDoc_NFCe_Status.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace edoc {

using namespace nfce;
using platform::db::Database;
using platform::db::Sql;
using platform::ui::MsgDlgType;

namespace {

// Layout of the dates sent as text to the emission-type statement and to setarCupomCancelado: day
// first, 24-hour clock. Two in the afternoon of 5 March 2024 becomes 05/03/2024 14:00:00.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// A mode change's failure, shown and not raised.
void erroModo(const std::exception& e) {
    platform::ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + mensagem(e), MsgDlgType::mtError, platform::ui::mbOK);
}

}  // namespace

// ---- service status -------------------------------------------------------------------------

TStatusNFCe TeDocNFCe::ConsultarStatusNFCe(Memo* mmFita) {
    try {
        // The 0 is passed where other methods pass the coupon id, as this query concerns no single
        // coupon. The raw answer is logged only after ValidarStatusNFCe has returned, so if that
        // throws, this line stands alone in the log.
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString resposta = IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfce/status"));
        const TStatusNFCe status = ValidarStatusNFCe(resposta);
        RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
        return status;
    } catch (const rtl::EAbort&) {
        // An abort keeps its own type on the way up. The general handler below would rewrap it as
        // an rtl::Exception, and callers that treat EAbort apart, as the mode changes here do,
        // would take it for an ordinary error.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(mensagem(e));
    }
}

// When verificarCertificadoVencido returns true, neither the exception check nor the parsing runs
// and the caller receives a default-built TStatusNFCe. The raw answer is logged in that case too.
TStatusNFCe TeDocNFCe::ConsultarStatusNFe(Memo* mmFita) {
    try {
        TStatusNFCe status;
        const QString resposta = IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfe/status"));
        if (!painel_.verificarCertificadoVencido(resposta)) {
            IdHTTP1.validaException(resposta);
            status = ValidarStatusNFeParametros(resposta);
        }
        RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
        return status;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(mensagem(e));
    }
}

// Makes the same request as ConsultarStatusNFe but hands back the raw text, which
// ValidarStatusNFeParametros can read. An empty result means that verificarCertificadoVencido
// returned true; an answer naming an exception is raised instead.
QString TeDocNFCe::ConsultarStatusNFeParametros() {
    try {
        const QString resposta = IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfe/status"));
        if (painel_.verificarCertificadoVencido(resposta)) return {};
        IdHTTP1.validaException(resposta);
        return resposta;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(mensagem(e));
    }
}

TStatusNFCe TeDocNFCe::ValidarStatusNFeParametros(const QString& retorno, TStatusNFCe status) {
    return lerStatusNFeParametros(retorno, status);
}

// ---- modes ----------------------------------------------------------------------------------

bool TeDocNFCe::verificarManagerAtivoNFCe() {
    // The check reports an exception in the answer by its return value, hence the negation: no
    // exception found means active. Nothing is caught here, so an error raised by the request
    // itself goes on to the caller.
    return !TClienteServidorEdoc::validaExceptionSemRetornarExcecao(IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfce/modo")));
}

QString TeDocNFCe::ConsultaFormaEmissaoNFCE() { return IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfce/modo?GetConfig=1")); }

QString TeDocNFCe::ConsultaFormaEmissaoNFE() { return IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfe/modo?GetConfig=1")); }

// Translates the caller's code into the value the server takes: "1" stays "1", "5" becomes "FSDA"
// and "9" becomes "10", so "9" requests nfce/modo?modo=10. A refused change is shown by erroModo
// and the method then returns normally, which means the caller gets no sign of it; only an abort
// leaves by exception.
void TeDocNFCe::SetarModoManagerNFCe(const QString& modo) {
    QString valor;
    if (modo == QLatin1String("1"))
        valor = QStringLiteral("1");
    else if (modo == QLatin1String("5"))
        valor = QStringLiteral("FSDA");
    else if (modo == QLatin1String("9"))
        valor = QStringLiteral("10");
    try {
        // An answer naming an exception is a change refused.
        IdHTTP1.validaException(IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfce/modo?modo=") + valor));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        erroModo(e);
    }
}

// An empty modo sends nothing and shows nothing. Only the request uses the spelling "FSDA"; the
// message repeats modo as received. The success message comes after validaException, so a refused
// change jumps straight to erroModo. "Normal" and "NORMAL" both get the plain message, and other
// modes get the contingency one.
void TeDocNFCe::AlterarModoNFeParametros(const QString& modo) {
    if (modo.isEmpty()) return;
    const QString valor = modo == QLatin1String("FS-DA") ? QStringLiteral("FSDA") : modo;
    try {
        IdHTTP1.validaException(IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfe/modo?Modo=") + enc(valor)));
        platform::ui::MessageDlg(modo.toUpper() == QLatin1String("NORMAL")
                                     ? QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo
                                     : QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\r',
                                 MsgDlgType::mtInformation, platform::ui::mbOK);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        erroModo(e);
    }
}

// ---- the stations' emission type and the database's date -----------------------------------

QString TeDocNFCe::conexaoDe(TTipoConexao tipo) const {
    // Only tcDBE leads to the connection of this object; the other connection types go to
    // "Data_Base".
    return tipo == TTipoConexao::tcDBE ? conexao() : QStringLiteral("Data_Base");
}

// The date reaches the statement as text only when it is later than 30/12/1899. For 31/12/1899
// 00:00:00 the text is sent, while 30/12/1899 at whatever hour, or an invalid date, goes as a null
// string.
void TeDocNFCe::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, qint64 Codigo_Empresa,
                                         const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia) {
    // Zero is the empty date (30/12/1899), as the callers pass it.
    const bool comData = Data_Contingencia.isValid() && Data_Contingencia.date() > QDate(1899, 12, 30);
    // One name serves both the wrapper and the statement. If the two differed, the update would
    // run on a connection other than the one being confirmed.
    const QString db = conexaoDe(TipoConexao);
    platform::db::ConfirmaComOTrabalhoDoChamador(Database::byName(db), [&] {
        Sql(AtualizarTipoEmissaoPDVs_SQL,
            {{QStringLiteral("TIPO"), TipoEmissao},
             {QStringLiteral("EMPRESA"), Codigo_Empresa},
             {QStringLiteral("MOTIVO"), Motivo_Contingencia},
             {QStringLiteral("DATA"), comData ? Data_Contingencia.toString(kFormatoData) : QString()}},
            db)
            .Exec();
    });
}

// Picks its connection by the same rule as AtualizarTipoEmissaoPDVs. Neither method calls the
// other, so a caller that wants the change and its log in one database has to call both with the
// same TipoConexao.
void TeDocNFCe::InserirLogTipoEmissao(qint64 SequencialPDV, const QString& TipoEmissao, qint64 IdUsuario, qint64 CodigoEmpresa,
                                      const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                      TTipoConexao TipoConexao) {
    const QString db = conexaoDe(TipoConexao);
    platform::db::ConfirmaComOTrabalhoDoChamador(Database::byName(db), [&] {
        Sql(InserirLogTipoEmissao_SQL,
            {{QStringLiteral("PDV"), SequencialPDV},
             {QStringLiteral("TIPO"), TipoEmissao},
             {QStringLiteral("ID_USUARIO"), IdUsuario},
             {QStringLiteral("EMPRESA"), CodigoEmpresa},
             {QStringLiteral("MOTIVO"), Motivo},
             {QStringLiteral("USUARIO"), Usuario},
             {QStringLiteral("FORMA"), ContingenciaForma}},
            db)
            .Exec();
    });
}

// The date comes from the database connection and not from the station's clock, so stations with
// different clocks still get the same time base.
QDateTime TeDocNFCe::ServerDate() { return Sql(DataServidorPDV_SQL, {}, conexao()).Value().toDateTime(); }

// Replaces whatever error ServerDate raises with one fixed message, so the original cause is not
// passed on. CancelarNFCe uses this form, while inutilizarNFCeManager calls ServerDate directly
// and lets the original error through.
QDateTime TeDocNFCe::fDataServidor() {
    try {
        return ServerDate();
    } catch (const std::exception&) {
        throw rtl::Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

QString TeDocNFCe::GetNomeDiretorioTemp() { return velmo::GetNomeDiretorioTemp(); }

// ---- query and resolve ----------------------------------------------------------------------

TRetornoManager TeDocNFCe::ConsultarNFCe(qint64 id_Cupom, const QString& chave_Acesso, Memo* mmFita, TTipoEnvioNFCe TipoEnvio) {
    linha(kTraco, mmFita, 0);
    linha(QStringLiteral("Consultando NFCe..."), mmFita, 0);
    linha(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    TRetornoManager r;
    consultarAutorizacaoPorChave(chave_Acesso, TipoEnvio, r, id_Cupom);
    linha(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    linha(QStringLiteral("Término da Consulta."), mmFita, 0);
    linha(kTraco, mmFita, 0);
    return r;
}

// Returns the answer unchecked, because ResolverNFCe has to keep its text before validaException
// gets the chance to throw.
QString TeDocNFCe::resolverNFCeManager(const QString& chave, TTipoEnvioNFCe TipoEnvio) {
    return IdHTTP1.post(raiz(TipoEnvio) + QStringLiteral("resolve"), {QStringLiteral("chaveNota=") + enc(chave)}, true);
}

// Returns the text of the resolve answer, or an empty string when the situation does not allow it
// or the request failed before answering. An error in the first lookup goes to the caller, as it
// happens outside the try. Later errors, aborts apart, are logged and end with the coupon back in
// typing and a normal return.
QString TeDocNFCe::ResolverNFCe(qint64 id_cupom, const QString& chave_Acesso, Memo* mmFita, TTipoEnvioNFCe TipoEnvio) {
    auto log = [&](const QString& texto) { linha(texto, mmFita, id_cupom); };
    const AdiaLog adiado(*this);
    // Shared ending of the early return and of the normal path. The rule line goes first so that
    // it is among the lines escreveLogPendente writes, and the list is cleared afterwards so that
    // they are not written twice.
    auto fim = [&] {
        log(kTraco);
        escreveLogPendente();
        logPendente_.clear();
    };
    // 1.
    QString resultado;
    log(kTraco);
    log(QStringLiteral("Consultando a ") + palavra(TipoEnvio) + QStringLiteral("..."));
    // 2.
    TRetornoManager r;
    consultarAutorizacaoPorChave(chave_Acesso, TipoEnvio, r, id_cupom);
    try {
        // 3.
        static const QStringList resolviveis{QStringLiteral("P"), QStringLiteral("REGISTRADA"), QStringLiteral("ENVIADA"),
                                             QStringLiteral("RECEBIDA"), QStringLiteral("REJEITADA")};
        // The server answers with short codes as well as words, which is why "P" stands beside
        // "REGISTRADA". A coupon already authorised, "A", ends here with an empty result and no
        // resolve request.
        if (!resolviveis.contains(r.situacao)) {
            log(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!"));
            fim();
            return resultado;
        }
        // 4.
        log(QStringLiteral("Resolvendo..."));
        // Lets the window paint the "Resolvendo..." line before the request holds the thread.
        // Other waiting events are handled here as well, so code they trigger can run in the
        // middle of this method.
        platform::ui::Application::ProcessMessages();
        const QString resposta = resolverNFCeManager(chave_Acesso, TipoEnvio);
        // 5.
        resultado = ReplaceCaracteresSAT(resposta);
        // Checked only once resultado is filled, so the text is returned even when it names an
        // exception. ReenviarNFCe depends on this: it passes the text to
        // TratarRejeicaoManagerNFCe, which searches it for such a name.
        IdHTTP1.validaException(resposta);
        // 6.
        consultarAutorizacaoPorChave(chave_Acesso, TipoEnvio, r, id_cupom);
        // By now r holds the situation read after the resolve. The one read at the start would
        // still show the coupon as pending.
        tratarSituacaoNFCe(r, mmFita, TipoEnvio);
        log(r.descricaoRetorno);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 7.
        const QString erro = mensagem(e);
        log(QStringLiteral("   ") + erro);
        // Set on every error that reaches this handler, so an error of another kind turns it back
        // to false. A run without errors leaves the earlier value in place.
        exceptionStandBy = erro.contains(QLatin1String("EspdManNFCeStandByException"), Qt::CaseInsensitive);
        // These three errors leave the document on the server undiscarded: handle not found,
        // manager in contingency, and stand-by. Any other error, a lost connection for instance,
        // leads to DescartarNFCe. The coupon goes back to typing in both cases.
        const bool manter = erro.contains(QLatin1String("EspdManNFCeHandleNotFoundException")) ||
                            erro.contains(QStringLiteral("O ManagerEdoc está em modo de contingência")) ||
                            erro.contains(QLatin1String("EspdManNFCeStandByException"));
        try {
            if (!manter) DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
        } catch (const std::exception& e2) {
            // A failed discard must not keep the coupon out of typing.
            log(QStringLiteral("   ") + mensagem(e2));
        }
        setarNFCeDigitacao(id_cupom);
    }
    fim();
    return resultado;
}

// ---- cancellation ---------------------------------------------------------------------------

bool TeDocNFCe::verificarFechamentoCaixaCupom(qint64 idCupom) {
    return Sql(FechamentoCaixaCupom_SQL, {{QStringLiteral("ID_CUPOM"), idCupom}}, conexao()).Value().toBool();
}

void TeDocNFCe::gravarProtocoloCancelamentoNFCe(const QString& protocolo, qint64 idCupom) {
    // CancelarNFCe arrives here with the query already open on its coupon, so nothing is read
    // again. Only a closed or empty query is loaded. The update below takes idCupom from its own
    // parameter and not from this row.
    if (!Q_Cancelamento_NFCe->Active() || Q_Cancelamento_NFCe->IsEmpty()) {
        Q_Cancelamento_NFCe->Close();
        Q_Cancelamento_NFCe->ParamByName(QStringLiteral("ID_CUPOM")).setAsInteger(idCupom);
        Q_Cancelamento_NFCe->Open();
    }
    executaBloco(ProtocoloCancelamentoNFCe_SQL, {{QStringLiteral("PROTOCOLO"), protocolo}, {QStringLiteral("ID_CUPOM"), idCupom}},
                 QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: "));
}

// Needs Q_Cancelamento_NFCe open on the coupon, since the access key is read from its current row.
// An answer naming an exception is raised before any parsing, so a returned result comes from an
// answer that passed that check.
TRetornoManager TeDocNFCe::cancelarNFCeManager(const QString& Justificativa, TTipoEnvioNFCe TipoEnvio) {
    const QString resposta = IdHTTP1.post(raiz(TipoEnvio) + QStringLiteral("cancela"),
                                          {QStringLiteral("ChaveNota=") + enc(Q_Cancelamento_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()),
                                           QStringLiteral("Justificativa=") + enc(Justificativa), QStringLiteral("CNPJ=") + enc(parametroPDV("CNPJ")),
                                           QStringLiteral("Grupo=") + enc(parametroPDV("EDOC_GRUPO"))},
                                          true);
    IdHTTP1.validaException(resposta);
    return lerRetornoCancelamentoCupom(resposta);
}

// There are three ways to fail. A coupon not in situation "A" gets a warning and nothing is
// changed. A refusal by the server undoes the local fields, writes a red line and returns
// normally. An error undoes them as well, shows a dialog and ends in an abort, after the log has
// been written.
void TeDocNFCe::CancelarNFCe(qint64 id_Cupom, const QString&, const QString& Justificativa, Memo* mmFita, const QString& UserName,
                             TTipoEnvioNFCe TipoEnvio) {
    const QString doc = palavra(TipoEnvio);
    auto log = [&](const QString& texto, TColor cor = clBlack) { linha(texto, mmFita, id_Cupom, cor); };
    const AdiaLog adiado(*this);
    // 1.
    log(kTraco);
    log(QStringLiteral("Cancelando ") + doc + QStringLiteral("..."));
    // Closed first so that Open runs the query again with the new id; the situation tested below
    // must be this coupon's current one and not that of an earlier cancellation.
    Q_Cancelamento_NFCe->Close();
    Q_Cancelamento_NFCe->ParamByName(QStringLiteral("ID_CUPOM")).setAsInteger(id_Cupom);
    Q_Cancelamento_NFCe->Open();
    bool abortar = false;
    // 2.
    if (Q_Cancelamento_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
                                                "\"Autorizada\"!"),
                                 MsgDlgType::mtWarning, platform::ui::mbOK);
    } else {
        // 3. A refused cancellation undoes the fields of step 5 with the rest; its line is written
        // after that, so the coupon log keeps it.
        struct Recusado {
            // Not derived from std::exception, so a refusal passes by the general handler and
            // causes neither its dialog nor the abort. It still leaves the transaction as an
            // exception, which is what undoes the work.
            QString descricao;
        };
        try {
            // The coupon is marked as cancelled before the server is asked. If that write fails,
            // nothing has been requested yet; if the request fails afterwards, the transaction
            // takes the mark back.
            platform::db::EmTransacao(Database::byName(conexao()), [&] {
                // 4.
                if (verificarFechamentoCaixaCupom(id_Cupom)) throw rtl::Exception(QStringLiteral("Fechamento de caixa já realizado."));
                // 5.
                setarCupomCancelado(fDataServidor().toString(kFormatoData), Justificativa, UserName, id_Cupom);
                // 6.
                TRetornoManager r = cancelarNFCeManager(Justificativa, TipoEnvio);
                // Copied before step 7 fills r again, so that a refusal is reported in the words
                // of the cancellation answer and not in those of the lookup.
                const QString descricao = r.descricaoRetorno;
                // 7. The key the server cancelled, the stored one.
                if (TipoEnvio == TTipoEnvioNFCe::teNFCE || TipoEnvio == TTipoEnvioNFCe::TeNFE)
                    consultarAutorizacaoPorChave(Q_Cancelamento_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), TipoEnvio, r,
                                                 id_Cupom);
                // 8.
                if (r.situacao != QLatin1String("C")) throw Recusado{descricao};
                gravarProtocoloCancelamentoNFCe(r.protocoloCancelamento, id_Cupom);
                log(QStringLiteral("   Evento Registrado e Vinculado a ") + doc + u'!', clGreen);
            });
        } catch (const Recusado& r) {
            log(QStringLiteral("   ") + r.descricao, clRed);
        } catch (const std::exception& e) {
            const QString erro = mensagem(e);
            platform::ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + erro, MsgDlgType::mtError,
                                     platform::ui::mbOK);
            log(QStringLiteral("   ") + erro, clRed);
            abortar = true;
        }
    }
    // 9.
    corFita(mmFita, clBlack);
    log(kTraco);
    escreveLogPendente();
    logPendente_.clear();
    // Comes last because Abort throws: called inside the handler, it would skip the closing rule
    // and the writing of the pending log.
    if (abortar) rtl::Abort();
}

// ---- voiding --------------------------------------------------------------------------------

TRetornoManager TeDocNFCe::inutilizarNFCeManager(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                                 TTipoEnvioNFCe TipoEnvio) {
    TRetornoManager r;
    // The year goes as two digits taken from the database's date, so 2024 is sent as "24". There
    // is no validaException here; the raw answer travels in retorno_completo for the caller to
    // check.
    const QString resposta = IdHTTP1.post(raiz(TipoEnvio) + QStringLiteral("inutiliza"),
                                          {QStringLiteral("Ano=") + ServerDate().toString(QStringLiteral("yy")), QStringLiteral("Serie=") + enc(Serie),
                                           QStringLiteral("NFIni=") + enc(NotaIni), QStringLiteral("NFFin=") + enc(NotaFin),
                                           QStringLiteral("CNPJ=") + enc(parametroPDV("CNPJ")), QStringLiteral("Justificativa=") + enc(motivo)},
                                          true);
    lerRetornoInutilizacaoCupom(resposta, r);
    r.retorno_completo = resposta;
    return r;
}

TRetornoManager TeDocNFCe::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                          bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
    TRetornoManager r = inutilizarNFCeManager(Serie, NotaIni, NotaFin, motivo, TipoEnvio);
    // With MostrarExcecao false the answer is not checked for a rejection here, and the caller has
    // to read the outcome from the returned fields.
    if (MostrarExcecao) validarRejeicaoCupom(r.retorno_completo);
    return r;
}

// ---- prints, e-mail, motives and XML --------------------------------------------------------

void TeDocNFCe::ImprimirNFCe(const QString& chave_acesso, Memo*) {
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
}

void TeDocNFCe::PreviewNFCe(const QString& chave_acesso, Memo* mmFita) {
    linha(kTraco, mmFita, 0);
    linha(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // The NF-e print fetches the key's PDF and opens it; this platform has no hidden open, so it
    // is not opened a second time.
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
    linha(kTraco, mmFita, 0);
}

void TeDocNFCe::EnviarEmailNFCe(qint64 idCupom, const QString& Emails, const QString& Chave_Acesso, Memo* mmFita, TTipoEnvioNFCe TipoEnvio) {
    if (Emails.isEmpty()) return;
    linha(kTraco, mmFita, idCupom);
    linha(QStringLiteral("Enviando e-mail..."), mmFita, idCupom);
    // Declared outside the try and captured by reference, so that fim can log whatever answer had
    // arrived even when validaException then throws on it.
    QString resposta;
    const auto fim = [&] {
        linha(QStringLiteral("   ") + resposta, mmFita, idCupom);
        linha(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, idCupom);
        linha(kTraco, mmFita, idCupom);
    };
    try {
        enviarEmailPorChave(Emails, Chave_Acesso, resposta, TipoEnvio);
        IdHTTP1.validaException(resposta);
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

void TeDocNFCe::CarregarMotivosContingenciaNFCe(platform::ui::ComboBox& Combo) {
    // Parameters already open are not read again, so a list of motives changed in the meantime
    // shows up only after the query has been closed and reopened.
    if (!Q_Parametros_NFCe_DBE->Active()) Q_Parametros_NFCe_DBE->Open();
    // The motives are one text split at semicolons, with blanks trimmed and empty pieces dropped:
    // "Sem internet;; Falha " gives "Sem internet" and "Falha". They are added to what Combo
    // already holds, as it is not cleared here.
    for (const QString& motivo : parametroPDV("EDOC_MOTIVOS_CONTINGENCIA").split(u';'))
        if (!motivo.trimmed().isEmpty()) Combo.addItem(motivo.trimmed());
    // Leaves no motive selected, so the first in the list is not taken as the user's choice.
    Combo.SetItemIndex(-1);
}

QString TeDocNFCe::consultarXMLNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio) {
    // Asks only for documents in situation AUTORIZADA with this key, highest handle first. The
    // plus signs and %20 are spaces already encoded for the address; only the key comes from
    // outside and goes through enc.
    const QString resposta = IdHTTP1.get(raiz(TipoEnvio) + QStringLiteral("consulta?&Campos=xmldestinatario&Visao=") + visao(TipoEnvio) +
                                         QStringLiteral("&Filtro=chave=") + enc(chave) +
                                         QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
    IdHTTP1.validaException(resposta);
    return extrairXMLRetorno(resposta);
}

// A blank key returns without a line in the log. A document with no XML to return is not an error
// and only gets a message, while a bad file name or a failed write is raised. id_Cupom serves only
// the question to the user.
void TeDocNFCe::RecuperarXMLNFCe(const QString& chave_acesso, Memo* mmFita, qint64 id_Cupom, TTipoEnvioNFCe TipoEnvio) {
    // 1.
    if (chave_acesso.trimmed().isEmpty()) return;
    // 2.
    linha(kTraco, mmFita, 0);
    linha(QStringLiteral("Recuperando o xml..."), mmFita, 0);
    // 3.
    const QString xml = consultarXMLNFCe(chave_acesso, TipoEnvio);
    // 4.
    if (!xml.trimmed().isEmpty()) {
        // The key names the file: only letters and digits.
        static const QRegularExpression nomeValido(QStringLiteral("^[0-9A-Za-z]+$"));
        // A key with a slash or a dot is refused here, before it becomes part of a path, so the
        // file cannot land outside the chosen folder. The message quotes at most 60 characters of
        // it.
        if (!nomeValido.match(chave_acesso).hasMatch())
            throw rtl::Exception(QStringLiteral("Atenção! Chave de acesso inválida para o arquivo do documento: ") + chave_acesso.left(60));
        // The coupon's XML holds the buyer's data: kept in the user's own folder.
        const QString arquivo = platform::os::privateTempFolder() + chave_acesso + QStringLiteral(".xml");
        QFile f(arquivo);
        const QByteArray bytes = xml.toUtf8();
        // The count is compared with the UTF-8 bytes and not with the length of the text, because
        // an accented letter is one character but two bytes. A partial write, on a full disk for
        // example, counts as a failure.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            throw rtl::Exception(QStringLiteral("Atenção! Não foi possível gravar o arquivo ") + arquivo + u'.');
        // Closed before the user is asked, so that the buffered data is on file by the time
        // another program opens it.
        f.close();
        linha(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, 0);
        if (platform::ui::MessageDlg(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") + QString::number(id_Cupom) +
                                         u'?',
                                     MsgDlgType::mtConfirmation, platform::ui::mbYes | platform::ui::mbNo) == platform::ui::mrYes)
            platform::os::openFile(arquivo);
    } else {
        linha(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, 0);
    }
    // 5.
    linha(kTraco, mmFita, 0);
}

// ---- resend ---------------------------------------------------------------------------------

void TeDocNFCe::setarCupomNaoTransmitido(qint64 id_cupom) {
    executaBloco(SituacaoNFCe_SQL, {{QStringLiteral("SITUACAO"), QStringLiteral("B")}, {QStringLiteral("ID_CUPOM"), id_cupom}},
                 QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\n"));
}

void TeDocNFCe::TratarRejeicaoManagerNFCe(const QString& retorno, qint64 idCupom) {
    // The answer is compared in upper case, so the texts searched for must be written in upper
    // case too or they would not match. Answers with neither text leave the coupon untouched.
    const QString up = retorno.toUpper();
    if (up.contains(QLatin1String("DATA-HORA DE EMISSAO ATRASADA")) || up.contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION")))
        Sql(LimparResolverContingencia_SQL, {{QStringLiteral("ID_CUPOM"), idCupom}}, conexao()).Exec();
}

// The server's situation decides the path, and the local one mostly tells whether the database has
// to catch up. The coupon is sent again only when the server gives no situation for its key. A
// cancelled coupon, or one without a key, returns false.
bool TeDocNFCe::ReenviarNFCe(qint64 idCupom, Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                             TTipoEnvioNFCe TipoEnvio, int docPendente) {
    auto log = [&](const QString& texto) { RegistrarLogNFCe(texto, mmFita, idCupom); };
    // 1.
    Q_NFCe->Close();
    Q_NFCe->ParamByName(QStringLiteral("ID_CUPOM")).setAsInteger(idCupom);
    Q_NFCe->Open();
    if (Q_NFCe->IsEmpty()) throw rtl::Exception(QStringLiteral("Atenção! Cupom %1 não encontrado no ponto de venda!").arg(idCupom));
    const QString chave = Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    const QString situacao = Q_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString();
    const QString ignorado = Q_NFCe->FieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO")).AsString();
    if (chave.isEmpty()) return false;
    // 2.
    TRetornoManager r;
    consultarAutorizacaoPorChave(chave, TipoEnvio, r, idCupom);
    // Kept apart from r, which later lookups fill again; the tests below must all look at the
    // first answer.
    const QString servidor = r.situacao;
    // 3.
    if (servidor == QLatin1String("A")) {
        // With "A" on the server and "P" here, the database is brought up to date. When both say
        // "A" nothing is written, and the result is true either way.
        if (situacao != QLatin1String("A")) {
            log(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."));
            setarNFCeAutorizada(r);
            log(QStringLiteral("Atualização realizada!"));
            log(r.descricaoRetorno);
        }
        return true;
    }
    // 4.
    if (servidor == QLatin1String("C")) {
        log(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."));
        if (situacao != QLatin1String("C")) {
            // The date is the one the server reports for the cancellation, not today's, and the
            // justification is a fixed text because the user gave none here.
            setarCupomCancelado(r.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName, idCupom);
            log(QStringLiteral("Atualização realizada!"));
            log(r.descricaoRetorno);
        }
        return false;
    }
    // 5.
    static const QStringList pendentes{QStringLiteral("RECEBIDA"), QStringLiteral("ENVIADA"), QStringLiteral("REGISTRADA"), QStringLiteral("P")};
    if (pendentes.contains(servidor)) {
        const QString resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        // An empty answer, as when ResolverNFCe found nothing to resolve, matches neither text and
        // changes nothing.
        if (docPendente == 1) TratarRejeicaoManagerNFCe(resposta, idCupom);
        // ResolverNFCe works on a result of its own and does not raise most of its failures, so
        // the outcome is read again from the server. Only "A" counts as success.
        consultarAutorizacaoPorChave(chave, TipoEnvio, r, idCupom);
        tratarSituacaoNFCe(r, mmFita, TipoEnvio);
        return r.situacao == QLatin1String("A");
    }
    // 6.
    if (!servidor.isEmpty()) {
        // Reached by the remaining situations, such as REJEITADA, which are reported and not sent
        // again. True here means that the description names no exception, not that the coupon is
        // authorised.
        consultarAutorizacaoPorChave(chave, TipoEnvio, r, idCupom);
        log(r.descricaoRetorno);
        return !r.descricaoRetorno.toUpper().contains(QLatin1String("EXCEPTION"));
    }
    // 7. The server does not know the document.
    if (situacao == QLatin1String("P")) setarNFCeDigitacao(idCupom);
    // The situation was read at the start and is not refreshed, so a coupon just moved from "P" to
    // typing goes on to the send. One in situation "I" with "N" as the ignored mark becomes "B"
    // and is not sent; with another mark it is sent.
    if (ignorado == QLatin1String("N") && situacao == QLatin1String("I")) {
        setarCupomNaoTransmitido(idCupom);
        log(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"));
        return false;
    }
    return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// ---- beside the coupon work -----------------------------------------------------------------

bool buscarEmpresaModeloMDFe(qint64 idMdfe, qint64& empresa, QString& modelo) {
    Sql s(EmpresaModeloMDFe_SQL, {{QStringLiteral("ID_MDFE"), idMdfe}});
    platform::db::DataSet& d = s.Open();
    // On false, empresa and modelo keep the values the caller gave them, so the result has to be
    // tested before they are used.
    if (d.IsEmpty()) return false;
    empresa = d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    modelo = d.FieldByName(QStringLiteral("MODELO")).AsString();
    return true;
}

}  // namespace edoc
