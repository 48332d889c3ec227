// The send of one coupon (or of the NF-e a point of sale issues) through the document server:
// checks, batch number, TX2, upload and the query of its outcome, the coupon's new situation,
// the returned XML, the print and the coupon log; with the readers of the server's answers.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_NFCe_Comum.h"
#include "edoc/U_eDoc_NFCe_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::db::Sql;
using platform::ui::Memo;

using namespace nfce;

namespace {
// Shared by RegistrarLogNFCe and escreveLogPendente, so a failed log write reads the same whether
// it ran at once or had been waiting.
const QString kErroLogCupom = QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ");
}

// The memo is photographed before the new line is added, so the stored tape trails the screen by
// one line. With A and B on the tape, logging C stores A and B and then shows C; the next call
// stores C as well. A caller whose last line must be kept ends with "Gravar". Without a memo the
// bare text is stored in the send column instead.
void TeDocNFCe::RegistrarLogNFCe(const QString& Ocorrencia, Memo* mmFita, qint64 idCupom) {
    // An exact command word, not a text to show: it passes the origin test below and skips the
    // append in step 2.
    const bool gravar = Ocorrencia == QLatin1String("Gravar");
    // 1.
    if (fOrigemEnvioNota == TOrigemEnvio_Log::oePDV || fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio || gravar) {
        // The photo is never shorter than three characters: an empty memo gives three blanks, and
        // a memo holding "ab" gives "ab" and one blank.
        QString foto = QStringLiteral("   ");
        if (mmFita) {
            const QString t = mmFita->toPlainText();
            foto = t.size() >= foto.size() ? t : t + foto.mid(t.size());
        }
        // Id 0 means there is no coupon to log to; the line then goes to the memo alone.
        if (idCupom > 0) {
            try {
                const QString pdv = conexao();
                // With this origin only "Gravar" reaches the column, so the earlier text is read
                // back and put in front. Its trailing line ends are cut first, which keeps
                // repeated operations from piling up blank lines between them.
                if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
                    QString antigo = Sql(LogVendaCupom_SQL, {{QStringLiteral("ID_CUPOM"), idCupom}}, pdv).Value().toString();
                    while (antigo.endsWith(u'\n') || antigo.endsWith(u'\r')) antigo.chop(1);
                    if (!antigo.isEmpty()) foto = antigo + u'\n' + foto;
                }
                // The memo decides the column: the tape goes to the sale log, a lone text to the
                // send log, where it replaces the one before.
                gravaLog(mmFita != nullptr, idCupom, mmFita ? foto : Ocorrencia);
            } catch (const std::exception& e) {
                throw rtl::Exception(kErroLogCupom + mensagem(e));
            }
        }
    }
    // 2.
    if (mmFita && !gravar) {
        // Read before the text moves: a move of the memo's cursor drops the colour set for the line.
        const QTextCharFormat formato = mmFita->currentCharFormat();
        // A cursor of its own on the document writes at the end wherever the user has clicked in
        // the memo. The block is opened only when there is text already, so the first line has no
        // blank line above it.
        QTextCursor c(mmFita->document());
        c.movePosition(QTextCursor::End);
        if (!mmFita->document()->isEmpty()) c.insertBlock();
        c.insertText(QStringLiteral("   ") + Ocorrencia, formato);
        mmFita->moveCursor(QTextCursor::End);
    }
}

// While a send runs this only remembers. There is at most one entry per column and coupon, and a
// later text replaces the earlier one: ten lines logged for one coupon with a memo leave a single
// entry, the tape as it stood before the tenth.
void TeDocNFCe::gravaLog(bool venda, qint64 idCupom, const QString& texto) {
    if (logAdiado_) {
        for (LogPendente& p : logPendente_)
            if (p.venda == venda && p.idCupom == idCupom) {
                p.texto = texto;
                return;
            }
        logPendente_.push_back({venda, idCupom, texto});
        return;
    }
    Sql(venda ? GravarLogVendaCupom_SQL : GravarLogEnvioCupom_SQL, {{QStringLiteral("LOG"), texto}, {QStringLiteral("ID_CUPOM"), idCupom}},
        conexao())
        .Exec();
}

// Inside a block that commits, what waits is dropped only once the block has committed.
void TeDocNFCe::escreveLogPendente() {
    try {
        // The list is left as it is, and clearing it is the caller's part after its commit; if the
        // block fails, the texts are still there for the next attempt. With nothing waiting the
        // loop does nothing, so each committing block can call this unconditionally.
        for (const LogPendente& p : logPendente_)
            Sql(p.venda ? GravarLogVendaCupom_SQL : GravarLogEnvioCupom_SQL,
                {{QStringLiteral("LOG"), p.texto}, {QStringLiteral("ID_CUPOM"), p.idCupom}}, conexao())
                .Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(kErroLogCupom + mensagem(e));
    }
}

// The colour has to be set before the call, since RegistrarLogNFCe takes the memo's current format
// for the line, and put back afterwards so that the next plain line is not coloured too.
void TeDocNFCe::linha(const QString& texto, Memo* mmFita, qint64 idCupom, TColor cor) {
    if (cor != clBlack) corFita(mmFita, cor);
    RegistrarLogNFCe(texto, mmFita, idCupom);
    if (cor != clBlack) corFita(mmFita, clBlack);
}

