// The traceability export of the demo's load 13 (company 1, on a clone): order 121 (customer 1,
// taking part) ships three boxes of the demo's production table 16001, order 122 (customer 2, of
// customer 1's head-office group) none. The provider's library is the test plug-in, which records
// its calls and answers as scripted.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PassosAposEnvio.h"
#include "fixtures/Gabarito.h"
#include "frame/U_VELMO.h"
#include "integrations/LinhasPainel.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace {

// The user and password are stored with blanks around them on purpose: a later test expects both
// to reach the plug-in trimmed. The three boxes hang on item 1211 of order 121, one per batch
// 16011 to 16013, and weigh 1234.5, 12.5 and 20, so the golden text has one weight above a
// thousand. Order 122 gets no box rows here.
const char kInicialSt[] =
    "UPDATE velmo_ven.parametros SET integra_safe_trace = 1, usuario_safe_trace = '  frigorifico.demo ', senha_safe_trace = ' s3nha ' "
    " WHERE codigo_empresa = 1;"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, codigo_barra) VALUES "
    "  ('ST1600', 'PICANHA BOVINA RESFRIADA EXTRA KG', '07891234567895');"
    "UPDATE velmo_ven.produto SET codigo_material = 'ST1600' WHERE sequencial_produto = 3;"
    "UPDATE velmo_fin.cliente SET cgc_matriz = '34.567.812/0001-35' WHERE codigo_cliente = 2;"
    "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso) VALUES "
    "  (16011, 1211, 16011, 1234.5), (16012, 1211, 16012, 12.5), (16013, 1211, 16013, 20);";

// Latin-1 turns each byte into one character, so the tests see the bytes the plug-in logged: "ã"
// in Windows-1252 is one character here, while in UTF-8 it would show as two. A file that can't be
// opened, as when the plug-in was not called yet, reads as an empty string.
QString lePlugin(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

}  // namespace

// Each test runs on its own clone and steers the plug-in through three environment variables:
// which library to load, where to log the calls and what to answer. Tests change the variables in
// mid-run to provoke failures, so they are set anew in SetUp and removed in TearDown.
class SafeTrace : public billingtest::BibliotecaClonada {
protected:
    // The clone must exist before the SQL runs on it, and the log path is fixed before it goes
    // into the environment. The log lies in the fixture's own temporary folder, so calls of
    // another test are not counted.
    void SetUp() override {
        iniciaClone("t_safetrace_");
        executaSql(kInicialSt);
        log = pasta.filePath(QStringLiteral("chamadas.log"));
        qputenv("VELMO_SAFETRACE_PLUGIN", VELMO_SAFETRACE_TESTE);
        qputenv("VELMO_SAFETRACE_TESTE_LOG", log.toLocal8Bit());
        // Answers are separated by "|" and given in the order of the calls. A lone "OK" also
        // serves later calls: a test below exports twice on it and both exports succeed.
        qputenv("VELMO_SAFETRACE_TESTE_RESPOSTAS", "OK");
    }
    void TearDown() override {
        // The environment belongs to the process, so a variable left here would reach the next
        // test run in the same process.
        for (const char* v : {"VELMO_SAFETRACE_PLUGIN", "VELMO_SAFETRACE_TESTE_LOG", "VELMO_SAFETRACE_TESTE_RESPOSTAS"}) qunsetenv(v);
        // A panel still held by the global when the test ends is freed before the base class takes
        // its own part down.
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        BibliotecaClonada::TearDown();
    }
    // Values come back as text, which is why the tests compare counts with "2" rather than 2.
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    // MAX yields one row even when the load has none, so COALESCE can turn that case into "-". The
    // tests use "-" for "no export was recorded", "E" for a completed export and "P" for a pending
    // one.
    QString situacao() { return valor("SELECT COALESCE(MAX(situacao), '-') FROM velmo_ven.safetrace WHERE sequencial_romaneio = 13"); }
    // The count covers the whole clone and grows over a test, so a test that exports repeatedly
    // compares it with a value taken before.
    int notificacoes() { return valor("SELECT count(*) FROM velmo.notificacao WHERE tabela = 'VELMO_VEN.SAFETRACE'").toInt(); }
    // The plug-in's calls, each as (address, XML, user, password).
    std::vector<QStringList> chamadas() {
        // The log is read again from its start on each call, so the result is cumulative.
        // Character 0x1e separates the calls and 0x1f the fields. Empty records are dropped, but
        // empty fields are kept, so the password stays at index 3 even if the user were blank.
        std::vector<QStringList> r;
        for (const QString& c : lePlugin(log).split(QChar(0x1e), Qt::SkipEmptyParts)) r.push_back(c.split(QChar(0x1f)));
        return r;
    }
    // The export reports failure by throwing. This turns it into one string to compare: empty when
    // it succeeded, otherwise the message as the user would see it.
    QString exporta() {
        QString xml;
        try {
            // The text argument is filled by reference and dropped here; the tests read what was
            // stored in the tables or logged by the plug-in instead.
            integrations::EnviaRomaneioSafeTrace(xml, true, 13, 1);
        } catch (const std::exception& e) {
            return platform::ui::ExceptionMessage(e);
        }
        return QString();
    }
    QTemporaryDir pasta;
    QString log;
};

