// The papers of a load's authorised notes printed from the in-process panel ("Documentos",
// "Certificados") on a clone of the demo, over the notes of envio_notas.sql and
// documentos_notas.sql; the CT-e documents screen over the demo's trip CT-e.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDocImpressaoDocumentos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/Gabarito.h"
#include "integrations/LinhasPainel.h"
#include "frame/U_Impressao.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos_SQL.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "platform/db/Database.h"
#include "platform/os/Shell.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "slips/FakePlugBoleto.h"
#include "slips/U_EdocImpressaoBoleto.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

constexpr int kEmpresaDoc = 3;
constexpr long long kRomaneioDoc = 984001;
const QString kTitulosBaixados =
    QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a Receber.");
const QString kFalhaDuplicata = QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!");

// What a preview showed: the report's name and the texts of its pages.
struct Previsto {
    QString relatorio;
    QStringList paginas;
    // Pictures on the first page (the company logo).
    int imagens = 0;
    // Whether the action's slip service was still up.
    bool servicoBoletos = false;
};

int chamadasNotasFaturadas = 0;
// The exported routine of the invoiced-notes screen: the panel must never hand it its variable.
void duplicataNotasFaturadas(void*) { ++chamadasNotasFaturadas; }
const velmo::RotinaImpressao kDuplicataExportada[] = {
    {"ex_impressao_duplicata_haldrune", velmo::FormaArgumentos::A, reinterpret_cast<void (*)()>(&duplicataNotasFaturadas),
     velmo::TipoDocumento::Duplicata}};

}  // namespace

class DocumentosNFe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        for (const char* arquivo : {"envio_notas.sql", "documentos_notas.sql"}) {
            QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/") + QString::fromLatin1(arquivo));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        }
        db().exec("INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) SELECT DISTINCT u, e FROM "
                  "(VALUES (upper(session_user)), (upper(CAST(CURRENT_USER AS text)))) x(u) CROSS JOIN (VALUES (2), (3)) y(e) "
                  "WHERE NOT EXISTS (SELECT 1 FROM velmo.empresas_permitidas p WHERE p.usuario = x.u AND p.codigo_empresa = y.e)");
        configura("padrao");
        autoridade.notasAnteriores(true);
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        ganchos = edoc::Ganchos();
        ganchosEnvio = edoc::GanchosEnvio();
        // As the library's start-up, before the panel is made: the slip steps, whose slip query
        // the panel keeps.
        edoc::RegistraPassosEnvioNFe();
        edoc::RegistraEDocNativo();
        edoc::RegistraDocumentosNativo();
        invoicing::RegistraCertificadoInspecao();
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaDoc}});
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        edoc::GanchosEnvio() = ganchosEnvio;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    void configura(const QString& imprimeDuplicata) {
        db().exec("UPDATE velmo.config_velmo SET imprime_duplicata = :v", {{"v", imprimeDuplicata}});
    }
    // The panel on load 984001 with the rows ticked, the documents button pressed.
    // `espera` queues the dialogs of the action (the panel's own is queued first).
    void documentos(const std::vector<int>& linhas, const std::function<void()>& espera = {},
                    const std::function<void(TF_eDoc_Nativo&)>& depois = {}) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioDoc});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            p.b_DesmarcarTodos->Press();
            for (int l : linhas) p.DBTVRomaneio->SetChecked(l, QStringLiteral("SEL"), true);
            if (espera) espera();
            p.btnDocumentos->Press();
            EXPECT_TRUE(p.btnDocumentos->isEnabled());
            EXPECT_TRUE(p.btnEnvia->isEnabled());
            if (depois) depois(p);
            p.Close();
        });
        referencia = edoc::CreateEDocInterface(kEmpresaDoc);
        F_eDoc_Nativo->gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
    // The next preview: its report's pages kept; inside an action, the buttons seen disabled while it shows.
    void esperaPreview(std::vector<Previsto>& vistos, bool naAcao = true) {
        script.ExpectModal("F_Preview", [&vistos, naAcao](Form& f) {
            auto& pre = static_cast<velmo::TF_Preview&>(f);
            Previsto v;
            v.servicoBoletos = slips::F_eDocImpressaoBoleto.Assigned();
            if (naAcao) EXPECT_FALSE(F_eDoc_Nativo->btnEnvia->isEnabled());
            if (auto* r = pre.ppViewer1->relatorio()) {
                r->Gerar();
                v.relatorio = r->objectName();
                for (int i = 0; i < r->TotalPaginas(); ++i) v.paginas << r->TextosDaPagina(i).join(u'\n');
                if (r->TotalPaginas() > 0)
                    for (const auto& it : r->Paginas()[0].itens) v.imagens += it.tipo == platform::print::ItemPagina::Imagem && !it.imagem.isNull();
            }
            vistos.push_back(v);
            pre.Close();
        });
    }
    int chavesCheias() {
        return db().scalar(QStringLiteral("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 8, 9)")).toInt();
    }

    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    edoc::GanchosEnvioNFe ganchosEnvio;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Two authorised notes: the trade bill's duplicate previewed, the slip's settled title warned,
