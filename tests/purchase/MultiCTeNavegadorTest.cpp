// The purchase-note list's "Multi CTe" tab as the clerk uses it: the freight CT-e of the period
// listed, a row clicked and "Importar Multi CTe" pressed; then what the row shows in "Erro" and
// "Nota Entrada", the notes written and that nothing was shown. The demo's category 5150 is a
// freight service category with its CT-e parameter and automatic entry-tax rules; here the rules
// are in use from 2026-12-01 and the company's integration settings name it (5151 for a
// complementary CT-e), with account 99105 (3101, with cost centre) and cost object 9911. The CT-e
// are supplier 9471's, issued on 2026-12-15 for the demo's outgoing note 5150.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTextEdit>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeImportacaoXml.h"
#include "fixtures/Grade.h"
#include "frame/U_NotaEntrada.h"
#include "platform/fiscal/Nfe.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace {

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Novo;

// Every document built by cteXml refers to this one outgoing note, so the tests differ only in
// CT-e number, layout, emission and settings.
constexpr const char* kSaida = "35261244555666000199550020000051501000051501";

// Supplier 9471's CT-e number `numero` of December 2026, its check digit right.
QString chaveCTe(int numero) {
    // The number is padded to nine digits, so 5151 becomes 000005151. With the 25 digits before it
    // and the 9 after it that makes 43, the length over which an access key's check digit is
    // computed. A number of more than nine digits would not be cut and would make the key too
    // long.
    const QString k = QStringLiteral("4126121122233300018157001") + QStringLiteral("%1").arg(numero, 9, 10, QChar(u'0')) +
                      QStringLiteral("100000321");
    // The computed digit is the 44th. Since the key depends only on the number, any helper can
    // rebuild it from `numero` to find the document, its note or its error text again.
    return k + QString::number(platform::fiscal::nfe::DigitoChave(k));
}

