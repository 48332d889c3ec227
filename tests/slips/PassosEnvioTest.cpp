#include <algorithm>
// The steps around an NF-e send on a clone of the demo: the card check of the notes about to be
// sent and the capture of the authorised ones against the checkout's REST stand-in on
// 127.0.0.1, the slip step of duplicates, and the expedition file of customer 9331's note
// 9331 (number 933101, layout 1320 of the demo) queued with its bytes.
#include <gtest/gtest.h>

#include <QDir>

#include <unistd.h>

#include <utility>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_PassosAposEnvio.h"
#include "fixtures/FakeRest.h"
#include "frame/U_VELMO.h"
#include "integrations/U_CieloCheckout.h"
#include "platform/db/DataSet.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

using fakes::FakeRest;
using platform::db::Query;

namespace {

// The log of a panel: the lines the steps write, with their colours.
class LogPainel : public edoc::TPainelEDoc {
public:
    std::vector<std::pair<QString, edoc::TColor>> linhas;
    void exibirLog(const QString& texto, edoc::TColor cor) override { linhas.emplace_back(texto, cor); }
    bool Exibindo() const override { return false; }
    QStringList vermelhas() const {
        QStringList r;
        for (const auto& [t, c] : linhas)
            if (c == edoc::clRed) r << t;
        return r;
    }
    bool tem(const QString& t, edoc::TColor cor) const {
        for (const auto& l : linhas)
            if (l.first == t && l.second == cor) return true;
        return false;
    }
};

constexpr long long kNota = 9331;  // number 933101

}  // namespace

// Each line of a panel's progress memo, "vermelho: " before a red one and "verde: " before a green one.
QStringList linhasMemo(const platform::ui::Memo& memo) {
    QStringList out;
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty()) continue;
        const QColor cor = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor();
        const QString marca = cor == QColor(255, 0, 0) ? QStringLiteral("vermelho: ") : cor == QColor(0, 128, 0) ? QStringLiteral("verde: ") : QString();
        out << marca + b.text();
    }
    return out;
}

class PassosEnvio : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_passos_envio_");
        integrations::RegistraCieloCheckout();
        // The demo's checkout at the test's peer, its token valid; the note is the card order's.
        executaSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 4661;"
                   "UPDATE velmo_mat.integracao_api SET url = '" + peer.base() + "/c/', usuario = 'loja-demo', senha = 'senha-basic-1', "
                   "  token = 'token-vigente-1', validade_token = velmo.sysdate() + interval '1 hour' WHERE id_integracao_api = 4661;"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
                   "SELECT 9700 + n, 4661, r, c FROM (VALUES (7, 'ConsultarPagamentoCheckoutOrderNumber', 'orders'), "
                   "  (8, 'CapturarTransacao', 'orders')) v(n, r, c);"
                   "UPDATE velmo_ven.pedido SET order_number_link = 'on-1', cartao_situacao = 'A' WHERE sequencial_pedido = 4662;"
                   "DELETE FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4662");
        // A payment still pending: the check reads the history the test writes.
        peer.route("GET", "/c/orders/on-1",
                   FakeRest::Answer{200, R"({"orderNumber":"on-1","cart":{"items":[{"unitPrice":"100"}]},"payment":{"status":"Pending"}})"});
        selecao.SetSql(QStringLiteral("SELECT id_nota_fiscal FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal IN "
                                      "(SELECT numero FROM velmo.clausula_in WHERE chave = 1)"));
        pasta = QDir::temp().filePath(QStringLiteral("passos_%1/").arg(getpid()));
        QDir().mkpath(pasta);
    }
    void TearDown() override {
        QDir(pasta).removeRecursively();
        BibliotecaClonada::TearDown();
    }
    QString scalar(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    // The note becomes the card order's.
    void notaDoCartao() { executaSql("UPDATE velmo_mat.nota_saida SET sequencial_pedido = 4662, valor_total = 1234.50 WHERE id_nota_fiscal = 9331"); }
    void seleciona() {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, QList<long long>{kNota});
        selecao.Close();
        selecao.Open();
    }
    void historico(int status, const char* vigencia, const char* valor, char operacao = 'F') {
        executaSql(std::string("DELETE FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4662;"
                               "INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, "
                               "vigencia_autorizacao, valor, status) VALUES (4662, '") +
                   operacao + "', velmo.sysdate(), velmo.sysdate(), velmo.sysdate() + interval '" + vigencia + "', " + valor + ", " +
                   std::to_string(status) + ")");
    }

    FakeRest peer;
    Query selecao;
    QString pasta;
};

// Statuses 2 and 7 pass; any other, a lapsed validity or a note above the authorised value keeps
// the note in typing and out of the batch, with its red line.
TEST_F(PassosEnvio, TheCardCheckReadsTheNotesAboutToBeSent) {
    const QString pedido = QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido 4662");
    const struct {
        int status;
        const char* vigencia;
        const char* valor;
        QString linha;  // empty: passes
    } casos[] = {
        {2, "10 days", "2000", QString()},
        {7, "10 days", "1234.50", QString()},
        {1, "10 days", "2000", pedido + QStringLiteral(" está com status (Pendente)")},
        {3, "10 days", "2000", pedido + QStringLiteral(" está com status (Negado)")},
        {4, "10 days", "2000", pedido + QStringLiteral(" está com status (Expirado)")},
        {5, "10 days", "2000", pedido + QStringLiteral(" está com status (Cancelado)")},
        {6, "10 days", "2000", pedido + QStringLiteral(" está com status (Não Finalizado)")},
        {2, "-1 hour", "2000", pedido + QStringLiteral(" expirou!")},
        {2, "10 days", "1000",
         QStringLiteral("O Valor da Nota Fiscal (1.234,50) ultrapassa o valor Pré Autorizado no Cartão de Crédito (1.000,00)")},
    };
    notaDoCartao();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        SCOPED_TRACE(c.vigencia);
        historico(c.status, c.vigencia, c.valor);
        seleciona();
        LogPainel log;
        if (c.linha.isEmpty()) {
            EXPECT_NO_THROW(edoc::consultarPagamentoCartao(log, selecao)) << log.vermelhas().join(u'|').toStdString();
            EXPECT_EQ(log.vermelhas(), QStringList());
            EXPECT_EQ(selecao.RecordCount(), 1);
        } else {
            EXPECT_THROW(edoc::consultarPagamentoCartao(log, selecao), rtl::EAbort);
            EXPECT_EQ(log.vermelhas(), QStringList{c.linha});
            EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave = 1"), "0");
        }
        EXPECT_EQ(scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9331"), "D");
    }
}

