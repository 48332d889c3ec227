// The NF-e batch of the document-server panel against the fake server on 127.0.0.1, on a clone
// of the demo (the send commits), with the typing notes of envio_notas.sql: the batch text
// posted, the one query of its results stored per note, and the refusals that mark nothing.
#include <gtest/gtest.h>

#include "fixtures/Aba.h"
#include "edoc/U_eDocContingenciaEPEC.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <libpq-fe.h>

#include <memory>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "fixtures/Grade.h"
#include "fixtures/CaTeste.h"
#include "fixtures/Planilha.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/Gabarito.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocObservacao.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/print/Report.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "edoc/EscolhaModoTeste.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

constexpr int kEmpresaLoginEnvio = 2;  // the server login of the demo
// Two different checks give this same text: the panel's own look at the ticked notes, and the
// later one that finds a note taken by another station in the meantime.
const QString kSomenteDigitacaoServidor = QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                                         "Utilize o botão resolver caso tenha NFe em Processamento.");

// Runs one statement and returns its single value. Parameters are bound by name, and the text is
// read as UTF-8 so that accented literals survive.
QVariant valor(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> p = {}) {
    platform::db::Sql q(QString::fromUtf8(sql));
    for (const auto& [n, v] : p) q.Bind(n, v);
    return q.Value();
}

// Each block becomes one entry, blank ones included, so the positions in the list are those of the
// memo and neighbouring lines can be compared as a run.
QStringList linhasMemo(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

// Each line of the memo with its colour: "vermelho: ..." for red, the text alone otherwise.
QStringList linhasMemoCor(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        // An empty block has no fragment, so begin equals end and there is no format to read. The
        // check comes first to keep the fragment from being read there.
        const bool vermelho = b.begin() != b.end() && b.begin().fragment().charFormat().foreground().color() == QColor(255, 0, 0);
        out << (vermelho ? QStringLiteral("vermelho: ") : QString()) + b.text();
    }
    return out;
}

// Gives one "id=tick" entry per row in the order of the grid, for example "984001=1". It reads the
// text the grid shows, so it tells what the clerk sees and not what the database holds.
QStringList marcasRomaneio(TF_eDoc& p) {
    QStringList out;
    for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r)
        out << p.DBTVRomaneio->ViewText(r, QStringLiteral("ID_NOTA_FISCAL")) + u'=' + p.DBTVRomaneio->ViewText(r, QStringLiteral("SEL"));
    return out;
}

// The batch text of a POST's "arquivo" field.
QString loteDoPedido(const FakeServidorEdoc::Pedido& p) {
    // Eight is the length of "arquivo=". Everything behind it is taken as the value, so the field
    // must be the only one in the body. The plus signs become blanks before the percent decoding;
    // done afterwards, a real plus sent as %2B would be lost.
    QByteArray campo = QByteArray::fromStdString(p.corpo.substr(p.corpo.rfind("arquivo=", 0) == 0 ? 8 : 0));
    return QUrl::fromPercentEncoding(campo.replace('+', ' '));
}

// The server's "nfe/envia": each note of the batch converted into the published XML and checked
// against the NF-e schema; a note refused answers the server's error line naming the error.
FakeServidorEdoc::Resposta recebeLote(const FakeServidorEdoc::Pedido& pedido) {
    // The batch text is cut into notes at its INCLUIR and SALVAR lines. INCLUIR empties the
    // collected lines and is then added itself, so each note runs from its INCLUIR to its SALVAR
    // and nothing from the note before remains.
    QStringList notas, atual;
    for (const QString& l : loteDoPedido(pedido).split(QStringLiteral("\r\n"))) {
        if (l == QLatin1String("INCLUIR")) atual.clear();
        // These lines belong to the frame of the batch and not to a note, so they are kept out of
        // the text given to the converter.
        if (l.startsWith(QLatin1String("NumLote=")) || l == QLatin1String("Formato=tx2") || l == QLatin1String("ignorarmodo=true")) continue;
        atual << l;
        if (l == QLatin1String("SALVAR")) notas << atual.join(QStringLiteral("\r\n"));
    }
    // A batch without a complete note is answered with an error in the body. The HTTP status stays
    // 200 here as for the other refusals, because the panel must recognise an error by its text.
    if (notas.isEmpty()) return {200, "EXCEPTION|EspdManNFeException|Lote sem notas"};
    platform::fiscal::TspdNFe kit;
    const auto& c = fakes::certificadoEmpresaTeste();
    kit.CaminhoCertificado = QString::fromStdString(c.pkcs12);
    kit.SetSenhaCertificado(QString::fromStdString(c.senha));
    // The notes are converted one at a time and the first refusal answers for the whole batch.
    // section(u'|', 2) keeps everything from the third field on, so "EXCEPTION|Class|a|b" gives
    // "a|b" and a bar inside the reason is not lost.
    for (const QString& n : notas) {
        const QString xml = kit.ConverterLoteParaXml(n, platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false);
        if (xml.startsWith(QLatin1String("EXCEPTION|"))) return {200, "EXCEPTION|EspdManNFeException|" + xml.section(u'|', 2).toStdString()};
    }
    return {200, "OK|Lote recebido"};
}

}  // namespace

class EnvioServidorNFe : public billingtest::BibliotecaClonada {
protected:
    // The registrations, the notes, the server and its port must all be in place before a test
    // creates the panel. A failed ASSERT here keeps the test body from running on a half-prepared
    // clone.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        edoc::RegistraDocumentosNativo();  // the pallet voucher after a send, as the start-up fills it
        invoicing::RegistraEDocObservacao();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The script runs inside one transaction, so an error in the middle leaves none of its
        // notes behind.
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        // This is the answer for a discard that works. A test that needs another answer for a path
        // registers that path again, and the later registration takes its place.
        servidor->caminho("POST", "/VoruzizEROVad/nfe/descarta", [](const FakeServidorEdoc::Pedido&) {
            return FakeServidorEdoc::Resposta{200, "OK|Nota descartada"};
        });
        ASSERT_TRUE(dados_.isValid());
        // On Linux, Qt's data paths follow this variable, so files the panel writes there land in
        // a directory that is removed with the fixture. The line above makes sure that the
        // directory exists.
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        // Posted batches go through recebeLote, so an ordinary send in these tests also proves
        // that its notes fit the published schema.
        servidor->caminho("POST", "/VoruzizEROVad/nfe/envia", &recebeLote);
        // The port is chosen when the fake server starts, so it is written to the login row each
        // time, and before the panel reads its parameters.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaLoginEnvio}});
        antesErro = Application::Instance().OnException;
        // The handler captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed. What it collects must be empty at the end of a test.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // The interface is dropped first, then the panel if it still exists. What SetUp registered for
    // the whole process is withdrawn here, so the next test starts without it.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        ScreenRegistry::Unregister(QStringLiteral("TF_eDocObservacao"));
        Application::Instance().OnException = antesErro;
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // Makes the panel without showing it, for tests that call its methods directly. Company and
    // parameters are loaded by hand because none of the usual entries runs. The reference points
    // to the global panel and ends when TearDown frees it.
    TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaLoginEnvio);
        TF_eDoc& p = *F_eDoc;
        p.vCodigoEmpresa = kEmpresaLoginEnvio;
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
    // The panel on a load (984001 unless told), billed by the server's company, opened as the
    // billing screen opens it; drive runs while it shows.
    void naCarga(const std::function<void(TF_eDoc&)>& drive, long long romaneio = 984001) {
        // The load, its outgoing notes and their fiscal notes are moved to company 2 together,
        // because the login of the fake server is stored for that company. Repeating the updates
        // changes nothing, so a test may call this more than once.
        const std::string r = std::to_string(romaneio);
        adminSql("UPDATE velmo_ven.romaneio SET codigo_empresa = 2 WHERE sequencial_romaneio = " + r + ";"
                 "UPDATE velmo_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_romaneio = " + r + ";"
                 "UPDATE velmo_nfe.nota_fiscal SET codigo_empresa = 2 WHERE id_nota_fiscal IN (SELECT n.id_nota_fiscal FROM velmo_mat.nota_saida n"
                 " WHERE n.sequencial_romaneio = " + r + ")");
        // The explicit reset destroys the old interface before the new one is built. An assignment
        // alone would evaluate the right side first, so both would exist for a moment.
        referencia.reset();
        referencia = edoc::CreateEDocInterface(kEmpresaLoginEnvio);
        ASSERT_TRUE(referencia);
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& f) {
            // Closes the panel however the callback is left, even by an exception from drive.
            // Otherwise the modal call below could not end.
            rtl::ScopeExit fecha{[&f] { f.Close(); }};
            auto& p = static_cast<TF_eDoc&>(f);
            visto = true;
            EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetRomaneio);
            drive(p);
        });
        referencia->gerenciarRomaneio();
        EXPECT_TRUE(visto);
    }
    // The panel on one note, as the note's screen opens it; drive runs while it shows.
    void naNota(long long id, const std::function<void(TF_eDoc&)>& drive) {
        // Unlike naCarga this changes no company, so the note keeps its own and a test has to give
        // that company access to the server. The id is passed directly, without a key in the
        // selection table.
        referencia.reset();
        referencia = edoc::CreateEDocInterface(kEmpresaLoginEnvio);
        ASSERT_TRUE(referencia);
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& f) {
            rtl::ScopeExit fecha{[&f] { f.Close(); }};
            auto& p = static_cast<TF_eDoc&>(f);
            visto = true;
            EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetNFe);
            drive(p);
        });
        referencia->gerenciarNFe(id);
        EXPECT_TRUE(visto);
    }
    // Only the given notes of the load ticked, as the clerk clears the list and ticks them.
    static void marca(TF_eDoc& p, const QList<long long>& notas) {
        // The ticks are cleared first, so the result does not depend on what an earlier step left.
        // The rows are matched by value and not by display text. An id that is not in the list is
        // passed over silently, and an empty list leaves nothing ticked.
        p.b_DesmarcarTodos->Press();
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r)
            if (notas.contains(p.DBTVRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong()))
                p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
    }
    // Gives the requests to exactly this path in order of arrival. They add up over the whole test
    // unless limpa is called, so a loop must clear them or compare with an earlier count.
    std::vector<FakeServidorEdoc::Pedido> pedidosA(const std::string& caminho) {
        std::vector<FakeServidorEdoc::Pedido> out;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == caminho) out.push_back(p);
        return out;
    }

    QTemporaryDir dados_;
    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Three notes go in one batch and the answer holds two lines, which separates three outcomes:
// authorised with its XML, rejected as a duplicate, and left without an answer. The last two both
// stay in processing.
TEST_F(EnvioServidorNFe, OneBatchIsPostedAndEachAnswerStoredOnItsNote) {
    const QString xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe>exception no texto</infNFe></NFe></nfeProc>");
    // The keys are read before the send because the answer is built from them, and the panel
    // matches each line of the answer to a note by its key.
    const std::string k1 = chave(984001).toStdString(), k2 = chave(984002).toStdString();
    ASSERT_FALSE(k1.empty());
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        // Authorised with its XML, rejected; the third note has no line yet.
        return FakeServidorEdoc::Resposta{
            200, "135260000000001|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 10:20:30|984001|1||XMLDEST: " +
                     xml.toStdString() + "\r\n|" + k2 + "|539|Rejeicao: Duplicidade de NF-e com diferenca na Chave|REJEITADA|N|||||||\r\n"};
    });
    QStringList memo;
    // The memo is copied out while the panel is open, because the checks that follow run after it
    // has closed.
    naCarga([&](TF_eDoc& p) {
        marca(p, {984001, 984002, 984003});
        p.btnEnvia->Press();
        memo = linhasMemo(p);
    });

    EXPECT_TRUE(memo.contains(QStringLiteral("Montando lote de envio NFe..."))) << memo.join(u'|').toStdString();
    EXPECT_EQ(memo.filter(QStringLiteral(" adicionado ao lote.")).size(), 3) << memo.join(u'|').toStdString();
    const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    ASSERT_EQ(envios[0].corpo.rfind("arquivo=", 0), 0u);
    // The plus signs are left as they are here, because the lines compared below contain no
    // blanks.
    const QString lote = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo.substr(8)));
    const QStringList linhas = lote.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(linhas.value(0).startsWith(QStringLiteral("NumLote="))) << lote.left(200).toStdString();
    EXPECT_EQ(linhas.value(1), QStringLiteral("Formato=tx2"));
    EXPECT_EQ(linhas.count(QStringLiteral("INCLUIR")), 3);
    EXPECT_EQ(linhas.count(QStringLiteral("SALVAR")), 3);
    EXPECT_FALSE(linhas.contains(QStringLiteral("ignorarmodo=true")));
    const auto consultas = pedidosA("/VoruzizEROVad/nfe/consulta");
    ASSERT_EQ(consultas.size(), 1u);
    // mid(8) removes "NumLote=", so a first line "NumLote=57" must lead to a query with
    // "Filtro=lote=57". The number is taken from the posted text and not assumed.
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
    // The XML came inside the answer of the query, so asking for it again would be a wasted
    // request.
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/xml").empty());
}

// A load of the server's company billed on the workspace, then sent from the panel its "e&Doc"
// opens: every note carries its access key into the batch, and the server's answer leaves them
// authorised.
TEST_F(EnvioServidorNFe, ALoadJustBilledOnTheWorkspaceIsSentFromItsPanelAndAuthorised) {
    servidor->envioNFe();  // the server keeps the batch's keys and authorises them
    // The native interface is registered before the workspace opens, since the panel is reached
    // here through the workspace's own button and not through the fixture's helpers.
    edoc::RegistraEDocNativo();
    velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& f = *billing::F_Faturamento;
    ASSERT_TRUE(f.EscolheEmpresa(kEmpresaLoginEnvio));
    // The three filters are ticked together because the load changes its state during the test: it
    // is ready to bill at first and already billed when it has to be ticked again for the panel.
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    ASSERT_TRUE(testes::clicaAba(f.tbsFaturamento));
    f.B_Localiza->Press();
    // Used twice, before billing and before the panel opens. The ASSERT inside ends just the
    // lambda, so a load that is not found marks the test as failed but does not stop it here.
    const auto marca = [&] {
        ASSERT_TRUE(testes::marcaLinha(*f.cxGrid1DBTableView1, QStringLiteral("SEQUENCIAL_ROMANEIO"), demo::RomaneioAptoDistribuidora,
                                       QStringLiteral("SELECAO_EDOC")));
    };
    marca();
    // The two dialogs are announced before the button is pressed, in the order in which billing
    // shows them: the question answered with yes, then the notice of completion.
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
    f.b_faturar->Press();
    // Errors are looked at now and not only in TearDown, so a failed billing is reported with its
    // own text instead of a wrong count in the next check.
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // The shared tail of the queries below. It ends in a WHERE clause, so each query can add its
    // own condition with AND.
    const QString notas = QStringLiteral("FROM velmo_mat.nota_saida ns JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal "
                                         "WHERE ns.sequencial_romaneio = %1").arg(demo::RomaneioAptoDistribuidora);
    ASSERT_EQ(db().scalar("SELECT count(*) " + notas + " AND nf.situacao = 'D'").toInt(), 2);
    // The key is the note's: state, month, issuer, model, series, number, its code and check digit.
    EXPECT_EQ(db().scalar("SELECT count(*) " + notas + " AND nf.chave_acesso = '35' || to_char(ns.data_emissao, 'YYMM') || "
                          "'2345678900019555' || lpad(ns.serie, 3, '0') || lpad(CAST(ns.nota_saida AS text), 9, '0') || '1' || "
                          "nf.senha_chave || velmo_mat.digito_chave_nfe(left(nf.chave_acesso, 43))").toInt(),
              2);
    // The two keys are kept as billing wrote them, joined by a comma. The batch is compared with
    // these values, not with keys read after the send.
    const QString chaves = db().scalar("SELECT string_agg(nf.chave_acesso, ',' ORDER BY nf.chave_acesso) " + notas).toString();

    marca();
    bool enviado = false;
    // Set up before the workspace's button is pressed, as that press returns only after the panel
    // has closed. enviado becomes true after the send, so it also shows that the send came back.
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetRomaneio);
        EXPECT_EQ(t.DBTVRomaneio->ViewRowCount(), 2);
        t.btnEnvia->Press();
        enviado = true;
        const QStringList memo = linhasMemo(t);
        // A note without an access key would be named in the memo. No such line may appear,
        // because billing has just given both notes their keys.
        EXPECT_TRUE(memo.filter(QStringLiteral("Chave de acesso")).isEmpty()) << memo.join(u'|').toStdString();
        tela.Close();
    });
    f.b_eDoc->Press();
    EXPECT_TRUE(enviado);
    const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    // In the batch text the key stands behind "NFe" in its identification line. Both keys must be
    // there, so the two notes travel in the same post.
    for (const QString& k : chaves.split(u','))
        EXPECT_TRUE(loteDoPedido(envios[0]).contains(QStringLiteral("ID_A03=NFe") + k)) << k.toStdString();
    // Each note of the batch is a valid NF-e of the published layout: its items carry their ICMS
    // group's situation, operation and tax, the note the operation's nature.
    EXPECT_EQ(recebeLote(envios[0]).corpo, "OK|Lote recebido");
    // The decoded text is searched for single lines. Amounts and rates are written with a decimal
    // point and two places, such as 12.00, and not with the comma used on screen.
    const QString lote = loteDoPedido(envios[0]);
    for (const char* linha : {"NATOP_B04=Venda de produção do estabelecimento", "CFOP_I08=6101", "CST_N12=00", "PICMS_N16=12.00",
                             "VICMS_N17=1919.54"})
        EXPECT_TRUE(lote.contains(QString::fromUtf8(linha))) << linha;
    // The count covers state and protocol together, so a note authorised without its protocol
    // would not be counted.
    EXPECT_EQ(db().scalar("SELECT count(*) " + notas + " AND nf.situacao = 'A' AND nf.numero_protocolo IS NOT NULL").toInt(), 2);
}

// A rejection that is not a duplicate sends the note back to typing and discards it at the server.
// Beside it, an authorised note whose XML cannot be fetched keeps its new state and its old XML.
TEST_F(EnvioServidorNFe, ARejectedNoteIsDiscardedAndGoesBackToTypingAndAFailedXmlFetchKeepsTheStoredXml) {
    const std::string k1 = chave(984001).toStdString(), k2 = chave(984002).toStdString();
    // A recognisable text is put in first. If the failed fetch stored its error or cleared the
    // column, the value would differ from 'anterior' at the end.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = 'anterior' WHERE id_nota_fiscal = 984001");
    // The first line has no XML field this time, so the panel has to ask for the XML on its own
    // path, where the handler below fails.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "135260000000002|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 11:00:00|984001|1|\r\n"
                                               "|" + k2 + "|225|Rejeicao: Falha no Schema XML|REJEITADA|N|||||||\r\n"};
    });
    servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada"};
    });
    QStringList memo;
    naCarga([&](TF_eDoc& p) {
        marca(p, {984001, 984002});
        p.btnEnvia->Press();
        memo = linhasMemo(p);
    });
    EXPECT_EQ(situacao(984001), QStringLiteral("A"));
    EXPECT_EQ(valor("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(), QStringLiteral("anterior"));
    // The failed fetch is told in the memo but does not undo the authorisation, which was checked
    // just above.
    EXPECT_FALSE(memo.filter(QStringLiteral("Não foi possível obter o XML da NFe")).isEmpty());
    EXPECT_EQ(situacao(984002), QStringLiteral("D"));
    EXPECT_EQ(valor("SELECT forma_emissao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984002").toInt(), 1);
    const auto descartes = pedidosA("/VoruzizEROVad/nfe/descarta");
    // One discard for two notes: the key in its body shows that it concerns the rejected note and
    // not the authorised one.
    ASSERT_EQ(descartes.size(), 1u);
    EXPECT_NE(descartes[0].corpo.find(k2), std::string::npos);
}

// Refusals are tried one after another: too many notes, a note in the wrong state, automatic
// numbering, a note taken by another station, and contingency without a motive. After each the
// notes must be unmarked and the send path untouched.
TEST_F(EnvioServidorNFe, RefusalsMarkNothingAndPostNothing) {
    const QList<long long> tres{984001, 984002, 984003};
    // Fifty-one notes of one load ticked, all of them.
    naCarga(
        [&](TF_eDoc& p) {
            // Answering no keeps all fifty-one notes ticked, one over the limit, so the send that
            // follows must be refused with its own message.
            script.Expect("MessageBox", "Deseja selecionar apenas as 50 primeiras NFe´s ?", IDNO);
            p.b_SelecionarTodos->Press();
            script.Expect("MessageDlg", QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"), int(mrOk));
            p.btnEnvia->Press();
        },
        984002);
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 984101 AND 984151 AND situacao = 'D'").toInt(), 51);

    naCarga([&](TF_eDoc& p) {
        // An authorised note among the ticked ones.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003");
        marca(p, tres);
        script.Expect("MessageDlg", kSomenteDigitacaoServidor, int(mrOk));
        p.btnEnvia->Press();
        // The note goes back to typing, because the next step on the same open panel needs three
        // valid notes and must fail for a different reason.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984003");

        // Automatic numbering at the server: the error in red, nothing marked.
        auto e = servidor->estadoNFe();
        // The state is a copy. It takes effect only when it is handed back to the server, and the
        // same copy is used below to switch the numbering off again.
        e.numeroAutomatico = "1";
        servidor->defineEstadoNFe(e);
        marca(p, tres);
        p.btnEnvia->Press();
        // The message covers two lines of the memo, and this is its second, with its leading
        // blanks. The line itself must be red; its first half is checked next without regard to
        // colour.
        EXPECT_TRUE(linhasMemoCor(p).contains(QStringLiteral("vermelho:       automática ativa no ManagerEdoc.")))
            << linhasMemoCor(p).join(u'|').toStdString();
        EXPECT_TRUE(linhasMemo(p).contains(QStringLiteral("    O ducumento NF-e está com numeração")));
        for (long long id : tres) EXPECT_EQ(situacao(id), QStringLiteral("D")) << id;
        e.numeroAutomatico = "0";
        servidor->defineEstadoNFe(e);

        // Another station takes the second note while the panel asks the server for its
        // numbering, after the panel's own check of the ticked notes: nothing stays marked.
        bool tomou = false;
        // The connection text is copied and captured by value, so the server's handler does not
        // have to reach into the fixture when it opens its own connection.
        const std::string outra = sessaoClone;
        servidor->caminho("GET", "/VoruzizEROVad/nfe/modo", [&tomou, outra](const FakeServidorEdoc::Pedido&) {
            // A separate connection plays the other station. Its update commits on its own before
            // the server answers, so it falls between the panel's first check of the notes and the
            // moment when they are marked.
            PGconn* c = PQconnectdb(outra.c_str());
            PGresult* r = PQexec(c, "UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 984002");
            tomou = PQresultStatus(r) == PGRES_COMMAND_OK;
            PQclear(r);
            PQfinish(c);
            return FakeServidorEdoc::Resposta{200, "ModoOperacao=Normal\r\nNumeroAutomatico=0"};
        });
        marca(p, tres);
        // The same text as in the first check is expected, now from the later one, which has to
        // look at the stored state again.
        script.Expect("MessageDlg", kSomenteDigitacaoServidor, int(mrOk));
        p.btnEnvia->Press();
        // Registers the usual service again, so the handler that takes the note does not run in
        // the steps that follow.
        servidor->servicoNFe();
        EXPECT_TRUE(tomou);
        // Marking is all or nothing: one note in the wrong state leaves the other two in typing.
        // The second keeps the state which the other station gave it.
        EXPECT_EQ(situacao(984001), QStringLiteral("D"));
        EXPECT_EQ(situacao(984002), QStringLiteral("P"));
        EXPECT_EQ(situacao(984003), QStringLiteral("D"));
    });
    // These counts cover everything tried so far, since nothing cleared the recorded requests in
    // between.
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/envia").empty());
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/consulta").empty());

    // The server in contingency when the panel opens, and no motive chosen.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984002");
    auto e = servidor->estadoNFe();
    e.modoAtual = "EPEC";
    servidor->defineEstadoNFe(e);
    // The panel is opened anew so that it reads the contingency mode while opening. Emission form
    // 4 shows that it did, and the send must then ask for a motive.
    naCarga([&](TF_eDoc& p) {
        EXPECT_EQ(p.retornarFormaEmissao().codigo, 4);
        marca(p, tres);
        script.Expect("MessageDlg", QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), int(mrOk));
        p.btnEnvia->Press();
    });
    for (long long id : tres) EXPECT_EQ(situacao(id), QStringLiteral("D")) << id;
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/envia").empty());
}

TEST_F(EnvioServidorNFe, AnEpecAnswerDiscardsTheNoteAndSendsItAloneOnce) {
    const std::string k1 = chave(984001).toStdString();
    // Counts the queries and also chooses the answer: the first belongs to the batch, the second
    // to the note sent alone.
    int consultas = 0;
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&](const FakeServidorEdoc::Pedido&) {
        // The batch's answer: registered in EPEC; the single send's: authorised.
        if (++consultas == 1)
            return FakeServidorEdoc::Resposta{200, "|" + k1 + "|124|Evento de EPEC recebido pelo Sistema de Registro de Eventos|RECEBIDA|N|||||||\r\n"};
        // This answer has no XML, so the panel fetches it separately from the handler below, and
        // that text is what must be stored in the end.
        return FakeServidorEdoc::Resposta{200, "135260000000003|" + k1 + "|100|Autorizado o uso da NF-e|AUTORIZADA|N|||19/12/2026 12:00:00|984001|1|\r\n"};
    });
    servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "<nfeProc versao=\"4.00\"/>"};
    });
    QStringList memo;
    naCarga([&](TF_eDoc& p) {
        marca(p, {984001});
        p.btnEnvia->Press();
        memo = linhasMemo(p);
    });
    const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
    // The first post is the batch and the second the note alone. Just the second ends with the
    // line that tells the server to ignore its mode; if the batch carried it too, the road through
    // EPEC would be skipped from the start.
    ASSERT_EQ(envios.size(), 2u) << memo.join(u'|').toStdString();
    const QString unica = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[1].corpo.substr(8)));
    EXPECT_TRUE(unica.endsWith(QStringLiteral("\r\nignorarmodo=true"))) << unica.right(80).toStdString();
    EXPECT_FALSE(QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo.substr(8))).contains(QStringLiteral("ignorarmodo")));
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/descarta").size(), 1u);
    // Exactly two queries and one discard show that the note is sent again once and does not go
    // round in a loop.
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(situacao(984001), QStringLiteral("A"));
    EXPECT_EQ(valor("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(),
              QStringLiteral("<nfeProc versao=\"4.00\"/>"));
}

