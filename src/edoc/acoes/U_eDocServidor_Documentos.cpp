#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"

namespace edoc {

namespace {

void documentosServidor(TF_eDoc& p) {
    const bool soImpressao = velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    PainelDocumentos a{p,
                       p.relatorios(),
                       &p,
                       [&p] { return p.selecionarNFe(); },
                       [&p] { return p.selecionarCTe(); },
                       p.abaCTeAtiva() || p.PaginaVisivel(p.TabSheetMDFe),
                       [&p, soImpressao](bool on) {
                           if (soImpressao) p.habilitaControlesImpressao(on, false);
                           else p.habilitarBotoes(on, false);
                       },
                       p.sql_impressao_duplicata,
                       [&p](bool visualizar) { p.imprimeCartaFrete(!visualizar); },
                       [&p](const QString& nome) { executaDuplicataPainel(nome, p.sql_impressao_duplicata); },
                       true,
                       [&p](bool visualizar) { p.previewAbastecimentoViagem(!visualizar); }};
    executaDocumentos(a);
}

}  // namespace

void RegistraDocumentosServidor() {
    GanchosServidor().Documentos = &documentosServidor;
    GanchosServidor().Certificados = [](TF_eDoc& p) {
        if (platform::db::Query* s = p.selecionarNFe()) certificadosNotas(*s);
    };
}

}  // namespace edoc