TEST(SafeTraceXml, RendersEveryMemberAndEmptyArrays) {
    soap::safetrace::romaneio vazio;
    // A load without orders closes its root element in place, with no inner element.
    EXPECT_EQ(integrations::GeraXMLSafeTrace(vazio), QStringLiteral("<?xml version=\"1.0\"?>\r\n<pedidos/>"));
    soap::safetrace::pedido p;
    // Only two members are set. The others must still appear, as empty elements and in the
    // contract's order, and "&" in the address must be escaped as "&amp;".
    p.numeroPedido = QStringLiteral("7");
    p.emailRetorno = QStringLiteral("a&b@x.com");
    EXPECT_EQ(integrations::GeraXMLSafeTrace(p),
              QStringLiteral("<?xml version=\"1.0\"?>\r\n<pedido><tipoProteina/><numeroPedido>7</numeroPedido><emailRetorno>a&amp;b@x.com</emailRetorno>"
                             "<sifFrigorifico/><siglaWebService/><entradas/><caixas/></pedido>"));
    // An order rendered alone has its own XML declaration. Inside a load it must lose it: after
    // the single declaration come the pedidos element and, directly, the order.
    soap::safetrace::romaneio um;
    um.Setpedidos({p});
    // Only the first occurrences go: the order's own envelope-like text would stay.
    EXPECT_TRUE(integrations::GeraXMLSafeTrace(um).startsWith(QStringLiteral("<?xml version=\"1.0\"?>\r\n<pedidos><pedido><tipoProteina/>")));
}

TEST(SafeTraceXml, WeightsAsTheServiceReadsThem) {
    // Weights take a comma for thousands, a point for decimals and three decimal places.
    // 1234567.1234 drops its fourth decimal and gives 1,234,567.123, while 999.9995 rounds up and
    // carries into a new group as 1,000.000. An empty weight stays empty instead of becoming
    // 0.000.
    const char* const casos[][2] = {{"1234.5", "1,234.500"}, {"12.5", "12.500"}, {"0", "0.000"}, {"1234567.1234", "1,234,567.123"},
                                    {"999.9995", "1,000.000"}, {"", ""}};
    for (const auto& c : casos) EXPECT_EQ(integrations::FormataPesoSafeTrace(QString::fromLatin1(c[0])), QString::fromLatin1(c[1])) << c[0];
}

// The order's text as the service receives it.
TEST_F(SafeTrace, TheOrdersTextMatchesTheGolden) {
    const auto r = integrations::CriaRomaneioSafeTrace(121, 13);
    // A fatal check, since the next line takes the first order by index and an empty list would
    // make that undefined.
    ASSERT_EQ(r.pedidos().size(), 1u);
    const auto& p = r.pedidos()[0];
    EXPECT_EQ(p.caixas().size(), 3u);
    // Three boxes of one production table: one origin row.
    ASSERT_EQ(p.entradas().size(), 1u);
    EXPECT_EQ(p.tipoProteina, "BOVINO");
    // The bar code's leading zero is gone in the 64-bit member, as the contract has it.
    EXPECT_EQ(p.caixas()[0].codigoProduto, 789123456789LL);
    EXPECT_EQ(p.entradas()[0].cnpjPropriedade, 1234567890LL);
    // The whole order is compared with the stored text, so a change in member order, weight format
    // or escaping shows up here. The last test of this file also uses that golden as a file that
    // is no library, so moving it affects both.
    gabarito::Confere("safetrace_pedido_121.xml", integrations::GeraXMLSafeTrace(p).toUtf8());
}