// `versao` goes into the document as given, so a test can ask for a layout that the import
// refuses.
std::string cteXml(int numero, const char* versao) {
    fakes::CTeFornecedor c;
    c.versao = QString::fromLatin1(versao);
    c.numero = QString::number(numero);
    c.chave = chaveCTe(numero);
    c.chavesNFe = {QString::fromLatin1(kSaida)};
    // The two components add up to 850.00, the service value and total that the saved note is
    // checked against. Changing one here means changing those expectations too.
    c.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("800.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("50.00")}};
    return fakes::DocumentoCTeFornecedor(c).toStdString();
}

// Fixture for a fully configured company 1: a test inserts its CT-e, opens the list with aba() and
// presses the button through importa(). It then compares the grid, the tables and the recorded
// messages, which should all tell the same story.
class MultiCTeNavegador : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_multicte_navegador_");
        // The real screens are registered here for all tests. The test that wants recording
        // screens builds its FakeImportacaoXml afterwards, and that one then receives the
        // requests.
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::RegistraNotaEntradaDeParaV2();
        purchase::item::RegistraItemNotaEntrada();
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T')");
        // The complementary category gets its own code so that a test can tell which setting was
        // read: with only multicte_comp_categoria emptied, a complementary CT-e must be refused
        // although 5150 is still configured.
        adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, servicos) VALUES "
                 "(5151, 'FRETE COMPLEMENTAR MULTI CTE', 1)");
        // This is the complete set of settings from which an import succeeds. The refusal cases
        // each break one of these values and put the same value back, so a value changed here must
        // also be changed in their `conserta` statements.
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-01';"
                 "UPDATE velmo_ven.parametros SET ativar_integracao_multi_cte = 1, multicte_categoria = 5150, multicte_comp_categoria = 5151, "
                 "multicte_conta_contabil = 99105, multicte_objeto_custo = 9911 WHERE codigo_empresa = 1");
    }
    void TearDown() override {
        // The flag is global to the program, so a test that stops halfway could leave it set for
        // the next one. It is cleared before the rest is taken down.
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    // A freight CT-e of load 13, of protocol 5100 + numero (no XML when `versao` is null).
    void cteCarga(int numero, const char* versao, const char* emissao = "2026-12-15 11:00:00") {
        // The XML goes between single quotes as it stands, so the document must contain none. A
        // null `versao` becomes the SQL word NULL without quotes, which is a missing XML and not
        // an empty one. The protocol is what the refusal test later searches by: CT-e 5151 has
        // protocol 10251.
        adminSql("INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao, "
                 "cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml) VALUES (" + std::to_string(numero) +
                 ", 13, NULL, 1, " + std::to_string(5100 + numero) + ", " + std::to_string(numero) + ", 1, '" + chaveCTe(numero).toStdString() +
                 "', TIMESTAMP '" + emissao + "', 'A', " + (versao ? "'" + cteXml(numero, versao) + "'" : std::string("NULL")) + ")");
    }
    // A complementary CT-e of protocol 5100 + numero, with its supplier document.
    void cteComplementar(int numero) {
        // The same key goes into both inserts. It is the link between the complementary CT-e and
        // its supplier document, which the double-click test relies on.
        const std::string k = chaveCTe(numero).toStdString();
        adminSql("INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf, situacao_nfe, "
                 "cnpj_emitente, xml_download) VALUES ('" + k + "', 1, TIMESTAMP '2026-12-15 00:00:00', 'CTE', 1, " + std::to_string(numero) +
                 ", 'AUTORIZADA', '11222333000181', 'S');"
                 "INSERT INTO velmo_ven.multicte_complementar (id_multicte_complementar, integrado, protocolo_integracao, cte_numero, cte_serie, "
                 "cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml) VALUES (" + std::to_string(numero) + ", 1, " +
                 std::to_string(5100 + numero) + ", " + std::to_string(numero) + ", 1, '" + k + "', TIMESTAMP '2026-12-15 11:00:00', 'A', '" +
                 cteXml(numero, "4.00") + "')");
    }
    // The list on its "Multi CTe" tab, December 2026.
    TF_Nota_Entrada_Novo& aba() {
        // Tests that need a CT-e insert it before calling this, because the row is clicked without
        // another search in between.
        modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
        modulo->Show();
        // The ASSERT macros of GoogleTest return from a void function, so they cannot be used in
        // this helper or in importa(). After a failed click the helper goes on, and later failures
        // may only be consequences of the first.
        EXPECT_TRUE(testes::clicaAba(modulo->tsMultiCte));
        modulo->cxDataInicialMultiCTE->TypeText(QStringLiteral("01/12/2026"));
        modulo->cxDataFinalMultiCTE->TypeText(QStringLiteral("31/12/2026"));
        // The typed period is applied by this press, so both dates have to be entered before it.
        modulo->btnLocaliza->Press();
        return *modulo;
    }
    // "Importar Multi CTe" on the row of CT-e `numero`; what its "Erro" then shows.
    QString importa(TF_Nota_Entrada_Novo& t, int numero) {
        // The row is found by the CT-e number it shows, not by position, so the order of the list
        // does not matter.
        EXPECT_TRUE(testes::clicaLinhaMostrando(t.grd_MultiCTE, QStringLiteral("CTE_NUMERO"), numero));
        EXPECT_TRUE(t.btnImportarMultiCTE->Press());
        // The progress panel must be hidden again on refusals as well as on successes, since every
        // import made through this helper passes here.
        EXPECT_FALSE(t.pnlGerandoNota->isVisible());
        return erroNaLista(t, numero);
    }
    // Searches the grid anew after each import, so a reload or a new sort order does no harm. View
    // rows and records are counted separately, hence the translation through RecordOfViewRow
    // before a value is read.
    static QString erroNaLista(TF_Nota_Entrada_Novo& t, int numero) {
        auto* g = t.grd_MultiCTE;
        for (int r = 0; r < g->ViewRowCount(); ++r)
            if (g->Value(g->RecordOfViewRow(r), "CTE_NUMERO").toInt() == numero) return g->Value(g->RecordOfViewRow(r), "CTE_LOG_ERROS").toString();
        // An empty text is also what a successful import shows. Without this failure a row that
        // vanished from the list would pass for a success.
        ADD_FAILURE() << "CT-e " << numero << " not listed";
        return {};
    }
    // A row that is not listed gives an invalid QVariant. Its toInt() is 0, so the comparison with
    // the CT-e number fails without a separate report.
    static QVariant notaNaLista(TF_Nota_Entrada_Novo& t, int numero) {
        auto* g = t.grd_MultiCTE;
        for (int r = 0; r < g->ViewRowCount(); ++r)
            if (g->Value(g->RecordOfViewRow(r), "CTE_NUMERO").toInt() == numero) return g->Value(g->RecordOfViewRow(r), "DOCUMENTO_NOTA_ENTRADA");
        return {};
    }
    // `colunas` is put into the SELECT unchanged, so it may be any expression over the note's
    // columns. The default gives the count as text, \"0\" or \"1\", and is therefore compared with
    // strings.
    std::string notas(int numero, const char* colunas = "count(*)") {
        return valorSql(std::string("SELECT ") + colunas + " FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + chaveCTe(numero).toStdString() + "'");
    }
    // Both members are destroyed only after TearDown has run, so they still exist while
    // semKitFiscal() undoes the set-up.
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
};

// The two lines are joined by a carriage return alone, not a line feed. The texts are compared
// exactly, in the grid and in the table, so the separator counts.
QString parada(const char* a, const char* b) { return QString::fromUtf8(a) + u'\r' + QString::fromUtf8(b); }

TEST_F(MultiCTeNavegador, EveryRefusalIsWrittenOnItsRowAndNothingIsShownOrEntered) {
    // Only 5151 is a document that could be entered, which is why the settings cases use it: what
    // refuses it can only be the setting just broken. 5152 and 5153 are refused for their own XML,
    // and 5154 takes the complementary path.
    cteCarga(5151, "4.00");
    cteCarga(5152, nullptr);
    cteCarga(5153, "2.00");
    cteComplementar(5154);
    // Each case runs `quebra`, presses the button, compares the result with `erro` and runs
    // `conserta`. An empty statement is skipped, as for the two cases whose fault lies in the
    // document. The order of the cases matters to the checks after the loop.
    struct Caso {
        const char* nome;
        std::string quebra;
        int numero;
        QString erro;
        std::string conserta;
        // Only one case uses another company. Its parameters row is deleted and not put back,
        // which does not disturb the later cases because they run under company 1.
        int empresa = 1;
    } casos[] = {
        {"automatic entry taxes not in use", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL", 5151,
         QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"),
         "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-01'"},
        {"issued the day before the rules' start", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16'", 5151,
         QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"),
         "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-01'"},
        {"no entry category", "UPDATE velmo_ven.parametros SET multicte_categoria = NULL WHERE codigo_empresa = 1", 5151,
         parada("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."),
         "UPDATE velmo_ven.parametros SET multicte_categoria = 5150 WHERE codigo_empresa = 1"},
        {"a company without a parameters row", "DELETE FROM velmo_ven.parametros WHERE codigo_empresa = 2", 5151,
         parada("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."),
         "", 2},
        {"no account", "UPDATE velmo_ven.parametros SET multicte_conta_contabil = NULL WHERE codigo_empresa = 1", 5151,
         parada("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."),
         "UPDATE velmo_ven.parametros SET multicte_conta_contabil = 99105 WHERE codigo_empresa = 1"},
        {"an account with cost centre and no cost object", "UPDATE velmo_ven.parametros SET multicte_objeto_custo = NULL WHERE codigo_empresa = 1",
         5151,
         parada("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."),
         "UPDATE velmo_ven.parametros SET multicte_objeto_custo = 9911 WHERE codigo_empresa = 1"},
        {"a complementary CT-e takes the complementary category",
         "UPDATE velmo_ven.parametros SET multicte_comp_categoria = NULL WHERE codigo_empresa = 1", 5154,
         parada("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!",
                "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."),
         "UPDATE velmo_ven.parametros SET multicte_comp_categoria = 5151 WHERE codigo_empresa = 1"},
        {"no XML", "", 5152,
         QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + chaveCTe(5152) + QStringLiteral(" não encontrada!"), ""},
        {"layout 2.00", "", 5153, QStringLiteral("Erro ao importar XML: Operation aborted - Chave de Acesso: ") + chaveCTe(5153), ""},
    };
    auto& t = aba();
    // An earlier text goes at the start of each entry.
    adminSql("UPDATE velmo_ven.item_multicte SET cte_log_erros = 'antes' WHERE id_item_multicte BETWEEN 5151 AND 5153;"
             "UPDATE velmo_ven.multicte_complementar SET cte_log_erros = 'antes' WHERE id_multicte_complementar = 5154");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.quebra.empty()) adminSql(c.quebra);
        // The company is changed in the combo only, without a new search, so the row of 5151 is
        // still in the list and can be clicked.
        if (c.empresa != 1) ASSERT_TRUE(t.Combo_Empresa->ChooseKey(c.empresa));
        // Cleared for every case, so after the loop the log holds only what the last case wrote.
        t.redtResultado->clear();
        EXPECT_EQ(importa(t, c.numero).toStdString(), c.erro.toStdString());
        // A complementary CT-e lives in its own table. Both tables are searched by protocol, which
        // is 10254 for CT-e 5154.
        const char* tabela = c.numero == 5154 ? "velmo_ven.multicte_complementar" : "velmo_ven.item_multicte";
        // The table is read besides the grid, so a text that was only shown and never stored would
        // be noticed. As the comparison is exact, the earlier \"antes\" must be gone too.
        EXPECT_EQ(valorSql(std::string("SELECT cte_log_erros FROM ") + tabela + " WHERE protocolo_integracao = " + std::to_string(5100 + c.numero)),
                  c.erro.toStdString());
        EXPECT_EQ(notas(c.numero), "0");
        // The streamed part is evaluated only when the expectation fails. That is why front() can
        // be called here although the list is normally empty.
        EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
        // The setting and the company go back before the next case, otherwise that case would meet
        // two faults and might report the wrong one.
        if (!c.conserta.empty()) adminSql(c.conserta);
        if (c.empresa != 1) ASSERT_TRUE(t.Combo_Empresa->ChooseKey(1));
    }
    // The refused layout leaves its red line in the result log.
    EXPECT_EQ(t.redtResultado->toPlainText(), QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"));
    // The other rows kept their texts: each entry writes its own row only.
    EXPECT_EQ(valorSql("SELECT cte_log_erros FROM velmo_ven.item_multicte WHERE id_item_multicte = 5151"),
              parada("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!",
                     "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\".")
                  .toStdString());

    // An empty list: the button does nothing.
    t.cxDataInicialMultiCTE->TypeText(QStringLiteral("01/01/2020"));
    t.cxDataFinalMultiCTE->TypeText(QStringLiteral("02/01/2020"));
    t.btnLocaliza->Press();
    // Without this stop a row left in the list could be imported by the press below, and the check
    // would no longer be about an empty list.
    ASSERT_EQ(t.grd_MultiCTE->ViewRowCount(), 0);
    EXPECT_TRUE(t.btnImportarMultiCTE->Press());
    // All three rows got a text in the loop, so a count of 0 shows that the press cleared none of
    // them.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.item_multicte WHERE cte_log_erros IS NULL AND id_item_multicte BETWEEN 5151 AND 5153"), "0");
}

