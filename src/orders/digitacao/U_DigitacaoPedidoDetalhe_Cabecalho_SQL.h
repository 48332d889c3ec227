#pragma once
// The texts of the order header's fields on the order detail: customer, representative,
// category, price table, payment condition and species, discounts, delivery and freight.
// Every value is a bound :name parameter.

namespace orders {

// Customer search; REPRESENTANTE null lists every link, REGIAO filters the customer's region,
// REGIOES_REPRESENTANTE 1 the representative's regions held under key 2 of the selection.
extern const char Pesq_Cliente_SQL[];
// The representative's regions under key 2 (a single 0 when it has none).
extern const char Ins_RegioesRepresentante_SQL[];
extern const char Q_Cliente_SQL[];
extern const char Q_ClienteRepresentante_SQL[];
extern const char Q_AgentesCliente_SQL[];
extern const char Q_RegiaoVenda_SQL[];
extern const char Q_CategoriaPadrao_SQL[];
extern const char Q_TabelasCliente_SQL[];
extern const char Q_TabelasRepresentante_SQL[];
extern const char Q_CondicoesCliente_SQL[];
extern const char Q_EspeciesCliente_SQL[];
extern const char Q_EspeciesCadastro_SQL[];
extern const char Q_EspeciesRepresentante_SQL[];
extern const char Q_EspecieCobranca_SQL[];
extern const char Q_EspecieUltimoPedido_SQL[];

extern const char Pesq_Representante_Regiao_SQL[];
extern const char Pesq_Representante_Equipe_SQL[];
extern const char Q_RepresentanteRegiao_SQL[];
extern const char Q_RepresentanteEquipe_SQL[];
extern const char Q_Representante_SQL[];

extern const char Pesq_Categoria_SQL[];
extern const char Q_CategoriaFiltro_SQL[];
extern const char Q_Categoria_SQL[];

extern const char Q_TabelaBloqueada_SQL[];
extern const char Q_TabelaPermitida_SQL[];
extern const char Q_TabelaDescricao_SQL[];
extern const char Q_TabelaIndice_SQL[];
extern const char Pesq_TabelaCliente_SQL[];
extern const char Pesq_TabelaRepresentante_SQL[];

extern const char Pesq_CondicaoPagamento_SQL[];
extern const char Q_CondicaoPagamento_SQL[];
extern const char Q_CondicaoSituacao_SQL[];
extern const char Q_CondicaoParcelas_SQL[];
extern const char Q_CondicaoTabela_SQL[];

extern const char Pesq_EspecieCliente_SQL[];
extern const char Pesq_EspecieRepresentante_SQL[];
extern const char Q_EspecieDoCliente_SQL[];
extern const char Q_EspecieDoRepresentante_SQL[];

extern const char Q_ItensExpedidosSemQuantidade_SQL[];
extern const char Q_PedidoMinimoEspecie_SQL[];
extern const char Q_ItensPedidoContagem_SQL[];
extern const char Del_ItensPedidoDistribuicao_SQL[];
extern const char Del_ItensPedidoExportacao_SQL[];
extern const char Del_ItensPedidoTodos_SQL[];

extern const char Q_Descontos_SQL[];

extern const char Q_LocalEntrega_SQL[];
extern const char Pesq_LocalEntrega_SQL[];
extern const char Pesq_Secao_SQL[];
extern const char Q_Secao_SQL[];
extern const char Pesq_EquipeVenda_SQL[];
extern const char Q_EquipeVenda_SQL[];
extern const char Q_EquipesRepresentante_SQL[];
extern const char Q_ModalidadePadrao_SQL[];
extern const char Pesq_Porto_SQL[];
extern const char Q_RemessaBloqueio_SQL[];
extern const char Pesq_ClienteRemessa_SQL[];
extern const char Q_ClienteDaEntidade_SQL[];
extern const char Q_ClienteRemessa_SQL[];
extern const char Pesq_NotaDevolucao_SQL[];
extern const char Q_NotaDevolucao_SQL[];
extern const char Q_RepresentanteConectado_SQL[];
extern const char Q_VisualizaFretePedido_SQL[];
extern const char Q_HistoricoReentrega_SQL[];

}  // namespace orders
