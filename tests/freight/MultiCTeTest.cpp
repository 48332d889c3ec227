// The transport-management integration screen on the demo's authorised loads (everything the
// test writes is rolled back): the refresh and its buttons, the state texts, the notes' delivery
// order, distance and redelivery rule, the ticks, the configuration check, the SOAP client
// against the fake service, the call log and the buttons while an action runs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>

#include "billing/FaturamentoTeste.h"
#include "fixtures/FakeImportacaoXml.h"
#include "fixtures/FakeMultiCTe.h"
#include "frame/U_NotaEntrada.h"
#include "freight/U_MultiCTe.h"
#include "freight/U_MultiCTeMotivoCancelamento.h"
#include "platform/os/Folders.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/net/SoapClient.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSNFe/WSNFe.h"

using namespace platform::ui;
using freight::TF_MultiCTe;

namespace {

// This number is also the default load of abre(). The literal 13 is repeated in integracao(),
// itemIntegrado(), tresNotas() and many queries, so changing this constant alone would open one
// load while the helpers seed another.
constexpr long long kRomaneio = 13;       // orders 121 and 122, notes 4121 and 4122, authorised
// The loading sequence matters here: the delivery-order test expects order 118, first onto the
// truck, to be the second delivery, and order 119 the first.
constexpr long long kRomaneioDois = 11;   // orders 118 (loaded first) and 119
// The ids of the API's resources are built from this one as kApi * 10 plus the position in the
// list, counted from 1. The log queries below rely on that: 915101 is the row of AdicionarCarga
// and 915103 the row of IntegrarNotasFiscais.
constexpr long long kApi = 91510;
const char* const kToken = "T0K3N-demo";


// The leaf elements of a load message, by local names under "cargaIntegracao", in order.
using Folhas = std::vector<std::pair<QString, QString>>;
// Keeps the path from the root in a stack and calls an element a leaf when its end tag arrives
// with no other start tag in between. An empty element is therefore a leaf with empty text, while
// a parent gives no entry of its own. Local names drop the prefixes, so the tests do not depend on
// how the client numbers its namespaces.
Folhas folhas(const std::string& corpo) {
    QXmlStreamReader r(QByteArray::fromStdString(corpo));
    QStringList caminho;
    Folhas f;
    QString texto;
    bool folha = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            caminho << r.name().toString();
            texto.clear();
            // A start tag makes the new element the leaf candidate and takes that status from its
            // parent. The end tag then clears the flag, so the parent's own end tag that follows
            // is not recorded with the text of its last child.
            folha = true;
        } else if (r.isCharacters()) {
            texto += r.text();
        } else if (r.isEndElement()) {
            // The path is cut just after the message element, so
            // Envelope/Body/AdicionarCarga/cargaIntegracao/Filial/CodigoIntegracao becomes
            // Filial/CodigoIntegracao. Elements outside it, such as the SOAP header, give -1 and
            // are dropped.
            const int i = caminho.indexOf(QStringLiteral("cargaIntegracao"));
            if (folha && i >= 0) f.emplace_back(caminho.mid(i + 1).join(u'/'), texto);
            folha = false;
            caminho.removeLast();
        }
    }
    // A body that is not well-formed also ends the loop, because the reader reports the end after
    // an error. The caller then gets the leaves read up to that point and sees the problem as
    // absent values.
    return f;
}
// Returns the texts of a repeated path in document order, which is how the tests check the
// sequence of products and trailers. A path that does not occur gives an empty list.
QStringList valores(const Folhas& f, const QString& caminho) {
    QStringList v;
    for (const auto& [c, t] : f)
        if (c == caminho) v << t;
    return v;
}
// Takes the first occurrence. The marker text keeps an absent element apart from one sent empty: a
// comparison with QString() passes for an empty element and fails for one that was left out.
QString valor(const Folhas& f, const char* caminho) { return valores(f, QString::fromLatin1(caminho)).value(0, QStringLiteral("(ausente)")); }
// True when the path is a leaf or an ancestor of one. The slash added to the prefix stops a name
// from matching a longer sibling that begins with the same letters, and the first test covers an
// element sent without children, such as an empty product list.
bool tem(const Folhas& f, const char* prefixo) {
    for (const auto& [c, t] : f)
        if (c == QLatin1String(prefixo) || c.startsWith(QLatin1String(prefixo) + u'/')) return true;
    return false;
}
// Covers the load messages received since the fake was built, not those of the last click. Tests
// that press the button several times note the size beforehand and look at what was added.
std::vector<Folhas> adicionadas(fakes::FakeMultiCTe& servico) {
    std::vector<Folhas> v;
    for (const auto& q : servico.requisicoes())
        if (q.operacao == "AdicionarCarga") v.push_back(folhas(q.body));
    return v;
}
const std::string kNsCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
// Builds the answer object of AdicionarCarga with the two protocols the screen stores: the first
// goes to the load and to the order's protocolo_integracao_carga, the second to the order's
// protocolo_integracao. The prefix a is not declared in the fragment, so the envelope around it
// has to bind it.
std::string protocolos(int carga, int pedido) {
    return "<a:Objeto xmlns:b=\"" + kNsCarga + "\"><b:protocoloIntegracaoCarga>" + std::to_string(carga) +
           "</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>" + std::to_string(pedido) + "</b:protocoloIntegracaoPedido></a:Objeto>";
}
// Builds the answer object of BuscarSituacaoCarga. The state goes out as the service's code name,
// such as AgNFe, which the screen stores unchanged and turns into a text when it shows it.
std::string situacaoCarga(const char* s) {
    return "<a:Objeto xmlns:b=\"" + kNsCarga + "\"><b:CargaSituacao><b:SituacaoCarga>" + s + "</b:SituacaoCarga></b:CargaSituacao></a:Objeto>";
}

// Common ground of the tests: it seeds integration rows for load 13, opens one screen at a time
// and reads back what a clerk would see as plain strings and numbers. The screen and the test's
// SQL see each other's writes inside one transaction, which is why cases can be undone with
// savepoints.
class MultiCTe : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        freight::RegistraMultiCTe();
    }
    // The screen goes before the base fixture is torn down. The time-out variable belongs to the
    // process, so leaving it set would give the 300 ms of one test to the tests that run after it.
    void TearDown() override {
        if (tela) tela->Free();
        qunsetenv("VELMO_SOAP_TIMEOUT_MS");
        BibliotecaFaturamento::TearDown();
    }
    // The company's API at `url` with its seven resources and branch 7.
    void configura(const std::string& url, const std::string& token = kToken) {
        executaSql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, token) VALUES (" + std::to_string(kApi) +
                   ", 'MultiCTe', '" + url + "', NULLIF('" + token + "', ''));"
                   "UPDATE velmo_ven.parametros SET id_integracao_api_multi_cte = " + std::to_string(kApi) +
                   ", codigo_filial_integ_multi_cte = 7 WHERE codigo_empresa = 1");
        // Ids follow the order of kRecursosMultiCTe: the first resource gets 91510 * 10 + 1 =
        // 915101, the second 915102. Reordering that list would make the log queries with fixed
        // ids read another resource.
        int i = 0;
        for (const auto& r : freight::kRecursosMultiCTe)
            executaSql("INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) VALUES (" +
                       std::to_string(kApi * 10 + ++i) + ", " + std::to_string(kApi) + ", '" + r.nome + "')");
    }
    // Frees the previous screen first, so a reopened one starts from what the database holds and
    // keeps no ticks or memo lines. The load number is handed over before Show. A test that frees
    // the screen itself must set tela to null, or this would free it twice.
    TF_MultiCTe* abre(long long romaneio = kRomaneio) {
        if (tela) tela->Free();
        tela = Form::Create<TF_MultiCTe>(nullptr);
        tela->Integra({romaneio});
        tela->Show();
        return tela;
    }
    // Finds the label by its object name, txt plus the field name, with upper and lower case as
    // given. The fallback text makes a renamed or removed control fail visibly instead of passing
    // for an empty field.
    QString cabecalho(const char* campo) {
        auto* t = tela->findChild<DBText*>(QStringLiteral("txt") + QString::fromLatin1(campo));
        return t ? t->text() : QStringLiteral("(sem campo)");
    }
    // An empty memo gives a list of one empty string, not an empty list, so a test that expects
    // one line must also check that it has text. The blank lines the screen writes between
    // messages are a single space.
    QStringList memo() { return tela->RichProgresso->toPlainText().split(u'\n'); }
    // Reads the colour of the first run of text in the line. A line that does not exist or is
    // empty gives an invalid colour, which equals neither red nor green, so the comparison fails
    // without a crash.
    QColor corDaLinha(int bloco) {
        QTextBlock b = tela->RichProgresso->document()->findBlockByNumber(bloco);
        // An empty block (an empty memo) has no fragment to read.
        if (!b.isValid() || b.begin().atEnd()) return QColor();
        return b.begin().fragment().charFormat().foreground().color();
    }
    // The row is the position in the grid as displayed, counted from 0, and the column is found by
    // the view's name followed by the field's.
    QString grade(int linha, const char* campo) {
        return tela->cxGridNotasFiscaisDBBTV->ViewText(linha, QStringLiteral("cxGridNotasFiscaisDBBTV") + QString::fromLatin1(campo));
    }
    // Gives one 0 or 1 for each displayed row, so a test can compare the whole pattern of ticks
    // and not just their number.
    std::vector<int> marcas() {
        std::vector<int> v;
        auto* g = tela->cxGridNotasFiscaisDBBTV;
        for (int i = 0; i < g->ViewRowCount(); ++i) v.push_back(g->ViewValue(i, QStringLiteral("cxGridNotasFiscaisDBBTVSEL")).toInt());
        return v;
    }
    // Adds an integration row for load 13 and leaves those already there, which is why several
    // tests empty the table first. An empty text is stored as NULL, meaning no state. Manifest
    // number 310 and series 1 are written even without a manifest state, so tests can see whether
    // the screen hides them.
    void integracao(const char* situacaoCarga, const char* cancelamento, const char* mdfe = "", long long protocolo = 48213) {
        executaSql(std::string("INSERT INTO velmo_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao, "
                               "situacao_carga_multicte, situacao_cancelamento, mdfe_situacao, mdfe_numero, mdfe_serie) VALUES "
                               "(nextval('velmo_ven.sq_romaneio_multicte'), 13, ") +
                   std::to_string(protocolo) + ", NULLIF('" + situacaoCarga + "', ''), NULLIF('" + cancelamento + "', ''), NULLIF('" + mdfe +
                   "', ''), 310, 1)");
    }
    // The order protocol is derived from the order number, 121 giving 99121, so expected values
    // can be worked out by hand. The CT-e number is 7001 for whichever order is given, and an
    // empty state becomes NULL.
    void itemIntegrado(long long pedido, int integrado, const char* cte, long long protocoloCarga = 48213) {
        executaSql("INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, "
                   "protocolo_integracao, protocolo_integracao_carga, cte_numero, cte_situacao) VALUES "
                   "(nextval('velmo_ven.sq_item_multicte'), 13, " + std::to_string(pedido) + ", " + std::to_string(integrado) + ", " +
                   std::to_string(99000 + pedido) + ", " + std::to_string(protocoloCarga) + ", 7001, NULLIF('" + cte + "', ''))");
    }
    // Load 13 with note 4118 moved in from load 11: notes 4118, 4121 and 4122, none integrated.
    void tresNotas() {
        executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte;"
                   "UPDATE velmo_mat.nota_saida SET sequencial_romaneio = 13 WHERE id_nota_fiscal = 118");
    }
    // Looks at the whole memo, including lines left by earlier presses, so a test that expects an
    // error and then a success has to clear the memo between them.
    bool temLinhaVermelha() {
        for (int i = 0; i < tela->RichProgresso->document()->blockCount(); ++i)
            if (corDaLinha(i) == QColor(Qt::red)) return true;
        return false;
    }
    // A raw pointer released through Free, by abre(), by TearDown() or by a test that ends its
    // screen early. After Free in a test it must be set to null, because both other places free
    // whatever it still points to.
    TF_MultiCTe* tela = nullptr;
};

