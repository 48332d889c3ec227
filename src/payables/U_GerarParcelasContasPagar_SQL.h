#pragma once
// The instalments of a payable title, the allocation tables of its distribution and the re-reading
// of a stored title.
namespace payables {

// The number (NUMERO_TITULO) of the title :titulo.
extern const char Q_NumeroTituloParcelas_SQL[];
// NUMERO_TITULO of the titles of the source's (:titulo) company, supplier and species whose number
// is one of :numeros (an array).
extern const char Q_NumerosParcelasUsados_SQL[];
// The series written (velmo_fin.pkg_titulo_pagar_parcelas__gera_parcelas_titulo): one row per new
// title in order, ID_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR.
extern const char GeraParcelasTitulo_SQL[];
// The legal name (RAZAO_SOCIAL) of the company :codigo_empresa, when the user may use it.
extern const char Q_EmpresaLocalParcelas_SQL[];

// The allocation tables for the search: "Tabela", "Descrição".
extern const char Q_PesquisaTabelaRateio_SQL[];
// DESCRICAO of the allocation table :id_tabela_rateio.
extern const char Q_DescricaoTabelaRateio_SQL[];
// The title's (:p_sequencial_titulo_pagar) distribution made from the table :p_id_tabela_rateio.
extern const char IncluiCustoTabelaRateio_SQL[];
// The stored title :SEQUENCIAL_TITULO_PAGAR as the list reads its own columns, its species code and
// its updated value for the server's day as VALOR_LIQUIDO and VALOR_ATUALIZADO.
extern const char Q_RecarregaTitulo_SQL[];

}  // namespace payables
