#pragma once
// The texts of a slip run and of its e-mail notices.
namespace slips {

// The company's rows the run reads once, from its first title.
extern const char Q_Parametros_SQL[];
extern const char Q_ParametrosFinanceiro_SQL[];
// The beneficiary company; under "METODO_E" companies 1 and 2 are shown as 3 and 4.
extern const char Q_DadosCedente_SQL[];
// The current user's document mode ("V": view).
extern const char ModoEmissaoDocumento_SQL[];

// A row when the title's company mails its slips.
extern const char EmpresaEnviaEmailBoleto_SQL[];
extern const char qryDadosEmail_SQL[];
extern const char qryEntidade_SQL[];
// The authorised NF-e of the title's printed note.
extern const char NotaFiscalTitulo_SQL[];

}  // namespace slips