// On the load tab the send is followed by the payment supplier's requests, the slip step and the
// expedition files, with the same steps as the in-process panel.
class EnvioServidorNFeRomaneio : public EnvioServidorNFe {
protected:
    // The steps after the send are added to process-wide tables, so this must follow the base
    // set-up and be undone in TearDown.
    void SetUp() override {
        EnvioServidorNFe::SetUp();
        edoc::RegistraPassosEnvioNFe();
    }
    void TearDown() override {
        // The three tables are put back before the base cleanup, because tests of other fixtures
        // in the same process would otherwise run the payment and e-mail steps as well.
        edoc::PassosAposEnvio() = passos;
        edoc::GanchosEnvio() = ganchosEnvio;
        edoc::Ganchos() = ganchos;
        EnvioServidorNFe::TearDown();
    }
    // The panel on load 984001's tab, as the billing screen opens it, with its three typing notes
    // ticked, driven while it shows.
    void naTela(const std::function<void(TF_eDoc&)>& drive) {
        // The three notes are ticked before drive runs, so each test of this fixture starts from
        // the same selection unless it ticks others.
        naCarga([&](TF_eDoc& p) {
            marca(p, {984001, 984002, 984003});
            drive(p);
        });
    }
    // "Envia" there: the send, then the expedition files.
    static void envia(TF_eDoc& p) { p.btnEnvia->Press(); }
    // Gives the payment requests as "id:operation" in the order they were created. An empty string
    // means that none was made, so one comparison covers the notes, the operations and their
    // order.
    QString solicitacoes() {
        return valor("SELECT COALESCE(string_agg(id_nota_fiscal || ':' || operacao, ',' ORDER BY id_supplier_pay_solicitacao), '') "
                     "FROM velmo_ven.supplier_pay_solicitacao").toString();
    }
    // These members are filled when the fixture object is constructed, which is before SetUp. They
    // therefore hold the tables as they were before the steps were registered.
    const edoc::PassosAposEnvioNFe passos = edoc::PassosAposEnvio();
    const edoc::GanchosEnvioNFe ganchosEnvio = edoc::GanchosEnvio();
    const edoc::GanchosPainelNativo ganchos = edoc::Ganchos();
};

TEST_F(EnvioServidorNFeRomaneio, AFailingPreAuthorisationStopsTheSendBeforeAnythingIsPosted) {
    // The customer is switched to the payment supplier while the order has no transaction there.
    // The check made before the send must therefore fail on the first note.
    db().exec("UPDATE velmo_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = 984001");
    QStringList memo;
    naTela([&](TF_eDoc& p) {
        envia(p);
        memo = linhasMemo(p);
    });
    EXPECT_TRUE(memo.contains(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NF 984001"))) << memo.join(u'|').toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("O pedido da nota NF 984001 não possui transação do Supplier Pay."))) << memo.join(u'|').toStdString();
    // Nothing is posted, the notes stay in typing and no request is recorded. The
    // pre-authorisation has to run before the notes are marked, or they would be stuck in
    // processing.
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
    // The answer names just the first note. The second stays in processing, so the steps after the
    // send must bill one note and not the three that were pre-authorised.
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
    // The steps pass their notes through keys of the selection table. Rows left behind would be
    // picked up by the next step that uses the same key, so these must be empty.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9, 10, 12, 13)").toInt(), 0);
    // One joined text covers the note, the recipient and the attachment. A second message or a
    // second file would add to the text and fail the comparison.
    EXPECT_EQ(valor("SELECT string_agg(n.chave || ' ' || n.destinatario || ' ' || a.nome_arquivo, ',') FROM velmo.notificacao n "
                    "JOIN velmo.notificacao_anexo a ON a.id_notificacao = n.id_notificacao WHERE n.id_processo_notificacao = 7").toString(),
              QStringLiteral("984001 compras@acouguedoenvio.com.br EXPEDICAO_NF984001.txt"));
    // The file is attached to the queued message, so its copy in the temporary directory must be
    // gone afterwards.
    EXPECT_TRUE(QDir(edoc::GetNomeDiretorioTemp()).entryList({QStringLiteral("EXPEDICAO_NF*")}, QDir::Files).isEmpty());
}

// The number the server gave a note reaches the ticked notes' row.
// After the batch on the load tab the carrier of the authorised note gets its load's e-mail in
// the queue, the text alone (this panel attaches no files).
TEST_F(EnvioServidorNFeRomaneio, AfterTheBatchTheCarrierGetsItsLoadsTextAlone) {
    // The template mixes both spellings of its placeholders, lower case in the subject and upper
    // case in the text. The carrier is found through the note and gets a billing address, without
    // which there would be no recipient.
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
    // The carrier's e-mail is one of the steps after the send.
    naTela([&](TF_eDoc& p) {
        envia(p);
        memo = linhasMemo(p);
    });
    EXPECT_EQ(situacao(984001), QStringLiteral("A")) << memo.join(u'|').toStdString();
    // Load and carrier are read from the note and not written as numbers, because both appear in
    // the memo line and in the subject that are compared below.
    const QString romaneio = valor("SELECT CAST(sequencial_romaneio AS varchar) || '|' || CAST(sequencial_transportadora AS varchar)"
                                   " FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 984001").toString();
    const QStringList partes = romaneio.split(u'|');
    ASSERT_EQ(partes.size(), 2);
    const qsizetype inicio = memo.indexOf(QStringLiteral("Enviando e-mail para Transportadora ..."));
    ASSERT_GE(inicio, 0) << memo.join(u'|').toStdString();
    // mid takes three entries from the opening line on, so the lines must follow each other
    // directly with no error line between them.
    EXPECT_EQ(memo.mid(inicio, 3), (QStringList{QStringLiteral("Enviando e-mail para Transportadora ..."),
                                                QStringLiteral("E-mail do Romaneio (") + partes[0] + QStringLiteral(") enviado para Transportadora (") +
                                                    partes[1] + QStringLiteral(")."),
                                                QStringLiteral("Envio de email para Transportadora finalizado.")}));
    // The count of attachments is part of the compared text, and the expected value ends in " 0".
    // It would also show a second message to the same carrier.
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
        // The key is filled again and the query reopened, so the grid holds the rows of this load
        // at the moment it is exported.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{984001});
        p.Q_Romaneio->Close();
        p.Q_Romaneio->Open();
        ASSERT_GT(p.DBTVRomaneio->ViewRowCount(), 0);
        EXPECT_EQ(p.btnExportaRomaneioExcel->toolTip(), QStringLiteral("Exportar para Excel"));
        // The dialogs are expected in this order: the file is chosen first and the completion
        // notice comes after the file is written. The workbook can be read as soon as Click
        // returns.
        script.Expect("SaveDialog", "", arquivo);
        script.Expect("MessageDlg", "Exportação do grid concluída.", int(mrOk));
        p.btnExportaRomaneioExcel->Click();
        const auto celulas = testplanilha::celulasDaPlanilha(arquivo);
        // The captions' row and one row per row of the grid.
        int linhas = 0;
        // Cells are keyed by reference, so a row is counted by its cell in column A. "A3" leaves
        // "3" and counts, while "AB3" leaves "B3", which toInt turns into 0, so wider columns are
        // not counted as rows.
        for (auto i = celulas.begin(); i != celulas.end(); ++i)
            if (i.key().startsWith(u'A') && i.key().mid(1).toInt() > 0) ++linhas;
        EXPECT_EQ(linhas, p.DBTVRomaneio->ViewRowCount() + 1);
    });
}

