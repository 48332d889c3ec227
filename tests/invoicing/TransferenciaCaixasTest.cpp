// The transfer of shipped boxes between orders: moves by selection and of all boxes, their move
// records and the move back, products without a target item, the reception consistency rows,
// moves between this database and the master site in one two-phase commit, the NF-e
// cancellation entries and the checks of the order fields.
#include <gtest/gtest.h>

#include "frame/U_Erro.h"
#include "fixtures/Numero.h"
#include "invoicing/TransferenciaCaixasFixture.h"
#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using invoicing::TF_ExportacaoProdutosExpedidos;

namespace {

const QString kPerguntaSelecionadas =
    QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?");
const QString kPerguntaTodas =
    QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");

// `Interativo` sets neither of the form's two flags; the other two values set
// `executandoCancelamentoNFe` or `executandoDevolucao`, under which a billed origin order is
// accepted.
enum class Modo { Interativo, Cancelamento, Devolucao };

class TransferenciaCaixas : public caixasteste::ComCaixas {
protected:
    void TearDown() override {
        // The form is freed before the base class drops the databases that its queries read. A
        // test that frees the form itself must null or replace the pointer, or it would be freed
        // twice.
        if (tela) tela->Free();
        tela = nullptr;
        ComCaixas::TearDown();
    }
    // The screen for the user, with both orders and items entered and both lists open.
    TF_ExportacaoProdutosExpedidos& abre(int origem, int destino, int itemOrigem = 0, int itemDestino = 0) {
        // Opening overwrites `tela`, so a screen from an earlier call has to be freed first. The
        // item fields take product codes, not item keys: 98001 is ALCATRA, which is item 98011 in
        // order 9801 and 98021 in 9802. With the items left at 0 the lists hold the boxes of every
        // item.
        tela = Form::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
        tela->Show();
        QApplication::processEvents();
        // Typed field by field, each left for the next, as the clerk goes through them.
        const std::pair<velmo::TNumEdit*, int> campos[] = {
            {tela->nedtPedOrigem, origem}, {tela->nedtPedDestino, destino}, {tela->Edt_ItemOrigem, itemOrigem}, {tela->Edt_ItemDestino, itemDestino}};
        for (const auto& [campo, valor] : campos) {
            tela->SetActiveControl(campo);
            campo->TypeText(QString::number(valor));
        }
        // Clearing the active control makes the last item field be left too, as the loop has done
        // for the fields before it, and the events still queued run before the test looks at the
        // lists.
        tela->SetActiveControl(nullptr);
        QApplication::processEvents();
        return *tela;
    }
    void escolhe(Grid* g, std::initializer_list<const char*> caixas) {
        bool primeira = true;
        for (const char* c : caixas) {
            const int linha = linhaDa(g, QString::fromLatin1(c));
            // `ASSERT_GE` leaves this helper and not the test, so after a box that isn't in the
            // list the test goes on with fewer rows picked.
            ASSERT_GE(linha, 0) << c;
            // The plain first click drops the earlier selection and the Ctrl clicks add to it. The
            // order of the clicks counts: the report of boxes that stayed behind follows it.
            clica(g, linha, primeira ? Qt::NoModifier : Qt::ControlModifier);
            primeira = false;
        }
    }
    // An order number typed as the clerk types it, then leaving the field for `proximo`; false
    // when the field's exit refuses it and keeps the focus.
    bool digitaPedido(velmo::TNumEdit* campo, long long pedido, QWidget* proximo) {
        testes::digitaNumero(*tela, campo, double(pedido));
        // The field's exit check runs inside this call, so a message it shows must be scripted
        // before the helper is called.
        const bool saiu = tela->SetActiveControl(proximo);
        EXPECT_EQ(tela->ActiveControl(), saiu ? proximo : campo);
        return saiu;
    }
    TF_ExportacaoProdutosExpedidos* tela = nullptr;
};

}  // namespace

