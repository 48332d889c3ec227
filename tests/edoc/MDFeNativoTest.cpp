// The in-process panel's manifest send and resolve on two manifests of company 2 in typing,
// against the fake authority and a fake mail server, on a clone of the demo (the actions commit).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeSmtp.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/os/Shell.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Mdfe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

// Manifests 998 and 999, each with one CT-e unloaded in Curitiba, loaded in Campinas, one tractor
// and one driver; load 998001 carries an outgoing note.
const char kManifestos[] = R"SQL(
UPDATE velmo_fis.empresa SET razao_social = 'Distribuidora de Carnes Serra Azul Ltda', inscricao_estadual = '123.456.789.110',
       endereco = 'Avenida das Amoreiras', numero = '1200', bairro = 'Centro', codigo_cidade = 6, cep = '13050-000', uf = 'SP'
 WHERE codigo_empresa = 2;
UPDATE velmo_nfe.parametros SET identificacao_ambiente_nfe = 2, envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 2;
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (998001, 2);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, chave_acesso, situacao, destinatario_id_entidade)
SELECT n, 998001, k || velmo_mat.digito_chave_nfe(k), 'A', 936002
  FROM generate_series(998001, 998002) n
 CROSS JOIN LATERAL (SELECT '35261223456789000195570010' || lpad(CAST(n - 998000 AS text), 8, '0') || '1' || lpad(CAST(n AS text), 8, '0') AS k) c;
INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, forma_emissao,
       tipo_emitente, tipo_transportador, modelo_codigo_documento, chave_acesso, uf_inicio, uf_fim, quantidade_cte,
       total_valor_mercadoria_transp, codigo_unidade_carga, peso_bruto, tipo_carga, produto_predominante, rntrc, veiculo1_placa)
SELECT n, 2, n - 997003, '1', TIMESTAMP '2026-12-18 10:30:00', 'D', 'F', 1, 2, 1, '58', k || velmo_mat.digito_chave_nfe(k), 'SP', 'PR',
       1, 1000, '01', 500, 5, 'CARNE BOVINA RESFRIADA', '4567891', 'ABC1D23'
  FROM generate_series(998001, 998002) n
 CROSS JOIN LATERAL (SELECT '3526122345678900019558001' || lpad(CAST(n - 997003 AS text), 9, '0') || '1' || lpad(CAST(n AS text), 8, '0') AS k) c;
INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, id_cidade_descarga) VALUES (998001, 998001, 998001, 2), (998002, 998002, 998002, 2);
INSERT INTO velmo_fis.mdfe_municipio_carregamento (id_mdfe_municipio_carregamento, id_mdfe, id_cidade) VALUES (998001, 998001, 6), (998002, 998002, 6);
INSERT INTO velmo_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, ordem, codigo_interno, placa, tara, capacidade_kg, tipo_rodado, tipo_carroceria, uf,
       proprietario_terceiro)
SELECT n, n, 1, 'T1', 'ABC1D23', 9000, 30000, '03', '02', 'SP', 0 FROM generate_series(998001, 998002) n;
INSERT INTO velmo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
SELECT n, n, 'JOÃO DA SILVA', '529.982.247-25' FROM generate_series(998001, 998002) n;
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (998001, 936002, 'FA', 'compras@boideouro.test');
)SQL";

// Turns the progress box into strings a test can compare, one per text block, in the form "colour:
// text". A block whose first fragment is 255,0,0 gives "vermelho: ...", one in 0,128,0 gives
// "verde: ...", and any other colour gives "preto: ...". Only the first fragment is looked at, so
// a line that changes colour halfway counts by its opening colour.
QStringList memoMDFe(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        // An empty block has no fragment to dereference, so it is taken as black. Text with no
        // foreground set comes out black too, since that is the colour of a default brush.
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : "preto";
        out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

}  // namespace