// Both third-generation layouts are saved by the real screen, dated on the CT-e's emission; the
// row then shows its note, and a second press is refused by the key the note now carries.
TEST_F(MultiCTeNavegador, ACTeOfLayout300Or400BecomesAPurchaseNoteEnteredOnItsEmissionDate) {
    auto& app = Application::Instance();
    // The handler set below holds a reference to the local `tratados`, so it must not stay
    // installed once the test has ended.
    rtl::Restore tratadorDoTeste(app.OnException);
    std::vector<QString> tratados;
    app.OnException = [&tratados](QObject*, const std::exception& e) { tratados.push_back(ExceptionMessage(e)); };
    // The rules' start on the emission day is accepted.
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-15'");
    cteCarga(5155, "3.00");
    // Issued late in the evening, so a shift of one hour forward would already make it the 16th.
    // The dates checked below must still be the 15th.
    cteCarga(5156, "4.00", "2026-12-15 23:10:00");
    auto& t = aba();
    for (int numero : {5155, 5156}) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(importa(t, numero), QString());
        // In PostgreSQL concat_ws leaves out null columns, so a column that was not filled makes
        // the text shorter and fails the comparison. The entry date must equal the emission date
        // and not the day the test runs.
        EXPECT_EQ(notas(numero, "concat_ws('|', especie, situacao, nota_entrada, to_char(data_emissao, 'YYYY-MM-DD'), "
                                "to_char(data_entrada, 'YYYY-MM-DD'), id_categoria_nota_entrada, valor_servico, valor_total, codigo_fornecedor)"),
                  "CTe|F|" + std::to_string(numero) + "|2026-12-15|2026-12-15|5150|850.00|850.00|9471");
        EXPECT_EQ(notaNaLista(t, numero).toInt(), numero);
        EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
    }
    EXPECT_FALSE(velmo::ImportacaoXMLEmAndamento);
    // Nothing reached the application's handler during the imports. This has to be checked before
    // the next line, which sends it an exception on purpose.
    EXPECT_TRUE(tratados.empty());
    // Proves that the import gave the handler back: the exception must arrive in `tratados`, once
    // and alone.
    app.HandleException(nullptr, rtl::Exception(QStringLiteral("depois")));
    EXPECT_EQ(tratados, std::vector<QString>{QStringLiteral("depois")});

    // The refusal names the existing note and its entry date, so this only works after the loop
    // has saved 5155. The count below stays at 1.
    EXPECT_EQ(importa(t, 5155), QStringLiteral("Erro ao importar nota 5155 - Uma nota de entrada com esta chave de acesso já existe cadastrada "
                                               "no sistema (Nota: 5155 - Data Entrada: 15/12/2026)."));
    EXPECT_EQ(notas(5155), "1");
    EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
}