qint64 TeDocNFCe::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
    // enviarAoServidor asks for the number only after the check on automatic numbering, so a send
    // refused there uses none up. A send that fails later leaves a gap.
    return Sql(ehCupom(TipoEnvio) ? NumeroLoteNFCe_SQL : NumeroLoteNFePDV_SQL, {}, conexao()).Value().toLongLong();
}

void TeDocNFCe::atualizarDataEmissaoCupom(qint64 idCupom) {
    // EnviarNFCe calls this before it checks the situation, so the restriction to coupons not yet
    // authorised has to come from the statement, not from the caller.
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(conexao()),
                                                 [&] { Sql(DataEmissaoCupom_SQL, {{QStringLiteral("ID_CUPOM"), idCupom}}, conexao()).Exec(); });
}

// Judges the row as the caller loaded it. Another station may change the coupon after that, which
// is why marcarNFCeProcessamento tests again in the database. The checks do not exclude each
// other: "E" on a coupon in "P" with form 9 and no reason shows two warnings. An operation other
// than "E" or "R" passes.
bool TeDocNFCe::validarSituacaoNFCe(platform::db::DataSet& ds, const QString& operacao, const TFormaEmissao& forma) {
    using platform::ui::MsgDlgType;
    bool ok = true;
    const QString situacao = ds.FieldByName(QStringLiteral("SITUACAO")).AsString();
    if (operacao == QLatin1String("E") && situacao != QLatin1String("D")) {
        platform::ui::MessageDlg(kSomenteDigitacaoCupom, MsgDlgType::mtWarning, platform::ui::mbOK);
        ok = false;
    }
    if (operacao == QLatin1String("R") && situacao != QLatin1String("P")) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\r"
                                                "Utilize o botão enviar caso tenha NFCe em Digitação."),
                                 MsgDlgType::mtWarning, platform::ui::mbOK);
        ok = false;
    }
    // Form 1 is the one that needs no contingency reason; for the others a reason of blanks counts
    // as missing.
    if (operacao == QLatin1String("E") && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), MsgDlgType::mtWarning,
                                 platform::ui::mbOK);
        ok = false;
    }
    return ok;
}

// Prepares the row, hands it to the sender of its kind and then judges the result by what the
// database holds. Refusals the user has already been shown return false; a missing coupon raises.
// A silent abort from writing the TX2 passes through to the caller.
bool TeDocNFCe::EnviarNFCe(qint64 idCupom, Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio) {
    const QString pdv = conexao();
    const TFormaEmissao& forma = FormaEmissaoSelecionada;
    // 1.
    Q_NFCe->Close();
    // The query is closed first so that Open runs again with the new id. It stays open on this row
    // afterwards: the situation check uses it, and enviarAoServidor takes the access key from it.
    Q_NFCe->ParamByName(QStringLiteral("ID_CUPOM")).setAsInteger(idCupom);
    Q_NFCe->Open();
    if (Q_NFCe->IsEmpty()) throw rtl::Exception(QStringLiteral("Atenção! Cupom %1 não encontrado no ponto de venda!").arg(idCupom));
    // 2.
    const platform::db::Field& tipoEmissao = Q_NFCe->FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE"));
    // Null is tested apart, so a coupon that never had a form gets one whatever number a null
    // would read as. An unchanged form costs no write.
    if (tipoEmissao.IsNull() || tipoEmissao.AsInteger() != forma.codigo)
        Sql(FormaEmissaoCupom_SQL, {{QStringLiteral("CODIGO"), int(forma.codigo)}, {QStringLiteral("ID_CUPOM"), idCupom}}, pdv).Exec();
    // 3.
    atualizarDataEmissaoCupom(idCupom);
    // 4.
    if (!validarSituacaoNFCe(*Q_NFCe, QStringLiteral("E"), forma)) return false;
    // 5.
    recusadoPorOutraEstacao_ = false;
    TRetornoManager r;
    if (TipoEnvio == TTipoEnvioNFCe::teNFCE)
        r = enviarNFCeManager(idCupom, mmFita, forma, TipoEnvio);
    else if (TipoEnvio == TTipoEnvioNFCe::TeNFE)
        r = enviarCupomComoNFe(mmFita, forma, TipoEnvio, idCupom);
    // The flag is needed because the refusal comes back as an ordinary text without the word
    // "Exception". In a contingency form the last line would otherwise report a coupon that was
    // never uploaded as sent.
    if (recusadoPorOutraEstacao_) return false;
    // 6.
    if (r.descricaoRetorno.contains(QLatin1String("Exception"))) return false;
    // 7.
    const QString situacao = Sql(Q_NFCe_SQL, {{QStringLiteral("ID_CUPOM"), idCupom}}, pdv).Open().FieldByName(QStringLiteral("SITUACAO")).AsString();
    // The letter is read afresh because Q_NFCe still shows the row from before the send. A coupon
    // left in "P" with form 1 gives false; with form 9 the same letter gives true, as a
    // contingency form does not wait for the authorisation.
    if (situacao == QLatin1String("A") || situacao == QLatin1String("G")) return true;
    return forma.codigo != 1;
}

TRetornoManager TeDocNFCe::enviarNFCeManager(qint64 idCupom, Memo* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio) {
    return enviarAoServidor(idCupom, mmFita, forma, TipoEnvio);
}

