// Closing and reopening an order on the order detail, its situation and what it locks, on the
// demo data plus an open order 9500 of company 1 (customer 1, representative 9101, table 9201,
// species 1 without a minimum); each test types its items.
#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>

#include <QDir>
#include <QTableView>

#include <atomic>
#include <mutex>
#include <thread>

#include "billing/FaturamentoTeste.h"
#include "platform/rtl/Errors.h"
#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "integrations/U_CieloCheckout.h"
#include "integrations/U_CieloCheckout_Json.h"
#include "integrations/U_HistoricoTransacaoPagamento.h"
#include "orders/U_CieloCheckout_Servico.h"
#include "orders/NavegadorPedidoTeste.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;
using orders::TF_DigitacaoPedidoDetalhe;

namespace {

// Drives the order detail over a browser that holds order 9500. The tests write rows with sql and
// item, open the screens with abre, press the buttons, then compare the stored order (gravado)
// with the row on the screen (cabecalho).
class FechamentoPedido : public billingtest::BibliotecaClonada {
public:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The employee row is tied to the session's own user and carries the rights to view,
        // change and reopen. The representative is linked to the customer, region, species, price
        // table and category that the order names. The order starts open (fechado 0) in situation
        // 'E'.
        sql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos, permite_reabrir_pedido) "
            "  VALUES (9801, upper(session_user), 'Digitador', 1, 1, 1);"
            "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES (9101, 9101, 'Rep Teste Ltda', 'Rep Teste', 1);"
            "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade) VALUES (9101, 'Rep Teste Ltda', 9101);"
            "INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1, 9101);"
            "INSERT INTO velmo_fin.regiao_representante VALUES (9101, 1);"
            "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES (9101, 1, 0);"
            "UPDATE velmo_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1 WHERE codigo_cliente = 1;"
            "UPDATE velmo.config_velmo SET forma_faturamento = 'P';"
            "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco, "
            "  variacao_unidade_vendida) VALUES (9201, 9201, 'Tabela Atacado', 1, 'UN', 0);"
            "INSERT INTO velmo_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (9101, 9201);"
            "INSERT INTO velmo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (1, 9101);"
            "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
            "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega, "
            "  data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento) "
            "  VALUES (9500, 9500, 1, 1, 9101, 1, 1, 1, 'E', 0, 0, 0, velmo.sysdate(), 0, 9201, 1);");
    }
    void TearDown() override {
        // The detail works on the browser's MainTable, so it is freed first, and both go before
        // the base takes the database down.
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        BibliotecaClonada::TearDown();
    }
    // Adds an item of product 1 to order 9500. The same quantity goes into quantidade and
    // quantidade_original, and the item starts as not shipped.
    void item(int seq, const char* tipo, const char* quantidade, const char* unitario, const char* resto = "") {
        sql(QStringLiteral("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, "
                           "  quantidade, quantidade_original, valor_unitario, modo_embarque, expedido) VALUES (%1, 9500, 1, '%2', %3, %3, %4, 'L', 0); %5")
                .arg(seq)
                .arg(QString::fromLatin1(tipo), QString::fromLatin1(quantidade), QString::fromLatin1(unitario), QString::fromUtf8(resto))
                .toStdString());
    }
    // Cuts the text at each semicolon, also inside a quoted value, so no literal passed here may
    // contain one. The statements join whatever transaction db() has open.
    void sql(const std::string& texto) {
        for (const QString& st : QString::fromStdString(texto).split(u';', Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty()) db().exec(st);
    }
    QString texto(const char* consulta) { return db().scalar(QString::fromUtf8(consulta)).toString(); }
    // The text is placed inside the CAST as it stands, so a whole expression such as "fechado || '
    // ' || situacao" works too. A null in a concatenation makes the whole result null, which reads
    // as an empty string; the tests therefore wrap nullable columns in COALESCE.
    QString gravado(const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS varchar) FROM velmo_ven.pedido WHERE sequencial_pedido = 9500").arg(QString::fromLatin1(coluna)))
            .toString();
    }
    // Builds a new browser and detail on each call and frees the previous pair, so a reference
    // kept from an earlier call must not be used afterwards. The date comes from the database's
    // clock, the same one that dated the order.
    TF_DigitacaoPedidoDetalhe& abre() {
        const QDate hoje = db().scalar(QStringLiteral("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))")).toDateTime().date();
        if (orders::F_DigitacaoPedidoDetalhe.Assigned()) orders::F_DigitacaoPedidoDetalhe->Free();
        if (browser) browser->Free();
        browser = pedidoteste::abreNavegador(9500, hoje);
        // The detail opens on a row already in edit, and its MainTable is set before Show so that
        // the screen comes up on the browser's row. Rows a test needs at opening must be written
        // before this call.
        browser->MainTable->Edit();
        auto* d = Form::Create<TF_DigitacaoPedidoDetalhe>(browser);
        d->MainTable = browser->MainTable;
        d->Show();
        return *d;
    }
    // Reads or sets the screen's row in memory, which can differ from what gravado finds in the
    // table.
    platform::db::Field& cabecalho(const char* nome) { return browser->MainTable->FieldByName(QString::fromLatin1(nome)); }
    // The text of the error form the next failure shows.
    void esperaErro(QString& erro) {
        // Has to be called before the action that fails. The text is written through the reference
        // when the form opens, so the string must live until then; pressing SpeedButton1 closes
        // the form and lets the action return.
        script.ExpectModal("F_Erro", [&erro](Form& e) {
            erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
        });
    }

    // Null until the first abre; abre and TearDown free it.
    TF_DigitacaoPedido* browser = nullptr;
};

}  // namespace

TEST_F(FechamentoPedido, TheSituationFollowsOneTableWithItsColour) {
    // 2 × 10 = 20, well below the minimum of 500 that two of the cases set.
    item(1, "P", "2", "10");
    struct Caso {
        const char* nome;
        const char* sql;
        const char* situacao;
        const char* cor;
    };
    // An order counts as incomplete while open, when closed below the minimum without automatic
    // cuts, or when its registry query failed even though it is approved. For an approved order,
    // shipped items outrank "Aprovado", and a weight on them makes it "Em Expedição" instead of
    // "Expedido". A cancelled order shows as such although fechado is 0.
    const Caso casos[] = {
        {"open", "", "Incompleto", "#ff0000"},
        {"closed, awaiting approval", "UPDATE velmo_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 9500", "Pendente", "#1e90ff"},
        {"closed below the minimum", "UPDATE velmo_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 9500;"
                                     "UPDATE velmo_fin.especie_cobranca_repres SET pedido_minimo = 500 WHERE codigo_representante = 9101",
         "Incompleto", "#ff0000"},
        {"below the minimum with automatic cuts", "UPDATE velmo_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 9500;"
                                                  "UPDATE velmo_fin.especie_cobranca_repres SET pedido_minimo = 500 WHERE codigo_representante = 9101;"
                                                  "UPDATE velmo_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1",
         "Pendente", "#1e90ff"},
        {"approved but the registry query failed",
         "UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'A', situacao_sintegra = 'N' WHERE sequencial_pedido = 9500", "Incompleto", "#ff0000"},
        {"approved, shipped with weight", "UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'A' WHERE sequencial_pedido = 9500;"
                                         "UPDATE velmo_ven.item_pedido SET expedido = 1, quantidade_peso = 2 WHERE sequencial_pedido = 9500",
         "Em Expedição", "#3cb371"},
        {"approved, shipped without quantities", "UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'A' WHERE sequencial_pedido = 9500;"
                                                 "UPDATE velmo_ven.item_pedido SET expedido = 1 WHERE sequencial_pedido = 9500",
         "Expedido", "#008000"},
        {"approved", "UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'A' WHERE sequencial_pedido = 9500", "Aprovado", "#0000ff"},
        {"cancelled", "UPDATE velmo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 9500", "Cancelado", "#8c008c"},
        {"billed", "UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'F' WHERE sequencial_pedido = 9500", "Faturado", "#808080"},
        {"rejected", "UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'R' WHERE sequencial_pedido = 9500", "Reprovado", "#ff6f28"},
    };
    // One screen serves all the cases, so atualizaSituacao must pick up each change from the
    // database by itself.
    auto& d = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The transaction keeps a case's changes from the next one: the rollback brings back the
        // open order, the zero minimum and the parameters.
        db().startTransaction();
        for (const QString& st : QString::fromUtf8(c.sql).split(u';', Qt::SkipEmptyParts)) db().exec(st);
        d.atualizaSituacao();
        // The situation has to agree in three places: the row's field, the label's text and the
        // label's colour.
        EXPECT_EQ(cabecalho("SITUACAO_PED").AsString(), QString::fromUtf8(c.situacao));
        EXPECT_EQ(d.txtSituacaoPedido->text(), QString::fromUtf8(c.situacao));
        EXPECT_TRUE(d.txtSituacaoPedido->styleSheet().contains(QString::fromLatin1(c.cor))) << d.txtSituacaoPedido->styleSheet().toStdString();
        db().rollback();
    }
}

