// A slip run over real titles: stored slips reused, mailed again or rebuilt, new slips numbered,
// stored and queued as e-mail notices, the run's PDFs merged and opened or printed, and the
// failures of the run in both of its modes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <functional>

#include <unistd.h>

#include "DadosBoletoFixture.h"
#include "fixtures/Ajuste.h"
#include "fixtures/FakePix.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/TesteBanco.h"
#include "integrations/U_Notify.h"
#include "frame/U_VELMO.h"
#include "platform/boleto/Pix.h"
#include "platform/boleto/Titulo.h"
#include "platform/db/Database.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "slips/U_EdocImpressaoBoleto.h"

using platform::ui::DialogScript;
using platform::ui::Form;
using platform::ui::ScopedDialogScript;
using slips::TF_eDocImpressaoBoleto;
using slips::TOperacaoBoleto;

namespace {

// The company mails its slips: a template with its process and sender, two finance addresses
// of the customer's entity (and one of another kind).
const char* const kNotificacao =
    "INSERT INTO velmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
    "  VALUES (4701, 'Boletos', 'cobranca@frigorifico.com.br');"
    "INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem, id_processo_notificacao) VALUES (4701, 'Boleto', "
    "  'Boleto da nota <TITULO_NUMERO_NOTA> - <EMPRESA_RAZAO_SOCIAL>', "
    "  'Prezado <CLIENTE_RAZAO_SOCIAL> (<CLIENTE_CNPJ>), segue <LISTA_ANEXO> com vencimento em <TITULO_DATA_VENCIMENTO>.<CLIENTE_TOTAL_ABERTOS>', "
    "  4701);"
    "INSERT INTO velmo_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) VALUES (4701, 1, 4701);"
    "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (4701, 4701, 'Mercado Boleto Ltda');"
    "UPDATE velmo_fin.cliente SET id_entidade = 4701 WHERE codigo_cliente = 4701;"
    "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
    "  (4701, 4701, 'FI', 'financeiro@mercado.com.br'), (4702, 4701, 'PE', 'dono@mercado.com.br'), "
    "  (4703, 4701, 'FI', 'contas@mercado.com.br');";

class GeracaoBoleto : public testdb::TesteBanco {
protected:
    GeracaoBoleto() : TesteBanco(false) {}
    void SetUp() override {
        // A run commits its slip numbers: a database of its own.
        nome = conectaClone("t_geracao_boleto_");
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        executaSql(boletoteste::kDadosBoleto);
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        salvo = platform::os::launcher();
        platform::os::launcher() = [this](const QString& programa, const QStringList& argumentos) {
            abertos << programa + " " + QFileInfo(argumentos.value(argumentos.size() - 1)).fileName();
            return true;
        };
        servico = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
    }
    void TearDown() override {
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        if (servico) servico->Free();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        platform::os::launcher() = salvo;
        db.reset();
        desconecta();
        testdb::dropClone(nome);
    }
    void titulos(std::initializer_list<int> chaves) {
        velmo::LimpaClausulaIn(10);
        for (int c : chaves) velmo::InsereClausulaIn(10, c);
    }
    // A manual run (value option 0, no justification).
    bool gera(const char* operacao, bool regerar, bool enviar, bool somenteLinha = false) {
        return servico->GerarBoleto(QStringLiteral("M"), QString::fromLatin1(operacao), 0, QDate(2026, 12, 11), QString(), regerar,
                                    enviar, somenteLinha);
    }
    // The text of the error the work raises in the receivables mode; empty when none.
    static QString erroDe(const std::function<void()>& trabalho) {
        try {
            trabalho();
        } catch (const rtl::Exception& e) {
            return e.message();
        }
        return QString();
    }
    std::string contagem(const std::string& tabela, const std::string& onde = "true") {
        return valorSql("SELECT count(1) FROM " + tabela + " WHERE " + onde);
    }
    TF_eDocImpressaoBoleto* servico = nullptr;
    DialogScript script;
    std::unique_ptr<platform::db::Database> db;
    std::string nome;
    platform::os::Launcher salvo;
    QStringList abertos;
};

TEST_F(GeracaoBoleto, AnEmptySelectionChangesNothingAndIsSaidInTheCallersMode) {
    titulos({});
    script.Expect("MessageDlg", "Não há boletos a serem impressos!", int(platform::ui::mrOk));
    {
        ScopedDialogScript s(script);
        EXPECT_THROW(gera("I", false, false), rtl::EAbort);
    }
    servico->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_EQ(erroDe([&] { gera("I", false, false); }), QStringLiteral("Não há boletos a serem impressos!"));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "0");
    EXPECT_EQ(contagem("velmo_fin.titulo_receber", "numero_titulo_banco IS NOT NULL"), "0");
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(GeracaoBoleto, NewSlipsAreStoredAndOpenedMergedAndStoredOnesAreReusedOrMailedAgain) {
    executaSql(kNotificacao);
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, modo_emissao_documento_edoc) "
               "VALUES (4701, upper(session_user), 'Faturista', 'V')");
    titulos({4721, 4724});
    ScopedDialogScript s(script);
    EXPECT_TRUE(gera("I", false, false));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "2");
    EXPECT_EQ(contagem("velmo_fin.titulo_receber", "sequencial_titulo_receber IN (4721, 4724) AND numero_titulo_banco IS NOT NULL "
                                                   "AND length(linha_digitavel_boleto) = 47"),
              "2");
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", "origem = 'M' AND valor_boleto IN (100, 400) AND boleto_impresso IS NOT NULL"),
              "2");
    // The printed instruction text is stored with its eight lines joined by CR LF, no bare CR or LF.
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto",
                       "array_length(string_to_array(mensagem_completa, E'\\r\\n'), 1) = 8 "
                       "AND mensagem_completa !~ E'[^\\r]\\n' AND mensagem_completa !~ E'\\r([^\\n]|$)'"),
              "2");
    EXPECT_EQ(contagem("velmo.notificacao"), "0");  // not asked to mail
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0], "xdg-open Merge.pdf");

    // "I" on stored slips builds nothing and opens them again.
    const std::string numeros = valorSql("SELECT string_agg(CAST(numero_titulo_banco AS varchar), ',' ORDER BY sequencial_titulo_receber) "
                                         "FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber IN (4721, 4724)");
    abertos.clear();
    EXPECT_TRUE(gera("I", false, true));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "2");
    EXPECT_EQ(contagem("velmo.notificacao"), "0");
    EXPECT_EQ(abertos.size(), 1);

    // "N" mails each stored slip, read back from the database, and rebuilds nothing.
    EXPECT_TRUE(gera("N", false, true));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "2");
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(numero_titulo_banco AS varchar), ',' ORDER BY sequencial_titulo_receber) "
                       "FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber IN (4721, 4724)"),
              numeros);
    EXPECT_EQ(contagem("velmo.notificacao", "tipo = 'E' AND tabela = 'VELMO_FIN.TITULO_RECEBER'"), "2");
    EXPECT_EQ(contagem("velmo.notificacao_anexo a JOIN velmo_fin.titulo_receber_boleto b ON b.nome_arquivo = a.nome_arquivo "
                       "AND b.boleto_impresso = a.arquivo"),
              "2");

    // regerar builds a second slip; the newest counts.
    EXPECT_TRUE(gera("I", true, false));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "4");
}

