// The NF-e cancellation dialog of the in-process panel: what it asks by the notes shipped by
// label reader and the company's reception rules, the justification, the transfer of a note's
// boxes to the destination order before OK, the move back when the dialog is left, and the two
// notifications of the panel.
#include <gtest/gtest.h>

#include <vector>

#include "edoc/U_eDoc_SQL.h"
#include "fixtures/Parametros.h"
#include "invoicing/TransferenciaCaixasFixture.h"
#include "frame/U_PesquisaGlobal.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using invoicing::TF_eDocNFeCancelamento;

namespace {

// What the panel received, in order.
struct Recebido {
    // The callback in abre() fills this struct by position, so the members must keep the order of
    // the values listed there.
    bool cancelar;
    QString motivo;
    // The reception and the order are 0 when none was given; reimprime is 1 or 0.
    int recepcao, pedido, reimprime;
    QString justificativa;
};

// Opens the cancellation dialog over a made-up selection of notes and keeps everything it hands
// back. The fixture owns the dialog and the two queries under it, and a test can open several
// dialogs one after the other.
class NFeCancelamento : public caixasteste::ComCaixas {
protected:
    void TearDown() override {
        // The dialog goes first because it works on both queries, and the base comes last. The
        // pointers are null when a test has already released the objects, and deleting null does
        // nothing.
        if (dlg) dlg->Free();
        dlg = nullptr;
        delete notas;
        delete parametros;
        notas = parametros = nullptr;
        ComCaixas::TearDown();
    }
    // The panel's selection: one note per reader count given (note 100 + i of order 9801 for
    // the first, 9803 for the others, unless the orders are given), and its sales parameters.
    TF_eDocNFeCancelamento& abre(std::initializer_list<int> leitores, bool abaRomaneio = true,
                                 const std::vector<int>& pedidos = {}) {
        QStringList linhas;
        int i = 0;
        for (int l : leitores) {
            const int pedido = pedidos.empty() ? (i == 0 ? 9801 : 9803) : pedidos[size_t(i)];
            // abre({3, 0}) gives the rows (9900, 100, 9801, 3) and (9901, 101, 9803, 0): note key,
            // document number, order and number of items read by label reader.
            linhas << QStringLiteral("(%1, %2, %3, %4)").arg(9900 + i).arg(100 + i).arg(pedido).arg(l);
            ++i;
        }
        notas = new platform::db::Query(nullptr);
        // The rows come from a VALUES list, so no note has to exist in the database. Reception and
        // destination start empty and the transfer marks at zero, for the dialog to fill. The
        // order by document number makes grid row i the document 100 + i.
        notas->SetSql(QStringLiteral(
            "SELECT CAST(v.n AS numeric) AS sequencial_nota, CAST(v.d AS numeric) AS numero_documento, CAST(1 AS numeric) AS codigo_empresa,"
            " CAST(v.p AS numeric) AS sequencial_pedido, CAST(v.l AS numeric) AS qtd_itens_leitor,"
            " CAST(NULL AS numeric) AS id_recepcao_produto, CAST(NULL AS numeric) AS sequencial_pedido_destino,"
            " CAST(0 AS numeric) AS finalizada_tranferencia_pedido, CAST(0 AS numeric) AS botao_tranferencia_pedido"
            " FROM (VALUES %1) v (n, d, p, l) ORDER BY v.d").arg(linhas.join(u',')));
        // There is no table behind these rows, so what the dialog writes has to stay in the
        // dataset.
        notas->CachedUpdates = true;
        notas->Open();
        parametros = new platform::db::Query(nullptr);
        parametros->SetSql(QString::fromUtf8(edoc::Q_Parametros_Edoc_SQL));
        // Company 1 is also the one in the note rows and in the sales parameters the tests change.
        parametros->ParamByName(QStringLiteral("codigo_empresa")).setValue(1);
        parametros->Open();
        // The dialog calls this back when it has something to hand over, which happens more than
        // once for a confirmed one. The values are copied right away because the dialog may be
        // gone when the test looks at them.
        dlg = Form::Create<TF_eDocNFeCancelamento>(nullptr, notas, parametros, abaRomaneio, [this](QObject* s) {
            auto* d = static_cast<TF_eDocNFeCancelamento*>(s);
            recebidos.push_back({d->vCancelar, d->vMotivoCancelamento, d->vRecepcaoFisica, d->vPedidoDestino, d->vReimprime,
                                 d->MemoJustificativaCancelamento->Text()});
        });
        // The print mode of the caller. It comes back as reimprime when the company does not issue
        // NF-e and no reprint choice is offered.
        dlg->imprime = 1;
        dlg->Show();
        // Lets Qt handle the events that showing the dialog queued, before a test looks at its
        // panels.
        QApplication::processEvents();
        return *dlg;
    }
    // Used before reading recebidos to the end, since by then the leaving notification has arrived
    // as well. Clearing dlg keeps TearDown from freeing the dialog again; the queries are left
    // alone.
    void destroi() {
        dlg->Free();
        dlg = nullptr;
    }
    // "Transferir Expedição": the transfer screen opens with the move done and is closed.
    void transfere(TF_eDocNFeCancelamento& d) {
        // Both answers are prepared before the press, because the transfer screen and the message
        // that follows it appear while the press is still running.
        script.ExpectModal("F_ExportacaoProdutosExpedidos", [](Form& f) { f.Close(); });
        script.Expect("MessageDlg", QStringLiteral("Transferência Concluída"), int(mrOk));
        d.btnTranferenciaExpedicao->Press();
    }
    void novoFaturamentoPara(TF_eDocNFeCancelamento& d, int pedido) {
        d.rdbNovoFaturamento->click();
        d.edtPedidoDestino->setText(QString::number(pedido));
        // Setting the text from code does not move the focus, so the exit handler, where the order
        // is checked, is called by hand.
        d.edtPedidoDestinoExit(d.edtPedidoDestino);
    }