TEST_F(SafeTrace, AnOrderWithoutBoxesHasEmptyArraysAndNoProtein) {
    const auto r = integrations::CriaRomaneioSafeTrace(122, 13);
    ASSERT_EQ(r.pedidos().size(), 1u);
    // The empty protein stands directly before the order number. Order 122 has no boxes and so no
    // origin row to take a protein from, yet it is still rendered as a full order.
    EXPECT_TRUE(integrations::GeraXMLSafeTrace(r.pedidos()[0]).contains(QStringLiteral("<tipoProteina/><numeroPedido>122</numeroPedido>")));
    EXPECT_TRUE(integrations::GeraXMLSafeTrace(r.pedidos()[0]).endsWith(QStringLiteral("<entradas/><caixas/></pedido>")));
}

// Order 122 is of a customer that does not take part itself: stored, not sent.
TEST_F(SafeTrace, TheExportStoresEveryOrderAndSendsThoseTakingPart) {
    EXPECT_EQ(exporta(), QString());
    const auto c = chamadas();
    // One call for two orders: customer 2's flag is off at this point. The refusal test below
    // switches it on and gets two calls.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].value(0), "https://safetrace.example.com.br/LeitorCarnesWS");
    // The setting was stored as "  frigorifico.demo ", so this holds only if the export trims it.
    // The password in the next line is checked the same way.
    EXPECT_EQ(c[0].value(2), "frigorifico.demo");
    EXPECT_EQ(c[0].value(3), "s3nha");
    EXPECT_TRUE(c[0].value(1).contains(QStringLiteral("<numeroPedido>121</numeroPedido>")));
    // The text sent ends with a line break after the closing tag. The rendering function does not
    // add it, as the test of order 122 shows, so it is added on the way to the plug-in.
    EXPECT_TRUE(c[0].value(1).endsWith(QStringLiteral("</pedido>\r\n")));
    // Windows-1252: "João" arrives with its single byte.
    EXPECT_TRUE(c[0].value(1).contains(QStringLiteral("Jo\u00e3o Pecuarista")));
    // The load counts as completed although order 122 was only stored; an order that does not take
    // part does not hold it back.
    EXPECT_EQ(situacao(), "E");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.safetrace_pedido WHERE sequencial_pedido IN (121, 122)"), "2");
    // The load's text holds both orders.
    const QString carga = valor("SELECT xml_remessa FROM velmo_ven.safetrace WHERE sequencial_romaneio = 13");
    EXPECT_TRUE(carga.contains(QStringLiteral("<numeroPedido>121</numeroPedido>")) && carga.contains(QStringLiteral("<numeroPedido>122</numeroPedido>")))
        << carga.toStdString();
    EXPECT_EQ(notificacoes(), 0);
    // A second export updates the rows.
    EXPECT_EQ(exporta(), QString());
    // Still two rows after two exports, one per order. Inserting again would give four and make a
    // later export send an order's text more than once.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.safetrace_pedido"), "2");
}

TEST_F(SafeTrace, ARefusalOfTheSecondOrderLeavesTheFirstSentAndNotifies) {
    // With customer 2 flagged too, order 122 is also sent and takes the second scripted answer, so
    // the refusal falls after a successful send.
    executaSql("UPDATE velmo_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 2");
    qputenv("VELMO_SAFETRACE_TESTE_RESPOSTAS", "OK|Pedido recusado: falha na estrutura");
    EXPECT_EQ(exporta(), QStringLiteral("Falha no envio do XML. Erro: Pedido recusado: falha na estrutura Pedido: 122"));
    EXPECT_EQ(chamadas().size(), 2u);
    // One refused order is enough to leave the load pending, even though order 121 was accepted.
    // The sending date is filled all the same, as the next check shows.
    EXPECT_EQ(situacao(), "P");
    EXPECT_FALSE(valor("SELECT data_envio FROM velmo_ven.safetrace WHERE sequencial_romaneio = 13").isEmpty());
    ASSERT_EQ(notificacoes(), 1);
    // All columns are joined into one string so a single comparison covers the notice. The sender
    // goes through COALESCE because a NULL would make the whole concatenation NULL. The last part
    // checks that the notice's key is the id of the load's export row, and the 0 before it is the
    // value of enviada.
    EXPECT_EQ(valor("SELECT mensagem || '|' || assunto || '|' || destinatario || '|' || COALESCE(remetente, '-') || '|' || enviada || '|' || "
                    "       CAST(chave = (SELECT CAST(id_safetrace AS varchar) FROM velmo_ven.safetrace) AS varchar) "
                    "  FROM velmo.notificacao WHERE tabela = 'VELMO_VEN.SAFETRACE'"),
              QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio 13.Pedido recusado: falha na estrutura|"
                             "Falha envio/estrutura Integração Safe Trace|rastreabilidade@frigorificodemo.com.br|-|0|true"));
    // Nothing of the secret reaches the notification.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo.notificacao WHERE mensagem LIKE '%s3nha%'"), "0");
}

