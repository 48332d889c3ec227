#pragma once
// The texts of the order header's checks at save. Parameters are :name tokens.

namespace orders {

extern const char Q_ItensSemGrupoIcms_SQL[];
extern const char Q_EnderecoEntidadeCliente_SQL[];
extern const char Q_EnderecoCliente_SQL[];
extern const char Q_ConsultaSefazPedido_SQL[];
extern const char Q_PedidoDuplicado_SQL[];
extern const char Q_UltimoBloqueioCliente_SQL[];
extern const char Q_ClienteDoRepresentante_SQL[];
extern const char Q_TabelaPrecoNumero_SQL[];
extern const char Q_TabelaPrecoBloqueada_SQL[];
extern const char Q_TabelaPrecoPermitida_SQL[];
extern const char Q_CondicaoSituacaoCliente_SQL[];
extern const char Q_CondicaoTabelaPreco_SQL[];
extern const char Q_EspecieCliente_SQL[];
extern const char Q_EspecieRepresentante_SQL[];
extern const char Q_CategoriaPermitida_SQL[];
extern const char Q_SecoesCliente_SQL[];
extern const char Q_SecaoCliente_SQL[];
extern const char Q_SuframaCliente_SQL[];
extern const char Q_PedidoAgrupado_SQL[];
extern const char Q_PedidoFaturadoTransmitido_SQL[];
extern const char Q_Porto_SQL[];
extern const char Del_DistribuicaoRedePedido_SQL[];
// The header's region, any one (VISUALIZAR 1) or one of the user's (SEQUENCIAL_REGIAO_VENDA).
extern const char Q_RegiaoPermitida_SQL[];
// The sales team of that code the user belongs to (CODIGO_EQUIPE_VENDA).
extern const char Q_EquipeVendaUsuario_SQL[];
// The region's payment species: all (ID_ESPECIE_COBRANCA 0) or that one (SEQUENCIAL_REGIAO_VENDA).
extern const char Q_EspecieRegiao_SQL[];
// The representative of that entity serves the region, also one of the user's unless VISUALIZAR 1.
extern const char Q_AgenteRegiaoVenda_SQL[];
// The region is one of the user's (SEQUENCIAL_REGIAO_VENDA).
extern const char Q_RegiaoDoUsuario_SQL[];
// The customer's entity among the representative's customers (CODIGO_REPRESENTANTE,
// CODIGO_ENTIDADE_CLIENTE).
extern const char Q_ClienteDoAgente_SQL[];
// The commercial agreement of the header: its own ones before the chain's, the most specific first.
extern const char Q_AcordoComercial_SQL[];

}  // namespace orders
