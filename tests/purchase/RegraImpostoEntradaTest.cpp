// The automatic entry-tax rules on a clone of the demo: the most specific rule of each tax wins,
// a rule outside its validity is skipped, the values come in the layout order, and a database
// failure reaches the caller instead of reading as "no rule".
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "purchase/taxrules/U_RegraImpostoEntrada.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

#include <functional>
#include <map>
#include <memory>

#include "frame/U_Datamodule_Library.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

using namespace purchase::taxrules;

namespace {

// Fixture for the rule look-ups. It replaces the demo's rules with a small known set whose ids
// (90xx ICMS, 91xx IPI, 92xx PIS/COFINS) let a test name the winner by number. In a rule, NULL in
// a criterion column means the rule does not ask for it, and NULL dates leave its validity open.
class RegraImpostoEntrada : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        // The clone has to exist before any adminSql, since the deletes and inserts below go to
        // it.
        iniciaClone("t_regra_imposto_entrada_");
        // Category 2701, from PR to SC: a general rule of each tax and a specific one, in place
        // of the demo's.
        adminSql("DELETE FROM velmo_fis.parametro_imp_ent_icms; DELETE FROM velmo_fis.parametro_imp_ent_ipi; "
                 "DELETE FROM velmo_fis.parametro_imp_ent_piscofins");
        // 9001 is the general ICMS rule. 9002 asks for nature 1, framing 1 and classification 5
        // and is valid only in the first half of 2026. 9003 asks for nature 2 alone. Their CST and
        // rate differ as well, so a test can tell from a value which row was returned.
        adminSql(
            "INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
            "natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, codigo_natureza_operacao, "
            "codigo_situacao_tributaria, aliquota, data_inicial, data_final) VALUES "
            "(9001, 2701, 'PR', 'SC', NULL, NULL, NULL, 2.102, '000', 12, NULL, NULL), "
            "(9002, 2701, 'PR', 'SC', 1, 1, 5, 2.102, '020', 7, '2026-01-01', '2026-06-30'), "
            "(9003, 2701, 'PR', 'SC', 2, NULL, NULL, 2.102, '000', 4, NULL, NULL);"
            "INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, "
            "id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) VALUES "
            "(9101, 2701, NULL, NULL, '03', 0), (9102, 2701, 10, 5, '00', 5);"
            "INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
            "enquadramento_estabelecimento, id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) "
            "VALUES (9201, 2701, NULL, NULL, NULL, '70', 0, 0), (9202, 2701, 1, 10, 5, '50', 1.65, 7.6), (9203, 2701, NULL, NULL, 5, '56', 1, 2)");
    }
    // A day at 15:30 rather than midnight. With a rule ending on '2026-06-30', the date 2026-06-30
    // 15:30 must still match, which a plain comparison against midnight of the last day would
    // miss.
    static QDateTime dia(const char* d) { return QDateTime(QDate::fromString(QString::fromLatin1(d), Qt::ISODate), QTime(15, 30)); }
};

}  // namespace

