// The older Bradesco (PAGFOR) and HSBC tabs: each item of their lists on new and stored lines
// (code, page, caption, what may be typed, what is written), the opening of a stored line, and
// the screen's small handlers: favoured name, the DOC page chain, FGTS, HSBC's INSS code and
// Unibanco's GPS codes.
#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include "frame/U_PesquisaGlobal.h"
#include "payables/ModalidadeTeste.h"

namespace pagforhsbc {

using namespace modalidadeteste;

// Drives the payment-modality screen bank by bank and reads back what each choice writes to the
// line's dataset and shows on its pages. novaDoBanco opens a fresh line for a bank, while
// abreTitulo with abreLinha opens one stored beforehand through adminSql. Inside the callback a
// test sets columns with poe, makes a choice or calls a handler, then compares columns and
// widgets. The screen closes without saving once the callback returns, so values set there do not
// carry over to the next opening. The SQL below prepares the banks first: 237 may get the 'CNAB
// 240' default, but the second UPDATE then makes it 'PAGFOR' regardless.
const char kBancos[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (1, 33, 237, 399, 409, 756);
UPDATE velmo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237;
INSERT INTO velmo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (99661, '7101', 'Parâmetro de teste um'), (99662, '7102', 'Parâmetro de teste dois');
)SQL";

// Adds the bank layouts and INSS parameters to the two titles of the base fixture, plus short ways
// to reach a control by its object name. The helpers are static because they work only on the
// screen handed to them.
class PagforHsbc : public ModalidadePagamento {
protected:
    // The base must run first: its kTitulos inserts banks 33, 399, 409 and 756 where they are
    // absent, and the UPDATE in kBancos changes only rows that already exist.
    void SetUp() override {
        ModalidadePagamento::SetUp();
        adminSql(kBancos);
    }
    // HSBC has its own modality list; any other number gets DBComboBox1, the PAGFOR list. For
    // banks such as 1, 33, 409 or 756 novaDoBanco uses that result only as a place to move the
    // focus to, and the tests choose through other controls.
    static DBComboBox* combo(Tela& t, int banco) {
        return t.Componente<DBComboBox>(banco == 399 ? QStringLiteral("DBComboBox2") : QStringLiteral("DBComboBox1"));
    }
    // Writes straight to the dataset, without typing in or leaving an edit, so a test that wants
    // an exit handler has to call it afterwards. The dataset is put into edit state only when it
    // is not there yet, and a null QVariant empties the column.
    static void poe(Tela& t, const char* coluna, const QVariant& v) {
        if (!t.MainTable->Editing()) t.MainTable->Edit();
        t.MainTable->FieldByName(QString::fromLatin1(coluna)).SetValue(v);
    }
    // Runs `ver` on a new line of title 99601 whose bank has just been typed. An ASSERT that fails
    // inside `ver` returns from that lambda only: the screen is still closed by fecha, and the
    // test goes on after this call.
    void novaDoBanco(int banco, const std::function<void(Tela&)>& ver) {
        abreTitulo(99601, [&] {
            novaLinha([&](Tela& t) {
                t.SetActiveControl(t.DBEdit2);
                t.DBEdit2->TypeText(QString::number(banco));
                // Moving the focus out of DBEdit2 makes the screen take the typed bank as it does
                // for a user; `ver` must not run before that.
                t.SetActiveControl(combo(t, banco));
                ver(t);
            });
        });
    }
    static QWidget* w(Tela& t, const char* nome) { return t.Componente<QWidget>(QString::fromLatin1(nome)); }
    // The name has to belong to a QLineEdit, since the cast result is used directly.
    static bool leitura(Tela& t, const char* nome) { return qobject_cast<QLineEdit*>(w(t, nome))->isReadOnly(); }
    static QString legenda(Tela& t, const char* pagina) { return t.Componente<TabSheet>(QString::fromLatin1(pagina))->Caption(); }
    static void sai(Tela& t, const char* de, const char* para) {
        t.SetActiveControl(w(t, de));
        t.SetActiveControl(w(t, para));
    }
};

// Every HSBC item on a new line: the code, the page, its caption, the fields that take typing
// and the defaults it writes; the bank defaulted to 399 only where empty.
TEST_F(PagforHsbc, HsbcItemsWriteTheirCodePageAndDefaults) {
    // One row is one choice in the HSBC list and the state expected after it. Item 2, for example,
    // must write "03", leave agency and account open to typing, and leave the supplier's bank
    // empty instead of 399.
    struct Caso {
        int item;
        const char* codigo;
        const char* pagina;
        const char* legenda;
        int agenciaLeitura, contaLeitura;  // -1: not on the page
        bool inss;
        const char* tipoConta;
        const char* finalidade;
        const char* banco;  // supplier or slip bank after the change, from an empty one
    };
    const Caso casos[] = {
        {0, "01", "TabSheet1", "Crédito em Conta Corrente", 0, 0, false, "1", "", "399"},
        {1, "02", "TabSheet1", "Crédito Administrativo", 0, 1, false, "", "", "399"},
        {2, "03", "TabSheet1", "DOC - Documento de Ordem de Crédito", 0, 0, false, "", "", ""},
        {3, "05", "TabSheet1", "Crédito em Conta Poupança", 1, 0, false, "2", "", "399"},
        {4, "07", "TabSheet1", "Emissão de Cheque Salário", 1, 1, false, "", "", "399"},
        {5, "34", "TabSheet1", "Arrecadação de Tributos Federeais", 1, 1, true, "", "95", "399"},
        {6, "30", "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", -1, -1, false, "1", "1", "399"},
        {7, "31", "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança em outros Bancos", -1, -1, false, "1", "1", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // A new line is opened for each row, so the page, the captions and the read-only flags
        // left by one item cannot make the next one pass.
        novaDoBanco(399, [&](Tela& t) {
            // The columns start from known values: the three that an item may default are emptied,
            // so a default found later was written by the choice.
            poe(t, "CODIGO_BANCO_FORNECEDOR", QVariant());
            poe(t, "TIPO_CONTA", QVariant());
            poe(t, "FINALIDADE_DOC", QVariant());
            // The INSS pair is filled instead of emptied, because the check is the other way
            // round: item 5 ("34") must keep both values, and items 0 to 4 must clear them.
            poe(t, "CODIGO_PARAMETRO_PAG_INSS", QStringLiteral("7101"));
            poe(t, "ID_PARAMETRO_PAGAMENTO_INSS", 99661);
            ASSERT_TRUE(combo(t, 399)->Choose(c.item));
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), QString::fromLatin1(c.codigo));
            auto* pagina = t.Componente<TabSheet>(QString::fromLatin1(c.pagina));
            EXPECT_TRUE(pagina->isVisibleTo(&t));
            EXPECT_EQ(pagina->Caption(), QString::fromUtf8(c.legenda));
            // Character 8 of "TabSheet1" or "TabSheet2" is its digit, so this picks the other page
            // of the pair, which must be hidden.
            EXPECT_FALSE(t.Componente<TabSheet>(QString::fromLatin1(c.pagina[8] == '1' ? "TabSheet2" : "TabSheet1"))->TabVisible());
            // The slip page holds none of these edits, so the rows with -1 skip the whole block,
            // the INSS checks included.
            if (c.agenciaLeitura >= 0) {
                EXPECT_EQ(leitura(t, "DBEdit7"), c.agenciaLeitura == 1);
                EXPECT_EQ(leitura(t, "DBEdit8"), c.contaLeitura == 1);
                // The colour has to follow the read-only state: menu colour when the account is
                // locked, window colour when it takes typing.
                EXPECT_EQ(ColorOf(w(t, "DBEdit8")), c.contaLeitura ? clMenu() : clWindow());
                EXPECT_EQ(w(t, "DBEdit11")->isVisibleTo(&t), c.inss);
                EXPECT_EQ(w(t, "SpeedButton9")->isVisibleTo(&t), c.inss);
                EXPECT_EQ(valor(t, "CODIGO_PARAMETRO_PAG_INSS").isEmpty(), !c.inss);
                EXPECT_EQ(valor(t, "ID_PARAMETRO_PAGAMENTO_INSS").isEmpty(), !c.inss);
            }
            EXPECT_EQ(valor(t, "TIPO_CONTA"), QString::fromLatin1(c.tipoConta));
            EXPECT_EQ(valor(t, "FINALIDADE_DOC"), QString::fromLatin1(c.finalidade));
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QString::fromLatin1(c.banco));
        });
    }
}

