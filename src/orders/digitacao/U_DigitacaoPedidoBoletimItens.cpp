/*
 * Copies the goods a bulletin still has to invoice again into an order, and turns the exceptions
 * of that work into Portuguese text for the clerk. The copy reads the bulletin's rows, asks a
 * routine for the balance of each product and inserts one order item per accepted product. Failure
 * texts come from two paths: the items' path only words the message, while the order's path also
 * undoes the order, so calling it changes data.
 */
#include "orders/digitacao/U_DigitacaoPedidoBoletimItens.h"

#include "frame/U_Erro.h"
#include "orders/digitacao/U_DigitacaoPedidoBoletimItens_SQL.h"
#include "orders/digitacao/U_PrecoItemPedido.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

namespace orders {

using platform::db::Sql;

namespace boletimitens {

// A NULL column becomes an invalid QVariant, so it can be bound onward as "no value" rather than
// as 0 or an empty text.
QVariant valor(platform::db::DataSet& d, const char* nome) {
    const auto& f = d.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? QVariant() : f.Value();
}

}  // namespace boletimitens

using boletimitens::valor;

// Returns how many items were inserted in this call, so 0 may also mean that the products were
// already in the order or had no balance. `aceita` receives each item's value before its insert; a
// refusal ends the loop, and the items inserted before it are not removed here.
int IncluiProdutosBoletim(long long pedido, long long boletim, const QVariant& cliente,
                          const std::function<bool(const rtl::Decimal&)>& aceita) {
    auto& base = platform::db::Database::byName(QStringLiteral("Data_Base"));
    Sql linhas(QString::fromUtf8(Q_boletim_ocorrencia_dev_item_SQL));
    auto& q = linhas.Bind("id_boletim_ocorrencia_dev", boletim).Bind("cliente_refaturamento", cliente).Open();
    int incluidos = 0;
    bool todos = true;
    for (q.First(); !q.Eof(); q.Next()) {
        const QVariant produto = valor(q, "SEQUENCIAL_PRODUTO");
        // A product the order already holds is passed over, which lets a repeated call add only
        // what is absent.
        if (Sql(QString::fromUtf8(Q_ItemProdutoPedido_SQL)).Bind("sequencial_produto", produto).Bind("sequencial_pedido", pedido).Value().toLongLong() > 0)
            continue;
        Sql saldo(QString::fromUtf8(spQuantidadeRefaturar_SQL));
        auto& s = saldo.Bind("p_id_boletim_ocorrencia", boletim)
                      .Bind("p_sequencial_produto", produto)
                      .Bind("p_sequencial_pedido_refatura", 0)
                      .Bind("p_cliente_destino", valor(q, "CLIENTE_DESTINO_REFATURAMENTO"))
                      .Open();
        const rtl::Decimal quantidade = s.FieldByName(QStringLiteral("P_QUANTIDADE_REFATURAR")).AsDecimal();
        const rtl::Decimal peso = s.FieldByName(QStringLiteral("P_PESO_REFATURAR")).AsDecimal();
        // Both balances must be positive, whichever one the item is sold by: 5 units with weight 0
        // are skipped.
        if (quantidade.sign() <= 0 || peso.sign() <= 0) continue;
        const bool emKg = q.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString() == QLatin1String("P");
        // With a balance of 3 units weighing 12.5 and a price of 4, unit "P" gives quantity 12.5
        // and value 50; another unit gives 3 and 12.
        const rtl::Decimal itemQuantidade = emKg ? peso : quantidade;
        const rtl::Decimal unitario = q.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal();
        if (!aceita(precoitem::ArredondaValor(2, itemQuantidade * unitario))) {
            todos = false;
            break;
        }
        // With traceability the goods are loaded again unless the sold item went out by hand.
        const bool recarrega = q.FieldByName(QStringLiteral("RASTREABILIDADE_REFATURAMENTO")).AsInteger() != 0 &&
                               q.FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString() != QLatin1String("B");
        // Stays null when the source item has no billing quantity, so the new item gets none
        // either.
        QVariant faturamento;
        if (!q.FieldByName(QStringLiteral("QUANTIDADE_FATURAMENTO")).IsNull())
            faturamento = q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA_BO")).AsString() == QLatin1String("KG") ? valor(q, "PESO_BO")
                                                                                                                    : valor(q, "QUANTIDADE_BO");
        // One call per item: a later failure or refusal does not take this insert back. Goods to
        // be loaded again enter with mode "L", zero shipped amounts and the quantity lock set; the
        // others enter with mode "B" and the balance as already shipped.
        platform::db::EmTransacao(base, [&] {
            Sql(QString::fromUtf8(Ins_ItemRefaturado_SQL))
                .Bind("sequencial_pedido", pedido)
                .Bind("sequencial_produto", produto)
                .Bind("quantidade", itemQuantidade.toString())
                .Bind("valor_unitario", valor(q, "VALOR_UNITARIO"))
                .Bind("tipo_unidade_medida", valor(q, "TIPO_UNIDADE_MEDIDA"))
                .Bind("modo_embarque", recarrega ? QStringLiteral("L") : QStringLiteral("B"))
                .Bind("unidade_medida_faturamento", valor(q, "UNIDADE_MEDIDA_FATURAMENTO"))
                .Bind("valor_unitario_faturamento", valor(q, "VALOR_UNITARIO_FATURAMENTO"))
                .Bind("quantidade_faturamento", faturamento)
                .Bind("sequencial_produto_faturamento", valor(q, "SEQUENCIAL_PRODUTO_FATURAMENTO"))
                .Bind("valor_unitario_tabela", valor(q, "VALOR_UNITARIO_TABELA"))
                .Bind("quantidade_expedido", recarrega ? QStringLiteral("0") : quantidade.toString())
                .Bind("quantidade_peso", recarrega ? QStringLiteral("0") : peso.toString())
                .Bind("quantidade_peso_bruto", valor(s, "P_QTDE_PESO_BRUTO_REFATURA"))
                .Bind("trava_qtde_item_refaturado", recarrega ? 1 : 0)
                .Exec();
        });
        ++incluidos;
    }
    // An order missing some of the bulletin's goods is not shipped.
    q.First();
    if (todos && (q.IsEmpty() || q.FieldByName(QStringLiteral("RASTREABILIDADE_REFATURAMENTO")).AsInteger() == 0))
        platform::db::EmTransacao(base, [&] { Sql(QString::fromUtf8(Upd_PedidoExpedido_SQL)).Bind("SEQUENCIAL_PEDIDO", pedido).Exec(); });
    return incluidos;
}

QString MotivoFalha(const std::exception& erro) {
    const QString texto = QString::fromUtf8(erro.what());
    QString motivo = velmo::TraduzMensagem(texto);
    // Getting the same text back means no translation was found. Only a database error is then
    // replaced by the general sentence; other exceptions keep their own text.
    if (dynamic_cast<const platform::db::DbError*>(&erro) && motivo == texto) motivo = QStringLiteral("O banco de dados recusou a operação.");
    return motivo;
}

QString FalhaRefaturamentoItens(const std::exception& erro) { return QStringLiteral("Não foi possível incluir os produtos. \r") + MotivoFalha(erro); }

// Undoes the order and returns the message to show. A failing undo does not escape as an
// exception: its warning takes the place of the translated reason.
QString FalhaRefaturamento(ContextoBoletim& contexto, long long pedido, const std::exception& erro) {
    QString texto = QString::fromUtf8(erro.what());
    // The routines put their own Portuguese line first and the database's text after it.
    const qsizetype corte = texto.indexOf(QLatin1Char('\r'));
    const QString linha = corte >= 0 ? texto.left(corte).trimmed() : QString();
    const QString servidor = corte >= 0 ? texto.mid(corte + 1).trimmed() : texto;
    QString motivo;
    try {
        // The undo runs before the translation, so the reason is only worded once the order is
        // gone.
        DesfazRefaturamento(contexto, pedido);
        motivo = velmo::TraduzMensagem(servidor);
    } catch (const std::exception&) {
        motivo = QStringLiteral("O pedido não pôde ser desfeito: verifique-o antes de continuar.");
    }
    // A server text with no translation may be English: the clerk gets the routine's line alone.
    const bool doServidor = corte >= 0 || dynamic_cast<const platform::db::DbError*>(&erro);
    // "Linha A\rserver text" without a translation leaves just "Linha A". The undo warning differs
    // from the server text and so survives this test.
    if (doServidor && motivo == servidor) motivo.clear();
    if (motivo.isEmpty() && linha.isEmpty()) motivo = QStringLiteral("O banco de dados recusou a operação.");
    const QString corpo = linha.isEmpty() ? motivo : (motivo.isEmpty() ? linha : linha + QStringLiteral("\r") + motivo);
    return QStringLiteral("Não foi possível incluir o pedido. \r") + corpo;
}

}  // namespace orders