// then the return voucher, the list of missing stubs and the pallet voucher, in that order.
TEST_F(DocumentosNFe, TwoAuthorisedNotesPrintTheirPapersInOrder) {
    executaSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao, situacao, "
               "  especie, id_nota_fiscal, valor_total) VALUES (984091, 3, 55501, '2', TIMESTAMP '2026-12-16 08:00:00', 'F', 'NF', 984002, 88.40);"
               "INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, opcao_devolucao, "
               "  sequencial_nota_entrada, sequencial_nota_saida) VALUES (984091, 984002, 'C', 984091, 984001);"
               "INSERT INTO velmo_ven.controle_pallet (sequencial_romaneio, sequencial_pedido, quantidade_pallet) VALUES (984001, 984002, 12);"
               "UPDATE velmo_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 0 WHERE codigo_empresa = 3;"
               "INSERT INTO velmo_mat.nota_saida_canhoto (sequencial_nota_saida, numero_canhoto) VALUES (984003, 'C-1')");
    // The company's logo heads each of the three reports.
    QImage logo(6, 3, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    db().exec("UPDATE velmo_fis.empresa SET logotipo = :l WHERE codigo_empresa = velmo.pkg_velmo__get_empresa()", {{"l", png}});
    std::vector<Previsto> vistos;
    QList<QVariantList> duplicatas;
    documentos({0, 1}, [&] {
        script.ExpectModal("F_Preview", [&](Form& f) {
            EXPECT_FALSE(F_eDoc_Nativo->btnEnvia->isEnabled());
            EXPECT_EQ(slips::F_eDocImpressaoBoleto->Empresa.toInt(), 3);
            auto& q = *slips::F_eDocImpressaoBoleto->Q_Duplicata;
            for (q.First(); !q.Eof(); q.Next())
                duplicatas << QVariantList{q.FieldByName(QStringLiteral("NUMERO_DUPLICATA")).AsString(),
                                           q.FieldByName(QStringLiteral("VALOR_DUPLICATA")).AsString()};
            f.Close();
        });
        script.Expect("MessageDlg", kTitulosBaixados, int(mrOk));
        esperaPreview(vistos);
        esperaPreview(vistos);
        esperaPreview(vistos);
    });
    // The company's branch is FRIG and its load has no butcher: the titles of any kind, the note's one.
    EXPECT_EQ(duplicatas, (QList<QVariantList>{{QStringLiteral("7001"), QStringLiteral("400")}}));
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0].relatorio, QStringLiteral("ppVoucher"));
    EXPECT_TRUE(vistos[0].paginas.join(u'\n').contains(QStringLiteral("55501"))) << vistos[0].paginas.join(u'\n').toStdString();
    EXPECT_TRUE(vistos[0].paginas.join(u'\n').contains(QStringLiteral("88,40")));
    EXPECT_EQ(vistos[1].relatorio, QStringLiteral("ppRelatorio"));
    // The slip service is freed after the voucher, before the stubs and the pallet voucher.
    EXPECT_EQ((std::vector<bool>{vistos[0].servicoBoletos, vistos[1].servicoBoletos, vistos[2].servicoBoletos}),
              (std::vector<bool>{true, false, false}));
    const QString canhotos = vistos[1].paginas.join(u'\n');
    EXPECT_TRUE(canhotos.contains(QStringLiteral("984001")) && canhotos.contains(QStringLiteral("984002"))) << canhotos.toStdString();
    EXPECT_FALSE(canhotos.contains(QStringLiteral("984003")));
    EXPECT_TRUE(canhotos.contains(QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR")));
    EXPECT_EQ(vistos[2].relatorio, QStringLiteral("ValePallet"));
    for (const Previsto& v : vistos) EXPECT_EQ(v.imagens, 1) << v.relatorio.toStdString();
    ASSERT_EQ(vistos[2].paginas.size(), 4);
    EXPECT_TRUE(vistos[2].paginas[0].contains(QStringLiteral("1º Via: Cliente")));
    EXPECT_TRUE(vistos[2].paginas[3].contains(QStringLiteral("2º Via: Transportadora")));
    EXPECT_TRUE(vistos[2].paginas[0].contains(QStringLiteral("12")));
    EXPECT_EQ(chavesCheias(), 0);
}

// A courtesy print that fails does not end the action: its failure is a red line of the log,
// naming the report, and the pallet voucher after it still shows.
TEST_F(DocumentosNFe, AFailingStubListIsLoggedAndThePalletVoucherStillShows) {
    executaSql("INSERT INTO velmo_ven.controle_pallet (sequencial_romaneio, sequencial_pedido, quantidade_pallet) VALUES (984001, 984002, 12);"
               "UPDATE velmo_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 0 WHERE codigo_empresa = 3");
    // The stub list's table is gone: its query fails.
    adminSql("ALTER TABLE velmo_mat.nota_saida_canhoto RENAME TO nota_saida_canhoto_fora");
    configura(QString());
    std::vector<Previsto> vistos;
    QStringList vermelhas;
    documentos({0, 1}, [&] {
        script.Expect("MessageDlg", kTitulosBaixados, int(mrOk));
        esperaPreview(vistos);
    }, [&vermelhas](TF_eDoc_Nativo& p) {
        for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (b.begin() != b.end() && b.begin().fragment().charFormat().foreground().color() == QColor(255, 0, 0)) vermelhas << b.text();
    });
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].relatorio, QStringLiteral("ValePallet"));
    ASSERT_EQ(vermelhas.size(), 1) << vermelhas.join(u'\n').toStdString();
    EXPECT_TRUE(vermelhas[0].startsWith(QStringLiteral("Relação de Canhotos não exibida: "))) << vermelhas[0].toStdString();
}

