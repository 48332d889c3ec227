#pragma once
// The texts of the NF-e hand-off. Column aliases are the NF-e field names the text writer reads.
#include <QString>

namespace invoicing::nfe {

// The texts one kind of note is read with; null where the kind has none.
struct TextosTipo {
    const char* cabecalho;      // the notes under key 1
    const char* itens;          // :SEQUENCIAL_NOTA
    const char* referenciadas;  // :SEQUENCIAL_NOTA
    const char* titulos;        // :SEQUENCIAL_NOTA, :NFAT
    const char* resumo;         // :SEQUENCIAL_NOTA, for the list of notes without text
};
// The texts of a kind of note; null for a kind this build cannot read.
const TextosTipo* TextosDoTipo(const QString& tpnf);

// Kind "F": the header of the notes under key 1, one row per note in note-number order.
extern const char Q_NF_Faturamento_SQL[];
// Kinds "F" and "A": the titles of one note (:SEQUENCIAL_NOTA, :NFAT the number written in B).
extern const char Q_Titulo_SQL[];
// The additional-text rows of one note (:SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF).
extern const char Q_infCpl_SQL[];
// Kind "F" items of one note (:SEQUENCIAL_NOTA): one row per item, its weighings summed.
extern const char Q_NFItem_Faturamento_SQL[];
// Kinds "F" and "A": the number, series and customer of one outgoing note (:SEQUENCIAL_NOTA), as
// the list of notes without text shows them.
extern const char Q_Resumo_NotaSaida_SQL[];
// Kind "DS": the incoming notes under key 1 that take back a customer's return, their items, the
// outgoing notes they refer to and the summary of one (all but the header on :SEQUENCIAL_NOTA).
extern const char Q_NF_DevolucaoSaida_SQL[];
extern const char Q_NFItem_DevolucaoSaida_SQL[];
extern const char Q_NF_ReferenciadasDevSaida_SQL[];
extern const char Q_Resumo_DevolucaoSaida_SQL[];
// Kind "DE": the outgoing notes under key 1 that return goods to a supplier, their livestock and
// material items, the incoming notes they return and the summary of one.
extern const char Q_NF_DevolucaoEntrada_SQL[];
extern const char Q_NFItem_DevolucaoEntrada_SQL[];
extern const char Q_NF_ReferenciadasDevEntrada_SQL[];
extern const char Q_Resumo_DevolucaoEntrada_SQL[];
// Kind "ES": the incoming notes of supplies under key 1 and their items; kinds "ES", "FE" and "EC":
// the summary of one incoming note by its supplier.
extern const char Q_NF_EntradaSuprimento_SQL[];
extern const char Q_NFItem_EntradaSuprimento_SQL[];
extern const char Q_Resumo_NotaEntrada_SQL[];
// Kind "A": the stand-alone outgoing notes under key 1, their service items and the note one
// complements.
extern const char Q_NF_Avulsa_SQL[];
extern const char Q_NFItem_Avulsa_SQL[];
extern const char Q_NF_ReferenciadasAvulsa_SQL[];
// Kind "EC": the incoming notes of the cooperative members' milk under key 1 and their items.
extern const char Q_NF_Cooperados_SQL[];
extern const char Q_NFItem_Cooperados_SQL[];
// Kind "FE": the incoming notes of cattle purchases under key 1 and their items; the total of the
// purchase's producer notes (:ID_ORDEM_COMPRA_GADO, :ID_PROPRIEDADE_RURAL) and the payments of the
// note's settlement (:ID_ACERTO) the additional text adds.
extern const char Q_NF_FaturamentoEntrada_SQL[];
extern const char Q_NFItem_FaturamentoEntrada_SQL[];
extern const char Q_TotalNFP_SQL[];
extern const char Q_NPR_SQL[];
// The company's hand-off parameters (:CODIGO_EMPRESA).
extern const char Q_Parametros_NFe_SQL[];


}  // namespace invoicing::nfe