TEST_F(SafeTrace, TheStoredTextNamesTheLoadInAnyCase) {
    // The process is inserted before the text that refers to it, and the company's setting is
    // pointed at the text last. The text supplies subject and message, the process its default
    // sender; without them the previous test found a fixed wording and no sender.
    executaSql("INSERT INTO velmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES (16001, 'Safe Trace', "
               "'rastro@frigorificodemo.com.br');"
               "INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem, id_processo_notificacao) VALUES "
               "(16001, 'Falha Safe Trace', 'Romaneio com falha', 'Carga <sequencial_romaneio> recusada: ', 16001);"
               "UPDATE velmo_ven.parametros SET id_auto_texto_safe_trace = 16001 WHERE codigo_empresa = 1");
    qputenv("VELMO_SAFETRACE_TESTE_RESPOSTAS", "FALHA");
    EXPECT_EQ(exporta(), QStringLiteral("Falha no envio do XML. Erro: FALHA Pedido: 121"));
    // The tag in the stored message became the load's number, 13, and the provider's answer was
    // appended to the end: "Carga 13 recusada: " plus "FALHA".
    EXPECT_EQ(valor("SELECT mensagem || '|' || assunto || '|' || remetente || '|' || id_processo_notificacao FROM velmo.notificacao "
                    " WHERE tabela = 'VELMO_VEN.SAFETRACE'"),
              QStringLiteral("Carga 13 recusada: FALHA|Romaneio com falha|rastro@frigorificodemo.com.br|16001"));
}

