// The slip dialog of the invoiced notes: the notes of the load by bank, the mode and first number
// proposed at show time, the checks of the print action and the bank's routine by its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include "BoletoPreImpressoFixture.h"
#include "fixtures/LayoutCheck.h"
#include "platform/ui/Application.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao.h"

using boletoteste::BoletoPreImpresso;
using platform::ui::Form;
using platform::ui::mrOk;
using slips::TF_Nota_Faturada_Detalhe_Impressao;

namespace {

// A load with note 4711 (titles 4721 and 4723 of bank 237) and note 4713 (title 4725 of bank
// 1); the newest title with an 11-character bank number holds 00000012344.
const char* const kCargaBoletos =
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (4701, 4701);"
    "UPDATE velmo_ven.pedido SET sequencial_romaneio = 4701 WHERE sequencial_pedido = 4701;"
    "UPDATE velmo_mat.nota_saida SET sequencial_romaneio = 4701, valor_total = 1634.56, data_emissao = '2026-11-01' "
    "  WHERE sequencial_nota_saida = 4711;"
    "INSERT INTO velmo_fin.banco (codigo_banco, nome, procedure_imprime_boleto) "
    "  VALUES (1, 'Banco do Brasil', 'ex_imprime_boletos_nota_saida_banco_do_brasil');"
    "UPDATE velmo_fin.banco SET procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_bradesco' WHERE codigo_banco = 237;"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca, "
    "  sequencial_romaneio) VALUES (4702, 901, 4701, 4701, 4701, 4701);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, "
    "  sequencial_romaneio, valor_total, data_emissao) VALUES (4713, 5003, 4701, 4702, 4701, 4701, 50, '2026-11-02');"
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
    "  codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor) "
    "  VALUES (4725, '5003-1', 1, 4701, 4701, 1, 4701, '2026-11-02', '2026-12-02', 50);"
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
    "  VALUES (4725, 4713, 4702);"
    "UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = '00000012344' WHERE sequencial_titulo_receber = 4724;"
    "UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = '999' WHERE sequencial_titulo_receber = 4722;";

}  // namespace

