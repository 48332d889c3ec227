// The document-server panel's toolbar actions by the visible tab: voiding numbers, XML export,
// e-mail resend, cancellation and preview, with the CT-e export and e-mail they reach.
#include <QSaveFile>
#include "platform/db/DataSet.h"

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDocServidor_Cancelamento.h"
#include "edoc/U_eDocServidor_SQL.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "platform/db/Linhas.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;

namespace {



// The numbers of the CT-e from the current row on that are neither authorised nor cancelled;
// the warning for them, or for no row, and a silent abort.
void confereCTeAutorizadoOuCanceladoAc(Query& q, const QString& antes, const QString& depois) {
    QStringList recusados;
    int linhas = 0;
    for (; q.Active() && !q.Eof(); q.Next()) {
        ++linhas;
        const QString s = platform::db::TextoCampo(q, "SITUACAO").left(1);
        if (s != QLatin1String("A") && s != QLatin1String("C")) recusados << platform::db::TextoCampo(q, "NUMERO_DOCUMENTO");
    }
    if (!recusados.isEmpty()) Recusa(antes + recusados.join(u',') + depois);
    if (linhas == 0) Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

// A key names a file of the chosen folder: letters and digits only.
QString nomeArquivoChaveAc(const QString& chave) {
    if (chave.isEmpty()) throw rtl::Exception(QStringLiteral("O documento não tem chave de acesso."));
    for (QChar c : chave)
        if (!c.isLetterOrNumber()) throw rtl::Exception(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(chave));
    return chave;
}

}  // namespace

GanchosAcoesServidor& GanchosAcoes() {
    static GanchosAcoesServidor g;
    return g;
}

void TF_eDoc::btnInutilizaClick(QObject*) {
    RichProgresso->clear();
    inutilizarFacade();
}

void TF_eDoc::btnPreviewClick(QObject*) { previewFacade(); }

void TF_eDoc::btnImprimeClick(QObject*) { imprimeFacade(); }

// ---- voiding ------------------------------------------------------------------------------------

void TF_eDoc::inutilizarFacade() {
    if (PaginaVisivel(TabSheetMDFe)) {
        MessageDlg(QStringLiteral("Falta Desenvolver!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (abaCTeAtiva()) {
        ScreenRegistry::Open(QStringLiteral("TF_Inutilizacao_CTe"), this);
        return;
    }
    ScreenRegistry::Open(QStringLiteral("TF_Inutilizacao_eDoc"), this,
                         AberturaInutilizacao{PaginaVisivel(TabSheetNFSe) ? 1 : 0, nullptr, empresaAtiva()});
}

// ---- XML export ---------------------------------------------------------------------------------

void TF_eDoc::exportarXmlFacade() {
    // 1.
    if (documentoImportado()) {
        vTipo = QStringLiteral("Exportar");
        return processarNotasDestinadas();
    }
    // 2.
    const bool mdfe = PaginaVisivel(TabSheetMDFe), cte = !mdfe && abaCTeAtiva();
    Query* selecao = nullptr;
    if (mdfe) {
        selecao = &selecionarMDFe(*this);
        verificaSelecaoExportaXMLMDFe(*selecao);
    } else if (cte) {
        selecao = selecionarCTe();
        if (!selecao) return;
        verificaSelecaoExportaXMLCTe(*selecao);
    } else {
        selecao = selecionarNFe();
        if (!selecao || !verificaSelecaoExportaXml(*selecao)) return;
    }
    // 3.
    if (!platform::ui::Confirma(QStringLiteral("Deseja realmente Exportar o XML?"))) return;
    // 4. and 5.
    habilitarBotoes(false, false);
    rtl::ScopeExit volta{[this] { habilitarBotoes(true, false); }};
    try {
        QString pasta = PastaInicialDialogo();
        if (!DialogService::Instance().SelectFolder(QStringLiteral("Selecione a pasta do XML"), pasta)) return;
        RichProgresso->clear();
        if (mdfe) {
            for (selecao->First(); !selecao->Eof(); selecao->Next()) exportarXMLMDFe(*this, platform::db::TextoCampo(*selecao, "CHAVE_ACESSO"), pasta);
        } else if (cte) {
            for (selecao->First(); !selecao->Eof(); selecao->Next()) exportarXMLCTe(platform::db::TextoCampo(*selecao, "CHAVE_ACESSO"), pasta);
        } else {
            gerenciaExportacao(*selecao, pasta);
        }
        exibirLog(QString(), clBlack);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, clGreen);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString(), clRed);
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc::verificaSelecaoExportaXMLCTe(Query& query) {
    confereCTeAutorizadoOuCanceladoAc(query, QStringLiteral("A(s) CTe(s) "),
                                    QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
                                                   "Autorizadas ou Canceladas! "));
}

void TF_eDoc::exportarXMLCTe(const QString& chave, const QString& pasta) {
    try {
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        if (!servidor.Q_Parametros->Active()) abrirParametros();
        Query& p = *servidor.Q_Parametros;
        const QString nome = nomeArquivoChaveAc(chave);
        const QByteArray xml = servidor.getBytes(QStringLiteral("/VoruzizEROVad/cte/xml?Grupo=") +
                                                 TClienteServidorEdoc::codifica(platform::db::TextoCampo(p, "EDOC_GRUPO")) + QStringLiteral("&CNPJ=") +
                                                 TClienteServidorEdoc::codifica(platform::db::TextoCampo(p, "CNPJ")) + QStringLiteral("&chavenota=") +
                                                 TClienteServidorEdoc::codifica(chave));
        validaException(QString::fromUtf8(xml));
        // The bytes as received: the XML carries its own encoding and its signature covers them.
        QSaveFile f(pasta + QStringLiteral("/") + nome + QStringLiteral(".xml"));
        if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit())
            throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(f.fileName()));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!") + QStringLiteral("\r") + ExceptionMessage(e);
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        habilitarBotoes(true, false);
        throw rtl::Exception(texto);
    }
}

