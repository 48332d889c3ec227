// The weight divergence release: the verification screen's values, the credential check with
// a real login role, the release on every load of the weighing and the e-mail to the releasing
// user's superiors through a local SMTP peer; and the order list shown before billing.
#include <QByteArray>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <string>

#include "billing/U_Faturamento_Consulta_Pedidos.h"
#include "billing/U_VerificaPeso.h"
#include "fixtures/FakeSmtp.h"
#include "frame/U_VELMO_Texto.h"
#include "fixtures/TesteBanco.h"
#include "frame/QtPrint.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using namespace billing;

namespace {

// Used both to create the roles and to type into the credential dialog, so the two must stay the
// same.
const char kSenhaUsuario[] = "libera123";

// Login roles of this binary: one that may release, one that may not.
std::string papel(const char* qual) { return std::string("vp_") + qual + "_" + std::to_string(getpid()); }
// The roles are created in lower case, but the employee's username and the stored release hold
// upper case: vp_libera_4711 is looked for as VP_LIBERA_4711. The process number keeps runs going
// on at the same time apart.
QString maiusculo(const std::string& s) { return QString::fromStdString(s).toUpper(); }

std::string sqlTexto(const QString& s) { return "'" + s.toStdString() + "'"; }

// Reads a subject that fits on one header line, as plain text or as a single base64 encoded word.
// For "Subject: =?UTF-8?B?T2k=?=" it skips 9 characters for the header name, then the 10 of the
// prefix, drops the closing "?=" and decodes "T2k=" to "Oi". Without a subject it returns an empty
// string.
QString decodificaAssunto(const std::string& data) {
    auto at = data.find("Subject: ");
    if (at == std::string::npos) return {};
    std::string linha = data.substr(at + 9, data.find("\r\n", at) - at - 9);
    const std::string ini = "=?UTF-8?B?";
    if (linha.rfind(ini, 0) != 0) return QString::fromStdString(linha);
    std::string b64 = linha.substr(ini.size(), linha.size() - ini.size() - 2);
    return QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(b64)));
}

}  // namespace

// Runs the screens against committed rows, a local SMTP peer and scripted dialogs. All keys lie
// between 9301 and 9399, the range that limpa deletes; a new row outside it would stay in the
// database.
class VerificaPeso : public testdb::TesteBanco {
protected:
    // The release commits and mails: the rows are committed and removed around each test.
    VerificaPeso() : TesteBanco(false) {}
    // Roles belong to the whole cluster, not to a transaction, so they are made once per suite and
    // dropped first in case one with the same name was left behind. They differ in nothing but
    // name: the right to release comes from the employee rows in dados.
    static void SetUpTestSuite() {
        for (const char* q : {"libera", "semdireito"}) {
            testdb::exec("DROP ROLE IF EXISTS " + papel(q));
            testdb::exec("CREATE ROLE " + papel(q) + " LOGIN PASSWORD '" + kSenhaUsuario + "'");
        }
    }
    static void TearDownTestSuite() {
        for (const char* q : {"libera", "semdireito"}) testdb::exec("DROP ROLE IF EXISTS " + papel(q));
    }