TRetornoManager TeDocNFCe::enviarCupomComoNFe(Memo* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio, qint64 idCupom) {
    // 1.
    if (RichProgresso) RichProgresso->clear();
    return enviarAoServidor(idCupom, mmFita, forma, TipoEnvio);
}

// The order is mark, write, upload, query, store, print. Ordinary errors do not leave the try:
// they become a red line and r.descricaoRetorno, and the closing lines are still written. Only the
// silent abort is raised again. Whether the coupon may return to typing depends on how far the
// send came, which marcado and postado record.
TRetornoManager TeDocNFCe::enviarAoServidor(qint64 idCupom, Memo* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio) {
    const bool cupom = ehCupom(TipoEnvio);
    const QString doc = palavra(TipoEnvio);
    TRetornoManager r;
    auto log = [&](const QString& texto, TColor cor = clBlack) { linha(texto, mmFita, idCupom, cor); };
    // marcado: this send put the coupon in "P". postado: the server may have the document. Only
    // the first without the second allows a return to "D". An error while the TX2 is written puts
    // the coupon back; a timeout during the upload leaves it in "P" to be resolved.
    bool marcado = false, postado = false;
    // Declared outside the try so that it outlives both handlers: when the abort is raised again,
    // its destructor writes the log that still waits.
    const AdiaLog adiado(*this);
    // Otherwise a refusal from an earlier send could be reported by an abort in this one.
    recusaTX2_.clear();
    try {
        // The server's configuration: it must not number the documents itself.
        if (IdHTTP1.retornarNumeracaoAutomatica(cupom ? QStringLiteral("NFCE") : QStringLiteral("NFE")) == QLatin1String("1"))
            throw rtl::Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento ") +
                                 (cupom ? QStringLiteral("NFC-e") : QStringLiteral("NF-e")) +
                                 QStringLiteral(" está com numeração\r      automática ativa no ManagerEdoc."));
        // The request's header lines.
        QStringList texto{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=") + QString::number(GerarNFCeNumeroLote(TipoEnvio))};
        // Lines logged from here on only wait; they reach the database with the next committing
        // block, the first being the one that marks the coupon.
        if (cupom) log(QString());
        log(kTraco);
        log(QStringLiteral("Início do Envio da %1 a SEFAZ").arg(doc));
        log(QStringLiteral(" "));
        // Marked before the upload; a coupon another station took meanwhile is not sent.
        setarFormaEmissaoNFCe(forma.codigo, forma.MotivoContingencia, idCupom);
        // The throw comes before marcado is set, so the handler does not put a coupon that another
        // station is sending back to typing.
        if (!marcarNFCeProcessamento(idCupom)) throw rtl::Exception(kSomenteDigitacaoCupom);
        marcado = true;
        TNFCe nfce;
        nfce.id_NFCe = idCupom;
        nfce.TipoEnvio = TipoEnvio;
        // Written only once the coupon is held by this station. A silent abort raised in here
        // finds marcado set and postado not, and so returns the coupon to "D".
        gerarTX2NFCe(nfce);
        texto << nfce.NFCe;
        // A key written for contingency (its emission-form digit 9) sent in another form.
        const QString chave = Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        // The emission form is the 35th digit of the key, index 34, and the length test keeps
        // at(34) within the text. A key with 9 there sent in form 1 gets the extra line; sent in
        // form 9 it does not.
        if (cupom && chave.size() >= 35 && chave.at(34) == u'9' && QString::number(forma.codigo) != QLatin1String("9"))
            texto << QStringLiteral("ignorarmodo=true");
        // The record now holds the header lines as well, so the text stored on the coupon is the
        // one uploaded. It is stored before the upload to be there even if the request fails.
        nfce.NFCe = texto;
        gravarTX2NFCe(nfce);
        // The upload, then at once the query of its outcome.
        log(QStringLiteral("   Enviando arquivo..."));
        log(QStringLiteral("   Aguardando retorno da SEFAZ..."));
        // Set before the request and not after it: when the call fails, nothing tells whether the
        // server had already taken the document.
        postado = true;
        const QString resposta =
            IdHTTP1.post(raiz(TipoEnvio) + QStringLiteral("envia"), {QStringLiteral("arquivo=") + enc(texto.join(QStringLiteral("\r\n")))}, true);
        // The state is taken from this query; the answer to the upload serves only for the error
        // check further down. Descending handle order puts the newest record of the key first.
        const QString consulta = IdHTTP1.get(raiz(TipoEnvio) + QStringLiteral("consulta?&Campos=") + kCampos + QStringLiteral("&Visao=") +
                                             visao(TipoEnvio) + QStringLiteral("&Filtro=chave=") + enc(chave) +
                                             QStringLiteral("&Ordem=handle%20desc"));
        // The first field, the protocol, is skipped to reach the key. An answer without delimiters
        // leaves chaveImpressao empty, and printing then does nothing.
        Campos campos(consulta, delimitador);
        campos.proximo();
        const QString chaveImpressao = campos.proximo();
        // The outcome stored.
        log(QStringLiteral("   Processando retorno da SEFAZ..."));
        lerRetornoContingencia(chave, consulta, r, forma.descricao, TipoEnvio, idCupom);
        // Stored before the situation changes. If this raises, the coupon is still in "P" and can
        // be resolved, instead of being final without its XML.
        GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
        tratarSituacaoNFCe(r, mmFita, TipoEnvio);
        // Checked only after the situation is stored, so an error answer cannot keep the coupon
        // from getting its new letter. An authorised document skips the check. For an NF-e the
        // description from the query is examined too.
        if (r.situacao != QLatin1String("A")) IdHTTP1.validaException(cupom ? resposta : r.descricaoRetorno + resposta);
        // Id 0 keeps this call away from the coupon's log; where lines are logged, the next one's
        // photo of the memo picks the text up.
        if (!cupom && r.eMailEnviado.trimmed() == QLatin1String("Sim"))
            RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + r.destinatariosEmail, mmFita, 0);
        // Reported, and printed when authorised or registered in contingency.
        static const QStringList registrada{QStringLiteral("R"), QStringLiteral("ENVIADA"), QStringLiteral("REGISTRADA")};
        // A print failure falls into the handler below as a red line; the "A" already stored is
        // not touched, because postado is set.
        if (r.situacao == QLatin1String("A")) {
            log(QStringLiteral("   Autorizado o uso da %1").arg(doc), clGreen);
            ImprimirNFe_NFCeManagerEdoc(QString(), chaveImpressao, TipoEnvio, QStringLiteral("I"));
        } else if (forma.codigo != 1 && registrada.contains(r.situacao)) {
            // "R" is what lerRetornoContingencia gives a confirmed OFFLINE coupon. It is printed
            // although tratarSituacaoNFCe has put the row back to typing.
            log(QStringLiteral("   ") + r.descricaoRetorno, clGreen);
            ImprimirNFe_NFCeManagerEdoc(QString(), chaveImpressao, TipoEnvio, QStringLiteral("I"));
        } else {
            log(QStringLiteral("   ") + r.descricaoRetorno, clRed);
        }
    } catch (const rtl::EAbort&) {
        // A refusal already told: the tape and the coupon's log get its own text, the coupon
        // goes back to typing, and the send ends silently.
        if (!recusaTX2_.isEmpty()) log(QStringLiteral("   ") + recusaTX2_, clRed);
        if (marcado && !postado) setarNFCeDigitacao(idCupom);
        corFita(mmFita, clBlack);
        // Stores the tape with the red line, which its own photo did not yet hold. Without a memo
        // the call is left out, as the word "Gravar" itself would be stored as the text.
        if (mmFita) RegistrarLogNFCe(QStringLiteral("Gravar"), mmFita, idCupom);
        throw;
    } catch (const std::exception& e) {
        const QString erro = mensagem(e);
        log(QStringLiteral("   ") + erro, clRed);
        r.descricaoRetorno = erro;
        // Kept on the object because the returned record has no place for it. Resolving a coupon
        // treats a server in stand-by differently from other failures.
        if (cupom) exceptionStandBy = erro.contains(QLatin1String("EspdManNFCeStandByException"), Qt::CaseInsensitive);
        // Nothing reached the server: the coupon goes back to typing instead of waiting in "P"
        // for a resolve the server cannot answer.
        if (marcado && !postado) {
            // A try of its own, so a database failure here adds a second red line and does not
            // hide the first error, which stays in descricaoRetorno. The coupon then remains in
            // "P".
            try {
                setarNFCeDigitacao(idCupom);
            } catch (const std::exception& e2) {
                log(QStringLiteral("   ") + mensagem(e2), clRed);
            }
        }
    }
    // Also needed after an error that struck between setting and resetting a line's colour.
    corFita(mmFita, clBlack);
    log(QStringLiteral(" "));
    log(QStringLiteral("Término do Envio da %1 a SEFAZ").arg(doc));
    log(kTraco);
    // On a normal end the destructor of AdiaLog only discards what waits, so the write has to
    // happen here. If it raises, the caller gets the error and the destructor tries once more.
    escreveLogPendente();
    logPendente_.clear();
    return r;
}

