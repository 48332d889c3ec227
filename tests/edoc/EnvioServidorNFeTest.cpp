// The NF-e batch of the document-server panel against the fake server on 127.0.0.1, on a clone
// of the demo (the send commits), with the typing notes of envio_notas.sql: the batch text
// posted, the one query of its results stored per note, and the refusals that mark nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "slips/U_eDoc_Nativo_PassosEnvio.h"
#include "fixtures/Planilha.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

constexpr int kEmpresaLogin = 2;  // the server login of the demo
const QString kSomenteDigitacaoServidor = QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                                         "Utilize o botão resolver caso tenha NFe em Processamento.");

QVariant valor(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> p = {}) {
    platform::db::Sql q(QString::fromUtf8(sql));
    for (const auto& [n, v] : p) q.Bind(n, v);
    return q.Value();
}

QStringList linhasMemo(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

}  // namespace

class EnvioServidorNFe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        servidor->caminho("POST", "/VoruzizEROVad/nfe/descarta", [](const FakeServidorEdoc::Pedido&) {
            return FakeServidorEdoc::Resposta{200, "OK|Nota descartada"};
        });
        servidor->caminho("POST", "/VoruzizEROVad/nfe/envia", [](const FakeServidorEdoc::Pedido&) {
            return FakeServidorEdoc::Resposta{200, "OK|Lote recebido"};
        });
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaLogin}});
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaLogin);
        TF_eDoc& p = *F_eDoc;
        p.vCodigoEmpresa = kEmpresaLogin;
        p.carregarParametrosEdoc(QVariant());
        return p;
    }
    // The ticked notes as the selection holds them.
    platform::db::Query& seleciona(TF_eDoc& p, const QList<long long>& notas) {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        p.Q_NFeSelecionada->Close();
        p.Q_NFeSelecionada->Open();
        return *p.Q_NFeSelecionada;
    }
    QString situacao(long long id) {
        return valor("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :i", {{"i", id}}).toString();
    }
    QString chave(long long id) {
        return valor("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :i", {{"i", id}}).toString();
    }
    std::vector<FakeServidorEdoc::Pedido> pedidosA(const std::string& caminho) {
        std::vector<FakeServidorEdoc::Pedido> out;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == caminho) out.push_back(p);
        return out;
    }

    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(EnvioServidorNFe, OneBatchIsPostedAndEachAnswerStoredOnItsNote) {
    auto& p = painel();
    const QString xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe>exception no texto</infNFe></NFe></nfeProc>");
    const std::string k1 = chave(984001).toStdString(), k2 = chave(984002).toStdString();
    ASSERT_FALSE(k1.empty());
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        // Authorised with its XML, rejected; the third note has no line yet.
        return FakeServidorEdoc::Resposta{
            200, "135260000000001|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 10:20:30|984001|1||XMLDEST: " +
                     xml.toStdString() + "\r\n|" + k2 + "|539|Rejeicao: Duplicidade de NF-e com diferenca na Chave|REJEITADA|N|||||||\r\n"};
    });
    p.enviarNFeFacade(seleciona(p, {984001, 984002, 984003}));

    const QStringList memo = linhasMemo(p);
    EXPECT_TRUE(memo.contains(QStringLiteral("Montando lote de envio NFe..."))) << memo.join(u'|').toStdString();
    EXPECT_EQ(memo.filter(QStringLiteral(" adicionado ao lote.")).size(), 3) << memo.join(u'|').toStdString();
    const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    ASSERT_EQ(envios[0].corpo.rfind("arquivo=", 0), 0u);
    const QString lote = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo.substr(8)));
    const QStringList linhas = lote.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(linhas.value(0).startsWith(QStringLiteral("NumLote="))) << lote.left(200).toStdString();
    EXPECT_EQ(linhas.value(1), QStringLiteral("Formato=tx2"));
    EXPECT_EQ(linhas.count(QStringLiteral("INCLUIR")), 3);
    EXPECT_EQ(linhas.count(QStringLiteral("SALVAR")), 3);
    EXPECT_FALSE(linhas.contains(QStringLiteral("ignorarmodo=true")));
    const auto consultas = pedidosA("/VoruzizEROVad/nfe/consulta");
    ASSERT_EQ(consultas.size(), 1u);
    EXPECT_NE(consultas[0].alvo.find("Filtro=lote=" + linhas.value(0).mid(8).toStdString()), std::string::npos);

    // "D" and "P" here: the rejection the server word maps to and the note left without an answer.
    EXPECT_EQ(situacao(984001), QStringLiteral("A"));
    EXPECT_EQ(valor("SELECT numero_protocolo FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(),
              QStringLiteral("135260000000001"));
    EXPECT_EQ(valor("SELECT to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001")
                  .toString(),
              QStringLiteral("19/12/2026 10:20:30"));
    // An XML holding the word "exception" is the XML.
    EXPECT_EQ(valor("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(), xml);
    EXPECT_EQ(situacao(984002), QStringLiteral("P"));  // "Duplicidade" keeps a note in processing
    EXPECT_EQ(situacao(984003), QStringLiteral("P"));
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/xml").empty());
}

TEST_F(EnvioServidorNFe, ARejectedNoteIsDiscardedAndGoesBackToTypingAndAFailedXmlFetchKeepsTheStoredXml) {
    auto& p = painel();
    const std::string k1 = chave(984001).toStdString(), k2 = chave(984002).toStdString();
    db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = 'anterior' WHERE id_nota_fiscal = 984001");
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "135260000000002|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 11:00:00|984001|1|\r\n"
                                               "|" + k2 + "|225|Rejeicao: Falha no Schema XML|REJEITADA|N|||||||\r\n"};
    });
    servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada"};
    });
    p.enviarNFeFacade(seleciona(p, {984001, 984002}));
    EXPECT_EQ(situacao(984001), QStringLiteral("A"));
    EXPECT_EQ(valor("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(), QStringLiteral("anterior"));
    EXPECT_FALSE(linhasMemo(p).filter(QStringLiteral("Não foi possível obter o XML da NFe")).isEmpty());
    EXPECT_EQ(situacao(984002), QStringLiteral("D"));
    EXPECT_EQ(valor("SELECT forma_emissao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984002").toInt(), 1);
    const auto descartes = pedidosA("/VoruzizEROVad/nfe/descarta");
    ASSERT_EQ(descartes.size(), 1u);
    EXPECT_NE(descartes[0].corpo.find(k2), std::string::npos);
}

TEST_F(EnvioServidorNFe, RefusalsMarkNothingAndPostNothing) {
    auto& p = painel();
    const QList<long long> tres{984001, 984002, 984003};
    QList<long long> cinquentaEUma;
    for (long long id = 984101; id <= 984151; ++id) cinquentaEUma << id;

    // The checks before marking.
    script.Expect("MessageDlg", QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"), int(mrOk));
    p.enviarNFeFacade(seleciona(p, cinquentaEUma));
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003");
    script.Expect("MessageDlg", kSomenteDigitacaoServidor, int(mrOk));
    p.enviarNFeFacade(seleciona(p, tres));
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984003");

    // Automatic numbering at the server: the error in red, nothing marked.
    auto e = servidor->estadoNFe();
    e.numeroAutomatico = "1";
    servidor->defineEstadoNFe(e);
    p.enviarNFeFacade(seleciona(p, tres));
    EXPECT_TRUE(linhasMemo(p).contains(QStringLiteral("      automática ativa no ManagerEdoc."))) << linhasMemo(p).join(u'|').toStdString();
    EXPECT_TRUE(linhasMemo(p).contains(QStringLiteral("    O ducumento NF-e está com numeração")));
    e.numeroAutomatico = "0";
    servidor->defineEstadoNFe(e);

    // Another session took the second note after the check: the first goes back, nothing posted.
    auto& selecao = seleciona(p, tres);
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 984002");
    script.Expect("MessageDlg", kSomenteDigitacaoServidor, int(mrOk));
    TRetornoManager r;
    EXPECT_THROW(p.enviarLoteNFe(selecao, r), rtl::EAbort);
    EXPECT_EQ(situacao(984001), QStringLiteral("D"));
    EXPECT_EQ(situacao(984002), QStringLiteral("P"));
    EXPECT_EQ(situacao(984003), QStringLiteral("D"));
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/envia").empty());
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/consulta").empty());
}

TEST_F(EnvioServidorNFe, AnEpecAnswerDiscardsTheNoteAndSendsItAloneOnce) {
    auto& p = painel();
    const std::string k1 = chave(984001).toStdString();
    int consultas = 0;
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        // The batch's answer: registered in EPEC; the single send's: authorised.
        if (++consultas == 1)
            return FakeServidorEdoc::Resposta{200, "|" + k1 + "|124|Evento de EPEC recebido pelo Sistema de Registro de Eventos|RECEBIDA|N|||||||\r\n"};
        return FakeServidorEdoc::Resposta{200, "135260000000003|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 12:00:00|984001|1|\r\n"};
    });
    servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "<nfeProc versao=\"4.00\"/>"};
    });
    p.enviarNFeFacade(seleciona(p, {984001}));
    const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
    ASSERT_EQ(envios.size(), 2u) << linhasMemo(p).join(u'|').toStdString();
    const QString unica = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[1].corpo.substr(8)));
    EXPECT_TRUE(unica.endsWith(QStringLiteral("\r\nignorarmodo=true"))) << unica.right(80).toStdString();
    EXPECT_FALSE(QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo.substr(8))).contains(QStringLiteral("ignorarmodo")));
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/descarta").size(), 1u);
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(situacao(984001), QStringLiteral("A"));
    EXPECT_EQ(valor("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(),
              QStringLiteral("<nfeProc versao=\"4.00\"/>"));
}

