// Slip codes and typed lines on the modality screen's slip pages: the checks on leaving the code
// edit, the cut into the line's columns by the bar-code type's configuration, the slip-field
// grid and its values written back, the bar-code types and INSS payment codes, and the bill and
// tax codes of the "Contas e Tributos" pages with their typed-line blocks.
#include <gtest/gtest.h>

#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "payables/ModalidadeTeste.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/CtrlGrid.h"

namespace {

using namespace modalidadeteste;
using payables::modalidade::LinhaDigitavelParaCodBarra;

// Bar-code types of the case: 99691 cuts a Banco do Brasil slip's bar code in seven pieces up to
// position 44 (the bank's number in two) and its typed line in two; 99695 is shown in the grid;
// Caixa has two default types.
const char kTiposCodBar[] = R"SQL(
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (1, 33, 41, 237, 341);
INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (99691, 1, 'BB EM SETE PARTES', 0), (99695, 1, 'BB NA GRADE', 0), (99693, 104, 'CAIXA A', 1), (99694, 104, 'CAIXA B', 1);
INSERT INTO velmo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo,
  posicao, tamanho, tipo) VALUES
  (996901, 99691, 1, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0), (996902, 99691, 1, 2, 'Moeda', 'MOEDA', 4, 1, 0),
  (996903, 99691, 1, 3, 'Fator', 'FATOR_VENCIMENTO', 6, 4, 0), (996904, 99691, 1, 4, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0),
  (996905, 99691, 1, 5, 'Nosso Número', 'NOSSO_NUMERO', 20, 5, 0), (996906, 99691, 1, 6, 'Nosso Número', 'NOSSO_NUMERO', 25, 6, 0),
  (996907, 99691, 1, 7, 'Campo Livre', 'CAMPO_LIVRE', 31, 14, 0),
  (996911, 99691, 1, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 1), (996912, 99691, 1, 2, 'Valor', 'VALOR_DOCUMENTO', 38, 10, 1),
  (996951, 99695, 1, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0), (996952, 99695, 1, 2, 'Nosso Número', 'NOSSO_NUMERO', 20, 5, 0),
  (996953, 99695, 1, 3, 'Carteira', 'CARTEIRA', 25, 2, 0);
)SQL";

// A Banco do Brasil slip of 123,45 and its typed line.
const QString kBarraBB = QStringLiteral("00194975500000123451234567890123456789012345");
// The typed line holds the same slip as the bar code, reordered: 001 9 12345 with digit 4,
// 6789012345 with digit 7, 6789012345 with digit 7, then the general digit 4, the due factor 9755
// and the amount 0000012345. That makes 10 + 11 + 11 + 1 + 4 + 10 = 47 digits. Many cases below
// pair the two constants or change one digit by position, so a new slip needs both rewritten
// together, check digits included.
const QString kLinhaBB = QStringLiteral("00191234546789012345767890123457497550000012345");

// Fixture for the slip and bill code tests. It adds the bar-code types to the base scenario and
// gives the tests one payment line, 99691, which poeLinha replaces whenever another bank or form
// is needed. The helpers act through focus, because the screen's checks run when a control is
// left: digita enters a control and types, sai tries to leave it and tells whether that was
// accepted.
class CodigoBarras : public ModalidadePagamento {
protected:
    void SetUp() override {
        ModalidadePagamento::SetUp();
        adminSql(kTiposCodBar);
    }
    // Line 99691 of title 99601 on a paying bank and form, with more columns.
    void poeLinha(int banco, const char* codigo, const std::string& mais = {}, const std::string& valores = {}) {
        // The id is fixed, so the old row has to go before the new one is inserted; this also lets
        // a test swap the line while the title is open. Both extra strings are pasted after
        // existing lists, so they start with a comma and must match in number, as in ",
        // id_tipo_codbar" with ", 99691".
        adminSql("DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99691");
        adminSql(linha(99691, 99601, banco, codigo, "100.00", ", pagamento_fgts, finalidade_doc" + mais, ", 0, '20'" + valores));
    }
    static Edit* edit(Tela& t, const char* nome) { return t.Componente<Edit>(QString::fromLatin1(nome)); }
    // Leaves a control for the amount of the bank's tab; whether the screen let it go.
    static bool sai(Tela& t) {
        // The target's name is built from the tab that is current, so a test working on another
        // tab must open that tab first. A refused exit makes SetActiveControl return false and
        // leaves the focus where it was.
        return t.SetActiveControl(t.Componente<QWidget>(t.PageControl1->currentWidget()->objectName() + QStringLiteral("_VALOR")));
    }
    // Focusing comes before typing, so the exit check of the previously focused control runs here
    // too, and a dialog it raises must already be expected. A widget that is not a CustomEdit gets
    // the focus and no text.
    static void digita(Tela& t, QWidget* w, const QString& texto) {
        t.SetActiveControl(w);
        if (auto* e = qobject_cast<CustomEdit*>(w)) e->TypeText(texto);
    }
    static QString texto(Tela& t, const char* nome) { return t.Componente<QWidget>(QString::fromLatin1(nome))->property("text").toString(); }
};