TEST_F(SafeTrace, MissingSettingsStopTheExportWithNothingWritten) {
    // Each setting is paired with the message expected when it alone is blank. The table is walked
    // in this order, but the settings are restored between cases, so the order does not matter.
    const char* const casos[][2] = {
        {"url_safe_trace", "URL do webservice não está parametrizado!"},
        {"usuario_safe_trace", "O Usuário do webservice não está parametrizado!"},
        {"senha_safe_trace", "A Senha do webservice não está parametrizado!"},
        {"destinatario_safe_trace", "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
    };
    for (const auto& c : casos) {
        executaSql(std::string("UPDATE velmo_ven.parametros SET ") + c[0] + " = '' WHERE codigo_empresa = 1");
        EXPECT_EQ(exporta(), QString::fromUtf8(c[1])) << c[0];
        // The setting is filled again before the next case. Otherwise two settings would be blank
        // at once, and the message of the earlier one could hide the one under test.
        executaSql(std::string("UPDATE velmo_ven.parametros SET ") + c[0] + " = 'x' WHERE codigo_empresa = 1");
    }
    // The settings are checked before anything is stored: no order text, no row for the load and
    // no notice, after four failed exports.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.safetrace_pedido"), "0");
    EXPECT_EQ(situacao(), "-");
    EXPECT_EQ(notificacoes(), 0);
    // A company that does not take part: nothing at all.
    executaSql("UPDATE velmo_ven.parametros SET integra_safe_trace = 0, url_safe_trace = '' WHERE codigo_empresa = 1");
    // The address is blank here too, yet no error comes back, so the company's flag is looked at
    // before the settings are.
    EXPECT_EQ(exporta(), QString());
    EXPECT_EQ(situacao(), "-");
}

TEST_F(SafeTrace, WithoutThePluginTheOrderIsStoredAndTheLoadPending) {
    // An empty path, a bare file name without a folder and a full path that does not exist end in
    // the same message. It carries no order number, unlike a refusal by the provider.
    for (const char* caminho : {"", "libvelmo_safetrace_teste.so", "/nao/existe/DLLSafeTrace.so"}) {
        qputenv("VELMO_SAFETRACE_PLUGIN", caminho);
        EXPECT_EQ(exporta(), QStringLiteral("Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."))
            << caminho;
    }
    // The order's text is kept although nothing could be sent, so it is stored before the library
    // is needed. Three exports leave one row, since the later ones update it.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.safetrace_pedido WHERE sequencial_pedido = 121 AND xml_remessa IS NOT NULL"), "1");
    EXPECT_EQ(situacao(), "P");
    // Notices are not merged: each of the three failed exports queued its own.
    EXPECT_EQ(notificacoes(), 3);
    EXPECT_TRUE(chamadas().empty());
}

TEST_F(SafeTrace, ABoxWithoutAProductCodeFailsTheOrder) {
    // The load's row is planted as "E" so that the later check for "P" proves a failing export
    // takes the completed state back, not merely that a new row starts as pending.
    executaSql("UPDATE velmo_mat.material SET codigo_barra = NULL WHERE codigo_material = 'ST1600';"
               "INSERT INTO velmo_ven.safetrace (id_safetrace, sequencial_romaneio, situacao) VALUES (nextval('velmo_ven.sq_safetrace'), 13, 'E')");
    const QString erro = exporta();
    // Only the start is compared, because the rest is the underlying error's own text. No call may
    // follow: the order failed while its data was being built.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "))) << erro.toStdString();
    EXPECT_EQ(situacao(), "P");
    EXPECT_TRUE(chamadas().empty());
    // The company's EAN of pattern 13 stands before the bar code.
    executaSql("INSERT INTO velmo_ven.produto_ean (sequencial_produto, codigo_empresa, codigo_ean, natureza, padrao) VALUES (3, 1, "
               "'7890000000017', 'P', '13')");
    // The order is built directly, without sending. The bar code is still NULL, so the EAN is the
    // only source of the number, and its 13 digits need the 64-bit member.
    EXPECT_EQ(integrations::CriaRomaneioSafeTrace(121, 13).pedidos()[0].caixas()[0].codigoProduto, 7890000000017LL);
}


// Both panels' traceability step for the loads of the selected notes: a blank line and the load
// before, green when done; a failing export writes its error in red (its notice is queued) and a
// load without an approved note of a flagged customer is not sent.
TEST_F(SafeTrace, BothPanelsExportTheLoadsOfTheirNotes) {
    // One registration must fill the hooks of both panels. The two checks below are fatal because
    // the cases later call those hooks.
    integrations::RegistraSafeTracePainel();
    ASSERT_TRUE(edoc::GanchosEnvio().EnviarSafeTrace);
    ASSERT_TRUE(edoc::PassosAposEnvio().EnviarSafeTrace);
    // The three lines of a successful export. Each case expects a prefix of this list, with the
    // last line replaced when the export fails.
    const std::vector<std::pair<QString, edoc::TColor>> enviado{
        {QStringLiteral(" "), edoc::clBlack},
        {QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 13"), edoc::clBlack},
        {QStringLiteral("Envio do XML Concluído!"), edoc::clGreen}};
    // A case is a change to the data, whether the library is missing, and how many lines the panel
    // shows: 3 when the load is exported, with or without success, and 0 when it is passed over.
    struct Caso {
        const char* nome;
        const char* sql;
        bool falha;
        size_t linhas;
    } casos[] = {
        {"sent", "", false, 3},
        {"failed", "", true, 3},
        {"customer without the flag", "UPDATE velmo_fin.cliente SET ativo_safe_trace = 0", false, 0},
        {"note not approved", "UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_romaneio = 13", false, 0},
    };
    // The two panels go through the same cases on one clone, so each round has to undo what the
    // round before left behind.
    for (const bool servidor : {false, true})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (servidor ? " (document server)" : " (in-process)"));
            // Back to the exportable state: the load's notes approved and their customers flagged.
            // The case's own change is applied after this, otherwise the reset would wipe it out.
            executaSql(
                "UPDATE velmo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 13;"
                "UPDATE velmo_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente IN"
                " (SELECT codigo_cliente FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13);");
            if (*c.sql) executaSql(c.sql);
            // An empty path makes the export fail for want of the library, before the plug-in can
            // log a call. The other branch puts the path back for the cases after it.
            if (c.falha) qputenv("VELMO_SAFETRACE_PLUGIN", "");
            else qputenv("VELMO_SAFETRACE_PLUGIN", VELMO_SAFETRACE_TESTE);
            // List 1 holds the selected notes. It is cleared first so that the note of the round
            // before does not stay selected.
            velmo::LimpaClausulaIn(1);
            velmo::InsereClausulaInNumeros(
                1, QList<long long>{valor("SELECT MIN(id_nota_fiscal) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13").toLongLong()});
            // Calls and notices add up over the rounds, so both are counted before the step and
            // compared as differences.
            const size_t antes = chamadas().size();
            const int avisos = notificacoes();
            const auto l = integrationstest::linhasDoPasso(
                script, servidor, 13, [](edoc::TF_eDoc& p) { p.enviarSafeTrace(); },
                [](edoc::TF_eDoc_Nativo& p) {
                    platform::db::Query selecao;
                    edoc::GanchosEnvio().EnviarSafeTrace(p, selecao);
                });
            // Taking 0 lines gives an empty list and 3 the whole one. A failing case must ask for
            // 3, since its last line is then overwritten and an empty list has none.
            std::vector<std::pair<QString, edoc::TColor>> esperadas(enviado.begin(), enviado.begin() + c.linhas);
            if (c.falha)
                esperadas.back() = {QStringLiteral("Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."),
                                    edoc::clRed};
            EXPECT_EQ(l, esperadas);
            // Only growth is checked, not a number, because how many orders are sent depends on
            // which customers of the load are flagged.
            EXPECT_EQ(chamadas().size() > antes, c.linhas == 3 && !c.falha);
            EXPECT_EQ(notificacoes() - avisos, c.falha ? 1 : 0);
            // The state is checked only when the load was exported. In the other cases the row
            // from an earlier round remains, so its state would say nothing about this one.
            if (c.linhas == 3 && !c.falha) EXPECT_EQ(situacao(), QStringLiteral("E"));
            if (c.falha) EXPECT_EQ(situacao(), QStringLiteral("P"));
        }
}

