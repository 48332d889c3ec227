// The return order entry on the wizard's header, on a clone of the demo (saving commits): the
// new order's defaults, the header checks before posting with their messages, and the closing that drops an order without items or
// with unpriced items and gives a saved order its load. Agent 9881 sells to customer 9882 in
// region 1 with category 9881, table 9881, condition "028" and species 9881.
#include "DevolucaoDigitacaoPedidoFixture.h"

#include "fixtures/LayoutCheck.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_AprovacaoTituloPagarDetalhe.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using namespace devolucaotest;

// The number comes from the database and cannot be known in advance, so the test reads it once and
// ties the other values to it: the text number, the wizard's own copy and the occurrence row must
// all match.
TEST_F(DevolucaoDigitacaoPedido, ANewOrderTakesItsNumberCompanyAndDefaults) {
    auto& d = abre();
    // Only a positive value is required here, since the number differs from run to run.
    const qint64 numero = campo("SEQUENCIAL_PEDIDO").AsInteger();
    EXPECT_GT(numero, 0);
    EXPECT_EQ(campo("NUMERO_PEDIDO").AsString(), QString::number(numero));
    // The wizard holds the number as a double, so the integer is converted before the comparison.
    EXPECT_EQ(wiz->pedido, double(numero));
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(campo("SITUACAO").AsString(), "A");
    EXPECT_EQ(campo("MERCADO").AsString(), "I");
    EXPECT_EQ(campo("ORDEM_CARREGAMENTO").AsInteger(), 0);
    // Only the date part is compared, because the time of day varies with the run.
    EXPECT_EQ(campo("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    // The test itself posts nothing, so this row must already exist when abre() returns. Filtering
    // on the new number keeps rows of other orders out of the count.
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.ocorrencia_pedido WHERE sequencial_pedido = " + std::to_string(numero)
                    + " AND status_pedido = 0 AND status_faturamento = 0"),
              1);
    // The region filter shows the region, not the team; a new order has no discounts tab.
    EXPECT_TRUE(d.Panel_RegiaoVenda->isVisible());
    EXPECT_FALSE(d.Panel_EquipeVenda->isVisible());
    EXPECT_FALSE(d.TabDescontos->TabVisible());
    // The button stays hidden on a plain new order. The last test shows what brings it up: a
    // receivable title together with Historico_Pedido.
    EXPECT_FALSE(d.b_devolucao->isVisible());
    EXPECT_TRUE(layout::Ok(d));
}

