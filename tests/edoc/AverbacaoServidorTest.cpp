// The document-server panel's cargo-insurance endorsement and its CT-e ticks on the demo's trip
// 988070 of company 2 (CT-e 8871 authorised and insured by its issuer, the paper CT 8872, 8873 of
// a category issued elsewhere, and 8874 cancelled with its endorsement cancellation pending),
// against the fake document server and the fake endorsement service on 127.0.0.1.
#include <gtest/gtest.h>

#include <QTextBlock>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_AverbacaoSeguro_Painel.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/Ajuste.h"
#include "fixtures/FakeAverbacao.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Application.h"

using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;
using fakes::FakeSoap;
using fixtures::Ajuste;
using platform::ui::Application;
using platform::ui::Form;

namespace {

constexpr long long kViagemAverbacao = 988070;

// The memo's lines, empty ones too: "verde: ...", "vermelho: ...", "preto: ...".
QStringList linhasAverbacaoServidor(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : c == QColor(Qt::black) ? "preto" : "outra";
        out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

std::string endossado(const char* numdoc, const char* protocolo) {
    return fakes::respostaAverbacao(std::string("<R><AVERBADO><NUMDOC>") + numdoc + "</NUMDOC><PROTOCOLO><DATA>18/12/2026</DATA><HORA>10:15:00</HORA>"
                                    "<PROTOCOLONUMERO>" + protocolo + "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></R>");
}

}  // namespace

class AverbacaoServidor : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << platform::ui::ExceptionMessage(e); };
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        BibliotecaClonada::TearDown();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
    // The trip entry (key 14), driven while the panel shows.
    void naViagem(const std::function<void(TF_eDoc&)>& drive) {
        referencia = edoc::CreateEDocInterface(2);
        ASSERT_TRUE(F_eDoc.Assigned());
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {kViagemAverbacao});
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            drive(static_cast<TF_eDoc&>(tela));
            tela.Close();
        });
        F_eDoc->gerenciarViagem();
        EXPECT_TRUE(visto);
    }
    // The clerk's ticks on the trip grid: exactly the CT-e of these numbers.
    static void marca(TF_eDoc& t, const QStringList& numeros) {
        platform::ui::Grid& g = *t.cxGridDBTViagem;
        for (int r = 0; r < g.ViewRowCount(); ++r) {
            const bool quer = numeros.contains(g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")));
            if ((g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1")) != quer) g.SetChecked(r, QStringLiteral("SEL"), quer);
        }
    }
    static QStringList marcados(TF_eDoc& t) {
        QStringList out;
        platform::ui::Grid& g = *t.cxGridDBTViagem;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1")) out << g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO"));
        return out;
    }
    QString averbacao(long long id) {
        return db().scalar("SELECT string_agg(COALESCE(situacao_averbacao, '-') || '/' || COALESCE(numero_averbacao, '-'), ',' ORDER BY id_cte_seguro) "
                           "FROM velmo_fis.cte_seguro WHERE id_cte = :id",
                           {{"id", id}})
            .toString();
    }
    size_t pedidosStatus() {
        size_t n = 0;
        for (const auto& p : servidor->pedidos()) n += p.caminho == "/VoruzizEROVad/cte/status";
        return n;
    }

    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
    FakeSoap peer{FakeSoap::Mode::Https};
    Ajuste ca{"VELMO_CA_FILE", FakeSoap::caFile()};
    Ajuste host{"VELMO_SERVICO_AVERBACAO", peer.base()};
};

