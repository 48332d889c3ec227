#pragma once
// The look-ups of the slip assembly.
namespace slips {

// One row: the agency and account of :SEQUENCIAL_CONTA_CORRENTE and of :SEQ_CONTA_CORRESPONDENTE
// and the larger agency post of the two.
extern const char Q_AgenciaBoleto_SQL[];
// One row: the account's observation when it uses its own, else the bank's :BANCO.
extern const char Q_Observacao_Banco_SQL[];
// The PIX settings of (company, account, collection kind); at most one row.
extern const char Q_ParametrosCobranca_SQL[];

}  // namespace slips