// The choice in rgTipoLayoutBB decides how the text is read: 0 as a 44-digit bar code, 1 as a
// 47-digit typed line. Leaving the edit checks both, but cuts just the typed line; a bar code is
// cut into the columns when Enter is pressed. The same code kBarraBB therefore appears twice, once
// left with the amount untouched and once with Enter giving 123,45.
TEST_F(CodigoBarras, ATypedLineIsCheckedAndCutOnLeavingABarCodeOnlyOnEnter) {
    struct Caso {
        const char* nome;
        int leiaute;
        QString codigo;
        const char* recusa;  // nullptr: accepted
        bool enter;
        const char* valor;  // VALOR_DOCUMENTO afterwards ("" untouched)
    };
    // The wrong bar code has 5 instead of 4 as its fifth digit, the general check digit. The wrong
    // typed line has its tenth digit, the check digit of the first field, changed from 4 to 0.
    // Both keep the right length, so it is the digit check that refuses them and not the count.
    const Caso casos[] = {
        {"typed line under its layout", 1, kLinhaBB, nullptr, false, "123,45"},
        {"typed line as a bar code", 0, kLinhaBB, "Atenção! Quantidade de dígitos do Código de Barra Incorreta!", false, ""},
        {"bar code left", 0, kBarraBB, nullptr, false, ""},
        {"bar code and Enter", 0, kBarraBB, nullptr, true, "123,45"},
        {"wrong check digit", 0, QStringLiteral("00195975500000123451234567890123456789012345"),
         "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!", false, ""},
        {"wrong typed-line digit", 1, QString(kLinhaBB).replace(9, 1, QStringLiteral("0")),
         "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!", false, ""},
    };
    // The line is inserted once and opened again for every case. Cases that expect an empty amount
    // come after one that filled it, so they rely on the earlier cut not having been saved.
    poeLinha(1, "31", ", codigo_banco_fornecedor, id_tipo_codbar", ", 1, 99691");
    abreTitulo(99601, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            abreLinha(99691, [&c, this](Tela& t) {
                t.Componente<RadioGroup>(QStringLiteral("rgTipoLayoutBB"))->Choose(c.leiaute);
                auto* e = edit(t, "edtCodBarBB");
                digita(t, e, c.codigo);
                // The refusal has to be expected before Enter or the exit, since the dialog is
                // answered while that call is still running.
                if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                if (c.enter) t.PressKey(Qt::Key_Return);
                EXPECT_EQ(sai(t), c.recusa == nullptr);
                EXPECT_EQ(t.ActiveControl() == e, c.recusa != nullptr);
                EXPECT_EQ(valor(t, "VALOR_DOCUMENTO"), QString::fromUtf8(c.valor));
                if (*c.valor) {
                    EXPECT_EQ(valor(t, "CODIGO_BANCO"), "1");
                    if (c.leiaute == 0) {
                        // NOSSO_NUMERO is configured as two pieces, five digits from position 20
                        // (12345) and six from position 25 (678901). They are joined by their
                        // ordem, which gives 12345678901.
                        EXPECT_EQ(valor(t, "NOSSO_NUMERO"), "12345678901");  // two pieces joined in order
                        EXPECT_EQ(valor(t, "FATOR_VENCIMENTO"), "9755");
                        EXPECT_EQ(valor(t, "CAMPO_LIVRE"), "23456789012345");
                    }
                } else {
                    EXPECT_EQ(valor(t, "NOSSO_NUMERO"), "");
                }
                EXPECT_TRUE(script.Done());
                // The clerk empties a refused code before leaving.
                e->setText(QString());
                sai(t);
            });
        }
    });
}