// Each case starts from terms that all pass and changes just what its check needs, inside a
// transaction that is rolled back. A case can therefore be added or moved without touching its
// neighbours.
TEST_F(DevolucaoDigitacaoPedido, TheHeaderChecksRefuseWithTheirMessages) {
    struct Caso {
        const char* nome;
        // Use an empty string when no data is needed, never null: the loop dereferences the
        // pointer to see whether there is SQL to run.
        const char* dados;                                  // before the screen opens
        // Receives the test itself, not the form. The lambdas below name their parameter t, which
        // hides the fixture's form pointer of the same name, so t.campo() there is the fixture's
        // method.
        std::function<void(DevolucaoDigitacaoPedido&)> campos;  // after
        // An "@" in the text stands for the current user's name and is replaced before the
        // comparison.
        const char* mensagem;                               // null: the header posts
    };
    // The first case proves that the unchanged terms post, so a refusal in a later case comes from
    // its own change. For blocking, the newest row decides: "B" from two days ago followed by "L"
    // from yesterday passes, while a lone "B" from yesterday refuses. The category messages differ
    // in wording and in their closing exclamation marks, and the comparison is exact.
    const Caso casos[] = {
        {"all terms valid", "", nullptr, nullptr},
        {"latest blocking row B",
         "INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES"
         " (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 9882, velmo.sysdate() - interval '1 day', 'B')",
         nullptr, "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"blocked, then released",
         "INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES"
         " (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 9882, velmo.sysdate() - interval '2 days', 'B'),"
         " (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 9882, velmo.sysdate() - interval '1 day', 'L')",
         nullptr, nullptr},
        {"customer not the agent's", "DELETE FROM velmo_fin.cliente_representante WHERE codigo_cliente = 9882", nullptr,
         "Esse Cliente não é desse Representante!"},
        {"no region anywhere", "UPDATE velmo_fin.cliente SET sequencial_regiao_venda = NULL WHERE codigo_cliente = 9882", nullptr,
         " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela "
         "de seleção de pedidos."},
        {"team filter, user in no team", "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1", nullptr,
         "O usuário \"@\" não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. Complemente o cadastro de Equipe "
         "de Vendas por usuários."},
        {"team filter, user in two teams",
         "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
         "INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('R1', 'Retorno 1', 9881),"
         " ('R2', 'Retorno 2', 9882);"
         "INSERT INTO velmo_ven.equipe_venda_usuario VALUES ('R1', upper(session_user)), ('R2', upper(session_user))",
         nullptr,
         "O usuário \"@\" possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. Informe a Equipe de Vendas para "
         "continuar."},
        {"team filter, a team not the user's",
         "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
         "INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('R1', 'Retorno 1', 9881)",
         [](auto& t) { t.campo("CODIGO_EQUIPE_VENDA").SetValue(QStringLiteral("R1")); },
         "O usuário \"@\" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de venda não "
         "existe.\r\rInforme uma Equipe de Venda válida!"},
        {"category not the agent's", "DELETE FROM velmo_ven.categoria_pedido_representante WHERE codigo_representante = 9881", nullptr,
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
        {"filter 1, category not the customer's", "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 1 WHERE codigo_empresa = 1",
         nullptr, "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"filter 2, category of the customer only",
         "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 2 WHERE codigo_empresa = 1;"
         "DELETE FROM velmo_ven.categoria_pedido_representante WHERE codigo_representante = 9881;"
         "INSERT INTO velmo_ven.categoria_pedido_cliente VALUES (9881, 9882, 1)",
         nullptr, nullptr},
        {"filter 3, category of neither",
         "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 1;"
         "DELETE FROM velmo_ven.categoria_pedido_representante WHERE codigo_representante = 9881",
         nullptr, "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"table not the agent's", "DELETE FROM velmo_ven.tabela_preco_representante WHERE codigo_representante = 9881", nullptr,
         "Essa Tabela de Preço não pertence a este Representante!"},
        {"condition not for the situation",
         "INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
         " VALUES (9881, '9881', 'Especial Retorno')",
         [](auto& t) { t.campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(QStringLiteral("9881")); },
         "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"species not the agent's", "DELETE FROM velmo_fin.especie_cobranca_repres WHERE codigo_representante = 9881", nullptr,
         "Essa Espécie de Pagamento não é desse Representante!"},
        {"customer with species of its own, not this one",
         "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9882, 'Carteira Retorno', 'CA');"
         "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (9882, 9882)",
         nullptr, "Essa Espécie de Pagamento não é autorizada para este Cliente!"},
        {"agent outside the region", "DELETE FROM velmo_fin.regiao_representante WHERE codigo_representante = 9881", nullptr,
         "Este não é um agente válido! "},
        {"customer entity not the agent's", "", [](auto& t) { t.campo("CODIGO_ENTIDADE_CLIENTE").SetValue(9881); },
         "Este Cliente não pertence ao Agente informado! "},
        {"section not the customer's",
         "INSERT INTO velmo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (9881, 'Açougue'), (9882, 'Padaria');"
         "INSERT INTO velmo_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial) VALUES (9882, 9881)",
         [](auto& t) { t.campo("ID_SECAO_COMERCIAL").SetValue(9882); }, "Seção inválida para o cliente informado !"},
    };
    const QString usuario = velmo::RetornaUsuario();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The case's rows are never committed, so the screen sees them only because it reads
        // through the same connection. The transaction must begin before the data goes in, or the
        // ROLLBACK below would not remove it.
        executaSql("BEGIN");
        if (*c.dados) executaSql(c.dados);
        // Opened after the data is in place, so that parameters such as the team filter already
        // hold when the screen reads them.
        abre();
        // An empty std::function must not be called. Cases without typed values leave it null.
        if (c.campos) c.campos(*this);
        // A null message becomes an empty text, which is also what posta() gives for a header that
        // posts, so one comparison serves accepted and refused cases alike.
        QString esperada = c.mensagem ? QString::fromUtf8(c.mensagem) : QString();
        // For a user X1, the text 'O usuário "@" não possui' becomes 'O usuário "X1" não possui'.
        // Texts without the mark stay as they are.
        esperada.replace(QLatin1Char('@'), usuario);
        EXPECT_EQ(posta(esperada).toStdString(), esperada.toStdString());
        // Posting also resolves what was typed into keys: condition "028" must end as key 2, and
        // the table, the region and the order form must be filled. A refused header has nothing
        // settled to check.
        if (!c.mensagem) {
            EXPECT_EQ(campo("SEQUENCIAL_TABELA_PRECO").AsInteger(), 9881);
            EXPECT_EQ(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsInteger(), 2);
            EXPECT_EQ(campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 1);
            EXPECT_EQ(campo("FORMA_PEDIDO").AsString(), "NORMAL");
        }
        // The form is freed before the next abre() creates another, and the pointer is cleared so
        // that nothing reaches the freed form. The dataset belongs to the wizard and is still
        // usable below.
        t->Free();
        t = nullptr;
        // A refused post leaves the record in edit, while an accepted one has already left that
        // state, so the cancel is conditional.
        if (wiz->Q_Pedido->Editing()) wiz->Q_Pedido->Cancel();
        // Drops the header that an accepted case posted into the cache. Otherwise it would still
        // be pending when the next case opens.
        wiz->Q_Pedido->CancelUpdates();
        // Also takes back parameter changes. A team filter "E" left behind would make the later
        // cases fail on the team before reaching their own check.
        executaSql("ROLLBACK");
    }
}