// Each case passes the document's criteria and expects the id of the winning rule. Rule 9002 fits
// the first four cases by its criteria, so there the date alone decides between it and the general
// 9001.
TEST_F(RegraImpostoEntrada, TheMostSpecificValidIcmsRuleWins) {
    // A zero in `enquadramento` or `classificacao` stands for a criterion the caller does not
    // have; 9003 still matches then because its own columns are NULL.
    struct Caso {
        int natureza, enquadramento;
        qint64 classificacao;
        const char* data;
        long long regra;
    } casos[] = {
        {1, 1, 5, "2026-03-10", 9002},  // nature, framing and classification given
        {1, 1, 5, "2026-06-30", 9002},  // valid on its last day
        {1, 1, 5, "2026-07-01", 9001},  // past its validity: the general rule
        {1, 1, 5, "2025-12-31", 9001},  // before it
        {2, 0, 0, "2026-03-10", 9003},  // the nature alone
        {3, 2, 8, "2026-03-10", 9001},  // nothing specific
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        const TRetornaRegra r = BuscaParametroImpostoEntradaICMS(2701, "PR", "SC", c.natureza, c.enquadramento, c.classificacao, dia(c.data));
        // A rule that was found fills 32 positions. The size is asserted first, and fatally, so
        // that the at() calls below cannot run past the end of a shorter answer.
        ASSERT_EQ(r.size(), 32);
        EXPECT_EQ(r.at(0).toLongLong(), c.regra);
        EXPECT_EQ(r.at(1).toLongLong(), 2701);
        EXPECT_EQ(r.at(2).toString(), QStringLiteral("PR"));
    }
    // No match is a list holding a single zero, not an empty list, so position 0 can be read as
    // the rule's id in both outcomes. Here the origin state has no rule; on the next line it is
    // the category.
    EXPECT_EQ(BuscaParametroImpostoEntradaICMS(2701, "SP", "SC", 1, 1, 5, dia("2026-03-10")), TRetornaRegra{0});
    EXPECT_EQ(BuscaParametroImpostoEntradaICMS(2702, "PR", "SC", 1, 1, 5, dia("2026-03-10")), TRetornaRegra{0});
    // Position 9 of the answer is the CST, '020' for rule 9002. In the INSERT of SetUp the same
    // column has index 8, so that column list cannot be used to count positions in the result.
    EXPECT_EQ(BuscaParametroImpostoEntradaICMS(2701, "PR", "SC", 1, 1, 5, dia("2026-03-10")).at(9).toString(), QStringLiteral("020"));
}

// IPI and PIS/COFINS rank their rules by level, and a criterion that differs does not always
// discard a rule. The tables of cases fix which mismatches are tolerated, so a change to the
// ranking shows up here.
TEST_F(RegraImpostoEntrada, IpiAndPisCofinsRulesByTheirLevels) {
    // Classification 5 with entity 11 still gets 9102, although that rule is stored for entity 10:
    // matching the classification is enough to beat the general rule. Classification 6 falls back
    // to 9101 even with entity 10.
    struct Ipi {
        qint64 classificacao, entidade;
        long long regra;
    } ipi[] = {{5, 10, 9102}, {5, 11, 9102}, {6, 10, 9101}, {0, 0, 9101}};
    for (const Ipi& c : ipi) {
        SCOPED_TRACE(c.entidade);
        const TRetornaRegra r = BuscaParametroImpostoEntradaIPI(2701, c.classificacao, c.entidade, dia("2026-03-10"));
        // The three taxes have layouts of different lengths: 14 positions for IPI, 19 for
        // PIS/COFINS and 32 for ICMS.
        ASSERT_EQ(r.size(), 14);
        EXPECT_EQ(r.at(0).toLongLong(), c.regra);
    }
    // The fields are not in the order of the rule table's columns: classification comes first
    // here, as in the call. {5, 0, 0} gives neither framing nor entity and reaches 9203, which
    // asks for the classification alone; classification 6 matches no specific rule and ends at
    // 9201.
    struct Pis {
        qint64 classificacao;
        int enquadramento;
        qint64 entidade;
        long long regra;
    } pis[] = {{5, 1, 10, 9202}, {5, 0, 0, 9203}, {5, 2, 10, 9202} /* both at the fourth level: the oldest */, {6, 1, 10, 9201}};
    for (const Pis& c : pis) {
        SCOPED_TRACE(c.enquadramento);
        const TRetornaRegra r = BuscaParametroImpostoEntradaPISCOFINS(2701, c.classificacao, c.enquadramento, c.entidade, dia("2026-03-10"));
        ASSERT_EQ(r.size(), 19);
        EXPECT_EQ(r.at(0).toLongLong(), c.regra);
    }
    // SetUp stores no IPI rule for category 2705, so not even a general one applies and
    // RegraEncontrada must read the answer as not found.
    EXPECT_FALSE(RegraEncontrada(BuscaParametroImpostoEntradaIPI(2705, 5, 10, dia("2026-03-10"))));
}