// Opens load 13 in four states and checks that caption, buttons and texts agree with each other.
// The state of the order row decides the integrated column, and the state letters of the CT-e and
// the manifest decide their own pairs of buttons.
TEST_F(MultiCTe, TheRefreshSetsCaptionButtonsAndHeaderByTheLoadsLiveIntegration) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char *legenda, *situacao, *integrado;
        bool resolve, cte, mdfe;
    } casos[] = {
        {"sem integração", [] {}, "Envia", "Aguardando Envio", "NÃO", false, false, false},
        {"só uma cancelada",
         [&] {
             // The cancelled integration carries a transport state, an authorised manifest and an
             // integrated order with an authorised CT-e. If the refresh still read any of these
             // rows, a button would be enabled or a cell would show SIM.
             integracao("EmTransporte", "C", "A");
             itemIntegrado(121, 1, "A");
         },
         "Envia", "Aguardando Envio", "NÃO", false, false, false},
        {"em transporte",
         [&] {
             integracao("EmTransporte", "");
             itemIntegrado(121, 1, "");
         },
         "Reenvia", "Em Transporte", "SIM", true, false, false},
        {"CT-e e MDF-e autorizados",
         [&] {
             // A refused cancellation, letter R, leaves the integration alive, so the screen
             // offers the resend and the documents as if no cancellation had been asked for.
             integracao("Encerrada", "R", "A");
             itemIntegrado(121, 1, "A");
         },
         "Reenvia", "Encerrada", "SIM", true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // These cases use no savepoint, so the rows of the previous case and of the demo are
        // removed by hand. Otherwise a cancelled row would sit beside a live one and the case
        // would no longer show one state alone.
        executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte");
        c.prepara();
        abre();
        EXPECT_EQ(tela->btnEnviarNFe->Caption(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(tela->btnResolveNFe->isEnabled(), c.resolve);
        EXPECT_EQ(tela->btnCancelaNFe->isEnabled(), c.resolve);
        EXPECT_EQ(tela->btnVisualizaCTe->isEnabled(), c.cte);
        EXPECT_EQ(tela->btnImprimeCTe->isEnabled(), c.cte);
        EXPECT_EQ(tela->btnVisualizaMDFe->isEnabled(), c.mdfe);
        EXPECT_EQ(tela->btnImprimeMDFe->isEnabled(), c.mdfe);
        EXPECT_EQ(cabecalho("descr_sit_carga_multicte"), QString::fromUtf8(c.situacao));
        EXPECT_EQ(cabecalho("SEQUENCIAL_ROMANEIO"), QStringLiteral("13"));
        EXPECT_EQ(cabecalho("PLACA_VEICULO"), QStringLiteral("BCD4E56"));
        ASSERT_EQ(tela->cxGridNotasFiscaisDBBTV->ViewRowCount(), 2);
        // Row 0 is order 121, the one the cases integrate. Row 1 is order 122 without an item row,
        // which must stay at NÃO even when the load as a whole has been integrated.
        EXPECT_EQ(grade(0, "CTE_INTEGRADO"), QString::fromUtf8(c.integrado));
        EXPECT_EQ(grade(1, "CTE_INTEGRADO"), QStringLiteral("NÃO"));
    }
    // A cancelled integration's row shows none of its columns in the header.
    executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte");
    // The row stores manifest 310, series 1, state A. The header must nevertheless show the texts
    // of a load without manifest, with just the separator left in the number.
    integracao("EmTransporte", "C", "A");
    abre();
    EXPECT_EQ(cabecalho("MDFE_DESCRICAO_SITUACAO"), QStringLiteral("Não Emitido"));
    EXPECT_EQ(cabecalho("MDFE_DESCRICAO_NUMERO"), QStringLiteral(" - "));
}

// Writes each code into the row, refreshes and compares the text shown. The last pair of each list
// is a code outside the table and pins the fallback: the load state falls back to waiting for the
// send, the manifest to not issued, and the CT-e to an empty text.
TEST_F(MultiCTe, TheStateTextsComeFromTheirTables) {
    integracao("", "");
    itemIntegrado(121, 0, "");
    abre();
    const std::vector<std::pair<const char*, const char*>> carga = {
        {"NaLogistica", "Na Logística"}, {"CalculoFrete", "Cálculo de Frete"}, {"AgTransportador", "Aguardando Transportador"},
        {"AgNFe", "Aguardando NFe"}, {"PendeciaDocumentos", "Pendência de Documentos"},
        {"AgImpressaoDocumentos", "Aguardando Impressão dos Documentos"}, {"ProntoTransporte", "Pronto para Transporte"},
        {"EmTransporte", "Em Transporte"}, {"LiberadoPagamento", "Liberado para Pagamento"}, {"Encerrada", "Encerrada"},
        {"Cancelada", "Cancelada"}, {"AgIntegracao", "Aguardando Integração"}, {"EmTransbordo", "Em Transbordo"}, {"Anulada", "Anulada"},
        {"Todas", "Todas"}, {"PermiteCTeManual", "Permite CTe Manual"}, {"Nova", "Nova"}, {"Outra", "Aguardando Envio"}};
    const std::vector<std::pair<const char*, const char*>> mdfe = {{"D", "Digitação"}, {"A", "Autorizada"}, {"G", "Denegada"},
                                                                   {"C", "Cancelada"}, {"E", "Encerrada"}, {"P", "Processamento"},
                                                                   {"X", "Não Emitido"}};
    const std::vector<std::pair<const char*, const char*>> cte = {{"A", "Autorizada"}, {"C", "Cancelada"}, {"G", "Denegada"},
                                                                  {"D", "Digitação"}, {"P", "Processamento"}, {"R", "Rejeitada"},
                                                                  {"T", "Transmitida"}, {"V", "Validada"}, {"I", "Incompleta"},
                                                                  {"X", ""}};
    for (auto [codigo, descricao] : carga) {
        // The UPDATE has no WHERE, so an integration row the demo already holds gets the code too,
        // and the text shown does not depend on which row the header reads.
        executaSql(std::string("UPDATE velmo_ven.romaneio_multicte SET situacao_carga_multicte = '") + codigo + "'");
        tela->B_Localiza->Press();
        EXPECT_EQ(cabecalho("descr_sit_carga_multicte"), QString::fromUtf8(descricao)) << codigo;
    }
    for (auto [codigo, descricao] : mdfe) {
        executaSql(std::string("UPDATE velmo_ven.romaneio_multicte SET mdfe_situacao = '") + codigo + "'");
        tela->B_Localiza->Press();
        EXPECT_EQ(cabecalho("MDFE_DESCRICAO_SITUACAO"), QString::fromUtf8(descricao)) << codigo;
    }
    for (auto [codigo, descricao] : cte) {
        executaSql(std::string("UPDATE velmo_ven.item_multicte SET cte_situacao = '") + codigo + "'");
        tela->B_Localiza->Press();
        EXPECT_EQ(grade(0, "DESCRICAO_CTE_SITUACAO"), QString::fromUtf8(descricao)) << codigo;
    }
    // The number and series stay visible after the last manifest code, which is an unknown one,
    // because the integration is still live. Compare the cancelled integration, where the same
    // values are hidden.
    EXPECT_EQ(cabecalho("MDFE_DESCRICAO_NUMERO"), QStringLiteral("310 - 1"));
}

TEST_F(MultiCTe, DeliveryOrderReversesTheLoadingDistanceFallsBackToTheSectorRedeliveryNeedsAFinishedControl) {
    // The two odometer readings are equal, so their difference is 0 and says nothing about the
    // trip. The sector's 35 km must then be shown instead.
    executaSql("INSERT INTO velmo_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao, distancia_km) VALUES "
               "(91510, 91510, 'Setor teste', 35);"
               "UPDATE velmo_ven.romaneio SET id_setor_entrega = 91510, km_inicial = 100, km_final = 100 WHERE sequencial_romaneio = 11");
    abre(kRomaneioDois);
    auto& q = *tela->Q_NotasFiscais;
    // Moves the cursor of the screen's own query to the order and reads the field there. The check
    // inside reports an order that was not found, since the read would otherwise come from
    // whatever row the cursor was on.
    auto valor = [&](const char* pedido, const char* campo) {
        EXPECT_TRUE(q.Locate(QStringLiteral("NUMERO_PEDIDO"), QString::fromLatin1(pedido)));
        return q.FieldByName(QString::fromLatin1(campo)).AsString();
    };
    // Order 118 was loaded first and so lies deepest in the truck: with two orders it is delivery
    // 2, and the order loaded last is delivery 1.
    EXPECT_EQ(valor("20118", "ORDEM_ENTREGA"), QStringLiteral("2"));
    EXPECT_EQ(valor("20119", "ORDEM_ENTREGA"), QStringLiteral("1"));
    EXPECT_EQ(valor("20118", "TOTAL_KM"), QStringLiteral("35"));
    // The count covers the whole load and is read on an order's row: neither of the two orders has
    // been integrated, so it is 2.
    EXPECT_EQ(valor("20118", "TOTAL_NAO_INTEGRADO"), QStringLiteral("2"));

    // The final reading is lower than the initial one, 100 against 160. The distance is still 60,
    // without a sign, and it takes precedence over the sector's 35 km.
    executaSql("UPDATE velmo_ven.romaneio SET km_inicial = 160, km_final = 100 WHERE sequencial_romaneio = 11");
    tela->B_Localiza->Press();
    EXPECT_EQ(valor("20118", "TOTAL_KM"), QStringLiteral("60"));

    // Order 119 comes back on this load as redelivery: only a finished control row shows it.
    executaSql("UPDATE velmo_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 119;"
               "INSERT INTO velmo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, sequencial_romaneio, "
               "situacao, sequencial_romaneio_reentrega) VALUES (91510, 119, 11, 'P', 11)");
    tela->B_Localiza->Press();
    EXPECT_EQ(tela->cxGridNotasFiscaisDBBTV->ViewRowCount(), 1);
    // The control row keeps its order and loads, and just the state goes from P to F. That alone
    // brings the second row back to the grid.
    executaSql("UPDATE velmo_ven.controle_pedido_entregas SET situacao = 'F' WHERE id_controle_pedido_entregas = 91510");
    tela->B_Localiza->Press();
    EXPECT_EQ(tela->cxGridNotasFiscaisDBBTV->ViewRowCount(), 2);
}

// Uses 51 notes, one more than the limit in the question, so the boundary shows: a load with 50
// could not tell the two answers apart.
TEST_F(MultiCTe, SelectAllAsksAboutTheFirstFiftyInvertFlipsAndNoTickReachesTheDatabase) {
    // 49 more authorised notes on load 13: 51 in all.
    executaSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, especie, serie) "
               "SELECT 915100 + g, 'A', 1, 5000 + g, 'NF', 1 FROM generate_series(1, 49) g;"
               "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, sequencial_pedido, "
               "sequencial_romaneio, codigo_cliente) SELECT 915100 + g, 915100 + g, 5000 + g, 1, 121, 13, 1 FROM generate_series(1, 49) g");
    abre();
    auto* g = tela->cxGridNotasFiscaisDBBTV;
    ASSERT_EQ(g->ViewRowCount(), 51);
    EXPECT_EQ(tela->QuantidadeSelecionada(), 0);

    // The answer has to be queued before the press, since the message box comes up while Press is
    // still running. Yes limits the selection to the first 50 rows.
    script.Expect("MessageBox", "Deseja selecionar apenas as 50 primeiras NFe´s ?", IDYES);
    tela->b_SelecionarTodos->Press();
    std::vector<int> esperado(51, 1);
    // Index 50 is the 51st row, the single one left without a tick.
    esperado[50] = 0;
    EXPECT_EQ(marcas(), esperado);
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.back().caption, QStringLiteral("Atenção"));

    // No does not cancel the action: it means that the limit is declined, so all 51 rows are
    // ticked.
    script.Expect("MessageBox", "50 primeiras", IDNO);
    tela->b_SelecionarTodos->Press();
    EXPECT_EQ(tela->QuantidadeSelecionada(), 51);

    tela->b_DesmarcarTodos->Press();
    EXPECT_EQ(tela->QuantidadeSelecionada(), 0);
    // One tick is set by hand at index 2, and the inversion must then give the opposite pattern:
    // 50 ticks and a gap at that row. A button that merely ticked everything would fill the gap.
    g->SetChecked(2, QStringLiteral("cxGridNotasFiscaisDBBTVSEL"), true);
    tela->b_InverterSelecao->Press();
    std::vector<int> invertido(51, 1);
    invertido[2] = 0;
    EXPECT_EQ(marcas(), invertido);

    // Ticks live on the screen only: a refresh brings the initial ones back, nothing was written.
    tela->B_Localiza->Press();
    EXPECT_EQ(tela->QuantidadeSelecionada(), 0);
}

// Breaks one setting at a time and expects the send to stop before any load message, with a text
// naming that setting. The last part breaks two at once, which shows that the checks run in a
// fixed order, and then repairs them to see the success line.
TEST_F(MultiCTe, TheSendChecksEachMissingSettingInOrder) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    abre();
    struct Caso {
        const char* sql;
        const char* linha;
    } casos[] = {
        {"UPDATE velmo_ven.parametros SET id_integracao_api_multi_cte = NULL WHERE codigo_empresa = 1",
         "Processo abortado! É necessário configurar a API de Integração Multi CTe."},
        {"UPDATE velmo_ven.parametros SET codigo_filial_integ_multi_cte = 0 WHERE codigo_empresa = 1",
         "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
        {"UPDATE velmo_mat.integracao_api SET token = NULL WHERE id_integracao_api = 91510",
         "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        // The savepoint lets each case break one setting on an otherwise complete configuration,
        // so a text cannot come from what an earlier case removed.
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        // The refresh makes the open screen see the changed setting. The memo is cleared next
        // because the checks below address its lines by number from 0.
        tela->B_Localiza->Press();
        tela->RichProgresso->clear();
        ASSERT_TRUE(tela->btnEnviarNFe->Press());
        const QStringList l = memo();
        ASSERT_EQ(l.size(), 4);
        EXPECT_EQ(l[0], QStringLiteral("Iniciando Validação das configurações da API."));
        EXPECT_EQ(l[1], QStringLiteral(" "));
        // The heading speaks of a resend because the demo already holds a live integration for
        // load 13. For a load without one the heading reads envio, as later tests show.
        EXPECT_EQ(l[2], QStringLiteral("Erro no reenvio da Carga. ("));
        // The error is framed as heading, opening parenthesis, line break, text, closing
        // parenthesis. The closing one therefore sticks to the last line of the text.
        EXPECT_EQ(l[3], QString::fromUtf8(c.linha) + u')');
        EXPECT_EQ(corDaLinha(3), QColor(Qt::red));
        EXPECT_TRUE(adicionadas(servico).empty());
        // An aborted send has to give the button back, or the clerk could not try again after
        // completing the settings.
        EXPECT_TRUE(tela->btnEnviarNFe->isEnabled());
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
    // Two settings missing: the first one's text.
    executaSql("UPDATE velmo_ven.parametros SET id_integracao_api_multi_cte = NULL, codigo_filial_integ_multi_cte = NULL WHERE codigo_empresa = 1");
    tela->B_Localiza->Press();
    tela->RichProgresso->clear();
    tela->btnEnviarNFe->Press();
    EXPECT_EQ(memo().value(3), QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe.)"));

    // With the settings back in place the second memo line reports that the check has ended. It is
    // bold and green, while the opening line above it is not bold.
    executaSql("UPDATE velmo_ven.parametros SET id_integracao_api_multi_cte = 91510, codigo_filial_integ_multi_cte = 7 WHERE codigo_empresa = 1");
    tela->B_Localiza->Press();
    tela->RichProgresso->clear();
    tela->btnEnviarNFe->Press();
    EXPECT_EQ(memo().value(1), QStringLiteral("Validação das configurações da API concluído."));
    EXPECT_EQ(corDaLinha(1), QColor(0, 0x80, 0));
    EXPECT_TRUE(tela->RichProgresso->document()->findBlockByNumber(1).begin().fragment().charFormat().font().bold());
    EXPECT_FALSE(tela->RichProgresso->document()->findBlockByNumber(0).begin().fragment().charFormat().font().bold());
}

TEST_F(MultiCTe, TheClientSpeaksSoap12WithTheTokenAndKeepsTheBytesExchanged) {
    fakes::FakeMultiCTe servico(kToken);
    // The address ends in a slash on purpose. The screen adds its own slash and does not trim, so
    // the path has two, and the checks below fix that form both in the address and in the request
    // received.
    configura(servico.base() + "/x/");
    abre();
    const QString base = QString::fromStdString(servico.base());
    EXPECT_EQ(tela->EnderecoServico(0), base + QStringLiteral("/x//Cargas.svc"));
    EXPECT_EQ(tela->EnderecoServico(1), base + QStringLiteral("/x//NFe.svc"));
    EXPECT_EQ(tela->EnderecoServico(2), base + QStringLiteral("/x//CTe.svc"));
    EXPECT_EQ(tela->EnderecoServico(3), base + QStringLiteral("/x//MDFe.svc"));
    // Each client is held by the test, and the service proxy gets just a pointer to it. The client
    // therefore has to live as long as calls are made through that proxy.
    auto rio = tela->CriaClienteSOAP();
    auto nfe = soap::wsnfe::GetINFe(false, tela->EnderecoServico(1), rio.get());
    const auto r = nfe->IntegrarNotasFiscais(soap::wsnfe::Protocolos4(48213, 99121), {soap::wsnfe::TokenNF2(QStringLiteral("tk-1"))});
    EXPECT_EQ(r.CodigoMensagem(), 200);

    const auto q = servico.requisicoes();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_FALSE(q[0].recusada);
    EXPECT_EQ(q[0].path, "/x//NFe.svc");
    // SOAP 1.2 carries the action as a parameter of the content type, where SOAP 1.1 uses a
    // separate SOAPAction header. The fake's view of this one header shows which version the
    // client speaks.
    EXPECT_EQ(q[0].contentType, "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/INFe/IntegrarNotasFiscais\"");
    // The header element must stand in its own default namespace and without the envelope's
    // prefix. The second check makes sure that the prefixed form is gone and was not just added
    // to.
    EXPECT_NE(q[0].body.find(std::string("<Token xmlns=\"Token\">") + kToken + "</Token>"), std::string::npos) << q[0].body;
    EXPECT_EQ(q[0].body.find("SOAP-ENV:Token"), std::string::npos);
    // The captured texts must equal the bytes on the wire, after all rewriting, because the log is
    // written from them.
    EXPECT_EQ(tela->FXMLRequest.toStdString(), q[0].body);
    EXPECT_EQ(tela->FXMLResponse.toStdString(), servico.ultimaResposta());

    // The cargo service on a client of its own: the same header, its own capture.
    auto rioCargas = tela->CriaClienteSOAP();
    auto cargas = soap::wscargas::GetICargas(false, tela->EnderecoServico(0), rioCargas.get());
    EXPECT_EQ(cargas->BuscarSituacaoCarga(soap::wscargas::Protocolos4(48213)).CodigoMensagem(), 200);
    const auto qc = servico.requisicoes();
    ASSERT_EQ(qc.size(), 2u);
    EXPECT_FALSE(qc[1].recusada);
    EXPECT_EQ(qc[1].path, "/x//Cargas.svc");
    EXPECT_EQ(qc[1].operacao, "BuscarSituacaoCarga");
    // The capture belongs to the screen, not to a client, and holds the latest call: after the
    // cargo query the request of the note service is no longer there.
    EXPECT_EQ(tela->FXMLRequest.toStdString(), qc[1].body);

    // The product and driver records go in their data-contract namespaces, after the token.
    QByteArray pedido = "<h><SOAP-ENV:Token>t</SOAP-ENV:Token></h><Produto><a/></Produto><Produto><b/></Produto><Motorista>m</Motorista>";
    freight::ReescreveRequisicaoMultiCTe(pedido);
    EXPECT_EQ(pedido.toStdString(),
              "<h><Token xmlns=\"Token\">t</Token></h>"
              "<Produto xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\"><a/></Produto>"
              "<Produto xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\"><b/></Produto>"
              "<Motorista xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">m</Motorista>");

    // Without the client's SOAP 1.2 the service refuses the call.
    platform::net::soap::HttpRio simples;
    auto nfe11 = soap::wsnfe::GetINFe(false, tela->EnderecoServico(1), &simples);
    EXPECT_THROW(nfe11->IntegrarNotasFiscais(soap::wsnfe::Protocolos4(1, 2), {}), platform::net::NetError);
    EXPECT_TRUE(servico.requisicoes().back().recusada);
}

// Runs the same action against an address where nobody listens and against a service that answers
// too late. In both, the error raised by the call must end as one red memo line and not leave the
// action.
TEST_F(MultiCTe, AStoppedOrLateServiceGivesARedLineWithinTheTimeOut) {
    qputenv("VELMO_SOAP_TIMEOUT_MS", "300");
    std::string parado;
    {
        // The fake is built just to obtain a free local address and is destroyed at the end of the
        // block, so connections to that address find no server.
        fakes::FakeMultiCTe fora(kToken);
        parado = fora.base();
    }
    fakes::FakeMultiCTe lento(kToken);
    // The answer comes after 1500 ms while the client waits 300 ms. The limit checked below, 1200
    // ms, lies between the two, so a client that ignored its time-out and waited for the answer
    // would exceed it.
    lento.script("BuscarCTesPorCarga", {{.codigo = 200, .delayMs = 1500}});
    configura(parado);
    for (const std::string& base : {parado, lento.base()}) {
        SCOPED_TRACE(base);
        // The API row was inserted once before the loop, so the second round changes its address.
        // Calling configura() again would insert the same id a second time.
        executaSql("UPDATE velmo_mat.integracao_api SET url = '" + base + "' WHERE id_integracao_api = 91510");
        abre();
        QElapsedTimer relogio;
        relogio.start();
        // The call throws inside the action and nothing here catches it: turning the exception
        // into a red line is the work of ExecutaAcao.
        tela->ExecutaAcao([&] {
            auto rio = tela->CriaClienteSOAP();
            auto cte = soap::wscte::GetICTe(false, tela->EnderecoServico(2), rio.get());
            cte->BuscarCTesPorCarga(48213, soap::wscte::TipoDocumentoRetorno::Todos, 0, 50);
        });
        EXPECT_LT(relogio.elapsed(), 1200);
        const QStringList l = memo();
        // An empty memo would also count as one line, so the text is checked as well.
        ASSERT_EQ(l.size(), 1);
        EXPECT_FALSE(l[0].isEmpty());
        EXPECT_EQ(corDaLinha(0), QColor(Qt::red));
    }
}

// Repeats one call for order 121 with the answers 404, 409 and 200 and follows its log row. The
// pending row is updated in place by the next failure and concluded by the success, so the count
// stays 1 throughout.
TEST_F(MultiCTe, TheLogKeepsOnePendingRowPerKeyUntilASuccessWithoutTheToken) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    servico.script("IntegrarNotasFiscais", {{.codigo = 404, .mensagem = "Pedido não encontrado"},
                                            {.codigo = 409, .mensagem = "Carga fechada"},
                                            {.codigo = 200, .mensagem = ""}});
    abre();
    const auto& recurso = freight::RecursoMultiCTePorNome("IntegrarNotasFiscais");
    // Makes the call and then logs it, and returns the error text or an empty string. A code such
    // as 404 arrives as a normal result: it is RegistraRetornoMultiCTe that raises it, after
    // writing the row.
    auto chama = [&]() -> QString {
        auto rio = tela->CriaClienteSOAP();
        auto nfe = soap::wsnfe::GetINFe(false, tela->EnderecoServico(1), rio.get());
        const auto r = nfe->IntegrarNotasFiscais(soap::wsnfe::Protocolos4(48213, 99121), {});
        try {
            tela->RegistraRetornoMultiCTe(recurso, QStringLiteral("121"), {QStringLiteral("13"), QStringLiteral("121"), QStringLiteral("99121")},
                                          r.CodigoMensagem(), r.Mensagem());
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    };
    // Puts the number of rows and the contents of each into one text, so a comparison catches both
    // a second row for the key and a wrong column. Resource 915103 is IntegrarNotasFiscais.
    const std::string linhas = "SELECT count(*) || '|' || string_agg(situacao || '|' || resolve_integracao || '|' || mensagem_retorno || '|' || "
                               "identificador, ';') FROM velmo_mat.integracao_log WHERE chave = '121' AND id_integracao_recurso = 915103";
    EXPECT_EQ(chama(), QStringLiteral("Código Retorno: 404 Mensagem: Pedido não encontrado"));
    EXPECT_EQ(valorSql(linhas), "1|Integração Pendente|1|404 - Pedido não encontrado|IntegrarNotasFiscais: Romaneio(13) Pedido(121) "
                                "Protocolo Integracao (99121)");
    // The second failure replaces code and message in the pending row. A new row for each attempt
    // would make the text start with 2.
    EXPECT_EQ(chama(), QStringLiteral("Código Retorno: 409 Mensagem: Carga fechada"));
    EXPECT_EQ(valorSql(linhas), "1|Integração Pendente|1|409 - Carga fechada|IntegrarNotasFiscais: Romaneio(13) Pedido(121) "
                                "Protocolo Integracao (99121)");
    EXPECT_EQ(chama(), QString());
    // The service sent an empty message with code 200, so the log supplies a standard one. The
    // flag resolve_integracao falls to 0 along with the concluded state.
    EXPECT_EQ(valorSql(linhas), "1|Integração Concluída|0|200 - Integração realizada com sucesso!|IntegrarNotasFiscais: Romaneio(13) "
                                "Pedido(121) Protocolo Integracao (99121)");
    // For this resource the answer is stored in full, equal to the bytes the fake sent.
    EXPECT_EQ(valorSql("SELECT json_retorno FROM velmo_mat.integracao_log WHERE chave = '121'"), servico.ultimaResposta());
    // Searches three text columns for the token and expects no row. The next check shows that the
    // request was stored with asterisks in its place and was not simply left out.
    EXPECT_EQ(valorSql(std::string("SELECT count(*) FROM velmo_mat.integracao_log WHERE json_envio LIKE '%") + kToken +
                       "%' OR json_retorno LIKE '%" + kToken + "%' OR mensagem_retorno LIKE '%" + kToken + "%'"),
              "0");
    EXPECT_NE(valorSql("SELECT json_envio FROM velmo_mat.integracao_log WHERE chave = '121'").find("<Token xmlns=\"Token\">***</Token>"),
              std::string::npos);
    EXPECT_EQ(tela->FXMLRequest.count(kToken), 1);  // the capture stays exact
    EXPECT_TRUE(tela->RichProgresso->toPlainText().isEmpty());

    // A success whose answer is not kept, and an empty request: one blank each.
    tela->FXMLRequest.clear();
    // Code 0 is accepted as a success here, like 200. The empty second element of the list is the
    // order number, and the identifier then leaves out its Pedido part instead of printing empty
    // parentheses.
    tela->RegistraRetornoMultiCTe(freight::RecursoMultiCTePorNome("BuscarCTesPorCarga"), QStringLiteral("13"),
                                  {QStringLiteral("13"), QString(), QStringLiteral("48213")}, 0, QStringLiteral("ok"));
    EXPECT_EQ(valorSql("SELECT json_retorno || '|' || json_envio || '|' || identificador FROM velmo_mat.integracao_log "
                       "WHERE chave = '13'"),
              " | |BuscarCTesPorCarga: Romaneio(13) Protocolo Integracao (48213)");
}

// Removes one resource after the set-up. The log row then cannot be written, but a successful call
// must go on: the failure becomes four memo lines and no exception.
TEST_F(MultiCTe, AnUnregisteredResourceStopsOnlyTheLogWrite) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    executaSql("DELETE FROM velmo_mat.integracao_recurso WHERE nome = 'BuscarMDFesPorCarga'");
    abre();
    tela->RegistraRetornoMultiCTe(freight::RecursoMultiCTePorNome("BuscarMDFesPorCarga"), QStringLiteral("13"),
                                  {QStringLiteral("13"), QString(), QStringLiteral("48213")}, 200, QString());
    const QStringList l = memo();
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral(" "));
    EXPECT_EQ(l[1], QStringLiteral("Erro na Geração do Log. ("));
    EXPECT_EQ(l[2], QStringLiteral("Não foi possível gerar log do recurso:BuscarMDFesPorCarga. Verifique se está cadastrado no Console de "
                                   "Integração."));
    EXPECT_EQ(l[3], QStringLiteral(")"));
    EXPECT_EQ(corDaLinha(1), QColor(Qt::red));
    // The absent resource leaves no trace in the table, so the memo is the one place where the
    // clerk learns of it.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.integracao_log WHERE chave = '13'"), "0");
    // A failure still raises its code and text after the failed log write.
    EXPECT_THROW(tela->RegistraRetornoMultiCTe(freight::RecursoMultiCTePorNome("BuscarMDFesPorCarga"), QStringLiteral("13"),
                                               {QStringLiteral("13"), QString(), QStringLiteral("48213")}, 404, QStringLiteral("x")),
                 rtl::Exception);
}

// Clicks two buttons while a call is waiting for its answer. The presses must be refused, leave no
// line in the memo and cause no second request, and the buttons must work again once the action
// has ended.
TEST_F(MultiCTe, AClickOnSendDuringADelayedCallChangesNothing) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    servico.script("BuscarCTesPorCarga", {{.codigo = 200, .delayMs = 300}});
    abre();
    // Starts as true so that the test fails if the timer does not fire at all: just a press that
    // was tried and refused sets it to false.
    bool clicou = true;
    tela->ExecutaAcao([&] {
        // A timer of 0 ms runs at the next turn of the event loop. That turn comes while the call
        // waits its 300 ms, provided the wait processes events, so the click lands in the middle
        // of the action.
        QTimer::singleShot(0, tela, [&] { clicou = tela->btnEnviarNFe->Press() || tela->b_SelecionarTodos->Press(); });
        tela->exibirLog(QStringLiteral("Buscando CT-e"), freight::clBlack);
        auto rio = tela->CriaClienteSOAP();
        soap::wscte::GetICTe(false, tela->EnderecoServico(2), rio.get())->BuscarCTesPorCarga(48213, soap::wscte::TipoDocumentoRetorno::Todos, 0, 50);
        tela->exibirLog(QStringLiteral("fim"), freight::clBlack);
    });
    EXPECT_FALSE(clicou);
    EXPECT_EQ(memo(), (QStringList{QStringLiteral("Buscando CT-e"), QStringLiteral("fim")}));
    // One request means that the refused click did not start a send behind the running call.
    EXPECT_EQ(servico.requisicoes().size(), 1u);
    EXPECT_TRUE(tela->btnEnviarNFe->isEnabled());
    EXPECT_TRUE(tela->b_SelecionarTodos->isEnabled());
}

