// The butcher distribution by weight on load 15 (order 124 of Marchi Carnes, company 3): pieces
// of 1004 (12, boxes of 121,2 kg), 1005 (8, 82,4 kg) and 2001 (4, boxes of 60 kg). What
// remains by weight, the proposed weights, the collection species, the customers through the
// agents of the order's customer, two sessions, and the billing screen opening it.
#include <chrono>
#include <thread>

#include "fixtures/Aba.h"
#include "DistribuicaoMarchantTeste.h"
#include "billing/U_DistribuicaoMarchantPeso.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"

using namespace platform::ui;
using billing::TF_DistribuicaoMarchantDetalhePeso;
using billing::TF_DistribuicaoMarchantPeso;
using billingtest::distribuicao;

namespace {

// A distribution of order 124.
std::string distribuicaoPeso(int id, int cliente, int codigo, const char* qtde, const char* peso) {
    // Builds a distribution with a single item. The 2 is the sequence of the payment condition
    // that the screen shows as 028, the order's own condition. Quantity and weight go in as SQL
    // text with a decimal point, while the dialogs take a decimal comma.
    return distribuicao(id, cliente, {{codigo, qtde}}, 2, peso, demo::PedidoMarchantPeso);
}

// Adds to the shared fixture what differs in the weight screen: an item dialog with a weight field
// and a wider remainder grid. The inherited helpers act on the screen held in tela, which abre()
// sets, or the test itself when the billing screen opens the form.
class DistribuicaoMarchantPeso : public billingtest::DistribuicaoMarchantTeste<TF_DistribuicaoMarchantPeso> {
protected:
    DistribuicaoMarchantPeso()
        : DistribuicaoMarchantTeste(velmo::telas::kDistribuicaoMarchantPeso, demo::RomaneioMarchantPeso, demo::PedidoMarchantPeso) {}
    // The item dialog as the user fills it: product, quantity, weight (empty: as proposed), "&Grava".
    void preencheItem(Form& t, const QString& codigo, const QString& qtde, const QString& peso = {}) {
        // The cast is unchecked, so this may run only inside a modal scripted as
        // F_DistribuicaoMarchantDetalhePeso.
        auto& d = static_cast<TF_DistribuicaoMarchantDetalhePeso&>(t);
        d.SetActiveControl(d.DBEdit1);
        d.DBEdit1->TypeText(codigo);
        d.SetActiveControl(d.DBEdit2);
        d.DBEdit2->TypeText(qtde);
        d.SetActiveControl(d.DBEdit5);
        // The focus passes through the weight field even when there is nothing to type, as a
        // user's would. An empty peso thus leaves the proposed weight in place, and the case then
        // checks the proposal itself.
        if (!peso.isEmpty()) d.DBEdit5->TypeText(peso);
        d.SetActiveControl(d.DBEdit3);
        d.B_Grava->Press();
    }
    static QStringList restante(Grid& g) {
        // The cells of a row are joined by colons in this order, so
        // 1004:12:121,20:1,02:10,10:10,10 reads as 12 pieces and 121,20 kg left, then the averages
        // of the product, of what was shipped and of what is left.
        return linhas(g, {"CODIGO_PRODUTO", "QUANTIDADE", "PESO_A_DISTRIBUIR", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO",
                          "PESO_MEDIO_DISTRIBUIR"});
    }
};

// Only the last average follows the remainder. With 2 pieces and 25,2 kg of 1004 given away, 10
// pieces and 96,00 kg are left, which makes 9,60, while the shipped average stays at 121,2 / 12 =
// 10,10. With 11,5 pieces and 115 kg given away, half a piece and 6,20 kg are left; the divisor is
// never below one, so the average is 6,20 and not 12,40.
TEST_F(DistribuicaoMarchantPeso, ADistribuirShowsTheWeightLeftAndTheThreeAverages) {
    const struct {
        const char* caso;
        std::string prepara;
        QStringList linhas;
    } casos[] = {
        {"o pedido inteiro", "",
         {"1004:12:121,20:1,02:10,10:10,10", "1005:8:82,40:1,02:10,30:10,30", "2001:4:60,00:1,00:15,00:15,00"}},
        {"parte distribuída", distribuicaoPeso(9001, 3, 1004, "2", "25.2"),
         {"1004:10:96,00:1,02:10,10:9,60", "1005:8:82,40:1,02:10,30:10,30", "2001:4:60,00:1,00:15,00:15,00"}},
        {"resto abaixo de um divide por um", distribuicaoPeso(9001, 3, 1004, "11.5", "115"),
         {"1004:0,5:6,20:1,02:10,10:6,20", "1005:8:82,40:1,02:10,30:10,30", "2001:4:60,00:1,00:15,00:15,00"}},
        {"tudo distribuído some", distribuicaoPeso(9001, 3, 1005, "8", "82.4"),
         {"1004:12:121,20:1,02:10,10:10,10", "2001:4:60,00:1,00:15,00:15,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Several cases insert distribution 9001 for the same order, so each needs a fresh start:
        // rows kept from the case before would lower the remainder expected here.
        novoCaso();
        if (!c.prepara.empty()) executaSql(c.prepara);
        TF_DistribuicaoMarchantPeso& f = abre();
        EXPECT_EQ(f.windowTitle(), "Distribuição");
        EXPECT_EQ(f.Label_NumeroPedido->text(), "20129");
        EXPECT_EQ(f.Label_CondicaoPedido->text(), "028 - 28 Dias");
        EXPECT_EQ(f.RadioGroup_Peso->ItemIndex(), TF_DistribuicaoMarchantPeso::ProdutoMedio);
        EXPECT_FALSE(f.Edit_Distribuicao->isVisible());
        EXPECT_EQ(f.DBGrid1->ViewRowCount(), 0) << "listed only once a customer is given";
        ASSERT_TRUE(cliente("2"));
        EXPECT_EQ(f.Label_Cliente->text(), "Açougue Boi Nobre Ltda");
        EXPECT_EQ(restante(*f.DBGrid1), c.linhas);
        // Only the case without prepared rows is pictured, as it shows the whole order.
        if (c.prepara.empty()) layout::SavePicture(f, "distribuicao_marchant_peso.png");
    }
}

// With 2 pieces (25,2 kg) already held by customer 3, three more pieces are proposed at 3 x 1,02 =
// 3,060, 3 x 10,10 = 30,300 or 3 x 9,60 = 28,800 kg. Half a piece by the remaining average gets
// the full 9,600, not 4,800. The first case has no earlier item, so the typed 33,3 stands although
// the shipped average would give 30,3.
TEST_F(DistribuicaoMarchantPeso, TheFirstItemKeepsItsWeightAndLaterOnesGetQuantityTimesTheChosenAverage) {
    const struct {
        const char* caso;
        bool anterior;  // another customer already holds 2 pieces (25,2 kg) of 1004
        int media;
        const char* qtde;
        const char* digitado;
        const char* salvo;
    } casos[] = {
        {"primeiro item do produto", false, TF_DistribuicaoMarchantPeso::Embarcado, "3", "33,3", "1004:3.000:33.300"},
        {"peso médio do produto", true, TF_DistribuicaoMarchantPeso::ProdutoMedio, "3", "", "1004:3.000:3.060"},
        {"peso médio embarcado", true, TF_DistribuicaoMarchantPeso::Embarcado, "3", "", "1004:3.000:30.300"},
        {"peso médio distribuído", true, TF_DistribuicaoMarchantPeso::Distribuido, "3", "", "1004:3.000:28.800"},
        {"distribuído com meia peça: uma média inteira", true, TF_DistribuicaoMarchantPeso::Distribuido, "0,5", "",
         "1004:0.500:9.600"},
        {"o proposto pode ser mudado", true, TF_DistribuicaoMarchantPeso::Embarcado, "3", "31", "1004:3.000:31.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        // The earlier distribution belongs to customer 3, so customer 2 still starts without a
        // header, yet the product no longer counts as a first item and a weight is proposed.
        if (c.anterior) executaSql(distribuicaoPeso(9001, 3, 1004, "2", "25.2"));
        TF_DistribuicaoMarchantPeso& f = abre();
        f.RadioGroup_Peso->Choose(c.media);
        ASSERT_TRUE(cliente("2"));
        condicao("028");
        // The lambda captures by reference and runs inside the Press below, while c and the script
        // are still alive. It has to be scripted first, because Press returns only after the
        // dialog has closed.
        script.ExpectModal("F_DistribuicaoMarchantDetalhePeso", [&](Form& t) { preencheItem(t, "1004", c.qtde, c.digitado); });
        f.b_adiciona->Press();
        EXPECT_TRUE(script.Done());
        // With true, itens adds the weight as a third part, read from the table with three
        // decimals and a point.
        EXPECT_EQ(itens(2, true), c.salvo);
        EXPECT_EQ(f.DBGrid2->ViewRowCount(), 1);
    }
}

// Averages whose products by half a piece end in 5 at the fourth place, which the binary product
// of a double puts just below: the proposal is stored as the database rounds it.
TEST_F(DistribuicaoMarchantPeso, TheProposedWeightIsRoundedAsTheDatabaseRounds) {
    // For 1.005 the exact product is 0.5025, which rounds to 0.503. As a double, 1.005 lies
    // slightly below that value, so plain binary rounding would store 0.502. The other two work
    // the same way: 1.3375 gives 1.338 and 0.5575 gives 0.558.
    const struct {
        const char* media;
        const char* salvo;
    } casos[] = {{"1.005", "1004:0.500:0.503"}, {"2.675", "1004:0.500:1.338"}, {"1.115", "1004:0.500:0.558"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.media);
        novoCaso();
        // Without an earlier item of 1004 the new one would be the first of its product, which
        // gets no proposed weight, and there would be nothing to round.
        executaSql(distribuicaoPeso(9001, 3, 1004, "2", "25.2"));
        // The product average comes from peso_bruto, so it is changed before the screen opens and
        // reads it.
        executaSql(std::string("UPDATE velmo_ven.produto SET peso_bruto = ") + c.media + " WHERE codigo_produto = 1004");
        TF_DistribuicaoMarchantPeso& f = abre();
        f.RadioGroup_Peso->Choose(TF_DistribuicaoMarchantPeso::ProdutoMedio);
        ASSERT_TRUE(cliente("2"));
        condicao("028");
        script.ExpectModal("F_DistribuicaoMarchantDetalhePeso", [&](Form& t) { preencheItem(t, "1004", "0,5"); });
        f.b_adiciona->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(itens(2, true), c.salvo);
    }
}

// An empty species is allowed and so is 2, which needs no account. Species 1 passes only when a
// current account is linked to it, and an unknown code is refused with a message of its own.
TEST_F(DistribuicaoMarchantPeso, ABankSlipSpeciesWithoutAnAccountIsRefusedWhenTheHeaderIsSaved) {
    const char* naoConfigurada =
        "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! Verifique! ";
    const struct {
        const char* caso;
        const char* especie;
        std::string prepara;
        const char* recusa;
        const char* salvo;  // the header's species, "-" none, "" no header
    } casos[] = {
        {"sem espécie", "", "", nullptr, "-"},
        {"duplicata", "2", "", nullptr, "2"},
        {"boleto sem conta", "1", "", naoConfigurada, ""},
        {"boleto com conta", "1",
         "INSERT INTO velmo_fin.conta_corrente VALUES (1, '12345', '6'); INSERT INTO velmo_fin.conta_corrente_especie VALUES (1, 1)",
         nullptr, "1"},
        {"espécie inexistente", "99", "", "Espécie de Cobrança não cadastrada! Verifique! ", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        if (!c.prepara.empty()) executaSql(c.prepara);
        TF_DistribuicaoMarchantPeso& f = abre();
        ASSERT_TRUE(cliente("2"));
        condicao("028");
        f.SetActiveControl(f.Edit_Especie);
        f.Edit_Especie->TypeText(c.especie);
        // Moving the focus away makes the species field handle the typed code, which fills the
        // label. No message is scripted until after this step, so the refusal is expected from the
        // add button and not from leaving the field.
        f.SetActiveControl(f.Edit_Cliente);
        if (QString(c.especie) == "2") EXPECT_EQ(f.Label_especie->text(), "Duplicata");
        // A refused header must not lead to the item dialog, so a case scripts either the message
        // or the modal, never both.
        if (c.recusa) script.Expect("MessageDlg", c.recusa, int(mrOk));
        else script.ExpectModal("F_DistribuicaoMarchantDetalhePeso", [&](Form& t) { preencheItem(t, "1005", "1"); });
        f.b_adiciona->Press();
        EXPECT_TRUE(script.Done());
        if (c.recusa) EXPECT_EQ(f.ActiveControl(), f.Edit_Especie);
        // The inner COALESCE turns a header without species into "-", and the outer one turns the
        // NULL that string_agg gives for no rows into an empty string. "Saved without species" and
        // "nothing saved" can thus be told apart, and a second header would show after a comma.
        EXPECT_EQ(valorSql("SELECT COALESCE(string_agg(COALESCE(CAST(id_especie_cobranca AS text), '-'), ','), '') "
                           "FROM velmo_ven.distribuicao_marchant"),
                  c.salvo);
    }
}

// The three refusals share one message, whatever their reason: another agent's customer, a blocked
// one, or code 0.
TEST_F(DistribuicaoMarchantPeso, CustomersComeThroughTheAgentsOfTheOrdersCustomer) {
    const struct {
        const char* caso;
        const char* codigo;
        const char* recusa;
    } casos[] = {
        {"cliente de outro agente", "5", "Cliente bloqueado!"},
        {"bloqueado", "9", "Cliente bloqueado!"},
        {"sem cliente", "0", "Cliente bloqueado!"},
        {"cliente do agente", "3", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        TF_DistribuicaoMarchantPeso& f = abre();
        // The message has to be scripted before the customer is entered, since cliente() itself
        // raises it and returns whether the code was accepted.
        if (c.recusa) script.Expect("MessageDlg", c.recusa, int(mrOk));
        EXPECT_EQ(cliente(c.codigo), c.recusa == nullptr);
        EXPECT_TRUE(script.Done());
        // Compares two conditions, so it also fails when the focus stays in the customer field
        // after an accepted code.
        EXPECT_EQ(f.ActiveControl() == f.Edit_Cliente, c.recusa != nullptr);
        EXPECT_FALSE(f.Edit_Distribuicao->isVisible());
    }
}

TEST_F(DistribuicaoMarchantPeso, TheCustomerSearchListsOnlyTheCustomersTheOrderMayGoTo) {
    TF_DistribuicaoMarchantPeso& f = abre();
    script.ExpectModal("F_PesquisaGlobal2", [&](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(d);
        QStringList codigos;
        for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) codigos << p.DBGrid1->ViewText(r, QStringLiteral("Código"));
        // The comparison is sensitive to order, and the list does not run by code: 4 comes before
        // 3.
        EXPECT_EQ(codigos, (QStringList{"2", "4", "3", "8"})) << "Açougue Pontal (9) is blocked";
        // A failed ASSERT here leaves only the lambda, not the test, so the dialog would stay
        // without its OK.
        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 3));
        p.B_OK->Press();
    });
    f.SetActiveControl(f.Edit_Cliente);
    f.PressKey(Qt::Key_F3);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(f.Edit_Cliente->text(), "3");
    EXPECT_EQ(f.Label_Cliente->text(), "Casa de Carnes Irmãos Ferreira Ltda");
    // Picking a customer in the search lists the remaining products just as typing the code does.
    EXPECT_EQ(f.DBGrid1->ViewRowCount(), 3);
}

TEST_F(DistribuicaoMarchantPeso, ACustomersDistributionShowsTheDistributionFieldWithItsConditionAndItems) {
    // Condition sequence 1 is the one the screen shows as 001, À Vista. It differs from the
    // order's 028, which proves that the condition is read from the distribution.
    executaSql(distribuicao(9001, 3, {{1004, "2"}}, 1, "25.2", demo::PedidoMarchantPeso));
    TF_DistribuicaoMarchantPeso& f = abre();
    ASSERT_TRUE(cliente("3"));
    EXPECT_TRUE(f.Edit_Distribuicao->isVisible());
    EXPECT_TRUE(f.b_distribuicao->isVisible());
    EXPECT_EQ(f.Edit_Distribuicao->text(), "9001");
    EXPECT_EQ(f.Edit_Condicao->text(), "001");
    EXPECT_EQ(f.Label_Condicao->text(), "À Vista");
    EXPECT_EQ(linhas(*f.DBGrid2, {"CODIGO_PRODUTO", "QUANTIDADE", "PESO_MARCHANT"}), QStringList{"1004:2,000:25,200"});
    EXPECT_TRUE(f.b_desfaz->isEnabled());

    // A new item goes under the same header.
    script.ExpectModal("F_DistribuicaoMarchantDetalhePeso", [&](Form& t) { preencheItem(t, "1005", "1", "10,5"); });
    f.b_adiciona->Press();
    EXPECT_TRUE(script.Done());
    // Still one header, so the add used 9001 instead of creating a second one for the same
    // customer.
    EXPECT_EQ(valorSql("SELECT COUNT(*) FROM velmo_ven.distribuicao_marchant"), "1");
    EXPECT_EQ(itens(3, true), "1004:2.000:25.200,1005:1.000:10.500");

    // Another customer without a distribution hides the field again.
    ASSERT_TRUE(cliente("2"));
    EXPECT_FALSE(f.Edit_Distribuicao->isVisible());
    EXPECT_EQ(f.DBGrid2->ViewRowCount(), 0);
}

TEST_F(DistribuicaoMarchantPeso, F9AsksForACustomerAndEnterInTheSpeciesAddsWhileTheDistributionIsHidden) {
    // No customer has been entered yet, so F9 has nothing to list; it asks for one and puts the
    // focus in that field.
    TF_DistribuicaoMarchantPeso& f = abre();
    script.Expect("MessageDlg", "Informe um Cliente !", int(mrOk));
    f.PressKey(Qt::Key_F9);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(f.ActiveControl(), f.Edit_Cliente);

    ASSERT_TRUE(cliente("2"));
    condicao("028");
    f.SetActiveControl(f.Edit_Especie);
    // Species 2 is saved without an account; species 1 would be refused here and the item dialog
    // would not open.
    f.Edit_Especie->TypeText("2");
    script.ExpectModal("F_DistribuicaoMarchantDetalhePeso", [&](Form& t) { preencheItem(t, "2001", "1", "15"); });
    // With the distribution field hidden, Enter in the species is the last step of the header and
    // acts as the add button.
    f.PressKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(itens(2, true), "2001:1.000:15.000");
    EXPECT_EQ(linhas(*f.DBGrid2, {"CODIGO_PRODUTO", "PESO_MARCHANT"}), QStringList{"2001:15,000"});
    EXPECT_FALSE(f.Edit_Distribuicao->isVisible()) << "shown once the customer is left again";
}

// Two sessions: the other one saves the same product while this screen's item save is under way.
TEST_F(DistribuicaoMarchantPeso, TwoSessionsSavingOneProductBeyondTheRemainderOneIsRefused) {
    outra = PQconnectdb(destino.c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK) << PQerrorMessage(outra);
    abre();
    ASSERT_TRUE(cliente("2"));
    condicao("028");

    // Declared outside the lambda, but started and joined in it: a std::thread destroyed while
    // still joinable ends the program.
    std::thread outraSessao;
    script.ExpectModal("F_DistribuicaoMarchantDetalhePeso", [&](Form& t) {
        auto& d = static_cast<TF_DistribuicaoMarchantDetalhePeso&>(t);
        d.SetActiveControl(d.DBEdit1);
        d.DBEdit1->TypeText("1004");
        d.SetActiveControl(d.DBEdit2);
        d.DBEdit2->TypeText("10");
        d.SetActiveControl(d.DBEdit5);  // 10 of 12 was free when typed
        exec(outra, "BEGIN");
        // The row lock on the order is what makes the save below wait. The 5 pieces inserted next
        // are uncommitted, so this screen cannot see them yet.
        exec(outra, "SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = 124 FOR UPDATE");
        exec(outra, distribuicaoPeso(9001, 3, 1004, "5", "50.5"));
        // The commit has to come from another thread, because Press blocks this one until the lock
        // is gone. Committing after Press would wait forever.
        outraSessao = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            exec(outra, "COMMIT");
        });
        // 12 - 5 = 7: the remainder must be read again once the lock is obtained, as the 10 typed
        // earlier still fitted.
        script.Expect("MessageDlg", "Quantidade Informada maior que disponível ! Qtde a ser inserida: 7", int(mrOk));
        d.B_Grava->Press();
        // The join also ends the other thread's use of the connection, which two threads may not
        // use at the same time.
        outraSessao.join();
        EXPECT_DOUBLE_EQ(tela->Q_ItemDistribuicao->FieldByName("QUANTIDADE").AsFloat(), 7);
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
        // This message comes from the screen behind, after the dialog has closed and before the
        // outer Press returns, so it is scripted in here.
        script.Expect("MessageDlg", "não possue itens. Verifique.", int(mrOk));
    });
    tela->b_adiciona->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(distribuidoNaOutra(), "5.000");
}

// Through the billing screen of company 3 ("M"): "Dis&tribuir" opens this screen on the load.
TEST_F(DistribuicaoMarchantPeso, TheBillingScreenOfACompanyByWeightOpensThisScreen) {
    billing::RegistraDistribuicaoMarchantPeso();
    // The company is set before the billing screen opens, since the screen selects the current
    // company on opening.
    db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", demo::EmpresaExpedicaoSimplificada}});
    velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& fat = *billing::F_Faturamento;
    ASSERT_EQ(fat.CodigoSelecionado(), demo::EmpresaExpedicaoSimplificada);
    // The company opens on its expedition tab; its loads are on the billing tab.
    for (auto* c : {fat.cbPendentes, fat.cbAptosFaturar}) c->SetChecked(true);
    ASSERT_TRUE(testes::clicaAba(fat.tbsFaturamento));
    ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioMarchantPeso));
    // The buttons depend on the current load, so they are brought up to date after Locate has
    // moved to it.
    fat.AtualizaBotoesRomaneio();
    ASSERT_TRUE(fat.b_distribuir->isVisible());

    QStringList mostrado;
    script.ExpectModal("F_DistribuicaoMarchantPeso", [&](Form& t) {
        // The billing screen created this form, so abre() was not called; cliente() needs tela to
        // point to it.
        tela = &static_cast<TF_DistribuicaoMarchantPeso&>(t);
        EXPECT_EQ(tela->Label_NumeroPedido->text(), "20129");
        ASSERT_TRUE(cliente("2"));
        // Copied while the form is open, because its grid no longer exists when the list is
        // compared.
        mostrado = linhas(*tela->DBGrid1);
        script.Expect("MessageDlg", "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", int(mrYes));
        tela->B_Sair->Press();
    });
    fat.b_distribuir->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(mostrado, (QStringList{"1004:12", "1005:8", "2001:4"}));
    // Nothing in the test clears tela, so it can only be null because the pointer follows the
    // form's destruction.
    EXPECT_FALSE(tela) << "freed once closed";
}

}  // namespace