// The conversion takes the first four digits of the typed line, the general digit at position 33,
// the factor and amount at 34 to 47, and then the free digits of the three fields without their
// check digits. For kLinhaBB that is 0019, 4, 97550000012345, 12345, 6789012345 and 6789012345.
// The second example repeats it with another bank, so a conversion tied to bank 001 would not
// pass.
TEST_F(CodigoBarras, SantandersTypedLineStoresItsBarCodeAndTheSupplierBankComesFirstOnBanrisul) {
    EXPECT_EQ(LinhaDigitavelParaCodBarra(kLinhaBB), kBarraBB);
    EXPECT_EQ(LinhaDigitavelParaCodBarra(QStringLiteral("23790123016000000005325000456704332150000012345")),
              QStringLiteral("23793321500000123450123060000000052500045670"));
    poeLinha(33, "31", ", codigo_banco_fornecedor, id_tipo_codbar", ", 1, 99691");
    abreTitulo(99601, [&] {
        abreLinha(99691, [this](Tela& t) {
            // The paying bank is 33 but the supplier's bank is 1, and type 99691 belongs to bank
            // 1. The cut follows the supplier's bank and its type, not the bank that pays.
            t.Componente<RadioGroup>(QStringLiteral("rgTipoLayoutSantander"))->Choose(1);
            digita(t, edit(t, "edtCodBarSantander"), kLinhaBB);
            EXPECT_TRUE(sai(t));
            EXPECT_EQ(valor(t, "CODIGO_BARRA_BOLETO"), kBarraBB);
            EXPECT_EQ(valor(t, "VALOR_DOCUMENTO"), "123,45");
        });
        // Banrisul: its code list is a text, so "3" is checked as one of "30, 31"; the supplier's bank first.
        poeLinha(41, "3", ", id_tipo_codbar", ", 99691");
        abreLinha(99691, [this](Tela& t) {
            ASSERT_TRUE(testes::clicaAba(t.Componente<TabSheet>(QStringLiteral("tabBanrisulTT"))));  // the clerk opens the tab
            auto* e = edit(t, "edtBanrisulCodBarraTT");
            // Leaving the paying bank gives the line the supplier's bank again: cleared once in the edit.
            t.SetActiveControl(e);
            t.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
            e->TypeText(QStringLiteral("123"));
            script.Expect("MessageBox", QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"), IDOK);
            // The result is not checked here: the missing bank sends the focus to the supplier's
            // bank edit instead of the amount, and the next expectation looks at that. The three
            // digits typed would also fail the length check, so seeing just the bank's warning
            // shows which check comes first.
            sai(t);
            EXPECT_EQ(t.ActiveControl(), t.Componente<QWidget>(QStringLiteral("edtBanrisulBancoFornecedorTT")));
            EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Advertência ::."));
            EXPECT_EQ(script.shown.back().icon, QStringLiteral("warning"));
            t.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(237);
            digita(t, e, QStringLiteral("123"));
            script.Expect("MessageDlg", QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"), int(mrOk));
            EXPECT_FALSE(sai(t));
            // The clear button empties the edit and leaves the focus in it.
            t.Componente<SpeedButton>(QStringLiteral("btnBanrisulCodBarraLimpa"))->Press();
            EXPECT_EQ(e->text(), "");
            EXPECT_EQ(t.ActiveControl(), e);
            sai(t);
        });
        // The older Bradesco layout's choice names the code and rebuilds the grid for the typed line.
        adminSql("UPDATE velmo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
        poeLinha(237, "31", ", codigo_banco_fornecedor, id_tipo_codbar", ", 1, 99691");
        abreLinha(99691, [](Tela& t) {
            EXPECT_EQ(t.leiaute_pagfor, "PAGFOR");
            t.Componente<RadioGroup>(QStringLiteral("rg_Linha_Barra"))->Choose(1);
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("lb_Linha_Barra"))->text(), QStringLiteral("Linha Digitável"));
            // Type 99691 has two pieces configured for the typed line, the bank and the amount,
            // against the seven for the bar code. A count of 2 shows that the grid was rebuilt for
            // the new choice.
            EXPECT_EQ(t.Q_Grid->RecordCount(), 2);
        });
    });
}

// The longest piece of type 99691 starts at position 31 and has 14 digits, so it ends at 31 + 14 -
// 1 = 44. A code of 43 digits cannot fill it and is refused as a whole: NOSSO_NUMERO keeps its old
// value although its own pieces end at position 30. Form 01 is used because it has no bar-code
// check on leaving, which lets the short code reach the check made on Enter.
TEST_F(CodigoBarras, ACodeShorterThanTheConfigurationIsRefusedNamingBothLengthsAndTheGridStillShows) {
    // Credit in account: no check on leaving, Enter still cuts.
    poeLinha(1, "01", ", codigo_banco_fornecedor, id_tipo_codbar, nosso_numero", ", 1, 99691, 'antes'");
    abreTitulo(99601, [&] {
        abreLinha(99691, [this](Tela& t) {
            digita(t, edit(t, "edtCodBarBB"), kBarraBB.left(43));
            script.Expect("MessageDlg",
                          QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
                                         "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui "
                                         "apenas 43 posições."),
                          int(mrOk));
            t.PressKey(Qt::Key_Return);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(valor(t, "NOSSO_NUMERO"), "antes");
            EXPECT_TRUE(t.Q_Grid->Active());
            // A bare "!" is not cut.
            digita(t, edit(t, "edtCodBarBB"), QStringLiteral("!"));
            t.PressKey(Qt::Key_Return);
            EXPECT_EQ(valor(t, "NOSSO_NUMERO"), "antes");
            EXPECT_EQ(t.Q_Grid->RecordCount(), 6);  // the seven pieces fill six columns
            // A valid typed line under "Linha Digitável" is cut on leaving, whatever the form.
            t.Componente<RadioGroup>(QStringLiteral("rgTipoLayoutBB"))->Choose(1);
            EXPECT_EQ(t.Q_Grid->RecordCount(), 2);
            digita(t, edit(t, "edtCodBarBB"), kLinhaBB);
            EXPECT_TRUE(sai(t));
            EXPECT_EQ(valor(t, "VALOR_DOCUMENTO"), "123,45");
            // The typed-line configuration has no piece for NOSSO_NUMERO, so the cut leaves the
            // value stored before. Columns outside the configuration are not cleared.
            EXPECT_EQ(valor(t, "NOSSO_NUMERO"), "antes");
        });
    });
}

