// The payable title screen over the demo titles 25501-25510: its net value by the day, the
// amount settled outside modalities, the minimum due term refused before anything is stored,
// and the save question at close.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Saida.h"
#include "payables/AbreTitulo.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Sql.h"
#include "platform/ui/Screens.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"

using namespace platform::ui;
using payables::TF_Titulo_Pagar;
using payables::TF_Titulo_Pagar_Detalhe;
using platform::db::Sql;

namespace {

class TituloPagarDetalhe : public billingtest::BibliotecaClonada {
public:
    // Reads and writes the current record of the list's dataset. The detail screen works on this
    // same record, so tests can check here what the clerk has typed before it is stored; valor()
    // is the counterpart that asks the database.
    platform::db::Field& f(const char* n) { return lista->Q_TituloPagar->FieldByName(QString::fromLatin1(n)); }

protected:
    void TearDown() override {
        // The list goes before the base takes its environment down, because its datasets depend on
        // the database. The test on lista covers a test that stopped before abre() had set it.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // The list as the clerk opens it, standing on the title (0: none).
    TF_Titulo_Pagar& abre(long long chave, int devolucao = 0) {
        // The helper receives the pointer itself, and the next line dereferences it, so it must be
        // set on return. Tests call this again for each case; go through lista afterwards instead
        // of keeping a reference from an earlier call.
        titulopagarteste::abreLista(lista, chave, devolucao);
        return *lista;
    }
    // Text of a query result, used to compare what is stored. The SQL is decoded as UTF-8, so
    // accented literals survive.
    QString valor(const char* sql) { return Sql(QString::fromUtf8(sql)).Text(); }
    // "&Sair" on what was typed, and "Não" to keeping it: the screen closes with nothing stored.
    void saiSemGravar(TF_Titulo_Pagar_Detalhe& d) {
        // The answer has to be queued before the button is pressed, because the question is raised
        // and answered inside Press(). Use this only where something was changed; a screen closed
        // without changes raises no question.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
        EXPECT_FALSE(d.isVisible());
    }
    // QPointer becomes null by itself when the list is destroyed, so the check in TearDown never
    // meets a dangling pointer.
    QPointer<TF_Titulo_Pagar> lista;
};

TEST_F(TituloPagarDetalhe, TheNetValueFollowsTheDayFinesDiscountsAndTheSlipFee) {
    // The three dates are a Saturday and the Monday and Tuesday after it. They are fixed, so the
    // weekend rule is tested the same way on whatever day the suite runs.
    const QDate sabado(2026, 12, 26), segunda(2026, 12, 28), terca(2026, 12, 29);
    // Base values: 100 due on Saturday, fine 10, one per day of late charge and one per day of
    // early discount. Seen on Monday a Saturday title is not yet late. On Tuesday it owes the fine
    // and the days counted from Saturday itself: 100 + 10 + 3 = 113. Due four days ahead: with an
    // abatement of 10 and a fixed discount of 5 the daily discount is left out (85), with the
    // abatement alone it applies (100 - 10 - 4 = 86), and without an abatement both discounts
    // apply (100 - 5 - 4 = 91), the fixed one still on its limit date.
    const struct {
        const char* caso;
        QDate hoje;
        std::function<void(TituloPagarDetalhe&)> prepara;
        const char* esperado;
    } casos[] = {
        {"sábado visto na segunda", segunda, [&](TituloPagarDetalhe&) {}, "100.00"},
        {"sábado visto na terça: multa e três dias de mora", terca, [&](TituloPagarDetalhe&) {}, "113.00"},
        {"abatimento com desconto fixo: sem desconto diário", segunda,
         [&](TituloPagarDetalhe& t) {
             t.f("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(segunda.addDays(4), QTime()));
             t.f("ABATIMENTO").SetValue(10);
             t.f("DESCONTO").SetValue(5);
             t.f("DATA_DESCONTO").SetValue(QDateTime(segunda.addDays(1), QTime()));
         },
         "85.00"},
        {"abatimento sem desconto fixo: com desconto diário", segunda,
         [&](TituloPagarDetalhe& t) {
             t.f("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(segunda.addDays(4), QTime()));
             t.f("ABATIMENTO").SetValue(10);
         },
         "86.00"},
        {"sem abatimento: desconto fixo e diário", segunda,
         [&](TituloPagarDetalhe& t) {
             t.f("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(segunda.addDays(4), QTime()));
             t.f("DESCONTO").SetValue(5);
             t.f("DATA_DESCONTO").SetValue(QDateTime(segunda, QTime()));
         },
         "91.00"},
        {"liquidado", terca, [&](TituloPagarDetalhe& t) { t.f("DATA_BAIXA").SetValue(QDateTime(segunda, QTime())); }, "0"},
        {"taxa do boleto", segunda, [&](TituloPagarDetalhe& t) { t.f("TAXA_BOLETO").SetValue(QStringLiteral("2.50")); }, "102.50"},
    };
    abre(25501);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The values are set in the edit buffer and never posted; Cancel at the end of the round
        // brings the stored row back, so no case inherits the fields another one changed.
        lista->Q_TituloPagar->Edit();
        f("VALOR").SetValue(100);
        f("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(sabado, QTime()));
        f("MULTA").SetValue(10);
        f("MORA_DIARIA").SetValue(1);
        f("DESCONTO_DIARIO").SetValue(1);
        // Runs after the common values, since several cases replace the due date set just above.
        c.prepara(*this);
        // The calculation is static and is given both the record and the day, so it needs neither
        // an open detail screen nor the system clock.
        const rtl::Decimal v = TF_Titulo_Pagar_Detalhe::ValorLiquidoTitulo(*lista->Q_TituloPagar, c.hoje);
        EXPECT_EQ(v, rtl::Decimal::fromString(QString::fromLatin1(c.esperado))) << v.toString().toStdString();
        lista->Q_TituloPagar->Cancel();
    }
}

TEST_F(TituloPagarDetalhe, SettledOutsideModalitiesSubtractsReversalsAndSkipsModalityPayments) {
    // Two kinds of row that must not count as settled outside modalities: a payment of 50 tied to
    // a modality, and a payment of 100 that was reversed. Together they have to give zero, neither
    // 50 nor a negative amount.
    adminSql("INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor) "
             "VALUES (25590, 25502, 50);"
             "INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, "
             "id_titulo_pagar_modalidade) VALUES (25591, 25502, current_date - 1, 50, 25590);"
             // A payment of 100 made three days ago and reversed the day after.
             "INSERT INTO velmo_fin.estorno_pagamento (id_estorno_pagamento, data) VALUES (25590, current_date - 2);"
             "INSERT INTO velmo_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data_pagamento, "
             "valor_bruto, valor_liquido) VALUES (25590, 25502, current_date - 3, 100, 100)");
    abre(25502);
    EXPECT_EQ(lista->Detalhe->ValorBaixadoSemModalidade(), rtl::Decimal(0));
    // The invoice payment is added while the list stays open, and the next call already returns
    // 30, so the amount is read from the database at the call and not kept from the time the title
    // was opened.
    adminSql("INSERT INTO velmo_fin.pagamento_fatura (sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido) "
             "VALUES (25502, current_date, 30, 30)");
    EXPECT_EQ(lista->Detalhe->ValorBaixadoSemModalidade(), rtl::Decimal(30));
    EXPECT_EQ(lista->Detalhe->Q_Baixa->RecordCount(), 3);
}

TEST_F(TituloPagarDetalhe, AShortDueTermIsRefusedBeforeAnythingIsStoredUnlessTheTitleIsAConversionsDestination) {
    // Title 25501: issued five days ago, due in ten, collected by company 1.
    adminSql("UPDATE velmo_fin.parametros SET dias_minimo_vencimento = 10, altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (25590, 'Embalagens') ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_fin.parametros_empenho (codigo_empresa, codigo_empenho, dias_minimo_vencimento) VALUES (1, 25590, 20);"
             "INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor) "
             "VALUES (25590, 25501, 25590, 1200)");
    // One round of opening the title for a change, typing an amount and saving. With refusa the
    // save must name the limit and leave the screen open, so the helper then leaves through the
    // save question; without it, saving alone has to close the screen, otherwise the modal would
    // not end.
    const auto grava = [this](const char* valor, bool refusa) {
        abre(25501);
        // The callback is only registered here. It runs while the modal is open, which happens
        // inside B_Altera->Press() below, so it must be in place before that press.
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            d.DBEdit_Valor->TypeText(QString::fromLatin1(valor));
            if (refusa) {
                script.Expect("ShowMessage", "O prazo de vencimento deve ser maior que 20 dias!", int(mrOk));
                d.B_Grava->Press();
                EXPECT_TRUE(d.isVisible());
                script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
                d.B_Sair->Press();
            } else {
                d.B_Grava->Press();
            }
        });
        lista->B_Altera->Press();
    };
    // The title's term is 15 days, five since issue plus ten to come. That satisfies the company's
    // 10 but not the 20 of commitment 25590, which the title's cost line carries. The message
    // names 20, so the commitment's rule prevails over the company's. The stored amount stays at
    // 1200.00.
    grava("1300", true);
    EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25501"), QStringLiteral("1200.00"));
    // The flag is read after the screen has closed; the detail form stays alive under the list and
    // still tells whether the last visit ended without saving.
    EXPECT_TRUE(lista->Detalhe->nao_gravou);
    adminSql("INSERT INTO velmo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, "
             "sequencial_titulo_pagar_destino) VALUES (25590, 25590, 25501)");
    // The same term of 15 days is accepted once the title is the destination of a conversion,
    // although the 20-day rule is still in place.
    grava("1300", false);
    EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25501"), QStringLiteral("1300.00"));
    // Without the commitment's rule the company's 10 days are kept by the 15 the title has.
    adminSql("DELETE FROM velmo_fin.item_conversao_pagar; DELETE FROM velmo_fin.parametros_empenho");
    // Both rows had to go: with the conversion item left, the title would be exempt and the
    // company's limit would not be tested at all. Now 15 days are measured against 10.
    grava("1400", false);
    EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25501"), QStringLiteral("1400.00"));
}

TEST_F(TituloPagarDetalhe, TheSaveQuestionAtCloseHasNoCancelInReturnsModeAndNoKeepsTheStoredRow) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    // The second column is the mode passed to abre(): 0 for the ordinary list, 1 for returns. The
    // buttons are listed in the order the dialog must offer them.
    const struct {
        const char* caso;
        int devolucao;
        QStringList botoes;
    } casos[] = {{"lista", 0, {"Yes", "No", "Cancel"}}, {"devolução", 1, {"Yes", "No"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre(25502, c.devolucao);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            d.DBEdit_Valor->TypeText(QStringLiteral("999"));
            // Cancel can be answered only in the ordinary list, and it must bring the clerk back
            // to the open screen with the change still pending. The same press is then repeated
            // with "Não", which closes it.
            if (c.devolucao == 0) {
                script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrCancel));
                d.B_Sair->Press();
                EXPECT_TRUE(d.isVisible());
            }
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
            // shown.back() is the latest dialog, so in the ordinary list this looks at the second
            // question, not at the cancelled one.
            EXPECT_EQ(script.shown.back().buttons, c.botoes);
        });
        lista->B_Altera->Press();
        EXPECT_TRUE(lista->Detalhe->nao_gravou);
        // The typed 999 was in the shared record when the screen closed; 850.40 in the database
        // shows that it was discarded and not posted.
        EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25502"), QStringLiteral("850.40"));
    }
}