    // The cleanup comes first because an interrupted run leaves committed rows with these same
    // keys. The dialog script is installed last, when the data is in place.
    void SetUp() override {
        limpa();
        conecta();
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        auto& db = *velmo::DataModule_Library->Database1;
        db.params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(testdb::conninfo())};
        dados();
        // Turns a mismatch between the script and the dialogs shown into a failure of the running
        // test.
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        DialogService::Instance().SetScript(&script);
    }
    // The company with its mail account, the releasing user with two superiors, a weighing
    // shared by three loads and one load of another weighing; all committed.
    void dados() {
        // The peer is a member, so it already has its port when SetUp runs. Storing that port in
        // the company row is what leads the screen's mail to it.
        const std::string porta = std::to_string(smtp.port());
        testdb::exec("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, smtp, pop3, "
                     "mail_faturamento_saida, senha_faturamento, porta, possui_conexao_segura_ssl, utiliza_autenticacao_servidor) "
                     "VALUES (9301, 'Frigorífico Liberação', 'FRIG', '127.0.0.1', 110, 'faturamento@frig.com.br', "
                     "NULL, " + porta + ", 0, 1)");
        testdb::exec("INSERT INTO velmo_ven.entidade (id_entidade) VALUES (9301), (9302), (9303), (9304)");
        // Only the 'PE' addresses of 9302 and 9303 should receive the mail. The 'CO' address and
        // the releasing user's own one are there to show that they are left out.
        testdb::exec("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
                     "(9301, 9302, 'PE', 'gerente@frig.com.br'), (9302, 9303, 'PE', 'diretor@frig.com.br'), "
                     "(9303, 9303, 'CO', 'comercial@frig.com.br'), (9304, 9301, 'PE', 'proprio@frig.com.br')");
        // The right to release is the last column: 1 for the first role, 0 for the second. The
        // superiors have 0 too, which must not keep them from being notified.
        testdb::exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, id_entidade, libera_carregamento_divergente) VALUES "
                     "(9301, " + sqlTexto(maiusculo(papel("libera"))) + ", 'Conferente', 9301, 1), "
                     "(9302, 'VP_GERENTE', 'Gerente', 9302, 0), (9303, 'VP_DIRETOR', 'Diretor', 9303, 0), "
                     "(9304, " + sqlTexto(maiusculo(papel("semdireito"))) + ", 'Auxiliar', 9304, 0)");
        // Each pair is superior, then subordinate. The releasing user 9301 has 9302 and 9303 above
        // him and 9304 below, so a lookup in the wrong direction would reach a different address
        // list.
        testdb::exec("INSERT INTO velmo_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado) VALUES "
                     "(9302, 9301), (9303, 9301), (9301, 9304)");
        // Net weight is gross minus tare: 27000 - 12000 = 15000 and 20000 - 11000 = 9000.
        testdb::exec("INSERT INTO velmo_pec.pesagem (id_pesagem, codigo_empresa, data_criacao, placa, tara, peso_bruto, peso_liquido) VALUES "
                     "(9301, 9301, '2030-03-04 08:00:00', 'ABC1D23', 12000, 27000, 15000), "
                     "(9302, 9301, '2030-03-04 08:00:00', 'XYZ9K87', 11000, 20000, 9000)");
        // Loads 9301 to 9303 share weighing 9301 and must be released together. Load 9304 hangs on
        // the other weighing and must stay as it is.
        testdb::exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem, diferenca_peso) VALUES "
                     "(9301, 9301, 9301, 1234.5), (9302, 9301, 9301, 1234.5), (9303, 9301, 9301, 1234.5), (9304, 9301, 9302, 80)");
    }
    // The script is detached before anything else, as the dialog service holds a pointer to a
    // member of this fixture. The queries are deleted while the library and the connection still
    // stand. A test that opened none leaves null pointers, which delete accepts.
    void TearDown() override {
        DialogService::Instance().SetScript(nullptr);
        for (auto* q : {qPesagem, qPesoRomaneios, qPesoTipoFrota, qParametros}) delete q;
        velmo::LibExit();
        desconecta();
        limpa();
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
    }
    // Rows that refer to others go before the rows they refer to: orders before loads, loads
    // before weighings, employees before entities, and the company last.
    static void limpa() {
        testdb::exec("DELETE FROM velmo_ven.pedido WHERE sequencial_pedido BETWEEN 9301 AND 9399");
        // Child loads go first, so that no row points to a master when it is deleted; 9311, for
        // example, goes before its master 9310.
        testdb::exec("DELETE FROM velmo_ven.romaneio WHERE sequencial_romaneio BETWEEN 9301 AND 9399 AND sequencial_romaneio_mestre IS NOT NULL");
        testdb::exec("DELETE FROM velmo_ven.romaneio WHERE sequencial_romaneio BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_pec.pesagem WHERE id_pesagem BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_rh.funcionario_subordinado WHERE codigo_funcionario BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_rh.funcionario WHERE codigo_funcionario BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_ven.entidade_email WHERE id_entidade BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_ven.entidade WHERE id_entidade BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_fin.representante WHERE codigo_representante BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_fin.cliente WHERE codigo_cliente BETWEEN 9301 AND 9399");
        testdb::exec("DELETE FROM velmo_fis.empresa WHERE codigo_empresa BETWEEN 9301 AND 9399");
    }

    // The billing screen's weighing datasets, as it opens them for the load.
    platform::db::Query* abre(const QString& sql) {
        // Created without an owner, so whoever receives the query has to delete it.
        auto* q = new platform::db::Query(nullptr);
        q->SetSql(sql);
        q->Open();
        return q;
    }
    // Fills the four members that criaTela hands to the screen, so it must run first. It
    // overwrites the pointers, so an earlier set has to be deleted before a second call.
    void abreDatasets(int localEmbarque = 0, bool frota = false) {
        // The keys, the vehicle and the stored difference come from the committed rows, while the
        // other figures are literals that give the screen known values. The localEmbarque argument
        // passes through as a column, by which the screen chooses its difference group.
        qPesagem = abre(QStringLiteral(
            "SELECT CAST(p.id_pesagem AS varchar) || ' - ' || p.placa || ' - 04/03/2030' pesagem, p.peso_liquido peso_liquido_pesagem, "
            "p.tara tara_pesagem, p.peso_bruto peso_bruto_pesagem, r.sequencial_romaneio romaneio, "
            "CAST(4500.25 AS numeric(15,3)) peso_liquido_romaneio, 310 qtde_caixas_romaneio, "
            "CAST(4620.5 AS numeric(15,3)) peso_bruto_romaneio, 12 quantidade_gancho, 2 quantidade_pallet, p.id_pesagem, "
            "r.codigo_empresa, %1 pesagem_local_embarque, CAST(-20.5 AS numeric(15,3)) diferenca_peso_caixaria, "
            "CAST(1255 AS numeric(15,3)) diferenca_peso_tendal, r.diferenca_peso "
            "FROM velmo_ven.romaneio r JOIN velmo_pec.pesagem p ON p.id_pesagem = r.id_pesagem WHERE r.sequencial_romaneio = 9301")
                             .arg(localEmbarque));
        // The figures agree with each other: 13500.5 + 180 + 85 = 13765.5 expedited, and 15000 -
        // 13765.5 gives the 1234.5 stored on the loads.
        qPesoRomaneios = abre(QStringLiteral(
            "SELECT CAST(13500.5 AS numeric(15,3)) quantidade_peso, CAST(180 AS numeric(15,3)) peso_total_gancho, 930 quantidade_expedido, "
            "CAST(85 AS numeric(15,3)) peso_total_pallet, CAST(13765.5 AS numeric(15,3)) peso_total_expedido, "
            "'9301, 9302, 9303' romaneio"));
        // Without a fleet the query keeps its columns but returns no row. The release test then
        // sees the general limits, 500 and 400, on the justification screen.
        qPesoTipoFrota = abre(frota ? QStringLiteral("SELECT 300 peso_maximo_frota_balancao, 250 peso_minimo_frota_balancao")
                                    : QStringLiteral("SELECT 1 peso_maximo_frota_balancao, 1 peso_minimo_frota_balancao WHERE false"));
        qParametros = abre(QStringLiteral("SELECT CAST(500 AS numeric(15,3)) peso_maximo_balancao, CAST(400 AS numeric(15,3)) peso_minimo_balancao"));
    }
    // The screen borrows the queries. Closing it closes the weighing ones but deletes none, so
    // they remain the fixture's to delete.
    TF_VerificaPeso* criaTela() {
        F_VerificaPeso = Form::Create<TF_VerificaPeso>(nullptr);
        F_VerificaPeso->Q_Pesagem = qPesagem;
        F_VerificaPeso->Q_PesoRomaneios = qPesoRomaneios;
        F_VerificaPeso->Q_PesoTipoFrota = qPesoTipoFrota;
        F_VerificaPeso->Q_Parametros = qParametros;
        return F_VerificaPeso;
    }
    // The credential dialog answered with a role and a password.
    void entra(const std::string& role, const QString& senha, bool senhaErradaAntes = false) {
        // The callback runs when the dialog opens, after this method has returned, which is why
        // the role and password are captured by value.
        script.ExpectModal("F_Verifica_Senha", [this, role, senha, senhaErradaAntes](Form& f) {
            auto& s = static_cast<TF_Verifica_Senha&>(f);
            EXPECT_FALSE(s.Conectou);
            EXPECT_FALSE(s.Usuario->text().isEmpty());   // the session's user is offered
            s.Usuario->TypeText(QString::fromStdString(role));
            if (senhaErradaAntes) {
                // A refused login must leave the dialog open, unconnected and with the focus on
                // the password, so that the right one can follow in the same dialog.
                s.Senha->TypeText(QStringLiteral("errada"));
                s.B_OK->Press();
                EXPECT_EQ(s.ModalResult(), mrNone);
                EXPECT_FALSE(s.Conectou);
                EXPECT_EQ(s.ActiveControl(), s.Senha);
            }
            s.Senha->TypeText(senha);
            s.B_OK->Press();
        });
        // Queued after the credential dialog because the message appears while that dialog is
        // already open: the script follows the order in which dialogs are shown.
        if (senhaErradaAntes) script.Expect("MessageDlg", QStringLiteral("Senha e usuário não combinam !"), int(mrOk));
    }
    // Puts the release into one comparable string: "-|-|sem data" for an untouched load, or user,
    // justification and "com data" for a released one. COALESCE is needed because joining a NULL
    // with || would make the whole result NULL.
    std::string liberacao(int romaneio) {
        return testdb::scalar("SELECT COALESCE(usuario_liberacao_peso, '-') || '|' || COALESCE(justificativa_liberacao_peso, '-') || '|' || "
                              "CASE WHEN data_liberacao_peso IS NULL THEN 'sem data' ELSE 'com data' END "
                              "FROM velmo_ven.romaneio WHERE sequencial_romaneio = " + std::to_string(romaneio));
    }
    // Tries a wrong password on purpose. If PostgreSQL still connects, its configuration does not
    // check passwords for this login, and a test cannot expect the wrong one to be refused.
    // PQfinish is due even when the connection failed.
    bool clusterConfiaEmTodos() {
        std::string probe = testdb::conninfo() + " user=" + papel("libera") + " password=errada";
        PGconn* p = PQconnectdb(probe.c_str());
        bool ok = PQstatus(p) == CONNECTION_OK;
        PQfinish(p);
        return ok;
    }

    fakes::FakeSmtp smtp;
    DialogScript script;
    // Null until abreDatasets runs. The fixture owns them, so a test that deletes them itself must
    // set them back to null.
    platform::db::Query *qPesagem = nullptr, *qPesoRomaneios = nullptr, *qPesoTipoFrota = nullptr, *qParametros = nullptr;
};

