// The purchase-note list on a clone of the demo: switched off by the configuration, set up without
// being shown (datasets, company, session mode, the caller's transaction kept), its first list,
// the search by field and operator typed as the clerk does, "<Todas>", the tab change, the row
// colours and the double click that opens the note.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <libpq-fe.h>

#include <set>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/DocumentosFiscais.h"
#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "fixtures/Grade.h"
#include "fixtures/PdfTexto.h"
#include "frame/U_PesquisaGlobal.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Certificado.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/os/Zip.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "frame/U_Erro.h"
#include "freight/U_MultiCTe_SQL.h"
#include "platform/db/Sql.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Novo;

namespace {

// The mask test further down splits these 44 digits as
// 35-2401-12.345.678/0001-90-55-001-000004278-100004278-0. The note number inside is 4278, and the
// searches by this key expect the note with that same SEQUENCIAL_NOTA_ENTRADA.
const char kChave[] = "35240112345678000190550010000042781000042780";

// Base of the tests in this file. The open screen is kept in modulo, and the helpers read the
// grids instead of the tables, so a test compares what the clerk would see. They look at the
// demo's key ranges alone, which keeps other rows of the clone out of the expected sets.
class NavegadorNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override { iniciaClone("t_navegador_nota_"); }

    // The list as the menu opens it.
    TF_Nota_Entrada_Novo& lista() {
        // The form is held in modulo rather than in a local, because tests look at it, release it
        // and open another one later. The returned reference is good until that form is freed; a
        // test that opens the screen repeatedly must free the old one first.
        modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
        modulo->Show();
        return *modulo;
    }
    // The demo notes 4270-4279 the grid shows, in key order.
    std::set<long long> notasDemo(TF_Nota_Entrada_Novo& t) {
        // A grid row is not a record number: RecordOfViewRow turns the displayed position into the
        // index that Value expects. Since the result is a set, the display order does not matter
        // and a note listed twice would count once. Rows outside 4270-4279 are skipped.
        std::set<long long> out;
        for (int r = 0; r < t.view_NotasEntrada->ViewRowCount(); ++r) {
            const long long k = t.view_NotasEntrada->Value(t.view_NotasEntrada->RecordOfViewRow(r), "SEQUENCIAL_NOTA_ENTRADA").toLongLong();
            if (k >= 4270 && k <= 4279) out.insert(k);
        }
        return out;
    }
    // The demo's supplier documents 4430-4459 the "Importação XML" tab shows.
    std::set<long long> documentos(TF_Nota_Entrada_Novo& t) {
        // The tab also lists the CT-e that the freight entry received, whose id the colour test
        // looks up by key. The range filter keeps it out of the sets compared here, so tests that
        // need that row must find it in the grid themselves.
        std::set<long long> out;
        auto* g = t.grd_ImportacaoXml;
        for (int r = 0; r < g->ViewRowCount(); ++r) {
            const long long id = g->Value(g->RecordOfViewRow(r), "ID_MDECONSULTARETORNO").toLongLong();
            if (id >= 4430 && id <= 4459) out.insert(id);
        }
        return out;
    }
    // Follows the clerk's order: field, operator, content, then the search button. findText
    // answers -1 for a caption that is not in the combo, so the captions must match the screen
    // letter for letter, accents included; hence the UTF-8 conversion. An empty text is a valid
    // search and means no criterion on the field.
    void pesquisa(TF_Nota_Entrada_Novo& t, const char* campo, const char* operador, const QString& texto) {
        t.ComboCampo->Choose(t.ComboCampo->findText(QString::fromUtf8(campo)));
        t.ComboOperador->Choose(t.ComboOperador->findText(QString::fromUtf8(operador)));
        t.Word_Search->TypeText(texto);
        t.btnLocaliza->Press();
    }
};

// The refusal is checked from four sides: the message, the screen not being visible, its main
// dataset closed and the database session without the mode. Checking the message alone would let a
// screen pass that warns and then sets itself up anyway.
TEST_F(NavegadorNotaEntrada, SwitchedOffByTheConfigurationTheScreenSaysSoAndClosesWithoutSettingUp) {
    adminSql("UPDATE velmo.config_velmo SET ativa_nota_entrada_unificada = 0");
    // The expected dialog is queued before the action that raises it, because the dialog is
    // answered inside that action; Done afterwards shows that it really came up. The blank after
    // the closing quote belongs to the message and is compared too.
    script.Expect("MessageDlg",
                  QString::fromUtf8("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota de "
                                    "Entrada Unificada\" nas Configurações do Sistema!\" "),
                  int(mrOk));
    modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
    modulo->Show();
    // Lets queued events run before visibility is judged.
    QApplication::processEvents();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(modulo && modulo->isVisible());
    // Closing may or may not have released the form by now, and both outcomes are accepted. The
    // dataset can be looked at only when the form still exists, and then the test releases it
    // itself.
    if (modulo) {
        EXPECT_FALSE(modulo->Q_Nota_Entrada->Active());
        modulo->Free();
    }
    // Neither set up nor torn down: the session never took the mode.
    EXPECT_EQ(valorSql("SELECT COALESCE(current_setting('velmo_mat.nota_suprimento', true), '')"), "");
}

// A configuration without any row is not the same as a switch set to 0: the screen opens normally
// and lists the same five notes as a fresh list does.
TEST_F(NavegadorNotaEntrada, WithoutAConfigurationRowTheScreenWorks) {
    adminSql("DELETE FROM velmo.config_velmo");
    auto& t = lista();
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(t.Q_Nota_Entrada->Active());
    EXPECT_EQ(notasDemo(t), (std::set<long long>{4270, 4271, 4272, 4273, 4274}));
}

// The automatic freight entry's road: created and set up, never shown, then released.
TEST_F(NavegadorNotaEntrada, SetUpHeadlessItKeepsTheCallersTransactionAndHoldsTheSessionModeUntilReleased) {
    // The temporary table is the witness for the caller's transaction. If the set-up committed,
    // the table would outlive the ROLLBACK below; if it rolled back, the connection would no
    // longer be inside a transaction when its status is read.
    executaSql("BEGIN; CREATE TEMP TABLE w_navegador_prova (a int); INSERT INTO w_navegador_prova VALUES (1)");
    modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
    // Calling FormShow directly runs the set-up without making the form visible. The checks that
    // follow are those a caller depends on: datasets open, company 1 loaded and chosen in the
    // combo, session mode on.
    modulo->FormShow(modulo);
    EXPECT_FALSE(modulo->isVisible());
    for (auto* q : {modulo->Q_Nota_Entrada, modulo->Q_Empresa, modulo->Q_ConfigVelmo, modulo->Q_NotaEntradaParametro})
        EXPECT_TRUE(q->Active()) << q->objectName().toStdString();
    EXPECT_EQ(modulo->Q_Empresa->FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(modulo->Combo_Empresa->KeyValue().toInt(), 1);
    // Here the setting is read without the tolerant second argument, so a session in which the
    // set-up had not defined it would fail with an error instead of comparing an empty text.
    EXPECT_EQ(valorSql("SELECT current_setting('velmo_mat.nota_suprimento')"), "1");
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
    // A second set-up, as the import screens do, still ends nothing.
    modulo->FormShow(modulo);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
    // The rollback comes before the release on purpose. PostgreSQL undoes a setting made inside a
    // transaction that is rolled back, so the '0' read after Free cannot be a by-product of the
    // ROLLBACK: the release itself wrote it.
    executaSql("ROLLBACK");
    EXPECT_EQ(valorSql("SELECT count(*) FROM pg_class WHERE relname = 'w_navegador_prova'"), "0");
    modulo->Free();
    EXPECT_EQ(valorSql("SELECT current_setting('velmo_mat.nota_suprimento')"), "0");
}

// Pins the defaults the other tests build on: notes tab, field Documento, operator =, and a period
// of sixty days. The expected five out of the ten possible demo keys prove the exclusions as well
// as the inclusions, since the sets must be equal.
TEST_F(NavegadorNotaEntrada, AFreshListShowsTheLastSixtyDaysInTheOpenSituationsOnly) {
    auto& t = lista();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Notas Entrada"));
    EXPECT_EQ(t.pgPrincipal->ActivePage(), t.tsNotasEntrada);
    EXPECT_EQ(t.ComboCampo->Text(), QStringLiteral("Documento"));
    EXPECT_EQ(t.ComboOperador->Text(), QStringLiteral("="));
    // The end of the period is compared with the database's own sysdate function and not with the
    // clock of the machine running the test, because the two may disagree.
    EXPECT_EQ(t.DataFinalEd->Date().toString("yyyy-MM-dd").toStdString(), valorSql("SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD')"));
    EXPECT_EQ(t.DataInicialEd->Date().daysTo(t.DataFinalEd->Date()), 60);
    // Open, divergent, warning, awaiting analysis and analysed; not closed, cancelled, denied, nor 80 days old.
    EXPECT_EQ(notasDemo(t), (std::set<long long>{4270, 4271, 4272, 4273, 4274}));
    // This loop takes every row of the grid, also those outside the demo range that notasDemo
    // skips, so a note of another company cannot hide behind that filter.
    for (int r = 0; r < t.view_NotasEntrada->ViewRowCount(); ++r)
        EXPECT_EQ(t.view_NotasEntrada->Value(t.view_NotasEntrada->RecordOfViewRow(r), "CODIGO_EMPRESA").toInt(), 1);
    // The boxes' captions come from the database.
    EXPECT_EQ(t.CkbDivergentes->text(), QStringLiteral("Divergentes"));
    EXPECT_EQ(t.ChkAnalisado->text(), QStringLiteral("Analisados"));
}

TEST_F(NavegadorNotaEntrada, TheSearchByFieldAndOperatorFindsWhatTheClerkTyped) {
    const QString fornecedor = QString::fromStdString(valorSql("SELECT razao_social FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 2501"));
    // The Contendo case below cuts two characters off each end of the name. With a name of four
    // characters nothing would be left, and an empty content lists the same five notes anyway, so
    // the case would pass without having searched for a name.
    ASSERT_GT(fornecedor.size(), 4);
    // Each case gives field, operator, content and the notes expected. Key 4278 is absent from a
    // fresh list, so finding it shows that a key lifts the period and the boxes. Documento >= 4273
    // gives just 4273 and 4274, although 4278 is higher, because for other fields both still
    // apply. The content with quotes is compared as a plain name, and no emitter has it.
    struct Caso {
        const char *campo, *operador;
        QString texto;
        std::set<long long> esperadas;
    } casos[] = {
        // The key typed with its punctuation, whatever the period and the boxes.
        {"Chave de Acesso", "=", QStringLiteral("35.2401-1234.5678/0001-90-55-001-000004278-100004278-0"), {4278}},
        {"Documento", "=", QStringLiteral("4271"), {4271}},
        {"Documento", ">=", QStringLiteral("4273"), {4273, 4274}},
        {"Nome Emitente", "Contendo", fornecedor.mid(2, fornecedor.size() - 4), {4270, 4271, 4272, 4273, 4274}},
        {"Código Emitente", "=", QStringLiteral("2501"), {4270, 4271, 4272, 4273, 4274}},
        {"Nome Emitente", "=", QStringLiteral("X' OR '1'='1"), {}},
    };
    auto& t = lista();
    // The cases share one open screen, so each search also has to replace the criteria of the
    // previous one completely. SCOPED_TRACE puts field, operator and content into the failure
    // text, as the assertions are the same for all cases.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.texto.toStdString());
        pesquisa(t, c.campo, c.operador, c.texto);
        EXPECT_EQ(notasDemo(t), c.esperadas);
        // The content travels as a value: the statement never holds it.
        EXPECT_FALSE(t.Q_Nota_Entrada->SqlText().contains(c.texto.left(6)));
    }
    // A key typed switches the period and the boxes off, but not the analysis pair.
    t.ComboCampo->Choose(t.ComboCampo->findText(QStringLiteral("Chave de Acesso")));
    // The search button is not pressed here: two digits in the content are enough for the boxes
    // and the period to go grey, so the screen reacts to the typing itself.
    t.Word_Search->TypeText(QStringLiteral("35"));
    EXPECT_FALSE(t.CkbFechadas->isEnabled());
    EXPECT_FALSE(t.DataInicialEd->isEnabled());
    EXPECT_FALSE(t.findChild<Label*>("lbPeriodoEntrada")->isEnabled());
    EXPECT_TRUE(t.ChkAnalisado->isEnabled());
    // With the content emptied the period and the boxes apply again.
    pesquisa(t, "Chave de Acesso", "=", QString());
    EXPECT_EQ(notasDemo(t), (std::set<long long>{4270, 4271, 4272, 4273, 4274}));
    EXPECT_TRUE(t.CkbFechadas->isEnabled());
}

