// The import page of a purchase item, driven as a clerk does on item 38911 of the import note
// 3891 (declaration, values, intermediary, two additions): the check of the declaration data when
// the item is stored (the first gap warned about, its page in front and its field focused), the
// additions' dialog and its refusals, and the look-ups and choices of the page.
#include <gtest/gtest.h>

#include <string>

#include "TelaNotaEntrada.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/item/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using Adicao = purchase::item::TF_NotaEntradaDetalheItemAdicao_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// Each test works on a cloned database and reaches the item screen the way the program does: note
// 3891's detail screen opens, its item row is located, and "Modifica" opens the item as a modal.
// Modal screens and message boxes are answered from the shared script, so an expectation has to be
// queued before the press that triggers it, and the test's own steps run inside that press. Typed
// values pass through focus changes, as a clerk's would. What reached the table is then read back
// by SQL and compared as one line of text.
class ImportacaoItemNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    // The clone is made first, because the last statement changes its configuration. That
    // statement clears the start date of the automatic entry taxes, leaving these tests with none
    // in force.
    void SetUp() override {
        iniciaClone("t_importacao_item_nota_");
        purchase::item::RegistraItemNotaEntrada();
        purchase::item::RegistraAdicaoItemNotaEntrada();
        purchase::taxrules::RegistraRegrasImposto();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    // The registry is reached through static calls and so does not belong to the fixture; names
    // registered in SetUp are taken out here before the base class tears down the rest.
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_NotaEntradaDetalheItemAdicao_Novo",
                              "TF_Nota_Entrada_Detalhe_Item_RegrasImposto"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // "Modifica" on item 38911 of note 3891, the import page turned to, driven by `passos`.
    void itemImportado(const std::function<void(Item&)>& passos) {
        // The two handlers are nested in the order the screens open. An ASSERT inside a lambda
        // leaves that lambda alone, not the test: if the item is not located, "Modifica" is never
        // pressed and the failure is reported from there.
        detalhe(3891, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 38911));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                ASSERT_TRUE(t.tsImportacao->TabVisible());
                EXPECT_TRUE(testes::clicaAba(t.tsImportacao));
                passos(t);
                // Steps that stored the item have closed the screen already, and nothing more is
                // done. Otherwise it is left by its exit button, and the question about changed
                // data is answered No, so edits pending in the item are not kept.
                if (t.isVisible()) {
                    script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
                    // The question comes up only when something was changed. The count is taken
                    // with the expectation already queued: if it is the same after the exit
                    // button, nobody asked, and the unused expectation is removed so that a later
                    // script.Done() does not trip over it.
                    const size_t antes = script.steps.size();
                    t.B_Sair->Press();
                    if (script.steps.size() == antes) script.steps.pop_back();
                }
            });
            d.b_modifica_item->Press();
        });
    }
    // Moving the focus to DBEdit3 afterwards makes the typed field lose it, which is when a
    // data-bound edit hands over its text and look-ups run. The cast is unchecked, so `campo` must
    // really be a DBEdit.
    static void digita(Item& t, QWidget* campo, const QString& texto) {
        t.SetActiveControl(campo);
        static_cast<DBEdit*>(campo)->TypeText(texto);
        t.SetActiveControl(t.DBEdit3);
    }
    // concat_ws skips NULLs together with their separator: the values a, NULL, c read "a|c".
    // Compare results of the same column list, and do not count positions in them.
    std::string item(const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas +
                        ") FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 38911");
    }
    // Sorted by addition number, so the text does not depend on the order of storage; two
    // additions read like "1|3892|0.00;2|3893|12.50".
    std::string adicoes() {
        return valorSql("SELECT string_agg(concat_ws('|', numero_adicao, codigo_fabricante, valor_desconto), ';' ORDER BY numero_adicao) "
                        "FROM velmo_mat.item_entrada_adicao WHERE sequencial_item_entrada = 38911");
    }
};

}  // namespace