// The configured layout: the panels' twins of the exported routines (registered at start-up)
// print the panel's duplicates, the exported routines themselves are never called; a name
// without a twin is refused as not loadable; an unknown layout stops before anything is printed
// or checked.
TEST_F(DocumentosNFe, TheConfiguredLayoutChoosesHowDuplicatesPrint) {
    QTemporaryDir pasta;
    const QString saida = pasta.filePath(QStringLiteral("duplicatas.prn"));
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), saida);
    const struct {
        const char* valor;
        bool preview;    // the standard duplicate previewed
        bool falha;      // "Não foi possível ..."
        bool impressas;  // the Haldrune form sent to the duplicate printer
        QString aviso;   // the action ends with this warning
    } casos[] = {
        {"padrao", true, false, false, {}},
        {"", false, false, false, {}},
        {"EX_EDOC_IMPRESSAO_DUPLICATA_HALDRUNE", false, true, false, {}},
        {"ex_impressao_duplicata_haldrune", false, false, true, {}},
        {"XYZ", false, false, false,
         QStringLiteral("Layout de Duplicata (XYZ) não homologado para o eDoc! Verifique os parametros de configuração do sistema.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor));
        configura(QString::fromLatin1(c.valor));
        chamadasNotasFaturadas = 0;
        QFile::remove(saida);
        velmo::RegistraRotinasImpressao(kDuplicataExportada, std::size(kDuplicataExportada));
        std::vector<Previsto> vistos;
        documentos({0, 1}, [&] {
            if (c.preview) esperaPreview(vistos);
            if (c.falha) script.Expect("MessageDlg", kFalhaDuplicata, int(mrOk));
            if (!c.aviso.isEmpty()) script.Expect("MessageDlg", c.aviso, int(mrOk));
            else script.Expect("MessageDlg", kTitulosBaixados, int(mrOk));
        });
        EXPECT_EQ(vistos.size(), c.preview ? 1u : 0u);
        if (c.preview) {
            EXPECT_EQ(vistos[0].relatorio, QStringLiteral("ppRpDuplicata"));
        }
        QFile f(saida);
        EXPECT_EQ(f.exists(), c.impressas);
        if (c.impressas && f.open(QIODevice::ReadOnly)) gabarito::Confere(QStringLiteral("duplicata/painel_haldrune.txt"), f.readAll());
        EXPECT_EQ(chamadasNotasFaturadas, 0);
        EXPECT_EQ(chavesCheias(), 0);
        EXPECT_TRUE(script.Done());
    }
    QSettings().remove(QStringLiteral("Impressao/Destinos/Epson"));
}

// A butcher order of a FRIG company: the note's number with "-1" and the note's total.
TEST_F(DocumentosNFe, AButcherLoadPrintsTheNoteAsItsDuplicate) {
    executaSql("INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) "
               "VALUES (984001, 'ACOUGUE DO ENVIO', 984001, 2);"
               "UPDATE velmo_ven.pedido SET codigo_representante = 984001 WHERE sequencial_pedido = 984001");
    QStringList numeros;
    documentos({0, 1}, [&] {
        script.ExpectModal("F_Preview", [&](Form& f) {
            auto& q = *slips::F_eDocImpressaoBoleto->Q_Duplicata;
            for (q.First(); !q.Eof(); q.Next())
                numeros << q.FieldByName(QStringLiteral("NUMERO_DUPLICATA")).AsString() + u' ' + q.FieldByName(QStringLiteral("VALOR_DUPLICATA")).AsString();
            f.Close();
        });
        script.Expect("MessageDlg", kTitulosBaixados, int(mrOk));
    });
    EXPECT_EQ(numeros, QStringList{QStringLiteral("984001-1 459")});
}

// Notes of two companies: the duplicate text from the first row's (the highest note, of a company
// of another branch), the slip screen's company from the last row's.
TEST_F(DocumentosNFe, SeveralCompaniesTakeTheTextFromTheFirstRowAndTheCompanyFromTheLast) {
    executaSql("UPDATE velmo_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 984003;"
               "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003");
    QString texto;
    QVariant empresa;
    documentos({0, 1, 2}, [&] {
        script.ExpectModal("F_Preview", [&](Form& f) {
            texto = F_eDoc_Nativo->sql_impressao_duplicata;
            empresa = slips::F_eDocImpressaoBoleto->Empresa;
            f.Close();
        });
        script.Expect("MessageDlg", kTitulosBaixados, int(mrOk));
    });
    EXPECT_EQ(texto, QString::fromUtf8(edoc::Q_Impressao_Duplicata_EDoc_SQL));
    EXPECT_EQ(empresa.toInt(), 3);
}

// A note in typing of normal emission is refused after the duplicates, keys emptied; the same
// note in a contingency passes.
TEST_F(DocumentosNFe, TheCheckRefusesTypingNotesOfNormalEmissionOnly) {
    configura(QString());
    documentos({0, 2}, [&] {
        script.Expect("MessageDlg",
                      QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 984003 pois somente é permitido a impressão de "
                                     "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! "),
                      int(mrOk));
    });
    EXPECT_EQ(chavesCheias(), 0);
    EXPECT_TRUE(script.Done());

    executaSql("UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 5 WHERE id_nota_fiscal = 984003");
    // Its order is a trade bill too: no slip, nothing more to say.
    documentos({0, 2});
    EXPECT_EQ(chavesCheias(), 0);
}

