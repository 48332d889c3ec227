// Choosing a payment form from the fixed lists of the Real, Unibanco, Citibank, Itaú, Santander
// and Bradesco CNAB 240 tabs: the code and text stored, the defaults written, the columns
// emptied and the page shown, on a new and on an edited line; the PIX forms' key, Santander's
// account check, bank recovery and observation warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "payables/ModalidadeTeste.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"
#include "payables/U_Titulo_Pagar_SQL.h"

namespace formaslancamento {

using namespace modalidadeteste;

// The inserts cover only 237 and 341. The other banks are plain updates, which do nothing for a
// bank with no row, so those rows must already exist. The names matter because later tests expect
// them in BANCO_CREDITO. COALESCE keeps a layout that a bank already has, while 237 is set to CNAB
// 240 outright because its test uses the page control of that layout.
const char kBancos[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco'), (341, 'Itaú') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET nome = 'Bradesco' WHERE codigo_banco = 237;
UPDATE velmo_fin.banco SET nome = 'Itaú' WHERE codigo_banco = 341;
UPDATE velmo_fin.banco SET nome = 'Santander' WHERE codigo_banco = 33;
UPDATE velmo_fin.banco SET nome = 'Unibanco' WHERE codigo_banco = 409;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (33, 341, 356, 409, 745);
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237;
)SQL";

// What every form change starts from: a value in each column a form writes or empties.
const std::map<QString, QString> kBase{
    {"TIPO_PESSOA_FAVORECIDO", "J"}, {"TIPO_CONTRIBUINTE", "9"}, {"ID_CONTRIBUINTE", "123"}, {"FINALIDADE_DOC", "77"},
    {"CODIGO_COMPENSACAO", "888"}, {"CODIGO_BANCO_FORNECEDOR", "33"}, {"BANCO_CREDITO", "Banco X"},
    {"CODIGO_AGENCIA_FORNECEDOR", "1111"}, {"DIGITO_AGENCIA_FORNECEDOR", "2"}, {"CONTA_CORRENTE_FORNECEDOR", "3333"},
    {"DIGITO_CONTA_FORNECEDOR", "4"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"}, {"ID_PARAMETRO_PAGAMENTO_INSS", "99"},
    {"CODIGO_RECEITA_TRIBUTO", "0561"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", "10"}, {"NUMERO_PARCELA_NOTIFICACAO", "1"},
    {"RAZAO_SOCIAL_FAVORECIDO", "Fulano"}, {"CODIGO_FILIAL", "001"}, {"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "chave@linha"},
    {"PIX_QRCODE", "qr"}, {"PAGAMENTO_FGTS", "0"}, {"CNPJ_CPF_FAVORECIDO", "11222333000181"}};

// "COLUNA=valor COLUNA= ..." on top of `m` (an empty value: the column emptied; '~' a blank).
void aplica(std::map<QString, QString>& m, const char* mudancas) {
    // Changes are split on blanks and empty parts are dropped, so the extra blanks left by joining
    // fragments do no harm. A value can't hold a blank itself:
    // "RAZAO_SOCIAL_FAVORECIDO=Fornecedor~Poupança" is how "Fornecedor Poupança" is written.
    for (const QString& par : QString::fromUtf8(mudancas).split(u' ', Qt::SkipEmptyParts)) {
        // Each part must have its "=". Without one the index is -1, and the whole part would
        // become both column and value.
        const qsizetype i = par.indexOf(u'=');
        // Assignment overwrites, so when a column is named twice the later mention wins. The
        // layering in percorre depends on this.
        m[par.left(i)] = par.mid(i + 1).replace(u'~', u' ');
    }
}

// One form of a list: its position, code, the page the layout shows, what it changes on any
// line and what more (or else) on a new one.
struct Caso {
    // Zero-based position in the list. It is passed to Choose and also indexes the texts in
    // Abas(), so both must keep the same order.
    int item;
    const char* codigo;
    // Object name of the tab sheet expected after the choice. An empty string means the form has
    // no page and the one already showing must stay.
    const char* pagina;
    std::string sempre = "";
    // Applied last and on new lines only, so it overrides the form's own `sempre` and both of the
    // list's strings.
    std::string novo = "";
};

// A bank's list: the tab, what every form changes (on any line, then on a new one) and the forms.
struct Lista {
    // Stored on the line for the edited pass and typed into the bank field for the new-line pass,
    // so it must be the bank whose tab holds `seletor`.
    int banco;
    const char* seletor;
    const char* paginas;
    const char* sempre;
    // Defaults that a new line gets from every form of the list. A form that differs overrides
    // them in its own strings, which are applied later.
    const char* novo;
    std::vector<Caso> casos;
};

// These fragments end in a blank so that another change can be joined straight after them. Without
// it the next column name would run into the last, empty value.
const char kInss[] = "CODIGO_PARAMETRO_PAG_INSS= ID_PARAMETRO_PAGAMENTO_INSS= ";
const char kSemContribuinte[] = "TIPO_CONTRIBUINTE= ID_CONTRIBUINTE= ";
const char kSemConta[] = "CODIGO_AGENCIA_FORNECEDOR= DIGITO_AGENCIA_FORNECEDOR= CONTA_CORRENTE_FORNECEDOR= DIGITO_CONTA_FORNECEDOR= ";
const char kSemFavorecido[] = "RAZAO_SOCIAL_FAVORECIDO= TIPO_PESSOA_FAVORECIDO= ";
// A new line does not carry the favoured party's document (or name) where its form hides them.
const std::string kSemDocumento = " CNPJ_CPF_FAVORECIDO= TIPO_PESSOA_FAVORECIDO=";
// Built from the constant above it, which has to be defined first. Both start with a blank, so
// they can follow a change such as "FINALIDADE_DOC=22" directly.
const std::string kSemNomeDocumento = kSemDocumento + " RAZAO_SOCIAL_FAVORECIDO=";

// Runs a whole list of forms against a model of the record. The expected columns are computed from
// the base plus the table's changes, then compared with what the screen wrote, once on a stored
// line and once on a new one. A column that a form should leave alone is checked too, because it
// keeps its base value in the model.
class FormasLancamento : public ModalidadePagamento {
protected:
    // The bank updates run after the base set-up because most of them change rows that must
    // already be there.
    void SetUp() override {
        ModalidadePagamento::SetUp();
        adminSql(kBancos);
    }
    // Takes the expected description from the same table the application uses. It therefore proves
    // that the chosen form's text was stored, not that the wording is right; the literal texts are
    // checked in the Bradesco test. An unknown selector gives an empty string, and `item` must be
    // within the list because it is not checked here.
    static QString textoDaForma(const char* seletor, int item) {
        for (const auto& aba : payables::modalidade::Abas())
            if (QLatin1String(aba.seletor) == QLatin1String(seletor)) return QString::fromUtf8(aba.formas[size_t(item)].texto);
        return {};
    }
    // Puts the record into edit mode if it isn't already, then writes every base column. An empty
    // base value is written as null rather than as an empty string.
    static void poeBase(Tela& t, const std::map<QString, QString>& base) {
        if (!t.MainTable->Editing()) t.MainTable->Edit();
        for (const auto& [c, v] : base) t.MainTable->FieldByName(c).SetValue(v.isEmpty() ? QVariant() : QVariant(v));
    }
    // Every form of the list chosen as the clerk chooses it, each from the same columns.
    void percorre(Tela& t, const Lista& l, bool novo, const std::map<QString, QString>& base) {
        auto* lista = t.Componente<DBComboBox>(QString::fromLatin1(l.seletor));
        // A failed ASSERT leaves only the function it stands in. The caller goes on, so one
        // missing list doesn't stop the other checks of the test.
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(lista->isVisibleTo(&t)) << l.seletor;
        for (const Caso& c : l.casos) {
            SCOPED_TRACE(std::string(l.seletor) + " item " + std::to_string(c.item) + (novo ? " (new line)" : " (edited line)"));
            // All columns are reset before each form. Otherwise what one form emptied would still
            // be empty for the next, and a form that wrongly failed to clear a column would pass.
            poeBase(t, base);
            auto* paginas = t.Componente<PageControl>(QString::fromLatin1(l.paginas));
            // Read before the choice, because afterwards there is no telling which page was
            // showing. In the Bradesco list, item 5 has no page and so must stay on the page that
            // item 4 opened.
            const QString antes = paginas->ActivePage() ? paginas->ActivePage()->objectName() : QString();
            ASSERT_TRUE(lista->Choose(c.item));
            // Four layers are applied, from general to particular: the list on any line, the list
            // on a new one, the form on any line, the form on a new one. For Real's item 7 on a
            // new line, FINALIDADE_DOC goes from 77 to 20 by the list's default and then to 22 by
            // the form's. On an edited line it stays 77.
            std::map<QString, QString> esperado = base;
            aplica(esperado, l.sempre);
            if (novo) aplica(esperado, l.novo);
            aplica(esperado, c.sempre.c_str());
            if (novo) aplica(esperado, c.novo.c_str());
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), QString::fromLatin1(c.codigo));
            EXPECT_EQ(valor(t, "DESCRICAO_MODALIDADE"), textoDaForma(l.seletor, c.item));
            EXPECT_EQ(lista->currentIndex(), c.item);
            // Goes through every column of the model and not just the changed ones, so a form that
            // writes a column it shouldn't is caught as well.
            for (const auto& [coluna, v] : esperado)
                EXPECT_EQ(valor(t, coluna.toLatin1().constData()).toStdString(), v.toStdString()) << coluna.toStdString();
            // A form the layout has no page for leaves the page as it was.
            TabSheet* ativa = paginas->ActivePage();
            ASSERT_NE(ativa, nullptr);
            // The first character of `pagina` tells whether a page is named; with an empty name
            // the page read before the choice is expected.
            EXPECT_EQ(ativa->objectName(), *c.pagina ? QString::fromLatin1(c.pagina) : antes);
            EXPECT_TRUE(ativa->TabVisible()) << ativa->objectName().toStdString();
        }
    }
    // The list run over a stored line of its bank and over a new one.
    void verifica(const Lista& l, std::map<QString, QString> base = kBase) {
        // The line is stored with code "99" and the bank under test, so that opening it brings up
        // that bank's tab with the list visible, as percorre requires.
        adminSql(linha(99691, 99601, l.banco, "99"));
        abreTitulo(99601, [&] {
            abreLinha(99691, [&](Tela& t) { percorre(t, l, false, base); });
        });
        abreTitulo(99601, [&] {
            novaLinha([&](Tela& t) {
                // A new line has no bank tab to work with until the paying bank is given. The bank
                // is typed in its field and the focus then moves to the list, which makes the
                // screen act on the bank before percorre looks for the list.
                t.SetActiveControl(t.DBEdit2);
                t.DBEdit2->TypeText(QString::number(l.banco));
                t.SetActiveControl(t.Componente<QWidget>(QString::fromLatin1(l.seletor)));
                percorre(t, l, true, base);
            });
            EXPECT_TRUE(script.Done());
        });
    }
};

TEST_F(FormasLancamento, RealEachFormWritesItsCodeDefaultsAndClears) {
    const std::string tributo = std::string(kSemFavorecido);
    const char* ipva = "TabIpvaReal";
    // The tax forms empty the name and the person type on any line, but the document only on a new
    // one, so an edited line keeps 11222333000181. Item 8 empties the name on an edited line,
    // while a new one gets "Fornecedor Poupança". Item 14 differs from item 13 in its instalment
    // number, which goes from 1 to 5.
    verifica({356, "dbFormaLancamentoReal", "PageControl_TabReal", kInss,
              "TIPO_PESSOA_FAVORECIDO=F TIPO_CONTRIBUINTE=2 FINALIDADE_DOC=20",
              {{0, "01", "TabCreditoCCReal", "CODIGO_BANCO_FORNECEDOR=356 TIPO_CONTRIBUINTE= ID_CONTRIBUINTE="},
               {1, "02", "TabCreditoCCReal", "CONTA_CORRENTE_FORNECEDOR= DIGITO_CONTA_FORNECEDOR= TIPO_CONTRIBUINTE= ID_CONTRIBUINTE="},
               {2, "03", "TabCreditoCCReal", kSemContribuinte},
               {3, "10", "TabCreditoCCReal",
                "CODIGO_BANCO_FORNECEDOR=356 CONTA_CORRENTE_FORNECEDOR= DIGITO_CONTA_FORNECEDOR= TIPO_CONTRIBUINTE= ID_CONTRIBUINTE="},
               {4, "11", "TabDupBancariaReal", "FINALIDADE_DOC=98", "FINALIDADE_DOC=98" + kSemDocumento},
               {5, "16", "TabTributoReal", kSemFavorecido, "FINALIDADE_DOC=22" + kSemDocumento},
               {6, "17", "TabTributoReal", kSemFavorecido, "FINALIDADE_DOC=22" + kSemDocumento},
               {7, "18", "TabTributoReal", kSemFavorecido, "FINALIDADE_DOC=22 CODIGO_RECEITA_TRIBUTO=6106 VALOR_RECEITA_BRUTA_ACUMULADA=0" + kSemDocumento},
               {8, "20", "TabCreditoCCReal", kSemFavorecido, "RAZAO_SOCIAL_FAVORECIDO=Fornecedor~Poupança"},
               {9, "22", "TabTributoReal", kSemFavorecido, "FINALIDADE_DOC=22" + kSemDocumento},
               {10, "23", "TabTributoReal", kSemFavorecido, "FINALIDADE_DOC=22" + kSemDocumento},
               {11, "24", "TabTributoReal", kSemFavorecido, "FINALIDADE_DOC=22" + kSemDocumento},
               {12, "25", ipva, kSemFavorecido, "FINALIDADE_DOC=22" + kSemDocumento},
               {13, "26", ipva, "FINALIDADE_DOC=22 RAZAO_SOCIAL_FAVORECIDO= TIPO_PESSOA_FAVORECIDO=", kSemDocumento},
               {14, "27", ipva, "FINALIDADE_DOC=22 NUMERO_PARCELA_NOTIFICACAO=5 RAZAO_SOCIAL_FAVORECIDO= TIPO_PESSOA_FAVORECIDO=", kSemDocumento},
               {15, "30", "TabDupBancariaReal", "FINALIDADE_DOC=98"},
               {16, "31", "TabDupBancariaReal", "FINALIDADE_DOC=98 TIPO_CONTRIBUINTE= ID_CONTRIBUINTE="},
               {17, "41", "TabCreditoCCReal", kSemContribuinte},
               {18, "43", "TabCreditoCCReal", kSemContribuinte}}});
}

TEST_F(FormasLancamento, RealBillOnANewLineTakesTheFgtsPurposeWhenTicked) {
    auto base = kBase;
    // With the box ticked, item 4 no longer writes 98. An edited line keeps its purpose of 77 and
    // a new one gets 22. The full list's test covers the unticked case, where both end at 98.
    base["PAGAMENTO_FGTS"] = "1";
    verifica({356, "dbFormaLancamentoReal", "PageControl_TabReal", kInss,
              "TIPO_PESSOA_FAVORECIDO=F TIPO_CONTRIBUINTE=2 FINALIDADE_DOC=20", {{4, "11", "TabDupBancariaReal", "", "FINALIDADE_DOC=22" + kSemDocumento}}},
             base);
}

TEST_F(FormasLancamento, UnibancoEachFormWritesItsCodeDefaultsAndClears) {
    const char* cc = "TabCreditoCCUnb";
    // Every new line gets clearing 5, while an edited one keeps 888. Items 1 to 3 force the
    // supplier's bank to 409, but item 0 leaves it at 33. The tax forms set contributor type 1 and
    // purpose 6 on any line; the revenue code 6106 replaces 0561 only on a new line and only for
    // item 6.
    verifica({409, "dbFormaLancamentoUnb", "PageControl_TabUnibanco", kInss, "TIPO_PESSOA_FAVORECIDO=F CODIGO_COMPENSACAO=5",
              {{0, "01", cc, kSemContribuinte, "FINALIDADE_DOC=2"},
               {1, "02", cc, "TIPO_CONTRIBUINTE= ID_CONTRIBUINTE= CODIGO_BANCO_FORNECEDOR=409", "FINALIDADE_DOC=2 CODIGO_COMPENSACAO=5"},
               {2, "03", cc, "TIPO_CONTRIBUINTE= ID_CONTRIBUINTE= FINALIDADE_DOC= CODIGO_BANCO_FORNECEDOR=409"},
               {3, "04", cc, "TIPO_CONTRIBUINTE= ID_CONTRIBUINTE= CODIGO_BANCO_FORNECEDOR=409", "FINALIDADE_DOC=7"},
               {4, "30", "TabDupBancariaUnb", kSemContribuinte},
               {5, "31", "TabDupBancariaUnb", "TIPO_CONTRIBUINTE= ID_CONTRIBUINTE= FINALIDADE_DOC=9"},
               {6, "05", "TabTributoUnb", "TIPO_CONTRIBUINTE=1 FINALIDADE_DOC=6", "CODIGO_RECEITA_TRIBUTO=6106" + kSemDocumento},
               {7, "06", "TabTributoUnb", "TIPO_CONTRIBUINTE=1 FINALIDADE_DOC=6", kSemDocumento},
               {8, "07", "TabTributoUnb", "TIPO_CONTRIBUINTE=1 FINALIDADE_DOC=6", kSemDocumento}}});
}

TEST_F(FormasLancamento, CitibankKeepsTheBranchOnlyForTheAdministrativeCheque) {
    // Purpose and clearing are emptied by every form here, on both kinds of line. Item 2 has no
    // change of its own, so CODIGO_FILIAL must still be "001" after it; the other four forms empty
    // it. The codes have three digits and are compared as text, leading zero included.
    verifica({745, "dbFormaLancamentoCtb", "PageControl_TabCitibank",
              "CODIGO_PARAMETRO_PAG_INSS= ID_PARAMETRO_PAGAMENTO_INSS= FINALIDADE_DOC= CODIGO_COMPENSACAO=", "TIPO_PESSOA_FAVORECIDO=F",
              {{0, "071", "TabCreditoCCCtb", "CODIGO_FILIAL="},
               {1, "072", "TabCreditoCCCtb", "CODIGO_FILIAL="},
               {2, "073", "TabCreditoCCCtb"},
               {3, "081", "TabDupBancariaCtb", "CODIGO_FILIAL="},
               {4, "083", "TabCreditoCCCtb", "CODIGO_FILIAL="}}});
}

TEST_F(FormasLancamento, ItauEachFormShowsItsPageAndKeepsTheInssCodeOnlyForDarfNormal) {
    const char* cc = "TabCreditoCCItau";
    const char* dup = "TabDupBancariaItau";
    const char* trib = "TabTributoItau";
    const std::string semConta = kSemConta;
    // Both PIX forms drop the supplier's bank and account and set purpose 20, even on an edited
    // line where the other forms leave 77.
    const std::string pix = "CODIGO_BANCO_FORNECEDOR= BANCO_CREDITO= FINALIDADE_DOC=20 " + semConta;
    // The two PIX forms are opposites. A transfer empties the QR code and keeps the key
    // "chave@linha", since the line already has one; the QR form empties the key and its kind and
    // keeps "qr".
    const std::string transferencia = pix + "PIX_QRCODE=";
    const std::string qr = pix + "TIPO_CHAVE= CHAVE_PIX=";
    // The list's common change empties both INSS columns, and item 8 puts 2100 and 99 back into
    // the model. This is how the table says that code "16" is the one form that leaves them
    // untouched.
    verifica({341, "dbFormaLancamentoItau", "PageControl_TabItau", kInss, "TIPO_PESSOA_FAVORECIDO=F TIPO_CONTRIBUINTE=2 FINALIDADE_DOC=20",
              {{0, "01", cc}, {1, "02", cc, kSemConta}, {2, "03", cc}, {3, "05", cc}, {4, "06", cc}, {5, "07", cc},
               {6, "10", cc, kSemConta}, {7, "13", dup},
               {8, "16", trib, "CODIGO_PARAMETRO_PAG_INSS=2100 ID_PARAMETRO_PAGAMENTO_INSS=99", kSemDocumento},
               {9, "17", trib, "", kSemDocumento}, {10, "18", trib, "", kSemDocumento}, {11, "19", dup}, {12, "22", trib, "", kSemDocumento},
               {13, "25", "TabIpvaItau", "", kSemDocumento}, {14, "27", "TabIpvaItau", "", kSemDocumento},
               {15, "28", dup}, {16, "30", dup}, {17, "31", dup}, {18, "41", cc}, {19, "43", cc}, {20, "60", cc},
               {21, "45", "tbPIX", transferencia}, {22, "47", "tbPIX", qr}}});
}

TEST_F(FormasLancamento, SantanderEachFormWritesItsCodeAndTakesTheSuppliersBankBack) {
    // The supplier banks at Santander: the first form's check finds nothing to warn about.
    adminSql("UPDATE velmo_mat.fornecedor SET codigo_banco = 33 WHERE codigo_fornecedor = 99601");
    const char* cc = "TabCreditoCCSantander";
    const char* trib = "TabTributoSantander";
    const char* ipva = "TabIpvaSantander";
    const char* dup = "TabDupBancariaSantander";
    // Only the name shows the bank being taken back: the base already has code 33, which is also
    // the supplier's bank here, so "Banco X" becomes "Santander" and the code stays equal. Item 0
    // lacks this change and must keep "Banco X".
    const char* volta = "BANCO_CREDITO=Santander";
    // The blank is added by hand because `volta`, unlike the shared fragments, doesn't end in one.
    const std::string semConta = std::string(volta) + " " + kSemConta;
    // The new-line defaults of this list don't include the person type, so it stays "J" on a new
    // line unless the form is one of the tax forms that empty it.
    verifica({33, "dbFormaLancamentoSantander", "PageControl_TabSantander", kInss, "FINALIDADE_DOC=20",
              {{0, "01", cc, "CODIGO_COMPENSACAO=000"}, {1, "03", cc, "BANCO_CREDITO=Santander CODIGO_COMPENSACAO=700"},
               {2, "05", cc, volta}, {3, "10", cc, semConta},
               {4, "11", "TabContasTributosComCodigoBarrasSantander", std::string(volta) + " FINALIDADE_DOC=98", "FINALIDADE_DOC=98"}, {5, "16", trib, volta, kSemNomeDocumento}, {6, "17", trib, volta, kSemNomeDocumento},
               {7, "18", trib, volta, kSemNomeDocumento}, {8, "20", cc, volta}, {9, "22", trib, volta, kSemNomeDocumento}, {10, "23", trib, volta, kSemNomeDocumento}, {11, "24", trib, volta, kSemNomeDocumento},
               {12, "25", ipva, volta, kSemNomeDocumento}, {13, "26", ipva, volta, kSemNomeDocumento}, {14, "27", ipva, volta, kSemNomeDocumento}, {15, "30", dup, volta},
               {16, "31", dup, volta}, {17, "35", cc, volta}}});
}

TEST_F(FormasLancamento, BradescoCnab240EachFormWritesItsCodeAndStoresItsTextAsListed) {
    const char* cc = "TabCreditoCCBradesco";
    const char* dup = "TabDupBancariaBradesco";
    const char* trib = "TabTributoBradesco";
    const std::string semConta = kSemConta;
    const std::string pix = "CODIGO_BANCO_FORNECEDOR= BANCO_CREDITO= " + semConta;
    const std::string transferencia = pix + "PIX_QRCODE=";
    const std::string qr = pix + "TIPO_CHAVE= CHAVE_PIX=";
    // Forms with an empty page name still have their columns checked: items 24, 26, 28 and 32 show
    // no page of their own, yet clear the name and document on a new line. The PIX forms write
    // purpose 01 on any line, so an edited one goes from 77 to 01.
    verifica({237, "DBCBFormaLancamentoBradesco", "PageControl_TabBradescoCNAB240", kInss,
              "TIPO_PESSOA_FAVORECIDO=F TIPO_CONTRIBUINTE=2 FINALIDADE_DOC=01",
              {{0, "99", ""}, {1, "04", cc}, {2, "02", cc, kSemConta}, {3, "01", cc}, {4, "05", cc}, {5, "50", ""}, {6, "71", ""},
               {7, "72", ""}, {8, "03", cc}, {9, "40", ""}, {10, "73", ""}, {11, "70", ""}, {12, "30", dup}, {13, "10", cc},
               {14, "20", ""}, {15, "11", "TabContasTributosComCodigoBarras"}, {16, "31", dup}, {17, "47", "TabPix", qr + " FINALIDADE_DOC=01"},
               {18, "45", "TabPix", transferencia + " FINALIDADE_DOC=01"}, {19, "43", cc}, {20, "41", cc}, {21, "44", ""},
               {22, "16", trib, "CODIGO_PARAMETRO_PAG_INSS=2100 ID_PARAMETRO_PAGAMENTO_INSS=99", kSemNomeDocumento}, {23, "18", trib, "", kSemNomeDocumento}, {24, "21", "", "", kSemNomeDocumento},
               {25, "27", "TabIpvaBradeco", "", kSemNomeDocumento}, {26, "23", "", "", kSemNomeDocumento}, {27, "22", trib, "", kSemNomeDocumento}, {28, "24", "", "", kSemNomeDocumento}, {29, "17", trib, "", kSemNomeDocumento}, {30, "19", dup},
               {31, "25", "TabIpvaBradeco", "", kSemNomeDocumento}, {32, "26", "", "", kSemNomeDocumento}}});
    // What the record keeps is the list's text as the files read it.
    const auto& formas = std::find_if(payables::modalidade::Abas().begin(), payables::modalidade::Abas().end(), [](const auto& a) {
                             return QLatin1String(a.seletor) == QLatin1String("DBCBFormaLancamentoBradesco");
                         })->formas;
    // The comparison is exact, so the blank and the tab at the end are part of the stored text.
    // Trimming the table would fail here, although the loop above, which reads its expected text
    // from that same table, would still pass.
    EXPECT_STREQ(formas[0].texto, "Cadastro de favorecidos \t");
    EXPECT_STREQ(formas[12].texto, "Liquidação de Títulos do Próprio Banco");
    EXPECT_STREQ(formas[19].texto, "TED - Mesma Titularidade \t");
    EXPECT_STREQ(formas[31].texto, "Tributo - IPVA\t");
}

// A new line starts as "01" with the detail's own text; once the clerk types the paying bank its
// list shows that form in the bank's words, and the line is stored with them.
TEST_F(FormasLancamento, ANewLineShowsItsFormInThePayingBanksOwnWords) {
    // A local type that hides the namespace's Caso inside this test.
    struct Caso {
        int banco;
        const char* seletor;
        const char* texto;
    } casos[] = {{341, "dbFormaLancamentoItau", "CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
                 {356, "dbFormaLancamentoReal", "Crédito em Conta Corrente"},
                 {237, "DBCBFormaLancamentoBradesco", "Crédito em Conta Corrente\t"},
                 {409, "dbFormaLancamentoUnb", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)"}};
    // Code "01" isn't at the same position everywhere: it is item 3 in the Bradesco list and item
    // 0 in the other three. The text shown must therefore follow the code and not the position.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        // Each bank saves a line on the same title. Removing the previous ones leaves a single row
        // for the query at the end, which selects by title alone.
        adminSql("DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 99601");
        abreTitulo(99601, [&] {
            novaLinha([&](Tela& t) {
                t.SetActiveControl(t.DBEdit2);
                t.DBEdit2->TypeText(QString::number(c.banco));
                auto* lista = t.Componente<DBComboBox>(QString::fromLatin1(c.seletor));
                // Moving the focus to the list leaves the bank field. Nothing is chosen in the
                // list, so the text checked next comes from the bank change alone.
                ASSERT_TRUE(t.SetActiveControl(lista));
                EXPECT_EQ(lista->currentText(), QString::fromUtf8(c.texto));
                EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "01");
                t.B_Grava->Press();
            });
            // Reads the saved row instead of the screen. For 237 the expected value is "01|Crédito
            // em Conta Corrente" followed by a tab, so the ending must survive the save as well.
            EXPECT_EQ(valorSql("SELECT modalidade_pagamento || '|' || descricao_modalidade FROM velmo_fin.titulo_pagar_modalidade "
                               "WHERE sequencial_titulo_pagar = 99601"),
                      std::string("01|") + c.texto);
        });
    }
}

// A line of the bank opened for change, its columns set as the case needs, the form chosen.
class FormaEscolhida : public FormasLancamento {
protected:
    // Fails with the list and item in the message if the choice isn't accepted. The ASSERT ends
    // only this helper, so the checks that follow in the test still run.
    void escolhe(Tela& t, const char* seletor, int item) {
        ASSERT_TRUE(t.Componente<DBComboBox>(QString::fromLatin1(seletor))->Choose(item)) << seletor << " " << item;
    }
    // Writes the record directly, without typing in a control. A null QVariant empties the column.
    static void poe(Tela& t, const char* coluna, const QVariant& v) {
        if (!t.MainTable->Editing()) t.MainTable->Edit();
        t.MainTable->FieldByName(QString::fromLatin1(coluna)).SetValue(v);
    }
};

TEST_F(FormaEscolhida, PixTransferTakesTheSuppliersKeyOnlyWhereTheLineHasNone) {
    // Items 21 and 18 are both code "45", the PIX transfer, in their own bank's list.
    for (const auto& [banco, seletor, item] : {std::tuple{341, "dbFormaLancamentoItau", 21}, {237, "DBCBFormaLancamentoBradesco", 18}}) {
        SCOPED_TRACE(seletor);
        // Both passes use the same line id, so the line of the first bank is removed before that
        // of the second is stored.
        adminSql("DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99692;" +
                 linha(99692, 99601, banco, "01"));
        // The names from the structured binding are copied into the lambda explicitly, because C++
        // before C++20 doesn't let a lambda capture them directly. The inner lambda does the same
        // from the outer one's copies.
        abreTitulo(99601, [&, seletor = seletor, item = item] {
            abreLinha(99692, [&, seletor = seletor, item = item](Tela& t) {
                poe(t, "CHAVE_PIX", QVariant());
                poe(t, "TIPO_CHAVE", QVariant());
                // Given a value so that the check below shows the form emptying the account, not
                // one that was empty from the start.
                poe(t, "CONTA_CORRENTE_FORNECEDOR", QStringLiteral("3333"));
                escolhe(t, seletor, item);
                EXPECT_EQ(valor(t, "CHAVE_PIX"), "poupanca@exemplo.com.br");
                EXPECT_EQ(valor(t, "TIPO_CHAVE"), "02");
                EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), "");
                EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), "");
                // Only the empty one is filled.
                poe(t, "TIPO_CHAVE", QVariant());
                // Key and kind are judged separately. The kind is null and gets the supplier's
                // "02", while the typed key stays, even though the supplier has another.
                poe(t, "CHAVE_PIX", QStringLiteral("outra@chave"));
                escolhe(t, seletor, item);
                EXPECT_EQ(valor(t, "CHAVE_PIX"), "outra@chave");
                EXPECT_EQ(valor(t, "TIPO_CHAVE"), "02");
            });
        });
    }
    // A supplier without a key leaves the line's empty.
    adminSql("UPDATE velmo_mat.fornecedor SET chave_pix = NULL, tipo_chave = NULL WHERE codigo_fornecedor = 99601");
    // Uses the line left by the last pass of the loop, which belongs to bank 237, hence that
    // bank's list.
    abreTitulo(99601, [&] {
        abreLinha(99692, [&](Tela& t) {
            poe(t, "CHAVE_PIX", QVariant());
            poe(t, "TIPO_CHAVE", QVariant());
            escolhe(t, "DBCBFormaLancamentoBradesco", 18);
            // Checks for null itself, so an empty string written in place of the missing key would
            // fail.
            EXPECT_TRUE(t.MainTable->FieldByName(QStringLiteral("CHAVE_PIX")).IsNull());
            EXPECT_TRUE(t.MainTable->FieldByName(QStringLiteral("TIPO_CHAVE")).IsNull());
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "45");
        });
        EXPECT_TRUE(script.Done());
    });
}