// A broken lookup is an error, not a missing rule.
TEST_F(RegraImpostoEntrada, ADatabaseErrorReachesTheCaller) {
    // Dropping the table makes the look-up's statement fail in the server. An empty table would
    // only exercise the "no rule" answer.
    adminSql("DROP TABLE velmo_fis.parametro_imp_ent_ipi");
    EXPECT_ANY_THROW(BuscaParametroImpostoEntradaIPI(2701, 5, 10, dia("2026-03-10")));
    // The ICMS look-up must still work after the failure. In PostgreSQL an error inside an open
    // transaction blocks every later statement until a rollback, so this also shows that the
    // failed look-up did not leave the connection in that state.
    EXPECT_TRUE(RegraEncontrada(BuscaParametroImpostoEntradaICMS(2701, "PR", "SC", 1, 1, 5, dia("2026-03-10"))));
}

// The DIFAL form: a rule's only with automatic taxes and unified notes in use, then the
// classification's exception, then the supplier's; "U" when nothing matches.
TEST_F(RegraImpostoEntrada, TheDifalFormComesFromTheRuleTheClassificationOrTheSupplier) {
    // Each source gets a letter of its own, so the result tells where it came from: 'D' the rule,
    // 'E' the classification, 'F' the supplier. 'D' is set on 9001, with CST 000 and CFOP 2.102,
    // although the plain ICMS look-up picks 9002 for the same nature, framing and classification.
    adminSql("UPDATE velmo_fis.parametro_imp_ent_icms SET difal_forma_calculo = 'D' WHERE id_parametro_imp_ent_icms = 9001;"
             "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao, possui_excecao_regra_difal, "
             "forma_calculo_difal) VALUES (27699, '02013000', 'Carne bovina', 1, 'E');"
             "UPDATE velmo_mat.material SET codigo_classificacao_fiscal = 27699 WHERE codigo_material = '25001';"
             "UPDATE velmo_mat.fornecedor SET forma_calculo_difal = 'F' WHERE codigo_fornecedor = 2501");
    // The order of the cases matters: each `ajuste` stays in the database for those after it.
    // Supplier 2501 has no form from the fourth case on, and the last case clears just the start
    // date, leaving unified notes on, to show that the date alone turns the rules off.
    struct Caso {
        const char* nome;
        const char* ajuste;
        qint64 fornecedor;
        const char* material;
        const char* forma;
    } casos[] = {
        {"exceção da classificação", "", 2501, "25001", "E"},
        {"fornecedor", "", 2501, "25002", "F"},
        {"nada", "", 9999, "25002", "U"},
        {"fornecedor sem forma", "UPDATE velmo_mat.fornecedor SET forma_calculo_difal = NULL WHERE codigo_fornecedor = 2501", 2501, "25002", ""},
        {"regras em uso", "UPDATE velmo.config_velmo SET ativa_nota_entrada_unificada = 1, inicio_imposto_entrada_auto = DATE '2026-01-01'", 2501,
         "25001", "D"},
        {"regras sem início", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL", 2501, "25001", "E"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty string means that the case runs on the data as the earlier ones left it.
        if (*c.ajuste) adminSql(c.ajuste);
        // A supplier that exists with a NULL form gives an empty string, while the unknown
        // supplier 9999 gives "U"; callers of the single look-up have to expect both.
        EXPECT_EQ(RetornaFormaCalculoDifal("000", "PR", "SC", c.fornecedor, QString::fromLatin1(c.material), 2701, 1, 1, 5, 2.102, dia("2026-03-10")),
                  QString::fromLatin1(c.forma));
        // A run's items read at once get each the single look-up's form ("U" for none).
        const std::vector<ItemFormaDifal> itens = {{"000", QString::fromLatin1(c.material), 5, 2.102},
                                                   {"000", " 25001 ", 0, 2.102},
                                                   {"", "25002", 5, 0},
                                                   {"040", "25001", 5, 1.102}};
        // The items share the states, supplier, category, nature, framing and date, and bring
        // their own CST, material, classification and CFOP. The list tries a material with blanks
        // around it, a missing classification, an empty CST with no CFOP, and a CST and CFOP that
        // differ from the rule's. Answers come back in the order of the items.
        const std::vector<QString> formas = RetornaFormasCalculoDifal(itens, "PR", "SC", c.fornecedor, 2701, 1, 1, dia("2026-03-10"));
        ASSERT_EQ(formas.size(), itens.size());
        for (size_t i = 0; i < itens.size(); ++i) {
            // The single look-up is the reference for every item, so the two paths cannot drift
            // apart without a failure naming the item's index.
            const QString uma = RetornaFormaCalculoDifal(itens[i].cst, "PR", "SC", c.fornecedor, itens[i].material, 2701, 1, 1,
                                                         itens[i].classificacao, itens[i].cfop, dia("2026-03-10"));
            // The one permitted difference: where the single look-up answers an empty string, the
            // batch answers "U".
            EXPECT_EQ(formas[i], uma.isEmpty() ? QStringLiteral("U") : uma) << i;
        }
    }
    // No items must give no forms, not one default entry.
    EXPECT_TRUE(RetornaFormasCalculoDifal({}, "PR", "SC", 2501, 2701, 1, 1, dia("2026-03-10")).empty());
}

// ---- The checks of an item's tax codes, on edits bound to an item row as the screen's are.
namespace {

// Fixture for the checks that act on controls. One item row is kept in edit, data-bound controls
// are laid over it, and a check is judged by its result, its message, the state of the controls
// and the values left in the row.
class ValidacaoImposto : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_validacao_imposto_");
        // The upsert fixes the deferral flag and the taxation type of the four ICMS codes whether
        // or not the demo already has them. PIS/COFINS code '97' gets type 4 for the case of a
        // type the check has no rule for.
        adminSql("INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, codigo_tipo_tributacao) VALUES "
                 "('000', 0, 1), ('051', 1, 1), ('040', 0, 2), ('090', 0, 3) ON CONFLICT (codigo_situacao_tributaria) DO UPDATE "
                 "SET diferimento = EXCLUDED.diferimento, codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao; "
                 "INSERT INTO velmo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao) "
                 "VALUES ('97', 'Tipo sem regra', 'E', 4)");
        // With cached updates the edits stay in memory. The tests read them back from the row and
        // do not apply them, so no update statement is needed in `gravacao`.
        linha.CachedUpdates = true;
        linha.UpdateObject = &gravacao;
        // The aliases are the field names the controls bind to. The credit description is not
        // taken from the table: the typed NULL gives the row a text field of 200 characters for
        // the credit checks to write.
        linha.SetSql(QStringLiteral("SELECT aliquota_icms AS icms, valor_icms AS valor_icms_nfe, aliquota_ipi AS ipi, valor_ipi_nfe, "
                                    "aliquota_pis AS aliquota_percentual_pis, valor_pis AS valor_pis_nfe, aliquota_cofins AS aliquota_percentual_cofins, "
                                    "valor_cofins AS valor_cofins_nfe, liberado_valor_icms_nfe, CAST(NULL AS varchar(200)) AS descricao_tipo_credito "
                                    "FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 27601"));
        linha.Open();
        // The row must be in edit before valores() or a check changes a field, and it stays so
        // through all the cases of a test.
        linha.Edit();
        novaTela();
    }
    // The edits of a screen just opened, bound to the row: each case starts from the state a
    // fresh screen gives them, never from the one the case before left.
    void novaTela() {
        // The map holds plain pointers to children of `tela`, which are destroyed when the widget
        // is replaced on the next line; clearing it first leaves no stale entries.
        edits.clear();
        tela = std::make_unique<QWidget>();
        // Each name serves both as the control's name and as the field it is bound to, and is the
        // key that e() takes.
        for (const char* c : {"ICMS", "VALOR_ICMS_NFE", "IPI", "VALOR_IPI_NFE", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                              "VALOR_COFINS_NFE"})
            edits[c] = new platform::ui::DBEdit(tela.get(), QString::fromLatin1(c), &fonte, QString::fromLatin1(c));
        liberado = new platform::ui::DBCheckBox(tela.get(), QStringLiteral("chkLiberadoICMS"), {}, &fonte, QStringLiteral("LIBERADO_VALOR_ICMS_NFE"));
        descricao = new platform::ui::DBText(tela.get(), QStringLiteral("DBTextTipoCredito"), &fonte, QStringLiteral("DESCRICAO_TIPO_CREDITO"));
    }
    void TearDown() override {
        // The controls go first, while the data source and row they are bound to still exist. Then
        // the pending edit is dropped, and the base class ends the clone last.
        tela.reset();
        linha.Cancel();
        BibliotecaClonada::TearDown();
    }
    // The row's values, as "icms|valor".
    void valores(std::initializer_list<std::pair<const char*, const char*>> v) {
        // The values are written to the row rather than typed into the edits, so no keyboard or
        // focus handling of the screen takes part.
        for (const auto& [c, x] : v) linha.FieldByName(QString::fromLatin1(c)).SetValue(QString::fromLatin1(x));
    }
    // Trailing zeros are dropped, so a rate held as 12.00 compares equal to the "12" of a case
    // whatever the column's scale.
    std::string valor(const char* c) { return linha.FieldByName(QString::fromLatin1(c)).AsDecimal().normalized().toString().toStdString(); }
    // at() throws on a misspelt name, where operator[] would add a null edit and pass it on to the
    // check.
    platform::ui::DBEdit* e(const char* c) { return edits.at(c); }

    // The order of these members counts: they are destroyed in reverse, so the widget goes before
    // the data source and the data source before the query it points to.
    platform::db::Query linha{nullptr, QStringLiteral("Data_Base")};
    platform::db::UpdateSql gravacao;
    platform::ui::DataSource fonte{nullptr, QStringLiteral("DS_Item"), &linha};
    std::unique_ptr<QWidget> tela;
    std::map<std::string, platform::ui::DBEdit*> edits;
    platform::ui::DBCheckBox* liberado = nullptr;
    platform::ui::DBText* descricao = nullptr;
};

}  // namespace