class NotaFaturadaDetalheImpressao : public BoletoPreImpresso {
protected:
    void SetUp() override {
        BoletoPreImpresso::SetUp();
        executaSql(kCargaBoletos);
    }
    // Opens the dialog on the load as the invoiced-notes screen does and drives it.
    void abre(const std::function<void(TF_Nota_Faturada_Detalhe_Impressao&)>& drive) {
        auto* d = Form::Create<TF_Nota_Faturada_Detalhe_Impressao>(nullptr);
        d->RDprint->MostrarProgresso = false;
        d->Empresa = 4701;
        d->Q_Nota->ParamByName(QStringLiteral("romaneio")).setAsInteger(4701);
        d->Q_Nota->Open();
        script.ExpectModal(QStringLiteral("F_Nota_Faturada_Detalhe_Impressao"), [&drive](Form& f) {
            auto& b = static_cast<TF_Nota_Faturada_Detalhe_Impressao&>(f);
            drive(b);
            b.Close();
        });
        d->ShowModal();
        d->Free();
        EXPECT_TRUE(script.Done());
        for (const QString& falha : script.failures) ADD_FAILURE() << falha.toStdString();
    }
    static void imprime(TF_Nota_Faturada_Detalhe_Impressao& d) {
        platform::ui::Dispatch(d.b_imprime, [&d] { d.b_imprime->Click(); });
    }
    static void numeros(TF_Nota_Faturada_Detalhe_Impressao& d, double um, double dois) {
        d.boleto_1->SetValue(um);
        d.boleto_2->SetValue(dois);
    }
    // Only the grid rows of these notes ticked.
    static void marca(TF_Nota_Faturada_Detalhe_Impressao& d, const std::vector<const char*>& notas) {
        auto& g = *d.DBGrid1;
        g.View()->clearSelection();
        for (int r = 0; r < g.ViewRowCount(); ++r)
            for (const char* n : notas)
                if (g.ViewText(r, QStringLiteral("NOTA_SAIDA")) == QLatin1String(n))
                    g.View()->selectionModel()->select(g.View()->model()->index(r, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QString grade(TF_Nota_Faturada_Detalhe_Impressao& d) {
        QStringList linhas;
        for (int r = 0; r < d.DBGrid1->ViewRowCount(); ++r)
            linhas << d.DBGrid1->ViewText(r, QStringLiteral("CODIGO_BANCO")) + "/" + d.DBGrid1->ViewText(r, QStringLiteral("NOTA_SAIDA")) +
                          "/" + d.DBGrid1->ViewText(r, QStringLiteral("VALOR_TOTAL")) + "/" +
                          d.DBGrid1->ViewText(r, QStringLiteral("SITUACAO"));
        return linhas.join(QLatin1Char(' '));
    }
};

TEST_F(NotaFaturadaDetalheImpressao, WithoutFinanceParametersItIsPrePrintedAndProposesTheNextNumber) {
    abre([](TF_Nota_Faturada_Detalhe_Impressao& d) {
        EXPECT_FALSE(d.B_ImpressaoLaser->isVisible());
        EXPECT_TRUE(d.b_imprime->isEnabled());
        EXPECT_EQ(d.boleto_1->Value(), 12345);
        EXPECT_EQ(d.boleto_2->Value(), 12345);
        EXPECT_TRUE(d.boleto_1->isEnabled());
        EXPECT_EQ(grade(d), "237/5001/1.634,56/ 1/5003/50,00/");
        EXPECT_EQ(d.DBGrid1->SelectedRecords().size(), 2u);
        EXPECT_EQ(d.CurrencyEdit1->Value(), 237);
        EXPECT_EQ(d.Label5->text(), "<Todos>");
        d.CurrencyEdit1Exit(d.CurrencyEdit1);
        EXPECT_EQ(d.Label5->text(), "Banco Bradesco");
        EXPECT_TRUE(layout::OkAt(d, QSize(1000, 520)));
        layout::SavePicture(d, QStringLiteral("nota_faturada_detalhe_impressao.png"));
    });
    // With the laser switch on, the laser button shows and the numbers are locked at 0.
    executaSql("INSERT INTO velmo_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (4701, 1)");
    abre([](TF_Nota_Faturada_Detalhe_Impressao& d) {
        EXPECT_TRUE(d.B_ImpressaoLaser->isVisible());
        EXPECT_FALSE(d.b_imprime->isEnabled());
        EXPECT_FALSE(d.boleto_1->isEnabled());
        EXPECT_EQ(d.boleto_1->Value(), 0);
    });
}

TEST_F(NotaFaturadaDetalheImpressao, ThePrintActionRefusesWhatCannotBePrinted) {
    executaSql("UPDATE velmo_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 4701");
    const struct {
        const char* caso;
        double banco, um, dois;
        std::vector<const char*> notas;
        const char* mensagem;
    } casos[] = {
        {"primeiro número 0", 237, 0, 0, {"5001"}, "Digite o número do primeiro boleto!"},
        {"números diferentes", 237, 1000, 1001, {"5001"}, "Número do boleto não confere! Digite novamente!"},
        {"12 dígitos sob FRIG", 237, 123456789012, 123456789012, {"5001"}, "Número de Boleto inválido!"},
        {"nenhuma nota marcada", 237, 1000, 1000, {}, "Selecione alguma Nota para poder imprimir o boleto!!!"},
        {"dois bancos sob o banco 0", 0, 1000, 1000, {"5001", "5003"},
         "Selecione notas de um único banco para imprimir os boletos!"},
    };
    const std::string antes = titulos();
    abre([&](TF_Nota_Faturada_Detalhe_Impressao& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            d.CurrencyEdit1->SetValue(c.banco);
            numeros(d, c.um, c.dois);
            marca(d, c.notas);
            script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(c.mensagem), int(mrOk));
            imprime(d);
            EXPECT_TRUE(script.Done());
        }
        // The numbers that did not match were both emptied and the first gets the focus back.
        numeros(d, 1000, 1001);
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Número do boleto não confere!"), int(mrOk));
        imprime(d);
        EXPECT_TRUE(d.boleto_1->text().isEmpty());
        EXPECT_TRUE(d.boleto_2->text().isEmpty());
        EXPECT_TRUE(d.RDprint->Paginas().empty());
    });
    EXPECT_EQ(titulos(), antes);
}

TEST_F(NotaFaturadaDetalheImpressao, TheChosenBanksRoutinePrintsTheTickedNotesAndTheListIsRead) {
    abre([&](TF_Nota_Faturada_Detalhe_Impressao& d) {
        // Every bank, the ticked note of one bank: that bank's routine, Bradesco's form.
        d.CurrencyEdit1->SetValue(0);
        numeros(d, 5000, 5000);
        marca(d, {"5001"});
        confirmaSetup();
        imprime(d);
        EXPECT_TRUE(script.Done());
        // The order's titles of the note, by title number; the one of the order alone too.
        EXPECT_EQ(d.RDprint->Paginas().size(), 3u);
        EXPECT_TRUE(d.RDprint->Dump().contains("L001 C068 comp12+negrito \"01/12/2026\""));
        EXPECT_EQ(d.banco, 237);
        EXPECT_EQ(grade(d), "237/5001/1.634,56/Impresso 1/5003/50,00/");
    });
    EXPECT_EQ(titulos(), "4721=5000:I 4722=999:- 4723=5001:I 4724=5002:I 4725=-:-");
}

TEST_F(NotaFaturadaDetalheImpressao, ARoutineNotExportedIsAnsweredAndTheListIsReadAgain) {
    executaSql("UPDATE velmo_fin.banco SET procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_itau' WHERE codigo_banco = 1");
    abre([&](TF_Nota_Faturada_Detalhe_Impressao& d) {
        d.CurrencyEdit1->SetValue(1);
        numeros(d, 7000, 7000);
        marca(d, {"5003"});
        // Changed meanwhile by another station: the list shows it after the action.
        executaSql("UPDATE velmo_fin.titulo_receber SET situacao = 'G' WHERE sequencial_titulo_receber = 4725");
        script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                      platform::ui::IDOK);
        imprime(d);
        EXPECT_TRUE(script.Done());
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().caption, "Erro na impressão");
        EXPECT_EQ(script.shown.back().icon, "warning");
        EXPECT_EQ(grade(d), "237/5001/1.634,56/ 1/5003/50,00/Gerado");
    });
}