// An error of the save reaches the row as its text; afterwards the handler and the flag are the
// ones before.
TEST_F(MultiCTeNavegador, AnErrorInsideTheSaveIsWrittenOnTheRowAndTheHandlerAndFlagComeBack) {
    // Points the freight of category 5150 at a new material whose unit PLT is then removed from
    // the unit table. The settings and the document stay valid, so the import gets past the
    // earlier refusals and fails only during the save.
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
             "VALUES ('5157', 'FRETE EM PALETES', 'PLT', 'D', 2501);"
             "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('5157', 'PLT', 1, 1);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('5157', 2501);"
             "DELETE FROM velmo_mat.unidade_medida WHERE unidade_medida = 'PLT';"
             "UPDATE velmo_mat.parametro_import_xml_cte SET codigo_material = 5157, unidade_medida = 'PLT' WHERE sequencial_categoria_entrada = 5150");
    cteCarga(5157, "4.00");
    auto& app = Application::Instance();
    rtl::Restore tratadorDoTeste(app.OnException);
    std::vector<QString> tratados;
    app.OnException = [&tratados](QObject*, const std::exception& e) { tratados.push_back(ExceptionMessage(e)); };
    // Gives the flag a known value before the import, so that the check at the end really compares
    // with the state before.
    velmo::ImportacaoXMLEmAndamento = false;
    auto& t = aba();
    EXPECT_EQ(importa(t, 5157), QStringLiteral("Erro ao importar nota 5157 - 5157 - Unidade de Medida informada não existe! Por Favor verifique!"));
    // The failed save must leave no note behind, not even a partial one.
    EXPECT_EQ(notas(5157), "0");
    EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
    EXPECT_FALSE(velmo::ImportacaoXMLEmAndamento);
    app.HandleException(nullptr, rtl::Exception(QStringLiteral("depois")));
    EXPECT_EQ(tratados, std::vector<QString>{QStringLiteral("depois")});
}