// A number the database gave the note while the panel was open shows on its row once it is sent.
TEST_F(EnvioServidorNFeRomaneio, TheNumberingOfANoteIsReadBackIntoTheLists) {
    // An empty answer is enough here, because the test looks at the number of the note and not at
    // its authorisation.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, ""}; });
    naCarga([&](TF_eDoc& p) {
        marca(p, {984001});
        // The number is changed behind the open panel, so the list still holds the old one. It can
        // show the new value only if the send reads the row again.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET numero_documento = 1984001, serie = '2' WHERE id_nota_fiscal = 984001");
        p.btnEnvia->Press();
        bool visto = false;
        // The row is looked up by id because the send may move it. visto guards against a list in
        // which the note no longer appears, where the loop would check nothing.
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r)
            if (p.DBTVRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == 984001) {
                visto = true;
                EXPECT_EQ(p.DBTVRomaneio->ViewValue(r, QStringLiteral("NUMERO_DOCUMENTO")).toString(), QStringLiteral("1984001"));
                EXPECT_EQ(p.DBTVRomaneio->ViewValue(r, QStringLiteral("SERIE")).toString(), QStringLiteral("2"));
            }
        EXPECT_TRUE(visto);
    });
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/envia").size(), 1u);
}

// One note with every group kind sent alone: the batch is its golden text in the batch's frame,
// the same text the in-process panel writes for it, the server takes it as a valid NF-e, and the
// pallet voucher of its order shows after the send.
TEST_F(EnvioServidorNFe, TheBatchOfANoteWithEveryGroupIsItsGoldenTextInTheFrame) {
    const std::string k2 = chave(984002).toStdString(), k3 = chave(984003).toStdString();
    // The note is filled until each optional group has something to print. Of the two added items,
    // 9840012 gets the fuel product and 9840013 the ordinary one. One of the two export rows on
    // the first item carries a drawback number without a registration, the third row the reverse.
    adminSql(
        "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida, "
        "codigo_classificacao_fiscal, codigo_anp, descricao_anp) VALUES (984002, 9842, 'DIESEL', 'OLEO DIESEL B S10', 'L', 984001, '820101034', "
        "'OLEO DIESEL B S10'); "
        "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, "
        "valor_unitario, valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, modalidade_base_icms, "
        "base_icms, aliquota_icms, valor_icms, situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, "
        "percentual_cofins, valor_cofins) "
        "SELECT g, 984001, CASE WHEN g = 9840012 THEN 984002 ELSE 984001 END, 5, 5.000, 20.00, 100.00, 'P', '040', 5101, 3, 0, 0, 0, "
        "'07', 0, 0, 0, '07', 0, 0, 0 FROM generate_series(9840012, 9840013) g; "
        "UPDATE velmo_ven.entidade SET cpf_cnpj = '123.456.789-09' WHERE id_entidade = 984001; "
        "UPDATE velmo_ven.entidade SET cpf_cnpj = '55.666.777/0001-88' WHERE id_entidade = 984002; "
        "INSERT INTO velmo_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal, id_entidade) VALUES (984001, 984002), (984001, 984001); "
        "INSERT INTO velmo_nfe.exportacao_item_nota (id_exportacao_item_nota, id_nota_fiscal, id_item_nota, numero_drawback, "
        "numero_registro_exportacao, chave_nfe_exportacao, quantidade_exportada) VALUES "
        "(984001, 984001, 9840011, '20260000001', NULL, NULL, NULL), "
        "(984002, 984001, 9840011, '20260000002', '261234567890', '" + k2 + "', 6), "
        "(984003, 984001, 9840011, NULL, '261234567891', '" + k3 + "', 4); "
        "INSERT INTO velmo_nfe.origem_combustivel_item (id_origem_combustivel_item, id_nota_fiscal, id_item_nota, indicador_importacao, "
        "codigo_uf_origem, percentual_origem) VALUES (984001, 984001, 9840012, 0, 41, 100); "
        "INSERT INTO velmo_fin.credenciadora_cartao (id_credenciadora_cartao, descricao, cnpj) VALUES (91, 'REDE TESTE', '01.425.787/0001-04'); "
        "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) VALUES (91, 'CARTAO', 'CT', 91); "
        "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9451, sequencial_categoria_pedido = NULL WHERE sequencial_nota_saida = 984001; "
        "UPDATE velmo_ven.pedido SET id_especie_cobranca = 91 WHERE sequencial_pedido = 9451; "
        "INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, bandeira, codigo_autorizacao) "
        "VALUES (9451, 'A', TIMESTAMP '2026-12-15 08:00:00', 'ELO', 'AUT984001'); "
        "UPDATE velmo_nfe.nota_fiscal SET indicador_intermediador = 1 WHERE id_nota_fiscal = 984001; "
        "UPDATE velmo_ven.categoria_pedido SET cnpj_intermediador = '11.222.333/0001-81', identificacao_perfil = 'loja-velmo' "
        "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451); "
        "INSERT INTO velmo_ven.controle_pallet (sequencial_pedido, quantidade_pallet) VALUES (9451, 7)");
    // With no line in the answer the note stays in processing, which the state check near the end
    // relies on.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, ""}; });
    // The note's company signs in to the same server.
    adminSql("UPDATE velmo_nfe.parametros t SET edoc_host = s.edoc_host, edoc_porta = s.edoc_porta, edoc_grupo = s.edoc_grupo,"
             " edoc_usuario = s.edoc_usuario, edoc_senha = s.edoc_senha, edoc_delimitador = s.edoc_delimitador"
             " FROM velmo_nfe.parametros s WHERE t.codigo_empresa = 3 AND s.codigo_empresa = 2");
    // This test does not move the note to company 2, so the fake server must accept the login of
    // the note's own company, whose parameters were copied from company 2 above.
    servidor->aceita({"45678912000155", "DEMO", "faturamento", "demo-edoc"});
    QString vale, ambiente;
    QStringList memo;
    naNota(984001, [&](TF_eDoc& p) {
        // The preview opens from inside the send, while the panel itself is still shown. It is
        // announced before the button is pressed, and the report must be generated before the text
        // of its page can be read.
        script.ExpectModal("F_Preview", [&](Form& f) {
            if (auto* r = static_cast<velmo::TF_Preview&>(f).ppViewer1->relatorio()) {
                r->Gerar();
                vale = r->objectName() + u'\n' + r->TextosDaPagina(0).join(u'\n');
            }
            f.Close();
        });
        p.btnEnvia->Press();
        // The environment is read while the panel is open, because the in-process text compared at
        // the end has to be built for the same one.
        ambiente = p.lblAmbiente->Caption();
        memo = linhasMemo(p);
    });
    // Done confirms that the preview really opened. Without it the voucher text would be empty and
    // the reason harder to see.
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(vale.startsWith(QStringLiteral("ValePallet\n"))) << vale.toStdString();
    EXPECT_TRUE(vale.contains(QStringLiteral("ACOUGUE DO ENVIO LTDA"))) << vale.toStdString();

    const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
    ASSERT_EQ(envios.size(), 1u) << memo.join(u'|').toStdString();
    QStringList lote = loteDoPedido(envios[0]).split(QStringLiteral("\r\n"));
    ASSERT_TRUE(lote.value(0).startsWith(QStringLiteral("NumLote=")));
    // The batch number comes from a sequence and differs from run to run, so it is replaced by a
    // fixed letter before the comparison with the stored text.
    lote[0] = QStringLiteral("NumLote=N");
    gabarito::Confere(QStringLiteral("edoc/servidor_lote_todos_os_grupos.tx2"), (lote.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    for (const char* l : {"TBAND_YA06=06", "INCLUIRPARTE=AUTXML", "INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "INCLUIRPARTE=LA18",
                          "INCLUIRPARTE=YB", "NDRAW_I51=20260000002"})
        EXPECT_TRUE(lote.contains(QString::fromLatin1(l))) << l;
    // Taken by the server: no error line, the note waits in processing for the resolve.
    EXPECT_TRUE(memo.filter(QStringLiteral("EXCEPTION")).isEmpty()) << memo.join(u'|').toStdString();
    EXPECT_EQ(situacao(984001), QStringLiteral("P"));

    // The same note is written by the in-process generator. mid(2) drops the batch number and the
    // format line, so the rest must match line by line and the two roads cannot drift apart.
    edoc::TNFe nativo;
    nativo.id_nota = 984001;
    edoc::TX2NFe(ambiente).gerarTX2NFe(nativo);
    EXPECT_EQ(lote.mid(2), nativo.NFe);
}

// What stops the assembly: the error in red, every note back in typing, nothing posted; a note the
// server's schema refuses was posted: its notes wait in processing.
TEST_F(EnvioServidorNFe, TheAssemblyStopsOnTheSeriesAndThePaymentCodeAndTheServerRefusesAnInvalidNote) {
    const QString ambiente = QStringLiteral("Homologação");
    // linha is the exact text in the memo for faults found before the post. postado tells the two
    // kinds apart and decides which state the notes must end in.
    const struct {
        const char* caso;
        const char* sql;
        QString linha;  // in the memo
        bool postado;
    } casos[] = {
        {"a natural-person issuer with series 1",
         "UPDATE velmo_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 2",
         QStringLiteral("Atenção! Série 1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969"),
         false},
        {"payment form 17 before technical note 2020.006",
         "UPDATE velmo_pdv.vigencia_nota_tecnica SET data_vigencia = TIMESTAMP '2099-01-01 00:00:00' "
         "WHERE nota_tecnica = '2020.006' AND versao = '1.00'; "
         "UPDATE velmo_nfe.nota_fiscal SET forma_pgto_sefaz = '17' WHERE id_nota_fiscal = 984002",
         QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia 01/01/2099 00:00:00 "
                        "para o ambiente de ") + ambiente + u'.',
         false},
        {"an NCM the schema refuses", "UPDATE velmo_fis.classificacao_fiscal SET codigo_ncm = '0201' WHERE codigo_classificacao_fiscal = 984001",
         QString(), true},
    };
    // A batch query would succeed with an empty answer, so if one were made it would go unnoticed
    // but for the check on its count below.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, ""}; });
    servidor->status("Homologação");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(c.sql);
        // Requests add up across the cases. Clearing them here lets the counts below speak for one
        // case each.
        servidor->limpa();
        QStringList memo;
        naCarga([&](TF_eDoc& p) {
            marca(p, {984001, 984002, 984003});
            p.btnEnvia->Press();
            memo = linhasMemo(p);
        });
        const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
        EXPECT_EQ(envios.size(), c.postado ? 1u : 0u) << memo.join(u'|').toStdString();
        // This holds for the posted case too: when the server answers the batch with an error,
        // there is no result to ask for.
        EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/consulta").empty());
        // A fault found while assembling must put all three notes back to typing. Once the batch
        // was posted they stay in processing, even though the server refused it, and the memo must
        // name the field.
        if (c.postado) {
            EXPECT_FALSE(memo.filter(QStringLiteral("NCM")).isEmpty()) << memo.join(u'|').toStdString();
            for (long long id : {984001, 984002, 984003}) EXPECT_EQ(situacao(id), QStringLiteral("P")) << id;
        } else {
            EXPECT_TRUE(memo.contains(c.linha)) << memo.join(u'|').toStdString();
            for (long long id : {984001, 984002, 984003}) EXPECT_EQ(situacao(id), QStringLiteral("D")) << id;
        }
        // Each case changes shared rows of the clone, so everything it may have touched is put
        // back before the next one. Otherwise the natural-person issuer of the first case would
        // stop the second for the wrong reason.
        adminSql("UPDATE velmo_fis.empresa SET tipo_pessoa = 'J' WHERE codigo_empresa = 2; "
                  "UPDATE velmo_nfe.nota_fiscal SET forma_pgto_sefaz = NULL, situacao = 'D' WHERE id_nota_fiscal IN (984001, 984002, 984003); "
                  "UPDATE velmo_pdv.vigencia_nota_tecnica SET data_vigencia = TIMESTAMP '2021-01-04 00:00:00' "
                  "WHERE nota_tecnica = '2020.006' AND versao = '1.00' AND ambiente = 'H'; "
                  "UPDATE velmo_pdv.vigencia_nota_tecnica SET data_vigencia = TIMESTAMP '2021-04-05 00:00:00' "
                  "WHERE nota_tecnica = '2020.006' AND versao = '1.00' AND ambiente = 'P'; "
                  "UPDATE velmo_fis.classificacao_fiscal SET codigo_ncm = '02013000' WHERE codigo_classificacao_fiscal = 984001");
    }
}

