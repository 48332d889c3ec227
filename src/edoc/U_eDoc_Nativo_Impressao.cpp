/*
 * Prints and previews the documents selected on the panel. The facades branch on the active tab,
 * send each issued document to a printer or turn it into a PDF, and put ids of documents not
 * issued into numbered in-clause lists before the conference reports run. Single PDFs gather in
 * the shared list arquivos, are joined into one file and are then opened or printed. Service notes
 * go through the document server, the other kinds through the panel's fiscal components. The panel
 * reaches this code through the hooks set by RegistraImpressaoNativo.
 */
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "platform/db/DataSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Impressao_SQL.h"
#include "frame/U_NFe_Conferencia.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/net/Net.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace {

const QString kNenhumSelecionadoImp = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

long long inteiroImp(Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsInteger(); }

// Issued: authorised, or sent in a contingency.
bool emitidoImp(Query& q) { return platform::db::TextoCampo(q, "SITUACAO") == QLatin1String("A") || inteiroImp(q, "FORMA_EMISSAO") != 1; }

// A name of the temporary folder built from a document's number or key: its letters and digits only.
QString nomeSeguroImp(const QString& nome) {
    // Separators, dots and spaces drop out, so the result cannot name another folder: "12/34-A"
    // becomes "1234A".
    QString s;
    for (QChar c : nome)
        if (c.isLetterOrNumber()) s += c;
    // A value without a single letter or digit, the empty one included, would leave a file name
    // made of the extension alone, so it stops here.
    if (s.isEmpty()) throw rtl::Exception(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(nome));
    return s;
}

// Every step of a preview whose failures the user does not hear of: the conference still runs.
template <class F>
void semFalhasImp(F&& f) {
    // A throwing step ends the rest of f, yet control returns to the caller as if f had finished.
    // Whatever must happen after a failure therefore belongs after the call or in a scope guard
    // inside f.
    try {
        f();
    } catch (const rtl::EAbort&) {
    } catch (const std::exception&) {
    }
}

}  // namespace

// The stamp is exact to the second, so a second join with the same prefix in that second would
// find its name taken. The loop then tries the suffixes -2, -3 and so on until no such file
// exists. The folder serves only this check; the bare file name is returned.
QString NomeArquivoJuncao(const QString& prefixo) {
    const QString base = prefixo + rtl::Now().toString(QStringLiteral("ddMMyyyyHHmmss"));
    const QString pasta = velmo::RetornaDiretorioTemp();
    QString nome = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(pasta + nome); ++n) nome = base + u'-' + QString::number(n) + QStringLiteral(".pdf");
    return nome;
}

ImpressaoEDoc::ImpressaoEDoc(TF_eDoc_Nativo& painel) : p_(painel) {}

// Without the NF-e component the path stays relative. Both callers in this unit check spdNFe
// before they ask for the template.
QString ImpressaoEDoc::modeloDanfe() {
    return p_.spdNFe ? p_.spdNFe->GetDiretorioTemplates() + QStringLiteral("Danfe\\retrato.rtm") : QStringLiteral("Danfe\\retrato.rtm");
}

// Makes the PDF of one note in the temporary folder, named after its access key, and returns the
// full path. FIs_NFCe decides between the NFC-e component of the given company and the panel's
// single NF-e component, which ignores the company.
QString ImpressaoEDoc::exportaDanfe(const QString& xml, const QString& chave, long long codigoEmpresa) {
    const QString arquivo = p_.GetNomeDiretorioTemp() + nomeSeguroImp(chave) + QStringLiteral(".pdf");
    try {
        QString resposta;
        if (p_.FIs_NFCe) {
            platform::fiscal::TspdNFCe& c = p_.ComponenteNFCe(codigoEmpresa);
            resposta = c.ExportarDanfce(QStringLiteral("1"), xml, c.GetDiretorioTemplates() + QStringLiteral("Danfce\\retrato.rtm"), 1, arquivo);
        } else {
            if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
            resposta = p_.spdNFe->ExportarDanfe(QStringLiteral("1"), xml, modeloDanfe(), 1, arquivo, false);
        }
        // The components report their outcome as text, so the answer has to pass this check before
        // the path is handed on as a finished PDF.
        p_.validaException(resposta);
    } catch (const rtl::EAbort&) {
        // An abort leaves as it came, without the DANFE failure text that the handler below puts
        // before other errors.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral(" Falha ao obter a DANFE da NFe!\r") + ExceptionMessage(e));
    }
    return arquivo;
}