TEST_F(PassosEnvio, TheCaptureOfAnAuthorisedNoteIsLogged) {
    notaDoCartao();
    executaSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 9331");
    historico(1, "10 days", "5000", 'A');
    peer.route("PUT", "/c/orders/on-1/capture", FakeRest::Answer{200, R"({"status":2})"});
    seleciona();
    LogPainel log;
    edoc::capturarTransacaoCartao(log);
    EXPECT_TRUE(log.tem(QStringLiteral("Integração Vendas Cartão - Transação OK"), edoc::clGreen)) << log.vermelhas().join(u'|').toStdString();
    EXPECT_EQ(scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9331"), "A");

    // A refused capture leaves the note in processing.
    peer.route("PUT", "/c/orders/on-1/capture", FakeRest::Answer{500, R"({"message":"falha"})"});
    LogPainel outro;
    edoc::capturarTransacaoCartao(outro);
    EXPECT_EQ(outro.vermelhas().size(), 1);
    EXPECT_EQ(scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9331"), "P");
}

// Notes whose order is paid by duplicate take no slip: the slip screen is not made.
TEST_F(PassosEnvio, OnlyDuplicatesMakeNoSlipScreen) {
    executaSql("INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9320, 'Duplicata', 'CA');"
               "UPDATE velmo_ven.pedido SET id_especie_cobranca = 9320 WHERE sequencial_pedido = 9331;"
               "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 9331");
    seleciona();
    Query notas;
    notas.SetSql(QStringLiteral("SELECT id_nota_fiscal, situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9331"));
    notas.Open();
    LogPainel log;
    edoc::gerarEnviarBoletos(log, notas, 0);
    EXPECT_TRUE(log.linhas.empty());
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9)"), "0");
}

class ExpedicaoEmail : public PassosEnvio {
protected:
    void SetUp() override {
        PassosEnvio::SetUp();
        executaSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 9331");
        seleciona();
    }
    std::string numero() { return scalar("SELECT numero_documento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9331").toStdString(); }
};

// The file goes with its bytes and name to the customer's billing address, and is gone after.
TEST_F(ExpedicaoEmail, TheFileIsQueuedWithItsBytesAndDeleted) {
    LogPainel log;
    edoc::enviarArquivoExpedicaoEmail(log, pasta);
    EXPECT_EQ(log.vermelhas(), QStringList());
    const std::string nome = "EXPEDICAO_NF" + numero() + ".txt";
    EXPECT_EQ(scalar("SELECT n.destinatario || '|' || n.assunto || '|' || n.tabela || '|' || n.chave || '|' || a.nome_arquivo "
                     "FROM velmo.notificacao n JOIN velmo.notificacao_anexo a ON a.id_notificacao = n.id_notificacao "
                     "WHERE n.id_processo_notificacao = 7")
                  .toStdString(),
              "faturamento@emporiodascarnes.com.br|Expedição do pedido " +
                  scalar("SELECT p.numero_pedido FROM velmo_mat.nota_saida ns JOIN velmo_ven.pedido p ON p.sequencial_pedido = "
                         "ns.sequencial_pedido WHERE ns.id_nota_fiscal = 9331").toStdString() +
                  "|VELMO_NFE.NOTA_FISCAL|9331|" + nome);
    const QString primeira = scalar("SELECT split_part(convert_from(a.arquivo, 'WIN1252'), chr(13), 1) FROM velmo.notificacao_anexo a "
                                    "JOIN velmo.notificacao n ON n.id_notificacao = a.id_notificacao WHERE n.id_processo_notificacao = 7");
    EXPECT_TRUE(primeira.startsWith(QString::fromStdString(numero()) + u';')) << primeira.toStdString();
    EXPECT_FALSE(QFile::exists(pasta + QString::fromStdString(nome)));
    EXPECT_TRUE(log.tem(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), edoc::clBlack));
}

// Two notes of one customer: two files queued, the customer's layout and its fields read once.
TEST_F(ExpedicaoEmail, TheLayoutIsReadOnceForTheNotesOfTheRun) {
    executaSql("CREATE TEMP TABLE t_nf AS SELECT * FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9331;"
               "UPDATE t_nf SET id_nota_fiscal = 93319, numero_documento = numero_documento + 900000;"
               "INSERT INTO velmo_nfe.nota_fiscal SELECT * FROM t_nf;"
               "CREATE TEMP TABLE t_ns AS SELECT * FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 9331;"
               "UPDATE t_ns SET id_nota_fiscal = 93319, sequencial_nota_saida = sequencial_nota_saida + 900000, nota_saida = nota_saida + 900000;"
               "INSERT INTO velmo_mat.nota_saida SELECT * FROM t_ns");
    velmo::InsereClausulaInNumeros(1, QList<long long>{93319});
    platform::db::StatementLog& registro = db().log();
    registro.clear();
    LogPainel log;
    edoc::enviarArquivoExpedicaoEmail(log, pasta);
    EXPECT_EQ(log.vermelhas(), QStringList());
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.notificacao WHERE id_processo_notificacao = 7 AND chave IN ('9331', '93319')"), "2");
    const auto vezes = [&](const QString& trecho) {
        return std::count_if(registro.statements().begin(), registro.statements().end(),
                             [&](const QString& t) { return t.contains(trecho, Qt::CaseInsensitive); });
    };
    for (const char* trecho : {"information_schema.columns", "v_arquivo_expedicao", "entidade_email", "enviar_arquivo_expedicao_email", "auto_texto"})
        EXPECT_EQ(vezes(QString::fromLatin1(trecho)), 1) << trecho;
    EXPECT_EQ(vezes(QStringLiteral("WHERE V.ID_NOTA_FISCAL")), 2);
}

TEST_F(ExpedicaoEmail, TheRefusalsOfTheRunAreWrittenInRed) {
    const std::string n = numero();
    const struct {
        const char* caso;
        const char* sql;
        QString linha;
    } casos[] = {
        {"inactive layout", "UPDATE velmo_ven.layout_arquivo_exp_rec SET ativo = 0 WHERE id_layout_arquivo_exp_rec = 1320",
         QStringLiteral("Arquivo Expedição não enviado porque o Layout 1320 parametrizado nas Preferências do Cliente 9331 não está Ativo.")},
        {"no reader data", "DELETE FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote >= 13200000",
         QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo "
                        "por E-mail!")},
        {"no address", "DELETE FROM velmo_ven.entidade_email WHERE id_entidade = 9331 AND tipo_mail = 'FA'",
         QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ") +
             QString::fromStdString(n) + u'!'},
        {"field outside the list", "UPDATE velmo_ven.layout_exp_rec_campos SET campo = 'id_nota_fiscal) x; SELECT 1 --' "
                                   "WHERE id_layout_arquivo_exp_rec = 1320 AND ordem = 2",
         QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo "
                        "2 - id_nota_fiscal) x; SELECT 1 -- com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo "
                        "Expedição/Recepção! O campo \"id_nota_fiscal) x; SELECT 1 --\" não está entre os campos disponíveis para o layout.")},
        {"unknown letter", "UPDATE velmo_ven.layout_arquivo_exp_rec SET formato = 'Z' WHERE id_layout_arquivo_exp_rec = 1320", QString()},
        {"unknown letter, no address",
         "UPDATE velmo_ven.layout_arquivo_exp_rec SET formato = 'Z' WHERE id_layout_arquivo_exp_rec = 1320;"
         "DELETE FROM velmo_ven.entidade_email WHERE id_entidade = 9331 AND tipo_mail = 'FA'",
         QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ") +
             QString::fromStdString(n) + u'!'},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql(std::string("BEGIN; ") + c.sql);
        LogPainel log;
        edoc::enviarArquivoExpedicaoEmail(log, pasta);
        executaSql("ROLLBACK");
        EXPECT_EQ(log.vermelhas(), c.linha.isEmpty() ? QStringList() : QStringList{c.linha});
        EXPECT_EQ(scalar("SELECT count(*) FROM velmo.notificacao WHERE id_processo_notificacao = 7"), "0");
        EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
    }
}