TEST_F(GeracaoBoleto, TheNoticeGoesToTheFinanceAddressesWithTheTemplateAndThePdf) {
    executaSql(kNotificacao);
    titulos({4721});
    ScopedDialogScript s(script);
    EXPECT_TRUE(gera("N", false, true));
    EXPECT_EQ(valorSql("SELECT concat_ws('|', remetente, destinatario, chave, codigo_empresa, id_processo_notificacao, assunto) "
                       "FROM velmo.notificacao"),
              "cobranca@frigorifico.com.br|financeiro@mercado.com.br;contas@mercado.com.br|4721|4701|4701|"
              "Boleto da nota 5001 - Frigorífico Boleto Ltda");
    const std::string anexo = valorSql("SELECT nome_arquivo FROM velmo.notificacao_anexo");
    EXPECT_EQ(anexo, valorSql("SELECT nome_arquivo FROM velmo_fin.titulo_receber_boleto"));
    EXPECT_EQ(valorSql("SELECT mensagem FROM velmo.notificacao"),
              "Prezado Mercado Boleto Ltda (12.345.678/0001-95), segue " + anexo + " com vencimento em 01/12/2026.");
    EXPECT_EQ(servico->RetornaEmailsEntidade(4701), QStringLiteral("financeiro@mercado.com.br;contas@mercado.com.br"));
    EXPECT_EQ(servico->RetornaEmailsEntidade(99999), QString());
}