// The bank each form takes: 399 and its name when empty, a typed bank kept and looked up; the
// other banks' slip form drops an HSBC slip bank only; the blank item changes nothing.
TEST_F(PagforHsbc, HsbcBankDefaultsAndBlankItem) {
    novaDoBanco(399, [&](Tela& t) {
        poe(t, "CODIGO_BANCO_FORNECEDOR", QVariant());
        ASSERT_TRUE(combo(t, 399)->Choose(1));
        EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QStringLiteral("399"));
        EXPECT_TRUE(valor(t, "BANCO_CREDITO").contains(QStringLiteral("HSBC")));
        // Item 1 is already the current one and is chosen again below. The typed 237 has to
        // survive that choice, and the bank name has to stop being HSBC's.
        poe(t, "CODIGO_BANCO_FORNECEDOR", 237);
        ASSERT_TRUE(combo(t, 399)->Choose(1));
        EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QStringLiteral("237"));
        EXPECT_FALSE(valor(t, "BANCO_CREDITO").contains(QStringLiteral("HSBC")));
        // Item 7 ("31") pays slips of other banks, so 399 is emptied, while 341 stays as it is.
        for (const auto& [antes, depois] : {std::pair{"399", ""}, {"341", "341"}}) {
            poe(t, "CODIGO_BANCO_FORNECEDOR", QString::fromLatin1(antes));
            ASSERT_TRUE(combo(t, 399)->Choose(7));
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QString::fromLatin1(depois)) << antes;
        }
        // The blank item: no code, no page change.
        const QString pagina = t.Componente<PageControl>(QStringLiteral("PageControl3"))->ActivePage()->objectName();
        // The items with a code are 0 to 7; 8 is the blank one. Its result is not asserted, only
        // the state after it: "31" from the loop above and the same active page.
        combo(t, 399)->Choose(8);
        EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), QStringLiteral("31"));
        EXPECT_EQ(t.Componente<PageControl>(QStringLiteral("PageControl3"))->ActivePage()->objectName(), pagina);
    });
}

