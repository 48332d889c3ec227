// Printing and preview of the document-server panel. Issued documents are printed by the server
// on a printer, or rendered by it as PDF, downloaded, merged and printed or opened here; documents
// not issued go to the conference reports. A PDF is fetched only from the server's own address.
#include <QSaveFile>
#include "platform/db/DataSet.h"

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDoc_DacteConferencia.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "frame/U_NFe_Conferencia.h"
#include "frame/U_VELMO.h"
#include "platform/db/Linhas.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;

namespace {

const QString kNenhumSelecionadoPr = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

long long inteiroPr(Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsInteger(); }
QString codPr(const QString& v) { return TClienteServidorEdoc::codifica(v); }

// Not authorised and in normal emission: the server cannot print it.
bool naoEmitidaPr(Query& q) { return platform::db::TextoCampo(q, "SITUACAO") != QLatin1String("A") && inteiroPr(q, "FORMA_EMISSAO") == 1; }

QString cidadePr(TF_eDoc& p) {
    if (!p.servidor.Q_Parametros->Active()) p.abrirParametros();
    return platform::db::TemLinhas(p.servidor.Q_Parametros) ? platform::db::TextoCampo(*p.servidor.Q_Parametros, "CIDADE") : QString();
}

// ---- the requests ------------------------------------------------------------------------------

QString impressaoNFePr(TF_eDoc& p, const QString& chave) {
    return QStringLiteral("/VoruzizEROVad/nfe/imprime?ChaveNota=") + codPr(chave) + QStringLiteral("&Impressora=") + codPr(p.retornarImpressoraEdoc()) +
           QStringLiteral("&ModoImpressao=Impressora") + QStringLiteral("&quantidade=1") + QStringLiteral("&Url=0");
}

QString impressaoCTePr(const QString& chave) {
    return QStringLiteral("/VoruzizEROVad/cte/imprime?ChaveNota=") + codPr(chave) +
           QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
}

QString impressaoMDFePr(TF_eDoc& p, const QString& chave) {
    return QStringLiteral("/VoruzizEROVad/mdfe/imprime?ChaveNota=") + codPr(chave) + QStringLiteral("&Impressora=") + codPr(p.retornarImpressoraEdoc()) +
           QStringLiteral("&ModoImpressao=Impressora") + QStringLiteral("&quantidade=1") + QStringLiteral("&Url=0");
}

QString camposNFSePr(TF_eDoc& p, Query& nota) {
    return QStringLiteral("/VoruzizEROVad/nfse/imprime?NomeCidade=") + codPr(cidadePr(p)) + QStringLiteral("&NumRPS=") +
           codPr(platform::db::TextoCampo(nota, "NUMERO_DOCUMENTO")) + QStringLiteral("&SerieRPS=") + codPr(platform::db::TextoCampo(nota, "SERIE")) + QStringLiteral("&ChaveNota=") +
           codPr(platform::db::TextoCampo(nota, "CHAVE_ACESSO"));
}

QString impressaoNFSePr(TF_eDoc& p, Query& nota) {
    return camposNFSePr(p, nota) + QStringLiteral("&Impressora=") + codPr(p.retornarImpressoraEdoc()) + QStringLiteral("&ModoImpressao=Impressora") +
           QStringLiteral("&quantidade=1") + QStringLiteral("&Url=0");
}

QString pdfNFePr(const QString& chave) {
    return QStringLiteral("/VoruzizEROVad/nfe/imprime?ChaveNota=") + codPr(chave) + QStringLiteral("&url=1&ModoImpressao=PDF");
}

QString pdfCTePr(const QString& chave) { return QStringLiteral("/VoruzizEROVad/cte/imprime?ChaveNota=") + codPr(chave) + QStringLiteral("&url=1"); }

QString pdfNFSePr(TF_eDoc& p, Query& nota) { return camposNFSePr(p, nota) + QStringLiteral("&url=1"); }

void imprimeNoServidorPr(TF_eDoc& p, const QString& pedido) { p.validaException(p.servidor.get(pedido)); }

// ---- the PDF files -----------------------------------------------------------------------------

// The PDF at the server's address saved in the temporary folder as nome + ".pdf". An address
// off the server or a failed download is written in red and gives no file (empty).
QString baixaArquivoPdfPr(TF_eDoc& p, const QString& endereco, const QString& nome) {
    if (!p.servidor.enderecoDoServidor(endereco)) {
        p.exibirLog(QStringLiteral("O servidor de documentos eletrônicos indicou o PDF fora do seu endereço: \"%1\".").arg(endereco.left(200)),
                    clRed);
        return {};
    }
    for (QChar c : nome)
        if (!c.isLetterOrNumber()) throw rtl::Exception(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(nome));
    const QString pasta = p.GetNomeDiretorioTemp();
    if (pasta.isEmpty() || nome.isEmpty())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o PDF do documento %1: pasta temporária indisponível.").arg(nome));
    QByteArray bytes;
    try {
        bytes = p.servidor.getBytes(endereco.trimmed());
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p.exibirLog(QStringLiteral("Não foi possível baixar o PDF do documento %1: %2").arg(nome, ExceptionMessage(e)), clRed);
        return {};
    }
    const QString arquivo = pasta + nome + QStringLiteral(".pdf");
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
    return arquivo;
}

// The server's answer to a PDF request is the file's address; its error answer raises.
QString baixaPdfPr(TF_eDoc& p, const QString& pedido, const QString& nome) {
    const QString endereco = p.servidor.get(pedido).trimmed();
    p.validaException(endereco);
    return baixaArquivoPdfPr(p, endereco, nome);
}

// The files merged, in order, into prefixo + date-time + ".pdf" of the temporary folder.
QString juntaPr(const QStringList& arquivos, const QString& prefixo) {
    QString caminho;
    velmo::JuntaArquivosPDF(arquivos, NomeArquivoJuncao(prefixo), caminho);
    return caminho;
}

void abrePr(const QString& caminho) {
    if (!velmo::AbreArquivo(caminho)) throw rtl::Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(caminho));
}