TEST_F(GeracaoBoleto, ANoticeNotDueReadsNothingMore) {
    executaSql(kNotificacao);
    titulos({4721});
    {
        ScopedDialogScript s(script);
        EXPECT_TRUE(gera("I", false, false));
    }
    auto& log = platform::db::Database::byName(QStringLiteral("Data_Base")).log();
    const struct {
        const char* caso;
        const char* sql;
        bool enviar;
        long long leituras;
    } casos[] = {
        {"not asked", "", false, 0},
        {"company does not mail", "UPDATE velmo_fin.parametros SET enviar_email_boleto = 0", true, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.sql) executaSql(c.sql);
        log.clear();
        EXPECT_TRUE(servico->GerarNotificacaoEnvioBoleto(4721, c.enviar));
        EXPECT_EQ(log.count(), c.leituras);
    }
    EXPECT_EQ(contagem("velmo.notificacao"), "0");
}

TEST_F(GeracaoBoleto, AMissingSenderIsLoggedOnceInAPanelAndWarnedOutsideOne) {
    executaSql(kNotificacao);
    executaSql("UPDATE velmo.processo_notificacao SET remetente_default = NULL;"
               "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie) VALUES (4711, 'A', 95001, '1');"
               "UPDATE velmo_mat.nota_saida SET id_nota_fiscal = 4711, situacao = 'I' WHERE sequencial_nota_saida = 4711");
    titulos({4721, 4723});
    {
        ScopedDialogScript s(script);
        EXPECT_TRUE(gera("I", false, false));
    }
    edoc::F_eDoc = Form::Create<edoc::TF_eDoc>(nullptr);
    EXPECT_FALSE(servico->GerarNotificacaoEnvioBoleto(4721, true));
    EXPECT_TRUE(servico->GerarNotificacaoEnvioBoleto(4723, true));
    const QStringList linhas = edoc::F_eDoc->mmLog->Lines();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0], QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe 95001 série 1"));
    EXPECT_TRUE(edoc::F_eDoc->mmLog->document()->toHtml().contains(QStringLiteral("#ff0000")));  // in red
    edoc::F_eDoc->Free();

    // Outside a panel the clerk is told, not left with a notice that never goes.
    servico->Free();
    servico = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
    script.Expect("MessageDlg", "É necessário informar o email do remetente", int(platform::ui::mrOk));
    {
        ScopedDialogScript s(script);
        EXPECT_FALSE(servico->GerarNotificacaoEnvioBoleto(4721, true));
    }
    servico->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_THROW(servico->GerarNotificacaoEnvioBoleto(4721, true), rtl::Exception);
    EXPECT_EQ(contagem("velmo.notificacao"), "0");
}

TEST_F(GeracaoBoleto, OnlyTitlesWithoutASlipAreListedAndPrintedWhenAskedSo) {
    executaSql(kNotificacao);
    titulos({4721, 4724});
    ScopedDialogScript s(script);
    servico->SetEnviaBoletoApenasSeNaoExistir(1);
    EXPECT_TRUE(gera("I", false, false));
    // Not viewing: printed.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].startsWith("lp")) << abertos[0].toStdString();
    abertos.clear();
    EXPECT_TRUE(gera("I", false, false));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "2");
    EXPECT_TRUE(gera("N", false, true));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(contagem("velmo.notificacao"), "2");

    // One new slip among stored ones prints the run, whatever the order.
    executaSql("DELETE FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 4721");
    EXPECT_TRUE(gera("I", false, false));
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "2");
}