TEST_F(VerificaPeso, ShowsTheWeighingAndTheDifferenceOrTheShippingPlaceGroup) {
    // 0 is expected to show the plain difference group and 1 the shipping place group, with the
    // same values behind both.
    for (int localEmbarque : {0, 1}) {
        SCOPED_TRACE(localEmbarque);
        abreDatasets(localEmbarque);
        auto* f = criaTela();
        int altura = 0;
        // The checks run while the screen is open. The height is kept for comparison after
        // closing, and B_Sair ends the modal run with a result other than mrOk.
        script.ExpectModal("F_VerificaPeso", [&](Form& form) {
            auto& v = static_cast<TF_VerificaPeso&>(form);
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Verificação de Pesos"));
            EXPECT_EQ(v.Valor("PESAGEM"), QStringLiteral("9301 - ABC1D23 - 04/03/2030"));
            // Numbers follow the Brazilian style, so "15.000" is fifteen thousand. These whole
            // weights show no decimals, while 4500.25 shows three: "4.500,250".
            EXPECT_EQ(v.Valor("PESO_LIQUIDO_PESAGEM"), QStringLiteral("15.000"));
            EXPECT_EQ(v.Valor("TARA_PESAGEM"), QStringLiteral("12.000"));
            EXPECT_EQ(v.Valor("PESO_BRUTO_PESAGEM"), QStringLiteral("27.000"));
            EXPECT_EQ(v.Valor("ROMANEIO"), QStringLiteral("9301"));
            EXPECT_EQ(v.Valor("PESO_LIQUIDO_ROMANEIO"), QStringLiteral("4.500,250"));
            EXPECT_EQ(v.Valor("QTDE_CAIXAS_ROMANEIO"), QStringLiteral("310"));
            EXPECT_EQ(v.Valor("QUANTIDADE_PESO"), QStringLiteral("13.500,500"));
            EXPECT_EQ(v.Valor("PESO_TOTAL_EXPEDIDO"), QStringLiteral("13.765,500"));
            EXPECT_EQ(v.Valor("ROMANEIOS_PESAGEM"), QStringLiteral("9301, 9302, 9303"));
            EXPECT_EQ(v.lbl_dif_peso_bruto->text(), QStringLiteral("1.234,500"));
            // Compared as a decimal number, apart from the label's formatted text.
            EXPECT_EQ(v.Diferenca(), rtl::Decimal::fromString(u"1234.5"));
            EXPECT_EQ(v.gbDiferenca->isVisible(), localEmbarque == 0);
            EXPECT_EQ(v.gbDiferencaLocalEmbarque->isVisible(), localEmbarque == 1);
            EXPECT_EQ(v.Valor("DIFERENCA_PESO_CAIXARIA"), QStringLiteral("-20,500"));
            EXPECT_EQ(v.Valor("DIFERENCA_PESO"), QStringLiteral("1.234,500"));
            altura = v.height();
            v.B_Sair->Press();
        });
        EXPECT_NE(f->ShowModal(), mrOk);
        // The form shrinks by the height of the group it hides, starting from 397: gbDiferenca for
        // the shipping place, the other group otherwise.
        EXPECT_EQ(altura, 397 - (localEmbarque ? f->gbDiferenca->height() : f->gbDiferencaLocalEmbarque->height()));
        EXPECT_FALSE(qPesagem->Active());   // closing closes the billing screen's weighing datasets
        EXPECT_FALSE(qPesoRomaneios->Active());
        f->Free();
        // The next pass opens a fresh set. Setting the pointers to null also keeps TearDown from
        // deleting the same queries twice.
        for (auto** q : {&qPesagem, &qPesoRomaneios, &qPesoTipoFrota, &qParametros}) {
            delete *q;
            *q = nullptr;
        }
    }
}

