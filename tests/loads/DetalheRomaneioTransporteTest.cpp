// The transport data of the load detail on a clone of the demo data (the vouchers and payments
// commit): toll vouchers, the CT-e order, the postal codes and the plate mask, and the freight
// payment with its components, instalments and checks.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <set>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Demo.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "loads/DetalheTeste.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Dialogos.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Transporte.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using loads::TF_Faturamento_Detalhe_Romaneio;
using loads::TF_Faturamento_Detalhe_RomaneioCompPagFrete;
using loads::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo;
using loads::TF_Faturamento_Detalhe_RomaneioPagamentoFrete;
using loads::TF_Faturamento_Detalhe_RomaneioValePedagio;
using rtl::Decimal;

namespace {

// These names are what the script compares with the modal form that comes up, so each one must
// match the name under which that screen is shown.
const char kTransporteTela[] = "F_Faturamento_Detalhe_Romaneio";
const char kTransporteVale[] = "F_Faturamento_Detalhe_RomaneioValePedagio";
const char kTransportePagamento[] = "F_Faturamento_Detalhe_RomaneioPagamentoFrete";

// Runs an exit as leaving the edit does: true when it ended normally.
bool transporteSai(QObject* edit, const std::function<void()>& saida) { return Application::Instance().Dispatch(edit, saida); }

// Shared bench for the transport tests. A test calls `abre` with a lambda, the lambda works the
// detail while its modal is running, and `sai` must be the lambda's last step, because the button
// press inside `abre` does not return until the detail has closed.
class TransporteTela : public billingtest::BibliotecaClonada {
protected:
    // The base fixture comes up first and goes down last; the screen registrations live between
    // the two.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        loads::RegistraDetalheRomaneio();
    }
    void TearDown() override {
        // The registry is reached through the class and not through this fixture, so the
        // registrations would outlive the test. Taking the names out again lets the next SetUp
        // register from a clean state.
        for (const char* n : {velmo::telas::kDetalheRomaneio, velmo::telas::kDetalheRomaneioFrete, velmo::telas::kControlePallet,
                              velmo::telas::kDetalheRomaneioRemessa, velmo::telas::kDetalheRomaneioValePedagio})
            ScreenRegistry::Unregister(n);
        BibliotecaClonada::TearDown();
    }
    // The closing action on the plant's ready load; `drive` works the detail while shown.
    void abre(const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& drive) {
        // The load has to be marked before the closing button is pressed, since the button takes
        // no argument and works on what is marked.
        loadstest::marcaRomaneio(demo::RomaneioApto);
        // The expectation is queued before the press because the modal runs inside it. The cast is
        // unchecked and relies on the expected name to pick the right form class.
        script.ExpectModal(kTransporteTela, [drive](Form& t) { drive(static_cast<TF_Faturamento_Detalhe_Romaneio&>(t)); });
        F_Faturamento->b_fechamento->Press();
        // Done fails the test when an expected dialog never came up, which also catches a lambda
        // that was never run.
        EXPECT_TRUE(script.Done());
        // After this the load dataset behind `rom()` is gone, so `rom()` may be used only inside
        // the `drive` lambda.
        F_Faturamento->Free();
    }
    // Reads the first column of the first row through the fixture's admin connection, not through
    // the screen's datasets, so it shows what has really been stored. No row, a NULL and a failed
    // query all give an empty string; comparing with a concrete value such as "1" keeps a failed
    // query from passing.
    std::string gravado(const std::string& sql) {
        PGresult* r = PQexec(admin, sql.c_str());
        // The text is copied into a std::string before PQclear, because the pointer from
        // PQgetvalue belongs to the result and dies with it.
        std::string v = PQntuples(r) && !PQgetisnull(r, 0, 0) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // The row the detail edits. Tests write to it to imitate a change by the clerk and read it to
    // see what a field rule left behind, before anything is stored.
    platform::db::DataSet& rom() { return *F_Faturamento->Q_Romaneio; }
    // The clerk opens the transport tab and one of its sub-tabs.
    void aba(TF_Faturamento_Detalhe_Romaneio& t, TabSheet* sub) {
        // The outer tab must be chosen before the sub-tab inside it. A failing ASSERT returns from
        // this helper alone; the calling lambda still goes on.
        ASSERT_TRUE(testes::clicaAba(t.tbsTransporte));
        ASSERT_TRUE(testes::clicaAba(sub));
    }
    // Leaves the detail; a load row changed since it was read asks first.
    void sai(TF_Faturamento_Detalhe_Romaneio& t, bool pergunta) {
        // The question is answered with No, so the pending changes are not stored. Passing false
        // asserts that no question comes: an unexpected dialog has no entry in the script.
        if (pergunta) script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
        t.B_Sair->Press();
    }
};

}  // namespace