// Two loads of the selected notes, the first refused by the provider: its error in red, and the
// second load still sent.
TEST_F(SafeTrace, AFailingLoadIsToldInRedAndTheNextIsSent) {
    integrations::RegistraSafeTracePainel();
    // Order 122 and its note ride a second load, a copy of load 13.
    executaSql(
        "INSERT INTO velmo_ven.romaneio SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', 16613))).*"
        "  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 13;"
        "UPDATE velmo_ven.pedido SET sequencial_romaneio = 16613 WHERE sequencial_pedido = 122;"
        "UPDATE velmo_mat.nota_saida SET sequencial_romaneio = 16613 WHERE sequencial_pedido = 122;"
        "UPDATE velmo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio IN (13, 16613);"
        "UPDATE velmo_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente IN (1, 2);");
    // One note per load is enough to select it. Both loads are chosen through their notes,
    // although the panel itself is opened on load 13 only.
    const QList<long long> notas{valor("SELECT MIN(id_nota_fiscal) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13").toLongLong(),
                                 valor("SELECT MIN(id_nota_fiscal) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 16613").toLongLong()};
    for (const bool servidor : {false, true}) {
        SCOPED_TRACE(servidor ? "document server" : "in-process");
        // The second panel must start like the first: without the export rows the final check
        // would see, and without the old log, which would make the count of calls 4 instead of 2.
        executaSql("DELETE FROM velmo_ven.safetrace");
        QFile::remove(log);
        // The first call, for order 121 of load 13, is refused and the second, for order 122 of
        // load 16613, accepted. The variable is set again for each panel.
        qputenv("VELMO_SAFETRACE_TESTE_RESPOSTAS", "FALHA: pedido recusado|OK");
        // Here the notes are selected inside the step, once the panel is open, where the test
        // before selected them ahead of opening it.
        const auto l = integrationstest::linhasDoPasso(
            script, servidor, 13,
            [&](edoc::TF_eDoc& p) {
                velmo::LimpaClausulaIn(1);
                velmo::InsereClausulaInNumeros(1, notas);
                p.enviarSafeTrace();
            },
            [&](edoc::TF_eDoc_Nativo& p) {
                velmo::LimpaClausulaIn(1);
                velmo::InsereClausulaInNumeros(1, notas);
                platform::db::Query selecao;
                edoc::GanchosEnvio().EnviarSafeTrace(p, selecao);
            });
        // Each load brings its own blank line and heading, so a clerk can tell which one the red
        // line belongs to. The failure names the order as well, 121.
        const std::vector<std::pair<QString, edoc::TColor>> esperadas{
            {QStringLiteral(" "), edoc::clBlack},
            {QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 13"), edoc::clBlack},
            {QStringLiteral("Falha no envio do XML. Erro: FALHA: pedido recusado Pedido: 121"), edoc::clRed},
            {QStringLiteral(" "), edoc::clBlack},
            {QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 16613"), edoc::clBlack},
            {QStringLiteral("Envio do XML Concluído!"), edoc::clGreen}};
        EXPECT_EQ(l, esperadas);
        EXPECT_EQ(chamadas().size(), 2u);
        // Each load keeps its own state: 13 stays pending while 16613 is completed in the same
        // run.
        EXPECT_EQ(valor("SELECT string_agg(sequencial_romaneio || situacao, ',' ORDER BY sequencial_romaneio) FROM velmo_ven.safetrace"),
                  QStringLiteral("13P,16613E"));
    }
}

// Quarters received from another plant: their animals and farms are read on that site's own
// connection (the site the unit's link names), the boned tables here; another configured site
// is not that one; an order without such quarters reads only the local tables.
TEST_F(SafeTrace, QuartersReceivedFromTheLinkedSiteAreReadThere) {
    // The second clone plays the other plant's database. Its name derives from this test's clone,
    // so the two cannot be confused or collide.
    const std::string outro = nome + "_m";
    PGconn* m = PQconnectdb(testdb::createClone(outro, true).c_str());
    ASSERT_EQ(PQstatus(m), CONNECTION_OK);
    // The same animal gets a different sex and slaughter sequence there. The values "F" and "99"
    // in the result can then only have come from that connection.
    PQclear(PQexec(m, "UPDATE velmo_pec.registro_abate SET sexo = 'F', sequencia_abate = '99' WHERE id_registro_abate = 16001"));
    PQfinish(m);
    std::string dsn = sessaoClone;
    // Everything from "dbname=" to the end is replaced, which relies on the database name being
    // the last entry of the connection string; anything after it would be lost.
    dsn.replace(dsn.find("dbname="), std::string::npos, "dbname=" + outro);
    // The end of the variable's name is the link name that the unit row of company 2 holds,
    // "MATRIZ"; that is how the export gets from the origin company to a connection.
    qputenv("VELMO_DBLINK_MATRIZ", QByteArray::fromStdString(dsn));
    // Here the animal is unknown: the quarter came in from company 2.
    adminSql("DELETE FROM velmo_pec.carcaca_pesagem WHERE id_registro_abate = 16001;"
             "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao) VALUES (16001, 1, timestamp '2026-12-10 10:00');"
             "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto) VALUES (16001, 16001, 3);"
             "UPDATE velmo_pcp.lote_entrada SET id_item_recepcao_produto = 16001 WHERE id_lote_entrada = 16001;"
             "INSERT INTO velmo_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa, "
             "  id_item_recepcao_produto, codigo_empresa_origem) VALUES (16001, 121, 'Q16001', 16001, 2);"
             "INSERT INTO velmo.unidade (codigo_empresa, dblink) VALUES (2, 'MATRIZ');");
    const auto r = integrations::CriaRomaneioSafeTrace(121, 13);
    ASSERT_EQ(r.pedidos()[0].entradas().size(), 1u);
    // Sex and sequence are the values changed in the second clone, although this database had its
    // own slaughter weighings for the animal removed.
    EXPECT_EQ(r.pedidos()[0].entradas()[0].sexo, "F");
    EXPECT_EQ(r.pedidos()[0].entradas()[0].sequencialAbateLote, "99");
    EXPECT_EQ(r.pedidos()[0].entradas()[0].nomeQuarto, "TRASEIRO");
    // Without that site's connection (the master site is another one) the order fails with a
    // clear message.
    velmo::LibExit();
    qunsetenv("VELMO_DBLINK_MATRIZ");
    // The same database is offered again, but as the master site. The order must still fail: a
    // reachable site is not taken in place of the one the unit names.
    qputenv("VELMO_MASTER_DSN", QByteArray::fromStdString(dsn));
    desconecta();
    conecta(sessaoClone);
    velmo::InicializaBiblioteca();
    velmo::DBSync(conn);
    try {
        integrations::CriaRomaneioSafeTrace(121, 13);
        // Without this line the test would pass silently if the call returned instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::ui::ExceptionMessage(e), QStringLiteral("Erro na geração dos dados de Integração Safe Trace: A unidade de origem "
                                                                    "\"MATRIZ\" não tem conexão configurada nesta instalação."));
    }
    // The next order, local only: the slaughter rows restored here are read here.
    adminSql("INSERT INTO velmo_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, id_qualidade_carcaca, peso1, peso2) VALUES "
             "(16001, 16001, 16001, 130.5, 128.25); DELETE FROM velmo.unidade");
    // Built in the same session as the failure just before, so this also shows that the failed
    // attempt does not hinder the next order.
    const auto local = integrations::CriaRomaneioSafeTrace(121, 13);
    ASSERT_EQ(local.pedidos()[0].entradas().size(), 1u);
    // "M" is this clone's own value; "F" would mean that the rows were still being read from the
    // other site.
    EXPECT_EQ(local.pedidos()[0].entradas()[0].sexo, "M");
    // This variable is not among those TearDown removes, and the second clone was made by the test
    // itself, so both are cleaned up here.
    qunsetenv("VELMO_MASTER_DSN");
    testdb::dropClone(outro);
}