// Type 99695 binds three columns: an amount, a text holding a quote, and a null. In the SQL
// literal the quote is doubled, so the stored text is x'); --, which would break the grid's
// statement if it were pasted into it. The null is shown as a single space, and the test ends by
// proving that this space does not come back to the table.
TEST_F(CodigoBarras, TheGridShowsTheColumnsBoundAndWritesBackOnlyWhatTheClerkChanged) {
    poeLinha(1, "31", ", codigo_banco_fornecedor, id_tipo_codbar, valor_documento, nosso_numero",
             ", 1, 99695, 1234.5, 'x''); --'");
    abreTitulo(99601, [&] {
        // This registers what to do when the screen opens; the body runs later, during the press
        // of SpeedButton2. The screen is opened directly here because the line is saved with
        // B_Grava and the stored row is read afterwards.
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [this](Form& f) {
            auto& t = static_cast<Tela&>(f);
            auto* grade = t.Componente<DBCtrlGrid>(QStringLiteral("DBCtrlGrid3"));
            ASSERT_NE(grade, nullptr);
            ASSERT_EQ(t.Q_Grid->RecordCount(), 3);
            const QStringList mostrados{grade->RecordText(0, QStringLiteral("VALOR_CAMPO")), grade->RecordText(1, QStringLiteral("VALOR_CAMPO")),
                                        grade->RecordText(2, QStringLiteral("VALOR_CAMPO"))};
            EXPECT_EQ(mostrados, (QStringList{QStringLiteral("1234,5"), QStringLiteral("x'); --"), QStringLiteral(" ")}));
            EXPECT_EQ(grade->RecordText(1, QStringLiteral("DESCRICAO_CAMPO")), QStringLiteral("Nosso Número"));
            // The values travel as parameters, never in the statement.
            EXPECT_FALSE(t.Q_Grid->SqlText().contains(QStringLiteral("x')"))) << t.Q_Grid->SqlText().toStdString();
            EXPECT_FALSE(t.Q_Grid->SqlText().contains(QStringLiteral("1234")));
            // A row is not added.
            EXPECT_THROW(t.Q_Grid->Append(), rtl::EAbort);
            EXPECT_EQ(t.Q_Grid->RecordCount(), 3);
            // The clerk changes the amount and leaves the value edit: it reaches the record.
            grade->ClickPanel(0);
            auto* v = t.Componente<DBEdit>(QStringLiteral("dbeCampoBoletoBB"));
            EXPECT_EQ(v->text(), QStringLiteral("1234,5"));
            digita(t, v, QStringLiteral("1000"));
            sai(t);
            EXPECT_EQ(valor(t, "VALOR_DOCUMENTO"), "1000");
            t.B_Grava->Press();
        });
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
        lista->Detalhe->SpeedButton2->Press();
        EXPECT_TRUE(script.Done());
        // concat_ws skips nulls, so carteira is turned into the word NULL to be visible in the
        // result. An empty or blank carteira written back by the grid would give a different
        // string.
        EXPECT_EQ(valorSql("SELECT concat_ws('|', valor_documento, nosso_numero, COALESCE(carteira, 'NULL')) FROM "
                           "velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99691"),
                  "1000.00|x'); --|NULL");
    });
}