// Follows one voucher through insert, change and delete, then repeats the actions on an empty
// list. The grid and its footer are compared with the table after the steps, so a list that was
// not read again would show up.
TEST_F(TransporteTela, TollVouchersRefuseAMissingValueAndRefertoTheStoredLoad) {
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& v = *t.Transporte;
        auto& grade = *v.grdValePedagioDBTV;
        aba(t, t.tbsValePedagio);
        EXPECT_EQ(t.pgcTransporte->Pages().size(), 3u);
        EXPECT_EQ(grade.ViewRowCount(), 2);
        // The two demo vouchers add up to 79.80. The 12.50 added below must bring the footer to
        // 92.30, which proves that the footer is summed again after the insert.
        EXPECT_EQ(grade.FooterText("VALOR"), QStringLiteral("79,80"));
        // The load has a change of its own: adding stores it first.
        rom().FieldByName("PLACA_CARRETA").SetAsString(QStringLiteral("QWE4R56"));
        // Starts as false, so the check after the press also fails when the dialog's lambda never
        // ran.
        bool ficou = false;
        script.ExpectModal(kTransporteVale, [&](Form& f) {
            auto& d = static_cast<TF_Faturamento_Detalhe_RomaneioValePedagio&>(f);
            // Read while the voucher dialog is still open: the pending plate must already be in
            // the table at this point, not merely after the voucher is saved.
            EXPECT_EQ(gravado("SELECT placa_carreta FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), "QWE4R56");
            // The new voucher row carries the load's number before anything is typed; the clerk
            // never enters it.
            EXPECT_EQ(d.DS_Vale->DataSet()->FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(), 1);
            d.edtFornecedorCnpj->TypeText(QStringLiteral("04.088.208/0001-65"));
            d.edtNumComprovante->TypeText(QStringLiteral("000200100"));
            d.edtResponsavelCnpj->TypeText(QStringLiteral("21.345.678/0001-86"));
            // The value is the one field left empty. The refusal must keep the dialog open and the
            // typed text in place, so that filling in the value alone is enough for the second
            // save.
            script.Expect("MessageDlg", QStringLiteral("Todos os campos são de preenchimento obrigatório"), int(mrOk));
            d.B_Grava->Press();
            ficou = d.isVisible();
            EXPECT_EQ(d.edtNumComprovante->Text(), QStringLiteral("000200100"));
            // Typed with a decimal comma, as the clerk does, and found as 12.50 in the table.
            d.edtValor->TypeText(QStringLiteral("12,50"));
            d.B_Grava->Press();
        });
        v.btnInserirValePedagio->Press();
        EXPECT_TRUE(ficou);
        // `tipo` and `combinacao_veicular` stay NULL, so the message about mandatory fields does
        // not extend to these two columns.
        EXPECT_EQ(gravado("SELECT count(*) FROM velmo_fis.romaneio_vale_pedagio WHERE sequencial_romaneio = 1 AND num_comprovante = "
                          "'000200100' AND valor = 12.50 AND tipo IS NULL AND combinacao_veicular IS NULL"),
                  "1");
        EXPECT_EQ(grade.ViewRowCount(), 3);
        EXPECT_EQ(grade.FooterText("VALOR"), QStringLiteral("92,30"));

        // A double click changes the current voucher; the delete asks first.
        ASSERT_TRUE(v.Q_CteValePedagio->Locate("NUM_COMPROVANTE", QStringLiteral("000200100")));
        script.ExpectModal(kTransporteVale, [](Form& f) {
            auto& d = static_cast<TF_Faturamento_Detalhe_RomaneioValePedagio&>(f);
            d.edtNumComprovante->TypeText(QStringLiteral("000200199"));
            d.B_Grava->Press();
        });
        // The handler is called directly, with the grid as its sender, in place of a real mouse
        // event.
        grade.OnDblClick(&grade);
        EXPECT_EQ(gravado("SELECT count(*) FROM velmo_fis.romaneio_vale_pedagio WHERE num_comprovante = '000200199'"), "1");
        // Finding the voucher under its new number shows that the list was read again after the
        // change, and makes it current for the delete.
        ASSERT_TRUE(v.Q_CteValePedagio->Locate("NUM_COMPROVANTE", QStringLiteral("000200199")));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        v.btnExcluirValePedagio->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(gravado("SELECT count(*) FROM velmo_fis.romaneio_vale_pedagio WHERE sequencial_romaneio = 1"), "2");
        EXPECT_EQ(grade.ViewRowCount(), 2);

        // A load without vouchers: nothing to change or delete, the footer shows 0.
        adminSql("DELETE FROM velmo_fis.romaneio_vale_pedagio WHERE sequencial_romaneio = 1");
        v.AoExibir();
        EXPECT_EQ(grade.ViewRowCount(), 0);
        EXPECT_EQ(grade.FooterText("VALOR"), QStringLiteral("0,00"));
        // Every dialog the script meets is added to `shown`. An unchanged size proves that change,
        // delete and double click stay silent on an empty list, without even the delete question.
        const size_t antes = script.shown.size();
        v.btnAlterarValePedagio->Press();
        v.btnExcluirValePedagio->Press();
        grade.OnDblClick(&grade);
        EXPECT_EQ(script.shown.size(), antes);
        // No question is expected although the plate was changed, because adding the voucher had
        // already stored the load.
        sai(t, false);
    });
}

