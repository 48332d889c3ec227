#pragma once
// The payables of a purchase note: what covers the note, the retained taxes, the payee, the
// collecting company, the species, and the release or removal of the note's titles.
namespace purchase {

// The retained-tax types of the note's lines (:nota) without title settings for its company:
// CODIGO_TIPO_IMPOSTO, DESCRICAO.
extern const char Q_ImpostosRetidosSemTitulo_SQL[];
// PAGO (all the note's links), COBERTO (without the retained-tax payables) and RETIDO (the
// retained taxes that the supplier's titles leave out) of the note (:nota).
extern const char Q_CoberturaNota_SQL[];
// The collecting company of the note's payables (:empresa_sessao, :empresa_nota, :usuario).
extern const char Q_EmpresaLocalTitulo_SQL[];
// 1 when the customer code (:codigo_cliente) is an entity related as a supplier.
extern const char Q_ClienteFornecedor_SQL[];
// 1 when the category's title species of the note (:nota) is allowed for the user (:usuario).
extern const char Q_EspecieCategoriaUsuario_SQL[];
// 1 when the company's default species of the materials parameters (:empresa) is allowed for
// the user (:usuario).
extern const char Q_EspeciePadraoUsuario_SQL[];
// The minimum due term of the company's financial parameters (:empresa); no row: none.
extern const char Q_ParametrosFinanceiro_SQL[];
extern const char Q_Empenho_SQL[];
// The note's payables one by one (:nota), by due date: key, origin, settled (1/0), retained-tax
// line.
extern const char Q_TitulosDaNota_SQL[];
// The origin ("M" when empty) and the retained-tax line of a title (:titulo).
extern const char Q_TituloDaLinha_SQL[];
// A title of origin "A" or "T" let go of the note (:nota, :titulo): its note cleared and its
// link row removed.
extern const char LiberaTituloNota_SQL[];
extern const char ExcluiVinculoTituloNota_SQL[];
// Deletes a generated title (:titulo) with its cost lines and links.
extern const char ExcluiTituloGerado_SQL[];
extern const char ExcluiCustoTituloGerado_SQL[];
extern const char ExcluiVinculosTituloGerado_SQL[];
// The retained-tax payables of the note made to follow a deleted title (:nota, :tributacao, :empresa).
extern const char AtualizaImpostoTituloDataPgto_SQL[];

extern const char Q_UtilizaCompensacao_SQL[];
extern const char Q_AbertoCompensar_SQL[];
extern const char InsereCompensacaoEscolhida_SQL[];
extern const char InsereCompensacaoDaNota_SQL[];
extern const char Q_TituloExiste_SQL[];
extern const char Q_TitulosCompensadosNota_SQL[];
extern const char Q_VencimentoPedido_SQL[];
extern const char Q_TaxaDescontoContratual_SQL[];
// The note's (:nota) delivered purchase orders, by year and number.
extern const char Q_OrdensEntreguesNota_SQL[];
// The part of a title (:titulo) the note (:nota) takes.
extern const char Q_ValorVinculadoTitulo_SQL[];
// The cost line of a stored single title (:titulo) of the note (:nota, whose total is :total):
// the first delivered order with a commitment, charged to the cost object of the title's
// company, in the order's share of the note.
extern const char InsereCustoTituloOrdem_SQL[];

}  // namespace purchase