// ---- the document server ----------------------------------------------------------------------

QString ImpressaoEDoc::cookieServidor() {
    // The parameters are opened on first need. An empty result is refused here, because the cookie
    // is built wholly from that row.
    if (!p_.Q_Parametros->Active()) p_.abrirParametros();
    Query& q = *p_.Q_Parametros;
    if (q.IsEmpty()) throw rtl::Exception(QStringLiteral("Os parâmetros de documentos eletrônicos da empresa não foram encontrados."));
    return QStringLiteral("VoruzizEROVad=cnpj=") + platform::db::TextoCampo(q, "CNPJ") + QStringLiteral("&grupo=") + platform::db::TextoCampo(q, "EDOC_GRUPO") +
           QStringLiteral("&usuario=") + platform::db::TextoCampo(q, "EDOC_USUARIO") + QStringLiteral("&senha=") + platform::db::TextoCampo(q, "EDOC_SENHA") + u';';
}

QString ImpressaoEDoc::urlServidor(const QString& caminho, const QList<QPair<QString, QString>>& campos) {
    if (p_.ServerURL.trimmed().isEmpty())
        throw rtl::Exception(QStringLiteral("O endereço do servidor de documentos eletrônicos não está configurado."));
    // The path is appended as it stands, so it brings its own leading slash. Only the field values
    // are encoded; names must already be fit for a URL. The fields NumRPS 12 and SerieRPS A give
    // "?NumRPS=12&SerieRPS=A".
    QString url = p_.ServerURL + caminho;
    for (int i = 0; i < campos.size(); ++i)
        url += (i == 0 ? u'?' : u'&') + campos[i].first + u'=' + platform::net::urlEncode(campos[i].second);
    return url;
}

namespace {

QByteArray pedeAoServidorImp(const QString& url, const QString& cookie) {
    platform::net::HttpRequest rq;
    rq.url = url;
    rq.headers = {{"Cookie", cookie.toUtf8()}};
    const platform::net::HttpResponse rs = platform::net::send(rq);
    // Any status outside 200 to 299 counts as a refusal. The message carries at most 300
    // characters of the answer, so a whole error page does not fill the dialog.
    if (rs.status < 200 || rs.status >= 300)
        throw rtl::Exception(QStringLiteral("O servidor de documentos eletrônicos recusou o pedido (HTTP %1): %2")
                                 .arg(rs.status)
                                 .arg(QString::fromUtf8(rs.body).trimmed().left(300)));
    return rs.body;
}

}  // namespace

// The city comes from Q_Parametros, which this method does not open; both callers do so
// beforehand. The other values come from the current row of nota.
QList<QPair<QString, QString>> ImpressaoEDoc::camposNFSe(Query& nota) {
    return {{QStringLiteral("NomeCidade"), platform::db::TextoCampo(*p_.Q_Parametros, "CIDADE")},
            {QStringLiteral("NumRPS"), platform::db::TextoCampo(nota, "NUMERO_DOCUMENTO")},
            {QStringLiteral("SerieRPS"), platform::db::TextoCampo(nota, "SERIE")},
            {QStringLiteral("ChaveNota"), platform::db::TextoCampo(nota, "CHAVE_ACESSO")}};
}

QString ImpressaoEDoc::baixarPdfNFSe(Query& nota) {
    if (!p_.Q_Parametros->Active()) p_.abrirParametros();
    const QString cookie = cookieServidor();
    // Takes two requests: with url=1 the answer is used as the address of the PDF, and a second
    // request then fetches the bytes from that address.
    const QString url = urlServidor(QStringLiteral("/VoruzizEROVad/nfse/imprime"), camposNFSe(nota) << qMakePair(QStringLiteral("url"), QStringLiteral("1")));
    const QString endereco = QString::fromUtf8(pedeAoServidorImp(url, cookie)).trimmed();
    p_.validaException(endereco);
    // The answer names the file; it is fetched from the server itself and from nowhere else.
    const QUrl servidor(p_.ServerURL), pdf(endereco);
    // Scheme, host and port must all match ServerURL, since the request below sends the session
    // cookie along. The host is compared without regard to case. A missing port counts as 443
    // under https and as 80 otherwise, so an answer that spells out port 443 still matches an
    // https ServerURL that leaves it out.
    if (!pdf.isValid() || pdf.host().compare(servidor.host(), Qt::CaseInsensitive) != 0 || pdf.scheme() != servidor.scheme() ||
        pdf.port(servidor.scheme() == QLatin1String("https") ? 443 : 80) != servidor.port(servidor.scheme() == QLatin1String("https") ? 443 : 80))
        throw rtl::Exception(QStringLiteral("O servidor de documentos eletrônicos indicou o PDF da NFS-e fora do seu endereço: \"%1\".")
                                 .arg(endereco.left(200)));
    const QByteArray bytes = pedeAoServidorImp(endereco, cookie);
    const QString arquivo = p_.GetNomeDiretorioTemp() + nomeSeguroImp(platform::db::TextoCampo(nota, "NUMERO_DOCUMENTO")) + QStringLiteral(".pdf");
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a short write
    // or a failed commit leaves no half-written PDF under the final name.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
    return arquivo;
}

