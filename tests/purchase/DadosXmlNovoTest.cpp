// The purchase-note browser's XML import dialog on a clone of the demo, opened as the browser
// opens it and driven as a clerk: the mode picked, the key or file typed, Importa pressed, the
// dialogs answered from the script. The NF-e comes from a fake XML server on 127.0.0.1 that
// checks the login; the CT-e from files in a folder of the test. Checked: which import screen
// opens on what (or the message instead), the refusals, the folders remembered, the file moved
// to the backup folder, and that the password is in no text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Ajuste.h"
#include "fixtures/CaTeste.h"
#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/DocumentosFornecedorV1.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/LayoutCheck.h"
#include "frame/NumEdit.h"
#include "frame/U_Erro.h"
#include "frame/U_Telas.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Certificado.h"
#include "platform/fiscal/Leiaute.h"
#include "platform/os/Settings.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Dados_XML_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

using namespace platform::ui;
using Dialogo = purchase::TF_Dados_XML_Novo;
using TelaV2 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace {

// The colon in the password tests the Basic login, where only the first colon parts user from
// password. The error tests also look for this string in the dialog texts, so it must not occur in
// any message by chance.
const std::string kSenha = "s3nh@:secreta";
const QString kCnpjEmpresa = QStringLiteral("12345678000195");
// An access key has 44 digits: state, year and month, the issuer's CNPJ, model, series, number,
// emission type, code and check digit. This one holds model 55 and number 000004711, which is why
// the import screen is expected to show document 4711.
const QString kChaveNFe = QStringLiteral("41150311222333000181550010000047111000047111");
// The same layout with model 57 (CT-e) and number 000000321, the 321 that the CT-e test reads on
// the import screen.
const QString kChaveCTe = QStringLiteral("41150311222333000181570010000003211000003218");

// The starting NF-e of most tests: addressed to company 1, so it passes the recipient check. A
// test that wants a refusal changes a single field of it.
fakes::NFe310 nfeDaEmpresa() {
    fakes::NFe310 n;
    n.cnpjDestinatario = kCnpjEmpresa;
    return n;
}
// In this CT-e the recipient is the taker of the freight, so giving it the company's CNPJ passes
// the taker check. Another CNPJ in the same field brings the "Tomador diferente" message.
fakes::CTe200 cteDaEmpresa() {
    fakes::CTe200 c;
    c.cnpjDestinatario = kCnpjEmpresa;
    return c;
}
// Gives a document another layout version. The two replacements serve both kinds: an NF-e carries
// 3.10 and a CT-e 2.00, and a text that is not found is left alone. QByteArray::replace changes
// its object in place, so xml is taken by value and the caller's document keeps its version for
// the next case.
QByteArray comVersao(QByteArray xml, const char* versao) {
    return xml.replace("versao=\"3.10\"", QByteArray("versao=\"") + versao + '"').replace("versao=\"2.00\"", QByteArray("versao=\"") + versao + '"');
}

// Joins the cloned database, the fake XML server and a temporary folder. A test first queues in
// script what the clerk will meet, then opens the dialog through abre. Modal screens run inside
// the call that opens them, so an expectation added after the press would come too late.
class DadosXmlNovo : public billingtest::BibliotecaClonada {
protected:
    // The order counts: the server must be listening before its port goes into the parameters, and
    // the parameter row must exist before it is updated.
    void SetUp() override {
        iniciaClone("t_dados_xml_");
        purchase::RegistraNotaEntradaDeParaV1();
        purchase::RegistraNotaEntradaDeParaV2();
        purchase::RegistraDadosXmlNovo();
        // With the V3 screen out of the registry, the newer layouts (NF-e 4.00, CT-e 3.00 and
        // 4.00) end in the "Tela não disponível" message that the version tests expect.
        ScreenRegistry::Unregister(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3));
        // Group, user and password must equal what configuraServidor stores; otherwise the fake
        // marks the requests as not logged in.
        servidor = std::make_unique<fakes::FakeServidorEdoc>(fakes::FakeServidorEdoc::Login{"12345678000195", "DEMO XML", "compras", kSenha});
        // configuraServidor only updates, and an UPDATE on a missing row changes nothing without
        // an error. The insert makes sure the row of company 1 is there and leaves an existing one
        // as it is.
        adminSql("INSERT INTO velmo_nfe.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING");
        configuraServidor();
        ASSERT_TRUE(pasta.isValid());
        // The clerk types names relative to the working folder: the edits take 44 characters.
        dados = std::make_unique<fixtures::Ajuste>("VELMO_DADOS_FISCAIS", QDir(platform::fiscal::PastaDados()).absolutePath().toStdString());
        // The working folder belongs to the whole process, so the old one is kept for TearDown.
        // The fiscal data folder is made absolute before the change, since a relative path would
        // afterwards be looked for inside the temporary folder.
        anterior = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        // The user's settings of this test alone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.filePath(QStringLiteral("config")));
    }
    // Undoes the changes that reach beyond this fixture (working folder, settings path,
    // environment) and frees the dialog before the base class takes down what it stands on.
    void TearDown() override {
        // Leaves the temporary folder first: pasta is deleted with the fixture object, after
        // TearDown, and must not be the process's working folder by then.
        QDir::setCurrent(anterior);
        // QSettings offers no way to read the path set before, so it is taken again from the
        // environment.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
        dados.reset();
        // The dialog hangs on a global pointer. A test that stopped halfway could leave it
        // assigned, and the next test would start with it.
        if (purchase::F_Dados_XML_Novo) purchase::F_Dados_XML_Novo->Free();
        BibliotecaClonada::TearDown();
    }
    // Writes the full set of server parameters, not just the port, so that it can also repair the
    // row: the test of the opening checks breaks one column at a time and calls this after each
    // case. Environment 2 is the default here; the refusal test changes it to 1.
    void configuraServidor() {
        adminSql("UPDATE velmo_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " + std::to_string(servidor->porta()) +
                 ", xml_grupo = 'DEMO XML', xml_usuario = 'compras', xml_senha = '" + kSenha + "', edoc_delimitador = '|', "
                 "identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 1");
    }
    // The browser's XML import for company 1, as its button runs it; `conduz` is the clerk at
    // the dialog, which is then closed.
    bool importaXml() {
        // Stays false when the opening fails, because the error then ends in the error form and
        // not in the test. The opening checks rely on this: they ignore the result and read the
        // form.
        bool aberto = false;
        Dispatch(nullptr, [&] {
            aberto = ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kDadosXmlNovo), nullptr, velmo::telas::ImportaXmlNotaEntrada{QVariant(1)});
        });
        return aberto;
    }
    // Opens the dialog and returns once it is closed again. The modal handler is queued first,
    // since the opening blocks until B_Sair is pressed. An ASSERT that fails inside conduz leaves
    // only conduz, so the button is still pressed and the test does not hang in the modal loop.
    void abre(const std::function<void(Dialogo&)>& conduz) {
        script.ExpectModal("F_Dados_XML_Novo", [conduz](Form& f) {
            auto& d = static_cast<Dialogo&>(f);
            conduz(d);
            d.B_Sair->Press();
        });
        EXPECT_TRUE(importaXml());
    }
    // Types over whatever the edit holds. The text goes through TypeText and not through a setter,
    // so the limit of typed characters applies as it does at the keyboard.
    static void digita(Dialogo& d, Edit* campo, const QString& texto) {
        d.SetActiveControl(campo);
        campo->selectAll();
        campo->TypeText(texto);
    }
    // tipoImportacao is 0 for a single file and 1 for a folder. The document type must be chosen
    // first, because the second group is disabled while NFe is selected.
    static void modoCTe(Dialogo& d, int tipoImportacao) {
        d.RGPTIPO->Choose(1);
        d.RGTipoImportacao->Choose(tipoImportacao);
    }
    // The import screen of the second generation shown: `olha` looks at it, then it is closed.
    void esperaV2(const std::function<void(TelaV2&)>& olha) {
        // Call this before the press that starts the import. olha is copied into the handler, so a
        // temporary lambda may be passed, but what that lambda captures by reference must live
        // until the press returns.
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [olha](Form& f) {
            olha(static_cast<TelaV2&>(f));
            static_cast<TelaV2&>(f).B_Sair->Press();
        });
    }
    void esperaErro(QString& erro) {
        // The text lands in the caller's variable only when the form is shown, so erro must
        // outlive the press and stays empty if no error came. The memo is read before the button
        // closes the form.
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    // Writes a file below the temporary folder, creating missing parents: "lidos/2026/x.xml" makes
    // both folders. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QString grava(const QString& nome, const QByteArray& bytes) {
        const QString caminho = QDir(pasta.path()).filePath(nome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    // Finds the newest recorded dialog of a kind, or null if there was none, for the cases where
    // another dialog may have been recorded after the one to check. The pointer leads into
    // script.shown, so read it before more dialogs are shown.
    const DialogRecord* ultimo(const QString& tipo) const {
        for (auto it = script.shown.rbegin(); it != script.shown.rend(); ++it)
            if (it->kind == tipo) return &*it;
        return nullptr;
    }
    std::unique_ptr<fakes::FakeServidorEdoc> servidor;
    QTemporaryDir pasta;
    QString anterior;
    std::unique_ptr<fixtures::Ajuste> dados;
};

TEST_F(DadosXmlNovo, EachImportCheckStopsWithItsWarningAndTheFocusOnTheFieldToCorrect) {
    const QString origem = QStringLiteral("entrada");
    // The source folder exists, so the folder cases stop at the field they are about and not at a
    // missing source.
    QDir().mkpath(origem);
    // The folder cases fill one more field at a time (source, backup, key), so each gets past the
    // checks of the earlier ones. caminho goes into edt_ChaveAcesso in all modes, as that one edit
    // takes the key, the file or the folder.
    const struct Caso {
        const char* nome;
        int tipo;  // -1 NFe, 0 CTe file, 1 CTe folder
        QString caminho, backup, chave;
        QString mensagem;
        const char* foco;
    } casos[] = {
        {"NFe sem chave", -1, "", "", "", "É necessário informar uma chave de acesso! Por favor Verifique!", "edt_ChaveAcesso"},
        {"CTe sem arquivo", 0, "  ", "", "", "É necessário informar um arquivo XML CTe válido! Por favor Verifique!", "edt_ChaveAcesso"},
        {"pasta vazia", 1, "", "", "", "É necessário informar o caminho! Por favor Verifique!", "edt_ChaveAcesso"},
        {"sem backup", 1, origem, "", kChaveCTe, "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!",
         "edtCaminhoBackup"},
        {"sem chave", 1, origem, origem + "/bk", "", "É necessário informar a chave a ser localizada! Por favor Verifique!", "edtChaveAcesso"},
        {"43 caracteres", 1, origem, origem + "/bk", kChaveCTe.left(43), "Informe uma chave válida! Por favor Verifique!", "edtChaveAcesso"},
        // The key names files: nothing but its 44 digits gets that far.
        {"44 que não são dígitos", 1, origem, origem + "/bk", QStringLiteral("../../") + kChaveCTe.left(38),
         "Informe uma chave válida! Por favor Verifique!", "edtChaveAcesso"},
        {"arquivo sem extensão", 0, origem + "/nota", "", "", "Arquivo Inexistente !", "edt_ChaveAcesso"},
    };
    // All cases run in one open dialog, as when a clerk corrects and tries again, so a refusal
    // must leave the dialog usable for the next attempt.
    abre([&](Dialogo& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            if (c.tipo < 0) d.RGPTIPO->Choose(0);
            else modoCTe(d, c.tipo);
            digita(d, d.edt_ChaveAcesso, c.caminho);
            // The backup and key edits belong to the folder mode; in the other modes there is
            // nothing to type there.
            if (c.tipo == 1) {
                digita(d, d.edtCaminhoBackup, c.backup);
                digita(d, d.edtChaveAcesso, c.chave);
            }
            script.Expect("MessageDlg", c.mensagem, int(mrOk));
            d.B_Importa->Press();
            // Elsewhere in these tests Expect accepts a part of the text, so the whole message is
            // compared here.
            EXPECT_EQ(script.shown.back().text, c.mensagem);
            // With no active control the name is empty and the comparison fails with a readable
            // message instead of following a null pointer.
            EXPECT_EQ(d.ActiveControl() ? d.ActiveControl()->objectName() : QString(), QString::fromLatin1(c.foco));
        }
        // The name typed without extension was checked with ".xml".
        EXPECT_EQ(d.edt_ChaveAcesso->text(), QStringLiteral("entrada/nota.xml"));
        // Several cases named this backup folder and were then refused; a refusal must not have
        // created it.
        EXPECT_FALSE(QDir(QStringLiteral("entrada/bk")).exists());
    });
}