TEST_F(FormaEscolhida, SantanderCurrentAccountNeedsASantanderAccountAndOtherFormsTakeTheSuppliersBankBack) {
    const char kTexto[] = "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!";
    adminSql(linha(99693, 99601, 33, "10"));
    abreTitulo(99601, [&] {
        abreLinha(99693, [&](Tela& t) {
            // Another bank's account: the clerk is told, and types the Santander account.
            poe(t, "CODIGO_BANCO_FORNECEDOR", 237);
            poe(t, "BANCO_CREDITO", QStringLiteral("Bradesco"));
            // All four account columns get a value, so that each one can be seen to be emptied by
            // the form.
            for (const char* c : {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
                poe(t, c, QStringLiteral("7"));
            // The box opens while the form is being chosen, so its expected text and its answer
            // have to be set up beforehand.
            script.Expect(QStringLiteral("MessageBox"), QString::fromUtf8(kTexto), int(mrOk));
            escolhe(t, "dbFormaLancamentoSantander", 0);
            ASSERT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Somente Transferência Bancária ::."));
            EXPECT_EQ(script.shown.back().text, QString::fromUtf8(kTexto));
            EXPECT_EQ(script.shown.back().icon, "information");
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "01");
            EXPECT_EQ(valor(t, "DESCRICAO_MODALIDADE"), "Crédito em Conta Corrente");
            EXPECT_EQ(t.Componente<DBComboBox>(QStringLiteral("dbFormaLancamentoSantander"))->currentIndex(), 0);
            // After the warning the line is moved to bank 33 with its name, and the old account is
            // gone, because its numbers belonged to the other bank.
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), "33");
            EXPECT_EQ(valor(t, "BANCO_CREDITO"), "Santander");
            for (const char* c : {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
                EXPECT_EQ(valor(t, c), "") << c;
            EXPECT_EQ(t.Componente<PageControl>(QStringLiteral("PageControl_TabSantander"))->ActivePage()->objectName(), "TabCreditoCCSantander");
            // A Santander account stays as typed, without a word.
            poe(t, "CONTA_CORRENTE_FORNECEDOR", QStringLiteral("445566"));
            // The script keeps every box shown. An unchanged count after the second choice proves
            // that none appeared, now that the bank is already 33.
            const size_t vistos = script.shown.size();
            escolhe(t, "dbFormaLancamentoSantander", 0);
            EXPECT_EQ(script.shown.size(), vistos);
            EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), "445566");
            // Another form: the supplier's bank again (the line stores none), with its name.
            escolhe(t, "dbFormaLancamentoSantander", 3);
            // The bank goes from the forced 33 to the supplier's 341. The test of the whole list
            // can't show this, because there the supplier's own bank is 33.
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), "341");
            EXPECT_EQ(valor(t, "BANCO_CREDITO"), "Itaú");
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "10");
        });
        EXPECT_TRUE(script.Done());
    });
}