platform::print::Relatorio& relatorioDanfePr(TF_eDoc& p) {
    if (!p.Relatorio) {
        p.Relatorio = new platform::print::Relatorio(&p);
        velmo::MontaRelatorioConferencia(*p.Relatorio, p.DanfeConferencia, {});
    }
    return *p.Relatorio;
}

// A step whose failure ends it with its text in red; the rest of the action goes on.
template <class F>
void passoComFalhaPr(TF_eDoc& p, F&& f) {
    try {
        f();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p.exibirLog(ExceptionMessage(e), clRed);
    }
}

// The notes' preview: PDFs of the issued notes merged into the "Danfe" file and opened, the
// others under key 5 for the conference report.
void previewNotasPr(TF_eDoc& p, bool nfse) {
    // 1.
    velmo::LimpaClausulaIn(5);
    p.habilitarBotoes(false, false);
    Query* selecao = p.selecionarNFe();
    if (!platform::db::TemLinhas(selecao)) {
        p.habilitarBotoes(true, false);
        Recusa(kNenhumSelecionadoPr);
    }
    QList<long long> conferencia;
    {
        rtl::ScopeExit fim{[&p] {
            p.habilitarBotoes(true, false);
            p.sDanfes.clear();
        }};
        p.sDanfes.clear();
        passoComFalhaPr(p, [&] {
            if (!nfse) {
                p.configurarUnidadeTributada();
                p.exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), clBlack);
            }
            // 2.
            for (selecao->First(); !selecao->Eof(); selecao->Next()) {
                if (naoEmitidaPr(*selecao)) {
                    conferencia << inteiroPr(*selecao, "ID_NOTA_FISCAL");
                    continue;
                }
                const QString numero = platform::db::TextoCampo(*selecao, "NUMERO_DOCUMENTO");
                QString arquivo;
                if (nfse) {
                    arquivo = baixaPdfPr(p, pdfNFSePr(p, *selecao), numero);
                } else {
                    p.exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), clBlack);
                    arquivo = baixaPdfPr(p, pdfNFePr(platform::db::TextoCampo(*selecao, "CHAVE_ACESSO")), platform::db::TextoCampo(*selecao, "CHAVE_ACESSO"));
                }
                if (!arquivo.isEmpty()) p.sDanfes << arquivo;
                Application::ProcessMessages();
            }
            // 3.
            if (!p.sDanfes.isEmpty()) {
                if (!nfse) p.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clBlack);
                abrePr(juntaPr(p.sDanfes, QStringLiteral("Danfe")));
            }
        });
    }
    velmo::InsereClausulaInNumeros(5, conferencia);
    // 4.
    if (!nfse) {
        PreviewConferenciaDanfe(relatorioDanfePr(p), *p.Q_DanfeConferencia, *selecao, [&p](bool h) { p.habilitarBotoes(h, false); });
        return;
    }
    if (conferencia.isEmpty()) return;
    if (!GanchosAcoes().ConferenciaNFSe) return ScreenRegistry::NotAvailable();
    p.habilitarBotoes(false, false);
    rtl::ScopeExit volta{[&p] { p.habilitarBotoes(true, false); }};
    GanchosAcoes().ConferenciaNFSe(p);
}

}  // namespace