TEST_F(TransferenciaCaixas, ThreeBoxesGoWithTheirRecordsAndComeBackWithoutAny) {
    auto& t = abre(9801, 9802, 98001, 98001);
    ASSERT_EQ(t.Q_Origem->RecordCount(), 3);
    EXPECT_EQ(t.lblClienteOrigem->text().toStdString(), q("SELECT razao_social FROM velmo_fin.cliente ORDER BY codigo_cliente LIMIT 1"));
    EXPECT_EQ(t.lblItemOrigem->text(), QStringLiteral("ALCATRA"));
    EXPECT_EQ(t.SiteOrigem(), QStringLiteral("LOCAL"));
    EXPECT_TRUE(t.btnOrigemDestino->isEnabled());
    EXPECT_FALSE(t.btnDestinoOrigem->isEnabled());  // nothing in the destination yet
    EXPECT_EQ(t.DBGridOrigem->ViewText(linhaDa(t.DBGridOrigem, QStringLiteral("CX2")), QStringLiteral("PESO")), QStringLiteral("12,0"));
    escolhe(t.DBGridOrigem, {"CX1", "CX2", "CX3"});
    script.Expect("MessageBox", kPerguntaSelecionadas, int(IDYES));
    t.btnOrigemDestino->Press();
    EXPECT_EQ(caixasDe(9802), "CX1,CX2,CX3");
    EXPECT_EQ(q("SELECT string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' || sequencial_pedido_destino || ':' ||"
                " usuario_transferencia, ',' ORDER BY numero_caixa) FROM velmo_ven.controle_etiqueta"),
              "CX1:9801>9802:VELMO_LOGIN,CX2:9801>9802:VELMO_LOGIN,CX3:9801>9802:VELMO_LOGIN");
    // Three boxes of quantity 1 make 3.000, and the weights 11 + 12 + 13 make 36.000; the 0.5 of
    // packaging per box isn't taken off.
    EXPECT_EQ(q("SELECT expedido || ':' || quantidade_expedido || ':' || quantidade_peso FROM velmo_ven.item_pedido"
                " WHERE sequencial_item_pedido = 98021"),
              "1:3.000:36.000");
    EXPECT_EQ(q("SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido = 98021 AND liberado = 1"), "3");
    EXPECT_EQ(t.Q_Destino->RecordCount(), 3);  // both lists read again
    EXPECT_EQ(t.Q_Origem->RecordCount(), 0);
    EXPECT_FALSE(t.btnOrigemDestino->isEnabled());

    escolhe(t.DBGridDestino, {"CX3", "CX1", "CX2"});
    script.Expect("MessageBox", kPerguntaSelecionadas, int(IDYES));
    t.btnDestinoOrigem->Press();
    // This lists the whole order, so the two PICANHA boxes, which never left, appear beside the
    // three returned.
    EXPECT_EQ(caixasDe(9801), "CX1,CX2,CX3,CY1,CY2");
    EXPECT_EQ(registros(), 0);  // the records of the move it reversed are gone, none added
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[0].caption, QStringLiteral(".:: Confirmação ::."));
    EXPECT_EQ(script.shown[0].icon, QStringLiteral("question"));
}

TEST_F(TransferenciaCaixas, AnsweringNoMovesNothing) {
    // No item is given, so the run would cover all five boxes if the answer were ignored: 9802 has
    // items for both products.
    auto& t = abre(9801, 9802);
    script.Expect("MessageBox", kPerguntaTodas, int(IDNO));
    t.btnOrigemDestinoTodos->Press();
    EXPECT_EQ(caixasDe(9802), "");
    EXPECT_EQ(registros(), 0);
}