// Works on the screen's two queries directly, as its actions do, and looks at the tables after
// each Post. It then cancels the integration and checks that both queries come back empty although
// the rows are still stored.
TEST_F(MultiCTe, IntegrationRowsAreWrittenAtEachPostWithIdsFromTheirSequencesAndCancelledOnesAreLeftOut) {
    executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte");
    abre();
    auto& rm = *tela->Q_RomaneioMultiCTe;
    // The parameter limits the query to the load and also reaches the new row: the test does not
    // set sequencial_romaneio, and yet the stored row has 13.
    rm.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(13);
    rm.Open();
    rm.Append();
    rm.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetValue(48300);
    rm.FieldByName(QStringLiteral("SITUACAO_CARGA_MULTICTE")).SetValue(QStringLiteral("AgNFe"));
    rm.Post();
    // The sequence's last value is the id just handed out, so comparing it with the row proves
    // that the id came from there and was not made up in memory.
    const std::string idCarga = valorSql("SELECT last_value FROM velmo_ven.sq_romaneio_multicte");
    EXPECT_EQ(valorSql("SELECT id_romaneio_multicte || '|' || sequencial_romaneio || '|' || situacao_carga_multicte "
                       "FROM velmo_ven.romaneio_multicte"),
              idCarga + "|13|AgNFe");
    rm.Edit();
    // Letter E stands for a cancellation under way. The integration is still live in that state,
    // which is why the caption further down reads Reenvia.
    rm.FieldByName(QStringLiteral("SITUACAO_CANCELAMENTO")).SetValue(QStringLiteral("E"));
    rm.Post();
    EXPECT_EQ(valorSql("SELECT situacao_cancelamento FROM velmo_ven.romaneio_multicte"), "E");

    auto& im = *tela->Q_ItemMultiCTe;
    im.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(13);
    im.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(121);
    im.Open();
    im.Append();
    im.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(121);
    im.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetValue(99121);
    im.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO_CARGA")).SetValue(48300);
    im.FieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).SetValue(QStringLiteral("41261298765432000105570010000071211000121"));
    im.Post();
    // The row was posted without a value for integrado, and it is stored as 0, not NULL. Had it
    // been NULL, this concatenated text would be NULL as well.
    EXPECT_EQ(valorSql("SELECT id_item_multicte || '|' || integrado || '|' || chave_acesso FROM velmo_ven.item_multicte"),
              valorSql("SELECT last_value FROM velmo_ven.sq_item_multicte") + "|0|41261298765432000105570010000071211000121");
    // The order is found by its integration protocol, 99121, not by its order number.
    tela->GravaLogErroMultiCTE(99121, QStringLiteral("Categoria não informada"));
    EXPECT_EQ(valorSql("SELECT cte_log_erros FROM velmo_ven.item_multicte"), "Categoria não informada");

    // Once the load's integration is cancelled its order rows are no longer the screen's.
    tela->B_Localiza->Press();
    EXPECT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
    // Changing E to C is the one difference between the two captions: a finished cancellation
    // releases the load for a new first send.
    executaSql("UPDATE velmo_ven.romaneio_multicte SET situacao_cancelamento = 'C'");
    tela->B_Localiza->Press();
    EXPECT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    EXPECT_EQ(grade(0, "CTE_INTEGRADO"), QStringLiteral("NÃO"));
    // Close and Open run the query again with the parameters already set. Without this the rows
    // fetched earlier would still be in memory and the check would say nothing about the filter.
    im.Close();
    im.Open();
    EXPECT_TRUE(im.IsEmpty());
    rm.Close();
    rm.Open();
    EXPECT_TRUE(rm.IsEmpty());
}

// Goes through the screen registry with the intent the billing screen uses, so a changed name or
// intent type breaks here.
TEST_F(MultiCTe, TheBillingScreenOpensItByName) {
    EXPECT_TRUE(ScreenRegistry::Registered(QString::fromLatin1(velmo::telas::kMultiCTe)));
    bool viu = false;
    // The handler is queued before Open, because Open runs the screen as a modal and does not
    // return until it closes. The press on B_Sair is what ends it.
    script.ExpectModal(QStringLiteral("F_MultiCTe"), [&](Form& f) {
        auto& t = static_cast<TF_MultiCTe&>(f);
        viu = t.SequencialRomaneio() == 13 && t.cxGridNotasFiscaisDBBTV->ViewRowCount() == 2 && f.windowTitle() == QStringLiteral("Multi CTe");
        t.B_Sair->Press();
    });
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kMultiCTe), nullptr, velmo::telas::IntegraMultiCTe{13});
    // Turns true inside the handler alone, so the test also fails when the modal does not appear.
    EXPECT_TRUE(viu);
}


// Follows three sends of the same three notes: the first one, a resend with the last order
// integrated and a resend with all of them integrated. In each, the last message closes the load,
// and the rows are overwritten instead of multiplied.
TEST_F(MultiCTe, ASendCallsOncePerNoteClosesOnTheLastAndAResendSendsAllAgainOverwritingTheProtocols) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    tresNotas();
    // A weight above a thousand with three decimals shows that numbers go out with a point for the
    // decimals and without a thousands separator, whatever the screen's own language.
    executaSql("UPDATE velmo_mat.nota_saida SET peso_bruto = 12345.678 WHERE id_nota_fiscal = 118");
    // Each note gets a different load protocol, which a real load would not have, so the checks
    // below can tell which answer was stored where. The load row must end with the last one,
    // 70003.
    servico.script("AdicionarCarga", {{.objeto = protocolos(70001, 1)}, {.objeto = protocolos(70002, 2)}, {.objeto = protocolos(70003, 3)}});
    servico.script("BuscarSituacaoCarga", {{.objeto = situacaoCarga("AgNFe")}});
    abre();
    ASSERT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    ASSERT_TRUE(tela->btnEnviarNFe->Press());
    EXPECT_FALSE(temLinhaVermelha()) << memo().join(u'\n').toStdString();

    auto cargas = servico.cargas();
    EXPECT_EQ(cargas["13"].pedidos, (std::vector<std::string>{"118", "121", "122"}));
    // The closing flag has to be on the last message and on no earlier one, since it ends the load
    // at the service.
    EXPECT_EQ(cargas["13"].fechamentos, (std::vector<bool>{false, false, true}));
    const auto envios = adicionadas(servico);
    ASSERT_EQ(envios.size(), 3u);
    EXPECT_EQ(valor(envios[0], "PesoBruto"), QStringLiteral("12345.678"));
    EXPECT_EQ(valor(envios[0], "NumeroCarga"), QStringLiteral("13"));
    EXPECT_EQ(valor(envios[0], "Filial/CodigoIntegracao"), QStringLiteral("7"));
    EXPECT_EQ(valor(envios[0], "TipoPagamento"), QStringLiteral("Pago"));
    EXPECT_EQ(valor(envios[0], "TipoTomador"), QStringLiteral("Remetente"));
    EXPECT_EQ(valor(envios[0], "Remetente/AtualizarEnderecoPessoa"), QStringLiteral("true"));
    EXPECT_EQ(valor(envios[0], "Motoristas/Motorista/CPF").toStdString(),
              valorSql("SELECT f.cpf FROM velmo_rh.funcionario f JOIN velmo_ven.romaneio r ON r.codigo_motorista = f.codigo_funcionario "
                       "WHERE r.sequencial_romaneio = 13"));
    // Unit weight and unit price go out with four decimals, filled with zeros, where the gross
    // weight above has three.
    EXPECT_EQ(valor(envios[0], "Produtos/Produto/PesoLiquidoUnitario"), QStringLiteral("0.9800"));
    EXPECT_EQ(valor(envios[0], "Produtos/Produto/ValorUnitario"), QStringLiteral("42.9000"));
    EXPECT_EQ(valor(envios[0], "TipoCargaEmbarcador/CodigoIntegracao"), QStringLiteral("1"));
    EXPECT_EQ(valor(envios[0], "TipoCargaEmbarcador/Descricao"), QStringLiteral("RESFRIADO"));
    EXPECT_EQ(valor(envios[0], "Veiculo/Placa"), QStringLiteral("BCD4E56"));
    EXPECT_FALSE(tem(envios[0], "Destinatario/Codigo"));  // what the message does not name stays out
    // A note without items: an empty product list and empty cargo type texts.
    EXPECT_TRUE(tem(envios[1], "Produtos"));
    EXPECT_FALSE(tem(envios[1], "Produtos/Produto"));
    EXPECT_EQ(valor(envios[1], "TipoCargaEmbarcador/Descricao"), QString());

    // Sending stores both protocols but leaves integrado at 0. That flag belongs to the resolve,
    // which sends the notes' XML and ties it to the order.
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_pedido || ':' || integrado || ':' || protocolo_integracao || ':' || "
                       "protocolo_integracao_carga, ' ' ORDER BY sequencial_pedido) FROM velmo_ven.item_multicte"),
              "118:0:1:70001 121:0:2:70002 122:0:3:70003");
    // One load row for three answers: the protocol is the last answer's, and the state comes from
    // the query made after the sends.
    EXPECT_EQ(valorSql("SELECT count(*) || '|' || max(protocolo_integracao) || '|' || max(situacao_carga_multicte) "
                       "FROM velmo_ven.romaneio_multicte"),
              "1|70003|AgNFe");
    // The log key is the order number, while the identifier shows the note number and the order
    // protocol just received. Resource 915101 is AdicionarCarga.
    EXPECT_EQ(valorSql("SELECT string_agg(chave || '|' || situacao || '|' || identificador, ';' ORDER BY chave) "
                       "FROM velmo_mat.integracao_log WHERE id_integracao_recurso = 915101"),
              "118|Integração Concluída|Adicionar Cargar: Romaneio(13) Nota Fiscal (4118) Protocolo Integracao (1);"
              "121|Integração Concluída|Adicionar Cargar: Romaneio(13) Nota Fiscal (4121) Protocolo Integracao (2);"
              "122|Integração Concluída|Adicionar Cargar: Romaneio(13) Nota Fiscal (4122) Protocolo Integracao (3)");
    const QStringList l = memo();
    // The first two lines belong to the configuration check and are skipped. The six that follow
    // cover the check of the notes' states and the first note, with the blank line that separates
    // it from the next.
    EXPECT_EQ(l.mid(2, 6), (QStringList{QStringLiteral("Iniciando o Envio da Carga."), QStringLiteral("Realizando validação da situação das NFe(s)."),
                                        QStringLiteral("Validação da situação das NFe(s) concluída."),
                                        QStringLiteral("Preparando o envio da NFe: 4118"),
                                        QStringLiteral("NFe: 4118 adicionada a carga com sucesso!"), QStringLiteral(" ")}));
    EXPECT_FALSE(temLinhaVermelha());
    EXPECT_EQ(cabecalho("descr_sit_carga_multicte"), QStringLiteral("Aguardando NFe"));
    EXPECT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));

    // Resend with the last order integrated: all three again, and the last message closes the
    // load (no note goes to a load already closed).
    executaSql("UPDATE velmo_ven.item_multicte SET integrado = 1 WHERE sequencial_pedido = 122");
    // Goes back to the fake's standard answer, which gives load protocol 50001 and counts the
    // order protocols on from the calls already made: after three calls the next are 90004, 90005
    // and 90006.
    servico.script("AdicionarCarga", {{}});
    tela->B_Localiza->Press();
    ASSERT_TRUE(tela->btnEnviarNFe->Press());
    cargas = servico.cargas();
    EXPECT_EQ(cargas["13"].pedidos, (std::vector<std::string>{"118", "121", "122", "118", "121", "122"}));
    EXPECT_EQ(cargas["13"].fechamentos, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_pedido || ':' || integrado || ':' || protocolo_integracao || ':' || "
                       "protocolo_integracao_carga, ' ' ORDER BY sequencial_pedido) FROM velmo_ven.item_multicte"),
              "118:0:90004:50001 121:0:90005:50001 122:0:90006:50001");
    // The resend updates the existing load row: the count is still 1, now with the protocol of the
    // new answers.
    EXPECT_EQ(valorSql("SELECT count(*) || '|' || max(protocolo_integracao) FROM velmo_ven.romaneio_multicte"), "1|50001");
    EXPECT_TRUE(memo().contains(QStringLiteral("Preparando o reenvio da NFe: 4122")));

    // Resend with every order integrated: every note again, the last closing the load.
    executaSql("UPDATE velmo_ven.item_multicte SET integrado = 1");
    tela->B_Localiza->Press();
    tela->btnEnviarNFe->Press();
    cargas = servico.cargas();
    ASSERT_EQ(cargas["13"].fechamentos.size(), 9u);
    // The first six flags are those of the two earlier sends, so the comparison begins at the
    // seventh. The size is asserted before this, or the iterator could run past the end.
    EXPECT_EQ(std::vector<bool>(cargas["13"].fechamentos.begin() + 6, cargas["13"].fechamentos.end()), (std::vector<bool>{false, false, true}));
}