    TF_eDocNFeCancelamento* dlg = nullptr;
    platform::db::Query* notas = nullptr;
    platform::db::Query* parametros = nullptr;
    // Grows through the whole test, over all the dialogs opened in it, so later dialogs continue
    // the indexes unless a test clears it.
    std::vector<Recebido> recebidos;
};

const QString kRestaram = QStringLiteral(
    "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");

}  // namespace

TEST_F(NFeCancelamento, PanelsFollowTheReaderNotesAndTheReceptionRules) {
    // What decides is the number of notes with reader items. None shows no panel. One shows the
    // reason, the reception and the destination, whatever the rules say. Two or more show the
    // reason, and the grid too when either reception rule is on. {3, 0} counts as one.
    const struct {
        std::initializer_list<int> leitores;
        int exige, automatica;
        bool motivo, recepcao, destino, grade;
    } casos[] = {
        {{0}, 0, 0, false, false, false, false},  {{0}, 1, 1, false, false, false, false},
        {{3}, 0, 0, true, true, true, false},     {{3}, 1, 0, true, true, true, false},
        {{3}, 0, 1, true, true, true, false},     {{3, 0}, 1, 0, true, true, true, false},
        {{3, 2}, 0, 0, true, false, false, false}, {{3, 2}, 1, 0, true, false, false, true},
        {{3, 2}, 0, 1, true, false, false, true},  {{3, 2}, 1, 1, true, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "reader notes " << c.leitores.size() << " first " << *c.leitores.begin()
                                        << " required " << c.exige << " automatic " << c.automatica);
        // The parameters must be in the table before abre(), whose query reads them when it opens.
        executaSql(parametros::vendas({{"exige_recepcao_cancelamento", c.exige}, {"realiza_recepcao_auto", c.automatica}}, 1));
        auto& d = abre(c.leitores);
        // isHidden() looks at the panel's own state, while isVisible() would also depend on the
        // windows around it.
        EXPECT_EQ(!d.pnlMotivo->isHidden(), c.motivo);
        EXPECT_EQ(!d.pnlRecepcaoFisica->isHidden(), c.recepcao);
        EXPECT_EQ(!d.pnlPedidoDestino->isHidden(), c.destino);
        EXPECT_EQ(!d.pnlDocumentosLeitor->isHidden(), c.grade);
        // Withdrawal of the sale is the initial reason, and it needs no destination order, so that
        // field starts locked.
        EXPECT_TRUE(d.rdbDesistenciaVenda->isChecked());
        EXPECT_FALSE(d.edtPedidoDestino->isEnabled());
        // The single reception field accepts input only when the company requires a reception: {3}
        // with required 1 opens it, {3} with only the automatic rule does not.
        EXPECT_EQ(d.edtRecepcaoFisica->isEnabled(), c.recepcao && c.exige == 1);
        if (c.grade) {
            EXPECT_EQ(d.grdDocumentos->ViewRowCount(), 2);  // only the reader notes
            // With automatic reception the user cannot type a reception in the grid, even if one
            // is also required.
            EXPECT_EQ(d.grdDocumentos->ColumnEditable(d.grdDocumentos->ColumnIndex(QStringLiteral("ID_RECEPCAO_PRODUTO"))),
                      c.automatica == 0);
        }
        // The panel reads each note's row exactly while the grid is shown, also once a new
        // billing brings the grid in.
        EXPECT_EQ(d.VariosDocumentosComLeitor(), c.grade);
        // For a new billing the grid depends on the notes alone: {3, 2} without any rule had no
        // grid before this click and has it now, because each note needs its own destination.
        d.rdbNovoFaturamento->click();
        int comLeitor = 0;
        // Each note with at least one reader item adds 1, however many items it has: {3, 0} gives
        // 1 and keeps the grid away, {3, 2} gives 2.
        for (int l : c.leitores) comLeitor += l > 0;
        EXPECT_EQ(!d.pnlDocumentosLeitor->isHidden(), comLeitor > 1);
        EXPECT_EQ(d.VariosDocumentosComLeitor(), comLeitor > 1);
        // The dialog is freed before the queries it uses, and both are released so that abre() can
        // build new ones for the next case.
        destroi();
        delete notas;
        delete parametros;
        notas = parametros = nullptr;
    }
    {
        SCOPED_TRACE("load tab hidden: only the justification");
        // The note has reader items, so with the load tab showing these panels would be visible.
        auto& d = abre({3}, false);
        EXPECT_TRUE(d.pnlMotivo->isHidden());
        EXPECT_TRUE(d.pnlPedidoDestino->isHidden());
    }
}