TEST_F(VerificaPeso, ReleaseStoresEveryLoadOfTheWeighingCommittedAndMailsBothSuperiors) {
    // Found out before the script is written, because it decides whether a failed login and its
    // message belong in it.
    const bool confia = clusterConfiaEmTodos();
    abreDatasets();
    auto* f = criaTela();
    QStringList cabecalhos, valores;
    QString manchete;
    // Pressing the button here opens the further dialogs inside this callback. The script
    // therefore lists them from the outside in: verification, credentials, justification and the
    // message about a short text.
    script.ExpectModal("F_VerificaPeso", [](Form& form) { static_cast<TF_VerificaPeso&>(form).btnLiberarDivergencia->Press(); });
    entra(papel("libera"), QString::fromLatin1(kSenhaUsuario), !confia);
    script.ExpectModal("F_PesagemJustificativaDivergenciaCarregamento", [&](Form& form) {
        auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(form);
        manchete = j.pnlMensagemSuperior->Caption();
        for (int i = 0; i < 5; ++i) {
            cabecalhos << j.Cabecalho(i);
            valores << j.Valor(i);
        }
        // The five panels of a row share its width; the last takes the remainder.
        EXPECT_EQ(j.pnlCol[0]->width(), qRound(j.pnlCabecalhos->width() / 5.0));
        // With a row 1003 wide, for instance, the first panel rounds to 201. Four of them take
        // 804, and the last gets 199, so no gap remains at the right edge.
        EXPECT_EQ(j.pnlCol[4]->x() + j.pnlCol[4]->width(), j.pnlCabecalhos->width());
        // The limit counts the text without its outer blanks, so thirteen typed characters still
        // count as nine and are refused. "Conferido1" has exactly ten and passes.
        j.memoJustificativa->SetText(QStringLiteral("  123456789  "));   // nine characters padded with blanks
        j.btnGravar->Press();
        EXPECT_EQ(j.ModalResult(), mrNone);
        // The refusal comes before any write: the load is still unreleased at this point.
        EXPECT_EQ(liberacao(9301), "-|-|sem data");
        j.memoJustificativa->SetText(QStringLiteral("Conferido1   "));
        j.btnGravar->Press();
    });
    script.Expect("MessageDlg", QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"), int(mrOk));
    EXPECT_EQ(f->ShowModal(), mrOk);
    f->Free();

    EXPECT_EQ(manchete, QStringLiteral("\"Diferença de peso maior que o limite permitido\""));
    EXPECT_EQ(cabecalhos, (QStringList{"Pesagem Caminhão", "Peso Carregamento", "Diferença", "Limite Maior", "Limite Menor"}));
    // The first three values are the net weight of the weighing, the expedited total and their
    // difference. The limits are the general ones, as the fleet query is empty.
    EXPECT_EQ(valores, (QStringList{"15.000 Kg", "13.765,500 Kg", "1.234,500 Kg", "500 Kg", "400 Kg"}));
    // Stored as typed on every load of the weighing, and committed (read on another connection).
    const std::string usuario = maiusculo(papel("libera")).toStdString();
    // The trailing blanks are kept in the stored justification, whereas the mail expected below
    // carries it trimmed.
    for (int r : {9301, 9302, 9303}) EXPECT_EQ(liberacao(r), usuario + "|Conferido1   |com data") << r;
    EXPECT_EQ(liberacao(9304), "-|-|sem data");

    auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, "<faturamento@frig.com.br>");
    // One message goes to both superiors, rather than one message each.
    EXPECT_EQ(mails[0].to, (std::vector<std::string>{"<gerente@frig.com.br>", "<diretor@frig.com.br>"}));
    EXPECT_FALSE(mails[0].auth.empty());
    EXPECT_EQ(decodificaAssunto(mails[0].data), QStringLiteral("Liberação Romaneio 9301, 9302, 9303 com divergência de peso"));
    // The body starts after the blank line that ends the headers, 4 being the length of the two
    // line breaks.
    const QString corpo = QString::fromUtf8(mails[0].data.substr(mails[0].data.find("\r\n\r\n") + 4));
    // The mail writes numbers differently from the screen: no thousands separator, a decimal
    // comma, and blanks on the left up to a fixed width.
    const QString esperado =
        QStringLiteral(" o usuário ") + maiusculo(papel("libera")) +
        QStringLiteral(", liberou para faturamento o romaneio 9301, 9302, 9303 que apresenta uma diferença de pesagem no "
                       "Balanção de    1234,500 kg. \r\n\r\n"
                       "Peso Balanção:       15000 kg \r\n"
                       "Peso Carregamento:   13765,500 kg \r\n\r\n"
                       "Justificativa da liberação: Conferido1\r\n\r\n"
                       "Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
                       "\"Relatório de Divergências Balanção X Carregamento\"\r\n");
    // The message opens with the moment of the release, which the test cannot know. Its beginning,
    // its fixed ending and the shape of the date are therefore checked separately.
    EXPECT_TRUE(corpo.startsWith(QStringLiteral("Em "))) << corpo.toStdString();
    EXPECT_TRUE(corpo.endsWith(esperado)) << corpo.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Em \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d o usuário")).match(corpo).hasMatch());
    EXPECT_EQ(mails[0].data.find("senha-da-conta"), std::string::npos);
    // Placed at the end so that all the other checks have run before the test is reported as
    // skipped.
    if (confia) GTEST_SKIP() << "the cluster trusts local logins: the wrong-password step was not run";
}