TEST_F(TituloPagarDetalhe, SavingWithoutANumberIsRefusedWhereverTheFocusIs) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    // The clerk empties the number with the focus in it, or types while another control has it.
    for (const bool focado : {true, false}) {
        SCOPED_TRACE(focado ? "focado" : "sem foco");
        abre(25503);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            // The cast gives both branches of the conditional the common type QWidget*. In the
            // second round the focus is on the amount, so emptying the number triggers no exit
            // from the number edit, and the save has to notice the empty text on its own.
            d.SetActiveControl(focado ? static_cast<QWidget*>(d.DBEdit_Numero) : d.DBEdit_Valor);
            d.DBEdit_Numero->TypeText(QString());
            script.Expect("MessageDlg", "Numero do Titulo Precisa Ser Preenchido !", int(mrOk));
            d.B_Grava->Press();
            // Wherever the focus was, the refusal takes the clerk to the number. The screen stays
            // open, so it is then left through the save question and SA-1003 must still be stored.
            EXPECT_EQ(d.ActiveControl(), d.DBEdit_Numero);
            EXPECT_TRUE(layout::Ok(d));
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
        });
        lista->B_Altera->Press();
        EXPECT_EQ(valor("SELECT numero_titulo FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25503"), QStringLiteral("SA-1003"));
    }
}

TEST_F(TituloPagarDetalhe, ANumberTypedWithoutTheFocusIsTheOneStored) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    abre(25503);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        // The focus is placed on the amount before the number is typed, so no exit from the number
        // edit can carry the text into the record. The save must include it anyway, otherwise the
        // old number would be stored without any message.
        d.SetActiveControl(d.DBEdit_Valor);
        d.DBEdit_Numero->TypeText(QStringLiteral("SA-2003"));
        d.B_Grava->Press();
    });
    lista->B_Altera->Press();
    EXPECT_EQ(valor("SELECT numero_titulo FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25503"), QStringLiteral("SA-2003"));
}