// A plant without slaughter registers: each box's date and inspection number come from its raw
// material; a received batch without slaughter dates gives an empty date.
TEST_F(SafeTrace, WithoutSlaughterTheBoxesReadTheirRawMaterial) {
    // With the slaughter rows gone, the first box is traced to its production order, which is
    // given number 9999, and the second to a reception with number 321. The batch of that second
    // box also loses its slaughter date.
    adminSql("DELETE FROM velmo_pec.carcaca_pesagem; DELETE FROM velmo_pec.registro_abate;"
             "UPDATE velmo_pcp.ordem_producao SET sif = '9999' WHERE id_ordem_producao = 16001;"
             "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao) VALUES (16002, 1, timestamp '2026-12-10 10:00');"
             "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, sif) "
             "  VALUES (16002, 16002, 3, '321');"
             "UPDATE velmo_pcp.lote_entrada SET id_item_recepcao_produto = 16002, data_abate = NULL WHERE id_lote_entrada = 16012;");
    const auto r = integrations::CriaRomaneioSafeTrace(121, 13);
    const auto& c = r.pedidos()[0].caixas();
    ASSERT_EQ(c.size(), 3u);
    // The date is sent as text with " UTC" behind it. The empty date expected for the second box
    // below has no such ending: nothing is written when the date is missing.
    EXPECT_EQ(c[0].loteDesossa->inter, "2026-12-10 UTC");
    EXPECT_EQ(c[0].sifFrigorifico, "9999");
    // The reception has a date of its own, 2026-12-10, but it is not used to fill the missing
    // slaughter date.
    EXPECT_EQ(c[1].loteDesossa->inter, "");
    EXPECT_EQ(c[1].sifFrigorifico, "321");
    // Three boxes but no origin rows, and the protein is empty too: it depends on the origins, not
    // on there being boxes.
    EXPECT_TRUE(r.pedidos()[0].entradas().empty());
    EXPECT_EQ(r.pedidos()[0].tipoProteina, "");
}