// "Averbar Seguro" on an authorised and a cancelled CT-e: one endorsement and one cancellation;
// the insurance rows, the trip order's number and the manifest's list follow; the clerk's two CT-e
// stay ticked and no status is asked.
TEST_F(AverbacaoServidor, TheButtonEndorsesTheAuthorisedAndCancelsTheCancelled) {
    // One manifest carries both CT-e and lists 8874's endorsement.
    db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao) VALUES (988090, 2, 90, '1', 'A')");
    db().exec("INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (988091, 988090, 988071), (988092, 988090, 988074)");
    db().exec("INSERT INTO velmo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (988090, 988090)");
    db().exec("INSERT INTO velmo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) "
              "VALUES (988090, 988090, '06409880740000001')");
    peer.script(fakes::kCaminhoAverbacao, fakes::kAcaoAverbaCTe20,
                {{200, endossado("8871", "P-8871")}, {200, endossado("8874", "06409880740000001")}});
    naViagem([&](TF_eDoc& t) {
        marca(t, {"8871", "8874"});
        const size_t status = pedidosStatus();
        t.btnAverbarSeguroManual->click();
        EXPECT_EQ(linhasAverbacaoServidor(t),
                  QStringList({"preto: Iniciando processo de Averbação Seguro CTe...", "preto: ",
                               "verde: Averbação Seguro. CTe 8871 Averbado com Sucesso! Protocolo Averbação: P-8871", "preto: ",
                               "verde: Averbação Seguro. CTe 8874 Cancelamento Averbação com Sucesso! Protocolo Averbação: 06409880740000001"}))
            << linhasAverbacaoServidor(t).join(u'\n').toStdString();
        EXPECT_EQ(marcados(t), QStringList({"8871", "8874"}));
        EXPECT_EQ(pedidosStatus(), status);
    });
    EXPECT_EQ(peer.requests().size(), 2u);
    EXPECT_EQ(averbacao(988071), "A/P-8871");
    EXPECT_EQ(averbacao(988074), "C/06409880740000001");
    EXPECT_EQ(db().scalar("SELECT numero_averbacao FROM velmo_fis.cte_viagem_pedido_seguro WHERE id_cte_viagem_pedido_seguro = 988070").toString(), "P-8871");
    EXPECT_EQ(db().scalar("SELECT string_agg(id_mdfe_seguro || '=' || numero_averbacao, ',' ORDER BY id_mdfe_seguro_averbacao) "
                          "FROM velmo_fis.mdfe_seguro_averbacao").toString(),
              "213002=06412130000002,213003=06412130000003,213004=06412130000004,988090=P-8871");
}

// A refusal stores "P" and names the list's number; code "001" (which the insurer's reader counts
// as endorsed, so only an answer built here has it) names the echoed number and stores nothing.
TEST_F(AverbacaoServidor, ARefusalLeavesThePendingStateAndCode001StoresNothing) {
    db().exec("UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'C' WHERE id_cte = 988074");
    fakes::rotaAverbacao(peer, {"<R><ERRO><NUMDOC>X-8871</NUMDOC><ERRODETALHE><CODIGO>002</CODIGO><DESCCOMPLETA>Limite excedido</DESCCOMPLETA>"
                                "</ERRODETALHE></ERRO></R>"});
    naViagem([&](TF_eDoc& t) {
        marca(t, {"8871"});
        t.btnAverbarSeguro->click();
        EXPECT_EQ(linhasAverbacaoServidor(t), QStringList({"preto: Iniciando processo de Averbação Seguro CTe...", "preto: ",
                                                           "vermelho: Averbação Seguro. CTe 8871. Erro: 002 | Limite excedido"}))
            << linhasAverbacaoServidor(t).join(u'\n').toStdString();
        EXPECT_EQ(averbacao(988071), "P/-");

        db().exec("UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'A', numero_averbacao = 'N-1' WHERE id_cte = 988071");
        t.RichProgresso->clear();
        edoc::TXMLAverbacao r;
        r.tipoRetorno = edoc::TTipoRetorno::trErroAverbacao;
        r.CodigoErro = QStringLiteral("001");
        r.NumDoc = QStringLiteral("X-8871");
        r.DescCompletaErro = QStringLiteral("Documento já averbado");
        edoc::registrarRetornoAverbacao(t, r, false, 988071, QStringLiteral("8871"));
        EXPECT_EQ(linhasAverbacaoServidor(t), QStringList({"preto: ", "vermelho: Averbação Seguro. CTe X-8871. Erro: 001 | Documento já averbado"}));
        EXPECT_EQ(averbacao(988071), "A/N-1");
    });
}