// The first part types one order after another and checks which rule answers first; the second
// part checks that the search offers none of the orders the exit would refuse.
TEST_F(TransporteTela, TheCteOrderIsCheckedInOrderAndItsSearchListsOnlyUsableOrders) {
    // 4110 another carrier's, closed and spent; 4111 closed with a balance; 4112 and 4113 open
    // without balance; 4114 cancelled.
    adminSql("INSERT INTO velmo_fis.cte_pedido (id_cte_pedido, id_entidade_emitente, situacao, valor_total, valor_utilizado, "
             "data_emissao, id_remetente, codigo_empresa) VALUES (4110, 22, 'F', 100, 100, velmo.sysdate(), 22, 1), "
             "(4111, 21, 'F', 100, 40, velmo.sysdate(), 21, 1), (4112, 21, 'P', 100, 100, velmo.sysdate(), 21, 1), "
             "(4113, 21, 'A', 0, 0, velmo.sysdate(), 21, 1), (4114, 21, 'C', 100, 0, velmo.sysdate(), 21, 1)");
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& v = *t.Transporte;
        // Types the number and runs the exit handler by hand. The result is false when the exit
        // was aborted, which is how a refused order shows.
        auto saiPedido = [&](const char* pedido) {
            t.edtPedidoCTe->TypeText(QString::fromLatin1(pedido));
            return transporteSai(t.edtPedidoCTe, [&] { v.edtPedidoCTeExit(t.edtPedidoCTe); });
        };
        struct Caso {
            const char* nome;
            const char* pedido;
            const char* mensagem;  // null: accepted
            const char* icone;
        };
        // The last entry is accepted and has neither text nor icon; the loop reads `icone` only
        // when there is a message.
        const Caso casos[] = {
            {"unknown", "9999", "Atenção! Pedido CT-e não cadastrado.", "information"},
            {"another carrier's, even closed and spent", "4110", "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
             "confirmation"},
            {"closed with a balance", "4111", "Atenção! O Pedido CT-e informado já está Fechado.", "confirmation"},
            {"pending without balance", "4112", "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", "information"},
            {"open without balance", "4113", "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", "information"},
            {"cancelled", "4114", "Atenção! O Pedido CT-e informado foi Cancelado.", "confirmation"},
            {"open with a balance", "4101", nullptr, nullptr},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            EXPECT_EQ(saiPedido(c.pedido), c.mensagem == nullptr);
            EXPECT_TRUE(script.Done());
            if (c.mensagem) {
                EXPECT_EQ(script.shown.back().icon, QString::fromLatin1(c.icone));
                // A refused order stays in the field for the clerk to correct. Refused postal
                // codes behave differently: they are cleared.
                EXPECT_EQ(rom().FieldByName("ID_CTE_PEDIDO").AsString(), QString::fromLatin1(c.pedido));
            }
        }
        // An empty field asks nothing of the database.
        db().log().clear();
        EXPECT_TRUE(saiPedido(""));
        EXPECT_EQ(db().log().count(), 0);

        // The search: the carrier's open orders of the company with a balance, by number.
        std::vector<long long> listados;
        // Rows are collected inside the lambda because the search form exists only while its modal
        // runs. The list is compared after the press has returned.
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            EXPECT_EQ(p.ComboBox1->currentText(), QStringLiteral("Data Emissao"));
            for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) listados.push_back(p.DBGrid1->ViewValue(r, "Pedido").toLongLong());
            EXPECT_EQ(p.DBGrid1->ViewText(0, "Emitente"), QStringLiteral("Transportadora Rodo Sul Ltda"));
            // View rows count from 0, so row 1 is the second order, 4102. Picking the second one
            // shows that the focused row is taken and not simply the first.
            p.DBGrid1->FocusViewRow(1);
            p.B_OK->Press();
        });
        v.btnPesquisaPedidoCTeClick(t.b_PedidoCTe);
        // Both orders come from the demo data. The five inserted above are missing, each for its
        // own reason: another issuer, closed, no balance twice, and cancelled.
        EXPECT_EQ(listados, (std::vector<long long>{4101, 4102}));
        EXPECT_EQ(rom().FieldByName("ID_CTE_PEDIDO").AsInteger(), 4102);
        // Cancelling the search does not keep the earlier choice: the 4102 picked just before is
        // cleared to NULL.
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) { static_cast<velmo::TF_PesquisaGlobal5&>(f).B_Cancela->Press(); });
        v.btnPesquisaPedidoCTeClick(t.b_PedidoCTe);
        EXPECT_TRUE(rom().FieldByName("ID_CTE_PEDIDO").IsNull());
        sai(t, false);
    });
}

