// Box and pallet reservations of an order item, on the fixture's order 9500: item 1 is 10 units
// of product 2 (1002), which goes 24 hours into incubation. Room 1 sells, room 2 does not and
// room 3 is the company's separation room; pallets 1 and 2 are closed in room 1 with five and
// three boxes.
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "orders/LancamentoItemTeste.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheReserva.h"

using lancamentoteste::LancamentoItem;
using orders::ReservaItem;
using orders::SelecaoReserva;

namespace reservateste {

// Fixture for the reservation tests. SetUp builds stock whose boxes differ in room, pallet state
// and age; naTela brings up the group of item 1 on the entry screen, dialogo runs one of the two
// selection dialogs from there, and caixas and pallets read the reservation tables to show what
// was really written. A dialog body runs while the entry screen is still open around it.
class ReservaItemTeste : public LancamentoItem {
public:
    void SetUp() override {
        LancamentoItem::SetUp();
        item(1, 2, "U", "10", "10");
        sql("UPDATE velmo_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE codigo_funcionario = 9801;"
            "UPDATE velmo_ven.produto SET tempo_incubacao = 24 WHERE sequencial_produto = 2;"
            "INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (9901, 1, 'Expedição');"
            "INSERT INTO velmo_mat.camara (id_camara, codigo_camara, descricao, nao_disponivel_venda) VALUES "
            "  (1, 'C01', 'Câmara 01', 0), (2, 'C02', 'Câmara Bloqueio', 1), (3, 'C03', 'Separação', 0);"
            "UPDATE velmo_ven.parametros SET id_camara_separacao = 3 WHERE codigo_empresa = 1;"
            "INSERT INTO velmo_mat.endereco_almoxarifado (id_endereco_almoxarifado, descricao, id_camara, codigo_almoxarifado) VALUES "
            "  (11, 'Rua A-01', 1, 9901), (12, 'Rua B-01', 2, 9901), (13, 'Rua C-01', 3, 9901), (14, 'Rua A-02', 1, 9901);"
            "INSERT INTO velmo_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado) VALUES "
            "  (1, 'C', 11), (2, 'I', 14), (3, 'C', 12), (4, 'C', 13), (5, 'C', 11), (6, 'E', 11), (7, 'C', 11), (8, 'C', 11)");
        // Boxes: number, pallet, hours since production; pallet 8 carries the odd cases.
        for (int b = 1; b <= 5; ++b) caixa(100 + b, QStringLiteral("P1-%1").arg(b), 1, 70 + b);
        // Pallet 1's boxes are 71 to 75 hours old, which makes P1-5 the oldest, and pallet 2's are
        // 50 hours old. All are past the 24 hours of incubation. The expected orders in the tests
        // rest on these ages.
        for (int b = 1; b <= 3; ++b) caixa(200 + b, QStringLiteral("P2-%1").arg(b), 2, 50);
    }
    // Adds a box produced `horas` hours before the database clock and valid for 30 more days. Its
    // quantity of 12.5 plays no part in the counts the tests expect: a box takes one unit of the
    // item, and a pallet with five boxes counts as 5.
    void caixa(int id, const QString& numero, int pallet, int horas, int produto = 2) {
        sql(QStringLiteral("INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, numero_caixa, id_pallet, sequencial_produto, quantidade, "
                           "  data_producao, data_validade) VALUES (%1, '%2', %3, %4, 12.5, velmo.sysdate() - interval '%5 hours', "
                           "  velmo.sysdate() + interval '30 days')")
                .arg(id)
                .arg(numero)
                .arg(pallet)
                .arg(produto)
                .arg(horas));
    }
    // The group of item 1 on the entry screen, driven by `f`.
    void naTela(const std::function<void(TF_DigitacaoPedidoDetalheProduto&, ReservaItem&)>& f) {
        auto& d = abre();
        ASSERT_TRUE(d.Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 1));
        entrada(
            d,
            [&](TF_DigitacaoPedidoDetalheProduto& t) {
                ASSERT_TRUE(testes::clicaAba(t.TabSheet2));
                f(t, *t.Reservas);
                // A body may set QUANTIDADE and leave it unposted. The edit is dropped here so
                // that B_Sair leaves a table that is not being edited.
                if (t.MainTable->Editing()) t.MainTable->Cancel();
                t.B_Sair->Click();
            },
            false);
    }
    // The dialog opened by `botao`, driven by `f`.
    void dialogo(ReservaItem& r, bool pallet, const std::function<void(SelecaoReserva&)>& f) {
        // The expectation goes in before the click, because the click opens the dialog and the
        // script then runs `f` on it. Both forms are handled as SelecaoReserva, whose tipo tells
        // pallets from boxes.
        script.ExpectModal(pallet ? QStringLiteral("F_DigitacaoPedidoDetalheReservaPallet") : QStringLiteral("F_DigitacaoPedidoDetalheReservaCaixa"),
                           [f](Form& w) { f(static_cast<SelecaoReserva&>(w)); });
        (pallet ? r.btnReservaPallet : r.btnReservaCaixa)->Click();
    }
    // Reads the rows as the grid shows them, so its order and filters count. Box numbers stay
    // text; other columns go through a double, which turns 5.00 into 5 but would turn plain text
    // into 0, so another text column would have to join the strcmp.
    static QStringList mostradas(SelecaoReserva& s, const char* coluna) {
        QStringList l;
        for (int r = 0; r < s.grd_Selecao->ViewRowCount(); ++r) {
            const QVariant v = s.grd_Selecao->ViewValue(r, QString::fromLatin1(coluna));
            l << (std::strcmp(coluna, "NUMERO_CAIXA") == 0 ? v.toString() : QString::number(v.toString().toDouble()));
        }
        return l;
    }
    // Ticks a row through the dataset, by pallet or box id depending on the dialog's tipo. If the
    // key is not on offer, the ASSERT fails the test and returns before Edit, so no other row is
    // ticked in its place.
    static void marca(SelecaoReserva& s, const QVariant& chave) {
        ASSERT_TRUE(s.Q_Selecao->Locate(s.tipo == SelecaoReserva::Tipo::Pallet ? QStringLiteral("ID_PALLET") : QStringLiteral("ID_LOTE_ENTRADA"), chave));
        s.Q_Selecao->Edit();
        s.Q_Selecao->FieldByName(QStringLiteral("SELECIONADO")).SetValue(1);
        s.Q_Selecao->Post();
    }
    // Item 1's boxes, or its pallets with their units, in the order they were reserved.
    QString caixas() {
        return texto("SELECT string_agg(CAST(id_lote_entrada AS text), ',' ORDER BY id_item_reserva_caixa) FROM velmo_ven.item_reserva_caixa "
                     " WHERE sequencial_item_pedido = 1");
    }
    // Gives id:units pairs, so 5:4,1:5 means four units on pallet 5 and then five on pallet 1. The
    // cast to integer rounds, which suits the whole units used here.
    QString pallets() {
        return texto("SELECT string_agg(id_pallet || ':' || CAST(quantidade_reservada AS integer), ',' ORDER BY id_item_reserva_pallet) "
                     "  FROM velmo_ven.item_reserva_pallet WHERE sequencial_item_pedido = 1");
    }
};

}  // namespace reservateste