TEST_F(NFeCancelamento, TheJustificationNeedsFifteenCharactersAndOKHandsTheDataBackTwice) {
    executaSql(parametros::vendas({{"utiliza_nfe", 1}}, 1));
    auto& d = abre({0});
    // Fourteen characters are refused and the fifteen set further down pass, so fifteen is the
    // smallest length accepted.
    d.MemoJustificativaCancelamento->SetText(QStringLiteral("12345678901234"));
    script.Expect("MessageDlg", QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), int(mrOk));
    // Press() gives false when the click was refused; the dialog then stays open and nothing
    // reaches the panel.
    EXPECT_FALSE(d.B_OK->Press());
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    EXPECT_TRUE(recebidos.empty());
    d.MemoJustificativaCancelamento->SetText(QStringLiteral("123456789012345"));
    d.B_OK->Press();
    EXPECT_TRUE(d.Confirmado());
    destroi();
    // A confirmed dialog notifies twice: first with the cancellation and its data, then, on the
    // way out, with cancelar false. The two are told apart by that flag.
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_TRUE(recebidos[0].cancelar);
    EXPECT_EQ(recebidos[0].motivo, QStringLiteral("N"));
    EXPECT_EQ(recebidos[0].recepcao, 0);
    EXPECT_EQ(recebidos[0].pedido, 0);
    EXPECT_EQ(recebidos[0].reimprime, 0);  // the company issues NF-e
    EXPECT_EQ(recebidos[0].justificativa, QStringLiteral("123456789012345"));
    EXPECT_FALSE(recebidos[1].cancelar);
    EXPECT_EQ(recebidos[1].reimprime, 0);
}