// Follows the emitter's code from the supplier search to the list: the button appears with the
// field Código Emitente, the picked code lands in the content, the name is shown beside it, and an
// ordinary search then uses the code.
TEST_F(NavegadorNotaEntrada, TheEmitterPickedInTheSupplierSearchIsNamedAndSearched) {
    const QString nome = QString::fromStdString(valorSql("SELECT razao_social FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 2501"));
    auto& t = lista();
    EXPECT_FALSE(t.btnPesquisaEmitente->isVisible());
    t.ComboCampo->Choose(t.ComboCampo->findText(QString::fromUtf8("Código Emitente")));
    EXPECT_TRUE(t.btnPesquisaEmitente->isVisible());
    EXPECT_EQ(t.ComboOperador->Text(), QStringLiteral("="));
    // The callback runs while the modal dialog is open, that is during the button's Press, so the
    // locals it captures by reference are still alive. The cast is unchecked and relies on the
    // form name given here belonging to that class.
    script.ExpectModal("F_PesquisaGlobal5Report", [&](Form& f) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal5Report&>(f);
        // A failed ASSERT leaves only this callback, not the test. B_OK would then not be pressed,
        // and the later checks on the content would fail as well.
        ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QString::fromUtf8("Código"), 2501));
        p.B_OK->Press();
    });
    t.btnPesquisaEmitente->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(t.Word_Search->text(), QStringLiteral("2501"));
    EXPECT_EQ(t.lbEmitente->text(), nome);
    t.btnLocaliza->Press();
    EXPECT_EQ(notasDemo(t), (std::set<long long>{4270, 4271, 4272, 4273, 4274}));
}

// Documento is compared as a number, so letters are refused before a query runs. The message
// carries the caption of the field, which is why it has to be the text shown in the combo.
TEST_F(NavegadorNotaEntrada, ANonNumberForANumericFieldIsRefusedNamingTheField) {
    auto& t = lista();
    script.Expect("MessageBox", QString::fromUtf8("Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."), IDOK);
    pesquisa(t, "Documento", "=", QStringLiteral("ABC"));
    EXPECT_TRUE(script.Done());
    // The dataset is closed after the refusal, so rows of the earlier search do not stay on screen
    // looking like an answer to ABC.
    EXPECT_FALSE(t.Q_Nota_Entrada->Active());
}

// Note 4272 is moved to company 2 to tell the lists apart: it is absent for company 1, present
// under all companies, and absent again at the end. Key 0 of the combo stands for all companies
// and is accepted on the notes tab alone.
TEST_F(NavegadorNotaEntrada, AllCompaniesListOnTheNotesTabAndAreRefusedOnTheDocumentTabs) {
    executaSql("UPDATE velmo_mat.nota_entrada SET codigo_empresa = 2 WHERE sequencial_nota_entrada = 4272");
    auto& t = lista();
    EXPECT_EQ(notasDemo(t), (std::set<long long>{4270, 4271, 4273, 4274}));
    ASSERT_TRUE(t.Combo_Empresa->ChooseKey(0));
    EXPECT_EQ(notasDemo(t), (std::set<long long>{4270, 4271, 4272, 4273, 4274}));
    // The refusal comes from the tab change itself, so the expected message has to be queued
    // before the click. The tab is still entered, with the combo put back on company 1.
    script.Expect("MessageBox", QStringLiteral("Empresa não foi selecionada."), IDOK);
    ASSERT_TRUE(testes::clicaAba(t.tsImportacaoXML));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(t.Combo_Empresa->KeyValue().toInt(), 1);
    // Only the notes tab changes notes.
    EXPECT_FALSE(t.B_Novo->isEnabled());
    EXPECT_FALSE(t.B_Altera->isEnabled());
    ASSERT_TRUE(testes::clicaAba(t.tsNotasEntrada));
    EXPECT_TRUE(t.B_Altera->isEnabled());
    // The company fell back to 1 while the other tab was active, and the notes list follows: 4272
    // is gone again without a press of the search button.
    EXPECT_EQ(notasDemo(t), (std::set<long long>{4270, 4271, 4273, 4274}));
}

TEST_F(NavegadorNotaEntrada, RowsTakeTheColourOfTheirSituationBoxAndShowTheNFeCreation) {
    // The analysed box hidden (no divergence console) still colours its rows.
    executaSql("UPDATE velmo_mat.nota_entrada_parametros SET utiliza_console_divergencia = 0 WHERE codigo_empresa = 1");
    // The creation column is made of the linked fiscal note's user and time: 2026-12-17 14:05:33
    // has to appear as 17/12/2026 14:05, without the seconds. Emission form 1 has to read Normal.
    // Both need the link written by the second statement.
    executaSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, emitente, usuario_criacao, data_criacao) "
               "VALUES (4270, 'A', 1, 0, 'CLARA', timestamp '2026-12-17 14:05:33');"
               "UPDATE velmo_mat.nota_entrada SET id_nota_fiscal = 4270 WHERE sequencial_nota_entrada = 4270");
    auto& t = lista();
    EXPECT_FALSE(t.ChkAnalisado->isVisible());
    auto* g = t.view_NotasEntrada;
    // The checks sit inside ifs in a loop, so they would pass silently if a note were not listed.
    // These flags make sure that both rows were really met.
    bool viuL = false, viuA = false;
    for (int r = 0; r < g->ViewRowCount(); ++r) {
        const int rec = g->RecordOfViewRow(r);
        const QString s = g->Value(rec, "SITUACAO").toString();
        // CellStyle takes the record index, not the displayed row. An unset colour becomes an
        // invalid QColor, which equals no real colour, so a row without a colour of its own fails
        // the comparison instead of passing for black.
        const QColor cor = g->CellStyle(rec, 1).Text.value_or(QColor());
        if (g->Value(rec, "SEQUENCIAL_NOTA_ENTRADA").toLongLong() == 4274) {
            viuL = true;
            EXPECT_EQ(cor, FontColorOf(t.ChkAnalisado));
            // Guards the comparison above: if the box's colour were plain black, a row painted in
            // the default colour would satisfy it.
            EXPECT_NE(cor, QColor(0, 0, 0));
        }
        if (g->Value(rec, "SEQUENCIAL_NOTA_ENTRADA").toLongLong() == 4270) {
            viuA = true;
            EXPECT_EQ(s, QStringLiteral("A"));
            EXPECT_EQ(cor, FontColorOf(t.CkbAbertas));
            EXPECT_EQ(g->Value(rec, "CRIACAO").toString(), QStringLiteral("CLARA 17/12/2026 14:05"));
            EXPECT_EQ(g->Value(rec, "DESC_FORMA_EMISSAO").toString(), QStringLiteral("Normal"));
        }
    }
    EXPECT_TRUE(viuL);
    EXPECT_TRUE(viuA);
}

TEST_F(NavegadorNotaEntrada, TheKeySearchShowsTheManifestationAndADoubleClickOpensTheNote) {
    // The latest event counts.
    executaSql(std::string("INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('") + kChave +
               "', velmo.sysdate() - interval '2 day', '2'), ('" + kChave + "', velmo.sysdate() - interval '1 day', '1')");
    auto& t = lista();
    pesquisa(t, "Chave de Acesso", "=", QString::fromLatin1(kChave));
    // Fatal on purpose, since everything after it reads row 0.
    ASSERT_EQ(t.view_NotasEntrada->ViewRowCount(), 1);
    // Of the two events inserted, the one from two days ago has code 2 and yesterday's has code 1.
    // The text expected is that of code 1, so the choice goes by event date.
    EXPECT_EQ(t.view_NotasEntrada->Value(t.view_NotasEntrada->RecordOfViewRow(0), "ULTIMO_EVENTO").toString(), QString::fromUtf8("Confirmação da Operação"));
    EXPECT_EQ(t.view_NotasEntrada->Value(t.view_NotasEntrada->RecordOfViewRow(0), "IMPORTADA_D").toString(), QStringLiteral("Sim"));
    // Filled while the detail screen is open, from the current record of the list's dataset. It
    // shows that the double click moved the dataset to the clicked note before opening the screen,
    // and it stays empty if no screen was opened.
    QString aberta;
    script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&](Form& f) {
        aberta = t.Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString();
        sai(static_cast<D&>(f));
    });
    testes::duploCliqueLinha(t.view_NotasEntrada, 0);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(aberta, QStringLiteral("4278"));
}