// A panel that could not read its environment when it opened takes the technical-note dates of
// the environment the server reports at the send: here homologation's note is not yet in force
// while production's is.
TEST_F(EnvioServidorNFe, WithoutTheEnvironmentLabelThePaymentCheckUsesTheServersEnvironment) {
    // Only the row for homologation is moved to 2099, while the one for production keeps its date.
    // The refusal can therefore appear only if the panel takes the environment to be homologation.
    adminSql("UPDATE velmo_pdv.vigencia_nota_tecnica SET data_vigencia = TIMESTAMP '2099-01-01 00:00:00' "
             "WHERE nota_tecnica = '2020.006' AND versao = '1.00' AND ambiente = 'H'; "
             "UPDATE velmo_nfe.nota_fiscal SET forma_pgto_sefaz = '17' WHERE id_nota_fiscal = 984001");
    // The environment is emptied so that the label stays blank when the panel opens. The send then
    // has to find it by another request, which the handler below answers.
    auto e = servidor->estadoNFe();
    e.ambiente.clear();
    servidor->defineEstadoNFe(e);
    servidor->caminho("GET", "/VoruzizEROVad/nfce/status", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "AMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nSCAN=107|Serviço em Operação|\r\n"
                                               "NORMAL=107|Serviço em Operação|\r\n[Estatística]\r\nEnviados=0\r\n"};
    });
    QStringList memo;
    naCarga([&](TF_eDoc& p) {
        EXPECT_EQ(p.lblAmbiente->Caption().trimmed(), QString());
        marca(p, {984001});
        p.btnEnvia->Press();
        memo = linhasMemo(p);
    });
    // The message names the environment, which shows that the value came from the status answer
    // and not from the blank label.
    EXPECT_TRUE(memo.contains(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                                             "01/01/2099 00:00:00 para o ambiente de Homologação.")))
        << memo.join(u'|').toStdString();
    EXPECT_FALSE(pedidosA("/VoruzizEROVad/nfce/status").empty());
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/envia").empty());
    EXPECT_EQ(situacao(984001), QStringLiteral("D"));
}

// A server that cannot tell its mode when the panel opens: the failure panel holds the long
// communication text as it is, in small regular type, and the send is taken away.
TEST_F(EnvioServidorNFe, AServerThatCannotTellItsModeShowsTheLongFailureTextInSmallType) {
    // The same path also serves the question about the certificate's expiry. That one is answered
    // properly, so just the question about the mode fails.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/modo", [](const FakeServidorEdoc::Pedido& p) {
        if (p.alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos) return FakeServidorEdoc::Resposta{200, "31/12/2027 23:59:59"};
        return FakeServidorEdoc::Resposta{500, "erro interno"};
    });
    naCarga([&](TF_eDoc& p) {
        EXPECT_FALSE(p.pnlStatusComunicacaoManager->isHidden());
        const QString texto = p.MemoMensagemFalhaComunicacao->Text();
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")))
            << texto.toStdString();
        // The length is checked together with the font, since the small regular type is the form
        // expected for a long text.
        EXPECT_GT(texto.size(), 43);
        EXPECT_EQ(p.MemoMensagemFalhaComunicacao->font().pointSize(), 8);
        EXPECT_FALSE(p.MemoMensagemFalhaComunicacao->font().bold());
        // Without a known mode a note could go out with the wrong emission form, so the button
        // must be disabled and not merely warn.
        EXPECT_FALSE(p.btnEnvia->isEnabled());
    });
}

// The text kept on the note is a copy: a note whose text cannot be stored is still sent.
TEST_F(EnvioServidorNFe, ATextThatCannotBeStoredDoesNotStopTheSend) {
    // The trigger fires only for an UPDATE that names arquivo_tx2. Changes of state on the same
    // row still work, so the failure is limited to storing the copy of the text.
    adminSql("CREATE FUNCTION velmo_nfe.teste_recusa_tx2() RETURNS trigger LANGUAGE plpgsql AS "
             "$$BEGIN RAISE EXCEPTION 'sem espaço para o texto'; END$$; "
             "CREATE TRIGGER teste_recusa_tx2 BEFORE UPDATE OF arquivo_tx2 ON velmo_nfe.nota_fiscal "
             "FOR EACH ROW EXECUTE FUNCTION velmo_nfe.teste_recusa_tx2()");
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, ""}; });
    QStringList memo;
    naCarga([&](TF_eDoc& p) {
        marca(p, {984001});
        p.btnEnvia->Press();
        memo = linhasMemo(p);
    });
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/envia").size(), 1u) << memo.join(u'|').toStdString();
    // The failure is not shown to the clerk, the note goes on to processing, and the column stays
    // NULL. The failed statement must therefore not take the marking of the note down with it.
    EXPECT_TRUE(memo.filter(QStringLiteral("sem espaço")).isEmpty()) << memo.join(u'|').toStdString();
    EXPECT_EQ(situacao(984001), QStringLiteral("P"));
    EXPECT_TRUE(valor("SELECT arquivo_tx2 FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").isNull());
}

// On the cattle order's tab the entry note goes before its return note: both ticked, nothing sent.
TEST_F(EnvioServidorNFe, EntryAndReturnNotesOfAnOrderAreNotSentTogether) {
    // The panel is created without being shown; gerenciarOrdemCompra below opens it on its own
    // tab, so the modal can be announced in between.
    auto& p = painel();
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal IN (9685, 9686)");
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        visto = true;
        EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetOrdemCompra);
        // Only the entry note and its return note ticked.
        t.b_DesmarcarTodos->Press();
        // The rows are ticked by id, because the order may list more notes than the two concerned.
        for (int r = 0; r < t.DBTVOrdemCompra->ViewRowCount(); ++r) {
            const long long id = t.DBTVOrdemCompra->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong();
            if (id == 9685 || id == 9686) t.DBTVOrdemCompra->SetChecked(r, QStringLiteral("SEL"), true);
        }
        script.Expect("MessageDlg", QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"),
                      int(mrOk));
        t.btnEnvia->Press();
        EXPECT_TRUE(script.Done());
        // The button must be usable again after the refusal, since the clerk is told to send the
        // two notes one after the other from this same panel.
        EXPECT_TRUE(t.btnEnvia->isEnabled());
        tela.Close();
    });
    p.gerenciarOrdemCompra(9681);
    EXPECT_TRUE(visto);
    EXPECT_EQ(situacao(9685), QStringLiteral("D"));
    EXPECT_EQ(situacao(9686), QStringLiteral("D"));
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/envia").empty());
}

// Resolve: a note with a key takes the server's answer, a note without one goes back to typing
// without any request; outside the normal mode nothing is asked.
TEST_F(EnvioServidorNFe, ResolveStoresTheServerAnswerAndSendsAKeylessNoteBackToTyping) {
    // The key is read before anything changes and is compared with the query at the end.
    const QString k1 = chave(984001);
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (984001, 984002);"
             "UPDATE velmo_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 984002");
    const std::string xml = "<nfeProc><NFe><infNFe><emit><xNome>AÇOUGUE ÉDEN</xNome></emit></infNFe></NFe></nfeProc>";
    // substr(6) removes "chave=" from the filter. In the key 25 characters come before the number:
    // state 2, year and month 4, issuer 14, model 2 and series 3. The nine digits that follow are
    // the number, and stoll drops its leading zeros.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [k1](const FakeServidorEdoc::Pedido& p) {
        const std::string k = p.parametro("Filtro").substr(6);
        return FakeServidorEdoc::Resposta{200, "135260000000001|" + k + "|100|Autorizado o uso da NF-e|AUTORIZADA|N||||15/12/2026 10:00:00|" +
                                                   std::to_string(std::stoll(k.substr(25, 9))) + "|1||\r\n"};
    });
    servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [xml](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, xml}; });
    QStringList memo;
    naCarga([&](TF_eDoc& p) {
        marca(p, {984001, 984002});
        // The refusal is tried first, with both notes in processing. That the first is still there
        // afterwards, with no query recorded, shows that nothing was done. The mode then goes back
        // to normal for the resolve itself.
        modoteste::aceitaModo(script, *p.comboModo, QStringLiteral("EPEC"));
        ASSERT_EQ(p.comboModo->Text(), "EPEC");
        script.Expect("MessageDlg", QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), int(mrOk));
        p.btnResolve->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/consulta").empty());
        EXPECT_EQ(situacao(984001), "P");
        modoteste::aceitaModo(script, *p.comboModo, QStringLiteral("Normal"));
        p.btnResolve->Press();
        memo = linhasMemo(p);
    });
    EXPECT_EQ(situacao(984001), "A");
    EXPECT_EQ(situacao(984002), "D");
    EXPECT_EQ(valor("SELECT numero_protocolo FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(), "135260000000001");
    // The stored text is compared including its accented letters, so a wrong conversion between
    // the server's bytes and the database would show up here.
    EXPECT_EQ(valor("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toString(), QString::fromStdString(xml));
    const auto consultas = pedidosA("/VoruzizEROVad/nfe/consulta");
    // Two notes were ticked and one query was made, and it carries the first note's key. The note
    // without a key went back to typing without a question.
    ASSERT_EQ(consultas.size(), 1u);
    EXPECT_NE(consultas[0].alvo.find(k1.toStdString()), std::string::npos);
    EXPECT_TRUE(memo.contains(QStringLiteral("Resolvendo NFe..."))) << memo.join(u'\n').toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("NFe Resolvida!!")));
}

// A company served by the document server: the demo's EPEC note of company 2, listed from the
// panel's alert, is resolved on this panel and comes back authorised from the demo's server.
TEST_F(EnvioServidorNFe, AnEpecNoteOfTheDocumentServerIsTransmittedFromTheAlertsList) {
    edoc::RegistraContingenciaEPEC();
    // Only the demo's note of company 2 waits.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE forma_emissao = 4 AND id_nota_fiscal <> 24101;"
             "UPDATE velmo_nfe.parametros SET mensageiro = 'M' WHERE codigo_empresa = 2");
    // The test rests on this note waiting in processing. The ASSERT stops it at once if the demo
    // data differ, before any misleading failure.
    ASSERT_EQ(situacao(24101), "P");
    // The server now keeps track of documents itself, so the authorisation found at the end comes
    // from its own answer and not from a line written in the test.
    servidor->envioNFe();
    TF_eDoc& p = painel();
    modoteste::aceitaModo(script, *p.comboModo, QStringLiteral("Normal"));
    // The panel's next count of waiting EPEC notes shows its alert, with the list's button.
    p.TimerStandByTimer(p.TimerStandBy);
    // The button belongs to a panel that is not on the screen, so isVisibleTo asks whether it
    // would show if the panel did. isVisible would be false in any case.
    ASSERT_TRUE(p.btnContingencia->isVisibleTo(&p));
    bool vista = false;
    script.ExpectModal("F_eDocContingenciaEPEC", [&](Form& f) {
        vista = true;
        auto& t = static_cast<edoc::TF_eDocContingenciaEPEC&>(f);
        // One row proves that the other EPEC notes, set to authorised above, no longer count as
        // waiting.
        ASSERT_EQ(t.cxGridNotas->ViewRowCount(), 1);
        EXPECT_EQ(t.cxGridNotas->ViewText(0, QStringLiteral("ID_NOTA_FISCAL")), QStringLiteral("24101"));
        t.B_Transmitir->Press();
        EXPECT_TRUE(t.B_Transmitir->isEnabled());
        f.Close();
    });
    // The panel is not on the screen here: the clerk's click as the dispatcher runs it.
    p.btnContingencia->Click();
    EXPECT_TRUE(vista);
    EXPECT_EQ(situacao(24101), "A");
    EXPECT_FALSE(valor("SELECT numero_protocolo FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 24101").toString().isEmpty());
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/consulta").size(), 1u);
    // The screen was registered by this test and not by the fixture, so TearDown does not remove
    // it.
    ScreenRegistry::Unregister(QStringLiteral("TF_eDocContingenciaEPEC"));
}

