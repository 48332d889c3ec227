/*
 * Records and undoes goods returns through calls of the database's return package. A new return
 * first gets its header and key, then one call per item tied to that key, all under one savepoint.
 * The undo needs that key alone, so the caller has to keep what AtualizaPedidoDevolvido gives
 * back.
 */
#include "invoicing/U_DevolucaoPedido.h"

#include "invoicing/U_DevolucaoPedido_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

namespace invoicing {

using platform::db::Sql;

namespace {
platform::db::Database& conexaoDevolucao() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }
// In a return's optional keys 0 means none; it goes to the database as NULL, not as a key of 0.
QVariant ouNulo(qint64 v) { return v == 0 ? QVariant() : QVariant(v); }
}  // namespace

QString TipoDevolucao(TipoRetorno tipo, bool quebraPeso) {
    // Tested before the kind, so weight loss wins: a Bonificacao with quebraPeso gives Q, not B.
    if (quebraPeso) return QStringLiteral("Q");
    switch (tipo) {
    case TipoRetorno::Refaturamento: return QStringLiteral("R");
    case TipoRetorno::Bonificacao:
    case TipoRetorno::RetornoBonificacao: return QStringLiteral("B");
    case TipoRetorno::DevolucaoAbatimentoOutraVenda: return QStringLiteral("O");
    default: return QStringLiteral("D");
    }
}

qint64 AtualizaPedidoDevolvido(const Devolucao& d) {
    // Declared outside the lambda so that the key read inside it is still there to return.
    qint64 id = 0;
    platform::db::EmSavepoint(conexaoDevolucao(), QStringLiteral("velmo_devolucao"), [&] {
        Sql inclui(QString::fromUtf8(Inclui_Devolucao_SQL));
        inclui.Bind("sequencial_pedido", d.sequencial_pedido)
            .Bind("sequencial_nota_saida", ouNulo(d.sequencial_nota_saida))
            .Bind("codigo_motivo_devolucao", d.codigo_motivo)
            .Bind("tipo_devolucao", d.tipo_devolucao)
            .Bind("sequencial_pedido_abatimento", ouNulo(d.sequencial_pedido_abatimento));
        // The key has to be read before the loop, because each item's call is bound to it. An
        // empty item list still records the return's header.
        id = inclui.Open().Fields(0).AsInteger();
        for (const ItemDevolvido& item : d.itens) {
            Sql atualiza(QString::fromUtf8(Atualiza_Pedido_Devolvido_SQL));
            atualiza.Bind("id_devolucao_pedido", id)
                .Bind("sequencial_pedido", d.sequencial_pedido)
                .Bind("codigo_motivo_devolucao", d.codigo_motivo)
                .Bind("sequencial_produto", item.sequencial_produto)
                .Bind("tipo_devolucao", d.tipo_devolucao)
                .Bind("sequencial_pedido_abatimento", ouNulo(d.sequencial_pedido_abatimento));
            atualiza.Param(QStringLiteral("desconto")).setAsDecimal(item.desconto);
            atualiza.Param(QStringLiteral("quantidade_devolvida")).setAsDecimal(item.quantidade);
            atualiza.Exec();
        }
    });
    return id;
}

void DesfazDevolucao(qint64 idDevolucaoPedido) {
    platform::db::EmSavepoint(conexaoDevolucao(), QStringLiteral("velmo_desfaz_devolucao"), [&] {
        Sql desfaz(QString::fromUtf8(Desfaz_Devolucao_SQL));
        desfaz.Bind("id_devolucao_pedido", idDevolucaoPedido);
        desfaz.Exec();
    });
}

}  // namespace invoicing