void ImpressaoEDoc::imprimirNFSeServidor(Query& nota) {
    if (!p_.Q_Parametros->Active()) p_.abrirParametros();
    const QString cookie = cookieServidor();
    // The server's printer is not chosen here: the name goes empty.
    const QString url = urlServidor(QStringLiteral("/VoruzizEROVad/nfse/imprime"),
                                    camposNFSe(nota) + QList<QPair<QString, QString>>{
                                                           {QStringLiteral("Impressora"), QString()},
                                                           {QStringLiteral("ModoImpressao"), QStringLiteral("Impressora")},
                                                           {QStringLiteral("quantidade"), QStringLiteral("1")},
                                                           {QStringLiteral("Url"), QStringLiteral("0")}});
    // No file comes back in this mode; the body is the server's verdict as text and is checked
    // like a component's answer.
    p_.validaException(QString::fromUtf8(pedeAoServidorImp(url, cookie)));
}

// ---- printing ---------------------------------------------------------------------------------

void MensagemImpressao(bool impresso, const QStringList& ignorados) {
    // The text is built up front because two of the three outcomes use it. If 10 and 12 were
    // skipped and 11 was printed, the warning lists "10, 12" and adds that the others were
    // printed. The first branch expects at least one skipped number, otherwise the sentence would
    // name no document; callers see to that.
    const QString naoImpressos = QStringLiteral("Os Documentos ") + ignorados.join(QStringLiteral(", ")) +
                                 QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (!impresso) MessageDlg(naoImpressos, MsgDlgType::mtWarning, mbOK);
    else if (!ignorados.isEmpty())
        MessageDlg(naoImpressos + QStringLiteral("\r") + QStringLiteral("OS outros Documentos Selecionados foram impressos!"), MsgDlgType::mtWarning,
                   mbOK);
    else MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), MsgDlgType::mtInformation, mbOK);
}

