// Both e-document panels, the in-process one (company 3, the kit against the fake authority) and
// the document server's (company 2, against the fake document server), driven as a clerk drives
// them through one table of cases wherever the two give the same rule: the cattle-order tab's
// notes, the billing-date refusals of the send, the tick buttons of every list tab, the
// country-5860 dialog of the log, the imported supplier note of the purchase-note screen, the
// steps after a resolve from every tab and the order's ICMS guides in the cancellation check.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "fixtures/CaTeste.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "fixtures/Demo.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc;
using edoc::TF_eDoc_Nativo;

namespace {

enum class Painel { Nativo, Servidor };

// What differs between the two panels' demo rows; the rules do not.
struct Lado {
    Painel painel;
    const char* nome;
    const char* formulario;
    int empresa;
    long long romaneio, ordem, acerto;
    // The load's notes in typing, ticked when the panel opens.
    std::vector<long long> digitacao;
    // The supplier note imported from the authority (database/demo).
    long long importada;
    // The NF-e cancellation dialog.
    const char* cancelamento;
    // The company's service notes (database/demo).
    std::vector<long long> servicos;
};

const Lado kLados[] = {
    {Painel::Nativo, "Nativo", "F_eDoc_Nativo", demo::EmpresaExpedicaoSimplificada, 9451, 9451, 9451, {9451}, 9471, "F_eDocNFeCancelamento", {20404, 20405, 20406}},
    {Painel::Servidor, "Servidor", "F_eDoc", 2, 9681, 9681, 9681, {9681, 9682}, 9472, "F_eDocCancelamento", {20401, 20402, 20403}},
};

void PrintTo(const Lado& l, std::ostream* os) { *os << l.nome; }

// What a clerk sees of either panel.
struct Tela {
    PageControl* abas;
    TabSheet *ordem, *romaneio, *nfe, *dfe, *cte, *viagem, *mdfe;
    Grid *gradeOrdem, *gradeRomaneio, *gradeCTe, *gradeViagem;
    std::function<Grid&()> gradeMDFe;
    SpeedButton *todos, *nenhum, *inverter;
    Button *envia, *resolve, *cancela, *exporta;
    Memo* log;
    edoc::TPainelEDoc* painel;
};

Tela telaDe(Form& f) {
    if (auto* n = qobject_cast<TF_eDoc_Nativo*>(&f))
        return {n->PageControl1, n->TabSheetOrdemCompra, n->TabSheetRomaneio, n->TabSheetNFe, n->TabSheetDFe, n->TabSheetCTe,
                n->TabSheetViagem, n->TabSheetMDFe, n->DBTVOrdemCompra, n->DBTVRomaneio, n->cxGridDBTCTeAvulso, n->cxGridDBTViagem,
                [n]() -> Grid& { return edoc::gradeMDFe(*n); }, n->b_SelecionarTodos, n->b_DesmarcarTodos, n->b_InverterSelecao, n->btnEnvia, n->btnResolve, n->btnCancela, n->btnExporta,
                n->RichProgresso, n};
    auto& s = static_cast<TF_eDoc&>(f);
    return {s.pcDocumentos, s.TabSheetOrdemCompra, s.TabSheetRomaneio, s.TabSheetNFe, s.TabSheetNotasDestinadas, s.TabSheetCTe,
            s.TabSheetViagem, s.TabSheetMDFe, s.DBTVOrdemCompra, s.DBTVRomaneio, s.cxGridDBTCTeAvulso, s.cxGridDBTViagem,
            [&s]() -> Grid& { return edoc::gradeMDFe(s); }, s.b_SelecionarTodos, s.b_DesmarcarTodos, s.b_InverterSelecao, s.btnEnvia, s.btnResolve, s.btnCancela, s.btnExporta, s.RichProgresso, &s};
}

std::vector<long long> ids(Grid& g, bool soMarcadas, const char* coluna = "ID_NOTA_FISCAL") {
    std::vector<long long> out;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (!soMarcadas || g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1"))
            out.push_back(g.ViewValue(r, QString::fromLatin1(coluna)).toLongLong());
    std::sort(out.begin(), out.end());
    return out;
}

// Only the row of the note ticked, as the clerk clears the list and ticks it.
void marcaSo(Tela& t, Grid& g, long long nota) {
    t.nenhum->Press();
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == nota) g.SetChecked(r, QStringLiteral("SEL"), true);
}

}  // namespace

