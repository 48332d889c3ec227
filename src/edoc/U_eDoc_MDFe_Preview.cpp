// The manifests' PDF preview of both panels. A DAMDFE that cannot be had (no XML, a refused
// address, a failed download) is written in red and left out of the merge; the others still open.
#include "edoc/U_eDoc_MDFe_Preview.h"

#include <QFile>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Linhas.h"
#include "platform/fiscal/spdMDFe.h"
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

const QString kNaoImpressosPv = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");


// Closed, authorised and cancelled manifests print; a contingency one prints in any state.
bool imprimivelPv(Query& q) {
    const QString s = platform::db::TextoCampo(q, "SITUACAO_MDFE");
    return s == QLatin1String("E") || s == QLatin1String("A") || s == QLatin1String("C") ||
           q.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1;
}

void avisoPv(const QString& texto) { MessageDlg(texto, MsgDlgType::mtWarning, mbOK); }

template <class Painel>
Query& selecaoPv(Painel& p) {
    Query& selecao = selecionarMDFe(p);
    if (selecao.IsEmpty()) {
        avisoPv(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        rtl::Abort();
    }
    return selecao;
}

// The files merged and opened, then the skipped ones named; nothing merged: only the warning.
void concluiPv(const QStringList& pdfs, const QStringList& pulados) {
    const QString aviso = QStringLiteral("Os Documentos ") + pulados.join(QStringLiteral(", ")) + kNaoImpressosPv;
    if (pdfs.isEmpty()) {
        if (!pulados.isEmpty()) avisoPv(aviso);
        return;
    }
    QString caminho;
    velmo::JuntaArquivosPDF(pdfs, NomeArquivoJuncao(QStringLiteral("MDFe")), caminho);
    if (!velmo::AbreArquivo(caminho)) throw rtl::Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(caminho));
    if (!pulados.isEmpty()) avisoPv(aviso + QStringLiteral("\r") + QStringLiteral("OS outros Documentos Selecionados foram impressos!"));
}

// The stored XML; when blank, the component's file of the key, stored on this manifest.
QString xmlPv(TF_eDoc_Nativo& p, Query& selecao, const QString& chave) {
    const QString xml = platform::db::TextoCampo(selecao, "ARQUIVO_MDFE");
    if (!xml.trimmed().isEmpty() || chave.isEmpty()) return xml;
    const QString arquivo = p.spdMDFe->DiretorioXmlDestinatario() + chave + QStringLiteral("-mdfe.xml");
    if (!QFile::exists(arquivo)) return xml;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
    const QString lido = QString::fromUtf8(f.readAll());
    gravarXMLMDFe(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger(), lido.split(u'\n'));
    return lido;
}

}  // namespace

void previewMDFe(TF_eDoc_Nativo& p) {
    // 1.
    p.habilitaBotoes(false, false);
    rtl::ScopeExit volta{[&p] { p.habilitaBotoes(true, false); }};
    Query& selecao = selecaoPv(p);
    if (!p.spdMDFe) throw rtl::Exception(QStringLiteral("O componente de MDF-e não foi criado."));
    const QString pasta = p.GetNomeDiretorioTemp();
    if (pasta.isEmpty()) throw rtl::Exception(QStringLiteral("Não foi possível gravar o DAMDFE: pasta temporária indisponível."));
    // 2.
    QStringList pulados, pdfs;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const QString numero = platform::db::TextoCampo(selecao, "NUMERO_MDFE");
        if (!imprimivelPv(selecao)) {
            pulados << numero;
            continue;
        }
        const QString chave = platform::db::TextoCampo(selecao, "CHAVE_ACESSO");
        const QString pdf = pasta + chave + QStringLiteral(".pdf");
        const QString xml = xmlPv(p, selecao, chave);
        try {
            p.validaException(p.spdMDFe->ExportarMDFe(xml, QString(), 1, pdf));
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            p.exibirLog(QStringLiteral("MDFe ") + numero + QStringLiteral(": ") + ExceptionMessage(e), clRed);
            continue;
        }
        pdfs << pdf;
    }
    // 3. and 4.
    concluiPv(pdfs, pulados);
}

void previewMDFe(TF_eDoc& p) {
    // 1.
    p.habilitarBotoes(false, false);
    rtl::ScopeExit volta{[&p] { p.habilitarBotoes(true, false); }};
    // 2.
    Query& selecao = selecaoPv(p);
    // 3. The server's error answer raises before anything is downloaded.
    QStringList pulados, pdfs;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (!imprimivelPv(selecao)) {
            pulados << platform::db::TextoCampo(selecao, "NUMERO_MDFE");
            continue;
        }
        const QString chave = platform::db::TextoCampo(selecao, "CHAVE_ACESSO");
        const QString pdf = baixarPdfServidor(
            p, QStringLiteral("/VoruzizEROVad/mdfe/imprime?ChaveNota=") + TClienteServidorEdoc::codifica(chave) + QStringLiteral("&Url=1"), chave);
        if (!pdf.isEmpty()) pdfs << pdf;
    }
    // 4. to 6.
    concluiPv(pdfs, pulados);
}

void RegistraPreviewMDFe() {
    GanchosAcoes().PreviewMDFe = [](TF_eDoc& p) { previewMDFe(p); };
    // The in-process panel's manifest tab (its preview dispatch picks it).
    Ganchos().PreviewMDFe = [](TF_eDoc_Nativo& p) {
        try {
            previewMDFe(p);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            p.exibirLog(ExceptionMessage(e), clRed);
        }
    };
}

}  // namespace edoc