TEST_F(DadosXmlNovo, TheModesShowTheirFieldsAndTheFoldersComeBackFromTheUsersSettings) {
    const QString origem = QDir(pasta.path()).filePath(QStringLiteral("ctes"));
    const QString backup = QStringLiteral("lidos");
    abre([&](Dialogo& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML"));
        EXPECT_EQ(d.RGPTIPO->ItemIndex(), 0);
        EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Chave de Acesso"));
        // The choice between file and folder means nothing for an NF-e, which comes from the
        // server by its key.
        EXPECT_FALSE(d.RGTipoImportacao->isEnabled());
        EXPECT_FALSE(d.b_arquivo->isVisible());
        EXPECT_FALSE(d.edtCaminhoBackup->isVisible());
        // At most 44 typed characters.
        digita(d, d.edt_ChaveAcesso, kChaveNFe + QStringLiteral("999"));
        // 47 characters were typed and the last three are dropped, leaving exactly the key.
        EXPECT_EQ(d.edt_ChaveAcesso->text(), kChaveNFe);
        d.RGPTIPO->Choose(1);
        EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Arquivo XML"));
        EXPECT_TRUE(d.b_arquivo->isVisible());
        EXPECT_TRUE(d.RGTipoImportacao->isEnabled());
        // Changing the document type empties the edit, so a key does not stay behind as a file
        // name.
        EXPECT_TRUE(d.edt_ChaveAcesso->text().isEmpty());
        // No settings yet: both folder edits empty.
        d.RGTipoImportacao->Choose(1);
        EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Caminho"));
        EXPECT_FALSE(d.b_arquivo->isVisible());
        EXPECT_TRUE(d.btnImportacaoPasta->isVisible());
        EXPECT_TRUE(d.edtCaminhoBackup->isVisible());
        EXPECT_TRUE(d.edt_ChaveAcesso->text().isEmpty());
        EXPECT_TRUE(d.edtCaminhoBackup->text().isEmpty());
        EXPECT_TRUE(layout::Ok(d));
        // The folder chooser for the source, and a backup folder typed; neither is cut.
        QDir().mkpath(origem);
        script.Expect("SelectFolder", QString(), origem);
        // The chooser's answer must be queued before this press. ASSERT is used because the rest
        // of the test depends on the folder it puts in the edit.
        ASSERT_TRUE(d.btnImportacaoPasta->Press());
        EXPECT_EQ(script.shown.back().caption, QStringLiteral("Selecione uma pasta"));
        EXPECT_EQ(d.edt_ChaveAcesso->text(), origem);
        // F3 in the backup edit opens its folder chooser; cancelled, the edit keeps what it had.
        d.SetActiveControl(d.edtCaminhoBackup);
        // The third argument is what the chooser gives back: a path chooses, and an invalid
        // QVariant stands for a cancelled dialog.
        script.Expect("SelectFolder", QString(), QVariant());
        d.PressKey(Qt::Key_F3);
        EXPECT_TRUE(d.edtCaminhoBackup->text().isEmpty());
        digita(d, d.edtCaminhoBackup, backup);
        d.SetActiveControl(d.edtChaveAcesso);
        // Another mode and back: the folders return from the settings.
        d.RGTipoImportacao->Choose(0);
        // In the file mode the folder must not be left as if it were the file's name.
        EXPECT_TRUE(d.edt_ChaveAcesso->text().isEmpty());
        d.RGTipoImportacao->Choose(1);
        EXPECT_EQ(d.edt_ChaveAcesso->text(), origem);
        EXPECT_EQ(d.edtCaminhoBackup->text(), backup);
        // NFe and CTe again: still the folder mode that the second group says.
        d.RGPTIPO->Choose(0);
        d.RGPTIPO->Choose(1);
        EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Caminho"));
        EXPECT_TRUE(d.edtCaminhoBackup->isVisible());
    });
    // Read after the dialog is closed, straight from the user's settings: this shows that the
    // dialog stored the folder, and did not merely keep it in memory between two modes.
    EXPECT_EQ(platform::os::readUserSetting(QString::fromLatin1(purchase::kChaveRegistroImportacaoXML), QStringLiteral("caminho")), origem);
}