TEST_F(TituloPagarDetalhe, TheFavouredPartysDocumentShowsUnderTheConfiguredMaskOfItsPersonType) {
    // In these masks the middle part, 0, means that the separators are not part of the value. The
    // table therefore sets bare digits as the stored document and expects the punctuation only in
    // what is displayed.
    adminSql("UPDATE velmo.config_velmo SET mascara_cnpj = '99.999.999/9999-99;0;_', mascara_cpf = '999.999.999-99;0;_'");
    const struct {
        const char* tipo;
        const char* documento;
        const char* rotulo;
        const char* mostrado;
    } casos[] = {{"J", "11222333000181", "CNPJ", "11.222.333/0001-81"}, {"F", "12345678909", "CPF", "123.456.789-09"}};
    for (const auto& c : casos) {
        // The title's own favoured columns keep person type J in both rounds. In the second one
        // the supplier is an F, so the label CPF can come only from the supplier's record and not
        // from the title.
        SCOPED_TRACE(c.tipo);
        // The favoured party is a supplier; the payment lines' own favoured data stay apart.
        adminSql(std::string("UPDATE velmo_mat.fornecedor SET tipo_pessoa = '") + c.tipo + "', cgc = '" + c.documento +
                 "' WHERE codigo_fornecedor = 26801;"
                 "UPDATE velmo_fin.titulo_pagar SET codigo_favorecido = 26801, tipo_pessoa_favorecido = 'J', "
                 "cnpj_cpf_favorecido = '00000000000000' WHERE id_titulo_pagar = 25503");
        abre(25503);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            ASSERT_TRUE(testes::clicaAba(d.tbFavorecido));
            EXPECT_EQ(d.lbDocumentoFavorecido->Caption(), QLatin1String(c.rotulo));
            EXPECT_EQ(d.DBEdit_CgcFavorecido->displayText(), QLatin1String(c.mostrado));
            EXPECT_EQ(d.DBEdit_RazaoFavorecido->text(), QStringLiteral("Frio Sul Armazéns Ltda"));
            EXPECT_TRUE(layout::Ok(d));
            // No save question is queued: showing the formatted document must not count as a
            // change, which nao_gravou and the untouched column of the title confirm below.
            d.B_Sair->Press();
        });
        lista->B_Altera->Press();
        EXPECT_FALSE(lista->Detalhe->nao_gravou);
        EXPECT_EQ(valor("SELECT cnpj_cpf_favorecido FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25503"), QLatin1String("00000000000000"));
    }
}

// Open to the clerk: enabled and, for an edit, writable.
bool aberto(QWidget* w) {
    // isEnabled() is also false when an ancestor is disabled, so a control locked through its
    // panel counts as closed too.
    if (!w->isEnabled()) return false;
    if (auto* e = dynamic_cast<DBEdit*>(w)) return !e->isReadOnly();
    return true;
}

TEST_F(TituloPagarDetalhe, TheShowStepLocksByApprovalViewingOriginSettlementAndCaller) {
    using D = TF_Titulo_Pagar_Detalhe;
    // One expectation: which control to look at and whether it must be open. The control is given
    // as a function because the screen exists only inside the modal callback, long after the table
    // is built.
    struct Esperado {
        QWidget* (*controle)(D&);
        bool aberto;
    };
    // These lambdas capture nothing, so they convert to the plain function pointer in Esperado.
    // The explicit return type is needed: without it the lambda would return the edit's own class
    // and the conversion would not compile.
    const auto especie = [](D& d) -> QWidget* { return d.DBEdit_Especie; };
    const auto numero = [](D& d) -> QWidget* { return d.DBEdit_Numero; };
    const auto valorE = [](D& d) -> QWidget* { return d.DBEdit_Valor; };
    const auto vencimento = [](D& d) -> QWidget* { return d.DBEdit_Vencimento; };
    const auto fornecedor = [](D& d) -> QWidget* { return d.DBEdit_Fornecedor; };
    const auto moeda = [](D& d) -> QWidget* { return d.DBEdit_Moeda; };
    const auto local = [](D& d) -> QWidget* { return d.DBEdit_EmpresaLocal; };
    const auto empresa = [](D& d) -> QWidget* { return d.DBEdit_Empresa; };
    const auto multa = [](D& d) -> QWidget* { return d.DBEdit_Multa; };
    const auto observacao = [](D& d) -> QWidget* { return d.DBEdit_Observacao; };
    const auto obsPagfor = [](D& d) -> QWidget* { return d.DBEdit_ObservacaoPagfor; };
    const auto origem = [](D& d) -> QWidget* { return d.RG_Origem; };
    const auto parcela = [](D& d) -> QWidget* { return d.b_parcela; };
    const auto custoAdiciona = [](D& d) -> QWidget* { return d.b_adiciona; };
    const auto custoModifica = [](D& d) -> QWidget* { return d.b_modifica; };
    const auto linhaAdiciona = [](D& d) -> QWidget* { return d.SpeedButton1; };
    const auto linhaModifica = [](D& d) -> QWidget* { return d.SpeedButton2; };
    // Each row lists just the controls that matter to its rule; those left out are not checked.
    // Some rows work as pairs: under METODO_C the collecting company is locked one day before the
    // due date and open ten days before it, and title 26801 keeps its number open until its note
    // is closed. A settled title locks the currency but not the amount.
    const struct {
        const char* caso;
        const char* prepara;
        long long titulo;
        std::vector<Esperado> esperado;
    } casos[] = {
        // Opened for a change, the collecting company and the currency open again after the approval's lock.
        {"aprovado com controle de aprovação: número e observações abertos", "UPDATE velmo.config_velmo SET aprovacao_pagamento = 1", 26801,
         {{especie, false}, {vencimento, false}, {valorE, false}, {fornecedor, false}, {moeda, true}, {local, true}, {numero, true}, {observacao, true}}},
        {"previsão aprovada: espécie, número, vencimento e valor abertos", "UPDATE velmo.config_velmo SET aprovacao_pagamento = 1", 26804,
         {{especie, true}, {numero, true}, {vencimento, true}, {valorE, true}}},
        {"só visualização", "UPDATE velmo_fin.parametros SET altera_titulo_pagar = 0 WHERE codigo_empresa = 1", 25507,
         {{local, false}, {numero, false}, {multa, false}, {especie, false}, {valorE, false}, {observacao, false}, {parcela, true}, {custoAdiciona, false}}},
        {"METODO_C: vencimento a um dia, visado", "UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_C';"
         "UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'V', data_vencimento_original = current_date + 1 WHERE id_titulo_pagar = 25501", 25501,
         {{local, false}, {numero, true}}},
        {"METODO_C: vencimento a dez dias", "UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_C';"
         "UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'V', data_vencimento_original = current_date + 10 WHERE id_titulo_pagar = 25501", 25501,
         {{local, true}}},
        {"liquidado: a moeda fica", "", 25506, {{moeda, false}, {valorE, true}}},
        {"em aberto: a moeda muda", "", 25502, {{moeda, true}}},
        {"folha de pagamento: só a observação do pagamento eletrônico", "", 26807,
         {{numero, false}, {valorE, false}, {fornecedor, false}, {local, false}, {multa, false}, {observacao, false}, {origem, false}, {obsPagfor, true}}},
        {"adiantamento", "", 26803, {{origem, false}, {fornecedor, false}, {parcela, false}, {valorE, true}}},
        {"imposto retido: só Modifica das linhas", "", 26808,
         {{numero, false}, {valorE, false}, {custoAdiciona, false}, {custoModifica, true}, {linhaAdiciona, false}, {linhaModifica, true},
          {parcela, false}, {observacao, true}}},
        {"título de nota", "", 26801, {{empresa, false}, {fornecedor, false}, {numero, true}}},
        {"nota fechada: só Modifica das linhas, observações travadas", "UPDATE velmo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 26801",
         26801, {{numero, false}, {custoAdiciona, false}, {custoModifica, true}, {linhaAdiciona, false}, {linhaModifica, true}, {observacao, false}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The reset covers the two configuration columns and the permission to change titles, not
        // the title and note rows a case updates. The second METODO_C case therefore sets its due
        // date again, and the closed-note case comes last because note 26801 stays closed after
        // it. A new case on title 26801 belongs before that one, or has to reopen the note.
        adminSql(std::string("UPDATE velmo.config_velmo SET aprovacao_pagamento = 0, calculo_faturamento = NULL;"
                             "UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;") + c.prepara);
        abre(c.titulo);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<D&>(tela);
            for (size_t i = 0; i < c.esperado.size(); ++i) {
                QWidget* w = c.esperado[i].controle(d);
                // The control's name goes into the failure text, as one loop checks every
                // expectation of the case.
                EXPECT_EQ(aberto(w), c.esperado[i].aberto) << w->objectName().toStdString();
            }
            EXPECT_TRUE(layout::Ok(d));
            d.B_Sair->Press();
            // Leaving raises no question in any case, so the locks applied on show may not alter
            // the record.
            EXPECT_FALSE(d.isVisible());
        });
        lista->B_Altera->Press();
        // Every lock is undone at close.
        EXPECT_TRUE(lista->Detalhe->DBEdit_Valor->isEnabled());
        EXPECT_FALSE(lista->Detalhe->DBEdit_Valor->isReadOnly());
    }
}