// ---- print ------------------------------------------------------------------------------------

void TF_eDoc::imprimeFacade() {
    // 1.
    if (documentoImportado()) {
        vTipo = QStringLiteral("Imprimir");
        passoComFalhaPr(*this, [this] { processarNotasDestinadas(); });
        return;
    }
    // 2.
    habilitarBotoes(false, false);
    rtl::ScopeExit volta{[this] { habilitarBotoes(true, false); }};
    QStringList naoImpressos;
    bool impresso = false;
    // 3.
    if (PaginaVisivel(TabSheetMDFe)) {
        Query& selecao = selecionarMDFe(*this);
        if (!platform::db::TemLinhas(&selecao)) Recusa(kNenhumSelecionadoPr);
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const QString s = platform::db::TextoCampo(selecao, "SITUACAO_MDFE");
            if (s != QLatin1String("E") && s != QLatin1String("A") && s != QLatin1String("C") && inteiroPr(selecao, "FORMA_EMISSAO") == 1) {
                naoImpressos << platform::db::TextoCampo(selecao, "NUMERO_MDFE");
                continue;
            }
            imprimeNoServidorPr(*this, impressaoMDFePr(*this, platform::db::TextoCampo(selecao, "CHAVE_ACESSO")));
            impresso = true;
        }
        return MensagemImpressao(impresso, naoImpressos);
    }
    // 4.
    if (abaCTeAtiva()) {
        Query* selecao = selecionarCTe();
        if (!platform::db::TemLinhas(selecao)) Recusa(kNenhumSelecionadoPr);
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString s = platform::db::TextoCampo(*selecao, "SITUACAO");
            if (s != QLatin1String("A") && s != QLatin1String("C") && inteiroPr(*selecao, "FORMA_EMISSAO") == 1) {
                naoImpressos << platform::db::TextoCampo(*selecao, "NUMERO_DOCUMENTO");
                continue;
            }
            imprimeNoServidorPr(*this, impressaoCTePr(platform::db::TextoCampo(*selecao, "CHAVE_ACESSO")));
            impresso = true;
        }
        return MensagemImpressao(impresso, naoImpressos);
    }
    // 5.
    velmo::LimpaClausulaIn(5);
    Query* notas = selecionarNFe();
    if (!platform::db::TemLinhas(notas)) Recusa(kNenhumSelecionadoPr);
    Query& selecao = *notas;
    const bool nfse = PaginaVisivel(TabSheetNFSe);
    // A failure ends the run, told in red.
    passoComFalhaPr(*this, [&] {
        configurarUnidadeTributada();
        QList<long long> conferencia;
        selecao.First();
        if (inteiroPr(selecao, "IMPRIME_DOCUMENTO_PDF") != 0) {
            QStringList arquivos;
            for (; !selecao.Eof(); selecao.Next()) {
                if (naoEmitidaPr(selecao)) {
                    conferencia << inteiroPr(selecao, "ID_NOTA_FISCAL");
                    continue;
                }
                const QString arquivo = nfse ? baixaPdfPr(*this, pdfNFSePr(*this, selecao), platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO"))
                                             : baixaPdfPr(*this, pdfNFePr(platform::db::TextoCampo(selecao, "CHAVE_ACESSO")), platform::db::TextoCampo(selecao, "CHAVE_ACESSO"));
                if (!arquivo.isEmpty()) arquivos << arquivo;
            }
            velmo::InsereClausulaInNumeros(5, conferencia);
            if (!arquivos.isEmpty()) {
                const QString caminho = juntaPr(arquivos, QStringLiteral("Danfe"));
                if (!velmo::ImprimeArquivo(caminho))
                    throw rtl::Exception(QStringLiteral("Não foi possível imprimir o arquivo \"%1\".").arg(caminho));
                impresso = true;
            }
        } else {
            for (; !selecao.Eof(); selecao.Next()) {
                if (naoEmitidaPr(selecao)) {
                    if (platform::db::TextoCampo(selecao, "SITUACAO") == QLatin1String("C") && inteiroPr(selecao, "NFE_TARJA_CANCELADA") == 1) {
                        conferencia << inteiroPr(selecao, "ID_NOTA_FISCAL");
                        impresso = true;
                    } else {
                        naoImpressos << platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO");
                    }
                    continue;
                }
                imprimeNoServidorPr(*this, nfse ? impressaoNFSePr(*this, selecao) : impressaoNFePr(*this, platform::db::TextoCampo(selecao, "CHAVE_ACESSO")));
                impresso = true;
            }
            velmo::InsereClausulaInNumeros(5, conferencia);
        }
        // A selection wholly left to the conference report has no message of its own.
        if (impresso || !naoImpressos.isEmpty()) MensagemImpressao(impresso, naoImpressos);
        ImprimeConferenciaCancelada(relatorioDanfePr(*this), *Q_DanfeConferencia, selecao);
    });
}

