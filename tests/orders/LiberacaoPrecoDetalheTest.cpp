// The record of a price release on a clone of the demo data (its save commits): a new release
// typed from the codes with the suggestions and the authority's warning on leaving the price,
// a stored one with its commercial agreement, and one opened from an order item, whose keys
// cannot change. Product 1001 costs 100,00 on table 9001, the only table of representative 1
// (entity 5001); the user's only range is 0-5 %.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "orders/LiberacaoPrecoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using orders::TF_LiberacaoPreco;
using orders::TF_LiberacaoPrecoDetalhe;

namespace {

// Drives the release's record dialog through its list form and reads back what was stored. A test
// prepares rows with SQL, queues the dialog's steps in `script` and then triggers the list's
// button, which opens the dialog and runs them; messages too are queued before the action that
// raises them. The dialog edits the list's own dataset, so a pending field can be read through
// `lista`. `linha` reads liberacao_preco without a filter, which works because SetUp empties that
// table and a test leaves a single release in it.
const char kDetalheLiberacao[] = "F_LiberacaoPrecoDetalhe";

class LiberacaoPrecoDetalhe : public billingtest::BibliotecaClonada {
public:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The upserts and deletes give the same start whatever rows exist: price 100, cost 60, no
        // agreements, no releases. The table suggestion relies on 9001 being the sole candidate,
        // so customer 1's own tables go too. The range is linked to upper(session_user), the login
        // that runs the tests.
        executaSql(LIBERADOR_SEM_FORA_DA_FAIXA
                   "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_custo) "
                   "  VALUES (9001, 1, 100, 60) ON CONFLICT (sequencial_tabela_preco, sequencial_produto) "
                   "  DO UPDATE SET preco = 100, preco_custo = 60;"
                   "DELETE FROM velmo_ven.tabela_preco_representante WHERE codigo_representante = 1;"
                   "INSERT INTO velmo_ven.tabela_preco_representante VALUES (1, 9001);"
                   "DELETE FROM velmo_fin.cliente_tabela_preco WHERE codigo_cliente = 1;"
                   "DELETE FROM velmo_ven.condicao_desconto;"
                   "DELETE FROM velmo_ven.liberacao_preco;"
                   "DELETE FROM velmo_ven.faixa_liberacao_preco_user;"
                   "INSERT INTO velmo_ven.faixa_liberacao_preco VALUES (9601, 0, 5, 'P') ON CONFLICT DO NOTHING;"
                   "INSERT INTO velmo_ven.faixa_liberacao_preco_user VALUES (9601, upper(session_user));");
        lista = Form::Create<TF_LiberacaoPreco>(nullptr);
    }
    // googletest calls TearDown even after a failed SetUp, when `lista` may still be null.
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // Types into an edit and leaves it for the next control; whether the exit let it go.
    static bool digita(TF_LiberacaoPrecoDetalhe& d, DBEdit* e, const char* texto, QWidget* proximo) {
        // The edit has to be the active control first, since its exit runs when the focus moves
        // on. The second SetActiveControl returns false when that exit refuses, as for
        // representative 777.
        d.SetActiveControl(e);
        e->TypeText(QString::fromUtf8(texto));
        return d.SetActiveControl(proximo);
    }
    // `colunas` is an SQL expression that joins the columns into one text. A null operand would
    // turn the whole result of || into null, so a column that may be empty is passed as an IS NULL
    // test, like the payment condition below.
    std::string linha(const char* colunas) { return valorSql(std::string("SELECT ") + colunas + " FROM velmo_ven.liberacao_preco"); }
    TF_LiberacaoPreco* lista = nullptr;
};

}  // namespace