void ImpressaoEDoc::imprimeFacade() {
    // Runs on every way out, refusals and exceptions included, so the buttons disabled further
    // down cannot stay disabled.
    rtl::ScopeExit fim{[this] { p_.habilitaBotoes(true, false); }};
    // 1.
    if (p_.documentoImportado()) {
        // vTipo lives on the panel and outlasts the call. gerenciarDocumentoImportado reads it,
        // and a value of "Exportar" left from earlier would make it save the XML instead.
        p_.vTipo = QStringLiteral("Imprimir");
        try {
            gerenciarDocumentoImportado();
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // For an imported document failures end in the panel's log; in the branches below they
            // leave the method.
            p_.exibirLog(ExceptionMessage(e), clRed);
        }
        return;
    }
    QStringList ignorados;
    bool impresso = false;
    // 2.
    if (p_.abaMDFeAtiva()) {
        p_.habilitaBotoes(false, false);
        Query& selecao = selecionarMDFe(p_);
        if (!platform::db::TemLinhas(&selecao)) Recusa(kNenhumSelecionadoImp);
        if (!p_.spdMDFe) throw rtl::Exception(QStringLiteral("O componente de MDF-e não foi criado."));
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const QString s = platform::db::TextoCampo(selecao, "SITUACAO_MDFE");
            // A row is skipped only if its state is none of E, A and C and its FORMA_EMISSAO is 1.
            // With any other FORMA_EMISSAO it is printed whatever its state.
            if (s != QLatin1String("E") && s != QLatin1String("A") && s != QLatin1String("C") && inteiroImp(selecao, "FORMA_EMISSAO") == 1) {
                ignorados << platform::db::TextoCampo(selecao, "NUMERO_MDFE");
                continue;
            }
            // If the check throws, the loop ends there: earlier rows are already at the printer,
            // later ones are not sent, and the summary message does not appear.
            p_.validaException(p_.spdMDFe->ImprimirMDFe(platform::db::TextoCampo(selecao, "ARQUIVO_MDFE"), p_.FNomeImpressora));
            impresso = true;
        }
        return MensagemImpressao(impresso, ignorados);
    }
    // 3.
    if (p_.abaCTeAtiva()) {
        p_.habilitaBotoes(false, false);
        Query* selecao = p_.selecionarCTe();
        if (!platform::db::TemLinhas(selecao)) Recusa(kNenhumSelecionadoImp);
        if (!p_.spdCTe) throw rtl::Exception(QStringLiteral("O componente de CT-e não foi criado."));
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString s = platform::db::TextoCampo(*selecao, "SITUACAO");
            // Same rule as for the MDF-e, except that state E does not count as printable here.
            if (s != QLatin1String("A") && s != QLatin1String("C") && inteiroImp(*selecao, "FORMA_EMISSAO") == 1) {
                ignorados << platform::db::TextoCampo(*selecao, "NUMERO_DOCUMENTO");
                continue;
            }
            p_.validaException(p_.spdCTe->ImprimirDACTE(platform::db::TextoCampo(*selecao, "ARQUIVO_CTE"), p_.FNomeImpressora));
            impresso = true;
        }
        return MensagemImpressao(impresso, ignorados);
    }
    // 4.
    velmo::LimpaClausulaIn(5);
    p_.habilitaBotoes(false, false);
    Query& selecao = *p_.selecionarNFe();
    if (!platform::db::TemLinhas(&selecao)) Recusa(kNenhumSelecionadoImp);
    const bool nfse = p_.abaNFSeAtiva();
    QList<long long> conferencia;
    // IMPRIME_DOCUMENTO_PDF is read from the first row alone and settles the way of printing for
    // the whole selection, so the cursor has to stand there before the test.
    selecao.First();
    if (selecao.FieldByName(QStringLiteral("IMPRIME_DOCUMENTO_PDF")).AsInteger() != 0) {
        arquivos.clear();
        for (; !selecao.Eof(); selecao.Next()) {
            if (!emitidoImp(selecao)) {
                // On the PDF route every note that is not issued goes to the conference list and
                // none to ignorados. If nothing is issued, the summary message is skipped and only
                // the conference step remains.
                conferencia << inteiroImp(selecao, "ID_NOTA_FISCAL");
                continue;
            }
            arquivos << (nfse ? baixarPdfNFSe(selecao)
                              : exportaDanfe(platform::db::TextoCampo(selecao, "ARQUIVO_NFE"), platform::db::TextoCampo(selecao, "CHAVE_ACESSO"), inteiroImp(selecao, "CODIGO_EMPRESA")));
        }
        // List 5 was emptied at the start of this branch and is filled here, before
        // conferenciaImpressao reopens its query.
        velmo::InsereClausulaInNumeros(5, conferencia);
        if (!arquivos.isEmpty()) {
            QString caminho;
            // The PDFs are joined first so that the selection goes to the printer as one file, in
            // row order.
            velmo::JuntaArquivosPDF(arquivos, NomeArquivoJuncao(QStringLiteral("Danfe")), caminho);
            if (!velmo::ImprimeArquivo(caminho))
                throw rtl::Exception(QStringLiteral("Não foi possível imprimir o arquivo \"%1\".").arg(caminho));
            impresso = true;
        }
    } else {
        for (; !selecao.Eof(); selecao.Next()) {
            if (!emitidoImp(selecao)) {
                // Reached only with a state other than A and FORMA_EMISSAO 1. A note in state C
                // with NFE_TARJA_CANCELADA 1 goes to the report; with 0 its number joins the
                // skipped ones. A note in state C with another FORMA_EMISSAO has already passed as
                // issued and is printed below.
                if (platform::db::TextoCampo(selecao, "SITUACAO") == QLatin1String("C") && inteiroImp(selecao, "NFE_TARJA_CANCELADA") == 1)
                    conferencia << inteiroImp(selecao, "ID_NOTA_FISCAL");
                else ignorados << platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO");
                continue;
            }
            if (nfse) {
                imprimirNFSeServidor(selecao);
            } else if (p_.FIs_NFCe) {
                // The component is asked for on each row, because the notes of one selection may
                // carry different CODIGO_EMPRESA values.
                p_.validaException(p_.ComponenteNFCe(inteiroImp(selecao, "CODIGO_EMPRESA"))
                                       .ImprimirDanfce(QStringLiteral("1"), platform::db::TextoCampo(selecao, "ARQUIVO_NFE"), p_.FNomeImpressora));
            } else {
                if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
                p_.validaException(p_.spdNFe->ImprimirDanfe(QStringLiteral("1"), platform::db::TextoCampo(selecao, "ARQUIVO_NFE"), p_.FNomeImpressora));
            }
            impresso = true;
        }
        velmo::InsereClausulaInNumeros(5, conferencia);
    }
    // 5. A selection left wholly to the cancelled notes' report is printed there.
    if (impresso || !ignorados.isEmpty()) MensagemImpressao(impresso, ignorados);
    // 6.
    conferenciaImpressao(selecao);
}

