// The list of NF-e in EPEC contingency, opened from the in-process panel of company 3 and run
// through the panel's resolve against the fake authority, on a clone of the demo with the notes
// of envio_notas.sql (984101-984151 in load 984002).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;
using edoc::TF_eDocContingenciaEPEC;

namespace {

constexpr long long kRomaneioEPEC = 984002;
const QString kSelecioneEPEC = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
const QString kSoProcessamentoEPEC = QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!");

// The marks of the grid's rows, in view order ("1101").
QString marcasEPEC(TF_eDocContingenciaEPEC& t) {
    QString s;
    for (int r = 0; r < t.cxGridNotas->ViewRowCount(); ++r) s += t.cxGridNotas->ViewText(r, QStringLiteral("SEL"));
    return s;
}

}  // namespace

class ContingenciaEPEC : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        // The demo's waiting EPEC notes are not this test's.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE forma_emissao = 4");
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        edoc::RegistraEnvioNFeNativo();
        edoc::RegistraContingenciaEPEC();
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s, mensageiro = 'N' WHERE codigo_empresa = 3",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}});
        rtl::SetNowFixed(QDateTime::currentDateTime());
        // The kit's nfeConfig.ini beside the executable: no repeated receipt queries.
        ASSERT_TRUE(exe.isValid());
        platform::os::setExecutableFolder(exe.path());
        QFile ini(QDir(exe.path()).absoluteFilePath(QStringLiteral("nfeConfig.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[NFe]\r\nIntervaloConsulta=5000\r\nNumeroTentativas=0\r\n");
        ini.close();
        QDir(platform::fiscal::TspdNFe().GetDiretorioXmlDestinatario()).removeRecursively();
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        ScreenRegistry::Unregister(QStringLiteral("TF_eDocContingenciaEPEC"));
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        rtl::ResetNow();
        platform::os::setExecutableFolder({});
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // The panel on load 984002; `tela` drives it while it is shown.
    void naTela(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioEPEC});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        referencia = edoc::CreateEDocInterface(3);
        F_eDoc_Nativo->gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
    // Notes 984101-984103 sent in normal mode and left in processing by the authority, then
    // taken as issued in EPEC.
    void notasEPEC(TF_eDoc_Nativo& p) {
        for (long long n : {984101, 984102, 984103}) autoridade.roteiro(chave(n), {.emProcessamento = 3, .cStat = 100, .xMotivo = {}});
        p.b_DesmarcarTodos->Press();
        for (int l : {0, 1, 2}) p.DBTVRomaneio->SetChecked(l, QStringLiteral("SEL"), true);
        p.btnEnvia->Press();
        db().exec("UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 4 WHERE id_nota_fiscal BETWEEN 984101 AND 984103");
        autoridade.limpaRequisicoes();
        // The panel's next count of waiting EPEC notes shows its alert, with the list's button.
        p.TimerStandByTimer(p.TimerStandBy);
        ASSERT_TRUE(p.btnContingencia->isVisibleTo(&p));
    }
    // The list opened from the panel's contingency button; `lista` drives it.
    void naLista(TF_eDoc_Nativo& p, const std::function<void(TF_eDocContingenciaEPEC&)>& lista) {
        bool vista = false;
        script.ExpectModal("F_eDocContingenciaEPEC", [&](Form& f) {
            vista = true;
            lista(static_cast<TF_eDocContingenciaEPEC&>(f));
            f.Close();
        });
        p.btnContingencia->Press();
        EXPECT_TRUE(vista);
    }
    std::string chave(long long nota) {
        return db().scalar("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", nota}}).toString().toStdString();
    }
    QString situacoes() {
        return db().scalar("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM velmo_nfe.nota_fiscal "
                           "WHERE id_nota_fiscal BETWEEN 984101 AND 984103")
            .toString();
    }
    int consultas() {
        int n = 0;
        for (const auto& r : autoridade.requisicoes()) n += r.servico == "NFeConsultaProtocolo4";
        return n;
    }
    bool modoReplicacao() { return db().scalar("SELECT CASE WHEN velmo.pkg_rpl__replication_mode() THEN 1 ELSE 0 END").toInt() == 1; }

    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(ContingenciaEPEC, MarkedNotesAreRegeneratedAndResolvedAndStayListedOnceAuthorised) {
    naTela([&](TF_eDoc_Nativo& p) {
        notasEPEC(p);
        ASSERT_EQ(situacoes(), "PPP");
        naLista(p, [&](TF_eDocContingenciaEPEC& t) {
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
            ASSERT_EQ(t.cxGridNotas->ViewRowCount(), 3);
            EXPECT_EQ(t.cxGridNotas->ViewText(0, QStringLiteral("MODELO")), QStringLiteral("55"));
            EXPECT_EQ(t.cxGridNotas->ViewText(2, QStringLiteral("ID_NOTA_FISCAL")), QStringLiteral("984103"));
            EXPECT_EQ(t.cxGridNotas->ViewText(0, QStringLiteral("NOME_DEST")), QStringLiteral("ACOUGUE DO ENVIO LTDA"));
            EXPECT_EQ(t.lblEnviados->text(), QStringLiteral("0 / 3"));
            EXPECT_EQ(t.lblAutorizados->text(), QStringLiteral("0"));
            EXPECT_EQ(t.lblErros->text(), QStringLiteral("3"));
            EXPECT_FALSE(t.btnExportaRomaneioExcel->isVisibleTo(&t));
            // Inverting twice gives the marks back.
            EXPECT_EQ(marcasEPEC(t), QStringLiteral("111"));
            t.cxGridNotas->SetChecked(1, QStringLiteral("SEL"), false);
            t.b_InverterSelecao->Press();
            EXPECT_EQ(marcasEPEC(t), QStringLiteral("010"));
            t.b_InverterSelecao->Press();
            EXPECT_EQ(marcasEPEC(t), QStringLiteral("101"));

            // Nothing marked: the resolve's warning, nothing asked of the authority.
            t.b_DesmarcarTodos->Press();
            EXPECT_EQ(marcasEPEC(t), QStringLiteral("000"));
            script.Expect("MessageDlg", kSelecioneEPEC, int(mrOk));
            t.B_Transmitir->Press();
            EXPECT_TRUE(autoridade.requisicoes().empty());
            EXPECT_TRUE(t.B_Transmitir->isEnabled());

            // Generated again, then queried and authorised. While the panel works the list's
            // actions and marks are off, and a second press starts nothing.
            t.b_SelecionarTodos->Press();
            QString durante;
            auto& capturar = edoc::GanchosEnvio().CapturarCartao;
            const auto antes = capturar;
            capturar = [&](TF_eDoc_Nativo&, platform::db::Query& selecao) {
                durante = QStringLiteral("%1/%2/%3/%4/%5")
                              .arg(t.vEnviandoSefaz)
                              .arg(t.B_Transmitir->isEnabled() || t.b_Resolver->isEnabled() || t.B_Grava->isEnabled())
                              .arg(t.cxGridNotas->ReadOnly)
                              .arg(&selecao == t.Q_Nota)
                              .arg(selecao.RecordCount());
                t.B_Grava->Click();
            };
            t.b_Resolver->Press();
            capturar = antes;
            EXPECT_EQ(durante, QStringLiteral("1/0/1/1/3"));
            EXPECT_EQ(consultas(), 3);
            EXPECT_EQ(situacoes(), "AAA");
            EXPECT_FALSE(modoReplicacao());
            // The panel went over the marked rows more than once; the counter stops at the total.
            EXPECT_EQ(t.lblEnviados->text(), QStringLiteral("3 / 3"));
            EXPECT_EQ(t.qtdEnvio, 3);
            EXPECT_FALSE(t.vEnviandoSefaz);
            EXPECT_TRUE(t.b_Resolver->isEnabled());
            EXPECT_FALSE(t.cxGridNotas->ReadOnly);
            const QStringList linhas = t.RichProgresso->Lines();
            ASSERT_FALSE(linhas.isEmpty());
            EXPECT_EQ(linhas.back(), QStringLiteral("Processo Concluído"));
            EXPECT_TRUE(t.RichProgresso->toPlainText().contains(p.RichProgresso->toPlainText()));
            EXPECT_TRUE(t.RichProgresso->toPlainText().contains(QStringLiteral("Autorizado o uso da NF-e"))) << t.RichProgresso->toPlainText().toStdString();
            // Listed as they were until "&Localiza"; then they stay, counted as authorised.
            EXPECT_EQ(t.lblAutorizados->text(), QStringLiteral("0"));
            t.b_localiza->Press();
            ASSERT_EQ(t.cxGridNotas->ViewRowCount(), 3);
            EXPECT_EQ(marcasEPEC(t), QStringLiteral("000"));
            EXPECT_EQ(t.lblAutorizados->text(), QStringLiteral("3"));
            EXPECT_EQ(t.lblErros->text(), QStringLiteral("0"));
            EXPECT_EQ(t.lblEnviados->text(), QStringLiteral("3 / 3"));

            // A marked note no longer in processing: the resolve's warning, nothing asked.
            autoridade.limpaRequisicoes();
            t.cxGridNotas->SetChecked(0, QStringLiteral("SEL"), true);
            script.Expect("MessageDlg", kSoProcessamentoEPEC, int(mrOk));
            t.B_Transmitir->Press();
            EXPECT_TRUE(autoridade.requisicoes().empty());
        });
        // A list opened again starts without the notes handled before.
        naLista(p, [](TF_eDocContingenciaEPEC& t) { EXPECT_EQ(t.cxGridNotas->ViewRowCount(), 0); });
    });
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 984101 AND 984103 "
                          "AND data_geracao IS NOT NULL")
                  .toInt(),
              3);
}