TEST_F(NavegadorNotaEntrada, TheFreightTabListsTodaysCTeOfBothKindsAndSearchesBothBranches) {
    // The freight tab depends on this company parameter, so it is switched on before the screen is
    // created; the visibility check that follows confirms that it was read.
    executaSql("UPDATE velmo_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 1");
    auto& t = lista();
    ASSERT_TRUE(t.tsMultiCte->TabVisible());
    ASSERT_TRUE(testes::clicaAba(t.tsMultiCte));
    // A multiset is used, unlike in the other helpers, because the list joins two sources: a CT-e
    // delivered twice would appear twice and break the comparison. Each entry is the type, a colon
    // and the CT-e number, so 7121 reads MultiCTe:7121.
    auto tipos = [&t] {
        std::multiset<std::string> out;
        for (int r = 0; r < t.grd_MultiCTE->ViewRowCount(); ++r)
            out.insert(t.grd_MultiCTE->Value(t.grd_MultiCTE->RecordOfViewRow(r), "TIPO").toString().toStdString() + ":" +
                       t.grd_MultiCTE->Value(t.grd_MultiCTE->RecordOfViewRow(r), "CTE_NUMERO").toString().toStdString());
        return out;
    };
    // Load 13's four CT-e of today and the complementary one.
    EXPECT_EQ(tipos(), (std::multiset<std::string>{"MultiCTe:7121", "MultiCTe:7122", "MultiCTe:5160", "MultiCTe:5161",
                                                   "MultiCTe Complementar:4280"}));
    // The emitter's name is searched in both branches of the list.
    pesquisa(t, "Nome Emitente", "Contendo", QString::fromUtf8("frio paraná"));
    // The name is typed in lower case and only the complementary CT-e answers, so the content
    // reached that branch and also filtered out the four rows of the other.
    EXPECT_EQ(tipos(), (std::multiset<std::string>{"MultiCTe Complementar:4280"}));
    pesquisa(t, "Documento", "=", QStringLiteral("7122"));
    EXPECT_EQ(tipos(), (std::multiset<std::string>{"MultiCTe:7122"}));
    // A CT-e of another day is out of the period, unless its key is typed.
    executaSql("UPDATE velmo_ven.multicte_complementar SET cte_data_emissao = cte_data_emissao - interval '9 day' WHERE id_multicte_complementar = 4280");
    // An empty content brings the period back into force. The complementary CT-e, just moved nine
    // days into the past, drops out while the four of today stay; the key search that follows
    // finds it all the same.
    pesquisa(t, "Documento", "=", QString());
    EXPECT_EQ(tipos(), (std::multiset<std::string>{"MultiCTe:7121", "MultiCTe:7122", "MultiCTe:5160", "MultiCTe:5161"}));
    pesquisa(t, "Chave de Acesso", "=", QStringLiteral("41261298765432000105570010000042801000042800"));
    EXPECT_EQ(tipos(), (std::multiset<std::string>{"MultiCTe Complementar:4280"}));
    EXPECT_EQ(t.grd_MultiCTE->Value(0, "DESCRICAO_CTE_SITUACAO").toString(), QStringLiteral("Autorizada"));
    // "<Todas>" is refused here.
    script.Expect("MessageBox", QStringLiteral("Empresa não foi selecionada."), IDOK);
    ASSERT_TRUE(t.Combo_Empresa->ChooseKey(0));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(t.Combo_Empresa->KeyValue().toInt(), 1);
}

TEST_F(NavegadorNotaEntrada, TheSupplierDocumentTabListsTodaysDocumentsWithoutNoteAndSearchesThem) {
    // The documents 4430 to 4439 except 4437, which is marked as ignored and belongs to the hidden
    // list. 4438 is taken out further down, because the statement after this one gives its key to
    // a purchase note.
    const std::set<long long> todos{4430, 4431, 4432, 4433, 4434, 4435, 4436, 4438, 4439};
    // A document that has its purchase note is no longer listed.
    executaSql("UPDATE velmo_mat.nota_entrada SET chave_acesso = (SELECT chave FROM velmo_fis.mde_consultaretorno "
               "WHERE id_mdeconsultaretorno = 4438) WHERE sequencial_nota_entrada = 4279");
    auto& t = lista();
    // isHidden is asked rather than isVisible because the document tab is not open yet: a widget
    // on an inactive page is not visible even when nobody has hidden it, and both buttons would
    // look the same.
    EXPECT_FALSE(t.btnIgnorarImportacao->isHidden());
    EXPECT_TRUE(t.btnDesfazerIgnorarImportacao->isHidden());
    ASSERT_TRUE(testes::clicaAba(t.tsImportacaoXML));
    std::set<long long> semNota = todos;
    semNota.erase(4438);
    EXPECT_EQ(documentos(t), semNota);
    EXPECT_FALSE(t.BtneDoc->isEnabled());
    // Gives the displayed row of a document, or -1 when it is not listed. ViewText takes that
    // displayed row directly, whereas Value needs it converted to a record first.
    const auto linha = [&t](long long id) {
        for (int r = 0; r < t.grd_ImportacaoXml->ViewRowCount(); ++r)
            if (t.grd_ImportacaoXml->Value(t.grd_ImportacaoXml->RecordOfViewRow(r), "ID_MDECONSULTARETORNO").toLongLong() == id) return r;
        return -1;
    };
    // The last event of the key names the manifestation.
    EXPECT_EQ(t.grd_ImportacaoXml->ViewText(linha(4432), "view_ImportacaoXmlMdeDescricao"), QString::fromUtf8("Confirmação da Operação"));
    EXPECT_EQ(t.grd_ImportacaoXml->ViewText(linha(4439), "view_ImportacaoXmlMdeDescricao"), QStringLiteral("Desacordo"));
    // A document whose key has no event shows an empty cell, not the text of a neighbouring row.
    EXPECT_EQ(t.grd_ImportacaoXml->ViewText(linha(4430), "view_ImportacaoXmlMdeDescricao"), QString());
    // Documento > 4435 yields 4436 and 4439 alone: 4437 is hidden and 4438 already has its note.
    // The CNPJ is typed with punctuation and still matches. Finalizado compares the end of the
    // key, here its last 17 digits. The last case has no content and must bring the whole list
    // back after a search that found nothing.
    struct Caso {
        const char *campo, *operador;
        QString texto;
        std::set<long long> esperados;
    } casos[] = {
        {"Documento", "=", QStringLiteral("4433"), {4433}},
        {"Documento", ">", QStringLiteral("4435"), {4436, 4439}},
        {"CPF/CNPJ Emitente", "=", QStringLiteral("32.456.789/0001-86"), {4436, 4439}},
        {"Nome Emitente", "Contendo", QString::fromUtf8("CAMPO VERDE"), {4430, 4431, 4432, 4433, 4434, 4435}},
        {"Chave de Acesso", "Finalizado", QStringLiteral("00044361000044360"), {4436}},
        {"Nome Emitente", "=", QStringLiteral("X' OR '1'='1"), {}},
        {"Documento", "=", QString(), semNota},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.texto.toStdString());
        pesquisa(t, c.campo, c.operador, c.texto);
        EXPECT_EQ(documentos(t), c.esperados);
        // The empty case is left out because every string contains the empty one, so the check
        // would fail without meaning anything. For the others the first five characters typed must
        // not occur in the statement.
        if (!c.texto.isEmpty()) EXPECT_FALSE(t.Q_ImportaXML->SqlText().contains(c.texto.left(5)));
    }
    // A document of another day is out of the period, unless its key is typed.
    executaSql("UPDATE velmo_fis.mde_consultaretorno SET dhemi = dhemi - interval '10 day' WHERE id_mdeconsultaretorno = 4431");
    // The content is still empty from the last case, so the period applies and 4431, moved ten
    // days back, disappears. Its key then brings it back alone.
    t.btnLocaliza->Press();
    EXPECT_EQ(documentos(t).count(4431), 0u);
    const QString chave = QString::fromStdString(valorSql("SELECT chave FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 4431"));
    pesquisa(t, "Chave de Acesso", "=", chave);
    EXPECT_EQ(documentos(t), (std::set<long long>{4431}));
    // Only the other company's list when it is chosen: company 2 has none.
    ASSERT_TRUE(t.Combo_Empresa->ChooseKey(2));
    // The key of 4431 was typed before the company changed and the test does not clear it. A key
    // lifts the period but not the company: company 2 gets nothing.
    EXPECT_EQ(documentos(t), (std::set<long long>{}));
}

TEST_F(NavegadorNotaEntrada, TheHiddenDocumentsShowWithTheBoxAndATabChangeKeepsAListWithRows) {
    auto& t = lista();
    ASSERT_TRUE(testes::clicaAba(t.tsImportacaoXML));
    ASSERT_EQ(documentos(t).count(4437), 0u);
    // A log of the last import is cleared by the next search.
    t.redtResultado->append(QStringLiteral("linha anterior"));
    // The box does not add the hidden documents to the list, it swaps the lists: with it ticked
    // the result is exactly 4437. Pressing it also searches at once, which is what empties the log
    // written just before.
    t.cbExibiDocumentosImportacaoXmllgnorada->Press();
    EXPECT_EQ(documentos(t), (std::set<long long>{4437}));
    EXPECT_TRUE(t.redtResultado->toPlainText().isEmpty());
    // isVisibleTo tells whether the button would show if the form were showing, so it reflects the
    // swap of the two buttons alone. One offers to hide a document, the other to bring it back,
    // and the box decides which is there.
    EXPECT_FALSE(t.btnIgnorarImportacao->isVisibleTo(&t));
    EXPECT_TRUE(t.btnDesfazerIgnorarImportacao->isVisibleTo(&t));
    t.cbExibiDocumentosImportacaoXmllgnorada->Press();
    EXPECT_EQ(documentos(t).count(4437), 0u);
    EXPECT_TRUE(t.btnIgnorarImportacao->isVisibleTo(&t));
    // A list with rows is kept as it was when the clerk comes back to the tab.
    executaSql("UPDATE velmo_fis.mde_consultaretorno SET ignorar_importacao = 1 WHERE id_mdeconsultaretorno = 4430");
    ASSERT_TRUE(testes::clicaAba(t.tsNotasEntrada));
    EXPECT_TRUE(t.BtneDoc->isEnabled());
    ASSERT_TRUE(testes::clicaAba(t.tsImportacaoXML));
    // 4430 was marked as ignored in the database after the list was loaded. Its still being here
    // proves that returning to a tab with rows runs no query; the menu item below does query, and
    // then the row goes.
    EXPECT_EQ(documentos(t).count(4430), 1u);
    // "Importa XML" of the pop-up menu searches again.
    t.ImportaXML1->Click();
    EXPECT_EQ(documentos(t).count(4430), 0u);
    // An empty list is searched again on the tab change.
    pesquisa(t, "Documento", "=", QStringLiteral("9999"));
    ASSERT_TRUE(documentos(t).empty());
    ASSERT_TRUE(testes::clicaAba(t.tsNotasEntrada));
    // This search runs on the notes tab and serves to empty the content shared by the tabs.
    // Without it the return to the document tab would repeat the search for 9999 and stay empty.
    // 4431 is checked rather than 4430, which is ignored by now.
    pesquisa(t, "Documento", "=", QString());
    ASSERT_TRUE(testes::clicaAba(t.tsImportacaoXML));
    EXPECT_EQ(documentos(t).count(4431), 1u);
}