// ---- e-mail -------------------------------------------------------------------------------------

void TF_eDoc::reenviarEmailFacade() {
    rtl::ScopeExit fim{[this] { habilitarBotoes(true, false); }};
    const auto prepara = [this] {
        RichProgresso->clear();
        habilitarBotoes(false, false);
    };
    if (PaginaVisivel(TabSheetMDFe)) {
        Query& selecao = selecionarMDFe(*this);
        verificaSelecaoReenviarEmailMDFe(selecao, true);
        if (!platform::ui::Confirma(QStringLiteral("Deseja reenviar o email da MDFe?"))) return;
        prepara();
        gerenciaReenvioEmailsMDFe(*this, selecao);
        return;
    }
    if (abaCTeAtiva()) {
        Query* selecao = selecionarCTe();
        if (!selecao) return;
        verificaSelecaoReenviarEmailCTe(*selecao);
        if (!platform::ui::Confirma(QStringLiteral("Deseja reenviar o email da CTe?"))) return;
        prepara();
        gerenciaReenvioEmailsCte(*selecionarCTe());
        return;
    }
    if (PaginaVisivel(TabSheetNFSe)) {
        TNFSeServidor nfse(*this);
        nfse.gerenciaReenvioemailsNFSe(nfse.selecionarNFSe());
        return;
    }
    Query* selecao = selecionarNFe();
    if (!selecao) return;
    verificaSelecaoReenviarEmail(*selecao);
    if (platform::ui::Confirma(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"))) {
        prepara();
        gerenciaReenvioemails(*selecao);
    }
    // The slips are asked about whatever the answer about the notes.
    if (!servidor.Q_Parametros->Active()) abrirParametros();
    Query& p = *servidor.Q_Parametros;
    if (!p.Active() || p.IsEmpty() || p.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() != 1) return;
    if (!platform::ui::Confirma(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))) return;
    prepara();
    if (Query* notas = selecionarNFe()) gerarEnviarBoletos(*notas, true);
}

void TF_eDoc::verificaSelecaoReenviarEmailCTe(Query& query) {
    confereCTeAutorizadoOuCanceladoAc(query, QStringLiteral("Para a(s) cte(s) "),
                                    QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                                                   "CTes Autorizadas ou Canceladas! "));
}

