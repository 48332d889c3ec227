// The CT-e actions of the in-process panel: the send (each ticked CT-e checked, written as TX2,
// converted, signed and sent synchronously on its own), the resolve of those left in
// processing, the state writers of a denial and of the processing mark, the e-mail of the CT-e
// to their payer, the undo of a CT-e's billing, the observations and the trip-data loader.
#include <QFile>
#include "platform/db/DataSet.h"

#include "edoc/U_AverbacaoSeguro_Painel.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocObservacao_Abertura.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_CTe_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Database;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

GanchosPainelCTe& GanchosCTe() {
    // A function-local static is built at the first call, so modules that fill the hooks at
    // start-up do not depend on the order in which static objects are initialised. All callers
    // share this one object.
    static GanchosPainelCTe g;
    return g;
}

namespace {




platform::fiscal::TspdCTe& kitCTe(TF_eDoc_Nativo& p) {
    // Turns a missing component into a readable error before it is dereferenced. enviarCTe asks
    // for it ahead of its loop, so no CT-e is marked when there is nothing to send it with.
    if (!p.spdCTe) throw rtl::Exception(QStringLiteral("O componente de CT-e não foi criado."));
    return *p.spdCTe;
}

QString lerArquivoCTe(const QString& arquivo) {
    QFile f(arquivo);
    // Callers test QFile::exists first, so this error stands for a file that is there but cannot
    // be opened, or that vanished in between.
    if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
    return QString::fromUtf8(f.readAll());
}

void gravarArquivoCTe(const QString& arquivo, const QString& texto) {
    QFile f(arquivo);
    const QByteArray dados = texto.toUtf8();
    // The byte count catches a partial write, and flush catches an error that QFile's buffer would
    // hide until closing, such as a full disk. The file is closed when f goes out of scope, before
    // the kit is asked to attach it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size() || !f.flush())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
}

}  // namespace

// ---- state writers ----------------------------------------------------------------------------

void TF_eDoc_Nativo::setarSituacaoCTeDenegado(long long id_cte) { setarCTeDenegado(id_cte); }

void setarCTeDenegado(long long id_cte) {
    // The denial is done in two separately committed steps, the state first and the package's
    // cancellation second. If the second fails the CT-e is already stored as denied, and the error
    // still reaches the caller.
    Database& db = platform::db::BancoPrincipal();
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
            // The mode has to be on before the state is written and off again once it is, all
            // within the same unit of work, so the three statements keep this order.
            Sql(HabilitaReplicacaoCTe_SQL, {}).Open();
            Sql(SetarSituacaoCTeDenegado_SQL, {{"id_cte", id_cte}}).Exec();
            Sql(DesabilitaReplicacaoCTe_SQL, {}).Open();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Switched off again after the failed work was undone, so no later write of the session
        // passes for a replicated one.
        try {
            // A failure to switch the mode off is dropped on purpose: the error worth reporting is
            // the one that brought control here, and it is raised just below.
            Sql(DesabilitaReplicacaoCTe_SQL, {}).Open();
        } catch (...) {
        }
        throw rtl::Exception(ExceptionMessage(e));
    }
    try {
        // Runs after the replication mode was switched off, so the cancellation is an ordinary
        // write of the session.
        platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] { Sql(CancelarCTeDenegado_SQL, {{"id_cte", id_cte}}).Exec(); });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

// ---- pre-send check and trip data --------------------------------------------------------------

bool TF_eDoc_Nativo::validarTagsCTe(const QString& numero, long long id_cte) { return edoc::validarTagsCTe(*this, numero, id_cte); }

void TF_eDoc_Nativo::carregarDadosViagem(long long sequencial_romaneio, long long id_cte_viagem) {
    // One of the two keys is 0 in each call shown by the panel: the load list passes (load, 0) and
    // the trip entry passes (0, trip). The query is closed first so that it reads again with the
    // new values.
    Q_DadosViagem->Close();
    Q_DadosViagem->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio);
    Q_DadosViagem->ParamByName(QStringLiteral("id_cte_viagem")).setValue(id_cte_viagem);
    Q_DadosViagem->Open();
    // The hook is called just when the trip was found, and receives the same pair of keys, so it
    // too must cope with one of them being 0.
    if (!Q_DadosViagem->IsEmpty() && GanchosCTe().HabilitaEdocViagem) GanchosCTe().HabilitaEdocViagem(*this, sequencial_romaneio, id_cte_viagem);
}