// Fixture for the in-process panel: SetUp points the environment, the company parameters and the
// hooks at the fakes, naTela opens the panel and runs a test's steps inside it, and coluna and
// pedidosCom then read what reached the database and the authority. The hook tables and the
// exception handler are shared by the whole process, so whatever SetUp replaces there TearDown has
// to put back.
class MDFeNativo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // A fatal assertion in SetUp makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(dados.isValid());
        qputenv("XDG_DATA_HOME", dados.path().toUtf8());
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        adminSql(kManifestos);
        const auto& c = fakes::certificadoEmpresaTeste();
        // Both companies get the same settings because naTela creates the interface for company 3
        // while the manifests belong to company 2. The port is read from the running fake mail
        // server, so the fake has to exist before this statement.
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s, servidor_smtp = '127.0.0.1', "
                  "porta_smtp = :porta, email_remetente = 'mdfe@serraazul.test' WHERE codigo_empresa IN (2, 3)",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"porta", smtp.port()}});
        // Both hook tables are copied by value before the five Registra calls below, so TearDown
        // can restore them as they stood before this test.
        ganchos = edoc::Ganchos();
        ganchosCancelamento = edoc::GanchosCancelamento();
        edoc::RegistraEDocNativo();
        edoc::RegistraMDFeNativo();
        edoc::RegistraImpressaoNativo();
        edoc::RegistraCancelamentoNativo();
        invoicing::RegistraCancelamentoEDoc();
        antesErro = Application::Instance().OnException;
        // An exception that reaches the application handler does not fail the test on the spot.
        // Its text is collected in erros, and TearDown fails the test if the list has entries.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // The interface reference goes first, then the panel if it still exists, and only after that
    // the hooks they were created under. The base class comes last, once nothing here needs its
    // database any more.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        edoc::GanchosCancelamento() = ganchosCancelamento;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        // Makes an otherwise green test fail when a button handler let an exception escape to the
        // application. A test that expects an exception must therefore catch it itself, as the
        // refusal by the mark does.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // The panel on both manifests, driven by `tela` while it is shown.
    void naTela(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        // The list in slot 16 is emptied before the two ids go in, because a test may open the
        // panel several times.
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, QList<long long>{998001, 998002});
        // The modal expectation has to be queued before gerenciarMDFe, since the form is driven
        // and closed inside that call. The flag tells a panel that never opened from one whose
        // checks passed: without it, a test whose expectations all sit in the callback would
        // succeed with nothing run.
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        // Company 3 issues in process; the manifests are company 2's.
        referencia = edoc::CreateEDocInterface(3);
        // In a helper a fatal assertion returns from the helper only; the calling test goes on
        // with its own checks.
        ASSERT_TRUE(F_eDoc_Nativo.Assigned());
        F_eDoc_Nativo->gerenciarMDFe();
        EXPECT_TRUE(vista);
    }
    // Reads one column of a manifest as text, whatever its type, so that numbers, dates and XML
    // compare alike. A null column comes back as an empty string, which is why the tests use
    // isEmpty for "not set". The id is bound, but the column name is spliced into the statement
    // because SQL cannot bind identifiers, so pass literal names only.
    QString coluna(long long id, const char* c) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.mdfe WHERE id_mdfe = :i").arg(QString::fromLatin1(c)), {{"i", id}})
            .toString();
    }
    QString chave(long long id) { return coluna(id, "chave_acesso"); }
    // The requests the authority got that carry the key (the panel's status queries do not).
    int pedidosCom(const QString& chave) {
        int n = 0;
        // Each request adds 0 or 1, so a message that carries the key twice still counts once.
        for (const auto& r : autoridade.requisicoes()) n += r.mensagem.find(chave.toStdString()) != std::string::npos;
        return n;
    }

    QTemporaryDir dados;
    fakes::FakeAutoridade autoridade;
    fakes::FakeSmtp smtp;
    // Held as a member so that the panel's interface outlives naTela and TearDown decides when it
    // goes. When a test calls naTela again, the new interface is created before the assignment
    // destroys the previous one.
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    edoc::GanchosCancelamentoEDoc ganchosCancelamento;
    std::function<void(QObject*, const std::exception&)> antesErro;
    QStringList erros;
};

