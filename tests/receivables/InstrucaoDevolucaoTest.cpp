// The instruction screen as the goods-return wizard opens it, on a clone of the demo with a
// goods-return screen of the test's: the rounding to cents, the instruction chosen by the kind of
// return and the species' collection, the complement amounts, the confirmation that links every
// row to the return (all or nothing, also inside the caller's transaction), and the check of an
// integral return's instructed total when the screen closes.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Grade.h"
#include "frame/U_Erro.h"
#include "frame/U_Telas.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente_SQL.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Instrucao_Titulo_Detalhe.h"

using namespace platform::ui;
using receivables::TF_Instrucao_Titulo;
using receivables::TF_Instrucao_Titulo_Detalhe;

namespace {

// The goods-return screen: the kind, extent and totals of a return of order 8771 (return 1771).
class TelaDevolucao : public invoicing::TF_DevolucaoMercadoria {
public:
    TelaDevolucao() : itens(nullptr, QStringLiteral("Data_Base")), parametros(nullptr, QStringLiteral("Data_Base")),
                      representante(nullptr, QStringLiteral("Data_Base")) {
        sequencial_pedido = 8771;
        id_devolucao_pedido = 1771;
        codigo_empresa = 1;
        parametros.SetSql(QString::fromUtf8(invoicing::Q_Parametros_Devolucao_SQL));
        parametros.ParamByName(QStringLiteral("codigo_empresa")).setValue(1);
        Q_WorkItemPedido = &itens;
        Q_Parametros = &parametros;
        Q_Representante = &representante;
        Q_InstrucaoTitulo_SQL = QString::fromUtf8(invoicing::Q_InstrucaoTitulo_SQL);
        invoicing::F_DevolucaoMercadoria = this;
    }
    ~TelaDevolucao() override { invoicing::F_DevolucaoMercadoria = nullptr; }
    struct Totais {
        const char *desconto = "0", *desconto2 = "0", *icmsSt = "0", *geral = "0", *sobrepreco = "0", *composicao = "X";
    };
    void abre(const Totais& v) {
        itens.Close();
        itens.SetSql(QStringLiteral("SELECT CAST(%1 AS numeric) AS total_desconto, CAST(%2 AS numeric) AS total_desconto_2, "
                                    "CAST(%3 AS numeric) AS total_valor_icms_st, CAST(%4 AS numeric) AS total_geral, "
                                    "CAST(%5 AS numeric) AS desconto_sobrepreco")
                         .arg(v.desconto, v.desconto2, v.icmsSt, v.geral, v.sobrepreco));
        itens.Open();
        representante.Close();
        representante.SetSql(QStringLiteral("SELECT CAST('%1' AS varchar) AS composicao").arg(v.composicao));
        representante.Open();
        parametros.Close();
        parametros.Open();
    }
    void RetiraItemTrabalho() override {}
    platform::db::Query itens, parametros, representante;
};

using invoicing::TipoRetorno;

class InstrucaoDevolucao : public billingtest::BibliotecaClonada {
protected:
    void TearDown() override {
        if (t) t->Free();
        t = nullptr;
        BibliotecaClonada::TearDown();
    }
    // The wizard's opening: the order's titles and the instruction proposed for the kind.
    void abre(TipoRetorno tipo, int extensao, const TelaDevolucao::Totais& v, const char* codigo = "31") {
        if (t) t->Free();
        tela.tipo_retorno = int(tipo);
        tela.extensao = extensao;
        tela.abre(v);
        t = Form::Create<TF_Instrucao_Titulo>(nullptr);
        velmo::telas::InstrucaoDevolucao pedido;
        pedido.sqlTitulos = tela.Q_InstrucaoTitulo_SQL;
        pedido.sequencialPedido = qint64(tela.sequencial_pedido);
        pedido.codigoInstrucao = QString::fromLatin1(codigo);
        t->InstrucaoDevolucao(pedido);
        t->Show();
    }
    // Adds a line for the current title; the complement the dialog showed.
    QString adiciona(long long titulo) {
        EXPECT_TRUE(testes::clicaLinhaCom(t->DBGrid1, *t->Q_Titulo, "CHAVE", titulo));
        QString mostrado;
        script.ExpectModal("F_Instrucao_Titulo_Detalhe", [&mostrado](Form& f) {
            auto& d = static_cast<TF_Instrucao_Titulo_Detalhe&>(f);
            mostrado = d.DBEdit_Complemento->text();
            d.B_OK->Press();
        });
        t->b_adiciona->Press();
        return mostrado;
    }
    long long titulosListados() { return t->DBGrid1->ViewRowCount(); }
    std::string linhasDaDevolucao(const char* id = "1771") {
        return valorSql(std::string("SELECT count(*) FROM velmo_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = ") + id);
    }
    std::string instrucoes17701() {
        return valorSql("SELECT string_agg(codigo_instrucao || ':' || complemento, ' ' ORDER BY id_instrucao_titulo) "
                        "FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber IN (17701, 17702)");
    }
    TelaDevolucao tela;
    TF_Instrucao_Titulo* t = nullptr;
};

TEST(Truncar, RoundsToCentsUpFromAThirdDecimalOfFiveTowardZeroBelowZero) {
    const struct {
        const char *valor, *esperado;
    } casos[] = {{"12.345", "12.35"}, {"12.3449", "12.34"}, {"99.995", "100.00"}, {"-2.345", "-2.34"}, {"7", "7.00"}, {"0.004", "0.00"}};
    for (const auto& c : casos)
        EXPECT_EQ(TF_Instrucao_Titulo::Truncar(rtl::Decimal::fromString(QString::fromLatin1(c.valor))).toString().toStdString(), c.esperado) << c.valor;
}

TEST_F(InstrucaoDevolucao, TheComplementIsTheReturnsAmountByKindExtentGroupingAndComposition) {
    const struct {
        const char* nome;
        TipoRetorno tipo;
        int extensao, agrupado;
        TelaDevolucao::Totais v;
        const char* esperado;  // title 17701: 1500.00, nothing received, no rebate
    } casos[] = {
        {"parcial", TipoRetorno::Devolucao, 0, 0, {.geral = "812.40"}, "812,4"},
        {"integral, X at most open", TipoRetorno::Devolucao, 1, 0, {.desconto2 = "1200", .icmsSt = "34.5"}, "1234,50"},
        {"integral, X over open", TipoRetorno::Refaturamento, 1, 0, {.desconto2 = "1480", .icmsSt = "34.5"}, "1500"},
        {"bonus, partial", TipoRetorno::Bonificacao, 0, 0, {.desconto2 = "2000.5", .icmsSt = "1000", .geral = "9"}, "1500"},
        {"over-price", TipoRetorno::Devolucao, 1, 1, {.desconto = "77", .sobrepreco = "12.345", .composicao = "O"}, "12,35"},
        {"grouped, below", TipoRetorno::Devolucao, 0, 1, {.desconto = "300.25"}, "300,25"},
        {"grouped, over the value", TipoRetorno::Devolucao, 0, 1, {.desconto = "1600"}, "1500"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela.pedido_agrupado = c.agrupado;
        abre(c.tipo, c.extensao, c.v);
        EXPECT_EQ(adiciona(17701), c.esperado);
        ASSERT_EQ(t->Q_Instrucao->RecordCount(), 1);
        EXPECT_EQ(t->Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), c.esperado);
        // The list is not rebuilt: the title stays and can take another line.
        EXPECT_EQ(titulosListados(), 2);
    }
    tela.pedido_agrupado = 0;
}

TEST_F(InstrucaoDevolucao, LeavingTheSpeciesChoosesTheCodeOfTheKindAndTheSpeciesCollection) {
    const struct {
        const char* nome;
        TipoRetorno tipo;
        int extensao;
        bool quebra;
        const char *eletronica, *deposito;  // species 1711 (electronic), 1712
    } casos[] = {
        {"devolução, quebra", TipoRetorno::Devolucao, 0, true, "1773", "33"},
        {"classificação", TipoRetorno::Classificacao, 1, false, "1773", "33"},
        {"refaturamento, quebra, parcial", TipoRetorno::Refaturamento, 0, true, "30", "1771"},
        {"devolução, integral", TipoRetorno::Devolucao, 1, false, "31", "1772"},
        {"outra venda", TipoRetorno::DevolucaoAbatimentoOutraVenda, 0, false, "1774", "34"},
        {"bonificação", TipoRetorno::Bonificacao, 0, false, "99", "99"},
        {"no extent", TipoRetorno::Devolucao, -1, false, "99", "99"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tela.quebra_peso = c.quebra;
        for (const char* especie : {"1711", "1712"}) {
            abre(c.tipo, c.extensao, {}, "99");
            t->SetActiveControl(t->Edit_Especie);
            t->Edit_Especie->TypeText(QString::fromLatin1(especie));
            t->SetActiveControl(t->Word_Search);
            const char* esperado = std::string(especie) == "1711" ? c.eletronica : c.deposito;
            EXPECT_EQ(t->Edit_Instrucao->text(), esperado) << especie;
            if (std::string(esperado) != "99")
                EXPECT_EQ(t->Lb_Instrucao->text().toStdString(),
                          valorSql(std::string("SELECT descricao FROM velmo_fin.instrucao_cobranca WHERE codigo_instrucao = ") + esperado));
        }
    }
    tela.quebra_peso = false;
}

TEST_F(InstrucaoDevolucao, ConfirmingLinksEveryRowToTheReturnAndTheTitlesLeaveTheList) {
    executaSql("UPDATE velmo_fin.titulo_receber SET multa = 2, mora_diaria = 0.15 WHERE sequencial_titulo_receber IN (17701, 17702)");
    abre(TipoRetorno::Devolucao, 0, {.geral = "150"}, "30");
    adiciona(17701);
    adiciona(17702);
    // Removing the first line leaves the second, current, and the list moves to its title.
    ASSERT_TRUE(testes::clicaLinhaCom(t->DBGrid2, *t->Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", 17701));
    t->b_remove->Press();
    EXPECT_EQ(t->Q_Instrucao->RecordCount(), 1);
    EXPECT_EQ(t->Q_Titulo->FieldByName("CHAVE").AsInteger(), 17702);
    EXPECT_EQ(titulosListados(), 2);
    adiciona(17701);
    script.Expect("MessageDlg", "Operação confirmada !", int(mrOk));
    t->b_confirmar->Press();
    EXPECT_EQ(instrucoes17701(), "30:150 30:150");
    EXPECT_EQ(linhasDaDevolucao(), "2");
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM velmo.clausula_in WHERE chave = 5"), "17701,17702");
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', multa, mora_diaria), ' ') FROM velmo_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber IN (17701, 17702)"),
              "2.0000|0.1500 2.0000|0.1500");
    EXPECT_EQ(titulosListados(), 0);
    EXPECT_EQ(t->Edit_Instrucao->text(), "30");
    EXPECT_TRUE(t->Lb_Instrucao->text().isEmpty());
    EXPECT_EQ(t->Q_Instrucao->RecordCount(), 0);
    EXPECT_FALSE(db().inTransaction());

    // A sort of the list, then an undoing of the return: its rows go with it.
    t->DBGrid1->ClickTitle(t->DBGrid1->ColumnIndex(QStringLiteral("VALOR")));
    EXPECT_EQ(titulosListados(), 0);
    executaSql("CALL velmo_ven.pkg_devolucao_pedido__desfaz_devolucao(1771)");
    EXPECT_EQ(instrucoes17701(), "");
}

TEST_F(InstrucaoDevolucao, AFailingInsertLeavesNothingOfThisConfirmationInOrOutOfTheCallersTransaction) {
    // Title 17702's row is refused while it is listed in t_recusa.
    adminSql("CREATE TABLE velmo_fin.t_recusa (titulo numeric); INSERT INTO velmo_fin.t_recusa VALUES (17702); "
             "GRANT SELECT, DELETE ON velmo_fin.t_recusa TO velmo_app; "
             "CREATE FUNCTION velmo_fin.t_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "IF NEW.sequencial_titulo_receber IN (SELECT titulo FROM velmo_fin.t_recusa) THEN RAISE EXCEPTION 'recusada'; END IF; "
             "RETURN NEW; END $$; "
             "CREATE TRIGGER recusa BEFORE INSERT ON velmo_fin.instrucao_titulo FOR EACH ROW EXECUTE FUNCTION velmo_fin.t_recusa()");
    abre(TipoRetorno::Devolucao, 0, {.geral = "150"}, "30");
    adiciona(17701);
    adiciona(17702);
    for (bool doChamador : {false, true}) {
        SCOPED_TRACE(doChamador ? "inside the caller's transaction" : "on its own");
        if (doChamador) {
            db().startTransaction();
            executaSql("UPDATE velmo_fin.titulo_receber SET observacao = 'do assistente' WHERE sequencial_titulo_receber = 17703");
        }
        script.ExpectModal("F_Erro", [](Form& f) { static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press(); });
        t->b_confirmar->Press();
        EXPECT_EQ(instrucoes17701(), "");
        EXPECT_EQ(linhasDaDevolucao(), "0");
        EXPECT_EQ(t->Q_Instrucao->RecordCount(), 2);
        EXPECT_TRUE(t->b_confirmar->isEnabled());
        EXPECT_EQ(titulosListados(), 2);
        EXPECT_EQ(db().inTransaction(), doChamador);
    }
    // The caller's own work is still there, and its rollback takes this confirmation with it.
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 17703"), "do assistente");
    executaSql("DELETE FROM velmo_fin.t_recusa");
    script.Expect("MessageDlg", "Operação confirmada !", int(mrOk));
    t->b_confirmar->Press();
    EXPECT_EQ(instrucoes17701(), "30:150 30:150");
    db().rollback();
    EXPECT_EQ(instrucoes17701(), "");
}

TEST_F(InstrucaoDevolucao, ClosingAnIntegralReturnChecksTheInstructedTotal) {
    // An earlier due-date instruction of the order's first title, which the check must keep.
    executaSql("INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) VALUES (17701, 1712, '01/01/2030')");
    abre(TipoRetorno::Devolucao, 1, {.desconto = "3000", .desconto2 = "1200", .icmsSt = "34.5"});
    EXPECT_EQ(adiciona(17701), "1234,50");
    EXPECT_EQ(adiciona(17702), "1234,50");
    script.Expect("MessageDlg", "Operação confirmada !", int(mrOk));
    t->b_confirmar->Press();
    script.Expect("MessageDlg",
                  QStringLiteral("Valor da Instrução (R$ 2.469,00) não confere com o Valor Total da Devolução (R$ 3.000,00). Deseja Continuar!"),
                  int(mrNo));
    t->Close();
    EXPECT_EQ(script.shown.back().icon, "information");
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(instrucoes17701(), "1712:01/01/2030");
    EXPECT_EQ(linhasDaDevolucao(), "0");

    // Instructed to the return's total: no question.
    abre(TipoRetorno::Devolucao, 1, {.desconto = "2469", .desconto2 = "1200", .icmsSt = "34.5"});
    adiciona(17701);
    adiciona(17702);
    script.Expect("MessageDlg", "Operação confirmada !", int(mrOk));
    t->b_confirmar->Press();
    t->Close();
    EXPECT_FALSE(t->isVisible());

    // A differing total: Yes closes and keeps the rows; a grouped order is never checked (its
    // complement: the value less the rebate, below the discount).
    for (int agrupado : {0, 1}) {
        SCOPED_TRACE(agrupado);
        tela.pedido_agrupado = agrupado;
        abre(TipoRetorno::Refaturamento, 1, {.desconto = "3000", .desconto2 = "10"});
        adiciona(17702);
        script.Expect("MessageDlg", "Operação confirmada !", int(mrOk));
        t->b_confirmar->Press();
        if (!agrupado) script.Expect("MessageDlg", "Valor da Instrução (R$ 2.479,00)", int(mrYes));
        t->Close();
        EXPECT_FALSE(t->isVisible());
    }
    tela.pedido_agrupado = 0;
    EXPECT_EQ(instrucoes17701(), "1712:01/01/2030 31:1234,50 31:1234,50 31:10,00 31:1500");
}

}  // namespace
