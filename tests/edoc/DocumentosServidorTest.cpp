// The document-server panel's "Documentos" on the demo's load 10 of company 2 (note 117, number
// 4117): the print check, the configured duplicate routine and the keys left empty.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"
#include "platform/ui/Application.h"
#include "slips/U_EdocImpressaoBoleto.h"

using namespace platform::ui;

namespace {

class DocumentosServidor : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        servidor = std::make_unique<fakes::FakeServidorEdoc>(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        edoc::RegistraDocumentosServidor();
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        BibliotecaClonada::TearDown();
    }
    // The panel on load 10 with its note ticked, "Documentos" pressed with the dialogs queued.
    void documentos(const std::function<void()>& dialogos) {
        referencia = edoc::CreateEDocInterface(2);
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {10});
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            auto& t = static_cast<edoc::TF_eDoc&>(tela);
            painel = &t;
            t.b_SelecionarTodos->Press();
            dialogos();
            (botaoDocumentos ? botaoDocumentos(t) : t.btnDocumentos)->Press();
            if (aposAcao) aposAcao();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(t.btnDocumentos->isEnabled());
            tela.Close();
        });
        edoc::F_eDoc->gerenciarRomaneio();
        EXPECT_TRUE(visto);
        painel = nullptr;
    }
    // Note 117 printed through a duplicate routine that cannot load: its error dialog is the
    // moment the slip service of the action is up.
    void duplicataQueFalha(const char* origem) {
        db().exec("UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 5, origem = :o WHERE id_nota_fiscal = 117", {{"o", QString::fromLatin1(origem)}});
        db().exec("UPDATE velmo_ven.pedido SET id_especie_cobranca = 2 WHERE sequencial_pedido = "
                  "(SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 117)");
        db().exec("UPDATE velmo.config_velmo SET imprime_duplicata = 'ex_edoc_impressao_duplicata_haldrune'");
    }
    void devolucaoEntradaBoleto(int valor) {
        db().exec("DELETE FROM velmo_mat.parametro_materiais WHERE codigo_empresa = 2");
        db().exec("INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) VALUES (2, :v)", {{"v", valor}});
    }
    int chavesCheias() { return db().scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 8, 9)").toInt(); }

    edoc::TF_eDoc* painel = nullptr;
    std::function<void()> aposAcao;
    std::function<Button*(edoc::TF_eDoc&)> botaoDocumentos;
    std::unique_ptr<fakes::FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

}  // namespace

// A typing note of normal emission is refused, of FS-DA passes; a duplicate routine other than
// the standard one (in any case) cannot print from this panel and the action goes on.
TEST_F(DocumentosServidor, TheCheckAndTheDuplicateRoutineOfTheServerPanel) {
    const QString recusa = QStringLiteral(
        "Não é permitido a impressão dos Documentos da(s) nota(s) 4117 pois somente é permitido a impressão de Documentos de notas "
        "fiscais Autorizadas ou Emitidas em Contingência! ");
    const QString falha = QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!");
    const struct {
        int forma, especie;
        const char* rotina;
        bool falhaDuplicata, recusada;
    } casos[] = {
        {1, 1, "", false, true},
        {1, 2, "ex_edoc_impressao_duplicata_haldrune", true, true},
        {5, 2, "ex_edoc_impressao_duplicata_haldrune", true, false},
        {5, 2, "", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.forma) + " " + c.rotina);
        db().exec("UPDATE velmo_nfe.nota_fiscal SET forma_emissao = :f WHERE id_nota_fiscal = 117", {{"f", c.forma}});
        db().exec("UPDATE velmo_ven.pedido SET id_especie_cobranca = :e WHERE sequencial_pedido = "
                  "(SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 117)",
                  {{"e", c.especie}});
        db().exec("UPDATE velmo.config_velmo SET imprime_duplicata = :v", {{"v", QString::fromLatin1(c.rotina)}});
        documentos([&] {
            if (c.falhaDuplicata) script.Expect("MessageDlg", falha, int(mrOk));
            if (c.recusada) script.Expect("MessageDlg", recusa, int(mrOk));
        });
        EXPECT_EQ(chavesCheias(), 0);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A return-entry note reaches the slips only where its company sends slips of return notes, and
// then the slip service of the action is told it works on a return note; any other note leaves
// the flag down.
TEST_F(DocumentosServidor, AReturnEntryNoteFlagsTheSlipServiceOnlyWhereItsCompanySendsItsSlips) {
    const QString falha = QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!");
    const struct {
        const char* origem;
        int devolucao;
        bool chegaAosBoletos;
        int flag;
    } casos[] = {
        {"DE", 1, true, 1},
        {"DE", 0, false, 0},
        {"A", 1, true, 0},
        {"A", 0, true, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " " + std::to_string(c.devolucao));
        duplicataQueFalha(c.origem);
        devolucaoEntradaBoleto(c.devolucao);
        int flag = -1;
        QVariant empresa;
        long long notasChave7 = -1;
        documentos([&] {
            if (c.chegaAosBoletos)
                script.Expect("MessageDlg", falha, int(mrOk), [&] {
                    ASSERT_TRUE(slips::F_eDocImpressaoBoleto.Assigned());
                    flag = slips::F_eDocImpressaoBoleto->NotaDevolucao;
                    empresa = slips::F_eDocImpressaoBoleto->Empresa;
                    notasChave7 = db().scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave = 7 AND numero = 117").toLongLong();
                });
        });
        if (c.chegaAosBoletos) {
            EXPECT_EQ(flag, c.flag);
            EXPECT_EQ(empresa.toLongLong(), 2);
            EXPECT_EQ(notasChave7, 1);
        }
        if (!c.chegaAosBoletos)
            for (const auto& d : script.shown) EXPECT_NE(d.text, falha) << "a left-out note printed no duplicate";
        script.shown.clear();
        EXPECT_EQ(chavesCheias(), 0);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A company printing on paper (no NF-e, country 5860) reaches the action through the documents
// button of its print controls, has those controls held during the action, not the panel's
// e-document buttons, and gets them back at the end.
TEST_F(DocumentosServidor, APaperPrintingCompanyHoldsItsPrintControlsDuringTheAction) {
    duplicataQueFalha("A");
    db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
    db().exec("UPDATE velmo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 2");
    botaoDocumentos = [](edoc::TF_eDoc& t) { return t.btnDocumentosPy; };
    bool visto = false;
    bool comprovantes = false;
    edoc::RegistraImpressaoComprovantes();
    aposAcao = [&] {
        for (Button* b : {painel->BtnCancelaIntegral, painel->btnDocumentosPy, painel->btnComprovantePy})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // Its receipt button is the panel's receipts.
        script.ExpectModal("F_eDoc_Impressao_Comprovantes", [&](Form& f) {
            comprovantes = true;
            f.Close();
        });
        painel->btnComprovantePy->Press();
    };
    documentos([&] {
        script.Expect("MessageDlg", QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), int(mrOk), [&] {
            visto = true;
            for (Button* b : {painel->BtnCancelaIntegral, painel->BtnCancelaFormulario, painel->btnDocumentosPy, painel->btnComprovantePy})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            // The hidden e-document buttons are left as they were.
            EXPECT_TRUE(painel->btnDocumentos->isEnabled());
        });
    });
    EXPECT_TRUE(visto);
    EXPECT_TRUE(comprovantes);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}
