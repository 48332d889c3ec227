// What the order detail shows and saves when it opens an order, on the demo data plus the open
// order 9500 of company 1 (customer 1, representative 9101, table 9201): the columns of a price
// table that varies by units sold, the item screen's fields and the item's commission as a
// second session reads them, the representative of a logged-in representative, the freight
// fields, the customer's branch and the redelivery history.
#include <gtest/gtest.h>

#include <QTableView>

#include "orders/LancamentoItemTeste.h"
#include "fixtures/Aba.h"
#include "platform/db/SessaoCurta.h"
#include "platform/db/Sql.h"

namespace {

// Fixture for what the order detail loads, shows and stores. It builds on LancamentoItem, adding a
// new-order mode to abre(), helpers that read the items grid, and a second session that checks
// what was really committed. Tests with several cases change the data, open the form, check it and
// call fecha() before the next case, since the form is opened afresh to pick up the changes.
class DetalhePedido : public lancamentoteste::LancamentoItem {
public:
    // Frees the detail before the browser it was created from, then clears the pointer so the next
    // abre() can set it again.
    void fecha() {
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        browser = nullptr;
    }
    using LancamentoItem::item;
    // Shorthand for items sold with "U" as the unit. Declaring it would hide the base class's
    // item(), which the using line above keeps reachable for the call made here.
    void item(int seq, int produto, const char* quantidade, const char* unitario) { item(seq, produto, "U", quantidade, unitario); }
    // The detail as the browser opens it: order 9500 in edit, or a new order.
    TF_DigitacaoPedidoDetalhe& abre(bool novo = false) {
        if (!novo) return LancamentoItem::abre();
        // The day comes from the database server, so it agrees with the dates its own SQL works
        // out.
        const QDate hoje = db().scalar(QStringLiteral("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))")).toDateTime().date();
        browser = pedidoteste::abreNavegador(-1, hoje);
        // Insert comes before the detail is created and given the table, so the form opens on a
        // new record and fills in its starting values.
        browser->MainTable->Insert();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = browser->MainTable;
        d->Show();
        return *d;
    }
    // A column of the items grid as the window shows it.
    static bool colunaVisivel(TF_DigitacaoPedidoDetalhe& d, const char* coluna) {
        return !d.cxGridItens->View()->isColumnHidden(d.cxGridItens->ColumnIndex(QString::fromLatin1(coluna)));
    }
    // Joins the minimum price of each grid row with a space, as displayed. Two rows at 9 give
    // "9,0000 9,0000", so one comparison checks both the number of rows and their values.
    static std::string minimos(TF_DigitacaoPedidoDetalhe& d) {
        std::string s;
        for (int i = 0; i < d.cxGridItens->ViewRowCount(); ++i) s += (i ? " " : "") + d.cxGridItens->ViewText(i, "PRECO_MINIMO").toStdString();
        return s;
    }
    // What another session reads: only what was committed.
    QString outraSessao(const QString& texto) {
        // The extra session lasts until this function returns. A value still waiting in the form's
        // own transaction would not be seen here.
        platform::db::SessaoCurta outra(db());
        return platform::db::Sql(texto, outra.nome()).Text();
    }

};

}  // namespace