// A typed postal code must exist in the table, while a picked one is taken without a further
// message. The second half checks the mask set when the state field is left, and the export load
// that gets none.
TEST_F(TransporteTela, PostalCodesAreCheckedAgainstTheTableAndThePlateMaskFollowsTheState) {
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& v = *t.Transporte;
        aba(t, t.tbsProdutoPredominante);
        t.DBEditCepInicial->TypeText(QStringLiteral("99999-999"));
        script.Expect("MessageDlg", QStringLiteral("CEP Inexistente. Por Favor, verifique!"), int(mrOk));
        // A refusal has three effects that belong together: the exit is aborted, the field is
        // cleared, and the focus is back on the edit.
        EXPECT_FALSE(transporteSai(t.DBEditCepInicial, [&] { v.DBE_CEPInicialExit(t.DBEditCepInicial); }));
        EXPECT_TRUE(rom().FieldByName("CEP_INICIAL").IsNull());
        EXPECT_EQ(t.ActiveControl(), t.DBEditCepInicial);
        t.DBEditCepInicial->TypeText(QStringLiteral("80020-310"));
        EXPECT_TRUE(transporteSai(t.DBEditCepInicial, [&] { v.DBE_CEPInicialExit(t.DBEditCepInicial); }));
        EXPECT_EQ(rom().FieldByName("CEP_INICIAL").AsString(), QStringLiteral("80020-310"));
        // A picked code always passes.
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            // The row is found by its text, so the test does not depend on the order of the list.
            // With no match the focus would stay where it was, and the comparison of CEP_FINAL
            // below would fail.
            for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r)
                if (p.DBGrid1->ViewText(r, "CEP") == QLatin1String("86015-010")) p.DBGrid1->FocusViewRow(r);
            p.B_OK->Press();
        });
        // The search form itself is counted in `shown`, hence the + 1 below; a message about the
        // picked code would make it + 2.
        const size_t antes = script.shown.size();
        t.B_CEPFinal->Press();
        EXPECT_EQ(rom().FieldByName("CEP_FINAL").AsString(), QStringLiteral("86015-010"));
        EXPECT_EQ(script.shown.size(), antes + 1);  // the search only

        struct Caso {
            const char* uf;
            const char* mascara;
        } casos[] = {{"", "aaa0n00"}, {"SP", "aaa 0n00"}};
        // In a Qt input mask, `a` takes a letter, `0` a digit and `n` either of them. The fifth
        // place therefore accepts both ABC1234 and QWE4R56. With the state SP the mask also has a
        // blank after the letters.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.uf);
            rom().FieldByName("UF_PLACA").SetAsString(QString::fromLatin1(c.uf));
            v.cmbUFExit(t.DBCB_UF);
            // Qt may carry a blank character after a semicolon in the mask, so only the part
            // before it is compared.
            EXPECT_EQ(t.PLACA_VEICULO->inputMask().section(u';', 0, 0), QString::fromLatin1(c.mascara));
        }
        // The plate of an export load keeps no mask.
        t.PLACA_VEICULO->SetEditMask(QString());
        t.v_pedido_exportacao = true;
        v.cmbUFExit(t.DBCB_UF);
        EXPECT_TRUE(t.PLACA_VEICULO->inputMask().isEmpty());
        // The postal codes and the state were changed on the load row and not stored, so leaving
        // has to ask.
        sai(t, true);
    });
}