void TF_eDoc::gerenciaReenvioEmailsCte(Query& query) {
    static const char* const kPapeis[][2] = {{"REMETENTE_ID_ENTIDADE", "REMETENTE_RAZAO_SOCIAL"},
                                             {"EXPEDIDOR_ID_ENTIDADE", "EXPEDIDOR_RAZAO_SOCIAL"},
                                             {"RECEBEDOR_ID_ENTIDADE", "RECEBEDOR_RAZAO_SOCIAL"},
                                             {"DESTINATARIO_ID_ENTIDADE", "DESTINATARIO_RAZAO_SOCIAL"},
                                             {"TOMADOR_ID_ENTIDADE", "TOMADOR_RAZAO_SOCIAL"}};
    for (query.First(); !query.Eof(); query.Next()) {
        auto& papelCampo = query.FieldByName(QStringLiteral("TOMADOR_PAPEL"));
        const long long papel = papelCampo.IsNull() ? -1 : papelCampo.AsInteger();
        long long entidade = 0;
        QString nome;
        if (papel >= 0 && papel <= 4) {
            entidade = query.FieldByName(QString::fromLatin1(kPapeis[papel][0])).AsInteger();
            nome = platform::db::TextoCampo(query, kPapeis[papel][1]);
        }
        // A failure was written in red; the rest of this run is skipped.
        if (!enviarEmailCTe(platform::db::TextoCampo(query, "CHAVE_ACESSO"), nome, platform::db::TextoCampo(query, "NUMERO_DOCUMENTO"), entidade)) return;
    }
}

bool TF_eDoc::enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, long long id_entidade) {
    try {
        // 1.
        const QString assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
        const QString texto = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
        // 2. and 3.
        const bool temEmail = postarEmailsEntidade(id_entidade, QStringLiteral("/VoruzizEROVad/cte/email"), chave, assunto, texto,
                                                   [&](const QString& resposta) {
                                                       exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! CTe: ") +
                                                                     numero + QStringLiteral(" ! Destinatário :") + nome,
                                                                 clGreen);
                                                   });
        if (!temEmail)
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", cte :") + numero, clRed);
        return true;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 4.
        habilitarBotoes(true, false);
        exibirLog(ExceptionMessage(e), clRed);
        return false;
    }
}

// ---- cancellation and preview -----------------------------------------------------------------

void TF_eDoc::cancelarFacade() {
    rtl::ScopeExit fim{[this] { habilitarBotoes(true, false); }};
    const auto falha = [this](const std::exception& e) {
        exibirLog(QString(), clRed);
        exibirLog(ExceptionMessage(e), clRed);
    };
    // The run's own dialog answers: the flag of a confirmed cancellation is this run's.
    const auto prepara = [this] {
        RichProgresso->clear();
        vDadosCancelamento = {};
        habilitarBotoes(false, false);
    };
    if (PaginaVisivel(TabSheetMDFe)) {
        if (!GanchosAcoes().CancelarMDFe) return ScreenRegistry::NotAvailable();
        try {
            GanchosAcoes().CancelarMDFe(*this);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            falha(e);
        }
        return;
    }
    CancelamentoServidor cancelamento(*this);
    if (abaCTeAtiva()) {
        Query* selecao = selecionarCTe();
        if (!selecao) return;
        cancelamento.verificaSelecaoCancelamentoCTe(*selecao);
        if (!platform::ui::Confirma(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"))) return;
        bool abortado = false;
        try {
            Q_ParametrosVendas->Close();
            Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaAtiva());
            Q_ParametrosVendas->Open();
            prepara();
            cancelamento.gerenciaCancelamentoCTe(*selecao);
        } catch (const rtl::EAbort&) {
            abortado = true;
        } catch (const std::exception& e) {
            remarcarSelecaoCTe(*selecao);
            falha(e);
        }
        // However the run ended, also after a failure or an abort.
        cancelamento.finalizarCancelamentoCTe();
        if (abortado) rtl::Abort();
        return;
    }
    cancelarNFeSelecionadas(*this, {[this] { return selecionarNFe(); },
                                    [&](Query& s) { cancelamento.verificaSelecaoCancelamento(s); },
                                    [&](Query& s) {
                                        prepara();
                                        cancelamento.gerenciaCancelamento(s);
                                        if (utilizaSistemaMonitoramento) cancelarViagemMonitoramento();
                                        return vDadosCancelamento.confirmado;
                                    },
                                    [this](Query& s) { remarcarSelecao(s); }});
}

void TF_eDoc::previewFacade() {
    try {
        if (documentoImportado()) {
            vTipo = QStringLiteral("Visualizar");
            processarNotasDestinadas();
        } else if (abaCTeAtiva()) {
            previewCTe();
        } else if (PaginaVisivel(TabSheetMDFe)) {
            if (!GanchosAcoes().PreviewMDFe) return ScreenRegistry::NotAvailable();
            GanchosAcoes().PreviewMDFe(*this);
        } else if (PaginaVisivel(TabSheetNFSe)) {
            previewNFSe();
        } else {
            previewNFe();
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clRed);
    }
}

}  // namespace edoc
