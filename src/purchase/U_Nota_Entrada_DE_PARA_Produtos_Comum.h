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
    // A CT-e invoice without its value owes the freight's first component.
    bool cteFaturaValorComponente = false;
    // The supplier's unit is matched against the material's conversions in capitals.
    bool unidadeEmMaiusculas = false;
    // An NF-e item's description comes as its UTF-8 once read as the ANSI code page would be read back.
    bool descricaoUtf8LidoComoAnsi = false;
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
    // ---- The save.
    // The frame's refusals begin with the document's number; its PARA checks have their own titles.
    bool gravacaoNumeroNasRecusas = true;
    // Decimal places the distribution and the titles are compared at (0: whole reais).
    int gravacaoCasasConferencia = 0;
    // The distribution check adds the items' ICMS ST to their value and raises its text, with
    // both sums, after the document's number; so do the entity checks.
    bool gravacaoRecusasLevantam = false;
    // The error a failure inside the transaction raises: this text (%1 the note's number), then
    // the failure's.
    const char* gravacaoFalha = "Importação não realizada!\r\r";
    // The same after the commit, when the note is stored.
    // Unattended, a refusal of the save raises its text instead of showing a box.
    bool gravacaoSemUsuarioLevanta = false;
    const char* gravacaoFalhaAposGravar = "Documento %1 gravado; falha ao abrir a nota: ";
    // The units learned from the document are upper-cased ("cx" is the register's "CX").
    bool aprendeUnidadeMaiuscula = false;
    // A refused tax code of the grid is told with the document's number first.
    bool recusaComNumeroNota = true;
    // The save's checks run before its transaction, and a refusal inside it ends the save with
    // its box alone, as one before it.
    bool gravacaoConfereAntes = false;
    // No refusal of the save names the document's number.
    bool gravacaoRecusasSemNumero = false;
    // The item rows keep the document's tax values (none worked out again), give a base only to a
    // tax the item bears, take the run's first row's unit and location, and enter in the
    // material's unit; the stock quantity is the converted one.
    bool gravacaoValoresDoDocumento = false;
    // The note's transfer orders are updated with their boxes.
    bool gravacaoOrdemTransferencia = true;
    // After the commit the browser and the note screen open on the new note.
    bool gravacaoAbreNota = true;
};

extern const GeracaoImportacao kGeracaoV1, kGeracaoV2, kGeracaoV3;

}  // namespace purchase