TEST_F(MDFeNativo, TheGridsOrderOneBatchTheAuthorisedStoredAndMailed) {
    QStringList memo;
    naTela([&](TF_eDoc_Nativo& p) {
        // The numbers are id minus 997003, so 998001 is manifest 998 and 998002 is 999. Sorting
        // downwards puts 999 on top, against the order of the ids, which shows that the batch
        // follows the grid and not the database.
        edoc::gradeMDFe(p).SortBy({QStringLiteral("NUMERO_MDFE")}, Qt::DescendingOrder);
        p.btnEnvia->Press();
        memo = memoMDFe(p);
    });
    const QString todas = memo.join(u'\n');
    const qsizetype segundo = memo.indexOf(QStringLiteral("preto: MDFe 999 adicionado ao lote.")),
                    primeiro = memo.indexOf(QStringLiteral("preto: MDFe 998 adicionado ao lote."));
    // indexOf gives -1 for a missing line, and -1 would pass the "less than" check that follows,
    // so the presence of 999 is asserted first. A missing 998 needs no such guard, because a
    // position of 0 or more is never less than -1.
    ASSERT_GE(segundo, 0) << todas.toStdString();
    EXPECT_LT(segundo, primeiro) << todas.toStdString();
    // Picks the "idLote=" line out of the stored TX2 text, whose lines end in CR LF, and returns
    // an empty string if there is none.
    const auto lote = [&](long long id) {
        for (const QString& l : coluna(id, "arquivo_tx2").split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("idLote="))) return l;
        return QString();
    };
    // Two manifests without a batch line would compare as equal, so the line must be shown to
    // exist before the two are compared.
    EXPECT_FALSE(lote(998001).isEmpty());
    EXPECT_EQ(lote(998001), lote(998002));
    for (long long id : {998001LL, 998002LL}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(coluna(id, "situacao"), "A") << todas.toStdString();
        EXPECT_EQ(coluna(id, "numero_protocolo").size(), 15);
        EXPECT_FALSE(coluna(id, "data_autorizacao").isEmpty());
        // Ties the XML to the column: the stored document must carry the very protocol stored
        // beside it. The length check above keeps this from passing on an empty protocol.
        EXPECT_TRUE(coluna(id, "arquivo_mdfe").contains(QStringLiteral("<nProt>") + coluna(id, "numero_protocolo")));
        EXPECT_EQ(coluna(id, "usuario_transmissao").isEmpty(), false);
        // The panel pads the number to nine digits, hence six zeros before 998 or 999. Either the
        // whole line with its reason or just its beginning up to the result code is accepted.
        EXPECT_TRUE(memo.contains(QStringLiteral("verde: MDFe: 000000%1 : Resultado: 100  ").arg(id - 997003) +
                                  QStringLiteral("Autorizado o uso do MDF-e")) ||
                    todas.contains(QStringLiteral("verde: MDFe: 000000%1 : Resultado: 100").arg(id - 997003)))
            << todas.toStdString();
    }
    // Mailed without a progress line.
    EXPECT_EQ(smtp.mails().size(), 2u);
    EXPECT_FALSE(todas.contains(QStringLiteral("Destinatário"))) << todas.toStdString();
}