TEST_F(CodigoBarras, BarCodeTypesNameThemselvesTheirBanksDefaultIsTheFirstAndInssCodesAreLookedUp) {
    poeLinha(1, "31", ", id_tipo_codbar", ", 99695");
    abreTitulo(99601, [&] {
        // Bank 104 has two types marked as default, 99693 and 99694, and the first is returned. A
        // bank with no default type gives 0, not an error.
        EXPECT_EQ(tela().RetornaTipoCodBarPadrao(104), 99693);
        EXPECT_EQ(tela().RetornaTipoCodBarPadrao(998), 0);
        abreLinha(99691, [this](Tela& t) {
            auto* tipo = t.Componente<DBEdit>(QStringLiteral("dbtTipoCodBarBB"));
            // No supplier's bank yet: the warning and the focus on it.
            t.SetActiveControl(tipo);
            t.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
            script.Expect("MessageBox", QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"), IDOK);
            sai(t);
            EXPECT_EQ(t.ActiveControl(), t.Componente<QWidget>(QStringLiteral("dbtCodBancoFornBB")));
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblTipoCodBarBB"))->text(), QString());
            t.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(1);
            digita(t, tipo, QStringLiteral("99691"));
            EXPECT_TRUE(sai(t));
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblTipoCodBarBB"))->text(), QStringLiteral("BB EM SETE PARTES"));
            EXPECT_EQ(t.Q_Grid->RecordCount(), 6);
            // A type of another bank names nothing and leaves no grid.
            digita(t, tipo, QStringLiteral("99693"));
            // A type of another bank is not refused: the focus moves on and no message appears.
            // The mismatch shows in the empty name and the closed grid.
            EXPECT_TRUE(sai(t));
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblTipoCodBarBB"))->text(), QString());
            EXPECT_FALSE(t.Q_Grid->Active());
            // F3 lists the bank's own types only.
            int achados = -1;
            script.ExpectModal("F_PesquisaGlobal", [&achados](Form& f) {
                auto& d = static_cast<velmo::TF_PesquisaGlobal&>(f);
                d.Word_Search->TypeText(QStringLiteral("bb"));
                d.B_Pesquisa->Press();
                achados = d.Query->RecordCount();
                ASSERT_TRUE(testes::clicaLinhaCom(d.DBGrid1, *d.Query, QStringLiteral("Código"), 99695));
                d.B_OK->Press();
            });
            t.SetActiveControl(tipo);
            t.PressKey(Qt::Key_F3);
            // The two found are 99691 and 99695, both of bank 1 and both with BB in their
            // description. Another type added to the scenario for that bank with BB in its name
            // would change this count.
            EXPECT_EQ(achados, 2);
            EXPECT_EQ(valor(t, "ID_TIPO_CODBAR"), "99695");
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblTipoCodBarBB"))->text(), QStringLiteral("BB NA GRADE"));
        });
        // INSS payment codes on Itaú's tax page.
        poeLinha(341, "17", ", id_parametro_pagamento_inss", ", 2100");
        abreLinha(99691, [this](Tela& t) {
            auto* e = t.Componente<DBEdit>(QStringLiteral("dbtCodigoPagamentoItau"));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(valor(t, "DESCRICAO_PARAMETRO_PAG_INSS"), QStringLiteral("Empresas em Geral CNPJ"));
            // Typing 0 raises no message and leaves the stored code 2100 in place, unlike an
            // unknown code, which is reported and clears it.
            digita(t, e, QStringLiteral("0"));
            EXPECT_TRUE(sai(t));
            EXPECT_EQ(valor(t, "ID_PARAMETRO_PAGAMENTO_INSS"), "2100");
            digita(t, e, QStringLiteral("1007"));
            EXPECT_TRUE(sai(t));
            EXPECT_EQ(valor(t, "ID_PARAMETRO_PAGAMENTO_INSS"), "1007");
            EXPECT_EQ(valor(t, "DESCRICAO_PARAMETRO_PAG_INSS"), QStringLiteral("Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"));
            script.Expect("MessageDlg", QStringLiteral("Atenção! \nCódigo de Pagamento não localizado!"), int(mrOk));
            digita(t, e, QStringLiteral("9999"));
            // An unknown code does not hold the focus. The id and the description are emptied,
            // while CODIGO_PARAMETRO_PAG_INSS keeps the 9999 the clerk typed.
            EXPECT_TRUE(sai(t));
            EXPECT_EQ(valor(t, "ID_PARAMETRO_PAGAMENTO_INSS"), "");
            EXPECT_EQ(valor(t, "DESCRICAO_PARAMETRO_PAG_INSS"), "");
            EXPECT_EQ(valor(t, "CODIGO_PARAMETRO_PAG_INSS"), "9999");
        });
    });
}

// Bill codes on Bradesco CNAB 240's bill page; the title was issued on 01/12/2026.
TEST_F(CodigoBarras, ABillCodeGivesItsBlocksAmountAndDueDateByItsValueIdentifierAndSegment) {
    // Each case states the whole outcome of leaving the code edit. A refusal must leave the blocks
    // empty and the amount at its former 100. An accepted code may still bring no due date; the
    // line then keeps its 31/01/2027.
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* recusa;
        const char* blocos;  // LINHA_DIGITAVEL_BOLETO
        const char* valor;
        const char* vencimento;  // "" none
    };
    // In the first code 8261 is followed by the amount 00000012345 in positions 5 to 15, and by
    // the date 20261215 in positions 20 to 27. Each block is 11 digits of the code plus a check
    // digit: 82610000001 gives 5 by modulus 10. In the second code the third block sums to 55 by
    // modulus 11, remainder 0, and the fourth to 12, remainder 1; both get the digit 0. The date
    // is ignored when it does not exist or falls before the title's issue.
    const Caso casos[] = {
        {"identifier 6, modulus 10", "82610000001234500012026121500000000000000000", nullptr,
         "826100000015234500012021612150000000000000000000", "123,45", "15/12/2026"},
        {"identifier 8, modulus 11, remainders 0 and 1 give 0", "82870000005432100022026122000000300000000006", nullptr,
         "828700000055432100022026612200000030000000000060", "543,21", "20/12/2026"},
        {"30 February", "82640000001000000012026023000000000000000000", nullptr, nullptr, "100", ""},
        {"before the title's issue", "82630000001000000012026113000000000000000000", nullptr, nullptr, "100", ""},
        {"segment 6 reads 24-31", "86630000002000000010000202612180000000000000", nullptr, nullptr, "200", "18/12/2026"},
        {"43 digits", "8261000000123450001202612150000000000000000", "Atenção! Quantidade de dígitos do Código de Barra Incorreta!",
         nullptr, "", ""},
        {"a letter", "8261000000123450001202612150000000000000000A", "Atenção! Quantidade de dígitos do Código de Barra Incorreta!",
         nullptr, "", ""},
        {"wrong general digit", "82620000001234500012026121500000000000000000", "Atenção! Dígito Verificador não confere!", nullptr, "", ""},
    };
    adminSql("UPDATE velmo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
    poeLinha(237, "11", ", data_vencimento_boleto", ", timestamp '2027-01-31'");
    abreTitulo(99601, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            abreLinha(99691, [&c, this](Tela& t) {
                auto* barra = t.Componente<DBEdit>(QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra"));
                auto* vencimento = t.Componente<DBEdit>(QStringLiteral("edtDataVencimentoCtaTriComCodigoBarra"));
                ASSERT_NE(barra, nullptr);
                EXPECT_FALSE(barra->ReadOnly());
                EXPECT_TRUE(t.Componente<DBEdit>(QStringLiteral("edtLinDig1BradescoCtaTriComCodigoBarra"))->ReadOnly());
                EXPECT_TRUE(t.Componente<DBEdit>(QStringLiteral("edtValorCtaTriComCodigoBarra"))->ReadOnly());
                digita(t, barra, QString::fromLatin1(c.codigo));
                if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                EXPECT_EQ(sai(t), c.recusa == nullptr);
                EXPECT_TRUE(script.Done());
                if (c.recusa) {
                    EXPECT_EQ(valor(t, "LINHA_DIGITAVEL_BOLETO"), "");
                    EXPECT_EQ(valor(t, "VALOR"), "100");
                    // This leaves the callback of one case only; the loop goes on to the next.
                    return;
                }
                if (c.blocos) EXPECT_EQ(valor(t, "LINHA_DIGITAVEL_BOLETO"), QString::fromLatin1(c.blocos));
                // This holds even for the cases without expected blocks: the first block begins
                // with the first 11 digits of the code, so the blocks were rebuilt whether or not
                // a date was found.
                EXPECT_EQ(valor(t, "LINHA_DIGITAVEL_BOLETO").left(11), QString::fromLatin1(c.codigo).left(11));
                EXPECT_EQ(valor(t, "VALOR"), QString::fromLatin1(c.valor));
                const bool data = *c.vencimento;
                EXPECT_EQ(valor(t, "DATA_VENCIMENTO_BOLETO").left(10), data ? QString::fromLatin1(c.vencimento) : QStringLiteral("31/01/2027"));
                // A due date taken from the code locks its edit. When the code brings none, the
                // clerk must be able to type one, so the edit stays open.
                EXPECT_EQ(vencimento->ReadOnly(), data);
            });
        }
    });
}