// The step after a send, resolve or cancellation: the status is asked only with CT-e to endorse;
// the pending cancellation goes either way; the clerk's CT-e are ticked again, not the pending one.
TEST_F(AverbacaoServidor, TheStatusIsAskedOnlyWithCTeAndThePendingIsRetriedEitherWay) {
    fakes::rotaAverbacao(peer, {"<R><ERRO><NUMDOC>8874</NUMDOC><ERRODETALHE><CODIGO>003</CODIGO><DESCCOMPLETA>Tente depois</DESCCOMPLETA>"
                                "</ERRODETALHE></ERRO></R>"});
    naViagem([&](TF_eDoc& t) {
        platform::db::Query vazia(nullptr);
        vazia.SetSql(QStringLiteral("SELECT id_cte, situacao, numero_documento FROM velmo_fis.cte WHERE id_cte IS NULL"));
        vazia.Open();
        for (const bool comCTe : {true, false}) {
            SCOPED_TRACE(comCTe ? "two documents without insurance" : "an empty selection");
            // The clerk's ticks turn the status button on.
            marca(t, {});
            marca(t, {"8872", "8873"});
            ASSERT_TRUE(t.btnAtualizaStatus->isEnabled());
            const size_t antesStatus = pedidosStatus(), antes = peer.requests().size();
            t.averbarCTes(comCTe ? *t.selecionarCTe() : vazia, true);
            EXPECT_EQ(pedidosStatus() - antesStatus, comCTe ? 1u : 0u);
            EXPECT_EQ(peer.requests().size() - antes, 1u);
            EXPECT_TRUE(linhasAverbacaoServidor(t).contains("vermelho: Averbação Seguro. CTe 8874. Erro: 003 | Tente depois"))
                << linhasAverbacaoServidor(t).join(u'\n').toStdString();
            EXPECT_EQ(marcados(t), comCTe ? QStringList({"8872", "8873"}) : QStringList());
        }
    });
    EXPECT_EQ(averbacao(988074), "P/06409880740000001");
}

// Without the document server at the mode reading both buttons only warn; a database error in
// the middle of a run is a red line, with the ticks restored, and so is one that escapes the run;
// no dialog either way.
TEST_F(AverbacaoServidor, WithoutServerControlOnlyAWarningAndAnErrorMidRunIsARedLine) {
    // The server fails the CT-e mode reading when the panel opens on the trip.
    servidor->caminho("GET", "/VoruzizEROVad/cte/modo", [](const FakeServidorEdoc::Pedido& pd) {
        if (pd.alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos) return FakeServidorEdoc::Resposta{200, "31/12/2027 23:59:59"};
        return FakeServidorEdoc::Resposta{500, "Falha interna", "text/plain"};
    });
    naViagem([&](TF_eDoc& t) {
        ASSERT_TRUE(t.pnlStatusComunicacaoManager->isVisible());
        t.RichProgresso->clear();
        for (platform::ui::Button* b : {t.btnAverbarSeguro, t.btnAverbarSeguroManual}) {
            script.Expect("MessageDlg", QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."),
                          platform::ui::mrOk);
            b->click();
        }
        EXPECT_TRUE(t.RichProgresso->toPlainText().isEmpty());
    });
    EXPECT_TRUE(peer.requests().empty());

    adminSql("CREATE FUNCTION velmo_fis.t_trava_seguro() RETURNS trigger LANGUAGE plpgsql AS "
               "$$BEGIN RAISE EXCEPTION 'Seguro do CTe bloqueado para alteração.'; END$$;"
               "CREATE TRIGGER t_trava_seguro BEFORE UPDATE ON velmo_fis.cte_seguro FOR EACH ROW EXECUTE FUNCTION velmo_fis.t_trava_seguro();");
    peer.script(fakes::kCaminhoAverbacao, fakes::kAcaoAverbaCTe20, {{200, endossado("8871", "P-8871")}});
    servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
    servidor->servicoNFe();
    db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
    referencia.reset();
    if (F_eDoc.Assigned()) F_eDoc->Free();
    naViagem([&](TF_eDoc& t) {
        marca(t, {"8871"});
        t.btnAverbarSeguro->click();
        const QStringList l = linhasAverbacaoServidor(t);
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.last(), QStringLiteral("vermelho: Seguro do CTe bloqueado para alteração.")) << l.join(u'\n').toStdString();
        EXPECT_EQ(marcados(t), QStringList({"8871"}));

        // The selection itself failing escapes the run: still a red line, no dialog.
        adminSql("CREATE FUNCTION velmo_fis.t_trava_selecao() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$BEGIN RAISE EXCEPTION 'Seleção indisponível.'; END$$;"
                 "CREATE TRIGGER t_trava_selecao BEFORE INSERT ON velmo.clausula_in_sessao FOR EACH ROW EXECUTE FUNCTION velmo_fis.t_trava_selecao();");
        t.btnAverbarSeguro->click();
        adminSql("DROP TRIGGER t_trava_selecao ON velmo.clausula_in_sessao");
        EXPECT_EQ(linhasAverbacaoServidor(t).last(), QStringLiteral("vermelho: Seleção indisponível.")) << linhasAverbacaoServidor(t).join(u'\n').toStdString();
    });
    EXPECT_EQ(averbacao(988071), "-/-");
}