class PaineisEDoc : public billingtest::BibliotecaClonada, public ::testing::WithParamInterface<Lado> {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        const Lado& l = GetParam();
        ganchos = edoc::Ganchos();
        ganchosEnvio = edoc::GanchosEnvio();
        passos = edoc::PassosAposEnvio();
        // As the library's start-up registers them.
        edoc::RegistraPassosEnvioNFe();
        if (l.painel == Painel::Nativo) {
            edoc::RegistraImpressaoNativo();
            edoc::RegistraEnvioNFeNativo();
            edoc::RegistraCancelamentoNativo();
            invoicing::RegistraCancelamentoEDoc();
            autoridade = std::make_unique<fakes::FakeAutoridade>();
            qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade->base()));
            qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
            const auto& c = fakes::certificadoEmpresaTeste();
            db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                      {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", l.empresa}});
        } else {
            servidor = std::make_unique<fakes::FakeServidorEdoc>(
                fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
            servidor->recusaComExcecao();
            servidor->servicoNFe();
            db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", l.empresa}});
        }
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        edoc::GanchosEnvio() = ganchosEnvio;
        edoc::PassosAposEnvio() = passos;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        BibliotecaClonada::TearDown();
    }
    // The company's panel, as the factory gives it to the other screens.
    edoc::IImplementsEdoc& painel() {
        referencia = edoc::CreateEDocInterface(GetParam().empresa);
        EXPECT_TRUE(referencia);
        return *referencia;
    }
    // The panel shown on the load (as the billing screen opens it), driven while it shows.
    void naCarga(edoc::IImplementsEdoc& p, const std::function<void(Tela&)>& drive) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {GetParam().romaneio});
        script.ExpectModal(QString::fromLatin1(GetParam().formulario), [&](Form& f) {
            Tela t = telaDe(f);
            drive(t);
            f.Close();
        });
        p.gerenciarRomaneio();
    }
    void naNota(edoc::IImplementsEdoc& p, long long nota, const std::function<void(Tela&)>& drive) {
        script.ExpectModal(QString::fromLatin1(GetParam().formulario), [&](Form& f) {
            Tela t = telaDe(f);
            drive(t);
            f.Close();
        });
        p.gerenciarNFe(nota);
    }
    // The outgoing note of the settlement's list: cancelled in it.
    void naOrdemDoAcerto(long long nota) {
        db().exec("INSERT INTO velmo_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_saida) SELECT :a, sequencial_nota_saida "
                  "FROM velmo_mat.nota_saida WHERE id_nota_fiscal = :n",
                  {{"a", GetParam().acerto}, {"n", nota}});
    }
    void naOrdem(edoc::IImplementsEdoc& p, const std::function<void(Tela&)>& drive) {
        script.ExpectModal(QString::fromLatin1(GetParam().formulario), [&](Form& f) {
            Tela t = telaDe(f);
            drive(t);
            f.Close();
        });
        p.gerenciarOrdemCompra(GetParam().ordem);
    }

    edoc::GanchosPainelNativo ganchos;
    edoc::GanchosEnvioNFe ganchosEnvio;
    edoc::PassosAposEnvioNFe passos;
    std::unique_ptr<fakes::FakeAutoridade> autoridade;
    std::unique_ptr<fakes::FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

INSTANTIATE_TEST_SUITE_P(AmbosPaineis, PaineisEDoc, ::testing::ValuesIn(kLados),
                         [](const ::testing::TestParamInfo<Lado>& i) { return std::string(i.param.nome); });

