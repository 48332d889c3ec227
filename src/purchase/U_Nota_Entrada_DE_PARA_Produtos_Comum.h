#pragma once
// What the later generations of the supplier-XML import screen share: the memory tables'
// field lists and the small table of what tells one generation from the other. The loader
// itself (U_Nota_Entrada_DE_PARA_Produtos_Comum.cpp) runs for both, read from that table.
#include <QString>

#include <vector>

#include "platform/db/DataSet.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Impostos.h"

namespace purchase {

struct DefCampo {
    const char* nome;
    platform::db::FieldType tipo;
    int tamanho = 0;
};

// A column of the item grid one generation adds, placed after the column of `depois`.
struct ColunaGeracao {
    const char* depois;
    const char* titulo;
    const char* campo;
    int largura = 60;
    bool edita = false;
    bool direita = false;
    int casas = -1;
    bool marca = false;
    // The band it stands in, by caption.
    const char* banda = nullptr;
};

struct GeracaoImportacao {
    const char* nomeObjeto;
    const char* titulo;
    // The layout versions read (empty: every layout a published schema is kept for).
    std::vector<QString> versoesNFe, versoesCTe;
    int alturaItensNFe, alturaItensCTe;
    // A CT-e hides only the DANFE button; the purchase orders stay.
    bool cteMantemOrdemCompra;
    // A CT-e leaves the plate and the carrier's state as they were.
    bool cteMantemTransporte;
    // The direct application shows as a check box "Aplicação Direta".
    bool aplicacaoDiretaMarca;
    // The mapping's readers of an item's ICMS and of a CT-e's; a CT-e is one "FRETE" row at its
    // total, or one row per freight component.
    TextosImposto (*leIcmsNFe)(const platform::fiscal::NoXml&);
    TextosImposto (*leIcmsCTe)(const platform::fiscal::NoXml&);
    bool cteUmaLinhaFrete;
    // The supplier's unit is matched against the material's conversions in capitals.
    bool unidadeEmMaiusculas = false;
    // Fields beyond the shared ones.
    std::vector<DefCampo> camposItem, camposItemAux, camposTitulo, camposDocumento;
    // A band inserted after the band of `bandaDepois`, and the added columns.
    const char* banda = nullptr;
    const char* bandaDepois = nullptr;
    std::vector<ColunaGeracao> colunas;
    // Where an NF-e's emission date is read (the oldest layout has a date without the time).
    const char* dataEmissaoNFe = "ide/dhEmi";
    // Direct-application items are split over accounts on the screen (else only by the save).
    bool distribuicaoCusto = true;
    // A refused tax code of the grid is told with the document's number first.
    bool recusaComNumeroNota = true;
};

extern const GeracaoImportacao kGeracaoV1, kGeracaoV2, kGeracaoV3;

}  // namespace purchase
