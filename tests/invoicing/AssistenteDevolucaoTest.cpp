// The goods-return wizard driven through the small goods-return screen of the tests, inside the
// test's transaction: the road of every kind with its proposed instruction and return type, the
// bonus category that ends at once, the grouped order, the reason and abatement-order checks,
// the update that fails whole, the cancellation that undoes the return, and the manual export.
#include "AssistenteDevolucaoFixture.h"

#include "fixtures/LayoutCheck.h"
#include "fixtures/Numero.h"
#include "frame/U_PesquisaGlobal.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "invoicing/U_Nota_Faturada.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

using namespace platform::ui;
using invoicing::TF_DevolucaoMercadoriaAssistente;
using namespace devolucaotest;

namespace {

class AssistenteDevolucao : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        executaSql(kDevolucao);
        receivables::RegistraInstrucaoRecebimento();
        receivables::RegistraTituloReceberNovo();
        ScreenRegistry::Unregister(QString::fromLatin1(velmo::telas::kDevolucaoDigitacaoPedido));
    }
    void TearDown() override {
        if (wiz) wiz->Free();
        tela.fecha();
        BibliotecaFaturamento::TearDown();
    }
    // A wizard for this kind of return, shown (not modally: the test drives its pages).
    TF_DevolucaoMercadoriaAssistente& abre(int tipo, int extensao = 0, bool quebra = false) {
        if (wiz) wiz->Free();
        tela.tipo_retorno = tipo;
        tela.extensao = extensao;
        tela.quebra_peso = quebra;
        tela.assistente_concluido = -1;
        tela.abre();
        wiz = Form::Create<TF_DevolucaoMercadoriaAssistente>(nullptr);
        wiz->Show();
        return *wiz;
    }
    // The reason's code typed and Enter pressed, as the clerk takes it.
    void informaMotivo(const QString& codigo) {
        testes::digitaNumero(*wiz, wiz->CurrencyEdit1, codigo.toDouble());
        wiz->PressKey(Qt::Key_Return);
    }
    // The order's field is read-only to the clerk (filled by its search): the value and the
    // exit as the search leaves them.
    void informaPedidoAbatimento(double pedido) {
        wiz->CurrencyEdit2->SetValue(pedido);
        wiz->CurrencyEdit2Exit(wiz->CurrencyEdit2);
    }
    void atualiza() {
        script.Expect("MessageDlg", "Confirma atualização do pedido?", int(mrYes));
        script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
        ASSERT_TRUE(wiz->B_GerarPedido->Press());
    }
    // The instruction screen shown next: what it proposes.
    void esperaInstrucao(QString* proposta) {
        script.ExpectModal("F_Instrucao_Titulo", [proposta](Form& f) {
            auto& i = static_cast<receivables::TF_Instrucao_Titulo&>(f);
            EXPECT_TRUE(i.devolucao);
            *proposta = i.Edit_Instrucao->text();
            f.SetModalResult(mrOk);
        });
    }
    // Leaves the title detail shown next without saving the new title.
    std::function<void(Form&)> fechaSemGravar() {
        return [this](Form& f) {
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            f.SetModalResult(mrCancel);
        };
    }
    // The receivable title detail opened by the wizard closes without the record question (the
    // wizard stores the title), so any dialog here fails the script.
    std::function<void(Form&)> fechaTituloReceber() {
        return [](Form& f) { f.SetModalResult(mrCancel); };
    }
    std::string retornos() {
        return valorSql("SELECT COALESCE(string_agg(tipo_devolucao, ','), '') FROM velmo_ven.devolucao_pedido WHERE sequencial_pedido = 9470");
    }
    void poeItens(const char* linhas) {
        executaSql(std::string("INSERT INTO velmo_ven.temp_item_pedido (id_temp_item_pedido, sequencial_pedido, sequencial_produto,"
                               " quantidade, desconto) VALUES ") + linhas);
        tela.abre();
    }
    std::string devolvido() {
        return valorSql("SELECT string_agg(quantidade_devolvida || '/' || desconto_devolucao, ' ' ORDER BY sequencial_item_pedido)"
                        " FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9470");
    }

    TelaDevolucao tela;
    QPointer<TF_DevolucaoMercadoriaAssistente> wiz;
};

}  // namespace

