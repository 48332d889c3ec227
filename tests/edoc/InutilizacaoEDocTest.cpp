// Voiding NF-e and NFS-e number ranges: through the fake document server on 127.0.0.1 (login
// cookie, form fields in order, the answers it gives) and in process through the panel against
// the fake authority; what is stored and what the clerk is told. A voiding commits, so each test
// has a clone.
#include <gtest/gtest.h>

#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeServidorEdoc.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::TF_Inutilizacao_eDoc;

namespace {

const char kCaminhoNFeInut[] = "/VoruzizEROVad/nfe/inutiliza";
const char kCaminhoNFSeInut[] = "/VoruzizEROVad/nfse/inutiliza";
const QString kPerguntaInut = QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?");
// The shortest motive the dialog accepts here: its first 14 characters are refused in the checks
// test.
const QString kMotivoInut = QStringLiteral("Falha na emissã");  // 15 characters

// Splits a form body into name and value pairs, kept in a vector so that a comparison also covers
// field order and repeated names. A piece without '=' gives -1 for igual, and then both halves
// hold the whole piece.
std::vector<std::pair<std::string, std::string>> camposFormInut(const std::string& corpo) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const QString& par : QString::fromStdString(corpo).split(u'&')) {
        const qsizetype igual = par.indexOf(u'=');
        // Decoding comes after the split on '&', so an encoded %26 stays inside its value. '+'
        // becomes a space before the percent decoding, which leaves a typed plus sent as %2B
        // intact.
        r.emplace_back(par.left(igual).toStdString(),
                       QUrl::fromPercentEncoding(par.mid(igual + 1).toLatin1().replace('+', ' ')).toStdString());
    }
    return r;
}

// Fills the four fields and presses the button. The press brings up the question, so the caller
// must have queued the answers in script beforehand. Typing replaces what a field holds: a series
// already typed as 1 is still stored as 1, not 11.
void digitaInut(TF_Inutilizacao_eDoc& t, const QString& serie, const QString& ini, const QString& fim, const QString& motivo) {
    t.DBEdit_Serie->TypeText(serie);
    t.DBEdit_NumeroInicial->TypeText(ini);
    t.DBEdit_NumeroFinal->TypeText(fim);
    t.DBEdit_Motivo->TypeText(motivo);
    t.B_Grava->Press();
}

}  // namespace

class InutilizacaoEDoc : public billingtest::BibliotecaClonada {
protected:
    // The base comes first, because parametros needs its database. The screen has to be registered
    // before mostra can open it by name.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        edoc::RegistraInutilizacaoEDoc();
        parametros(1, "M");
    }
    // Points a company at the fake server, whose port is only known at run time. As an upsert it
    // can be called again within a test to switch mensageiro, and it also puts back a login
    // changed in between. The credentials must match those given to servidor. With "M" NF-e ranges
    // go to the document server, with "N" they are voided in process.
    void parametros(int empresa, const std::string& mensageiro) {
        executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,"
                   " mensageiro) VALUES (" + std::to_string(empresa) + ", '127.0.0.1', " + std::to_string(servidor.porta()) +
                   ", 'VALE', 'fatura', 's3nh@', '" + mensageiro + "') ON CONFLICT (codigo_empresa) DO UPDATE SET"
                   " edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta, edoc_grupo = EXCLUDED.edoc_grupo,"
                   " edoc_usuario = EXCLUDED.edoc_usuario, edoc_senha = EXCLUDED.edoc_senha, mensageiro = EXCLUDED.mensageiro");
    }
    // The body is captured by value because the handler runs after this call has returned. The
    // status is always 200, so a refusal set up here exists only in the text. A later call for the
    // same path replaces the answer, which the loop over refused answers relies on.
    void responde(const char* caminho, const std::string& corpo) {
        servidor.caminho("POST", caminho, [corpo](const fakes::FakeServidorEdoc::Pedido&) {
            return fakes::FakeServidorEdoc::Resposta{200, corpo};
        });
    }
    // Opens the dialog by its screen name, as the panels do, and drives it.
    void mostra(std::function<void(TF_Inutilizacao_eDoc&)> drive, int tipo = 0, edoc::TF_eDoc_Nativo* painel = nullptr) {
        bool visto = false;
        // The dialog comes before the messages the caller expects of it.
        script.steps.push_front({QStringLiteral("ShowModal"), QStringLiteral("F_Inutilizacao_eDoc"), {}, [&](Form& f) {
                                     // Capturing by reference is sound because the step runs
                                     // inside the Open call below, while these locals are still
                                     // alive.
                                     visto = true;
                                     auto& t = static_cast<TF_Inutilizacao_eDoc&>(f);
                                     drive(t);
                                     // Closes the dialog so that Open returns. It runs even when a
                                     // fatal assertion leaves drive early, since that only returns
                                     // from the drive function.
                                     t.B_Sair->Click();
                                 }, {}});
        // tipo 0 opens the dialog for NF-e and 1 for NFS-e. painel is what the in-process path
        // works through, and it stays null for the document server.
        EXPECT_TRUE(ScreenRegistry::Open(QStringLiteral("TF_Inutilizacao_eDoc"), nullptr, edoc::AberturaInutilizacao{tipo, painel}));
        // Without this check a dialog that never appeared would skip every expectation inside
        // drive unnoticed.
        EXPECT_TRUE(visto);
    }
    // One string for the voidings in the tests' own number range, in order of creation key: '/'
    // between columns, '|' between rows, and "" when there are none. concat_ws skips nulls, so a
    // row without a protocol comes out one part shorter.
    std::string voidings() {
        return valorSql("SELECT string_agg(concat_ws('/', serie, numero_inicial, numero_final, motivo, codigo_empresa, numero_protocolo,"
                        " indicador_operacao, usuario_criacao), '|' ORDER BY id_inutilizacao_nfe) FROM velmo_mat.inutilizacao_nfe"
                        " WHERE numero_inicial BETWEEN 9000 AND 9999");
    }

    // Being a member, it is already listening when SetUp writes its port to the database, and it
    // outlives TearDown.
    fakes::FakeServidorEdoc servidor{{"12345678000195", "VALE", "fatura", "s3nh@"}};
};