TEST_F(TransferenciaCaixas, BoxesWithoutATargetItemStayAndAreReportedOncePerRun) {
    // 9803 takes ALCATRA two composition levels down (KIT CHURRASCO > TRASEIRO > ALCATRA) and
    // neither PICANHA nor COSTELA; the sale category keeps reception consistency rows.
    executaSql("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque)"
               " VALUES (98013, 9801, 9805, 'L');"
               "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,"
               " peso, quantidade) VALUES (980301, 98013, 'CZ1', 9805, 5, 1);"
               "UPDATE velmo_ven.categoria_pedido SET gera_consistencia_entrada = 1 WHERE sequencial_categoria_pedido = 1;"
               "INSERT INTO velmo_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa)"
               " VALUES (1, 9801, 'CX1'), (2, 9801, 'CY1'), (3, 9801, 'CY1'), (4, 9802, 'CX1'), (5, 9801, 'CY2');");
    const QString inicio = QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r");
    {
        SCOPED_TRACE("picked PICANHA, COSTELA, PICANHA, ALCATRA");
        auto& t = abre(9801, 9803);
        escolhe(t.DBGridOrigem, {"CY1", "CZ1", "CY2", "CX1"});
        script.Expect("MessageBox", kPerguntaSelecionadas, int(IDYES));
        // Product codes are padded to eight digits, and a repeat is dropped when it directly
        // follows the same product: CY1, CZ1, CY2 give PICANHA, COSTELA, PICANHA, whereas the run
        // over all boxes has CY1 and CY2 side by side and names PICANHA once.
        script.Expect("MessageDlg", inicio + QStringLiteral("00098002 - PICANHA\r00098005 - COSTELA\r00098002 - PICANHA"), int(mrOk));
        t.btnOrigemDestino->Press();
        EXPECT_EQ(caixasDe(9803), "CX1");
        // Rows 1, 2, 3 and 5 belong to order 9801 and to the picked CX1, CY1 and CY2, so they go
        // even for the boxes that stayed. Row 4 names CX1 too but belongs to 9802 and is kept.
        EXPECT_EQ(q("SELECT string_agg(CAST(id_consistencia_item_recepcao AS varchar), ',' ORDER BY id_consistencia_item_recepcao)"
                    " FROM velmo_ven.consistencia_item_recepcao"),
                  "4");  // every picked box's rows under the from-order, moved or not
        EXPECT_EQ(q("SELECT string_agg(numero_caixa, ',') FROM velmo_ven.controle_etiqueta"), "CX1");
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));
        tela->Free();
        tela = nullptr;
    }
    {
        SCOPED_TRACE("all boxes: a run of PICANHA, then COSTELA");
        auto& t = abre(9801, 9803);
        script.Expect("MessageBox", kPerguntaTodas, int(IDYES));
        script.Expect("MessageDlg", inicio + QStringLiteral("00098002 - PICANHA\r00098005 - COSTELA"), int(mrOk));
        t.btnOrigemDestinoTodos->Press();
        // CX1 went in the first block, so this run adds CX2 and CX3. That is why the move records
        // total 3 and the kit item counts 3.000 shipped, though its product is KIT CHURRASCO and
        // the boxes are ALCATRA.
        EXPECT_EQ(caixasDe(9803), "CX1,CX2,CX3");
        EXPECT_EQ(caixasDe(9801), "CY1,CY2,CZ1");
        EXPECT_EQ(registros(), 3);
        EXPECT_EQ(q("SELECT expedido || ':' || quantidade_expedido FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 98031"),
                  "1:3.000");
    }
}

TEST_F(TransferenciaCaixas, ABilledOriginIsRefusedToTheUserAndOrderFieldsAreChecked) {
    tela = Form::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
    tela->Show();
    // Both orders still empty: leaving the destination is refused and keeps it.
    script.Expect("MessageDlg", QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), int(mrOk));
    tela->SetActiveControl(tela->nedtPedDestino);
    EXPECT_FALSE(tela->SetActiveControl(tela->nedtPedOrigem));
    EXPECT_EQ(tela->ActiveControl(), tela->nedtPedDestino);
    EXPECT_TRUE(script.Done());
    // From here on 9801 is billed (`F`) and 9803 cancelled (`C`), while 9802 keeps its `A` and can
    // serve as the accepted origin in the cases that test the destination.
    executaSql("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 9801;"
               "UPDATE velmo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 9803");
    const struct {
        const char* nome;
        Modo modo;
        int origem, destino;
        const char* mensagem;  // null: accepted
    } casos[] = {
        {"billed origin for the user", Modo::Interativo, 9801, 0,
         "Pedido Inexistente ou já Faturado!"},
        {"billed origin in NF-e cancellation", Modo::Cancelamento, 9801, 0, nullptr},
        {"billed origin in a return", Modo::Devolucao, 9801, 0, nullptr},
        {"unknown origin", Modo::Interativo, 9899, 0, "Pedido Inexistente ou já Faturado!"},
        {"cancelled destination", Modo::Cancelamento, 9802, 9803,
         "Pedido Inexistente, Cancelado ou já Faturado!"},
        {"same orders", Modo::Interativo, 9802, 9802,
         "Pedido de Origem e Destino iguais, verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new form per case, with the flags set before it is shown, keeps a refused number or
        // the mode of one case out of the next.
        tela->Free();
        tela = Form::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
        tela->executandoCancelamentoNFe = c.modo == Modo::Cancelamento;
        tela->executandoDevolucao = c.modo == Modo::Devolucao;
        tela->Show();
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        bool aceito = digitaPedido(tela->nedtPedOrigem, c.origem, tela->Edt_ItemOrigem);
        // The destination is typed when the origin was accepted and the case has one. For the
        // cancelled destination, 9802 passes as origin and 9803 is refused, so `aceito` ends
        // false.
        if (aceito && c.destino) aceito = digitaPedido(tela->nedtPedDestino, c.destino, tela->Edt_ItemDestino);
        EXPECT_EQ(!aceito, c.mensagem != nullptr);
        EXPECT_TRUE(script.Done());
    }
}