TEST_F(TituloPagarDetalhe, AContractsTitleOffersNoNewTitle) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    // 26802 is the contract's title; 25502 is the contrast that keeps the button, so a button
    // hidden for everyone would also fail.
    for (long long titulo : {26802LL, 25502LL}) {
        SCOPED_TRACE(titulo);
        abre(titulo);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            // isVisibleTo() asks whether the button itself is hidden, whatever the state of the
            // windows above it.
            EXPECT_EQ(d.B_Novo->isVisibleTo(&d), titulo != 26802);
            // Hiding the button is not enough, since the menu item's key would still start a new
            // title. The shortcut must therefore be cleared for the contract's title and kept for
            // the other.
            EXPECT_EQ(d.Novo1->shortcut().isEmpty(), titulo == 26802);
            d.B_Sair->Press();
            EXPECT_FALSE(d.isVisible());
        });
        lista->B_Altera->Press();
    }
}

TEST_F(TituloPagarDetalhe, OptionalTabsShowOnlyWithRowsAndARequestedChequeIsReported) {
    // Title 26801's note delivers two purchase orders.
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 0 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, id_titulo_pagar_modalidade, "
             "retorno, data_cancelamento, usuario) VALUES (26890, 26801, 'R', current_date - 1, 'VELMO_LOGIN');"
             "INSERT INTO velmo_mat.ordem_compra_entregue VALUES (26801, 2024, 16), (26801, 2024, 15)");
    // The three flags say whether the conversion tab shows, whether the electronic payment history
    // shows, and whether a note tab is in use. aviso is the warning raised on opening, or null
    // where none may appear.
    const struct {
        long long titulo;
        bool conversao, pagfor, nota;
        const char* aviso;
        QString tituloNota;
    } casos[] = {{26806, true, false, false, nullptr, QStringLiteral("Nota Entrada")},
                 {26801, false, true, true, nullptr, QStringLiteral("Nota Entrada")},
                 {26803, false, false, true, nullptr, QStringLiteral("Compensação")},
                 {26809, false, false, false, "ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", QStringLiteral("Nota Entrada")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        abre(c.titulo);
        // The cheque warning is queued ahead of the screen because it comes up as part of opening
        // the title; queued inside the callback it would be too late.
        if (c.aviso) script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            EXPECT_EQ(d.tbs_Conversao->TabVisible(), c.conversao);
            EXPECT_EQ(d.TabSheet7->TabVisible(), c.pagfor);
            EXPECT_EQ(d.TabSheet6->Caption(), c.tituloNota);
            // Company 1's titles need two approvals: the approval history shows.
            EXPECT_TRUE(d.tbsHistoricoAprovacao->TabVisible());
            // Title 26803 is the exception: it is an advance, so the tab is captioned
            // "Compensação" and serves its settlements, while the note query itself stays empty.
            EXPECT_EQ(d.Q_NotaEntrada->IsEmpty(), !c.nota || c.titulo == 26803);
            // The count is 13 for all four titles although their visible tabs differ, so hidden
            // tabs stay in the page control. Use TabVisible(), not count(), to learn what the
            // clerk sees.
            EXPECT_EQ(d.PageControl1->count(), 13);
            if (c.titulo == 26801) {
                EXPECT_EQ(d.Q_Titulo_Modalidade->RecordCount(), 2);
                EXPECT_EQ(d.Q_Custo_Titulo_Pagar->RecordCount(), 1);
                EXPECT_EQ(d.Q_NotaEntrada->FieldByName(QStringLiteral("VALOR_PAGO")).DisplayText(), QStringLiteral("1.800,00"));
                // The deliveries were inserted as order 16 and then 15; the field shows them
                // sorted and joined in one text, so a note with two orders still gives a single
                // row.
                EXPECT_EQ(d.Q_NotaEntrada->FieldByName(QStringLiteral("ORDEM_COMPRA")).AsString(), QStringLiteral("2024/15, 2024/16"));
            }
            d.B_Sair->Press();
        });
        lista->B_Altera->Press();
    }
}

TEST_F(TituloPagarDetalhe, ViewingANationalCurrencyTitleAsksNothingAndWritesNothing) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 0 WHERE codigo_empresa = 1");
    // The whole row is cast to text, so a change in any column of the title would show in the
    // comparison at the end, not just one in the columns the screen displays.
    const QString antes = valor("SELECT CAST(t AS text) FROM velmo_fin.titulo_pagar t WHERE id_titulo_pagar = 25507");
    abre(25507);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        // With the permission to change switched off the flag is false and the dataset must not
        // enter edit mode. Walking through the payments tab is part of the check, as a tab that
        // fills itself could start an edit unnoticed.
        EXPECT_FALSE(d.AtivaOuDesativa);
        EXPECT_FALSE(d.MainTable->Editing());
        ASSERT_TRUE(testes::clicaAba(d.TabSheet3));  // the clerk looks at the payments
        d.B_Sair->Press();
    });
    lista->B_Altera->Press();
    EXPECT_FALSE(lista->Detalhe->nao_gravou);
    EXPECT_EQ(valor("SELECT CAST(t AS text) FROM velmo_fin.titulo_pagar t WHERE id_titulo_pagar = 25507"), antes);
}

