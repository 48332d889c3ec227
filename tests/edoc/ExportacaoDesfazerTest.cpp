// The XML export, the e-mail of notes, the undo of a load's billing and the observations of the
// in-process panel, on load 984001 of envio_notas.sql (notes 984001 and 984002 authorised with
// their XML, 984003 in typing), against a fake mail server and a fake document server, on a clone
// of the demo (the actions commit).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Exportacao.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "fixtures/CaTeste.h"
#include "fixtures/DocumentosFiscais.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/FakeSmtp.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocObservacao.h"
#include "platform/os/Folders.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

constexpr int kEmpresaExp = 3;
constexpr long long kRomaneioExp = 984001;

// The memo's lines, each with its colour's name.
QStringList memoExp(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : "preto";
        out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

// The webhook module as the billing run meets it: records each post and answers as told.
struct WebhookGravado : billing::TReclassificacao {
    QStringList* posts;
    QString resposta;
    WebhookGravado(QStringList* p, QString r) : posts(p), resposta(std::move(r)) {}
    QString Post_Reclassificacao(const QString& id, const QString& op, const QString& tipo, const QString& json) override {
        *posts << id + u' ' + op + u' ' + tipo + u' ' + json;
        return resposta;
    }
};

}  // namespace

class ExportacaoNota : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', arquivo_nfe = :x WHERE id_nota_fiscal IN (984001, 984002)",
                  {{"x", fakes::documentoAutorizado(QStringLiteral("nfe_3_itens"))}});
        db().exec("UPDATE velmo_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = :porta, email_remetente = 'nfe@frigorifico.test' "
                  "WHERE codigo_empresa = :e",
                  {{"porta", smtp.port()}, {"e", kEmpresaExp}});
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaExp}});
        // The customer has two billing addresses and a personal one.
        db().exec("INSERT INTO velmo_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (984001, 'FA', 'fiscal@acougue.test'), "
                  "(984001, 'FA', 'compras@acougue.test'), (984001, 'PE', 'dono@acougue.test')");
        ganchos = edoc::Ganchos();
        ganchosEnvio = edoc::GanchosEnvio();
        edoc::RegistraEDocNativo();
        edoc::RegistraEnvioNFeNativo();
        edoc::RegistraExportacaoNativo();
        invoicing::RegistraEDocObservacao();
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        edoc::GanchosEnvio() = ganchosEnvio;
        billing::RegistraEDocInterface({});
        billing::RegistraReclassificacao({});
        ScreenRegistry::Unregister(QStringLiteral("TF_eDocObservacao"));
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_CA_FILE");
        BibliotecaClonada::TearDown();
    }
    void naTela(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioExp});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        referencia = edoc::CreateEDocInterface(kEmpresaExp);
        F_eDoc_Nativo->gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
    static void marcaSo(TF_eDoc_Nativo& p, std::initializer_list<int> linhas) {
        p.b_DesmarcarTodos->Press();
        for (int l : linhas) p.DBTVRomaneio->SetChecked(l, QStringLiteral("SEL"), true);
    }
    QString chave(long long nota) {
        return db().scalar("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", nota}}).toString();
    }
    long long conta(const char* sql) { return db().scalar(QString::fromUtf8(sql)).toLongLong(); }

    fakes::FakeSmtp smtp;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    edoc::GanchosEnvioNFe ganchosEnvio;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// A cancelled note without its XML writes no empty file and is not reported as exported.