// Works on the dataset alone, without the payment dialog: the checks hang on the Post, so they
// hold whichever way a payment is saved. Each case starts from the same valid payment and spoils
// or changes it.
TEST_F(TransporteTela, APaymentIsCheckedInOrderBeforeItIsPosted) {
    struct Caso {
        const char* nome;
        std::function<void(platform::db::DataSet&)> altera;
        const char* mensagem;  // null: posted
    };
    auto poe = [](const char* campo, QVariant valor) { return [campo, valor](platform::db::DataSet& d) { d.FieldByName(campo).SetValue(valor); }; };
    auto limpa = [](std::initializer_list<const char*> campos) {
        // The braces' array lives only until the end of the statement that builds it, while the
        // returned function runs much later. The names are therefore copied into a vector that the
        // function owns.
        std::vector<const char*> c(campos);
        return [c](platform::db::DataSet& d) {
            for (const char* n : c) d.FieldByName(n).Clear();
        };
    };
    const QString valido = QStringLiteral("21.345.678/0001-86");
    // The starting payment has bank 1 and agency 1234 but no institution. Clearing both bank
    // fields therefore makes the institution mandatory, and adding an institution without clearing
    // them is refused. The empty function at the end posts the starting payment unchanged.
    const Caso casos[] = {
        {"no responsible", limpa({"ID_RESPONSAVEL_PAGAMENTO"}), "É necessário informar o Responsável Pagamento. Por favor, verifique!"},
        {"no type", limpa({"TIPO_PAGAMENTO"}), "É necessário informar o Tipo do Pagamento. Por favor, verifique!"},
        {"no total", limpa({"VALOR_TOTAL_FRETE"}), "É necessário informar o Valor Total do Frete. Por favor, verifique!"},
        {"neither bank nor agency nor institution", limpa({"CODIGO_BANCO", "AGENCIA"}),
         "É necessário informar o CNPJ da IPEF. Por favor, verifique!"},
        {"bank, agency and institution", poe("CNPJ_EPEF", valido),
         "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" não forem informados. "},
        {"agency without bank", limpa({"CODIGO_BANCO"}), "É obrigatório informar o Código do Banco. Por favor, verifique!"},
        {"bank without agency", limpa({"AGENCIA"}), "É obrigatório informar a Agência. Por favor, verifique!"},
        {"a PIX key stands for the agency", [](auto& d) { d.FieldByName("AGENCIA").Clear(); d.FieldByName("CHAVE_PIX").SetValue("chave"); },
         nullptr},
        {"an institution without PIX key",
         [valido](auto& d) { d.FieldByName("CODIGO_BANCO").Clear(); d.FieldByName("AGENCIA").Clear(); d.FieldByName("CNPJ_EPEF").SetValue(valido); },
         "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\"."},
        {"an invalid institution CNPJ",
         [](auto& d) {
             d.FieldByName("CODIGO_BANCO").Clear();
             d.FieldByName("AGENCIA").Clear();
             // Differs from the valid number in the last check digit alone, 87 for 86. The PIX key
             // is filled in as well, so the message about a missing key cannot come instead.
             d.FieldByName("CNPJ_EPEF").SetValue("21.345.678/0001-87");
             d.FieldByName("CHAVE_PIX").SetValue("chave");
         },
         "CNPJ Inválido. Por favor, verifique!"},
        {"an institution with its PIX key",
         [valido](auto& d) {
             // Bank and agency have to go first: an institution beside them is refused, as an
             // earlier case shows.
             d.FieldByName("CODIGO_BANCO").Clear();
             d.FieldByName("AGENCIA").Clear();
             d.FieldByName("CNPJ_EPEF").SetValue(valido);
             d.FieldByName("CHAVE_PIX").SetValue("chave");
         },
         nullptr},
        {"no contract value", limpa({"VALOR_CONTRATO"}), "É necessário informar o Valor Contrato. Por favor, verifique!"},
        {"contract 0", poe("VALOR_CONTRATO", 0), "É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"},
        {"bank and agency", [](auto&) {}, nullptr},
    };
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& q = *t.PagamentoFrete->Q_PagamentoFrete;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            q.Insert();
            // These three values are set by the Insert itself, before the test fills in anything:
            // the load, a number of its own and no anticipation.
            EXPECT_EQ(q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(), 1);
            EXPECT_GT(q.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE").AsInteger(), 0);
            EXPECT_EQ(q.FieldByName("ANTECIPACAO_PARCELA").AsInteger(), 0);
            for (auto [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
                     {"ID_RESPONSAVEL_PAGAMENTO", 21}, {"TIPO_PAGAMENTO", 0}, {"VALOR_TOTAL_FRETE", 1000},
                     {"VALOR_CONTRATO", 1000}, {"CODIGO_BANCO", 1}, {"AGENCIA", "1234"}})
                q.FieldByName(campo).SetValue(valor);
            // Runs after the valid values have been set, otherwise they would overwrite the change
            // under test.
            c.altera(q);
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            // Dispatch turns a refused Post into false, so the loop can go on to the next case.
            const bool postou = Application::Instance().Dispatch(&t, [&] { q.Post(); });
            EXPECT_EQ(postou, c.mensagem == nullptr);
            EXPECT_TRUE(script.Done());
            if (c.mensagem) EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
            // A refused payment stays in edit mode for the clerk to correct; a posted one has left
            // it.
            EXPECT_EQ(q.Editing(), c.mensagem != nullptr);
            // Drops both what was posted and what is still being edited. Without this the next
            // case would start on top of the last one, and leaving the detail could no longer
            // count on a clean dataset.
            q.CancelUpdates();
            if (q.Editing()) q.Cancel();
        }
        sai(t, false);
    });
}