TEST_F(DadosXmlNovo, AnNFeFromTheServerOpensTheScreenOfItsLayoutVersion) {
    // One document serves all three cases; only the version attribute differs, so a different
    // outcome can come from nothing else.
    const QByteArray nfe = fakes::DocumentoNFe(nfeDaEmpresa());
    const struct Caso {
        const char* nome;
        const char* versao;
        bool v2;
        QStringList mensagens;  // kind|text of each dialog after Importa
    } casos[] = {
        {"3.10", "3.10", true, {}},
        {"4.00", "4.00", false, {QStringLiteral("MessageDlg|Tela não disponível nesta versão.")}},
        {"1.10", "1.10", false,
         {QStringLiteral("MessageDlg|Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"),
          QStringLiteral("MessageBox|Operation aborted")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Sets what the fake serves for this case and then clears its request log, so that exactly
        // one request is expected below whatever the earlier cases sent.
        servidor->documentosNFe({{kChaveNFe.toStdString(), comVersao(nfe, c.versao).toStdString()}});
        servidor->limpa();
        abre([&](Dialogo& d) {
            digita(d, d.edt_ChaveAcesso, kChaveNFe);
            if (c.v2)
                esperaV2([&](TelaV2& t) {
                    EXPECT_EQ(t.nEspecie, QStringLiteral("NFE"));
                    EXPECT_EQ(t.CodigoEmpresa, 1);
                    // The supplier's code is not in the XML: the dialog's checks find it by the
                    // issuer's CNPJ and hand it to the screen.
                    EXPECT_EQ(t.codigo_fornecedor, 9471);
                    EXPECT_EQ(t.L_Documento->text(), QStringLiteral("4711"));
                });
            // The first bar splits kind from text; section with only a start index takes all that
            // follows, so a text may itself contain bars. Cases with a screen have no messages.
            for (const QString& m : c.mensagens) script.Expect(m.section(u'|', 0, 0), m.section(u'|', 1), int(mrOk));
            d.B_Importa->Press();
            EXPECT_EQ(d.ActiveControl(), d.edt_ChaveAcesso);
        });
        // The unsupported version gives two dialogs: the message about the allowed versions, then
        // the error box for the abort that ends the import. Only the box has a caption and icon to
        // check.
        if (std::string(c.versao) == "1.10") {
            const DialogRecord* caixa = ultimo(QStringLiteral("MessageBox"));
            ASSERT_TRUE(caixa);
            EXPECT_EQ(caixa->caption, QStringLiteral("Erro ao importar XML"));
            EXPECT_EQ(caixa->icon, QStringLiteral("error"));
        }
        // The server saw the login as its interface asks for it, and the key and login in the query.
        const auto pedidos = servidor->pedidos();
        // One request and no more: the login goes with the first attempt, without a round that is
        // refused first. ASSERT also guards the index just below.
        ASSERT_EQ(pedidos.size(), 1u);
        const auto& p = pedidos[0];
        EXPECT_TRUE(p.loginAceito);
        EXPECT_EQ(p.caminho, "/VoruzizEROVad/nfe/xml");
        EXPECT_EQ(p.cabecalho("encode"), "true");
        EXPECT_EQ(p.cabecalho("cnpj"), "12345678000195");
        EXPECT_EQ(p.cabecalho("grupo"), "DEMO XML");
        // Computed here from user and password, so the header is checked against the Basic scheme
        // itself and not against a copied constant.
        EXPECT_EQ(p.cabecalho("authorization"), "Basic " + QByteArray::fromStdString("compras:" + kSenha).toBase64().toStdString());
        // The space of the group is sent as %20 in the query, while the header above carries it
        // plain. The comparison covers the whole target, so a password slipping into the query
        // would fail it.
        EXPECT_EQ(p.alvo, "/VoruzizEROVad/nfe/xml?ChaveNota=" + kChaveNFe.toStdString() + "&encode=true&grupo=DEMO%20XML&cnpj=12345678000195");
    }
}

TEST_F(DadosXmlNovo, TheServersErrorAnswersAreShownAndNoScreenIsCreated) {
    // The first two lines of the not-found guidance. The first keeps its trailing space, since the
    // texts are compared as they are shown.
    const QStringList guia = {QStringLiteral("Nota Fiscal não encontrada! "), QStringLiteral("Por favor, verifique estes passos:")};
    const struct Caso {
        const char* nome;
        const char* delimitador;
        // The status matters apart from the body: "falhou" is reported with its HTTP 500, while
        // the answers with 200 are judged by their content alone.
        int status;
        std::string corpo;  // empty: the server's not-found answer for an unknown key
        QString erro;       // in the error box and the error form
        bool guia;
    } casos[] = {
        {"não encontrada", "|", 200, "", {}, true},
        {"exceção com delimitador", ";", 200, "EXCEPTION;Nfe;Falha na consulta", QStringLiteral("Falha na consulta"), false},
        {"exceção com o delimitador |", "|", 200, "EXCEPTION|EspdManNFeException|Certificado vencido", QStringLiteral("Certificado vencido"), false},
        {"não é XML", "|", 200, "<html><body>manutenção",
         QStringLiteral("O servidor de XML não devolveu o XML da nota. O XML não pôde ser lido: o documento não é um XML válido"), false},
        {"erro HTTP", "|", 500, "falhou", QStringLiteral("O Manager eDoc respondeu HTTP 500: falhou"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The server's exceptions come as fields split by the configured delimiter. With ";" the
        // answer "EXCEPTION;Nfe;Falha na consulta" gives three fields, and the third is what the
        // clerk reads; the next case does the same with "|".
        adminSql(std::string("UPDATE velmo_nfe.parametros SET edoc_delimitador = '") + c.delimitador + "' WHERE codigo_empresa = 1");
        // With no documents the fake gives its own not-found answer; the other cases replace the
        // handler of the path to send their exact status and body.
        if (c.corpo.empty()) servidor->documentosNFe({});
        else
            servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [&c](const fakes::FakeServidorEdoc::Pedido&) {
                return fakes::FakeServidorEdoc::Resposta{c.status, c.corpo};
            });
        QString erro;
        abre([&](Dialogo& d) {
            digita(d, d.edt_ChaveAcesso, kChaveNFe);
            // Not found is the one case with a dialog ahead of the error box: the guidance alone
            // first, then the same text in the box and the error form.
            if (c.guia) script.Expect("MessageDlg", guia.join(QStringLiteral("\r\n")), int(mrOk));
            script.Expect("MessageBox", c.guia ? guia[0] : c.erro, int(mrOk));
            esperaErro(erro);
            d.B_Importa->Press();
        });
        const DialogRecord* caixa = ultimo(QStringLiteral("MessageBox"));
        ASSERT_TRUE(caixa);
        EXPECT_EQ(caixa->caption, QStringLiteral("Erro ao importar XML"));
        // Only the beginning is fixed, since the box may add details after it.
        EXPECT_TRUE(caixa->text.startsWith(c.guia ? guia[0] : c.erro)) << caixa->text.toStdString();
        // The last step must be there too, which shows that the long guidance is not cut in the
        // box.
        if (c.guia) EXPECT_TRUE(caixa->text.endsWith(QStringLiteral("5) Tente novamente.")));
        EXPECT_TRUE(erro.contains(c.guia ? guia[0] : c.erro)) << erro.toStdString();
        // Looks through the recorded dialogs of the case for the password; the text of the error
        // form is held apart in erro and gets its own check below.
        for (const DialogRecord& r : script.shown) EXPECT_FALSE(r.text.contains(QString::fromStdString(kSenha))) << r.text.toStdString();
        EXPECT_FALSE(erro.contains(QString::fromStdString(kSenha)));
    }
}

TEST_F(DadosXmlNovo, AnNFeAlreadyEnteredOfAnotherRecipientOrOfAnUnknownSupplierIsRefused) {
    const struct Caso {
        // muda alters the note before it is served and sql adds a row to the database. An empty
        // sql adds none, and an empty titulo means that the caption is not compared.
        const char* nome;
        std::function<void(fakes::NFe310&)> muda;
        std::string sql;
        QString tipo, texto, titulo;
    } casos[] = {
        {"chave já lançada", [](fakes::NFe310&) {},
         "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
         "data_emissao, data_entrada, codigo_fornecedor, chave_acesso) VALUES (4550, 1, 4711, '1', 'F', 'NFE', '2026-12-20', "
         "'2026-12-21', 9471, '" + kChaveNFe.toStdString() + "')",
         QStringLiteral("MessageDlg"),
         QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: 4711\nData de Entrada: 21/12/2026"),
         QString()},
        {"outro destinatário", [](fakes::NFe310& n) { n.cnpjDestinatario = QStringLiteral("44555666000199"); }, "",
         QStringLiteral("MessageBox"), QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."), QStringLiteral("Erro")},
        {"fornecedor desconhecido", [](fakes::NFe310& n) { n.cnpjEmitente = QStringLiteral("99888777000166"); }, "",
         QStringLiteral("MessageBox"), QStringLiteral("Fornecedor não cadastrado"), QStringLiteral("Importação XML")},
    };
    // The recipient is compared in every environment, production's too.
    adminSql("UPDATE velmo_nfe.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Takes away the entry that the first case inserts. Left in place, its access key would
        // stop the later cases at the duplicate check before they reach their own refusal.
        adminSql("DELETE FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 4550");
        if (!c.sql.empty()) adminSql(c.sql);
        fakes::NFe310 n = nfeDaEmpresa();
        c.muda(n);
        servidor->documentosNFe({{kChaveNFe.toStdString(), fakes::DocumentoNFe(n).toStdString()}});
        abre([&](Dialogo& d) {
            digita(d, d.edt_ChaveAcesso, kChaveNFe);
            script.Expect(c.tipo, c.texto, int(mrOk));
            d.B_Importa->Press();
        });
        // The exact text covers the date format too: the stored 2026-12-21 must read 21/12/2026.
        EXPECT_EQ(script.shown.back().text, c.texto);
        if (!c.titulo.isEmpty()) EXPECT_EQ(script.shown.back().caption, c.titulo);
        // The refusal comes before the import screen is created, not merely before it is shown.
        EXPECT_FALSE(purchase::F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Assigned());
    }
}

TEST_F(DadosXmlNovo, ACTeFileOpensTheScreenOfItsVersionAfterTheTakerCheck) {
    const QByteArray cte = fakes::DocumentoCTe(cteDaEmpresa());
    // Differs from the accepted CT-e in the taker's CNPJ alone, so the refusal can only come from
    // that.
    fakes::CTe200 outroTomador = cteDaEmpresa();
    outroTomador.cnpjDestinatario = QStringLiteral("44555666000199");
    const struct Caso {
        const char* nome;
        QByteArray xml;
        const char* digitado;  // the name the clerk types
        bool v2;
        QString tipo, mensagem;
    } casos[] = {
        {"2.00 escolhido sem extensão", cte, "cte200", true, {}, {}},
        {"4.00", comVersao(cte, "4.00"), "cte400.xml", false, QStringLiteral("MessageDlg"), QStringLiteral("Tela não disponível nesta versão.")},
        {"3.00", comVersao(cte, "3.00"), "cte300.xml", false, QStringLiteral("MessageDlg"), QStringLiteral("Tela não disponível nesta versão.")},
        {"outro tomador", fakes::DocumentoCTe(outroTomador), "tomador.xml", false, QStringLiteral("MessageDlg"),
         QStringLiteral("Tomador diferente da empresa selecionada.")},
        {"não é XML", "<cteProc versao=\"2.00\"><CTe>", "quebrado.xml", false, QStringLiteral("MessageBox"),
         QStringLiteral("o documento não é um XML válido")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromLatin1(c.digitado);
        // The file on disk has the extension even when the name given lacks it: "cte200" is stored
        // as cte200.xml, which the dialog finds only if it adds the extension itself.
        grava(QFileInfo(nome).suffix().isEmpty() ? nome + QStringLiteral(".xml") : nome, c.xml);
        QString erro;
        abre([&](Dialogo& d) {
            modoCTe(d, 0);
            if (c.v2) {
                // F3 opens the file chooser; the name chosen gets its extension.
                d.SetActiveControl(d.edt_ChaveAcesso);
                script.Expect("OpenDialog", QStringLiteral("xml|*.xml"), QDir(pasta.path()).filePath(nome));
                d.PressKey(Qt::Key_F3);
                // The edit shows the completed name at once, before Importa is pressed.
                EXPECT_EQ(d.edt_ChaveAcesso->text(), QDir(pasta.path()).filePath(nome) + QStringLiteral(".xml"));
            } else digita(d, d.edt_ChaveAcesso, nome);
            if (c.v2)
                esperaV2([&](TelaV2& t) {
                    EXPECT_EQ(t.nEspecie, QStringLiteral("CTE"));
                    EXPECT_EQ(t.CodigoEmpresa, 1);
                    EXPECT_EQ(t.L_Documento->text(), QStringLiteral("321"));
                });
            else script.Expect(c.tipo, c.mensagem, int(mrOk));
            // An unreadable document raises an error, so the error form follows its box; the
            // refusals by message end without one.
            if (c.tipo == QLatin1String("MessageBox")) esperaErro(erro);
            d.B_Importa->Press();
        });
        if (c.tipo == QLatin1String("MessageBox")) EXPECT_EQ(ultimo(c.tipo)->caption, QStringLiteral("Erro ao Recuperar XML do Cte! "));
    }
}

// The oldest layouts open the first-generation screen: an NF-e 2.00 from the server with the
// dialog's company and the supplier its checks found, a CT-e 1.04 file after the taker check.
TEST_F(DadosXmlNovo, TheOldestLayoutsOpenTheFirstGenerationScreen) {
    fakes::NFe200 nfe;
    nfe.chave = kChaveNFe;
    // The note takes the key that the clerk types, although its own number is another: the screen
    // must show 2011, read from the XML, and not the 4711 inside the key.
    servidor->documentosNFe({{kChaveNFe.toStdString(), fakes::DocumentoNFe200(nfe).toStdString()}});
    auto esperaV1 = [this](const std::function<void(purchase::TF_Nota_Entrada_DE_PARA_Produtos&)>& olha) {
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos", [olha](Form& f) {
            auto& t = static_cast<purchase::TF_Nota_Entrada_DE_PARA_Produtos&>(f);
            olha(t);
            t.B_Sair->Press();
        });
    };
    abre([&](Dialogo& d) {
        digita(d, d.edt_ChaveAcesso, kChaveNFe);
        esperaV1([](purchase::TF_Nota_Entrada_DE_PARA_Produtos& t) {
            EXPECT_EQ(t.CodigoEmpresa, 1);
            EXPECT_EQ(t.codigo_fornecedor, 9471);
            EXPECT_EQ(t.L_Documento->text(), QStringLiteral("2011"));
            EXPECT_EQ(t.edt_DataEmi->Date(), QDate(2012, 3, 10));
        });
        d.B_Importa->Press();
    });
    // In a CT-e the code 1 names the shipper as the taker, so the company's CNPJ belongs in
    // cnpjExpedidor. The screen must follow the code to that party and report "Expedidor".
    fakes::CTe104 cte;
    cte.toma = QStringLiteral("1");
    cte.cnpjExpedidor = kCnpjEmpresa;
    grava(QStringLiteral("cte104.xml"), fakes::DocumentoCTe104(cte));
    abre([&](Dialogo& d) {
        modoCTe(d, 0);
        digita(d, d.edt_ChaveAcesso, QStringLiteral("cte104.xml"));
        esperaV1([](purchase::TF_Nota_Entrada_DE_PARA_Produtos& t) {
            EXPECT_EQ(t.CNPJTipoCTe, QStringLiteral("Expedidor"));
            EXPECT_EQ(t.CNPJEmitenteCTe, kCnpjEmpresa);
            EXPECT_EQ(t.L_Documento->text(), QStringLiteral("104"));
        });
        d.B_Importa->Press();
    });
    // The checks above sit inside the handlers and would pass unseen if no screen had opened. This
    // fails if an expected screen was not shown.
    EXPECT_TRUE(script.Done());
}

// A note saved on the first-generation screen empties the dialog's key for the next document;
// the dialog moves no file for it.
TEST_F(DadosXmlNovo, AFirstGenerationSaveClearsTheDialogsKey) {
    adminSql("UPDATE velmo_mat.fornecedor SET cgc = '11222333000181' WHERE codigo_fornecedor = 9471");
    fakes::NFe200 nfe;
    nfe.chave = kChaveNFe;
    servidor->documentosNFe({{kChaveNFe.toStdString(), fakes::DocumentoNFe200(nfe).toStdString()}});
    // A starting text that cannot be a result: if the save is not reached, the comparison below
    // fails instead of taking an empty string for a cleared key.
    QString chaveAposGravar = QStringLiteral("(não gravou)");
    abre([&](Dialogo& d) {
        digita(d, d.edt_ChaveAcesso, kChaveNFe);
        // Written out instead of using a helper that presses B_Sair, because a successful save
        // closes the screen by itself.
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos", [&](Form& f) {
            auto& t = static_cast<purchase::TF_Nota_Entrada_DE_PARA_Produtos&>(f);
            t.edt_Data->TypeText(QStringLiteral("12/03/2012"));
            // Focus enters the category and leaves it again, so that the edit's exit has run
            // before the save reads it.
            t.SetActiveControl(t.edt_CategoriaEntrada);
            t.edt_CategoriaEntrada->TypeText(QStringLiteral("4210"));
            t.SetActiveControl(t.edt_Data);
            // The key is still there while the clerk is told.
            script.Expect("MessageBox", QStringLiteral("Dados Importados com sucesso."), IDOK,
                          [&] { EXPECT_EQ(d.edt_ChaveAcesso->text(), kChaveNFe); });
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
            // Read while the dialog is still open behind the screen, since the clerk would type
            // the next key there.
            chaveAposGravar = d.edt_ChaveAcesso->text();
        });
        d.B_Importa->Press();
    });
    EXPECT_TRUE(script.Done());
    // QString compares a null and an empty string as equal, so either counts as cleared.
    EXPECT_EQ(chaveAposGravar, QString());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + kChaveNFe.toStdString() + "'"), "1");
}