// Opening a stored "31" line: the shorter caption, nothing written; choosing it again gives the
// list's caption.
TEST_F(PagforHsbc, HsbcOpeningCaptionsWithoutWriting) {
    // The extra columns and values begin with a comma because linha appends them to lists that
    // already have entries. Account type '2' is the telling value: choosing "31" on a new line
    // writes "1", so a "2" still there shows that opening the line did not run the defaults.
    adminSql(linha(99671, 99601, 399, "31", "100.00", ", codigo_banco_fornecedor, tipo_conta", ", 341, '2'"));
    abreTitulo(99601, [&] {
        abreLinha(99671, [&](Tela& t) {
            EXPECT_EQ(legenda(t, "TabSheet2"), QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos"));
            EXPECT_TRUE(t.Componente<TabSheet>(QStringLiteral("TabSheet2"))->TabVisible());
            EXPECT_EQ(valor(t, "TIPO_CONTA"), QStringLiteral("2"));
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QStringLiteral("341"));
            ASSERT_TRUE(combo(t, 399)->Choose(7));
            EXPECT_EQ(legenda(t, "TabSheet2"), QStringLiteral("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
        });
    });
}

// Every PAGFOR item: its page, caption and whether the amount takes typing; TED CIP's "C" and
// the current account's "05" only on a new line; the DDA panel by the supplier's bank.
TEST_F(PagforHsbc, PagforItemsShowTheirPage) {
    struct Caso {
        int item;
        const char* codigo;
        const char* pagina;
        const char* legenda;
        // Whether DBEdit1 is read-only: 1 locked, 0 open to typing.
        int valorLeitura;  // -1: left as it was
    };
    const Caso casos[] = {
        {0, "01", "TabSheet_cc", "Crédito em Conta Corrente", 0},
        {1, "02", "TabSheet_ChequeOp", "Cheque OP", 1},
        {2, "03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", 0},
        {3, "05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", 0},
        {4, "07", "TabSheet_doc", "TED CIP", 1},
        {5, "08", "TabSheet_doc", "TED STR", 0},
        {6, "31", "TabSheet_terceiro", "Título de Terceiro", 1},
        {7, "30", "TabDDA", "Rastreamento de Titulos (DDA)", -1},
    };
    // Unlike the HSBC table, all rows run on one open line. Each choice therefore also has to undo
    // the page and the lock set by the row before it.
    novaDoBanco(237, [&](Tela& t) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            ASSERT_TRUE(combo(t, 237)->Choose(c.item));
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), QString::fromLatin1(c.codigo));
            auto* pagina = t.Componente<TabSheet>(QString::fromLatin1(c.pagina));
            EXPECT_TRUE(pagina->isVisibleTo(&t));
            EXPECT_EQ(pagina->Caption(), QString::fromUtf8(c.legenda));
            // Counting the visible tabs catches a page left over from an earlier item, which
            // looking at the expected page alone would miss.
            int abas = 0;
            for (const char* p : {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"})
                abas += t.Componente<TabSheet>(QString::fromLatin1(p))->TabVisible();
            EXPECT_EQ(abas, 1);
            if (c.valorLeitura >= 0) EXPECT_EQ(leitura(t, "DBEdit1"), c.valorLeitura == 1);
        }
        // The loop ended on the DDA item, so the current account is chosen once more before its
        // document type is read.
        ASSERT_TRUE(combo(t, 237)->Choose(0));
        EXPECT_EQ(valor(t, "TIPO_DOCUMENTO"), QStringLiteral("05"));
        ASSERT_TRUE(combo(t, 237)->Choose(4));
        EXPECT_EQ(valor(t, "CAMPO_LIVRE"), QStringLiteral("C"));
        // The panel shows for a supplier's bank that is filled in and is not 237: 341 shows it,
        // empty and 237 do not. The bank is set before the item is chosen, and the DDA item is
        // chosen anew for each bank.
        for (const auto& [banco, mostra] : {std::pair{"237", false}, {"", false}, {"341", true}}) {
            poe(t, "CODIGO_BANCO_FORNECEDOR", QString::fromLatin1(banco));
            ASSERT_TRUE(combo(t, 237)->Choose(7));
            EXPECT_EQ(w(t, "Panel14")->isVisibleTo(&t), mostra) << banco;
        }
    });
    // The line is stored while no title is open, and abreLinha then opens the tab afresh to read
    // it.
    adminSql(linha(99672, 99601, 237, "08"));
    abreTitulo(99601, [&] {
        abreLinha(99672, [&](Tela& t) {
            EXPECT_EQ(legenda(t, "TabSheet_doc"), QStringLiteral("TED STR"));
            // Emptied first so that a "C" could come only from the choice of TED CIP. On this
            // stored line the column must stay empty, where the new line above got "C".
            poe(t, "CAMPO_LIVRE", QVariant());
            ASSERT_TRUE(combo(t, 237)->Choose(4));
            EXPECT_EQ(valor(t, "CAMPO_LIVRE"), QString());
        });
    });
}