// Uses no fixture, because the closing check is a plain function of amounts and counts that
// returns the message, or an empty text when the payment may close.
TEST(FechamentoPagamento, ComponentsAndInstalmentsCloseWithinOneCent) {
    // Amounts are built from text, so that a difference of exactly one cent is not blurred by
    // binary fractions.
    const auto d = [](const char* v) { return Decimal::fromString(QString::fromLatin1(v)); };
    const QString componentes = QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
    const QString semParcela =
        QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");
    const QString somaParcelas = QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas "
                                                "mais o Adiantamento ser igual ao Valor do Contrato. Por favor, verifique!");
    // The tolerance for the components reaches both ways: against a contract of 100.00, 99.99 and
    // 100.01 pass while 99.98 and 100.02 are refused. On credit the advance is added to the
    // instalments: 20.00 + 79.99 = 99.99 passes, 20.00 + 79.98 = 99.98 does not. The last case
    // breaks two rules, and the components answer first.
    struct Caso {
        const char* nome;
        const char *contrato, *adiantamento;
        bool aPrazo;
        const char* componentes;
        long long parcelas;
        const char* totalParcelas;
        QString erro;
    } casos[] = {
        {"60.00 + 40.00", "100.00", "0", false, "100.00", 0, "0", {}},
        {"60.00 + 39.99", "100.00", "0", false, "99.99", 0, "0", {}},
        {"60.00 + 39.98", "100.00", "0", false, "99.98", 0, "0", componentes},
        {"a cent over", "100.00", "0", false, "100.01", 0, "0", {}},
        {"two cents over", "100.00", "0", false, "100.02", 0, "0", componentes},
        {"on credit without instalments", "100.00", "20.00", true, "100.00", 0, "0", semParcela},
        {"on credit, 20.00 + 80.00", "100.00", "20.00", true, "100.00", 2, "80.00", {}},
        {"on credit, 20.00 + 79.99", "100.00", "20.00", true, "100.00", 2, "79.99", {}},
        {"on credit, 20.00 + 79.98", "100.00", "20.00", true, "100.00", 2, "79.98", somaParcelas},
        {"on credit, the components first", "100.00", "20.00", true, "90.00", 0, "0", componentes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An accepted case compares with a default QString, which Qt treats as equal to any empty
        // one.
        EXPECT_EQ(loads::VerificaFechamentoPagamento(d(c.contrato), d(c.adiantamento), c.aPrazo, d(c.componentes), c.parcelas,
                                                     d(c.totalParcelas)),
                  c.erro);
    }
}