// Test and change are one statement, so of two stations sending the same coupon only one finds it
// still in "D". The number of rows changed tells which: 1 means this station holds it, 0 that it
// came too late.
bool TeDocNFCe::marcarNFCeProcessamento(qint64 idCupom) {
    long long marcados = 0;
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(conexao()), [&] {
            escreveLogPendente();
            marcados = Sql(MarcaNFCeProcessamento_SQL, {{QStringLiteral("ID_CUPOM"), idCupom}}, conexao()).Exec();
        });
        // Reached only when the block has committed; a failed block leaves the waiting texts in
        // the list.
        logPendente_.clear();
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r") + mensagem(e));
    }
    if (marcados > 0) return true;
    recusadoPorOutraEstacao_ = true;
    platform::ui::MessageDlg(kSomenteDigitacaoCupom, platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
    return false;
}

// Takes the fields in the order of kCampos, so a change to that list has to be made here too. With
// "|" as delimiter, "135|...7|100|Autorizado|AUTORIZADA|..." gives protocol 135, check digit 7,
// code 100 and situation "A".
TRetornoManager TeDocNFCe::lerRetornoConsultaNFCe(const QString& retorno, qint64 idCupom) {
    TRetornoManager r;
    Campos c(retorno, delimitador);
    r.protocolo = c.proximo();
    r.chaveAcesso = c.proximo();
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = c.proximo();
    r.descricaoRetorno = c.proximo();
    r.situacao = c.proximo();
    r.eMailEnviado = c.proximo();
    r.destinatariosEmail = c.proximo();
    r.dataCancelamento = c.proximo();
    r.dataAutorizacao = c.proximo();
    r.numero_documento = c.proximo();
    // An answer may end early. From here a field without a delimiter after it takes what is left:
    // with "120|1" remaining before the number is read, the number is 120, the series 1 and the
    // cancellation protocol empty.
    r.serie_documento = c.proximo(true);
    r.protocoloCancelamento = c.proximo(true);
    // The XML is taken whole and not cut, so a delimiter inside it does no harm.
    if (!c.resto().trimmed().isEmpty()) r.xmlDestinatario = c.resto();
    r.id_documento = idCupom;

    // Only these words become letters. Others, such as "ENVIADA" or "REGISTRADA", stay as they
    // came, and tratarSituacaoNFCe and the print step test for them by name.
    const QString palavraSituacao = r.situacao.toUpper();
    if (palavraSituacao == QLatin1String("AUTORIZADA"))
        r.situacao = QStringLiteral("A");
    else if (palavraSituacao == QLatin1String("CANCELADA"))
        r.situacao = QStringLiteral("C");
    else if (palavraSituacao == QLatin1String("DENEGADA"))
        r.situacao = QStringLiteral("G");
    else if (palavraSituacao == QLatin1String("REJEITADA") || palavraSituacao == QLatin1String("INUTILIZADA"))
        r.situacao = QStringLiteral("D");
    // Descriptions of a document still on its way, or unknown to the tax authority.
    static const QStringList emProcessamento{QStringLiteral("INDEVIDO"),
                                             QStringLiteral("EXISTE NFe JA AUTORIZADO"),
                                             QStringLiteral("LOTE EM PROCESSAMENTO"),
                                             QStringLiteral("DUPLICIDADE"),
                                             QStringLiteral("INVALIDCONTENTTYPE"),
                                             QStringLiteral("OPERATION TIMED OUT"),
                                             QStringLiteral("NAO CONSTA NA BASE DE DADOS DA SEFAZ"),
                                             QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ"),
                                             QStringLiteral("ENVIADA"),
                                             QStringLiteral("ENVIADO")};
    // These letters are shielded from the "NULL" test only. "AUTORIZADA" with a null description
    // stays "A", while "REJEITADA" with one becomes "P". The texts listed above win over any
    // letter: a rejection for "Duplicidade" becomes "P", so the document is not discarded as a
    // plain rejection would be.
    static const QStringList finais{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("G")};
    bool processando = false;
    for (const QString& t : emProcessamento)
        if (r.descricaoRetorno.contains(t, Qt::CaseInsensitive)) {
            processando = true;
            break;
        }
    if (processando || (r.descricaoRetorno.contains(QLatin1String("NULL"), Qt::CaseInsensitive) && !finais.contains(r.situacao)))
        r.situacao = QStringLiteral("P");
    if (!r.situacao.isEmpty()) r.descricaoSituacao = descricaoSituacaoCupom(r.situacao);
    return r;
}