TEST_F(FechamentoPedido, ClosingRefusesWhatIsMissingAndTheDatabasesReason) {
    // The order is opened before it has items, which is what the first press must refuse.
    auto& d = abre();
    // No items: the warning, nothing written.
    script.Expect("MessageDlg", QStringLiteral("Atenção! É Necessário informar os itens do pedido."), mrOk);
    d.B_FecharPedido->Press();
    // The refusal must leave the table untouched and the button still offering to close.
    EXPECT_EQ(gravado("fechado"), QStringLiteral("0"));
    EXPECT_EQ(d.B_FecharPedido->text(), QStringLiteral("&Fechar"));
    // The validation's text reaches the error form; the order stays open.
    item(1, "P", "0", "10");
    QString erro;
    esperaErro(erro);
    // The item now exists, so the press gets past the first warning; its quantity of 0 is refused
    // by the validation, whose text names the order. The same screen is used without reopening.
    d.B_FecharPedido->Press();
    EXPECT_TRUE(erro.contains(QStringLiteral("O Pedido 9500 possui itens sem quantidade."))) << erro.toStdString();
    EXPECT_EQ(gravado("fechado"), QStringLiteral("0"));
    // A failed closing must not turn the caption, or the next press would be taken for a
    // reopening.
    EXPECT_EQ(d.B_FecharPedido->text(), QStringLiteral("&Fechar"));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(FechamentoPedido, ClosingWritesTheStateAndTheScreenCloses) {
    struct Caso {
        const char* nome;
        const char* sql;
        bool encomenda;
        const char* producao;
    };
    // "PL" needs both the make-to-order flag on the screen and an item marked produto_encomenda;
    // with either one missing the order closes as "ES".
    const Caso casos[] = {
        {"from stock", "", false, "ES"},
        {"make-to-order production, no such item", "", true, "ES"},
        {"make-to-order item", "UPDATE velmo_ven.item_pedido SET produto_encomenda = 1 WHERE sequencial_pedido = 9500", true, "PL"},
    };
    item(1, "P", "2", "10");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The columns start at values the closing must change: revalidar_pedido at 1 and
        // situacao_producao at null. Otherwise a closing that wrote nothing could pass. The
        // previous case's closing and item mark are undone as well.
        sql("UPDATE velmo_ven.pedido SET fechado = 0, revalidar_pedido = 1, situacao_producao = NULL WHERE sequencial_pedido = 9500;"
            "UPDATE velmo_ven.item_pedido SET produto_encomenda = 0 WHERE sequencial_pedido = 9500");
        sql(c.sql);
        auto& d = abre();
        d.vProducaoSobEncomenda = c.encomenda;
        // The flag is changed after the screen has loaded its items, so they are reopened under
        // its new value before closing.
        d.ReabreItensPedido();
        d.B_FecharPedido->Press();
        EXPECT_EQ(gravado("fechado"), QStringLiteral("1"));
        EXPECT_EQ(gravado("revalidar_pedido"), QStringLiteral("0"));
        EXPECT_EQ(gravado("situacao_producao"), QString::fromLatin1(c.producao));
        EXPECT_FALSE(d.isVisible());
        // The form is hidden but not yet freed, so its caption can still be read.
        EXPECT_EQ(d.B_FecharPedido->text(), QStringLiteral("&Reabrir"));
    }
}