// The lists take no key: typing or arrows leave the form as it was.
TEST_F(PagforHsbc, ListsRefuseTheKeyboard) {
    novaDoBanco(399, [&](Tela& t) {
        // Item 0 is the starting point because Down and End would both move away from it if the
        // list took them.
        ASSERT_TRUE(combo(t, 399)->Choose(0));
        for (int k : {int(Qt::Key_Down), int(Qt::Key_C), int(Qt::Key_End)}) {
            // Qt's type-ahead in a combo box reads the text of the event, not the key code, so the
            // letter has to carry its "C". sendEvent delivers at once and does not take ownership,
            // which is why the event can live on the stack.
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_C ? QStringLiteral("C") : QString());
            QApplication::sendEvent(combo(t, 399), &e);
        }
        EXPECT_EQ(combo(t, 399)->currentIndex(), 0);
        EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), QStringLiteral("01"));
    });
}

// Favoured name, the DOC page's chain, HSBC's service type, FGTS on new and stored lines.
TEST_F(PagforHsbc, SmallFieldHandlers) {
    novaDoBanco(237, [&](Tela& t) {
        for (const auto& [nome, tipo] : {std::pair{"", "J"}, {"Frigorífico Modelo Ltda", "F"}}) {
            // Set back to "J" on each pass: an empty name must leave it alone, and a filled one
            // must turn it into "F".
            poe(t, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("J"));
            poe(t, "RAZAO_SOCIAL_FAVORECIDO", QString::fromUtf8(nome));
            // The exit handler is called directly, with the edit as its sender, so the result does
            // not depend on where the focus is.
            dynamic_cast<Control*>(w(t, "DBEdit32"))->OnExit(w(t, "DBEdit32"));
            EXPECT_EQ(valor(t, "TIPO_PESSOA_FAVORECIDO"), QString::fromLatin1(tipo)) << nome;
        }
        ASSERT_TRUE(combo(t, 237)->Choose(2));
        // Only "D" is kept; the empty value and "X" both become "C".
        for (const auto& [antes, depois] : {std::pair{"D", "D"}, {"", "C"}, {"X", "C"}}) {
            poe(t, "CAMPO_LIVRE", QString::fromLatin1(antes));
            t.AdrockDBDateTimeEdit4Exit(nullptr);
            EXPECT_EQ(valor(t, "CAMPO_LIVRE"), QString::fromLatin1(depois)) << antes;
        }
        auto* tipo = t.Componente<RadioGroup>(QStringLiteral("AdrockRadioGroup2"));
        tipo->SetItemIndex(1);
        // The handler is called by hand after the index is set. Index 1 swaps the two purpose
        // groups: the third is hidden and the fourth appears.
        t.AdrockRadioGroup2Click(tipo);
        EXPECT_FALSE(w(t, "AdrockRadioGroup3")->isVisibleTo(&t));
        EXPECT_TRUE(w(t, "AdrockRadioGroup4")->isVisibleTo(&t));
        // The short group is the title's own purpose.
        t.Componente<RadioGroup>(QStringLiteral("AdrockRadioGroup4"))->SetItemIndex(1);
        // Read from the title's own dataset in the list, not from the line's MainTable. Both have
        // a FINALIDADE_DOC column, and the next check is on the line's.
        EXPECT_EQ(lista->Q_TituloPagar->FieldByName(QStringLiteral("FINALIDADE_DOC")).AsString(), QStringLiteral("12"));
        poe(t, "FINALIDADE_DOC", QVariant());
        t.AdrockRadioGroup2Exit(nullptr);
        EXPECT_EQ(valor(t, "FINALIDADE_DOC"), QStringLiteral("1"));
        // "2" and the empty value become "01", while "05" stays.
        for (const auto& [antes, depois] : {std::pair{"2", "01"}, {"", "01"}, {"05", "05"}}) {
            poe(t, "TIPO_CONTA", QString::fromLatin1(antes));
            t.AdrockRadioGroup3Exit(nullptr);
            EXPECT_EQ(valor(t, "TIPO_CONTA"), QString::fromLatin1(depois)) << antes;
        }
        // The line and the title's purpose changed: leaving the line, then the title, asks, and the
        // clerk keeps both as stored.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
    });
    novaDoBanco(399, [&](Tela& t) {
        // With the purpose empty, leaving DBEdit5 on the HSBC form fills in "20", one of the
        // service types listed in the group tested at the end.
        poe(t, "FINALIDADE_DOC", QVariant());
        t.DBEdit5Exit(nullptr);
        EXPECT_EQ(valor(t, "FINALIDADE_DOC"), QStringLiteral("20"));
        poe(t, "RAZAO_SOCIAL_FAVORECIDO", QStringLiteral("Outro"));
        dynamic_cast<Control*>(w(t, "DBEdit4"))->OnExit(w(t, "DBEdit4"));
        EXPECT_EQ(valor(t, "TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    });
    // FGTS: a new line's contributor becomes 2, a stored one keeps its own.
    novaDoBanco(1, [&](Tela& t) {
        // Starts from 1, so the 2 found below can only come from pressing the box.
        poe(t, "TIPO_CONTRIBUINTE", 1);
        t.Componente<CheckBox>(QStringLiteral("ckPagFGTSBB"))->Press();
        EXPECT_EQ(valor(t, "PAGAMENTO_FGTS"), QStringLiteral("1"));
        EXPECT_EQ(valor(t, "TIPO_CONTRIBUINTE"), QStringLiteral("2"));
    });
    adminSql(linha(99673, 99601, 1, "30", "100.00", ", tipo_contribuinte", ", 1"));
    abreTitulo(99601, [&] {
        abreLinha(99673, [&](Tela& t) {
            // This callback does not use poe, so the stored line is put into edit state here
            // before the box is pressed.
            if (!t.MainTable->Editing()) t.MainTable->Edit();
            t.Componente<CheckBox>(QStringLiteral("ckPagFGTSBB"))->Press();
            EXPECT_EQ(valor(t, "TIPO_CONTRIBUINTE"), QStringLiteral("1"));
        });
    });
}

// The bill pages' clear buttons: the bar code emptied with the focus in it, or the four blocks
// emptied; the line's own column goes with them.
TEST_F(PagforHsbc, BillPagesClearButtons) {
    struct Caso {
        int banco;
        const char* botao;
        const char* edit;  // the bar code, or the first block
        const char* coluna;
        // Whether the focus must end in `edit` after the button is pressed.
        bool foco;
    };
    const Caso casos[] = {
        {33, "SpeedButton24", "edtCodBarraSantanderCtaTriComCodigoBarra", "CODIGO_BARRA_BOLETO", true},
        {33, "SpeedButton28", "edtLinDig1SantanderCtaTriComCodigoBarra", "LINHA_DIGITAVEL_BOLETO", false},
        {756, "SpeedButton30", "EdtCodBarraSicoobCtaTriComCodigoBarra", "CODIGO_BARRA_BOLETO", true},
        {756, "SpeedButton32", "EdtLinDig1SicoobCtaTriComCodigoBarra", "LINHA_DIGITAVEL_BOLETO", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        novaDoBanco(c.banco, [&](Tela& t) {
            // The bill form shows the page.
            if (c.banco == 33) ASSERT_TRUE(t.Componente<DBComboBox>(QStringLiteral("dbFormaLancamentoSantander"))->Choose(4));
            else ASSERT_TRUE(t.Componente<DBLookupComboBox>(QStringLiteral("DBLkC_ModalidadeSicoob"))->ChooseKey(QStringLiteral("11")));
            auto* e = qobject_cast<QLineEdit*>(w(t, c.edit));
            ASSERT_NE(e, nullptr);
            // The edit and the column get different contents, each set on its own, so the button
            // has to clear both and not just one of them.
            e->setText(QStringLiteral("123456789012"));
            poe(t, c.coluna, QStringLiteral("8"));
            // The focus is parked elsewhere first. Finding it in the edit afterwards is then the
            // button's doing, and for the digit blocks it must not land in the first one.
            t.SetActiveControl(t.DBEdit2);
            t.Componente<SpeedButton>(QString::fromLatin1(c.botao))->Press();
            EXPECT_EQ(e->text(), QString());
            EXPECT_EQ(valor(t, c.coluna), QString());
            EXPECT_EQ(t.ActiveControl() == e, c.foco);
        });
    }
}

// HSBC's INSS code: the search binds its word, a chosen code fills description and identifier,
// 0 does nothing, and a code without parameter carries no other code's identifier.
TEST_F(PagforHsbc, HsbcInssCodeSearchAndExit) {
    novaDoBanco(399, [&](Tela& t) {
        // Item 5 ("34") is the one that shows the INSS code and its search button.
        ASSERT_TRUE(combo(t, 399)->Choose(5));
        QString texto;
        // The dialog's script is registered before the press, since the press opens the search
        // modally.
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            texto = p.Query->SqlText();
            // Of the two seeded parameters the word fits only the second, so accepting the result
            // must bring code 7102 with identifier 99662.
            p.Word_Search->setText(QStringLiteral("%teste dois%"));
            p.B_Pesquisa->Press();
            p.B_OK->Press();
        });
        t.Componente<SpeedButton>(QStringLiteral("SpeedButton9"))->Press();
        EXPECT_TRUE(texto.contains(QStringLiteral(":WordSearch")));
        EXPECT_FALSE(texto.contains(QStringLiteral("dois")));
        EXPECT_EQ(valor(t, "CODIGO_PARAMETRO_PAG_INSS"), QStringLiteral("7102"));
        EXPECT_EQ(valor(t, "ID_PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("99662"));
        // Remembered so the last check can tell that neither exit below opened a dialog.
        const size_t dialogos = script.shown.size();
        // Code 0 leaves the identifier of the earlier choice in place.
        poe(t, "CODIGO_PARAMETRO_PAG_INSS", QStringLiteral("0"));
        t.DBEdit11Exit(nullptr);
        EXPECT_EQ(valor(t, "ID_PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("99662"));
        // 7777 is not among the seeded codes. Description and identifier must both be emptied, or
        // the line would carry 7777 together with 99662, which belongs to 7102.
        poe(t, "CODIGO_PARAMETRO_PAG_INSS", QStringLiteral("7777"));
        t.DBEdit11Exit(nullptr);
        EXPECT_EQ(valor(t, "DESCRICAO_PARAMETRO_PAG_INSS"), QString());
        EXPECT_EQ(valor(t, "ID_PARAMETRO_PAGAMENTO_INSS"), QString());
        EXPECT_EQ(script.shown.size(), dialogos);
    });
}

// Unibanco's GPS list: 76 codes by kind then code; the code and the kind each go to their own column.
TEST_F(PagforHsbc, GpsSearchesWriteTheirOwnColumn) {
    novaDoBanco(409, [&](Tela& t) {
        // The kind of code 2100 is "3", so a "9" still there after the first search shows that it
        // wrote only the code.
        poe(t, "TIPO_DOCUMENTO", QStringLiteral("9"));
        QStringList tipos;
        int linhas = 0;
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            // Each code says what it pays and names the identification its kind takes.
            const std::map<QString, QString> identificacao{{"1", "DEBCAD"}, {"2", "Referência"}, {"3", "CNPJ"}, {"6", "CEI"},
                                                           {"7", "NIT/PIS/PASEP"}, {"8", "NB"}, {"9", "Número do Título de Cobrança"}};
            // A sample compared word for word; the other codes are only checked for the
            // identification of their kind.
            const std::map<int, QString> conhecidas{
                {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
                {2100, "Empresas em Geral CNPJ"},
                {2208, "Empresas em Geral CEI"},
                {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"},
                {4006, "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)"},
                {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)"},
                {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)"}};
            // Columns by position: 0 is the code, 1 the description, 2 the kind.
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) {
                ++linhas;
                const QString tipo = p.Query->Fields(2).AsString(), descricao = p.Query->Fields(1).AsString();
                const int codigo = int(p.Query->Fields(0).AsInteger());
                // A kind is noted only when it differs from the row before. If the rows were not
                // grouped by kind, one would appear twice and the comparison with the seven
                // expected kinds would fail.
                if (tipos.isEmpty() || tipos.back() != tipo) tipos << tipo;
                // `at` throws for a kind missing from the map, so an unexpected kind cannot pass
                // unnoticed.
                EXPECT_TRUE(descricao.contains(identificacao.at(tipo))) << codigo << " " << descricao.toStdString();
                if (conhecidas.count(codigo)) EXPECT_EQ(descricao, conhecidas.at(codigo));
            }
            // The walk leaves the query past its last row, so the row has to be clicked before OK
            // can take it.
            ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QStringLiteral("Código"), 2100));
            p.B_OK->Press();
        });
        t.psqCodPagGPSUnbClick(nullptr);
        EXPECT_EQ(linhas, 76);
        EXPECT_EQ(tipos, (QStringList{"1", "2", "3", "6", "7", "8", "9"}));
        EXPECT_EQ(valor(t, "CODIGO_RECEITA_TRIBUTO"), QStringLiteral("2100"));
        EXPECT_EQ(valor(t, "TIPO_DOCUMENTO"), QStringLiteral("9"));
        // The same row is picked through the other search. This time the kind must change from "9"
        // to "3" and the code must stay 2100.
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QStringLiteral("Código"), 2100));
            p.B_OK->Press();
        });
        t.psqTipoDocUnbClick(nullptr);
        EXPECT_EQ(valor(t, "TIPO_DOCUMENTO"), QStringLiteral("3"));
        EXPECT_EQ(valor(t, "CODIGO_RECEITA_TRIBUTO"), QStringLiteral("2100"));
    });
}

// HSBC's service group names every service type, not its bare number.
TEST_F(PagforHsbc, HsbcServiceTypesShowTheirCaptions) {
    novaDoBanco(399, [&](Tela& t) {
        auto* grupo = t.Componente<RadioGroup>(QStringLiteral("AdrockDBRadioGroup12"));
        ASSERT_NE(grupo, nullptr);
        const QStringList itens = grupo->Items();
        ASSERT_EQ(itens.size(), 19);
        // Two digits, a dash and at least one word character: a bare "95" fails. Without the
        // Unicode option \w matches only ASCII letters, digits and the underscore, so a caption
        // starting with an accented letter would fail too.
        for (const QString& i : itens) EXPECT_TRUE(i.contains(QRegularExpression(QStringLiteral("^[0-9]{2} - \\w")))) << i.toStdString();
        // 95 and 20 are the values that the tax item and the exit of DBEdit5 write to the purpose
        // column in the tests above.
        EXPECT_TRUE(itens.contains(QStringLiteral("95 - Pagamento da Guia da Previdência Social")));
        EXPECT_TRUE(itens.contains(QStringLiteral("20 - Pagamento Fornecedores")));
        EXPECT_TRUE(itens.contains(QStringLiteral("22 - Pagamento de Contas, Tributos e Impostos")));
    });
}

}  // namespace pagforhsbc