// The order number goes wherever the company's text names it, in any case.
TEST_F(ExpedicaoEmail, TheOrderNumberFillsEveryMarkerOfTheText) {
    executaSql("UPDATE velmo.auto_texto SET assunto = 'Pedido <numero_pedido> / <Numero_Pedido>', "
               "mensagem = 'Arquivo do pedido <NUMERO_PEDIDO>.' WHERE id_auto_texto = 1320");
    LogPainel log;
    edoc::enviarArquivoExpedicaoEmail(log, pasta);
    const std::string pedido = scalar("SELECT p.numero_pedido FROM velmo_mat.nota_saida ns JOIN velmo_ven.pedido p "
                                      "ON p.sequencial_pedido = ns.sequencial_pedido WHERE ns.id_nota_fiscal = 9331").toStdString();
    EXPECT_EQ(scalar("SELECT assunto || '|' || mensagem FROM velmo.notificacao WHERE id_processo_notificacao = 7").toStdString(),
              "Pedido " + pedido + " / " + pedido + "|Arquivo do pedido " + pedido + ".");
}

// Without the company's text, or when the attachment cannot be stored, nothing is queued; without
// a temporary folder no file is written. The file never stays behind.
TEST_F(ExpedicaoEmail, NothingIsQueuedWithoutTheTextOrTheAttachment) {
    const QString semTexto = QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                                            "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
    {
        executaSql("UPDATE velmo_ven.parametros SET id_auto_texto_exped_fat_email = NULL WHERE codigo_empresa = 3");
        LogPainel log;
        edoc::enviarArquivoExpedicaoEmail(log, pasta);
        EXPECT_EQ(log.vermelhas(), QStringList{semTexto});
        EXPECT_FALSE(log.tem(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), edoc::clBlack));
        executaSql("UPDATE velmo_ven.parametros SET id_auto_texto_exped_fat_email = 1320 WHERE codigo_empresa = 3");
    }
    {
        adminSql("CREATE FUNCTION velmo.teste_recusa_anexo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'anexo recusado'; END $$;"
                 "CREATE TRIGGER recusa BEFORE INSERT ON velmo.notificacao_anexo FOR EACH ROW EXECUTE FUNCTION velmo.teste_recusa_anexo()");
        LogPainel log;
        edoc::enviarArquivoExpedicaoEmail(log, pasta);
        ASSERT_EQ(log.vermelhas().size(), 1);
        EXPECT_TRUE(log.vermelhas().front().startsWith(
            QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")));
        EXPECT_TRUE(log.vermelhas().front().contains(QStringLiteral("anexo recusado")));
        adminSql("DROP TRIGGER recusa ON velmo.notificacao_anexo");
    }
    {
        LogPainel log;
        edoc::enviarArquivoExpedicaoEmail(log, QString());
        EXPECT_EQ(log.vermelhas(),
                  QStringList{QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois a pasta temporária do usuário não está disponível!")});
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.notificacao WHERE id_processo_notificacao = 7"), "0");
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
}

// A name already in the folder that is a link is not followed: the link goes, the file is new.
TEST_F(ExpedicaoEmail, ALinkInTheFolderIsNotFollowed) {
    const QString alvo = pasta + QStringLiteral("alvo.txt");
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intacto");
    }
    ASSERT_TRUE(QFile::link(alvo, pasta + QStringLiteral("EXPEDICAO_NF") + QString::fromStdString(numero()) + QStringLiteral(".txt")));
    LogPainel log;
    edoc::enviarArquivoExpedicaoEmail(log, pasta);
    EXPECT_EQ(log.vermelhas(), QStringList());
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("intacto"));
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.notificacao_anexo"), "1");
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("alvo.txt")});
}

#include "slips/FakePlugBoleto.h"

// The slips of a sent note by the remittance type of its account: registered at the slip
// service when the account is registered there, even when the note already has a typing line.
class BoletosEnvio : public PassosEnvio {
protected:
    void SetUp() override {
        PassosEnvio::SetUp();
        edoc::RegistraPassosEnvioNFe();  // as the library's start-up, before a panel is made
        for (const char* a : {"VELMO_PLUGBOLETO_API_PRODUCAO", "VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO"}) qputenv(a, "http://127.0.0.1:1");
        for (const char* a : {"VELMO_PLUGBOLETO_API_HOMOLOGACAO", "VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO"}) qputenv(a, plug.base().c_str());
        qputenv("VELMO_PLUGBOLETO_CNPJ_SH", "11222333000181");
        qputenv("VELMO_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
        executaSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 9331;"
                   "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente, "
                   "  codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, numero_titulo_banco, origem) "
                   "VALUES (93311, '933101-1', 1, 3, 9331, 237, 1, velmo.sysdate(), velmo.sysdate() + interval '28 days', "
                   "  velmo.sysdate() + interval '28 days', 918, 'NN93311', 'F');"
                   "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (93311, 9331)");
        seleciona();
        notas.SetSql(QStringLiteral("SELECT id_nota_fiscal, situacao, CAST('23790.12345 60000.000000 00000.000000 1 00000000091800' AS varchar) "
                                    "AS linha_digitavel FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9331"));
        notas.Open();
    }
    void TearDown() override {
        for (const char* a : {"VELMO_PLUGBOLETO_API_PRODUCAO", "VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO", "VELMO_PLUGBOLETO_API_HOMOLOGACAO",
                              "VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO", "VELMO_PLUGBOLETO_CNPJ_SH", "VELMO_PLUGBOLETO_TOKEN_SH"})
            qunsetenv(a);
        if (capturando) platform::os::launcher() = salvo;
        PassosEnvio::TearDown();
    }
    // The in-process panel shown on the note's NF-e tab, as the invoicing screen opens it, driven
    // while it shows; its memo starts empty.
    void naNota(const std::function<void(edoc::TF_eDoc_Nativo&)>& drive) {
        auto* p = platform::ui::Form::Create<edoc::TF_eDoc_Nativo>(nullptr);
        rtl::ScopeExit libera{[p] { p->Free(); }};
        bool visto = false;
        script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
            auto& painel = static_cast<edoc::TF_eDoc_Nativo&>(f);
            visto = true;
            EXPECT_EQ(painel.PageControl1->ActivePage(), painel.TabSheetNFe);
            painel.RichProgresso->clear();
            drive(painel);
            f.Close();
        });
        p->gerenciarNFe(kNota);
        EXPECT_TRUE(visto);
    }
    // The files the run opens for viewing are kept in `abertos`, not opened.
    void capturaAberturas() {
        salvo = platform::os::launcher();
        capturando = true;
        platform::os::launcher() = [this](const QString&, const QStringList& argumentos) {
            if (!argumentos.isEmpty()) abertos << argumentos.last();
            return true;
        };
    }
    slipstest::FakePlugBoleto plug;
    Query notas;
    platform::os::Launcher salvo;
    bool capturando = false;
    QStringList abertos;
};

TEST_F(BoletosEnvio, AnAccountOfTheSlipServiceRegistersTheSlipsThere) {
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701");
    plug.responde([](const slipstest::FakePlugBoleto::Pedido&) {
        return slipstest::FakePlugBoleto::Resposta{200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"PB93311"}],"_falha":[]}})"};
    });
    naNota([&](edoc::TF_eDoc_Nativo& p) {
        EXPECT_EQ(edoc::tipoRemessaBoletos(p), QStringLiteral("PG"));
        edoc::gerarBoletosNotas(p, notas);
        const auto pedidos = plug.pedidos();
        ASSERT_FALSE(pedidos.empty());
        EXPECT_EQ(pedidos.front().method + " " + pedidos.front().target, "POST /api/v1/boletos/lote");
        EXPECT_EQ(scalar("SELECT id_integracao_plugboleto FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 93311"), "PB93311");
        // Black: no colour mark.
        EXPECT_TRUE(linhasMemo(*p.RichProgresso).contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")));
        EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (9, 10, 12, 13)"), "0");
    });
}