TEST_F(TituloPagarDetalhe, AnAdvanceShowsItsBalanceAndTheTitlesItPaid) {
    // Demo advance 26803 (500,00, one distribution line) paid 120,00 of title 26802.
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 0 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (27890, 'Adiantamento compensado')");
    // The balance is the advance of 500,00 less what has been compensated: 500 - 120 = 380, and
    // with the note's due-date row of 80 it is 500 - 200 = 300. With the company's advance
    // occurrence the compensated amount reaches 620,00 and the balance is shown as -120,00; it is
    // not held at zero. An advance that is not approved shows all three captions empty.
    const struct {
        const char* caso;
        const char* prepara;
        const char* compensado;
        const char* saldo;
    } casos[] = {
        {"pago com o adiantamento", "", "120,00", "380,00"},
        {"e compensado por um vencimento de nota",
         "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago) "
         "VALUES (27890, 26803, 80, 80)", "200,00", "300,00"},
        {"e com a ocorrência de adiantamento da empresa",
         "UPDATE velmo_fin.parametros SET ocorrencia_adiantamento = 27890 WHERE codigo_empresa = 1;"
         "INSERT INTO velmo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, complemento) "
         "VALUES (27890, 27890, 26803, '.')", "620,00", "-120,00"},
        {"não aprovado: sem saldo", "UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'R' WHERE id_titulo_pagar = 26803", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases build on each other, as nothing is undone between them: the second adds 80 to
        // the 120 of the first, and the third and fourth start from those rows. Reordering them
        // changes the expected amounts.
        if (*c.prepara) adminSql(c.prepara);
        abre(26803);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            ASSERT_TRUE(testes::clicaAba(d.TabSheet6));
            EXPECT_TRUE(d.p_Total->isVisible());
            EXPECT_EQ(d.DBText_ValorAdiantamento->Caption(), QLatin1String(*c.saldo ? "500,00" : ""));
            EXPECT_EQ(d.DBText_Compensado->Caption(), QLatin1String(c.compensado));
            EXPECT_EQ(d.DBText_Saldo->Caption(), QLatin1String(c.saldo));
            // The list of titles paid is independent of the balance: it keeps its single row in
            // every case, even after approval is withdrawn and the amounts are blank.
            EXPECT_EQ(d.Q_TipoBaixa->RecordCount(), 1);
            EXPECT_EQ(d.Q_TipoBaixa->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("OR-2682"));
            EXPECT_EQ(d.Q_TipoBaixa->FieldByName(QStringLiteral("VALOR_PAGO")).DisplayText(), QStringLiteral("120,00"));
            // The tab of advance titles belongs to the title that was paid. It stays hidden on the
            // advance itself and is checked from the other side below.
            EXPECT_FALSE(d.tabTitulosAdiantamento->TabVisible());
            EXPECT_TRUE(layout::Ok(d));
            d.B_Sair->Press();
        });
        lista->B_Altera->Press();
    }
    // The title it paid lists it among its advance titles.
    abre(26802);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        EXPECT_FALSE(d.p_Total->isVisibleTo(&d));
        ASSERT_TRUE(d.tabTitulosAdiantamento->TabVisible());
        ASSERT_TRUE(testes::clicaAba(d.tabTitulosAdiantamento));
        EXPECT_EQ(d.Q_TitulosAdiantamento->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("OR-2683"));
        EXPECT_EQ(d.DBText_TotalPago->Caption(), QStringLiteral("120,00"));
        EXPECT_TRUE(layout::Ok(d));
        d.B_Sair->Press();
    });
    lista->B_Altera->Press();
}

TEST_F(TituloPagarDetalhe, AForeignTitleShowsItsRateAndANationalOneHidesIt) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 0 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_fin.indice (codigo_indice, descricao, cifra) VALUES (27890, 'Dólar teste', 'US$') ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (27890, current_date - 30, 5.1234);"
             "UPDATE velmo_fin.titulo_pagar SET codigo_indice = 27890 WHERE id_titulo_pagar = 26809");
    // 26809 has been given the test currency, whose only inserted rate is thirty days old; 25507
    // keeps its own. The rate caption must therefore fall back on an earlier day's rate when today
    // has none.
    for (const long long titulo : {26809LL, 25507LL}) {
        SCOPED_TRACE(titulo);
        abre(titulo);
        if (titulo == 26809) script.Expect("MessageDlg", "ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", int(mrOk));
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            // The tab has to be in front first: isVisible() is false for a panel on a page that is
            // not showing, so without the click the foreign title would fail for the wrong reason.
            ASSERT_TRUE(testes::clicaAba(d.TabSheet3));
            EXPECT_EQ(d.pCotacao->isVisible(), titulo == 26809);
            // The rate of 5.1234 is shown with two decimals and a decimal comma.
            if (titulo == 26809) EXPECT_EQ(d.DBText_CotacaoHoje->Caption(), QStringLiteral("5,12"));
            d.B_Sair->Press();
            EXPECT_FALSE(d.isVisible());
        });
        lista->B_Altera->Press();
    }
}

TEST_F(TituloPagarDetalhe, ANewInstalmentOfTheNoteStartsWithTheDueDatesTheNoteAsksFor) {
    platform::db::Query nota(nullptr);
    nota.SetSql(QStringLiteral("SELECT n.* FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 26801"));
    nota.Open();
    payables::AcaoNotaEntrada acao;
    // The module keeps the address of this local query, and the screen reads the note through it.
    // It has to stay open during the rounds and must be withdrawn before the function ends.
    payables::DefineNotaEntradaDoTitulo(&nota);
    // The function given here captures acao by reference, so assigning a new flag in the loop is
    // enough to change what the screen is told; it need not be registered again.
    payables::DefineAcaoNotaEntrada([&acao] { return acao; });
    // Only a plain "Adiciona" with an empty insere empties both due dates. With "S", or for a
    // retained tax, the dates brought by the note remain but the clerk still starts on the due
    // date. "Modifica" neither clears the dates nor moves the focus there.
    const struct {
        const char* flag;
        const char* insere;
        bool limpa, focaVencimento;
    } casos[] = {{"Adiciona", "", true, true}, {"Adiciona", "S", false, true}, {"AdicionaImpostoRetido", "", false, true},
                 {"Modifica", "", false, false}};
    const QDateTime vencimento(QDate::currentDate().addDays(30), QTime());
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.flag) + "/" + c.insere);
        acao = {QString::fromLatin1(c.flag), QString::fromLatin1(c.insere)};
        abre(0);
        // The note screen inserts the instalment with its due dates and shows the title.
        lista->Q_TituloPagar->Insert();
        f("DATA_VENCIMENTO_ORIGINAL").SetValue(vencimento);
        f("DATA_VENCIMENTO").SetValue(vencimento);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            // Both date fields are checked, since the instalment arrives with the two filled and
            // clearing just one would leave them contradicting each other.
            EXPECT_EQ(f("DATA_VENCIMENTO_ORIGINAL").IsNull(), c.limpa);
            EXPECT_EQ(f("DATA_VENCIMENTO").IsNull(), c.limpa);
            EXPECT_EQ(d.ActiveControl() == d.DBEdit_VencimentoOriginal, c.focaVencimento);
            saiSemGravar(d);
        });
        // The screen is shown directly instead of through the list's buttons, so the test sets the
        // flag itself. Viewing leaves it false, and the inserted record must remain open for
        // typing.
        lista->Detalhe->AtivaOuDesativa = true;
        lista->Detalhe->ShowModal();
    }
    // Both registrations point to locals of this test. Left in place, the next screen opened would
    // read a query and a flag that no longer exist.
    payables::DefineAcaoNotaEntrada(nullptr);
    payables::DefineNotaEntradaDoTitulo(nullptr);
}

// The clerk types into an edit and moves on; false when the edit kept the focus.
bool digita(TF_Titulo_Pagar_Detalhe& d, DBEdit* e, const QString& texto) {
    d.SetActiveControl(e);
    e->TypeText(texto);
    // Moving the focus is what runs the edit's exit check, so a warning the text provokes has to
    // be queued before digita() is called. The target must be able to take the focus, otherwise
    // false would not mean a refusal.
    return d.SetActiveControl(d.DBEdit_Observacao);
}