// What the browser hands the import screen (the recording screens under both names): the
// parameters' account and cost object, the entry on the emission date, the flag set; an error the
// screen leaves to the application goes to the row, and one it raises too, with the handler back.
TEST_F(MultiCTeNavegador, TheScreenGetsTheAccountCostObjectAndEmissionDateAndItsErrorsGoToTheRow) {
    // Has to exist before the button is pressed, as it takes the place of the real screens and
    // records what they would have been given.
    fakes::FakeImportacaoXml importacao;
    cteCarga(5158, "4.00");
    cteCarga(5159, "3.00");
    // The two maps stand for the two ways an error can come out: `notificacoes` through the
    // application's handler, `erros` as an exception raised by the screen. Both must end as the
    // row's text.
    importacao.notificacoes[chaveCTe(5158)] = QStringLiteral("Evento pendente da importação");
    importacao.erros[chaveCTe(5159)] = QStringLiteral("Falha da gravação");
    auto& app = Application::Instance();
    rtl::Restore tratadorDoTeste(app.OnException);
    std::vector<QString> tratados;
    app.OnException = [&tratados](QObject*, const std::exception& e) { tratados.push_back(ExceptionMessage(e)); };
    auto& t = aba();
    EXPECT_EQ(importa(t, 5158), QStringLiteral("Evento pendente da importação"));
    EXPECT_EQ(importa(t, 5159), QStringLiteral("Falha da gravação"));
    // Stops the test when the number differs, because the first request is read by index further
    // down.
    ASSERT_EQ(importacao.pedidos.size(), 2u);
    for (const auto& p : importacao.pedidos) {
        // Both layouts, 4.00 and 3.00, must go to the third-generation screen.
        EXPECT_EQ(p.tela, QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3));
        // The flag is recorded at the time of the request. It must be set then and cleared again
        // afterwards, even though the second request ended in an exception.
        EXPECT_TRUE(p.emAndamento);
        EXPECT_EQ(p.intent.codigoEmpresa, 1);
        EXPECT_EQ(p.intent.especie, QStringLiteral("CTE"));
        EXPECT_EQ(p.intent.dataEmissao, QDate(2026, 12, 15));
        EXPECT_EQ(p.intent.dataEntrada, QDate(2026, 12, 15));
        EXPECT_EQ(p.intent.categoriaEntrada, 5150);
        // The setting holds 99105, so passing the parameter on unchanged would fail here: the
        // screen expects the account's other code.
        EXPECT_EQ(p.intent.conta.toLongLong(), 3101);
        EXPECT_EQ(p.intent.objetoCusto.toLongLong(), 9911);
        EXPECT_EQ(p.intent.descricaoConta, QStringLiteral("Combustíveis e Lubrificantes"));
        EXPECT_EQ(p.intent.descricaoObjetoCusto, QStringLiteral("Frota"));
    }
    EXPECT_EQ(importacao.pedidos[0].intent.chaveAcesso, chaveCTe(5158));
    EXPECT_EQ(importacao.vivas, 0);
    // The pending event of 5158 was delivered through the handler, yet the test's own handler saw
    // nothing. The import therefore had its own handler in place while the screen was running.
    EXPECT_TRUE(tratados.empty());
    EXPECT_FALSE(velmo::ImportacaoXMLEmAndamento);
    app.HandleException(nullptr, rtl::Exception(QStringLiteral("depois")));
    EXPECT_EQ(tratados, std::vector<QString>{QStringLiteral("depois")});
}

