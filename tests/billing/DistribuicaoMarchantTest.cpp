// The butcher distribution by quantity on load 5 (order 110 of agent 2, products 1004, 1005 and
// 1006): what remains to distribute, the agent's customers, the items and their caps, leaving,
// and two sessions distributing the same order.
#include <chrono>
#include <thread>

#include "DistribuicaoMarchantTeste.h"
#include "billing/U_DistribuicaoMarchant.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Telas.h"

using namespace platform::ui;
using billing::TF_DistribuicaoMarchant;
using billing::TF_DistribuicaoMarchantDetalhe;

namespace {

using billingtest::distribuicao;

// Fixture of the screen by quantity. Its item dialog has no weight, and besides filling it the
// helper can also take the way out after a refused save, which several cases below need.
class DistribuicaoMarchant : public billingtest::DistribuicaoMarchantTeste<TF_DistribuicaoMarchant> {
protected:
    DistribuicaoMarchant()
        : DistribuicaoMarchantTeste(velmo::telas::kDistribuicaoMarchant, demo::RomaneioMarchant, demo::PedidoMarchant) {}
    // The item dialog as the user fills it: product code, quantity (empty: each kept), "&Grava".
    // A refused save leaves through "&Sair" without saving.
    void preencheItem(Form& t, const QString& codigo, const QString& qtde, bool recusado = false) {
        auto& d = static_cast<TF_DistribuicaoMarchantDetalhe&>(t);
        // An empty code leaves the row's product alone, which is how a modification changes only
        // the quantity; an empty quantity likewise changes only the product.
        if (!codigo.isEmpty()) {
            d.SetActiveControl(d.DBEdit1);
            d.DBEdit1->TypeText(codigo);
        }
        if (!qtde.isEmpty()) {
            d.SetActiveControl(d.DBEdit2);
            d.DBEdit2->TypeText(qtde);
        }
        // Messages raised by the save must already be in the script, put there by the caller
        // before this helper runs.
        d.B_Grava->Press();
        if (recusado) {
            // After a refused save the dialog stays open with its edits pending, so leaving asks
            // whether to save them. Answering No drops the item.
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
        }
    }
};

// In the composition case 1006 is replaced by its children, its 169,75 multiplied by each factor:
// x 2 = 339,500 of 1001 and x 0.5 = 84,875 of 1002. In the third case 1004 is fully distributed
// and drops out of the list, while 1005 stays with 496,5 - 500 = -3,500. Adding is disabled only
// in the case where no row is left.
TEST_F(DistribuicaoMarchant, ADistribuirShowsWhatRemainsWithCompositionsAsTheirChildren) {
    const struct {
        const char* caso;
        std::string prepara;
        QStringList restante;
        bool adiciona;
    } casos[] = {
        {"o pedido inteiro", "", {"1004:443,250", "1005:496,500", "1006:169,750"}, true},
        {"composto como os filhos", "INSERT INTO velmo_ven.composicao VALUES (1, 6, 1, 2), (2, 6, 2, 0.5)",
         {"1001:339,500", "1002:84,875", "1004:443,250", "1005:496,500"}, true},
        {"distribuído some, excedido fica negativo", distribuicao(9001, 3, {{1004, "443.25"}, {1005, "500"}}),
         {"1005:-3,500", "1006:169,750"}, true},
        {"tudo distribuído", distribuicao(9001, 3, {{1004, "443.25"}, {1005, "496.5"}, {1006, "169.75"}}), {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        if (!c.prepara.empty()) executaSql(c.prepara);
        TF_DistribuicaoMarchant& f = abre();
        EXPECT_EQ(f.windowTitle(), "Distribuição");
        EXPECT_EQ(f.Label_NumeroPedido->text(), "20110");
        EXPECT_EQ(f.Label_CondicaoPedido->text(), "028 - 28 Dias");
        EXPECT_EQ(f.Label_NomeAgente->text(), "2 - José Carlos Marchi Comércio de Carnes Ltda");
        EXPECT_EQ(f.DBGrid1->ViewRowCount(), 0) << "listed only once a customer is given";
        ASSERT_TRUE(cliente("2"));
        EXPECT_EQ(f.Label_Cliente->text(), "Boi Nobre");
        EXPECT_EQ(linhas(*f.DBGrid1), c.restante);
        EXPECT_EQ(f.b_adiciona->isEnabled(), c.adiciona);
        // Only the whole order has three rows; the other cases show four, two and none, so the
        // picture is saved once.
        if (c.restante.size() == 3) layout::SavePicture(f, "distribuicao_marchant.png");
    }
}

// The latest record decides, by date and then by the higher id. With two records of the same day,
// 11 L and 12 B block customer 2, while 11 B and 12 L leave it free, so an earlier B alone does
// not block.
TEST_F(DistribuicaoMarchant, OnlyTheAgentsCustomersNotBlockedByTheirLatestRecordAreTaken) {
    // Taken from the database's own clock and cut to the day, so that both inserted records have
    // exactly the same date and only the id can decide between them.
    const char* hoje = "CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))";
    const struct {
        const char* caso;
        const char* codigo;
        std::string prepara;
        bool aceito;
        const char* nome;
    } casos[] = {
        {"cliente de outro agente", "5", "", false, ""},
        {"último registro B", "9", "", false, ""},
        {"bloqueado e liberado depois", "3", "", true, "Irmãos Ferreira"},
        {"mesma data, maior id B", "2",
         std::string("INSERT INTO velmo_fin.historico_bloqueio_cliente VALUES (11, 2, ") + hoje + ", 'L'), (12, 2, " + hoje + ", 'B')",
         false, ""},
        {"mesma data, maior id de outro tipo", "2",
         std::string("INSERT INTO velmo_fin.historico_bloqueio_cliente VALUES (11, 2, ") + hoje + ", 'B'), (12, 2, " + hoje + ", 'L')",
         true, "Boi Nobre"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        if (!c.prepara.empty()) executaSql(c.prepara);
        TF_DistribuicaoMarchant& f = abre();
        // Unlike the weight screen, this one gives a single text for both reasons, and it is
        // scripted first because cliente() raises it.
        if (!c.aceito) script.Expect("MessageDlg", "Cliente bloqueado ou não pertence a este Agente!", int(mrOk));
        EXPECT_EQ(cliente(c.codigo), c.aceito);
        EXPECT_TRUE(script.Done());
        // On a refusal nome is empty, so no customer's name may be left on the screen.
        EXPECT_EQ(f.Label_Cliente->text(), QString::fromUtf8(c.nome));
        EXPECT_EQ(f.ActiveControl() == f.Edit_Cliente, !c.aceito);
    }
}

TEST_F(DistribuicaoMarchant, ACustomersDistributionIsReopenedWithItsConditionAndItems) {
    // The last argument is the sequence of the payment condition: 3 is shown as 2835, not the
    // order's 028, so the condition must come from the saved header.
    executaSql(distribuicao(9001, 2, {{1004, "10"}}, 3));
    TF_DistribuicaoMarchant& f = abre();
    ASSERT_TRUE(cliente("2"));
    EXPECT_EQ(f.Edit_Distribuicao->text(), "9001");
    EXPECT_EQ(f.Edit_Condicao->text(), "2835");
    EXPECT_EQ(f.Label_Condicao->text(), "28/35 Dias");
    EXPECT_EQ(linhas(*f.DBGrid2), QStringList{"1004:10,000"});
    EXPECT_TRUE(f.b_desfaz->isEnabled());
    // The customer's own items count as distributed too: 443,25 - 10 = 433,250.
    EXPECT_EQ(linhas(*f.DBGrid1).first(), "1004:433,250");

    script.ExpectModal("F_DistribuicaoMarchantDetalhe", [&](Form& t) { preencheItem(t, "1005", "5"); });
    f.b_adiciona->Press();
    EXPECT_TRUE(script.Done());
    // The item goes under the header that was reopened; a second header for customer 2 would make
    // this 2.
    EXPECT_EQ(valorSql("SELECT COUNT(*) FROM velmo_ven.distribuicao_marchant WHERE codigo_cliente = 2"), "1");
    // The table is read with a decimal point and the grid with a comma, so the same quantities are
    // written in two ways.
    EXPECT_EQ(itens(2), "1004:10.000,1005:5.000");
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"1004:10,000", "1005:5,000"}));
}

// Too large a quantity is not refused: 500 is lowered to the 443,25 available and saved after the
// message. Zero and negative quantities are refused, and nothing is saved for them.
TEST_F(DistribuicaoMarchant, ANewCustomersFirstItemCreatesTheDistributionAndQuantitiesAreCapped) {
    const struct {
        const char* caso;
        const char* qtde;
        std::vector<const char*> mensagens;
        bool recusado;
        std::string salvo;
    } casos[] = {
        {"dentro do disponível", "400", {}, false, "1004:400.000"},
        {"acima do disponível", "500", {"Quantidade Informada maior que disponível ! Qtde a ser inserida: 443,25"}, false,
         "1004:443.250"},
        {"zero", "0", {"Quantidade Informada deve ser maior que zero!"}, true, "-"},
        {"negativo", "-1", {"Quantidade Informada deve ser maior que zero!"}, true, "-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        TF_DistribuicaoMarchant& f = abre();
        ASSERT_TRUE(cliente("2"));
        // The condition must be filled in before adding, because the first add writes the header
        // and a header without a valid condition is refused.
        condicao("028");
        EXPECT_EQ(f.Label_Condicao->text(), "28 Dias");
        script.ExpectModal("F_DistribuicaoMarchantDetalhe", [&](Form& t) {
            // Scripted before the dialog is filled, since the save inside preencheItem raises
            // these messages.
            for (const char* m : c.mensagens) script.Expect("MessageDlg", m, int(mrOk));
            preencheItem(t, "1004", c.qtde, c.recusado);
            // Nothing saved under the new header: the screen says so.
            if (c.recusado) script.Expect("MessageDlg", "não possue itens. Verifique.", int(mrOk));
        });
        f.b_adiciona->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(itens(2), c.salvo);
        // One header is expected in the refused cases as well: it is written apart from its item
        // and stays when the item is given up. Sequence 2 is the typed 028.
        EXPECT_EQ(valorSql("SELECT COUNT(*) FROM velmo_ven.distribuicao_marchant WHERE codigo_cliente = 2 "
                           "AND sequencial_condicao_pagamento = 2"),
                  "1");
    }
}

// Customer 2 already holds 400 of 1004, so 43,25 are free. Changing that row gives its 400 back
// first, which allows up to 443,25: 440 passes and 450 is lowered. When the product changes to
// 1006 the 400 are not given back, so the kept quantity of 400 is lowered to 169,75 and not
// compared with 569,75.
TEST_F(DistribuicaoMarchant, ModifyingCountsTheReplacedQuantityBackUnlessTheProductChanges) {
    const struct {
        const char* caso;
        const char* produto;  // empty: kept
        const char* qtde;
        const char* mensagem;
        std::string salvo;
    } casos[] = {
        {"mesmo produto, até o disponível mais o atual", "", "440", nullptr, "1004:440.000"},
        {"mesmo produto, acima", "", "450", "Qtde a ser inserida: 443,25", "1004:443.250"},
        {"outro produto não conta o atual", "1006", "", "Qtde a ser inserida: 169,75", "1006:169.750"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        executaSql(distribuicao(9001, 2, {{1004, "400"}}));
        TF_DistribuicaoMarchant& f = abre();
        ASSERT_TRUE(cliente("2"));
        script.ExpectModal("F_DistribuicaoMarchantDetalhe", [&](Form& t) {
            auto& d = static_cast<TF_DistribuicaoMarchantDetalhe&>(t);
            EXPECT_EQ(d.ActiveControl(), d.DBEdit2) << "a modified item opens on its quantity";
            // A null message means that the save must pass without a dialog.
            if (c.mensagem) script.Expect("MessageDlg", c.mensagem, int(mrOk));
            preencheItem(t, c.produto, c.qtde);
        });
        f.b_modifica->Press();
        EXPECT_TRUE(script.Done());
        // One entry is expected, so a changed product replaces 1004 in the row instead of adding a
        // second item.
        EXPECT_EQ(itens(2), c.salvo);
    }
}

// Deleting the last item leaves the header in place, with only a warning. The header goes when the
// screen is left, and answering No keeps both the screen and the empty header.
TEST_F(DistribuicaoMarchant, DeletingTheLastItemWarnsAndLeavingDeletesTheEmptyDistribution) {
    const struct {
        const char* caso;
        int resposta;  // to "Não foram distribuídos todos os itens deste Pedido. Deseja sair? "
        bool fechou;
        const char* cabecalhos;
    } casos[] = {
        {"sai mesmo assim", mrYes, true, "0"},
        {"fica na tela", mrNo, false, "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        executaSql(distribuicao(9001, 2, {{1004, "10"}}));
        TF_DistribuicaoMarchant& f = abre();
        ASSERT_TRUE(cliente("2"));
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        script.Expect("MessageDlg", "A distribuição de código 9001 não possue itens. Verifique.", int(mrOk));
        f.b_exclui->Press();
        EXPECT_TRUE(script.Done());
        // "-" is what itens gives for a customer without items; the header is counted separately
        // below.
        EXPECT_EQ(itens(2), "-");
        EXPECT_EQ(f.DBGrid2->ViewRowCount(), 0);

        script.Expect("MessageDlg", "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", c.resposta);
        // The notice about removing empty distributions comes only after the user has agreed to
        // leave, so it must not be scripted for the No case.
        if (c.fechou)
            script.Expect("MessageDlg", "Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.", int(mrOk));
        f.B_Sair->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(f.isVisible(), !c.fechou);
        EXPECT_EQ(valorSql("SELECT COUNT(*) FROM velmo_ven.distribuicao_marchant WHERE sequencial_pedido = 110"), c.cabecalhos);
    }
}

// Code 0 passes when the field is left, while 999 is refused there already. Both are refused again
// on adding, before the header is written and without opening the item dialog.
TEST_F(DistribuicaoMarchant, AHeaderWithoutAnExistingConditionIsRefusedBeforeAnythingIsWritten) {
    const char* codigos[] = {"0", "999"};
    for (const char* codigo : codigos) {
        SCOPED_TRACE(codigo);
        novoCaso();
        TF_DistribuicaoMarchant& f = abre();
        ASSERT_TRUE(cliente("2"));
        // The message for 999 comes from inside condicao(), so it has to be in the script before
        // that call.
        if (QString(codigo) != "0")
            script.Expect("MessageDlg", "Condição de Pagamento inexistente ou não permitida para este cliente ! ", int(mrOk));
        condicao(codigo);
        script.Expect("MessageDlg", "Condição de Pagamento inexistente ou não permitida para este cliente ! ", int(mrOk));
        f.b_adiciona->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(valorSql("SELECT COUNT(*) FROM velmo_ven.distribuicao_marchant"), "0");
    }
}

TEST_F(DistribuicaoMarchant, F9RefreshesAndEnterInTheDistributionFieldLoadsItAndAdds) {
    executaSql(distribuicao(9001, 2, {{1004, "10"}}, 3));
    TF_DistribuicaoMarchant& f = abre();
    script.Expect("MessageDlg", "Por favor Informe um cliente!", int(mrOk));
    f.PressKey(Qt::Key_F9);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(f.ActiveControl(), f.Edit_Cliente);

    ASSERT_TRUE(cliente("3"));
    // Customer 3 has no distribution yet, which the field shows as 0.
    EXPECT_EQ(f.Edit_Distribuicao->text(), "0");
    // Inserted behind the screen's back. F9 reloads by the number in the distribution field and
    // does not look for the customer's distribution again, so 9002 stays unseen.
    executaSql(distribuicao(9002, 3, {{1005, "7"}}));
    f.PressKey(Qt::Key_F9);
    EXPECT_EQ(f.DBGrid2->ViewRowCount(), 0) << "the distribution field still says 0";

    // Enter in the distribution field: the typed distribution is loaded, then "&Adiciona".
    f.SetActiveControl(f.Edit_Distribuicao);
    f.Edit_Distribuicao->TypeText("9001");
    QString clienteNaTela;
    script.ExpectModal("F_DistribuicaoMarchantDetalhe", [&](Form& t) {
        // Noted while the item dialog is open, to prove that 9001 was loaded, with the customer
        // changing from 3 to 2, before the add started.
        clienteNaTela = f.Edit_Cliente->text();
        preencheItem(t, "1006", "1");
    });
    f.PressKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(clienteNaTela, "2");
    EXPECT_EQ(f.Edit_Condicao->text(), "2835");
    EXPECT_EQ(linhas(*f.DBGrid2), (QStringList{"1004:10,000", "1006:1,000"}));
    // The item was added to distribution 9001 of customer 2, not to customer 3, who was on the
    // screen before.
    EXPECT_EQ(itens(2), "1004:10.000,1006:1.000");
}

// After a Yes the header and both of its items are gone and there is nothing left to undo, so the
// button is disabled. After a No everything stays as it was.
TEST_F(DistribuicaoMarchant, UndoDeletesTheDistributionWithItsItemsOnlyWhenConfirmed) {
    const struct {
        const char* caso;
        int resposta;
        const char* restam;  // headers and items of the order left
        int linhas;          // items shown afterwards
    } casos[] = {{"sim", mrYes, "0/0", 0}, {"não", mrNo, "1/2", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        executaSql(distribuicao(9001, 2, {{1004, "10"}, {1005, "3"}}));
        TF_DistribuicaoMarchant& f = abre();
        ASSERT_TRUE(cliente("2"));
        ASSERT_TRUE(f.b_desfaz->isEnabled());
        script.Expect("MessageDlg", "Deseja desfazer a Distribuição 9001 ?", c.resposta);
        f.b_desfaz->Press();
        EXPECT_TRUE(script.Done());
        // Headers and items are counted over the whole tables, so items left without their header
        // would show as 0/2.
        EXPECT_EQ(valorSql("SELECT (SELECT COUNT(*) FROM velmo_ven.distribuicao_marchant) || '/' || "
                           "(SELECT COUNT(*) FROM velmo_ven.distribuicao_marchant_item)"),
                  c.restam);
        EXPECT_EQ(f.DBGrid2->ViewRowCount(), c.linhas);
        EXPECT_EQ(f.b_desfaz->isEnabled(), c.linhas > 0);
    }
}

// Two sessions: the other one saves the same product of the order while this screen's item
// save is under way; the order never ends up over-distributed.
TEST_F(DistribuicaoMarchant, TwoSessionsSavingOneProductBeyondTheRemainderOneIsRefused) {
    outra = PQconnectdb(destino.c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK) << PQerrorMessage(outra);
    abre();
    ASSERT_TRUE(cliente("2"));
    condicao("028");

    std::thread outraSessao;
    script.ExpectModal("F_DistribuicaoMarchantDetalhe", [&](Form& t) {
        auto& d = static_cast<TF_DistribuicaoMarchantDetalhe&>(t);
        d.SetActiveControl(d.DBEdit1);
        d.DBEdit1->TypeText("1004");
        d.SetActiveControl(d.DBEdit2);
        d.DBEdit2->TypeText("400");
        // The focus leaves the quantity with no message scripted: 400 is still within 443,25 at
        // this point, so the refusal can come only from the save.
        d.SetActiveControl(d.DBEdit1);  // 400 of 443,25 was free when typed
        // The other user saves 100 of the same product in its own transaction, holding the
        // order until it commits a moment later, while this save waits for the order.
        exec(outra, "BEGIN");
        exec(outra, "SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 110 FOR UPDATE");
        exec(outra, distribuicao(9001, 3, {{1004, "100"}}));
        // Press keeps this thread waiting for the order's lock, so another one has to commit. The
        // delay gives the save time to reach the lock first.
        outraSessao = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            exec(outra, "COMMIT");
        });
        // 443,25 - 100 = 343,25, a figure the save can know only by reading the remainder after
        // the other session has committed.
        script.Expect("MessageDlg", "Quantidade Informada maior que disponível ! Qtde a ser inserida: 343,25", int(mrOk));
        d.B_Grava->Press();
        // Joined before the lambda goes on: the connection is then free again, and the thread is
        // not destroyed while joinable.
        outraSessao.join();
        EXPECT_DOUBLE_EQ(tela->Q_ItemDistribuicao->FieldByName("QUANTIDADE").AsFloat(), 343.25)
            << "the row keeps the quantity still free";
        // The lowered quantity was not saved, so the row still counts as changed; No leaves the
        // product to the other session.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
        script.Expect("MessageDlg", "não possue itens. Verifique.", int(mrOk));
    });
    tela->b_adiciona->Press();
    EXPECT_TRUE(script.Done());
    // Only the other session's 100 count, so nothing of the 400 or the 343,25 was written.
    EXPECT_EQ(distribuidoNaOutra(), "100.000");
}

// Through the billing screen: "Dis&tribuir" opens this screen on the current load, two customers
// get goods, and the billing run makes one note per distribution.
TEST_F(DistribuicaoMarchant, ALoadDistributedHereBillsOneNotePerDistribution) {
    // The screen is registered with the billing side first, so that the distribute button has
    // something to open.
    billing::RegistraDistribuicaoMarchant();
    velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& fat = *billing::F_Faturamento;
    for (auto* c : {fat.cbPendentes, fat.cbAptosFaturar}) c->SetChecked(true);
    // Pending (no plate yet): the butcher load shows "Dis&tribuir".
    ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioMarchant));
    fat.AtualizaBotoesRomaneio();
    EXPECT_TRUE(fat.b_distribuir->isVisible());

    const struct {
        const char* cliente;
        const char* condicao;
        const char* produto;
        const char* qtde;
    } distribuicoes[] = {{"2", "028", "1004", "100"}, {"3", "001", "1005", "50"}};
    script.ExpectModal("F_DistribuicaoMarchant", [&](Form& t) {
        // The form was opened by the billing screen and not by abre(), so tela is set here for the
        // helpers.
        tela = &static_cast<TF_DistribuicaoMarchant&>(t);
        for (const auto& d : distribuicoes) {
            SCOPED_TRACE(d.cliente);
            ASSERT_TRUE(cliente(d.cliente));
            condicao(d.condicao);
            // A modal inside a modal: the item dialog is scripted within the distribution screen's
            // own handler, just before the add that opens it. Both lambdas run while their
            // captured variables still exist.
            script.ExpectModal("F_DistribuicaoMarchantDetalhe", [&](Form& item) { preencheItem(item, d.produto, d.qtde); });
            tela->b_adiciona->Press();
        }
        // Only 100 of 1004 and 50 of 1005 were given out, so much of the order remains and leaving
        // asks first.
        script.Expect("MessageDlg", "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", int(mrYes));
        tela->B_Sair->Press();
    });
    fat.b_distribuir->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(tela) << "freed once closed";

    // The load was pending for lack of a plate. It gets its transport data straight in the table,
    // so the list has to be run again to pick up the change.
    executaSql("UPDATE velmo_ven.romaneio SET placa_veiculo = 'AXB3F21', uf_placa = 'PR', numero_lacre = '004530', "
               "sequencial_transportadora = 1 WHERE sequencial_romaneio = 5");
    fat.b_executaClick(nullptr);
    auto& lista = *fat.Q_Romaneio;
    // Found again after the list has been run anew, since its former current row cannot be relied
    // on. The type checked next must be A before the load is billed.
    ASSERT_TRUE(lista.Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioMarchant));
    ASSERT_EQ(lista.FieldByName("TIPO_ROMANEIO").AsString(), "A");
    lista.Edit();
    // Marks the load as selected for the billing run; the Post is needed for the mark to reach the
    // row.
    lista.FieldByName("SELECAO_EDOC").SetAsInteger(1);
    lista.Post();
    fat.AdrockDateTimeEdit3->SetDate(QDate(2030, 1, 2));
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
    fat.b_faturar->Press();
    EXPECT_TRUE(script.Done());
    // The customer and distribution pairs reached through the notes must equal the pairs saved for
    // the order. A distribution without a note, or one linked to another customer's note, would
    // make the two lists differ.
    EXPECT_EQ(valorSql("SELECT string_agg(n.codigo_cliente || ':' || d.id_distribuicao_marchant, ',' ORDER BY n.codigo_cliente) "
                       "FROM velmo_mat.nota_saida n JOIN velmo_ven.distribuicao_marchant d "
                       "ON d.sequencial_nota_saida = n.sequencial_nota_saida WHERE n.sequencial_romaneio = 5"),
              valorSql("SELECT string_agg(codigo_cliente || ':' || id_distribuicao_marchant, ',' ORDER BY codigo_cliente) "
                       "FROM velmo_ven.distribuicao_marchant WHERE sequencial_pedido = 110"));
    // The comparison above would not notice a note without a distribution, which the join drops,
    // nor two empty lists. Counting the load's notes covers both.
    EXPECT_EQ(valorSql("SELECT COUNT(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 5"), "2");
}

}  // namespace