// Remittance type "PG": the slips go to the slip service and nothing else is printed.
TEST_F(DocumentosNFe, ASlipServiceAccountRegistersTheSlipsAndPrintsNothingElse) {
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701;"
               "UPDATE velmo_fin.titulo_receber SET data_baixa = NULL WHERE sequencial_titulo_receber = 984012;"
               "INSERT INTO velmo_ven.controle_pallet (sequencial_romaneio, sequencial_pedido, quantidade_pallet) VALUES (984001, 984002, 3)");
    QStringList memo;
    documentos({0, 1}, {}, [&memo](TF_eDoc_Nativo& p) { memo = p.RichProgresso->toPlainText().split(u'\n'); });
    EXPECT_TRUE(memo.contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."))) << memo.join(u'\n').toStdString();
    for (const auto& d : script.shown) EXPECT_NE(d.caption, QStringLiteral("F_Preview"));
}

// The slip service's own lines of the documents action reach the panel's memo in their colours:
// green for the registered title, red for a refused one, with no dialog.
TEST_F(DocumentosNFe, TheSlipServicesLinesShowInTheMemoInTheirColours) {
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701;"
               "UPDATE velmo_fin.titulo_receber SET data_baixa = NULL, numero_titulo_banco = 'NN984012' WHERE sequencial_titulo_receber = 984012");
    slipstest::FakePlugBoleto plug;
    const char* enderecos[] = {"VELMO_PLUGBOLETO_API_PRODUCAO", "VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO", "VELMO_PLUGBOLETO_API_HOMOLOGACAO",
                               "VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO"};
    for (const char* a : enderecos) qputenv(a, plug.base().c_str());
    qputenv("VELMO_PLUGBOLETO_CNPJ_SH", "11222333000181");
    qputenv("VELMO_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
    const platform::os::Launcher salvo = platform::os::launcher();
    platform::os::launcher() = [](const QString&, const QStringList&) { return true; };
    const QString inicio = QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...");
    const struct {
        int codigo;
        std::vector<std::pair<QString, edoc::TColor>> linhas;
    } casos[] = {
        {200, {{inicio, edoc::clBlack}, {QStringLiteral("Boleto com título nosso número NN984012 foi incluído."), edoc::clGreen}}},
        {403,
         {{inicio, edoc::clBlack},
          {QStringLiteral("Boleto com título nosso número NN984012 não foi incluído. "), edoc::clRed},
          {QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. "), edoc::clRed}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        executaSql("UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = NULL WHERE sequencial_titulo_receber = 984012");
        plug.responde(slipstest::FakePlugBoleto::registroEPdf(c.codigo, "PB984012"));
        std::vector<std::pair<QString, edoc::TColor>> linhas;
        documentos({0, 1}, {}, [&linhas](TF_eDoc_Nativo& p) {
            for (auto& l : integrationstest::linhasPainel(p))
                if (!l.first.isEmpty()) linhas.push_back(l);
        });
        EXPECT_EQ(linhas, c.linhas);
        for (const auto& d : script.shown) EXPECT_EQ(d.caption, QStringLiteral("F_eDoc_Nativo")) << d.text.toStdString();
        script.shown.clear();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(id_integracao_plugboleto, '') FROM velmo_fin.titulo_receber "
                                             "WHERE sequencial_titulo_receber = 984012")).toString(),
                  c.codigo == 200 ? QStringLiteral("PB984012") : QString());
    }
    platform::os::launcher() = salvo;
    for (const char* a : enderecos) qunsetenv(a);
    qunsetenv("VELMO_PLUGBOLETO_CNPJ_SH");
    qunsetenv("VELMO_PLUGBOLETO_TOKEN_SH");
}