TEST_F(FormaEscolhida, SantanderBankRecoveryTakesTheStoredLineThenTheSupplierThenItsFirstActiveAccount) {
    // The accounts are arranged to tell the rules apart: the one with the lowest id is inactive
    // and must be skipped, and of the two active ones 99695, at bank 409, is expected before
    // 99696.
    adminSql("INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, "
             "digito_agencia, conta, digito_conta, ativa) VALUES (99694, 99601, 745, '1', '1', '1', '1', 0), "
             "(99695, 99601, 409, '2', '2', '2', '2', 1), (99696, 99601, 356, '3', '3', '3', '3', 1)");
    // `antes` is the SQL run before the line is opened. Its effects add up from case to case, so
    // the order matters: the supplier's bank is reached only once the line's is null, and the
    // accounts only once the supplier's is null too.
    struct Caso {
        const char* antes;
        const char* banco;
        const char* nome;
    } casos[] = {
        {"UPDATE velmo_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 237 WHERE id_titulo_pagar_modalidade = 99693", "237",
         "Bradesco"},
        {"UPDATE velmo_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = NULL WHERE id_titulo_pagar_modalidade = 99693", "341",
         "Itaú"},
        {"UPDATE velmo_mat.fornecedor SET codigo_banco = NULL WHERE codigo_fornecedor = 99601", "409", "Unibanco"},
        // Nothing found: the bank forced on the line stays.
        {"UPDATE velmo_fin.conta_corrente_entidade SET ativa = 0 WHERE id_entidade = 99601", "33", "Santander"},
    };
    // Must be stored before the loop, since the first two cases update this row.
    adminSql(linha(99693, 99601, 33, "01"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        adminSql(c.antes);
        abreTitulo(99601, [&] {
            abreLinha(99693, [&](Tela& t) {
                // Sets the state that form "01" leaves behind. The first case expects 237 although
                // the record on screen says 33, so the bank has to come from the stored row and
                // not from the unsaved value.
                poe(t, "CODIGO_BANCO_FORNECEDOR", 33);
                poe(t, "BANCO_CREDITO", QStringLiteral("Santander"));
                escolhe(t, "dbFormaLancamentoSantander", 3);
                EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), c.banco);
                EXPECT_EQ(valor(t, "BANCO_CREDITO"), QString::fromUtf8(c.nome));
            });
        });
    }
    // The title and the line are bound, never written into the statement.
    const QString sql = QString::fromUtf8(payables::Q_BancoFornecedorSantander_SQL);
    // The blank after ":titulo" is needed, because ":titulo_modalidade" begins with the same
    // letters and would satisfy the search by itself.
    EXPECT_TRUE(sql.contains(QStringLiteral(":titulo_modalidade")) && sql.contains(QStringLiteral(":titulo ")));
    // With no quote character in the statement, it can't contain a text literal.
    EXPECT_FALSE(sql.contains(u'\''));
    EXPECT_TRUE(script.Done());
}