TEST_F(BoletosEnvio, AnAccountWithoutRemittanceTypeGeneratesTheSlipsHere) {
    naNota([&](edoc::TF_eDoc_Nativo& p) {
        EXPECT_EQ(edoc::tipoRemessaBoletos(p), QStringLiteral("SM"));
        // The local road reaches the slip screen's check of the account, which is not approved here.
        script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Não está homologada a impressão de boleto para a conta 45120-7"),
                      int(platform::ui::IDOK));
        edoc::gerarBoletosNotas(p, notas);
        EXPECT_TRUE(plug.pedidos().empty());
        // Only the empty line before the slip screen.
        EXPECT_EQ(linhasMemo(*p.RichProgresso), QStringList());
        EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9)"), "0");
    });
}

// "PM" and "PA" accounts register at the slip service as "PG" does; any other type makes no
// slip. A title that has its bank number keeps it; one without ("." or none) gets one first.
TEST_F(BoletosEnvio, TheRemittanceTypeChoosesTheRoad) {
    plug.responde([](const slipstest::FakePlugBoleto::Pedido&) {
        return slipstest::FakePlugBoleto::Resposta{200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"PB93311"}],"_falha":[]}})"};
    });
    const struct {
        const char* tipo;
        const char* numeroBanco;
        bool registra;
    } casos[] = {{"PM", "NN93311", true}, {"PA", ".", true}, {"XX", "NN93311", false}};
    size_t antes = 0;
    naNota([&](edoc::TF_eDoc_Nativo& p) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.tipo);
            executaSql(std::string("UPDATE velmo_fin.conta_corrente SET tipo_remessa = '") + c.tipo +
                       "', id_conta_plugboleto = NULL WHERE sequencial_conta_corrente = 4701;"
                       "UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = NULL, numero_titulo_banco = '" + c.numeroBanco +
                       "' WHERE sequencial_titulo_receber = 93311");
            EXPECT_EQ(edoc::tipoRemessaBoletos(p), QString::fromLatin1(c.tipo));
            p.RichProgresso->clear();
            edoc::gerarBoletosNotas(p, notas);
            const size_t pedidos = plug.pedidos().size();
            EXPECT_EQ(pedidos > antes, c.registra);
            antes = pedidos;
            EXPECT_EQ(scalar("SELECT COALESCE(id_integracao_plugboleto, '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 93311"),
                      c.registra ? "PB93311" : "");
            const QString numero =
                scalar("SELECT COALESCE(numero_titulo_banco, '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 93311");
            if (QByteArray(c.numeroBanco) == ".")
                EXPECT_FALSE(numero.isEmpty() || numero == QStringLiteral(".")) << numero.toStdString();
            else
                EXPECT_EQ(numero, QString::fromLatin1(c.numeroBanco));
            if (!c.registra) EXPECT_EQ(linhasMemo(*p.RichProgresso), QStringList());
            EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9, 10, 12, 13)"), "0");
        }
    });
}

// A return note takes its slip only when the company makes slips for return notes, and then the
// run is the return notes' one.
TEST_F(BoletosEnvio, AReturnNoteTakesASlipOnlyWhenTheCompanyMakesThem) {
    executaSql("UPDATE velmo_nfe.nota_fiscal SET origem = 'DE' WHERE id_nota_fiscal = 9331");
    naNota([&](edoc::TF_eDoc_Nativo& p) {
        edoc::gerarEnviarBoletos(p, notas, 0);
        EXPECT_EQ(linhasMemo(*p.RichProgresso), QStringList());
        executaSql("INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) VALUES (3, 1) "
                   "ON CONFLICT (codigo_empresa) DO UPDATE SET devolucao_entrada_boleto = 1");
        EXPECT_TRUE(edoc::devolucaoEntradaBoleto(3));
        script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Não está homologada a impressão de boleto para a conta 45120-7"),
                      int(platform::ui::IDOK));
        const size_t dialogos = script.shown.size();
        edoc::gerarEnviarBoletos(p, notas, 0);
        EXPECT_EQ(script.shown.size(), dialogos + 1);
        EXPECT_EQ(linhasMemo(*p.RichProgresso), QStringList());
        EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9)"), "0");
    });
}

TEST_F(BoletosEnvio, AnApprovedAccountGeneratesAndMailsTheSlipsHere) {
    executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber = 93311;"
               "INSERT INTO velmo_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca) VALUES (4701, 1);"
               "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (1, 4701, 0)");
    const platform::os::Launcher salvo = platform::os::launcher();
    QStringList abertos;
    platform::os::launcher() = [&](const QString& p, const QStringList&) {
        abertos << p;
        return true;
    };
    naNota([&](edoc::TF_eDoc_Nativo& p) {
        script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(platform::ui::IDOK));
        edoc::gerarBoletosNotas(p, notas);
        const QStringList linhas = linhasMemo(*p.RichProgresso);
        EXPECT_TRUE(plug.pedidos().empty());
        EXPECT_TRUE(linhas.contains(QStringLiteral("Iniciando geração e envio dos Boletos..."))) << linhas.join(u'|').toStdString();
        EXPECT_TRUE(linhas.contains(QStringLiteral("verde: Geração dos Boletos Concluída..."))) << linhas.join(u'|').toStdString();
    });
    platform::os::launcher() = salvo;
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 93311"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9, 10, 12, 13)"), "0");
}

// "Documentos" of the panel on the note: its slip is made and stored, but the station can neither
// open nor print the file; the clerk is told so, and the stored slip waits for the next try.
TEST_F(BoletosEnvio, DocumentosSaysWhenTheNotesSlipCouldNotBePrinted) {
    edoc::RegistraDocumentosNativo();  // as the library's start-up
    executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber = 93311;"
               "INSERT INTO velmo_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca) VALUES (4701, 1);"
               "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (1, 4701, 0)");
    salvo = platform::os::launcher();
    capturando = true;
    platform::os::launcher() = [](const QString&, const QStringList&) { return false; };
    naNota([&](edoc::TF_eDoc_Nativo& p) {
        script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(platform::ui::IDOK));
        script.Expect("MessageDlg",
                      "Os boletos foram gravados, mas não foi possível imprimir (abrir) o arquivo dos boletos. "
                      "Verifique a impressora e tente novamente.",
                      int(platform::ui::mrOk));
        p.btnDocumentos->Press();
        EXPECT_TRUE(p.btnDocumentos->isEnabled());
    });
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 93311"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 8, 9)"), "0");
}