TEST_F(ContingenciaEPEC, AFailedRegenerationEndsTheRunSendsNothingAndGivesTheControlsBack) {
    naTela([&](TF_eDoc_Nativo& p) {
        notasEPEC(p);
        // The second note lost its outgoing note.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET sequencial_nota = 999999991 WHERE id_nota_fiscal = 984102");
        naLista(p, [&](TF_eDocContingenciaEPEC& t) {
            t.b_Resolver->Press();
            ASSERT_EQ(erros.size(), 1);
            EXPECT_TRUE(autoridade.requisicoes().empty());
            EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Problemas ao gerar novamente a NFe 984102!\r"))) << erros[0].toStdString();
            EXPECT_TRUE(erros[0].contains(QStringLiteral("Nota Fiscal 999999991 não localizada."))) << erros[0].toStdString();
            erros.clear();
            EXPECT_EQ(consultas(), 0);
            EXPECT_FALSE(modoReplicacao());
            EXPECT_FALSE(t.vEnviandoSefaz);
            EXPECT_TRUE(t.B_Transmitir->isEnabled());
            EXPECT_FALSE(t.cxGridNotas->ReadOnly);
            // Sent as they are, the notes go.
            t.B_Grava->Press();
            EXPECT_EQ(consultas(), 3);
        });
    });
    EXPECT_EQ(situacoes(), "AAA");
}