TEST_F(InutilizacaoEDoc, ChecksRefuseBeforeAnythingIsSent) {
    // A good answer is ready, so a request that slipped past the checks would succeed and show up
    // in the final assertions.
    responde(kCaminhoNFeInut, "141260000099999|102|Homologado");
    const QString motivo14 = kMotivoInut.left(14);
    const struct {
        const char *nome, *serie, *ini, *fim;
        QString motivo;
        const char *mensagem, *icone;
    } casos[] = {
        {"no initial number", "1", "", "12", kMotivoInut, "O Campo faixa inicial deve ser preenchido!", "error"},
        {"no final number", "1", "10", "", kMotivoInut, "O Campo faixa final deve ser preenchido!", "error"},
        {"no series", "", "10", "12", kMotivoInut, "O Campo Série deve ser preenchido!", "error"},
        {"final below initial", "1", "12", "10", kMotivoInut, "O campo faixa inicial não pode ser maior que o campo faixa final!", "warning"},
        {"motive of 14", "1", "10", "12", motivo14, "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", "error"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The question comes before the checks: the clerk says Yes first and only then hears what
        // is wrong.
        script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        mostra([&c](TF_Inutilizacao_eDoc& t) {
            digitaInut(t, QString::fromUtf8(c.serie), QString::fromUtf8(c.ini), QString::fromUtf8(c.fim), c.motivo);
            // A refusal leaves the typed values in place for correction.
            EXPECT_EQ(t.DBEdit_NumeroInicial->Text(), QString::fromUtf8(c.ini));
        });
        EXPECT_EQ(script.shown.back().icon, QString::fromUtf8(c.icone));
    }
    // Nothing typed at all; and No to the question does nothing.
    script.Expect("MessageDlg", kPerguntaInut, int(mrNo));
    // The No above ends the first press without a second message. The second press, with every
    // field empty, reports the initial number, so that check comes ahead of the others.
    script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("O Campo faixa inicial deve ser preenchido!"), int(mrOk));
    mostra([](TF_Inutilizacao_eDoc& t) {
        t.B_Grava->Press();
        t.B_Grava->Press();
    });
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_EQ(voidings(), "");
}