// A failing note ends the resolve: the notes after it are not asked about, the notes before it
// keep what the server said, the load's ticks come back and the failure is red.
TEST_F(EnvioServidorNFe, AFailureOnOneNoteEndsTheResolveAndTicksTheLoadAgain) {
    // The failure is placed on the second of three notes, so there is one note before it that must
    // keep its result and one after it that must not be asked about.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (984001, 984002, 984003)");
    const std::string falha = chave(984002).toStdString();
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [falha](const FakeServidorEdoc::Pedido& p) {
        // The key is what follows the last "chave=" in the request, and 6 is the length of that
        // word. The handler fails for one key and authorises the others, so it does not depend on
        // the order of the requests.
        const std::string k = p.alvo.substr(p.alvo.rfind("chave=") + 6);
        if (k == falha) return FakeServidorEdoc::Resposta{500, "Falha interna do servidor"};
        return FakeServidorEdoc::Resposta{200, "135260000000001|" + k + "|100|Autorizado o uso da NF-e|AUTORIZADA|N||||15/12/2026 10:00:00|" +
                                                   std::to_string(std::stoll(k.substr(25, 9))) + "|1||\r\n"};
    });
    servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "<nfeProc><NFe/></nfeProc>"};
    });
    QStringList marcas, memo;
    naCarga([&](TF_eDoc& p) {
        p.b_SelecionarTodos->Press();
        ASSERT_EQ(marcasRomaneio(p), (QStringList{"984001=1", "984002=1", "984003=1"}));
        p.btnResolve->Press();
        // The ticks are read while the panel is open and after the resolve has ended, to compare
        // them with the full selection asserted before the press.
        marcas = marcasRomaneio(p);
        memo = linhasMemoCor(p);
    });
    EXPECT_EQ(situacao(984001), "A");
    EXPECT_EQ(situacao(984002), "P");
    EXPECT_EQ(situacao(984003), "P");
    const auto consultas = pedidosA("/VoruzizEROVad/nfe/consulta");
    // Two queries, one that succeeded and one that failed. The loop then makes sure that neither
    // was for the third note.
    ASSERT_EQ(consultas.size(), 2u);
    for (const auto& c : consultas) EXPECT_EQ(c.alvo.find(chave(984003).toStdString()), std::string::npos) << c.alvo;
    // The authorised note is ticked again with the others.
    EXPECT_EQ(marcas, (QStringList{"984001=1", "984002=1", "984003=1"}));
    EXPECT_TRUE(memo.contains(QStringLiteral("vermelho: O Manager eDoc respondeu HTTP 500: Falha interna do servidor")))
        << memo.join(u'\n').toStdString();
    EXPECT_EQ(memo.filter(QStringLiteral("Consultando NFe")).size(), 2) << memo.join(u'\n').toStdString();
}

// Export: a typing note refuses the whole selection; authorised notes are saved by key with the
// server's bytes, accents included; a server error names the failure and writes nothing.
TEST_F(EnvioServidorNFe, ExportSavesEachAuthorisedNoteByKeyWithTheServerBytes) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (984001, 984002)");
    const std::string falha = chave(984002).toStdString();
    // Captured by reference, so the test can make the server refuse the second note halfway
    // through, after it has been exported once.
    bool recusaSegunda = false;
    servidor->caminho("GET", "/VoruzizEROVad/nfe/xml", [&](const FakeServidorEdoc::Pedido& p) {
        const std::string k = p.parametro("ChaveNota");
        if (recusaSegunda && k == falha) return FakeServidorEdoc::Resposta{200, "EXCEPTION|EspdManNFeException|Nota não encontrada"};
        return FakeServidorEdoc::Resposta{200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><chNFe>" + k +
                                                   "</chNFe><xNome>AÇOUGUE SÃO JOÃO</xNome></nfeProc>"};
    });
    // Two folders keep the successful export and the refused one apart. The second must still be
    // empty at the end, which could not be told if both used the same one.
    QTemporaryDir pasta, vazia;
    // The refusal names notes by document number and not by id, so the number is read from the
    // database to build the expected text.
    const QString numero3 = valor("SELECT numero_documento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984003").toString();
    naCarga([&](TF_eDoc& p) {
        // A note in typing among the ticked ones, and none ticked.
        marca(p, {984001, 984003});
        script.Expect("MessageDlg",
                      QStringLiteral("A(s) nota(s) ") + numero3 +
                          QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
                                         "Autorizadas ou Canceladas! "),
                      int(mrOk));
        p.btnExporta->Press();
        // Ticking an empty list clears the selection, which leads to a different message from the
        // one for a note that may not be exported.
        marca(p, {});
        script.Expect("MessageDlg", QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), int(mrOk));
        p.btnExporta->Press();
        EXPECT_TRUE(QDir(pasta.path()).isEmpty());

        // The confirmation comes before the choice of folder. A refused selection, as in the two
        // steps above, gets neither dialog.
        marca(p, {984001, 984002});
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        p.btnExporta->Press();
        EXPECT_TRUE(linhasMemo(p).contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()))
            << linhasMemo(p).join(u'|').toStdString();

        // The server cannot give the note: the error in red, nothing written.
        recusaSegunda = true;
        // The same note went through a moment ago. This time the server answers with an error text
        // and status 200, which must not be written to a file as if it were XML.
        marca(p, {984002});
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), vazia.path());
        p.btnExporta->Press();
        const QStringList memo = linhasMemoCor(p);
        EXPECT_FALSE(memo.filter(QStringLiteral("vermelho: Problemas ao exportar XML!")).isEmpty()) << memo.join(u'|').toStdString();
        EXPECT_FALSE(memo.filter(QStringLiteral("Nota não encontrada")).isEmpty()) << memo.join(u'|').toStdString();
    });
    // The file name is the key followed by ".xml". Each file is read as raw bytes, so a change of
    // encoding on the way to the disk would be seen.
    QStringList esperados;
    for (long long id : {984001LL, 984002LL}) {
        const QString k = chave(id);
        esperados << k + QStringLiteral(".xml");
        QFile f(pasta.filePath(k + QStringLiteral(".xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><chNFe>" + k.toStdString() + "</chNFe><xNome>AÇOUGUE SÃO JOÃO</xNome></nfeProc>");
    }
    // The directory is listed by name, so the expected names are sorted too. Comparing the whole
    // list also catches an extra file.
    esperados.sort();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name), esperados);
    EXPECT_TRUE(QDir(vazia.path()).isEmpty());
}

namespace {

// The webhook module as the undo meets it: records each post and answers from a list in turn.
struct WebhookEmSequencia : billing::TReclassificacao {
    // The two lists belong to the test, which must keep them alive as long as the module can be
    // called. They are pointers because a new module may be made for each call, and the record has
    // to carry over.
    QStringList* posts;
    QStringList* respostas;
    WebhookEmSequencia(QStringList* p, QStringList* r) : posts(p), respostas(r) {}
    QString Post_Reclassificacao(const QString& id, const QString& op, const QString&, const QString&) override {
        *posts << id + u' ' + op;
        // The answers are taken from the front, one per post. When the list has run out the answer
        // is "OK", so a test needs to list them just up to the refusal it wants.
        return respostas->isEmpty() ? QStringLiteral("OK") : respostas->takeFirst();
    }
};

}  // namespace

// The undo of load 984001's three plain orders, the webhook refusing the second: every order is
// undone (its own ICMS-ST rows given back and removed), the webhook is told after each undo, and
// its refusal is written to the log and shown once the run ends.
TEST_F(EnvioServidorNFe, UndoRunsEachOrderInOneTransactionAndAWebhookRefusalLeavesTheUndoDone) {
    // The demo order is copied three times through a temporary table. The helper column novo
    // supplies the new number and is dropped before SELECT *, so the columns line up with the real
    // table. Such tables go at COMMIT, which is why everything runs in one transaction.
    adminSql(
        "BEGIN;"
        "CREATE TEMP TABLE d_pedido ON COMMIT DROP AS SELECT p.*, n.novo FROM velmo_ven.pedido p "
        "  CROSS JOIN (VALUES (984001), (984002), (984003)) n(novo) WHERE p.sequencial_pedido = 9451;"
        "UPDATE d_pedido SET sequencial_pedido = novo, numero_pedido = novo, sequencial_romaneio = 984001, reentrega = 0, "
        "  situacao = 'F', codigo_cliente = 984001;"
        "ALTER TABLE d_pedido DROP COLUMN novo;"
        "INSERT INTO velmo_ven.pedido SELECT * FROM d_pedido;"
        "UPDATE velmo_mat.nota_saida SET sequencial_pedido = id_nota_fiscal WHERE sequencial_romaneio = 984001;"
        "INSERT INTO velmo_mat.material (codigo_material, unidade_medida) VALUES ('MR1', 'KG');"
        "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (984001);"
        "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) "
        "  VALUES (984001, 984001, 'MR1', 100);"
        "INSERT INTO velmo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada, "
        "  codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES "
        "  (1, 984001, 984001, 'MR1', 20, 80), (2, 984001, 984001, 'MR1', 10, 70), (3, 984002, 984001, 'MR1', 30, 40);"
        "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (984001, 'QuorvaneWebhooks', 'https://127.0.0.1:9/') "
        "  ON CONFLICT DO NOTHING;"
        "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) "
        "  SELECT 984001, id_integracao_api, 'Reclassificacao' FROM velmo_mat.integracao_api WHERE nome = 'QuorvaneWebhooks' LIMIT 1;"
        "INSERT INTO velmo_fis.tipo_item_efd VALUES ('98', 'Mercadoria do teste') ON CONFLICT DO NOTHING;"
        "UPDATE velmo_mat.material SET codigo_tipo_item_efd = '98' WHERE codigo_material = 'MR1';"
        "UPDATE velmo_ven.produto SET codigo_material = 'MR1' WHERE sequencial_produto = 984001;"
        "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa) "
        "  VALUES (984001, 984001, 3);"
        "CREATE TEMP TABLE d_item ON COMMIT DROP AS SELECT i.*, n.novo FROM velmo_ven.item_pedido i "
        "  CROSS JOIN (VALUES (984001), (984002), (984003)) n(novo) "
        "  WHERE i.sequencial_item_pedido = (SELECT min(sequencial_item_pedido) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9451);"
        "UPDATE d_item SET sequencial_item_pedido = novo, sequencial_pedido = novo, seq_conta_corrente_entrada = 984001, "
        "  sequencial_produto = 984001;"
        "ALTER TABLE d_item DROP COLUMN novo;"
        "INSERT INTO velmo_ven.item_pedido SELECT * FROM d_item;"
        "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (984001, 984001), (984002, 984002), "
        "  (984003, 984003);"
        "COMMIT;");
    // Two answers for three orders: the first is accepted, the second refused, and the third finds
    // the list empty and gets "OK". The undo must therefore go on after the refusal.
    QStringList posts, respostas{QStringLiteral("OK"), QStringLiteral("Produto sem saldo")};
    // The factory gives out a new module each time it is called, and they all share the two lists
    // of this test.
    billing::RegistraReclassificacao([&] { return std::make_unique<WebhookEmSequencia>(&posts, &respostas); });
    const QString kPergunta = QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    naCarga([&](TF_eDoc& p) {
        ASSERT_EQ(p.DBTVRomaneio->ViewRowCount(), 3);
        // Declined: nothing changes.
        p.b_SelecionarTodos->Press();
        // The question is answered with no first, and the webhook must not have been told
        // anything.
        script.Expect("MessageDlg", kPergunta, int(mrNo));
        p.btnDesfazer->Press();
        EXPECT_TRUE(posts.isEmpty());
        p.b_SelecionarTodos->Press();
        const QString falha = QStringLiteral("Romaneio 984001: Erro ao comunicar com o WebHooks \rProduto sem saldo");
        // The order is fixed: the question, then the collected refusal, then the notice of
        // completion. The refusal is shown after all the orders have run and so does not interrupt
        // them.
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("O faturamento foi desfeito, mas o aviso ao WebHooks falhou:\n") + falha, int(mrOk));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazer->Press();
        EXPECT_TRUE(p.btnDesfazer->isEnabled());
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        // The log's line breaks at the reason's CR.
        EXPECT_TRUE(p.RichProgresso->toPlainText().contains(QStringLiteral("Romaneio 984001: Erro ao comunicar com o WebHooks \nProduto sem saldo")))
            << p.RichProgresso->toPlainText().toStdString();
        // The webhook gets the number of the load and not that of the order, which is why the same
        // entry appears three times, once for each order undone.
        EXPECT_EQ(posts, (QStringList{"984001 D", "984001 D", "984001 D"}));
        // The notes of all three orders are gone, including the one whose webhook call was
        // refused. The refusal came after its undo and does not bring it back.
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 984001").toInt(), 0);
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.controle_icmsst_retido WHERE sequencial_nota_saida IN (984001, 984002)").toInt(), 0);
    });
}