TEST_F(NFeCancelamento, AnOutgoingNoteAmongTheNotesOffersTheReprintChoice) {
    // A company that issues NF-e gets 0 whatever the print mode, so NF-e is switched off here to
    // let the choice show.
    executaSql(parametros::vendas({{"utiliza_nfe", 0}}, 1));
    struct Caso {
        int notaSaida;
        bool marcada;
        bool visivel;
        int reimprime;
    };
    // Ticked gives 1 and unticked gives 0. In the third case there is no outgoing note and no
    // choice, so the 1 that abre() puts in imprime comes back.
    for (const Caso& c : {Caso{1, true, true, 1}, Caso{1, false, true, 0}, Caso{0, false, false, 1}}) {
        // The trace reads 11, 10 and 0 for the three cases: the outgoing note in the tens, the
        // tick in the units.
        SCOPED_TRACE(c.notaSaida * 10 + c.marcada);
        // Each case reads element 0, so the notifications of the previous dialog have to go.
        recebidos.clear();
        auto& d = abre({0}, false);
        d.validaReimpressao(c.notaSaida);
        EXPECT_EQ(d.ckbReimprime->isVisible(), c.visivel);
        if (c.visivel) d.ckbReimprime->SetChecked(c.marcada);
        d.MemoJustificativaCancelamento->SetText(QStringLiteral("Nota emitida com erro de valor"));
        d.B_OK->Press();
        // Without the choice the caller's print mode stands.
        ASSERT_FALSE(recebidos.empty());
        EXPECT_EQ(recebidos[0].reimprime, c.reimprime);
        destroi();
    }
}

TEST_F(NFeCancelamento, NewBillingNeedsTheBoxesMovedAndLeavingMovesThemBack) {
    executaSql(parametros::vendas({{"utiliza_nfe", 0}}, 1));
    auto& d = abre({3});
    // The justification is filled in first, so the refusal below can only come from the boxes not
    // yet moved.
    d.MemoJustificativaCancelamento->SetText(QStringLiteral("Cliente pediu outro faturamento"));
    novoFaturamentoPara(d, 9802);
    EXPECT_FALSE(d.btnTranferenciaExpedicao->isHidden());
    // A new billing cannot be confirmed while boxes of the note's order are still waiting for the
    // transfer, even though the destination was accepted.
    script.Expect("MessageDlg", kRestaram, int(mrOk));
    EXPECT_FALSE(d.B_OK->Press());
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("warning"));
    transfere(d);
    EXPECT_TRUE(d.ckbRealizaTransferencia->isChecked());
    // All five boxes of order 9801 now belong to the destination, before OK is pressed: the
    // transfer does not wait for the confirmation.
    EXPECT_EQ(caixasDe(9802), "CX1,CX2,CX3,CY1,CY2");
    {
        SCOPED_TRACE("&Sair after the transfer: the boxes go back");
        // Leaving without OK has to undo that move, or the boxes would stay on an order for a
        // cancellation that never took place.
        d.B_Sair->Press();
        EXPECT_TRUE(d.isHidden());
        EXPECT_EQ(caixasDe(9801), "CX1,CX2,CX3,CY1,CY2");
        EXPECT_EQ(registros(), 0);
    }
    destroi();
    // Leaving without OK gives a single notification, and it cancels nothing.
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_FALSE(recebidos[0].cancelar);

    // A second dialog on the same orders, this time confirmed. The list was not cleared, so its
    // two notifications are elements 1 and 2.
    auto& e = abre({3});
    e.MemoJustificativaCancelamento->SetText(QStringLiteral("Cliente pediu outro faturamento"));
    novoFaturamentoPara(e, 9802);
    transfere(e);
    e.B_OK->Press();
    EXPECT_TRUE(e.isHidden());
    destroi();
    EXPECT_EQ(caixasDe(9802), "CX1,CX2,CX3,CY1,CY2");  // after OK nothing goes back
    ASSERT_EQ(recebidos.size(), 3u);
    EXPECT_TRUE(recebidos[1].cancelar);
    EXPECT_EQ(recebidos[1].motivo, QStringLiteral("N"));
    EXPECT_EQ(recebidos[1].pedido, 9802);
    // NF-e is off and no choice was offered, so the caller's print mode comes back with the OK;
    // the leaving notification carries 0.
    EXPECT_EQ(recebidos[1].reimprime, 1);
    EXPECT_FALSE(recebidos[2].cancelar);
    EXPECT_EQ(recebidos[2].reimprime, 0);
}