TEST_F(NavegadorNotaEntrada, TheKeyShowsUnderItsMaskTheImportedNoteIsMarkedAndItsManifestationHasAButton) {
    auto& t = lista();
    pesquisa(t, "Chave de Acesso", "=", QString::fromLatin1(kChave));
    auto* g = t.view_NotasEntrada;
    ASSERT_EQ(g->ViewRowCount(), 1);
    EXPECT_EQ(g->ViewText(0, "view_NotasEntradaCHAVE_ACESSO_NFE"), QStringLiteral("35-2401-12.345.678/0001-90-55-001-000004278-100004278-0"));
    // Imported: the note screen marks the key valid, and its manifestation cell has the history button.
    EXPECT_FALSE(t.Detalhe()->imgChaveValidaSefaz->isHidden());
    // The column is found here by its field name, while the click below uses the item name with
    // the view prefix; both mean the manifestation column. An empty rectangle from CellButtonRect
    // means that the cell has no button.
    const int mde = g->ColumnIndex("ULTIMO_EVENTO");
    EXPECT_FALSE(g->CellButtonRect(0, mde).isEmpty());
    script.Expect("MessageDlg", QString::fromUtf8("Tela não disponível nesta versão."), int(mrOk));
    EXPECT_TRUE(g->ClickCellButton(0, "view_NotasEntradaULTIMO_EVENTO"));
    EXPECT_TRUE(script.Done());
    // The counterpart: note 4270 is not an imported one, so both the valid-key image and the cell
    // button must disappear when the list moves to it. Checking the first note alone would not
    // reveal marks that stay on.
    pesquisa(t, "Documento", "=", QStringLiteral("4270"));
    ASSERT_EQ(g->ViewRowCount(), 1);
    EXPECT_TRUE(t.Detalhe()->imgChaveValidaSefaz->isHidden());
    EXPECT_TRUE(g->CellButtonRect(0, mde).isEmpty());
}

TEST_F(NavegadorNotaEntrada, InParaguayTheDocumentNumberTakesTheCompanysMask) {
    // Country and mask are both changed before the screen is created. The mask has thirteen digit
    // places, so 4271 is filled up to 0000000004271 and cut into 000-000-0004271. The field in the
    // dataset carries the same mask as the grid cell.
    executaSql("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860;"
               "UPDATE velmo_mat.nota_entrada_parametros SET mascara_numero_documento = '000-000-0000000' WHERE codigo_empresa = 1");
    auto& t = lista();
    pesquisa(t, "Documento", "=", QStringLiteral("4271"));
    ASSERT_EQ(t.view_NotasEntrada->ViewRowCount(), 1);
    EXPECT_EQ(t.view_NotasEntrada->ViewText(0, "view_NotasEntradaNOTA_ENTRADA"), QStringLiteral("000-000-0004271"));
    EXPECT_EQ(t.Q_Nota_Entrada->FieldByName("NOTA_ENTRADA").EditMask, QStringLiteral("000-000-0000000"));
}

TEST_F(NavegadorNotaEntrada, TheEDocumentParametersFollowTheChosenCompanyAndClosingClosesTheLists) {
    auto& t = lista();
    t.Q_ParametrosEDoc->Open();
    EXPECT_EQ(t.Q_ParametrosEDoc->FieldByName("UF").AsString(), QStringLiteral("PR"));
    // The dataset is closed and opened again around the change of company, because its parameters
    // are taken when it opens: PR for company 1, SP for company 2.
    t.Q_ParametrosEDoc->Close();
    ASSERT_TRUE(t.Combo_Empresa->ChooseKey(2));
    t.Q_ParametrosEDoc->Open();
    EXPECT_EQ(t.Q_ParametrosEDoc->FieldByName("UF").AsString(), QStringLiteral("SP"));
    EXPECT_EQ(t.Q_ParametrosEDoc->FieldByName("CNPJ").AsString(), QStringLiteral("23456789000195"));
    // Without the XML import dialog registered, whoever asks for it is told so.
    script.Expect("MessageDlg", QString::fromUtf8("Tela não disponível nesta versão."), int(mrOk));
    // After telling the user, the call leaves with EAbort, so a caller that expected the dialog's
    // data does not carry on without it. Callers of DadosXML have to let this exception pass or
    // handle it.
    EXPECT_THROW(t.DadosXML(), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    // QPointer turns null when the object is destroyed. The test can therefore tell a screen that
    // was closed and hidden from one that was deleted, and it checks this before touching the
    // reference t again.
    QPointer<TF_Nota_Entrada_Novo> aberta(&t);
    t.B_Sair->Press();
    QApplication::processEvents();
    ASSERT_TRUE(aberta);
    EXPECT_FALSE(t.isVisible());
    for (auto* q : {t.Q_Nota_Entrada, t.Q_Empresa, t.Q_ConfigVelmo, t.Q_NotaEntradaParametro, t.Q_ImportaXML})
        EXPECT_FALSE(q->Active()) << q->objectName().toStdString();
}

// The "Importação XML" tab as the clerk finds it: today's documents of company 1.
class DocumentosFornecedorNavegador : public NavegadorNotaEntrada {
protected:
    TF_Nota_Entrada_Novo& aba() {
        auto& t = lista();
        // EXPECT and not ASSERT, because a fatal assertion of the test library returns without a
        // value and so does not compile in a function that returns a reference.
        EXPECT_TRUE(testes::clicaAba(t.tsImportacaoXML));
        return t;
    }
    // Answers the displayed row, or -1 for a document that is not listed. The number is good until
    // the next search, so the tests ask again each time instead of keeping it.
    int linha(TF_Nota_Entrada_Novo& t, long long id) {
        for (int r = 0; r < t.grd_ImportacaoXml->ViewRowCount(); ++r)
            if (t.grd_ImportacaoXml->Value(t.grd_ImportacaoXml->RecordOfViewRow(r), "ID_MDECONSULTARETORNO").toLongLong() == id) return r;
        return -1;
    }
    // Reads the tick from the record and not from the drawn cell. The document must be listed,
    // since the row found is used without a check for -1.
    bool marcado(TF_Nota_Entrada_Novo& t, long long id) {
        return t.grd_ImportacaoXml->Value(t.grd_ImportacaoXml->RecordOfViewRow(linha(t, id)), "CHECK").toString() == "1";
    }
    // The log's lines without their colours, oldest first, for tests that compare texts only.
    std::vector<QString> textos(TF_Nota_Entrada_Novo& t) {
        std::vector<QString> out;
        for (const auto& [texto, cor] : log(t)) out.push_back(texto);
        return out;
    }
};

TEST_F(DocumentosFornecedorNavegador, TicksGoAllOffAndInvertedAndOneKindAtATime) {
    auto& t = aba();
    const auto ids = documentos(t);
    t.b_SelecionarTodos->Press();
    for (long long id : ids) EXPECT_TRUE(marcado(t, id)) << id;
    // All rows are ticked at this point, so the inversion must clear them all. The second
    // inversion ticks them all again, which gives the untick button something to do: after it a
    // plain no-op would be noticed.
    t.b_InverterSelecao->Press();
    for (long long id : ids) EXPECT_FALSE(marcado(t, id)) << id;
    t.b_InverterSelecao->Press();
    t.b_DesmarcarTodos->Press();
    for (long long id : ids) EXPECT_FALSE(marcado(t, id)) << id;
    // The row the clerk stood on is current again.
    testes::clicaLinha(t.grd_ImportacaoXml, linha(t, 4433));
    t.b_SelecionarTodos->Press();
    // Ticking all rows has to visit every record, and the dataset must be back on 4433 afterwards.
    // Otherwise a following button that acts on the current document would hit another one.
    EXPECT_EQ(t.Q_ImportaXML->FieldByName("ID_MDECONSULTARETORNO").AsInteger(), 4433);
    t.b_DesmarcarTodos->Press();
    // A CT-e ticked, then an NF-e beside it: the NF-e's tick is taken back, in red.
    t.grd_ImportacaoXml->SetChecked(linha(t, 4436), "view_ImportacaoXmlCheck", true);
    EXPECT_TRUE(marcado(t, 4436));
    EXPECT_TRUE(log(t).empty());
    // 4436 is a CT-e and 4430 an NF-e. The later tick loses: 4430 is unticked again, 4436 keeps
    // its tick and one red line is logged. The order matters, as the first kind ticked decides
    // what may join it.
    t.grd_ImportacaoXml->SetChecked(linha(t, 4430), "view_ImportacaoXmlCheck", true);
    EXPECT_FALSE(marcado(t, 4430));
    EXPECT_TRUE(marcado(t, 4436));
    ASSERT_EQ(log(t).size(), 1u);
    EXPECT_EQ(log(t)[0].first, QString::fromUtf8("Não é permitido selecionar NF-e e CTe simultaneamente!"));
    EXPECT_EQ(log(t)[0].second, QColor(0xFF, 0, 0));
    // Another CT-e is welcome.
    t.grd_ImportacaoXml->SetChecked(linha(t, 4439), "view_ImportacaoXmlCheck", true);
    EXPECT_TRUE(marcado(t, 4439));
}

TEST_F(DocumentosFornecedorNavegador, RowsTakeTheLegendsColoursAndADocumentNotAuthorisedIsStruckOut) {
    auto& t = aba();
    // Expected colour per document, taken from the legend label on the screen so that row and
    // legend cannot drift apart. A null label means real black, not an unset colour. 4434 alone is
    // struck out; the later tests treat it as the cancelled document.
    struct Caso {
        long long id;
        Label* legenda;  // null: black
        bool riscada;
    } casos[] = {
        {4430, t.lblPendente, false},        {4431, t.lblManifestado, false},        {4432, t.lblManifestadoConfirmado, false},
        {4433, t.lblXmlBaixadoAutomatico, false}, {4434, nullptr, true},            {4435, t.lblXmlBaixadoManual, false},
        {4436, t.lblPendente, false},        {4438, t.lblManifestadoDesconhecimento, false}, {4439, nullptr, false},
    };
    // The comparisons below only show that row and label agree. This fixed value pins one label to
    // a concrete colour, so that two equally wrong colours would not pass.
    EXPECT_EQ(FontColorOf(t.lblXmlBaixadoManual), QColor(162, 48, 222));
    auto* g = t.grd_ImportacaoXml;
    const int coluna = g->ColumnIndex("CHAVE");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const int r = linha(t, c.id);
        ASSERT_GE(r, 0);
        const auto st = g->CellStyle(g->RecordOfViewRow(r), coluna);
        EXPECT_EQ(st.Text.value_or(QColor()), c.legenda ? FontColorOf(c.legenda) : QColor(0, 0, 0));
        EXPECT_EQ(st.StrikeOut.value_or(false), c.riscada);
    }
    // The complementary CT-e the freight entry received is authorised.
    const long long frete = std::stoll(valorSql("SELECT id_mdeconsultaretorno FROM velmo_fis.mde_consultaretorno "
                                                "WHERE chave = '41261298765432000105570010000042801000042800'"));
    ASSERT_GE(linha(t, frete), 0);
    EXPECT_FALSE(g->CellStyle(g->RecordOfViewRow(linha(t, frete)), coluna).StrikeOut.value_or(false));
    // The focused row.
    const auto st = g->CellStyle(g->RecordOfViewRow(linha(t, 4430)), coluna, true);
    // With the third argument of CellStyle set to true the row is styled as focused: white on navy
    // replaces the legend colour, which for 4430 would be that of the pending ones.
    EXPECT_EQ(st.Text.value_or(QColor()), QColor(Qt::white));
    EXPECT_EQ(st.Background.value_or(QColor()), QColor(0, 0, 0x80));
    // The manifestation cell has its history button only where there is history.
    const int mde = g->ColumnIndex("view_ImportacaoXmlMdeDescricao");
    EXPECT_FALSE(g->CellButtonRect(linha(t, 4431), mde).isEmpty());
    EXPECT_TRUE(g->CellButtonRect(linha(t, 4430), mde).isEmpty());
}