// The order tab lists every note of the settlement: beside the demo's own, its return entry note,
// the outgoing note cancelled in it, a producer's note with its complementary note and an entry
// note cancelled in it; entry notes first.
TEST_P(PaineisEDoc, TheOrderTabListsEveryNoteOfTheSettlement) {
    const Lado& l = GetParam();
    db().exec("INSERT INTO velmo_mat.fornecedor (codigo_fornecedor) VALUES (97900)");
    db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, "
              "tipo_documento) SELECT 97000 + g, :e, CASE WHEN g = 2 THEN 'A' ELSE 'D' END, 1, 57000 + g, 'NF', '1', "
              "CASE WHEN g = 2 THEN 1 ELSE 0 END FROM generate_series(1, 5) g",
              {{"e", l.empresa}});
    db().exec("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
              "id_nota_fiscal, valor_total, codigo_fornecedor, nota_complemento) VALUES "
              "(97001, :e, 57001, '1', 'F', 'NF', 97001, 10, NULL, NULL), (97003, :e, 57003, '1', 'F', 'NF', 97003, 30, 97900, NULL), "
              "(97004, :e, 57004, '1', 'F', 'NF', 97004, 40, 97900, 57003), (97005, :e, 57005, '1', 'F', 'NF', 97005, 50, NULL, NULL)",
              {{"e", l.empresa}});
    db().exec("CREATE TEMP TABLE t_saida AS SELECT * FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 1116");
    db().exec("UPDATE t_saida SET sequencial_nota_saida = 97002, nota_saida = 57002, codigo_empresa = :e, id_nota_fiscal = 97002, "
              "sequencial_romaneio = NULL, sequencial_pedido = NULL",
              {{"e", l.empresa}});
    db().exec("INSERT INTO velmo_mat.nota_saida SELECT * FROM t_saida");
    db().exec("UPDATE velmo_pec.acerto SET seq_nota_entrada_devolucao = 97001 WHERE id_acerto = :a", {{"a", l.acerto}});
    db().exec("INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (:a, 97003, 'F')", {{"a", l.acerto}});
    db().exec("INSERT INTO velmo_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_saida, sequencial_nota_entrada) VALUES "
              "(:a, 97002, NULL), (:a, NULL, 97005)",
              {{"a", l.acerto}});
    auto& p = painel();
    naOrdem(p, [&](Tela& t) {
        EXPECT_EQ(t.abas->ActivePage(), t.ordem);
        const std::vector<long long> todas = ids(*t.gradeOrdem, false);
        for (long long id : {97001, 97002, 97003, 97004, 97005})
            EXPECT_TRUE(std::count(todas.begin(), todas.end(), id)) << "note " << id << " missing on the order tab";
        // Entry notes first.
        bool saida = false;
        for (int r = 0; r < t.gradeOrdem->ViewRowCount(); ++r) {
            const bool s = t.gradeOrdem->ViewText(r, QStringLiteral("TIPO")) == QLatin1String("S");
            EXPECT_FALSE(saida && !s) << "an entry note after an outgoing one at row " << r;
            saida = saida || s;
        }
        // The new notes in typing come ticked, so the send and the resolve reach them.
        const std::vector<long long> marcadas = ids(*t.gradeOrdem, true);
        for (long long id : {97001, 97003, 97004, 97005}) EXPECT_TRUE(std::count(marcadas.begin(), marcadas.end(), id)) << id;
        EXPECT_FALSE(std::count(marcadas.begin(), marcadas.end(), 97002));
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The send of a load on a controlled billing date refuses, in an error dialog, a date not opened
// (or opened for another company only), a closed one, a note that left before or after it; a note
// without exit date and a billing date that is no date are told as such.
TEST_P(PaineisEDoc, TheSendRefusesTheNotesOutsideTheControlledBillingDate) {
    const Lado& l = GetParam();
    db().exec("INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, situacao) "
              "VALUES (97801, :e, '2025-05-10', 'A'), (97802, :e, '2025-05-11', 'F'), (97803, :e, '2025-05-12', 'P'), "
              "(97804, :o, '2025-05-13', 'A')",
              {{"e", l.empresa}, {"o", l.empresa == 1 ? 2 : 1}});
    db().exec("UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 1 WHERE id_nota_fiscal IN "
              "(SELECT id_nota_fiscal FROM velmo_mat.nota_saida WHERE sequencial_romaneio = :r)",
              {{"r", l.romaneio}});
    const QString naoAberta = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    const struct {
        const char *data, *saida;  // saida null: the notes have no exit date
        QString texto;
    } casos[] = {
        {"09/05/2025", "2025-05-09", naoAberta},
        {"12/05/2025", "2025-05-12", naoAberta},
        // Opened for another company only.
        {"13/05/2025", "2025-05-13", naoAberta},
        {"11/05/2025", "2025-05-11", QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
        // A closed date is told before the note's own day.
        {"11/05/2025", "2025-05-10", QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
        {"10/05/2025", "2025-05-09",
         QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
                        "(Data Saída Nota: 09/05/2025 Data de Faturamento: 10/05/2025)")},
        {"10/05/2025", "2025-05-11", QStringLiteral("A Data Movimento 11/05/2025 maior que a Data do Faturamento 10/05/2025")},
        {"10/05/2025", nullptr, QStringLiteral("A data \"\" não é uma data válida (dd/mm/aaaa).")},
        // A billing date that is no date is said so, not taken for another day.
        {"31/02/2025", "2025-05-10", QStringLiteral("A data \"31/02/2025\" não é uma data válida (dd/mm/aaaa).")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + (c.saida ? c.saida : "no exit date"));
        db().exec("UPDATE velmo_mat.nota_saida SET data_saida = CAST(:d AS timestamp(0)) WHERE sequencial_romaneio = :r",
                  {{"d", c.saida ? QVariant(QString::fromLatin1(c.saida)) : QVariant()}, {"r", l.romaneio}});
        erros.clear();
        auto& p = painel();
        p.parametroControleDataFaturamento(1, QString::fromLatin1(c.data), l.empresa);
        const bool conversao = !c.saida || c.texto.startsWith(QStringLiteral("A data "));
        naCarga(p, [&](Tela& t) {
            const size_t antes = script.shown.size();
            if (!conversao) script.Expect("MessageDlg", c.texto, int(mrOk));
            t.envia->Press();
            if (conversao) {
                ASSERT_EQ(erros.size(), 1);
                EXPECT_EQ(erros.front(), c.texto);
            } else {
                ASSERT_EQ(script.shown.size(), antes + 1);
                EXPECT_EQ(script.shown.back().text, c.texto);
                EXPECT_EQ(script.shown.back().icon, "error");
            }
            EXPECT_TRUE(t.envia->isEnabled());
        });
        referencia.reset();
    }
}

// On a controlled billing date never opened, the note of the NF-e tab and the ticked notes of the
// order tab are without control: send, resolve and cancel each say so and do nothing.
TEST_P(PaineisEDoc, SendResolveAndCancelOfTheNoteAndOrderTabsObeyTheControlledBillingDate) {
    const Lado& l = GetParam();
    db().exec("UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 1 WHERE id_nota_fiscal = :n", {{"n", l.digitacao.front()}});
    const QString semControle = QStringLiteral("Atenção! \"Não poder ser efetuado o %1\"! Processo sem Controle.");
    const struct {
        const char* acao;
        std::function<Button*(Tela&)> botao;
        QString texto;
    } acoes[] = {
        {"send", [](Tela& t) { return t.envia; }, semControle.arg(QStringLiteral("Envio do Documento Fiscal"))},
        {"resolve", [](Tela& t) { return t.resolve; }, semControle.arg(QStringLiteral("Evento de Resolver"))},
        {"cancel", [](Tela& t) { return t.cancela; }, semControle.arg(QStringLiteral("Cancelamento do Documento Fiscal"))},
    };
    const QString antes = db().scalar("SELECT string_agg(id_nota_fiscal || situacao, ',' ORDER BY id_nota_fiscal) FROM velmo_nfe.nota_fiscal "
                                      "WHERE codigo_empresa = :e",
                                      {{"e", l.empresa}})
                              .toString();
    for (bool ordem : {false, true}) {
        for (const auto& a : acoes) {
            SCOPED_TRACE(std::string(ordem ? "order tab " : "note tab ") + a.acao);
            auto& p = painel();
            p.parametroControleDataFaturamento(1, QStringLiteral("02/01/2020"), l.empresa);
            const auto aciona = [&](Tela& t) {
                if (ordem) marcaSo(t, *t.gradeOrdem, t.gradeOrdem->ViewValue(0, QStringLiteral("ID_NOTA_FISCAL")).toLongLong());
                const size_t vistos = script.shown.size();
                script.Expect("MessageDlg", a.texto, int(mrOk));
                a.botao(t)->Press();
                ASSERT_EQ(script.shown.size(), vistos + 1);
                EXPECT_EQ(script.shown.back().text, a.texto);
                EXPECT_EQ(script.shown.back().icon, "warning");
                EXPECT_TRUE(a.botao(t)->isEnabled());
            };
            if (ordem) naOrdem(p, aciona);
            else naNota(p, l.digitacao.front(), aciona);
            referencia.reset();
        }
    }
    EXPECT_EQ(db().scalar("SELECT string_agg(id_nota_fiscal || situacao, ',' ORDER BY id_nota_fiscal) FROM velmo_nfe.nota_fiscal "
                          "WHERE codigo_empresa = :e",
                          {{"e", l.empresa}})
                  .toString(),
              antes);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// "Selecionar Todos", "Desmarcar Todos" and "Inverter Seleção" act on the tab shown: the load tab
// and the order tab.
TEST_P(PaineisEDoc, TheTickButtonsActOnTheListOfTheTabShown) {
    const Lado& l = GetParam();
    auto& p = painel();
    const auto botoes = [&](Tela& t, Grid& g, const std::vector<long long>& abertas, const std::vector<long long>& todas) {
        EXPECT_EQ(ids(g, true), abertas);
        t.nenhum->Press();
        EXPECT_EQ(ids(g, true), std::vector<long long>{});
        t.inverter->Press();
        EXPECT_EQ(ids(g, true), todas);
        t.nenhum->Press();
        t.todos->Press();
        EXPECT_EQ(ids(g, true), todas);
        t.inverter->Press();
        EXPECT_EQ(ids(g, true), std::vector<long long>{});
    };
    naCarga(p, [&](Tela& t) {
        ASSERT_EQ(t.abas->ActivePage(), t.romaneio);
        botoes(t, *t.gradeRomaneio, l.digitacao, ids(*t.gradeRomaneio, false));
    });
    naOrdem(p, [&](Tela& t) {
        ASSERT_EQ(t.abas->ActivePage(), t.ordem);
        const std::vector<long long> todas = ids(*t.gradeOrdem, false);
        ASSERT_FALSE(todas.empty());
        botoes(t, *t.gradeOrdem, ids(*t.gradeOrdem, true), todas);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The same buttons on the CT-e list, on a trip's CT-e, on the manifests and on the service notes:
// each ticks, clears and inverts the list of the tab shown.
TEST_P(PaineisEDoc, TheTickButtonsActOnTheCTeTripAndManifestTabs) {
    const Lado& l = GetParam();
    db().exec("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (97501, 'Própria', 0)");
    db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (97501, :e)", {{"e", l.empresa}});
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, id_categoria_cte, situacao, fechado, numero_documento, serie, "
              "tipo_cte, forma_emissao, tomador_papel) SELECT 97510 + g, 97501, :e, 97501, 'D', 1, 97510 + g, '1', 0, 1, 3 "
              "FROM generate_series(1, 3) g",
              {{"e", l.empresa}});
    db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, "
              "forma_emissao, tipo_emitente, emitente_cnpj, emitente_razao_social, veiculo1_placa, total_valor_mercadoria_transp, "
              "quantidade_cte, quantidade_nfe) SELECT 97520 + g, :e, 97520 + g, '1', TIMESTAMP '2026-12-18 10:00:00', 'D', 'F', 1, 2, "
              "'23456789000195', 'Frigorífico Demo', 'ABC1D23', 100, 1, 1 FROM generate_series(1, 3) g",
              {{"e", l.empresa}});
    const auto botoes = [&](Tela& t, Grid& g, const char* coluna, const std::vector<long long>& todas) {
        ASSERT_EQ(ids(g, false, coluna), todas);
        t.nenhum->Press();
        EXPECT_EQ(ids(g, true, coluna), std::vector<long long>{});
        t.inverter->Press();
        EXPECT_EQ(ids(g, true, coluna), todas);
        t.nenhum->Press();
        t.todos->Press();
        EXPECT_EQ(ids(g, true, coluna), todas);
        t.inverter->Press();
        EXPECT_EQ(ids(g, true, coluna), std::vector<long long>{});
    };
    const std::vector<long long> ctes{97511, 97512, 97513}, manifestos{97521, 97522, 97523};
    const auto nfse = [](Tela& t) -> Grid& {
        if (auto* n = dynamic_cast<TF_eDoc_Nativo*>(t.painel)) return edoc::gradeNFSe(*n);
        return edoc::gradeNFSe(*dynamic_cast<TF_eDoc*>(t.painel));
    };
    const struct {
        const char* aba;
        int chave;
        std::vector<long long> ids;
        std::function<void(edoc::IImplementsEdoc&)> abre;
        std::function<TabSheet*(Tela&)> pagina;
        std::function<Grid&(Tela&)> grade;
        const char* coluna;
        std::vector<long long> todas;
    } casos[] = {
        {"CT-e", 15, ctes, [](edoc::IImplementsEdoc& p) { p.gerenciarCTe(); }, [](Tela& t) { return t.cte; },
         [](Tela& t) -> Grid& { return *t.gradeCTe; }, "NUMERO_DOCUMENTO", ctes},
        {"Viagem", 14, {97501}, [](edoc::IImplementsEdoc& p) { p.gerenciarViagem(); }, [](Tela& t) { return t.viagem; },
         [](Tela& t) -> Grid& { return *t.gradeViagem; }, "NUMERO_DOCUMENTO", ctes},
        {"MDF-e", 16, manifestos, [](edoc::IImplementsEdoc& p) { p.gerenciarMDFe(); }, [](Tela& t) { return t.mdfe; },
         [](Tela& t) -> Grid& { return t.gradeMDFe(); }, "NUMERO_MDFE", manifestos},
        {"NFS-e", 21, l.servicos, [](edoc::IImplementsEdoc& p) { p.gerenciarNFSe(21); },
         [](Tela& t) { return t.painel->TabSheetNFSe; }, nfse, "ID_NOTA_FISCAL", l.servicos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aba);
        auto& p = painel();
        velmo::LimpaClausulaIn(c.chave);
        velmo::InsereClausulaInNumeros(c.chave, QList<long long>(c.ids.begin(), c.ids.end()));
        bool visto = false;
        script.ExpectModal(QString::fromLatin1(l.formulario), [&](Form& f) {
            Tela t = telaDe(f);
            visto = true;
            EXPECT_EQ(t.abas->ActivePage(), c.pagina(t));
            botoes(t, c.grade(t), c.coluna, c.todas);
            f.Close();
        });
        c.abre(p);
        EXPECT_TRUE(visto);
        referencia.reset();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// For a company of country 5860 every line the log takes, whatever its colour, is also shown in a
// warning dialog; an empty line is not.
TEST_P(PaineisEDoc, InCountry5860EveryLineOfTheLogIsAlsoADialog) {
    auto& p = painel();
    naCarga(p, [&](Tela& t) {
        db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
        const QString cabeca = QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.");
        for (edoc::TColor cor : {edoc::clBlack, edoc::clRed, edoc::clGreen}) {
            SCOPED_TRACE(cor);
            script.Expect("MessageDlg", cabeca, int(mrOk));
            t.painel->exibirLog(QStringLiteral("Linha %1").arg(cor), cor);
            ASSERT_FALSE(script.shown.empty());
            EXPECT_EQ(script.shown.back().text, cabeca + u'\n' + QStringLiteral("Linha %1").arg(cor));
            EXPECT_EQ(script.shown.back().icon, "warning");
            EXPECT_EQ(t.log->Lines().last(), QStringLiteral("Linha %1").arg(cor));
        }
        const size_t antes = script.shown.size();
        t.painel->exibirLog(QString(), edoc::clRed);
        EXPECT_EQ(script.shown.size(), antes);
        db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = 1058");
    });
}

// The demo's supplier note imported from the authority, opened from the purchase-note screen,
// shows on the DFe tab; its export saves the stored XML.
TEST_P(PaineisEDoc, TheDemosImportedSupplierNoteOpensInImportModeAndExportsItsXml) {
    const Lado& l = GetParam();
    db().exec("INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(CURRENT_USER), :e) ON CONFLICT DO NOTHING",
              {{"e", l.empresa}});
    const QByteArray xml = db().scalar("SELECT convert_from(x.arquivo_xml, 'UTF8') FROM velmo_fis.mde_xmlnfe x JOIN velmo_mat.nota_entrada ne "
                                       "ON ne.chave_acesso = x.chave WHERE ne.id_nota_fiscal = :n",
                                       {{"n", l.importada}})
                               .toString()
                               .toUtf8();
    ASSERT_FALSE(xml.isEmpty());
    auto& p = painel();
    p.fncSetIdentificador(QStringLiteral("Ex_F_Nota_Entrada_Novo"));
    QTemporaryDir pasta;
    const QString destino = pasta.path() + QStringLiteral("/fornecedor.xml");
    bool visto = false;
    script.ExpectModal(QString::fromLatin1(l.formulario), [&](Form& f) {
        Tela t = telaDe(f);
        visto = true;
        EXPECT_EQ(t.abas->ActivePage(), t.dfe);
        EXPECT_TRUE(t.dfe->TabVisible());
        EXPECT_FALSE(t.nfe->TabVisible());
        EXPECT_FALSE(t.envia->isVisible());
        EXPECT_TRUE(t.exporta->isVisible());
        script.Expect("SaveDialog", "", destino);
        t.exporta->Press();
        f.Close();
    });
    p.gerenciarNFe(l.importada);
    EXPECT_TRUE(visto);
    QFile arquivo(destino);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), xml);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The resolve of a note in processing, from the load tab, the order tab and the note's own tab,
// runs the steps after it whatever the tab: the note without key goes back to typing and the
// payment supplier is asked to cancel its pending billing.
TEST_P(PaineisEDoc, TheResolveFromEveryTabRunsTheStepsAfterIt) {
    const Lado& l = GetParam();
    const long long nota = l.digitacao.front();
    db().exec("UPDATE velmo_ven.pedido SET supplier_codigo_transacao = 'TX-97' WHERE sequencial_pedido = "
              "(SELECT COALESCE(sq_pedido_remessa_conta_ordem, sequencial_pedido) FROM velmo_mat.nota_saida WHERE id_nota_fiscal = :n)",
              {{"n", nota}});
    db().exec("UPDATE velmo_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = "
              "(SELECT codigo_cliente FROM velmo_mat.nota_saida WHERE id_nota_fiscal = :n)",
              {{"n", nota}});
    naOrdemDoAcerto(nota);
    const auto solicitacoes = [&] {
        return db().scalar("SELECT count(*) FROM velmo_ven.supplier_pay_solicitacao WHERE id_nota_fiscal = :n AND operacao = 'C'", {{"n", nota}})
            .toInt();
    };
    const struct {
        const char* aba;
        std::function<void(edoc::IImplementsEdoc&, const std::function<void(Tela&)>&)> abre;
        std::function<Grid*(Tela&)> grade;  // null: the note's own tab
    } casos[] = {
        {"Romaneio", [&](edoc::IImplementsEdoc& p, const std::function<void(Tela&)>& d) { naCarga(p, d); },
         [](Tela& t) { return t.gradeRomaneio; }},
        {"Ordem", [&](edoc::IImplementsEdoc& p, const std::function<void(Tela&)>& d) { naOrdem(p, d); },
         [](Tela& t) { return t.gradeOrdem; }},
        {"NFe", [&](edoc::IImplementsEdoc& p, const std::function<void(Tela&)>& d) { naNota(p, nota, d); }, [](Tela&) -> Grid* { return nullptr; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aba);
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P', chave_acesso = NULL, numero_recibo = NULL, "
                  "data_cancelamento = velmo.sysdate(), supplier_pay_data_cancelada = NULL WHERE id_nota_fiscal = :n",
                  {{"n", nota}});
        const int antes = solicitacoes();
        erros.clear();
        auto& p = painel();
        QStringList linhas;
        c.abre(p, [&](Tela& t) {
            if (Grid* g = c.grade(t)) marcaSo(t, *g, nota);
            t.resolve->Press();
            linhas = t.log->Lines();
        });
        EXPECT_TRUE(linhas.contains(QStringLiteral("NFe Resolvida!!"))) << linhas.join(u'|').toStdString();
        EXPECT_TRUE(linhas.contains(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."))) << linhas.join(u'|').toStdString();
        EXPECT_TRUE(linhas.contains(QStringLiteral("Supplier Pay - Cancelamento Ok"))) << linhas.join(u'|').toStdString();
        EXPECT_EQ(solicitacoes(), antes + 1);
        EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", nota}}).toString(), "D");
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        referencia.reset();
    }
}

// A settlement note of a cattle order with ICMS payment guides is not cancelled when its company
// asks for the guides; when it does not, the guides keep nothing from the cancellation dialog.
TEST_P(PaineisEDoc, TheOrdersGuidesRefuseTheCancellationOnlyWhenTheCompanyAsksForThem) {
    const Lado& l = GetParam();
    const long long nota = l.digitacao.front();
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', forma_emissao = 1 WHERE id_nota_fiscal = :n", {{"n", nota}});
    naOrdemDoAcerto(nota);
    db().exec("INSERT INTO velmo_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, numero_guia) VALUES (:o, 'GR-97')", {{"o", l.ordem}});
    const QString recusa = QStringLiteral(
        "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de Recolhimento de ICMS "
        "vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o cancelamento.");
    for (const int pede : {1, 0}) {
        SCOPED_TRACE(pede);
        db().exec("DELETE FROM velmo_pec.parametro_ordem_compra_gado WHERE codigo_empresa = :e", {{"e", l.empresa}});
        db().exec("INSERT INTO velmo_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (:e, :p)",
                  {{"e", l.empresa}, {"p", pede}});
        auto& p = painel();
        bool dialogo = false;
        naOrdem(p, [&](Tela& t) {
            marcaSo(t, *t.gradeOrdem, nota);
            if (pede)
                script.Expect("MessageDlg", recusa, int(mrOk));
            else {
                script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
                script.ExpectModal(QString::fromLatin1(l.cancelamento), [&](Form& f) {
                    dialogo = true;
                    f.Close();
                });
            }
            t.cancela->Press();
        });
        EXPECT_EQ(dialogo, !pede);
        EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", nota}}).toString(), "A");
        referencia.reset();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The cancellation of NF-e on both panels, from the note's own tab and from the load tab: the
// selection refused before anything is asked, the question and the dialog left without going on,
// a cancellation the peer confirms (the strip under the note's list shown) and one it refuses
// (the note left in processing for a resolve, the refusal in red).
TEST_P(PaineisEDoc, TheNFeCancellationIsOneRuleOnBothPanels) {
    const Lado& l = GetParam();
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
    const auto campo = [&](long long nota, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n").arg(QString::fromLatin1(coluna)),
                           {{"n", nota}})
            .toString();
    };
    if (l.painel == Painel::Servidor) {
        // The load billed by the company that issues through the server.
        adminSql("UPDATE velmo_ven.romaneio SET codigo_empresa = 2 WHERE sequencial_romaneio = 984001;"
                 "UPDATE velmo_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_romaneio = 984001;"
                 "UPDATE velmo_nfe.nota_fiscal SET codigo_empresa = 2 WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
        servidor->servicoCancelamento();
    } else {
        autoridade->notasAnteriores(true);
    }
    const QString numero = campo(984001, "numero_documento");
    const QString naoAutorizada = QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + numero +
                                  QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! ");
    enum Passo { Recusada, DizNao, Abandona, Confirma };
    const struct {
        const char* nome;
        bool naCarga;        // from the load tab (984001 ticked unless nada), else the note's own tab
        bool nada;           // nothing ticked
        const char* situacao;  // of 984001 before
        bool parRecusa;
        Passo ate;
        QString aviso;       // the refusal of the selection
        const char* depois;  // the note's state after
        bool faixa;          // the cancellation strip shown
        const char* linha;   // the start of the log's last line, when the run went
    } casos[] = {
        {"a note in typing", false, false, "D", false, Recusada, naoAutorizada, "D", false, nullptr},
        {"nothing ticked on the load", true, true, "A", false, Recusada, QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), "A", false,
         nullptr},
        {"the question answered no", false, false, "A", false, DizNao, {}, "A", false, nullptr},
        {"the dialog left", true, false, "A", false, Abandona, {}, "A", false, nullptr},
        {"refused by the peer", false, false, "A", true, Confirma, {}, "P", false, "Rejei"},
        {"cancelled on the note's tab", false, false, "A", false, Confirma, {}, "C", true, nullptr},
        {"cancelled from the load", true, false, "A", false, Confirma, {}, "C", false, nullptr},
    };
    const auto pedidosCancelamento = [&] {
        if (servidor) {
            int n = 0;
            for (const auto& r : servidor->pedidos())
                if (r.caminho == "/VoruzizEROVad/nfe/cancela") ++n;
            return n;
        }
        int n = 0;
        for (const auto& r : autoridade->requisicoes())
            if (r.servico == "NFeRecepcaoEvento4") ++n;
        return n;
    };
    const QString justificativa = QStringLiteral("Pedido digitado em duplicidade");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', forma_emissao = 1, data_cancelamento_banco = NULL, "
                 "numero_protocolo = '14126' || lpad(CAST(id_nota_fiscal AS text), 10, '0'), data_autorizacao = TIMESTAMP '2026-12-15 09:10:00' "
                 "WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = :s WHERE id_nota_fiscal = 984001", {{"s", QString::fromLatin1(c.situacao)}});
        const std::string chave = campo(984001, "chave_acesso").toStdString();
        if (servidor) {
            fakes::FakeServidorEdoc::DocumentoCancelamento d;
            d.resposta = c.parRecusa ? fakes::FakeServidorEdoc::RespostaCancelamento::Recusa : fakes::FakeServidorEdoc::RespostaCancelamento::Cancela;
            servidor->defineDocumento(chave, d);
        } else if (c.parRecusa) {
            autoridade->roteiroEvento(chave, 580);
        }
        const int antes = pedidosCancelamento();
        erros.clear();
        auto& p = painel();
        bool faixa = false, dialogo = false, habilitado = false;
        QStringList linhas;
        const auto drive = [&](Tela& t) {
            if (c.naCarga) {
                t.nenhum->Press();
                if (!c.nada)
                    for (int r = 0; r < t.gradeRomaneio->ViewRowCount(); ++r)
                        if (t.gradeRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == 984001)
                            t.gradeRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
            }
            if (c.ate == Recusada) {
                script.Expect("MessageDlg", c.aviso, int(mrOk));
            } else {
                script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(c.ate == DizNao ? mrNo : mrYes));
                if (c.ate != DizNao)
                    script.ExpectModal(QString::fromLatin1(l.cancelamento), [&](Form& d) {
                        dialogo = true;
                        if (c.ate == Abandona) return d.Close();
                        if (auto* n = qobject_cast<invoicing::TF_eDocNFeCancelamento*>(&d)) {
                            n->MemoJustificativaCancelamento->SetText(justificativa);
                            n->B_OK->Press();
                        } else {
                            auto& s = static_cast<edoc::TF_eDocCancelamento&>(d);
                            s.MemoJustificativaCancelamento->SetText(justificativa);
                            s.B_Sair->Click();
                        }
                    });
            }
            t.cancela->Press();
            EXPECT_TRUE(script.Done());
            faixa = t.painel->GroupCancelamento && t.painel->GroupCancelamento->isVisible();
            // The strip names the protocol the peer gave.
            if (faixa) EXPECT_TRUE(t.painel->lblCancelamento->Caption().startsWith(campo(984001, "numero_protocolo_cancelamento") + " - "));
            habilitado = t.cancela->isEnabled();
            linhas = t.log->Lines();
        };
        if (c.naCarga) {
            velmo::LimpaClausulaIn(14);
            velmo::InsereClausulaInNumeros(14, {984001});
            script.ExpectModal(QString::fromLatin1(l.formulario), [&](Form& f) {
                Tela t = telaDe(f);
                drive(t);
                f.Close();
            });
            p.gerenciarRomaneio();
        } else {
            naNota(p, 984001, drive);
        }
        EXPECT_EQ(dialogo, c.ate == Abandona || c.ate == Confirma);
        EXPECT_TRUE(habilitado);
        EXPECT_EQ(campo(984001, "situacao"), QString::fromLatin1(c.depois));
        EXPECT_EQ(campo(984001, "data_cancelamento_banco").isEmpty(), QByteArray(c.depois) != "C");
        if (QByteArray(c.depois) == "C") EXPECT_EQ(campo(984001, "justificativa_cancelamento"), justificativa);
        EXPECT_EQ(pedidosCancelamento(), antes + (c.ate == Confirma ? 1 : 0));
        EXPECT_EQ(faixa, c.faixa);
        if (c.linha) {
            ASSERT_FALSE(linhas.isEmpty());
            EXPECT_TRUE(linhas.last().startsWith(QString::fromLatin1(c.linha))) << linhas.join(u'|').toStdString();
        }
        // The other notes of the load are never touched.
        EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("A"));
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        referencia.reset();
    }
}