// Reads the answer as a normal query and then, if the contingency is confirmed, overrides code,
// situation or text by form. The key is taken from the answer; the first parameter is not used.
void TeDocNFCe::lerRetornoContingencia(const QString&, const QString& resposta, TRetornoManager& resultado, const QString& descricaoForma,
                                       TTipoEnvioNFCe TipoEnvio, qint64 idCupom) {
    try {
        const QString up = resposta.toUpper();
        bool confirmada = false;
        // The evidence is looked for in the whole answer in capitals, not in one field. The last
        // two forms need none, and a form not named here stays unconfirmed.
        if (descricaoForma == QLatin1String("FS-DA"))
            confirmada = up.contains(QLatin1String("REGISTRADA")) && up.contains(QLatin1String("999"));
        else if (descricaoForma == QLatin1String("DPEC"))
            confirmada = up.contains(QLatin1String("DPEC")) && up.contains(QLatin1String("124")) && up.contains(QLatin1String("RECEBIDO"));
        else if (descricaoForma == QLatin1String("OFFLINE"))
            confirmada = up.contains(QLatin1String("REGISTRADA"));
        else if (descricaoForma == QLatin1String("FSDA") || descricaoForma == QLatin1String("Contingencia Offline"))
            confirmada = true;
        const TRetornoManager l = lerRetornoConsultaNFCe(resposta, idCupom);
        resultado.protocolo = l.protocolo;
        resultado.chaveAcesso = l.chaveAcesso;
        resultado.digitoChaveAcesso = l.digitoChaveAcesso;
        resultado.codigoRetorno = l.codigoRetorno;
        resultado.descricaoRetorno = l.descricaoRetorno;
        resultado.situacao = l.situacao;
        resultado.descricaoSituacao = l.descricaoSituacao;
        resultado.eMailEnviado = l.eMailEnviado;
        resultado.destinatariosEmail = l.destinatariosEmail;
        resultado.descricaoFormaEmissao = l.descricaoFormaEmissao;
        resultado.dataCancelamento = l.dataCancelamento;
        resultado.dataAutorizacao = l.dataAutorizacao;
        resultado.serie_documento = l.serie_documento;
        resultado.numero_documento = l.numero_documento;
        resultado.xmlDestinatario = l.xmlDestinatario;
        resultado.id_documento = idCupom;
        // A normal emission leaves here with the plain reading of the answer, and so does a
        // contingency the server has not confirmed.
        if (!confirmada) return;
        if (descricaoForma == QLatin1String("FS-DA"))
            resultado.codigoRetorno = QStringLiteral("999");
        else if (descricaoForma == QLatin1String("DPEC"))
            resultado.codigoRetorno = QStringLiteral("124");
        else if (descricaoForma == QLatin1String("OFFLINE")) {
            // With OFFLINE and "REGISTRADA" in the answer the result is situation "R" and the text
            // "NFCe emitida em Contingência OFFLINE". The row goes back to typing, which is why
            // the description says so.
            resultado.situacao = QStringLiteral("R");
            resultado.descricaoSituacao = QStringLiteral("Em Digitação");
        } else if (resultado.situacao != QLatin1String("REGISTRADA")) {
            // Reached by the two forms that need no evidence: unless the server said "REGISTRADA",
            // the coupon waits in processing.
            resultado.situacao = QStringLiteral("P");
            resultado.descricaoSituacao = QStringLiteral("Processamento");
        }
        resultado.descricaoRetorno =
            (TipoEnvio == TTipoEnvioNFCe::TeNFE ? QStringLiteral("NFe emitida em Contingência ") : QStringLiteral("NFCe emitida em Contingência ")) +
            descricaoForma;
        resultado.descricaoFormaEmissao = descricaoForma;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") + mensagem(e));
    }
}