TEST_F(GeracaoBoleto, ASupplierAuthorisedSlipIsNeverRebuiltAndBillingNeverOpensPdfs) {
    executaSql("UPDATE velmo_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT-9' WHERE sequencial_titulo_receber = 4721");
    titulos({4721});
    ScopedDialogScript s(script);
    servico->Faturamento = 1;
    EXPECT_TRUE(gera("I", true, false));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "1");
    EXPECT_TRUE(gera("I", true, false));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "1");
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(GeracaoBoleto, AnAutomaticRunStoresWithoutMailOrListingWhereTheKindSaysSo) {
    executaSql(kNotificacao);
    executaSql("UPDATE velmo_fin.especie_cobranca SET nao_emite_boleto_faturamento = 1");
    velmo::LimpaClausulaIn(9);
    velmo::InsereClausulaIn(9, 4711);
    ScopedDialogScript s(script);
    EXPECT_TRUE(servico->GerarBoleto(QStringLiteral("A"), QStringLiteral("N"), 0, QDate(2026, 12, 11), QString(), false, true, false));
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", "sequencial_titulo_receber IN (4721, 4723) AND origem = 'A'"), "2");
    EXPECT_EQ(contagem("velmo.notificacao"), "0");
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(GeracaoBoleto, AnUnapprovedNoteStopsTheRunAndEarlierTitlesKeepTheirSlips) {
    executaSql(kNotificacao);
    executaSql("UPDATE velmo_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 4724");
    titulos({4721, 4724});
    const QString mensagem =
        QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
    servico->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_EQ(erroDe([&] { gera("N", false, true); }), mensagem);
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", "sequencial_titulo_receber = 4721"), "1");
    EXPECT_EQ(contagem("velmo.notificacao", "chave = '4721'"), "1");
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", "sequencial_titulo_receber = 4724"), "0");

    servico->ImpressaoBoletoPelaTelaTituloReceber = false;
    script.Expect("MessageDlg", mensagem, int(platform::ui::mrOk));
    {
        ScopedDialogScript s(script);
        EXPECT_THROW(gera("I", false, false), rtl::EAbort);
        // The typing line alone may go out.
        EXPECT_TRUE(gera("I", false, false, true));
    }
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", "sequencial_titulo_receber = 4724"), "1");
    EXPECT_TRUE(abertos.size() == 1);
}

TEST_F(GeracaoBoleto, ChangedApprovedSettingsGiveNoSlipForEveryCaller) {
    // A slip made under review stores the settings' key; once approved, the wallet changes.
    executaSql("INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
               "VALUES (4701, 4701, 0)");
    titulos({4721});
    script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(platform::ui::IDOK));
    {
        ScopedDialogScript s(script);
        EXPECT_TRUE(gera("I", false, false));
    }
    executaSql("UPDATE velmo_fin.homologacao_boleto SET homologado = 1;"
               "UPDATE velmo_fin.carteira SET carteira_impressao = '19' WHERE codigo_carteira = '09'");
    abertos.clear();
    titulos({4724});
    int relatorios = 0;
    slips::RegistraRelatorioDivergencia([&] { ++relatorios; });
    const QString mensagem =
        QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
    script.Expect("MessageDlg", mensagem, int(platform::ui::mrOk));
    {
        ScopedDialogScript s(script);
        EXPECT_FALSE(gera("I", false, false));
    }
    EXPECT_TRUE(servico->VDivergenciaHomologacao);
    EXPECT_EQ(relatorios, 1);
    servico->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_EQ(erroDe([&] { gera("I", false, false); }), mensagem);
    slips::RegistraRelatorioDivergencia({});
    EXPECT_EQ(relatorios, 2);
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", "sequencial_titulo_receber = 4724"), "0");
    EXPECT_EQ(contagem("velmo_fin.titulo_receber", "sequencial_titulo_receber = 4724 AND linha_digitavel_boleto IS NOT NULL"), "0");
}

TEST_F(GeracaoBoleto, AStoredSlipOpensOrPrintsAndNoneGivesFalse) {
    titulos({4721});
    {
        ScopedDialogScript s(script);
        servico->Faturamento = 1;
        EXPECT_TRUE(gera("I", false, false));
    }
    EXPECT_TRUE(servico->ImprimeBoletoGerado(4721, true));
    EXPECT_TRUE(servico->ImprimeBoletoGerado(4721, false));
    EXPECT_FALSE(servico->ImprimeBoletoGerado(4723, true));
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_TRUE(abertos[0].startsWith("xdg-open Tit")) << abertos[0].toStdString();
    EXPECT_TRUE(abertos[1].startsWith("lp")) << abertos[1].toStdString();
}