// Each tick decides the buttons by the kind of the last selected CT-e (by number): a CT-e allows
// every action, a paper CT only printing, nothing ticked nothing; a category issued elsewhere
// keeps "Cancela".
TEST_F(AverbacaoServidor, TicksSetTheButtonsByTheLastSelectedDocumentsKind) {
    naViagem([&](TF_eDoc& t) {
        // "Certificados" is hidden on the CT-e tabs; the paper CT turns it off, no kind back on.
        const std::vector<std::pair<const char*, platform::ui::Button*>> botoes{
            {"Envia", t.btnEnvia},         {"Resolve", t.btnResolve},       {"Cancela", t.btnCancela},       {"Encerra", t.btnEncerra},
            {"Imprime", t.btnImprime},     {"Preview", t.btnPreview},       {"Reenvia Email", t.btnReenvia}, {"Exporta XML", t.btnExporta},
            {"Inutiliza", t.btnInutiliza}, {"Documentos", t.btnDocumentos}};
        const auto habilitados = [&] {
            QStringList out;
            for (const auto& [nome, b] : botoes)
                if (b->isEnabled()) out << QString::fromUtf8(nome);
            return out;
        };
        const QStringList todos{"Envia", "Resolve", "Cancela", "Encerra", "Imprime", "Preview", "Reenvia Email", "Exporta XML", "Inutiliza", "Documentos"};
        const QStringList impressao{"Imprime", "Preview"};
        const struct {
            const char* caso;
            const char* sql;
            std::vector<std::pair<QStringList, QStringList>> passos;  // ticks, then the buttons enabled
        } casos[] = {
            {"CT-e then the paper CT", "", {{{"8871"}, todos}, {{"8871", "8872"}, impressao}}},
            {"the paper CT then a CT-e", "", {{{"8872"}, impressao}, {{"8872", "8874"}, todos}}},
            {"a CT-e of a category issued elsewhere", "", {{{"8873"}, todos}, {{}, {}}}},
            {"a paper CT issued elsewhere",
             "UPDATE velmo_fis.categoria_cte SET documento_emitido_fora_sistema = 1 WHERE id_categoria_cte = 988070",
             {{{"8872"}, {"Cancela", "Imprime", "Preview"}}}},
            {"unticking all", "", {{{"8871", "8874"}, todos}, {{}, {}}}},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            if (*c.sql) db().exec(QString::fromUtf8(c.sql));
            for (const auto& [marcas, esperados] : c.passos) {
                SCOPED_TRACE(marcas.join(u',').toStdString());
                marca(t, marcas);
                EXPECT_EQ(habilitados(), esperados) << habilitados().join(u',').toStdString();
                if (!esperados.contains(QStringLiteral("Envia"))) EXPECT_FALSE(t.BtnCertificados->isEnabled());
                EXPECT_TRUE(t.btnTermoCompromisso->isHidden());
            }
        }
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    });
}

// The monitoring button shows at each showing exactly while the company follows trips through
// the SOAP service.
TEST_F(AverbacaoServidor, TheMonitoringButtonFollowsTheCompanysSettingAtEachShowing) {
    referencia = edoc::CreateEDocInterface(2);
    ASSERT_TRUE(F_eDoc.Assigned());
    for (const int monitora : {1, 0, 1}) {
        SCOPED_TRACE(monitora);
        db().exec("UPDATE velmo_ven.parametros SET utiliza_monitoramento_viagem = :m, layout_integracao = 'R' WHERE codigo_empresa = 2", {{"m", monitora}});
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {10});
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            auto& t = static_cast<TF_eDoc&>(tela);
            EXPECT_EQ(t.BtnMonitoramento->isVisible(), monitora == 1);
            tela.Close();
        });
        F_eDoc->gerenciarRomaneio();
        EXPECT_TRUE(visto);
    }
}