// `exige` is the mode used when saving. Without it a non-taxed code clears the rate and value and
// closes their edits; with it zeros are refused for a taxed code, and a non-taxed one leaves the
// typed values alone.
TEST_F(ValidacaoImposto, TheIcmsCstRefusesOrOpensAndClosesItsFields) {
    // `aberta` is whether the rate's edit is enabled after the check and `marca` whether the
    // release box is. They can differ: code 040 while saving keeps the rate open with 12 and 10
    // but closes the box. A null `mensagem` means that no dialog is expected.
    struct Caso {
        const char* nome;
        const char* cst;
        bool exige;
        int transferencia;
        const char *aliquota, *valor;
        const char* categoria;
        bool resultado;
        const char* mensagem;
        bool aberta;
        const char *aliquotaDepois, *valorDepois;
        bool marca;
    } casos[] = {
        {"não cadastrado", "999", false, 0, "12", "10", "2701", false, "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", true, "12", "10", true},
        {"alíquota zero", "000", true, 0, "0", "10", "2701", false, "A alíquota de ICMS deve ser maior que zero. Por favor verifique!", true, "0", "10", true},
        {"valor zero", "000", true, 0, "12", "0", "2701", false, "O valor de ICMS deve ser maior que zero. Por favor verifique!", true, "12", "0", true},
        {"diferido", "051", true, 0, "12", "0", "2701", true, nullptr, true, "12", "0", true},
        {"ressarcimento", "000", true, 0, "0", "0", "2704", true, nullptr, true, "0", "0", true},
        {"não tributado", "040", false, 0, "12", "10", "2701", true, nullptr, false, "0", "0", false},
        {"não tributado ao gravar", "040", true, 0, "12", "10", "2701", true, nullptr, true, "12", "10", false},
        {"transferência 090", "090", false, 1, "12", "10", "2701", true, nullptr, true, "12", "10", true},
        {"transferência 040", "040", false, 1, "12", "10", "2701", true, nullptr, false, "0", "0", false},
    };
    // With this flag, category 2704 accepts code 000 with rate and value both zero. Under category
    // 2701 the same code is refused as soon as one of them is zero.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET ressarcimento_st = 1 WHERE id_categoria_nota_entrada = 2704");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case writes both values again, because a check that closes the fields also zeroes
        // them in the shared row.
        valores({{"ICMS", c.aliquota}, {"VALOR_ICMS_NFE", c.valor}});
        novaTela();
        // The expected dialog and its answer must be queued before the call, since the check shows
        // it while running; Done() then confirms that it was consumed.
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(platform::ui::mrOk));
        EXPECT_EQ(ValidaSituacaoTributariaICMS(QString::fromLatin1(c.cst), c.exige, e("ICMS"), c.transferencia, e("VALOR_ICMS_NFE"), liberado,
                                               QString::fromLatin1(c.categoria), 0),
                  c.resultado);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(e("ICMS")->isEnabled(), c.aberta);
        EXPECT_EQ(valor("ICMS"), c.aliquotaDepois);
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), c.valorDepois);
        EXPECT_EQ(liberado->isEnabled(), c.marca);
    }
}