TEST_F(ExportacaoNota, ANoteWithoutItsXmlWritesNoFileAndSaysSo) {
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'C', arquivo_nfe = NULL WHERE id_nota_fiscal = 984002");
    QTemporaryDir pasta;
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {1});
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        script.Expect("MessageDlg",
                      QStringLiteral("Problemas ao exportar XML!\rO documento \"") + chave(984002) +
                          QStringLiteral("\" não tem XML gravado para exportar."),
                      int(mrOk));
        p.btnExporta->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(memoExp(p).join(u'\n').contains(QStringLiteral("Xml gerado com Sucesso"))) << memoExp(p).join(u'\n').toStdString();
        EXPECT_TRUE(p.btnExporta->isEnabled());
    });
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportacaoNota, ANoteInTypingStopsTheExportAndTwoAuthorisedNotesAreWrittenByKey) {
    QTemporaryDir pasta;
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1, 2});
        script.Expect("MessageDlg",
                      QStringLiteral("A(s) nota(s) 984003 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas "
                                     "fiscais Autorizadas ou Canceladas! "),
                      int(mrOk));
        p.btnExporta->Press();
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());

        p.b_DesmarcarTodos->Press();
        script.Expect("MessageDlg", QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), int(mrOk));
        p.btnExporta->Press();

        marcaSo(p, {0, 1});
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        p.btnExporta->Press();
        EXPECT_EQ(memoExp(p), (QStringList{"preto: Recuperando XML", "preto: Recuperando XML", "preto: ",
                                           "verde: Xml gerado com Sucesso no caminho: " + pasta.path()}));
        EXPECT_TRUE(p.btnExporta->isEnabled());
    });
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{chave(984001) + ".xml", chave(984002) + ".xml"}));
    QFile f(pasta.filePath(chave(984001) + ".xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), fakes::documentoAutorizado(QStringLiteral("nfe_3_itens")));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The NFS-e tab's XML is asked of the document server with the company's export values and
// downloaded from the server only, under the note's number.
TEST_F(ExportacaoNota, TheServiceNotesXmlComesFromTheDocumentServerOnly) {
    fakes::FakeServidorEdoc servidor({"45678912000155", "grupo", "usuario", "senha"});
    db().exec("UPDATE velmo_nfe.parametros SET edoc_grupo = 'grupo', edoc_usuario = 'usuario', edoc_senha = 'senha', "
              "nfse_exporta_numero_inicial = '41236', nfse_exporta_numero_final = '41236', nfse_exporta_nome_cidade = 'Londrina' "
              "WHERE codigo_empresa = 3");
    std::string resposta = servidor.base() + "/arquivos/nfse.xml";
    servidor.caminho("POST", "/VoruzizEROVad/nfse/exportaxml", [&](const fakes::FakeServidorEdoc::Pedido&) {
        return fakes::FakeServidorEdoc::Resposta{200, resposta};
    });
    servidor.arquivo("/arquivos/nfse.xml", "<CompNfse><Numero>984001</Numero><Discriminacao>Serviço</Discriminacao></CompNfse>", "text/xml");
    QTemporaryDir pasta;
    // The panel reaches the document server at the company's host and port.
    db().exec("UPDATE velmo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :p WHERE codigo_empresa = 3", {{"p", servidor.porta()}});
    // The clerk opens the panel on the two service notes, ticks one and exports it.
    velmo::LimpaClausulaIn(21);
    velmo::InsereClausulaInNumeros(21, QList<long long>{984001, 984002});
    const auto exporta = [&](TF_eDoc_Nativo& p, long long nota, bool recusa) {
        auto* grade = p.TabSheetNFSe->findChild<Grid*>(QStringLiteral("cxGridNFSeDBTb"));
        ASSERT_TRUE(grade);
        for (int r = 0; r < grade->ViewRowCount(); ++r)
            grade->SetChecked(r, QStringLiteral("SEL"), grade->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == nota);
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        if (recusa) script.Expect("MessageDlg", QStringLiteral("Problemas ao exportar XML!"), int(mrOk));
        p.btnExporta->Press();
    };
    bool vista = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        vista = true;
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        ASSERT_TRUE(p.abaNFSeAtiva());
        exporta(p, 984001, false);
        EXPECT_TRUE(script.Done());
        // An answer that points elsewhere is not followed.
        resposta = "http://127.0.0.2:1/nfse.xml";
        exporta(p, 984002, true);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(script.shown.back().text.startsWith(QStringLiteral("Problemas ao exportar XML!\rO servidor de documentos eletrônicos indicou")))
            << script.shown.back().text.toStdString();
        EXPECT_EQ(script.shown.back().icon, "error");
        p.Close();
    });
    referencia = edoc::CreateEDocInterface(kEmpresaExp);
    F_eDoc_Nativo->gerenciarNFSe(21);
    EXPECT_TRUE(vista);
    QFile f(pasta.filePath("984001.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("<CompNfse><Numero>984001</Numero><Discriminacao>Serviço</Discriminacao></CompNfse>"));
    EXPECT_FALSE(QFile::exists(pasta.filePath("984002.xml")));
    const auto pedidos = servidor.pedidos();
    ASSERT_GE(pedidos.size(), 2u);
    EXPECT_TRUE(pedidos[0].loginAceito);
    for (const char* par : {"DtInicial=15%2F12%2F2026", "DtFinal=15%2F12%2F2026", "NInicial=41236", "NFinal=41236", "Tipo=EMISSAO",
                            "NomeCidade=Londrina", "URL=1", "CNPJ=45678912000155"})
        EXPECT_NE(pedidos[0].corpo.find(par), std::string::npos) << par << " in " << pedidos[0].corpo;
    EXPECT_EQ(pedidos[1].caminho, "/arquivos/nfse.xml");
}

TEST_F(ExportacaoNota, EachBillingAddressGetsItsMessageWithPdfAndXmlAndAMissingAddressIsNamed) {
    db().exec("UPDATE velmo_nfe.nota_fiscal SET id_entidade_dest = 984002, nome_dest = 'TRANSPORTES DO ENVIO' WHERE id_nota_fiscal = 984002");
    for (long long n : {984001, 984002}) QFile::remove(platform::os::tempFolder() + chave(n) + ".pdf");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1});
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), int(mrYes));
        p.btnReenvia->Press();
        const QStringList m = memoExp(p);
        ASSERT_GE(m.size(), 11) << m.join(u'\n').toStdString();
        EXPECT_EQ(m.mid(0, 4), (QStringList{"preto: Configurando envio de email...", "preto: Carregando parâmetros...", "preto: Enviando email...",
                                            "preto: Recuperando retorno..."}));
        EXPECT_TRUE(m[4].startsWith(QLatin1String("verde: "))) << m[4].toStdString();
        EXPECT_TRUE(m[4].endsWith(QStringLiteral("! Nota: 984001 ! Destinatário :ACOUGUE DO ENVIO LTDA"))) << m[4].toStdString();
        EXPECT_EQ(m.mid(8, 3), (QStringList{"preto: Configurando envio de email...", "preto: Carregando parâmetros...",
                                            "vermelho: Não  existe email cadastrado para destinatário: TRANSPORTES DO ENVIO, nota :984002"}));
    });
    const auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 2u);
    const std::string k = chave(984001).toStdString();
    // "NOTA FISCAL ELETRÔNICA : 984001" as an encoded word.
    const std::string assunto = "=?UTF-8?B?" + QStringLiteral("NOTA FISCAL ELETRÔNICA : 984001").toUtf8().toBase64().toStdString() + "?=";
    for (size_t i = 0; i < mails.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(mails[i].data.find(assunto), std::string::npos);
        EXPECT_NE(mails[i].data.find(k + ".pdf"), std::string::npos);
        EXPECT_NE(mails[i].data.find(k + ".xml"), std::string::npos);
    }
    EXPECT_EQ(mails[0].to, std::vector<std::string>{"<fiscal@acougue.test>"});
    EXPECT_EQ(mails[1].to, std::vector<std::string>{"<compras@acougue.test>"});
    // The recipient without an address got no DANFE made.
    EXPECT_TRUE(QFile::exists(platform::os::tempFolder() + chave(984001) + ".pdf"));
    EXPECT_FALSE(QFile::exists(platform::os::tempFolder() + chave(984002) + ".pdf"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// "Reenvia Email" on a ticked authorised note: where the company mails its slips, it asks about them
// whatever the answer about the note, and runs the slips; the note's messages go only on a yes.
TEST_F(ExportacaoNota, TheResendAsksAboutTheSlipsWhateverTheFirstAnswer) {
    edoc::RegistraPassosEnvioNFe();
    size_t antes = 0;
    for (int boleto : {1, 0}) {
        for (int resposta : {int(mrNo), int(mrYes)}) {
            SCOPED_TRACE(testing::Message() << "boleto " << boleto << " resposta " << resposta);
            db().exec("INSERT INTO velmo_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (:e, :b) "
                      "ON CONFLICT (codigo_empresa) DO UPDATE SET enviar_email_boleto = EXCLUDED.enviar_email_boleto",
                      {{"e", kEmpresaExp}, {"b", boleto}});
            naTela([&](TF_eDoc_Nativo& p) {
                marcaSo(p, {0});
                script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), resposta);
                if (boleto == 1) {
                    script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), int(mrYes));
                    // The slip run of the note, which has no title to a slip.
                    script.Expect("MessageDlg", QStringLiteral("Não há boletos a serem impressos!"), int(mrOk));
                }
                p.btnReenvia->Press();
                EXPECT_TRUE(script.Done());
                EXPECT_TRUE(p.btnReenvia->isEnabled());
            });
            const size_t agora = smtp.mails().size();
            // The customer's two billing addresses.
            EXPECT_EQ(agora - antes, resposta == int(mrYes) ? 2u : 0u);
            antes = agora;
            referencia.reset();
        }
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// ---- undo of the billing ------------------------------------------------------------------------

