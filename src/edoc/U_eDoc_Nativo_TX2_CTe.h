#pragma once
// The CT-e written as TX2 text for the fiscal kit: "incluirCTe", the main fields, "salvarCTe", then
// the groups in a fixed order (documents, other documents, service components, cargo quantities,
// insurance, previous documents, multimodal, complemented CT-e with their components, toll
// vouchers, vehicles, drivers), each as "incluirX", its fields and "salvarX". The kit
// (TspdCTe::GerarXMLporTX2) turns the text into the published XML. Which groups a layout
// ("3.00", "4.00", older) has is decided by the datasets.
#include <QString>
#include <QStringList>

#include "edoc/U_eDocTipos.h"

namespace platform::db {
class DataSet;
}

namespace edoc {

// The whole text into a new list in the record's CTe; on return the record's chave_acesso is the
// key of the built CT-e, and the text is stored on the CT-e. Raises "Atenção! A Chave de acesso
// não foi gerada corretamente!" for a CT-e without key, and database errors (nothing stored then).
void gerarTX2CTe(TCTe& cte);
// The same text without storing it, for a panel that adds lines of its own before it stores.
void montarLinhasTX2CTe(TCTe& cte);

// The groups, each appended to the record's list (the begin and end markers around every row).
void gerarTX2CTeDocumentos(TCTe& cte);
void gerarTX2CTeComponentes(TCTe& cte);
void gerarTX2CTeCarga(TCTe& cte);
void gerarTX2CTeSeguro(TCTe& cte);
void gerarTX2CTeDocumentoAnterior(TCTe& cte);
void gerarTX2CTeMultimodal(TCTe& cte);
void gerarTX2CTeComplemento(TCTe& cte);
void gerarTX2CTeComplementoComponentes(TCTe& cte, long long idComplemento);
void gerarTX2CTeValePedagio(TCTe& cte);
void gerarTX2CTeVeiculos(TCTe& cte);
void gerarTX2CTeMotoristas(TCTe& cte);

// Stores the list's text on the CT-e. The copy is informative: a failure is swallowed, under a
// savepoint, so that the caller's transaction (the send) goes on untouched.
void gravarTX2CTe(const TCTe& cte);

}  // namespace edoc