// One table serves both checks, with `ipi` choosing which is called. A code can be refused as
// unknown, as not being for entries, or, when saving, for a zero rate or value; a code taxed at
// zero or exempt clears and closes its fields unless `exige` is set.
TEST_F(ValidacaoImposto, TheIpiAndPisCofinsCstsRefuseOrOpenAndCloseTheirFields) {
    struct Caso {
        const char* nome;
        bool ipi;
        const char* cst;
        bool exige;
        const char *aliquota, *valor;
        bool resultado;
        const char* mensagem;
        bool aberta;
        const char* aliquotaDepois;
    } casos[] = {
        {"IPI não cadastrado", true, "77", false, "5", "1", false, "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!", true, "5"},
        {"IPI de saída", true, "50", false, "5", "1", false,
         "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!", true, "5"},
        {"IPI alíquota zero", true, "00", true, "0", "1", false, "A alíquota de IPI deve ser maior que zero. Por favor verifique!", true, "0"},
        {"IPI valor zero", true, "00", true, "5", "0", false, "O valor de IPI deve ser maior que zero. Por favor verifique!", true, "5"},
        {"IPI tributado a zero", true, "01", false, "5", "1", true, nullptr, false, "0"},
        {"IPI tributado a zero ao gravar", true, "01", true, "5", "1", true, nullptr, true, "5"},
        {"PIS de saída", false, "01", false, "1.65", "1", false,
         "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!", true, "1.65"},
        {"PIS COFINS zero", false, "50", true, "1.65", "1", false, "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!", true, "1.65"},
        {"PIS isento", false, "70", false, "1.65", "1", true, nullptr, false, "0"},
        {"PIS tipo sem regra", false, "97", false, "1.65", "1", false, nullptr, true, "1.65"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The COFINS rate is zero in every case. That is what makes "PIS COFINS zero" fail
        // although its PIS rate is 1.65: the check looks at both rates. Code '97' differs from the
        // other refusals, returning false with no message and leaving the fields as they were.
        valores({{"IPI", c.aliquota}, {"VALOR_IPI_NFE", c.valor}, {"ALIQUOTA_PERCENTUAL_PIS", c.aliquota}, {"VALOR_PIS_NFE", c.valor},
                 {"ALIQUOTA_PERCENTUAL_COFINS", "0"}, {"VALOR_COFINS_NFE", c.valor}});
        novaTela();
        if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(platform::ui::mrOk));
        const bool r = c.ipi ? ValidaSituacaoTributariaIPI(QString::fromLatin1(c.cst), c.exige, e("IPI"), e("VALOR_IPI_NFE"), nullptr)
                             : ValidaSituacaoTributariaPISCOFINS(QString::fromLatin1(c.cst), c.exige, e("ALIQUOTA_PERCENTUAL_PIS"), e("VALOR_PIS_NFE"),
                                                                 e("ALIQUOTA_PERCENTUAL_COFINS"), e("VALOR_COFINS_NFE"), nullptr, nullptr);
        EXPECT_EQ(r, c.resultado);
        EXPECT_TRUE(script.Done());
        const char* campo = c.ipi ? "IPI" : "ALIQUOTA_PERCENTUAL_PIS";
        EXPECT_EQ(e(campo)->isEnabled(), c.aberta);
        EXPECT_EQ(valor(campo), c.aliquotaDepois);
    }
}