TEST_F(TransferenciaCaixas, ToTheMasterAndBackTheCopyTakesANewKeyOnTheReceivingSite) {
    auto& t = abre(9801, 9901, 98001, 98001);
    // Order 9901 was inserted on the master alone, so finding it makes the destination side the
    // remote one.
    EXPECT_EQ(t.SiteDestino(), QStringLiteral("REMOTO"));
    EXPECT_EQ(t.lblClienteDestino->text().toStdString(), q("SELECT razao_social FROM velmo_fin.cliente ORDER BY codigo_cliente DESC LIMIT 1"));
    script.Expect("MessageBox", kPerguntaTodas, int(IDYES));
    t.btnOrigemDestinoTodos->Press();
    EXPECT_EQ(caixasDe(9801), "CY1,CY2");
    // After `setval` to 500000 the next key is 500001, so keys 500001 to 500003 show that the
    // copies drew on the master's sequence. Weight and lot come over unchanged, 11.000 and L1 for
    // CX1.
    EXPECT_EQ(noMaster("SELECT string_agg(numero_caixa || ':' || id_item_pedido_lote || ':' || sequencial_item_pedido || ':' ||"
                       " peso || ':' || coalesce(id_lote, '-') || ':' || liberado || ':' || usuario_criacao, ',' ORDER BY numero_caixa)"
                       " FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido = 99011"),
              "CX1:500001:99011:11.000:L1:1:VELMO_LOGIN,CX2:500002:99011:12.000:L2:1:VELMO_LOGIN,"
              "CX3:500003:99011:13.000:L3:1:VELMO_LOGIN");
    EXPECT_EQ(noMaster("SELECT expedido || ':' || quantidade_expedido FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 99011"),
              "1:3.000");
    EXPECT_EQ(registros(), 3);
    EXPECT_EQ(t.Q_Destino->RecordCount(), 3);  // the master's list, read again

    script.Expect("MessageBox", kPerguntaTodas, int(IDYES));
    t.btnDestinoOrigemTodos->Press();
    EXPECT_EQ(noMaster("SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido = 99011"), "0");
    EXPECT_EQ(caixasDe(9801), "CX1,CX2,CX3,CY1,CY2");
    // new keys of this database's sequence, not the ones the boxes had before
    EXPECT_EQ(q("SELECT count(*) || ':' || (max(id_item_pedido_lote) = (SELECT last_value FROM velmo_ven.sq_item_pedido_lote))"
                " FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido = 98011 AND id_item_pedido_lote NOT BETWEEN 980101 AND 980103"),
              "3:true");
    EXPECT_EQ(registros(), 0);
    // A two-phase commit that was prepared but never finished would remain in this view and hold
    // its locks. The view covers the whole server, not one database.
    EXPECT_EQ(noMaster("SELECT count(*) FROM pg_prepared_xacts"), "0");
}

TEST_F(TransferenciaCaixas, AFailureAfterTheRemoteInsertLeavesBothSitesAsTheyWere) {
    // On the way to the master a box is inserted there and then deleted here, so an error in the
    // delete trigger comes when the remote row already exists. Both sides then have to be rolled
    // back.
    adminSql("CREATE FUNCTION velmo_ven.falha_exclusao() RETURNS trigger LANGUAGE plpgsql AS $$"
             " BEGIN RAISE EXCEPTION 'Falha simulada na exclusão da caixa'; END $$;"
             "CREATE TRIGGER falha_exclusao BEFORE DELETE ON velmo_ven.item_pedido_lote"
             " FOR EACH ROW EXECUTE FUNCTION velmo_ven.falha_exclusao();");
    auto& t = abre(9801, 9901, 98001, 98001);
    script.Expect("MessageBox", kPerguntaTodas, int(IDYES));
    // The failure reaches the clerk on the error screen.
    QString erro;
    // The handler must close the error screen, or the press would not return; it copies the text
    // out first so that it can be checked after the form has closed.
    script.ExpectModal("F_Erro", [&erro](Form& e) {
        erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
        static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
    });
    EXPECT_FALSE(t.btnOrigemDestinoTodos->Press()) << "the move should fail";
    EXPECT_TRUE(erro.contains(QStringLiteral("Falha simulada na exclusão da caixa"))) << erro.toStdString();
    EXPECT_EQ(caixasDe(9801), "CX1,CX2,CX3,CY1,CY2");
    // The keys are checked besides the box numbers, because boxes put back by a new insert would
    // have taken other keys.
    EXPECT_EQ(q("SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote BETWEEN 980101 AND 980103"), "3");
    EXPECT_EQ(noMaster("SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido = 99011"), "0");
    EXPECT_EQ(registros(), 0);
    auto& local = platform::db::Database::byName(QStringLiteral("Data_Base"));
    auto& remoto = platform::db::Database::byName(QStringLiteral("MASTER"));
    // Besides the rows, each connection must be back in its resting state: no open transaction and
    // replication mode 0.
    for (auto* db : {&local, &remoto}) {
        SCOPED_TRACE(db->databaseName().toStdString());
        EXPECT_FALSE(db->inTransaction());
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT CAST(velmo.pkg_rpl__replication_mode() AS integer)")).toInt(), 0);
    }
    EXPECT_EQ(noMaster("SELECT count(*) FROM pg_prepared_xacts"), "0");
    EXPECT_EQ(t.Q_Origem->RecordCount(), 3);  // the lists show the stored state
}