TEST_F(InutilizacaoEDoc, TheDocumentServerVoidsTheRangeAndTheProtocolIsStored) {
    // The stray spaces, comma and semicolon are deliberate. The protocol is stored trimmed, and
    // the clerk sees only what follows the last comma, without the closing semicolon but with its
    // leading space.
    responde(kCaminhoNFeInut, " 141260000099999|102|Inutilizacao, de numero homologado; ");
    // The database's year, whatever the local clock says.
    db().exec("SELECT set_config('velmo.sysdate_fixed', '2031-03-04 10:00:00', false)");
    // Sent unescaped, this motive would break into a second Ano field with 99. The form must carry
    // it as one value.
    const QString motivo = QStringLiteral("Pedido cancelado a&Ano=99");
    script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
    script.Expect("MessageDlg", QStringLiteral(" de numero homologado"), int(mrOk));
    mostra([&](TF_Inutilizacao_eDoc& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Inutilização"));
        EXPECT_FALSE(t.B_Novo->isVisibleTo(&t));
        EXPECT_EQ(t.B_Grava->text(), QStringLiteral("&Inutilizar"));
        EXPECT_EQ(t.cbOperacao->Text(), QStringLiteral("1 - Saída"));
        EXPECT_EQ(t.cbOperacao->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(t.DBGrid1->ViewRowCount(), 2);  // the demo's two of company 1
        t.DBEdit_Serie->TypeText(QStringLiteral("1"));
        // The key is already there after the first typed field, before anything is saved.
        const long long chave = t.Q_inutilizacaoEdoc->FieldByName("ID_INUTILIZACAO_NFE").AsInteger();
        EXPECT_GT(chave, 0);
        // The operation was taken when typing began.
        t.cbOperacao->Choose(0);
        digitaInut(t, "1", "9001", "9001", motivo);
        EXPECT_EQ(t.DBEdit_NumeroInicial->Text(), QString());
        EXPECT_EQ(t.DBEdit_Motivo->Text(), QString());
        // The fatal form protects the reads of row 0 below, where the newest voiding is expected.
        ASSERT_EQ(t.DBGrid1->ViewRowCount(), 3);
        EXPECT_EQ(t.DBGrid1->Value(t.DBGrid1->RecordOfViewRow(0), "NUMERO_PROTOCOLO").toString(), QStringLiteral("141260000099999"));
        EXPECT_EQ(t.DBGrid1->Value(t.DBGrid1->RecordOfViewRow(0), "OPERACAO").toString(), QStringLiteral("1 - Saída"));
        // The next typing begins another row.
        t.DBEdit_Serie->TypeText(QStringLiteral("1"));
        EXPECT_GT(t.Q_inutilizacaoEdoc->FieldByName("ID_INUTILIZACAO_NFE").AsInteger(), chave);
        // The 0 chosen earlier came too late for the first row, which keeps 1, and takes effect on
        // this one.
        EXPECT_EQ(t.Q_inutilizacaoEdoc->FieldByName("INDICADOR_OPERACAO").AsInteger(), 0);
    });
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));
    // Only the first row appears: the second was begun but never confirmed, and leaving the dialog
    // does not store it.
    EXPECT_EQ(voidings(), "1/9001/9001/" + motivo.toStdString() + "/1/141260000099999/1/VELMO_LOGIN");
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_TRUE(pedidos[0].loginAceito);
    EXPECT_EQ(pedidos[0].metodo, "POST");
    EXPECT_EQ(pedidos[0].caminho, kCaminhoNFeInut);
    // Comparing whole vectors fixes the order and rules out extra fields. Ano is the last two
    // digits of the database's 2031.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"Grupo", "VALE"}, {"CNPJ", "12345678000195"}, {"Ano", "31"}, {"Serie", "1"},
        {"NFIni", "9001"}, {"NFFin", "9001"}, {"Justificativa", motivo.toStdString()}};
    EXPECT_EQ(camposFormInut(pedidos[0].corpo), esperados);
    // The dialog must have ended its own transaction by the time it closes.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(InutilizacaoEDoc, RefusedAnswersStoreNothingAndServiceNotesGoToTheServer) {
    // NFS-e: the server's own path even for a company that voids NF-e in process.
    parametros(1, "N");
    const struct {
        const char *nome, *resposta, *mostra;
    } casos[] = {
        {"102 with a lower-case rejection", "123|102|x,Erro,rejeicao: faixa ja inutilizada", "rejeicao: faixa ja inutilizada"},
        {"102 with an accented rejection", "123|102|x,Erro,Rejeição: duplicidade", "Rejeição: duplicidade"},
        {"an exception", "EXCEPTION,br.Falha,Falha na comunicacao com a SEFAZ", "Falha na comunicacao com a SEFAZ"},
        {"no 102", "123|563|Faixa invalida", "123|563|Faixa invalida"},
    };
    // The code 102 alone does not mean success: the first two answers carry it, yet a rejection in
    // the text, in either spelling, makes them refusals. With commas the clerk sees the part after
    // the last one, without commas the whole answer.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        responde(kCaminhoNFSeInut, c.resposta);
        script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(c.mostra), int(mrOk));
        mostra([](TF_Inutilizacao_eDoc& t) {
            // Only the voidings of the company's service-note series.
            ASSERT_EQ(t.DBGrid1->ViewRowCount(), 1);
            EXPECT_EQ(t.DBGrid1->Value(t.DBGrid1->RecordOfViewRow(0), "SERIE").toString(), QStringLiteral("900"));
            digitaInut(t, "1", "9001", "9003", kMotivoInut);
            EXPECT_EQ(t.DBEdit_NumeroFinal->Text(), QStringLiteral("9003"));
        }, 1);
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    }
    // One request per case, so a refusal is not retried.
    EXPECT_EQ(servidor.pedidos().size(), 4u);
    EXPECT_EQ(voidings(), "");
    // A wrong login is the server's refusal, told the same way.
    executaSql("UPDATE velmo_nfe.parametros SET edoc_senha = 'outra' WHERE codigo_empresa = 1");
    script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("Problemas ao inutilizar faixa de numeração!\rO servidor de documentos eletrônicos recusou o pedido (HTTP 403)"), int(mrOk));
    mostra([](TF_Inutilizacao_eDoc& t) { digitaInut(t, "1", "9001", "9003", kMotivoInut); }, 1);
    EXPECT_EQ(voidings(), "");
    // The in-process path without a panel is refused, nothing sent.
    parametros(1, "N");
    // Forgets the requests recorded so far, so that the empty check below speaks only for the
    // in-process attempt.
    servidor.limpa();
    script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("Problemas ao inutilizar faixa de numeração!\rA inutilização de NF-e deve ser feita"), int(mrOk));
    mostra([](TF_Inutilizacao_eDoc& t) { digitaInut(t, "1", "9001", "9003", kMotivoInut); });
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_EQ(voidings(), "");
}