TEST_F(FormaEscolhida, SantanderWarnsOfTheElectronicPaymentObservationAndKeepsTheForm) {
    // The observation belongs to the title, not the line, and is set before the title is opened.
    // The line starts as "05", the form that the end of the test goes back to.
    adminSql("UPDATE velmo_fin.titulo_pagar SET observacao_pagfor = 'Pagar por via eletrônica' WHERE id_titulo_pagar = 99601;" +
             linha(99693, 99601, 33, "05"));
    abreTitulo(99601, [&] {
        abreLinha(99693, [&](Tela& t) {
            const QString aviso = QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                                                 "permite o envio.\r\nPor Favor verificar.");
            script.Expect(QStringLiteral("MessageDlg"), aviso, int(mrOk));
            escolhe(t, "dbFormaLancamentoSantander", 5);
            ASSERT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().text, aviso);
            EXPECT_EQ(script.shown.back().icon, "warning");
            // The warning only informs: code, list position and page are those of the chosen form,
            // as if no box had been shown.
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "16");
            EXPECT_EQ(t.Componente<DBComboBox>(QStringLiteral("dbFormaLancamentoSantander"))->currentIndex(), 5);
            EXPECT_EQ(t.Componente<PageControl>(QStringLiteral("PageControl_TabSantander"))->ActivePage()->objectName(), "TabTributoSantander");
            // A form that carries the observation: no warning.
            const size_t vistos = script.shown.size();
            escolhe(t, "dbFormaLancamentoSantander", 2);
            EXPECT_EQ(script.shown.size(), vistos);
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "05");
        });
        EXPECT_TRUE(script.Done());
    });
}