TEST_F(TituloPagarDetalhe, TheOriginGroupHasTheSchoolItemOnlyWhenTheSchoolPartIsUsed) {
    for (const int academico : {0, 1}) {
        SCOPED_TRACE(academico);
        adminSql("UPDATE velmo.config_velmo SET utiliza_academico = " + std::to_string(academico));
        // The configuration is written before the list is opened and the items are read without
        // showing the detail, so the group is already filled by that time.
        abre(25502);
        const QStringList itens = lista->Detalhe->RG_Origem->Items();
        EXPECT_EQ(itens.size(), 7 + academico);
        EXPECT_EQ(itens.value(0), QStringLiteral("Notas de Entradas"));
        // The school item goes in at position 5 and moves "Conversão" from 5 to 6. Positions 0 to
        // 4 stay the same in both set-ups; from 5 onwards an index has no fixed meaning.
        EXPECT_EQ(itens.indexOf(QStringLiteral("Conversão")), 5 + academico);
        EXPECT_EQ(itens.indexOf(QStringLiteral("Acadêmico")), academico ? 5 : -1);
    }
}

TEST_F(TituloPagarDetalhe, LeavingTheNoteKindsUnlinksTheNotesOnlyWithTheSave) {
    // Note title 26801 (origin "M") with a due-date row of its note.
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada, valor, "
             "valor_pago) VALUES (27890, 26801, 26801, 1800, 1800)");
    // Three facts in one text: the note the title points to, the number of due-date rows tied to
    // it, and the stored origin. "26801/1/M" is the linked state and "-/0/D" the unlinked one.
    const auto ligacoes = [this] {
        return valor("SELECT COALESCE(CAST(sequencial_nota_entrada AS text), '-') || '/' || (SELECT count(*) FROM velmo_mat.vencimentos_nota "
                     "WHERE sequencial_titulo_pagar = 26801) || '/' || origem FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 26801");
    };
    const QString pergunta = QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?");
    // The round without saving comes first because it must leave the links as they were; the
    // saving round removes them and could not be followed by another.
    for (const bool grava : {false, true}) {
        SCOPED_TRACE(grava ? "grava" : "sai sem gravar");
        abre(26801);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            d.SetActiveControl(d.RG_Origem);
            // Contracts show the contract field; other expenses hide it and the note tab.
            EXPECT_TRUE(d.RG_Origem->Choose(1));
            EXPECT_TRUE(d.DBEdit_Contrato->isVisibleTo(&d));
            EXPECT_TRUE(d.TabSheet6->TabVisible());
            // Going to contracts and back to notes is expected to raise no question. It is the
            // change to position 3, other expenses, that would separate the title from its notes.
            d.RG_Origem->Choose(0);
            script.Expect("MessageDlg", pergunta, int(mrNo));
            d.RG_Origem->Choose(3);
            // After "Não" the group itself has to return to position 0. Otherwise the screen would
            // show one origin while the record still holds "M".
            EXPECT_EQ(d.RG_Origem->ItemIndex(), 0);
            EXPECT_EQ(f("ORIGEM").AsString(), QStringLiteral("M"));
            script.Expect("MessageDlg", pergunta, int(mrYes));
            d.RG_Origem->Choose(3);
            EXPECT_EQ(f("ORIGEM").AsString(), QStringLiteral("D"));
            EXPECT_FALSE(d.TabSheet6->TabVisible());
            EXPECT_FALSE(d.DBEdit_Contrato->isVisibleTo(&d));
            EXPECT_FALSE(d.DBEdit_Documento->isVisibleTo(&d));
            // Nothing is unlinked before the save.
            EXPECT_EQ(ligacoes(), QStringLiteral("26801/1/M"));
            if (grava) {
                d.B_Grava->Press();
            } else {
                script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
                d.B_Sair->Press();
            }
        });
        lista->B_Altera->Press();
        // Read again after the screen has closed: the save removed the link, the due-date row and
        // the old origin together, while leaving without saving changed none of them.
        EXPECT_EQ(ligacoes(), grava ? QStringLiteral("-/0/D") : QStringLiteral("26801/1/M"));
    }
}

TEST_F(TituloPagarDetalhe, APendingForecastMayOnlyBecomeAnOtherExpensesTitle) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'N' WHERE id_titulo_pagar = 26804");
    abre(26804);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        // Positions 0 to 6 are the seven items of the group without the school item. Position 3,
        // other expenses, has to be the one choice left, while the amount stays open for typing.
        for (int i = 0; i <= 6; ++i) EXPECT_EQ(d.RG_Origem->ItemEnabled(i), i == 3) << i;
        EXPECT_TRUE(d.DBEdit_Valor->isEnabled());
        d.B_Sair->Press();
        EXPECT_FALSE(d.isVisible());
    });
    lista->B_Altera->Press();
}

TEST_F(TituloPagarDetalhe, HeaderExitsRefuseWhatTheTitleMayNotTake) {
    // Demo supplier 27811 is blocked; 27812's entity is made inactive; contract 27811 is 27812's.
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "DELETE FROM velmo.empresas_permitidas WHERE usuario = 'VELMO_LOGIN' AND codigo_empresa = 2;"
             "UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = 27812");
    using D = TF_Titulo_Pagar_Detalhe;
    // A null tipo means the text is accepted. coluna and gravado name a field to compare
    // afterwards; despite its name, gravado is the value in the record being edited, as each round
    // leaves without saving. A refusal can still touch the record: a kind not allowed leaves its
    // code empty, and the blocked supplier's name is already filled in. The number case shows the
    // rewriting: both ordinal signs become points, ã loses its tilde and ç stays.
    const struct {
        const char* caso;
        long long titulo;
        DBEdit* (*edit)(D&);
        const char* texto;
        const char* tipo;
        const char* aviso;
        const char* coluna;
        const char* gravado;
    } casos[] = {
        {"empresa não permitida", 25502, [](D& d) { return d.DBEdit_Empresa; }, "2", "F_Erro", "Empresa não permitida!", nullptr, nullptr},
        {"espécie do usuário", 25502, [](D& d) { return d.DBEdit_Especie; }, "TIT", nullptr, nullptr, "DESCRICAO_ESPECIE_TITULO", "Título"},
        {"espécie de outro", 25502, [](D& d) { return d.DBEdit_Especie; }, "XYZ", "MessageDlg",
         "Espécie de título não permitida para o usuário! Por favor, verifique!", "CODIGO_ESPECIE", ""},
        {"número reescrito", 25502, [](D& d) { return d.DBEdit_Numero; }, "Nº 12ªção", nullptr, nullptr, "NUMERO_TITULO", "N. 12.çao"},
        {"fornecedor inativo", 25502, [](D& d) { return d.DBEdit_Fornecedor; }, "27812", "MessageDlg",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr, nullptr},
        {"fornecedor bloqueado", 25502, [](D& d) { return d.DBEdit_Fornecedor; }, "27811", "MessageBox",
         "Não é possível realizar esta operação com um fornecedor bloqueado", "RAZAO_SOCIAL_FORNECEDOR", "Charqueada Pampa Ltda"},
        {"contrato de outro fornecedor", 26802, [](D& d) { return d.DBEdit_Contrato; }, "27811", "MessageDlg",
         "Este contrato não pertence a este fornecedor !", nullptr, nullptr},
        {"contrato do fornecedor", 26802, [](D& d) { return d.DBEdit_Contrato; }, "", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre(c.titulo);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<D&>(tela);
            DBEdit* e = c.edit(d);
            // This refusal comes as the error screen, itself a modal form, so it needs its own
            // callback to read the text and close it. The others are plain message boxes answered
            // with OK.
            if (c.tipo && QLatin1String(c.tipo) == QLatin1String("F_Erro")) {
                script.ExpectModal("F_Erro", [&](Form& erro) {
                    EXPECT_TRUE(static_cast<velmo::TF_Erro&>(erro).Memo1->toPlainText().contains(QString::fromUtf8(c.aviso)));
                    static_cast<velmo::TF_Erro&>(erro).SpeedButton1->Press();
                });
            } else if (c.tipo) {
                script.Expect(QString::fromLatin1(c.tipo), QString::fromUtf8(c.aviso), int(mrOk));
            }
            const bool saiu = digita(d, e, QString::fromUtf8(c.texto));
            // Whatever the form of the warning, a refused text has to hold the focus on its edit,
            // and an accepted one has to let it go.
            EXPECT_EQ(saiu, c.tipo == nullptr);
            if (c.tipo && QLatin1String(c.tipo) == QLatin1String("MessageBox")) {
                EXPECT_EQ(script.shown.back().caption, QStringLiteral("Fornecedor bloqueado"));
                EXPECT_EQ(d.ActiveControl(), e);
            }
            if (c.coluna) EXPECT_EQ(f(c.coluna).AsString(), QString::fromUtf8(c.gravado));
            testes::saiSemGravar(script, d);
        });
        lista->B_Altera->Press();
    }
}

