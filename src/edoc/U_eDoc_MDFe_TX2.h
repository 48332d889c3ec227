#pragma once
// The manifest (MDF-e) as TX2 text, the same for both e-document panels: "incluirenviMDFe", the
// batch, the version and the manifest's own keys, "salvarenviMDFe", then its blocks in the
// layout's order, one per row of each tag query (none for a query without rows): loading
// municipalities, route, unloading municipalities with their CT-e and NF-e, seals, road modal,
// CIOT, drivers, trailers, toll vouchers, contracting parties, insurance with its endorsements,
// payments, their components and instalments. The caller puts "Formato=tx2" before it.
#include <QString>

#include "edoc/U_eDocTipos.h"

namespace edoc {

class TF_eDoc;
class TF_eDoc_Nativo;

class TX2MDFe {
public:
    // The environment label of the panel ("Produção", "Homologação"; empty reads as
    // production): which technical notes are in force depends on it.
    explicit TX2MDFe(QString rotuloAmbiente);

    // The text into a new list in mdfe.MDFe and the manifest's key into chave_acesso, then the
    // text stored on the manifest. Raises "Atenção! A Chave de acesso não foi gerada
    // corretamente!" for a manifest without key (nothing written) and the tag queries' errors.
    void montarTX2MDFe(TMDFe& mdfe, const QString& numeroLote);

    // Blocks 2 to 15, each appended to mdfe.MDFe. A manifest carries CT-e and NF-e only: the
    // 3.00 layout has no group for paper documents.
    void incluirMunicipiosCarregamentoMDFe(TMDFe& mdfe);
    void incluirPercursoMDFe(TMDFe& mdfe);
    void incluirMunicipiosDescargaMDFe(TMDFe& mdfe);
    void incluirCTeMDFe(TMDFe& mdfe, const QString& codigoMunicipioIbge);
    void incluirNFeMDFe(TMDFe& mdfe, const QString& codigoMunicipioIbge);
    void incluirLacresMDFe(TMDFe& mdfe);
    void incluirRodoviarioMDFe(TMDFe& mdfe);
    void incluirCIOTMDFe(TMDFe& mdfe);
    void incluirCondutoresMDFe(TMDFe& mdfe);
    void incluirReboquesMDFe(TMDFe& mdfe);
    void incluirValePedagioMDFe(TMDFe& mdfe);
    void incluirContratantesMDFe(TMDFe& mdfe);
    void incluirSeguroMDFe(TMDFe& mdfe);
    void incluirCiotMDFe(TMDFe& mdfe) { incluirCIOTMDFe(mdfe); }
    void incluirContratanteMDFe(TMDFe& mdfe) { incluirContratantesMDFe(mdfe); }
    void incluirPagamentoMDFe(TMDFe& mdfe);
    void incluirComponentesMDFe(TMDFe& mdfe);
    void incluirPrazoMDFe(TMDFe& mdfe);

private:
    // 1 when the note is in force for the manifest, else 0; asked once per manifest.
    int nota(TMDFe& mdfe, int qual);
    QString rotuloAmbiente_;
    long long notasDe_ = 0;
    int notas_[3] = {0, 0, 0};
};

// The text with the panel's environment label.
void montarTX2MDFe(TF_eDoc& painel, TMDFe& mdfe, const QString& numeroLote);
void montarTX2MDFe(TF_eDoc_Nativo& painel, TMDFe& mdfe, const QString& numeroLote);

// Stores the lines as the manifest's ARQUIVO_TX2, committed; a failure to store is ignored.
void gravarTX2MDFe(const TMDFe& mdfe);

}  // namespace edoc