// ---- the send -------------------------------------------------------------------------------

void TF_eDoc_Nativo::enviarCTeFacade(Query& selecao) {
    // The check has already told the user what is wrong, so a refused send ends here with the
    // previous log still on screen.
    if (!validarSelecaoOperacaoCTe(u'E')) return;
    try {
        RichProgresso->clear();
        // Holds the answer of the last CT-e handled, since enviarCTe overwrites it in each turn.
        // The result of each CT-e is read in the log.
        TRetornoManager retorno;
        enviarCTe(selecao, retorno);
        exibirLog(QString(), clBlack);
        // Runs after the whole batch, when the states have been written, and carries the
        // re-ticking of the list with it.
        averbarCTesEnviados(selecao);
    } catch (const rtl::EAbort&) {
        // The list is read again even after an abort, because some CT-e may have been sent and
        // changed state before it.
        remarcarSelecaoCTe(selecao);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoCTe(selecao);
        // Other errors end in the log and are not passed on, so the caller sees a normal return.
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc_Nativo::enviarCTe(Query& selecao, TRetornoManager& retorno) {
    platform::fiscal::TspdCTe& kit = kitCTe(*this);
    // 1.
    Grid* grade = PageControl1->ActivePage() == TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
    // The selection is then positioned by Locate, while the order of sending follows the rows of
    // the grid on screen.
    selecao.First();
    // 2.
    for (int linha = 0; linha < grade->ViewRowCount(); ++linha) {
        const QVariant numeroLinha = grade->ViewValue(linha, QStringLiteral("NUMERO_DOCUMENTO"));
        // Skips the rows that were not ticked. A successful Locate also moves the selection to
        // this CT-e, and the fields read below come from that row.
        if (!selecao.Locate(QStringLiteral("NUMERO_DOCUMENTO"), numeroLinha)) continue;
        const QString numero = platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO");
        // A fresh answer for each CT-e, so nothing of the previous one's key, protocol or state
        // can be taken for this one's.
        TRetornoManager r;
        try {
            // 2.1.
            QStringList lista{QStringLiteral("Formato=tx2")};
            TCTe cte;
            cte.id_cte = selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
            cte.chave_acesso = platform::db::TextoCampo(selecao, "CHAVE_ACESSO");
            // Starts as the stored key and is replaced once the TX2 is generated, since the
            // emission form may lead to another key. The comparison with the answer further down
            // uses this value.
            QString chaveLinha = cte.chave_acesso;
            // 2.2. Marked before its form is written, so that the form is written only on a CT-e
            // this send owns.
            const TFormaEmissao forma = formaEmissaoCTeSelecionada();
            if (validarTagsCTe(numero, cte.id_cte)) {
                const QString motivo = motivoContingencia();
                // If another station took the CT-e meanwhile this raises, and the handler below
                // logs it before any form is written or anything is sent.
                marcarCTeEnvio(cte.id_cte);
                setarFormaEmissaoCTe(cte, forma.codigo, motivo);
                // Fills cte.CTe and the key, both used right after. It comes after
                // setarFormaEmissaoCTe, which has put the chosen form on the CT-e and in the
                // record.
                gerarTX2CTe(cte);
                // The key of the form the CT-e goes in.
                chaveLinha = cte.chave_acesso;
                lista << cte.CTe;
                exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), clBlack);
            }
            // 2.3.
            exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"), clBlack);
            // The converter gets lines separated by CR LF, with one closing the last line too.
            // Conversion, signature and sending each return text, which is checked before it is
            // used as input to the next step.
            const QString xml = kit.GerarXMLporTX2(lista.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            validaException(xml);
            const QString assinado = kit.AssinarCT(xml);
            validaException(assinado);
            const QString resposta = kit.EnviarCTSincrono(assinado);
            validaException(resposta);
            TRetornoManager envio = ParseSefazReturnLote(resposta);
            // 2.4.
            if (envio.chaveAcesso.isEmpty()) envio.chaveAcesso = chaveLinha;
            // The file is taken just when the answer speaks of the key that was sent. An answer
            // carrying another CT-e's key would otherwise store that document's XML on this row.
            if (envio.chaveAcesso == chaveLinha && !chaveLinha.isEmpty()) {
                const QString arquivo = kit.GetDiretorioXmlTomadorServico() + envio.chaveAcesso + QStringLiteral("-cte.xml");
                // The file need not exist, for instance after a rejection; then no XML is stored
                // and the answer is handled without it.
                if (QFile::exists(arquivo)) {
                    envio.xmlDestinatario = lerArquivoCTe(arquivo);
                    // Stored ahead of atualizarSituacaoCTe because the authorised state is
                    // accepted just for a CT-e that already has its XML.
                    gravarXmlCTe(envio.xmlDestinatario.split(u'\n'), cte.id_cte);
                }
            }
            // 2.5.
            EnvioNFe(*this).tratarRetornoNFe(cte.id_cte, envio, r, forma.descricao);
            // With false, an answer that reads as typing writes nothing: the CT-e stays in
            // processing, and leaving it is up to the resolve.
            atualizarSituacaoCTe(r, false);
            exibirResultadoCTe(r);
            exibirLog(QString(), clBlack);
            retorno = r;
        } catch (const rtl::EAbort&) {
            // An abort stops the whole batch, whereas any other error is logged below and the loop
            // goes on with the next CT-e.
            throw;
        } catch (const std::exception& e) {
            // 2.6. The CT-e stays as far as it got: one marked stays in processing, with the form
            // it was sent in, for a resolve.
            exibirLog(ExceptionMessage(e), clRed);
            retorno = r;
        }
    }
    // 3.
    Query& enviados = *selecionarCTe();
    // True asks for the quiet run after a send: CT-e not in state "A" are passed over, and missing
    // addresses or errors leave no message.
    gerenciaReenvioEmailsCte(enviados, true);
}

// ---- the resolve ----------------------------------------------------------------------------

void TF_eDoc_Nativo::resolverCTeFacade(Query& selecao) {
    // 1.
    RichProgresso->clear();
    // Code 1 is the normal mode, as the message tells. The test comes before the selection is
    // validated, so in any other mode nothing is queried.
    if (formaEmissaoCTeSelecionada().codigo != 1) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    try {
        // 2.
        if (!validarSelecaoOperacaoCTe(u'R')) return;
        // Walks the selection itself, not the grid as the send does. resolverCTe logs its own
        // errors, so one CT-e that fails does not keep the next ones from being resolved.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            TRetornoManager r;
            resolverCTe(selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger(), platform::db::TextoCampo(selecao, "CHAVE_ACESSO"), r);
            exibirLog(QString(), clBlack);
        }
        // The endorsement reads the states the resolve wrote.
        selecao.Close();
        // Key 1 is left as it was, so the same CT-e come back, now with their new states.
        selecao.Open();
        averbarCTesEnviados(selecao);
    } catch (const rtl::EAbort&) {
        remarcarSelecaoCTe(selecao);
        throw;
    } catch (const std::exception& e) {
        // 3.
        remarcarSelecaoCTe(selecao);
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc_Nativo::resolverCTe(long long id_cte, const QString& chave_acesso, TRetornoManager& retorno) {
    try {
        // 1.
        exibirLog(QStringLiteral("Consultando CTe ..."), clBlack);
        // Raises when the query failed or brought no state; control then goes to the handler below
        // and the CT-e's state is not touched.
        consultarCTe(chave_acesso, id_cte, retorno);
        // The kit writes the authorised CT-e of the query from the CT-e it kept when it was sent.
        const QString arquivo = kitCTe(*this).GetDiretorioXmlTomadorServico() + chave_acesso + QStringLiteral("-cte.xml");
        // As in the send, the XML is stored before the state, because an authorised CT-e without
        // it is refused. An empty key is excluded since it would name no particular file.
        if (retorno.situacao == QLatin1String("A") && !chave_acesso.isEmpty() && QFile::exists(arquivo))
            gravarXmlCTe(lerArquivoCTe(arquivo).split(u'\n'), id_cte);
        // 2. A CT-e the authority still processes stays in processing: completed once more, its
        // letter would read as typing and the CT-e could be sent a second time.
        const QString& s = retorno.situacao;
        // These states are just logged. Among them "P" is written again as processing further
        // down, while the empty state and the long words match no writer.
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
            s == QLatin1String("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo CTe..."), clBlack);
        } else if (retorno.descricaoRetorno.isEmpty()) {
            // Given just when the answer brought no description of its own, so the authority's
            // text is not hidden.
            retorno.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        }
        // 3.
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // True lets a "D" answer put the CT-e back in typing, where it can be corrected and sent
        // again. This is the step the send leaves out.
        atualizarSituacaoCTe(retorno, true);
        exibirResultadoCTe(retorno);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Logged and not raised, so that resolverCTeFacade can go on to the next CT-e.
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc_Nativo::consultarCTe(const QString& chave_acesso, long long id_cte, TRetornoManager& retorno) {
    const QString resposta = kitCTe(*this).ConsultarCT(chave_acesso);
    // A failed query is no answer: read as one it would send the CT-e back to typing.
    validaException(resposta);
    TRetornoManager entrada;
    try {
        // The full parser is tried first. If it fails on a reply that still contains cStat, the
        // values are picked out by tag; a reply without cStat holds no return code, and the
        // parser's error is passed on.
        entrada = ParseSefazReturn(resposta);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!resposta.contains(QLatin1String("cStat"))) throw;
        entrada = retornoPorTags(resposta);
    }
    // An answer without a state is refused here, before it can be completed into a state letter
    // that would change the CT-e.
    if (entrada.situacao.trimmed().isEmpty())
        throw rtl::Exception(QStringLiteral("A resposta da SEFAZ à consulta do CTe ") + chave_acesso +
                             QStringLiteral(" não trouxe o código de retorno."));
    // The query was made by key, so an answer that omits it is about the key asked for.
    if (entrada.chaveAcesso.isEmpty()) entrada.chaveAcesso = chave_acesso;
    // The answer carries the cancellation event that a CT-e found cancelled is stored with.
    if (entrada.xmlDestinatario.isEmpty() && entrada.XML.isEmpty()) entrada.xmlDestinatario = resposta;
    // Completes the raw answer into retorno, which the caller uses for the state and the log line.
    EnvioNFe(*this).completarRetornoNFe(entrada, retorno, id_cte);
}

// ---- e-mail ---------------------------------------------------------------------------------

void TF_eDoc_Nativo::gerenciaReenvioEmailsCte(Query& query, bool pEnviandoAposAutorizacao) {
    if (!query.Active()) return;
    struct Papel {
        const char *entidade, *nome;
    };
    // The position in the table is the value of TOMADOR_PAPEL, so the rows must keep this order: 0
    // sender, 1 dispatcher, 2 receiver, 3 recipient, 4 another payer. A payer role of 3 reads
    // DESTINATARIO_ID_ENTIDADE and DESTINATARIO_RAZAO_SOCIAL.
    static const Papel kPapeis[] = {{"REMETENTE_ID_ENTIDADE", "REMETENTE_RAZAO_SOCIAL"},
                                    {"EXPEDIDOR_ID_ENTIDADE", "EXPEDIDOR_RAZAO_SOCIAL"},
                                    {"RECEBEDOR_ID_ENTIDADE", "RECEBEDOR_RAZAO_SOCIAL"},
                                    {"DESTINATARIO_ID_ENTIDADE", "DESTINATARIO_RAZAO_SOCIAL"},
                                    {"TOMADOR_ID_ENTIDADE", "TOMADOR_RAZAO_SOCIAL"}};
    for (query.First(); !query.Eof(); query.Next()) {
        // Applies after a send. In a resend asked for by the user no row is skipped, because
        // verificaSelecaoReenviarEmailCTe has the task of refusing other states beforehand.
        if (pEnviandoAposAutorizacao && platform::db::TextoCampo(query, "SITUACAO") != QLatin1String("A")) continue;
        const platform::db::Field& papel = query.FieldByName(QStringLiteral("TOMADOR_PAPEL"));
        // A null role becomes -1, which falls outside 0 to 4: the entity stays 0 and the name
        // empty, and the table is not read out of its bounds.
        const long long p = papel.IsNull() ? -1 : papel.AsInteger();
        long long entidade = 0;
        QString nome;
        if (p >= 0 && p <= 4) {
            entidade = query.FieldByName(QString::fromLatin1(kPapeis[p].entidade)).AsInteger();
            nome = platform::db::TextoCampo(query, kPapeis[p].nome);
        }
        // The flag is inverted: a resend by hand reports its progress in the log, the one after a
        // send is quiet. The stored XML is split at line feeds and joined again the same way by
        // the callee.
        enviarEmailCTe(platform::db::TextoCampo(query, "CHAVE_ACESSO"), !pEnviandoAposAutorizacao, platform::db::TextoCampo(query, "ARQUIVO_CTE").split(u'\n'),
                       query.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), nome, platform::db::TextoCampo(query, "NUMERO_DOCUMENTO"), entidade);
    }
}