// Each kind walked forward to its end: the pages it shows, the instruction proposed on the way
// and the type the return was recorded with.
TEST_F(AssistenteDevolucao, EveryKindWalksItsRoadWithItsInstructionAndReturnType) {
    const struct {
        int tipo, extensao;
        bool quebra;
        const char *paginas, *proposta, *retorno;
    } casos[] = {
        {0, 0, false, "6 0 1", "901", "D"},           {0, 1, false, "6 0 1", "902", "D"},
        {0, 0, true, "6 0 1", "904", "Q"},            {0, 1, true, "6 0 1", "904", "Q"},
        {1, 0, false, "6 0 4 8 11 1", "901", "R"},    {1, 1, false, "6 0 4 8 11 1", "902", "R"},
        {1, 0, true, "6 0 4 8 11 1", "901", "Q"},     {1, 1, true, "6 0 4 8 11 1", "902", "Q"},
        {2, 0, false, "5", "", ""},                   {2, 1, true, "5", "", ""},
        {3, 0, false, "6 0 1", "903", "B"},           {3, 1, true, "6 0 1", "903", "Q"},
        {4, 0, false, "6 0 1 7", "903", "B"},         {4, 1, true, "6 0 1 7", "903", "Q"},
        {5, 0, false, "6", "", ""},                   {5, 1, true, "6", "", ""},
        {6, 0, false, "6 0 9", "904", "D"},           {6, 1, true, "6 0 9", "904", "Q"},
        {7, 0, false, "6 0", "", "D"},                {7, 1, true, "6 0", "", "Q"},
        {8, 0, false, "6 10 0 5", "905", "O"},        {8, 1, true, "6 10 0 5", "905", "Q"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " extensão " << c.extensao << " quebra " << c.quebra);
        executaSql("DELETE FROM velmo_ven.devolucao_pedido_pagar; DELETE FROM velmo_ven.devolucao_pedido WHERE sequencial_pedido = 9470");
        auto& w = abre(c.tipo, c.extensao, c.quebra);
        QStringList paginas;
        QString proposta;
        for (int passo = 0; passo < 20 && w.isVisible(); ++passo) {
            const int pagina = w.PageIndex();
            if (paginas.isEmpty() || paginas.last() != QString::number(pagina)) paginas << QString::number(pagina);
            switch (pagina) {
            case 6:
                informaMotivo(QStringLiteral("947"));
                w.SpeedButton14->Press();
                break;
            case 10:
                informaPedidoAbatimento(9471);
                w.SpeedButton39->Press();
                break;
            case 0:
                if (w.B_GerarPedido->isEnabled()) atualiza();
                if (c.tipo == 7) {
                    script.ExpectModal("F_Titulo_Pagar_Detalhe", fechaSemGravar());
                    w.SpeedButton2->Press();
                    EXPECT_EQ(w.SpeedButton2->Caption(), QStringLiteral("&Avançar"));
                    passo = 99;  // no title: the road waits on page 0
                } else {
                    w.SpeedButton2->Press();
                }
                break;
            case 1:
                if (!w.SpeedButton3->isEnabled()) {
                    esperaInstrucao(&proposta);
                    w.B_Instrucao->Press();
                }
                w.SpeedButton3->Press();
                break;
            case 5:
                esperaInstrucao(&proposta);
                w.SpeedButton4->Press();
                w.SpeedButton8->Press();
                break;
            case 9:
                esperaInstrucao(&proposta);
                w.SpeedButton33->Press();
                w.SpeedButton34->Press();
                break;
            case 4:
                script.Expect("MessageDlg", QString::fromUtf8(kTelaNaoDisponivel), int(mrOk));
                w.b_Pedido->Press();
                w.SpeedButton15->Press();
                break;
            case 8: w.SpeedButton23->Press(); break;
            case 11:
                w.cxRadioGroup1->Choose(0);
                w.SpeedButton42->Press();
                break;
            case 7:
                script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", fechaTituloReceber());
                w.SpeedButton20->Press();
                EXPECT_TRUE(w.titulo_devolucao);
                w.SpeedButton18->Press();
                break;
            }
            if (w.isVisible() && w.PageIndex() == pagina && pagina != 0) break;  // no way forward
        }
        EXPECT_EQ(paginas.join(' ').toStdString(), c.paginas);
        EXPECT_EQ(proposta.toStdString(), c.proposta);
        EXPECT_EQ(retornos(), c.retorno);
        EXPECT_EQ(w.tipo_devolucao.toStdString(), c.retorno);
        const bool fim = std::string(c.paginas) != "6" && c.tipo != 7;
        EXPECT_EQ(w.isVisible(), !fim);
        if (fim) {
            EXPECT_EQ(tela.assistente_concluido, 1);
        }
        EXPECT_EQ(tela.assistente_aberto, 1);
        EXPECT_TRUE(script.Done());
    }
}