// Turns the situation read from the server into the coupon's letter. A situation not named here,
// such as "C", leaves the row as it is.
void TeDocNFCe::tratarSituacaoNFCe(const TRetornoManager& resultado, Memo* mmFita, TTipoEnvioNFCe TipoEnvio) {
    const QString& s = resultado.situacao;
    const qint64 id = qint64(resultado.id_documento);
    // The empty text belongs to the list: an answer without a situation returns the coupon to
    // typing, and without a discard at the server.
    static const QStringList digitacao{QStringLiteral("R"), QStringLiteral("ENVIADA"), QStringLiteral("RECEBIDA"), QStringLiteral("REGISTRADA"),
                                       QString()};
    if (s == QLatin1String("A")) {
        setarNFCeAutorizada(resultado);
        aposAutorizarNFCe();
    } else if (s == QLatin1String("G")) {
        // A denied document has a protocol, date and key to keep as well. They are stored first,
        // and the letter "G" goes last so that it is the one that remains.
        setarNFCeAutorizada(resultado);
        setarNFCeDenegada(id);
    } else if (s == QLatin1String("P")) {
        setarNFCeProcessamento(id);
    } else if (s == QLatin1String("D")) {
        // The discard comes first. If it raises, the coupon is not released for typing while the
        // server still holds the rejected document.
        DescartarNFCe(id, resultado.chaveAcesso, mmFita, TipoEnvio);
        setarNFCeDigitacao(id);
    } else if (digitacao.contains(s)) {
        setarNFCeDigitacao(id);
    }
}

// The waiting log and the change commit together, so the stored log does not fall behind the
// letter. A failed log write therefore also fails the change, and its text follows the caller's
// prefix.
void TeDocNFCe::executaBloco(const char* sql, const platform::db::Params& params, const QString& erro) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(conexao()), [&] {
            escreveLogPendente();
            Sql(sql, params, conexao()).Exec();
        });
        logPendente_.clear();
    } catch (const std::exception& e) {
        throw rtl::Exception(erro + mensagem(e));
    }
}