TEST_F(MultiCTe, CancelledNotesAreSkippedWithoutHoldingTheLoadOpenAndANoteBeingIssuedStopsTheSend) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    tresNotas();
    // The cancelled note stands in the middle of the three. It must not be sent, and the closing
    // flag still has to land on the last note that does go out, 122.
    executaSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 121");
    abre();
    tela->btnEnviarNFe->Press();
    auto cargas = servico.cargas();
    EXPECT_EQ(cargas["13"].pedidos, (std::vector<std::string>{"118", "122"}));
    EXPECT_EQ(cargas["13"].fechamentos, (std::vector<bool>{false, true}));
    EXPECT_EQ(valorSql("SELECT max(protocolo_integracao) || '|' || max(situacao_carga_multicte) FROM velmo_ven.romaneio_multicte"),
              "50001|AgNFe");
    // A skipped note leaves no item row either, so it does not appear as an order waiting for
    // integration.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.item_multicte WHERE sequencial_pedido = 121"), "0");

    // A note still in processing anywhere in the load: nothing is sent.
    executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte;"
               "UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 122");
    // Counts requests of all kinds. An unchanged number therefore means that the state query was
    // not made either, not just that no note was sent.
    const size_t antes = servico.requisicoes().size();
    tela->B_Localiza->Press();
    // The note in processing is the last of the load. The check has to look at all notes before
    // the first message, or note 4118 would already be at the service when the stop came.
    tela->btnEnviarNFe->Press();
    EXPECT_EQ(servico.requisicoes().size(), antes);
    const QStringList l = memo();
    ASSERT_GE(l.size(), 2);
    // The integration rows were deleted, so this is a first send and the heading reads envio, not
    // reenvio.
    EXPECT_EQ(l[l.size() - 2], QStringLiteral("Erro no envio da Carga. ("));
    EXPECT_EQ(l.last(), QStringLiteral("Existe(m) Nota(s) com a situação \"Processamento\". Para o envio do Multi CTe todas as notas deverão "
                                       "estar com a situação \"Autorizada\".)"));
    EXPECT_EQ(corDaLinha(l.size() - 1), QColor(Qt::red));
}

// Changes the plates on the load and looks at the vehicle in the message. The trailers keep their
// order, and the vehicle model is taken from the last trailer found, or from the truck when there
// is none.
TEST_F(MultiCTe, TheTruckCarriesItsTrailersInOrderAndTheLastTrailersModel) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    // The two trailers get different types, 94 for the first and 93 for the second, so the model
    // code in the message tells which of them it was taken from.
    executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte;"
               "INSERT INTO velmo_fro.tipo_frota (codigo_tipo, descricao) VALUES (93, 'Bitrem'), (94, 'Semirreboque');"
               "INSERT INTO velmo_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, tipo_rodado, tipo_carroceria, "
               "capacidade_carga) VALUES (91, 94, 'TRL1A11', '07', '05', 30000.9), (92, 93, 'TRL2B22', '03', '04', 25000)");
    // Plates are written with dashes and blanks in the first case and must be sent and looked up
    // without them. In the second case the last plate is not in the fleet: it is left out, and the
    // model falls back to 94, the type of the first trailer. A null model means that no vehicle at
    // all is expected.
    struct Caso {
        const char *nome, *truck, *reboque1, *reboque2;
        QStringList placas;  // the truck's, then its trailers'
        const char* modelo;
    } casos[] = {
        {"dois reboques", "BCD-4E56", "TRL 1A11", "TRL-2B22", {"BCD4E56", "TRL1A11", "TRL2B22"}, "93"},
        {"segundo fora da frota", "BCD4E56", "TRL1A11", "ZZZ9Z99", {"BCD4E56", "TRL1A11"}, "94"},
        {"só o caminhão", "BCD4E56", "", "", {"BCD4E56"}, "2"},
        {"sem placas", "", "", "", {}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql(std::string("UPDATE velmo_ven.romaneio SET placa_veiculo = NULLIF('") + c.truck + "', ''), placa_carreta = NULLIF('" +
                   c.reboque1 + "', ''), placa_carreta2 = NULLIF('" + c.reboque2 + "', '') WHERE sequencial_romaneio = 13");
        const size_t antes = adicionadas(servico).size();
        abre();
        tela->btnEnviarNFe->Press();
        const auto envios = adicionadas(servico);
        // Each press sends the two notes of load 13. From the second case on it is a resend, which
        // carries the vehicle in the same way.
        ASSERT_EQ(envios.size(), antes + 2);
        const Folhas& f = envios.back();
        EXPECT_FALSE(temLinhaVermelha()) << memo().join(u'\n').toStdString();
        if (!c.modelo) {
            EXPECT_FALSE(tem(f, "Veiculo"));
            EXPECT_FALSE(tem(f, "ModeloVeicular"));
            continue;
        }
        // Joins the truck's plate and the trailers' plates into one list, so a swapped order or an
        // extra trailer shows as a difference.
        EXPECT_EQ(valores(f, QStringLiteral("Veiculo/Placa")) + valores(f, QStringLiteral("Veiculo/Reboques/Veiculo/Placa")), c.placas);
        EXPECT_EQ(valor(f, "ModeloVeicular/CodigoIntegracao"), QString::fromLatin1(c.modelo));
        EXPECT_FALSE(tem(f, "ModeloVeicular/Descricao"));
        EXPECT_EQ(valor(f, "Veiculo/ModeloVeicular/CodigoIntegracao"), QString::fromLatin1(c.modelo));
        EXPECT_EQ(valor(f, "Veiculo/TipoVeiculo"), QStringLiteral("Tracao"));
        EXPECT_EQ(valor(f, "Veiculo/TipoPropriedadeVeiculo"), QStringLiteral("Terceiros"));
        if (c.placas.size() > 1) {
            // With a trailer the model block describes a trailer, and without one it describes the
            // truck, while the vehicle itself remains Tracao in both.
            EXPECT_EQ(valor(f, "Veiculo/ModeloVeicular/TipoModeloVeicular"), QStringLiteral("Reboque"));
            EXPECT_EQ(valores(f, QStringLiteral("Veiculo/Reboques/Veiculo/TipoVeiculo")).value(0), QStringLiteral("Reboque"));
            // Wheel code "07" and body "05": not applicable and "Sider".
            EXPECT_EQ(valores(f, QStringLiteral("Veiculo/Reboques/Veiculo/TipoRodado")).value(0), QStringLiteral("NaoAplicavel"));
            EXPECT_EQ(valores(f, QStringLiteral("Veiculo/Reboques/Veiculo/TipoCarroceria")).value(0), QStringLiteral("Sider"));
            // The capacity is sent as a whole number and rounded, not cut: 30000.9 kg becomes
            // 30001.
            EXPECT_EQ(valores(f, QStringLiteral("Veiculo/Reboques/Veiculo/CapacidadeKG")).value(0), QStringLiteral("30001"));
            // A trailer is sent as a vehicle too, but must not carry a trailer list of its own.
            EXPECT_FALSE(tem(f, "Veiculo/Reboques/Veiculo/Reboques"));
        } else {
            EXPECT_EQ(valor(f, "Veiculo/ModeloVeicular/TipoModeloVeicular"), QStringLiteral("Tracao"));
        }
    }

    // Trailers without a truck: refused before any call, naming the trailers.
    executaSql("UPDATE velmo_ven.romaneio SET placa_veiculo = NULL, placa_carreta = 'TRL1A11', placa_carreta2 = 'TRL2B22' "
               "WHERE sequencial_romaneio = 13");
    const size_t antes = adicionadas(servico).size();
    abre();
    tela->btnEnviarNFe->Press();
    EXPECT_EQ(adicionadas(servico).size(), antes);
    EXPECT_EQ(memo().last(), QStringLiteral("Veículo de tração não informado para o(s) reboque(s) TRL1A11, TRL2B22.)"));
    EXPECT_EQ(corDaLinha(memo().size() - 1), QColor(Qt::red));
}