TEST_F(DadosXmlNovo, AFolderImportTakesTheLastMatchingFileAndItsSaveMovesItWithoutOverwriting) {
    const QString origem = QDir(pasta.path()).filePath(QStringLiteral("ctes"));
    const QString backup = QDir(pasta.path()).filePath(QStringLiteral("lidos/2026"));
    // Two files whose names hold the key; the first holds a CT-e of another key.
    fakes::CTe200 primeiro = cteDaEmpresa(), segundo = cteDaEmpresa();
    // The search goes by file name, so this file matches the typed key although its content has
    // number 111 and another key. The two numbers tell below which file was taken.
    primeiro.numero = QStringLiteral("111");
    primeiro.id = QStringLiteral("CTe41150311222333000181570010000001111000001113");
    segundo.numero = QStringLiteral("222");
    grava(QStringLiteral("ctes/a-") + kChaveCTe + QStringLiteral(".xml"), fakes::DocumentoCTe(primeiro));
    grava(QStringLiteral("ctes/b-") + kChaveCTe + QStringLiteral("-procCTe.xml"), fakes::DocumentoCTe(segundo));
    // This name sorts after the other two but holds another key. If the filter failed, it would be
    // the last file and the screen would show 111 instead of 222.
    grava(QStringLiteral("ctes/outra-41150311222333000181570010000009991000009998.xml"), fakes::DocumentoCTe(primeiro));
    // A backup of the same name already there stays as it is.
    grava(QStringLiteral("lidos/2026/b-") + kChaveCTe + QStringLiteral("-procCTe.xml"), "anterior");
    // Absolute paths can be longer than the 44 characters the edit takes from typing, so the
    // folders come in through the settings, which SetUp has moved into the temporary folder.
    platform::os::writeUserSetting(QString::fromLatin1(purchase::kChaveRegistroImportacaoXML), QStringLiteral("caminho"), origem);
    platform::os::writeUserSetting(QString::fromLatin1(purchase::kChaveRegistroImportacaoXML), QStringLiteral("caminhoBackup"), backup);
    // The clerk maps the freight and saves (entry date, category 4210, the component's PARA codes).
    const auto salva = [this](TelaV2& t, const QString& numero) {
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(QStringLiteral("4210"));
        t.SetActiveControl(t.edt_Data);
        auto& g = *t.cxGrid1DBBandedTableView1;
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("ProdutoPara"), QStringLiteral("4210")));
        // The first pair is written with its type because braces alone give the loop nothing to
        // deduce; the other entries are then converted to it.
        for (const auto& [coluna, codigo] : {std::pair{"CfopPara", "1353"}, {"IcmsPara", "000"}, {"IpiPara", "03"}, {"CofinsPara", "70"},
                                             {"AliquotaIcms", "12"}, {"FatorConversao", "1"}})
            ASSERT_TRUE(g.EditCell(0, QString::fromLatin1(coluna), QString::fromLatin1(codigo))) << coluna;
        script.Expect("MessageBox", QStringLiteral("Documento ") + numero + QStringLiteral(" - Dados Importados com sucesso."), IDOK);
        // A successful save goes on to the note's detail screen; it is closed at once so that the
        // press can return.
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& f) { f.Close(); });
        t.B_Grava->Press();
    };
    abre([&](Dialogo& d) {
        modoCTe(d, 1);
        EXPECT_EQ(d.edt_ChaveAcesso->text(), origem);
        EXPECT_EQ(d.edtCaminhoBackup->text(), backup);
        digita(d, d.edtChaveAcesso, kChaveCTe);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](Form& f) {
            auto& t = static_cast<TelaV2&>(f);
            // Of the a- and b- files that hold the key, the later name wins, and that one contains
            // document 222.
            EXPECT_EQ(t.L_Documento->text(), QStringLiteral("222"));
            salva(t, QStringLiteral("222"));
            // Covers a save that failed halfway: an ASSERT inside salva leaves only salva, and the
            // screen would otherwise stay open and block the test.
            if (t.isVisible()) t.B_Sair->Press();
        });
        d.B_Importa->Press();
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + kChaveCTe.toStdString() + "'"), "1");
    const QString nome = QStringLiteral("b-") + kChaveCTe + QStringLiteral("-procCTe");
    EXPECT_FALSE(QFile::exists(origem + u'/' + nome + QStringLiteral(".xml")));
    // The name was already taken in the backup folder, so the moved file gets "_1" before its
    // extension.
    QFile movido(backup + u'/' + nome + QStringLiteral("_1.xml"));
    ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
    // The bytes are compared, so the move must not rewrite the XML.
    EXPECT_EQ(movido.readAll(), fakes::DocumentoCTe(segundo));
    QFile anterior(backup + u'/' + nome + QStringLiteral(".xml"));
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    // The file that was there before keeps its content, which rules out an overwrite with a copy
    // made on the side.
    EXPECT_EQ(anterior.readAll(), QByteArray("anterior"));
    // The other match stays: only the file that was imported is moved. The next import depends on
    // it.
    EXPECT_TRUE(QFile::exists(origem + QStringLiteral("/a-") + kChaveCTe + QStringLiteral(".xml")));

    // The backup cannot be written (its folder turned into a file while the screen was open):
    // the note is saved, the clerk is told, and the file stays where it was.
    abre([&](Dialogo& d) {
        modoCTe(d, 1);
        digita(d, d.edtChaveAcesso, kChaveCTe);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](Form& f) {
            auto& t = static_cast<TelaV2&>(f);
            // The b- file is gone from the source, so the same key now finds the a- file and its
            // document 111.
            EXPECT_EQ(t.L_Documento->text(), QStringLiteral("111"));
            // Done while the import screen is open, after the dialog has accepted the backup
            // folder, so that only the move at the end can fail.
            ASSERT_TRUE(QDir(backup).removeRecursively());
            // A plain file now stands at the folder's own path, so the folder can be neither used
            // nor created again.
            grava(QStringLiteral("lidos/2026"), "não é pasta");
            script.Expect("MessageDlg", QStringLiteral("O arquivo a-") + kChaveCTe + QStringLiteral(".xml não foi movido para a pasta de backup"),
                          int(mrOk));
            salva(t, QStringLiteral("111"));
            if (t.isVisible()) t.B_Sair->Press();
        });
        d.B_Importa->Press();
    });
    // The note is stored under the key inside the XML, not under the one typed to find the file,
    // and the failed move has not undone the save.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '41150311222333000181570010000001111000001113'"), "1");
    EXPECT_TRUE(QFile::exists(origem + QStringLiteral("/a-") + kChaveCTe + QStringLiteral(".xml")));

    // No file of the key: the message, nothing opened.
    abre([&](Dialogo& d) {
        modoCTe(d, 1);
        digita(d, d.edtChaveAcesso, QStringLiteral("41150311222333000181570010000005551000005554"));
        script.Expect("MessageDlg", QStringLiteral("Arquivo xml não encontrado!"), int(mrOk));
        d.B_Importa->Press();
    });
}