// The payment supplier's requests for the demo load's notes 9331 (933101) and 9332 (933102) of
// customer 9331, each order with or without the supplier's transaction.
class SupplierPay : public PassosEnvio {
protected:
    void SetUp() override {
        PassosEnvio::SetUp();
        executaSql("INSERT INTO velmo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao) VALUES (9332, 'Supplier');"
                   "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (9331, 9332);"
                   "UPDATE velmo_ven.pedido SET supplier_codigo_transacao = 'TX-' || sequencial_pedido WHERE sequencial_pedido IN (9331, 9332)");
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, QList<long long>{9331, 9332});
    }
    void doSupplier() { executaSql("UPDATE velmo_fin.cliente SET forma_analise_credito = 2, id_tipo_analise_credito = 9332 WHERE codigo_cliente = 9331"); }
    // The requests recorded, "note:operation" in order.
    QString pedidos() {
        return scalar("SELECT COALESCE(string_agg(id_nota_fiscal || ':' || operacao, ',' ORDER BY id_supplier_pay_solicitacao), '') "
                      "FROM velmo_ven.supplier_pay_solicitacao");
    }
    QString situacaoNota(long long id) { return scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id)); }
    static inline const QString kSemTransacao = QStringLiteral("O pedido da nota NF 933101 não possui transação do Supplier Pay.");
};

TEST_F(SupplierPay, ALoadWithoutSupplierCustomersWritesNoLine) {
    executaSql("UPDATE velmo_fin.cliente SET forma_analise_credito = 1 WHERE codigo_cliente = 9331");
    LogPainel log;
    edoc::validarPreAutorizacaoSupplierPay(log);
    edoc::enviarFaturamentoSupplierPay(log);
    edoc::solicitarBoletosSupplierPay(log);
    EXPECT_TRUE(log.linhas.empty());
    EXPECT_EQ(pedidos(), QString());
}

TEST_F(SupplierPay, EachNoteIsBilledAndItsSlipsAskedForAndAFailedBillingGoesBackToProcessing) {
    doSupplier();
    LogPainel log;
    edoc::validarPreAutorizacaoSupplierPay(log);
    EXPECT_EQ(pedidos(), QStringLiteral("9331:R,9332:R"));
    EXPECT_TRUE(log.tem(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NF 933101"), edoc::clBlack));
    EXPECT_TRUE(log.tem(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), edoc::clGreen));

    // The first note's order has no transaction: refused in red, left in processing; the next is billed.
    executaSql("UPDATE velmo_ven.pedido SET supplier_codigo_transacao = NULL WHERE sequencial_pedido = 9331");
    LogPainel envio;
    edoc::enviarFaturamentoSupplierPay(envio);
    edoc::solicitarBoletosSupplierPay(envio);
    EXPECT_EQ(envio.vermelhas(), QStringList{kSemTransacao});
    EXPECT_EQ(situacaoNota(9331), "P");
    EXPECT_EQ(situacaoNota(9332), "A");
    EXPECT_TRUE(envio.tem(QStringLiteral("Supplier Pay - Enviando Faturamento ...NF 933102"), edoc::clBlack));
    EXPECT_TRUE(envio.tem(QStringLiteral("Supplier Pay - Faturamento OK"), edoc::clGreen));
    // The note back in processing asks for no slips.
    EXPECT_FALSE(envio.tem(QStringLiteral("Supplier Pay - Solicitando Boletos ...NF 933101"), edoc::clBlack));
    EXPECT_TRUE(envio.tem(QStringLiteral("Supplier Pay - Boletos Ok"), edoc::clGreen));
    EXPECT_EQ(pedidos(), QStringLiteral("9331:R,9332:R,9332:F,9332:B"));

    // A failing pre-authorisation raises its text: the send stops there.
    LogPainel antes;
    try {
        edoc::validarPreAutorizacaoSupplierPay(antes);
        ADD_FAILURE() << "no refusal";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(platform::ui::ExceptionMessage(e), kSemTransacao);
    }
    EXPECT_EQ(pedidos(), QStringLiteral("9331:R,9332:R,9332:F,9332:B"));
    EXPECT_FALSE(antes.tem(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), edoc::clGreen));
}

// Notes in FS-DA contingency: billed when authorised and the customer's type says nothing, and
// still in processing only when it says so.
TEST_F(SupplierPay, FsdaNotesAreBilledByTheCustomersType) {
    doSupplier();
    const struct {
        const char* situacao;
        int fsda;
        bool faturada;
    } casos[] = {{"A", 0, true}, {"A", 1, true}, {"P", 0, false}, {"P", 1, true}, {"D", 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + std::to_string(c.fsda));
        executaSql(std::string("DELETE FROM velmo_ven.supplier_pay_solicitacao;"
                               "UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 5, situacao = '") + c.situacao +
                   "' WHERE id_nota_fiscal = 9332; UPDATE velmo_fin.tipo_analise_credito SET supplier_envio_nfe_fsda = " +
                   std::to_string(c.fsda) + " WHERE id_tipo_analise_credito = 9332");
        LogPainel log;
        edoc::enviarFaturamentoSupplierPay(log);
        EXPECT_EQ(pedidos(), c.faturada ? QStringLiteral("9331:F,9332:F") : QStringLiteral("9331:F"));
        EXPECT_EQ(log.vermelhas(), QStringList());
    }
}

TEST_F(SupplierPay, ACancelledNoteIsCancelledAtTheSupplierOnce) {
    doSupplier();
    executaSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'C', data_cancelamento = velmo.sysdate() WHERE id_nota_fiscal = 9332");
    LogPainel log;
    edoc::cancelarFaturamentoSupplierPay(log, 9331);  // not cancelled
    EXPECT_TRUE(log.linhas.empty());
    edoc::cancelarFaturamentoSupplierPay(log, 9332);
    EXPECT_TRUE(log.tem(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), edoc::clBlack));
    EXPECT_TRUE(log.tem(QStringLiteral("Supplier Pay - Cancelamento Ok"), edoc::clGreen));
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9332 AND supplier_pay_data_cancelada IS NOT NULL"), "1");
    LogPainel outra;
    edoc::cancelarFaturamentoSupplierPay(outra, 9332);
    EXPECT_TRUE(outra.linhas.empty());
    EXPECT_EQ(pedidos(), QStringLiteral("9332:C"));

    // The supplier refusing: the note goes to processing and the refusal is raised, nothing kept.
    executaSql("UPDATE velmo_nfe.nota_fiscal SET supplier_pay_data_cancelada = NULL WHERE id_nota_fiscal = 9332");
    adminSql("CREATE FUNCTION velmo_ven.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Supplier indisponível'; END $$;"
             "CREATE TRIGGER recusa BEFORE INSERT ON velmo_ven.supplier_pay_solicitacao FOR EACH ROW EXECUTE FUNCTION velmo_ven.teste_recusa()");
    LogPainel recusa;
    EXPECT_THROW(edoc::cancelarFaturamentoSupplierPay(recusa, 9332), rtl::Exception);
    EXPECT_EQ(situacaoNota(9332), "P");
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9332 AND supplier_pay_data_cancelada IS NULL"), "1");
    EXPECT_EQ(pedidos(), QStringLiteral("9332:C"));
}

// ---- the document-server panel's own slip datasets -------------------------------------------