// The send's answer lost once the authority authorised the manifest: it stays in processing, and
// a resolve in a later session stores the authorised manifest, built from the one kept before the
// send and the authority's protocol.
TEST_F(MDFeNativo, AManifestWhoseAnswerWasLostIsAuthorisedWithItsXmlByALaterResolve) {
    autoridade.perdeResposta("MDFeRecepcaoSinc");
    naTela([&](TF_eDoc_Nativo& p) {
        p.b_DesmarcarTodos->Press();
        // Rows count from 0 and, with no sort applied, follow the ids: row 0 is 998001 and row 1
        // is 998002. Unticking everything first leaves 999 as the only manifest sent.
        edoc::gradeMDFe(p).SetChecked(1, QStringLiteral("SEL"), true);
        p.btnEnvia->Press();
    });
    ASSERT_EQ(coluna(998002, "situacao"), "P");
    // With no XML stored at this point, the document checked at the end can only have come from
    // the resolve.
    EXPECT_TRUE(coluna(998002, "arquivo_mdfe").isEmpty());
    // Clears the recipient folder between the two sessions, so the "-mdfe.xml" file looked for at
    // the end must have been written by the resolve.
    QDir(platform::fiscal::TspdMDFe().DiretorioXmlDestinatario()).removeRecursively();
    QStringList memo;
    naTela([&](TF_eDoc_Nativo& p) {
        p.b_DesmarcarTodos->Press();
        edoc::gradeMDFe(p).SetChecked(1, QStringLiteral("SEL"), true);
        p.btnResolve->Press();
        memo = memoMDFe(p);
    });
    ASSERT_EQ(coluna(998002, "situacao"), "A") << memo.join(u'\n').toStdString();
    const QByteArray xml = coluna(998002, "arquivo_mdfe").toUtf8();
    EXPECT_TRUE(xml.contains("<mdfeProc ")) << xml.left(200).toStdString();
    EXPECT_TRUE(xml.contains("<nProt>" + coluna(998002, "numero_protocolo").toUtf8() + "</nProt>"));
    // The rebuilt document has to be valid as a whole and still carry a good signature. An XML
    // signature covers a digest of the signed element, so joining manifest and protocol must leave
    // the signed part unchanged, or the second check throws.
    EXPECT_NO_THROW(platform::fiscal::ValidaEsquema(xml, QStringLiteral("mdfe-3.00/procMDFe_v3.00.xsd")));
    EXPECT_NO_THROW(platform::fiscal::VerificaAssinaturaXml(xml, QString::fromStdString(fakes::certificadoEmpresaTeste().ca),
                                                            platform::fiscal::mdfe::kAssinadoMDFe));
    EXPECT_TRUE(QFile::exists(platform::fiscal::TspdMDFe().DiretorioXmlDestinatario() + chave(998002) + QStringLiteral("-mdfe.xml")));
}

TEST_F(MDFeNativo, ARejectionStaysInProcessingUntilTheResolveSetsTyping) {
    // The answer is scripted for one key, so it applies to 999 alone.
    autoridade.roteiro(chave(998002).toStdString(), {.cStat = 611, .xMotivo = "Rejeição: Existe MDF-e não encerrado para esta placa"});
    QStringList memo, resolvido;
    QString aposEnvio;
    naTela([&](TF_eDoc_Nativo& p) {
        p.b_DesmarcarTodos->Press();
        edoc::gradeMDFe(p).SetChecked(1, QStringLiteral("SEL"), true);
        p.btnEnvia->Press();
        memo = memoMDFe(p);
        // Read between the send and the resolve, while the panel is still open. After the resolve
        // the column holds "D" again and the intermediate "P" could no longer be seen.
        aposEnvio = coluna(998002, "situacao");
        // The ticks are set anew so that the resolve acts on row 1 alone, whatever the send did to
        // the selection.
        p.b_DesmarcarTodos->Press();
        edoc::gradeMDFe(p).SetChecked(1, QStringLiteral("SEL"), true);
        p.btnResolve->Press();
        resolvido = memoMDFe(p);
    });
    EXPECT_TRUE(memo.join(u'\n').contains(QStringLiteral("vermelho: MDFe: 000000999 : Resultado: 611  Rejeição: Existe MDF-e")))
        << memo.join(u'\n').toStdString();
    EXPECT_EQ(aposEnvio, "P");
    EXPECT_EQ(coluna(998001, "situacao"), "D");
    EXPECT_EQ(coluna(998002, "situacao"), "D") << resolvido.join(u'\n').toStdString();
    EXPECT_EQ(coluna(998002, "forma_emissao"), "1");
    EXPECT_TRUE(resolvido.contains(QStringLiteral("preto: Consultando MDFe ..."))) << resolvido.join(u'\n').toStdString();
}

