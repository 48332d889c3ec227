// The payment-modality screen of a payable title on a clone of the demo (its saves commit):
// a new line's defaults, the bank tab each paying bank shows, the supplier's account on a new
// line and on a line that leaves it empty, the PIX clean-up of an opening, the locks of a
// favoured party and of a closed purchase note, and every choice of every page stored as its
// code.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <QFontMetrics>
#include <QTableView>

#include "fixtures/LayoutCheck.h"
#include "payables/ModalidadeTeste.h"
#include "platform/rtl/Decimal.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using payables::TF_Titulo_Pagar;
using payables::TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

using namespace modalidadeteste;

// The proposed amount comes from the title's total less the lines that still count. The title is
// worth 1.000,00; the 500,00 line counts and the rejected 100,00 line does not, so a new line
// proposes 1.000,00 - 500,00 = 500,00. In the second case the same 500,00 is also settled, and the
// expected figure stays 500: a line and its own settlement must be taken off once, not twice, or
// the proposal would drop to zero.
TEST_F(ModalidadePagamento, NewLineTakesWhatTheTitleStillOwesAndTheSuppliersAccountKind) {
    // 600,00 launched of which 100,00 rejected; a settled line is paid: the title owes the rest.
    struct Caso {
        const char* nome;
        // Used as a flag: an empty text means no settlement and any other text inserts one. The
        // text itself does not reach the SQL.
        const char* baixada;  // a settlement of the 500,00 line
        const char* esperado;
    };
    for (const Caso& c : {Caso{"nothing settled", "", "500"}, Caso{"the 500,00 line settled", "x", "500"}}) {
        SCOPED_TRACE(c.nome);
        adminSql("DELETE FROM velmo_fin.pagamento_titulo; DELETE FROM velmo_fin.item_pagamento_eletronico;"
                 "DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 99601;" +
                 linha(99611, 99601, 1, "01", "500.00") + linha(99612, 99601, 1, "01", "100.00") +
                 "INSERT INTO velmo_fin.item_pagamento_eletronico VALUES (99611, 99612, 'R');");
        if (*c.baixada)
            adminSql("INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
                     "id_titulo_pagar_modalidade, valor) VALUES (99611, 99601, 99611, 500.00)");
        abreTitulo(99601, [&] {
            novaLinha([&c](Tela& t) {
                // Compared as decimals and not as text, so the expected "500" need not repeat the
                // number of decimal places the field carries.
                EXPECT_EQ(t.MainTable->FieldByName("VALOR").AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(c.esperado)));
                EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "01");
                EXPECT_EQ(valor(t, "DESCRICAO_MODALIDADE"), QStringLiteral("Crédito Conta Corrente"));
                EXPECT_EQ(valor(t, "CODIGO_INDICE"), "1");
                EXPECT_EQ(valor(t, "TIPO_CONTA"), "2");
                EXPECT_EQ(valor(t, "SEQUENCIAL_TITULO_PAGAR"), "99601");
                // A line without a paying bank shows no bank tab.
                EXPECT_TRUE(abasVisiveis(t).isEmpty());
            });
        });
    }
    // A supplier of a current account gives "1".
    adminSql("UPDATE velmo_mat.fornecedor SET tipo_conta = NULL WHERE codigo_fornecedor = 99601");
    // The title is opened again because the supplier was changed after the first opening. A
    // supplier whose tipo_conta is NULL gives the new line "1", while the value it held before
    // gave "2".
    abreTitulo(99601, [&] {
        novaLinha([](Tela& t) { EXPECT_EQ(valor(t, "TIPO_CONTA"), "1"); });
    });
}

TEST_F(ModalidadePagamento, EachPayingBankShowsItsOwnTabOnly) {
    struct Caso {
        int banco;
        // Written to leiaute_pagfor of bank 237 in every case, whatever the paying bank is;
        // nullptr becomes SQL NULL, so a layout set for one case does not survive into the next.
        const char* leiaute;  // of bank 237; nullptr: none
        const char* aba;      // "": no tab
    };
    // Bank 237 appears three times because its tab depends on the layout as well as on the code:
    // "CNAB 240" leads to TabBradescoCNAB240, while "PAGFOR" and NULL both lead to TabBradesco.
    // Bank 104 is the case of a paying bank that has no page, for which no tab may show.
    const Caso casos[] = {{1, nullptr, "TabBrasil"},           {33, nullptr, "TabSantander"},   {41, nullptr, "tabBanrisul"},
                          {341, nullptr, "TabItau"},           {356, nullptr, "TabReal"},       {399, nullptr, "TabHSBC"},
                          {409, nullptr, "TabUnibanco"},       {422, nullptr, "tabSafra"},      {637, nullptr, "tabSofisa"},
                          {745, nullptr, "TabCitibank"},       {756, nullptr, "TbSSicoob"},     {237, "CNAB 240", "TabBradescoCNAB240"},
                          {237, "PAGFOR", "TabBradesco"},      {237, nullptr, "TabBradesco"},   {104, nullptr, ""}};
    adminSql(linha(99621, 99601, 1, "01"));
    abreTitulo(99601, [&] {
        // The title stays open through the whole loop while the rows change underneath it. The
        // expectations can hold only if each opening of the line reads the line and the bank's
        // layout again rather than keeping what an earlier opening loaded.
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(c.banco) + " " + (c.leiaute ? c.leiaute : "-"));
            adminSql("UPDATE velmo_fin.banco SET leiaute_pagfor = " + (c.leiaute ? "'" + std::string(c.leiaute) + "'" : std::string("NULL")) +
                     " WHERE codigo_banco = 237; UPDATE velmo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = " +
                     std::to_string(c.banco) + " WHERE id_titulo_pagar_modalidade = 99621");
            abreLinha(99621, [&c](Tela& t) {
                EXPECT_EQ(abasVisiveis(t), *c.aba ? QStringList{QString::fromLatin1(c.aba)} : QStringList{});
                if (*c.aba) {
                    // A visible tab is not necessarily the one in front, so the current page is
                    // checked as well. Bank 104 is skipped here, as there is no page to be
                    // current.
                    EXPECT_EQ(t.PageControl1->currentWidget()->objectName(), QString::fromLatin1(c.aba));
                }
                EXPECT_TRUE(t.V_ModalidadePagamento.isEmpty());
            });
        }
        // The tabs use a bold font: showing Banco do Brasil's tab and a current-account page sets their
        // groups and Banco Real's account groups back to regular; Banco Real's own tab was not shown.
        adminSql("UPDATE velmo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = 1 WHERE id_titulo_pagar_modalidade = 99621");
    });
    // The title has to be opened anew: in the loop above bank 356 was shown, and the last check
    // below depends on its tab not having been shown since the screens were set up.
    abreTitulo(99601, [&] {
        abreLinha(99621, [](Tela& t) {
            for (const char* g : {"rgTipoPessoaBB", "rgCamaraCompensacaoReal", "rgTipoServicoReal"})
                EXPECT_FALSE(t.Componente<QWidget>(QString::fromLatin1(g))->font().bold()) << g;
            // This is the counterpart of the three groups above. Its own tab stays hidden while
            // bank 1 is open, so it keeps the bold font it takes from the tabs.
            EXPECT_TRUE(t.Componente<QWidget>(QStringLiteral("rgTipoPessoaReal"))->font().bold());
        });
        // The lists of a bank that keeps them in the database are its own.
        adminSql("UPDATE velmo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = 41 WHERE id_titulo_pagar_modalidade = 99621");
        // Now the line belongs to bank 41. The list must hold that bank's 14 payment forms and no
        // other bank's, and choosing key "45" must write the code into the line's
        // MODALIDADE_PAGAMENTO.
        abreLinha(99621, [](Tela& t) {
            auto* lista = t.Componente<DBLookupComboBox>(QStringLiteral("cmbBanrisulModalidade"));
            ASSERT_NE(lista, nullptr);
            EXPECT_TRUE(lista->ChooseKey(QStringLiteral("45")));
            EXPECT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), "45");
            EXPECT_EQ(t.Q_ModalidadePagFor->RecordCount(), 14);
        });
    });
}