// Load 9331 on the panel's load tab (or note 9331 on its NF-e tab), its title 93311 at account
// 4701 and, where a case asks, titles 93312 and 93313 of the same note.
class BoletosServidor : public BoletosEnvio {
protected:
    void SetUp() override {
        BoletosEnvio::SetUp();
        rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
        capturaAberturas();
    }
    void TearDown() override {
        if (painel) painel->Free();
        rtl::ResetNow();
        BoletosEnvio::TearDown();
    }
    // The panel opened as its callers open it (on the load, or on the note), driven while it
    // shows.
    void naAba(platform::ui::TabSheet* aba, const std::function<void()>& drive) {
        bool visto = false;
        // The company has no document server configured: the panel says so twice and opens.
        script.Expect("MessageBox", QStringLiteral("Atenção! Host não configurado!"), int(platform::ui::mrOk));
        script.Expect("MessageDlg", QStringLiteral("Não foi possível localizar o certificado digital."), int(platform::ui::mrOk));
        script.ExpectModal(QStringLiteral("F_eDoc"), [&](platform::ui::Form& f) {
            visto = true;
            EXPECT_TRUE(painel->PaginaVisivel(aba));
            drive();
            f.Close();
        });
        if (aba == painel->TabSheetRomaneio) {
            velmo::LimpaClausulaIn(14);
            velmo::InsereClausulaInNumeros(14, QList<long long>{9331});
            painel->gerenciarRomaneio();
        } else {
            painel->gerenciarNFe(kNota);
        }
        EXPECT_TRUE(visto);
    }
    void maisDoisTitulos() {
        executaSql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente, "
                   "  codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, numero_titulo_banco, origem) "
                   "SELECT 93310 + n, '933101-' || n, n, 3, 9331, 237, 1, velmo.sysdate(), velmo.sysdate() + interval '28 days', "
                   "  velmo.sysdate() + interval '28 days', 100 * n, 'NN9331' || n, 'F' FROM generate_series(2, 3) n;"
                   "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                   "SELECT 93310 + n, 9331 FROM generate_series(2, 3) n");
    }
    QStringList linhas() const { return linhasMemo(*painel->RichProgresso); }
    QString numeros() {
        return scalar("SELECT string_agg(sequencial_titulo_receber || '=' || COALESCE(numero_titulo_banco, ''), ',' ORDER BY sequencial_titulo_receber) "
                      "FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 93311 AND 93313");
    }
    QString chaves() { return scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (9, 10, 12, 13)"); }

    edoc::TF_eDoc* painel = nullptr;
};

// The slip query's text is read when the slips are first needed: a panel made before the slips
// module registered its steps still has its online slips.
TEST_F(BoletosServidor, APanelMadeBeforeTheSlipStepsWereRegisteredStillHasItsSlips) {
    const edoc::PassosAposEnvioNFe registrados = edoc::PassosAposEnvio();
    painel->Free();
    edoc::PassosAposEnvio() = {};
    painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    edoc::PassosAposEnvio() = registrados;
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701");
    naAba(painel->TabSheetNFe, [&] {
        EXPECT_EQ(painel->retornarTipoRemessaBoleto(), QStringLiteral("PG"));
        EXPECT_EQ(painel->Q_ParametrosPlugBoleto->RecordCount(), 1);
    });
}

// "PG" for an account of the slip service, else its remittance type, "SM" without one; on both
// tabs, and the slip query opened again does not repeat its order line.
TEST_F(BoletosServidor, TheRemittanceTypeComesFromTheFirstTitlesAccountOfTheVisibleTab) {
    const struct {
        const char* conta;
        const char* tipo;
        const char* esperado;
    } casos[] = {{"'PB-4701'", "NULL", "PG"}, {"'PB-4701'", "'PM'", "PG"}, {"NULL", "'PM'", "PM"}, {"NULL", "NULL", "SM"}, {"''", "''", "SM"}};
    for (platform::ui::TabSheet* aba : {painel->TabSheetRomaneio, painel->TabSheetNFe}) {
        naAba(aba, [&] {
            for (const auto& c : casos) {
                SCOPED_TRACE(std::string(c.conta) + " " + c.tipo + " " + aba->objectName().toStdString());
                executaSql(std::string("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = ") + c.conta + ", tipo_remessa = " + c.tipo +
                           " WHERE sequencial_conta_corrente = 4701");
                EXPECT_EQ(painel->retornarTipoRemessaBoleto(), QString::fromLatin1(c.esperado));
                EXPECT_EQ(painel->Q_ParametrosPlugBoleto->RecordCount(), 1);
                EXPECT_EQ(painel->Q_ParametrosPlugBoleto->SqlText().count(QStringLiteral("ORDER BY T.NOTA_SAIDA")), 1);
            }
            EXPECT_EQ(painel->Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger(), 93311);
        });
    }
    // The slip's observation: the account's own when it uses one, else the bank's.
    executaSql("UPDATE velmo_fin.banco SET observacao_boleto = 'Texto do banco' WHERE codigo_banco = 237;"
               "UPDATE velmo_fin.conta_corrente SET observacao_boleto = 'Texto da conta' WHERE sequencial_conta_corrente = 4701");
    for (const auto& [usa, texto] : {std::pair{1, "Texto da conta"}, std::pair{0, "Texto do banco"}}) {
        executaSql("UPDATE velmo_fin.conta_corrente SET utiliza_observacao_boleto = " + std::to_string(usa) + " WHERE sequencial_conta_corrente = 4701");
        painel->Q_Obs_Bancos->Close();
        painel->Q_Obs_Bancos->Open();
        EXPECT_EQ(painel->Q_Obs_Bancos->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString(), QString::fromUtf8(texto));
    }
    // Return-note slips: a company without the setting counts as 0.
    EXPECT_FALSE(painel->devolucaoEntradaBoleto(3));
    executaSql("INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) VALUES (3, 1) "
               "ON CONFLICT (codigo_empresa) DO UPDATE SET devolucao_entrada_boleto = 1");
    EXPECT_TRUE(painel->retornarDevolucaoEntradaBoleto(3));
}

// The load's titles registered one by one at the fake, the "." title numbered first, then the
// first title's PDF fetched, stored and opened for viewing; keys and datasets left empty.
TEST_F(BoletosServidor, TheLoadsTitlesAreRegisteredAndTheFirstPdfIsOpened) {
    maisDoisTitulos();
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701;"
               "UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 93311");
    adminSql("CREATE TABLE public.teste_numeros (titulo numeric);"
               "CREATE FUNCTION public.teste_conta_numero() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
               "  IF NEW.numero_titulo_banco IS DISTINCT FROM OLD.numero_titulo_banco THEN INSERT INTO public.teste_numeros VALUES (NEW.sequencial_titulo_receber); END IF; "
               "  RETURN NEW; END $$;"
               "CREATE TRIGGER teste_conta_numero AFTER UPDATE ON velmo_fin.titulo_receber FOR EACH ROW EXECUTE FUNCTION public.teste_conta_numero();"
             "GRANT ALL ON public.teste_numeros TO PUBLIC");
    plug.responde([](const slipstest::FakePlugBoleto::Pedido& p) {
        using R = slipstest::FakePlugBoleto::Resposta;
        if (p.method == "POST" && p.path == "/api/v1/boletos/lote") {
            const std::string titulo = p.body.find("933101-1") != std::string::npos ? "1" : p.body.find("933101-2") != std::string::npos ? "2" : "3";
            return R{200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"PB931)" + titulo + R"("}],"_falha":[]}})"};
        }
        if (p.method == "GET" && p.path == "/api/v1/boletos") return R{200, R"({"_dados":[{"idintegracao":"X","situacao":"SALVO"}]})"};
        if (p.path == "/api/v1/boletos/impressao/lote") return R{200, R"({"_dados":{"protocolo":"P7"}})"};
        if (p.path == "/api/v1/boletos/impressao/lote/P7") return R{200, "%PDF-1.4 boleto", "application/pdf"};
        return R{404, "?"};
    });
    naAba(painel->TabSheetRomaneio, [&] {
        const QDateTime antes = rtl::Now();
        painel->gerarBoletosNotas(notas);

        EXPECT_EQ(scalar("SELECT string_agg(CAST(titulo AS text), ',') FROM public.teste_numeros"), "93311");
        const QString numero = scalar("SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 93311");
        EXPECT_FALSE(numero.isEmpty() || numero == QStringLiteral(".")) << numero.toStdString();
        std::vector<std::string> registros;
        for (const auto& p : plug.pedidos())
            if (p.path == "/api/v1/boletos/lote") registros.push_back(p.method);
        EXPECT_EQ(registros.size(), 3u);
        EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || '=' || id_integracao_plugboleto, ',' ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber "
                         "WHERE sequencial_titulo_receber BETWEEN 93311 AND 93313"),
                  "93311=PB9311,93312=PB9312,93313=PB9313");
        EXPECT_EQ(scalar("SELECT count(*) FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 93311 AND 93313"), "3");
        ASSERT_EQ(abertos.size(), 1) << abertos.join(u'|').toStdString();
        // The first title's stored slip, written out under its stored name.
        EXPECT_EQ(QFileInfo(abertos.front()).fileName(), QStringLiteral("pb_19-12-2026_PB9311.pdf"));
        QFile aberto(abertos.front());
        ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
        EXPECT_EQ(aberto.readAll(), QByteArray("%PDF-1.4 boleto"));
        EXPECT_TRUE(linhas().contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."))) << linhas().join(u'|').toStdString();
        EXPECT_TRUE(linhas().filter(QStringLiteral("vermelho")).isEmpty()) << linhas().join(u'|').toStdString();
        // The service's own lines reach the panel's log: one green line per registered title.
        EXPECT_EQ(linhas().filter(QStringLiteral("verde: ")),
                  (QStringList{QStringLiteral("verde: Boleto com título nosso número %1 foi incluído.").arg(numero),
                               QStringLiteral("verde: Boleto com título nosso número NN93312 foi incluído."),
                               QStringLiteral("verde: Boleto com título nosso número NN93313 foi incluído.")}));
        // The wait before the PDFs and each download's pause are the clock's, not real ones.
        EXPECT_EQ(antes.msecsTo(rtl::Now()), 150 + 3 * 100);
        EXPECT_EQ(chaves(), "0");
        for (platform::db::Query* q : {painel->Q_ParametrosPlugBoleto, painel->Q_NotasPlugBoleto, painel->Q_NotaSaidaPlugBoleto,
                                       painel->Q_SolicitaPlugBoleto, painel->Q_Obs_Bancos})
            EXPECT_FALSE(q->Active()) << q->objectName().toStdString();
    });
}