TEST_F(MDFeNativo, AClosedManifestIsRefusedByTheCancellationAndTheAuthorisedOneCancelled) {
    QStringList encerrado, cancelado;
    naTela([&](TF_eDoc_Nativo& p) {
        // No ticking is needed before this send: the rows come ticked when the panel opens, so
        // both manifests are authorised and there is one to close and one to cancel.
        p.btnEnvia->Press();
        // Closing 998 only: the event, then "E" because the query says so.
        p.b_DesmarcarTodos->Press();
        edoc::gradeMDFe(p).SetChecked(0, QStringLiteral("SEL"), true);
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), int(mrYes));
        p.btnEncerra->Press();
        encerrado = memoMDFe(p);
        // Both ticked: the closed one passes the selection check and is refused on its own.
        p.b_SelecionarTodos->Press();
        // The confirmation, the justification form and the refusal all open inside the Press
        // below, so the three answers have to be queued before it.
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), int(mrYes));
        script.ExpectModal("F_eDocNFeCancelamento", [](Form& d) {
            auto& c = static_cast<invoicing::TF_eDocNFeCancelamento&>(d);
            c.MemoJustificativaCancelamento->SetText(QStringLiteral("Manifesto emitido com a placa errada"));
            c.B_OK->Press();
        });
        // This refusal concerns 998, already in "E". It does not stop the run: 999 is still
        // cancelled in the same press, as the "C" checked below shows.
        script.Expect("MessageDlg", QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"), int(mrOk));
        p.btnCancela->Press();
        cancelado = memoMDFe(p);
    });
    EXPECT_EQ(coluna(998001, "situacao"), "E") << encerrado.join(u'\n').toStdString();
    EXPECT_EQ(coluna(998001, "numero_protocolo_encerramento").size(), 15);
    EXPECT_FALSE(coluna(998001, "usuario_encerramento").isEmpty());
    EXPECT_EQ(coluna(998002, "situacao"), "C") << cancelado.join(u'\n').toStdString();
    EXPECT_EQ(coluna(998002, "numero_protocolo_cancelamento").size(), 15);
    EXPECT_EQ(coluna(998002, "justificativa_cancelamento"), QStringLiteral("Manifesto emitido com a placa errada"));
    EXPECT_FALSE(coluna(998002, "usuario_cancelamento").isEmpty());
    EXPECT_FALSE(coluna(998002, "data_cancelamento").isEmpty());
}

// "Imprime" on the manifest tab: a manifest in typing is skipped and named, the authorised one
// goes to the printer as its DAMDFE.
TEST_F(MDFeNativo, TheAuthorisedManifestPrintsItsDamdfeAndOneInTypingIsNamed) {
    std::vector<QStringList> chamadas;
    // The replacement launcher holds a reference to the local vector, so it must not outlive this
    // test. The saved one is put back right after the panel closes and before the first fatal
    // assertion, which would leave the function early.
    const platform::os::Launcher salvo = platform::os::launcher();
    platform::os::launcher() = [&](const QString& programa, const QStringList& args) {
        chamadas.push_back(QStringList{programa} + args);
        return true;
    };
    naTela([&](TF_eDoc_Nativo& p) {
        p.b_DesmarcarTodos->Press();
        edoc::gradeMDFe(p).SetChecked(0, QStringLiteral("SEL"), true);
        p.btnEnvia->Press();
        p.b_SelecionarTodos->Press();
        script.Expect("MessageDlg",
                      QStringLiteral("Os Documentos 999 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                     "OS outros Documentos Selecionados foram impressos!"),
                      int(mrOk));
        p.btnImprime->Press();
        EXPECT_TRUE(p.btnImprime->isEnabled());
    });
    platform::os::launcher() = salvo;
    EXPECT_EQ(coluna(998001, "situacao"), "A");
    // One entry means one print job for two ticked manifests. It also has to be fatal, because the
    // checks after it index the first entry.
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].first(), QStringLiteral("lp"));
    EXPECT_TRUE(chamadas[0].last().endsWith(chave(998001) + QStringLiteral(".pdf"))) << chamadas[0].join(u' ').toStdString();
}

