// The document-server panel's "Documentos" on the demo's load 10 of company 2 (note 117, number
// 4117): the print check, the configured duplicate routine and the keys left empty.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDoc_Nativo_Documentos.h"
#include "platform/ui/Application.h"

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
            t.b_SelecionarTodos->Press();
            dialogos();
            t.btnDocumentos->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(t.btnDocumentos->isEnabled());
            tela.Close();
        });
        edoc::F_eDoc->gerenciarRomaneio();
        EXPECT_TRUE(visto);
    }
    int chavesCheias() { return db().scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 8, 9)").toInt(); }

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