using reservateste::ReservaItemTeste;

TEST_F(ReservaItemTeste, OnlyFreeBoxesOfTheProductOutOfIncubationInARoomForSaleAreOffered) {
    struct Caso {
        int id, pallet, horas, produto;
        const char* numero;
        const char* sql;  // what keeps it out
    };
    // Every row fails on one point and is otherwise fit to be offered. Box 301, for example, is 2
    // hours old against 24 of incubation, and 305 is of product 1. Pallet 7 adds no obstacle of
    // its own, as box 312 on it is offered.
    const Caso fora[] = {
        {301, 7, 2, 2, "INCUBANDO", ""},
        {302, 3, 48, 2, "SEM-VENDA", ""},
        {303, 4, 48, 2, "SEPARACAO", ""},
        {304, 6, 48, 2, "PALLET-E", ""},
        {305, 7, 48, 1, "OUTRO", ""},
        {306, 7, 48, 2, "EXPEDIDA", "UPDATE velmo_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 306"},
        {307, 7, 48, 2, "CANCELADA", "UPDATE velmo_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 307"},
        {308, 5, 48, 2, "PALLET-RES", "INSERT INTO velmo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, "
                                      "usuario_reserva, quantidade_reservada) VALUES (1, 5, velmo.sysdate(), 'OUTRO', 1)"},
        {309, 8, 48, 2, "OCORRENCIA", "INSERT INTO velmo_ven.lote_separacao_ocorrencia VALUES (1, 8, NULL)"},
        {310, 7, 48, 2, "RESERVADA", "INSERT INTO velmo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva, "
                                     "usuario_reserva) VALUES (1, 310, velmo.sysdate(), 'OUTRO')"},
    };
    // The box goes in before its statement, since the updates and the reservation of box 310 refer
    // to that row. An empty statement means that pallet, age or product already keeps the box out.
    for (const Caso& c : fora) {
        caixa(c.id, QString::fromLatin1(c.numero), c.pallet, c.horas, c.produto);
        if (*c.sql) sql(c.sql);
    }
    // Printed two days ago, produced an hour ago: the printed date counts.
    caixa(312, QStringLiteral("IMPRESSA"), 7, 1);
    sql("UPDATE velmo_pcp.lote_entrada SET data_impressa = velmo.sysdate() - interval '48 hours' WHERE id_lote_entrada = 312");
    naTela([&](TF_DigitacaoPedidoDetalheProduto& t, ReservaItem& r) {
        EXPECT_EQ(r.DBGridReservaCaixas->ViewRowCount(), 1);  // 310, held by item 1
        EXPECT_EQ(r.lblFaltamValor->text(), QStringLiteral("08"));  // 10 less box 310 and pallet 5's one
        EXPECT_EQ(r.lblTotalDoITemValor->text(), QStringLiteral("10"));
        dialogo(r, false, [&](SelecaoReserva& s) {
            EXPECT_EQ(s.windowTitle(), QStringLiteral("Detalhe - Seleção de Caixas"));
            // Oldest first: 75 down to 71 hours on pallet 1, 50 on pallet 2, then IMPRESSA with 48
            // hours since printing. Counted from production, IMPRESSA would be one hour old and
            // still in incubation.
            EXPECT_EQ(mostradas(s, "NUMERO_CAIXA").join(u' '), QStringLiteral("P1-5 P1-4 P1-3 P1-2 P1-1 P2-1 P2-2 P2-3 IMPRESSA"));
            EXPECT_TRUE(layout::OkAt(s, QSize(760, 480)));
            s.Word_Search->setText(QStringLiteral("P1-"));
            s.B_PesquisaClick(s.B_Pesquisa);
            EXPECT_EQ(s.grd_Selecao->ViewRowCount(), 5);
            // Ticking all after a filter of the grid ticks the rows it shows.
            s.grd_Selecao->SetColumnFilter(QStringLiteral("NUMERO_CAIXA"), {QStringLiteral("P1-2")});
            // The search left five rows and the column filter one, so ticks on the other four
            // would show that the filter was ignored.
            s.MarcaTodos(1);
            s.grd_Selecao->ClearFilters();
            QStringList marcadas;
            // The dataset is walked and not the grid, so that a tick on a row the filter had
            // hidden would turn up too.
            for (s.Q_Selecao->First(); !s.Q_Selecao->Eof(); s.Q_Selecao->Next())
                if (s.Q_Selecao->FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1)
                    marcadas << s.Q_Selecao->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
            EXPECT_EQ(marcadas, QStringList{QStringLiteral("P1-2")});
            s.B_Sair->Click();
        });
        EXPECT_TRUE(layout::OkAt(t, QSize(720, 560)));
    });
}