// The buttons act on the row the clerk stands on, not on ticked rows, hence the click before each
// press. The flag ignorar_importacao is read from the table after each answer: 0 after No, 1 after
// Yes, and 0 again after the way back.
TEST_F(DocumentosFornecedorNavegador, ADocumentIsHiddenOnlyWhenTheClerkConfirmsAndShownAgainFromTheHiddenList) {
    auto& t = aba();
    const QString pergunta = QString::fromUtf8("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?");
    testes::clicaLinha(t.grd_ImportacaoXml, linha(t, 4433));
    script.Expect("MessageDlg", pergunta, int(mrNo));
    t.btnIgnorarImportacao->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT ignorar_importacao FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 4433"), "0");
    script.Expect("MessageDlg", pergunta, int(mrYes));
    t.btnIgnorarImportacao->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT ignorar_importacao FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 4433"), "1");
    EXPECT_EQ(documentos(t).count(4433), 0u);
    // From the hidden list it comes back.
    t.cbExibiDocumentosImportacaoXmllgnorada->Press();
    // The document just hidden joins 4437. Bringing it back takes it off this list at once,
    // leaving 4437 alone.
    EXPECT_EQ(documentos(t), (std::set<long long>{4433, 4437}));
    testes::clicaLinha(t.grd_ImportacaoXml, linha(t, 4433));
    script.Expect("MessageDlg", QString::fromUtf8("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"), int(mrYes));
    t.btnDesfazerIgnorarImportacao->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(documentos(t), (std::set<long long>{4437}));
    EXPECT_EQ(valorSql("SELECT ignorar_importacao FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 4433"), "0");
    EXPECT_EQ(t.btnIgnorarImportacao->toolTip(), QString::fromUtf8("Marcar documento como \"Importação de XML ignorada\""));
}

// The generation of a purchase note from the ticked document, the demo's fake authority answering.
class GeracaoNotaDocumentoFornecedor : public DocumentosFornecedorNavegador {
protected:
    // The base set-up comes first because it provides the clone; the fiscal kit and the company's
    // entry at the fake authority are added to it. TearDown goes the other way round and removes
    // the kit before the base is taken down.
    void SetUp() override {
        DocumentosFornecedorNavegador::SetUp();
        // As the library's start-up does: the third-generation screen takes the browser's document.
        purchase::RegistraNotaEntradaDeParaV3();
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
        // The import screen offers no advance of the supplier.
        executaSql("DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T')");
    }
    void TearDown() override {
        semKitFiscal();
        DocumentosFornecedorNavegador::TearDown();
    }
    // Reads the access key from the clone, so the tests name documents by id and do not repeat
    // their keys.
    std::string chave(long long id) {
        return valorSql("SELECT chave FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = " + std::to_string(id));
    }
    // The supplier's processed NF-e to company 1 (CNPJ 12.345.678/0001-95).
    static std::string nfeProc(const std::string& chave, const char* versao = "4.00", const char* destinatario = "12345678000195") {
        // A reduced document: key, layout version, issuer, recipient and protocol. That is enough
        // for the cases in which the generation stops before the import screen; the ones that open
        // the screen use the whole document built below. Version and recipient are parameters
        // because each has its own refusal.
        return std::string("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"") + versao + "\"><NFe><infNFe versao=\"" + versao +
               "\" Id=\"NFe" + chave + "\"><ide><nNF>4430</nNF></ide><emit><CNPJ>25010001000148</CNPJ></emit><dest><CNPJ>" + destinatario +
               "</CNPJ></dest></infNFe></NFe><protNFe versao=\"" + versao + "\"><infProt><chNFe>" + chave +
               "</chNFe><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo><nProt>141260000000001</nProt></infProt></protNFe></nfeProc>";
    }
    // The same key as a whole NF-e 4.00 the import screen reads: emitted by the demo supplier
    // 9471 to company 1.
    static std::string nfe400(const std::string& chave) {
        // The ready-made document is addressed to another CNPJ, which is replaced by company 1's.
        // If the searched text no longer occurred, the replacement would do nothing and the note
        // would be refused for its recipient. The number 4430 is the one the import screen is
        // expected to show.
        fakes::NFe400 n;
        n.chave = QString::fromStdString(chave);
        n.numero = QStringLiteral("4430");
        return QString::fromUtf8(fakes::DocumentoNFe400(n))
            .replace(QStringLiteral("<dest><CNPJ>44555666000199"), QStringLiteral("<dest><CNPJ>12345678000195"))
            .toStdString();
    }
    // The import screen shown with the document, left by the clerk.
    void esperaTelaImportacao(const char* documento = "4430") {
        // The callback keeps a copy of the pointer and reads it later, when the screen opens. The
        // text must still exist then, which the string literals passed here do.
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [documento](Form& f) {
            auto& tela = static_cast<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
            EXPECT_EQ(tela.L_Documento->text(), QString::fromLatin1(documento));
            tela.B_Sair->Press();
        });
    }
    // Adds its ticks to those already set, so a test that generates more than once has to clear
    // the earlier ones if they must not count.
    void gera(TF_Nota_Entrada_Novo& t, std::initializer_list<long long> ids) {
        for (long long id : ids) t.grd_ImportacaoXml->SetChecked(linha(t, id), "view_ImportacaoXmlCheck", true);
        t.b_importa_nota->Press();
    }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
};

TEST_F(GeracaoNotaDocumentoFornecedor, NothingOrTwoTickedAreRefusedBeforeAnyQuery) {
    auto& t = aba();
    t.b_importa_nota->Press();
    ASSERT_EQ(log(t).size(), 1u);
    EXPECT_EQ(log(t)[0].first, QString::fromUtf8("Nenhuma nota foi selecionada para gerar a entrada!"));
    // A cancelled one ticked does not count.
    gera(t, {4434});
    // The second refusal is the same as with nothing ticked, so a second line in the log is all
    // that changes. 4434 still carries its tick, which is cleared before two valid documents are
    // tried.
    EXPECT_EQ(log(t).size(), 2u);
    t.b_DesmarcarTodos->Press();
    script.Expect("MessageDlg", QString::fromUtf8("Não é permitido selecionar mais que 1 nota simultaneamente!"), int(mrOk));
    gera(t, {4430, 4431});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(log(t).back().first, QString::fromUtf8("Não é permitido selecionar mais que 1 nota simultaneamente!"));
    EXPECT_EQ(log(t).back().second, QColor(0xFF, 0, 0));
    // Both refusals come before the authority is asked, so its list of requests must still be
    // empty.
    EXPECT_TRUE(autoridade.requisicoes().empty());
}

