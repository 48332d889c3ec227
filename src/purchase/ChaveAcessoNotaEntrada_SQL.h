#pragma once
// The statements of the access-key panel of a purchase note: the company's setting that turns
// the check on and the parameters of its XML server.
namespace purchase {

// consulta_chave_acesso_sefaz of the company (:CODIGO_EMPRESA, the session's when null), 0 without it.
extern const char ConsultaChaveAcessoSefaz_SQL[];
// Q_ParametrosEDoc: the XML server's login, the document server's delimiter and settings, the
// company's CNPJ digits, its environment and its state's time zone. The note's company
// (:CODIGO_EMPRESA), the session's when the note has none.
extern const char Q_ParametrosEDoc_ChaveAcesso_SQL[];

}  // namespace purchase
