// The payable title screen over the demo titles 25501-25510: its net value by the day, the
// amount settled outside modalities, the minimum due term refused before anything is stored,
// and the save question at close.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Sql.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using payables::TF_Titulo_Pagar;
using payables::TF_Titulo_Pagar_Detalhe;
using platform::db::Sql;

namespace {

class TituloPagarDetalhe : public billingtest::BibliotecaClonada {
public:
    platform::db::Field& f(const char* n) { return lista->Q_TituloPagar->FieldByName(QString::fromLatin1(n)); }

protected:
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    TF_Titulo_Pagar& abre(long long chave) {
        if (lista) lista->Free();
        lista = Form::Create<TF_Titulo_Pagar>(nullptr);
        auto& q = *lista->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(0);
        q.Open();
        return *lista;
    }
    QString valor(const char* sql) { return Sql(QString::fromUtf8(sql)).Text(); }
    QPointer<TF_Titulo_Pagar> lista;
};

TEST_F(TituloPagarDetalhe, TheNetValueFollowsTheDayFinesDiscountsAndTheSlipFee) {
    const QDate sabado(2026, 12, 26), segunda(2026, 12, 28), terca(2026, 12, 29);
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
        lista->Q_TituloPagar->Edit();
        f("VALOR").SetValue(100);
        f("DATA_VENCIMENTO_ORIGINAL").SetValue(QDateTime(sabado, QTime()));
        f("MULTA").SetValue(10);
        f("MORA_DIARIA").SetValue(1);
        f("DESCONTO_DIARIO").SetValue(1);
        c.prepara(*this);
        const rtl::Decimal v = TF_Titulo_Pagar_Detalhe::ValorLiquidoTitulo(*lista->Q_TituloPagar, c.hoje);
        EXPECT_EQ(v, rtl::Decimal::fromString(QString::fromLatin1(c.esperado))) << v.toString().toStdString();
        lista->Q_TituloPagar->Cancel();
    }
}

TEST_F(TituloPagarDetalhe, SettledOutsideModalitiesSubtractsReversalsAndSkipsModalityPayments) {
    adminSql("INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor) "
             "VALUES (25590, 25502, 50);"
             "INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, "
             "data_estorno, id_titulo_pagar_modalidade) VALUES (25590, 25502, current_date - 3, 100, current_date - 2, NULL), "
             "(25591, 25502, current_date - 1, 50, NULL, 25590)");
    abre(25502);
    EXPECT_EQ(lista->Detalhe->ValorBaixadoSemModalidade(), rtl::Decimal(0));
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
    const auto grava = [this](const char* valor, bool refusa) {
        abre(25501);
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
    grava("1300", true);
    EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25501"), QStringLiteral("1200.00"));
    EXPECT_TRUE(lista->Detalhe->nao_gravou);
    adminSql("INSERT INTO velmo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, "
             "sequencial_titulo_pagar_destino) VALUES (25590, 25590, 25501)");
    grava("1300", false);
    EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25501"), QStringLiteral("1300.00"));
    // Without the commitment's rule the company's 10 days are kept by the 15 the title has.
    adminSql("DELETE FROM velmo_fin.item_conversao_pagar; DELETE FROM velmo_fin.parametros_empenho");
    grava("1400", false);
    EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25501"), QStringLiteral("1400.00"));
}

TEST_F(TituloPagarDetalhe, TheSaveQuestionAtCloseHasNoCancelInReturnsModeAndNoKeepsTheStoredRow) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    const struct {
        const char* caso;
        int devolucao;
        QStringList botoes;
    } casos[] = {{"lista", 0, {"Yes", "No", "Cancel"}}, {"devolução", 1, {"Yes", "No"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre(25502);
        lista->utiliza_devolucao = c.devolucao;
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            d.DBEdit_Valor->TypeText(QStringLiteral("999"));
            if (c.devolucao == 0) {
                script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrCancel));
                d.B_Sair->Press();
                EXPECT_TRUE(d.isVisible());
            }
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
            EXPECT_EQ(script.shown.back().buttons, c.botoes);
        });
        lista->B_Altera->Press();
        EXPECT_TRUE(lista->Detalhe->nao_gravou);
        EXPECT_EQ(valor("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25502"), QStringLiteral("850.40"));
    }
}

TEST_F(TituloPagarDetalhe, SavingWithoutANumberIsRefused) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    abre(25503);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
        d.SetActiveControl(d.DBEdit_Numero);
        d.DBEdit_Numero->TypeText(QString());
        script.Expect("MessageDlg", "Numero do Titulo Precisa Ser Preenchido !", int(mrOk));
        d.B_Grava->Press();
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_Numero);
        EXPECT_TRUE(layout::Ok(d));
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
    });
    lista->B_Altera->Press();
    EXPECT_EQ(valor("SELECT numero_titulo FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25503"), QStringLiteral("SA-1003"));
}

}  // namespace
