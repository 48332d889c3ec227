#pragma once
// The texts of the template printer: the templates a user reaches, their parameters and
// queries. The queries' own texts come from the templates' rows.
namespace edoc {

// The templates of the folders of the user's document groups (the user compared for equality).
extern const char Q_PesquisaModelosUsuario_SQL[];
// The folders of the user's document groups: the extra condition of the name lookup.
extern const char CondicaoModeloUsuario_SQL[];
// The template's parameters that have a field, in field order, with the template's type.
extern const char qryParametros_SQL[];
// The template row.
extern const char Q_Reports_SQL[];
// Every parameter of the template (internal ones too), for the typing of the query parameters.
extern const char Q_ParametrosModelo_SQL[];
// The template's data queries, masters first, each with its master's name.
extern const char Q_ConsultasModelo_SQL[];
// The template's master data queries.
extern const char Q_ConsultasMestre_SQL[];
// The search query of a parameter (name compared in upper case).
extern const char Q_SqlPesquisaParametro_SQL[];
// A parameter's search text wrapped as a sub-query: its column names (no rows), and its rows
// whose first column (named by %1), as text, equals the bound value.
extern const char PesquisaColunas_Inicio_SQL[];
extern const char PesquisaColunas_Fim_SQL[];
extern const char PesquisaValor_Fim_SQL[];
// The distinct loads of the notes under selection key 1.
extern const char Q_RomaneiosNotasSelecionadas_SQL[];

}  // namespace edoc