// The three stages run on the same data without a rollback, so the order matters: the team filter
// and the team R1 set up in the second stage still hold in the third, where the header passes the
// team check because of them.
TEST_F(DevolucaoDigitacaoPedido, SectionsTeamsAndTheSameDayQuestion) {
    // A customer without sections: a typed section is emptied.
    abre();
    // The value is cleared silently instead of being refused. Compare the case "section not the
    // customer's" above: there the customer has a section, and a different one is an error.
    campo("ID_SECAO_COMERCIAL").SetValue(1);
    EXPECT_EQ(posta().toStdString(), "");
    EXPECT_TRUE(campo("ID_SECAO_COMERCIAL").IsNull());
    // The post has already ended the edit, so only the cached header is left to drop before the
    // next abre().
    wiz->Q_Pedido->CancelUpdates();
    // The user's only team is taken.
    executaSql("UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
               "INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('R1', 'Retorno 1', 9881);"
               "INSERT INTO velmo_ven.equipe_venda_usuario VALUES ('R1', upper(session_user))");
    abre();
    EXPECT_EQ(posta().toStdString(), "");
    // Both the key and the code are filled although neither was typed. This works only for a
    // single team: with two, the header is refused, as a case of the previous test shows.
    EXPECT_EQ(campo("ID_EQUIPE_VENDA").AsInteger(), 9881);
    EXPECT_EQ(campo("CODIGO_EQUIPE_VENDA").AsString(), "R1");
    wiz->Q_Pedido->CancelUpdates();
    // Another order of the customer today, typed earlier in the day: asked; No keeps the header.
    executaSql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
               " data_emissao) VALUES (9889, '9889', 1, 9882, 9881, date_trunc('day', velmo.sysdate()))");
    // The other order is dated at midnight today and the new one carries today's date as well, so
    // the question must go by the day and not by an equal time.
    abre();
    // The answer has to be scripted before the post, because the question comes up while Post() is
    // running.
    script.Expect("MessageDlg", "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", int(mrNo));
    // "No" leaves through EAbort, the silent exception, so no further message is expected.
    EXPECT_THROW(wiz->Q_Pedido->Post(), rtl::EAbort);
    // The header stays in edit with its values, which lets the second attempt below post it
    // without reopening the screen.
    EXPECT_TRUE(wiz->Q_Pedido->Editing());
    // Scripted again because the first answer is not remembered: each post asks anew.
    script.Expect("MessageDlg", "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", int(mrYes));
    EXPECT_EQ(posta().toStdString(), "");
}

