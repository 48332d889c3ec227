// The slip dialog of the invoiced notes: the notes of the load by bank, the mode and first number
// proposed at show time, the checks of the print action and the bank's routine by its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include <QTemporaryDir>
#include <QTemporaryFile>

#include <functional>

#include "BoletoPreImpressoFixture.h"
#include "fixtures/Grade.h"
#include "fixtures/Numero.h"
#include "fixtures/PdfTexto.h"
#include "platform/boleto/Titulo.h"
#include "fixtures/LayoutCheck.h"
#include "platform/ui/Application.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao.h"

using boletoteste::BoletoPreImpresso;
using platform::boleto::Titulo;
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
    static void imprime(TF_Nota_Faturada_Detalhe_Impressao& d) { d.b_imprime->Press(); }
    // The bank typed and left for the slip numbers, as the clerk moves on.
    static void digitaBanco(TF_Nota_Faturada_Detalhe_Impressao& d, double codigo) {
        testes::digitaNumero(d, d.CurrencyEdit1, codigo);
        d.SetActiveControl(d.boleto_1);
    }
    static void numeros(TF_Nota_Faturada_Detalhe_Impressao& d, double um, double dois) {
        testes::digitaNumero(d, d.boleto_1, um);
        testes::digitaNumero(d, d.boleto_2, dois);
    }
    // Only the grid rows of these notes picked: a click on the first, Ctrl+click on the others.
    static void marca(TF_Nota_Faturada_Detalhe_Impressao& d, const std::vector<const char*>& notas) {
        auto& g = *d.DBGrid1;
        g.View()->clearSelection();
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        for (const char* n : notas) {
            EXPECT_TRUE(testes::clicaLinhaMostrando(&g, QStringLiteral("NOTA_SAIDA"), QString::fromLatin1(n), mods)) << n;
            mods = Qt::ControlModifier;
        }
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
            digitaBanco(d, c.banco);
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
        digitaBanco(d, 0);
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
        digitaBanco(d, 1);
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

// Laser printing: note 5001 keeps title 4721 only (4723 and the order's 4724 settled), note 5003's title 4725 is of
// bank 237 too, company 1 exists for the local-company rules, and every slip the component
// prints is kept as its PDF.
class ImpressaoLaserDialogo : public NotaFaturadaDetalheImpressao {
protected:
    void SetUp() override {
        NotaFaturadaDetalheImpressao::SetUp();
        executaSql("INSERT INTO velmo_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (4701, 1);"
                   "UPDATE velmo_fin.titulo_receber SET data_baixa = '2026-11-30' WHERE sequencial_titulo_receber IN (4723, 4724);"
                   "UPDATE velmo_fin.titulo_receber SET codigo_banco = 237 WHERE sequencial_titulo_receber = 4725;"
                   "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, cep) VALUES (1, 'Matriz', '22.333.444/0001-55', '85800-000');"
                   "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (4701, 4701, 1);");
        platform::boleto::DefineDestinoImpressao([this](const QByteArray& pdf, bool previa) {
            pdfs << pdf;
            EXPECT_FALSE(previa);
        });
    }
    void TearDown() override {
        platform::boleto::DefineDestinoImpressao({});
        NotaFaturadaDetalheImpressao::TearDown();
    }
    void laser(TF_Nota_Faturada_Detalhe_Impressao& d, double banco, const std::vector<const char*>& notas) {
        digitaBanco(d, banco);
        marca(d, notas);
        d.AcabouFaixaNN = [this](const QVariant& b, const QVariant& c) { faixas << b.toString() + "/" + c.toString(); };
        d.B_ImpressaoLaser->Press();
    }
    QString textoPdf(int i) {
        QTemporaryFile f;
        EXPECT_TRUE(f.open());
        f.write(pdfs.value(i));
        f.flush();
        return testpdf::textoDoPdf(f.fileName());
    }
    QList<QByteArray> pdfs;
    QStringList faixas;
};

TEST_F(ImpressaoLaserDialogo, WhatCannotBePrintedIsAnsweredAndNothingPrints) {
    const std::string antes = titulos();
    abre([&](TF_Nota_Faturada_Detalhe_Impressao& d) {
        script.Expect(QStringLiteral("ShowMessage"), QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"), int(mrOk));
        laser(d, 0, {"5001"});
        script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"), platform::ui::IDOK);
        laser(d, 237, {});
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().caption, ".:: Advertência ::.");
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Não há boletos a serem impressos para este banco!"), int(mrOk));
        laser(d, 341, {"5001"});
        EXPECT_TRUE(script.Done());
    });
    EXPECT_TRUE(pdfs.empty());
    EXPECT_EQ(titulos(), antes);
}

// Each case prints note 5001's title through the dialog: what the slip component was given and
// what the printed PDF shows.
TEST_F(ImpressaoLaserDialogo, EachTitlePrintsItsSlipByTheDialogsRules) {
    const char* const bancos =
        "INSERT INTO velmo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto, numero_boleto, "
        "  codigo_empresa_banco, digito_empresa_banco, observacao_boleto) VALUES "
        "  (107, 'Banco BBM', 4701, 'B', 0, '7654321', '9', NULL), (741, 'Banco Ribeirão Preto', 4701, 'B', 0, '7654321', '9', NULL), "
        "  (341, 'Itaú', 4701, 'B', 0, '7654321', '9', NULL), "
        "  (320, 'Correspondente', 4701, 'B', 0, '7654321', '9', 'Pagável no correspondente.');";
    const struct {
        const char* caso;
        const char* sql;
        double banco;
        std::function<void(const Titulo&, const QString&)> confere;
    } casos[] = {
        {"107 as 237", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 107 WHERE sequencial_titulo_receber = 4721", 107,
         [](const Titulo& t, const QString& pdf) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Carteira, "09");
             EXPECT_NE(pdf.indexOf("237-2"), -1) << pdf.toStdString();
         }},
        {"741 with wallet 19", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 741 WHERE sequencial_titulo_receber = 4721", 741,
         [](const Titulo& t, const QString& pdf) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Carteira, "19");
             EXPECT_NE(pdf.indexOf("19/"), -1) << pdf.toStdString();
         }},
        {"METODO_B at 300.00",
         "UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_B';"
         "UPDATE velmo_fin.titulo_receber SET valor = 300, codigo_empresa_local = 1 WHERE sequencial_titulo_receber = 4721",
         237, [](const Titulo& t, const QString& pdf) {
             EXPECT_EQ(t.Instrucoes.value(1), "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
             EXPECT_NE(pdf.indexOf("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"), -1) << pdf.toStdString();
         }},
        {"METODO_B at 300.01",
         "UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_B';"
         "UPDATE velmo_fin.titulo_receber SET valor = 300.01, codigo_empresa_local = 1 WHERE sequencial_titulo_receber = 4721",
         237, [](const Titulo& t, const QString&) { EXPECT_EQ(t.Instrucoes.value(1), "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"); }},
        {"correspondent 320",
         "UPDATE velmo_fin.titulo_receber SET banco_correspondente = '320' WHERE sequencial_titulo_receber = 4721", 237,
         [](const Titulo& t, const QString&) {
             EXPECT_EQ(t.Cedente.RazaoSocial, "Frigorífico Boleto Ltda");
             EXPECT_EQ(t.Cedente.NumeroCPFCGC, "11222333000181");
             EXPECT_EQ(t.Instrucoes.value(0), "Pagável no correspondente.");  // no blank line before it
             EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "11222333000181");
         }},
        {"341 without payment place",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 341 WHERE sequencial_titulo_receber = 4721;"
         "UPDATE velmo_fin.carteira SET carteira_impressao = '109'",
         341, [](const Titulo& t, const QString& pdf) {
             EXPECT_EQ(t.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
             EXPECT_NE(pdf.indexOf("PAGUE SOMENTE NO ITAÚ"), -1) << pdf.toStdString();
         }},
    };
    executaSql(bancos);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each print commits its numbers: every case starts from the same rows.
        executaSql("UPDATE velmo.config_velmo SET calculo_faturamento = NULL; UPDATE velmo_fin.carteira SET carteira_impressao = '09';"
                   "UPDATE velmo_fin.titulo_receber SET codigo_banco = 237, valor = 1234.56, codigo_empresa_local = 4701, "
                   "  banco_correspondente = NULL WHERE sequencial_titulo_receber = 4721");
        executaSql(c.sql);
        pdfs.clear();
        faixas.clear();
        abre([&](TF_Nota_Faturada_Detalhe_Impressao& d) {
            laser(d, c.banco, {"5001"});
            ASSERT_EQ(pdfs.size(), 1);
            c.confere(d.gbBoleto, textoPdf(0));
            EXPECT_EQ(faixas.size(), 1);
        });
    }
}