// Here the direction is reversed: the clerk types four blocks of 12 digits and the screen builds
// the 44-digit code from them. Dropping the last digit of each block and joining the rest gives
// the code, so 826100000015 contributes 82610000001. Choosing the typed-line layout swaps which
// edits are read-only.
TEST_F(CodigoBarras, TheFourBlocksWriteTheCodeOnlyWhenAllAreValidAndTheFirstComesFirst) {
    const QStringList blocos{QStringLiteral("826100000015"), QStringLiteral("234500012021"), QStringLiteral("612150000000"),
                             QStringLiteral("000000000000")};
    adminSql("UPDATE velmo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
    poeLinha(237, "11");
    abreTitulo(99601, [&] {
        abreLinha(99691, [&blocos, this](Tela& t) {
            t.Componente<RadioGroup>(QStringLiteral("rgTipoLayoutBradescoCtaTriComCodigoBarra"))->Choose(1);
            EXPECT_TRUE(t.Componente<DBEdit>(QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra"))->ReadOnly());
            const auto bloco = [&t](int i) { return t.Componente<DBEdit>(QStringLiteral("edtLinDig%1BradescoCtaTriComCodigoBarra").arg(i)); };
            EXPECT_FALSE(bloco(1)->ReadOnly());
            // Block 2 before block 1.
            digita(t, bloco(2), blocos[1]);
            script.Expect("MessageDlg", QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos."), int(mrOk));
            EXPECT_FALSE(sai(t));
            EXPECT_EQ(t.ActiveControl(), bloco(2));
            // Block 2 is emptied first because leaving it filled while block 1 is empty would be
            // refused again on the way to block 1.
            bloco(2)->TypeText(QString());
            // A block of 11 digits, then one with a wrong digit.
            digita(t, bloco(1), blocos[0].left(11));
            script.Expect("MessageDlg", QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."),
                          int(mrOk));
            EXPECT_FALSE(sai(t));
            // The right check digit of this block is 5. With 9 the length is correct, so the
            // refusal comes from the digit check.
            digita(t, bloco(1), blocos[0].left(11) + QStringLiteral("9"));
            script.Expect("MessageDlg", QStringLiteral("Atenção! Dígito Verificardo não confere!"), int(mrOk));
            EXPECT_FALSE(sai(t));
            EXPECT_TRUE(script.Done());
            // Valid blocks: nothing written until the fourth.
            for (int i = 0; i < 4; ++i) {
                digita(t, bloco(i + 1), blocos[i]);
                EXPECT_TRUE(sai(t)) << i;
                // After blocks 1 to 3 the code must still be empty, and after the fourth it must
                // be filled. Comparing isEmpty() with i < 3 covers both with one line.
                EXPECT_EQ(valor(t, "CODIGO_BARRA_BOLETO").isEmpty(), i < 3) << i;
            }
            EXPECT_EQ(valor(t, "CODIGO_BARRA_BOLETO"), QStringLiteral("82610000001234500012026121500000000000000000"));
            EXPECT_EQ(valor(t, "VALOR"), "123,45");
            EXPECT_EQ(valor(t, "DATA_VENCIMENTO_BOLETO").left(10), "15/12/2026");
        });
        // Sofisa's clear button empties its blocks and the typed line.
        poeLinha(637, "11", ", linha_digitavel_boleto", ", '826100000015234500012021612150000000000000000000'");
        abreLinha(99691, [](Tela& t) {
            // The stored typed line of 48 digits is split into blocks when the line opens, so the
            // first block is its first 12 digits. This makes sure there was something for the
            // clear button to empty.
            EXPECT_EQ(valor(t, "LINHA_DIGITAVEL_BLOCO1"), "826100000015");
            ASSERT_TRUE(testes::clicaAba(t.Componente<TabSheet>(QStringLiteral("tabSofisaContasTributosComCodigoBarras"))));  // the clerk opens the tab
            t.Componente<SpeedButton>(QStringLiteral("btnSofisaCodBrrasLimpaLinhaDigitavel"))->Press();
            EXPECT_EQ(valor(t, "LINHA_DIGITAVEL_BOLETO"), "");
            EXPECT_EQ(t.Componente<DBEdit>(QStringLiteral("EdtLinDig1SofisaCtaTriComCodigoBarra"))->text(), "");
        });
    });
}

// Every payee code reaches the bank's file whole: a slip's bar code of exactly 44 digits with its
// general digit, a typed line whose fields and general digit match, a bill code with its modulus.
// Each refusal names its fault and keeps the field; a refused code is refused again by the save,
// and nothing is written; the sound ones post.
TEST_F(CodigoBarras, PayeeCodesAreRefusedWithTheirTextAndTheSoundOnesPost) {
    // Changes the digit at a position counted from 0 and keeps it a digit, 9 becoming 0, so the
    // length and the character checks still pass and the fault is left to the check digits.
    const auto troca = [](QString c, int pos) {
        c[pos] = c[pos] == u'9' ? u'0' : QChar(c[pos].unicode() + 1);
        return c;
    };
    const char* const kQuantidade = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
    const char* const kDigito = "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!";
    const char* const kLinha = "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!";
    struct Caso {
        const char* nome;
        int leiaute;
        QString codigo;
        const char* recusa;  // nullptr: accepted, saved and cut into the line
    };
    // In the bar code, index 20 lies in the free digits and index 17 in the amount, where 12345
    // becomes 12355. In the typed line, index 46 is the last digit of the amount, 35 is in the due
    // factor (9755 becomes 9765), 32 is the general digit and 20 is the check digit of the second
    // field. Changes to the amount or factor leave the three field digits right, so the general
    // digit has to catch them.
    const Caso casos[] = {
        {"43 digits", 0, kBarraBB.left(43), kQuantidade},
        {"45 digits", 0, kBarraBB + QStringLiteral("0"), kQuantidade},
        {"a letter", 0, QString(kBarraBB).replace(20, 1, QStringLiteral("A")), kQuantidade},
        {"a digit changed", 0, troca(kBarraBB, 20), kDigito},
        {"the amount changed", 0, troca(kBarraBB, 17), kDigito},
        {"44 digits", 0, kBarraBB, nullptr},
        {"typed line of 46", 1, kLinhaBB.left(46), "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"},
        {"typed line, amount changed", 1, troca(kLinhaBB, 46), kLinha},
        {"typed line, due factor changed", 1, troca(kLinhaBB, 35), kLinha},
        {"typed line, general digit changed", 1, troca(kLinhaBB, 32), kLinha},
        {"typed line, a field digit changed", 1, troca(kLinhaBB, 20), kLinha},
        {"typed line of 47", 1, kLinhaBB, nullptr},
    };
    poeLinha(1, "31", ", codigo_banco_fornecedor, id_tipo_codbar", ", 1, 99691");
    // The title of the slip's amount.
    adminSql("UPDATE velmo_fin.titulo_pagar SET valor = 123.45 WHERE id_titulo_pagar = 99601");
    abreTitulo(99601, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // An accepted case leaves 123.45 in the row, and a refused one after it must read as
            // null. Without this reset the refused case would find the amount of the case before.
            adminSql("UPDATE velmo_fin.titulo_pagar_modalidade SET valor_documento = NULL WHERE id_titulo_pagar_modalidade = 99691");
            ASSERT_TRUE(escolheLinha(99691));
            script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&c, this](Form& f) {
                auto& t = static_cast<Tela&>(f);
                t.Componente<RadioGroup>(QStringLiteral("rgTipoLayoutBB"))->Choose(c.leiaute);
                auto* e = edit(t, "edtCodBarBB");
                digita(t, e, c.codigo);
                if (c.recusa) {
                    script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                    EXPECT_FALSE(sai(t));
                    EXPECT_EQ(t.ActiveControl(), e);
                    // Saved as it stands: refused again, the code still focused.
                    script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                    t.B_Grava->Press();
                    EXPECT_EQ(t.ActiveControl(), e);
                    EXPECT_TRUE(script.Done());
                    // The clerk gives up: the code cleared, the line left unsaved.
                    e->TypeText(QString());
                    testes::saiSemGravar(script, t);
                    return;
                }
                // A bar code fills the columns only on Enter, while a typed line is cut on
                // leaving. Without the key press the bar code would be accepted and saved with no
                // amount, and the row would read as null.
                if (c.leiaute == 0) {
                    t.SetActiveControl(e);
                    t.PressKey(Qt::Key_Return);
                }
                EXPECT_TRUE(sai(t));
                EXPECT_TRUE(script.Done());
                t.B_Grava->Press();
            });
            ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
            lista->Detalhe->SpeedButton2->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(valorSql("SELECT COALESCE(CAST(valor_documento AS text), 'nada') FROM velmo_fin.titulo_pagar_modalidade "
                               "WHERE id_titulo_pagar_modalidade = 99691"),
                      c.recusa ? "nada" : "123.45");
        }
        // A bill code refused on leaving stays in its field: the save refuses it again, the code focused.
        adminSql("UPDATE velmo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
        // The bill line replaces the slip line under the same id, so this has to wait until the
        // loop has finished with it. The title is then opened again for the bill case.
        poeLinha(237, "11", ", data_vencimento_boleto", ", timestamp '2027-01-31'");
    });
    abreTitulo(99601, [&] {
        abreLinha(99691, [this](Tela& t) {
            auto* barra = t.Componente<DBEdit>(QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra"));
            digita(t, barra, QStringLiteral("82620000001234500012026121500000000000000000"));
            script.Expect("MessageDlg", QStringLiteral("Atenção! Dígito Verificador não confere!"), int(mrOk));
            EXPECT_FALSE(sai(t));
            script.Expect("MessageDlg", QStringLiteral("Atenção! Dígito Verificador não confere!"), int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.ActiveControl(), barra);
            // Emptying the code lets the screen be left without another refusal. The query that
            // follows confirms that neither the refused exit nor the refused save stored it.
            barra->setText(QString());
        });
        EXPECT_EQ(valorSql("SELECT COALESCE(codigo_barra_boleto, 'nada') FROM velmo_fin.titulo_pagar_modalidade "
                           "WHERE id_titulo_pagar_modalidade = 99691"),
                  "nada");
    });
}

// The demo's payment lines carry slip codes, typed lines and PIX keys their banks take.
TEST_F(CodigoBarras, TheDemosPaymentLinesCarrySoundCodesAndKeys) {
    platform::db::Query q;
    // Ids from 99600 on belong to the lines the tests insert, such as 99691, so the limit keeps
    // the check to the demo's own rows.
    q.SetSql(QStringLiteral("SELECT id_titulo_pagar_modalidade, codigo_barra_boleto, linha_digitavel_boleto, tipo_chave, chave_pix "
                            "FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade < 99600 ORDER BY 1"));
    q.Open();
    int codigos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // The same check is given the query standing on the current row. An empty mensagem means
        // the row was accepted; otherwise coluna names the column at fault and both are printed
        // with the row's id.
        const auto r = payables::modalidade::ConfereDadosPagamento(q);
        EXPECT_TRUE(r.mensagem.isEmpty()) << q.Fields(0).AsString().toStdString() << " " << r.coluna.toStdString() << ": "
                                          << r.mensagem.toStdString();
        if (!q.Fields(1).AsString().isEmpty() || !q.Fields(4).AsString().isEmpty()) ++codigos;
    }
    // Without rows the loop would pass with nothing checked. At least three lines must carry a bar
    // code or a PIX key; a line with just a typed line is checked but not counted.
    EXPECT_GT(codigos, 2);
}

}  // namespace