// The load list shows value and weight in their formats, and the load it opens on is the one the
// panel follows: its own scroll looks the load's CT-e up no second time.
TEST_F(EnvioServidorNFe, TheLoadListFormatsItsTotalsAndFollowsTheLoadItOpensOn) {
    // A copy of the hooks is taken before one of them is replaced, because the table belongs to
    // the whole process.
    const edoc::GanchosPainelServidor antes = edoc::GanchosServidor();
    QList<long long> vistos;
    // The replacement writes down each load it is called for, so an empty list means that the
    // scroll did not look the load up.
    edoc::GanchosServidor().VerificarCTeRomaneio = [&vistos](TF_eDoc&, long long romaneio) { vistos << romaneio; };
    naCarga([&](TF_eDoc& p) {
        // The old hooks return as soon as the panel is open. The recording covers the opening, and
        // nothing later in the test runs with the replacement.
        edoc::GanchosServidor() = antes;
        EXPECT_EQ(p.v_sequencial_romaneio_selecionado, 984001);
        EXPECT_TRUE(vistos.isEmpty()) << vistos.size();
        ASSERT_GT(p.DBTVRomaneio->ViewRowCount(), 0);
        // The value has two decimals and the weight three, both with a comma. The text shown is
        // compared, because the format is what is tested.
        EXPECT_EQ(p.DBTVRomaneio->ViewText(0, QStringLiteral("VALOR_TOTAL")), "459,00");
        EXPECT_EQ(p.DBTVRomaneio->ViewText(0, QStringLiteral("PESO_BRUTO")), "11,000");
    });
}

// A load with two re-delivery orders, one of them ticked with the plain order: the undo asks
// whether to go on without the other, and No changes nothing; Yes undoes both, the plain order's
// note giving its ICMS-ST rows back and losing them, the re-delivery's note keeping its row.
TEST_F(EnvioServidorNFe, UndoAsksAboutAnUntickedRedeliveryAndARedeliveryKeepsItsIcmsStRows) {
    // One plain order and two re-deliveries are made on the same load. The plain order's note
    // holds ICMS-ST row 1 and the first re-delivery's note holds row 2, so the rows tell how each
    // kind was treated.
    adminSql(
        "BEGIN;"
        "CREATE TEMP TABLE d_pedido ON COMMIT DROP AS SELECT p.*, n.novo, n.re FROM velmo_ven.pedido p "
        "  CROSS JOIN (VALUES (984001, 0), (984002, 1), (984003, 1)) n(novo, re) WHERE p.sequencial_pedido = 9451;"
        "UPDATE d_pedido SET sequencial_pedido = novo, numero_pedido = novo, sequencial_romaneio = 984001, reentrega = re, "
        "  situacao = 'F', codigo_cliente = 984001;"
        "ALTER TABLE d_pedido DROP COLUMN novo, DROP COLUMN re;"
        "INSERT INTO velmo_ven.pedido SELECT * FROM d_pedido;"
        "UPDATE velmo_mat.nota_saida SET sequencial_pedido = id_nota_fiscal WHERE sequencial_romaneio = 984001;"
        // Both re-deliveries finished on this load, first shipped on load 984002.
        "INSERT INTO velmo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, sequencial_romaneio, situacao, "
        "  sequencial_romaneio_reentrega) VALUES (984002, 984002, 984002, 'F', 984001), (984003, 984003, 984002, 'F', 984001);"
        "INSERT INTO velmo_mat.material (codigo_material, unidade_medida) VALUES ('MR1', 'KG');"
        "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (984001);"
        "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) "
        "  VALUES (984001, 984001, 'MR1', 100);"
        "INSERT INTO velmo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada, "
        "  codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES (1, 984001, 984001, 'MR1', 20, 80), (2, 984002, 984001, 'MR1', 30, 50);"
        "COMMIT;");
    const QString kPergunta = QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    const QString kReentrega = QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
    // Lists the notes still on the load, so the state before and after the undo can be compared as
    // one text.
    const auto notas = [] {
        return valor("SELECT string_agg(CAST(sequencial_nota_saida AS text), ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida "
                     "WHERE sequencial_romaneio = 984001").toString();
    };
    // Gives "row:note" for the ICMS-ST rows of the test's entry note, so it shows both which rows
    // are left and which note they belong to.
    const auto controle = [] {
        return valor("SELECT string_agg(id_controle_icmsst_retido || ':' || sequencial_nota_saida, ',' ORDER BY id_controle_icmsst_retido) "
                     "FROM velmo_ven.controle_icmsst_retido WHERE sequencial_nota_entrada = 984001").toString();
    };
    naCarga([&](TF_eDoc& p) {
        ASSERT_EQ(marcasRomaneio(p), (QStringList{"984001=1", "984002=1", "984003=1"}));
        // The first two rows are the plain order and one re-delivery. The third, also a
        // re-delivery, stays unticked, and that is what leads to the second question.
        const auto marcaDuas = [&p] {
            p.b_DesmarcarTodos->Press();
            p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
            p.DBTVRomaneio->SetChecked(1, QStringLiteral("SEL"), true);
        };
        marcaDuas();
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", kReentrega, int(mrNo));
        p.btnDesfazer->Press();
        // After a yes and then a no, the three notes and both rows must be as before. Nothing may
        // have been undone ahead of the second question.
        EXPECT_EQ(notas(), "984001,984002,984003");
        EXPECT_EQ(controle(), "1:984001,2:984002");

        // The ticks are set again, so the second round does not rely on what the refused one left
        // behind.
        marcaDuas();
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.Expect("MessageDlg", kReentrega, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazer->Press();
        // Note 984003 was not ticked and stays. Row 1 went with the plain order, and row 2 stays
        // although the note it refers to is gone.
        EXPECT_EQ(notas(), "984003");
        EXPECT_EQ(controle(), "2:984002");
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido IN (984001, 984002) AND situacao = 'A'").toInt(), 2);
    });
}

// The recipients inside a sent NF-e: the customer's billing addresses, the carrier's in copy.
TEST_F(EnvioServidorNFe, TheEmailLinesNameTheCustomerAndCopyTheCarrier) {
    const QString assunto = QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 984001");
    const QString texto = QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
    // The cases cover who is named where. Addresses of type 'CO' are left out. The carrier is
    // copied if the customer has an address and becomes the main recipient if not. Without any
    // address no mail line is written at all.
    const struct {
        const char* nome;
        const char* enderecos;
        QStringList linhas;
    } casos[] = {
        {"two customer addresses and one carrier's",
         "(984001, 984001, 'a@acougue.com.br', 'FA'), (984002, 984001, 'b@acougue.com.br', 'FA'), (984003, 984002, 'c@transp.com.br', 'FA'), "
         "(984004, 984001, 'x@acougue.com.br', 'CO')",
         {"EmailDestinatario=a@acougue.com.br,b@acougue.com.br", "EmailCCo=c@transp.com.br", assunto, texto, "AnexaPDF=1"}},
        {"only the carrier's", "(984003, 984002, 'c@transp.com.br', 'FA')", {"EmailDestinatario=c@transp.com.br", assunto, texto, "AnexaPDF=1"}},
        {"none", "(984004, 984001, 'x@acougue.com.br', 'CO')", {}},
    };
    // The note sent alone from its load's tab: the mail lines just before its SALVAR in the batch.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The addresses of the earlier case are removed before the new ones go in, and the note
        // returns to typing because the send before left it in processing.
        adminSql(std::string("DELETE FROM velmo_ven.entidade_email WHERE id_entidade IN (984001, 984002);"
                             "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail) VALUES ") +
                 c.enderecos + ";UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984001");
        // Posts are not cleared in this loop, so the count before the send is kept. Exactly one
        // more must follow, and back() is then the post of this case.
        const size_t antes = pedidosA("/VoruzizEROVad/nfe/envia").size();
        naCarga([&](TF_eDoc& p) {
            marca(p, {984001});
            p.btnEnvia->Press();
        });
        const auto envios = pedidosA("/VoruzizEROVad/nfe/envia");
        ASSERT_EQ(envios.size(), antes + 1);
        ASSERT_EQ(envios.back().corpo.rfind("arquivo=", 0), 0u);
        // A form's body: "+" is a blank.
        const QStringList linhas =
            QUrl::fromPercentEncoding(QByteArray::fromStdString(envios.back().corpo.substr(8)).replace('+', ' ')).split(QStringLiteral("\r\n"));
        // With a single SALVAR the batch holds a single note, so the lines in front of it are sure
        // to belong to that note.
        ASSERT_EQ(linhas.count(QStringLiteral("SALVAR")), 1);
        // The search starts at SALVAR and goes backwards as long as the line above is a mail line.
        // The block found must equal the expected lines, and it is empty when the case has no
        // recipients.
        const qsizetype salvar = linhas.indexOf(QStringLiteral("SALVAR"));
        qsizetype de = salvar;
        static const QStringList kCorreio{"EmailDestinatario=", "EmailCCo=", "Assunto=", "Texto=", "AnexaPDF="};
        while (de > 0 && std::any_of(kCorreio.begin(), kCorreio.end(), [&](const QString& k) { return linhas[de - 1].startsWith(k); })) --de;
        EXPECT_EQ(linhas.mid(de, salvar - de).join(u'|').toStdString(), c.linhas.join(u'|').toStdString());
    }
}