void TF_eDoc_Nativo::enviarEmailCTe(const QString& chave_acesso, bool verboso, const QStringList& xml, long long codigo_empresa,
                                    const QString& nome, const QString& numero, long long id_entidade) {
    try {
        platform::fiscal::TspdCTe& kit = kitCTe(*this);
        // The key names the files: never a path of its own.
        if (chave_acesso.isEmpty() || chave_acesso.contains(u'/') || chave_acesso.contains(u'\\') || chave_acesso.contains(QLatin1String("..")))
            throw rtl::Exception(QStringLiteral("Chave de acesso inválida para o envio do e-mail: \"%1\".").arg(chave_acesso));
        // 2.
        const QString assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
        const QString mensagem = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
        // 3.
        if (verboso) {
            exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        }
        // 4. The addresses first: a payer without one gets no DACTE made for nothing.
        abrirEmails(id_entidade, codigo_empresa);
        // Leaves before any file is written. The user is told just in the verbose run.
        if (Q_email->IsEmpty()) {
            if (verboso)
                exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", cte :") + numero, clRed);
            return;
        }
        // 1.
        const QString arquivoXml = GetNomeDiretorioTemp() + chave_acesso + QStringLiteral(".xml");
        // Both files are named by the key in the temporary directory, so sending the same CT-e
        // again writes over its own files and not over another's.
        const QString arquivoPdf = GetNomeDiretorioTemp() + chave_acesso + QStringLiteral(".pdf");
        const QString texto = xml.join(u'\n');
        // The XML goes to disk because the kit attaches files by path. The PDF on the next line is
        // made from the text itself.
        gravarArquivoCTe(arquivoXml, texto);
        validaException(kit.ExportarDACTEParaPDF(texto, arquivoPdf));
        // 5.
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            if (verboso) exibirLog(QStringLiteral("Enviando email..."), clBlack);
            // Set inside the loop, once for each row of Q_email, since the settings belong to the
            // message about to be sent.
            configurarEmail(kit.EmailSettings, assunto, mensagem);
            const QString resposta = kit.EnviarConhecimentoTomadorAnexos(arquivoPdf, arquivoXml);
            exibirLog(verboso ? QStringLiteral("Recuperando retorno...") : QString(), clBlack);
            // A refused message raises and ends the loop, so the addresses after it are not tried
            // in this run.
            validaException(resposta);
            if (verboso)
                exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! CTe: ") + numero + QStringLiteral(" ! Destinatário :") + nome,
                          clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6.
        habilitaBotoes(true, false);
        // In the quiet run the failure is not shown and the send goes on, since the CT-e was
        // already authorised by then.
        if (verboso) exibirLog(ExceptionMessage(e), clRed);
    }
}