// Uses two copies of one signed note, one of them altered after signing, and shows that the mode
// reads local files only when its environment variable allows it.
TEST_F(DadosXmlNovo, TheDeveloperModeReadsOnlyASignedAuthorisedLocalFile) {
    const auto& cert = fakes::certificadoEmpresaTeste();
    const auto certificado = platform::fiscal::Certificado::Abre(QString::fromStdString(cert.pkcs12), QString::fromStdString(cert.senha));
    const QByteArray assinado = platform::fiscal::AssinaNFe(fakes::DocumentoNFe(nfeDaEmpresa()), certificado);
    // QByteArray shares its data until one copy is written to, so the change below leaves assinado
    // intact.
    QByteArray mexido = assinado;
    // Changing the total after signing breaks the digest that the signature covers, while the XML
    // stays well formed. The refusal must therefore come from checking the signature and not from
    // parsing.
    mexido.replace("<vNF>50.00</vNF>", "<vNF>5000.00</vNF>");
    grava(QStringLiteral("assinado.xml"), assinado);
    grava(QStringLiteral("mexido.xml"), mexido);
    // The server has nothing to offer, so the import that succeeds below can only have read the
    // local file.
    servidor->documentosNFe({});
    {
        // Named without a value, the setting is off for this block. The block ends before ligado
        // switches it on, so the two do not overlap.
        fixtures::Ajuste desligado("VELMO_MODO_DESENVOLVEDOR");
        abre([&](Dialogo& d) {
            // The shortcut alone must do nothing: neither the caption nor the flag changes without
            // the environment variable.
            d.PressKey(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
            EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML"));
            EXPECT_FALSE(d.vAtivaModoDesenvolvedor);
        });
    }
    fixtures::Ajuste ligado("VELMO_MODO_DESENVOLVEDOR", "1");
    abre([&](Dialogo& d) {
        d.PressKey(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML - Modo Desenvolvedor Ativado"));
        QString erro;
        digita(d, d.edt_ChaveAcesso, QStringLiteral("mexido"));
        script.Expect("MessageBox", QStringLiteral("O arquivo não pode ser importado: a assinatura do documento não confere."), int(mrOk));
        esperaErro(erro);
        d.B_Importa->Press();
        // The same dialog goes on after the refusal, now with the untouched copy, which passes the
        // signature check and reaches the supplier's.
        digita(d, d.edt_ChaveAcesso, QStringLiteral("assinado.xml"));
        esperaV2([&](TelaV2& t) { EXPECT_EQ(t.codigo_fornecedor, 9471); });
        d.B_Importa->Press();
        // The same keys switch the mode off again.
        d.PressKey(Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML"));
    });
    // Nothing went to the server in that mode.
    EXPECT_TRUE(servidor->pedidos().empty());
}

TEST_F(DadosXmlNovo, AHostWithHttpsIsReachedOverVerifiedTls) {
    // The fake speaks plain HTTP: a client that keeps to TLS fails the handshake and sends nothing.
    adminSql("UPDATE velmo_nfe.parametros SET xml_host = 'https://127.0.0.1' WHERE codigo_empresa = 1");
    // The document is there to be served, so a client that fell back to plain HTTP would get it
    // and open an import screen that the script does not expect.
    servidor->documentosNFe({{kChaveNFe.toStdString(), fakes::DocumentoNFe(nfeDaEmpresa()).toStdString()}});
    QString erro;
    abre([&](Dialogo& d) {
        EXPECT_TRUE(d.ServerURL.startsWith(QStringLiteral("https://127.0.0.1:")));
        digita(d, d.edt_ChaveAcesso, kChaveNFe);
        script.Expect("MessageBox", QStringLiteral("Falha na comunicação com o Manager eDoc"), int(mrOk));
        esperaErro(erro);
        d.B_Importa->Press();
    });
    // Allows for a log that is not empty, since the bytes of a handshake may be recorded as a
    // request. What matters is that none carried a valid login.
    for (const auto& p : servidor->pedidos()) EXPECT_FALSE(p.loginAceito);
    EXPECT_FALSE(erro.contains(QString::fromStdString(kSenha)));
}

TEST_F(DadosXmlNovo, TheOpeningNeedsEveryServerParameterAndRefusesALineBreakInAHeader) {
    // valor is put into the statement as an SQL expression, without added quotes. This lets NULL
    // be a real null, and lets the E'' literal turn its escapes into an actual carriage return and
    // line feed.
    const struct Caso {
        const char* coluna;
        const char* valor;
        QString erro;
    } casos[] = {
        {"xml_host", "NULL", QStringLiteral("Atenção! Host não configurado!")},
        {"xml_porta", "NULL", QStringLiteral("Atenção! Porta não configurada!")},
        {"xml_grupo", "NULL", QStringLiteral("Atenção! Grupo não configurado!")},
        {"xml_usuario", "NULL", QStringLiteral("Atenção! Usuario não configurado!")},
        {"xml_senha", "NULL", QStringLiteral("Atenção! Senha não configurada!")},
        {"edoc_delimitador", "NULL", QStringLiteral("Atenção! Delimitador não configurado!")},
        {"xml_grupo", "E'DEMO\\r\\nX-Injetado: 1'", QStringLiteral("Atenção! Grupo do servidor de XML contém caractere não permitido (quebra de linha)!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        adminSql(std::string("BEGIN; UPDATE velmo_nfe.parametros SET ") + c.coluna + " = " + c.valor + " WHERE codigo_empresa = 1; COMMIT");
        QString erro;
        // The error form is expected in place of the dialog: a bad parameter stops the opening
        // itself, before the clerk can type a key.
        esperaErro(erro);
        importaXml();
        EXPECT_TRUE(erro.contains(c.erro)) << erro.toStdString();
        // Restores the row so that the next case has only its own column wrong; with two broken,
        // the message could be about the other one.
        configuraServidor();
    }
    EXPECT_TRUE(servidor->pedidos().empty());
}

// The function is static and needs neither database nor screen, so this is a plain TEST. The order
// of its rules shows in the last case: in "Ã‡Ãƒ" each Ã first becomes A, then "A‡" becomes C,
// while "Aƒ" matches no rule and stays, giving "CAƒ".
TEST(DadosXmlNovoDobras, EachCharacterAndMisdecodedSequenceFolds) {
    const struct {
        const char *de, *para;
    } casos[] = {
        {"ÁÀÂÄÃ áàâäã", "AAAAA aaaaa"}, {"ÉÈÊË éèêë", "EEEE eeee"}, {"ÍÌÎÏ íìîï", "IIII iiii"},
        {"ÓÒÔÖÕ óòôöõ", "OOOOO ooooo"}, {"ÚÙÛÜ úùûü", "UUUU uuuu"}, {"Çç ýÝ", "Cc yY"},
        {"100% R$ P&D #1 a@b", "100e Rs PeD e1 aab"}, {"n° 1º 2ª ^~´`", "n 1 2 "}, {"ÅÆ Ð Ø Þ ß ð ø þ ÿ", "AA D O P B O O P y"},
        {"A‡A£O", "CaO"}, {"i»¿texto", "texto"}, {"A§ A© *x* ‡ § £ ©", "C e x    "}, {"¿?", "?"},
        // The sequences that the first rules have already changed no longer match.
        {"Ã‡Ãƒ", "CAƒ"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Dialogo::retiraCaracteres(QString::fromUtf8(c.de)).toStdString(), std::string(c.para)) << c.de;
}

}  // namespace