// Opens the same two items under a fixed and a varying table. The extra columns must follow the
// table, while the price release button follows the user's right and shows in both cases.
TEST_F(DetalhePedido, ATableThatVariesByUnitsSoldShowsTheNumberOfItemsAndEachItemsMinimumPrice) {
    item(1, 1, "5", "10");
    item(2, 2, "3", "8");
    sql("UPDATE velmo_rh.funcionario SET permite_liberar_preco_venda = 1 WHERE codigo_funcionario = 9801");
    struct Caso {
        const char* nome;
        const char* tabela;  // the order's table's variation and negotiation
        bool colunas;
        // Null means the minimum prices are not compared, as the column is hidden for a fixed
        // table.
        const char* minimos;
    };
    const Caso casos[] = {
        {"a fixed table", "UPDATE velmo_ven.tabela_preco SET variacao_unidade_vendida = 0, tipo_qtde_negociada = 'I' WHERE sequencial_tabela_preco = 9201",
         false, nullptr},
        {"a table varying per item", "UPDATE velmo_ven.tabela_preco SET variacao_unidade_vendida = 1, tipo_qtde_negociada = 'I' WHERE sequencial_tabela_preco = 9201",
         true, "9,0000 9,0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(c.tabela);
        auto& d = abre();
        EXPECT_EQ(colunaVisivel(d, "cxGridItensDBTVUNIDADES_VENDIDAS"), c.colunas);
        EXPECT_EQ(colunaVisivel(d, "cxGridItensDBTVPRECO_MINIMO"), c.colunas);
        if (c.minimos) {
            EXPECT_EQ(minimos(d), c.minimos);
            // The second item sells below its minimum: the red note shows beside the grid.
            d.cxGridItens->grab();
            // The items sell at 10 and 8 against a minimum of 9, so just the second is below it.
            // The grid is drawn by grab() first, because the check doesn't wait for the window to
            // paint by itself.
            EXPECT_TRUE(d.pnlMensagemGrid->isVisibleTo(&d));
        }
        EXPECT_EQ(d.btnLiberarPrecoVenda->isVisibleTo(d.Tab_Produto), true);
        fecha();
    }
}

TEST_F(DetalhePedido, ThePriceTableExitShowsTheColumnsOfAVaryingTable) {
    // The new table is also linked to representative 9101, who is on the order, so that it is one
    // this order may use.
    sql("INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco, "
        "  variacao_unidade_vendida, tipo_qtde_negociada) VALUES (9203, 9203, 'Tabela Por Unidade', 1, 'UN', 1, 'I');"
        "INSERT INTO velmo_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (9101, 9203)");
    auto& d = abre();
    EXPECT_FALSE(colunaVisivel(d, "cxGridItensDBTVPRECO_MINIMO"));
    cabecalho("NUMERO_TABELA").SetValue(9203);
    // Setting the field does not leave the edit box, so its exit handler is called by hand to make
    // the form react to the new table.
    d.DBEdit5Exit(d.DBEdit5);
    EXPECT_TRUE(colunaVisivel(d, "cxGridItensDBTVUNIDADES_VENDIDAS"));
    EXPECT_TRUE(colunaVisivel(d, "cxGridItensDBTVPRECO_MINIMO"));
    EXPECT_TRUE(browser->vQtdeNegociadaPorItem);
    // Going back to the fixed table checks that the handler also hides the columns and doesn't
    // just add them.
    cabecalho("NUMERO_TABELA").SetValue(9201);
    d.DBEdit5Exit(d.DBEdit5);
    EXPECT_FALSE(colunaVisivel(d, "cxGridItensDBTVPRECO_MINIMO"));
}

// Types new values on the item screen, saves, and compares each column as another session reads
// it. The second half turns the company's parameter off and checks that a typed commission is then
// dropped.
TEST_F(DetalhePedido, EveryFieldTypedOnTheItemScreenIsSavedTheCommissionWhenTheCompanyAllowsIt) {
    item(1, 1, "2", "10");
    // The stored commission starts at 2, so reading 3.5 later can only come from the save.
    sql("UPDATE velmo_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 1;"
        "UPDATE velmo_ven.item_pedido SET comissao = 2 WHERE sequencial_item_pedido = 1");
    struct Campo {
        const char* campo;  // the item screen's field
        QVariant valor;
        const char* coluna;  // what the database holds
        const char* gravado;
    };
    const Campo campos[] = {
        {"COMISSAO", 3.5, "comissao", "3.5"},
        {"QUANTIDADE", 4, "quantidade", "4"},
        {"VALOR_UNITARIO", 11.25, "valor_unitario", "11.25"},
        {"MODO_EMBARQUE", QStringLiteral("B"), "modo_embarque", "B"},
        {"CODIGO_ITEM_PEDIDO_CLIENTE", QStringLiteral("IT-7"), "codigo_item_pedido_cliente", "IT-7"},
        {"CODIGO_PRODUTO_CLIENTE", QStringLiteral("PC-9"), "codigo_produto_cliente", "PC-9"},
        {"QUANTIDADE_AUXILIAR", 6, "quantidade_auxiliar", "6"},
        {"OBSERVACAO", QStringLiteral("Sem osso"), "observacao", "Sem osso"},
        {"NUMERO_DRAWNBACK", QStringLiteral("DB123"), "numero_drawnback", "DB123"},
        {"PERMITE_CARREGAR_PRODUCAO_DIA", 1, "permite_carregar_producao_dia", "1"},
        {"DESATIVAR_CONTRATO", 1, "desativar_contrato", "1"},
    };
    auto& d = abre();
    // The handler is queued before B_Altera is pressed, as the press opens the item screen and
    // returns once it has closed.
    script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [&](Form& f) {
        auto& t = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
        // The screen may open already in edit, so Edit is called only when needed.
        if (!t.MainTable->Editing()) t.MainTable->Edit();
        for (const Campo& c : campos) t.MainTable->FieldByName(QString::fromLatin1(c.campo)).SetValue(c.valor);
        t.B_Grava->Click();
    });
    d.B_Altera->Press();
    for (const Campo& c : campos) {
        SCOPED_TRACE(c.campo);
        // Numbers lose their trailing zeros, so 3.5000 reads as 3.5 and 4.000 as 4 whatever the
        // column's scale. The CASE keeps text such as IT-7 away from the numeric cast, which would
        // raise an error.
        const QString lido = outraSessao(QStringLiteral("SELECT CASE WHEN pg_typeof(%1) = CAST('numeric' AS regtype) "
                                                        "  THEN CAST(trim_scale(CAST(%1 AS numeric)) AS text) ELSE CAST(%1 AS text) END "
                                                        "  FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1")
                                         .arg(QString::fromLatin1(c.coluna)));
        EXPECT_EQ(lido, QString::fromUtf8(c.gravado));
    }
    // The commission is part of the update statement when the parameter allows it, so the
    // statement's text is checked as well as the stored value.
    EXPECT_EQ(d.vUpdateItemPedido.contains(QStringLiteral("COMISSAO = :COMISSAO")), true);

    // Without the company's parameter the commission stays as stored.
    fecha();
    // Changed between two openings, so that the second form works under the new setting.
    sql("UPDATE velmo_ven.parametros SET altera_comissao_item_pedido = 0 WHERE codigo_empresa = 1");
    auto& semParametro = abre();
    script.ExpectModal(QStringLiteral("F_DigitacaoPedidoDetalheProduto"), [&](Form& f) {
        auto& t = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
        if (!t.MainTable->Editing()) t.MainTable->Edit();
        t.MainTable->FieldByName(QStringLiteral("COMISSAO")).SetValue(7);
        t.B_Grava->Click();
    });
    semParametro.B_Altera->Press();
    // The 7 typed on the screen must not reach the database; 3.5 is what the first save left
    // there.
    EXPECT_EQ(outraSessao(QStringLiteral("SELECT CAST(trim_scale(comissao) AS text) FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1")),
              QStringLiteral("3.5"));
}