// A note of the load still in typing blocks the send before any mark, unless it is in FS-DA;
// a manifest another station took in the meantime is refused by the mark, nothing sent for it;
// a cancellation answered 136 is raised and leaves the manifest in processing.
TEST_F(MDFeNativo, TheSendAndCancellationRefusals) {
    // Borrows the lowest load number of the demo that has an invoiced outgoing note. An empty
    // result converts to 0, which the assertion below rejects.
    const long long romaneio =
        db().scalar("SELECT s.sequencial_romaneio FROM velmo_mat.nota_saida s JOIN velmo_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal "
                    "WHERE s.sequencial_romaneio IS NOT NULL ORDER BY s.sequencial_romaneio LIMIT 1")
            .toLongLong();
    ASSERT_GT(romaneio, 0);
    db().exec("UPDATE velmo_fis.mdfe SET sequencial_romaneio = :r WHERE id_mdfe = 998001", {{"r", romaneio}});
    // The order of the cases matters. The first is blocked and leaves 998001 in "D", so the second
    // can still send the same manifest and see it reach "A".
    const struct {
        const char* caso;
        int forma;
        const char* situacao;
    } casos[] = {{"typing in normal emission", 1, "D"}, {"typing in FS-DA", 2, "A"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // All notes of the load are first made authorised and then only the one with the lowest id
        // is put back in typing, so a single note with a known form of emission decides each case.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN "
                  "(SELECT id_nota_fiscal FROM velmo_mat.nota_saida WHERE sequencial_romaneio = :r)", {{"r", romaneio}});
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D', forma_emissao = :f WHERE id_nota_fiscal = "
                  "(SELECT min(id_nota_fiscal) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = :r)", {{"r", romaneio}, {"f", c.forma}});
        autoridade.limpaRequisicoes();
        naTela([&](TF_eDoc_Nativo& p) {
            p.b_DesmarcarTodos->Press();
            edoc::gradeMDFe(p).SetChecked(0, QStringLiteral("SEL"), true);
            if (c.forma == 1)
                script.Expect("MessageDlg", QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento 998\rPossui nota(s) em que a "
                                                           "situação não está Autorizada, Cancelada ou Contingência."), int(mrOk));
            p.btnEnvia->Press();
        });
        EXPECT_EQ(coluna(998001, "situacao"), QString::fromLatin1(c.situacao));
        // Compares two truth values: with form 1 no request may carry the key, with form 2 at
        // least one must.
        EXPECT_EQ(pedidosCom(chave(998001)) == 0, c.forma == 1);
    }

    // Taken by another station after this one's check: the mark refuses it.
    autoridade.limpaRequisicoes();
    QString recusa;
    naTela([&](TF_eDoc_Nativo& p) {
        p.b_DesmarcarTodos->Press();
        edoc::gradeMDFe(p).SetChecked(1, QStringLiteral("SEL"), true);
        // The button would run the selection check and the send in one go. Calling the two steps
        // directly leaves a gap in which the update below plays the other station: the check still
        // sees "D", the mark finds "P".
        platform::db::Query& selecao = edoc::selecionarMDFe(p);
        db().exec("UPDATE velmo_fis.mdfe SET situacao = 'P' WHERE id_mdfe = 998002");
        TRetornoManager r;
        try {
            edoc::enviarLoteMDFe(p, selecao, r);
        } catch (const std::exception& e) {
            // Caught here, so it does not end up in erros. If nothing is thrown, the text stays
            // empty and the comparison after the panel fails.
            recusa = ExceptionMessage(e);
        }
    });
    EXPECT_EQ(recusa, QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em Processamento."));
    EXPECT_EQ(pedidosCom(chave(998002)), 0);

    // A cancellation answered 136.
    db().exec("UPDATE velmo_fis.mdfe SET situacao = 'A', numero_protocolo = '941260000000002' WHERE id_mdfe = 998002");
    // The manifest was put straight into "A" with a protocol, so no send is needed before the
    // cancellation. Only the event for this key gets the scripted 136.
    autoridade.roteiroEvento(chave(998002).toStdString(), 136);
    QStringList memo;
    naTela([&](TF_eDoc_Nativo& p) {
        p.b_DesmarcarTodos->Press();
        edoc::gradeMDFe(p).SetChecked(1, QStringLiteral("SEL"), true);
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), int(mrYes));
        script.ExpectModal("F_eDocNFeCancelamento", [](Form& d) {
            auto& c = static_cast<invoicing::TF_eDocNFeCancelamento&>(d);
            c.MemoJustificativaCancelamento->SetText(QStringLiteral("Manifesto emitido com a placa errada"));
            c.B_OK->Press();
        });
        p.btnCancela->Press();
        memo = memoMDFe(p);
    });
    EXPECT_EQ(coluna(998002, "situacao"), "P") << memo.join(u'\n').toStdString();
    EXPECT_TRUE(coluna(998002, "numero_protocolo_cancelamento").isEmpty());
    EXPECT_TRUE(memo.last().startsWith(QLatin1String("vermelho: "))) << memo.join(u'\n').toStdString();
}