// Varies the recipient's person type and the carrier. Three cases are sent and their fields
// compared; the two without the needed data must stop before the first message and store nothing.
TEST_F(MultiCTe, TheRecipientsKindTheCarrierAndTheCargoTypeOfEachNote) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    // Note 121 gets two products with different conservation types and must be sent as mixed
    // cargo, code 3. Note 122 has one product and keeps that product's own type, code 1.
    executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte;"
               "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_material, id_tipo_conservacao) VALUES (99601, 'MAT4201', 2);"
               "INSERT INTO velmo_nfe.item_nota (id_nota_fiscal, codigo_material, quantidade, unidade_medida, codigo_produto, descricao) VALUES "
               "(121, 'MR9950', 10, 'KG', '99501', 'Alcatra'), (121, 'MAT4201', 5, 'KG', '4201', 'Carne mista'), "
               "(122, 'MR9950', 3, 'KG', '99507', 'Costela')");
    const std::string cliente121 = "(SELECT codigo_cliente FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 121)";
    struct Caso {
        const char *nome, *sql;
        const char *tipo, *exterior;  // nullptr: the send fails with `linhas`
        QStringList linhas;
    } casos[] = {
        {"jurídica", "", "Juridica", "false", {}},
        {"física", "UPDATE velmo_fin.cliente SET tipo_pessoa = 'F' WHERE codigo_cliente = ", "Fisica", "false", {}},
        {"exterior", "UPDATE velmo_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = ", "Juridica", "true", {}},
        {"sem tipo",
         "UPDATE velmo_fin.cliente SET tipo_pessoa = NULL WHERE codigo_cliente = ",
         nullptr,
         nullptr,
         {QStringLiteral("Erro no envio da Carga. ("), QStringLiteral("Erro na geração do Destinatário. ("),
          QStringLiteral("Tipo de pessoa do destinatário não informado.))")}},
        {"sem transportadora",
         "UPDATE velmo_ven.romaneio SET sequencial_transportadora = NULL WHERE sequencial_romaneio = 13 AND 0 < ",
         nullptr,
         nullptr,
         {QStringLiteral("Erro no envio da Carga. ("), QStringLiteral("Erro na geração do Transportadora. ("),
          QStringLiteral("Transportadora não informada ou não localizada.))")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        // The customer subquery is appended to whatever statement the case gives. The case without
        // carrier has no use for it, so its statement ends in a comparison that takes the subquery
        // and is true for a positive customer code. The first case has no statement and is
        // skipped.
        if (*c.sql) executaSql(c.sql + cliente121);
        const size_t antes = adicionadas(servico).size();
        abre();
        tela->btnEnviarNFe->Press();
        const auto envios = adicionadas(servico);
        if (!c.tipo) {
            EXPECT_EQ(envios.size(), antes);
            // The error is wrapped twice, once by the part of the message being built and once by
            // the send. That gives two headings with an opening parenthesis and two closing ones
            // together on the last line.
            EXPECT_EQ(memo().mid(memo().size() - 3), c.linhas);
            EXPECT_EQ(corDaLinha(memo().size() - 1), QColor(Qt::red));
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.item_multicte"), "0");
        } else {
            // The messages of this case begin at index antes, since the fake keeps those of the
            // earlier cases: antes is note 121 and antes + 1 is note 122.
            ASSERT_EQ(envios.size(), antes + 2);
            const Folhas& f = envios[antes];
            EXPECT_EQ(valor(f, "Destinatario/TipoPessoa"), QString::fromLatin1(c.tipo));
            // A foreign customer is sent as a legal person with this flag set. The flag is what
            // tells it from a domestic company, which has the same TipoPessoa.
            EXPECT_EQ(valor(f, "Destinatario/ClienteExterior"), QString::fromLatin1(c.exterior));
            EXPECT_EQ(valor(f, "Destinatario/CPFCNPJ").toStdString(), valorSql("SELECT cgc FROM velmo_fin.cliente WHERE codigo_cliente = " + cliente121));
            EXPECT_EQ(valores(f, QStringLiteral("Produtos/Produto/CodigoProduto")), (QStringList{QStringLiteral("99501"), QStringLiteral("4201")}));
            EXPECT_EQ(valor(f, "TipoCargaEmbarcador/CodigoIntegracao"), QStringLiteral("3"));
            EXPECT_EQ(valor(f, "TipoCargaEmbarcador/Descricao"), QStringLiteral("MISTA"));
            EXPECT_EQ(valor(envios[antes + 1], "TipoCargaEmbarcador/CodigoIntegracao"), QStringLiteral("1"));
            EXPECT_EQ(valor(envios[antes + 1], "TipoCargaEmbarcador/Descricao"), QStringLiteral("RESFRIADO"));
            EXPECT_EQ(valor(f, "TransportadoraEmitente/RazaoSocial").toStdString(),
                      valorSql("SELECT t.razao_social FROM velmo_ven.transportadora t JOIN velmo_ven.romaneio r "
                               "ON r.sequencial_transportadora = t.sequencial_transportadora WHERE r.sequencial_romaneio = 13"));
        }
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(MultiCTe, AFailedOrProtocollessAnswerStopsTheSendKeepingWhatWentBefore500IsASuccessAndAFailedStateQueryIsIgnored) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    // The demo's integrated load resent while the state query fails: its state stays, nothing is shown.
    servico.script("BuscarSituacaoCarga", {{.codigo = 404, .mensagem = "Carga não encontrada"}});
    abre();
    ASSERT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
    tela->btnEnviarNFe->Press();
    EXPECT_EQ(adicionadas(servico).size(), 2u);
    // The resend's last message closed the load again: the load keeps the protocol that answer gave.
    EXPECT_EQ(valorSql("SELECT situacao_carga_multicte || '|' || protocolo_integracao FROM velmo_ven.romaneio_multicte"), "EmTransporte|50001");
    EXPECT_FALSE(temLinhaVermelha()) << memo().join(u'\n').toStdString();
    EXPECT_EQ(cabecalho("descr_sit_carga_multicte"), QStringLiteral("Em Transporte"));
    // The last request being the state query proves that it was made and its failure swallowed,
    // not that it was left out.
    EXPECT_EQ(servico.requisicoes().back().operacao, "BuscarSituacaoCarga");

    // Clears the log rows of the resend above, so the texts compared in the cases hold nothing but
    // the case's own calls.
    executaSql("DELETE FROM velmo_mat.integracao_log");
    tresNotas();
    // An aggregate over no rows gives NULL, which COALESCE turns into the empty text the second
    // case expects.
    const std::string itens = "SELECT COALESCE(string_agg(sequencial_pedido || ':' || protocolo_integracao, ' ' ORDER BY sequencial_pedido), '') "
                              "FROM velmo_ven.item_multicte";
    const std::string logs = "SELECT string_agg(chave || '|' || situacao || '|' || mensagem_retorno || '|' || identificador, ';' ORDER BY chave) "
                             "FROM velmo_mat.integracao_log WHERE id_integracao_recurso = 915101";
    // Each case gives the scripted answers, the number of calls they should lead to, and what is
    // stored and logged. A failed call counts too: a 400 on the second note makes two calls and
    // one stored order.
    struct Caso {
        const char* nome;
        std::vector<fakes::FakeMultiCTe::Resposta> respostas;
        size_t chamadas;
        const char *itens, *logs, *linha;  // linha: the red line's last part, nullptr for none
    } casos[] = {
        {"400 na segunda", {{.codigo = 200}, {.codigo = 400, .mensagem = "Peso inválido"}}, 2, "118:90001",
         "118|Integração Concluída|200 - Integração realizada com sucesso!|Adicionar Cargar: Romaneio(13) Nota Fiscal (4118) Protocolo "
         "Integracao (90001);121|Integração Pendente|400 - Peso inválido|Adicionar Cargar: Romaneio(13) Nota Fiscal (4121) )",
         "Código Retorno: 400 Mensagem: Peso inválido)"},
        {"sem protocolos", {{.codigo = 200, .mensagem = "ok", .objeto = "<a:Objeto i:nil=\"true\"/>"}}, 1, "",
         "118|Integração Pendente|200 - ok|Adicionar Cargar: Romaneio(13) Nota Fiscal (4118) )",
         "Retorno sem protocolo da carga. Código Retorno: 200 Mensagem: ok)"},
        {"500 é sucesso", {{.codigo = 500, .mensagem = "Carga já existe"}}, 3, "118:90001 121:90002 122:90003",
         "118|Integração Concluída|500 - Carga já existe|Adicionar Cargar: Romaneio(13) Nota Fiscal (4118) Protocolo Integracao (90001);"
         "121|Integração Concluída|500 - Carga já existe|Adicionar Cargar: Romaneio(13) Nota Fiscal (4121) Protocolo Integracao (90002);"
         "122|Integração Concluída|500 - Carga já existe|Adicionar Cargar: Romaneio(13) Nota Fiscal (4122) Protocolo Integracao (90003)",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        // A fake of its own makes the standard protocols start at 90001 in each case. Just the
        // address in the API row changes, and the savepoint brings the old one back.
        fakes::FakeMultiCTe proprio(kToken);
        executaSql("UPDATE velmo_mat.integracao_api SET url = '" + proprio.base() + "' WHERE id_integracao_api = 91510");
        proprio.script("AdicionarCarga", c.respostas);
        abre();
        tela->btnEnviarNFe->Press();
        // The last scripted answer serves the calls after it as well: the case with code 500 has
        // one answer and three calls, all logged with that code.
        EXPECT_EQ(adicionadas(proprio).size(), c.chamadas);
        // The orders stored before the failure remain. For an answer without protocols nothing is
        // stored even though its code is 200, since there is nothing to identify the load with
        // later.
        EXPECT_EQ(valorSql(itens), c.itens);
        EXPECT_EQ(valorSql(logs), c.logs);
        if (c.linha) {
            EXPECT_EQ(memo().last(), QString::fromUtf8(c.linha));
            EXPECT_EQ(memo().value(memo().size() - 2), QStringLiteral("Erro no envio da Carga. ("));
            EXPECT_EQ(corDaLinha(memo().size() - 1), QColor(Qt::red));
        } else {
            EXPECT_FALSE(temLinhaVermelha()) << memo().join(u'\n').toStdString();
        }
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }

}


// Sends load 11 as the demo has it, without rows prepared by the test, and so also checks that the
// demo data is complete enough for a send.
TEST_F(MultiCTe, TheDemosUnsentLoadGoesWholeWithItsTruckAndProducts) {
    fakes::FakeMultiCTe servico(kToken);
    configura(servico.base());
    abre(kRomaneioDois);
    ASSERT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    tela->btnEnviarNFe->Press();
    EXPECT_FALSE(temLinhaVermelha()) << memo().join(u'\n').toStdString();
    const auto envios = adicionadas(servico);
    ASSERT_EQ(envios.size(), 2u);
    const Folhas& f = envios[0];
    EXPECT_EQ(valor(f, "Veiculo/Placa"), QStringLiteral("AXB3F21"));
    // The register number is sent as text, so its leading zero survives.
    EXPECT_EQ(valor(f, "Veiculo/Renavam"), QStringLiteral("01234567890"));
    EXPECT_EQ(valor(f, "Veiculo/TipoRodado"), QStringLiteral("Truck"));
    EXPECT_EQ(valor(f, "Veiculo/TipoCarroceria"), QStringLiteral("FechadaBau"));
    EXPECT_EQ(valor(f, "Veiculo/TipoPropriedadeVeiculo"), QStringLiteral("Terceiros"));
    EXPECT_EQ(valor(f, "Veiculo/CapacidadeKG"), QStringLiteral("14000"));
    EXPECT_EQ(valor(f, "Produtos/Produto/DescricaoProduto"), QStringLiteral("Alcatra Bovina Resfriada"));
    EXPECT_EQ(valor(f, "Produtos/Produto/DescricaoGrupoProduto"), QStringLiteral("Bovinos"));
    // The quantity has three decimals, filled with a zero, like the gross weight in the other send
    // test.
    EXPECT_EQ(valor(f, "Produtos/Produto/Quantidade"), QStringLiteral("1240.500"));
    EXPECT_EQ(valor(f, "Produtos/Produto/Altura"), QStringLiteral("0"));
    EXPECT_EQ(servico.cargas()["11"].fechamentos, (std::vector<bool>{false, true}));
    EXPECT_EQ(cabecalho("descr_sit_carga_multicte"), QStringLiteral("Aguardando NFe"));
    EXPECT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Reenvia"));
    EXPECT_TRUE(tela->btnResolveNFe->isEnabled());
}

// The CT-e access key of an order's freight CT-e in these tests.
QString chaveCTe(long long pedido) {
    QString c = QStringLiteral("41260332456789000186570010000") + QString::number(pedido);
    return c.leftJustified(44, u'0');
}
// A CT-e processing document of layout `versao`, issued by a carrier other than the company (the
// sender) for the service total `total`.
QString xmlCTe(const char* versao, long long pedido, const char* total) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\">"
                          "<CTe><infCte Id=\"CTe%2\" versao=\"%1\"><ide><serie>1</serie><nCT>%3</nCT></ide>"
                          "<emit><CNPJ>32456789000186</CNPJ><IE>9081726354</IE><xNome>Expresso Frio Paraná Ltda</xNome></emit>"
                          "<rem><CNPJ>12345678000195</CNPJ><xNome>Frigorífico Vale do Iguaçu Ltda</xNome></rem>"
                          "<vPrest><vTPrest>%4</vTPrest><vRec>%4</vRec></vPrest></infCte></CTe>"
                          "<protCTe versao=\"%1\"><infProt><cStat>100</cStat></infProt></protCTe></cteProc>")
        .arg(QString::fromLatin1(versao), chaveCTe(pedido), QString::number(7000 + pedido), QString::fromLatin1(total));
}
// The two import screens a CT-e can be handed to: layout 2.00 goes to the first and layout 4.00 to
// the second.
const char* const kTelaV2 = velmo::telas::kNotaEntradaDeParaProdutosV2;
const char* const kTelaV3 = velmo::telas::kNotaEntradaDeParaProdutosV3;

class MultiCTeEntrada : public MultiCTe {
protected:
    void SetUp() override {
        MultiCTe::SetUp();
        importacao = std::make_unique<fakes::FakeImportacaoXml>();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp(): the fake was created last and goes first.
        importacao.reset();
        MultiCTe::TearDown();
    }
    // Load 13 sent and in transport at the fake service; order 121 with an authorised CT-e of
    // layout 4.00, order 122 of layout 2.00, both issued on 2026-03-02 15:30; the entry settings
    // complete: automatic entry taxes since 2026-03-02, category 1720, account 99105 (3101, with
    // cost centre) and cost object 9911.
    void preparaEntrada(fakes::FakeMultiCTe& servico) {
        configura(servico.base());
        executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte;"
                   "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-03-02';"
                   "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (1720, 'Frete CT-e') "
                   "ON CONFLICT DO NOTHING;"
                   "UPDATE velmo_ven.parametros SET multicte_categoria = 1720, multicte_conta_contabil = 99105, "
                   "multicte_objeto_custo = 9911 WHERE codigo_empresa = 1");
        integracao("EmTransporte", "");
        for (auto [pedido, versao, total] : {std::tuple{121, "4.00", "1385.40"}, std::tuple{122, "2.00", "842.15"}})
            executaSql("INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, "
                       "protocolo_integracao, protocolo_integracao_carga, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, "
                       "cte_situacao, cte_xml) VALUES (nextval('velmo_ven.sq_item_multicte'), 13, " + std::to_string(pedido) + ", 1, " +
                       std::to_string(99000 + pedido) + ", 48213, " + std::to_string(7000 + pedido) + ", 1, '" +
                       chaveCTe(pedido).toStdString() + "', TIMESTAMP '2026-03-02 15:30:00', 'A', '" +
                       xmlCTe(versao, pedido, total).toStdString() + "')");
    }
    // Tells a column that was not touched, shown as (nulo), from one in which an empty text was
    // recorded.
    std::string logErro(long long pedido) {
        return valorSql("SELECT COALESCE(cte_log_erros, '(nulo)') FROM velmo_ven.item_multicte WHERE sequencial_pedido = " + std::to_string(pedido));
    }
    // Selects the received documents by the text the entry writes into webservice_retorno, so
    // those of the demo do not count. They come sorted by number, 7121 before 7122.
    std::string recebidos() {
        return valorSql("SELECT COALESCE(string_agg(CAST(nnf AS varchar), ' ' ORDER BY nnf), '') FROM velmo_fis.mde_consultaretorno "
                        "WHERE webservice_retorno = 'Inserção Multi Cte'");
    }
    // Gives the keys in the order in which the imports were started, not in the order of the
    // orders.
    std::vector<QString> chavesImportadas() {
        std::vector<QString> v;
        for (const auto& p : importacao->pedidos) v.push_back(p.intent.chaveAcesso);
        return v;
    }
    // Adds the comparison itself, which is 1 for a match. Tests compare two readings, since the
    // count covers the fake's whole life.
    size_t consultasDeSituacao(fakes::FakeMultiCTe& servico) {
        size_t n = 0;
        for (const auto& q : servico.requisicoes()) n += q.operacao == "BuscarSituacaoCarga";
        return n;
    }
    // The memo past the fetches that open the resolve (the service has no new CT-e or MDF-e).
    static constexpr int kLinhasBuscas = 8;
    // Checks the lines of the two fetches and returns the rest. It counts from the top of the
    // memo, so the memo has to be empty before the press whose lines are wanted.
    QStringList entrada() {
        const QStringList buscas{QStringLiteral("Iniciando Busca de CTEs por Carga."), QStringLiteral(" "),
                                 QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"), QStringLiteral(" "),
                                 QStringLiteral("Iniciando Busca de MDFes por Carga."), QStringLiteral(" "),
                                 QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), QStringLiteral(" ")};
        const QStringList l = memo();
        EXPECT_EQ(l.mid(0, kLinhasBuscas), buscas);
        return l.mid(kLinhasBuscas);
    }
    // Held by pointer so that a test can destroy it and build a new one between cases, which
    // resets the recorded requests and the scripted errors.
    std::unique_ptr<fakes::FakeImportacaoXml> importacao;
};

// The main path of the entry: two authorised CT-e are handed over, registered as received
// documents with their XML, and passed by on the next resolve. It also checks that the
// application's error handler and the import flag return to what they were.
TEST_F(MultiCTeEntrada, ResolveHandsEachLayoutToItsImportScreenAndRegistersTheCarriersCTe) {
    fakes::FakeMultiCTe servico(kToken);
    preparaEntrada(servico);
    // Fixes the database's idea of now, for this transaction alone because of the last argument.
    // The entry date and the creation time can then be compared with exact values.
    executaSql("SELECT set_config('velmo.sysdate_fixed', '2031-05-06 10:00:00', true)");
    auto& app = Application::Instance();
    // Puts the application's handler back when the test ends, also after an assertion that returns
    // early.
    rtl::Restore tratadorDoTeste(app.OnException);
    std::vector<QString> tratados;
    // The handler collects texts where the application would show them. It has to stay empty
    // during the entry, since errors reported there belong to the order being imported.
    app.OnException = [&tratados](QObject*, const std::exception& e) { tratados.push_back(ExceptionMessage(e)); };
    // An error the second import leaves to the application goes to its order, not to the handler.
    importacao->notificacoes[chaveCTe(122)] = QStringLiteral("Evento pendente da importação");
    abre();
    ASSERT_TRUE(tela->btnResolveNFe->isEnabled());
    ASSERT_TRUE(tela->btnResolveNFe->Press());

    ASSERT_EQ(importacao->pedidos.size(), 2u);
    const auto& v3 = importacao->pedidos[0];
    EXPECT_EQ(v3.tela, QString::fromLatin1(kTelaV3));
    EXPECT_EQ(v3.intent.codigoEmpresa, 1);
    EXPECT_EQ(v3.intent.ufEmpresa, QStringLiteral("PR"));
    EXPECT_EQ(v3.intent.chaveAcesso, chaveCTe(121));
    EXPECT_EQ(v3.intent.especie, QStringLiteral("CTE"));
    EXPECT_EQ(v3.intent.xml, xmlCTe("4.00", 121, "1385.40"));
    // The CT-e was issued at 15:30, and the import receives just the day. The entry date beside it
    // is the fixed date of the database, not the day the test runs.
    EXPECT_EQ(v3.intent.dataEmissao, QDate(2026, 3, 2));
    EXPECT_EQ(v3.intent.dataEntrada, QDate(2031, 5, 6));
    EXPECT_EQ(v3.intent.categoriaEntrada, 1720);
    // The setting holds the account's record, 99105, while the import gets the account number
    // behind it, 3101.
    EXPECT_EQ(v3.intent.conta.toLongLong(), 3101);
    EXPECT_EQ(v3.intent.objetoCusto.toLongLong(), 9911);
    EXPECT_EQ(v3.intent.descricaoConta, QStringLiteral("Combustíveis e Lubrificantes"));
    EXPECT_EQ(v3.intent.descricaoObjetoCusto, QStringLiteral("Frota"));
    // The flag was read by the fake while the import was running. After the entry it must be false
    // again, as checked further down.
    EXPECT_TRUE(v3.emAndamento);
    const auto& v2 = importacao->pedidos[1];
    EXPECT_EQ(v2.tela, QString::fromLatin1(kTelaV2));
    EXPECT_EQ(v2.intent.chaveAcesso, chaveCTe(122));
    EXPECT_EQ(v2.intent.dataEntrada, QDate(2031, 5, 6));
    EXPECT_EQ(v2.intent.categoriaEntrada, 1720);
    // The older layout's screen gets the category but no account or cost object. The values are
    // null, not 0, so the screen can tell that none was given.
    EXPECT_TRUE(v2.intent.conta.isNull());
    EXPECT_TRUE(v2.intent.objetoCusto.isNull());
    EXPECT_TRUE(v2.intent.descricaoConta.isEmpty() && v2.intent.descricaoObjetoCusto.isEmpty());
    EXPECT_TRUE(v2.emAndamento);
    // The import screens created for the entry have all been destroyed by the time the resolve
    // returns.
    EXPECT_EQ(importacao->vivas, 0);

    const QStringList linhas = entrada();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), QStringLiteral(" "),
                                   QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), QStringLiteral(" "),
                                   QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), QStringLiteral(" "),
                                   QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), QStringLiteral(" ")}));
    // The success line is the third of each import's four, so it stands at 8 + 2 = 10 for the
    // first CT-e and at 8 + 6 = 14 for the second.
    EXPECT_EQ(corDaLinha(kLinhasBuscas + 2), QColor(0, 0x80, 0));
    EXPECT_EQ(corDaLinha(kLinhasBuscas + 6), QColor(0, 0x80, 0));
    // The issuer and the total are the CT-e's, not the company's nor the NF-e's.
    EXPECT_EQ(valorSql("SELECT string_agg(chave || '|' || codigo_empresa || '|' || to_char(dhemi, 'YYYY-MM-DD HH24:MI') || '|' || "
                       "tipo_consulta || '|' || serie || '|' || nnf || '|' || situacao_nfe || '|' || valor_total || '|' || cnpj_emitente || "
                       "'|' || nome_emitente || '|' || cienciaoperacao_confirmada || xml_download || xml_exportado || arquivo_xml_invalido || "
                       "chave_importadamanual || '|' || webservice_retorno || '|' || to_char(data_hora_criacao, 'YYYY-MM-DD HH24:MI'), ';' "
                       "ORDER BY nnf) FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno NOT BETWEEN 4430 AND 4439 "
                       "AND id_mdeconsultaretorno NOT BETWEEN 4790 AND 4819"),
              chaveCTe(121).toStdString() + "|1|2026-03-02 00:00|CTE|1|7121|AUTORIZADA|1385.40|32456789000186|Expresso Frio Paraná Ltda|SSSNN|"
              "Inserção Multi Cte|2031-05-06 10:00;" +
                  chaveCTe(122).toStdString() + "|1|2026-03-02 00:00|CTE|1|7122|AUTORIZADA|842.15|32456789000186|Expresso Frio Paraná Ltda|SSSNN|"
                  "Inserção Multi Cte|2031-05-06 10:00");
    // Each with its CT-e's XML, for an entry by hand from the supplier-document list.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.mde_xmlnfe x JOIN velmo_ven.item_multicte im ON im.cte_chave_acesso = x.chave "
                       "AND convert_from(x.arquivo_xml, 'UTF8') = im.cte_xml JOIN velmo_fis.mde_consultaretorno m "
                       "ON m.id_mdeconsultaretorno = x.id_mdeconsultaretorno AND m.chave = x.chave WHERE x.tipo_consulta = 'CTE'"),
              "2");
    EXPECT_EQ(logErro(121), "(nulo)");
    // The import reported this error to the application and still ended normally. So the memo
    // shows a success for the order, and the text is kept in its error column.
    EXPECT_EQ(logErro(122), "Evento pendente da importação");
    EXPECT_GE(consultasDeSituacao(servico), 1u);

    // The handler and the flag are what they were before the entry.
    EXPECT_TRUE(tratados.empty());
    // Raises an error after the entry to see who receives it. If the entry had left its own
    // handler in place, the text would not reach the test's list.
    app.HandleException(nullptr, rtl::Exception(QStringLiteral("depois")));
    EXPECT_EQ(tratados, std::vector<QString>{QStringLiteral("depois")});
    EXPECT_FALSE(velmo::ImportacaoXMLEmAndamento);

    // Entered CT-e are registered: the next resolve passes them by without a line.
    tela->RichProgresso->clear();
    ASSERT_TRUE(tela->btnResolveNFe->Press());
    EXPECT_EQ(importacao->pedidos.size(), 2u);
    EXPECT_TRUE(entrada().isEmpty());
}