// The pending list: a cancelled CT-e whose lowest insurance row of the issuer's responsibility
// among those whose insurer retries is pending, endorsed once, and within the insurer's days of
// its emission (whole days between the dates, either way).
TEST_F(AverbacaoServidor, ThePendingListTakesTheCancelledCTeWithinTheirInsurersDays) {
    db().exec("INSERT INTO velmo_fis.seguradora (id_seguradora, nome, utiliza_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) "
              "VALUES (988081, 'Sem reenvio', 1, 0, 30), (988082, 'Dois dias', 1, 1, 2)");
    struct Caso {
        long long id;
        const char* emissao;  // days from today's midnight, as SQL
        long long seguradora, outraSeguradora;  // a second, later insurance row (0: none)
        int responsavel;
        bool pendente;
    } casos[] = {
        {988101, "- interval '2 days' + interval '23 hours 59 minutes'", 988082, 0, 4, true},  // two calendar days
        {988102, "- interval '3 days' + interval '1 minute'", 988082, 0, 4, false},               // three
        {988103, "+ interval '2 days'", 988082, 0, 4, true},                                       // ahead of today
        {988104, "+ interval '3 days'", 988082, 0, 4, false},
        {988105, "", 988081, 988082, 4, true},  // its first row's insurer retries nothing: the second's does
        {988106, "", 988082, 0, 3, false},      // the receiver's insurance
    };
    for (const Caso& c : casos) {
        db().exec(QStringLiteral("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, numero_documento, especie, fechado, data_emissao) "
                                 "VALUES (:id, 988070, 2, 'C', :n, 'CTE', 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) %1)")
                      .arg(QString::fromLatin1(c.emissao)),
                  {{"id", c.id}, {"n", c.id - 980000}});
        int linha = 0;
        for (const long long seg : {c.seguradora, c.outraSeguradora})
            if (seg)
                db().exec("INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao, xml_retorno_averbacao) "
                          "VALUES (:linha, :id, :s, :r, 'P', '<R/>')",
                          {{"linha", c.id * 10 + ++linha}, {"id", c.id}, {"s", seg}, {"r", c.responsavel}});
    }
    naViagem([&](TF_eDoc& t) {
        platform::db::Query& q = *t.selecionarCTeAverbacaoPendente();
        QList<long long> ids;
        for (q.First(); !q.Eof(); q.Next()) ids << q.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
        for (const Caso& c : casos) EXPECT_EQ(ids.contains(c.id), c.pendente) << c.id;
        // The demo's own pending cancellation is there too.
        EXPECT_TRUE(ids.contains(988074));
    });
}

// The stand-alone CT-e grid answers its ticks the same way.
TEST_F(AverbacaoServidor, TheStandAloneGridsTicksSetTheButtonsToo) {
    referencia = edoc::CreateEDocInterface(2);
    ASSERT_TRUE(F_eDoc.Assigned());
    velmo::LimpaClausulaIn(15);
    velmo::InsereClausulaInNumeros(15, {988071, 988072});
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        visto = true;
        auto& t = static_cast<TF_eDoc&>(tela);
        platform::ui::Grid& g = *t.cxGridDBTCTeAvulso;
        ASSERT_EQ(g.ViewRowCount(), 2);
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) == QLatin1String("8871")) g.SetChecked(r, QStringLiteral("SEL"), true);
        EXPECT_TRUE(t.btnEnvia->isEnabled());
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) == QLatin1String("8872")) g.SetChecked(r, QStringLiteral("SEL"), true);
        EXPECT_FALSE(t.btnEnvia->isEnabled());
        EXPECT_TRUE(t.btnImprime->isEnabled());
        tela.Close();
    });
    F_eDoc->gerenciarCTe();
    EXPECT_TRUE(visto);
}