TEST_F(GeracaoNotaDocumentoFornecedor, TheAuthoritysAnswerDecidesTheDocumentsFate) {
    const std::string k = chave(4430);
    const QString kq = QString::fromStdString(k);
    // One row per answer of the authority. The summary's second argument is the situation: 1
    // leaves the document authorised, 2 makes it denied, 3 cancelled. An answer without documents
    // is reported as 137 even though 138 was scripted, and the document stays authorised. For
    // event X, version 3.10 and the other recipient the XML is stored first and refused
    // afterwards, so one stored row is expected there too. With CX the entry goes ahead.
    struct Caso {
        const char* caso;
        std::vector<std::string> documentos;
        int cStat;
        std::string evento;           // the key's last manifestation
        // Used by the summary case: a stored XML exists already, so the generation starts looking
        // for a pending one. The count afterwards is still 1, because the summary is not stored as
        // an XML.
        bool xmlGuardado;             // a full XML stored before
        const char* situacao;         // of the row afterwards
        const char* retorno;          // webservice_retorno afterwards
        std::string xmls;             // stored XML rows of the key afterwards
        std::vector<QString> linhas;  // the log's last lines
        bool telaPedida;
    } casos[] = {
        {"cancelada", {fakes::FakeAutoridade::ResumoNFe(k, 3)}, 138, "", false, "CANCELADA", "Distribuição DF-e", "0",
         {QString::fromUtf8("Essa NFe foi cancelada na SEFAZ! Chave de acesso: ") + kq}, false},
        {"denegada", {fakes::FakeAutoridade::ResumoNFe(k, 2)}, 138, "", false, "DENEGADA", "Distribuição DF-e", "0",
         {QString::fromUtf8("Essa NFe foi denegada na SEFAZ! Chave de acesso: ") + kq}, false},
        {"consumo indevido", {}, 656, "", false, "AUTORIZADA", "Distribuição DF-e", "0",
         {QString::fromUtf8("Situação do documento na Sefaz não confirmada (656 - Rejeição: Consumo Indevido). Chave de acesso: ") + kq}, false},
        {"nada encontrado", {}, 138, "", false, "AUTORIZADA", "Distribuição DF-e", "0",
         {QString::fromUtf8("Situação do documento na Sefaz não confirmada (137 - Nenhum documento localizado). Chave de acesso: ") + kq}, false},
        {"só o resumo", {fakes::FakeAutoridade::ResumoNFe(k, 1)}, 138, "", true, "AUTORIZADA", "XML Resumo", "1",
         {QString::fromUtf8("Buscando xml pendente de importação."), QString::fromUtf8("Executando download da NFe."),
          QString::fromUtf8("Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência execute-o novamente e aguarde até a "
                            "Sefaz disponibilizar o arquivo completo.")},
         false},
        {"completa", {nfe400(k)}, 138, "", false, "AUTORIZADA", "Download NFe gerado a partir da importação", "1",
         {QString::fromUtf8("Executando download da NFe."), QString::fromUtf8("Download da NFeNFE concluído.")}, true},
        {"desacordo", {nfeProc(k)}, 138, "X", false, "AUTORIZADA", "Download NFe gerado a partir da importação", "1",
         {QString::fromUtf8("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", \"Operação não "
                            "realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") + kq},
         false},
        {"desacordo cancelado", {nfe400(k)}, 138, "CX", false, "AUTORIZADA", "Download NFe gerado a partir da importação", "1",
         {QString::fromUtf8("Download da NFeNFE concluído.")}, true},
        {"layout 3.10", {nfeProc(k, "3.10")}, 138, "", false, "AUTORIZADA", "Download NFe gerado a partir da importação", "1",
         {QString::fromUtf8("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") + kq,
          QString::fromUtf8("Erro ao importar XML: Operation aborted - Chave de Acesso: ") + kq},
         false},
        {"outro destinatário", {nfeProc(k, "4.00", "23456789000195")}, 138, "", false, "AUTORIZADA", "Download NFe gerado a partir da importação", "1",
         {QString::fromUtf8("CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: ") + kq}, false},
    };
    // All cases use the same key on the same clone, so each starts by deleting the stored XML and
    // the events and by resetting the row's marks. Without this the second case would find the
    // situation left by the first.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("DELETE FROM velmo_fis.mde_xmlnfe WHERE chave = '" + k + "';"
                   "DELETE FROM velmo_nfe.historico_manifesto WHERE chave_acesso = '" + k + "';"
                   "UPDATE velmo_fis.mde_consultaretorno SET situacao_nfe = 'AUTORIZADA', webservice_retorno = 'Distribuição DF-e', "
                   "xml_download = 'N', xml_exportado = 'N', cienciaoperacao_confirmada = 'N' WHERE id_mdeconsultaretorno = 4430");
        if (!c.evento.empty())
            executaSql("INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('" + k + "', velmo.sysdate(), '" +
                       c.evento + "')");
        if (c.xmlGuardado)
            executaSql("INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) VALUES (nextval('velmo_fis.sq_mde_xmlnfe'), '" + k +
                       "', convert_to('<nfeProc/>', 'UTF8'))");
        autoridade.distribuicao(k, c.documentos, c.cStat);
        auto& t = aba();
        // The import screen is scripted only where it must open; in the other cases the test
        // expects the generation to end with its log line.
        if (c.telaPedida) esperaTelaImportacao();
        gera(t, {4430});
        EXPECT_TRUE(script.Done());
        const auto linhas = textos(t);
        // Needed before the next line, which counts back from the end of the list: with fewer
        // lines than expected the iterator would run past the beginning. Only the tail is
        // compared, because lines about the progress may come before it.
        ASSERT_GE(linhas.size(), c.linhas.size());
        EXPECT_EQ(std::vector<QString>(linhas.end() - long(c.linhas.size()), linhas.end()), c.linhas);
        EXPECT_EQ(valorSql("SELECT situacao_nfe || '|' || webservice_retorno FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 4430"),
                  std::string(c.situacao) + "|" + c.retorno);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.mde_xmlnfe WHERE chave = '" + k + "'"), c.xmls);
        // Refreshed: a cancelled one is struck out.
        if (std::string(c.situacao) == "CANCELADA") {
            ASSERT_GE(linha(t, 4430), 0);
            EXPECT_TRUE(t.grd_ImportacaoXml->CellStyle(t.grd_ImportacaoXml->RecordOfViewRow(linha(t, 4430)), 1).StrikeOut.value_or(false));
        }
        // Each case gets a new screen with an empty log and fresh ticks. The pointer is cleared as
        // well, since the next call of aba stores a new form there.
        modulo->Free();
        modulo = nullptr;
    }
}

TEST_F(GeracaoNotaDocumentoFornecedor, ThePrintedFormsOfTheTickedDocumentsGoToOneZipOrOneMergedPdf) {
    const std::string nfe = "35261211222333000181550010000012341000012349", cte = "35261211222333000181570010000003211000003218";
    // Both documents are marked as confirmed and downloaded, matching the XML stored for them in
    // the next statement.
    executaSql("INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, nnf, situacao_nfe, "
               "cnpj_emitente, cienciaoperacao_confirmada, xml_download) VALUES "
               "(4440, '" + nfe + "', 1, velmo.sysdate(), 'NFE', 1234, 'AUTORIZADA', '11222333000181', 'S', 'S'), "
               "(4441, '" + cte + "', 1, velmo.sysdate(), 'CTE', 321, 'AUTORIZADA', '11222333000181', 'S', 'S')");
    // The XML goes in as bound values because the documents are long texts with quotes of their
    // own; written into the statement they would have to be escaped.
    db().exec("INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, tipo_consulta, arquivo_xml) VALUES "
              "(nextval('velmo_fis.sq_mde_xmlnfe'), :N, 'NFE', convert_to(:XN, 'UTF8')), (nextval('velmo_fis.sq_mde_xmlnfe'), :C, 'CTE', convert_to(:XC, 'UTF8'))",
              {{"N", QString::fromStdString(nfe)}, {"XN", fakes::documentoAutorizado("nfe_3_itens")}, {"C", QString::fromStdString(cte)},
               {"XC", fakes::documentoAutorizado("cte")}});
    std::vector<QStringList> abertos;
    const platform::os::Launcher antes = platform::os::launcher();
    // The launcher is replaced for the whole process, so that opening a PDF records the file
    // instead of starting a viewer. The true it returns stands for a successful start.
    platform::os::launcher() = [&](const QString& p, const QStringList& a) {
        abertos.push_back(QStringList{p} + a);
        return true;
    };
    // Puts the launcher back on every way out, including an ASSERT that leaves the test early.
    // Otherwise the replacement would stay in place with a reference to the local list abertos
    // after that list is gone.
    rtl::ScopeExit volta{[&] { platform::os::launcher() = antes; }};
    auto& t = aba();
    // Nothing authorised ticked: refused.
    t.btnArquivoRTM->Press();
    ASSERT_FALSE(log(t).empty());
    EXPECT_EQ(log(t).back().first, QString::fromUtf8("Nenhuma nota foi selecionada para gerar a entrada!"));
    // Two authorised and a cancelled one without XML: one ZIP of the two forms.
    QTemporaryDir pasta;
    // Two dialogs in a row: the folder is asked first, and the success message follows once the
    // archive is written.
    script.Expect("SelectFolder", QString(), pasta.path());
    script.Expect("MessageDlg", QString::fromUtf8("Danfe/Dactes(s) exportado(s) com sucesso!"), int(mrOk));
    t.grd_ImportacaoXml->SetChecked(linha(t, 4440), "view_ImportacaoXmlCheck", true);
    t.grd_ImportacaoXml->SetChecked(linha(t, 4434), "view_ImportacaoXmlCheck", true);
    t.grd_ImportacaoXml->SetChecked(linha(t, 4430), "view_ImportacaoXmlCheck", true);
    t.btnArquivoRTM->Press();
    EXPECT_TRUE(script.Done());
    const QStringList zips = QDir(pasta.path()).entryList({QStringLiteral("ArquivosCompactados - *.zip")});
    ASSERT_EQ(zips.size(), 1);
    // Three documents are ticked, but the archive is expected to hold a single PDF, that of 4440:
    // 4434 is cancelled, and 4430 has no XML stored in the demo from which to make a form.
    std::set<QString> entradas;
    for (const auto& e : platform::os::LeArquivoZip(QDir(pasta.path()).filePath(zips.front()))) entradas.insert(e.nome);
    EXPECT_EQ(entradas, (std::set<QString>{QString::fromStdString(nfe) + "-NFE.pdf"}));
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in WHERE chave = 25"), "0");
    // One authorised: its PDF in the folder and a merged copy opened, holding the key.
    t.b_DesmarcarTodos->Press();
    t.grd_ImportacaoXml->SetChecked(linha(t, 4441), "view_ImportacaoXmlCheck", true);
    QTemporaryDir outra;
    script.Expect("SelectFolder", QString(), outra.path());
    t.btnArquivoRTM->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(QFileInfo::exists(QDir(outra.path()).filePath(QString::fromStdString(cte) + "-CTE.pdf")));
    // One file opened in the whole test: the export to the ZIP opened nothing, and the single
    // document was opened once, as the merged copy.
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_TRUE(QFileInfo(abertos[0].last()).fileName().startsWith("Danfe"));
    // Blanks are removed first, since text taken from a PDF may have the key in groups. The first
    // twenty digits are compared.
    EXPECT_TRUE(testpdf::textoDoPdf(abertos[0].last()).remove(' ').contains(QString::fromStdString(cte).left(20)));
}