// The return's title is a new title the clerk types (origin "D", pending approval), saved by the
// detail without a question, whether or not the invoiced-notes screen is open.
TEST_F(AssistenteDevolucao, TheReturnsTitleIsTypedByTheClerkAndSavedWithOriginD) {
    for (bool notasAbertas : {false, true}) {
        SCOPED_TRACE(notasAbertas);
        const QString numero = notasAbertas ? QStringLiteral("DEV-2") : QStringLiteral("DEV-1");
        QPointer<invoicing::TF_Nota_Faturada> notas;
        if (notasAbertas) notas = Form::Create<invoicing::TF_Nota_Faturada>(nullptr);
        executaSql("DELETE FROM velmo_ven.devolucao_pedido_pagar; DELETE FROM velmo_ven.devolucao_pedido WHERE sequencial_pedido = 9470");
        auto& w = abre(4);
        informaMotivo(QStringLiteral("947"));
        w.SpeedButton14->Press();
        atualiza();
        w.SpeedButton2->Press();
        if (w.PageIndex() == 1) {
            if (!w.SpeedButton3->isEnabled()) {
                QString proposta;
                esperaInstrucao(&proposta);
                w.B_Instrucao->Press();
            }
            w.SpeedButton3->Press();
        }
        ASSERT_EQ(w.PageIndex(), 7);
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&](Form& f) {
            auto& d = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(f);
            auto& t = *d.MainTable;
            EXPECT_EQ(t.FieldByName("ORIGEM").AsString(), "D");
            EXPECT_EQ(t.FieldByName("SITUACAO_APROVACAO").AsString(), "P");
            t.FieldByName("CODIGO_CLIENTE").SetValue(947);
            t.FieldByName("CODIGO_EMPENHO").SetValue(1101);
            t.FieldByName("CODIGO_ESPECIE").SetValue(QStringLiteral("DM"));
            t.FieldByName("NUMERO_TITULO").SetValue(numero);
            t.FieldByName("VALOR").SetValue(QStringLiteral("35.00"));
            const QDateTime vencimento(QDate::currentDate().addDays(30), QTime());
            t.FieldByName("DATA_VENCIMENTO").SetValue(vencimento);
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(vencimento);
            d.B_Grava->Press();
            EXPECT_FALSE(d.isVisible());
        });
        w.SpeedButton20->Press();
        EXPECT_TRUE(w.titulo_devolucao);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(valorSql("SELECT origem || '|' || manual || '|' || codigo_empresa FROM velmo_fin.titulo_receber WHERE numero_titulo = '" +
                           numero.toStdString() + "'"),
                  "D|1|1");
        if (notas) notas->Free();
    }
}

TEST_F(AssistenteDevolucao, ABonusCategoryReturnOfBonusEndsRightAfterTheUpdate) {
    executaSql("UPDATE velmo_ven.pedido SET sequencial_categoria_pedido = 948 WHERE sequencial_pedido = 9470");
    auto& w = abre(4);
    informaMotivo(QStringLiteral("947"));
    w.SpeedButton14->Press();
    atualiza();
    w.SpeedButton2->Press();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(tela.assistente_concluido, 1);
    EXPECT_EQ(retornos(), "B");
}

