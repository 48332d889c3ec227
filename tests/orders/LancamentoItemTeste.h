#pragma once
// The order item entry screen's fixture: the demo data plus an open order 9500 of company 1
// (customer 1, representative 9101, table 9201): products 1001 and 1002 are in the table (price
// 10, minimum 9) and in line 9301 released to the representative; 1003 is in the table but in
// line 9302, which is not; 1004 is outside the table.
#include <gtest/gtest.h>

#include <functional>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "frame/U_VELMO.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/PedidoItensTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;
using orders::TF_DigitacaoPedidoDetalhe;
using orders::TF_DigitacaoPedidoDetalheProduto;
using rtl::Decimal;

namespace lancamentoteste {

constexpr int PedidoLancamento = 9500;

class LancamentoItem : public billingtest::BibliotecaClonada {
public:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        sql(pedidoitensteste::kPedidoAberto);
        sql(pedidoitensteste::materiaisProdutos());
    }
    void TearDown() override {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        BibliotecaClonada::TearDown();
    }
    void sql(const QString& texto) {
        for (const QString& st : texto.split(u';', Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty()) db().exec(st);
    }
    void sql(const char* texto) { sql(QString::fromUtf8(texto)); }
    QString texto(const QString& s) { return db().scalar(s).toString(); }
    QString texto(const char* s) { return texto(QString::fromUtf8(s)); }
    // An item of order 9500: product, kind, quantity, unit price.
    void item(int seq, int produto, const char* tipo, const char* quantidade, const char* unitario) {
        sql(QStringLiteral("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
                           "  quantidade, quantidade_original, valor_unitario, modo_embarque, expedido) VALUES (%1, 9500, %2, '%3', %4, %4, %5, 'L', 0)")
                .arg(seq)
                .arg(produto)
                .arg(QString::fromLatin1(tipo), QString::fromLatin1(quantidade), QString::fromLatin1(unitario)));
    }
    TF_DigitacaoPedidoDetalhe& abre() {
        const QDate hoje = db().scalar(QStringLiteral("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))")).toDateTime().date();
        browser = pedidoteste::abreNavegador(PedidoLancamento, hoje);
        browser->MainTable->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = browser->MainTable;
        d->Show();
        return *d;
    }
    // The entry screen on a new item (or the current one), driven by `tela`, then freed.
    void entrada(TF_DigitacaoPedidoDetalhe& d, const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& tela, bool novo = true) {
        script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [tela](Form& f) { tela(static_cast<TF_DigitacaoPedidoDetalheProduto&>(f)); });
        auto* t = Form::Create<TF_DigitacaoPedidoDetalheProduto>(&d);
        if (novo) t->NovoRegistro(d.Q_Item_Pedido);
        else t->AlteraRegistro(d.Q_Item_Pedido);
        t->Free();
        d.ReabreItensPedido();
    }
    // Product, quantity and price typed on the entry screen, the total computed.
    static void digita(TF_DigitacaoPedidoDetalheProduto& t, int produto, const char* quantidade, const char* unitario) {
        if (produto) {
            t.MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(produto);
            t.Codigo_ProdutoExit(t.Codigo_Produto);
        }
        t.MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetAsNumeric(QString::fromLatin1(quantidade));
        t.MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsNumeric(QString::fromLatin1(unitario));
        t.Valor_Total();
    }
    // Posts the entry screen's item: "" when it posted, "abort" when refused silently after its
    // message, else the text of what it raised. A refused item is left on the screen and dropped.
    static QString posta(TF_DigitacaoPedidoDetalheProduto& t) {
        QString r;
        try {
            t.MainTable->Post();
        } catch (const rtl::EAbort&) {
            r = QStringLiteral("abort");
        } catch (const std::exception& e) {
            r = QString::fromUtf8(e.what());
        }
        if (!r.isEmpty()) {
            EXPECT_TRUE(t.MainTable->Editing()) << "a refused item stays on the screen";
            t.MainTable->Cancel();
        }
        t.B_Sair->Click();
        return r;
    }
    platform::db::Field& cabecalho(const char* nome) { return browser->MainTable->FieldByName(QString::fromLatin1(nome)); }
    void caso(const char* s) {
        db().startTransaction();
        sql(s);
    }
    void fimCaso() {
        if (db().inTransaction()) db().rollback();
    }

    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace lancamentoteste