// The resolve must pass over a CT-e it may not enter without a memo line and without an error
// text. The last case changes nothing and expects one import, which proves that the earlier zeros
// come from the change made in each case.
TEST_F(MultiCTeEntrada, RegisteredKeysUnauthorisedCTeAndNotesNotAuthorisedAreSkippedSilently) {
    fakes::FakeMultiCTe servico(kToken);
    preparaEntrada(servico);
    // Order 122 stays integrated (the resolve uploads nothing) with a CT-e still in processing.
    executaSql("UPDATE velmo_ven.item_multicte SET cte_situacao = 'P' WHERE sequencial_pedido = 122");
    abre();
    struct Caso {
        const char* nome;
        std::string sql;
        size_t entradas;
    } casos[] = {
        {"chave já recebida",
         "INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa, tipo_consulta) VALUES ('" + chaveCTe(121).toStdString() +
             "', 1, 'CTE')",
         0},
        {"CT-e em processamento", "UPDATE velmo_ven.item_multicte SET cte_situacao = 'P'", 0},
        {"CT-e cancelado", "UPDATE velmo_ven.item_multicte SET cte_situacao = 'C'", 0},
        {"nota cancelada", "UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 121", 0},
        {"nota em processamento", "UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 121", 0},
        {"tudo autorizado", "SELECT 1", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        // The screen stays open through all cases, so the recorded imports and the memo are
        // emptied by hand. The database changes are undone by the savepoint.
        importacao->pedidos.clear();
        tela->RichProgresso->clear();
        ASSERT_TRUE(tela->btnResolveNFe->Press());
        EXPECT_EQ(importacao->pedidos.size(), c.entradas);
        EXPECT_EQ(entrada().isEmpty(), c.entradas == 0);
        EXPECT_EQ(logErro(121), "(nulo)");
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Takes away one setting at a time. The first CT-e is registered and gets the text, the entry then
// ends without trying the second, and a later resolve with the setting repaired picks up the
// second one alone.
TEST_F(MultiCTeEntrada, AMissingSettingRecordsItsTextOnTheFirstOrderEndsTheEntryAndKeepsThatCTeListed) {
    fakes::FakeMultiCTe servico(kToken);
    preparaEntrada(servico);
    abre();
    // The two sentences are joined by a carriage return without a line feed, which is how the text
    // is stored in the order's column.
    const auto parada = [](const char* a, const char* b) { return QString::fromUtf8(a) + u'\r' + QString::fromUtf8(b); };
    struct Caso {
        const char *nome, *quebra;
        QString texto;
        const char* conserta;
    } casos[] = {
        {"impostos automáticos desligados", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL",
         QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"),
         "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-03-02'"},
        {"emissão anterior ao início", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-03-03'",
         QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"),
         "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-03-02'"},
        {"sem categoria", "UPDATE velmo_ven.parametros SET multicte_categoria = NULL WHERE codigo_empresa = 1",
         parada("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."),
         "UPDATE velmo_ven.parametros SET multicte_categoria = 1720 WHERE codigo_empresa = 1"},
        {"sem conta", "UPDATE velmo_ven.parametros SET multicte_conta_contabil = NULL WHERE codigo_empresa = 1",
         parada("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."),
         "UPDATE velmo_ven.parametros SET multicte_conta_contabil = 99105 WHERE codigo_empresa = 1"},
        {"sem objeto de custo numa conta com centro de custo",
         "UPDATE velmo_ven.parametros SET multicte_objeto_custo = NULL WHERE codigo_empresa = 1",
         parada("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."),
         "UPDATE velmo_ven.parametros SET multicte_objeto_custo = 9911 WHERE codigo_empresa = 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        executaSql(c.quebra);
        importacao->pedidos.clear();
        tela->RichProgresso->clear();
        // Read before the press so that the last check can show one more state query: stopping the
        // entry does not stop the rest of the resolve.
        const size_t consultas = consultasDeSituacao(servico);
        ASSERT_TRUE(tela->btnResolveNFe->Press());
        EXPECT_EQ(logErro(121), c.texto.toStdString());
        // The second order has no text because it was not reached. The setting concerns both, so
        // trying it would just repeat the message.
        EXPECT_EQ(logErro(122), "(nulo)");
        EXPECT_TRUE(importacao->pedidos.empty());
        // The stopped CT-e stays among the received documents, for a manual entry.
        EXPECT_EQ(recebidos(), "7121");
        // The start line is there without a result line, neither the green nor the red one: the
        // order's own column is where this stop is explained.
        EXPECT_EQ(entrada(), (QStringList{QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), QStringLiteral(" ")}));
        EXPECT_FALSE(temLinhaVermelha());
        EXPECT_EQ(consultasDeSituacao(servico), consultas + 1);

        // Set, the next resolve enters the one still waiting; the stopped one keeps its row and text.
        executaSql(c.conserta);
        ASSERT_TRUE(tela->btnResolveNFe->Press());
        // Order 121 is passed by because its key is already among the received documents, even
        // though it was not imported. Order 122 is still unregistered and goes through.
        EXPECT_EQ(chavesImportadas(), (std::vector<QString>{chaveCTe(122)}));
        EXPECT_EQ(logErro(121), c.texto.toStdString());
        EXPECT_EQ(recebidos(), "7121 7122");
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }

    // Issued on the start day, later in it; an account without cost centre needs no cost object.
    executaSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-03-02';"
               "UPDATE velmo_ven.parametros SET multicte_conta_contabil = 99102, multicte_objeto_custo = NULL WHERE codigo_empresa = 1");
    importacao->pedidos.clear();
    ASSERT_TRUE(tela->btnResolveNFe->Press());
    ASSERT_EQ(importacao->pedidos.size(), 2u);
    EXPECT_EQ(importacao->pedidos[0].intent.conta.toLongLong(), 13);
    // With an account that keeps no cost centre the absent cost object is handed over as 0 and
    // does not stop the entry.
    EXPECT_EQ(importacao->pedidos[0].intent.objetoCusto.toLongLong(), 0);
}

// Lets the first CT-e fail in five ways and expects the same course in each: text in the order's
// column, a red line, the second CT-e imported and both listed. Unlike an absent setting, a
// failure of one document does not end the entry.
TEST_F(MultiCTeEntrada, AnEntryErrorIsRecordedInRedTheNextCTeIsEnteredAndTheFailedOneStaysListed) {
    fakes::FakeMultiCTe servico(kToken);
    preparaEntrada(servico);
    auto& app = Application::Instance();
    rtl::Restore tratadorDoTeste(app.OnException);
    rtl::Restore flagDoTeste(velmo::ImportacaoXMLEmAndamento);
    std::vector<QString> tratados;
    app.OnException = [&tratados](QObject*, const std::exception& e) { tratados.push_back(ExceptionMessage(e)); };
    // Set to true beforehand so the check can tell restoring from clearing: after the entry the
    // flag must be true again, not simply false.
    velmo::ImportacaoXMLEmAndamento = true;
    abre();
    const std::string chave = chaveCTe(121).toStdString();
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString texto;
    } casos[] = {
        {"a importação levanta", [&] { importacao->erros[chaveCTe(121)] = QStringLiteral("x"); }, QStringLiteral("x")},
        {"CT-e sem XML", [&] { executaSql("UPDATE velmo_ven.item_multicte SET cte_xml = NULL WHERE sequencial_pedido = 121"); },
         QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + chaveCTe(121) + QStringLiteral(" não encontrada!")},
        {"XML que não se lê", [&] { executaSql("UPDATE velmo_ven.item_multicte SET cte_xml = '<cteProc versao=\"4.00\"><CTe>' "
                                                "WHERE sequencial_pedido = 121"); },
         QStringLiteral("O XML do CTe não pôde ser lido: o documento não é um XML válido (linha 1, coluna 28).")},
        {"texto vazio", [&] { executaSql("UPDATE velmo_ven.item_multicte SET cte_xml = ' ' WHERE sequencial_pedido = 121"); },
         QStringLiteral("O XML do CTe não pôde ser lido: o documento não é um XML válido (linha 1, coluna 1).")},
        {"tela ausente", [&] { ScreenRegistry::Unregister(QString::fromLatin1(kTelaV3)); }, QStringLiteral("Tela não disponível nesta versão.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        // The old fake is destroyed before the new one is built. A plain assignment would build
        // the new one first and have both alive for a moment. The renewal also clears the errors
        // scripted by the previous case.
        importacao.reset();
        importacao = std::make_unique<fakes::FakeImportacaoXml>();
        // Runs after the fake has been renewed, because some cases script an error on it and one
        // takes its screen out of the registry.
        c.prepara();
        tela->RichProgresso->clear();
        ASSERT_TRUE(tela->btnResolveNFe->Press());
        EXPECT_EQ(logErro(121), c.texto.toStdString());
        EXPECT_EQ(entrada(), (QStringList{QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), QStringLiteral(" "),
                                       QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), QStringLiteral(" "),
                                       QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), QStringLiteral(" "),
                                       QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), QStringLiteral(" ")}));
        // The result line of the first import is the third line after the fetches and is red. The
        // second import's result is the success line in the list above.
        EXPECT_EQ(corDaLinha(kLinhasBuscas + 2), QColor(Qt::red));
        EXPECT_EQ(chavesImportadas().back(), chaveCTe(122));
        EXPECT_EQ(recebidos(), "7121 7122");
        EXPECT_TRUE(velmo::ImportacaoXMLEmAndamento);
        // The error of the import is dealt with inside the entry and must not also reach the
        // application's handler, or the clerk would get a message box for each failed document.
        EXPECT_TRUE(tratados.empty());
        EXPECT_EQ(importacao->vivas, 0);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }

    // The failed CT-e keeps its received-document row and its error text after the retry: it is
    // not entered twice, and stays listed for a manual entry.
    importacao.reset();
    importacao = std::make_unique<fakes::FakeImportacaoXml>();
    importacao->erros[chaveCTe(121)] = QStringLiteral("x");
    ASSERT_TRUE(tela->btnResolveNFe->Press());
    // Takes the cause of the failure away before the second resolve. If the CT-e were tried again
    // it would now succeed and appear among the imported keys, which are expected to be empty.
    importacao->erros.clear();
    importacao->pedidos.clear();
    ASSERT_TRUE(tela->btnResolveNFe->Press());
    EXPECT_TRUE(chavesImportadas().empty());
    EXPECT_EQ(logErro(121), "x");
    EXPECT_EQ(recebidos(), "7121 7122");

    // Its text does not fit the order's column: the recording's own error is written there
    // instead, without the red line, and the entry goes on.
    executaSql("DELETE FROM velmo_fis.mde_consultaretorno");
    // The text has 5000 characters and the column takes 4000. The database's refusal names that
    // limit, which is what the search for 4000 in the stored text looks for.
    importacao->erros[chaveCTe(121)] = QString(5000, u'y');
    tela->RichProgresso->clear();
    ASSERT_TRUE(tela->btnResolveNFe->Press());
    EXPECT_EQ(valorSql("SELECT CAST(cte_log_erros LIKE '%4000%' AS varchar) FROM velmo_ven.item_multicte WHERE sequencial_pedido = 121"),
              "true");
    EXPECT_FALSE(temLinhaVermelha());
    EXPECT_EQ(recebidos(), "7121 7122");
    EXPECT_TRUE(tratados.empty());
}

}  // namespace

namespace {

// A PDF of `paginas` blank pages, as the service would send one.
std::string pdfDePaginas(int paginas) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&buffer);
        QPainter p(&w);
        for (int i = 0; i < paginas; ++i) {
            if (i) w.newPage();
            p.drawText(100, 100, QStringLiteral("Página %1").arg(i + 1));
        }
    }
    return buffer.data().toStdString();
}

// The reason and the user are fixed texts of the service. A test can then tell whether the screen
// stored what the service reports or what the clerk typed. The date is free text, in the Brazilian
// form by default, so that other forms and unreadable ones can be given.
std::string kNsCargaDetalhes(const char* situacao, const char* data = "18/12/2026 05:38:12", const char* rejeicao = "") {
    return "<a:Objeto xmlns:b=\"" + kNsCarga + "\"><b:DataCancelamento>" + data + "</b:DataCancelamento><b:MotivoCancelamento>" +
           "Carga duplicada no sistema</b:MotivoCancelamento><b:MotivoRejeicaoCancelamento>" + rejeicao +
           "</b:MotivoRejeicaoCancelamento><b:SituacaoCancelamento>" + situacao +
           "</b:SituacaoCancelamento><b:UsuarioERP>faturamento</b:UsuarioERP></a:Objeto>";
}

}  // namespace