// Each stage works on its own order and on item keys of its own (98801 to 98803). There is no
// surrounding transaction here, so whatever the closing deletes or keeps is checked by querying
// the tables afterwards.
TEST_F(DevolucaoDigitacaoPedido, ClosingDropsEmptyOrUnpricedOrdersAndLoadsSavedOnes) {
    // The price is passed as text and placed in the SQL as a number, so "0" gives the unpriced
    // item and "12.5" a priced one.
    auto item = [this](qint64 pedido, int seq, const char* valor) {
        executaSql("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
                   " tipo_unidade_medida, valor_unitario) VALUES (" + std::to_string(seq) + ", " + std::to_string(pedido) +
                   ", 9471, 2, 'P', " + valor + ")");
    };
    // Returns the count, not a flag: 0 means the order was dropped, 1 that it was kept.
    auto existe = [this](qint64 pedido) {
        return conta("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = " + std::to_string(pedido));
    };
    // Counts loads by the vehicle's plate instead of through an order, so a load left behind by a
    // dropped order would show up too.
    auto romaneios = [this] { return conta("SELECT count(*) FROM velmo_ven.romaneio WHERE placa_veiculo = 'ABC1D23'"); };

    // "&Grava" on an order without items: the order and its return link go, and no load is made.
    abre();
    // The returned number is the key for all later queries, which must still work once the order
    // itself is gone.
    qint64 p = grava();
    // The link is inserted by hand so that the test can see it disappear together with the order.
    executaSql("INSERT INTO velmo_ven.devolucao_pedido_refaturado VALUES (9881, " + std::to_string(p) + ")");
    t->B_GravaClick(t->B_Grava);
    EXPECT_EQ(existe(p), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 9881"), 0);
    EXPECT_EQ(romaneios(), 0);

    // An unpriced item: No keeps the screen and the order; Yes drops order, items and link.
    abre();
    p = grava();
    executaSql("INSERT INTO velmo_ven.devolucao_pedido_refaturado VALUES (9881, " + std::to_string(p) + ")");
    // One item with a price and one without: a single zero is enough to raise the question, even
    // when the other item is in order.
    item(p, 98801, "10");
    item(p, 98802, "0");
    const char* zerado = "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?";
    script.Expect("MessageDlg", zerado, int(mrNo));
    // With "No" the form survives the call, so the same pointer can be closed again below.
    t->Close();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(existe(p), 1);
    script.Expect("MessageDlg", zerado, int(mrYes));
    // "Yes" takes everything with it, including item 98801, which had a price.
    t->Close();
    EXPECT_EQ(existe(p), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = " + std::to_string(p)), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 9881"), 0);
    EXPECT_EQ(romaneios(), 0);

    // A priced order saved with "&Grava": one released load with the returned load's vehicle.
    abre();
    p = grava();
    // With its only item priced, no question is scripted here, and the order should be saved
    // without one.
    item(p, 98803, "12.5");
    // The text must be in the memo before the click, as it ends up in the load's remarks.
    t->Memo1->setPlainText(QStringLiteral("Retorno da carga"));
    t->B_GravaClick(t->B_Grava);
    EXPECT_EQ(existe(p), 1);
    // The join goes through the order's own load key, so it also proves that the order was linked
    // to the load. concat_ws skips nulls, so an empty column would shorten the text and fail the
    // comparison. The expected value reads: company 1, region 1, seal L-77, the memo's text,
    // released 1, loading position 0.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', r.codigo_empresa, r.sequencial_regiao_venda, r.numero_lacre, r.observacoes, r.liberado,"
                       " p.ordem_carregamento) FROM velmo_ven.pedido p JOIN velmo_ven.romaneio r"
                       " ON r.sequencial_romaneio = p.sequencial_romaneio WHERE p.sequencial_pedido = " + std::to_string(p)),
              "1|1|L-77|Retorno da carga|1|0");
    // The two dropped orders left no load, so this one is the only load for the vehicle.
    EXPECT_EQ(romaneios(), 1);
}