class DesfazerFaturamento : public ExportacaoNota {
protected:
    void SetUp() override {
        ExportacaoNota::SetUp();
        // Each note on an order of its own (984001 a plain order, 984002 and 984003 re-deliveries),
        // all in typing and billed.
        adminSql(
            "BEGIN;"
            "CREATE TEMP TABLE d_pedido ON COMMIT DROP AS SELECT p.*, n.novo, n.re FROM velmo_ven.pedido p "
            "  CROSS JOIN (VALUES (984001, 0), (984002, 1), (984003, 1)) n(novo, re) WHERE p.sequencial_pedido = 9451;"
            "UPDATE d_pedido SET sequencial_pedido = novo, numero_pedido = novo, sequencial_romaneio = 984001, reentrega = re, "
            "  situacao = 'F', codigo_cliente = 984001;"
            "ALTER TABLE d_pedido DROP COLUMN novo, DROP COLUMN re;"
            "INSERT INTO velmo_ven.pedido SELECT * FROM d_pedido;"
            "UPDATE velmo_mat.nota_saida SET sequencial_pedido = id_nota_fiscal WHERE sequencial_romaneio = 984001;"
            "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D', arquivo_nfe = NULL WHERE id_nota_fiscal BETWEEN 984001 AND 984003;"
            // Retained ICMS-ST: entry note 984001 brought 100 units of material MR1; note 984001
            // used 30 (two rows), notes 984002 and 984151 of another load 20 and 10.
            "INSERT INTO velmo_mat.material (codigo_material, unidade_medida) VALUES ('MR1', 'KG');"
            "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (984001);"
            "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) "
            "  VALUES (984001, 984001, 'MR1', 100);"
            "INSERT INTO velmo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada, "
            "  codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES "
            "  (1, 984001, 984001, 'MR1', 20, 80), (2, 984001, 984001, 'MR1', 10, 70), (3, 984151, 984001, 'MR1', 10, 60), "
            "  (4, 984002, 984001, 'MR1', 20, 40);"
            "COMMIT;");
    }
    QString notas() {
        return db().scalar("SELECT string_agg(CAST(sequencial_nota_saida AS text), ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida "
                           "WHERE sequencial_romaneio = 984001").toString();
    }
    QString controle() {
        return db().scalar("SELECT string_agg(id_controle_icmsst_retido || ':' || CAST(unidades_disponiveis AS integer), ',' ORDER BY id_controle_icmsst_retido) "
                           "FROM velmo_ven.controle_icmsst_retido WHERE sequencial_nota_entrada = 984001").toString();
    }
    const QString kPergunta = QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    const QString kReentrega = QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
};