// "Certificados": the certificate screen once per selected note, on that note.
TEST_F(DocumentosNFe, CertificatesOpenOncePerSelectedNote) {
    QList<long long> notas;
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioDoc});
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        p.b_DesmarcarTodos->Press();
        p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
        p.DBTVRomaneio->SetChecked(1, QStringLiteral("SEL"), true);
        for (int i = 0; i < 2; ++i)
            script.ExpectModal("F_Rel_Nota_Avulsa_Certificado_Inspecao", [&notas](Form& f) {
                // While it shows, the panel's selection stands on its note.
                notas << F_eDoc_Nativo->Q_NFeSelecionada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
                f.Close();
            });
        edoc::Ganchos().Certificados(p);
        p.Close();
    });
    referencia = edoc::CreateEDocInterface(kEmpresaDoc);
    F_eDoc_Nativo->gerenciarRomaneio();
    EXPECT_EQ(notas, (QList<long long>{984001, 984002}));
}

// The documents screen of the ticked CT-e: the freight letter's box only for a CT-e with a letter;
// a CT-e of normal emission not authorised blocks the run; the preview button previews.
TEST_F(DocumentosNFe, TheDocumentsScreenPrintsTheFreightLetterOfAuthorisedCTe) {
    adminSql("INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte) VALUES (93811, 93811)");
    QList<bool> chamadas;
    // `espera` queues the screen's dialogs once the screen's own is queued.
    const auto abre = [&](const std::function<void()>& espera, const std::function<void(edoc::TF_eDocImpressaoDocumentos&)>& drive) {
        script.ExpectModal("F_eDocImpressaoDocumentos", [drive, espera](Form& f) {
            espera();
            drive(static_cast<edoc::TF_eDocImpressaoDocumentos&>(f));
            f.Close();
        });
        auto* tela = Form::Create<edoc::TF_eDocImpressaoDocumentos>(nullptr, [&chamadas](bool v) { chamadas << v; });
        tela->ShowModal();
        tela->Free();
    };
    velmo::LimpaClausulaIn(16);
    velmo::InsereClausulaInNumeros(16, QList<long long>{93812});
    abre([&] { script.Expect("MessageDlg", QStringLiteral("É Necessário Informar um Tipo de Documento!"), int(mrOk)); }, [](edoc::TF_eDocImpressaoDocumentos& t) {
        EXPECT_FALSE(t.chkCartaFrete->isEnabled());
        t.B_Imprime->Press();
    });
    velmo::InsereClausulaInNumeros(16, QList<long long>{93811});
    const QString numero = db().scalar(QStringLiteral("SELECT numero_documento FROM velmo_fis.cte WHERE id_cte = 93811")).toString();
    abre(
        [&] {
            script.Expect("MessageDlg", QStringLiteral("O CT-e ") + numero + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                          int(mrOk));
        },
        [](edoc::TF_eDocImpressaoDocumentos& t) {
        EXPECT_TRUE(t.chkCartaFrete->isEnabled() && t.chkCartaFrete->Checked());
        t.B_Imprime->Press();
    });
    EXPECT_TRUE(chamadas.isEmpty());
    executaSql("UPDATE velmo_fis.cte SET situacao = 'A' WHERE id_cte = 93811");
    abre(
        [&] {
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        },
        [](edoc::TF_eDocImpressaoDocumentos& t) {
        t.B_Visualiza->Press();
        t.B_Imprime->Press();
    });
    EXPECT_EQ(chamadas, (QList<bool>{true, false}));
}

