#pragma once
// The texts of an item's posting on the order detail: the registry and table reads of the posting
// rules and price checks, the grouping and billing checks, the after-post distribution row, the
// expedition test of a cut, the registry release and the transfer-order lock.

namespace orders {

extern const char Q_LinhaRepresentanteItem_SQL[];
extern const char Q_ProdutoPesoLiquido_SQL[];
extern const char Q_CALCULA_FATOR_SQL[];
extern const char Q_ItemPrecoTabela_SQL[];
extern const char Q_ExpedicaoItem_SQL[];
extern const char Q_VerificaExpedicao_SQL[];
extern const char Q_PedidoAgrupadoPlataforma_SQL[];
extern const char Q_PedidoGeradoAgrupamento_SQL[];
extern const char Q_SituacaoPedidoItem_SQL[];
extern const char Q_PesoBrutoRefaturar_SQL[];
extern const char Q_ItensNota_SQL[];
extern const char Q_TipoComissao_SQL[];
extern const char Q_ValorTabela_SQL[];
// The new item of a distributed order gets the stores of one distribution row of the order.
extern const char Ins_DistribuicaoRedeItem_SQL[];
extern const char Q_ItemEmExpedicao_SQL[];
extern const char Q_LiberaPedidoSemSintegra_SQL[];

}  // namespace orders