TEST_F(DetalhePedido, ALoggedInRepresentativeFillsANewOrderAndUnderTheTeamFilterOnlySupervisorsChangeIt) {
    // Linking the user to entity 9101 is what makes the login a representative. The sale type set
    // here must turn up as the new order's FORMA_PEDIDO.
    sql("UPDATE velmo_rh.funcionario SET id_entidade = 9101 WHERE codigo_funcionario = 9801;"
        "UPDATE velmo_fin.representante SET venda_padrao = 'TELEVENDAS' WHERE codigo_representante = 9101");
    struct Caso {
        const char* nome;
        const char* filtro;
        const char* tipo;  // the representative's agent type
        bool editavel;
    };
    // With filter R even a seller of type V may change the representative. With filter E type V is
    // locked, while S and G are not.
    const Caso casos[] = {
        {"region filter", "R", "V", true},
        {"team filter, a seller", "E", "V", false},
        {"team filter, a supervisor", "E", "S", true},
        {"team filter, a manager", "E", "G", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case sets both values again, so nothing needs undoing between them.
        sql(QStringLiteral("UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = '%1' WHERE codigo_empresa = 1;"
                           "UPDATE velmo_fin.representante SET tipo_agente = '%2' WHERE codigo_representante = 9101")
                .arg(QString::fromLatin1(c.filtro), QString::fromLatin1(c.tipo))
);
        auto& d = abre(true);
        EXPECT_TRUE(d.vRepresentanteDigitando);
        EXPECT_EQ(d.vTipoRepresentante, QString::fromLatin1(c.tipo));
        EXPECT_EQ(cabecalho("CODIGO_ENTIDADE_REPRESENTANTE").AsString(), QStringLiteral("9101"));
        EXPECT_EQ(cabecalho("CODIGO_REPRESENTANTE").AsString(), QStringLiteral("9101"));
        EXPECT_EQ(cabecalho("NOME_FANTASIA_REPRESENTANTE").AsString(), QStringLiteral("Rep Teste"));
        EXPECT_EQ(cabecalho("FORMA_PEDIDO").AsString(), QStringLiteral("TELEVENDAS"));
        // The box can be locked by disabling it or by making it read-only. Either counts as not
        // editable, so both are checked.
        EXPECT_EQ(d.DBEdit1->isEnabled() && !d.DBEdit1->isReadOnly(), c.editavel);
        EXPECT_EQ(d.b_representante->isEnabled(), c.editavel);
        fecha();
    }
    // A user who is no representative starts without one and may choose it.
    sql("UPDATE velmo_rh.funcionario SET id_entidade = NULL WHERE codigo_funcionario = 9801");
    // With the link removed the same login must get an empty representative and free choice, which
    // shows that the values above came from the link.
    auto& d = abre(true);
    EXPECT_FALSE(d.vRepresentanteDigitando);
    EXPECT_TRUE(cabecalho("CODIGO_ENTIDADE_REPRESENTANTE").IsNull());
    EXPECT_FALSE(d.DBEdit1->isReadOnly());
    EXPECT_TRUE(d.b_representante->isEnabled());
}

// The freight value needs both the company's parameter and the user's right, and a right never set
// counts as refused.
TEST_F(DetalhePedido, TheFreightFieldsFollowTheCompanysParameterAndTheUsersRight) {
    struct Caso {
        const char* nome;
        const char* utiliza;  // the company's utiliza_frete_pedido
        const char* visualiza;  // the user's visualiza_frete_pedido
        bool mostra;
    };
    const Caso casos[] = {
        {"the company does not use it", "0", "1", false},
        {"the user may not see it", "1", "0", false},
        {"the user's right unset", "1", "NULL", false},
        {"both", "1", "1", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The values go in without quotes, so the text NULL becomes an SQL NULL and not a string.
        sql(QStringLiteral("UPDATE velmo_ven.parametros SET utiliza_frete_pedido = %1 WHERE codigo_empresa = 1;"
                           "UPDATE velmo_rh.funcionario SET visualiza_frete_pedido = %2 WHERE codigo_funcionario = 9801")
                .arg(QString::fromLatin1(c.utiliza), QString::fromLatin1(c.visualiza))
);
        auto& d = abre();
        // Controls on a page that isn't showing count as not visible, so without this click the
        // hidden cases would pass for the wrong reason. ASSERT stops the test if the tab can't be
        // opened.
        ASSERT_TRUE(testes::clicaAba(d.TabFretes));
        EXPECT_EQ(d.edtValorFrete->isVisibleTo(&d), c.mostra);
        EXPECT_EQ(d.lblValorFrete->isVisibleTo(&d), c.mostra);
        EXPECT_EQ(d.chkCobrarFrete->isVisibleTo(&d), c.mostra);
        // The freight mode shows in each case, which confirms that the page is open and that just
        // the value fields are being hidden.
        EXPECT_TRUE(d.dblkModalidadeFrete->isVisibleTo(&d));
        fecha();
    }
}

TEST_F(DetalhePedido, TheCustomersBranchIsTypedOnTheDeliveryTabAndSaved) {
    auto& d = abre();
    ASSERT_TRUE(testes::clicaAba(d.Tab_LocalEntrega));
    ASSERT_TRUE(d.DBEdit16->isVisibleTo(&d));
    ASSERT_TRUE(d.SetActiveControl(d.DBEdit16));
    d.DBEdit16->TypeText(QStringLiteral("Filial Centro"));
    // Moving to another control makes the edit box hand its text to the field, which is read right
    // after.
    d.SetActiveControl(d.DBEdit12);
    EXPECT_EQ(cabecalho("OBS_CONT").AsString(), QStringLiteral("Filial Centro"));
    d.Grava();
    // Read from a second session, so the test passes only if Grava() has committed the branch.
    EXPECT_EQ(outraSessao(QStringLiteral("SELECT obs_cont FROM velmo_ven.pedido WHERE sequencial_pedido = 9500")), QStringLiteral("Filial Centro"));
}

TEST_F(DetalhePedido, ARedeliveredOrderShowsItsHistoryOnTheDeliveryTab) {
    // The order is opened first without a redelivery, so that the tab's later appearance can be
    // put down to the rows added below.
    auto& sem = abre();
    EXPECT_FALSE(sem.TbS_HistoricoReentrega->TabVisible()) << "not redelivered";
    fecha();
    // Both bulletins get a delivery row, but just 99001 has operation R. The shipments are
    // whatever the lowest and highest keys in the demo data are, so no fixed key is needed.
    sql("INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (9901, 'Cliente fechado');"
        "INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, codigo_motivo_devolucao_venda, observacao) "
        "  VALUES (99001, 9500, 'R', 9901, 'Voltar na segunda'), (99002, 9500, 'D', 9901, 'Devolvido');"
        "INSERT INTO velmo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, sequencial_romaneio, situacao, "
        "  id_boletim_ocorrencia_dev, sequencial_romaneio_reentrega, usuario, data) "
        "  SELECT 99101, 9500, min(sequencial_romaneio), 'F', 99001, max(sequencial_romaneio), 'EXPEDICAO', TIMESTAMP '2026-03-02 08:00:00' "
        "    FROM velmo_ven.romaneio;"
        "INSERT INTO velmo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, sequencial_romaneio, situacao, "
        "  id_boletim_ocorrencia_dev, sequencial_romaneio_reentrega, usuario, data) "
        "  SELECT 99102, 9500, min(sequencial_romaneio), 'F', 99002, max(sequencial_romaneio), 'EXPEDICAO', TIMESTAMP '2026-03-03 08:00:00' "
        "    FROM velmo_ven.romaneio;"
        "UPDATE velmo_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 9500");
    auto& d = abre();
    EXPECT_TRUE(d.TbS_HistoricoReentrega->TabVisible());
    // The history tab is added without taking over: the delivery address page stays in front.
    EXPECT_EQ(d.PgC_LocalEntrega->ActivePage(), d.TbS_Local);
    EXPECT_TRUE(d.cxGridHistoricoReentrega->isEnabled());
    auto* g = d.cxGridHistoricoReentrega;
    // An ASSERT, because the checks below read row 0. Bulletin 99002, of operation D, must be left
    // out even though the order is the same.
    ASSERT_EQ(g->ViewRowCount(), 1) << "only the redelivery bulletins";
    EXPECT_EQ(g->ViewText(0, QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")), QStringLiteral("99001"));
    // The reason's code and description are joined into one text for the grid.
    EXPECT_EQ(g->ViewText(0, QStringLiteral("MOTIVO_OCORRENCIA")), QStringLiteral("9901 - Cliente fechado"));
    EXPECT_EQ(g->ViewText(0, QStringLiteral("OBSERVACAO")), QStringLiteral("Voltar na segunda"));
    EXPECT_EQ(g->ViewText(0, QStringLiteral("USUARIO")), QStringLiteral("EXPEDICAO"));
}

TEST_F(DetalhePedido, TheCreditRequestButtonsHintSaysWhetherTheUserMayAsk) {
    struct Caso {
        const char* nome;
        int solicitar;
        const char* dica;
    };
    const Caso casos[] = {{"allowed", 1, "Criar Solicitação de Crédito"}, {"not allowed", 0, "Você não possui permissão para Solicitar Crédito!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The user's row is deleted before it is inserted, so a row from the demo data or from the
        // previous case can't stand beside the new one.
        sql(QStringLiteral("UPDATE velmo_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 1;"
                           "DELETE FROM velmo_ven.permissao_analise_credito WHERE usuario = upper(session_user);"
                           "INSERT INTO velmo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) VALUES (1, upper(session_user), %1)")
                .arg(c.solicitar)
);
        auto& d = abre();
        // Without the right the button stays visible but disabled, so that its hint can tell the
        // user why.
        EXPECT_TRUE(d.B_SolicitaCredito->isVisibleTo(&d));
        EXPECT_EQ(d.B_SolicitaCredito->isEnabled(), c.solicitar == 1);
        EXPECT_EQ(d.B_SolicitaCredito->toolTip(), QString::fromUtf8(c.dica));
        fecha();
    }
}
