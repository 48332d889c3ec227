#pragma once
// The papers printed from the in-process panel once a load's or an order's NF-e are authorised
// ("Documentos"): the duplicates in the configured layout, the bank slips, the return voucher,
// the list of delivery stubs still missing and the pallet voucher; on the CT-e and MDF-e tabs the
// documents screen of the ticked CT-e. "Certificados" opens the sanitary certificate of each
// selected note. On the NF-e side the action leaves selection keys 7, 8 and 9 empty however it
// ends; on the CT-e side key 16 keeps the ticked CT-e.
#include <QString>

#include <functional>

#include "platform/ui/Form.h"

#include "edoc/U_PainelEDoc_Base.h"

namespace platform::db {
class Query;
}
namespace platform::print {
class Relatorio;
}

namespace edoc {

class TF_eDoc_Nativo;
class RelatoriosNativo;

// A duplicate routine written for the panels: it prints, in its layout, the panel's duplicate
// text (`sql_impressao_duplicata`, ending where the notes' filter goes) over the outgoing notes
// under selection key 8.
using RotinaDuplicataPainel = void (*)(const QString& sqlDuplicata);
// Tells the documents action that the exported duplicate routine of that name has a twin the
// panels call (null: it no longer has). The exported routines take the invoiced-notes screen's
// variable, which a panel is not: a name without a twin is refused as a routine that cannot be
// loaded. The library's start-up registers the twins (RegistraDocumentosNativo).
void RegistraDuplicataPainel(const char* nomeExportado, RotinaDuplicataPainel rotina);
// The configured duplicate routine's twin run with the panel's text; raises ErroCarregandoDll
// when the name is no duplicate routine or has no twin.
void executaDuplicataPainel(const QString& nomeConfigurado, const QString& sqlDuplicata);

class DocumentosEDoc {
public:
    explicit DocumentosEDoc(TF_eDoc_Nativo& painel);

    // "Documentos" (btnDocumentos, btnDocumentosPy).
    void btnDocumentosClick();
    // "Certificados": the certificate screen once per selected note.
    void BtnCertificadosClick();
    // Walks the selection from its current row: refuses (warning, silent abort) a note that is
    // neither authorised nor in typing or processing of a contingency emission, and an empty walk.
    void verificaSelecaoAutorizada(platform::db::Query& selecao);
    // The entry notes of the freight letters of the panel's last letter print.
    void geraNotaEntradaCartaFrete();
    // The pallet voucher of an NF-e, previewed when its order has pallets.
    void valePallet(long long idNotaFiscal);

private:
    TF_eDoc_Nativo& p_;
    // The duplicate text for the outgoing notes under key 7 (Q_Documentos_Financeiros at its
    // first row).
    QString escolheTextoDuplicata(platform::db::Query& documentos);
    void voucher(long long idNotaFiscal);
    void relacaoCanhotos();
};

// What the documents action needs of the panel it runs on (both panels share the action).
struct PainelDocumentos {
    TPainelEDoc& painel;
    // The letter print of the panel (its last print's letters get the entry notes).
    RelatoriosNativo& relatorios;
    platform::ui::Form* dono;
    std::function<platform::db::Query*()> selecionarNFe, selecionarCTe;
    bool abaCTeOuMDFe;
    // The action's buttons (or the print-only controls) off and on again.
    std::function<void(bool)> habilita;
    QString& sql_impressao_duplicata;
    std::function<void(bool visualizar)> cartaFrete;
    // A configured duplicate routine other than "PADRAO" for that name; raises ErroCarregandoDll.
    std::function<void(const QString&)> duplicataExportada;
    // Notes of origin "DE" go under key 7 only where the company sends slips of return notes.
    bool filtraDevolucao = false;
    // The trip's supply report of the documents screen.
    std::function<void(bool visualizar)> abastecimento;
};
void executaDocumentos(PainelDocumentos& painel);
// The print check over a selection from its current row (both panels).
void verificaSelecaoAutorizadaNotas(platform::db::Query& selecao);
// The print check, then the certificate screen once per note of the selection.
void certificadosNotas(platform::db::Query& selecao);
// The document-server panel's "Documentos" and "Certificados".
void RegistraDocumentosServidor();

// The print-only panel's controls enabled or disabled; `manterExtras` keeps the receipt and
// documents buttons enabled.
void habilitaControlesImpressao(TF_eDoc_Nativo& painel, bool habilitar, bool manterExtras);

// What the documents screen's freight-letter box prints or previews.
std::function<void(bool visualizar)> ligaCartaFrete(TF_eDoc_Nativo& painel);

// The reports of the action over their datasets.
std::unique_ptr<platform::print::Relatorio> CriaRelatorioVoucher(platform::db::Query& voucher);
std::unique_ptr<platform::print::Relatorio> CriaRelatorioCanhotos(platform::db::Query& notas);
std::unique_ptr<platform::print::Relatorio> CriaRelatorioValePallet(platform::db::Query& vias);

// Fills the panel's documents and certificates hooks and the pallet voucher after a send (of
// both panels); called at the library's start-up.
void RegistraDocumentosNativo();

}  // namespace edoc