TEST_F(NFeCancelamento, SwitchingBackToWithdrawalUndoesTheTransferOrIsRefused) {
    auto& d = abre({3});
    novoFaturamentoPara(d, 9802);
    transfere(d);
    // Withdrawal takes no destination order, so the switch moves the boxes back to 9801, empties
    // the order field and clears the transfer mark.
    d.rdbDesistenciaVenda->click();
    EXPECT_TRUE(d.rdbDesistenciaVenda->isChecked());
    EXPECT_EQ(caixasDe(9801), "CX1,CX2,CX3,CY1,CY2");
    EXPECT_TRUE(d.edtPedidoDestino->text().isEmpty());
    EXPECT_FALSE(d.ckbRealizaTransferencia->isChecked());

    // A composite origin keeps its boxes where the user put them: the switch is refused.
    novoFaturamentoPara(d, 9802);
    // CX1 is put on the destination by hand and one product becomes composite, which leaves a
    // transfer half done: one box on 9802 and the others still on 9801.
    executaSql("UPDATE velmo_ven.item_pedido_lote SET sequencial_item_pedido = 98021 WHERE numero_caixa = 'CX1';"
               "UPDATE velmo_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 9802");
    // Nothing moves by itself now: the user closes the screen with the boxes left.
    script.ExpectModal("F_ExportacaoProdutosExpedidos", [](Form& f) { f.Close(); });
    // Two refusals are expected over the next two actions: closing the transfer with boxes left,
    // and then trying to go back to withdrawal.
    script.Expect("MessageDlg", QStringLiteral("Não é possível prosseguir"), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("Não é possível prosseguir"), int(mrOk));
    d.btnTranferenciaExpedicao->Press();
    d.rdbDesistenciaVenda->click();
    // The refused switch has to put the choice back on new billing, and CX1 stays where the user
    // placed it.
    EXPECT_TRUE(d.rdbNovoFaturamento->isChecked());
    EXPECT_EQ(caixasDe(9802), "CX1");
}

TEST_F(NFeCancelamento, TheDestinationOrderIsChecked) {
    // Order 9804 is inserted without a load, which is what the first case needs.
    executaSql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao)"
               " VALUES (9804, 9804, 1, (SELECT min(codigo_cliente) FROM velmo_fin.cliente), 'A')");
    // The preparations add up and are not undone between cases, so the order of the rows matters.
    // Similar products come first, then a composite one is added, and then the similar row is
    // deleted so that only the composite remains. The last case still has that composite product
    // when it expects the message about the shipped load.
    const struct {
        const char* nome;
        int pedido;
        const char* preparo;
        // The whole message, final blank included: the texts for similar and for composite
        // products differ in that blank alone.
        const char* mensagem;
    } casos[] = {
        {"outside a load", 9804, "", "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio"},
        {"the note's own order", 9801, "", "O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "},
        // Similar products are told of before composite ones, each with its own text.
        {"similar products", 9802, "INSERT INTO velmo_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido) "
                                   "VALUES (9801, 9805, 9802)",
         "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos "
         "Expedidos manualmente! "},
        {"similar and composite products", 9802, "UPDATE velmo_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 9801",
         "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos "
         "Expedidos manualmente! "},
        {"composite products", 9802, "DELETE FROM velmo_ven.grupo_produto WHERE id_grupo_produto = 9801",
         "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos "
         "Expedidos manualmente!"},
        {"shipped load with boxes", 9802,
         "UPDATE velmo_ven.romaneio SET expedido = 1 WHERE sequencial_romaneio = 9801",
         "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) executaSql(c.preparo);
        auto& d = abre({3});
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        d.rdbNovoFaturamento->click();
        d.edtPedidoDestino->setText(QString::number(c.pedido));
        // The handler may leave through EAbort after its message, the silent way of stopping an
        // action, so that is accepted here. Only the message is checked, and any other exception
        // still fails the test.
        try {
            d.edtPedidoDestinoExit(d.edtPedidoDestino);
        } catch (const rtl::EAbort&) {
        }
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("warning"));
        // The two texts are too close for a loose match, so the one shown is compared in full,
        // down to the final blank.
        if (QString::fromUtf8(c.mensagem).contains(QStringLiteral("Similares")))
            EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
        // The next case changes the orders and needs a dialog and queries that have not seen the
        // old data.
        destroi();
        delete notas;
        delete parametros;
        notas = parametros = nullptr;
    }
}