TEST_F(GeracaoNotaDocumentoFornecedor, ATransportValueGuideIsRefusedMarkedInvalidAndLeavesTheList) {
    const std::string k = chave(4436);
    // The marks S for download and confirmation belong to a document whose XML is already here, so
    // the generation reads the stored file. Its root element, GTVeProc, is what sets it apart from
    // an ordinary CT-e.
    executaSql("UPDATE velmo_fis.mde_consultaretorno SET xml_download = 'S', cienciaoperacao_confirmada = 'S' WHERE id_mdeconsultaretorno = 4436;"
               "INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, tipo_consulta, arquivo_xml) VALUES (nextval('velmo_fis.sq_mde_xmlnfe'), '" + k +
               "', 'CTE', convert_to('<GTVeProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><GTVe/></GTVeProc>', 'UTF8'))");
    autoridade.situacaoCTe(k, 100);
    auto& t = aba();
    gera(t, {4436});
    const auto linhas = textos(t);
    ASSERT_GE(linhas.size(), 3u);
    EXPECT_EQ(std::vector<QString>(linhas.end() - 3, linhas.end()),
              (std::vector<QString>{QString::fromUtf8("Erro ao importar XML - Tipo GTVe!"),
                                    QString::fromUtf8("Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!"),
                                    QString::fromUtf8("Erro ao importar XML: Operation aborted - Chave de Acesso: ") + QString::fromStdString(k)}));
    // Three columns joined into one text: situation GTVe, invalid mark S, ignored flag 1. The last
    // one is why the document has left the list in the next check.
    EXPECT_EQ(valorSql("SELECT situacao_nfe || arquivo_xml_invalido || ignorar_importacao FROM velmo_fis.mde_consultaretorno "
                       "WHERE id_mdeconsultaretorno = 4436"),
              "GTVeS1");
    EXPECT_EQ(documentos(t).count(4436), 0u);
    // A cancelled CT-e is marked so at the query.
    autoridade.situacaoCTe(chave(4439), 101);
    // 4439 carries a disagreement event, which is itself a reason to refuse the entry. It is
    // removed so that the refusal logged can only come from the cancelled state the authority
    // reports.
    executaSql("DELETE FROM velmo_nfe.historico_manifesto WHERE chave_acesso = '" + chave(4439) + "'");
    t.btnLocaliza->Press();
    gera(t, {4439});
    EXPECT_EQ(textos(t).back(), QString::fromUtf8("Esse CTe foi cancelado na SEFAZ! Chave de acesso: ") + QString::fromStdString(chave(4439)));
    EXPECT_EQ(valorSql("SELECT situacao_nfe FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 4439"), "CANCELADA");
}

// Three files that must be refused, each for a different reason, then a good one, then the same
// one again. The refused ones come first so that the count of zero rows can be checked before
// anything has been stored.
TEST_F(DocumentosFornecedorNavegador, AFileImportedByHandIsStoredOnlyWhenSignedAuthorisedAndAddressedToTheCompany) {
    const auto& cert = fakes::certificadoEmpresaTeste();
    const auto certificado = platform::fiscal::Certificado::Abre(QString::fromStdString(cert.pkcs12), QString::fromStdString(cert.senha));
    fakes::NFe310 n;
    n.cnpjDestinatario = QStringLiteral("12345678000195");
    const QByteArray assinada = platform::fiscal::AssinaNFe(fakes::DocumentoNFe(n), certificado);
    fakes::NFe310 outra = n;
    outra.numero = QStringLiteral("4712");
    outra.chave = QStringLiteral("41150311222333000181550010000047121000047127");
    outra.cnpjDestinatario = QStringLiteral("23456789000195");
    QTemporaryDir pasta;
    // Writes the bytes and returns the path. The file object goes out of scope at the end of the
    // call, which closes it, so the contents are complete when the screen reads them.
    auto grava = [&](const char* nome, const QByteArray& xml) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        return f.fileName();
    };
    const QString valida = grava("valida.xml", assinada);
    // The value is altered after signing, from 50.00 to 58.00, so the content no longer fits the
    // signature. The replacement works on a copy; the signed original is still needed for the
    // accepted file.
    const QString mudada = grava("mudada.xml", QByteArray(assinada).replace("<vNF>50.00</vNF>", "<vNF>58.00</vNF>"));
    // Signed properly and complete, but for company 2's CNPJ, so the recipient is the sole reason
    // left to refuse it.
    const QString alheia = grava("alheia.xml", platform::fiscal::AssinaNFe(fakes::DocumentoNFe(outra), certificado));
    const QString texto = grava("texto.xml", "isto não é XML");
    auto& t = aba();
    // The changed and the other company's first: nothing written.
    script.Expect("OpenDialog", QString(), QStringList{mudada, alheia, texto});
    t.btnImportarManual->Press();
    EXPECT_TRUE(script.Done());
    const QString k = n.chave, k2 = outra.chave;
    const auto linhas = textos(t);
    ASSERT_GE(linhas.size(), 3u);
    // The lines follow the order in which the files were chosen. One bad file does not stop the
    // others, since each of the three gets its own line.
    EXPECT_EQ(std::vector<QString>(linhas.end() - 3, linhas.end()),
              (std::vector<QString>{QString::fromUtf8("Não é permitido importar a chave ") + k + QString::fromUtf8(": assinatura ou protocolo inválido"),
                                    QString::fromUtf8("Não é permitido importar a chave ") + k2 + QString::fromUtf8(" Tomador diferente da empresa selecionada"),
                                    QString::fromUtf8("O arquivo texto.xml não é um XML válido.")}));
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.mde_consultaretorno WHERE chave IN ('" + k.toStdString() + "', '" + k2.toStdString() + "')"), "0");
    // The signed one of company 1: a row of its own, NSU 99999, imported by hand, with its XML.
    script.Expect("OpenDialog", QString(), QStringList{valida});
    t.btnImportarManual->Press();
    EXPECT_EQ(log(t).back().first, QString::fromUtf8("Importada a chave ") + k + QString::fromUtf8("com sucesso"));
    EXPECT_EQ(log(t).back().second, QColor(0, 0x80, 0));
    // concat_ws leaves out nulls together with their separator, so an unfilled column would shift
    // the text and fail. SSSN are the four marks in order: confirmed, downloaded, exported, and
    // not invalid.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', codigo_empresa, nsu, handle, tipo_consulta, nnf, valor_total, cnpj_emitente, situacao_nfe, origem_xml, "
                       "cienciaoperacao_confirmada || xml_download || xml_exportado || arquivo_xml_invalido, ignorar_importacao) "
                       "FROM velmo_fis.mde_consultaretorno WHERE chave = '" + k.toStdString() + "'"),
              "1|99999|99999|NFE|4711|50.00|11222333000181|AUTORIZADA|M|SSSN|0");
    // Compares the stored XML with the signed bytes inside the database, with quotes doubled for
    // the SQL literal; t is how PostgreSQL writes true. A reformatted copy would no longer match
    // its signature.
    EXPECT_EQ(valorSql("SELECT convert_from(arquivo_xml, 'UTF8') = '" + QString::fromUtf8(assinada).replace("'", "''").toStdString() +
                       "' FROM velmo_fis.mde_xmlnfe WHERE chave = '" + k.toStdString() + "'"),
              "t");
    // Again: refused, it has its download.
    script.Expect("OpenDialog", QString(), QStringList{valida});
    t.btnImportarManual->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(log(t).back().first, QString::fromUtf8("Não é permitido importar a chave ") + k + QString::fromUtf8(" já possui download"));
    // The second import of the same file neither adds a row nor replaces the first.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.mde_xmlnfe WHERE chave = '" + k.toStdString() + "'"), "1");
}

TEST_F(GeracaoNotaDocumentoFornecedor, TheGenerationCommitsNoTransactionItDidNotOpen) {
    const std::string k = chave(4430);
    autoridade.distribuicao(k, {nfe400(k)});
    auto& t = aba();
    // Opens a transaction on the session's connection before the generation starts. If the
    // generation committed, the table and the downloaded XML would both still be there after the
    // ROLLBACK.
    executaSql("BEGIN; CREATE TEMP TABLE w_geracao_prova (a int)");
    esperaTelaImportacao();
    gera(t, {4430});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(textos(t).back(), QString::fromUtf8("Download da NFeNFE concluído."));
    // The download joined the clerk's session transaction: still open, and undone with it.
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
    executaSql("ROLLBACK");
    EXPECT_EQ(valorSql("SELECT count(*) FROM pg_class WHERE relname = 'w_geracao_prova'"), "0");
    // The log reported the download as finished, yet nothing is stored after the rollback: the
    // insert belonged to the caller's transaction.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.mde_xmlnfe WHERE chave = '" + k + "'"), "0");
}

// A carrier's processed CT-e 4.00 whose taker is the recipient (toma 3) of these CNPJ digits.
std::string cteProc(const std::string& chave, const char* tomador = "12345678000195") {
    // The code 3 in toma3 points to the recipient as taker, so the CNPJ given as tomador ends up
    // in dest and decides whether the company may enter the document. The sender and the issuer
    // stay the same for all callers.
    return std::string("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte versao=\"4.00\" Id=\"CTe") + chave +
           "\"><ide><nCT>4436</nCT><toma3><toma>3</toma></toma3></ide><emit><CNPJ>32456789000186</CNPJ></emit><rem><CNPJ>25010001000148"
           "</CNPJ></rem><dest><CNPJ>" + tomador + "</CNPJ></dest></infCte></CTe><protCTe versao=\"4.00\"><infProt><chCTe>" + chave +
           "</chCTe><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo><nProt>141260000000001</nProt></infProt></protCTe></cteProc>";
}

// The same CT-e whole, as the import screen reads it: of the carrier of CNPJ 32.456.789/0001-86,
// taken by its recipient, company 1.
std::string cteInteiro(const std::string& chave) {
    // Starts from a ready-made CT-e and changes it by text: the taker code from 0 to 3 and the
    // recipient to company 1. Both replacements are needed, as the taker is looked up through the
    // code. The number is left as the fixture has it, so the import screen is expected to show 321
    // and not 4436.
    fakes::CTeFornecedor c;
    c.chave = QString::fromStdString(chave);
    c.cnpjEmitente = QStringLiteral("32456789000186");
    c.chavesNFe.clear();
    return QString::fromUtf8(fakes::DocumentoCTeFornecedor(c))
        .replace(QStringLiteral("<toma3><toma>0</toma></toma3>"), QStringLiteral("<toma3><toma>3</toma></toma3>"))
        .replace(QStringLiteral("<dest><CNPJ>44555666000199"), QStringLiteral("<dest><CNPJ>12345678000195"))
        .toStdString();
}