// Nothing is edited here, so the screen closes without the question about changed data.
TEST_F(ImportacaoItemNotaEntrada, ThePageShowsTheDeclarationItsIntermediaryAndTheAdditions) {
    itemImportado([&](Item& t) {
        EXPECT_EQ(t.cxDBRadioGroup2->ItemIndex(), 0);
        EXPECT_EQ(t.DBEdit62->text(), QStringLiteral("2603891011"));
        EXPECT_EQ(t.DBEdtExportador->text(), QStringLiteral("3891"));
        EXPECT_EQ(t.findChild<DBText*>(QStringLiteral("DBTextExportador"))->text(), QStringLiteral("Pampa Export S.A."));
        EXPECT_EQ(t.findChild<DBText*>(QStringLiteral("DBTextUFDesembaraco"))->text(), QString::fromUtf8("Paraná"));
        EXPECT_EQ(t.rgTipoIntermediador->ItemIndex(), 1);
        EXPECT_FALSE(t.DBIntermediador->isHidden());
        EXPECT_EQ(t.DBTxtIntermediador->text(), QStringLiteral("Comexport Trading Ltda"));
        EXPECT_FALSE(t.DBEValorAdicionalRenovacao->isHidden());
        // An ASSERT, because the checks below read view row 1, the second one, counted from zero.
        ASSERT_EQ(t.cxGrid2->ViewRowCount(), 2);
        EXPECT_EQ(t.cxGrid2->ViewText(1, QStringLiteral("RAZAO_SOCIAL_FABRICANTE")), QStringLiteral("Carnes Uruguayas S.R.L."));
        EXPECT_EQ(t.cxGrid2->ViewText(1, QStringLiteral("DESCONTO")), QStringLiteral("12,50"));
    });
}

// The first gap, in the order of the declaration, stops the store on its page and field; customs
// expenses and IOF may be 0, the import tax base may not.
TEST_F(ImportacaoItemNotaEntrada, StoringAnImportItemStopsAtTheFirstMissingDeclarationValue) {
    // `ajuste` is the SET list that makes the gap, `pagina` and `controle` are object names, and a
    // null `aviso` means the store must succeed. The first case empties both type and number,
    // which proves that the type is reported first.
    struct Caso {
        const char* ajuste;
        const char* aviso;
        const char* pagina;
        const char* controle;
    } casos[] = {
        {"tipo_di = NULL, numero_di = NULL", "Para nota de importação é necessário informar o Tipo DI!", "tsDeclaracaoImportacao", "cxDBRadioGroup2"},
        {"numero_di = NULL", "Para nota de importação é necessário informar o Número DI!", "tsDeclaracaoImportacao", "DBEdit62"},
        {"data_registro_di = NULL", "Para nota de importação é necessário informar a Data Registro DI!", "tsDeclaracaoImportacao", "cxDBDateEdit1"},
        {"id_entidade_exportador = NULL", "Código do exportador incorreto ou não informado!", "tsDeclaracaoImportacao", "DBEdtExportador"},
        {"uf_desembaraco = NULL", "Para nota de importação é necessário informar a UF Desembaraço!", "tsDeclaracaoImportacao", "DBEdit66"},
        {"local_desembaraco = ''", "Para nota de importação é necessário informar o Local Desembaraço!", "tsDeclaracaoImportacao", "DBEdit67"},
        {"data_desembaraco = NULL", "Para nota de importação é necessário informar a Data Desembaraco!", "tsDeclaracaoImportacao", "cxDBDateEdit2"},
        {"base_calculo_importacao = 0", "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!",
         "tsValoresImportacao", "DBEdit26"},
        {"despesas_aduaneiras = NULL", "Para nota de importação é necessário informar o valor de despesas aduaneiras!", "tsValoresImportacao",
         "DBEdit36"},
        {"iof = NULL", "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", "tsValoresImportacao",
         "DBEdit64"},
        {"despesas_aduaneiras = 0, iof = 0", nullptr, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.ajuste + " WHERE sequencial_item_entrada = 38911");
        // Read after the gap was made, so it already contains it; equality later on shows that the
        // refused store wrote nothing, neither the typed 21 nor a filled-in value.
        const std::string antes = item("numero_di, local_desembaraco, iof, despesas_aduaneiras, quantidade_conversao");
        itemImportado([&](Item& t) {
            // Starts from the lot page when there is one, so that finding the import page in front
            // afterwards is the work of the check and not of itemImportado.
            EXPECT_TRUE(testes::clicaAba(t.tsLoteValidade->TabVisible() ? t.tsLoteValidade : t.tsImportacao));
            if (c.aviso) script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
            // A real change to the record, which gives the save something to write; it lands in
            // quantidade_conversao and reads 21.0000 in the case that is accepted.
            digita(t, t.DBEdit13, QStringLiteral("21"));
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            if (!c.aviso) {
                EXPECT_FALSE(t.isVisible());
                return;
            }
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.PageControl1->ActivePage(), t.tsImportacao);
            EXPECT_EQ(t.pgcImportacao->ActivePage()->objectName(), QString::fromLatin1(c.pagina));
            EXPECT_EQ(t.ActiveControl()->objectName(), QString::fromLatin1(c.controle));
            // Still in Edit: the refusal neither posted nor cancelled the record, so the clerk can
            // fill the gap and save again.
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
        });
        if (c.aviso) EXPECT_EQ(item("numero_di, local_desembaraco, iof, despesas_aduaneiras, quantidade_conversao"), antes);
        else EXPECT_EQ(item("quantidade_conversao"), "21.0000");
        // Puts back every column the cases touch. Without it an earlier gap would be met first:
        // numero_di left NULL would raise its own warning in the case meant for the registration
        // date. A new case on another column needs that column here too.
        adminSql("UPDATE velmo_mat.item_entrada SET tipo_di = 0, numero_di = '2603891011', data_registro_di = DATE '2026-01-05', "
                 "id_entidade_exportador = 3891, uf_desembaraco = 'PR', local_desembaraco = 'Paranaguá', data_desembaraco = DATE '2026-01-07', "
                 "base_calculo_importacao = 800, despesas_aduaneiras = 35, iof = 0 WHERE sequencial_item_entrada = 38911");
    }
}