TEST_F(VerificaPeso, NoReleaseWithoutTheRightOrWhenTheLoginIsCancelled) {
    abreDatasets();
    // The first pass logs in with a role that lacks the right, the second cancels the login. Both
    // must end without a release.
    for (bool cancela : {false, true}) {
        SCOPED_TRACE(cancela);
        auto* f = criaTela();
        script.ExpectModal("F_VerificaPeso", [](Form& form) {
            auto& v = static_cast<TF_VerificaPeso&>(form);
            // Press returns after the nested dialogs have closed, so the next check sees their
            // outcome: the verification screen is still open and has to be left by hand.
            v.btnLiberarDivergencia->Press();
            EXPECT_EQ(v.ModalResult(), mrNone);
            v.B_Sair->Press();
        });
        if (cancela) {
            script.ExpectModal("F_Verifica_Senha", [](Form& form) { static_cast<TF_Verifica_Senha&>(form).B_Cancela->Press(); });
        } else {
            // The password is correct, so the login itself succeeds; the refusal comes from the 0
            // in the employee's row.
            entra(papel("semdireito"), QString::fromLatin1(kSenhaUsuario));
            script.Expect("MessageDlg", QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!"), int(mrOk));
        }
        EXPECT_NE(f->ShowModal(), mrOk);
        f->Free();
        // Neither dialog may stay behind in its global pointer, whichever way the release was
        // broken off.
        EXPECT_FALSE(F_Verifica_Senha.Assigned());
        EXPECT_FALSE(F_PesagemJustificativaDivergenciaCarregamento.Assigned());
        EXPECT_EQ(liberacao(9301), "-|-|sem data");
        // Leaving the screen closed these two queries, and the next pass shows them again.
        qPesagem->Open();
        qPesoRomaneios->Open();
    }
    EXPECT_TRUE(smtp.mails().empty());
    for (auto& r : script.shown) {
        if (r.kind == QLatin1String("MessageDlg")) {
            EXPECT_EQ(r.icon, QStringLiteral("warning")) << r.text.toStdString();
        }
    }
}

// The justification screen on its own: the release stands whatever happens to the e-mail; only a
// failed send is reported.
TEST_F(VerificaPeso, TheReleaseStandsWithoutAccountRecipientOrWhenTheSendFails) {
    // The account's password as the company register stores it: enciphered.
    const std::string cifrada = velmo::CriptografaTexto("E", "senha-da-conta", QString()).toStdString();
    const char* falhou = "A liberação foi gravada, mas o e-mail de aviso aos superiores não foi enviado:\r";
    // The statement in preparo changes the fresh rows before the screen opens, and recusa makes
    // the peer reject a recipient. An empty aviso means that the release must end without a
    // message.
    struct Caso {
        const char* nome;
        std::string preparo;
        bool recusa;
        QString aviso;
    } casos[] = {
        {"sem conta", "UPDATE velmo_fis.empresa SET smtp = NULL WHERE codigo_empresa = 9301", false, {}},
        {"sem destinatario", "DELETE FROM velmo_ven.entidade_email WHERE tipo_mail = 'PE' AND id_entidade IN (9302, 9303)", false, {}},
        {"envio recusado", "", true, QString::fromUtf8(falhou) + "Falha ao enviar o e-mail"},
        // The password goes only over TLS, and this server offers none.
        {"senha sem conexão segura", "UPDATE velmo_fis.empresa SET senha_faturamento = '" + cifrada + "' WHERE codigo_empresa = 9301",
         false, QString::fromUtf8(falhou) + "O servidor de e-mail 127.0.0.1 não oferece conexão segura (STARTTLS)"},
        {"senha gravada sem criptografia", "UPDATE velmo_fis.empresa SET senha_faturamento = 'senha-da-conta' WHERE codigo_empresa = 9301",
         false, QString::fromUtf8(falhou) + "A senha da conta de e-mail de faturamento da empresa não está gravada criptografada. "
                                            "Grave-a novamente no cadastro da empresa."},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case alters the company or the addresses and stores a release, so the rows are
        // built anew for the next one.
        limpa();
        dados();
        if (!c.preparo.empty()) testdb::exec(c.preparo);
        // Rejecting one of the two superiors is enough: the send counts as failed, and the peer
        // must end up with no new mail.
        if (c.recusa) smtp.refuse("diretor@");
        const size_t antes = smtp.mails().size();
        F_PesagemJustificativaDivergenciaCarregamento = Form::Create<TF_PesagemJustificativaDivergenciaCarregamento>(nullptr);
        // Opened on its own, the screen has no verification screen to fill its data, so the test
        // sets the fields that the release needs.
        auto& d = F_PesagemJustificativaDivergenciaCarregamento->dadosJustificativa;
        d.codigoEmpresa = 9301;
        d.idPesagem = 9301;
        d.romaneio = QStringLiteral("9301");
        d.usuario = maiusculo(papel("libera"));
        script.ExpectModal("F_PesagemJustificativaDivergenciaCarregamento", [](Form& form) {
            auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(form);
            j.memoJustificativa->SetText(QStringLiteral("Balança conferida pelo gerente"));
            j.btnGravar->Press();
        });
        if (!c.aviso.isEmpty()) script.Expect("MessageDlg", c.aviso, int(mrOk));
        EXPECT_EQ(F_PesagemJustificativaDivergenciaCarregamento->ShowModal(), mrOk);
        F_PesagemJustificativaDivergenciaCarregamento->Free();
        // Load 9302 is not in the romaneio text set above. It is released all the same because it
        // shares weighing 9301, which shows that the weighing decides and not the list.
        EXPECT_EQ(liberacao(9302), maiusculo(papel("libera")).toStdString() + "|Balança conferida pelo gerente|com data");
        // None of the five cases delivers anything. The peer keeps its mails from case to case,
        // hence the comparison with the count taken before.
        EXPECT_EQ(smtp.mails().size(), antes);
        if (!c.aviso.isEmpty()) {
            EXPECT_EQ(script.shown.back().icon, QStringLiteral("warning"));
            // The notice may give the reason for the failure but must not reveal the account's
            // password.
            EXPECT_FALSE(script.shown.back().text.contains(QStringLiteral("senha-da-conta")));
        } else {
            // The single entry is the justification screen itself.
            EXPECT_EQ(script.shown.size(), 1u) << "a message was shown";
        }
        smtp.refuse("");
        // Emptied for each case, since the silent ones expect exactly one entry.
        script.shown.clear();
    }
}

// Needs neither database nor screen: the message is composed from the data and a given moment, so
// the full text can be compared.
TEST(NotificacaoDivergencia, TareMessageAndNumberMasksAsTheDatabaseWritesThem) {
    TDadosJustificativa d;
    d.tipo = u'T';
    d.placa = QStringLiteral("ABC1D23");
    d.usuario = QStringLiteral("PESADOR");
    d.pesagem1 = rtl::Decimal(12000);
    d.pesagem2 = rtl::Decimal::fromString(u"12480.6");
    // Previous tare minus the current one: 12000 - 12480.6 = -480.6. The message rounds to whole
    // kilograms, giving 12481 and -481, and keeps the sign.
    d.diferenca = rtl::Decimal::fromString(u"-480.6");
    d.limiteMaior = rtl::Decimal(300);
    d.limiteMenor = rtl::Decimal(250);
    // The time of the last weighing is set but must not show; the message gives the date alone.
    d.ultimaPesagem = QDateTime(QDate(2030, 3, 1), QTime(7, 30));
    d.strJustificativa = QStringLiteral("Troca de carroceria");
    auto n = ComporNotificacaoDivergencia(d, QDateTime(QDate(2030, 3, 4), QTime(9, 5, 7)));
    EXPECT_EQ(n.assunto, QStringLiteral("Divergência de Tara do caminhão ABC1D23"));
    // The composed text separates its lines with a bare carriage return, while the delivered mail
    // in the release test has full CRLF line ends.
    EXPECT_EQ(n.corpo, QStringLiteral("Em 04/03/2030 09:05:07 o usuário PESADOR, pesou o caminhão ABC1D23 com diferença de tara referente a última pesagem.\r"
                                      "\r"
                                      "Tara Anterior:   12000 kg \r"
                                      "Data Pesagem:   01/03/2030\r"
                                      "Tara Atual:      12481 kg \r"
                                      "Diferença:        -481 kg \r"
                                      "Limite Maior:      300 kg \r"
                                      "Limite Menor:      250 kg \r"
                                      "\r"
                                      "Justificativa da diferença: Troca de carroceria\r"
                                      "\r"
                                      "Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de Divergências Tara de Caminhões\""));
    // Below one there is no leading zero; a value too wide for the mask is all "#".
    d.tipo = u'P';
    // 0.25 becomes ",250", padded so that it ends in the same column as "1234,500" does in the
    // release mail.
    d.diferenca = rtl::Decimal::fromString(u"0.25");
    // Seven digits do not fit the mask for whole kilograms. The marks take the place of the
    // number, so a shortened weight cannot be mistaken for a real one.
    d.pesagem1 = rtl::Decimal(1234567);
    n = ComporNotificacaoDivergencia(d, QDateTime(QDate(2030, 3, 4), QTime(9, 5, 7)));
    EXPECT_NE(n.corpo.indexOf(QStringLiteral("Balanção de        ,250 kg. ")), -1) << n.corpo.toStdString();
    EXPECT_NE(n.corpo.indexOf(QStringLiteral("Peso Balanção:     ####### kg ")), -1) << n.corpo.toStdString();
}

TEST_F(VerificaPeso, OrderListShowsTheLoadsAndItsChildLoadsOrdersAndBillsThroughTheScreen) {
    testdb::exec("INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9301, 'Açougue Boi Gordo'), (9302, 'Mercado Central')");
    testdb::exec("INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (9301, 'Agente Sul')");
    // 9310 is the load to be listed, 9311 its child, and 9312 an unrelated load whose order must
    // not appear.
    testdb::exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) VALUES "
                 "(9310, 9301, NULL), (9311, 9301, 9310), (9312, 9301, NULL)");
    // The orders are inserted out of sequence to show that the list sorts them by number. Two have
    // no representative, and together they cover the situations 'A', 'P' and 'E'.
    testdb::exec("INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, situacao, "
                 "sequencial_romaneio, data_emissao) VALUES "
                 "(9303, 9301, 9301, 9301, 'A', 9310, '2030-03-01'), (9301, 9301, 9302, NULL, 'P', 9310, '2030-03-02'), "
                 "(9302, 9301, 9302, 9301, 'E', 9311, '2030-03-03'), (9304, 9301, 9301, NULL, 'A', 9312, '2030-03-03')");
    F_Faturamento_Consulta_Pedidos = Form::Create<TF_Faturamento_Consulta_Pedidos>(nullptr);
    auto& f = *F_Faturamento_Consulta_Pedidos;
    int faturou = 0;
    // Takes the place of the billing run. It counts the calls and checks that the order query is
    // still open when billing starts.
    f.faturar = [&] {
        ++faturou;
        EXPECT_TRUE(f.Q_Pedidos->Active());
    };
    // The load number has to be set before the query opens, as it selects the rows.
    f.Q_Pedidos->ParamByName(QStringLiteral("sequencial_romaneio")).setAsInteger(9310);
    f.Q_Pedidos->Open();
    script.ExpectModal("F_Faturamento_Consulta_Pedidos", [&](Form&) {
        auto* g = f.cxGrid1DBTableView1;
        QStringList titulos;
        for (auto& c : g->Columns()) titulos << c.Caption;
        EXPECT_EQ(titulos, (QStringList{"Pedidos", "Categoria", "Emissão", "Cliente", "Razão Social", "Situação", "Agente"}));
        // Two orders come from load 9310 and one from its child 9311; order 9304 stays out.
        ASSERT_EQ(g->ViewRowCount(), 3);
        QStringList linhas;
        for (int r = 0; r < 3; ++r)
            linhas << g->ViewText(r, "SEQUENCIAL_PEDIDO") + "|" + g->ViewText(r, "RAZAO_SOCIAL") + "|" + g->ViewText(r, "SITUACAO") + "|" +
                          g->ViewText(r, "AGENTE");
        // 'P' reads as Pendente and 'A' as Aprovado, while 'E' leaves the situation blank. Order
        // 9301 has no representative and is still listed, with an empty agent.
        EXPECT_EQ(linhas, (QStringList{"9301|Mercado Central|Pendente|", "9302|Mercado Central||Agente Sul",
                                       "9303|Açougue Boi Gordo|Aprovado|Agente Sul"}));
        // Each listed order comes already selected, so billing covers the whole load, and the grid
        // is read-only.
        for (f.Q_Pedidos->First(); !f.Q_Pedidos->Eof(); f.Q_Pedidos->Next()) EXPECT_EQ(f.Q_Pedidos->FieldByName("SEL").AsInteger(), 1);
        EXPECT_TRUE(g->ReadOnly);
        EXPECT_EQ(f.b_faturar->text(), QStringLiteral("&Faturar"));
        EXPECT_EQ(f.b_faturar->toolTip(), QStringLiteral("Faturar Romaneio e gerar as Notas Fiscais"));
        f.b_faturar->Press();
    });
    f.ShowModal();
    EXPECT_EQ(faturou, 1);
    EXPECT_TRUE(f.Q_Pedidos->Active());   // reopened after the run
    f.Free();

    // Leaving through the base exit bills nothing.
    F_Faturamento_Consulta_Pedidos = Form::Create<TF_Faturamento_Consulta_Pedidos>(nullptr);
    F_Faturamento_Consulta_Pedidos->faturar = [&] { ++faturou; };
    script.ExpectModal("F_Faturamento_Consulta_Pedidos", [](Form& form) { static_cast<TF_Faturamento_Consulta_Pedidos&>(form).B_Sair->Press(); });
    F_Faturamento_Consulta_Pedidos->ShowModal();
    F_Faturamento_Consulta_Pedidos->Free();
    // The count still stands at one from the first form, so leaving the second one did not call
    // faturar.
    EXPECT_EQ(faturou, 1);
}
