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
        sql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos) "
            "  VALUES (9801, upper(session_user), 'Digitador', 1, 1);"
            "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES (9101, 9101, 'Rep Teste Ltda', 'Rep Teste', 1);"
            "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) VALUES (9101, 'Rep Teste Ltda', 9101, 1);"
            "INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1, 9101);"
            "INSERT INTO velmo_fin.regiao_representante VALUES (9101, 1);"
            "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (9101, 1);"
            "UPDATE velmo_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1 WHERE codigo_cliente = 1;"
            "UPDATE velmo.config_velmo SET forma_faturamento = 'P';"
            "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES "
            "  (9201, 9201, 'Tabela Atacado', 1, 'UN');"
            "INSERT INTO velmo_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (9101, 9201);"
            "INSERT INTO velmo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (1, 9101);"
            "INSERT INTO velmo_ven.linha_produto VALUES (9301, 'Cortes'), (9302, 'Miúdos');"
            "INSERT INTO velmo_ven.linha_representante (sequencial_linha, codigo_representante, comissao) VALUES (9301, 9101, 2);"
            "UPDATE velmo_ven.produto SET sequencial_linha = 9301, tipo_unidade_expedicao = 'P', forma_expedicao_padrao = 'L', "
            "       codigo_unidade_medida = 'KG' WHERE sequencial_produto IN (1, 2);"
            "UPDATE velmo_ven.produto SET sequencial_linha = 9302 WHERE sequencial_produto = 3;"
            "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) VALUES "
            "  (9201, 1, 10, 9), (9201, 2, 10, 9), (9201, 3, 10, 9);"
            "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
            "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega, "
            "  data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento) "
            "  VALUES (9500, 9500, 1, 1, 9101, 1, 1, 1, 'A', 0, 0, 0, velmo.sysdate(), 0, 9201, 1);");
        for (int m : {1, 2, 3})
            sql(QStringLiteral("INSERT INTO velmo_mat.material (codigo_material, unidade_medida) SELECT 'MAT%1', 'KG' "
                               " WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.material WHERE codigo_material = 'MAT%1');"
                               "UPDATE velmo_ven.produto SET codigo_material = COALESCE(codigo_material, 'MAT%1') WHERE sequencial_produto = %1;")
                    .arg(m));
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