TEST_F(LiberacaoPrecoDetalhe, ANewReleaseFromItsCodesWithTheSuggestionsAndTheAuthoritysWarning) {
    lista->Show();
    script.ExpectModal(kDetalheLiberacao, [this](Form& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes da Liberação de Preço"));
        EXPECT_TRUE(layout::OkAt(d, QSize(1000, 560)));
        // The customer before the representative suggests nothing.
        EXPECT_TRUE(digita(d, d.DBEdit1, "1", d.DBEdit3));
        EXPECT_EQ(d.DBText1->text(), QStringLiteral("Bom Preço"));
        EXPECT_EQ(d.DBEdit5->text(), QString());
        // An unknown representative keeps the focus.
        script.Expect("MessageDlg", QStringLiteral("Representante não cadastrado!"), int(mrOk));
        EXPECT_FALSE(digita(d, d.DBEdit3, "777", d.DBEdit2));
        EXPECT_TRUE(digita(d, d.DBEdit3, "5001", d.DBEdit2));
        EXPECT_EQ(d.DBText3->text(), QStringLiteral("Ricardo Menezes"));
        // The representative's only table, and the principal condition of the customer's situation.
        EXPECT_EQ(d.DBEdit5->text(), QStringLiteral("9001"));
        EXPECT_EQ(d.DBText5->text(), QStringLiteral("Tabela Única"));
        EXPECT_EQ(d.DBEdit6->text(), QStringLiteral("028"));
        // Typed again, the unit-price table clears and locks the condition.
        EXPECT_TRUE(digita(d, d.DBEdit5, "9001", d.DBEdit2));
        EXPECT_EQ(d.DBEdit6->text(), QString());
        EXPECT_TRUE(d.DBEdit6->isReadOnly());
        EXPECT_FALSE(d.SpeedButton4->isEnabled());
        EXPECT_TRUE(digita(d, d.DBEdit2, "1001", d.DBEdit4));
        EXPECT_EQ(d.DBText2->text(), QStringLiteral("Alcatra Bovina Resfriada"));
        EXPECT_EQ(d.DBText4->text(), QStringLiteral("100,0000"));
        EXPECT_EQ(d.DBText8->text(), QStringLiteral("60,0000"));
        // 10 % off with a 0-5 % range: a warning only, the price stays.
        script.Expect("MessageDlg", QStringLiteral("Usuário não tem permissão de liberação de preço de 10%"), int(mrOk));
        // (100 - 90) / 100 is 10 %, outside 0-5, so the message comes, yet the exit returns true
        // and the focus moves on.
        EXPECT_TRUE(digita(d, d.DBEdit4, "90,00", d.DBChk_VendaLiberada));
        EXPECT_TRUE(lista->MainTable->FieldByName("LIBERADO_PRECO_FORA_ALCADA").IsNull()) << "the preview writes nothing";
        // 3,5 % off lies inside 0-5, so no message is queued for this exit.
        EXPECT_TRUE(digita(d, d.DBEdit4, "96,50", d.DBChk_VendaLiberada));
        d.B_Grava->Press();
    });
    lista->B_Novo->Press();
    EXPECT_TRUE(script.Done());
    // The codes typed come back as internal keys: representative 5001 as 1, product 1001 as 1. The
    // condition is null because typing the table again cleared the suggested 028.
    EXPECT_EQ(linha("codigo_cliente || '/' || codigo_representante || '/' || sequencial_tabela_preco || '/' || sequencial_produto || '/' || "
                    "preco_anterior || '/' || preco_liberado || '/' || (sequencial_condicao_pagamento IS NULL) || '/' || codigo_empresa"),
              "1/1/9001/1/100.0000/96.5000/true/1");
    ASSERT_EQ(lista->DBGrid1->ViewRowCount(), 1);
    EXPECT_EQ(lista->DBGrid1->ViewText(0, "PRECO_LIBERADO"), QStringLiteral("96,5000"));
}