TEST_F(ValidacaoImposto, TheCfopTheCreditCodesAndTheNaturalPersonSupplier) {
    // Texts are compared whole, including the blank that ends some of them, so a change of wording
    // or spacing in a check has to be repeated here.
    script.Expect("MessageDlg", QString::fromUtf8("É necessário informar um CFOP válido! Por favor verifique!"), int(platform::ui::mrOk));
    EXPECT_FALSE(ValidaCFOPEntrada(0));
    script.Expect("MessageDlg", QString::fromUtf8("O CFOP informado não é de Entrada! Por favor, verifique! "), int(platform::ui::mrOk));
    EXPECT_FALSE(ValidaCFOPEntrada(5504));
    EXPECT_TRUE(ValidaCFOPEntrada(1102));

    // An accepted credit type writes its description through the DBText into the bound field. The
    // refusal of type 102 below must set that field back to null, or the row would keep the text
    // of the previous code.
    EXPECT_TRUE(ValidaTipoCreditoCFOP(descricao, 1102, 101));
    EXPECT_EQ(linha.FieldByName("DESCRICAO_TIPO_CREDITO").AsString(),
              QString::fromUtf8("Crédito vinculado à receita tributada no mercado interno - Alíquota Básica"));
    script.Expect("MessageDlg", QString::fromUtf8("Tipo de Crédito não permitido para o CFOP 1102! "), int(platform::ui::mrOk));
    EXPECT_FALSE(ValidaTipoCreditoCFOP(descricao, 1102, 102));
    EXPECT_TRUE(linha.FieldByName("DESCRICAO_TIPO_CREDITO").IsNull());
    script.Expect("MessageDlg", QString::fromUtf8("Base de Crédito não permitido para o CFOP 1102! "), int(platform::ui::mrOk));
    EXPECT_FALSE(ValidaBaseCreditoCFOP(descricao, 1102, 2));
    EXPECT_TRUE(ValidaBaseCreditoCFOP(descricao, 1102, 1));

    // Supplier 2501 becomes a natural person through its entity, the record that holds the type.
    // From here the result depends on the code alone: 50 is refused, while 77 and 70 pass for the
    // same supplier.
    adminSql("UPDATE velmo_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = (SELECT id_entidade FROM velmo_mat.fornecedor "
             "WHERE codigo_fornecedor = 2501)");
    // This refusal uses MessageBox, not MessageDlg, so it is scripted under another name and
    // answered with IDOK.
    script.Expect("MessageBox",
                  QString::fromUtf8("Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro "
                                    "\"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."),
                  int(platform::ui::IDOK));
    EXPECT_FALSE(ValidaSituacaoPISCOFINSPessoaFisica(QStringLiteral("50"), 2501));
    EXPECT_TRUE(ValidaSituacaoPISCOFINSPessoaFisica(QStringLiteral("77"), 2501));
    EXPECT_TRUE(ValidaSituacaoPISCOFINSPessoaFisica(QStringLiteral("70"), 2501));
}