// Both modes asked, the component's mode kept; the timer armed only while the certificate holds.
TEST_F(MDFeNativo, TheStatusAsksBothModesAndKeepsTheComponentsMode) {
    // The timer's fate depends on the server date and not on the clock of this machine: the first
    // date falls within the certificate's validity, the second long after it.
    const struct {
        const char* caso;
        const char* data;
        bool timer;
    } casos[] = {{"certificate valid", "2026-12-19 12:00:00", true}, {"server date after expiry", "2199-01-01 12:00:00", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The last argument, false, makes the setting last for the database session and not just
        // for the current transaction.
        db().exec("SELECT set_config('velmo.sysdate_fixed', :d, false)", {{"d", QString::fromLatin1(c.data)}});
        naTela([&](TF_eDoc_Nativo& p) {
            // Everything checked below is first set to something else: the timer is off and both
            // captions are empty, so their values can only come from the button. The mode starts
            // in contingency because a component left in normal mode after the two queries would
            // then be noticed.
            p.spdMDFe->ModoOperacao = platform::fiscal::TspdMDFe::moContingencia;
            p.TimerAtualizaStatus->SetEnabled(false);
            p.lblSefaz->SetCaption(QString());
            p.lblScan->SetCaption(QString());
            p.btnAtualizaStatus->Press();
            EXPECT_EQ(p.spdMDFe->ModoOperacao, platform::fiscal::TspdMDFe::moContingencia);
            EXPECT_EQ(p.lblSefaz->Caption(), QStringLiteral("Serviço em operação"));
            EXPECT_EQ(p.lblScan->Caption(), QStringLiteral("Serviço em operação"));
            EXPECT_EQ(p.TimerAtualizaStatus->Enabled(), c.timer);
            EXPECT_TRUE(memoMDFe(p).contains(QStringLiteral("preto: Consultando Status do Serviço...")));
        });
    }
}

// The mode list's choice sets the component's mode, shows the motive group in contingency and
// clears the motive back in normal mode.
TEST_F(MDFeNativo, TheModeChoiceSetsTheComponentAndTheMotiveGroup) {
    naTela([&](TF_eDoc_Nativo& p) {
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Contingência CONTINGENCIA\rInforme o Motivo da Contingência."),
                      int(mrOk));
        p.comboModo->Choose(1);
        EXPECT_EQ(p.spdMDFe->ModoOperacao, platform::fiscal::TspdMDFe::moContingencia);
        EXPECT_FALSE(p.GroupBoxMotivoContingencia->isHidden());
        // Choosing a motive, where the list has one, gives the return to normal mode something to
        // clear, so that the index of -1 checked at the end means more than a list nobody touched.
        if (p.ComboBoxMotivoContingencia->Items().size() > 0) p.ComboBoxMotivoContingencia->Choose(0);
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), int(mrOk));
        p.comboModo->Choose(0);
        EXPECT_EQ(p.spdMDFe->ModoOperacao, platform::fiscal::TspdMDFe::moNormal);
        EXPECT_TRUE(p.GroupBoxMotivoContingencia->isHidden());
        EXPECT_EQ(p.ComboBoxMotivoContingencia->ItemIndex(), -1);
    });
}