QString baixarPdfServidor(TF_eDoc& p, const QString& pedido, const QString& nome) { return baixaPdfPr(p, pedido, nome); }

// ---- preview ----------------------------------------------------------------------------------

void TF_eDoc::previewNFe() { previewNotasPr(*this, false); }

void TF_eDoc::previewNFSe() { previewNotasPr(*this, true); }

void TF_eDoc::previewCTe() {
    // 1.
    velmo::LimpaClausulaIn(5);
    velmo::LimpaClausulaIn(25);
    habilitarBotoes(false, false);
    Query* selecao = selecionarCTe();
    if (!platform::db::TemLinhas(selecao)) {
        habilitarBotoes(true, false);
        Recusa(kNenhumSelecionadoPr);
    }
    QList<long long> conferencia, manuais;
    passoComFalhaPr(*this, [&] {
        // 2.
        QStringList arquivos;
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString s = platform::db::TextoCampo(*selecao, "SITUACAO");
            if (s != QLatin1String("A") && s != QLatin1String("C") && inteiroPr(*selecao, "FORMA_EMISSAO") != 5) {
                (inteiroPr(*selecao, "DOCUMENTO_MANUAL") != 0 ? manuais : conferencia) << inteiroPr(*selecao, "ID_CTE");
                continue;
            }
            const QString chave = platform::db::TextoCampo(*selecao, "CHAVE_ACESSO");
            if (const QString arquivo = baixaPdfPr(*this, pdfCTePr(chave), chave); !arquivo.isEmpty()) arquivos << arquivo;
        }
        // 3.
        if (!arquivos.isEmpty()) abrePr(juntaPr(arquivos, QStringLiteral("Dactes")));
    });
    velmo::InsereClausulaInNumeros(5, conferencia);
    velmo::InsereClausulaInNumeros(25, manuais);
    habilitarBotoes(true, false);
    // 4. and 5.
    RelatorioDacteConferencia& dacte = relatorios().dacte;
    vFolhaDacte = 0;
    for (const bool manual : {false, true}) {
        if ((manual ? manuais : conferencia).isEmpty()) continue;
        habilitarBotoes(false, false);
        // 6.
        rtl::ScopeExit volta{[this] { habilitarBotoes(true, false); }};
        dacte.visualiza(manual);
    }
}

// ---- supplier documents -----------------------------------------------------------------------

void TF_eDoc::processarNotasDestinadas() {
    RichProgresso->clear();
    Query& nota = *Q_NotasDestinadas;
    if (!platform::db::TemLinhas(&nota)) Recusa(kNenhumSelecionadoPr);
    const QString chave = platform::db::TextoCampo(nota, "CHAVE_ACESSO_NFE");
    if (vTipo == QLatin1String("Exportar")) return SalvarXMLDFe(*this, chave);
    const QString especie = platform::db::TextoCampo(nota, "ESPECIE").toUpper();
    const bool nfe = especie == QLatin1String("NFE");
    if (!nfe && especie != QLatin1String("CTE")) return;
    exibirLog(QStringLiteral("Buscando documento eletrônico..."), clBlack);
    exibirLog((nfe ? QStringLiteral("Realizando download da NF-e ") : QStringLiteral("Realizando download da CT-e ")) + platform::db::TextoCampo(nota, "NOTA_ENTRADA") +
                  QStringLiteral(" ..."),
              clBlack);
    const bool visualiza = vTipo == QLatin1String("Visualizar");
    const QString pedido = visualiza ? (nfe ? pdfNFePr(chave) : pdfCTePr(chave)) : (nfe ? impressaoNFePr(*this, chave) : impressaoCTePr(chave));
    const QString resposta = servidor.get(pedido).trimmed();
    if (resposta.toUpper().contains(QLatin1String("EXCEPTION"))) return exibirLog(resposta, clRed);
    if (!visualiza) {
        MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const QString arquivo = baixaArquivoPdfPr(*this, resposta, chave);
    if (arquivo.isEmpty()) return;
    exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clGreen);
    abrePr(juntaPr({arquivo}, nfe ? QStringLiteral("Danfe") : QStringLiteral("Dactes")));
}

}  // namespace edoc