TEST_F(GeracaoBoleto, ThePanelOnItsServicePageMakesTheRunManualAndStandAlone) {
    velmo::LimpaClausulaIn(9);
    velmo::InsereClausulaIn(9, 4711);
    titulos({4721, 4724});
    ScopedDialogScript s(script);
    servico->Faturamento = 1;
    // Showing its NFS-e page: the titles under key 10, through the text of titles with a note
    // (4724 has none).
    edoc::F_eDoc = Form::Create<edoc::TF_eDoc>(nullptr);
    edoc::F_eDoc->Show();
    // Its NFS-e page as its entry on service notes leaves it (an empty selection: none to show).
    velmo::LimpaClausulaIn(21);
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), int(platform::ui::mrOk));
    edoc::F_eDoc->gerenciarNFSe(21);
    EXPECT_TRUE(script.Done());
    ASSERT_TRUE(edoc::F_eDoc->PaginaVisivel(edoc::F_eDoc->TabSheetNFSe));
    EXPECT_TRUE(layout::OkAt(*edoc::F_eDoc));
    EXPECT_TRUE(servico->GerenciarGeracaoBoleto(TOperacaoBoleto::opVisualizar, false, false));
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_titulo_receber || origem, ',' ORDER BY sequencial_titulo_receber, origem) FROM velmo_fin.titulo_receber_boleto"),
              "4721M");
    // Sending takes the notes under key 9 whatever the page, still through the titles with a note.
    EXPECT_TRUE(servico->GerenciarGeracaoBoleto(TOperacaoBoleto::opEnviar, false, false));
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_titulo_receber || origem, ',' ORDER BY sequencial_titulo_receber, origem) FROM velmo_fin.titulo_receber_boleto"),
              "4721M,4723A");
    // A hidden panel: the notes' titles, their order's title of no note too.
    edoc::F_eDoc->hide();
    executaSql("DELETE FROM velmo_fin.titulo_receber_boleto WHERE origem = 'A'");
    EXPECT_TRUE(servico->GerenciarGeracaoBoleto(TOperacaoBoleto::opVisualizar, false, false));
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_titulo_receber || origem, ',' ORDER BY sequencial_titulo_receber, origem) FROM velmo_fin.titulo_receber_boleto"),
              "4721M,4723A,4724A");
}

// A title of an account printing through the COM component is printed by it alone, once though
// it has two notes: no slip stored, mailed or merged for it, and the titles after it get theirs.
TEST_F(GeracaoBoleto, AComAccountsTitlePrintsThroughTheComponentOnceAndTheNextTitlesFollow) {
    executaSql(kNotificacao);
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, modo_emissao_documento_edoc) "
               "VALUES (4701, upper(session_user), 'Faturista', 'V');"
               "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, numero_boleto, "
               "  utiliza_cobrebemx, sequencial_agencia) VALUES (4702, '777', '1', 'Cobrança COM', 0, 1, 4701);"
               "UPDATE velmo_fin.titulo_receber SET sequencial_conta_corrente = 4702 WHERE sequencial_titulo_receber = 4723");
    QTemporaryDir pasta;
    executaSql(("UPDATE velmo_fin.parametros SET caminho_imagens_cobrebemx = '" + pasta.path().toStdString() + "'").c_str());
    QList<bool> previas;
    platform::boleto::DefineDestinoImpressao([&](const QByteArray&, bool previa) { previas << previa; });
    titulos({4721, 4723, 4724});
    {
        ScopedDialogScript s(script);
        EXPECT_TRUE(gera("N", false, true));
    }
    EXPECT_EQ(previas, QList<bool>({false}));
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(sequencial_titulo_receber AS varchar), ',' ORDER BY sequencial_titulo_receber) "
                       "FROM velmo_fin.titulo_receber_boleto"),
              "4721,4724");
    EXPECT_EQ(valorSql("SELECT string_agg(chave, ',' ORDER BY chave) FROM velmo.notificacao"), "4721,4724");
    EXPECT_EQ(contagem("velmo.notificacao_anexo", "arquivo IS NOT NULL"), "2");
    // The COM title keeps its number and has no stored slip; the title after it got its slip.
    EXPECT_EQ(contagem("velmo_fin.titulo_receber", "sequencial_titulo_receber = 4723 AND numero_titulo_banco IS NOT NULL "
                                                   "AND linha_digitavel_boleto IS NULL"),
              "1");
    EXPECT_EQ(contagem("velmo_fin.titulo_receber", "sequencial_titulo_receber = 4724 AND numero_titulo_banco IS NOT NULL"), "1");
    EXPECT_EQ(abertos, QStringList({"xdg-open Merge.pdf"}));
    EXPECT_EQ(platform::os::pdfPageCount(velmo::RetornaDiretorioTemp() + QStringLiteral("Merge.pdf")), 2);

    // The component's refusals are the run's failures, in both of its modes; nothing printed.
    executaSql("UPDATE velmo_fin.parametros SET caminho_imagens_cobrebemx = NULL");
    titulos({4723});
    const QString semPasta = QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ");
    script.Expect("MessageDlg", semPasta, int(platform::ui::mrOk));
    {
        ScopedDialogScript s(script);
        EXPECT_THROW(gera("I", false, false), rtl::EAbort);
        EXPECT_EQ(script.shown.back().text, semPasta);
    }
    servico->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_EQ(erroDe([&] { gera("I", false, false); }), semPasta.trimmed());
    platform::boleto::DefineDestinoImpressao({});
    EXPECT_EQ(previas.size(), 1);
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto"), "2");
}