TEST_F(FechamentoPedido, AMixOrderClosesOnlyAtItsForecastAndTakesTheItemsTotal) {
    struct Caso {
        const char* quantidade;
        bool fecha;
    };
    // The forecast is 120: a total of 119.5 is refused and 120.5 closes.
    const Caso casos[] = {{"119.5", false}, {"120.5", true}};
    sql("UPDATE velmo_ven.pedido SET quantidade_prevista = 120 WHERE sequencial_pedido = 9500");
    // The quantity of 1 is a placeholder; each pass writes its own before opening the screen.
    item(1, "U", "1", "10");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        sql(std::string("UPDATE velmo_ven.item_pedido SET quantidade = ") + c.quantidade + " WHERE sequencial_pedido = 9500");
        auto& d = abre();
        // The flag lives in the browser and is set after the detail has opened, so
        // AtualizaEstadoFechamento has to run for the group box to appear.
        browser->vExibirQtdeNegociadaMixProduto = true;
        d.AtualizaEstadoFechamento();
        EXPECT_TRUE(d.gbQtdeNegociadaMixProduto->isVisibleTo(&d));
        // The warning is scripted just for the pass that is refused; the other must close without
        // a question.
        if (!c.fecha)
            script.Expect("MessageDlg", QStringLiteral("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                                                       "Prevista para realizar o Fechamento do Pedido!"),
                          mrOk);
        d.B_FecharPedido->Press();
        EXPECT_EQ(gravado("fechado"), c.fecha ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(gravado("CAST(quantidade_prevista AS integer)"), QStringLiteral("120"));
    }
}

TEST_F(FechamentoPedido, ADistributionClosesWithItsTwoMessages) {
    // The item's 4 units are shared out in full: 3 to customer 2 and 1 to customer 3.
    item(1, "P", "4", "30");
    sql("UPDATE velmo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 9500;"
        "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1, "
        "  codigo_cliente_2, quantidade_2) VALUES (9500, 1, 2, 3, 3, 1)");
    {
        // Awaiting approval: no child yet.
        auto& d = abre();
        // In situation 'E' the closing succeeds, but the distribution waits for the approval, so
        // there is a message and still no order pointing back to 9500.
        script.Expect("MessageDlg", QStringLiteral("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento "
                                                   "da aprovação a distribuição será gerada automativamente!"),
                      mrOk);
        d.B_FecharPedido->Press();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido_origem = 9500"), QStringLiteral("0"));
    }
    // Approved: one child per store with its quantity, the parent cancelled.
    sql("UPDATE velmo_ven.pedido SET fechado = 0, situacao = 'A' WHERE sequencial_pedido = 9500");
    // The order was set to open and approved in the table, so a new screen is needed to see it.
    auto& d = abre();
    script.Expect("MessageDlg", QStringLiteral("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."), mrOk);
    d.B_FecharPedido->Press();
    EXPECT_FALSE(d.isVisible());
    // Each child is listed as customer:quantity, ordered by customer so that the text is stable.
    // "2:3,3:1" are the quantities of the distribution row.
    EXPECT_EQ(texto("SELECT string_agg(p.codigo_cliente || ':' || CAST(i.quantidade AS integer), ',' ORDER BY p.codigo_cliente) "
                    "FROM velmo_ven.pedido p JOIN velmo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido "
                    "WHERE p.sequencial_pedido_origem = 9500"),
              QStringLiteral("2:3,3:1"));
    // The children replace the parent, which ends cancelled.
    EXPECT_EQ(gravado("situacao"), QStringLiteral("C"));
}

TEST_F(FechamentoPedido, AnOrderPutOnALoadMeanwhileClosesAtSaveOrExit) {
    item(1, "P", "2", "10");
    for (const char* como : {"save", "exit"}) {
        SCOPED_TRACE(como);
        // The load is cleared before the screen opens, so that its row really is out of date when
        // the load is written afterwards.
        sql("UPDATE velmo_ven.pedido SET fechado = 0, sequencial_romaneio = NULL WHERE sequencial_pedido = 9500");
        auto& d = abre();
        // Another station puts it on a load: the screen's row does not know.
        sql("UPDATE velmo_ven.pedido SET sequencial_romaneio = 1 WHERE sequencial_pedido = 9500");
        // No question is scripted for either button: once the order is on a load it is closed
        // outright, unlike an open order without a load, which is offered the closing.
        if (QString::fromLatin1(como) == QLatin1String("save")) d.B_Grava->Press();
        else d.B_Sair->Press();
        EXPECT_EQ(gravado("fechado"), QStringLiteral("1"));
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(FechamentoPedido, SavingAnOpenOrderOffersToCloseIt) {
    item(1, "P", "2", "10");
    // Both answers save and close the screen; the answer decides just whether fechado becomes 1.
    for (auto [resposta, fechado] : {std::pair{mrNo, "0"}, std::pair{mrYes, "1"}}) {
        // The second pass needs an open order again, whatever the first one left.
        sql("UPDATE velmo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 9500");
        auto& d = abre();
        script.Expect("MessageDlg", QStringLiteral("Fechar o pedido?"), resposta);
        d.B_Grava->Press();
        EXPECT_EQ(gravado("fechado"), QString::fromLatin1(fechado));
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(FechamentoPedido, ReopeningChecksInOrderAndWritesNothingWhenRefused) {
    item(1, "P", "2", "10");
    // The table pairs an obstacle with the message that the reopening must give. aoAbrir is null
    // for a case whose screen opens without a message.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* mensagem;
        // Said when the screen opens (the order is then for viewing only).
        const char* aoAbrir = nullptr;
    };
    // Each case sets up one obstacle and leaves the others clear. For the moved child,
    // codigo_empresa holds the present company, 2, and codigo_empresa_movido the one it came from,
    // 1, which gives "da Empresa 1 para a empresa 2". The sealed load needs numero_lacre on the
    // load and the order placed on it.
    const Caso casos[] = {
        {"a child on a load",
         "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, fechado, "
         "  sequencial_pedido_origem, sequencial_romaneio) VALUES (9510, 9510, 1, 2, 'A', 1, 9500, 1)",
         "Atenção! Este pedido possui Distribuição de Rede e o pedido filho \"9510\" está adicionado ao romaneio 1. Remova o pedido filho da carga "
         "para que seja possível reabrir o pedido principal."},
        {"a child moved",
         "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_empresa_movido, codigo_cliente, situacao, fechado, "
         "  sequencial_pedido_origem) VALUES (9510, 9510, 2, 1, 2, 'A', 1, 9500)",
         "Atenção! Este pedido possui Distribuição de Rede e o pedido filho \"9510\" foi movido da Empresa 1 para a empresa 2. Desfaça a "
         "movimentação inicial para que seja possível reabri-lo."},
        {"no right", "UPDATE velmo_rh.funcionario SET permite_reabrir_pedido = 0 WHERE codigo_funcionario = 9801",
         "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"},
        {"a card sent for authorisation",
         "UPDATE velmo_fin.especie_cobranca SET tipo = 'CT' WHERE id_especie_cobranca = 1;"
         "UPDATE velmo_ven.pedido SET cartao_situacao = 'R' WHERE sequencial_pedido = 9500",
         "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de Crédito, porque já foi "
         "enviado Requisição de Pré-Autorização para a Operadora do Cartão!"},
        {"from a transfer order", "INSERT INTO velmo_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) VALUES (9520, 9500)",
         "Operação não permitida! O Pedido 9500 é proveniente de uma transferência e não pode ser alterado nesta tela.",
         "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados"},
        {"a sealed load",
         "UPDATE velmo_ven.romaneio SET placa_veiculo = 'ABC1D23', numero_lacre = '7781' WHERE sequencial_romaneio = 1;"
         "UPDATE velmo_ven.pedido SET sequencial_romaneio = 1 WHERE sequencial_pedido = 9500",
         "Operação não permitida! O Pedido 9500 já teve seu romaneio encerrado ao receber o lacre."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before the transaction starts, so the rollback at the end of a pass takes away
        // the obstacle but keeps the order closed.
        sql("UPDATE velmo_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 9500");
        db().startTransaction();
        for (const QString& st : QString::fromUtf8(c.sql).split(u';', Qt::SkipEmptyParts)) db().exec(st);
        // This message appears while abre is opening the screen, so it has to be scripted before
        // the call.
        if (c.aoAbrir) script.Expect("MessageDlg", QString::fromUtf8(c.aoAbrir), mrOk);
        auto& d = abre();
        EXPECT_EQ(d.B_FecharPedido->text(), QStringLiteral("&Reabrir"));
        // Scripted after the opening so that the two messages of the transfer case are expected in
        // the order in which they come.
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), mrOk);
        d.B_FecharPedido->Press();
        // A refusal leaves the order closed in the table, and the button must go on offering the
        // reopening.
        EXPECT_EQ(gravado("fechado"), QStringLiteral("1"));
        EXPECT_EQ(d.B_FecharPedido->text(), QStringLiteral("&Reabrir"));
        // The screen is freed before the rollback, so that it does not stay open on rows that are
        // about to vanish.
        d.Free();
        db().rollback();
    }
}

TEST_F(FechamentoPedido, ReopeningOpensTheOrderOrTheDistributionParent) {
    item(1, "P", "2", "10");
    // An ordinary order: open again, to be validated again, the screen unlocked.
    sql("UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'A', situacao_producao = 'ES' WHERE sequencial_pedido = 9500");
    {
        auto& d = abre();
        // A closed order's field may be locked either by being disabled or by being read-only;
        // both count.
        EXPECT_FALSE(d.DBEdit12->isEnabled() && !d.DBEdit12->isReadOnly());
        d.B_FecharPedido->Press();
        // In turn: open, to be validated again, still approved, and the production situation
        // cleared to null, shown as "-".
        EXPECT_EQ(gravado("fechado || ' ' || revalidar_pedido || ' ' || situacao || ' ' || COALESCE(situacao_producao, '-')"),
                  QStringLiteral("0 1 A -"));
        EXPECT_EQ(d.B_FecharPedido->text(), QStringLiteral("&Fechar"));
        // The stored situation is still 'A', but an open order shows as incomplete.
        EXPECT_EQ(d.txtSituacaoPedido->text(), QStringLiteral("Incompleto"));
        // Unlocking needs both conditions, the reverse of the check made before the press.
        EXPECT_TRUE(d.DBEdit12->isEnabled() && !d.DBEdit12->isReadOnly());
        EXPECT_TRUE(layout::OkAt(d, QSize(1180, 760)));
    }
    // A cancelled distribution parent: approved and open, without its children.
    sql("UPDATE velmo_ven.pedido SET fechado = 1, situacao = 'C', distribuicao_rede = 1, data_cancelamento = velmo.sysdate() "
        " WHERE sequencial_pedido = 9500;"
        "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, fechado, sequencial_pedido_origem) "
        "  VALUES (9510, 9510, 1, 2, 'A', 1, 9500)");
    // Opened again because the parent and its child were written straight to the tables.
    auto& d = abre();
    d.B_FecharPedido->Press();
    // Reopening the parent lifts the cancellation: situation 'A' again, with the cancellation date
    // emptied.
    EXPECT_EQ(gravado("fechado || ' ' || situacao || ' ' || COALESCE(CAST(data_cancelamento AS varchar), '-')"), QStringLiteral("0 A -"));
    // Child 9510 must be gone, or a later closing would distribute the same quantities twice.
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido_origem = 9500"), QStringLiteral("0"));
}

TEST_F(FechamentoPedido, ReopeningWhileBrowsingOnlyTurnsTheCaption) {
    item(1, "P", "2", "10");
    sql("UPDATE velmo_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 9500");
    auto& d = abre();
    // Takes the row out of the edit state that abre put it in. The press then has no row in edit
    // to write to, and the stored order stays closed.
    browser->MainTable->Cancel();
    d.B_FecharPedido->Press();
    EXPECT_EQ(d.B_FecharPedido->text(), QStringLiteral("&Fechar"));
    EXPECT_EQ(gravado("fechado"), QStringLiteral("1"));
}

TEST_F(FechamentoPedido, AnErrorWhileApplyingTheSituationLeavesEverythingLocked) {
    item(1, "P", "2", "10");
    sql("UPDATE velmo_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 9500");
    auto& d = abre();
    // The species step fails: the function it calls is gone.
    const char* funcao = "velmo_fin.pkg_especie_cobranca__especie_cobranca_permitida";
    // The rename is made by the administrator on the clone. The argument types belong to the name,
    // since PostgreSQL tells overloaded functions apart by them.
    adminSql(std::string("ALTER FUNCTION ") + funcao + "(numeric, numeric) RENAME TO perdida");
    // The row in memory now says open, so a run without the error would unlock the screen; the
    // locks checked below can come only from the failure.
    browser->MainTable->FieldByName(QStringLiteral("FECHADO")).SetValue(0);
    QString erro;
    esperaErro(erro);
    // The failure ends in the error form and does not leave the method as an exception, so the
    // next lines run and the function gets its name back.
    d.AplicaSituacaoPedido();
    // RENAME TO takes a name without its schema: the 10 characters of "velmo_fin." are skipped.
    adminSql(std::string("ALTER FUNCTION velmo_fin.perdida(numeric, numeric) RENAME TO ") + (funcao + 10));
    EXPECT_FALSE(erro.isEmpty());
    // After the failure the one thing left to do is leave: fields, save and closing are locked and
    // B_Sair stays enabled.
    EXPECT_TRUE(!d.DBEdit12->isEnabled() || d.DBEdit12->isReadOnly());
    EXPECT_FALSE(d.B_Grava->isEnabled());
    EXPECT_FALSE(d.B_FecharPedido->isEnabled());
    EXPECT_TRUE(d.B_Sair->isEnabled());
}

namespace {

// The card checkout on 127.0.0.1: a token and the link resource. The link handler reads the
// order from a session of its own as the request arrives, so it sees only what was committed.
class CheckoutFalso {
public:
    // Takes the connection string of the test's database and starts serving at once; the port can
    // be read as soon as the constructor returns.
    explicit CheckoutFalso(std::string sessao) : sessao_(std::move(sessao)) {
        // A login other than the expected one gets an answer without a token, so a wrong header
        // shows up later as a missing or different Authorization on the link request.
        server_.Post("/oauth/token", [](const httplib::Request& rq, httplib::Response& rs) {
            rs.set_content(rq.get_header_value("Authorization") == "Basic " + std::string("bG9qYTpzZWdyZWRv")
                               ? R"({"access_token":"tk-1","token_type":"bearer","expires_in":"3600"})"
                               : R"({"erro":"login"})",
                           "application/json");
        });
        // Runs on one of the server's threads, not the test's: the counter is atomic and the
        // strings are written under the mutex.
        server_.Post("/links", [this](const httplib::Request& rq, httplib::Response& rs) {
            ++pedidos;
            // A new connection cannot see another session's uncommitted changes, so the value read
            // here tells whether the order was already committed.
            PGconn* c = PQconnectdb(sessao_.c_str());
            PGresult* r = PQexec(c, "SELECT pedido_cliente FROM velmo_ven.pedido WHERE sequencial_pedido = 9500");
            {
                std::lock_guard<std::mutex> l(mu);
                lidoNaChegada = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
                corpo = rq.body;
                autorizacao = rq.get_header_value("Authorization");
            }
            PQclear(r);
            PQfinish(c);
            // Status and body are read afresh for each request, so the test can turn the service
            // from success to error between two closings.
            rs.status = status;
            rs.set_content(resposta, "application/json");
        });
        // The system picks a free port. Binding comes before the thread starts so that porta is
        // known when the test writes the address into the database.
        porta = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the server to accept requests, for at most 200 × 5 ms = 1 second.
        for (int i = 0; i < 200 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // stop makes the listening call return, and the join must follow: destroying a thread that is
    // still joinable ends the program.
    ~CheckoutFalso() {
        server_.stop();
        thread_.join();
    }
    std::atomic<int> pedidos{0};
    int porta = 0, status = 201;
    // The price is in cents, 60000 for 600.00. The id, the address and the expiry date are later
    // looked for in the order and in its card history.
    std::string resposta =
        R"({"id":"lk-77","shortUrl":"https://cielo.example/lk-77","price":"60000","expirationDate":"2027-01-10T12:00:00"})";
    std::mutex mu;
    std::string lidoNaChegada, corpo, autorizacao;

private:
    std::string sessao_;
    httplib::Server server_;
    std::thread thread_;
};

}  // namespace

TEST_F(FechamentoPedido, ACardOrderGetsItsPaymentLinkWhenItCloses) {
    // 20 × 30 = 600.00, the amount that must reach the checkout as 60000.
    item(1, "P", "20", "30");
    CheckoutFalso cielo(sessaoClone);
    // The integration is configured by rows: the address carries the port just bound, and each
    // resource's path stands in the stored_procedure column. The species needs type 'CT', the
    // integration flag and the API's key together before a link is asked for.
    sql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
        "  (9901, 'Cielo Checkout', 'http://127.0.0.1:" + std::to_string(cielo.porta) + "', 'loja', 'segredo');"
        "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES "
        "  (9902, 9901, 'Token', '/oauth/token'), (9903, 9901, 'CriarLinkPagamento', '/links');"
        "UPDATE velmo_fin.especie_cobranca SET tipo = 'CT', tipo_integracao_api = 1, id_integracao_api = 9901 WHERE id_especie_cobranca = 1");
    // Connects the checkout to the closing of orders. The registration outlives the screens, so
    // the test takes it back on its last line.
    integrations::RegistraCieloCheckout();
    auto& d = abre();
    // Typed but not saved: this value shows at the fake server only if the closing commits before
    // it calls the service.
    d.DBEdit12->TypeText(QStringLiteral("PC-55"));
    d.B_FecharPedido->Press();
    // The order was committed before the request, which went with the token.
    EXPECT_EQ(cielo.pedidos.load(), 1);
    EXPECT_EQ(cielo.lidoNaChegada, "PC-55");
    EXPECT_EQ(cielo.autorizacao, "Bearer tk-1");
    // The amount goes out in cents, without a separator: 600.00 becomes 60000.
    EXPECT_EQ(integrations::getCamposJsonString(QString::fromStdString(cielo.corpo), QStringLiteral("price")), QStringLiteral("60000"));
    EXPECT_EQ(integrations::getCamposJsonString(QString::fromStdString(cielo.corpo), QStringLiteral("name")), QStringLiteral("Pedido (9500)"));
    EXPECT_EQ(integrations::getCamposJsonString(QString::fromStdString(cielo.corpo), QStringLiteral("SoftDescriptor")), QStringLiteral("Pedido9500"));
    // The reply's id and address are stored with the order, which closes in situation 'E' with the
    // card at 'P'.
    EXPECT_EQ(gravado("id_link || ' ' || url_link || ' ' || situacao || ' ' || cartao_situacao || ' ' || fechado"),
              QStringLiteral("lk-77 https://cielo.example/lk-77 E P 1"));
    // The link leaves one entry in the history, worth 600.00 and valid until the expirationDate of
    // the reply.
    EXPECT_EQ(texto("SELECT operacao || ' ' || status || ' ' || valor || ' ' || CAST(vigencia_autorizacao AS varchar) "
                    "FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 9500"),
              QStringLiteral("A 1 600.00 2027-01-10 12:00:00"));
    EXPECT_EQ(texto("SELECT count(*) FROM velmo.notificacao WHERE sequencial_pedido = 9500"), QStringLiteral("1"));
    // The token obtained is kept with the API's row.
    EXPECT_EQ(texto("SELECT token FROM velmo_mat.integracao_api WHERE id_integracao_api = 9901"), QStringLiteral("tk-1"));

    // The service's error: the order stays saved and open, the text behind the screen's prefix.
    sql("UPDATE velmo_ven.pedido SET fechado = 0, id_link = NULL, cartao_situacao = NULL WHERE sequencial_pedido = 9500");
    // From here the service refuses the request. The order was opened again and its link emptied
    // just above, so whatever is found afterwards comes from this second closing.
    cielo.status = 400;
    cielo.resposta = R"({"message":"Preço inválido"})";
    auto& d2 = abre();
    // A new value, so that an order saved in spite of the error can be told from the one saved
    // before.
    d2.DBEdit12->TypeText(QStringLiteral("PC-56"));
    QString erro;
    esperaErro(erro);
    // The order is saved, the request fails and the error form opens, all within this press.
    d2.B_FecharPedido->Press();
    // The prefix, a line break, the client's text.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao comunicar com a Cielo \r")) || erro.startsWith(QStringLiteral("Erro ao comunicar com a Cielo \n")))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("Preço inválido"))) << erro.toStdString();
    // The typed value stays committed while the closing does not happen: open, "PC-56" and no
    // link.
    EXPECT_EQ(gravado("fechado || ' ' || pedido_cliente || ' ' || COALESCE(id_link, '-')"), QStringLiteral("0 PC-56 -"));
    EXPECT_TRUE(d2.isVisible());

    // Another species, or one not integrated: no request at all.
    for (const char* especie : {"UPDATE velmo_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 1",
                                "UPDATE velmo_fin.especie_cobranca SET tipo = 'CT', tipo_integracao_api = 0 WHERE id_especie_cobranca = 1"}) {
        // The first species is of another type; the second is again a card but not integrated.
        // Either must close the order without the service.
        sql(std::string(especie) + "; UPDATE velmo_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 9500");
        const int antes = cielo.pedidos.load();
        auto& d3 = abre();
        d3.B_FecharPedido->Press();
        // The counter is compared with its value before the press, because the two earlier
        // closings have already raised it.
        EXPECT_EQ(cielo.pedidos.load(), antes);
        EXPECT_EQ(gravado("fechado"), QStringLiteral("1"));
    }
    // Removes the registration, so the tests that run later in the same process close orders
    // without the checkout.
    orders::RegistraCieloCheckout(nullptr);
}

TEST_F(FechamentoPedido, ThePaymentButtonListsTheOrdersCardTransactions) {
    item(1, "P", "20", "30");
    // Three entries with different operation and status codes, of which one has a reason; the
    // dialog must turn the codes into text.
    sql("UPDATE velmo_fin.especie_cobranca SET tipo = 'CT' WHERE id_especie_cobranca = 1;"
        "UPDATE velmo_ven.pedido SET fechado = 1, cartao_situacao = 'A' WHERE sequencial_pedido = 9500;"
        "INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, vigencia_autorizacao, valor, status, motivo) "
        "  VALUES (9500, 'A', '2026-12-01 10:00', '2026-12-01 10:00', '2026-12-16 10:00', 600, 1, NULL), "
        "         (9500, 'P', '2026-12-02 09:00', '2026-12-02 08:55', '2026-12-17 09:00', 600, 2, '00'), "
        "         (9500, 'C', '2026-12-03 09:00', '2026-12-03 09:00', NULL, 600, 8, NULL)");
    // Reason "00" is the demo's "Transação autorizada".
    integrations::RegistraHistoricoTransacaoPagamento();
    auto& d = abre();
    QStringList vistos;
    // The driver collects the rows as text and then closes the dialog, since Press does not return
    // while it is open.
    script.ExpectModal("F_HistoricoTransacaoPagamento", [&vistos](Form& f) {
        auto& h = static_cast<integrations::TF_HistoricoTransacaoPagamento&>(f);
        EXPECT_EQ(h.windowTitle(), QStringLiteral("Histórico Transação Pagamento"));
        EXPECT_EQ(h.cxGridHistorico->ViewRowCount(), 3);
        for (auto* q = h.Q_HistoricoTransacaoPagamento; !q->Eof(); q->Next())
            vistos << q->FieldByName(QStringLiteral("OPERACAO")).AsString() + QLatin1Char('/') + q->FieldByName(QStringLiteral("STATUS")).AsString() +
                          QLatin1Char('/') + q->FieldByName(QStringLiteral("MOTIVO")).AsString();
        EXPECT_TRUE(layout::OkAt(h, QSize(900, 420)));
        h.B_Sair->Click();
    });
    // The button must work although the order is closed and its fields are locked.
    EXPECT_TRUE(d.btnSituacaoPagamento->isEnabled());
    d.btnSituacaoPagamento->Press();
    // Codes A/1, P/2 and C/8 come out in words, oldest first. An entry without a reason ends with
    // the slash.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Pré-Autorização Crédito/Pendente/"), QStringLiteral("Consulta Pré-Autorização/Pago/Transação autorizada"),
                                    QStringLiteral("Cancelamento/Chargeback/")}));
    d.grab().save(QDir::temp().filePath(QStringLiteral("itens34_fechado.png")));
}

TEST(CieloCheckoutJson, TheFirstMemberOfANameIsFoundDepthFirst) {
    struct Caso {
        const char* json;
        const char* campo;
        const char* valor;
    };
    // In order: the first of two matches wins, even inside an array; names match regardless of
    // case and outer blanks, and a number comes back as text. A missing name, an array at the top
    // level and text that is not JSON all give an empty string, not an error.
    const Caso casos[] = {
        {R"({"orders":[{"orderNumber":"abc","payment":{"status":"Paid"}},{"orderNumber":"zzz"}]})", "orderNumber", "abc"},
        {R"({"a":{"OrderNumber":7}})", " ordernumber ", "7"},
        {R"({"orders":[]})", "orderNumber", ""},
        {R"([{"orderNumber":"x"}])", "orderNumber", ""},
        {"not json", "orderNumber", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(integrations::getCamposJsonString(QString::fromUtf8(c.json), QString::fromUtf8(c.campo)), QString::fromUtf8(c.valor));
    }
    // An escaped NUL or control character in the member found is refused, naming it; elsewhere it is not read.
    const struct {
        const char *json, *erro;
    } recusados[] = {
        {R"({"orderNumber":"ab\u0000cd"})", "Retorno da API recusado: o campo orderNumber contém o caractere de código 0x00, que ele não admite."},
        {R"({"a":{"orderNumber":{"x":"\u001b"}}})", "Retorno da API recusado: o campo orderNumber.x contém o caractere de código 0x1B, que ele não admite."},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.json);
        try {
            integrations::getCamposJsonString(QString::fromUtf8(r.json), QStringLiteral("orderNumber"));
            // Reached only if the reading went through; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "read";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(r.erro));
        }
    }
    // The control character sits in another member, so the one asked for is returned.
    EXPECT_EQ(integrations::getCamposJsonString(QStringLiteral(R"({"outro":"\u0000","orderNumber":"ON-1"})"), QStringLiteral("orderNumber")),
              QStringLiteral("ON-1"));
    // The status is known by its English or its Portuguese text, whatever the case; "refunded" is
    // not known and gives 0.
    EXPECT_EQ(integrations::RetornaCodigoStatus(QStringLiteral("not finished")), 6);
    EXPECT_EQ(integrations::RetornaCodigoStatus(QStringLiteral("Não Finalizado")), 6);
    EXPECT_EQ(integrations::RetornaCodigoStatus(QStringLiteral("refunded")), 0);
}

TEST_F(FechamentoPedido, TheCheckoutReadsThePaymentVoidsItAndDeletesTheLink) {
    item(1, "P", "20", "30");
    httplib::Server servidor;
    std::mutex mu;
    std::vector<std::string> chamadas;
    // Makes a handler that records the call and gives a fixed answer. The method and the answer
    // are captured by value because the handler outlives this call's parameters; the mutex and the
    // list are shared by reference.
    auto registra = [&](const char* metodo, std::string resposta) {
        return [&, metodo, resposta](const httplib::Request& rq, httplib::Response& rs) {
            std::lock_guard<std::mutex> l(mu);
            // A call is kept as method, path and authorisation, with the amount added if the
            // request has parameters, so an unwanted "?amount=" would show in the comparison
            // below.
            chamadas.push_back(std::string(metodo) + " " + rq.path + (rq.params.empty() ? "" : "?amount=" + rq.get_param_value("amount")) +
                               " " + rq.get_header_value("Authorization"));
            rs.set_content(resposta, "application/json");
        };
    };
    // The paths are the resource's own path from the table plus what the client adds: the link's
    // id and "/payments", the order number and "/void", or just the id.
    servidor.Get("/links/lk-77/payments",
                 registra("GET", R"({"productId":"p1","orders":[{"orderNumber":"ON-9","payment":{"status":"Paid","price":"60000",)"
                                 R"("createdDate":"2026-12-01T10:00:00"}}]})"));
    servidor.Put("/orders/ON-9/void", registra("PUT", R"({"status":5})"));
    servidor.Delete("/links/lk-77", registra("DELETE", ""));
    // The port is bound before the thread starts because the address stored below needs it.
    const int porta = servidor.bind_to_any_port("127.0.0.1");
    std::thread linha([&] { servidor.listen_after_bind(); });
    for (int i = 0; i < 200 && !servidor.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The stored token is valid for another hour, so the client can use it as it is; this server
    // has no token route to offer.
    sql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, token, validade_token) VALUES "
        "  (9901, 'Cielo Checkout', 'http://127.0.0.1:" + std::to_string(porta) + "', 'tk-vigente', velmo.sysdate() + interval '1 hour');"
        "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES "
        "  (9903, 9901, 'ConsultarPagamentoIDLink', '/links'), (9904, 9901, 'CancelarTransacao', '/orders'), "
        "  (9905, 9901, 'ExcluirLinkPagamento', '/links');"
        "UPDATE velmo_fin.especie_cobranca SET tipo = 'CT', tipo_integracao_api = 1, id_integracao_api = 9901 WHERE id_especie_cobranca = 1;"
        "UPDATE velmo_ven.pedido SET fechado = 1, id_link = 'lk-77', cartao_situacao = 'P' WHERE sequencial_pedido = 9500");
    // The client is used directly, without a screen; it returns "OK" or the reason and hands the
    // service's answer back through json.
    integrations::TCieloCheckoutCliente cielo;
    QString json;
    // The payment of the link: paid, so approved; the checkout's order number kept.
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink(QStringLiteral("9500"), json), QStringLiteral("OK"));
    EXPECT_EQ(integrations::getCamposJsonString(json, QStringLiteral("orderNumber")), QStringLiteral("ON-9"));
    // The paid status approves both the order and its card, and ON-9 is stored because the void is
    // addressed by that number.
    EXPECT_EQ(gravado("order_number_link || ' ' || situacao || ' ' || cartao_situacao"), QStringLiteral("ON-9 A A"));
    // The void of the whole amount sent (no invoice titles): without "?amount=".
    EXPECT_EQ(cielo.CancelarTransacao(QStringLiteral("9500"), json), QStringLiteral("OK"));
    EXPECT_EQ(gravado("cartao_situacao"), QStringLiteral("C"));
    // The second attempt is refused from the stored card situation; the list of calls below holds
    // a single PUT.
    EXPECT_EQ(cielo.CancelarTransacao(QStringLiteral("9500"), json), QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique."));
    // The link deleted.
    EXPECT_EQ(cielo.ExcluirLinkPagamento(QStringLiteral("9500"), json), QStringLiteral("OK"));
    // Deleting the link empties id_link but leaves the card cancelled.
    EXPECT_EQ(gravado("COALESCE(id_link, '-') || ' ' || cartao_situacao"), QStringLiteral("- C"));
    // One entry per call, in the order made. The price of 60000 cents is recorded as 600.00; the
    // deletion has no amount.
    EXPECT_EQ(texto("SELECT string_agg(operacao || status || ':' || COALESCE(CAST(valor AS varchar), '-'), ',' ORDER BY id_historico_transacao_cartao) "
                    "FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 9500"),
              QStringLiteral("P2:600.00,C5:600.00,C5:-"));
    // The whole list is compared, so an extra call, a changed order or another token fails here.
    EXPECT_EQ(chamadas, (std::vector<std::string>{"GET /links/lk-77/payments Bearer tk-vigente", "PUT /orders/ON-9/void Bearer tk-vigente",
                                                  "DELETE /links/lk-77 Bearer tk-vigente"}));
    // Refused before any call.
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink(QStringLiteral("9500"), json), QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."));
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink(QStringLiteral("123456"), json), QStringLiteral("Pedido não foi encontrado, Verifique."));
    // A resource the registry does not register sends nothing and writes nothing.
    sql("UPDATE velmo_ven.pedido SET id_link = 'lk-77' WHERE sequencial_pedido = 9500;"
        "DELETE FROM velmo_mat.integracao_log WHERE id_integracao_recurso = 9903;"
        "DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_recurso = 9903");
    // The answer is still "OK", so the result alone does not tell that nothing was sent; the
    // unchanged counts of calls and history entries do.
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink(QStringLiteral("9500"), json), QStringLiteral("OK"));
    EXPECT_EQ(chamadas.size(), 3u);
    EXPECT_EQ(texto("SELECT count(*) FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 9500"), QStringLiteral("3"));
    // The server is stopped before the join, which would otherwise wait for ever.
    servidor.stop();
    linha.join();
}