// ---- undo of the billing ----------------------------------------------------------------------

// The load's undo check, which speaks of CT-e on this tab.
void TF_eDoc_Nativo::verificaSelecaoFaturamentoCTe(Query& query) { verificaSelecaoFaturamento(query); }

void TF_eDoc_Nativo::desfazerFaturamentoCTe(long long id_cte_viagem, long long id_cte) {
    // Rows left in Q_VerificaFat_NFe_CTe by verificarCTeRomaneio mean that the panel is working on
    // a load, and select the load variant.
    desfaturarCTe(platform::db::TemLinhas(Q_VerificaFat_NFe_CTe), id_cte_viagem, id_cte);
}

void desfaturarCTe(bool romaneio, long long id_cte_viagem, long long id_cte) {
    // A load's CT-e: the load variant, whose trip is the CT-e's own.
    const char* sql = romaneio ? DesfaturarCTeRomaneio_SQL : DesfaturarCTe_SQL;
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
        // The load variant gets trip 0 whatever the caller passed: with trip 55 and CT-e 7, a load
        // sends 0 and 7, a plain trip sends 55 and 7. Each call commits by itself, so CT-e already
        // undone stay undone if a later one fails.
        Sql(sql, {{"p_id_viagem", romaneio ? 0LL : id_cte_viagem}, {"p_id_cte", id_cte}}).Exec();
    });
}