TEST_F(DesfazerFaturamento, TheChecksRefuseBeforeAnythingIsUndone) {
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984001");
    naTela([&](TF_eDoc_Nativo& p) {
        EXPECT_TRUE(p.btnDesfazer->isVisible());
        p.b_DesmarcarTodos->Press();
        script.Expect("MessageDlg", QStringLiteral("Selecione uma nota para prosseguir!"), int(mrOk));
        p.btnDesfazer->Press();
        // An authorised note of a plain order; one of a re-delivery passes the check.
        marcaSo(p, {0});
        script.Expect("MessageDlg", QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"), int(mrOk));
        p.btnDesfazer->Press();
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984002");
        // Two re-delivery orders on the load and one ticked: asked; No undoes nothing.
        marcaSo(p, {1});
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", kReentrega, int(mrNo));
        p.btnDesfazer->Press();
        // Both ticked: not asked; the closed forwarding remittance stops the row.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984002");
        db().exec("UPDATE velmo_ven.romaneio SET data_fechamento_remessa = velmo.sysdate() WHERE sequencial_romaneio = 984001");
        // A forwarding order's category asks for the buyer's note, registered for the load.
        db().exec("INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, exigir_chave_adiquirente_roman) VALUES (984001, 1)");
        db().exec("UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = 984001 WHERE sequencial_nota_saida = 984002");
        db().exec("INSERT INTO velmo_ven.nota_venda_adquirente (sequencial_romaneio, sequencial_pedido) VALUES (984001, 984002)");
        p.Q_Romaneio->Close();
        p.Q_Romaneio->Open();
        marcaSo(p, {1, 2});
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg",
                      QStringLiteral("Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.\rÉ necessário \"desfazer o fechamento\" da "
                                     "Remessa por Conta e Ordem desse romaneio para cancelar o faturamento."),
                      int(mrOk));
        p.btnDesfazer->Press();
        EXPECT_TRUE(p.btnDesfazer->isEnabled());
    });
    EXPECT_EQ(notas(), "984001,984002,984003");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The webhook hears of an undo once it is committed: its refusal leaves the undo done, written
// to the log and shown when the run ends.
TEST_F(DesfazerFaturamento, AWebhookRefusalLeavesTheUndoDoneAndTheNotesGiveTheIcmsStBack) {
    // The load has a reclassification for the webhook service.
    adminSql("BEGIN;"
             "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (984001, 'QuorvaneWebhooks', 'https://127.0.0.1:9/') "
             "  ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) "
             "  SELECT 984001, id_integracao_api, 'Reclassificacao' FROM velmo_mat.integracao_api WHERE nome = 'QuorvaneWebhooks' LIMIT 1;"
             "INSERT INTO velmo_fis.tipo_item_efd VALUES ('98', 'Mercadoria do teste') ON CONFLICT DO NOTHING;"
             "UPDATE velmo_mat.material SET codigo_tipo_item_efd = '98' WHERE codigo_material = 'MR1';"
             "UPDATE velmo_ven.produto SET codigo_material = 'MR1' WHERE sequencial_produto = 984001;"
             "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa) "
             "  VALUES (984001, 984001, 3);"
             "CREATE TEMP TABLE d_item ON COMMIT DROP AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9451 "
             "  ORDER BY sequencial_item_pedido LIMIT 1;"
             "UPDATE d_item SET sequencial_item_pedido = 984001, sequencial_pedido = 984001, seq_conta_corrente_entrada = 984001, "
             "  sequencial_produto = 984001;"
             "INSERT INTO velmo_ven.item_pedido SELECT * FROM d_item;"
             "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (984001, 984001);"
             "COMMIT;");
    QStringList posts;
    QString resposta = QStringLiteral("Produto sem saldo");
    billing::RegistraReclassificacao([&] { return std::make_unique<WebhookGravado>(&posts, resposta); });
    naTela([&](TF_eDoc_Nativo& p) {
        // The plain order refused by the service: undone all the same.
        const QString falha = QStringLiteral("Romaneio 984001: Erro ao comunicar com o WebHooks \rProduto sem saldo");
        marcaSo(p, {0});
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", kReentrega, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("O faturamento foi desfeito, mas o aviso ao WebHooks falhou:\n") + falha, int(mrOk));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazer->Press();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        // The log's line breaks at the reason's CR.
        EXPECT_TRUE(p.RichProgresso->toPlainText().contains(QStringLiteral("Romaneio 984001: Erro ao comunicar com o WebHooks \nProduto sem saldo")))
            << p.RichProgresso->toPlainText().toStdString();
        EXPECT_EQ(notas(), "984002,984003");
        // Both re-delivery notes: each order undone, the re-delivery notes keep their rows.
        resposta = QStringLiteral("OK");
        marcaSo(p, {0, 1});
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazer->Press();
        EXPECT_EQ(p.DBTVRomaneio->ViewRowCount(), 0);
    });
    EXPECT_EQ(posts, (QStringList{"984001 D FAT N", "984001 D FAT N", "984001 D FAT N"}));
    EXPECT_EQ(notas(), QString());
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido BETWEEN 984001 AND 984003 AND situacao = 'A'"), 3);
    EXPECT_EQ(controle(), "3:70,4:40");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The control rows are read for each undone note: a note whose rows the first ticked note does
// not share still gets its own back.
TEST_F(DesfazerFaturamento, TheControlRowsOfEachUndoneNoteAreGivenBackNotOnlyTheFirstRowsOnes) {
    db().exec("UPDATE velmo_ven.pedido SET reentrega = 0 WHERE sequencial_pedido = 984002");
    db().exec("DELETE FROM velmo_ven.controle_icmsst_retido WHERE sequencial_nota_saida = 984001");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1});
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", kReentrega, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazer->Press();
    });
    EXPECT_EQ(notas(), "984003");
    // 100 less the 10 of note 984151: its row is the one left.
    EXPECT_EQ(controle(), "3:90");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The only outgoing note of an entry item: nothing to give back to, its own rows go.