// ---------------------------------------------------------------------------------------------
// Chain-store distribution: order 9500's customer 1 is a store of the chain 11.111.111/0001-11,
// whose other stores are 9601 to 9603 (9603 blocked since its latest entry).

namespace {

// Adds a chain of stores to the closing fixture. A distribution row holds numbered pairs of store
// and quantity for one item; the tests reach them through the grid on the order's tab and through
// the dialog where the stores are chosen.
class DistribuicaoRede : public FechamentoPedido {
public:
    void SetUp() override {
        // Order 9500 and customer 1 must be set up before they are joined to the chain.
        FechamentoPedido::SetUp();
        // 9601 was blocked and released a day later, so it counts as released. Both entries of
        // 9603 are one day old, the 'B' with the higher key, and it counts as blocked. 9602 has no
        // entry at all.
        sql("UPDATE velmo_fin.cliente SET cgc_matriz = '11.111.111/0001-11' WHERE codigo_cliente = 1;"
            "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, cgc_matriz) VALUES "
            "  (9601, 'Central Supermercados Ltda', 'SUPERMERCADO CENTRAL', '11.111.111/0002-01', '11.111.111/0001-11'),"
            "  (9602, 'Norte Supermercados Ltda', 'LOJA NORTE', '11.111.111/0003-01', '11.111.111/0001-11'),"
            "  (9603, 'Sul Supermercados Ltda', 'LOJA SUL', '11.111.111/0004-01', '11.111.111/0001-11');"
            "INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES "
            "  (96011, 9601, velmo.sysdate() - interval '2 days', 'B'), (96012, 9601, velmo.sysdate() - interval '1 day', 'L'),"
            "  (96031, 9603, velmo.sysdate() - interval '1 day', 'L'), (96032, 9603, velmo.sysdate() - interval '1 day', 'B');"
            "UPDATE velmo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 9500");
    }
    // Store code and quantity of column k for item `seq` ("-" for null).
    QString celula(int seq, int k) {
        // Reads the stored row, not the grid, so "9601:4.000" means the value was written. The
        // pair's number k goes into the column names.
        return db().scalar(QStringLiteral("SELECT COALESCE(CAST(codigo_cliente_%2 AS varchar), '-') || ':' || COALESCE(CAST(quantidade_%2 AS varchar), '-') "
                                          "FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = %1")
                               .arg(seq)
                               .arg(k))
            .toString();
    }
    // The dialog shown by "Destinos", driven by `conduz`.
    void destinos(TF_DigitacaoPedidoDetalhe& d, std::function<void(orders::TF_DigitacaoPedidoDetalhesRedeLojas&)> conduz) {
        // The dialog's driver is queued first, then the tab is brought to the front and the button
        // pressed. The driver is copied into the handler, and the call returns once the dialog has
        // closed.
        script.ExpectModal("F_DigitacaoPedidoDetalhesRedeLojas",
                           [conduz](Form& f) { conduz(static_cast<orders::TF_DigitacaoPedidoDetalhesRedeLojas&>(f)); });
        ASSERT_TRUE(testes::clicaAba(d.tabDistribuicaoRede));
        ASSERT_TRUE(d.btnDestinos->Press());
    }
    // The list's order depends on which stores are chosen, so rows are looked up by store code; -1
    // means the store is not listed.
    static int linhaDaLoja(orders::TF_DigitacaoPedidoDetalhesRedeLojas& l, int loja) {
        for (int r = 0; r < l.cxGridRedesLojas->ViewRowCount(); ++r)
            if (l.cxGridRedesLojas->ViewValue(r, QStringLiteral("CODIGO_CLIENTE")).toInt() == loja) return r;
        return -1;
    }
    // Adds the widths of the visible columns in band 1, the band of the stores. Hidden columns do
    // not count, so the sum also tells how many stores are shown.
    static int bandaLojas(Grid& g) {
        int largura = 0;
        for (size_t c = 0; c < g.Columns().size(); ++c)
            if (g.Columns()[c].Band == 1 && !g.View()->isColumnHidden(int(c))) largura += g.Columns()[c].Width;
        return largura;
    }
};

}  // namespace