void TeDocNFCe::setarNFCeAutorizada(const TRetornoManager& resultado) {
    const QString erro = QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ");
    // The current time stands in only when the answer has no date. "05/03/2025 14:07:09" is stored
    // as "2025-03-05 14:07:09"; a date that cannot be read raises before anything is written.
    QDateTime data = rtl::Now();
    // The server writes day/month/year, whatever the station's locale.
    if (!resultado.dataAutorizacao.trimmed().isEmpty() && !rtl::TryStrToDateTime(resultado.dataAutorizacao.trimmed(), data))
        throw rtl::Exception(erro + QStringLiteral("data de autorização inválida: ") + resultado.dataAutorizacao);
    executaBloco(NFCeAutorizada_SQL,
                 {{QStringLiteral("PROTOCOLO"), resultado.protocolo},
                  {QStringLiteral("DATA"), data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                  {QStringLiteral("CHAVE"), resultado.chaveAcesso},
                  {QStringLiteral("ID_CUPOM"), qlonglong(resultado.id_documento)}},
                 erro);
}

void TeDocNFCe::setarNFCeDenegada(qint64 idCupom) {
    executaBloco(SituacaoNFCe_SQL, {{QStringLiteral("SITUACAO"), QStringLiteral("G")}, {QStringLiteral("ID_CUPOM"), idCupom}},
                 QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
}

// Unlike marcarNFCeProcessamento this does not look at how many rows changed, so it cannot serve
// to claim a coupon for sending.
void TeDocNFCe::setarNFCeProcessamento(qint64 idCupom) {
    executaBloco(SituacaoNFCe_SQL, {{QStringLiteral("SITUACAO"), QStringLiteral("P")}, {QStringLiteral("ID_CUPOM"), idCupom}},
                 QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

void TeDocNFCe::setarNFCeDigitacao(qint64 idCupom) {
    executaBloco(SituacaoNFCe_SQL, {{QStringLiteral("SITUACAO"), QStringLiteral("D")}, {QStringLiteral("ID_CUPOM"), idCupom}},
                 QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

void TeDocNFCe::consultarAutorizacaoPorChave(const QString& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& resultado, qint64 id) {
    resultado = lerRetornoConsultaNFCe(IdHTTP1.get(raiz(TipoEnvio) + QStringLiteral("consulta?limite=1&Campos=") + kCampos +
                                                   QStringLiteral("&Visao=") + visao(TipoEnvio) + QStringLiteral("&Filtro=chave=") + enc(chave)),
                                       id);
    const QString& codigo = resultado.codigoRetorno;
    // The code may come in the description field, so both are tested. Only the text is replaced,
    // the situation stays as read. Code 150 names the late authorisation for a coupon; an NF-e
    // gets the same text for 100 and 150.
    if (resultado.descricaoRetorno == QLatin1String("100") || codigo == QLatin1String("100") || codigo == QLatin1String("150")) {
        if (!ehCupom(TipoEnvio))
            resultado.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else
            resultado.descricaoRetorno = codigo != QLatin1String("150") ? QStringLiteral("Autorizado o uso da NFCe")
                                                                        : QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
    }
}

void TeDocNFCe::enviarEmailPorChave(const QString& emails, const QString& chave, QString& resposta, TTipoEnvioNFCe TipoEnvio) {
    // The answer is handed back unread; looking for an error in it is left to the caller.
    resposta = IdHTTP1.postInteiro(raiz(TipoEnvio) + QStringLiteral("email"),
                                   {QStringLiteral("EmailDestinatario=") + emails, QStringLiteral("ChaveNota=") + chave});
}

void TeDocNFCe::setarCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, qint64 idCupom) {
    try {
        Sql(CupomCancelado_SQL,
            {{QStringLiteral("DATA"), data}, {QStringLiteral("MOTIVO"), motivo}, {QStringLiteral("USUARIO"), usuario}, {QStringLiteral("ID_CUPOM"), idCupom}},
            conexao())
            .Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(mensagem(e));
    }
}

// Two fields are cut and the rest is the description, delimiters included. A plain error text
// without delimiters leaves protocol and code empty and arrives whole as the description.
TRetornoManager TeDocNFCe::lerRetornoCancelamentoCupom(const QString& retorno) const {
    TRetornoManager r;
    Campos c(retorno, delimitador);
    r.protocoloCancelamento = c.proximo();
    r.codigoRetorno = c.proximo();
    r.descricaoRetorno = c.resto();
    return r;
}

void TeDocNFCe::lerRetornoInutilizacaoCupom(const QString& retorno, TRetornoManager& resultado) const {
    Campos c(retorno, delimitador);
    resultado.protocolo = c.proximo();
    resultado.codigoRetorno = c.proximo();
    resultado.descricaoRetorno = c.resto();
}

// "EXCEPTION" counts only in capitals, the two spellings of rejection in either case. With "|" as
// delimiter, "0|999|Rejeicao: X" raises "Rejeicao: X"; an answer without delimiters is raised
// whole.
void TeDocNFCe::validarRejeicaoCupom(const QString& retorno) const {
    const bool rejeitada = retorno.contains(QLatin1String("EXCEPTION")) || retorno.contains(QLatin1String("REJEICAO"), Qt::CaseInsensitive) ||
                           retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) || retorno.contains(QLatin1String("|102|"));
    if (!rejeitada) return;
    Campos c(retorno, delimitador);
    c.proximo();
    c.proximo();
    throw rtl::Exception(c.resto());
}

QString TeDocNFCe::descricaoSituacaoCupom(const QString& situacao) {
    // A fixed function of the letter in the database: read once per letter and thread.
    thread_local QHash<QString, QString> lidas;
    // A failed look-up is not remembered, so the next call asks the database again. It ends in a
    // warning and an empty text, which lets the reading of the server's answer go on.
    if (const auto it = lidas.constFind(situacao); it != lidas.constEnd()) return *it;
    try {
        const QString d = Sql(DescricaoSituacaoCupom_SQL, {{QStringLiteral("SITUACAO"), situacao}}, conexao()).Value().toString();
        lidas.insert(situacao, d);
        return d;
    } catch (const std::exception& e) {
        platform::ui::MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + mensagem(e),
                                 platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
        return {};
    }
}

void TeDocNFCe::DescartarNFCe(qint64 id_cupom, const QString& chave_Acesso, Memo* mmFita, TTipoEnvioNFCe TipoEnvio) {
    linha(kTraco, mmFita, id_cupom);
    linha(QStringLiteral("   Descartando ") + palavra(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    QString resposta;
    try {
        // A refused discard and a failed request end alike, in one exception with the same prefix.
        // The answer goes to the tape only once it has passed the check.
        resposta = IdHTTP1.post(raiz(TipoEnvio) + QStringLiteral("descarta"), {QStringLiteral("chaveNota=") + enc(chave_Acesso)});
        IdHTTP1.validaException(resposta);
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + mensagem(e));
    }
    linha(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    IdHTTP1.validaException(resposta);
    linha(kTraco, mmFita, id_cupom);
}

QString TeDocNFCe::baixarPdf(const QString& resposta, const QString& chave) {
    // The server may send an error text where the address should be; this raises it before it is
    // parsed as a URL.
    IdHTTP1.validaException(resposta);
    const QString endereco = resposta.trimmed();
    const QUrl url(endereco, QUrl::StrictMode), servidor(ServerURL);
    const bool http = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    // The answer names the file; it is fetched only from the document server itself.
    if (!url.isValid() || !http || url.host().isEmpty() || url.host().compare(servidor.host(), Qt::CaseInsensitive) != 0)
        throw rtl::Exception(QStringLiteral("Atenção! O endereço do PDF informado pelo Manager eDoc não pertence ao servidor de documentos: ") +
                             endereco.left(200));
    static const QRegularExpression nomeValido(QStringLiteral("^[0-9A-Za-z]+$"));
    // The key becomes a file name, so a separator or dots in it could lead out of the folder. The
    // check stands before the download, so a refused key fetches nothing.
    if (!nomeValido.match(chave).hasMatch())
        throw rtl::Exception(QStringLiteral("Atenção! Chave de acesso inválida para o arquivo do documento: ") + chave.left(60));
    const QByteArray pdf = IdHTTP1.getBytes(url.toString(QUrl::FullyEncoded));
    // The coupon's PDF holds the buyer's data: kept in the user's own folder, not the shared one.
    const QString arquivo = platform::os::privateTempFolder() + chave + QStringLiteral(".pdf");
    QFile f(arquivo);
    // An earlier PDF of the same key is replaced, and a short write counts as a failure. The file
    // closes when f goes out of scope, before the caller opens or prints it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pdf) != pdf.size())
        throw rtl::Exception(QStringLiteral("Atenção! Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("."));
    return arquivo;
}

QString TeDocNFCe::ImprimirNFe_NFCeManagerEdoc(const QString&, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                               const QString& TipoImpressao) {
    // A normal case after a send whose answer carried no key, so it is not an error.
    if (chave_acesso.trimmed().isEmpty()) return {};
    const QString chave = enc(chave_acesso);
    // Only "R" is a reprint; a send passes "I". Of the coupon's print forms "L" prints in both
    // cases, while "E" and "P" act here on a reprint alone. The result is the server's answer for
    // those two and empty for the others.
    const bool reimpressao = TipoImpressao == QLatin1String("R");
    if (!ehCupom(TipoEnvio)) {
        const QString resposta =
            IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfe/imprime?chavenota=") + chave + QStringLiteral("&url=1&ModoImpressao=PDF"));
        // The key goes on as received, not the encoded one used in the request, since it names the
        // file.
        platform::os::openFile(baixarPdf(resposta, chave_acesso));
        return {};
    }
    // Empty when no station parameters are loaded; no branch below then matches and nothing is
    // printed.
    const QString forma = parametroPDV("FORMA_IMPRESSAO");
    if (forma == QLatin1String("E") && reimpressao) {
        const QString impressora = parametroPDV("NFCE_IMPRESSORA");
        return IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=0&ModoImpressao=impressora") +
                           (impressora.isEmpty() ? QString() : QStringLiteral("&Impressora=") + enc(impressora)) +
                           QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
    }
    if (forma == QLatin1String("L")) {
        const QString resposta = IdHTTP1.get(QStringLiteral("/VoruzizEROVad/nfce/imprime?chavenota=") + chave + QStringLiteral("&url=1") +
                                             (reimpressao ? QStringLiteral("&TextoLivre=SEGUNDA%20VIA") : QString()));
        const QString arquivo = baixarPdf(resposta, chave_acesso);
        if (!platform::os::printFile(arquivo)) throw rtl::Exception(QStringLiteral("Atenção! Não foi possível imprimir o arquivo ") + arquivo + u'.');
        return {};
    }
    if (forma == QLatin1String("P") && reimpressao)
        return IdHTTP1.post(QStringLiteral("/VoruzizEROVad/printmanager"),
                            {QStringLiteral("chave=") + chave, QStringLiteral("Visao=TspdNFCe"), QStringLiteral("sincronizadopm=0"),
                             QStringLiteral("cnpj=") + enc(parametroPDV("CNPJ")), QStringLiteral("grupo=") + enc(parametroPDV("EDOC_GRUPO"))});
    return {};
}

QString TeDocNFCe::extrairXMLRetorno(const QString& retorno) {
    QString s = retorno;
    // The marker is nine characters long and is cut from the start, so it is expected to open the
    // text. The "<" after it in the test makes sure that XML follows. "<![CDATA[<a/>]]>" becomes
    // "<a/>", and a text without markers comes back unchanged.
    if (s.toUpper().contains(QLatin1String("<![CDATA[<"))) s.remove(0, 9);
    for (const QString& marca : {QStringLiteral("\\\\linedelimiter]]>"), QStringLiteral("]]>")}) {
        // The longer ending is tried first: removing "]]>" before it would leave the line
        // delimiter behind in the XML. Only the first occurrence of each is taken out.
        const qsizetype p = s.indexOf(marca);
        if (p >= 0) s.remove(p, marca.size());
    }
    return s;
}

void TeDocNFCe::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, qint64 id_cupom) {
    try {
        // The raw answer is kept beside the cleaned XML, so what the server said can still be read
        // when there was no XML in it.
        Sql(GravarXMLRetornoSefaz_SQL,
            {{QStringLiteral("XML"), extrairXMLRetorno(XMLEnvio_RetornadoSEFAZ)},
             {QStringLiteral("RETORNO"), RetornoSEFAZ},
             {QStringLiteral("ID_CUPOM"), id_cupom}},
            conexao())
            .Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + mensagem(e));
    }
}

}  // namespace edoc