// One long session in the payment dialog; the steps build on each other, so their order matters.
// The instalment, component and amounts left by one step decide which message the next attempt to
// close meets.
TEST_F(TransporteTela, ThePaymentDialogsFieldRulesSubDialogsAndClose) {
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& p = *t.PagamentoFrete;
        aba(t, t.tbsPagamentoFrete);
        ASSERT_EQ(p.CXG_PagamentoFreteDBTV->ViewRowCount(), 1);
        EXPECT_EQ(p.CXG_PagamentoFreteDBTV->ViewText(0, "FANTASIA"), QStringLiteral("Rodo Sul"));
        EXPECT_EQ(p.CXG_PagamentoFreteDBTV->ViewText(0, "DESC_PAGAMENTO"), QStringLiteral("Pagamento a Prazo"));
        EXPECT_TRUE(p.B_ModPagFrete->isEnabled());
        // Everything in this lambda runs inside the press of B_ModPagFrete further down.
        script.ExpectModal(kTransportePagamento, [&](Form& f) {
            auto& d = static_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete&>(f);
            // The dialog edits the list's own dataset, so the test can set fields through `q` and
            // watch the controls, or the reverse.
            auto& q = *p.Q_PagamentoFrete;
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Pagamento de Frete"));
            EXPECT_EQ(d.lkResponsavel->Description()->text(), QStringLiteral("Rodo Sul"));
            EXPECT_EQ(d.CXG_ComponentesDBTV->ViewRowCount(), 2);
            EXPECT_EQ(d.CXG_InformacoesPagDBTV->ViewRowCount(), 2);
            EXPECT_TRUE(d.tbsParcelas->TabVisible());
            EXPECT_FALSE(d.DBEBanco->isEnabled());  // the institution's CNPJ is there
            EXPECT_TRUE(d.chkAntecipaAdiantamento->isEnabled());  // an advance of 350.00

            // An instalment due before another is refused; one on the same day as the last passes.
            const QDate hoje = QDate::fromString(QString::fromStdString(gravado("SELECT CAST(velmo.sysdate() AS date)")), Qt::ISODate);
            script.ExpectModal("F_Faturamento_Detalhe_RomaneioInfoPagPrazo", [&](Form& sf) {
                auto& s = static_cast<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo&>(sf);
                // Day 20 falls before an existing instalment and is refused; day 30 equals the
                // latest one and passes. The rule thus rejects earlier dates, not equal ones. The
                // value typed before the refusal is kept.
                s.DBEVencimento->TypeText(hoje.addDays(20).toString(QStringLiteral("dd/MM/yyyy")));
                s.DBEValorParcela->TypeText(QStringLiteral("10,00"));
                script.Expect("MessageDlg", QStringLiteral("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior"),
                              int(mrOk));
                s.B_Grava->Press();
                EXPECT_TRUE(s.isVisible());
                s.DBEVencimento->TypeText(hoje.addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
                s.B_Grava->Press();
            });
            ASSERT_TRUE(testes::clicaAba(d.tbsParcelas));
            d.B_AddInfoPrazo->Press();
            EXPECT_EQ(d.CXG_InformacoesPagDBTV->ViewRowCount(), 3);
            // The instalments now pass the contract: the dialog does not close.
            script.Expect("MessageDlg", QStringLiteral("Somatória do Valor Parcelas mais o Adiantamento"), int(mrOk));
            d.B_Sair->Press();
            EXPECT_TRUE(d.isVisible());
            // The dataset is still in edit mode after the refusal, which the direct SetValue calls
            // below depend on.
            EXPECT_TRUE(q.Editing());

            // A component of type 99 needs its description; another type clears it.
            script.ExpectModal("F_Faturamento_Detalhe_RomaneioCompPagFrete", [&](Form& sf) {
                auto& s = static_cast<TF_Faturamento_Detalhe_RomaneioCompPagFrete&>(sf);
                s.DBLK_Tipo->ChooseKey(QStringLiteral("99"));
                EXPECT_TRUE(s.DBEDescricao->isEnabled());
                s.DBEValorComponente->TypeText(QStringLiteral("5,00"));
                script.Expect("MessageDlg", QStringLiteral("É necessário informar a Descrição. Por favor, verifique!"), int(mrOk));
                s.B_Grava->Press();
                s.DBEDescricao->TypeText(QStringLiteral("Escolta"));
                // The description typed for type 99 is deliberately left in place, so that the
                // switch to 03 has something to clear.
                s.DBLK_Tipo->ChooseKey(QStringLiteral("03"));
                EXPECT_FALSE(s.DBEDescricao->isEnabled());
                EXPECT_TRUE(s.MainTable->FieldByName("DESCRICAO").IsNull());
                s.B_Grava->Press();
            });
            ASSERT_TRUE(testes::clicaAba(d.tbsComponentes));
            d.B_AddCompPag->Press();
            // The component is already in the table while the payment around it is still being
            // edited. It therefore counts in the closing check further down.
            EXPECT_EQ(gravado("SELECT count(*) FROM velmo_fis.rom_componentes_pag_frete WHERE id_romaneio_pagamento_frete = 4101 "
                              "AND tipo_componente = '03' AND descricao IS NULL"),
                      "1");

            // A bank after the institution's CNPJ clears the CNPJ; a CNPJ after bank data clears them.
            d.DBEBanco->setEnabled(true);
            d.DBEBanco->TypeText(QStringLiteral("341"));
            EXPECT_TRUE(transporteSai(d.DBEBanco, [&] { d.lkBanco->Check(); }));
            EXPECT_TRUE(q.FieldByName("CNPJ_EPEF").IsNull());
            EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), QStringLiteral("Itaú Unibanco S.A."));
            q.FieldByName("AGENCIA").SetValue("1234");
            q.FieldByName("DIGITO_AGENCIA").SetValue("5");
            q.FieldByName("CNPJ_EPEF").SetValue("21.345.678/0001-86");
            // Setting the field does not trigger the rule by itself; leaving the CNPJ edit does,
            // so its exit is called here. It clears the four bank fields and disables the bank
            // again.
            d.DBECNPJExit(d.DBECNPJ);
            for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"}) EXPECT_TRUE(q.FieldByName(c).IsNull()) << c;
            EXPECT_TRUE(d.DBEBanco->isEnabled() == false);

            // Cash with instalments asks: No keeps it on credit, Yes deletes them.
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Mudar o Tipo Pagamento?"), int(mrNo));
            d.DBLK_TipoPagamento->ChooseKey(0);
            // The No has to undo the choice in the field as well, not merely keep the instalments.
            EXPECT_EQ(q.FieldByName("TIPO_PAGAMENTO").AsInteger(), 1);
            EXPECT_TRUE(d.tbsParcelas->TabVisible());
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Mudar o Tipo Pagamento?"), int(mrYes));
            d.DBLK_TipoPagamento->ChooseKey(0);
            // The instalments leave the table at the moment of the Yes, without waiting for the
            // payment to be saved.
            EXPECT_EQ(gravado("SELECT count(*) FROM velmo_fis.romaneio_pagamento_prazo WHERE id_romaneio_pagamento_frete = 4101"), "0");
            EXPECT_FALSE(d.tbsParcelas->TabVisible());
            // The advance belongs to payment on credit: the change to cash sets it to zero and
            // locks its edit.
            EXPECT_EQ(q.FieldByName("VALOR_ADIANTAMENTO").AsDecimal(), Decimal());
            EXPECT_FALSE(d.DBEVALORADIANTAMENTO->isEnabled());
            // Without an advance there is nothing to anticipate.
            EXPECT_FALSE(d.chkAntecipaAdiantamento->isEnabled());
            EXPECT_EQ(q.FieldByName("PERMITE_ANTECIPAR_ADIANTAMENTO").AsInteger(), 0);
            // The components (1,850.00 and the new 5.00) no longer match the contract.
            script.Expect("MessageDlg", QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato"), int(mrOk));
            d.B_Sair->Press();
            EXPECT_TRUE(d.isVisible());
            // Raises the contract to 1,850.00 + 5.00, so the closing check passes and the last
            // close below gets as far as the question about saving.
            q.FieldByName("VALOR_CONTRATO").SetValue(1855);
            // An unknown responsible leaves neither code nor name.
            d.DBEResponsavel->TypeText(QStringLiteral("999"));
            script.Expect("MessageDlg", QStringLiteral("Entidade não encontrada. Por favor, verifique!"), int(mrOk));
            // The check is aborted, and the earlier code and name must not remain beside an entry
            // that was refused.
            EXPECT_FALSE(transporteSai(d.DBEResponsavel, [&] { d.lkResponsavel->Check(); }));
            EXPECT_TRUE(q.FieldByName("ID_RESPONSAVEL_PAGAMENTO").IsNull());
            EXPECT_TRUE(q.FieldByName("FANTASIA").IsNull());
            // With No the payment is not posted, so the responsible that is now empty raises no
            // message.
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            d.B_Sair->Press();
        });
        p.B_ModPagFrete->Press();
        EXPECT_FALSE(loads::F_Faturamento_Detalhe_RomaneioPagamentoFrete.Assigned());
        // The load row itself was not touched, so the detail closes without a question of its own.
        sai(t, false);
    });
}