// Two sources can supply the account, and both are covered. A new line copies bank, agency,
// account and digit from the supplier registry, each column looked up on its own, so one failing
// lookup leaves one field empty. A stored line without an account shows the active account of the
// entity when the registry has none.
TEST_F(ModalidadePagamento, SuppliersAccountFillsANewLineColumnByColumnAndAnEmptyLineShowsTheEntityAccount) {
    // The supplier registry loses its branch digit once the title is open: that lookup fails, the
    // others fill.
    abreTitulo(99601, [&] {
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
        adminSql("ALTER TABLE velmo_mat.fornecedor RENAME COLUMN digito_agencia TO digito_agencia_antigo");
        // The column gets its name back inside the new line's screen, after the opening has done
        // its fill. The failure is therefore limited to that fill: the branch digit stays empty
        // while the other four fields are there, and whatever runs afterwards finds the column
        // again.
        novaLinha([this](Tela& t) {
            adminSql("ALTER TABLE velmo_mat.fornecedor RENAME COLUMN digito_agencia_antigo TO digito_agencia");
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), "341");
            EXPECT_EQ(valor(t, "CODIGO_AGENCIA_FORNECEDOR"), "1234");
            EXPECT_EQ(valor(t, "DIGITO_AGENCIA_FORNECEDOR"), "");
            EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), "98765");
            EXPECT_EQ(valor(t, "DIGITO_CONTA_FORNECEDOR"), "4");
            EXPECT_EQ(t.NovoCodBanco, 341);
        });
        // A supplier without account data: its entity's active account, not the inactive one.
        adminSql("UPDATE velmo_mat.fornecedor SET codigo_banco = NULL, codigo_agencia = NULL, conta_corrente_fornecedor = NULL, "
                 "digito_conta_corrente = NULL WHERE codigo_fornecedor = 99601;"
                 "INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, "
                 "digito_agencia, conta, digito_conta, ativa) VALUES (99601, 99601, 1, '0001', '9', '11111', '1', 0), "
                 "(99602, 99601, 237, '3381', '2', '45102', '7', 1);" +
                 linha(99631, 99601, 1, "01"));
    });
    // The supplier's account was emptied while the title was open, so the title is opened again
    // before the line is looked at. Of the two entity accounts, the one at bank 1 has ativa = 0
    // and the one at bank 237 has ativa = 1; the expected values are those of the second.
    abreTitulo(99601, [&] {
        abreLinha(99631, [](Tela& t) {
            // Reads the controls on the page and not the line's fields, because what matters here
            // is what the clerk sees for a line that stores no account of its own.
            EXPECT_EQ(naPagina(t, "TabCreditoCCBB", "CODIGO_BANCO_FORNECEDOR")->text(), "237");
            EXPECT_EQ(naPagina(t, "TabCreditoCCBB", "CODIGO_AGENCIA_FORNECEDOR")->text(), "3381");
            EXPECT_EQ(naPagina(t, "TabCreditoCCBB", "CONTA_CORRENTE_FORNECEDOR")->text(), "45102");
            EXPECT_EQ(naPagina(t, "TabCreditoCCBB", "DIGITO_CONTA_FORNECEDOR")->text(), "7");
            EXPECT_EQ(naPagina<DBText>(t, "TabCreditoCCBB", "BANCO_CREDITO")->text(), QStringLiteral("Banco Bradesco S.A."));
        });
    });
}

// A PIX line keeps or loses data on opening according to its form of payment. Form 45 opens
// exactly as stored, whether by key or by account. Form 47, edited, loses the account and the key
// and keeps the QR code. The same form 47 in an insertion keeps the key, so the clean-up depends
// on the state of the record and not on the form alone.
TEST_F(ModalidadePagamento, PixLinesOpenAsStoredButAnEditedQrCodeLineWithoutItsKey) {
    // The text starts with a comma because linha appends it to its own column list. The values
    // built by pix below must follow the same order and count: bank, agency, account, digit, key
    // type, key, QR code.
    const std::string colunas = ", codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, "
                                "digito_conta_fornecedor, tipo_chave, chave_pix, pix_qrcode";
    // Each line gets an account, a key and a QR code together, even where a form of payment would
    // not use all three. Otherwise an empty field after the opening could not be told from one
    // that was empty from the start.
    const auto pix = [&](long long id, int banco, const char* codigo, const char* tipoChave) {
        return linha(id, 99601, banco, codigo, "100.00", colunas,
                     std::string(", 237, '3381', '45102', '7', '") + tipoChave + "', 'chave@exemplo.com.br', '00020126QR'");
    };
    adminSql(pix(99641, 341, "45", "02") + pix(99642, 41, "45", "05") + pix(99643, 341, "47", "02"));
    struct Caso {
        long long linha;
        const char* nome;
        // true means the data must be empty after the opening. For 99643 the flags are true, true,
        // false: account gone, key gone, QR code kept.
        bool semConta, semChave, semQr;
    };
    abreTitulo(99601, [&] {
        // A PIX transfer is shown as stored: opening it changes nothing (choosing the form cleared it),
        // and a transfer that stores no account shows none of the supplier's.
        for (const Caso& c : {Caso{99641, "45 by e-mail key", false, false, false}, Caso{99642, "45 to the account (05)", false, false, false},
                              Caso{99643, "47 edited", true, true, false}}) {
            SCOPED_TRACE(c.nome);
            abreLinha(c.linha, [&c](Tela& t) {
                EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR").isEmpty(), c.semConta);
                EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR").isEmpty(), c.semConta);
                EXPECT_EQ(valor(t, "BANCO_CREDITO").isEmpty(), c.semConta);
                EXPECT_EQ(valor(t, "CHAVE_PIX").isEmpty(), c.semChave);
                EXPECT_EQ(valor(t, "TIPO_CHAVE").isEmpty(), c.semChave);
                EXPECT_EQ(valor(t, "PIX_QRCODE").isEmpty(), c.semQr);
            });
        }
        // A transfer stored without an account must show none. This differs from a line of form
        // 01, where the same gap is filled on screen from the supplier or the entity; a PIX
        // transfer by key has no need of an account, and showing one would suggest it goes there.
        adminSql(linha(99644, 99601, 341, "45"));
        abreLinha(99644, [](Tela& t) {
            for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"})
                EXPECT_EQ(valor(t, c), QString()) << c;
        });
        // What the Itaú PIX page shows of an edited QR-code line: the code, no key.
        abreLinha(99643, [](Tela& t) {
            // An index of -1 means that no radio button is marked, which is how the group shows
            // the emptied key type. The code itself stays in its memo on the same page.
            EXPECT_EQ(naPagina<DBMemo>(t, "tbPIX", "PIX_QRCODE")->toPlainText(), "00020126QR");
            EXPECT_EQ(naPagina<DBMemo>(t, "tbPIX", "CHAVE_PIX")->toPlainText(), "");
            EXPECT_EQ(naPagina<DBRadioGroup>(t, "tbPIX", "TIPO_CHAVE")->ItemIndex(), -1);
        });
        // A QR-code line being inserted by its opener keeps its key.
        auto* d = lista->Detalhe;
        // The insertion is started here on the list's data set and the screen is then shown
        // directly, without the Add or change button. That gives the opening a record in insert
        // state which already has a form of payment and a key.
        d->Q_Titulo_Modalidade->Insert();
        for (auto [c, v] : {std::pair{"CODIGO_BANCO_MODALIDADE", "341"}, {"MODALIDADE_PAGAMENTO", "47"}, {"TIPO_CHAVE", "02"},
                            {"CHAVE_PIX", "chave@exemplo.com.br"}})
            d->Q_Titulo_Modalidade->FieldByName(QString::fromLatin1(c)).SetValue(QString::fromLatin1(v));
        // Queued before the screen is shown, because ShowModal does not return until the form
        // closes; the checks have to run from inside it.
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [this](Form& f) {
            fecha(f, [](Tela& t) {
                EXPECT_EQ(valor(t, "TIPO_CHAVE"), "02");
                EXPECT_EQ(valor(t, "CHAVE_PIX"), "chave@exemplo.com.br");
            });
        });
        tela().ShowModal();
    });
}