TEST_F(DesfazerFaturamento, TheOnlyOutgoingNoteOfAnEntryItemLosesItsRowsWithNothingRecomputed) {
    db().exec("DELETE FROM velmo_ven.controle_icmsst_retido WHERE sequencial_nota_saida <> 984001");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", kReentrega, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazer->Press();
    });
    EXPECT_EQ(notas(), "984002,984003");
    EXPECT_EQ(controle(), QString());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The restitution commits nothing by itself: when the removal of the note's control rows fails
// after it, the order's undo and the units given back are both taken back.
TEST_F(DesfazerFaturamento, AFailureAfterTheRestitutionTakesTheOrdersUndoAndTheUnitsBack) {
    adminSql("CREATE FUNCTION pg_temp_recusa_controle() RETURNS trigger LANGUAGE plpgsql AS "
             "$$ BEGIN RAISE EXCEPTION 'controle bloqueado'; END $$;"
             "CREATE TRIGGER recusa_controle BEFORE DELETE ON velmo_ven.controle_icmsst_retido "
             "  FOR EACH ROW EXECUTE FUNCTION pg_temp_recusa_controle();");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", kReentrega, int(mrYes));
        p.btnDesfazer->Press();
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].contains(QStringLiteral("controle bloqueado"))) << erros[0].toStdString();
        erros.clear();
        EXPECT_TRUE(p.btnDesfazer->isEnabled());
    });
    EXPECT_EQ(notas(), "984001,984002,984003");
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = 984001 AND situacao = 'F'"), 1);
    EXPECT_EQ(controle(), "1:80,2:70,3:60,4:40");
}