// A double click on a row without a note positions the list on its supplier document.
TEST_F(MultiCTeNavegador, ADoubleClickOnARowPositionsOnItsSupplierDocument) {
    // The complementary helper is used because it also writes the supplier document, which the
    // double click needs as its target.
    cteComplementar(5154);
    auto& t = aba();
    ASSERT_TRUE(testes::clicaLinhaMostrando(t.grd_MultiCTE, QStringLiteral("CTE_NUMERO"), 5154));
    // duploCliqueLinha is given the position in the view, so the loop keeps `r` itself and not the
    // record number.
    int linha = -1;
    for (int r = 0; r < t.grd_MultiCTE->ViewRowCount(); ++r)
        if (t.grd_MultiCTE->Value(t.grd_MultiCTE->RecordOfViewRow(r), "CTE_NUMERO").toInt() == 5154) linha = r;
    testes::duploCliqueLinha(t.grd_MultiCTE, linha);
    EXPECT_EQ(t.pgPrincipal->ActivePage(), t.tsImportacaoXML);
}

// The program's two sequences give their next values; a name of anything else is refused.
TEST_F(MultiCTeNavegador, ProximoValorSequenceTakesOnlyTheProgramsSequences) {
    auto& t = aba();
    for (const char* nome : {"velmo_fis.sq_mdeconsultaretorno", "velmo_fis.sq_xmlnfe"}) {
        SCOPED_TRACE(nome);
        const qint64 a = t.ProximoValorSequence(QString::fromLatin1(nome)).toLongLong();
        // The second call must give exactly the next value. This holds because nothing else draws
        // from the sequence between the two calls.
        const qint64 b = t.ProximoValorSequence(QString::fromLatin1(nome)).toLongLong();
        EXPECT_GT(a, 0);
        EXPECT_EQ(b, a + 1);
    }
    // The second name begins with an accepted one, so comparing only the beginning would let it
    // through. The name has to match as a whole.
    for (const char* nome : {"velmo_mat.sq_nota_entrada", "velmo_fis.sq_xmlnfe'); DROP TABLE velmo_fis.mde_xmlnfe; --", ""}) {
        SCOPED_TRACE(nome);
        try {
            t.ProximoValorSequence(QString::fromLatin1(nome));
            // Reached only when the call returned normally, which for these names is the failure.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_TRUE(ExceptionMessage(e).startsWith(QStringLiteral("Erro ao criar a sequence: "))) << ExceptionMessage(e).toStdString();
        }
    }
    // The table named in the refused text must still be there, which shows that no part of it was
    // executed.
    EXPECT_EQ(valorSql("SELECT count(*) FROM pg_class WHERE relname = 'mde_xmlnfe'"), "1");
}