// The delete must be one unit. A trigger first makes the payment row refuse, and the components
// and instalments must still be there; then the same delete runs without the trigger and takes all
// three.
TEST_F(TransporteTela, DeletingAPaymentTakesItsComponentsAndInstalmentsOrNothing) {
    adminSql("CREATE FUNCTION public.t_recusa_pagamento() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "RAISE EXCEPTION 'Pagamento em uso pelo manifesto.'; END $$;"
             "CREATE TRIGGER t_recusa_pagamento BEFORE DELETE ON velmo_fis.romaneio_pagamento_frete FOR EACH ROW "
             "EXECUTE FUNCTION public.t_recusa_pagamento();");
    // Gives payment, components and instalments as one text, so "1/2/2" against "0/0/0" shows a
    // partial delete at a glance.
    const auto contagem = [&] {
        return gravado("SELECT (SELECT count(*) FROM velmo_fis.romaneio_pagamento_frete WHERE id_romaneio_pagamento_frete = 4101) || '/' || "
                       "(SELECT count(*) FROM velmo_fis.rom_componentes_pag_frete WHERE id_romaneio_pagamento_frete = 4101) || '/' || "
                       "(SELECT count(*) FROM velmo_fis.romaneio_pagamento_prazo WHERE id_romaneio_pagamento_frete = 4101)");
    };
    EXPECT_EQ(contagem(), "1/2/2");
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& p = *t.PagamentoFrete;
        aba(t, t.tbsPagamentoFrete);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        QString erro;
        script.ExpectModal("F_Erro", [&](Form& e) {
            // The text is copied out before the button closes the error form, since the memo goes
            // with the form.
            erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
        });
        p.B_ExcluiPagFrete->Press();
        EXPECT_TRUE(erro.contains(QStringLiteral("Pagamento em uso pelo manifesto."))) << erro.toStdString();
        EXPECT_EQ(contagem(), "1/2/2");
        // A transaction left open after the failure would keep its locks, and the DROP TRIGGER
        // from the admin connection below would wait for them.
        EXPECT_FALSE(db().inTransaction());
        EXPECT_FALSE(loads::F_Faturamento_Detalhe_RomaneioPagamentoFrete.Assigned());

        adminSql("DROP TRIGGER t_recusa_pagamento ON velmo_fis.romaneio_pagamento_frete");
        // Reads the list again, so the second attempt starts from the rows as they are stored.
        p.AoExibir();
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        p.B_ExcluiPagFrete->Press();
        EXPECT_EQ(contagem(), "0/0/0");
        EXPECT_EQ(p.CXG_PagamentoFreteDBTV->ViewRowCount(), 0);
        // With no payment left there is nothing to change or delete, so both buttons are disabled.
        EXPECT_FALSE(p.B_ModPagFrete->isEnabled());
        EXPECT_FALSE(p.B_ExcluiPagFrete->isEnabled());
        sai(t, false);
    });
}