// The data builds up from stage to stage: the release, the customer's own table and its own
// species remain in force to the end, and the last stage depends on that.
TEST_F(DevolucaoDigitacaoPedido, TheCustomerExitChecksTheCustomerAndProposesItsTerms) {
    const char* bloqueado = "Não é possível realizar esta operação com um Cliente Bloqueado!";
    // Types the customer's entity and calls the exit handler directly. It returns an empty text
    // when the exit accepts, and the expected message when it aborts. An abort that nobody
    // expected gives "?", which fails the comparison with an empty text.
    auto saiCliente = [this](const char* esperada) {
        campo("CODIGO_ENTIDADE_CLIENTE").SetValue(9882);
        // The dialog's wording is checked by the script. The lambda's return value only tells
        // whether the exit aborted.
        if (esperada) script.Expect("MessageDlg", QString::fromUtf8(esperada), int(mrOk));
        try {
            t->DBEdit4Exit(t->DBEdit4);
            return QString();
        } catch (const rtl::EAbort&) {
            return QString::fromUtf8(esperada ? esperada : "?");
        }
    };
    // The latest blocking row "B" refuses the customer; a later release lets it pass.
    executaSql("INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES"
               " (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 9882, velmo.sysdate() - interval '2 days', 'B')");
    abre();
    // Emptied first, so that the null found afterwards proves that the refused exit did not fill
    // in the customer.
    campo("CODIGO_CLIENTE").Clear();
    EXPECT_EQ(saiCliente(bloqueado).toStdString(), bloqueado);
    EXPECT_TRUE(campo("CODIGO_CLIENTE").IsNull());
    wiz->Q_Pedido->Cancel();
    executaSql("INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES"
               " (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 9882, velmo.sysdate() - interval '1 day', 'L')");
    // One condition for its situation, a table and a default species of its own: all proposed.
    executaSql("INSERT INTO velmo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (9881, 'Retorno');"
               "INSERT INTO velmo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (9881, 2);"
               "UPDATE velmo_fin.cliente SET sequencial_situacao_cliente = 9881 WHERE codigo_cliente = 9882;"
               "INSERT INTO velmo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (9882, 9881, 1);"
               "INSERT INTO velmo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES (9882, 9881, 1)");
    abre();
    // abre() supplies terms of its own, so these are cleared. Whatever they hold after the exit
    // was proposed by it.
    for (const char* c : {"CODIGO_CLIENTE", "NUMERO_TABELA", "CODIGO_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA"}) campo(c).Clear();
    EXPECT_EQ(saiCliente(nullptr).toStdString(), "");
    EXPECT_EQ(campo("CODIGO_CLIENTE").AsInteger(), 9882);
    EXPECT_EQ(campo("NOME_FANTASIA_CLIENTE").AsString(), "Mercado Retorno");
    EXPECT_EQ(campo("NUMERO_TABELA").AsString(), "9881");
    EXPECT_EQ(campo("DESCRICAO_TABELA_PRECO").AsString(), "Tabela Retorno");
    // With a table of its own, the customer leaves nothing to choose, so both the field and its
    // search button are locked.
    EXPECT_FALSE(t->DBEdit5->isEnabled());
    EXPECT_FALSE(t->B_TabelaPreco->isEnabled());
    // The situation is linked to condition key 2, and the exit turns that key into the code "028"
    // that the user sees.
    EXPECT_EQ(campo("CODIGO_CONDICAO_PAGAMENTO").AsString(), "028");
    EXPECT_EQ(campo("ID_ESPECIE_COBRANCA").AsInteger(), 9881);
    EXPECT_EQ(campo("DESCRICAO_ESPECIE_COBRANCA").AsString(), "Boleto Retorno");
    // Records that the customer has species of its own.
    EXPECT_EQ(t->especie_pagamento_cliente, 1);
    EXPECT_FALSE(t->Panel_Secao->isVisible());
    // The customer with species of its own now posts (the species checked against its own).
    EXPECT_EQ(posta().toStdString(), "");
    wiz->Q_Pedido->CancelUpdates();

    // A customer with sections: the section panel shows, the table is the section's to decide.
    executaSql("INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)"
               " VALUES (9882, 9882, 'Tabela Açougue', 1, 'UN');"
               "INSERT INTO velmo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (9881, 'Açougue');"
               "INSERT INTO velmo_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial, sequencial_tabela_preco)"
               " VALUES (9882, 9881, 9882)");
    // The customer still has table 9881 as its default from the stage above, so this stage also
    // shows which of the two sources wins.
    abre();
    campo("NUMERO_TABELA").Clear();
    EXPECT_EQ(saiCliente(nullptr).toStdString(), "");
    EXPECT_TRUE(t->Panel_Secao->isVisible());
    EXPECT_FALSE(t->B_TabelaPreco->isEnabled());
    // The customer's default table is not proposed once sections exist. The field waits for the
    // section.
    EXPECT_TRUE(campo("NUMERO_TABELA").IsNull());
    campo("ID_SECAO_COMERCIAL").SetValue(9881);
    // Leaving the section brings in its table 9882, not the customer's 9881.
    t->DBEdit9Exit(t->DBEdit9);
    EXPECT_EQ(campo("DESCRICAO_SECAO_COMERCIAL").AsString(), "Açougue");
    EXPECT_EQ(campo("NUMERO_TABELA").AsString(), "9882");
    EXPECT_EQ(campo("DESCRICAO_TABELA_PRECO").AsString(), "Tabela Açougue");
}