// The demo's load 9681 of company 2: its title 96811 on the online slip account 4712 gets its
// bank number and is registered after a send.
TEST_F(BoletosServidor, TheDemosOnlineSlipAccountRegistersItsLoadsTitle) {
    plug.responde([](const slipstest::FakePlugBoleto::Pedido& p) {
        using R = slipstest::FakePlugBoleto::Resposta;
        if (p.method == "POST" && p.path == "/api/v1/boletos/lote")
            return R{200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"PB96811"}],"_falha":[]}})"};
        return R{404, "?"};
    });
    // The billing screen opens the panel on the load; no document server answers here, which the
    // panel says as it opens.
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, QList<long long>{9681});
    bool visto = false;
    script.Expect("MessageDlg", QStringLiteral("Não foi possível localizar o certificado digital."), int(platform::ui::mrOk));
    script.ExpectModal(QStringLiteral("F_eDoc"), [&](platform::ui::Form& f) {
        visto = true;
        EXPECT_TRUE(painel->PaginaVisivel(painel->TabSheetRomaneio));
        EXPECT_EQ(painel->retornarTipoRemessaBoleto(), QStringLiteral("PG"));
        painel->incluirBoletosPlugBoleto();
        f.Close();
    });
    painel->gerenciarRomaneio();
    EXPECT_TRUE(visto);
    const QString numero = scalar("SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 96811");
    EXPECT_FALSE(numero.isEmpty() || numero == QStringLiteral(".")) << numero.toStdString() << linhas().join(u'|').toStdString();
    EXPECT_EQ(scalar("SELECT id_integracao_plugboleto FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 96811"), "PB96811")
        << linhas().join(u'|').toStdString();
}

// An approved account registers in production and asks for its PDFs there too.
TEST_F(BoletosServidor, AnApprovedAccountAsksForItsPdfWhereItRegisteredTheSlip) {
    for (const char* a : {"VELMO_PLUGBOLETO_API_PRODUCAO", "VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO"}) qputenv(a, plug.base().c_str());
    for (const char* a : {"VELMO_PLUGBOLETO_API_HOMOLOGACAO", "VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO"}) qputenv(a, "http://127.0.0.1:1");
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701;"
               "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (1, 4701, 1)");
    plug.responde([](const slipstest::FakePlugBoleto::Pedido& p) {
        using R = slipstest::FakePlugBoleto::Resposta;
        if (p.method == "POST" && p.path == "/api/v1/boletos/lote")
            return R{200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"PB93311"}],"_falha":[]}})"};
        if (p.method == "GET" && p.path == "/api/v1/boletos") return R{200, R"({"_dados":[{"idintegracao":"X","situacao":"SALVO"}]})"};
        if (p.path == "/api/v1/boletos/impressao/lote") return R{200, R"({"_dados":{"protocolo":"P7"}})"};
        if (p.path == "/api/v1/boletos/impressao/lote/P7") return R{200, "%PDF-1.4 boleto", "application/pdf"};
        return R{404, "?"};
    });
    naAba(painel->TabSheetNFe, [&] {
        painel->incluirBoletosPlugBoleto();
        EXPECT_EQ(plug.pedidos().size(), 4u);
        EXPECT_TRUE(linhas().filter(QStringLiteral("vermelho")).isEmpty()) << linhas().join(u'|').toStdString();
        EXPECT_EQ(scalar("SELECT count(*) FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 93311"), "1");
        EXPECT_EQ(abertos.size(), 1);
    });
}