// On the CT-e tab nothing is checked: the documents screen opens on the ticked CT-e in typing,
// which stay filed under key 16.
TEST_F(DocumentosNFe, TheCTeTabOpensTheDocumentsScreenOnTheTickedCTe) {
    velmo::LimpaClausulaIn(15);
    velmo::InsereClausulaInNumeros(15, QList<long long>{93811});
    QList<long long> naTela;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        ASSERT_TRUE(p.abaCTeAtiva());
        script.ExpectModal("F_eDocImpressaoDocumentos", [&](Form& d) {
            EXPECT_EQ(d.parent(), &p);
            const QString ids = db().scalar(QStringLiteral("SELECT string_agg(CAST(CAST(numero AS bigint) AS text), ',') "
                                                           "FROM velmo.clausula_in WHERE chave = 16")).toString();
            for (const QString& id : ids.split(u',', Qt::SkipEmptyParts)) naTela << id.toLongLong();
            d.Close();
        });
        p.btnDocumentos->Press();
        EXPECT_TRUE(p.btnDocumentos->isEnabled());
        p.Close();
    });
    referencia = edoc::CreateEDocInterface(kEmpresaDoc);
    F_eDoc_Nativo->gerenciarCTe();
    EXPECT_EQ(naTela, QList<long long>{93811});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM velmo.clausula_in WHERE chave = 16")).toInt(), 1);
}