// Both emptied values would stop the store of an import note. Under category 2701 the import page
// is hidden and the item is stored with the gaps.
TEST_F(ImportacaoItemNotaEntrada, ANoteOfAnotherCategoryIsNeverChecked) {
    adminSql("UPDATE velmo_mat.item_entrada SET numero_di = NULL, iof = NULL WHERE sequencial_item_entrada = 38911; "
             "UPDATE velmo_mat.nota_entrada SET id_categoria_nota_entrada = 2701 WHERE sequencial_nota_entrada = 3891");
    // Opened by hand, since itemImportado insists on a visible import page.
    detalhe(3891, [&](D& d) {
        ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 38911));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
            auto& t = static_cast<Item&>(f);
            EXPECT_FALSE(t.tsImportacao->TabVisible());
            digita(t, t.DBEdit13, QStringLiteral("21"));
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
        d.b_modifica_item->Press();
    });
    EXPECT_EQ(item("quantidade_conversao"), "21.0000");
}

// The addition dialog refuses an addition without number or with a manufacturer that is no
// active supplier, keeps what was typed, and stores the addition with its save.
TEST_F(ImportacaoItemNotaEntrada, AnAdditionNeedsItsNumberAndAnActiveManufacturer) {
    itemImportado([&](Item& t) {
        EXPECT_TRUE(testes::clicaAba(t.tsAdicao));
        // Queued now, run inside the press of SpeedButton12 further down.
        script.ExpectModal("F_NotaEntradaDetalheItemAdicao_Novo", [&](Form& f) {
            auto& a = static_cast<Adicao&>(f);
            EXPECT_EQ(a.DBEdtNumeroAdicao->maxLength(), 3);
            a.SetActiveControl(a.DBEdtCodFabricante);
            a.DBEdtCodFabricante->TypeText(QStringLiteral("3892"));
            // Leaving the code field triggers the look-up of the manufacturer's name, checked on
            // the next line.
            a.SetActiveControl(a.DBEdtDesconto);
            EXPECT_EQ(a.DBTxtFabricante->text(), QString::fromUtf8("Frigorífico del Plata S.A."));
            script.Expect("MessageDlg", QString::fromUtf8("O campo número adição deve ser informado!"), int(mrOk));
            a.B_Grava->Press();
            EXPECT_TRUE(a.isVisible());
            a.SetActiveControl(a.DBEdtNumeroAdicao);
            a.DBEdtNumeroAdicao->TypeText(QStringLiteral("3"));
            // The inactive code of the same manufacturer finds nobody.
            a.SetActiveControl(a.DBEdtCodFabricante);
            // Selects the old code so that 3895 replaces 3892 instead of being added to it.
            a.DBEdtCodFabricante->selectAll();
            a.DBEdtCodFabricante->TypeText(QStringLiteral("3895"));
            a.SetActiveControl(a.DBEdtDesconto);
            EXPECT_EQ(a.DBTxtFabricante->text(), QString());
            script.Expect("MessageDlg", QString::fromUtf8("Código do Fabricante inválido ou não informado!"), int(mrOk));
            a.B_Grava->Press();
            EXPECT_TRUE(a.isVisible());
            a.SetActiveControl(a.DBEdtCodFabricante);
            a.DBEdtCodFabricante->selectAll();
            a.DBEdtCodFabricante->TypeText(QStringLiteral("3893"));
            a.SetActiveControl(a.DBEdtDesconto);
            a.DBEdtDesconto->TypeText(QStringLiteral("4,25"));
            // Takes the focus off the discount before saving, so that "4,25" has been handed over.
            a.SetActiveControl(a.DBEdtNumeroAdicao);
            a.B_Grava->Press();
            EXPECT_TRUE(script.Done());
        });
        t.SpeedButton12->Press();
        EXPECT_EQ(t.cxGrid2->ViewRowCount(), 3);
        // Read while the item screen is still open: the dialog's save has reached the table
        // without the item itself being stored.
        EXPECT_EQ(adicoes(), "1|3892|0.00;2|3893|12.50;3|3893|4.25");
        // "Exclui" asks and removes the current addition at once.
        int primeira = -1;
        // The row is searched by its number, since "Exclui" acts on the current row and the grid's
        // order is not taken for granted; -1 means it was not found.
        for (int r = 0; r < t.cxGrid2->ViewRowCount(); ++r)
            if (t.cxGrid2->ViewText(r, QStringLiteral("NUMERO_ADICAO")) == QLatin1String("1")) primeira = r;
        ASSERT_GE(primeira, 0);
        testes::clicaLinha(t.cxGrid2, primeira);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        t.SpeedButton14->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.cxGrid2->ViewRowCount(), 2);
    });
    // The item was never saved, yet addition 1 stays deleted and addition 3 stays stored.
    EXPECT_EQ(adicoes(), "2|3893|12.50;3|3893|4.25");
}