TEST_F(FormaEscolhida, EveryListHasARuleForEachOfItsFormsAndBancoDoBrasilAppliesItsOwn) {
    // Walks from the rules to the lists: each set of rules must name an existing list and have as
    // many entries as it has forms. Only the counts are compared, so adding a form to a list
    // without adding its rule fails here.
    for (const auto& r : payables::modalidade::RegrasFormasLancamento()) {
        const auto aba = std::find_if(payables::modalidade::Abas().begin(), payables::modalidade::Abas().end(),
                                      [&r](const auto& a) { return QLatin1String(a.seletor) == QLatin1String(r.seletor); });
        ASSERT_NE(aba, payables::modalidade::Abas().end()) << r.seletor;
        EXPECT_EQ(r.itens.size(), aba->formas.size()) << r.seletor;
    }
    adminSql(linha(99697, 99601, 1, "16"));
    abreTitulo(99601, [&] {
        abreLinha(99697, [&](Tela& t) {
            // Another bank is put on the line first, so that the 1 found after the choice can only
            // have been written by the form.
            poe(t, "CODIGO_BANCO_FORNECEDOR", 237);
            escolhe(t, "dbFormaLancamento", 0);
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "01");
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), "1");
            EXPECT_EQ(t.Componente<PageControl>(QStringLiteral("PageControl_TabBrasil"))->ActivePage()->objectName(), "TabCreditoCCBB");
        });
        EXPECT_TRUE(script.Done());
    });
}

}  // namespace formaslancamento
