#pragma once
// The texts of the order item entry screen: the user's rights, the order's commission settings,
// the default warehouse, the re-billing link, the product checks and defaults, the averages,
// the shipped quantity, the table kind and the stock panels. Every value is a bound parameter.

namespace orders {

extern const char Q_Parametro_Funcionario_SQL[];
extern const char Q_Comissao_SQL[];
extern const char Q_AlmoxarifadoPadrao_SQL[];
extern const char Q_Refaturamento_SQL[];
// The product in the item's table (:CO 1 adds the order's condition; :NOTA_DEVOLUCAO > 0 limits
// it to the products of that entry note).
extern const char Q_ProdutoNaTabela_SQL[];
extern const char Q_ProdutoPadroes_SQL[];
extern const char Q_LinhaRepresentante_SQL[];
extern const char Q_ProdutoCarregar_SQL[];
extern const char Q_MaterialProduto_SQL[];
extern const char Q_Verifica_SQL[];
extern const char Q_LinhaDesconto_SQL[];
extern const char Q_Linha_SQL[];
extern const char Q_ProdutoChave_SQL[];
extern const char Q_ComissaoProduto_SQL[];
extern const char Q_CodigoProdutoClienteAnterior_SQL[];
extern const char Q_Expedido_SQL[];
extern const char Q_PesoProduto_SQL[];
extern const char Q_PesoMedioProduto_SQL[];
extern const char Q_PermiteAlterarPreco_SQL[];
extern const char Q_BloqueiaFormaExpedicao_SQL[];
extern const char Q_UsuarioFormaExpedicao_SQL[];
extern const char Q_Estoque_venda_SQL[];
extern const char Q_Disponibilidade_SQL[];
extern const char Q_CriterioFaturamento_SQL[];
extern const char Q_TabelaPreco_Inicio[];
extern const char Q_TabelaPreco_Fim[];
extern const char Q_TabelaPreco_Negociada[];
extern const char Q_TabelaItemCondicao_SQL[];
extern const char Q_TabelaItemSituacao_SQL[];
extern const char Q_TabelaItemDono_SQL[];
extern const char Pesq_ProdutoFaturamento_SQL[];
extern const char Pesq_UnidadeFaturamento_SQL[];
extern const char Q_UnidadeFaturamento_SQL[];

}  // namespace orders