// Runs each exit handler on its own, without posting, with the same transaction and clean-up per
// case as the header checks.
TEST_F(DevolucaoDigitacaoPedido, TheFieldExitsCheckAndFillTheirFields) {
    struct Caso {
        const char* nome;
        const char* dados;
        const char* coluna;
        // A QVariant, because some columns take a number and others a text code such as "028".
        QVariant valor;
        // A pointer to the form's handler, so that one loop can drive every exit.
        void (TF_DevolucaoDigitacaoPedido::*saida)(QObject*);
        const char* mensagem;  // null: accepted
        const char* preenchida;  // the column the exit fills, and its value
        // Compared as text, so a numeric key is written "2", and an empty text stands for a field
        // left without a value. It must not be null when a column is named.
        const char* esperado;
    };
    using T = TF_DevolucaoDigitacaoPedido;
    // The last case differs from the others: a team that is not the user's raises no message here
    // and merely leaves the team key empty. The refusal comes when the header is posted, as the
    // header checks show.
    const Caso casos[] = {
        {"company", "", "CODIGO_EMPRESA", 1, &T::DBEdit2Exit, nullptr, nullptr, nullptr},
        {"filter 2, category of the customer only",
         "UPDATE velmo_ven.parametros SET filtro_categoria_pedido = 2 WHERE codigo_empresa = 1;"
         "DELETE FROM velmo_ven.categoria_pedido_representante WHERE codigo_representante = 9881;"
         "INSERT INTO velmo_ven.categoria_pedido_cliente VALUES (9881, 9882, 1)",
         "SEQUENCIAL_CATEGORIA_PEDIDO", 9881, &T::DBEdit3Exit, nullptr, "DESCRICAO_CATEGORIA", "Refaturamento"},
        {"filter 0, category of the customer only",
         "DELETE FROM velmo_ven.categoria_pedido_representante WHERE codigo_representante = 9881;"
         "INSERT INTO velmo_ven.categoria_pedido_cliente VALUES (9881, 9882, 1)",
         "SEQUENCIAL_CATEGORIA_PEDIDO", 9881, &T::DBEdit3Exit, "Essa Categoria não pertence a este Cliente ou Representante!", nullptr,
         nullptr},
        {"the agent's table", "", "NUMERO_TABELA", 9881, &T::DBEdit5Exit, nullptr, "DESCRICAO_TABELA_PRECO", "Tabela Retorno"},
        {"a cancelled table", "UPDATE velmo_ven.tabela_preco SET cancelado = 1 WHERE sequencial_tabela_preco = 9881", "NUMERO_TABELA",
         9881, &T::DBEdit5Exit, "Essa Tabela de Preço não pertence a este Representante!", nullptr, nullptr},
        {"a condition of the situation", "", "CODIGO_CONDICAO_PAGAMENTO", QStringLiteral("028"), &T::DBEdit6Exit, nullptr,
         "SEQUENCIAL_CONDICAO_PAGAMENTO", "2"},
        {"a condition outside the situation",
         "INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
         " VALUES (9881, '9881', 'Especial Retorno')",
         "CODIGO_CONDICAO_PAGAMENTO", QStringLiteral("9881"), &T::DBEdit6Exit,
         "Esta Condição de Pagamento não é autorizada para este Cliente!", nullptr, nullptr},
        {"the agent's species", "", "ID_ESPECIE_COBRANCA", 9881, &T::DBEdit11Exit, nullptr, "DESCRICAO_ESPECIE_COBRANCA",
         "Boleto Retorno"},
        {"a species not the agent's", "DELETE FROM velmo_fin.especie_cobranca_repres WHERE codigo_representante = 9881",
         "ID_ESPECIE_COBRANCA", 9881, &T::DBEdit11Exit, "Essa Espécie de Pagamento não é desse Representante!", nullptr, nullptr},
        {"region filter: the agent's entity", "", "CODIGO_ENTIDADE_REPRESENTANTE", 9881, &T::DBEdit1Exit, nullptr,
         "NOME_FANTASIA_REPRESENTANTE", "Agente Retorno"},
        {"team filter: an agent outside the user's teams",
         "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1", "CODIGO_ENTIDADE_REPRESENTANTE", 9881,
         &T::DBEdit1Exit, "Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !", nullptr, nullptr},
        {"team filter: a member of the user's team",
         "UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1;"
         "INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('R1', 'Retorno 1', 9881);"
         "INSERT INTO velmo_ven.equipe_venda_usuario VALUES ('R1', upper(session_user));"
         "INSERT INTO velmo_ven.equipe_venda_membro VALUES ('R1', 9881)",
         "CODIGO_ENTIDADE_REPRESENTANTE", 9881, &T::DBEdit1Exit, nullptr, "CODIGO_REPRESENTANTE", "9881"},
        {"the user's team",
         "INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('R1', 'Retorno 1', 9881);"
         "INSERT INTO velmo_ven.equipe_venda_usuario VALUES ('R1', upper(session_user))",
         "CODIGO_EQUIPE_VENDA", QStringLiteral("R1"), &T::dbEquipeVendaExit, nullptr, "ID_EQUIPE_VENDA", "9881"},
        {"a team not the user's", "INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('R1', 'Retorno 1', 9881)",
         "CODIGO_EQUIPE_VENDA", QStringLiteral("R1"), &T::dbEquipeVendaExit, nullptr, "ID_EQUIPE_VENDA", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("BEGIN");
        if (*c.dados) executaSql(c.dados);
        abre();
        // Setting the field from code does not leave the control, so the exit has to be called
        // explicitly below.
        campo(c.coluna).SetValue(c.valor);
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        bool recusado = false;
        // The handlers are called without a sender, so a handler listed in the table must not
        // depend on it.
        try {
            (t->*c.saida)(nullptr);
        } catch (const rtl::EAbort&) {
            recusado = true;
        }
        // Works in both directions: a missing refusal fails, and so does an unexpected one.
        EXPECT_EQ(recusado, c.mensagem != nullptr);
        if (c.preenchida) EXPECT_EQ(campo(c.preenchida).AsString().toStdString(), c.esperado);
        t->Free();
        t = nullptr;
        if (wiz->Q_Pedido->Editing()) wiz->Q_Pedido->Cancel();
        wiz->Q_Pedido->CancelUpdates();
        // Several cases insert the same team R1 with key 9881, so each must be undone before the
        // next runs.
        executaSql("ROLLBACK");
    }
    // The company exit names the company; a region not the user's is emptied without a message.
    abre();
    EXPECT_FALSE(t->Label_Empresa->Caption().isEmpty());
    // Outside the loop nothing is rolled back, so the restriction holds for the rest of the test.
    // Region 1 counts as not the user's until the row in regiao_usuario is added.
    executaSql("UPDATE velmo_rh.funcionario SET visualizar_pedidos = 0 WHERE codigo_funcionario = 9881");
    abre();
    campo("SEQUENCIAL_REGIAO_VENDA").SetValue(1);
    // No dialog is scripted: the exit clears the field and aborts without saying anything.
    EXPECT_THROW(t->DBEdit7Exit(t->DBEdit7), rtl::EAbort);
    EXPECT_TRUE(campo("SEQUENCIAL_REGIAO_VENDA").IsNull());
    // The region is also renamed, so that "Oeste" below can only have been read after this change.
    // The screen stays open, which shows that the exit checks the permission at the moment it
    // runs.
    executaSql("INSERT INTO velmo_fin.regiao_usuario VALUES (1, upper(session_user));"
               "UPDATE velmo_fin.regiao_venda SET nome = 'Oeste' WHERE sequencial_regiao_venda = 1");
    // Typed again because the refused exit emptied it.
    campo("SEQUENCIAL_REGIAO_VENDA").SetValue(1);
    t->DBEdit7Exit(t->DBEdit7);
    EXPECT_EQ(campo("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 1);
    EXPECT_EQ(campo("REGIAO_VENDA").AsString(), "Oeste");
}

// Two categories belong to the agent, so the list has a real choice, and picking the second shows
// that the selection replaces the default.
TEST_F(DevolucaoDigitacaoPedido, F3InTheCategoryOffersTheListAndChecksTheChoice) {
    executaSql("INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (9882, 'Outra venda');"
               "INSERT INTO velmo_ven.categoria_pedido_representante VALUES (9882, 9881, 0)");
    auto& d = abre();
    campo("SEQUENCIAL_CATEGORIA_PEDIDO").Clear();
    QStringList listadas;
    // Registered before the key press, because the list is modal and the handler must act while it
    // is open. The references it captures stay valid, as the key call below returns before the
    // test ends.
    script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listadas << p.Query->Fields(0).AsString();
        // The loop has run past the end, so the cursor is put on the last row, 9882. OK takes the
        // row under the cursor.
        p.Query->Last();
        p.B_OK->Click();
    });
    // A variable and not a constant, since a VCL-style key handler takes the key by reference and
    // may change it.
    int f3 = Qt::Key_F3;
    d.DBEdit3->OnKeyDown(d.DBEdit3, f3, Qt::NoModifier);
    // The default first.
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("9881"), QStringLiteral("9882")}));
    // Both the key and the description come from the row chosen in the list, without leaving the
    // field.
    EXPECT_EQ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 9882);
    EXPECT_EQ(campo("DESCRICAO_CATEGORIA").AsString(), "Outra venda");
}