TEST_F(ImportacaoItemNotaEntrada, TheChoicesOfThePageEmptyWhatTheyNoLongerAllow) {
    // Gives the state look-up a foreign entry to leave out; a database that has it already is left
    // as it is.
    adminSql("INSERT INTO velmo_mat.estado (uf, nome) VALUES ('EX', 'Exterior') ON CONFLICT (uf) DO NOTHING");
    itemImportado([&](Item& t) {
        EXPECT_TRUE(testes::clicaAba(t.tsIntermediador));
        EXPECT_TRUE(t.rgViaTransporteIntermediador->Choose(3));  // "Aérea"
        EXPECT_TRUE(t.DBEValorAdicionalRenovacao->isHidden());
        // The hidden amount becomes 0, not NULL, unlike the intermediary's code and name below.
        EXPECT_EQ(t.MainTable->FieldByName("IMPORT_VALOR_ADICIONAL_RENOV").AsDecimal().toString(), QStringLiteral("0"));
        EXPECT_TRUE(t.rgTipoIntermediador->Choose(0));  // on its own account
        EXPECT_TRUE(t.DBIntermediador->isHidden());
        EXPECT_TRUE(t.MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER").IsNull());
        EXPECT_TRUE(t.MainTable->FieldByName("NOME_INTERMEDIADOR").IsNull());
        // The clearance states offered leave the foreign one out.
        EXPECT_TRUE(testes::clicaAba(t.tsDeclaracaoImportacao));
        QStringList ufs;
        script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) ufs << p.Query->Fields(0).AsString();
            // The loop ran to the end of the list; going back to the first row makes OK choose PR,
            // the state the item already has.
            p.Query->First();
            p.B_OK->Press();
        });
        t.B_UF_Desembaracao->Press();
        EXPECT_EQ(ufs, (QStringList{QStringLiteral("PR"), QStringLiteral("SP")}));
        // An inactive supplier typed as exporter leaves the exporter empty.
        digita(t, t.DBEdtExportador, QStringLiteral("3895"));
        // The typed code is not kept: the field itself turns NULL, and the name beside it empties
        // as well.
        EXPECT_TRUE(t.MainTable->FieldByName("ID_ENTIDADE_EXPORTADOR").IsNull());
        EXPECT_EQ(t.findChild<DBText*>(QStringLiteral("DBTextExportador"))->text(), QString());
    });
}