TEST_F(TituloPagarDetalhe, AmountsChargesDiscountsAndDatesFollowWhatTheClerkTypes) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    using D = TF_Titulo_Pagar_Detalhe;
    const QString vencimento = QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
    const QString depois = QDate::currentDate().addDays(35).toString(QStringLiteral("dd/MM/yyyy"));
    // The table stores bare character pointers, so this string has to outlive it; a temporary
    // would leave the expected date dangling.
    const std::string vencimentoTexto = vencimento.toStdString();
    // The steps run in one open screen, and each starts from the record the previous one left.
    // Percentages apply to the 1000 typed first: 2 % gives a fine of 20, and 0,1 % gives a daily
    // charge of 1. Fixed interest and the daily charge exclude each other, as do the fixed and the
    // daily discount; whichever is typed last sets the other to zero. A discount date 35 days
    // ahead is past the due date and is emptied, while one 30 days ahead is accepted.
    const struct {
        const char* caso;
        DBEdit* (*edit)(D&);
        QString texto;
        const char* aviso;
        std::vector<std::pair<const char*, const char*>> campos;
    } passos[] = {
        {"valor", [](D& d) { return d.DBEdit_Valor; }, QStringLiteral("1.000,00"), nullptr, {{"VALOR", "1000"}}},
        {"multa de 2 %", [](D& d) { return d.DBEdit_PercMulta; }, QStringLiteral("2"), nullptr, {{"MULTA", "20"}}},
        {"juros fixos", [](D& d) { return d.DBEdit_Juros; }, QStringLiteral("5"), nullptr, {{"VALOR_JUROS", "5"}}},
        {"mora de 0,1 % zera os juros", [](D& d) { return d.DBEdit_PercJuros; }, QStringLiteral("0,1"), nullptr,
         {{"MORA_DIARIA", "1"}, {"VALOR_JUROS", "0"}}},
        {"juros fixos zeram a mora", [](D& d) { return d.DBEdit_Juros; }, QStringLiteral("7"), nullptr,
         {{"VALOR_JUROS", "7"}, {"MORA_DIARIA", "0"}, {"JUROS_MORA", "0"}}},
        {"desconto diário", [](D& d) { return d.DBEdit_DescontoDiario; }, QStringLiteral("2"), nullptr, {{"DESCONTO_DIARIO", "2"}}},
        {"desconto fixo zera o diário", [](D& d) { return d.DBEdit_Desconto; }, QStringLiteral("10"), nullptr,
         {{"DESCONTO", "10"}, {"DESCONTO_DIARIO", "0"}}},
        {"data do desconto depois do vencimento", [](D& d) { return d.DBEdit_DataDesconto; }, depois,
         "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!", {{"DATA_DESCONTO", ""}}},
        {"data do desconto no prazo", [](D& d) { return d.DBEdit_DataDesconto; }, vencimento, nullptr,
         {{"DATA_DESCONTO", vencimentoTexto.c_str()}}},
        {"desconto diário zera o fixo", [](D& d) { return d.DBEdit_DescontoDiario; }, QStringLiteral("3"), nullptr,
         {{"DESCONTO", "0"}, {"DATA_DESCONTO", ""}, {"DESCONTO_DIARIO", "3"}}},
        {"vencimento vazio", [](D& d) { return d.DBEdit_Vencimento; }, QString(), "Atenção! Informe a data de vencimento! ", {}},
    };
    abre(25502);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<D&>(tela);
        for (const auto& p : passos) {
            SCOPED_TRACE(p.caso);
            if (p.aviso) script.Expect("MessageDlg", QString::fromUtf8(p.aviso), int(mrOk));
            const bool saiu = digita(d, p.edit(d), p.texto);
            // Two sorts of warning are told apart by their capitals: after "ATENÇÃO" the wrong
            // date is cleared and the clerk may go on, while the "Atenção!" about the empty due
            // date holds the focus. The comparison is case-sensitive, so a change in a message's
            // spelling changes what is expected here.
            EXPECT_EQ(saiu, p.aviso == nullptr || QString::fromUtf8(p.aviso).startsWith(QStringLiteral("ATENÇÃO")));
            for (const auto& [coluna, esperado] : p.campos) {
                platform::db::Field& campo = f(coluna);
                const QString quer = QString::fromUtf8(esperado);
                // Date columns are compared as text, where empty stands for null; the rest are
                // compared as decimals, so the scale of the amount does not matter.
                if (QLatin1String(coluna).startsWith(QLatin1String("DATA_")))
                    EXPECT_EQ(campo.IsNull() ? QString() : campo.AsDate().toString(QStringLiteral("dd/MM/yyyy")), quer) << coluna;
                else
                    EXPECT_EQ(campo.AsDecimal(), rtl::Decimal::fromString(quer)) << coluna;
            }
        }
        saiSemGravar(d);
    });
    lista->B_Altera->Press();
}

TEST_F(TituloPagarDetalhe, TheOriginalDueDateFillsOnlyAnEmptyDueDate) {
    abre(0);
    const QString primeira = QDate::currentDate().addDays(20).toString(QStringLiteral("dd/MM/yyyy"));
    const QString segunda = QDate::currentDate().addDays(25).toString(QStringLiteral("dd/MM/yyyy"));
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        EXPECT_TRUE(digita(d, d.DBEdit_VencimentoOriginal, primeira));
        EXPECT_EQ(f("DATA_VENCIMENTO").AsDate().toString(QStringLiteral("dd/MM/yyyy")), primeira);
        // The second original date is five days later, and the due date must stay at the first. It
        // was no longer empty, so from then on it belongs to the clerk.
        EXPECT_TRUE(digita(d, d.DBEdit_VencimentoOriginal, segunda));
        EXPECT_EQ(f("DATA_VENCIMENTO").AsDate().toString(QStringLiteral("dd/MM/yyyy")), primeira);
        saiSemGravar(d);
    });
    lista->B_Novo->Press();
}