void TF_eDoc_Nativo::btnDesfazerFaturamentoCTeClick(QObject*) {
    // 1.
    velmo::VerificaPermissaoCTe();
    // Permission is asked before the ticks are read, and the selection is checked before the
    // question is put, so the user confirms just what can be undone.
    Query& selecao = *selecionarCTe();
    verificaSelecaoFaturamentoCTe(selecao);
    // 2.
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        rtl::Abort();
    // 3.
    habilitaBotoes(false, false);
    // The buttons were disabled just above, so each way out of this block has to enable them
    // again.
    try {
        DataSet* lista = queryCTeAtiva();
        // Read before the loop, because the list walked below may be Q_Viagem itself and its
        // cursor will move. Without a trip row the number is 0.
        const long long viagem = platform::db::TemLinhas(Q_Viagem) ? Q_Viagem->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger() : 0;
        if (lista)
            for (lista->First(); !lista->Eof(); lista->Next())
                if (lista->FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                    desfazerFaturamentoCTe(viagem, lista->FieldByName(QStringLiteral("ID_CTE")).AsInteger());
    } catch (...) {
        // Catches everything, aborts included, so the buttons do not stay disabled. The list is
        // then read again, since some CT-e may already have been undone, and the original error
        // goes on.
        habilitaBotoes(true, false);
        remarcarSelecaoCTe(selecao);
        throw;
    }
    // 4.
    MessageDlg(QStringLiteral("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    // The undo changed the CT-e, so the list is reopened with the same ones ticked.
    remarcarSelecaoCTe(selecao);
    habilitaBotoes(true, false);
}

// ---- observations -------------------------------------------------------------------------------

void TF_eDoc_Nativo::btnObservacoesViagemClick(QObject*) {
    Query& selecao = *selecionarCTe();
    // 1.
    verificaSelecaoObservacoesCTe(selecao);
    // The check walked to the end of the selection. With several CT-e ticked, the observations
    // opened are those of the first one.
    selecao.First();
    // 2.
    Q_Observacoes->Close();
    // The query can be looked up by CT-e, note or MDF-e; the CT-e is set here and the other two
    // keys are set to null below.
    Q_Observacoes->ParamByName(QStringLiteral("id_cte")).setValue(selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger());
    // A note opened before is not this CT-e's.
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(QVariant());
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE")).setValue(QVariant());
    Q_Observacoes->Open();
    AberturaObservacao abertura;
    abertura.situacao = platform::db::TextoCampo(selecao, "SITUACAO");
    // Read from the query opened just above, so the opening data must be filled after
    // Q_Observacoes is open.
    abertura.tipo = platform::db::TextoCampo(*Q_Observacoes, "TIPO");
    abertura.database = &platform::db::BancoPrincipal();
    abertura.dsObservacoes = DS_Observacoes;
    abertura.telaEdoc = this;
    // The screen is opened by its registered name and gets what it needs through abertura, which
    // saves this code from depending on the screen's class.
    ScreenRegistry::Open(QStringLiteral("TF_eDocObservacao"), this, abertura);
}

// ---- hooks ----------------------------------------------------------------------------------

void RegistraCTeNativo() {
    // The hooks take the panel as an argument and capture nothing, so one registration serves
    // whichever panel calls them.
    GanchosPainelNativo& g = Ganchos();
    // The selection is made when the hook runs and not at registration, so it reflects the ticks
    // of that moment.
    g.EnviaCTe = [](TF_eDoc_Nativo& p) { p.enviarCTeFacade(*p.selecionarCTe()); };
    g.ResolveCTe = [](TF_eDoc_Nativo& p) { p.resolverCTeFacade(*p.selecionarCTe()); };
    g.VerificaSelecaoExportaXMLCTe = [](TF_eDoc_Nativo& p, Query& selecao) { p.verificaSelecaoExportaXMLCTe(selecao); };
    // False makes the check effective; with true it would return without looking at the rows.
    g.VerificaSelecaoReenviarEmailCTe = [](TF_eDoc_Nativo& p, Query& selecao) { p.verificaSelecaoReenviarEmailCTe(selecao, false); };
    // This run does not filter by state, so it relies on the check of the hook above being made
    // first.
    g.GerenciaReenvioEmailsCte = [](TF_eDoc_Nativo& p, Query& selecao) { p.gerenciaReenvioEmailsCte(selecao, false); };
    g.ReabreViagem = [](TF_eDoc_Nativo& p) {
        // While no load has been found, Q_Viagem still holds the trip's SQL and not the load's.
        // habilitaEdoc_Nfe_Cte gives it the statement with sequencial_romaneio right after
        // vRomaneioAba is set, so a number other than 0 tells that the parameter below belongs to
        // the query.
        if (!p.vRomaneioAba) return;
        p.Q_Viagem->Close();
        p.Q_Viagem->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(p.vRomaneioAba);
        p.Q_Viagem->Open();
    };
}

}  // namespace edoc