TEST_F(NFeCancelamento, WithSeveralReaderNotesEachNeedsAClosedReception) {
    // Reception is required and not automatic, so the user has to fill the reception of each row
    // in the grid.
    executaSql(parametros::vendas({{"exige_recepcao_cancelamento", 1}, {"realiza_recepcao_auto", 0}}, 1));
    // Note 9900 (document 100) of order 9801 came back in reception 1, closed with an item;
    // reception 2 is still open.
    executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido)"
               " VALUES (9900, 100, 1, 9801);"
               "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,"
               " data_encerramento, sequencial_nota_saida) VALUES (1, 1, 'N', velmo.sysdate(), velmo.sysdate(), 9900),"
               " (2, 1, 'N', velmo.sysdate(), NULL, 9900);"
               "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)"
               " VALUES (1, 1, 9801), (2, 2, 9801);");
    // Both notes have reader items, which brings the grid in: row 0 is document 100 and row 1 is
    // document 101.
    auto& d = abre({3, 2});
    ASSERT_TRUE(d.VariosDocumentosComLeitor());
    d.MemoJustificativaCancelamento->SetText(QStringLiteral("Cliente desistiu da compra"));
    // Prepared before the edit, because the reception is checked as soon as the cell is changed.
    // Reception 2 has no closing date and is refused with the number of its document.
    script.Expect("MessageDlg",
                  QStringLiteral("Documento Nº 100, não será possível cancelar a Nota porque a Recepção Física informada não foi "
                                 "Encerrado! Por favor, verifique!"),
                  int(mrOk));
    d.grdDocumentos->FocusViewRow(0);
    d.grdDocumentos->EditCell(0, QStringLiteral("ID_RECEPCAO_PRODUTO"), QStringLiteral("2"));
    EXPECT_TRUE(script.Done());
    // Reception 1 is closed and has an item, so it is taken without any message.
    d.grdDocumentos->FocusViewRow(0);
    d.grdDocumentos->EditCell(0, QStringLiteral("ID_RECEPCAO_PRODUTO"), QStringLiteral("1"));
    // Row 0 is complete by now, so OK must stop at the next one and name document 101, whose
    // reception is still empty.
    script.Expect("MessageDlg",
                  QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                 "encerrada para Documento Nº 101,\r e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                  int(mrOk));
    EXPECT_FALSE(d.B_OK->Press());
    EXPECT_TRUE(recebidos.empty());
}

