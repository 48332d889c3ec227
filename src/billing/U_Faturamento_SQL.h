#pragma once
// The query texts of the billing screen that are plain SQL. Parameters are :name tokens bound by
// the dataset layer; each value is cast in the text, so a parameter bound as text, number or
// date-time reads the same.

namespace billing {

// The load list with its order statistics and the computed state TIPO_ROMANEIO (A ready to bill,
// P pending, F billed, I authorised). Parameters DATA_INICIAL, DATA_FINAL (date-times),
// CODIGO_EMPRESA (0 = every company), PENDENTES, APTOS, FATURADOS, AURORIZADOS (1 shows that
// state). One statement for the whole list.
extern const char Q_Romaneio_SQL[];

// The company selector: the companies the user may see and "<Todas>" (code 0).
extern const char Q_Empresa_SQL[];

// The sales parameters of one company (CODIGO_EMPRESA).
extern const char Q_Parametros_SQL[];

// The default billing date of a company (codigo_empresa).
extern const char Q_DataFaturamento_SQL[];

// The billing-date control row of a company (CODIGO_EMPRESA) and date (DATA_FATURAMENTO).
extern const char Q_ControleDataFaturamento_SQL[];

// The NF-e state counters of a company (CODIGO_EMPRESA) on a billing date (DATA_FATURAMENTO).
extern const char Q_Painel_SQL[];

// Orders of a load (SEQUENCIAL_ROMANEIO) with a note observation.
extern const char Q_ObservacaoFaturamento_SQL[];

// The manifest list: loads of the period whose notes are all authorised, with their MDF-e.
// Parameters DATA_INICIAL, DATA_FINAL (dates), CODIGO_EMPRESA (0 = all), SEM_MDFE, ABERTO,
// EMITIDO, DENEGADO, CANCELADO, ENCERRADO.
extern const char Q_MDFe_SQL[];

// The note consultation: notes of a company (empresa) issued in the period (data_inicial,
// data_final) whose state is among the key-0 values of the selection table, with an access key.
extern const char Q_ConsultaNFe_SQL[];

}  // namespace billing