// On the load tab the send is followed by the payment supplier's requests, the slip step and the
// expedition files, with the same steps as the in-process panel.
class EnvioServidorNFeRomaneio : public EnvioServidorNFe {
protected:
    void SetUp() override {
        EnvioServidorNFe::SetUp();
        edoc::RegistraPassosEnvioNFe();
    }
    void TearDown() override {
        edoc::PassosAposEnvio() = passos;
        edoc::GanchosEnvio() = ganchosEnvio;
        edoc::Ganchos() = ganchos;
        EnvioServidorNFe::TearDown();
    }
    // The panel on its load tab with the three typing notes of load 984001 ticked, driven as the
    // send button drives it there: the send, then the expedition files.
    void naTela(const std::function<void(TF_eDoc&)>& drive) {
        TF_eDoc& p = painel();
        // Where the panel stands when it was opened on the billing screen's loads.
        p.TabSheetRomaneio->SetTabVisible(true);
        p.pcDocumentos->SetActivePage(p.TabSheetRomaneio);
        seleciona(p, {984001, 984002, 984003});
        drive(p);
    }
    static void envia(TF_eDoc& p) {
        p.enviarNFeFacade(*p.Q_NFeSelecionada);
        p.enviarArquivoExpedicaoEmail();
    }
    QString solicitacoes() {
        return valor("SELECT COALESCE(string_agg(id_nota_fiscal || ':' || operacao, ',' ORDER BY id_supplier_pay_solicitacao), '') "
                     "FROM velmo_ven.supplier_pay_solicitacao").toString();
    }
    const edoc::PassosAposEnvioNFe passos = edoc::PassosAposEnvio();
    const edoc::GanchosEnvioNFe ganchosEnvio = edoc::GanchosEnvio();
    const edoc::GanchosPainelNativo ganchos = edoc::Ganchos();
};