// The COM-route title between two others prints through the route; the next one through the
// laser component again. The range check of every title is asked and never stops the print.
TEST_F(ImpressaoLaserDialogo, AComRouteTitleBetweenTwoOthersPrintsThroughTheRoute) {
    QTemporaryDir imagens;
    executaSql(("UPDATE velmo_fin.parametros SET caminho_imagens_cobrebemx = '" + imagens.path().toStdString() + "';"
                "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, numero_boleto, "
                "  utiliza_cobrebemx, sequencial_agencia) VALUES (4702, '777', '1', 'Cobrança COM', 0, 1, 4701);"
                "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (4701, 4702, 1);"
                "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, "
                "  sequencial_romaneio, valor_total, data_emissao) VALUES (4714, 5002, 4701, 4702, 4701, 4701, 70, '2026-11-02');"
                "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
                "  codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, sequencial_conta_corrente) "
                "  VALUES (4726, '5002-1', 1, 4701, 4701, 237, 4701, '2026-11-02', '2026-12-02', 70, 4702);"
                "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
                "  VALUES (4726, 4714, 4702);")
                   .c_str());
    abre([&](TF_Nota_Faturada_Detalhe_Impressao& d) {
        laser(d, 237, {"5001", "5002", "5003"});
        ASSERT_EQ(pdfs.size(), 3);
        const char* const documentos[] = {"5001-1", "5002-1", "5003-1"};
        for (int i = 0; i < 3; ++i) EXPECT_NE(textoPdf(i).indexOf(documentos[i]), -1) << textoPdf(i).toStdString();
        ASSERT_TRUE(d.CobreBemX);
        EXPECT_EQ(d.CobreBemX->DocumentosCobranca.value(0).NumeroDocumento, "5002-1");
        EXPECT_EQ(d.CobreBemX->PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras, imagens.path() + "/");
        EXPECT_EQ(d.gbBoleto.NumeroDocumento, "5003-1");
        EXPECT_EQ(faixas, QStringList({"237/4701", "237/4702", "237/4701"}));
    });
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber IN (4721, 4725, 4726) "
                       "AND numero_titulo_banco IS NOT NULL"),
              "3");
}