// The query lists a title once per note: a title of two notes gets one slip, made on its lowest
// note, one notice and one page of the merge, and the titles after it follow, in the manual
// order (by title) and in the automatic one (by note, where its rows stand apart).
TEST_F(GeracaoBoleto, ATitleOfTwoNotesGetsOneSlipAndTheTitlesAfterItTheirs) {
    executaSql(kNotificacao);
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, modo_emissao_documento_edoc) "
               "VALUES (4701, upper(session_user), 'Faturista', 'V');"
               // The document number is the note's: the slip's file name tells which note made it.
               "UPDATE velmo_fin.banco SET numero_documento_boleto = 'N';"
               "UPDATE velmo_fin.titulo_receber SET data_baixa = '2026-11-20' WHERE sequencial_titulo_receber = 4722");
    titulos({4721, 4723, 4724});
    velmo::LimpaClausulaIn(9);
    velmo::InsereClausulaIn(9, 4711);
    velmo::InsereClausulaIn(9, 4712);
    const struct {
        const char* nome;
        const char* origem;
    } casos[] = {{"manual, the titles under key 10", "M"}, {"automatic, the notes under key 9", "A"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("DELETE FROM velmo.notificacao_anexo; DELETE FROM velmo.notificacao; DELETE FROM velmo_fin.titulo_receber_boleto");
        abertos.clear();
        {
            ScopedDialogScript s(script);
            EXPECT_TRUE(servico->GerarBoleto(QString::fromLatin1(c.origem), QStringLiteral("N"), 0, QDate(2026, 12, 11), QString(),
                                             false, true, false));
        }
        EXPECT_EQ(valorSql("SELECT string_agg(CAST(sequencial_titulo_receber AS varchar), ',' ORDER BY sequencial_titulo_receber) "
                           "FROM velmo_fin.titulo_receber_boleto"),
                  "4721,4723,4724");
        EXPECT_EQ(valorSql("SELECT string_agg(chave, ',' ORDER BY chave) FROM velmo.notificacao"), "4721,4723,4724");
        EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", "sequencial_titulo_receber = 4723 AND position('5001' IN nome_arquivo) > 0"),
                  "1");
        EXPECT_EQ(abertos, QStringList({"xdg-open Merge.pdf"}));
        EXPECT_EQ(platform::os::pdfPageCount(velmo::RetornaDiretorioTemp() + QStringLiteral("Merge.pdf")), 3);
    }
}