// Observations open only for notes in typing, or with a cancelled one among them; the resend
// names the note that may not be mailed. Ticked on the load's tab and asked by its buttons.
TEST_F(EnvioServidorNFe, ObservationsAreRefusedForAnAuthorisedNoteUnlessACancelledOneIsTicked) {
    const QString kSomente = QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
    // The first note stays in typing and the second changes its state. A cancelled note beside it
    // opens the editor, while an authorised one does not. An empty message stands for the editor
    // opening.
    const struct {
        const char* nome;
        const char* situacao2;
        QList<long long> marcadas;
        QString mensagem;  // empty: the observation editor opens
    } casos[] = {{"typing and authorised", "A", {984001, 984002}, kSomente},
                 {"typing and cancelled", "C", {984001, 984002}, QString()},
                 {"typing only", "D", {984001, 984002}, QString()},
                 {"none ticked", "D", {}, QStringLiteral("Selecione uma nota para prosseguir!")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_nfe.nota_fiscal SET situacao = '") + c.situacao2 + "' WHERE id_nota_fiscal = 984002");
        bool aberto = false;
        naCarga([&](TF_eDoc& p) {
            marca(p, c.marcadas);
            // Either the editor or the message is announced, never both. Done then shows that the
            // announced one appeared.
            if (c.mensagem.isEmpty())
                script.ExpectModal("F_eDocObservacao", [&](Form& f) {
                    aberto = true;
                    f.Close();
                });
            else
                script.Expect("MessageDlg", c.mensagem, int(mrOk));
            p.btnObservacoesRomaneio->Press();
            EXPECT_TRUE(script.Done());
        });
        EXPECT_EQ(aberto, c.mensagem.isEmpty());
    }
    // The resend of a typing note beside an authorised one: refused, nothing asked, nothing sent.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984002");
    // Counts the requests whose path contains "mail", whichever kind of document they are for. It
    // is compared before and after, since earlier requests are still on record.
    const auto correio = [this] {
        int n = 0;
        for (const auto& r : servidor->pedidos()) n += r.caminho.find("mail") != std::string::npos;
        return n;
    };
    const int antes = correio();
    naCarga([&](TF_eDoc& p) {
        marca(p, {984001, 984002});
        // The message names just 984001, the note in typing. The authorised one beside it could be
        // mailed, but the whole selection is refused.
        script.Expect("MessageDlg",
                      QStringLiteral("Para a(s) nota(s) 984001 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                     "e-mail de notas fiscais Autorizadas ou Canceladas! "),
                      int(mrOk));
        p.btnReenvia->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(p.btnReenvia->isEnabled());
    });
    EXPECT_EQ(correio(), antes);
}

// The observation editor of the ticked typing note shows its body text and stores the edit.
TEST_F(EnvioServidorNFe, TheEditedObservationIsStoredOnTheNote) {
    adminSql("UPDATE velmo_mat.nota_saida SET observacoes_corpo = 'Entregar pela manhã' WHERE sequencial_nota_saida = 984001");
    naCarga([&](TF_eDoc& p) {
        p.b_DesmarcarTodos->Press();
        // The rows are in the order of the notes, so row 0 is 984001, the one whose text was set
        // above.
        p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
        bool aberto = false;
        script.ExpectModal("F_eDocObservacao", [&](Form& f) {
            aberto = true;
            auto& d = static_cast<invoicing::TF_eDocObservacao&>(f);
            EXPECT_EQ(d.DBMemo1->Text(), QStringLiteral("Entregar pela manhã"));
            // The text is changed in the editor and stored by its own button. The database is read
            // while the panel is still open, so the change must have been written at that moment.
            d.DBMemo1->setPlainText(QStringLiteral("Entregar pela manhã, doca 2"));
            d.B_Grava->Press();
        });
        EXPECT_TRUE(p.btnObservacoesRomaneio->Press());
        EXPECT_TRUE(aberto);
        EXPECT_EQ(valor("SELECT observacoes_corpo FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 984001").toString(),
                  QStringLiteral("Entregar pela manhã, doca 2"));
        // The second note is read as well, to make sure that the edit was stored on the ticked
        // note and not on the whole load.
        EXPECT_EQ(valor("SELECT COALESCE(observacoes_corpo, '') FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 984002").toString(),
                  QString());
    });
}

// The conference report of the notes under key 5: a page per note with its own items and only its
// bills of value, and the company's logo read on the first run only.
TEST_F(EnvioServidorNFe, TheConferenceReportReadsEachNotesItemsAndBillsAndTheLogoOnce) {
    // The note values are made different so that an item printed on the wrong page can be
    // recognised. Both bills belong to the first note, and one has the value zero.
    adminSql("UPDATE velmo_ven.item_saida_produto SET valor_total = 321.00 WHERE sequencial_nota_saida = 984002;"
             "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local, "
             "  data_vencimento, valor) VALUES (984001, '984001-1', 0, 3, '2027-01-14', 150), (984002, '984001-2', 0, 3, '2027-02-14', 0);"
             "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
             "  VALUES (984001, 984001, NULL), (984002, 984001, NULL)");
    // The picture is 8 by 4, a size that is easy to recognise later, so the checks can tell that
    // it was this one which reached the report.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    logo.save(&b, "PNG");
    // The logo goes to the company of the current session, which the database function returns,
    // and not to a fixed number.
    db().exec("UPDATE velmo_fis.empresa SET logotipo = :L WHERE codigo_empresa = velmo.pkg_velmo__get_empresa()", {{"L", png}});
    TF_eDoc& p = painel();
    // Key 5 is where the report looks for its notes. It is cleared first so that just these two
    // give pages.
    velmo::LimpaClausulaIn(5);
    velmo::InsereClausulaInNumeros(5, {984001, 984002});
    platform::print::Relatorio& r = *p.Relatorio;
    // BeforePrint is called by hand ahead of Gerar, here and in the second run. The logo is
    // removed between the two, so a second reading would find nothing.
    r.BeforePrint(r);
    r.Gerar();
    ASSERT_EQ(r.TotalPaginas(), 2);
    const QString primeira = r.TextosDaPagina(0).join(u'\n'), segunda = r.TextosDaPagina(1).join(u'\n');
    EXPECT_TRUE(primeira.contains(QStringLiteral("984001-1 Data Vencimento: 14/01/2027 Valor: 150,00"))) << primeira.toStdString();
    EXPECT_FALSE(primeira.contains(QStringLiteral("984001-2"))) << "a bill of value zero is not printed";
    EXPECT_FALSE(segunda.contains(QStringLiteral("984001-1"))) << segunda.toStdString();
    // Each page is checked for its own amount, and the first also for the absence of the other's.
    // An item query that is not limited to its note would fail here.
    EXPECT_TRUE(primeira.contains(QStringLiteral("459,00")) && !primeira.contains(QStringLiteral("321,00"))) << primeira.toStdString();
    EXPECT_TRUE(segunda.contains(QStringLiteral("321,00"))) << segunda.toStdString();
    auto* imagem = r.banda(platform::print::TipoBanda::CabecalhoPagina)->elemento(QStringLiteral("ppImage2"));
    ASSERT_TRUE(imagem);
    EXPECT_TRUE(imagem->visivel);
    EXPECT_EQ(imagem->imagem.size(), QSize(8, 4));
    // A second run keeps the picture read first.
    db().exec("UPDATE velmo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = velmo.pkg_velmo__get_empresa()");
    r.BeforePrint(r);
    r.Gerar();
    // The size is unchanged although the column is NULL by now, so the picture of the first run
    // was kept.
    EXPECT_EQ(imagem->imagem.size(), QSize(8, 4));
}

// The service note's XML: the server answers an address; only one on its own host is fetched,
// and the file, named by the note's number, holds the bytes as served.
TEST_F(EnvioServidorNFe, TheServiceNoteXmlIsFetchedOnlyFromTheServersOwnHost) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984001");
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse><Discriminacao>SERVIÇO DE ARMAZENAGEM</Discriminacao></CompNfse>";
    // The handler holds a reference, so the address it answers follows whatever the loop below
    // assigns before each export.
    std::string endereco;
    servidor->caminho("POST", "/VoruzizEROVad/nfse/exportaxml", [&endereco](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, endereco};
    });
    // The file really exists on the fake server, so the first case can succeed. The second address
    // has the same port and path and differs in its host alone.
    servidor->arquivo("/arquivos/984001.xml", bytes, "application/xml");
    // The clerk opens the panel on the service note, ticks it and exports it to a folder.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET codigo_empresa = " + std::to_string(kEmpresaLoginEnvio) + " WHERE id_nota_fiscal = 984001;"
             "UPDATE velmo_mat.nota_saida SET codigo_empresa = " + std::to_string(kEmpresaLoginEnvio) + " WHERE id_nota_fiscal = 984001");
    painel();
    // Key 21 is the one passed to gerenciarNFSe at the end, which opens the panel on the notes
    // stored under it.
    velmo::LimpaClausulaIn(21);
    velmo::InsereClausulaInNumeros(21, QList<long long>{984001});
    const struct {
        const char* nome;
        std::string endereco;
        bool gravado;
    } casos[] = {
        {"on the server's host", "http://127.0.0.1:" + std::to_string(servidor->porta()) + "/arquivos/984001.xml", true},
        {"on another host", "http://example.invalid:" + std::to_string(servidor->porta()) + "/arquivos/984001.xml", false},
    };
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& f) {
        visto = true;
        auto& t = static_cast<TF_eDoc&>(f);
        ASSERT_TRUE(t.PaginaVisivel(t.TabSheetNFSe));
        // The grid is found by its object name among the children of the tab, and the ASSERT keeps
        // a missing one from being used as a null pointer.
        auto* grade = t.TabSheetNFSe->findChild<Grid*>(QStringLiteral("cxGridNFSeDBTb"));
        ASSERT_TRUE(grade);
        ASSERT_TRUE(testes::marcaLinha(*grade, QStringLiteral("ID_NOTA_FISCAL"), 984001, QStringLiteral("SEL")));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            endereco = c.endereco;
            // A new folder for each case, so the file of the first cannot be taken for a result of
            // the second.
            QTemporaryDir pasta;
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
            script.Expect("SelectFolder", QString(), pasta.path());
            t.btnExporta->Press();
            EXPECT_TRUE(script.Done());
            const QStringList memo = linhasMemoCor(t);
            if (c.gravado) {
                QFile arquivo(pasta.filePath(QStringLiteral("984001.xml")));
                ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
                EXPECT_EQ(arquivo.readAll().toStdString(), bytes);
                const auto pedidos = pedidosA("/VoruzizEROVad/nfse/exportaxml");
                // The count of one holds because the case that succeeds runs first; requests are
                // not cleared between the cases.
                ASSERT_EQ(pedidos.size(), 1u);
                EXPECT_NE(pedidos[0].corpo.find("Tipo=EMISSAO"), std::string::npos) << pedidos[0].corpo;
                // The date travels in a form body, so its slashes are encoded: 15/12/2026 becomes
                // 15%2F12%2F2026.
                EXPECT_NE(pedidos[0].corpo.find("DtInicial=15%2F12%2F2026"), std::string::npos) << pedidos[0].corpo;
                EXPECT_FALSE(memo.filter(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()).isEmpty()) << memo.join(u'|').toStdString();
            } else {
                // The refusal in red, naming the other host; nothing written.
                EXPECT_FALSE(memo.filter(QStringLiteral("vermelho: Problemas ao exportar XML!")).isEmpty()) << memo.join(u'|').toStdString();
                EXPECT_FALSE(memo.filter(QStringLiteral("example.invalid")).isEmpty()) << memo.join(u'|').toStdString();
                EXPECT_TRUE(QDir(pasta.path()).isEmpty());
            }
        }
        // Close is the last step of the callback and ends the modal that gerenciarNFSe opens
        // below.
        t.Close();
    });
    F_eDoc->gerenciarNFSe(21);
    EXPECT_TRUE(visto);
}