TEST_F(DistribuicaoRede, TheGridShowsOneCaptionedColumnPerStoreOfAtLeast100Pixels) {
    item(1, "U", "10", "5");
    item(2, "P", "30", "7");
    struct Caso {
        const char* nome;
        const char* lojas;  // the first item's row; the second item has none until the rebuild
        int colunas;
    };
    const Caso casos[] = {
        {"no store", "", 0},
        {"stores in columns 1 and 3", "codigo_cliente_1 = 9601, codigo_cliente_3 = 9602, quantidade_1 = 4", 2},
        {"fifty stores", "", 50},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each pass starts with a row for item 1 only; item 2's row must be made by the screen.
        sql("DELETE FROM velmo_ven.pedido_distribuicao_rede WHERE sequencial_pedido = 9500;"
            "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido) VALUES (9500, 1)");
        if (*c.lojas) sql(std::string("UPDATE velmo_ven.pedido_distribuicao_rede SET ") + c.lojas + " WHERE sequencial_item_pedido = 1");
        // Fills the fifty store columns with the same store; the columns are what counts here, not
        // the stores.
        if (c.colunas == 50)
            for (int k = 1; k <= 50; ++k) sql(QStringLiteral("UPDATE velmo_ven.pedido_distribuicao_rede SET codigo_cliente_%1 = 9602 WHERE sequencial_item_pedido = 1").arg(k).toStdString());
        auto& d = abre();
        EXPECT_TRUE(d.tabDistribuicaoRede->TabVisible());
        ASSERT_TRUE(testes::clicaAba(d.tabDistribuicaoRede));
        Grid& g = *d.cxGridDistribuicaoRede;
        // Both items are listed although item 2 had no row before the opening.
        EXPECT_EQ(g.ViewRowCount(), 2);
        // Without stores the band is hidden, not shown empty.
        EXPECT_EQ(g.Bands()[1].Visible, c.colunas > 0);
        // 100 pixels per store: 200 for two stores, 5000 for fifty.
        EXPECT_EQ(bandaLojas(g), 100 * c.colunas);
        // The item without a row got one, with the order's stores and empty quantities.
        EXPECT_EQ(celula(2, 1), c.colunas == 2 ? QStringLiteral("9601:-") : c.colunas == 50 ? QStringLiteral("9602:-") : QStringLiteral("-:-"));
        EXPECT_EQ(celula(2, 3), c.colunas ? QStringLiteral("9602:-") : QStringLiteral("-:-"));
        if (c.colunas == 2) {
            // The caption is the store's code, a line break and the first 11 characters of its
            // trade name: "SUPERMERCADO CENTRAL" is cut to "SUPERMERCAD", while "LOJA NORTE" fits.
            EXPECT_EQ(g.Columns()[size_t(g.ColumnIndex("QUANTIDADE_1"))].Caption, QStringLiteral("9601\rSUPERMERCAD"));
            EXPECT_EQ(g.Columns()[size_t(g.ColumnIndex("QUANTIDADE_3"))].Caption, QStringLiteral("9602\rLOJA NORTE"));
            // Column 2 has no store: the gap between 1 and 3 is hidden and the stores keep their
            // own columns.
            EXPECT_TRUE(g.View()->isColumnHidden(g.ColumnIndex("QUANTIDADE_2")));
            EXPECT_EQ(g.ViewText(0, QStringLiteral("TOTAL_DISTRIBUIDO")), QStringLiteral("4,000"));
            EXPECT_EQ(g.ViewText(0, QStringLiteral("TIPO_UNIDADE_MEDIDA")), QStringLiteral("UN"));
            EXPECT_EQ(g.ViewText(1, QStringLiteral("TIPO_UNIDADE_MEDIDA")), QStringLiteral("KG"));
            EXPECT_TRUE(layout::OkAt(d, QSize(1280, 760)));
            // The tabs take the window's width below the header and the customer's situation.
            EXPECT_GT(d.PageControl1->width(), d.width() * 9 / 10);
            EXPECT_FALSE(layout::SavePicture(d, "pedido_distribuicao_rede.png").isEmpty());
        }
    }
}