TEST_F(GeracaoNotaDocumentoFornecedor, ACTeIsFetchedByItsSequenceNumberAndEnteredOnlyForTheCompanyAsItsTaker) {
    // The sequence number is 4436 filled with zeros to fifteen digits, the form in which the
    // request must carry it.
    const std::string k = chave(4436), nsu = "000000000004436";
    const QString kq = QString::fromStdString(k);
    const QString indisponivel = QString::fromUtf8("Indisponibilidade na consulta com a Sefaz, aguarde e tente novamente mais tarde.");
    // marcas joins the three marks, a bar and the last service. SSS appears whenever the XML was
    // stored, even if the entry is then refused because of the taker. A summary, an unreadable
    // text, another key or no answer leave NNN and no stored row, so a later attempt can download
    // again.
    struct Caso {
        const char* caso;
        std::string documento;  // what the distribution answers to the row's NSU; empty: nothing scripted
        int cStat;
        bool perdida;                 // the service's answer is lost on the way
        const char* marcas;           // the row's ciencia, download, exported marks and webservice_retorno afterwards
        std::string xmls;             // stored XML rows of the key afterwards
        std::vector<QString> linhas;  // the log's last lines
        bool telaPedida;
    } casos[] = {
        {"completo", cteInteiro(k), 138, false, "SSS|Distribuição DF-e", "1",
         {QString::fromUtf8("Executando download da CTe."), QString::fromUtf8("Download da CTeCTE concluído.")}, true},
        {"tomador de outra empresa", cteProc(k, "23456789000195"), 138, false, "SSS|Distribuição DF-e", "1",
         {QString::fromUtf8("Download da CTeCTE concluído."),
          QString::fromUtf8("Tomador do CTe diferente da empresa selecionada. Chave de Acesso: ") + kq},
         false},
        {"só o resumo", fakes::FakeAutoridade::ResumoCTe(k), 138, false, "NNN|XML Resumo", "0",
         {QString::fromUtf8("Executando download da CTe."),
          QString::fromUtf8("Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência execute-o novamente e aguarde até a "
                            "Sefaz disponibilizar o arquivo completo.")},
         false},
        {"nada encontrado", "", 138, false, "NNN|Distribuição DF-e", "0",
         {QString::fromUtf8("Download do XML não realizado (137 - Nenhum documento localizado). Chave de acesso: ") + kq}, false},
        {"consumo indevido", cteProc(k), 656, false, "NNN|Distribuição DF-e", "0",
         {QString::fromUtf8("Download do XML não realizado (656 - Rejeição: Consumo Indevido). Chave de acesso: ") + kq}, false},
        {"outra chave no NSU", cteProc(chave(4439)), 138, false, "NNN|Distribuição DF-e", "0",
         {QString::fromUtf8("O XML recebido da Sefaz é de outra chave de acesso e não foi gravado. Chave de acesso: ") + kq}, false},
        {"não é XML", "<cteProc><CTe>", 138, false, "NNN|Distribuição DF-e", "0",
         {QString::fromUtf8("O XML recebido da Sefaz não pôde ser lido e não foi gravado. Chave de acesso: ") + kq}, false},
        // The failure ends the download only: the generation goes on and finds no XML.
        {"resposta perdida", cteProc(k), 138, true, "NNN|Distribuição DF-e", "0",
         {indisponivel, QString::fromUtf8("Erro ao importar XML: Operation aborted - Chave de Acesso: ") + kq}, false},
    };
    // The state query answers authorised in all cases, so the differences between them come from
    // the download alone.
    autoridade.situacaoCTe(k, 100);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("DELETE FROM velmo_fis.mde_xmlnfe WHERE chave = '" + k + "';"
                   "UPDATE velmo_fis.mde_consultaretorno SET webservice_retorno = 'Distribuição DF-e', xml_download = 'N', xml_exportado = 'N', "
                   "cienciaoperacao_confirmada = 'N' WHERE id_mdeconsultaretorno = 4436");
        if (!c.documento.empty()) autoridade.distribuicaoCTe(nsu, c.documento, c.cStat);
        if (c.perdida) autoridade.perdeResposta("CTeDistribuicaoDFe");
        // Forgets the requests of the previous case; otherwise the count of exactly one download
        // request below would add up over the loop.
        autoridade.limpaRequisicoes();
        auto& t = aba();
        if (c.telaPedida) esperaTelaImportacao("321");
        gera(t, {4436});
        EXPECT_TRUE(script.Done());
        const auto linhas = textos(t);
        ASSERT_GE(linhas.size(), c.linhas.size());
        // Joins the lines into one text so that a failure shows them readably. It is generic
        // because it is called with iterators of two different lists.
        auto junta = [](auto ini, auto fim) {
            QStringList l;
            for (auto it = ini; it != fim; ++it) l << *it;
            return l.join('\n').toStdString();
        };
        EXPECT_EQ(junta(linhas.end() - long(c.linhas.size()), linhas.end()), junta(c.linhas.begin(), c.linhas.end()));
        EXPECT_EQ(valorSql("SELECT cienciaoperacao_confirmada || xml_download || xml_exportado || '|' || webservice_retorno "
                           "FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 4436"),
                  c.marcas);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.mde_xmlnfe WHERE chave = '" + k + "' AND tipo_consulta = 'CTE'"), c.xmls);
        // One document by the row's sequence number, asked for the company.
        std::vector<std::string> pedidos;
        for (const auto& r : autoridade.requisicoes())
            if (r.servico == "CTeDistribuicaoDFe") pedidos.push_back(r.mensagem);
        // Exactly one request, also when the answer was lost or refused: the screen does not
        // repeat the query by itself.
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_NE(pedidos[0].find("<CNPJ>12345678000195</CNPJ><consNSU><NSU>" + nsu + "</NSU></consNSU>"), std::string::npos) << pedidos[0];
        // Takes back the scripted answer. The case that expects nothing to be found scripts none
        // of its own and would otherwise receive the document of the case before it.
        autoridade.distribuicaoCTe(nsu, "");
        modulo->Free();
        modulo = nullptr;
    }
    // A row without its sequence number cannot be fetched: it says so and asks nothing.
    executaSql("UPDATE velmo_fis.mde_consultaretorno SET nsu = NULL WHERE id_mdeconsultaretorno = 4436");
    autoridade.limpaRequisicoes();
    auto& t = aba();
    gera(t, {4436});
    EXPECT_EQ(textos(t).back().toStdString(),
              "O CTe não possui o NSU da distribuição para o download do XML. Chave de acesso: " + k);
    for (const auto& r : autoridade.requisicoes()) EXPECT_NE(r.servico, "CTeDistribuicaoDFe");
}

TEST_F(GeracaoNotaDocumentoFornecedor, AFreightCTeWhoseAutomaticEntryFailedIsEnteredFromTheSupplierDocuments) {
    // Load 13's freight CT-e of order 121, whose entry stopped with its error.
    const std::string k = valorSql("SELECT cte_chave_acesso FROM velmo_ven.item_multicte WHERE sequencial_pedido = 121");
    const QString erro = QString::fromUtf8("Fornecedor não cadastrado!");
    // Recreates the state after a failed automatic entry: the CT-e is there, its error is recorded
    // and it is not finished. The company parameter is what makes the freight tab visible.
    executaSql("UPDATE velmo_ven.item_multicte SET cte_xml = '" + cteProc(k) + "', cte_log_erros = '" + erro.toStdString() +
               "', cte_finalizado = 0 WHERE sequencial_pedido = 121;"
               "UPDATE velmo_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 1");
    // The received document as the freight entry writes it before driving the import screen.
    platform::db::Sql(freight::InsereCTeRecebido_SQL,
                      {{"CHAVE", QString::fromStdString(k)}, {"CODIGO_EMPRESA", 1}, {"DHEMI", QDate::currentDate()}, {"SERIE", 1}, {"NNF", 7121},
                       {"SITUACAO_NFE", QStringLiteral("A")}, {"VALOR_TOTAL", QStringLiteral("96.40")},
                       {"CNPJ_EMITENTE", QStringLiteral("32456789000186")}, {"NOME_EMITENTE", QString::fromUtf8("Expresso Frio Paraná Ltda")},
                       {"CTE_XML", QString::fromStdString(cteInteiro(k))}})
        .Value();
    autoridade.situacaoCTe(k, 100);
    auto& t = lista();
    // On the freight tab with its error, positioned from there on its supplier document.
    ASSERT_TRUE(testes::clicaAba(t.tsMultiCte));
    // The position button works from the current CT-e, so the row is clicked first, and the error
    // text confirms that it is the right one.
    ASSERT_TRUE(testes::clicaLinhaMostrando(t.grd_MultiCTE, QStringLiteral("CTE_CHAVE_ACESSO"), QString::fromStdString(k)));
    EXPECT_EQ(t.Q_MultiCTE->FieldByName(QStringLiteral("CTE_LOG_ERROS")).AsString(), erro);
    ASSERT_TRUE(t.btnPosicinarInconcistencia->Press());
    ASSERT_EQ(t.pgPrincipal->ActivePage(), t.tsImportacaoXML);
    auto* g = t.grd_ImportacaoXml;
    // The supplier documents are narrowed to this one CT-e, which also makes row 0 the right row
    // for the tick further down.
    ASSERT_EQ(g->ViewRowCount(), 1);
    const int rec = g->RecordOfViewRow(0);
    // The freight entry stored the situation as the letter A, while the list shows the full word.
    // The XML and MULTICTE columns say that the document is already stored and that it belongs to
    // a freight load.
    EXPECT_EQ(g->Value(rec, "SITUACAO").toString(), QStringLiteral("AUTORIZADA"));
    EXPECT_EQ(g->Value(rec, "XML").toString(), QStringLiteral("Sim"));
    EXPECT_EQ(g->Value(rec, "MULTICTE").toString(), QStringLiteral("Sim"));
    EXPECT_FALSE(g->CellStyle(rec, g->ColumnIndex("CHAVE")).StrikeOut.value_or(false));
    // Its stored XML goes to the import screen after the state check, with no download.
    esperaTelaImportacao("321");
    g->SetChecked(0, "view_ImportacaoXmlCheck", true);
    t.b_importa_nota->Press();
    EXPECT_TRUE(script.Done());
    // The whole log is compared here, not just its end: the state query is its single line, so no
    // download was announced. The loop after it confirms this on the authority's side.
    EXPECT_EQ(textos(t), (std::vector<QString>{QString::fromUtf8("Consultando situação do CTe na Sefaz.")}));
    for (const auto& r : autoridade.requisicoes()) EXPECT_NE(r.servico, "CTeDistribuicaoDFe");
    // The hidden download button stays out of the clerk's reach.
    EXPECT_FALSE(t.btnForcarDownloadXML->isVisible());
    // Hidden and also disabled, so a shortcut cannot trigger it either.
    EXPECT_FALSE(t.btnForcarDownloadXML->isEnabled());
    EXPECT_EQ(t.btnForcarDownloadXML->toolTip(), QString::fromUtf8("Forçar importação do XML"));
}

}  // namespace
