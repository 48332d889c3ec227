// The small dialogs of the e-document panels: the first note number's confirmation, the invoice
// layouts with their designer and template storage, the printer's paper form, and the data a
// layout prints in Spanish. The layout tests commit, so they work on a clone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPrinterInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDoc_SQL.h"
#include "invoicing/U_LayoutNotaFiscal.h"
#include "invoicing/U_eDocValidaNumeroNota.h"
#include "platform/print/FormulariosPapel.h"
#include "platform/print/Report.h"
#include "platform/print/ReportViewer.h"
#include "platform/ui/Controls.h"

using namespace platform::ui;
using invoicing::TF_LayoutNotaFiscal;
using invoicing::TF_LayoutNotaFiscalDetalhe;

namespace {

using Confirmacao = billingtest::BibliotecaFaturamento;

TEST_F(Confirmacao, OnlyTheFirstNotesNumberConfirms) {
    const struct {
        const char* digitado;
        const char* mensagem;  // null: accepted
    } casos[] = {
        {"000123", nullptr},
        {"123", nullptr},
        {"124", "O Número de Documento informado (124) não corresponde com a Sequencia correta de Numeração das Notas (123). "
                "Por favor, verifique!"},
        {"", "É necessário informar o número da Nota!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        auto* d = Form::Create<invoicing::TF_eDocValidaNumeroNota>(nullptr);
        d->v_numero_nota = 123;
        script.ExpectModal("F_eDocValidaNumeroNota", [&c](Form& f) {
            auto& v = static_cast<invoicing::TF_eDocValidaNumeroNota&>(f);
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Formulário de Confirmação"));
            EXPECT_EQ(v.GroupBox1->title(), QStringLiteral("Informe o Número da Nota"));
            v.Edit1->TypeText(QString::fromUtf8(c.digitado));
            v.SpeedButton2->Press();
            if (c.mensagem) {
                // The dialog stays open for another try.
                EXPECT_EQ(v.ModalResult(), int(mrNone));
                EXPECT_EQ(v.ActiveControl(), v.Edit1);
                v.SpeedButton1->Click();
            }
        });
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        const int r = d->ShowModal();
        d->Free();
        EXPECT_EQ(r, c.mensagem ? int(mrCancel) : int(mrOk));
        if (c.mensagem) {
            EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        }
    }
}

TEST_F(Confirmacao, SpanishWordsOfAmounts) {
    const struct {
        const char *valor, *extenso;
    } casos[] = {
        {"0", "CERO"},
        {"1", "UNO"},
        {"21", "VEINTIUNO"},
        {"35", "TREINTA Y CINCO"},
        {"100", "CIEN"},
        {"101", "CIENTO UNO"},
        {"1000", "MIL"},
        {"21000", "VEINTIÚN MIL"},
        {"1000000", "UN MILLÓN"},
        {"2500000.5", "DOS MILLONES QUINIENTOS MIL CON 50/100"},
        {"1234567.89", "UN MILLÓN DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE CON 89/100"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valorSql(std::string("SELECT velmo.extenso_espanhol(") + c.valor + ")"), c.extenso) << c.valor;
}

// The paper forms of a printer, in settings of the test's own.
class FormularioPapel : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        ASSERT_TRUE(pasta.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("velmo-teste"));
        QCoreApplication::setApplicationName(QStringLiteral("formularios"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
        QSettings().clear();
    }
    void TearDown() override {
        QSettings().clear();
        BibliotecaFaturamento::TearDown();
    }
    static QString formularios(const QString& impressora) {
        QStringList r;
        for (const auto& f : platform::print::FormulariosDaImpressora(impressora))
            r << QStringLiteral("%1 %2x%3").arg(f.nome).arg(f.largura).arg(f.altura);
        return r.join(QStringLiteral(", "));
    }
    QTemporaryDir pasta;
};

TEST_F(FormularioPapel, CustomFormReplacesOneOfTheSameNameAndIsChosen) {
    const QString impressora = QStringLiteral("Epson LX-300");
    QSettings().setValue(QStringLiteral("Impressao/Impressora"), impressora);
    QSettings s;
    s.setValue(QStringLiteral("Impressao/Formularios/Epson%20LX-300/Custom"), QStringLiteral("100000x100000"));
    s.setValue(QStringLiteral("Impressao/Formularios/Epson%20LX-300/Carta"), QStringLiteral("215900x279400"));
    s.sync();
    // As the panels do: created, the service called, freed without showing.
    auto* lista = Form::Create<TF_LayoutNotaFiscal>(nullptr);
    lista->SetCustomForm(QStringLiteral("Custom"), 18, 18);
    EXPECT_EQ(formularios(impressora), QStringLiteral("Carta 215900x279400, Custom 180000x180000"));
    EXPECT_EQ(platform::print::FormularioSelecionado(impressora), QStringLiteral("Custom"));
    lista->SetFormToPrinter(QStringLiteral("Carta"));
    EXPECT_EQ(platform::print::FormularioSelecionado(impressora), QStringLiteral("Carta"));
    lista->Free();
}

TEST_F(FormularioPapel, WithoutAPrinterNothingHappens) {
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "this machine has a default printer";
    auto* lista = Form::Create<TF_LayoutNotaFiscal>(nullptr);
    lista->SetCustomForm(QStringLiteral("Custom"), 18, 18);
    lista->Free();
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

class LayoutNotaFiscal : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        lista = Form::Create<TF_LayoutNotaFiscal>(nullptr);
        lista->MainTable->Open();
    }
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    std::string layout(const std::string& descricao) {
        return valorSql("SELECT coalesce(layout, '<nulo>') FROM velmo_fis.layout_nota_fiscal WHERE descricao = '" + descricao + "'");
    }
    TF_LayoutNotaFiscal* lista = nullptr;
};

const char kDefinicao[] =
    "{\"bandas\": [{\"tipo\": \"Titulo\", \"nome\": \"Titulo\", \"altura\": 20, \"elementos\": ["
    "{\"tipo\": \"Rotulo\", \"nome\": \"R\", \"texto\": \"NOTA DE TESTE\", \"width\": 300}]}]}";

TEST_F(LayoutNotaFiscal, ANewRowIsSavedBeforeTheDesignerOpensAndItsTemplateIsAnUpdate) {
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Layout Nota Fiscal"));
    EXPECT_EQ(lista->MainTable->RecordCount(), 4);
    script.ExpectModal("F_LayoutNotaFiscalDetalhe", [](Form& f) {
        auto& d = static_cast<TF_LayoutNotaFiscalDetalhe&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Layout Nota Fiscal"));
        EXPECT_FALSE(d.DBEdit_Codigo->Text().isEmpty());
        d.DBEdit_Descricao->TypeText(QStringLiteral("danfe simplificado"));
        EXPECT_EQ(d.DBEdit_Descricao->Text(), QStringLiteral("DANFE SIMPLIFICADO"));
        d.B_AbrirArquivo->Press();
        d.B_Sair->Click();
    });
    script.ExpectModal("RB_Designer", [this](Form& f) {
        auto& d = static_cast<platform::print::DesignerRelatorio&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Gerador de Relatórios"));
        // Already stored, still without a template; the designer works inside a transaction.
        EXPECT_EQ(layout("DANFE SIMPLIFICADO"), "<nulo>");
        EXPECT_TRUE(db().inTransaction());
        QStringList nomes;
        for (const auto& p : d.Pipelines()) nomes << p.nome;
        EXPECT_EQ(nomes, QStringList({"RBpp_NotaFiscal", "RBpp_ItemNota", "RBpp_Imprime_Comprovante_Retencao"}));
        EXPECT_EQ(d.relatorio().Titulo, QStringLiteral("DANFE SIMPLIFICADO"));
        d.Editor->SetText(QString::fromUtf8(kDefinicao));
        EXPECT_TRUE(d.Modificado());
        d.B_Fechar->Press();
    });
    script.Expect("MessageDlg", QStringLiteral("Deseja salvar as alterações?"), int(mrYes));
    lista->B_Novo->Click();
    EXPECT_EQ(script.shown.back().buttons, QStringList({"Yes", "No", "Cancel"}));
    const std::string salvo = layout("DANFE SIMPLIFICADO");
    EXPECT_NE(salvo.find("NOTA DE TESTE"), std::string::npos) << salvo;
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.layout_nota_fiscal WHERE descricao = 'DANFE SIMPLIFICADO'"), "1");
    EXPECT_FALSE(db().inTransaction());
    // Opened again, the designer shows the stored template.
    ASSERT_TRUE(lista->MainTable->Locate("DESCRICAO", QStringLiteral("DANFE SIMPLIFICADO")));
    script.ExpectModal("F_LayoutNotaFiscalDetalhe", [](Form& f) {
        auto& d = static_cast<TF_LayoutNotaFiscalDetalhe&>(f);
        d.B_AbrirArquivo->Press();
        d.B_Sair->Click();
    });
    script.ExpectModal("RB_Designer", [](Form& f) {
        auto& d = static_cast<platform::print::DesignerRelatorio&>(f);
        EXPECT_TRUE(d.Editor->Text().contains(QStringLiteral("NOTA DE TESTE")));
        EXPECT_FALSE(d.Modificado());
        d.B_Fechar->Press();
    });
    lista->B_Altera->Click();
}

TEST_F(LayoutNotaFiscal, CancelInTheSaveQuestionKeepsTheDesignerOpen) {
    ASSERT_TRUE(lista->MainTable->Locate("DESCRICAO", QStringLiteral("COMPROBANTE RETENCION")));
    script.ExpectModal("F_LayoutNotaFiscalDetalhe", [](Form& f) {
        auto& d = static_cast<TF_LayoutNotaFiscalDetalhe&>(f);
        d.B_AbrirArquivo->Press();
        d.B_Sair->Click();
    });
    script.ExpectModal("RB_Designer", [](Form& f) {
        auto& d = static_cast<platform::print::DesignerRelatorio&>(f);
        d.Editor->SetText(QString::fromUtf8(kDefinicao));
        d.B_Fechar->Press();
        EXPECT_EQ(d.ModalResult(), int(mrNone));
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Modificado());
        EXPECT_EQ(d.Editor->Text(), QString::fromUtf8(kDefinicao));
        d.B_Fechar->Press();
    });
    script.Expect("MessageDlg", QStringLiteral("Deseja salvar as alterações?"), int(mrCancel));
    script.Expect("MessageDlg", QStringLiteral("Deseja salvar as alterações?"), int(mrNo));
    lista->B_Altera->Click();
    EXPECT_EQ(layout("COMPROBANTE RETENCION"), "<nulo>");
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(LayoutNotaFiscal, WithoutDescriptionTheDesignerDoesNotOpenButTheRowIsSaved) {
    const std::string antes = valorSql("SELECT count(*) FROM velmo_fis.layout_nota_fiscal");
    script.ExpectModal("F_LayoutNotaFiscalDetalhe", [](Form& f) {
        auto& d = static_cast<TF_LayoutNotaFiscalDetalhe&>(f);
        d.B_AbrirArquivo->Press();
        d.B_Sair->Click();
    });
    script.Expect("MessageDlg", QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"), int(mrOk));
    lista->B_Novo->Click();
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.layout_nota_fiscal"), std::to_string(std::stoi(antes) + 1));
}

TEST_F(LayoutNotaFiscal, ThePreviewPrintsTheNoteAndItsItemsThroughThePipelines) {
    const std::string nota = valorSql("SELECT min(n.id_nota_fiscal) FROM velmo_mat.nota_saida n JOIN velmo_ven.item_saida_produto i"
                                      " ON i.sequencial_nota_saida = n.sequencial_nota_saida");
    ASSERT_FALSE(nota.empty());
    ASSERT_TRUE(lista->MainTable->Locate("DESCRICAO", QStringLiteral("FACTURA PARAGUAY")));
    script.ExpectModal("F_LayoutNotaFiscalDetalhe", [](Form& f) {
        auto& d = static_cast<TF_LayoutNotaFiscalDetalhe&>(f);
        d.B_AbrirArquivo->Press();
        EXPECT_EQ(d.Q_NotaFiscal->SqlText(), QString::fromUtf8(edoc::Q_NotaFiscal_SQL));
        EXPECT_EQ(d.Q_ItemNota->SqlText(), QString::fromUtf8(edoc::Q_ItemNota_SQL));
        ASSERT_EQ(d.Q_NotaFiscal->ParamCount(), 1);
        EXPECT_EQ(d.Q_NotaFiscal->ParamAt(0).name(), QStringLiteral("id_nota_fiscal"));
        d.B_Sair->Click();
    });
    script.ExpectModal("RB_Designer", [&nota](Form& f) {
        auto& d = static_cast<platform::print::DesignerRelatorio&>(f);
        ASSERT_NE(d.Parametro("RBpp_NotaFiscal", "id_nota_fiscal"), nullptr);
        d.Parametro("RBpp_NotaFiscal", "id_nota_fiscal")->setText(QString::fromStdString(nota));
        d.Parametro("RBpp_ItemNota", "id_nota_fiscal")->setText(QString::fromStdString(nota));
        d.B_Visualizar->Press();
        ASSERT_GE(d.relatorio().TotalPaginas(), 1);
        const QString pagina = d.relatorio().TextosDaPagina(0).join(u'\n');
        EXPECT_TRUE(pagina.contains(QStringLiteral("FACTURA"))) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains(QStringLiteral("Producto "))) << pagina.toStdString();
        EXPECT_EQ(d.Visualizador->TotalPaginas(), d.relatorio().TotalPaginas());
        d.B_Fechar->Press();
    });
    lista->B_Altera->Click();
}

TEST_F(LayoutNotaFiscal, TheVoucherPipelineGivesTitlesRatesAndTheWithheldTotalInWords) {
    executaSql(
        "INSERT INTO velmo_fis.parametro_retencao_iva VALUES (1, 'COMPROBANTE RETENCION', 30, 100);"
        "INSERT INTO velmo_fin.indice (codigo_indice, descricao, cifra) VALUES (9861, 'Guaraní', 'Gs') ON CONFLICT DO NOTHING;"
        "INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (9861, 22);"
        "INSERT INTO velmo_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, codigo_empresa, numero_comprovante,"
        " data_comprovante, codigo_fornecedor, codigo_indice, valor_transacao, valor_iva_incluido, valor_total,"
        " valor_retido_5, valor_retido_10) VALUES (9861, 1, '001-001-0000123', velmo.sysdate(), 9861, 9861, 1100000,"
        " 100000, 1100000, 0, 100000);"
        "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo) VALUES (98611, 'T-2'), (98612, 'T-1');"
        "INSERT INTO velmo_fis.comprovante_retencao_iva_titulo VALUES (9861, 98611), (9861, 98612);");
    auto& q = *lista->Detalhe->Q_Imprime_Comprovante_Retencao;
    q.ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").setAsInteger(9861);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("TITULOS").AsString(), QStringLiteral("T-1, T-2"));
    EXPECT_EQ(q.FieldByName("NOME_FORNECEDOR").AsString(), QStringLiteral("Expresso Frio Paraná Ltda"));
    EXPECT_EQ(q.FieldByName("TOTAL_RETIDO_EXTENSO").AsString(), QStringLiteral("CIEN MIL"));
    EXPECT_EQ(q.FieldByName("CIFRA").AsString(), QStringLiteral("Gs"));
    EXPECT_EQ(q.FieldByName("LAYOUT_COMPROVANTE").AsString(), QStringLiteral("COMPROBANTE RETENCION"));
}

}  // namespace