// A load without titles asks nothing of the service: no registration, no PDF.
TEST_F(BoletosServidor, WithoutTitlesNothingIsAskedOfTheService) {
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701");
    naAba(painel->TabSheetRomaneio, [&] {
        executaSql("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 93311");
        painel->incluirBoletosPlugBoleto();
        EXPECT_TRUE(plug.pedidos().empty());
        EXPECT_TRUE(abertos.isEmpty());
        EXPECT_EQ(linhas(), QStringList{QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")});
        EXPECT_EQ(chaves(), "0");
    });
}

// A registration the service refuses is one red line naming the title's bank number; nothing is
// linked, no PDF is asked for and the keys are left empty.
TEST_F(BoletosServidor, ARefusedRegistrationIsARedLineAndNoPdfIsAskedFor) {
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701");
    plug.responde([](const slipstest::FakePlugBoleto::Pedido&) { return slipstest::FakePlugBoleto::Resposta{500, R"({"_mensagem":"indisponível"})"}; });
    naAba(painel->TabSheetNFe, [&] {
        painel->incluirBoletosPlugBoleto();
        std::vector<std::string> caminhos;
        for (const auto& p : plug.pedidos()) caminhos.push_back(p.method + " " + p.path);
        EXPECT_EQ(caminhos, std::vector<std::string>{"POST /api/v1/boletos/lote"});
        const QStringList vermelhas = linhas().filter(QStringLiteral("vermelho: "));
        ASSERT_EQ(vermelhas.size(), 1) << linhas().join(u'|').toStdString();
        EXPECT_TRUE(vermelhas.front().contains(QStringLiteral("NN93311"))) << vermelhas.front().toStdString();
        EXPECT_EQ(scalar("SELECT COALESCE(id_integracao_plugboleto, '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 93311"), "");
        EXPECT_TRUE(abertos.isEmpty());
        EXPECT_EQ(chaves(), "0");
    });
}

// A title the service refuses for its account data (400) or its bank data (403) is told in red
// lines of the panel's log, naming its bank number, with no dialog; nothing is linked.
TEST_F(BoletosServidor, TheServicesRefusalsOfTheAccountDataAreRedLinesOfTheLog) {
    executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701");
    const struct {
        int codigo;
        const char* titulo;
        const char* motivo;
    } casos[] = {{400, "Boleto com o título nosso número NN93311 não foi incluído. ",
                  "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. "},
                 {403, "Boleto com título nosso número NN93311 não foi incluído. ", "Número do Banco, Conta e/ou Dígito Verificador Inválidos. "}};
    naAba(painel->TabSheetNFe, [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            const int codigo = c.codigo;
            plug.responde([codigo](const slipstest::FakePlugBoleto::Pedido&) { return slipstest::FakePlugBoleto::Resposta{codigo, R"({"_mensagem":"recusado"})"}; });
            painel->RichProgresso->clear();
            platform::ui::DialogScript script;
            {
                platform::ui::ScopedDialogScript s(script);
                painel->incluirBoletosPlugBoleto();
            }
            EXPECT_TRUE(script.shown.empty()) << (script.shown.empty() ? std::string() : script.shown.front().text.toStdString());
            EXPECT_EQ(linhas().filter(QStringLiteral("vermelho: ")),
                      (QStringList{QStringLiteral("vermelho: ") + QString::fromUtf8(c.titulo), QStringLiteral("vermelho: ") + QString::fromUtf8(c.motivo)}));
            EXPECT_EQ(scalar("SELECT COALESCE(id_integracao_plugboleto, '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 93311"), "");
            EXPECT_TRUE(abertos.isEmpty());
        }
    });
}

// A refused bank number undoes only its own call: the caller's open work stays, its transaction
// goes on, the title is named in one red line and the other titles are numbered.
TEST_F(BoletosServidor, ARefusedBankNumberIsARedLineAndTheCallersWorkStays) {
    maisDoisTitulos();
    // The title to refuse is the one in public.teste_recusa.
    adminSql("CREATE TABLE public.teste_recusa (titulo numeric); GRANT ALL ON public.teste_recusa TO PUBLIC;"
             "CREATE FUNCTION velmo_fin.teste_recusa_numero() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "  IF EXISTS (SELECT 1 FROM public.teste_recusa r WHERE r.titulo = NEW.sequencial_titulo_receber) "
             "     AND NEW.numero_titulo_banco IS DISTINCT FROM OLD.numero_titulo_banco THEN RAISE EXCEPTION 'Faixa de nosso número esgotada'; END IF; "
             "  RETURN NEW; END $$;"
             "CREATE TRIGGER teste_recusa_numero BEFORE UPDATE ON velmo_fin.titulo_receber FOR EACH ROW "
             "EXECUTE FUNCTION velmo_fin.teste_recusa_numero()");
    naAba(painel->TabSheetNFe, [&] {
        for (long long recusado : {93311LL, 93312LL}) {
            SCOPED_TRACE(recusado);
            executaSql("DELETE FROM public.teste_recusa;"
                       "UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber BETWEEN 93311 AND 93313;"
                       "DELETE FROM velmo.log_velmo WHERE observacao = 'trabalho do chamador';"
                       "INSERT INTO public.teste_recusa VALUES (" + std::to_string(recusado) + ")");
            platform::db::Database& banco = db();
            painel->RichProgresso->clear();
            banco.startTransaction();
            banco.exec(QStringLiteral("INSERT INTO velmo.log_velmo (observacao) VALUES ('trabalho do chamador')"));
            painel->reabrirNotasPlugBoleto();
            painel->reabrirParametrosPlugBoleto();
            for (long long t : {93311LL, 93312LL, 93313LL}) painel->gerarNossoNumeroTitulo(t);
            ASSERT_TRUE(banco.inTransaction());
            banco.commit();
            EXPECT_EQ(scalar("SELECT count(*) FROM velmo.log_velmo WHERE observacao = 'trabalho do chamador'"), "1");
            const QStringList n = numeros().split(u',');
            ASSERT_EQ(n.size(), 3);
            for (int i = 0; i < 3; ++i) {
                const bool recusa = 93311 + i == recusado;
                EXPECT_EQ(n[i].endsWith(QStringLiteral("=.")), recusa) << n[i].toStdString();
            }
            EXPECT_EQ(linhas(), QStringList{QStringLiteral("vermelho: Não foi possível gerar o nosso número do título %1: Faixa de nosso número esgotada")
                                                .arg(recusado)});
        }
    });
}

// ---- the in-process panel's slip step ---------------------------------------------------------

// Note 9331 shown on the in-process panel, its title 93311 at account 4701 of the slip service.
class BoletosNativo : public BoletosEnvio {
protected:
    void SetUp() override {
        BoletosEnvio::SetUp();
        executaSql("UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701");
        capturaAberturas();
    }
};

// What the service answers the registration is told in the panel's memo in its colours, with no
// dialog: green for the registered title, whose PDF is then opened, red for each refusal.
TEST_F(BoletosNativo, TheServicesLinesReachThePanelsMemoInTheirColours) {
    const QString inicio = QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...");
    const struct {
        int codigo;
        QStringList linhas;
        const char* integracao;
        int pdfs;
    } casos[] = {
        {200, {inicio, QStringLiteral("verde: Boleto com título nosso número NN93311 foi incluído.")}, "PB93311", 1},
        {400,
         {inicio, QStringLiteral("vermelho: Boleto com o título nosso número NN93311 não foi incluído. "),
          QStringLiteral("vermelho: Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ")},
         "", 0},
        {403,
         {inicio, QStringLiteral("vermelho: Boleto com título nosso número NN93311 não foi incluído. "),
          QStringLiteral("vermelho: Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")},
         "", 0},
    };
    naNota([&](edoc::TF_eDoc_Nativo& painel) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            executaSql("UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = NULL WHERE sequencial_titulo_receber = 93311;"
                       "DELETE FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 93311");
            plug.responde(slipstest::FakePlugBoleto::registroEPdf(c.codigo, "PB93311"));
            painel.RichProgresso->clear();
            abertos.clear();
            platform::ui::DialogScript dialogos;
            {
                platform::ui::ScopedDialogScript s(dialogos);
                edoc::gerarBoletosNotas(painel, notas);
            }
            EXPECT_TRUE(dialogos.shown.empty()) << (dialogos.shown.empty() ? std::string() : dialogos.shown.front().text.toStdString());
            EXPECT_EQ(linhasMemo(*painel.RichProgresso), c.linhas) << linhasMemo(*painel.RichProgresso).join(u'|').toStdString();
            EXPECT_EQ(scalar("SELECT COALESCE(id_integracao_plugboleto, '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 93311"),
                      c.integracao);
            EXPECT_EQ(abertos.size(), c.pdfs);
            EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (9, 10, 12, 13)"), "0");
        }
    });
}