TEST_F(DistribuicaoRede, AStoreColumnRefusesATotalAboveTheItemsQuantity) {
    item(1, "U", "10", "5");
    // The two quantities make 8 of the item's 10. Store 9603 has a column but no quantity, which
    // leaves room for 2 more.
    sql("INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1, "
        "  codigo_cliente_2, quantidade_2, codigo_cliente_3) VALUES (9500, 1, 9601, 4, 9602, 4, 9603)");
    const QString excedeu = QStringLiteral(
        "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.");
    struct Caso {
        const char* nome;
        const char* quantidade;  // the item's, before typing
        const char* coluna;
        const char* digitado;
        bool aceito;
        const char* gravado;  // column 1, 2 and 3 afterwards
    };
    // With 10 ordered, 4 + 4 + 2 = 10 is accepted and 4 + 4 + 3 = 11 refused. With 6 ordered, the
    // stored 8 is already too much: lowering column 1 to 3 gives 7, still refused, and 2 gives 6,
    // accepted. Lowering a value is thus no exception to the limit.
    const Caso casos[] = {
        {"the total equals the quantity", "10", "QUANTIDADE_3", "2", true, "9601:4.000 9602:4.000 9603:2.000"},
        {"the total passes the quantity", "10", "QUANTIDADE_3", "3", false, "9601:4.000 9602:4.000 9603:-"},
        {"an empty cell counts nothing", "10", "QUANTIDADE_1", "", true, "9601:- 9602:4.000 9603:-"},
        {"already above: a lowered value still above", "6", "QUANTIDADE_1", "3", false, "9601:4.000 9602:4.000 9603:-"},
        {"already above: lowered to the quantity", "6", "QUANTIDADE_1", "2", true, "9601:2.000 9602:4.000 9603:-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An accepted case changes the row, so each pass writes the starting quantities again
        // before opening the screen.
        sql(std::string("UPDATE velmo_ven.item_pedido SET quantidade = ") + c.quantidade + " WHERE sequencial_item_pedido = 1;"
            "UPDATE velmo_ven.pedido_distribuicao_rede SET quantidade_1 = 4, quantidade_2 = 4, quantidade_3 = NULL");
        auto& d = abre();
        ASSERT_TRUE(testes::clicaAba(d.tabDistribuicaoRede));
        if (!c.aceito) script.Expect("MessageDlg", excedeu, mrOk);
        // EditCell types into the cell and tells whether the value was taken.
        EXPECT_EQ(d.cxGridDistribuicaoRede->EditCell(0, QString::fromLatin1(c.coluna), QString::fromLatin1(c.digitado)), c.aceito);
        EXPECT_EQ(celula(1, 1) + u' ' + celula(1, 2) + u' ' + celula(1, 3), QString::fromLatin1(c.gravado));
        // Whether taken or refused, the edit must be finished; a row left in edit would carry the
        // refused value along.
        EXPECT_FALSE(d.Q_ItemDistribuicaoRede->Editing());
    }
    // The total shown and written: the typed value in its column, the row's others as they are (2 and 4);
    // an item's quantity equal to that total takes it.
    struct Total {
        const char* quantidade;
        const char* coluna;
        const char* digitado;
        const char* mostrado;
        const char* gravado;
    };
    // Emptying column 1 leaves 4, equal to the item's 4. Typing 1,5 in column 3 gives 2 + 4 + 1.5
    // = 7.5, again just the item's quantity. The typed text has a decimal comma, the SQL value a
    // point.
    for (const Total& t : {Total{"4", "QUANTIDADE_1", "", "4,000", "9601:- 9602:4.000 9603:-"},
                           Total{"7.5", "QUANTIDADE_3", "1,5", "7,500", "9601:2.000 9602:4.000 9603:1.500"}}) {
        SCOPED_TRACE(t.coluna);
        sql(std::string("UPDATE velmo_ven.item_pedido SET quantidade = ") + t.quantidade + " WHERE sequencial_item_pedido = 1;"
            "UPDATE velmo_ven.pedido_distribuicao_rede SET quantidade_1 = 2, quantidade_2 = 4, quantidade_3 = NULL");
        auto& d = abre();
        ASSERT_TRUE(testes::clicaAba(d.tabDistribuicaoRede));
        Grid& g = *d.cxGridDistribuicaoRede;
        // The total before typing is 2 + 4 = 6, so the figure checked after the edit can only come
        // from a new sum.
        EXPECT_EQ(g.ViewText(0, QStringLiteral("TOTAL_DISTRIBUIDO")), QStringLiteral("6,000"));
        EXPECT_TRUE(g.EditCell(0, QString::fromLatin1(t.coluna), QString::fromLatin1(t.digitado)));
        EXPECT_EQ(g.ViewText(0, QStringLiteral("TOTAL_DISTRIBUIDO")), QString::fromLatin1(t.mostrado));
        EXPECT_EQ(celula(1, 1) + u' ' + celula(1, 2) + u' ' + celula(1, 3), QString::fromLatin1(t.gravado));
    }
}

TEST_F(DistribuicaoRede, TheTickShowsTheTabAndUntickingKeepsTheRows) {
    item(1, "U", "10", "5");
    sql("UPDATE velmo_ven.pedido SET distribuicao_rede = 0 WHERE sequencial_pedido = 9500;"
        "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1) "
        "  VALUES (9500, 1, 9601, 4)");
    // The order opens with the tick off although a distribution row exists, so the tab has to
    // follow the order's field and not the rows.
    auto& d = abre();
    auto* rede = d.findChild<platform::ui::DBCheckBox*>(QStringLiteral("ckbDistribuicaoRede"));
    ASSERT_NE(rede, nullptr);
    EXPECT_FALSE(d.tabDistribuicaoRede->TabVisible());
    ASSERT_TRUE(rede->isEnabled());
    rede->Press();
    EXPECT_TRUE(d.tabDistribuicaoRede->TabVisible());
    EXPECT_EQ(cabecalho("DISTRIBUICAO_REDE").AsInteger(), 1);
    // Ticking must also open the tab's query, or the grid would come up without data.
    EXPECT_TRUE(d.Q_ItemDistribuicaoRede->Active());
    rede->Press();
    EXPECT_FALSE(d.tabDistribuicaoRede->TabVisible());
    EXPECT_EQ(cabecalho("DISTRIBUICAO_REDE").AsInteger(), 0);
    // Unticking hides the tab and clears the order's field but deletes nothing, so a store's
    // quantities survive a tick removed by mistake.
    EXPECT_EQ(celula(1, 1), QStringLiteral("9601:4.000"));
    // A closed order's store columns take nothing.
    sql("UPDATE velmo_ven.pedido SET distribuicao_rede = 1, fechado = 1 WHERE sequencial_pedido = 9500");
    auto& fechado = abre();
    ASSERT_TRUE(testes::clicaAba(fechado.tabDistribuicaoRede));
    EXPECT_EQ(fechado.cxGridDistribuicaoRede->ViewRowCount(), 1);
    // The grid still shows the row of a closed order; it just refuses the typing, and the stored
    // quantity stays at 4.
    EXPECT_FALSE(fechado.cxGridDistribuicaoRede->EditCell(0, QStringLiteral("QUANTIDADE_1"), QStringLiteral("1")));
    EXPECT_EQ(celula(1, 1), QStringLiteral("9601:4.000"));
}

TEST_F(DistribuicaoRede, TheDialogListsTheChainRefusesTheBlockedAndWritesNothingOnSair) {
    item(1, "U", "10", "5");
    // The chosen store sits in column 2 with column 1 empty, so the dialog must look beyond the
    // first column to find it.
    sql("INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_2, quantidade_2) "
        "  VALUES (9500, 1, 9602, 4)");
    struct Caso {
        const char* nome;
        const char* cliente;  // how customer 1 names its chain
        int lojas;            // a customer naming the head office is one of its stores
    };
    // Customer 1 first names the chain's head office and is listed with 9601 to 9603, which makes
    // 4. Then its own registration is the head office's and cgc_matriz is null: the three other
    // stores are found, but it is not one of them.
    for (const Caso& c : {Caso{"head-office registration", "cgc = '99.999.999/0001-99'", 4},
                          Caso{"own registration", "cgc = '11.111.111/0001-11', cgc_matriz = NULL", 3}}) {
        SCOPED_TRACE(c.nome);
        sql(std::string("UPDATE velmo_fin.cliente SET ") + c.cliente + " WHERE codigo_cliente = 1");
        auto& d = abre();
        destinos(d, [this, &c](orders::TF_DigitacaoPedidoDetalhesRedeLojas& l) {
            Grid& g = *l.cxGridRedesLojas;
            ASSERT_EQ(g.ViewRowCount(), c.lojas);
            // The chosen store first; the blocked one in red.
            EXPECT_EQ(linhaDaLoja(l, 9602), 0);
            // Rows are looked up by store code; the released store must come before the blocked
            // one.
            const int central = linhaDaLoja(l, 9601), sul = linhaDaLoja(l, 9603);
            EXPECT_LT(central, sul);
            EXPECT_EQ(g.ViewText(central, QStringLiteral("DESCRICAO_SIT_CLIENTE")), QStringLiteral("Desbloqueado"));
            EXPECT_EQ(g.ViewText(sul, QStringLiteral("DESCRICAO_SIT_CLIENTE")), QStringLiteral("Bloqueado"));
            // CellStyle takes a record's number, not the row on the screen, hence the conversion.
            // An invalid QColor is also named "#000000", so a cell without a colour of its own
            // passes as black in the next check.
            EXPECT_EQ(g.CellStyle(g.RecordOfViewRow(sul), g.ColumnIndex("RAZAO_SOCIAL")).Text.value_or(QColor()).name(), QStringLiteral("#ff0000"));
            EXPECT_EQ(g.CellStyle(g.RecordOfViewRow(central), g.ColumnIndex("RAZAO_SOCIAL")).Text.value_or(QColor()).name(), QStringLiteral("#000000"));
            EXPECT_EQ(l.qtdeAdicionada, 1);
            // The tick column stays narrow and the names show whole.
            EXPECT_LT(g.View()->columnWidth(g.ColumnIndex("SELECIONADO")), g.View()->columnWidth(g.ColumnIndex("NOME_FANTAZIA")) / 5);
            EXPECT_TRUE(layout::Ok(l));
            EXPECT_FALSE(layout::SavePicture(l, "pedido_redes_lojas.png").isEmpty());
            script.Expect("MessageDlg", QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."), mrOk);
            g.SetChecked(sul, QStringLiteral("SELECIONADO"), true);
            // After the warning the tick must not stay.
            EXPECT_EQ(g.ViewValue(sul, QStringLiteral("SELECIONADO")).toInt(), 0);
            // Ticking 9601 and unticking 9602, still in row 0, gives 1 + 1 - 1 = 1.
            g.SetChecked(central, QStringLiteral("SELECIONADO"), true);
            g.SetChecked(0, QStringLiteral("SELECIONADO"), false);
            EXPECT_EQ(l.qtdeAdicionada, 1);
            // Leaving drops both changes; the row compared after the dialog still has 9602 in
            // column 2 and nothing in column 1.
            l.B_Sair->Press();
        });
        EXPECT_EQ(celula(1, 1) + u' ' + celula(1, 2), QStringLiteral("-:- 9602:4.000"));
    }
}

TEST_F(DistribuicaoRede, ConfirmingGivesEachNewStoreTheLowestFreeColumnUpToFifty) {
    item(1, "U", "10", "5");
    item(2, "U", "20", "5");
    // Adds stores 9701 to 9748 to the chain. With 9601 and 9602 that makes 50 that can be chosen,
    // exactly the limit.
    sql("INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, cgc_matriz) "
        "  SELECT 9700 + k, 'Loja ' || to_char(k, 'FM00'), '11.111.111/0001-11' FROM generate_series(1, 48) k;"
        "INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1, "
        "  codigo_cliente_2, quantidade_2) VALUES (9500, 1, 9601, 4, 9602, 3)");
    auto& d = abre();
    // 9601 leaves column 1, which the first of 48 new stores takes without 9601's quantity.
    destinos(d, [this](orders::TF_DigitacaoPedidoDetalhesRedeLojas& l) {
        Grid& g = *l.cxGridRedesLojas;
        g.SetChecked(linhaDaLoja(l, 9601), QStringLiteral("SELECIONADO"), false);
        for (int k = 1; k <= 48; ++k) g.SetChecked(linhaDaLoja(l, 9700 + k), QStringLiteral("SELECIONADO"), true);
        // Two chosen, less 9601, plus 48 = 49. Ticking 9601 again reaches 50, which is still
        // allowed, and unticking it returns to 49.
        EXPECT_EQ(l.qtdeAdicionada, 49);
        g.SetChecked(linhaDaLoja(l, 9601), QStringLiteral("SELECIONADO"), true);
        EXPECT_EQ(l.qtdeAdicionada, 50);
        g.SetChecked(linhaDaLoja(l, 9601), QStringLiteral("SELECIONADO"), false);
        EXPECT_EQ(l.qtdeAdicionada, 49);
        l.B_Adicionar->Press();
    });
    // The quantity of 4 belonged to 9601 and must not pass to the store that takes over its
    // column.
    EXPECT_EQ(celula(1, 1), QStringLiteral("9701:-"));
    // A store that stays chosen keeps its column and its quantity.
    EXPECT_EQ(celula(1, 2), QStringLiteral("9602:3.000"));
    // Column 2 is taken, so the second new store gets column 3. Item 2 had no quantities, yet it
    // receives the same stores as item 1.
    EXPECT_EQ(celula(2, 3), QStringLiteral("9702:-"));
    // Comparing the distinct count with the plain one shows that no store was given two columns.
    EXPECT_EQ(texto("SELECT count(DISTINCT l) || '/' || count(l) FROM velmo_ven.pedido_distribuicao_rede d, "
                    "  unnest(velmo_ven.pkg_distribuicao_rede__lojas(9500)) l WHERE d.sequencial_item_pedido = 1"),
              QStringLiteral("49/49"));
    // The grid rebuilt after the dialog: one column per store.
    EXPECT_EQ(bandaLojas(*d.cxGridDistribuicaoRede), 100 * 49);
    // With 49 chosen, the 50th is allowed and the 51st refused.
    sql("INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, cgc_matriz) VALUES "
        "  (9801, 'Loja 50', '11.111.111/0001-11'), (9802, 'Loja 51', '11.111.111/0001-11')");
    // A second visit starts from the 49 stores already saved, so the limit must count those and
    // not just the ticks of this visit.
    destinos(d, [this](orders::TF_DigitacaoPedidoDetalhesRedeLojas& l) {
        Grid& g = *l.cxGridRedesLojas;
        g.SetChecked(linhaDaLoja(l, 9801), QStringLiteral("SELECIONADO"), true);
        // Scripted between the two ticks: the 50th must go through without a message, the 51st
        // must not.
        script.Expect("MessageDlg", QStringLiteral("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."), mrOk);
        g.SetChecked(linhaDaLoja(l, 9802), QStringLiteral("SELECIONADO"), true);
        EXPECT_EQ(g.ViewValue(linhaDaLoja(l, 9802), QStringLiteral("SELECIONADO")).toInt(), 0);
        EXPECT_EQ(l.qtdeAdicionada, 50);
        l.B_Adicionar->Press();
    });
    EXPECT_EQ(texto("SELECT count(l) FROM unnest(velmo_ven.pkg_distribuicao_rede__lojas(9500)) l"), QStringLiteral("50"));
    // Fifty stores × 100 pixels.
    EXPECT_EQ(bandaLojas(*d.cxGridDistribuicaoRede), 5000);
}

TEST_F(DistribuicaoRede, ARemovedStoreKeepsItsQuantitiesAndClearingEveryStoreAsksFirst) {
    item(1, "U", "10", "5");
    sql("INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido, codigo_cliente_1, quantidade_1, "
        "  codigo_cliente_2, quantidade_2) VALUES (9500, 1, 9601, 4, 9602, 3)");
    const QString pergunta = QStringLiteral("As lojas e quantidades da distribuição serão excluídas. Confirma?");
    auto& d = abre();
    destinos(d, [](orders::TF_DigitacaoPedidoDetalhesRedeLojas& l) {
        l.cxGridRedesLojas->SetChecked(linhaDaLoja(l, 9602), QStringLiteral("SELECIONADO"), false);
        l.B_Adicionar->Press();
    });
    // Removing a store empties its code but leaves the 3.000 in column 2.
    EXPECT_EQ(celula(1, 1) + u' ' + celula(1, 2), QStringLiteral("9601:4.000 -:3.000"));
    // A column without a store is hidden even though it still holds a quantity.
    EXPECT_TRUE(d.cxGridDistribuicaoRede->View()->isColumnHidden(d.cxGridDistribuicaoRede->ColumnIndex("QUANTIDADE_2")));
    destinos(d, [&](orders::TF_DigitacaoPedidoDetalhesRedeLojas& l) {
        l.cxGridRedesLojas->SetChecked(linhaDaLoja(l, 9601), QStringLiteral("SELECIONADO"), false);
        // Answering no must leave the dialog open and the stored row as it was; both are checked
        // from inside, before the question is answered again.
        script.Expect("MessageDlg", pergunta, mrNo);
        l.B_Adicionar->Press();
        EXPECT_TRUE(l.isVisible());
        EXPECT_EQ(celula(1, 1), QStringLiteral("9601:4.000"));
        // Yes deletes the rows, which also takes the quantity left behind in column 2.
        script.Expect("MessageDlg", pergunta, mrYes);
        l.B_Adicionar->Press();
    });
    // The rebuild gives the item an empty row again.
    EXPECT_EQ(celula(1, 1) + u' ' + celula(1, 2), QStringLiteral("-:- -:-"));
    // With no store left, the stores' band disappears.
    EXPECT_FALSE(d.cxGridDistribuicaoRede->Bands()[1].Visible);
}