// The second generation takes the freight entry's intent too, and its checks still speak: a CT-e
// 2.00 whose freight row no one mapped is refused by the screen's own message, and nothing is
// written.
TEST_F(MultiCTeNavegador, TheSecondGenerationTakesTheIntentAndItsRefusalsStillSpeak) {
    fakes::CTe200 cte;
    velmo::telas::ImportaXmlCTe pedido;
    pedido.codigoEmpresa = 1;
    pedido.ufEmpresa = QStringLiteral("PR");
    pedido.chaveAcesso = QStringLiteral("41150311222333000181570010000003211000003218");
    pedido.xml = QString::fromUtf8(fakes::DocumentoCTe(cte));
    pedido.dataEmissao = QDate(2015, 3, 10);
    pedido.dataEntrada = QDate(2015, 3, 12);
    pedido.categoriaEntrada = 4210;
    // The expected message has to be scripted before the import starts, since the screen waits for
    // its answer during the call.
    script.Expect("MessageBox", QStringLiteral("321 - Existe campo Para do produto que deve ser informado."), IDOK);
    QString erro;
    try {
        // Called directly and not through the tab, because the tab refuses layout 2.00 before any
        // screen is opened. The handler passed here drops what it gets, so the text checked below
        // can only come from the exception that leaves the call.
        velmo::ImportaCTeSemUsuario(nullptr, QStringLiteral("2.00"), pedido, [](QObject*, const std::exception&) {});
    } catch (const std::exception& e) {
        erro = ExceptionMessage(e);
    }
    // The scripted message must have been used up, otherwise the import stopped before the
    // screen's own check.
    EXPECT_TRUE(script.Done());
    // If nothing was thrown, `erro` is still empty and this comparison fails, so a silent success
    // is caught as well.
    EXPECT_EQ(erro, QStringLiteral("Importação não realizada!\r\rOperação cancelada."));
    EXPECT_FALSE(velmo::ImportacaoXMLEmAndamento);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '41150311222333000181570010000003211000003218'"), "0");
}