TEST_F(TransferenciaCaixas, InNFeCancellationAnOrderWithoutCompositesOpensWithEveryBoxMoved) {
    tela = Form::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
    bool visto = false;
    // The call below moves the boxes and then opens the form modally itself, so the contents are
    // checked from this handler; the test neither shows the form nor types into it beforehand.
    script.ExpectModal("F_ExportacaoProdutosExpedidos", [&](Form& f) {
        auto& t = static_cast<TF_ExportacaoProdutosExpedidos&>(f);
        visto = true;
        EXPECT_EQ(t.Q_Origem->RecordCount(), 0);
        EXPECT_EQ(t.Q_Destino->RecordCount(), 5);
        EXPECT_EQ(t.DBGridDestino->ViewRowCount(), 5);
        // The move is already made, so the fields and buttons that could change the orders or
        // start another move must be disabled.
        for (QWidget* w : std::initializer_list<QWidget*>{t.nedtPedOrigem, t.nedtPedDestino, t.Edt_ItemOrigem, t.Edt_ItemDestino,
                                                          t.btnOrigemDestinoTodos, t.btnDestinoOrigemTodos, t.btnPesqPedOrigem,
                                                          t.btnPesqItemDestino})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        f.Close();
    });
    tela->SetarPedidoOrigemDestino(9801, 9802);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(tela->vFinalizadaTransferencia);
    EXPECT_EQ(caixasDe(9802), "CX1,CX2,CX3,CY1,CY2");
    EXPECT_EQ(registros(), 5);
    // The origin's item quantities are not recomputed in this mode.
    EXPECT_EQ(q("SELECT coalesce(CAST(quantidade_expedido AS varchar), '-') FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 98011"),
              "-");

    tela->Free();
    // The undo runs on a new form, given just the two order numbers and with no dialog scripted.
    // It returns the boxes and removes their move records.
    tela = Form::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
    EXPECT_TRUE(tela->DesfazerTransferenciaPedidoOrigemDestino(9801, 9802));
    EXPECT_EQ(caixasDe(9801), "CX1,CX2,CX3,CY1,CY2");
    EXPECT_EQ(registros(), 0);
}

TEST_F(TransferenciaCaixas, UndoAnswersByWhatTheDestinationStillHolds) {
    {
        SCOPED_TRACE("empty destination: nothing to do");
        tela = Form::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
        EXPECT_TRUE(tela->DesfazerTransferenciaPedidoOrigemDestino(9801, 9802));
        EXPECT_EQ(caixasDe(9801), "CX1,CX2,CX3,CY1,CY2");
        EXPECT_EQ(registros(), 0);
        EXPECT_TRUE(tela->DesfazerTransferenciaPedidoOrigemDestino(0, 9802));
    }
    {
        SCOPED_TRACE("composite origin, a box left in the destination");
        // With `romaneio_composicao` set on PICANHA, which 9801 holds, the undo doesn't move boxes
        // back on its own as it does for an order without composites. CX1 is put in 9802 by a
        // direct update, so the destination isn't empty although no move was recorded.
        executaSql("UPDATE velmo_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 9802;"
                   "UPDATE velmo_ven.item_pedido_lote SET sequencial_item_pedido = 98021 WHERE numero_caixa = 'CX1'");
        tela->Free();
        tela = Form::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
        script.Expect("MessageDlg",
                      QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                                     "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                                     "Expedição\" de todos os Pedidos de Destino"),
                      int(mrOk));
        // False tells the caller that boxes remain: CX1 is left in 9802 and is not returned to
        // 9801.
        EXPECT_FALSE(tela->DesfazerTransferenciaPedidoOrigemDestino(9801, 9802));
        EXPECT_EQ(caixasDe(9802), "CX1");
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    }
}