TEST_F(EnvioServidorNFeRomaneio, AFailingPreAuthorisationStopsTheSendBeforeAnythingIsPosted) {
    db().exec("UPDATE velmo_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = 984001");
    QStringList memo;
    naTela([&](TF_eDoc& p) {
        envia(p);
        memo = linhasMemo(p);
    });
    EXPECT_TRUE(memo.contains(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NF 984001"))) << memo.join(u'|').toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("O pedido da nota NF 984001 não possui transação do Supplier Pay."))) << memo.join(u'|').toStdString();
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/envia").empty());
    for (long long n : {984001, 984002, 984003}) EXPECT_EQ(situacao(n), QStringLiteral("D")) << n;
    EXPECT_EQ(solicitacoes(), QString());
}

TEST_F(EnvioServidorNFeRomaneio, AfterTheBatchTheSupplierBillsTheAuthorisedNoteAndItsExpeditionFileIsQueued) {
    // The notes are of demo order 9331 (the supplier's transaction, the boxes the reader recorded);
    // their customer is the supplier's and takes the expedition file of layout 1320.
    adminSql("UPDATE velmo_fin.cliente SET forma_analise_credito = 2, enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 1320 "
             "WHERE codigo_cliente = 984001;"
             "UPDATE velmo_ven.pedido SET supplier_codigo_transacao = 'TX-1' WHERE sequencial_pedido = 9331;"
             "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9331 WHERE id_nota_fiscal BETWEEN 984001 AND 984003;"
             "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
             "VALUES (nextval('velmo_ven.sq_entidade_email'), 984001, 'FA', 'compras@acouguedoenvio.com.br')");
    const std::string k1 = chave(984001).toStdString();
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "135260000000009|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 10:20:30|984001|1||"
                                               "XMLDEST: <nfeProc/>\r\n"};
    });
    QStringList memo;
    naTela([&](TF_eDoc& p) {
        envia(p);
        memo = linhasMemo(p);
    });
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/envia").size(), 1u);
    EXPECT_EQ(situacao(984001), QStringLiteral("A"));
    EXPECT_EQ(situacao(984002), QStringLiteral("P"));
    // Pre-authorised before the batch; billed and asked for slips once authorised.
    EXPECT_EQ(solicitacoes(), QStringLiteral("984001:R,984002:R,984003:R,984001:F,984001:B"));
    for (const char* linha : {"Supplier Pay - Pré-Autorizações - Ok", "Supplier Pay - Faturamento OK", "Supplier Pay - Boletos Ok",
                              "Configurando Layout Da Expedição para envio de email...", "Envio de email com o Layout da Expedição finalizado."})
        EXPECT_TRUE(memo.contains(QString::fromUtf8(linha))) << linha << ": " << memo.join(u'|').toStdString();
    // The notes have no titles: the slip step makes no slip and leaves no key behind.
    EXPECT_FALSE(memo.contains(QStringLiteral("Iniciando geração e envio dos Boletos...")));
    EXPECT_EQ(valor("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9, 10, 12, 13)").toInt(), 0);
    EXPECT_EQ(valor("SELECT string_agg(n.chave || ' ' || n.destinatario || ' ' || a.nome_arquivo, ',') FROM velmo.notificacao n "
                    "JOIN velmo.notificacao_anexo a ON a.id_notificacao = n.id_notificacao WHERE n.id_processo_notificacao = 7").toString(),
              QStringLiteral("984001 compras@acouguedoenvio.com.br EXPEDICAO_NF984001.txt"));
    EXPECT_TRUE(QDir(edoc::GetNomeDiretorioTemp()).entryList({QStringLiteral("EXPEDICAO_NF*")}, QDir::Files).isEmpty());
}

