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

}  // namespace orders