// Two separate reasons lock the screen, and they lock it differently. A favoured party makes the
// account and favoured fields read-only but leaves the amount editable. A closed purchase note
// also disables the radio groups, the paying bank and the buttons for a new line and for saving.
// An ordinary title is opened between the two to show the supplier button enabled.
TEST_F(ModalidadePagamento, FavouredPartyAndClosedPurchaseNoteLockTheScreen) {
    adminSql(linha(99651, 99602, 1, "01") + linha(99652, 99601, 1, "01"));
    abreTitulo(99602, [&] {
        abreLinha(99651, [](Tela& t) {
            for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                  "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}) {
                SCOPED_TRACE(c);
                for (const char* p : {"TabCreditoCCBB", "TabCreditoCCItau", "TabSheet_cc"}) {
                    DBEdit* e = naPagina(t, p, c);
                    ASSERT_NE(e, nullptr) << p;
                    EXPECT_TRUE(e->isReadOnly()) << p;
                    // Read-only alone is not visible to the clerk; the field must also take the
                    // button-face colour.
                    EXPECT_EQ(ColorOf(e), clBtnFace()) << p;
                }
            }
            for (const char* c : {"RAZAO_SOCIAL_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"}) EXPECT_TRUE(naPagina(t, "TabBrasil", c)->isReadOnly()) << c;
            EXPECT_TRUE(naPagina<DBRadioGroup>(t, "TabBrasil", "TIPO_PESSOA_FAVORECIDO")->ReadOnly);
            // Buttons have no read-only state, so their lock is tested as disabled.
            for (const char* b : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1", "psqBancoUnb1",
                                  "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"})
                EXPECT_FALSE(t.Componente<SpeedButton>(QString::fromLatin1(b))->isEnabled()) << b;
            EXPECT_FALSE(t.B_AtualizaCadForn->isEnabled());
            // The value is no account column: it stays editable.
            EXPECT_FALSE(naPagina(t, "TabBrasil", "VALOR")->isReadOnly());
        });
        // A title without a favoured party may update its supplier, by a clerk allowed to change suppliers.
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, permite_alterar_fornecedor) "
                 "VALUES (99690, 'VELMO_LOGIN', 'Conferente', 1)");
    });
    abreTitulo(99601, [&] {
        // The permission was granted to the login after the first title closed, so this opening is
        // the first that can see it. Title 99601 has neither a favoured party nor, at this point,
        // a purchase note, which leaves nothing to hold the button back.
        abreLinha(99652, [](Tela& t) { EXPECT_TRUE(t.B_AtualizaCadForn->isEnabled()); });

        // Situation 'F' is the closed note, and the title is tied to it by
        // sequencial_nota_entrada. The title is opened again afterwards so that it sees the link.
        // The clerk's permission is still in place, so the supplier button found disabled below is
        // the note's doing.
        adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, codigo_fornecedor, situacao) "
                 "VALUES (99651, 1, 99651, 99601, 'F'); UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 99651 "
                 "WHERE id_titulo_pagar = 99601");
    });
    abreTitulo(99601, [&] {
        abreLinha(99652, [](Tela& t) {
            EXPECT_TRUE(naPagina(t, "TabCreditoCCBB", "CONTA_CORRENTE_FORNECEDOR")->isReadOnly());
            EXPECT_FALSE(naPagina<DBRadioGroup>(t, "TabCreditoCCBB", "CODIGO_COMPENSACAO")->isEnabled());
            EXPECT_FALSE(naPagina<DBRadioGroup>(t, "TabSantander", "TIPO_PESSOA_FAVORECIDO")->isEnabled());
            // The element type is spelled out because the pointers are to different control
            // classes, from which a plain braced list could not deduce one common type.
            for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit2, t.SpeedButton6, t.SpeedButton7, t.B_Novo, t.B_Grava,
                                                              t.B_AtualizaCadForn, t.B_Leitor})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        });
    });
}