// The number the server gave a note reaches the ticked notes' row.
// After the batch on the load tab the carrier of the authorised note gets its load's e-mail in
// the queue, the text alone (this panel attaches no files).
TEST_F(EnvioServidorNFeRomaneio, AfterTheBatchTheCarrierGetsItsLoadsTextAlone) {
    adminSql("INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem) VALUES "
             "(984001, 'Transportadora', 'Romaneio <sequencial_romaneio>', '<RAZAO_SOCIAL_TRANSPORTADORA>:' || chr(13) || chr(10) || '<lista_dados_notas>');"
             "UPDATE velmo_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 984001 WHERE sequencial_transportadora ="
             " (SELECT sequencial_transportadora FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 984001);"
             "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) SELECT nextval('velmo_ven.sq_entidade_email'),"
             " t.id_entidade, 'FA', 'frota@envio.test' FROM velmo_ven.transportadora t WHERE t.id_auto_texto = 984001;");
    const std::string k1 = chave(984001).toStdString();
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "135260000000009|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 10:20:30|984001|1||"
                                               "XMLDEST: <nfeProc/>\r\n"};
    });
    QStringList memo;
    naTela([&](TF_eDoc& p) {
        envia(p);
        p.EnviarEmailTransportadora(*p.Q_NFeSelecionada);
        memo = linhasMemo(p);
    });
    EXPECT_EQ(situacao(984001), QStringLiteral("A")) << memo.join(u'|').toStdString();
    const QString romaneio = valor("SELECT CAST(sequencial_romaneio AS varchar) || '|' || CAST(sequencial_transportadora AS varchar)"
                                   " FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 984001").toString();
    const QStringList partes = romaneio.split(u'|');
    ASSERT_EQ(partes.size(), 2);
    const qsizetype inicio = memo.indexOf(QStringLiteral("Enviando e-mail para Transportadora ..."));
    ASSERT_GE(inicio, 0) << memo.join(u'|').toStdString();
    EXPECT_EQ(memo.mid(inicio, 3), (QStringList{QStringLiteral("Enviando e-mail para Transportadora ..."),
                                                QStringLiteral("E-mail do Romaneio (") + partes[0] + QStringLiteral(") enviado para Transportadora (") +
                                                    partes[1] + QStringLiteral(")."),
                                                QStringLiteral("Envio de email para Transportadora finalizado.")}));
    EXPECT_EQ(valor("SELECT string_agg(n.destinatario || ' ' || n.assunto || ' ' || CAST((SELECT count(*) FROM velmo.notificacao_anexo a"
                    " WHERE a.id_notificacao = n.id_notificacao) AS varchar), ',') FROM velmo.notificacao n WHERE n.tabela = 'VELMO_NFE.NOTA_FISCAL'")
                  .toString(),
              QStringLiteral("frota@envio.test Romaneio ") + partes[0] + QStringLiteral(" 0"));
}