// The entry note of a freight letter follows the letter's print in that run: a run that prints
// no letter (the clerk printed the DACTE from the panel) makes none; one that prints it, one.
TEST_F(DocumentosNFe, OnlyALetterPrintedInTheRunGetsItsEntryNote) {
    adminSql("INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (2111001, 'AGREGADO', '55.666.777/0001-88');"
             "UPDATE velmo_fis.cte SET situacao = 'A', forma_emissao = 1, tipo_cte = 0, codigo_empresa = 3 WHERE id_cte = 93811;"
             "DELETE FROM velmo_fis.cte_carta_frete WHERE id_cte = 93811;"
             "INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria) "
             "  VALUES (2111001, 93811, 2111001, 0);"
             "CREATE OR REPLACE FUNCTION velmo_fis.pkg_cte__gerar_nota_entrada_carta_frete(p_id_cte numeric) RETURNS void "
             "LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN "
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, sequencial_carta_frete) "
             "  SELECT 800000 + cf.sequencial_carta_frete, cf.sequencial_carta_frete FROM velmo_fis.cte_carta_frete cf "
             "   WHERE cf.id_cte = p_id_cte; END $$");
    const auto notas = [this] {
        return db().scalar(QStringLiteral("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_carta_frete = 2111001")).toInt();
    };
    velmo::LimpaClausulaIn(15);
    velmo::InsereClausulaInNumeros(15, QList<long long>{93811});
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        ASSERT_TRUE(p.abaCTeAtiva());
        // The authorised CT-e ticked by the clerk.
        p.cxGridDBTCTeAvulso->SetChecked(0, QStringLiteral("SEL"), true);
        // The documents screen closed without printing.
        script.ExpectModal("F_eDocImpressaoDocumentos", [](Form& d) { d.Close(); });
        p.btnDocumentos->Press();
        EXPECT_EQ(notas(), 0);
        // The letter alone, previewed.
        script.ExpectModal("F_eDocImpressaoDocumentos", [&](Form& d) {
            auto& t = static_cast<edoc::TF_eDocImpressaoDocumentos&>(d);
            for (CheckBox* c : {t.chkContrato, t.chkDeclaracao, t.chkAbastecimento}) c->SetChecked(false);
            t.chkCartaFrete->SetChecked(true);
            script.ExpectModal("F_Preview", [](Form& pre) { pre.Close(); });
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
            t.B_Visualiza->Press();
            d.Close();
        });
        p.btnDocumentos->Press();
        EXPECT_EQ(notas(), 1);
        p.Close();
    });
    referencia = edoc::CreateEDocInterface(kEmpresaDoc);
    F_eDoc_Nativo->gerenciarCTe();
    EXPECT_TRUE(script.Done());
}

// A company of country 5860 disables the print-only controls while the action runs.
TEST_F(DocumentosNFe, Country5860SwitchesThePrintOnlyControls) {
    executaSql("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
    bool desligado = false;
    documentos({0, 1}, [&] {
        script.ExpectModal("F_Preview", [&](Form& f) {
            desligado = !F_eDoc_Nativo->btnImprimeNota->isEnabled() && !F_eDoc_Nativo->btnDocumentosPy->isEnabled();
            f.Close();
        });
        script.Expect("MessageDlg", kTitulosBaixados, int(mrOk));
    }, [](TF_eDoc_Nativo& p) { EXPECT_TRUE(p.btnImprimeNota->isEnabled() && p.btnDocumentosPy->isEnabled()); });
    EXPECT_TRUE(desligado);
}

// After a send, the pallet voucher of the selection's current note: only an order with pallets
// has one.
TEST_F(DocumentosNFe, TheSendPreviewsThePalletVoucherOfTheCurrentNote) {
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioDoc});
    std::vector<Previsto> vistos;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        p.b_DesmarcarTodos->Press();
        p.DBTVRomaneio->SetChecked(1, QStringLiteral("SEL"), true);
        platform::db::Query& selecao = *p.selecionarNFe();
        edoc::GanchosEnvio().ValePallet(p, selecao);
        EXPECT_TRUE(script.Done());
        executaSql("INSERT INTO velmo_ven.controle_pallet (sequencial_romaneio, sequencial_pedido, quantidade_pallet) VALUES (984001, 984002, 5)");
        esperaPreview(vistos, false);
        edoc::GanchosEnvio().ValePallet(p, selecao);
        p.Close();
    });
    referencia = edoc::CreateEDocInterface(kEmpresaDoc);
    F_eDoc_Nativo->gerenciarRomaneio();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].relatorio, QStringLiteral("ValePallet"));
    EXPECT_TRUE(vistos[0].paginas[0].contains(QStringLiteral("984002")));
}