TEST_F(DevolucaoDigitacaoPedido, TheReturnButtonShowsTheReturnDetailOfThisOrder) {
    // The detail screen has to be registered before the button is clicked, or it could not be
    // opened from here.
    invoicing::RegistraAprovacaoTituloPagarDetalhe();
    // Set before the screen opens. The title alone does not show the button, as the first check
    // proves.
    tela.sequencial_titulo_receber = 9470;
    auto& d = abre();
    EXPECT_FALSE(d.b_devolucao->isVisible());
    d.Historico_Pedido = true;
    // The flag was set after opening, so the show handler is run again by hand to have the
    // button's visibility worked out anew.
    d.FormShow(&d);
    EXPECT_TRUE(d.b_devolucao->isVisible());
    EXPECT_TRUE(d.b_devolucao->isEnabled());
    // Read before the click, so that the detail can be compared with this very order.
    const qint64 pedido = campo("SEQUENCIAL_PEDIDO").AsInteger();
    // The checks inside the handler count only if it runs. This flag makes the test fail if the
    // detail never opened.
    bool visto = false;
    script.ExpectModal("F_AprovacaoTituloPagarDetalhe", [&](Form& f) {
        auto& r = static_cast<invoicing::TF_AprovacaoTituloPagarDetalhe&>(f);
        visto = true;
        EXPECT_EQ(r.titulo_historico, 1);
        // The detail must receive this order's number, not just the title's.
        EXPECT_EQ(r.sequencial_pedido.toLongLong(), pedido);
        EXPECT_EQ(r.DBEdit_Titulo->text(), "9470-1");
        EXPECT_FALSE(r.b_imprime->isEnabled());
        // Closes the modal detail. Without it the click below would not return.
        r.B_Sair->Click();
    });
    d.b_devolucao->Click();
    EXPECT_TRUE(visto);
    // The global pointer must be empty again once the detail has closed, so that nothing goes on
    // using a closed form.
    EXPECT_FALSE(invoicing::F_AprovacaoTituloPagarDetalhe.Assigned());
}