TEST_F(TituloPagarDetalhe, AForeignCurrencyShowsItsDayRateAndExchangeClosingWhichOnlyTheClerksChangeClears) {
    // Demo titles 27811 (US$, the first foreign currency) and 27812 (euro) carry a closing.
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_fin.indice (codigo_indice, descricao, cifra) VALUES (27890, 'Peso sem cotação', '$') ON CONFLICT DO NOTHING");
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The closing as stored, date and rate in one text. It is read once before the loop and
    // compared after each round, so even the round that clears the closing on screen must leave
    // the database alone.
    const QString fechamento = QStringLiteral("SELECT COALESCE(to_char(data_fechamento_cambio, 'DD/MM'), '-') || ' ' || "
                                              "CAST(valor_fechamento_cambio AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 27812");
    const QString antes = Sql(fechamento).Text();
    // The first foreign currency shows its closing but no day rate label; the euro shows both.
    // Changing to a currency without any rate shows the rate 1,000 and keeps the closing. Changing
    // to currency 1, the national one, hides the panel and clears the closing date and value.
    const struct {
        long long titulo;
        bool cotacaoDia;
        const char* novaMoeda;
        bool painelDepois;
        const char* cotacaoDepois;
    } casos[] = {{27811, false, nullptr, true, nullptr},
                 {27812, true, nullptr, true, nullptr},
                 {27812, true, "27890", true, " - 1,000"},
                 {27812, true, "1", false, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.titulo) + "/" + (c.novaMoeda ? c.novaMoeda : "-"));
        abre(c.titulo);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            EXPECT_TRUE(d.pnlFechamentoCambio->isVisibleTo(&d));
            EXPECT_EQ(d.lbCotacaoDia->isVisibleTo(&d), c.cotacaoDia);
            if (c.cotacaoDia) EXPECT_TRUE(d.DBText_CotacaoDia->text().startsWith(hoje + QStringLiteral(" - ")));
            if (c.novaMoeda) {
                EXPECT_TRUE(digita(d, d.DBEdit_Moeda, QString::fromLatin1(c.novaMoeda)));
                EXPECT_EQ(d.pnlFechamentoCambio->isVisibleTo(&d), c.painelDepois);
                if (c.cotacaoDepois) EXPECT_EQ(d.DBText_CotacaoDia->text(), hoje + QString::fromLatin1(c.cotacaoDepois));
                // The date must still be there when the new currency is foreign too. Just opening
                // the title, or swapping one foreign currency for another, may not lose a closing
                // already agreed.
                EXPECT_EQ(f("DATA_FECHAMENTO_CAMBIO").IsNull(), !c.painelDepois);
                if (!c.painelDepois) EXPECT_TRUE(f("VALOR_FECHAMENTO_CAMBIO").AsDecimal().isZero());
            }
            EXPECT_TRUE(layout::Ok(d));
            testes::saiSemGravar(script, d);
        });
        lista->B_Altera->Press();
        EXPECT_EQ(Sql(fechamento).Text(), antes);
    }
}

TEST_F(TituloPagarDetalhe, F3SearchesWriteTheChoiceAndTheFavouredSearchNeedsASupplier) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    abre(25501);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        // The search opens on top of the title screen, so its callback is queued inside the outer
        // one and before the key is pressed. Its parameter f is the search form and hides the
        // fixture's f() until the lambda ends.
        script.ExpectModal("F_PesquisaGlobal", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            // Moves to the row whose second column is TIT before confirming, because OK takes the
            // current row. Without such a row the loop stops at the end, and the checks below
            // would fail.
            for (p.Query->First(); !p.Query->Eof() && p.Query->Fields(1).AsString() != QLatin1String("TIT");) p.Query->Next();
            p.B_OK->Press();
        });
        d.SetActiveControl(d.DBEdit_Especie);
        // The key is sent to the screen, and the active control decides which search opens, hence
        // the focus on the kind just before.
        d.PressKey(Qt::Key_F3);
        EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), QStringLiteral("TIT"));
        // 25502 is here the sequence of the kind of title, not the demo title with the same
        // number. The search has to write both the code and this key, or the two would disagree.
        EXPECT_EQ(f("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 25502);
        EXPECT_EQ(d.DBText_DescricaoEspecie->text(), QStringLiteral("Título"));
        saiSemGravar(d);
    });
    lista->B_Altera->Press();
    // A new title has no supplier yet, so the favoured search must answer with the message instead
    // of opening; no search form is queued for it.
    abre(0);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        ASSERT_TRUE(testes::clicaAba(d.tbFavorecido));
        script.Expect("MessageDlg", "Informe o Fornecedor!", int(mrOk));
        d.btnFavorecido->Press();
        saiSemGravar(d);
    });
    lista->B_Novo->Press();
}

TEST_F(TituloPagarDetalhe, ANewTitleTakesItsExchangeValuesAndANoteTitleTheClerksCollectingCompany) {
    // The demo's US$ (9601) is worth 5,4321 today.
    const struct {
        const char* moeda;
        const char* total;
        const char* titulo;
    } casos[] = {{"9601", "100", "543.21"}, {"1", "100", "100"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.moeda);
        abre(0);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            // The currency is typed before the amount, so the amount's exit already finds the rate
            // it needs.
            EXPECT_TRUE(digita(d, d.DBEdit_Moeda, QString::fromLatin1(c.moeda)));
            EXPECT_TRUE(digita(d, d.DBEdit_Valor, QStringLiteral("100")));
            EXPECT_EQ(f("VALOR_TOTAL").AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(c.total)));
            // VALOR_TOTAL and VALOR_ABERTO stay in the title's currency at 100, while VALOR_TITULO
            // holds the converted amount: 100 x 5.4321 = 543.21. It is rounded before comparing
            // because a product may carry more decimals. Currency 1 converts to the same 100.
            EXPECT_EQ(f("VALOR_TITULO").AsDecimal().roundHalfEven(2), rtl::Decimal::fromString(QString::fromLatin1(c.titulo)));
            EXPECT_EQ(f("VALOR_ABERTO").AsDecimal(), rtl::Decimal(100));
            saiSemGravar(d);
        });
        lista->B_Novo->Press();
    }
    // A note's title: the clerk's collecting company of the note's company, locked.
    adminSql("INSERT INTO velmo_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) VALUES (1, 'VELMO_LOGIN', 2)");
    platform::db::Query nota(nullptr);
    nota.SetSql(QStringLiteral("SELECT n.* FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 26801"));
    nota.Open();
    // The note is registered before the new title is started, since its origin and collecting
    // company are filled from it when the screen opens.
    payables::DefineNotaEntradaDoTitulo(&nota);
    abre(0);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        EXPECT_EQ(f("ORIGEM").AsString(), QStringLiteral("M"));
        EXPECT_EQ(f("CODIGO_EMPRESA_LOCAL").AsInteger(), 2);
        // The edit and its search button are both checked: with the button left enabled, the clerk
        // could still replace the company 2 configured for this user.
        EXPECT_FALSE(aberto(d.DBEdit_EmpresaLocal));
        EXPECT_FALSE(d.B_Local->isEnabled());
        saiSemGravar(d);
    });
    lista->B_Novo->Press();
    // The query is a local of this test, so the registration is withdrawn before it is destroyed.
    payables::DefineNotaEntradaDoTitulo(nullptr);
}

}  // namespace