// A company of the document server is resolved on that panel: with only this one open, the list
// asks for it and sends nothing.
TEST_F(ContingenciaEPEC, ACompanyOfTheDocumentServerNeedsItsPanel) {
    naTela([&](TF_eDoc_Nativo& p) {
        notasEPEC(p);
        db().exec("UPDATE velmo_nfe.parametros SET mensageiro = 'M' WHERE codigo_empresa = 3");
        naLista(p, [&](TF_eDocContingenciaEPEC& t) {
            script.Expect("MessageDlg", QStringLiteral("O Gerenciador e-Doc deve estar aberto para transmitir os documentos."), int(mrOk));
            t.B_Transmitir->Press();
            EXPECT_TRUE(t.B_Transmitir->isEnabled());
        });
    });
    EXPECT_EQ(consultas(), 0);
    EXPECT_EQ(situacoes(), "PPP");
}

// The regeneration by the note's origin, at the database: each origin reaches the items of its
// source document; a missing source document raises; the mode is off afterwards.
TEST_F(ContingenciaEPEC, TheRegenerationFollowsTheNotesOrigin) {
    adminSql("BEGIN;"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal) VALUES (984901, 984121);"
             "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada) VALUES (984901, 984901);"
             "UPDATE velmo_nfe.nota_fiscal SET origem = 'ES', sequencial_nota = 984901 WHERE id_nota_fiscal = 984121;"
             "UPDATE velmo_nfe.nota_fiscal SET origem = 'F' WHERE id_nota_fiscal = 984122;"
             "UPDATE velmo_nfe.nota_fiscal SET sequencial_nota = NULL WHERE id_nota_fiscal = 984123;"
             "COMMIT;");
    const struct {
        long long nota;
        const char* erro;
    } casos[] = {
        {984121, nullptr},
        {984122, nullptr},
        {984124, nullptr},  // origin "A": a sale without service items
        {984123, "A NFe 984123 não tem nota de origem para ser gerada novamente."},
        {999999, "NFe 999999 não localizada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        std::string erro;
        try {
            db().exec("CALL velmo_nfe.pkg_nota_fiscal__regerar_nfe(CAST(:n AS numeric))", {{"n", c.nota}});
        } catch (const std::exception& e) {
            erro = ExceptionMessage(e).toStdString();
        }
        if (c.erro) {
            EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
        } else {
            EXPECT_EQ(erro, "");
            EXPECT_FALSE(db().scalar("SELECT data_geracao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", c.nota}}).isNull());
        }
        EXPECT_FALSE(modoReplicacao());
    }
    // An item gone from its source table is refused by the item's routine.
    std::string erro;
    try {
        db().exec("CALL velmo_nfe.pkg_item_nota__gerar_item_nfe(984999, 'ES', 1)");
    } catch (const std::exception& e) {
        erro = ExceptionMessage(e).toStdString();
    }
    EXPECT_NE(erro.find("Item 984999 da nota de origem ES não localizado."), std::string::npos) << erro;
}
