#pragma once
// The texts of a bank's bar-code types, their pieces and the copy of a type to another bank.
namespace velmo {

// The types of a bank (:CODIGO_BANCO) and their writes, by the old key.
extern const char Q_TipoCodBar_SQL[];
extern const char UPD_TipoCodBar_Insert_SQL[];
extern const char UPD_TipoCodBar_Modify_SQL[];
extern const char UPD_TipoCodBar_Delete_SQL[];
// How many types of the bank (:CODIGO_BANCO) other than :ID_TIPO_CODBAR are its default.
extern const char ExisteOutroTipoCodBarPadrao_SQL[];
// Deletes every piece of a type (:ID_TIPO_CODBAR).
extern const char ExcluiConfigBoletoDoTipo_SQL[];

// The pieces of a type (:ID_TIPO_CODBAR) with their kind's caption, by kind and order, and their
// writes, by the old key.
extern const char Q_Config_Boleto_SQL[];
extern const char UPD_Config_Boleto_Insert_SQL[];
extern const char UPD_Config_Boleto_Modify_SQL[];
extern const char UPD_Config_Boleto_Delete_SQL[];
// The next order of a kind (:TIPO) within a type (:ID_TIPO_CODBAR): 1 for its first piece.
extern const char ProximaOrdemConfigBoleto_SQL[];
// Whether :NOME_CAMPO names a column of the payable payment-modality row (names in upper case);
// the lookup of those columns.
extern const char NomeCampoValido_SQL[];
extern const char PesquisaNomeCampo_SQL[];

// The bank lookup of the copy dialog (word search on the name) and the copy itself.
extern const char PesquisaBancoDestino_SQL[];
extern const char CopiaTipoCodBar_SQL[];

}  // namespace velmo