void ImprimeConferenciaCancelada(platform::print::Relatorio& relatorio, Query& conferencia, Query& selecao) {
    // The last row alone decides whether the report runs: it must be in state C with
    // NFE_TARJA_CANCELADA 1. The cursor of selecao stays on that row afterwards.
    selecao.Last();
    if (platform::db::TextoCampo(selecao, "SITUACAO") != QLatin1String("C") || inteiroImp(selecao, "NFE_TARJA_CANCELADA") != 1) return;
    // Closing first forces the query to run again; a dataset still open from an earlier call would
    // keep its old rows.
    conferencia.Close();
    conferencia.Open();
    if (conferencia.IsEmpty()) return;
    velmo::TitulosConferencia(relatorio, QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
    // Goes straight to the printer without a dialog. Both settings stay on the relatorio that the
    // caller passed in.
    relatorio.Dispositivo = QStringLiteral("Printer");
    relatorio.MostrarDialogoImpressao = false;
    relatorio.Print();
}

void ImpressaoEDoc::conferenciaImpressao(Query& selecao) { ImprimeConferenciaCancelada(*p_.Relatorio, *p_.Q_DanfeConferencia, selecao); }

// ---- preview ----------------------------------------------------------------------------------

void ImpressaoEDoc::previewFacade() {
    try {
        // The imported document is tested before the tabs, so it wins whichever tab is active.
        if (p_.documentoImportado()) {
            p_.vTipo = QStringLiteral("Visualizar");
            gerenciarDocumentoImportado();
        } else if (p_.abaCTeAtiva()) {
            previewCTe();
        } else if (p_.abaMDFeAtiva()) {
            ScreenRegistry::NotAvailable();
        } else if (p_.abaNFSeAtiva()) {
            previewNFSe();
        } else {
            previewNFe();
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p_.exibirLog(ExceptionMessage(e), clRed);
    }
}

// Returns false when the conference query finds nothing, and true once the preview has been shown.
// The habilita callback switches the caller's buttons, so the function needs no knowledge of the
// panel.
bool PreviewConferenciaDanfe(platform::print::Relatorio& relatorio, Query& conferencia, Query& selecao,
                             const std::function<void(bool)>& habilita) {
    conferencia.Close();
    conferencia.Open();
    if (conferencia.IsEmpty()) return false;
    selecao.Last();
    const bool cancelada = platform::db::TextoCampo(selecao, "SITUACAO") == QLatin1String("C");
    // The last row speaks for the whole selection: state C with NFE_TARJA_CANCELADA 0 is refused,
    // and state C with another value is shown under the title "Cancelado". The refusal comes
    // before the buttons are disabled, so there is nothing to restore.
    if (cancelada && inteiroImp(selecao, "NFE_TARJA_CANCELADA") == 0)
        Recusa(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
    habilita(false);
    rtl::ScopeExit volta{[&habilita] { habilita(true); }};
    if (cancelada) velmo::TitulosConferencia(relatorio, QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
    else velmo::TitulosConferencia(relatorio, QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência"));
    auto* preview = Form::Create<velmo::TF_Preview>(nullptr);
    // Guards run in reverse order of declaration: the preview form is freed first, and only then
    // are the buttons enabled again.
    rtl::ScopeExit libera{[preview] { preview->Free(); }};
    preview->Execute(relatorio);
    return true;
}

bool ImpressaoEDoc::conferenciaPreview(Query& selecao) {
    return PreviewConferenciaDanfe(*p_.Relatorio, *p_.Q_DanfeConferencia, selecao, [this](bool h) { p_.habilitaBotoes(h, false); });
}

void ImpressaoEDoc::previewNFe() {
    // 1.
    velmo::LimpaClausulaIn(5);
    // The buttons go off before the loop below starts to process window messages, so that a click
    // during the downloads does not start a second run.
    p_.habilitaBotoes(false, false);
    rtl::ScopeExit fim{[this] { p_.habilitaBotoes(true, false); }};
    Query& selecao = *p_.selecionarNFe();
    if (!platform::db::TemLinhas(&selecao)) Recusa(kNenhumSelecionadoImp);
    p_.exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), clBlack);
    const bool nfse = p_.abaNFSeAtiva();
    arquivos.clear();
    // An error at one row drops the remaining rows and also the joining and opening of the PDFs
    // made so far, without a message. The conference preview after this block still runs.
    semFalhasImp([&] {
        // 2.
        QList<long long> conferencia;
        // Writes list 5 on the way out even when a row throws. If the first note is not issued and
        // the second fails, the list still holds the first; a third note that is not issued is
        // never reached and stays out.
        rtl::ScopeExit guarda{[&] { velmo::InsereClausulaInNumeros(5, conferencia); }};
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            Application::ProcessMessages();
            if (!emitidoImp(selecao)) {
                conferencia << inteiroImp(selecao, "ID_NOTA_FISCAL");
                continue;
            }
            if (nfse) {
                p_.exibirLog(QStringLiteral("Realizando download da NFS-e ") + platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO") + QStringLiteral(" ..."), clBlack);
                arquivos << baixarPdfNFSe(selecao);
                continue;
            }
            p_.exibirLog(QStringLiteral("Realizando download da NF-e ") + platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO") + QStringLiteral(" ..."), clBlack);
            const QString chave = platform::db::TextoCampo(selecao, "CHAVE_ACESSO");
            QString xml = platform::db::TextoCampo(selecao, "ARQUIVO_NFE");
            // A note without stored XML falls back on the file named after its key in the
            // component's recipient folder, and a text found there is handed to gravarXmlNFe under
            // the note's id. If the file is missing or cannot be opened, the empty text goes on to
            // exportaDanfe.
            if (xml.isEmpty() && p_.spdNFe) {
                QFile f(p_.spdNFe->GetDiretorioXmlDestinatario() + chave + QStringLiteral("-nfe.xml"));
                if (f.exists() && f.open(QIODevice::ReadOnly)) {
                    xml = QString::fromUtf8(f.readAll());
                    gravarXmlNFe(inteiroImp(selecao, "ID_NOTA_FISCAL"), xml);
                }
            }
            arquivos << exportaDanfe(xml, chave, inteiroImp(selecao, "CODIGO_EMPRESA"));
        }
        // 3.
        if (!arquivos.isEmpty()) {
            p_.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clBlack);
            QString caminho;
            velmo::JuntaArquivosPDF(arquivos, NomeArquivoJuncao(QStringLiteral("Danfe")), caminho);
            velmo::AbreArquivo(caminho);
        }
    });
    // 4.
    conferenciaPreview(selecao);
}

void ImpressaoEDoc::previewNFSe() {
    // The service notes' own conference report comes with the service-note side; their PDFs are
    // the server's, as in previewNFe on that tab.
    previewNFe();
}

void ImpressaoEDoc::previewCTe() {
    // 1. The conference report's sheets count the CT-e of this preview.
    p_.vFolhaDacte = 0;
    velmo::LimpaClausulaIn(5);
    velmo::LimpaClausulaIn(25);
    p_.habilitaBotoes(false, false);
    Query* selecao = p_.selecionarCTe();
    if (!platform::db::TemLinhas(selecao)) {
        // No scope guard is active in this method yet, so the buttons are enabled by hand before
        // the refusal.
        p_.habilitaBotoes(true, false);
        Recusa(kNenhumSelecionadoImp);
    }
    // Documents that are not exported are split by DOCUMENTO_MANUAL: manual ones end up in list
    // 25, the others in list 5, and each list has its own report.
    QList<long long> conferencia, manuais;
    arquivos.clear();
    semFalhasImp([&] {
        // 2.
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString s = platform::db::TextoCampo(*selecao, "SITUACAO");
            // FORMA_EMISSAO 5 is the one value that lets a document in another state through. This
            // is narrower than the test in imprimeFacade, which accepts any value but 1.
            if (s != QLatin1String("A") && s != QLatin1String("C") && inteiroImp(*selecao, "FORMA_EMISSAO") != 5) {
                (inteiroImp(*selecao, "DOCUMENTO_MANUAL") != 0 ? manuais : conferencia) << inteiroImp(*selecao, "ID_CTE");
                continue;
            }
            // Thrown inside the block that swallows failures, so the user does not see this text;
            // the method goes on with the ids collected up to this row.
            if (!p_.spdCTe) throw rtl::Exception(QStringLiteral("O componente de CT-e não foi criado."));
            const QString arquivo = p_.GetNomeDiretorioTemp() + nomeSeguroImp(platform::db::TextoCampo(*selecao, "CHAVE_ACESSO")) + QStringLiteral(".pdf");
            p_.validaException(p_.spdCTe->ExportarDACTEParaPDF(platform::db::TextoCampo(*selecao, "ARQUIVO_CTE"), arquivo));
            arquivos << arquivo;
        }
        // 3.
        if (!arquivos.isEmpty()) {
            QString caminho;
            velmo::JuntaArquivosPDF(arquivos, NomeArquivoJuncao(QStringLiteral("Dactes")), caminho);
            velmo::AbreArquivo(caminho);
        }
    });
    p_.vFolhaDacte = 0;
    // These writes stand after the guarded block, so the ids gathered before a failure still reach
    // the reports.
    velmo::InsereClausulaInNumeros(5, conferencia);
    velmo::InsereClausulaInNumeros(25, manuais);
    // 4. The CT-e conference reports come with their own module.
    p_.habilitaBotoes(true, false);
    // The first pass handles the ordinary documents, the second the manual ones, and an empty list
    // is passed over. The scope guard belongs to one pass, so the buttons are enabled again
    // between the two reports.
    for (int manual : {0, 1}) {
        if ((manual ? manuais : conferencia).isEmpty()) continue;
        p_.habilitaBotoes(false, false);
        rtl::ScopeExit habilita{[this] { p_.habilitaBotoes(true, false); }};
        // The report is supplied through a hook that another module fills; while it is unset, the
        // user gets the notice that the screen is not available.
        if (GanchosImpressao().ConferenciaCTe) GanchosImpressao().ConferenciaCTe(p_, manual == 1);
        else ScreenRegistry::NotAvailable();
    }
}

// ---- the supplier's imported document ---------------------------------------------------------

void ImpressaoEDoc::gerenciarDocumentoImportado() {
    p_.RichProgresso->clear();
    // Works on the current row of Q_NotasDestinadas alone; there is no loop over a selection.
    Query& nota = *p_.Q_NotasDestinadas;
    if (!platform::db::TemLinhas(&nota)) Recusa(kNenhumSelecionadoImp);
    const QString chave = platform::db::TextoCampo(nota, "CHAVE_ACESSO_NFE");
    // 1.
    if (p_.vTipo == QLatin1String("Exportar")) return SalvarXMLDFe(p_, chave);
    // 2.
    Sql stored(Q_XMLMDeExportados_SQL, {{"chave", chave}});
    Query& xml = stored.Open();
    if (xml.IsEmpty()) Recusa(kNenhumSelecionadoImp);
    // Upper case makes "NFe" and "nfe" match alike. A kind other than NFE and CTE matches no
    // branch, and the method ends without a PDF.
    const QString especie = platform::db::TextoCampo(nota, "ESPECIE").toUpper();
    const QString conteudo = QString::fromUtf8(xml.FieldByName(QStringLiteral("ARQUIVO_XML")).AsBytes());
    arquivos.clear();
    if (especie == QLatin1String("NFE")) {
        p_.exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), clBlack);
        // Only a note whose SITUACAO is "Fechada" gets a PDF. Otherwise arquivos stays empty and
        // nothing is opened.
        if (platform::db::TextoCampo(nota, "SITUACAO") == QLatin1String("Fechada") && !p_.abaNFSeAtiva()) {
            p_.exibirLog(QStringLiteral("Realizando download da NF-e ") + platform::db::TextoCampo(nota, "NOTA_ENTRADA") + QStringLiteral(" ..."), clBlack);
            if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
            const QString arquivo = p_.GetNomeDiretorioTemp() + nomeSeguroImp(chave) + QStringLiteral(".pdf");
            // The component is called directly instead of through exportaDanfe, so FIs_NFCe plays
            // no part and errors arrive without that method's prefix.
            p_.validaException(p_.spdNFe->ExportarDanfe(QStringLiteral("1"), conteudo, modeloDanfe(), 1, arquivo, true));
            arquivos << arquivo;
        }
        if (!arquivos.isEmpty()) {
            p_.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clBlack);
            QString caminho;
            velmo::JuntaArquivosPDF(arquivos, NomeArquivoJuncao(QStringLiteral("Danfe")), caminho);
            velmo::AbreArquivo(caminho);
        }
    } else if (especie == QLatin1String("CTE")) {
        p_.exibirLog(QStringLiteral("Buscando documento eletrônico..."), clBlack);
        if (platform::db::TextoCampo(nota, "SITUACAO") == QLatin1String("Fechada") && !p_.abaNFSeAtiva()) {
            p_.exibirLog(QStringLiteral("Realizando download da CT-e ") + platform::db::TextoCampo(nota, "NOTA_ENTRADA") + QStringLiteral(" ..."), clBlack);
            if (!p_.spdCTe) throw rtl::Exception(QStringLiteral("O componente de CT-e não foi criado."));
            const QString arquivo = p_.GetNomeDiretorioTemp() + nomeSeguroImp(chave) + QStringLiteral(".pdf");
            // The stored XML goes to the CT-e component, which writes the PDF itself; the file
            // joins arquivos only after its answer has been checked.
            p_.validaException(p_.spdCTe->ExportarDACTEParaPDF(conteudo, arquivo));
            arquivos << arquivo;
        }
        if (!arquivos.isEmpty()) {
            p_.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clGreen);
            QString caminho;
            velmo::JuntaArquivosPDF(arquivos, NomeArquivoJuncao(QStringLiteral("Dactes")), caminho);
            velmo::AbreArquivo(caminho);
        }
    }
}