TEST_F(AssistenteDevolucao, AGroupedOrderTakesTheNoteAndTitlesOfItsFirstDistributionOrderWithTitles) {
    // The returned order went into 9469 (a note, no titles) and 9471 (a note and a title).
    executaSql("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante)"
               " VALUES (9469, 9469, 1, 947, 947);"
               "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, nota_saida, valor_total)"
               " VALUES (9469, 9469, 1, 9469, 50), (9471, 9471, 1, 9471, 50);"
               "INSERT INTO velmo_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (9470, 9469), (9471, 9471);"
               "INSERT INTO velmo_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, sequencial_pedido, id_distribuicao_pedido)"
               " VALUES (9469, 9470, 9470), (9470, 9470, 9471);");
    const struct {
        const char* caso;
        bool agrupado;
        const char *nota, *titulo;
    } casos[] = {{"pedido agrupado", true, "9471", "9471-1"}, {"pedido comum", false, "9470", "9470-1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("DELETE FROM velmo_ven.devolucao_pedido WHERE sequencial_pedido = 9470");
        tela.pedido_agrupado = c.agrupado ? 1 : 0;
        auto& w = abre(0);
        informaMotivo(QStringLiteral("947"));
        w.SpeedButton14->Press();
        atualiza();
        EXPECT_EQ(valorSql("SELECT sequencial_nota_saida FROM velmo_ven.devolucao_pedido WHERE sequencial_pedido = 9470"), c.nota);
        w.SpeedButton2->Press();
        QStringList titulos;
        script.ExpectModal("F_Instrucao_Titulo", [&titulos](Form& f) {
            auto& q = *static_cast<receivables::TF_Instrucao_Titulo&>(f).Q_Titulo;
            for (q.First(); !q.Eof(); q.Next()) titulos << q.FieldByName(QStringLiteral("NUMERO")).AsString();
            f.SetModalResult(mrOk);
        });
        w.B_Instrucao->Press();
        EXPECT_EQ(titulos.join(',').toStdString(), c.titulo);
    }
}

TEST_F(AssistenteDevolucao, TheReasonMustBeGivenAndAnUnknownCodeGoesOnWithoutDescription) {
    auto& w = abre(0);
    EXPECT_FALSE(w.SpeedButton14->isEnabled());
    EXPECT_EQ(w.Label16->text(), QStringLiteral("-"));
    script.Expect("MessageDlg", "É necessário informar o motivo da Devolução! ", int(mrOk));
    w.SetActiveControl(w.CurrencyEdit1);
    w.CurrencyEdit1->setText(QStringLiteral("0"));
    EXPECT_FALSE(w.SetActiveControl(w.SpeedButton21));
    EXPECT_EQ(w.ActiveControl(), w.CurrencyEdit1);
    EXPECT_FALSE(w.SpeedButton14->isEnabled());
    EXPECT_EQ(script.shown.back().icon.toStdString(), "information");

    const struct {
        const char *codigo, *descricao;
    } casos[] = {{"947", "Avaria na entrega"}, {"99999", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        w.CurrencyEdit1->setText(QString::fromLatin1(c.codigo));
        w.PressKey(Qt::Key_Return);  // Enter in the field runs its check
        EXPECT_EQ(w.Label16->text().toStdString(), c.descricao);
        EXPECT_TRUE(w.SpeedButton14->isEnabled());
    }
}

TEST_F(AssistenteDevolucao, OnlyAnOpenSaleOfTheSameCustomerAndRepresentativeTakesTheAbatement) {
    auto& w = abre(8);
    informaMotivo(QStringLiteral("947"));
    w.SpeedButton14->Press();
    ASSERT_EQ(w.PageIndex(), 10);
    const struct {
        const char* caso;
        double pedido;
        bool aceito;
    } casos[] = {{"título liquidado", 9472, false}, {"outro cliente", 9473, false}, {"outro representante", 9474, false},
                 {"pedido inexistente", 99999, false}, {"venda em aberto", 9471, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        informaPedidoAbatimento(c.pedido);
        EXPECT_EQ(w.SpeedButton39->isEnabled(), c.aceito);
    }
    EXPECT_EQ(w.sequencial_pedido_abatimento, 9471.0);
    EXPECT_TRUE(script.Done());  // no message on a refused order

    // F3 in the field lists the open sales of the customer and representative only (the returned
    // order's own open title among them).
    QStringList vistos;
    script.ExpectModal("F_PesquisaGlobal2", [&vistos](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(d);
        for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) vistos << p.DBGrid1->ViewText(r, "Pedido");
        p.SetModalResult(mrCancel);
    });
    w.SetActiveControl(w.CurrencyEdit2);
    w.PressKey(Qt::Key_F3);
    EXPECT_EQ(vistos.join(',').toStdString(), "9470,9471");
    w.SpeedButton39->Press();
    atualiza();
    EXPECT_EQ(valorSql("SELECT tipo_devolucao || sequencial_pedido_abatimento FROM velmo_ven.devolucao_pedido"
                       " WHERE sequencial_pedido = 9470"),
              "O9471");
}

TEST_F(AssistenteDevolucao, TheWorkListGoesOntoTheOrderAndAFailingItemLeavesNoTrace) {
    poeItens("(1, 9470, 9471, 2.5, 1.10), (2, 9470, 9472, 9, 0)");  // 9 of Picanha: more than the 4 billed
    auto& w = abre(0);
    informaMotivo(QStringLiteral("947"));
    w.SpeedButton14->Press();
    script.Expect("MessageDlg", "Confirma atualização do pedido?", int(mrYes));
    script.Expect("MessageDlg", "Não foi possível atualizar o pedido devolvido; nada foi gravado.", int(mrOk));
    w.B_GerarPedido->Press();
    EXPECT_NE(script.shown.back().text.indexOf(QStringLiteral("maior que a quantidade")), -1) << script.shown.back().text.toStdString();
    EXPECT_EQ(script.shown.back().icon.toStdString(), "error");
    EXPECT_EQ(retornos(), "");
    EXPECT_EQ(devolvido(), "0.000/0.00 0.000/0.00");
    EXPECT_FALSE(w.atualiza_item);
    EXPECT_FALSE(w.SpeedButton2->isEnabled());
    EXPECT_TRUE(w.SpeedButton1->isEnabled());
    EXPECT_TRUE(w.B_GerarPedido->isEnabled());

    // The clerk corrects the list and tries again.
    executaSql("UPDATE velmo_ven.temp_item_pedido SET quantidade = 3 WHERE id_temp_item_pedido = 2");
    tela.abre();
    atualiza();
    EXPECT_EQ(retornos(), "D");
    EXPECT_EQ(devolvido(), "2.500/1.10 3.000/0.00");
    EXPECT_GT(tela.id_devolucao_pedido, 0);
    EXPECT_FALSE(w.B_GerarPedido->isEnabled());
    EXPECT_FALSE(w.SpeedButton1->isEnabled());

    // Cancelling after the update puts the order back as it was and empties the work list.
    w.SpeedButton2->Press();
    script.Expect("MessageDlg", "Todo processo já realizado será desfeito!", int(mrYes));
    w.Cancelar[1]->Press();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(tela.assistente_concluido, 0);
    EXPECT_EQ(retornos(), "");
    EXPECT_EQ(devolvido(), "0.000/0.00 0.000/0.00");
    EXPECT_EQ(tela.retiradas, 2);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.temp_item_pedido WHERE sequencial_pedido = 9470"), "0");
}

TEST_F(AssistenteDevolucao, CancellingAsksFirstExceptOnTheReasonPage) {
    poeItens("(1, 9470, 9471, 1, 0)");
    // On the reason page: no question.
    auto& w = abre(0);
    w.SpeedButton13->Press();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(tela.assistente_concluido, 0);
    EXPECT_EQ(tela.retiradas, 1);

    // On page 0: asked; No keeps the wizard and the list.
    poeItens("(2, 9470, 9471, 1, 0)");
    auto& w2 = abre(0);
    informaMotivo(QStringLiteral("947"));
    w2.SpeedButton14->Press();
    script.Expect("MessageDlg", "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", int(mrNo));
    w2.SpeedButton25->Press();
    EXPECT_EQ(script.shown.back().icon.toStdString(), "warning");
    EXPECT_TRUE(w2.isVisible());
    EXPECT_EQ(tela.retiradas, 1);
    script.Expect("MessageDlg", "Todo processo já realizado será desfeito!", int(mrYes));
    w2.SpeedButton25->Press();
    EXPECT_FALSE(w2.isVisible());
    EXPECT_EQ(tela.retiradas, 2);
}

TEST_F(AssistenteDevolucao, TheManualExportIsOfferedOnlyToPlantsBillingByMethodE) {
    const struct {
        const char* metodo;
        bool visivel;
    } casos[] = {{"METODO_E", true}, {"METODO_B", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        executaSql(std::string("UPDATE velmo.config_velmo SET calculo_faturamento = '") + c.metodo + "'");
        auto& w = abre(1);
        informaMotivo(QStringLiteral("947"));
        w.SpeedButton14->Press();
        atualiza();
        w.SpeedButton2->Press();
        script.Expect("MessageDlg", QString::fromUtf8(kTelaNaoDisponivel), int(mrOk));
        w.b_Pedido->Press();
        EXPECT_FALSE(w.SpeedButton16->isEnabled());
        w.SpeedButton15->Press();
        ASSERT_EQ(w.PageIndex(), 8);
        EXPECT_EQ(w.b_ExpManual->isVisible(), c.visivel);
        EXPECT_TRUE(layout::Ok(w));
    }
}

TEST_F(AssistenteDevolucao, EveryPageShowsItsTextsAndButtons) {
    auto& w = abre(0);
    EXPECT_EQ(w.Caption(), QStringLiteral("Assistente - Devolução Mercadoria"));
    EXPECT_EQ(w.Notebook1->count(), 12);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    const struct {
        int pagina;
        const char *texto, *botao;
    } casos[] = {{0, "Clique no Botão Atualiza Pedido Devolvido para atualizar", "&Atualiza Pedido Devolvido"},
                 {3, "Clique no Botão Baixa Título para efetuar a Baixa do(s) ", "&Baixa Título"},
                 {6, "Informe o motivo da Devolução:", "&Avançar>"},
                 {8, "Se desejar tranportar os Produtos Expedidos do Pedido", "Exportação dos Produtos Expedidos"},
                 {10, "Informe o Pedido de Venda para Abatimento:", "&Avançar >"},
                 {11, "", "&Avançar >"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina);
        w.Notebook1->SetPageIndex(c.pagina);
        QStringList textos, botoes;
        for (auto* l : w.Notebook1->Page(c.pagina)->findChildren<Label*>()) textos << l->text();
        for (auto* b : w.Notebook1->Page(c.pagina)->findChildren<SpeedButton*>()) botoes << b->text();
        if (*c.texto) EXPECT_TRUE(textos.contains(QString::fromUtf8(c.texto))) << textos.join('|').toStdString();
        EXPECT_TRUE(botoes.contains(QString::fromUtf8(c.botao))) << botoes.join('|').toStdString();
        EXPECT_TRUE(botoes.contains(QStringLiteral("&Cancelar")));
        EXPECT_TRUE(layout::Ok(w));
    }
}

TEST_F(AssistenteDevolucao, TheSettlementIsOfTheReturnsCustomerAndFullOnlyForAWholeReturnOrReBilling) {
    const struct {
        int tipo, extensao;
        bool integral;
    } casos[] = {{0, 1, true}, {1, 1, true}, {0, 0, false}, {3, 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " extensão " << c.extensao);
        auto& w = abre(c.tipo, c.extensao);
        // The settlement page comes after the reason, which the field's exit checks again.
        informaMotivo(QStringLiteral("947"));
        w.Notebook1->SetPageIndex(3);
        script.ExpectModal("F_Recebimento_Titulo", [&c](Form& f) {
            auto& r = static_cast<receivables::TF_Recebimento_Titulo&>(f);
            EXPECT_TRUE(r.devolucao);
            EXPECT_EQ(r.devolucao_integral, c.integral);
            EXPECT_EQ(r.Edit2->text(), QStringLiteral("947"));
            EXPECT_EQ(r.Label2->text(), QStringLiteral("Açougue Devolve"));
            for (QWidget* x : std::initializer_list<QWidget*>{r.DBLookupComboBox1, r.DBLookupComboBox3, r.DataBase, r.ComboBox1,
                                                               r.Edit2, r.Edit_Mes, r.b_cliente})
                EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
            f.SetModalResult(mrOk);
        });
        w.B_BaixaTitulo->Press();
        EXPECT_FALSE(w.SpeedButton12->isEnabled());
        EXPECT_TRUE(w.SpeedButton10->isEnabled());
    }
}