// The load grid's button, "Exportar para Excel", writes what the grid shows to the chosen file.
TEST_F(EnvioServidorNFeRomaneio, TheLoadGridGoesToASpreadsheet) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("romaneio.xlsx"));
    naTela([&](TF_eDoc& p) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{984001});
        p.Q_Romaneio->Close();
        p.Q_Romaneio->Open();
        ASSERT_GT(p.DBTVRomaneio->ViewRowCount(), 0);
        EXPECT_EQ(p.btnExportaRomaneioExcel->toolTip(), QStringLiteral("Exportar para Excel"));
        script.Expect("SaveDialog", "", arquivo);
        script.Expect("MessageDlg", "Exportação do grid concluída.", int(mrOk));
        p.btnExportaRomaneioExcel->Click();
        const auto celulas = testplanilha::celulasDaPlanilha(arquivo);
        // The captions' row and one row per row of the grid.
        int linhas = 0;
        for (auto i = celulas.begin(); i != celulas.end(); ++i)
            if (i.key().startsWith(u'A') && i.key().mid(1).toInt() > 0) ++linhas;
        EXPECT_EQ(linhas, p.DBTVRomaneio->ViewRowCount() + 1);
    });
}

TEST_F(EnvioServidorNFeRomaneio, TheNumberingOfANoteIsReadBackIntoTheLists) {
    auto& p = painel();
    auto& selecao = seleciona(p, {984001});
    adminSql("UPDATE velmo_nfe.nota_fiscal SET numero_documento = 1984001, serie = '2' WHERE id_nota_fiscal = 984001");
    p.atualizarNumeracaoNota(selecao);
    EXPECT_EQ(selecao.FieldByName("NUMERO_DOCUMENTO").AsString(), QStringLiteral("1984001"));
    EXPECT_EQ(selecao.FieldByName("SERIE").AsString(), QStringLiteral("2"));
}