// The PIX charge the bank returned goes with the slip and the title, and the title's next slip
// revises that charge.
TEST_F(GeracaoBoleto, APixAccountsSlipStoresTheChargeTheBankReturned) {
    fakes::FakePix banco("cliente-4701", "segredo-da-conta-4701");
    fixtures::Ajuste ca("VELMO_CA_FILE", fakes::FakePix::caFile()), token("VELMO_PIX_TOKEN_URL_237", banco.tokenUrl()),
        api("VELMO_PIX_API_URL_237", banco.apiUrl());
    executaSql(("INSERT INTO velmo_fin.parametros_cobranca (codigo_empresa, sequencial_conta_corrente, id_especie_cobranca, qr_code_gerar, "
                "  qr_code_client_id, qr_code_client_secret, qr_code_caminho_certificado, qr_code_caminho_arq_key, qr_code_chave_pix) "
                "VALUES (4701, 4701, 4701, 1, 'cliente-4701', 'segredo-da-conta-4701', '" + fakes::FakePix::clientCertFile() + "', '" +
                fakes::FakePix::clientKeyFile() + "', 'pix@frigorifico.com.br')")
                   .c_str());
    titulos({4721});
    ScopedDialogScript s(script);
    servico->Faturamento = 1;
    EXPECT_TRUE(gera("I", false, false));
    ASSERT_EQ(banco.requests().back().method, "POST");
    const std::string pix = "concat_ws('|', qr_code_id_tx, qr_code_id_location, qr_code_copia_cola, qr_code_chave_pix)";
    const std::string titulo = valorSql("SELECT " + pix + " FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721");
    EXPECT_EQ(valorSql("SELECT " + pix + " FROM velmo_fin.titulo_receber_boleto"), titulo);
    const QStringList campos = QString::fromStdString(titulo).split(u'|');
    ASSERT_EQ(campos.size(), 4) << titulo;
    EXPECT_TRUE(campos[0].startsWith("velmotx")) << titulo;
    EXPECT_GT(campos[1].toLongLong(), 0) << titulo;
    EXPECT_TRUE(campos[2].contains("127.0.0.1/qr/v2/" + campos[0])) << titulo;
    EXPECT_TRUE(platform::boleto::CrcBrCodeValido(campos[2])) << titulo;
    EXPECT_EQ(campos[3], "pix@frigorifico.com.br");

    EXPECT_TRUE(gera("I", true, false));
    EXPECT_EQ(banco.requests().back().method, "PATCH");
    EXPECT_EQ(banco.requests().back().path, "/api/v2/cob/" + campos[0].toStdString());
    EXPECT_EQ(valorSql("SELECT " + pix + " FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721"), titulo);
    EXPECT_EQ(contagem("velmo_fin.titulo_receber_boleto", pix + " = '" + titulo + "'"), "2");
}

TEST_F(GeracaoBoleto, TheComposerWritesANotificationWholeOrNotAtAll) {
    auto* notify = Form::Create<integrations::TF_Notify>(nullptr);
    const QString pequeno = QDir::temp().filePath(QStringLiteral("anexo_%1.pdf").arg(getpid()));
    QFile f(pequeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2600, 'x'));
    f.close();
    EXPECT_EQ(notify->getTamanhoArquivoFormatado(pequeno), QStringLiteral("2,54 Kb"));
    EXPECT_EQ(notify->getTamanhoArquivoFormatado(QStringLiteral("/nao/existe.pdf")), QStringLiteral("-1 bytes"));

    const struct {
        const char* caso;
        const char* chave;
        const char* anexo;
        const char* mensagem;  // null: written
    } casos[] = {
        {"written", "4721", "anexo", nullptr},
        {"unreadable attachment", "4722", "/nao/existe.pdf", "Erro ao gerar Anexo Notificação. Erro: não foi possível ler o arquivo boleto.pdf."},
        {"key too long", "47214721472147214721472147214721472147214721472147214721472147214721", "anexo",
         "Erro ao gerar Notificação. Erro: Um texto informado é maior do que o campo do banco de dados aceita (no máximo 60 "
         "caracteres). Nada foi gravado; encurte o texto e grave novamente."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        integrations::TNotificacoes n;
        n.chave = QString::fromLatin1(c.chave);
        n.tabela = QStringLiteral("VELMO_FIN.TITULO_RECEBER");
        n.remetente = QStringLiteral("cobranca@frigorifico.com.br");
        n.destinatario = QStringLiteral("a@b.com.br");
        n.assunto = QStringLiteral("Boleto <TITULO_NUMERO_NOTA>");
        n.mensagem = QStringLiteral("Segue <LISTA_ANEXO>.");
        n.codigoEmpresa = 4701;
        n.Entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), QStringLiteral("5001"));
        // As the slip service registers it: the queue fills in the names.
        n.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        auto anexo = std::make_unique<integrations::TAnexo>();
        anexo->caminhoArquivo = qstrcmp(c.anexo, "anexo") == 0 ? pequeno : QString::fromLatin1(c.anexo);
        n.ListaAnexos.emplace_back(QStringLiteral("boleto.pdf"), std::move(anexo));
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(platform::ui::mrOk));
        ScopedDialogScript s(script);
        EXPECT_EQ(notify->notificar({{n.chave.toString(), &n}}), c.mensagem == nullptr);
        if (c.mensagem) EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(valorSql("SELECT concat_ws('|', chave, assunto, mensagem) FROM velmo.notificacao"), "4721|Boleto 5001|Segue boleto.pdf.");
    EXPECT_EQ(valorSql("SELECT concat_ws('|', count(*), max(length(arquivo))) FROM velmo.notificacao_anexo"), "1|2600");
    notify->Free();
    QFile::remove(pequeno);
}

}  // namespace