void SalvarXMLDFe(TPainelEDoc& painel, const QString& chave) {
    Sql stored(Q_XMLMDeExportados_SQL, {{"chave", chave}});
    Query& xml = stored.Open();
    // A missing XML is logged and ends the call quietly, whereas gerenciarDocumentoImportado
    // refuses in the same case.
    if (xml.IsEmpty()) return painel.exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), clRed);
    FileRequest r;
    r.filter = QStringLiteral("Xml Files (.xml)|.xml");
    r.defaultExt = QStringLiteral("xml");
    r.fileName = platform::db::TextoCampo(xml, "ARQUIVO_ZIP_NOME") + QStringLiteral(".xml");
    // The dialog starts from the suggested name and puts the user's choice back into r, which is
    // why r.fileName is read again below. Cancelling ends the call without a log line.
    if (!DialogService::Instance().SaveDialog(r)) return;
    // The bytes are written as the query delivers them, with no conversion to text, so the
    // encoding and any signature over the XML are left untouched.
    const QByteArray bytes = xml.FieldByName(QStringLiteral("ARQUIVO_XML")).AsBytes();
    QSaveFile f(r.fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(r.fileName));
    painel.exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), clGreen);
}

GanchosImpressaoEDoc& GanchosImpressao() {
    // Created on the first call and shared from then on, so a module can set its hook during
    // start-up regardless of the order in which modules register.
    static GanchosImpressaoEDoc g;
    return g;
}

// Each hook call builds its own short-lived ImpressaoEDoc, so arquivos does not carry over from
// one call to the next; anything that must last belongs on the panel.
void RegistraImpressaoNativo() {
    Ganchos().Imprime = [](TF_eDoc_Nativo& p) { ImpressaoEDoc(p).imprimeFacade(); };
    Ganchos().Preview = [](TF_eDoc_Nativo& p) { ImpressaoEDoc(p).previewFacade(); };
    Ganchos().GerenciarDocumentoImportado = [](TF_eDoc_Nativo& p) { ImpressaoEDoc(p).gerenciarDocumentoImportado(); };
}

}  // namespace edoc