// ---- observations -------------------------------------------------------------------------------

TEST_F(DesfazerFaturamento, ObservationsOpenForTheFirstNoteInTypingOnly) {
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003");
    db().exec("UPDATE velmo_mat.nota_saida SET observacoes_corpo = 'Entregar pela manhã' WHERE sequencial_nota_saida = 984001");
    db().exec("UPDATE velmo_mat.nota_saida SET observacoes_corpo = 'Outra' WHERE sequencial_nota_saida = 984002");
    QString texto, tipo;
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 2});
        script.Expect("MessageDlg", QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"), int(mrOk));
        p.btnObservacoesRomaneio->Press();
        p.b_DesmarcarTodos->Press();
        script.Expect("MessageDlg", QStringLiteral("Selecione uma nota para prosseguir!"), int(mrOk));
        p.btnObservacoesRomaneio->Press();
        marcaSo(p, {0, 1});
        script.ExpectModal("F_eDocObservacao", [&](Form& f) {
            auto& d = static_cast<invoicing::TF_eDocObservacao&>(f);
            texto = d.DBMemo1->Text();
            tipo = p.Q_Observacoes->FieldByName(QStringLiteral("TIPO")).AsString();
            f.Close();
        });
        p.btnObservacoesRomaneio->Press();
    });
    EXPECT_EQ(texto, QStringLiteral("Entregar pela manhã"));
    EXPECT_EQ(tipo, "ns");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}