TEST_F(LiberacaoPrecoDetalhe, AStoredReleaseKeepsItsKeysAndShowsTheAgreementsTablePrice) {
    // The second agreement belongs to customer 3: were it picked for this release of customer 1,
    // the discount would read 7,00 instead of 2,00.
    executaSql("INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, "
               "  sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento) VALUES "
               "  (96201, 1, 1, 1, 9001, 1, 10.005, 9.9, date_trunc('day', velmo.sysdate()));"
               "INSERT INTO velmo_ven.condicao_desconto (codigo_cliente, desconto_instrucao, desconto_instrucao_acrescido) VALUES (1, 2, 1);"
               "INSERT INTO velmo_ven.condicao_desconto (codigo_empresa, codigo_cliente, codigo_representante, desconto_instrucao) "
               "  VALUES (1, 3, 1, 7)");
    lista->Show();
    ASSERT_EQ(lista->DBGrid1->ViewRowCount(), 1);
    script.ExpectModal(kDetalheLiberacao, [](Form& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        EXPECT_TRUE(d.gbAcordoComercial->isVisible());
        EXPECT_EQ(d.dblblDescontoFixo->text(), QStringLiteral("2,00"));
        EXPECT_TRUE(d.chkDescontoAcrescido->isChecked());
        // 10,0050 less 2 % is 9,8049, shown rounded to two decimals.
        EXPECT_EQ(d.lblVlrValorTabela->text(), QStringLiteral("9,8000"));
        // The keys of a stored release are read-only here, whereas a release opened from an order
        // has them disabled; the two states are checked separately.
        for (DBEdit* e : {d.DBEdit3, d.DBEdit1, d.DBEdit5, d.DBEdit6, d.DBEdit2}) EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        EXPECT_FALSE(d.SpeedButton1->isEnabled());
        // The commission edit follows its check box.
        EXPECT_FALSE(d.DBEdit7->isEnabled());
        // Pressing the box also changes the record, which is why leaving with B_Sair asks whether
        // to save.
        d.AdrockDBCheckBox1->Press();
        EXPECT_TRUE(d.DBEdit7->isEnabled());
        d.B_Sair->Press();
    });
    // Queued before B_Altera is pressed, because the question comes up while the dialog's steps
    // are still running. Answering no must drop the commission box pressed there, so
    // altera_comissao is read back as 0.
    script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
    lista->B_Altera->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(linha("preco_liberado || '/' || altera_comissao"), "9.9000/0");
}

TEST_F(LiberacaoPrecoDetalhe, FromAnOrderOnlyThePriceAndItsCompanionsCanChange) {
    // Stands for what an order item hands over. The representative is given by its entity 5001 and
    // the product by its code 1001, while table and condition carry both key and code. The price
    // of 98 is 2 % off, inside 0-5, so saving raises no message.
    orders::TLiberacaoTelaPedido r;
    r.CODIGO_CLIENTE = 1;
    r.CODIGO_EMPRESA = 1;
    r.CODIGO_REPRESENTANTE = 5001;
    r.SEQUENCIAL_TABELA_PRECO = 9001;
    r.NUMERO_TABELA = QStringLiteral("9001");
    r.CODIGO_PRODUTO = 1001;
    r.PRECO_LIBERADO = rtl::Decimal(98);
    // Taken from the server's clock, because the stored date is compared with velmo.sysdate() at
    // the end.
    r.DATA = QDate::fromString(QString::fromStdString(valorSql("SELECT CAST(velmo.sysdate() AS date)")), Qt::ISODate);
    r.PESO_MINIMO_LIBERACAO = rtl::Decimal(1000);
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = 2;
    r.CODIGO_CONDICAO_PAGAMENTO = QStringLiteral("028");
    r.SEQUENCIAL_ITEM_PEDIDO = 97001;
    // Hidden, as the order detail keeps it.
    lista->DBLookupComboBox1->SetKeyValue(1);
    lista->B_LocalizaClick(lista->B_Localiza);
    // Has to be filled before B_NovoClick opens the dialog, which then starts from this item
    // instead of an empty record.
    lista->Detalhe->vLiberacaoTelaPedido = {r};
    script.ExpectModal(kDetalheLiberacao, [](Form& f) {
        auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit3, d.DBEdit1, d.DBEdit5, d.DBEdit6, d.DBEdit2, d.DBEdit9,
                                                          d.AdrockDBDateTimeEdit1, d.SpeedButton2, d.SpeedButton1, d.B_Novo})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit4, d.DBChk_VendaLiberada, d.ckhLiberarRede}) EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(d.DBText3->text(), QStringLiteral("Ricardo Menezes"));
        EXPECT_EQ(d.DBText4->text(), QStringLiteral("100,0000")) << "the table's price replaces the record's 0";
        EXPECT_EQ(d.DBEdit4->text(), QStringLiteral("98,0000"));
        d.B_Grava->Press();
    });
    lista->B_NovoClick(lista->B_Novo);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(linha("codigo_cliente || '/' || preco_anterior || '/' || preco_liberado || '/' || sequencial_item_pedido || '/' || "
                    "(data_vencimento = date_trunc('day', velmo.sysdate()))"),
              "1/100.0000/98.0000/97001/true");
}
