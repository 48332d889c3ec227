#pragma once
// The statements of the order browser shown as a list: the item level, the search's text
// conditions (each compares a column with the bound :VALOR_PESQUISA), the search dialogs' lists
// and the checks of its buttons.
#include <QString>

namespace orders {

// The search's condition on field `campo` (0 "Número Pedido" … 6 "Região de Venda") with
// operator `operador` (0 "Contendo", 1 "Iniciado", 2 "Finalizado", 3 "=" … 8 "<>"): the column
// against the bound :VALOR_PESQUISA (a LIKE pattern, a text or a number).
QString CondicaoPesquisa(int campo, int operador);

extern const char Q_ItemPedido_SQL[];
extern const char Q_ConfigPedido_SQL[];
extern const char Q_EquipeVendaUsuarioLista_SQL[];
extern const char Q_RegiaoUsuario_SQL[];
extern const char Q_PesquisaClienteRazao_SQL[];
extern const char Q_PesquisaClienteFantasia_SQL[];
extern const char Q_PesquisaEquipeVenda_SQL[];
extern const char Q_PesquisaRegiaoTodas_SQL[];
extern const char Q_PesquisaRegiaoUsuario_SQL[];
extern const char Q_PermiteGerarRomaneio_SQL[];
extern const char Q_PedidoMovido_SQL[];
extern const char Q_BoletimPedido_SQL[];
extern const char Q_NotasAtivasPedido_SQL[];

// The date condition of the search (TIPO_DATA 0: emission, 1: billing) and the clause that
// narrows a dialog's orders to those under key 2 of the selection table.
extern const char kFiltroDataPedidos[];
extern const char kFiltroClausulaInPedidos[];

}  // namespace orders