// In process: the panel of company 3 voids the range at the fake authority.
class InutilizacaoEDocNoPainel : public InutilizacaoEDoc {
protected:
    // The base must run first, as it prepares the database and the screen. The authority's
    // address, the CA file, the certificate and the session's company are all in place before the
    // interface for company 3 is created.
    void SetUp() override {
        InutilizacaoEDoc::SetUp();
        parametros(3, "N");
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = 3",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}});
        db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", 3}});
        referencia = edoc::CreateEDocInterface(3);
    }
    // The interface reference goes before the panel, which is freed only if it still exists. The
    // environment variables belong to the whole process and would otherwise reach later tests. The
    // base comes last.
    void TearDown() override {
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        billing::RegistraEDocInterface({});
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        InutilizacaoEDoc::TearDown();
    }
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
};

TEST_F(InutilizacaoEDocNoPainel, AnAcceptedVoidingKeepsProtocolOperationAndTheAuthoritysAnswer) {
    script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("102 - Inutilização de número homologado"), int(mrOk));
    // The same range again: the authority refuses it and nothing is written.
    script.Expect("MessageDlg", kPerguntaInut, int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("256 - Rejeição: Uma NF-e da faixa já está inutilizada"), int(mrOk));
    mostra([](TF_Inutilizacao_eDoc& t) {
        // Chosen before any typing, so this row takes operation 0, unlike the first row in the
        // document server test.
        t.cbOperacao->Choose(0);
        digitaInut(t, "1", "9001", "9002", kMotivoInut);
        EXPECT_EQ(t.DBGrid1->ViewRowCount(), 2);  // with the demo's one of company 3
        EXPECT_EQ(t.DBEdit_NumeroInicial->Text(), QString());
        digitaInut(t, "1", "9001", "9002", kMotivoInut);
        EXPECT_EQ(t.DBEdit_NumeroInicial->Text(), QStringLiteral("9001"));
        EXPECT_EQ(t.DBGrid1->ViewRowCount(), 2);
    }, 0, static_cast<edoc::TF_eDoc_Nativo*>(edoc::F_eDoc_Nativo));
    const std::string linha = voidings();
    // The protocol comes from the fake authority and is not known beforehand, so the row is
    // compared only up to the company, "/3/".
    EXPECT_EQ(linha.substr(0, linha.find("/3/")), "1/9001/9002/" + kMotivoInut.toStdString());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.inutilizacao_nfe WHERE numero_inicial BETWEEN 9000 AND 9999"), "1");
    // PostgreSQL writes the booleans as t or f. The result reads as company 3, operation 0, a
    // protocol present, and the stored XML holding both the authority's return element and status
    // 102.
    EXPECT_EQ(valorSql("SELECT concat_ws('/', codigo_empresa, indicador_operacao, length(numero_protocolo) > 0,"
                       " position('<retInutNFe' in xml) > 0, position('<cStat>102</cStat>' in xml) > 0)"
                       " FROM velmo_mat.inutilizacao_nfe WHERE numero_inicial = 9001"),
              "3/0/t/t/t");
    int inut = 0;
    for (const auto& r : autoridade.requisicoes()) inut += r.servico == "NFeInutilizacao4";
    // Both attempts reached the authority, so the second refusal is its answer and not a check
    // made by the dialog.
    EXPECT_EQ(inut, 2);
    EXPECT_TRUE(servidor.pedidos().empty());
}