// Three reader-shipped notes cancelled for a new billing through the grid alone: each row's
// destination chosen with the button of its "Pedido Destino" cell, its boxes moved with the
// row's transfer button (a click on the window), and OK takes the cancellation; the boxes stay
// on the destination orders.
TEST_F(NFeCancelamento, SeveralNotesForANewBillingFinishThroughTheGridsButtons) {
    executaSql(parametros::vendas({{"exige_recepcao_cancelamento", 1}, {"realiza_recepcao_auto", 0}, {"utiliza_nfe", 0}}, 1));
    // Two more shipped orders with one box each, and two orders of the same products without boxes.
    executaSql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
               " situacao, sequencial_categoria_pedido)"
               " SELECT k, k, 1, (SELECT min(codigo_cliente) FROM velmo_fin.cliente), 9801, 'A', 1 FROM unnest(ARRAY[9811, 9812, 9821, 9822]) k;"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque) VALUES"
               " (98111, 9811, 9801, 'L'), (98121, 9812, 9802, 'L'), (98211, 9821, 9801, NULL), (98221, 9822, 9802, NULL);"
               "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,"
               " peso, quantidade, peso_embalagem, id_lote) VALUES"
               " (981101, 98111, 'CZ1', 9801, 11, 1, 0.5, 'LZ1'), (981201, 98121, 'CW1', 9802, 21, 1, 0.5, NULL);");
    // Documents 100, 101 and 102 belong to orders 9801, 9811 and 9812, each with one reader item,
    // so all three are rows of the grid.
    TF_eDocNFeCancelamento& d = abre({1, 1, 1}, true, {9801, 9811, 9812});
    ASSERT_TRUE(d.VariosDocumentosComLeitor());
    d.MemoJustificativaCancelamento->SetText(QStringLiteral("Cliente pediu outro faturamento"));
    d.rdbNovoFaturamento->click();
    // The grid has only just been shown; its layout must be done before the cell buttons have a
    // place on the screen.
    QApplication::processEvents();
    auto& g = *d.grdDocumentos;
    ASSERT_EQ(g.ViewRowCount(), 3);
    // An empty rectangle would send the clicks further down to a meaningless point, so the test
    // stops here.
    ASSERT_FALSE(g.CellButtonRect(0, g.ColumnIndex(QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO"))).isEmpty());
    // The destination of each row, with the same products as its origin: 9802 for 9801, 9821 for
    // 9811 (product 9801) and 9822 for 9812 (product 9802).
    const int destinos[] = {9802, 9821, 9822};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& pg = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            bool achou = false;
            // The loop has no step of its own: Next() runs only when the order does not match, so
            // the query stays on the wanted row, the one B_OK then takes.
            for (pg.Query->First(); !achou && !pg.Query->Eof();)
                if (pg.Query->Fields(0).AsInteger() == destinos[r]) achou = true;
                else pg.Query->Next();
            ASSERT_TRUE(achou);
            pg.B_OK->Press();
        });
        // The search window opens inside this click, and the order chosen there has to land in the
        // same row of the grid.
        ASSERT_TRUE(g.ClickCellButton(r, QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(g.ViewValue(r, QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).toInt(), destinos[r]);
        // The row's own transfer button, pressed with the mouse.
        script.ExpectModal("F_ExportacaoProdutosExpedidos", [](Form& f) { f.Close(); });
        script.Expect("MessageDlg", QStringLiteral("Transferência Concluída"), int(mrOk));
        // An item view gets its mouse events through its viewport, so the event is sent there and
        // the position is given in its coordinates.
        QWidget* vp = g.View()->viewport();
        const QPoint em = g.CellButtonRect(r, g.ColumnIndex(QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO"))).center();
        // Only the press is sent, with no release, so the row's transfer has to start on the press
        // itself.
        QMouseEvent aperta(QEvent::MouseButtonPress, em, vp->mapToGlobal(em), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &aperta);
        EXPECT_TRUE(script.Done());
        // The row carries its own finished mark, so one row's transfer does not count for the
        // others.
        EXPECT_EQ(g.ViewText(r, QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")), QStringLiteral("1"));
    }
    // No reception was filled in although the company requires one: that demand belongs to the
    // withdrawal, while a new billing needs the boxes of every row moved.
    d.B_OK->Press();
    EXPECT_TRUE(d.isHidden());
    destroi();
    // Read after the dialog is gone, to show that leaving a confirmed cancellation moves nothing
    // back: the five boxes of 9801, CZ1 and CW1 are all on their destinations.
    EXPECT_EQ(caixasDe(9802), "CX1,CX2,CX3,CY1,CY2");
    EXPECT_EQ(caixasDe(9821), "CZ1");
    EXPECT_EQ(caixasDe(9822), "CW1");
    ASSERT_GE(recebidos.size(), 1u);
    // Element 0 is the notification of the OK; the one for leaving comes after it.
    EXPECT_TRUE(recebidos[0].cancelar);
    EXPECT_EQ(recebidos[0].motivo, QStringLiteral("N"));
}
