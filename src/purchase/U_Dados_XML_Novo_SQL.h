#pragma once
// The statements of the XML import dialog.
namespace purchase {

// Q_ConsultaNota: the purchase notes of the company (:CODIGO_EMPRESA) with the access key
// (:CHAVE_ACESSO), with their number and entry date.
extern const char Q_ConsultaNota_DadosXml_SQL[];
// Q_CNPJDestinatario: the company's CGC (:CODIGO_EMPRESA).
extern const char Q_CNPJDestinatario_DadosXml_SQL[];
// The supplier whose entity has the document's emitter CNPJ (:CNPJ, compared as digits): the
// lowest code, its name and the entity's state.
extern const char Q_FornecedorEmitente_DadosXml_SQL[];

}  // namespace purchase