// Takes one item through a partly used pallet, a full reservation and a deletion. The steps share
// the same rows, so each starts from the reservations the one before it left.
TEST_F(ReservaItemTeste, PalletsAreReservedUpToWhatTheItemStillLacks) {
    // 4 of the 10 units already held by pallet 5.
    sql("INSERT INTO velmo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, quantidade_reservada) "
        "VALUES (1, 5, velmo.sysdate(), 'OUTRO', 4)");
    naTela([&](TF_DigitacaoPedidoDetalheProduto&, ReservaItem& r) {
        // 10 units less pallet 5's 4 leave 6. The label pads a single digit to two but shows a
        // plain 0 when nothing is missing.
        EXPECT_EQ(r.lblFaltamValor->text(), QStringLiteral("06"));
        dialogo(r, true, [&](SelecaoReserva& s) {
            // Pallet 5 is already reserved, 3 and 4 stand in rooms 2 and 3, 6 is in state E, and 7
            // and 8 hold no boxes in this test. QUANTIDADE is the number of boxes on the pallet.
            EXPECT_EQ(mostradas(s, "ID_PALLET").join(u' '), QStringLiteral("1 2"));
            EXPECT_EQ(mostradas(s, "QUANTIDADE").join(u' '), QStringLiteral("5 3"));
            marca(s, 1);
            marca(s, 2);
            script.Expect("MessageDlg", QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
            s.B_Grava->Click();
        });
        // Pallet 1 (five, the older) whole, then pallet 2 with the one still lacking.
        EXPECT_EQ(pallets(), QStringLiteral("5:4,1:5,2:1"));
        EXPECT_EQ(r.lblFaltamValor->text(), QStringLiteral("0"));
        EXPECT_EQ(r.DBGridResrvaPallet->ViewRowCount(), 3);
        // Fully reserved: nothing more is written, and the clerk is told.
        sql("DELETE FROM velmo_ven.item_reserva_pallet WHERE id_pallet = 1");
        // Pallet 7 gets its first box, past incubation, so that the dialog offers it. Pallet 1 is
        // on offer again because its reservation has just been deleted.
        caixa(401, QStringLiteral("P7-1"), 7, 48);
        // Pallet 5's 4 units and pallet 2's 1 already make 5, so nothing is missing for the two
        // pallets ticked next.
        r.item("QUANTIDADE").SetValue(5);
        dialogo(r, true, [&](SelecaoReserva& s) {
            marca(s, 1);
            marca(s, 7);
            script.Expect("MessageDlg", QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
            script.Expect("MessageDlg", QStringLiteral("A quantidade do item já está toda reservada: 2 pallet(s) selecionado(s) não foram reservados."),
                          mrOk);
            s.B_Grava->Click();
        });
        EXPECT_EQ(pallets(), QStringLiteral("5:4,2:1"));
        // Deleting one frees its units.
        ASSERT_TRUE(r.Q_ReservaPallet->Locate(QStringLiteral("ID_PALLET"), 5));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir o Pallet da reserva?"), mrYes);
        r.btnExcluiReservaPallet->Click();
        // The table is read while the entry screen is still open, so the deletion does not wait
        // for the item to be saved. 5 units less pallet 2's one leave the 4 checked below.
        EXPECT_EQ(pallets(), QStringLiteral("2:1"));
        EXPECT_EQ(r.lblFaltamValor->text(), QStringLiteral("04"));
    });
}

// Covers two ways a selection of boxes falls short. Running out of quantity keeps the boxes that
// fit, while losing a box to another station cancels the whole selection.
TEST_F(ReservaItemTeste, BoxesStopAtWhatIsMissingAndABoxTakenByAnotherStationIsTold) {
    sql("UPDATE velmo_ven.item_pedido SET quantidade = 3 WHERE sequencial_item_pedido = 1");
    naTela([&](TF_DigitacaoPedidoDetalheProduto&, ReservaItem& r) {
        EXPECT_EQ(r.lblFaltamValor->text(), QStringLiteral("03"));
        dialogo(r, false, [&](SelecaoReserva& s) {
            // Four boxes are ticked for three missing units. They are ticked from 102 upwards, yet
            // 105, 104 and 103 are written, so age decides and not the order of ticking, and 102
            // is the one left out.
            for (int b : {102, 103, 104, 105}) marca(s, b);
            script.Expect("MessageDlg", QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"), mrYes);
            script.Expect("MessageDlg", QStringLiteral("A quantidade do item já está toda reservada: 1 caixa(s) selecionada(s) não foram reservadas."),
                          mrOk);
            s.B_Grava->Click();
        });
        EXPECT_EQ(caixas(), QStringLiteral("105,104,103"));  // oldest production first
        EXPECT_EQ(r.lblFaltamValor->text(), QStringLiteral("0"));
        ASSERT_TRUE(r.Q_ReservaCaixa->Locate(QStringLiteral("ID_LOTE_ENTRADA"), 104));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir a Caixa da reserva?"), mrYes);
        r.btnExcluiReservaCaixa->Click();
        EXPECT_EQ(r.lblFaltamValor->text(), QStringLiteral("01"));
        // Two stations tick box 201: the other one reserves it first, this one is refused whole.
        r.item("QUANTIDADE").SetValue(4);
        // With 4 units and boxes 105 and 103 held, 2 are missing. Both boxes ticked here would
        // fit, so the refusal can't come from the quantity.
        dialogo(r, false, [&](SelecaoReserva& s) {
            marca(s, 201);
            marca(s, 101);
            // The insert runs while the question is being answered, after the boxes were ticked
            // and before this station writes its own reservations.
            script.Expect("MessageDlg", QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"), mrYes, [this] {
                adminSql("INSERT INTO velmo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva) "
                         "VALUES (1, 201, velmo.sysdate(), 'OUTRA ESTACAO')");
            });
            script.Expect("MessageDlg", QStringLiteral("A Caixa P2-1 já foi reservado(a) por outro usuário. Nenhuma reserva foi incluída"), mrOk);
            // The handler is called directly so that its EAbort reaches EXPECT_THROW.
            EXPECT_THROW(s.B_GravaClick(s.B_Grava), rtl::EAbort);
        });
        // Box 101 was free and would have fitted, yet it is absent, so nothing of a refused
        // selection is kept. The 201 listed is the other station's row, made for the same item.
        EXPECT_EQ(caixas(), QStringLiteral("105,103,201"));
        // Three rows mean that the grid was read again after the refusal, since box 201 was not
        // added through this screen.
        EXPECT_EQ(r.DBGridReservaCaixas->ViewRowCount(), 3);
    });
}