// Load 13 sent and in transport (load protocol 48213): orders 121 and 122 with order protocols
// 99121 and 99122, not integrated, their notes' XML with characters outside Latin-1.
class MultiCTeResolve : public MultiCTe {
protected:
    // Inserts the API and its resources through configura(), so a test with several cases calls it
    // inside a savepoint. The note number is part of each XML, which lets the checks see that the
    // right file went with the right order.
    void prepara(fakes::FakeMultiCTe& servico) {
        configura(servico.base());
        executaSql("DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte;"
                   "UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = '<NFe><xNome>Açougue São João € ' || numero_documento || "
                   "'</xNome></NFe>' WHERE id_nota_fiscal IN (121, 122)");
        integracao("EmTransporte", "");
        for (long long pedido : {121, 122}) item(pedido, 0);
    }
    // Creates the order row with its two protocols and nothing about a CT-e. What appears in the
    // CT-e columns later was therefore written by the screen.
    void item(long long pedido, int integrado) {
        executaSql("INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, "
                   "protocolo_integracao, protocolo_integracao_carga) VALUES (nextval('velmo_ven.sq_item_multicte'), 13, " +
                   std::to_string(pedido) + ", " + std::to_string(integrado) + ", " + std::to_string(99000 + pedido) + ", 48213)");
    }
    // Counts the calls of one operation, refused or answered with an error included. That differs
    // from the fake's lists of files and integrations, which stay empty when the answer was
    // scripted as a refusal.
    static size_t chamadas(fakes::FakeMultiCTe& servico, const char* operacao) {
        size_t n = 0;
        for (const auto& q : servico.requisicoes()) n += q.operacao == operacao;
        return n;
    }
    // Evaluates the expression for every item row and joins the results by order, as in
    // 121:TOKEN-1/1. A NULL in any part makes the whole expression NULL and shows as a dash.
    std::string itens(const char* expressao) {
        return valorSql(std::string("SELECT string_agg(sequencial_pedido || ':' || COALESCE(CAST(") + expressao +
                        " AS varchar), '-'), ' ' ORDER BY sequencial_pedido) FROM velmo_ven.item_multicte");
    }
    // Starts at a red line and compares with the rest of the memo joined by line breaks, so the
    // wanted text can run over several lines, such as a heading and the cause below it.
    bool linhaVermelhaCom(const QString& texto) {
        const QStringList l = memo();
        for (int i = 0; i < l.size(); ++i)
            if (corDaLinha(i) == QColor(Qt::red) && l.mid(i).join(u'\n').contains(texto)) return true;
        return false;
    }
    std::string numeroNota(long long id) {
        return valorSql("SELECT numero_documento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id));
    }
};

TEST_F(MultiCTeResolve, EachOpenNoteIsUploadedAsUtf16AndTiedToItsOrderOnce) {
    fakes::FakeMultiCTe servico(kToken);
    prepara(servico);
    abre();
    ASSERT_TRUE(tela->btnResolveNFe->Press());

    // The fake reads the bytes back as UTF-16 LE without mark: "ç", "ã" and "€" arrive whole.
    EXPECT_EQ(servico.envios(), (std::vector<std::string>{
                                    valorSql("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 121"),
                                    valorSql("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 122")}));
    EXPECT_NE(servico.envios().at(0).find("Açougue São João €"), std::string::npos);
    const auto integracoes = servico.integracoes();
    ASSERT_EQ(integracoes.size(), 2u);
    EXPECT_EQ(integracoes[0].protocoloCarga, "48213");
    EXPECT_EQ(integracoes[0].protocoloPedido, "99121");
    // Each uploaded file yields a token, and the integration must pass on the token of its own
    // note: the first goes with order protocol 99121 and the second with 99122.
    EXPECT_EQ(integracoes[0].tokens, std::vector<std::string>{"TOKEN-1"});
    EXPECT_EQ(integracoes[1].protocoloPedido, "99122");
    EXPECT_EQ(integracoes[1].tokens, std::vector<std::string>{"TOKEN-2"});
    // Upload and integration leave two traces on the order: the token and the flag that keeps the
    // next resolve from sending the note again.
    EXPECT_EQ(itens("token_nf || '/' || integrado"), "121:TOKEN-1/1 122:TOKEN-2/1");
    const QStringList linhas = memo();
    EXPECT_EQ(linhas.mid(0, 3), (QStringList{QStringLiteral("Envio do XML da NFe: ") + QString::fromStdString(numeroNota(121)) +
                                                 QStringLiteral(" realizado com sucesso!"),
                                             QStringLiteral("Token NFe integrado com sucesso!"),
                                             QStringLiteral("Envio do XML da NFe: ") + QString::fromStdString(numeroNota(122)) +
                                                 QStringLiteral(" realizado com sucesso!")}));
    EXPECT_EQ(corDaLinha(0), QColor(0, 0x80, 0));
    EXPECT_EQ(chamadas(servico, "BuscarCTesPorCarga"), 1u);
    EXPECT_EQ(chamadas(servico, "BuscarMDFesPorCarga"), 1u);
    EXPECT_GE(chamadas(servico, "BuscarSituacaoCarga"), 1u);

    // Integrated orders are not uploaded again.
    ASSERT_TRUE(tela->btnResolveNFe->Press());
    // The second press finds both orders flagged, so the counts stay at 2. The fetches are made
    // again, but they are not what is counted here.
    EXPECT_EQ(servico.envios().size(), 2u);
    EXPECT_EQ(servico.integracoes().size(), 2u);
}

// Shows which situations skip a note and which end the upload phase. A skipped note lets the
// fetches follow, while an error stops before them, and the state query is made in either case.
TEST_F(MultiCTeResolve, CancelledOrIntegratedNotesAreSkippedAMissingXmlOrRefusalStopsThePhaseAnd500StillGivesAToken) {
    struct Caso {
        const char* nome;
        std::string sql;
        std::vector<fakes::FakeMultiCTe::Resposta> envio;
        // Expected numbers of accepted files, of token integrations and of fetches. The fetches
        // are 0 when the upload phase ended in an error and 1 otherwise.
        size_t envios, integracoes, buscas;
        const char* vermelho;  // in the red line, empty: none
        const char* tokens;
    } casos[] = {
        {"nota cancelada", "UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 121", {}, 1, 1, 1, "", "121:- 122:TOKEN-1"},
        {"pedido integrado", "UPDATE velmo_ven.item_multicte SET integrado = 1 WHERE sequencial_pedido = 122", {}, 1, 1, 1, "", "121:TOKEN-1 122:-"},
        {"nota sem XML", "UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = 121", {}, 0, 0, 0,
         "Não encontrado o Arquivo XML para a NFe: ", "121:- 122:-"},
        {"envio recusado", "SELECT 1", {{.codigo = 422, .mensagem = "XML fora do leiaute"}}, 0, 0, 0, "Código Retorno: 422 Mensagem: XML fora do leiaute",
         "121:- 122:-"},
        {"código 500", "SELECT 1", {{.codigo = 500, .mensagem = "Processado"}}, 2, 2, 1, "", "121:- 122:-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        {
            // The fake lives inside this block and so ends before the screen is freed below. No
            // call is made in between.
            fakes::FakeMultiCTe servico(kToken);
            prepara(servico);
            executaSql(c.sql);
            if (!c.envio.empty()) servico.script("EnviarArquivoXMLNFe", c.envio);
            abre();
            ASSERT_TRUE(tela->btnResolveNFe->Press());
            EXPECT_EQ(servico.envios().size(), c.envios);
            EXPECT_EQ(servico.integracoes().size(), c.integracoes);
            EXPECT_EQ(chamadas(servico, "BuscarCTesPorCarga"), c.buscas);
            EXPECT_EQ(chamadas(servico, "BuscarMDFesPorCarga"), c.buscas);
            EXPECT_GE(chamadas(servico, "BuscarSituacaoCarga"), 1u);
            EXPECT_EQ(itens("token_nf"), c.tokens);
            if (*c.vermelho) {
                // The heading and the cause are on neighbouring lines, and the text searched for
                // contains the line break between them.
                EXPECT_TRUE(linhaVermelhaCom(QStringLiteral("Erro ao resolver a Carga. (\n") + QString::fromUtf8(c.vermelho))) << memo().join(u'|').toStdString();
            } else {
                EXPECT_FALSE(linhaVermelhaCom(QStringLiteral("Erro ao resolver a Carga."))) << memo().join(u'|').toStdString();
            }
            if (std::string(c.nome) == "nota sem XML")
                EXPECT_TRUE(linhaVermelhaCom(QString::fromUtf8(c.vermelho) + QString::fromStdString(numeroNota(121))));
            if (std::string(c.nome) == "código 500") {
                // The token of a 500 goes on to the integration; its log row is concluded with the code.
                EXPECT_EQ(servico.integracoes()[0].tokens, std::vector<std::string>{"TOKEN-1"});
                EXPECT_EQ(itens("integrado"), "121:1 122:1");
                EXPECT_EQ(valorSql("SELECT string_agg(situacao || ' ' || mensagem_retorno, ';' ORDER BY chave) FROM velmo_mat.integracao_log l "
                                   "JOIN velmo_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso "
                                   "WHERE r.nome = 'EnviarArquivoXMLNFe'"),
                          "Integração Concluída 500 - Processado;Integração Concluída 500 - Processado");
            }
        }
        // The pointer is cleared because the next case calls abre(), and TearDown() runs after the
        // last one: both would free the old screen again.
        if (tela) tela->Free();
        tela = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// The integration answered with an error code (500 among them): the order stays not integrated,
// its log row pending with the code, the memo in red with the service's text, no success line.
TEST_F(MultiCTeResolve, AnIntegrationAnsweredWithAnErrorCodeLeavesTheOrderNotIntegrated) {
    // The upload treats 500 as a success, but tying the token to the order does not. The other two
    // values lie on either side of the usual code 200.
    for (int codigo : {500, 404, 199}) {
        SCOPED_TRACE(codigo);
        executaSql("SAVEPOINT caso");
        {
            fakes::FakeMultiCTe servico(kToken);
            prepara(servico);
            servico.script("IntegrarNotasFiscais", {{.codigo = codigo, .mensagem = "Falha ao integrar as notas"}});
            abre();
            ASSERT_TRUE(tela->btnResolveNFe->Press());
            // One call for two orders: the first error ends the phase, so the second order is not
            // tried.
            EXPECT_EQ(chamadas(servico, "IntegrarNotasFiscais"), 1u);
            EXPECT_EQ(itens("integrado"), "121:0 122:0");
            EXPECT_TRUE(linhaVermelhaCom(QStringLiteral("Erro ao resolver a Carga. (\nCódigo Retorno: ") + QString::number(codigo) +
                                         QStringLiteral(" Mensagem: Falha ao integrar as notas")))
                << memo().join(u'|').toStdString();
            EXPECT_FALSE(memo().contains(QStringLiteral("Token NFe integrado com sucesso!")));
            EXPECT_EQ(valorSql("SELECT string_agg(situacao || ' ' || mensagem_retorno, ';') FROM velmo_mat.integracao_log l "
                               "JOIN velmo_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso "
                               "WHERE r.nome = 'IntegrarNotasFiscais'"),
                      "Integração Pendente " + std::to_string(codigo) + " - Falha ao integrar as notas");
        }
        if (tela) tela->Free();
        tela = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Gives the fake lists of CT-e and checks which order rows each one lands on, along with the pages
// asked for. A CT-e is matched by the order protocols it names, so one document can fill two rows,
// and one with an unknown protocol fills none.
TEST_F(MultiCTeResolve, TheFetchStoresEachCTeOnEveryOrderOfItsOrdersPageAfterPageExactlyAsReceived) {
    using CTe = fakes::FakeMultiCTe::CTe;
    const std::string xml = "<cteProc versao=\"4.00\"><xObs>Frete até São José – 15 €</xObs></cteProc>";
    const std::string pdf = pdfDePaginas(1);
    struct Caso {
        const char* nome;
        std::vector<CTe> ctes;
        const char* numeros;
        // The page size is the number of notes, 2. Five CT-e therefore take three requests,
        // starting at 0, 2 and 4, and up to two CT-e take a single one.
        std::vector<std::string> paginas;  // inicio/limite of each request
    } casos[] = {
        {"dois CT-e de dois pedidos", {{.numero = 8001, .xml = xml, .pdf = pdf, .pedidos = {99121}}, {.numero = 8002, .situacao = "Enviada", .pedidos = {99122}}},
         "118:- 119:- 121:8001 122:8002", {"0/2"}},
        {"um CT-e de dois pedidos", {{.numero = 8003, .pedidos = {99121, 99122}}}, "118:- 119:- 121:8003 122:8003", {"0/2"}},
        {"pedido desconhecido", {{.numero = 8004, .pedidos = {55555}}}, "118:- 119:- 121:- 122:-", {"0/2"}},
        {"mais CT-e que notas",
         {{.numero = 8005, .pedidos = {99121}}, {.numero = 8006, .pedidos = {99122}}, {.numero = 8007, .pedidos = {99118}},
          {.numero = 8008, .dataEmissao = "2026-03-03T08:15:00", .pedidos = {99119}}, {.numero = 8009, .pedidos = {55555}}},
         "118:8007 119:8008 121:8005 122:8006", {"0/2", "2/2", "4/2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        {
            fakes::FakeMultiCTe servico(kToken);
            prepara(servico);
            // With the orders already integrated the resolve uploads nothing and goes straight to
            // the fetches.
            executaSql("UPDATE velmo_ven.item_multicte SET integrado = 1");
            // Orders of other loads' notes travelling on this integration: no note row of their own.
            item(118, 1);
            item(119, 1);
            servico.ctes(c.ctes);
            abre();
            ASSERT_TRUE(tela->btnResolveNFe->Press());
            EXPECT_EQ(itens("cte_numero"), c.numeros);
            std::vector<std::string> paginas;
            for (const auto& q : servico.requisicoes()) {
                if (q.operacao != "BuscarCTesPorCarga") continue;
                // Cuts the text between the opening and the closing tag out of the raw request:
                // the value begins after the name and its two brackets, hence the 2. An element
                // that is absent gives a question mark and so a visible difference.
                const auto folha = [&](const char* n) {
                    const auto a = q.body.find(std::string("<") + n + ">"), b = q.body.find(std::string("</") + n + ">");
                    return a == std::string::npos ? std::string("?") : q.body.substr(a + strlen(n) + 2, b - a - strlen(n) - 2);
                };
                paginas.push_back(folha("inicio") + "/" + folha("limite"));
            }
            EXPECT_EQ(paginas, c.paginas);
            EXPECT_FALSE(linhaVermelhaCom(QStringLiteral("Erro ao resolver a Carga."))) << memo().join(u'|').toStdString();
            // Recognises the first case by its CT-e number. It is the one with an XML and a PDF of
            // its own, which must be stored byte for byte, including characters outside Latin-1.
            if (c.ctes.front().numero == 8001) {
                EXPECT_EQ(valorSql("SELECT cte_xml FROM velmo_ven.item_multicte WHERE sequencial_pedido = 121"), xml);
                EXPECT_EQ(valorSql("SELECT encode(cte_pdf, 'hex') FROM velmo_ven.item_multicte WHERE sequencial_pedido = 121"),
                          QByteArray::fromStdString(pdf).toHex().toStdString());
                EXPECT_EQ(itens("to_char(cte_data_emissao, 'YYYY-MM-DD HH24:MI') || ' ' || cte_situacao"),
                          "118:- 119:- 121:2026-03-02 00:00 A 122:2026-03-02 00:00 T");
            }
            if (c.ctes.size() == 5) EXPECT_EQ(valorSql("SELECT CAST(cte_data_emissao AS date) FROM velmo_ven.item_multicte WHERE sequencial_pedido = 119"), "2026-03-03");
        }
        if (tela) tela->Free();
        tela = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(MultiCTeResolve, StatesMapToTheirLettersAndAnUnreadableIssueDateStopsAtThatDocument) {
    // The position in this list is the value under test, so the entries must stay in the order of
    // the service's enumeration. The names are there for the failure message. Several states share
    // a letter, for example three of them become C.
    const std::pair<const char*, char> ctes[] = {
        {"Autorizada", 'A'}, {"Cancelada", 'C'}, {"Denegada", 'G'}, {"Rejeitada", 'R'}, {"Pendente", 'P'}, {"Enviada", 'T'},
        {"Inutilizada", 'C'}, {"EmDigitacao", 'I'}, {"EmCancelamento", 'P'}, {"EmInutilizacao", 'P'}, {"Anulado", 'R'},
        {"AguardandoAssinatura", 'P'}, {"AguardandoAssinaturaCancelamento", 'P'}, {"AguardandoAssinaturaInutilizacao", 'P'},
        {"AguardandoEmissaoEmail", 'P'}, {"AguardandoNFSe", 'P'}, {"ContingenciaFSDA", 'P'}, {"AnuladoGerencialmente", 'C'}};
    for (int i = 0; i < int(std::size(ctes)); ++i)
        EXPECT_EQ(TF_MultiCTe::LetraSituacaoCTe(i), QString(QLatin1Char(ctes[i].second))) << ctes[i].first;
    // The list has 18 states, 0 to 17, so 18 is the first value outside it. It must give an empty
    // text and not the letter of a neighbour.
    EXPECT_TRUE(TF_MultiCTe::LetraSituacaoCTe(18).isEmpty());
    const std::pair<const char*, char> mdfes[] = {
        {"Todos", 'P'}, {"EmDigitacao", 'D'}, {"Pendente", 'P'}, {"Enviado", 'P'}, {"Autorizado", 'A'}, {"EmEncerramento", 'P'},
        {"Encerrado", 'A'}, {"EmCancelamento", 'P'}, {"Cancelado", 'C'}, {"Rejeicao", 'D'}, {"EmitidoContingencia", 'P'},
        {"AguardandoCompraValePedagio", 'P'}, {"EventoInclusaoMotoristaEnviado", 'P'}};
    for (int i = 0; i < int(std::size(mdfes)); ++i)
        EXPECT_EQ(TF_MultiCTe::LetraSituacaoMDFe(i), QString(QLatin1Char(mdfes[i].second))) << mdfes[i].first;
    EXPECT_TRUE(TF_MultiCTe::LetraSituacaoMDFe(13).isEmpty());

    // The names the service writes reach the same ordinals.
    fakes::FakeMultiCTe servico(kToken);
    prepara(servico);
    executaSql("UPDATE velmo_ven.item_multicte SET integrado = 1");
    // The first document is good and the second has 31 February as its date. The first must remain
    // stored with its number and letter C, while the second writes nothing to its order.
    servico.ctes({{.numero = 8101, .situacao = "AnuladoGerencialmente", .pedidos = {99121}},
                  {.numero = 8102, .dataEmissao = "31/02/2026 10:00:00", .pedidos = {99122}}});
    servico.mdfes({{.numero = 310, .status = "Encerrado"}});
    abre();
    ASSERT_TRUE(tela->btnResolveNFe->Press());
    EXPECT_EQ(itens("cte_numero || cte_situacao"), "121:8101C 122:-");
    EXPECT_TRUE(linhaVermelhaCom(QStringLiteral("Erro ao resolver a Carga. (\nData de emissão do CTe 8102: '31/02/2026 10:00:00' não é uma data e hora válida\n)")))
        << memo().join(u'|').toStdString();
    // The unreadable date ends the resolve's fetches, so the manifest prepared above is not even
    // asked for.
    EXPECT_EQ(chamadas(servico, "BuscarMDFesPorCarga"), 0u);
}

// The load has room for one manifest although the service may list several. An authorised one wins
// wherever it stands, here between two others, and without one the last of the list is kept,
// whatever its state.
TEST_F(MultiCTeResolve, TheLoadKeepsItsAuthorisedManifestElseTheLastOne) {
    using MDFe = fakes::FakeMultiCTe::MDFe;
    const std::string pdf = pdfDePaginas(2);
    struct Caso {
        const char* nome;
        std::vector<MDFe> mdfes;
        const char* esperado;
    } casos[] = {
        {"um autorizado entre outros", {{.numero = 310, .status = "Rejeicao"}, {.numero = 311, .chave = "41260312345678000195580010000003111000003118", .pdf = pdf},
                                        {.numero = 312, .status = "Cancelado"}}, "311 1 A 2026-03-02"},
        {"nenhum autorizado", {{.numero = 313, .status = "Rejeicao"}, {.numero = 314, .dataEmissao = "2026-03-04T09:00:00", .status = "EmDigitacao"}},
         "314 1 D 2026-03-04"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        {
            fakes::FakeMultiCTe servico(kToken);
            prepara(servico);
            executaSql("UPDATE velmo_ven.item_multicte SET integrado = 1");
            servico.mdfes(c.mdfes);
            abre();
            ASSERT_TRUE(tela->btnResolveNFe->Press());
            EXPECT_EQ(valorSql("SELECT mdfe_numero || ' ' || mdfe_serie || ' ' || mdfe_situacao || ' ' || CAST(CAST(mdfe_data_emissao AS date) AS varchar) "
                               "FROM velmo_ven.romaneio_multicte"),
                      c.esperado);
            // Recognises the first case by its three manifests. The PDF and the key must come from
            // the same manifest as the number, not from the one that was read last.
            if (c.mdfes.size() == 3) {
                EXPECT_EQ(valorSql("SELECT encode(mdfe_pdf, 'hex') FROM velmo_ven.romaneio_multicte"), QByteArray::fromStdString(pdf).toHex().toStdString());
                EXPECT_EQ(valorSql("SELECT mdfe_chave_acesso FROM velmo_ven.romaneio_multicte"), "41260312345678000195580010000003111000003118");
            }
        }
        if (tela) tela->Free();
        tela = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Replaces the program launcher by a recorder and follows the files handed to the viewer and the
// printer: where they lie, how many pages they have and that one action leaves the other's file
// alone.
TEST_F(MultiCTeResolve, ViewingAndPrintingMergeTheTickedCTeOrTheManifestInAPrivateFolder) {
    fakes::FakeMultiCTe servico(kToken);
    prepara(servico);
    // The CT-e numbers become 9121 and 9122, which is where the file name CTe_9121.PDF checked
    // below comes from.
    executaSql("UPDATE velmo_ven.item_multicte SET integrado = 1, cte_situacao = 'A', cte_numero = 9000 + sequencial_pedido");
    const auto hex = [](const std::string& b) { return QByteArray::fromStdString(b).toHex().toStdString(); };
    executaSql("UPDATE velmo_ven.item_multicte SET cte_pdf = decode('" + hex(pdfDePaginas(1)) + "', 'hex')");
    executaSql("UPDATE velmo_ven.romaneio_multicte SET mdfe_situacao = 'A', mdfe_numero = 310, mdfe_pdf = decode('" + hex(pdfDePaginas(2)) +
               "', 'hex')");
    std::vector<QStringList> lancados;
    const platform::os::Launcher salvo = platform::os::launcher();
    // Puts the real launcher back on every way out of the test, since a failed ASSERT returns at
    // once and the launcher is shared by the whole process.
    rtl::ScopeExit volta([&] { platform::os::launcher() = salvo; });
    platform::os::launcher() = [&](const QString& programa, const QStringList& args) {
        lancados.push_back(QStringList{programa} + args);
        return true;
    };
    abre();
    ASSERT_TRUE(tela->btnVisualizaCTe->isEnabled());

    // No row is ticked yet, although the button is enabled: the button depends on the documents of
    // the load, the ticks are checked when the action runs.
    ASSERT_TRUE(tela->btnVisualizaCTe->Press());
    EXPECT_EQ(memo(), (QStringList{QStringLiteral(" "), QStringLiteral("Erro ao Visualizar CTe. ("),
                                   QStringLiteral("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe"),
                                   QStringLiteral(")")}));
    EXPECT_EQ(corDaLinha(1), QColor(Qt::red));
    EXPECT_TRUE(lancados.empty());

    ASSERT_TRUE(tela->b_SelecionarTodos->Press());
    tela->RichProgresso->clear();
    ASSERT_TRUE(tela->btnVisualizaCTe->Press());
    ASSERT_EQ(lancados.size(), 1u) << memo().join(u'|').toStdString();
    ASSERT_EQ(lancados[0].size(), 2);
    EXPECT_EQ(lancados[0][0], QStringLiteral("xdg-open"));
    const QString juncao = lancados[0][1];
    EXPECT_EQ(QFileInfo(juncao).fileName(), QStringLiteral("Merge.pdf"));
    EXPECT_TRUE(juncao.startsWith(platform::os::privateTempFolder()));
    // Two ticked CT-e of one page each make a merged file of two pages. The single files stay
    // beside it in the same folder.
    EXPECT_EQ(platform::os::pdfPageCount(juncao), 2);
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(juncao).path() + QStringLiteral("/CTe_9121.PDF")));
    // Neither the group nor other users may read the folder, because the documents hold customer
    // and freight data. The two checks after this one make sure that nothing was also left in the
    // common temporary folder.
    EXPECT_EQ(QFileInfo(platform::os::privateTempFolder()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    EXPECT_FALSE(QFileInfo::exists(platform::os::tempFolder() + QStringLiteral("Merge.pdf")));
    EXPECT_FALSE(QFileInfo::exists(platform::os::tempFolder() + QStringLiteral("CTe_9121.PDF")));

    // Each action has its own folder: printing does not touch the file the viewer has open.
    ASSERT_TRUE(tela->btnImprimeCTe->Press());
    ASSERT_EQ(lancados.size(), 2u);
    // Printing goes to lp and viewing to xdg-open. The file is the last argument for both, with
    // possible options before it.
    EXPECT_EQ(lancados[1][0], QStringLiteral("lp"));
    EXPECT_NE(lancados[1].last(), juncao);
    EXPECT_TRUE(QFileInfo::exists(juncao));
    ASSERT_TRUE(tela->btnVisualizaMDFe->Press());
    ASSERT_EQ(lancados.size(), 3u);
    // The load's manifest was stored as a document of two pages and comes out with as many.
    EXPECT_EQ(platform::os::pdfPageCount(lancados[2].last()), 2);
    ASSERT_TRUE(tela->btnImprimeMDFe->Press());
    ASSERT_EQ(lancados.size(), 4u);
    EXPECT_EQ(lancados[3][0], QStringLiteral("lp"));
    EXPECT_TRUE(tela->RichProgresso->toPlainText().isEmpty()) << memo().join(u'|').toStdString();

    // Ticked rows without a CT-e number give no file at all.
    executaSql("UPDATE velmo_ven.item_multicte SET cte_numero = NULL WHERE sequencial_pedido = 122");
    executaSql("UPDATE velmo_ven.item_multicte SET cte_numero = 0 WHERE sequencial_pedido = 121");
    tela->B_Localiza->Press();
    // The refresh dropped the ticks, so the rows have to be selected again before the action can
    // get past its first check.
    ASSERT_TRUE(tela->b_SelecionarTodos->Press());
    tela->RichProgresso->clear();
    ASSERT_TRUE(tela->btnImprimeCTe->isEnabled());
    ASSERT_TRUE(tela->btnImprimeCTe->Press());
    EXPECT_EQ(memo(), (QStringList{QStringLiteral(" "), QStringLiteral("Erro ao Imprimir CTe. ("), QStringLiteral("Nenhum arquivo pdf foi gerado."),
                                   QStringLiteral(")")}));
    EXPECT_EQ(lancados.size(), 4u);
}

// Runs the cancellation dialog with reasons around the limit and with the clerk leaving. A refused
// or abandoned reason must not reach the service, and the row must show no cancellation.
TEST_F(MultiCTeResolve, TheReasonNeedsTwentyCharactersCountingLineBreaksAndLeavingSendsNothing) {
    struct Caso {
        const char* nome;
        // The third reason has 9 characters on each of two lines. Its break counts as two,
        // carriage return and line feed, so 9 + 2 + 9 = 20 is accepted, while counting it as one
        // would give 19 and a refusal.
        QString motivo;  // null: the clerk leaves
        bool enviado;
    } casos[] = {
        {"19 caracteres", QStringLiteral("Carga lançada errad"), false},
        {"20 caracteres", QStringLiteral("Carga lançada errada"), true},
        {"duas linhas de 9", QStringLiteral("Duplicada\nno painel"), true},
        {"saída", QString(), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        {
            fakes::FakeMultiCTe servico(kToken);
            prepara(servico);
            servico.script("ConsultarDetalhesCancelamentoDaCarga", {{.objeto = kNsCargaDetalhes("EmCancelamento")}});
            abre();
            // Filled inside the dialog's handler and checked after the press, when the dialog is
            // closed.
            bool vazio = false, confirmarAntes = false;
            QString legenda;
            script.ExpectModal("F_MultiCTeMotivoCancelamento", [&](Form& f) {
                auto& d = static_cast<freight::TF_MultiCTeMotivoCancelamento&>(f);
                legenda = d.windowTitle();
                vazio = d.edtMotivo->toPlainText().isEmpty();
                confirmarAntes = d.B_Confirmar->isVisible() && d.B_Confirmar->x() < d.B_Sair->x();
                // A null string stands for leaving, as distinct from an empty reason that is
                // confirmed.
                if (c.motivo.isNull()) {
                    d.B_Sair->Press();
                    return;
                }
                d.edtMotivo->setFocus();
                d.edtMotivo->insertPlainText(c.motivo);
                d.B_Confirmar->Press();
                // A refused reason keeps the dialog open. The handler must then leave it by the
                // other button, or the modal and with it the press on the cancel button would not
                // end.
                if (d.ModalResult() != mrOk) d.B_Sair->Press();
            });
            // The message is expected just for the reason that is too short. It has to be queued
            // before the press, and Done() below confirms that it was really shown.
            if (!c.enviado && !c.motivo.isNull())
                script.Expect("MessageDlg", "O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.", int(mrOk));
            ASSERT_TRUE(tela->btnCancelaNFe->Press());
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(legenda, QStringLiteral("Motivo Cancelamento Carga MultiCTe"));
            EXPECT_TRUE(vazio);
            EXPECT_TRUE(confirmarAntes);
            EXPECT_EQ(chamadas(servico, "SolicitarCancelamentoDaCarga"), c.enviado ? 1u : 0u);
            EXPECT_GE(chamadas(servico, "BuscarSituacaoCarga"), 1u);
            if (c.enviado) {
                for (const auto& q : servico.requisicoes())
                    if (q.operacao == "SolicitarCancelamentoDaCarga") {
                        const QString corpo = QString::fromStdString(q.body);
                        // The line break must reach the service as carriage return and line feed.
                        // The serialiser may write the first as a character reference or as it is,
                        // so both forms are accepted.
                        EXPECT_TRUE(corpo.contains(QStringLiteral(">") + QString(c.motivo).replace(u'\n', QStringLiteral("&#13;\n")) + u'<') ||
                                    corpo.contains(QStringLiteral(">") + QString(c.motivo).replace(u'\n', QStringLiteral("\r\n")) + u'<'))
                            << q.body;
                        EXPECT_TRUE(corpo.contains(QStringLiteral(">48213<")));
                    }
                // User, reason and date are those of the service's details. The reason stored
                // differs from the one typed in the dialog, which proves where it was read from.
                EXPECT_EQ(valorSql("SELECT situacao_cancelamento || ' ' || usuario_cancelamento || ' ' || motivo_cancelamento || ' ' || "
                                   "to_char(data_cancelamento, 'YYYY-MM-DD HH24:MI:SS') FROM velmo_ven.romaneio_multicte"),
                          "E faturamento Carga duplicada no sistema 2026-12-18 05:38:12");
            } else {
                EXPECT_EQ(valorSql("SELECT COALESCE(situacao_cancelamento, '-') FROM velmo_ven.romaneio_multicte"), "-");
            }
        }
        if (tela) tela->Free();
        tela = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// The state in the service's details decides the letter stored after a cancellation: E while it is
// under way, R when refused, C when done. The second half presses the buttons again to see what
// each letter allows.
TEST_F(MultiCTeResolve, TheServicesCancellationStateDecidesTheRowAndWhatResolveAndSendDoNext) {
    struct Caso {
        const char* nome;
        std::string detalhes;
        const char* linha;  // situacao|rejeicao
        const char* legenda;
    } casos[] = {
        {"aguardando aprovação", kNsCargaDetalhes("AguardandoAprovacao"), "E|", "Reenvia"},
        {"rejeitado", kNsCargaDetalhes("CancelamentoRejeitado", "18/12/2026 05:38:12", "Carga já em viagem"), "R|Carga já em viagem", "Reenvia"},
        {"cancelada", kNsCargaDetalhes("Cancelada", "2026-12-18T05:38:12"), "C|", "Envia"},
        {"data ilegível", kNsCargaDetalhes("Cancelada", "ontem"), "E|", "Reenvia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        {
            fakes::FakeMultiCTe servico(kToken);
            prepara(servico);
            servico.script("ConsultarDetalhesCancelamentoDaCarga", {{.objeto = c.detalhes}});
            // The state read after the cancel must not bring a cancelled integration back.
            servico.script("BuscarSituacaoCarga", {{.objeto = situacaoCarga("EmTransporte")}});
            abre();
            script.ExpectModal("F_MultiCTeMotivoCancelamento", [](Form& f) {
                auto& d = static_cast<freight::TF_MultiCTeMotivoCancelamento&>(f);
                d.edtMotivo->setFocus();
                d.edtMotivo->insertPlainText(QStringLiteral("Carga duplicada no sistema"));
                d.B_Confirmar->Press();
            });
            ASSERT_TRUE(tela->btnCancelaNFe->Press());
            EXPECT_EQ(valorSql("SELECT situacao_cancelamento || '|' || COALESCE(motivo_rejeicao_cancelamento, '') FROM velmo_ven.romaneio_multicte"),
                      c.linha);
            EXPECT_EQ(tela->btnEnviarNFe->Caption(), QString::fromUtf8(c.legenda));
            // An unreadable date keeps the completed cancellation from being recorded: the row
            // stays at E, the error is shown in red, and the resolve can ask for the details again
            // later.
            if (std::string(c.nome) == "data ilegível")
                EXPECT_TRUE(linhaVermelhaCom(QStringLiteral("Erro no cancelamento da Carga. (\n'ontem' não é uma data e hora válida\n)")))
                    << memo().join(u'|').toStdString();
            else
                EXPECT_FALSE(temLinhaVermelha()) << memo().join(u'|').toStdString();

            const size_t consultas = chamadas(servico, "ConsultarDetalhesCancelamentoDaCarga");
            if (std::string(c.legenda) == "Reenvia") {
                ASSERT_TRUE(tela->btnResolveNFe->Press());
                // The letter expected in the row splits the two remaining paths. With E the
                // resolve makes one more query about the cancellation and uploads nothing, and
                // with R it works as for any live load and uploads both notes.
                const bool emCancelamento = c.linha[0] == 'E';
                // While cancelling, resolve only asks about the cancellation.
                EXPECT_EQ(chamadas(servico, "ConsultarDetalhesCancelamentoDaCarga"), consultas + (emCancelamento ? 1 : 0));
                EXPECT_EQ(servico.envios().size(), emCancelamento ? 0u : 2u);
                EXPECT_EQ(chamadas(servico, "BuscarCTesPorCarga"), emCancelamento ? 0u : 1u);
            } else {
                // The cancelled integration is gone for this screen and for one opened anew; a send starts a new one.
                abre();
                EXPECT_EQ(tela->btnEnviarNFe->Caption(), QStringLiteral("Envia"));
                EXPECT_FALSE(tela->btnResolveNFe->isEnabled());
                EXPECT_EQ(grade(0, "CTE_INTEGRADO"), QStringLiteral("NÃO"));
                ASSERT_TRUE(tela->btnEnviarNFe->Press());
                // The cancelled row is kept as history, and the new send adds one beside it, so
                // the two states read C and none in the order of their ids.
                EXPECT_EQ(valorSql("SELECT string_agg(COALESCE(situacao_cancelamento, '-'), ' ' ORDER BY id_romaneio_multicte) FROM velmo_ven.romaneio_multicte"),
                          "C -");
                // The new items carry the new load protocol. Those of the cancelled integration
                // keep 48213 and are not overwritten, unlike in a resend.
                EXPECT_EQ(valorSql("SELECT COUNT(*) FROM velmo_ven.item_multicte WHERE protocolo_integracao_carga <> 48213"), "2");
            }
        }
        if (tela) tela->Free();
        tela = nullptr;
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Uses the documents stored in the demo itself and not ones made by the test, to show that they
// are readable PDFs: two CT-e merged into two pages, and a manifest of one.
TEST_F(MultiCTe, TheDemosLoadOpensItsTwoCTeAndItsManifestAsPdf) {
    std::vector<QString> abertos;
    const platform::os::Launcher salvo = platform::os::launcher();
    rtl::ScopeExit volta([&] { platform::os::launcher() = salvo; });
    platform::os::launcher() = [&](const QString&, const QStringList& args) {
        // Keeps just the file, which is the launcher's last argument, since the program started is
        // checked in the test with prepared documents.
        abertos.push_back(args.last());
        return true;
    };
    abre();
    ASSERT_TRUE(tela->b_SelecionarTodos->Press());
    ASSERT_TRUE(tela->btnVisualizaCTe->Press());
    ASSERT_TRUE(tela->btnVisualizaMDFe->Press());
    ASSERT_EQ(abertos.size(), 2u) << memo().join(u'|').toStdString();
    EXPECT_EQ(platform::os::pdfPageCount(abertos[0]), 2);
    EXPECT_EQ(platform::os::pdfPageCount(abertos[1]), 1);
    EXPECT_TRUE(tela->RichProgresso->toPlainText().isEmpty()) << memo().join(u'|').toStdString();
}