// Two stored texts of one order are both sent, their answers joined.
TEST_F(SafeTrace, AnOrderWithTwoStoredTextsSendsBoth) {
    // Two rows for order 121 exist before the export starts, so it finds more than the single row
    // it would have created itself.
    executaSql("INSERT INTO velmo_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido, xml_remessa, situacao) VALUES "
               "(nextval('velmo_ven.sq_safetrace_pedido'), 121, 'antigo', 'E'), (nextval('velmo_ven.sq_safetrace_pedido'), 121, 'antigo', 'E')");
    qputenv("VELMO_SAFETRACE_TESTE_RESPOSTAS", "recebido|Falha: caixa repetida");
    // The answers are joined with a comma in the order of the calls, and the order number is added
    // once at the end. The notice checked below holds the same joined answers without the number.
    EXPECT_EQ(exporta(), QStringLiteral("Falha no envio do XML. Erro: recebido, Falha: caixa repetida Pedido: 121"));
    EXPECT_EQ(chamadas().size(), 2u);
    EXPECT_EQ(valor("SELECT mensagem FROM velmo.notificacao WHERE tabela = 'VELMO_VEN.SAFETRACE'"),
              QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio 13.recebido, Falha: caixa repetida"));
}

// A library that is not one, or lacks the export: the loader's message, the call's message.
TEST_F(SafeTrace, ALibraryWithoutTheExportFailsTheCall) {
    // A real shared library that lacks the needed function: it loads, and the failure comes at the
    // call. The path is that of a 64-bit Debian-like system, where this library has to be present.
    qputenv("VELMO_SAFETRACE_PLUGIN", "/lib/x86_64-linux-gnu/libz.so.1");
    EXPECT_TRUE(exporta().startsWith(QStringLiteral("Falha no envio do XML. Erro: Falha na comunicação com o WebService Safe Trace ")));
    qputenv("VELMO_SAFETRACE_PLUGIN", VELMO_SOURCE_DIR "/tests/golden/safetrace_pedido_121.xml");
    const QString erro = exporta();
    // An XML file can't be loaded at all, so the failure comes earlier. The text after the prefix
    // is the loader's and varies, so the test only makes sure it is not the call's message, which
    // names the WebService.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha no envio do XML. Erro: ")) && !erro.contains(QStringLiteral("WebService"))) << erro.toStdString();
    EXPECT_EQ(situacao(), "P");
}