// The demo as the clerk finds it: today's CT-e on the tab, the one of layout 4.00 entered, the
// one without XML told so.
class MultiCTeNavegadorDemo : public purchasetest::TelaNotaEntrada {
protected:
    // Unlike the other fixture, this one only switches the integration on. Categories, account,
    // cost object and the rules' start are the demo's own, so a change to the demo data can break
    // this test.
    void SetUp() override {
        iniciaClone("t_multicte_navegador_demo_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::RegistraNotaEntradaDeParaV2();
        purchase::item::RegistraItemNotaEntrada();
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
        adminSql("UPDATE velmo_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 1");
    }
    void TearDown() override {
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
};

TEST_F(MultiCTeNavegadorDemo, TheDemosCTe400IsEnteredAndTheOneWithoutXmlSaysSo) {
    modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
    modulo->Show();
    auto& t = *modulo;
    ASSERT_TRUE(testes::clicaAba(t.tsMultiCte));
    // Gives the record number for reading values, or -1 when the CT-e is not listed. It is called
    // again for each check, as the imports may have reloaded the list. No period is typed, so the
    // rows must lie within the tab's initial one.
    const auto linha = [&t](int numero) {
        for (int r = 0; r < t.grd_MultiCTE->ViewRowCount(); ++r)
            if (t.grd_MultiCTE->Value(t.grd_MultiCTE->RecordOfViewRow(r), "CTE_NUMERO").toInt() == numero) return t.grd_MultiCTE->RecordOfViewRow(r);
        return -1;
    };
    ASSERT_GE(linha(5160), 0);
    ASSERT_GE(linha(5161), 0);
    ASSERT_GE(linha(4280), 0);
    // Both are imported one after the other before anything is checked, so the refusal of 5161
    // must not disturb the result of 5160.
    for (int numero : {5160, 5161}) {
        ASSERT_TRUE(testes::clicaLinhaMostrando(t.grd_MultiCTE, QStringLiteral("CTE_NUMERO"), numero));
        ASSERT_TRUE(t.btnImportarMultiCTE->Press());
    }
    EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
    EXPECT_EQ(t.grd_MultiCTE->Value(linha(5160), "CTE_LOG_ERROS").toString(), QString());
    EXPECT_EQ(t.grd_MultiCTE->Value(linha(5160), "DOCUMENTO_NOTA_ENTRADA").toInt(), 5160);
    EXPECT_EQ(t.grd_MultiCTE->Value(linha(5161), "CTE_LOG_ERROS").toString(),
              QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + chaveCTe(5161) + QStringLiteral(" não encontrada!"));
    // The entry date is compared inside the query with the database's own clock, because the
    // demo's CT-e carry the current day. A true comparison appears as \"t\" at the end of the
    // text.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', especie, situacao, id_categoria_nota_entrada, valor_total, "
                       "CAST(data_entrada AS date) = CAST(velmo.sysdate() AS date)) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" +
                       chaveCTe(5160).toStdString() + "'"),
              "CTe|F|5150|850.00|t");
}

}  // namespace