// Every choice of every page, by paying bank and page (a bank's header under the tab's name).
struct Escolha {
    int banco;
    const char* leiaute;
    const char* pagina;
    const char* coluna;
    // The codes in the order of the group's items, so position i is what item i must store. The
    // order is not always ascending: a list starting {"2", "1", "3"} means the first item stores
    // "2".
    std::vector<const char*> valores;
    // true when the group is bound to the title's record and not to the payment line's. Such a
    // choice edits the title, so it is left out of the check on the stored line.
    bool doTitulo;
};
// The order of the rows has a meaning: many of them write the same column of the same line, and
// the value left at the end is the last code of the last row for that column. FINALIDADE_DOC, for
// example, ends as "19" from tabSofisaPIX and TIPO_CONTA as "03" from tabBanrisulContaCorrente. A
// row moved or added changes what the save is expected to store, and the test follows by itself
// because it records the last value as it goes.
const Escolha kEscolhas[] = {
    {237, "", "TabBradesco", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {237, "", "TabSheet_cc", "TIPO_CONTA", {"1", "2"}, false},
    {237, "", "TabSheet_cc", "TIPO_DOCUMENTO", {"01", "02", "03", "04", "05"}, false},
    {237, "", "TabSheet_doc", "FINALIDADE_DOC", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "99"}, false},
    {237, "", "TabSheet_doc", "FINALIDADE_DOC", {"1", "12"}, true},
    {237, "", "TabSheet_doc", "CAMPO_LIVRE", {"C", "D"}, false},
    {237, "", "TabSheet_doc", "TIPO_CONTA", {"01", "02", "03", "11", "12", "13"}, false},
    {237, "", "TabDDA", "TIPO_CONTA", {"1", "2"}, false},
    {237, "", "TabDDA", "TIPO_DOCUMENTO", {"01", "02", "03", "04", "05"}, false},
    {399, "", "TabHSBC", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {399, "", "TabSheet1", "FINALIDADE_DOC", {"10", "20", "22", "34", "36", "40", "60", "61", "62", "70", "90", "91", "92", "95", "30", "31", "32", "33", "39"}, false},
    {399, "", "TabSheet1", "CODIGO_COMPENSACAO", {"700", "018"}, false},
    {399, "", "TabSheet1", "TIPO_CONTA", {"1", "2"}, false},
    {1, "", "TabBrasil", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {1, "", "TabCreditoCCBB", "CODIGO_COMPENSACAO", {"700", "018"}, false},
    {1, "", "TabCreditoCCBB", "FINALIDADE_DOC", {"20", "30", "50", "60", "70", "75", "80", "90", "98", "22"}, false},
    {1, "", "TabDupBancariaBB", "FINALIDADE_DOC", {"14", "22", "90", "98"}, false},
    {1, "", "TabTributoBB", "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}, false},
    {1, "", "TabTributoBB", "FINALIDADE_DOC", {"14", "22", "90", "98"}, false},
    {356, "", "TabReal", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {356, "", "TabCreditoCCReal", "CODIGO_COMPENSACAO", {"700", "018"}, false},
    {356, "", "TabCreditoCCReal", "FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29", "30", "50", "60", "70", "75", "80", "90", "98"}, false},
    {356, "", "TabDupBancariaReal", "FINALIDADE_DOC", {"14", "22", "90", "98"}, false},
    {356, "", "TabTributoReal", "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}, false},
    {356, "", "TabTributoReal", "FINALIDADE_DOC", {"14", "22", "90", "98"}, false},
    {356, "", "TabIpvaReal", "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}, false},
    {356, "", "TabIpvaReal", "NUMERO_PARCELA_NOTIFICACAO", {"1", "2", "3", "4", "5", "6", "7", "8"}, false},
    {409, "", "TabUnibanco", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {409, "", "TabCreditoCCUnb", "CODIGO_COMPENSACAO", {"5", "7", "8"}, false},
    {409, "", "TabCreditoCCUnb", "FINALIDADE_DOC", {"1", "2", "3", "4", "7", "8"}, false},
    {409, "", "TabTributoUnb", "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}, false},
    {409, "", "TabTributoUnb", "FINALIDADE_DOC", {"14", "22", "90", "98"}, false},
    {745, "", "TabCitibank", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {341, "", "TabItau", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {341, "", "TabItau", "TIPO_PESSOA_PAGADOR", {"F", "J"}, false},
    {341, "", "TabItau", "TIPO_PESSOA_SACADOR", {"F", "J"}, false},
    {341, "", "TabCreditoCCItau", "FINALIDADE_DOC", {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}, false},
    {341, "", "TabDupBancariaItau", "FINALIDADE_DOC", {"20", "98", "22"}, false},
    {341, "", "TabTributoItau", "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}, false},
    {341, "", "TabTributoItau", "FINALIDADE_DOC", {"22", "90", "98"}, false},
    {341, "", "TabIpvaItau", "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}, false},
    {341, "", "TabIpvaItau", "NUMERO_PARCELA_NOTIFICACAO", {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, false},
    {341, "", "tbPIX", "TIPO_CONTA", {"01", "02", "03"}, false},
    {341, "", "tbPIX", "TIPO_CHAVE", {"01", "02", "03", "04"}, false},
    {341, "", "tbPIX", "FINALIDADE_DOC", {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}, false},
    {33, "", "TabSantander", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {33, "", "TabCreditoCCSantander", "TIPO_CONTA", {"CC", "PP"}, false},
    {33, "", "TabCreditoCCSantander", "CODIGO_COMPENSACAO", {"018", "810", "700", "888"}, false},
    {33, "", "TabCreditoCCSantander", "FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29", "50", "60", "70", "75", "80", "90", "98"}, false},
    {33, "", "TabDupBancariaSantander", "FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29", "50", "60", "70", "75", "80", "90", "98"}, false},
    {33, "", "TabTributoSantander", "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}, false},
    {33, "", "TabTributoSantander", "FINALIDADE_DOC", {"14", "22", "90", "98"}, false},
    {33, "", "TabIpvaSantander", "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}, false},
    {237, "CNAB 240", "TabBradescoCNAB240", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {237, "CNAB 240", "TabCreditoCCBradesco", "FINALIDADE_DOC", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18", "19"}, false},
    {237, "CNAB 240", "TabDupBancariaBradesco", "FINALIDADE_DOC", {"20", "98", "22"}, false},
    {237, "CNAB 240", "TabTributoBradesco", "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}, false},
    {237, "CNAB 240", "TabTributoBradesco", "FINALIDADE_DOC", {"22", "90", "98"}, false},
    {237, "CNAB 240", "TabIpvaBradeco", "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}, false},
    {237, "CNAB 240", "TabIpvaBradeco", "NUMERO_PARCELA_NOTIFICACAO", {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, false},
    {237, "CNAB 240", "TabPix", "FINALIDADE_DOC", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18", "19"}, false},
    {237, "CNAB 240", "TabPix", "TIPO_CONTA", {"01", "02", "03"}, false},
    {237, "CNAB 240", "TabPix", "TIPO_CHAVE", {"01", "02", "03", "04"}, false},
    {756, "", "TbSSicoob", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {756, "", "TbSCreditoCCSicoob", "CODIGO_COMPENSACAO", {"700", "018"}, false},
    {756, "", "TbSCreditoCCSicoob", "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03"}, false},
    {756, "", "TbSTributoSicoob", "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}, false},
    {637, "", "tabSofisa", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {637, "", "tabSofisaContaCorrente", "CODIGO_COMPENSACAO", {"700", "018"}, false},
    {637, "", "tabSofisaContaCorrente", "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03"}, false},
    {637, "", "tabSofisaTributo", "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}, false},
    {637, "", "tabSofisaPIX", "FINALIDADE_DOC", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18", "19"}, false},
    {637, "", "tabSofisaPIX", "TIPO_CONTA", {"01", "02", "03"}, false},
    {637, "", "tabSofisaPIX", "TIPO_CHAVE", {"01", "02", "03", "04"}, false},
    {41, "", "tabBanrisul", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {41, "", "tabBanrisulContaCorrente", "CODIGO_COMPENSACAO", {"700", "018", "009"}, false},
    {41, "", "tabBanrisulContaCorrente", "TIPO_CHAVE", {"01", "02", "03", "04", "05"}, false},
    {41, "", "tabBanrisulContaCorrente", "TIPO_CONTA", {"01", "02", "03"}, false},
    {41, "", "tabBanrisulTributo", "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}, false},
    {422, "", "tabSafra", "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, false},
    {422, "", "tabSafraContaCorrente", "CODIGO_COMPENSACAO", {"01", "02", "03"}, false},
    {422, "", "tabSafraContaCorrente", "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03", "04", "05", "06"}, false},
    {422, "", "tabSafraContaCorrente", "TIPO_DOCUMENTO", {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}, false},
    {422, "", "tabSafraTitulo", "TIPO_DOCUMENTO", {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}, false},
    {422, "", "tabSafraTitulo", "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03", "04", "05", "06"}, false}
};

// One line is opened once and every group on every page is worked through, including pages of
// banks that do not pay it. Each choice is checked in the data set straight away; then the line is
// saved and the values that were left standing are read back from the database in one query.
TEST_F(ModalidadePagamento, EveryChoiceOfEveryPageStoresItsCodeAndTheLinePostsThem) {
    adminSql(linha(99661, 99601, 1, "01"));
    abreTitulo(99601, [&] {
        // The last code stored per column of the line. Being a sorted map, it gives the query and
        // the expected text below the same column order.
        std::map<std::string, std::string> ultimo;
        // Set after the save, as the last step inside the screen. An ASSERT that fails in a lambda
        // leaves that lambda only, so without this flag the outer test would go on to compare a
        // line that was not saved.
        bool gravou = false;
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](Form& f) {
            auto& t = static_cast<Tela&>(f);
            for (const Escolha& e : kEscolhas) {
                const std::string onde = std::string(e.pagina) + "." + e.coluna;
                SCOPED_TRACE(onde);
                DBRadioGroup* grupo = nullptr;
                // The column name alone does not identify a group: a page can hold two of them on
                // one column. TabSheet_doc has FINALIDADE_DOC once with 15 choices on the line and
                // once with 2 on the title. Number of choices and data source decide, and the
                // first match is kept. The search goes through nested containers, as findChildren
                // is recursive.
                for (DBRadioGroup* r : t.Componente<QWidget>(QString::fromLatin1(e.pagina))->findChildren<DBRadioGroup*>())
                    if (r->DataField == QLatin1String(e.coluna) && r->Values.size() == int(e.valores.size()) &&
                        (r->Source() == lista->DS_TituloPagar) == e.doTitulo && !grupo)
                        grupo = r;
                ASSERT_NE(grupo, nullptr);
                // Taken from the group's own source, so a choice bound to the title is read from
                // the title and one bound to the line from the line.
                platform::db::DataSet& ds = *grupo->Source()->DataSet();
                for (int i = 0; i < int(e.valores.size()); ++i) {
                    // Choosing must succeed, write the expected code at once and come from an item
                    // with a caption. A choice without a caption would store its code all the
                    // same, but the clerk could not tell it from its neighbours.
                    EXPECT_TRUE(grupo->Choose(i)) << i;
                    EXPECT_EQ(ds.FieldByName(QString::fromLatin1(e.coluna)).AsString(), QString::fromUtf8(e.valores[size_t(i)])) << i;
                    EXPECT_FALSE(grupo->Items().value(i).isEmpty());
                }
                if (!e.doTitulo) ultimo[e.coluna] = e.valores.back();
            }
            // The fixed lists store the item's text, tab included; the lookup lists the code.
            auto* brad = t.Componente<DBComboBox>(QStringLiteral("DBCBFormaLancamentoBradesco"));
            ASSERT_EQ(brad->count(), 33);
            EXPECT_TRUE(brad->Choose(3));
            EXPECT_EQ(valor(t, "DESCRICAO_MODALIDADE"), QStringLiteral("Crédito em Conta Corrente\t"));
            // This second choice is the one left on the record when the line is saved, so its text
            // closes the expected row read from the database.
            EXPECT_TRUE(brad->Choose(12));
            EXPECT_EQ(valor(t, "DESCRICAO_MODALIDADE"), QStringLiteral("Liquidação de Títulos do Próprio Banco"));
            for (auto [nome, itens] : {std::pair{"DBComboBox1", 8}, {"DBComboBox2", 9}, {"dbFormaLancamento", 16},
                                       {"dbFormaLancamentoReal", 19}, {"dbFormaLancamentoUnb", 9}, {"dbFormaLancamentoCtb", 5},
                                       {"dbFormaLancamentoItau", 23}, {"dbFormaLancamentoSantander", 18}})
                EXPECT_EQ(t.Componente<DBComboBox>(QString::fromLatin1(nome))->count(), itens) << nome;
            t.B_Grava->Press();
            gravou = true;
        });
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
        // Opens the stored line in the queued screen and comes back once that has closed; the flag
        // can therefore be tested right after it.
        lista->Detalhe->SpeedButton2->Press();
        ASSERT_TRUE(gravou);
        // concat_ws leaves out NULL arguments together with their separator, which would shift
        // every later value by one place. COALESCE to '-' keeps each column in its position, so an
        // unstored column shows up as a dash in the comparison.
        std::string sql = "SELECT concat_ws('|'";
        std::string esperado;
        for (const auto& [coluna, v] : ultimo) {
            std::string c = coluna;
            std::transform(c.begin(), c.end(), c.begin(), ::tolower);
            sql += ", COALESCE(CAST(" + c + " AS varchar), '-')";
            // The separator is put before every value but the first. With the rows above, the text
            // starts D|03|19|06|8, for CAMPO_LIVRE, CODIGO_COMPENSACAO, FINALIDADE_DOC,
            // INDICATIVO_FORMA_PAGAMENTO and NUMERO_PARCELA_NOTIFICACAO.
            esperado += (esperado.empty() ? "" : "|") + v;
        }
        sql += ", descricao_modalidade) FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99661";
        EXPECT_EQ(valorSql(sql), esperado + "|Liquidação de Títulos do Próprio Banco");
        // The choices on the title's own fields changed it: leaving asks, the clerk keeps it as stored.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
    });
}

// The layout group decides how the slip field is read: its second item renames the label to "Linha
// Digitável" and lets the edit take 47 characters. Opening the line again must put the group, the
// label and the typed text back to their start, so that a reading chosen for one line is not
// applied to the next.
TEST_F(ModalidadePagamento, LayoutGroupsNameTheSlipReadingAndEveryOpeningStartsThemAfresh) {
    adminSql(linha(99671, 99601, 237, "31"));
    abreTitulo(99601, [&] {
        abreLinha(99671, [](Tela& t) {
            auto* g = t.Componente<RadioGroup>(QStringLiteral("rgTipoLayoutBradesco"));
            EXPECT_TRUE(g->Choose(1));
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("Label230"))->text(), QStringLiteral("Linha Digitável"));
            auto* banrisul = t.Componente<RadioGroup>(QStringLiteral("rgpBanrisulTipoLayout"));
            EXPECT_TRUE(banrisul->Choose(1));
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblBanrisulCodBarras"))->text(), QStringLiteral("Linha Digitável"));
            // Text is typed on purpose here, so that the empty edit at the second opening proves a
            // reset and not just an edit nobody used.
            t.Componente<Edit>(QStringLiteral("edtCodBarBradesco"))->setText(QStringLiteral("2379"));
            EXPECT_EQ(t.Componente<Edit>(QStringLiteral("edtCodBarBradesco"))->maxLength(), 47);
        });
        // Both openings happen within one opened title, and state does carry over between them, as
        // the group that keeps its choice shows. The values expected here must therefore be put
        // back by the opening itself.
        abreLinha(99671, [](Tela& t) {
            EXPECT_EQ(t.Componente<RadioGroup>(QStringLiteral("rgTipoLayoutBradesco"))->ItemIndex(), 0);
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("Label230"))->text(), QStringLiteral("Código de Barra"));
            EXPECT_EQ(t.Componente<Edit>(QStringLiteral("edtCodBarBradesco"))->text(), "");
            // Banrisul's keeps its choice.
            EXPECT_EQ(t.Componente<RadioGroup>(QStringLiteral("rgpBanrisulTipoLayout"))->ItemIndex(), 1);
            EXPECT_EQ(t.leiaute_pagfor, "CNAB 240");
        });
    });
}

// Add stays enabled while the lines leave part of the 1.000,00 title to pay, as much as a new line
// would propose: rejected lines pay nothing, and what was paid, through a line or outside any, is paid.
TEST_F(ModalidadePagamento, AddIsEnabledOnlyWhileTheLinesLeaveSomethingToPay) {
    struct Caso {
        const char* nome;
        // A std::string and not a pointer, because the SQL is put together from the results of
        // linha, which are temporaries.
        std::string linhas;
        bool adiciona;
    } casos[] = {
        {"no line", "", true},
        {"850,00 launched", linha(99641, 99601, 341, "01", "850.00"), true},
        {"the whole title launched", linha(99641, 99601, 341, "01", "850.00") + linha(99642, 99601, 341, "01", "150.00"), false},
        {"150,00 of it rejected",
         linha(99641, 99601, 341, "01", "850.00") + linha(99642, 99601, 341, "01", "150.00") +
             "INSERT INTO velmo_fin.item_pagamento_eletronico VALUES (99641, 99642, 'R');",
         true},
        {"the 850,00 line paid", linha(99641, 99601, 341, "01", "850.00") +
             "INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, id_titulo_pagar_modalidade, "
             "data_pagamento, valor) VALUES (99641, 99601, 99641, date_trunc('day', localtimestamp), 850.00);",
         true},
        {"150,00 paid outside the lines",
         linha(99641, 99601, 341, "01", "850.00") +
             "INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor) "
             "VALUES (99641, 99601, date_trunc('day', localtimestamp), 150.00);",
         false},
    };
    // Worked against the 1.000,00 title: 850,00 leaves 150,00 and Add is on; 850,00 + 150,00
    // leaves nothing and it is off; rejecting the 150,00 line frees that amount again. The paid
    // 850,00 line counts once and still leaves 150,00, whereas 150,00 paid outside any line adds
    // to the 850,00 and uses up the title.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("DELETE FROM velmo_fin.pagamento_titulo; DELETE FROM velmo_fin.item_pagamento_eletronico;"
                 "DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 99601;" + c.linhas);
        abreTitulo(99601, [&] { EXPECT_EQ(lista->Detalhe->SpeedButton1->isEnabled(), c.adiciona); });
    }
    // The line that covers the rest turns Add off as soon as it is stored.
    adminSql("DELETE FROM velmo_fin.pagamento_titulo; DELETE FROM velmo_fin.item_pagamento_eletronico;"
             "DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 99601;" +
             linha(99641, 99601, 341, "01", "850.00"));
    abreTitulo(99601, [&] {
        auto* detalhe = lista->Detalhe;
        novaLinha([](Tela& t) {
            t.SetActiveControl(t.DBEdit2);
            // A new line starts without a paying bank, so one is typed before the save. The amount
            // is not touched: the line takes the 150,00 it proposes.
            t.DBEdit2->TypeText(QStringLiteral("341"));
            t.B_Grava->Press();
        });
        EXPECT_EQ(valorSql("SELECT sum(valor) FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 99601"), "1000.00");
        // Checked on the screen that is still open, so the button must follow the save itself and
        // not wait for the next opening of the title.
        EXPECT_FALSE(detalhe->SpeedButton1->isEnabled());
    });
}

// Tries the amounts on a new line one after the other in the same open screen. Empty and zero are
// refused as no amount, 150,01 as one cent more than the title owes, and 150,00 is stored. A
// refusal must cost the clerk nothing but the amount: the record stays in edit and the database
// stays as it was.
TEST_F(ModalidadePagamento, ALineIsStoredOnlyWithAnAmountTheTitleStillOwes) {
    // 850,00 of the 1.000,00 title already launched: a new line proposes the 150,00 left.
    adminSql(linha(99631, 99601, 341, "01", "850.00"));
    // Sums up the title's lines in one text that can be compared. The new line's id is not known
    // beforehand, so each line other than 99631 is called 'nova'. The sort key is a boolean and
    // false comes before true in PostgreSQL, which puts 'nova' ahead of 'antiga'. A NULL amount
    // appears as 'nula' instead of dropping out of the aggregate.
    const auto linhas = [this] {
        return valorSql("SELECT string_agg(CASE id_titulo_pagar_modalidade WHEN 99631 THEN 'antiga' ELSE 'nova' END || '=' || "
                        "COALESCE(CAST(valor AS text), 'nula'), ' ' ORDER BY id_titulo_pagar_modalidade = 99631) "
                        "FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 99601");
    };
    abreTitulo(99601, [&] {
        // The list shows amounts as money, right-aligned.
        auto* grade = lista->Detalhe->DBGrid_Modalidade;
        ASSERT_EQ(grade->ViewRowCount(), 1);
        EXPECT_EQ(grade->ViewText(0, QStringLiteral("VALOR")), QStringLiteral("850,00"));
        const int coluna = 2;
        // The model below is addressed by position, so this first makes sure that position 2 is
        // the amount column; otherwise the alignment of some other column could pass for it.
        ASSERT_EQ(grade->Columns()[coluna].FieldName, QStringLiteral("VALOR"));
        // The role returns a combination of flags, possibly with a vertical one, so the right-hand
        // flag is tested by itself and not by equality.
        EXPECT_TRUE(Qt::Alignment(grade->View()->model()->data(grade->View()->model()->index(0, coluna), Qt::TextAlignmentRole).toInt()) &
                    Qt::AlignRight);
        struct Caso {
            const char* digitado;
            const char* recusa;  // nullptr: stored
        };
        // The refused amounts come first and the accepted one last, because the loop ends with the
        // stored line.
        const Caso casos[] = {{"", "Informe o valor a pagar!"},
                              {"0", "Informe o valor a pagar!"},
                              {"150,01", "O valor a pagar não pode ser maior que o valor do título!"},
                              {"150,00", nullptr}};
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](Form& f) {
            auto& t = static_cast<Tela&>(f);
            t.SetActiveControl(t.DBEdit2);
            t.DBEdit2->TypeText(QStringLiteral("341"));
            auto* valorEdit = t.Componente<DBEdit>(QStringLiteral("TabItau_VALOR"));
            ASSERT_NE(valorEdit, nullptr);
            t.SetActiveControl(valorEdit);
            EXPECT_EQ(valorEdit->text(), QStringLiteral("150,00"));
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.digitado);
                t.SetActiveControl(valorEdit);
                valorEdit->TypeText(QString::fromUtf8(c.digitado));
                // Leaving the edit hands the typed text to the field. It also makes the later
                // focus check mean something: the focus is on the bank when save is pressed, so
                // finding it on the amount afterwards shows that the refusal moved it there.
                t.SetActiveControl(t.DBEdit2);
                // The message must be queued before the button is pressed, since the dialog is
                // answered while Press is still running. The check of script.Done() then shows
                // that it did appear, with exactly this text.
                if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
                if (!c.recusa) break;
                // Refused: the amount is focused, the line still typed and nothing stored.
                EXPECT_EQ(t.ActiveControl(), valorEdit);
                EXPECT_TRUE(t.MainTable->Editing());
                EXPECT_EQ(linhas(), "antiga=850.00");
            }
        });
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
        lista->Detalhe->SpeedButton1->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(linhas(), "nova=150.00 antiga=850.00");
        // A stored line whose amount is emptied is refused too and keeps its amount.
        abreLinha(99631, [&](Tela& t) {
            auto* valorEdit = t.Componente<DBEdit>(QStringLiteral("TabItau_VALOR"));
            t.SetActiveControl(valorEdit);
            valorEdit->TypeText(QString());
            script.Expect("MessageDlg", QStringLiteral("Informe o valor a pagar!"), int(mrOk));
            t.B_Grava->Press();
            EXPECT_EQ(t.ActiveControl(), valorEdit);
        });
        EXPECT_EQ(linhas(), "nova=150.00 antiga=850.00");
    });
}

// Separates what the opening fills in from what the clerk types. The first visit leaves with the
// filled defaults in place and no question is queued; the second changes the amount, must be
// asked, and answers no.
TEST_F(ModalidadePagamento, ALineLeftAsItOpenedIsNotAskedAboutEvenWhenItsOpeningFilledDefaults) {
    // An Itau line without payer and drawer: the opening fills them from the company and the
    // favoured party, which is no change of the clerk's.
    adminSql(linha(99641, 99601, 341, "01", "100.00"));
    abreTitulo(99601, [&] {
        ASSERT_TRUE(escolheLinha(99641));
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [](Form& f) {
            auto& t = static_cast<Tela&>(f);
            // Shows that the default really was filled in. Without it, leaving unasked would prove
            // nothing, as there would be no difference from the stored line.
            EXPECT_FALSE(valor(t, "RAZAO_SOCIAL_PAGADOR").isEmpty());
            t.B_Sair->Press();
        });
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
        lista->Detalhe->SpeedButton2->Press();
        EXPECT_TRUE(script.Done());
        // A typed change is asked about; "Não" leaves the stored line as it was.
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [this](Form& f) {
            auto& t = static_cast<Tela&>(f);
            auto* v = t.Componente<DBEdit>(QStringLiteral("TabItau_VALOR"));
            t.SetActiveControl(v);
            v->TypeText(QStringLiteral("90,00"));
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            t.B_Sair->Press();
        });
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
        lista->Detalhe->SpeedButton2->Press();
        EXPECT_TRUE(script.Done());
        // The amount is still 100.00 after 90,00 was typed, and the payer is still NULL: neither
        // the typed change nor the filled default reached the database. COALESCE is needed because
        // joining text with NULL gives NULL for the whole expression.
        EXPECT_EQ(valorSql("SELECT valor || '|' || COALESCE(razao_social_pagador, 'nulo') FROM velmo_fin.titulo_pagar_modalidade "
                           "WHERE id_titulo_pagar_modalidade = 99641"),
                  "100.00|nulo");
    });
}

// The tab shows what the lines of the 1.000,00 title still have to cover: rejected lines do not
// count, a settled title keeps its stored figure; looking stores nothing and leaving asks nothing.
// The favoured party can be changed only while the title has no line.
TEST_F(ModalidadePagamento, TheTabShowsWhatTheLinesStillHaveToCoverAndLookingStoresNothing) {
    struct Caso {
        const char* nome;
        // Holds one of three things: empty for no preparation, "L" for the set of two lines built
        // below with linha, or SQL to run as it stands.
        const char* prepara;
        const char* mostra;
        bool adiciona;
        const char* gravado;  // valor_carteira in the database afterwards
        // While true, the favoured party's field and button must be enabled; with the first line
        // they must be locked.
        bool semLinhas;       // the title has no payment line yet
    } casos[] = {
        {"sem linhas", "", "1.000,00", true, "nulo", true},
        {"600,00 lançados, 100,00 rejeitados", "L", "500,00", true, "nulo", false},
        {"1.000,00 lançados",
         "UPDATE velmo_fin.titulo_pagar_modalidade SET valor = 900 WHERE id_titulo_pagar_modalidade = 99611;"
         "DELETE FROM velmo_fin.item_pagamento_eletronico",
         "0,00", false, "nulo", false},
        {"título baixado", "UPDATE velmo_fin.titulo_pagar SET data_baixa = date '2026-12-20', valor_carteira = 123.45 WHERE id_titulo_pagar = 99601",
         "123,45", false, "123.45", false},
    };
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "UPDATE velmo_fin.titulo_pagar SET origem = 'M' WHERE id_titulo_pagar = 99601");
    // The title opened with the list's change button, as the clerk opens it; `passos` on the screen.
    const auto altera = [this](const std::function<void(payables::TF_Titulo_Pagar_Detalhe&)>& passos) {
        // The qualified name picks the helper that hands over the title's own screen, not the
        // fixture's function of the same name used in the other tests.
        titulopagarteste::abreTitulo(script, lista, 99601, passos);
        EXPECT_TRUE(script.Done());
    };
    // The cases build on each other and must stay in this order. The second adds 500,00 and a
    // rejected 100,00, leaving 1.000,00 - 500,00 = 500,00. The third raises the first line to 900
    // and removes the rejection, so 900,00 + 100,00 cover the title. The fourth settles it with a
    // stored 123.45, which is shown instead of the computed figure.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Turned into a string first, because comparing the pointer with the literal would compare
        // addresses and not text.
        if (std::string(c.prepara) == "L")
            adminSql(linha(99611, 99601, 1, "01", "500.00") + linha(99612, 99601, 1, "01", "100.00") +
                     "INSERT INTO velmo_fin.item_pagamento_eletronico VALUES (99611, 99612, 'R');");
        else if (*c.prepara)
            adminSql(c.prepara);
        altera([&](payables::TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabSheet4));  // the clerk opens the tab
            EXPECT_EQ(d.DBEdit_ValorCarteira->text(), QString::fromUtf8(c.mostra));
            EXPECT_EQ(d.SpeedButton1->isEnabled(), c.adiciona);
            EXPECT_EQ(d.btnFavorecido->isEnabled(), c.semLinhas);
            EXPECT_EQ(d.DBEdit_Favorecido->isEnabled(), c.semLinhas);
            EXPECT_TRUE(layout::Ok(d));
            if (!c.semLinhas) layout::SavePicture(d, QStringLiteral("titulo_pagar_carteira.png"));
            d.B_Sair->Press();
        });
        // Read after the screen has closed. A figure that was computed for display must not have
        // been written: the column stays NULL in the first three cases and keeps 123.45 in the
        // last.
        EXPECT_EQ(valorSql("SELECT COALESCE(CAST(valor_carteira AS text), 'nulo') FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 99601"),
                  c.gravado);
    }
    // The clerk's own save stores the figure with the title.
    adminSql("UPDATE velmo_fin.titulo_pagar SET data_baixa = NULL, valor_carteira = NULL WHERE id_titulo_pagar = 99601");
    // The settlement and the stored figure were cleared just before, so the figure is computed
    // again: the lines of 900,00 and 100,00 are still there and leave 0,00. Visiting the payment
    // tab alone stores nothing; here a typed remark and a save by the clerk write the figure along
    // with it.
    altera([&](payables::TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet4));
        ASSERT_TRUE(testes::clicaAba(d.TabSheet1));
        d.SetActiveControl(d.DBEdit_Observacao);
        d.DBEdit_Observacao->TypeText(QStringLiteral("carteira"));
        d.B_Grava->Press();
    });
    EXPECT_EQ(valorSql("SELECT valor_carteira || '|' || observacao FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 99601"), "0.00|carteira");
}

// A stored line of the 1.000,00 title saved again from the screen: the paying bank's document
// and PIX checks, the slip amount, the banks' account rules, each refusal in its words and the
// line as it was; an accepted line stored with what the bank asks of it.
TEST_F(ModalidadePagamento, EachPayingBanksChecksRefuseInTheirWordsBeforeALineIsStored) {
    // The supplier's own PIX key would stand for a line's missing one.
    adminSql("UPDATE velmo.config_velmo SET validar_cnpj_cpf = 1;"
             "UPDATE velmo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237;"
             "UPDATE velmo_mat.fornecedor SET tipo_chave = NULL, chave_pix = NULL WHERE codigo_fornecedor = 99601");
    // Each case describes one stored line and the outcome of saving it again unchanged. colunas
    // and valores are appended to what linha already writes, hence their leading commas, and must
    // match each other in number and order. Exactly one of recusa and gravado is set.
    struct Caso {
        const char* nome;
        int banco;
        const char* modalidade;
        const char* colunas;
        const char* valores;
        const char* recusa;    // nullptr: stored
        // Put into the SELECT as it is, so it may be an expression over several columns and not
        // just one name, as in the case that joins the two digits with a slash.
        const char* gravado;   // the columns read back, when stored
        const char* esperado = "";
    } casos[] = {
        {"237/45 tipo sem chave", 237, "45", ", tipo_chave", ", '02'", "O tipo de chave está marcado, necessário informar a chave pix.", nullptr},
        {"237/45 completa", 237, "45", ", tipo_chave, chave_pix, tipo_conta, finalidade_doc", ", '03', ' 12345678909 ', '1', '01'", nullptr,
         "tipo_conta", "01"},
        {"341/47 sem QR-CODE", 341, "47", ", finalidade_doc, tipo_conta", ", '01', '2'",
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!", nullptr},
        {"237 CNAB 240 boleto sem código", 237, "11", "", "", "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
         nullptr},
        {"399 01 para outro banco", 399, "01", ", codigo_banco_fornecedor", ", 1",
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", nullptr},
        {"399 03 para o mesmo banco", 399, "03", ", codigo_banco_fornecedor", ", 399",
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes", nullptr},
        {"409 02 para o banco 1", 409, "02", ", codigo_banco_fornecedor", ", 1",
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.", nullptr},
        {"conta Bradesco com ponto", 1, "31", ", codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor",
         ", 237, '1234', '123.45'", "Atenção! A Conta Corrente informada(123.45) possui caracteres especiais. Verifique o cadastro de Entidades!",
         nullptr},
        {"conta Bradesco ganha os dígitos", 1, "31", ", codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor",
         ", 237, '1234', '12345'", nullptr, "digito_agencia_fornecedor || '/' || digito_conta_fornecedor", "3/5"},
        {"boleto de outro valor", 1, "01", ", codigo_banco_fornecedor, valor_documento", ", 1, 990",
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!", nullptr},
        {"boleto recebido pelo Santander", 1, "01", ", codigo_banco_fornecedor, valor_documento", ", 33, 990", nullptr, "valor_documento", "990.00"},
        {"CNPJ do favorecido certo", 1, "01", ", tipo_pessoa_favorecido, cnpj_cpf_favorecido", ", 'J', '11.222.333/0001-81'", nullptr,
         "cnpj_cpf_favorecido", "11.222.333/0001-81"},
        {"CNPJ do favorecido errado", 1, "01", ", tipo_pessoa_favorecido, cnpj_cpf_favorecido", ", 'J', '11.222.333/0001-80'",
         "CNPJ do Favorecido inválido !", nullptr},
        {"CPF do favorecido certo", 1, "01", ", tipo_pessoa_favorecido, cnpj_cpf_favorecido", ", 'F', '123.456.789-09'", nullptr,
         "cnpj_cpf_favorecido", "123.456.789-09"},
        {"CPF do favorecido errado", 1, "01", ", tipo_pessoa_favorecido, cnpj_cpf_favorecido", ", 'F', '123.456.789-00'",
         "CPF do Favorecido inválido !", nullptr},
    };
    abreTitulo(99601, [&] {
        // Some accepted cases also show the save completing a line: tipo_conta goes in as '1' and
        // is read back as "01", and the account given without digits comes back with "3/5". The
        // slip cases differ only in the credited bank: a document amount of 990 is refused for
        // bank 1 and accepted for bank 33. The document cases pair a number with the same one
        // ending in a wrong check digit.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // The same line id is written afresh for each case while the title stays open, so no
            // case inherits a column from the one before.
            adminSql("DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 99601;" +
                     linha(99651, 99601, c.banco, c.modalidade, "100.00", c.colunas, c.valores));
            // The whole row as one text. Comparing it after a refusal catches a change in any
            // column, including one a check might have normalised before refusing.
            const std::string antes = valorSql("SELECT row(m.*)::text FROM velmo_fin.titulo_pagar_modalidade m WHERE id_titulo_pagar_modalidade = 99651");
            abreLinha(99651, [&](Tela& t) {
                if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
                // A refused line leaves the screen open for correction, and a stored one closes
                // it; visibility must therefore match the presence of a message.
                EXPECT_EQ(t.isVisible(), c.recusa != nullptr);
            });
            if (c.recusa)
                EXPECT_EQ(valorSql("SELECT row(m.*)::text FROM velmo_fin.titulo_pagar_modalidade m WHERE id_titulo_pagar_modalidade = 99651"), antes);
            else
                EXPECT_EQ(valorSql(std::string("SELECT ") + c.gravado + " FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99651"),
                          c.esperado);
        }
    });
}

// The favoured party typed on "Favorecido" of title 99601: only a party an account of the
// supplier names is taken, with its name, document, bank, agency and account.
TEST_F(ModalidadePagamento, TheFavouredPartyIsOneTheSuppliersAccountsNameAndFillsTheTab) {
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1;"
             "UPDATE velmo_fin.titulo_pagar SET origem = 'M' WHERE id_titulo_pagar = 99601;"
             "UPDATE velmo.config_velmo SET mascara_cnpj = '99.999.999/9999-99;0;_', mascara_cpf = '999.999.999-99;0;_';"
             "UPDATE velmo_mat.fornecedor SET tipo_pessoa = 'J', cgc = '11222333000181' WHERE codigo_fornecedor = 99602;"
             "INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, "
             "digito_agencia, conta, digito_conta, ativa, id_entidade_favorecido) VALUES (99661, 99601, 341, '1500', '2', '45123', '7', 1, NULL)");
    // The expected label joins the code and the bank's name. The name is read from the database so
    // that the test does not depend on how the demo spells it.
    const std::string banco = "341-" + valorSql("SELECT nome FROM velmo_fin.banco WHERE codigo_banco = 341");
    struct Caso {
        const char* nome;
        const char* prepara;
        // A nullptr marks the refused case, which is why the first case has no name to expect and
        // an empty document label.
        const char* razao;  // nullptr: refused
        const char* rotulo;
    } casos[] = {
        {"fornecedor sem conta que o nomeie", "", nullptr, ""},
        {"nomeado por uma conta", "UPDATE velmo_fin.conta_corrente_entidade SET id_entidade_favorecido = 99602 WHERE id_conta_corrente_entidade = 99661",
         "Favorecido", "CNPJ"},
        {"pessoa física", "UPDATE velmo_mat.fornecedor SET tipo_pessoa = 'F', cgc = '12345678909' WHERE codigo_fornecedor = 99602", "Favorecido",
         "CPF"},
    };
    // The preparations add up. The account first exists without naming anyone, then names party
    // 99602, and for the last case still names it while that party becomes a natural person with
    // an 11-digit document, which switches the label from CNPJ to CPF.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.prepara) adminSql(c.prepara);
        titulopagarteste::abreTitulo(script, lista, 99601, [&](payables::TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(testes::clicaAba(d.tbFavorecido));
            ASSERT_TRUE(d.SetActiveControl(d.DBEdit_Favorecido));
            d.DBEdit_Favorecido->TypeText(QStringLiteral("99602"));
            if (!c.razao) {
                script.Expect("MessageDlg", "Favorecido inválido, ou não ativo no Sistema!", int(mrOk));
                // Moving to another field is what sets off the lookup. After the refusal the focus
                // has to be back on the party's code, and none of the descriptive fields may show
                // anything of the party that was refused.
                d.SetActiveControl(d.DBEdit_Observacao);
                EXPECT_EQ(d.ActiveControl(), d.DBEdit_Favorecido);
                EXPECT_EQ(d.DBEdit_RazaoFavorecido->text(), QString());
                EXPECT_EQ(d.DBEdit_BancoFav->text(), QString());
                // With the code emptied the field can be left without a second message; otherwise
                // the refusal would hold the focus there.
                d.DBEdit_Favorecido->TypeText(QString());
                d.SetActiveControl(d.DBEdit_Observacao);
            } else {
                d.SetActiveControl(d.DBEdit_Observacao);
                EXPECT_EQ(d.DBEdit_RazaoFavorecido->text(), QString::fromUtf8(c.razao));
                EXPECT_EQ(d.DBEdit_BancoFav->text(), QString::fromStdString(banco));
                // Agency and account are each shown joined to their digit by a hyphen: 1500 and 2
                // become 1500-2, 45123 and 7 become 45123-7.
                EXPECT_EQ(d.DBEdit_AgenciaFav->text(), QStringLiteral("1500-2"));
                EXPECT_EQ(d.DBEdit_ContaFav->text(), QStringLiteral("45123-7"));
                EXPECT_EQ(d.lbDocumentoFavorecido->text(), QString::fromLatin1(c.rotulo));
                // The registry holds bare digits, and the mask set at the start of the test for
                // each kind of document supplies the punctuation.
                EXPECT_EQ(d.DBEdit_CgcFavorecido->text(), std::string(c.rotulo) == "CNPJ" ? QStringLiteral("11.222.333/0001-81")
                                                                                          : QStringLiteral("123.456.789-09"));
                EXPECT_TRUE(layout::Ok(d));
                layout::SavePicture(d, QStringLiteral("titulo_pagar_favorecido.png"));
            }
            // Checked before the next message is queued, so that the refusal must already have
            // been shown and cannot be mixed up with the question on leaving.
            EXPECT_TRUE(script.Done());
            // Typing counts as a change even in the refused case, where the field was emptied
            // again. The answer is no in every case, so the next one starts from the title as
            // stored, without a favoured party.
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
        });
        EXPECT_TRUE(script.Done());
    }
}

// The demo's title "NF 88190" holds a line on every paying bank: each opens with its texts whole
// (the layout check of every shown screen) and leaves without the record question.
TEST_F(ModalidadePagamento, EveryDemoLineOfTheTitleOpensWholeAndLeavesUnasked) {
    abreTitulo(99511, [&] {
        auto* d = lista->Detalhe;
        ASSERT_TRUE(testes::clicaAba(d->TabSheet4));
        // A lower bound and not an exact count, so that the demo may gain lines without breaking
        // the test; it mainly keeps the loops below from passing over an empty list.
        ASSERT_GE(d->Q_Titulo_Modalidade->RecordCount(), 10);
        // The list shows each line's paying bank and form of payment whole.
        auto& grade = *d->DBGrid_Modalidade;
        const QFontMetrics medida(grade.View()->font());
        for (int v = 0; v < grade.ViewRowCount(); ++v)
            for (const QString& coluna : {QStringLiteral("BANCO_MODALIDADE"), QStringLiteral("DESCRICAO_MODALIDADE")}) {
                // The text is trimmed because some stored descriptions end in a tab, which would
                // count in the width without being seen. The 8 pixels added to the measured width
                // leave room for the cell's margins.
                const QString texto = grade.ViewText(v, coluna).trimmed();
                EXPECT_LE(medida.horizontalAdvance(texto) + 8, grade.View()->columnWidth(grade.ColumnIndex(coluna))) << texto.toStdString();
            }
        layout::SavePicture(*d, QStringLiteral("titulo_pagar_modalidades.png"));
        // The ids are gathered before any line is opened, because selecting a row moves the same
        // data set this loop walks through, and the walk would lose its place.
        std::vector<qint64> ids;
        for (d->Q_Titulo_Modalidade->First(); !d->Q_Titulo_Modalidade->Eof(); d->Q_Titulo_Modalidade->Next())
            ids.push_back(d->Q_Titulo_Modalidade->FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsInteger());
        for (const qint64 id : ids) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(testes::clicaLinhaCom(d->DBGrid_Modalidade, *d->Q_Titulo_Modalidade, QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id));
            // Leaves at once, with no message queued: whatever the opening filled in for that bank
            // must not count as a change by the clerk.
            script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [](Form& f) { static_cast<Tela&>(f).B_Sair->Press(); });
            ASSERT_TRUE(testes::clicaAba(d->TabSheet4));  // the clerk opens the tab
            d->SpeedButton2->Press();
            EXPECT_TRUE(script.Done());
        }
    });
}

// Goes the way a menu would, by the registered name instead of the class, so the registration has
// to come first. Finding title 99601 shows that the list was loaded, and the payment screen must
// exist as a child of the list's detail screen.
TEST_F(ModalidadePagamento, TheListOpensByNameOnTheCurrentCompanysTitles) {
    payables::RegistraTituloPagar();
    ASSERT_TRUE(ScreenRegistry::Registered(QStringLiteral("TF_Titulo_Pagar")));
    Form* f = ScreenRegistry::Create(QStringLiteral("TF_Titulo_Pagar"));
    ASSERT_NE(f, nullptr);
    // The registry returns the base type. The cast relies on the name having been registered for
    // this very class, as RegistraTituloPagar does.
    auto* l = static_cast<TF_Titulo_Pagar*>(f);
    l->Show();
    EXPECT_TRUE(l->Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 99601));
    // An ASSERT and not an EXPECT, because the next two lines go through the global pointer.
    ASSERT_TRUE(payables::F_Titulo_Pagar_Detalhe_Modalidade.Assigned());
    EXPECT_EQ(payables::F_Titulo_Pagar_Detalhe_Modalidade->windowTitle(), QStringLiteral("Modalidade de Pagamento"));
    EXPECT_EQ(payables::F_Titulo_Pagar_Detalhe_Modalidade->parent(), l->Detalhe);
    // The list came from the registry and not from the fixture, so the test frees it itself; by
    // Qt's ownership rules a parent takes its children with it.
    l->Free();
}

}  // namespace