TEST_F(ValidacaoImposto, TheDesoneratedIcmsSplitsTheValue) {
    rtl::Decimal efetivo, desonerado;
    // The first two arguments receive the results. 12% of 1000 is 120; 10% of that, 12.00, is the
    // desonerated part and the remaining 108.00 the effective one. Here toString() is compared
    // directly, so the two decimals are part of what is expected.
    CalculaICMSDesonerado(efetivo, desonerado, rtl::Decimal(1000), rtl::Decimal(12), rtl::Decimal(10));
    EXPECT_EQ(efetivo.toString(), QStringLiteral("108.00"));
    EXPECT_EQ(desonerado.toString(), QStringLiteral("12.00"));
}

// A run of checks over many rows reads each code's row once and keeps it while the run lasts; the
// next run, and a check outside any, read the code table as the clerk left it.
TEST_F(ValidacaoImposto, ARunReadsEachCodeOnceAndTheNextOneSeesTheTableAsChanged) {
    // `tabela` is searched for in the logged statements to count reads. `muda` turns the code into
    // an exit one, which makes a fresh read visible as a refusal with the text `recusa`, and
    // `desfaz` restores it. The IPI and PIS/COFINS checks are called with null controls, as only
    // the code matters here.
    struct Caso {
        const char* nome;
        std::function<bool()> verifica;
        const char* tabela;
        const char* muda;
        const char* desfaz;
        const char* recusa;
    } casos[] = {
        {"CFOP", [] { return ValidaCFOPEntrada(1102); }, "velmo_mat.natureza_operacao",
         "UPDATE velmo_mat.natureza_operacao SET operacao = 'S' WHERE codigo_natureza_operacao = 1102",
         "UPDATE velmo_mat.natureza_operacao SET operacao = 'E' WHERE codigo_natureza_operacao = 1102",
         "O CFOP informado não é de Entrada! Por favor, verifique! "},
        {"IPI", [] { return ValidaSituacaoTributariaIPI(QStringLiteral("03"), false, nullptr, nullptr, nullptr); },
         "velmo_fis.situacao_tributaria_ipi", "UPDATE velmo_fis.situacao_tributaria_ipi SET operacao = 'S' WHERE codigo_situacao_ipi = '03'",
         "UPDATE velmo_fis.situacao_tributaria_ipi SET operacao = 'E' WHERE codigo_situacao_ipi = '03'",
         "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"},
        {"PIS/COFINS",
         [] { return ValidaSituacaoTributariaPISCOFINS(QStringLiteral("70"), false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); },
         "velmo_fis.situacao_tributaria_pis_cofins",
         "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET operacao = 'S' WHERE codigo_situacao_pis_cofins = '70'",
         "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET operacao = 'E' WHERE codigo_situacao_pis_cofins = '70'",
         "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"},
    };
    auto& log = velmo::DataModule_Library->Database1->log();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Counts the statements naming the case's table from position `desde` of the log onwards,
        // so earlier reads do not disturb the count.
        const auto leituras = [&](std::size_t desde) {
            int n = 0;
            for (std::size_t i = desde; i < log.statements().size(); ++i)
                if (log.statements()[i].contains(QLatin1String(c.tabela))) ++n;
            return n;
        };
        {
            // The reads are kept for as long as this object lives, so it needs a name: an unnamed
            // temporary would end on this same line, before the checks.
            const LeiturasDaExecucao execucao;
            const std::size_t antes = log.statements().size();
            EXPECT_TRUE(c.verifica());
            // The code changes in the middle of the run and the second check still passes, on the
            // row already kept. This UPDATE names the table too, so the count of 1 also relies on
            // it not appearing in this connection's log.
            adminSql(c.muda);
            EXPECT_TRUE(c.verifica());
            EXPECT_EQ(leituras(antes), 1);
        }
        {
            // A new run starts with nothing kept from the one before, reads the changed row and
            // refuses the code.
            const LeiturasDaExecucao execucao;
            script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(platform::ui::mrOk));
            EXPECT_FALSE(c.verifica());
        }
        // The code is restored before the log position is taken. With no run open, two checks must
        // then make two reads: nothing is kept between them.
        adminSql(c.desfaz);
        const std::size_t antes = log.statements().size();
        EXPECT_TRUE(c.verifica());
        EXPECT_TRUE(c.verifica());
        EXPECT_EQ(leituras(antes), 2);
        EXPECT_TRUE(script.Done());
    }
}
