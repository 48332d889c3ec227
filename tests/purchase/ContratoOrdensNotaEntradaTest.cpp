// What pays or caused a purchase note, on the demo's notes of company 1, driven as a clerk does:
// note 4150 settles instalment 4150-1 of contract 4150 (4150-2 free, contract 4151 settled);
// note 4151 settles cattle order 4150 (4151 free, 4152 worth nothing); note 4152 pays fuel supply
// 4151 of "Posto Rota Sul" (4152 free, 4153 cancelled, and code 4152 also names a supply of
// another supplier).
#include <gtest/gtest.h>

#include <QDate>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;

namespace contratoordens {

// The preparing SQL repeats these keys as literals. The same numbers also name contracts, orders
// and supplies, so a 4150 in a check has to be read by its column.
constexpr long long kNotaContrato = 4150, kNotaGado = 4151, kNotaAbastecimento = 4152;
// The script compares whole messages, so these texts must match the screen's wording to the
// letter, punctuation included.
const char kSemFornecedor[] = "É necessário informar o fornecedor!";
const char kVencimento[] =
    "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!";
const char kExigeGado[] = "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!";
const char kRemoveAbastecimento[] = "Deseja remover a Ordem de Abastecimento selecionada?";

// The literals hold accented letters in UTF-8, which a Latin-1 conversion would garble.
QString tv(const char* t) { return QString::fromUtf8(t); }

// As a rule a test queues the dialog's answer, acts on the open form and then reads the database
// through nota or sql, which shows whether the action was stored or only displayed.
class ContratoOrdensNota : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_contrato_ordens_nota_");
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
    }
    // The word search: the first column's codes listed, then `codigo` picked (null: cancel).
    void escolhe(const QString& coluna, const QVariant& codigo, std::vector<long long>* listados = nullptr) {
        // The handler runs only when the search opens, after escolhe has returned. It therefore
        // captures by value; a reference to the parameters would dangle. The vector behind
        // listados is filled at that time and must still exist when the button is pressed.
        script.ExpectModal("F_PesquisaGlobal5", [=](Form& f) {
            // The cast is unchecked and relies on the form name given to ExpectModal.
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            // The search is run first, as the query is read right after it.
            p.B_Localiza->Press();
            if (listados)
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados->push_back(p.Query->FieldByName(coluna).AsInteger());
            // A code the search does not offer also ends in a cancel, without a failure here; the
            // test notices it by the value that was not taken. The comma with void() lets the
            // press and the return share one statement in a lambda that returns nothing.
            if (codigo.isNull() || !p.Query->Locate(coluna, codigo)) return p.B_Cancela->Press(), void();
            p.B_OK->Press();
        });
    }
    // Typed into an edit and left for the next field.
    static void digita(D& d, QWidget* campo, const QString& texto, QWidget* proximo = nullptr) {
        // The field's checks run when the focus leaves it, so the helper enters the field, types
        // and moves on. A test that expects a message from those checks has to queue it before
        // calling this.
        d.SetActiveControl(campo);
        auto* e = static_cast<DBEdit*>(campo);
        // Selecting the old content makes the typed text replace it instead of being added to it.
        e->selectAll();
        e->TypeText(texto);
        d.SetActiveControl(proximo ? proximo : d.DBMemo_Observacao);
    }
    // Dates are counted from today, as the demo's due dates are; data(-2) is the day before
    // yesterday in the format a clerk types.
    static QString data(int dias) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }
    std::string sql(const std::string& s) { return valorSql(s); }
};

// ---- The expense contract.

TEST_F(ContratoOrdensNota, TheContractAndInstalmentLookupsWantTheSupplierAndTheContract) {
    // Each case empties one column of note 4150, tries a search or a typed code, and expects a
    // refusal that also clears the fields depending on the missing value.
    struct Caso {
        const char* nome;
        const char* preparo;
        std::function<void(D&)> acao;
        const char* mensagem;
        const char* limpos;  // fields the refusal emptied
    };
    const Caso casos[] = {
        {"contract search without a supplier", "codigo_fornecedor = NULL", [](D& d) { d.btnContrato->Press(); }, kSemFornecedor,
         "ID_CONTRATO NUMERO_TITULO VENCIMENTO_PARCELA"},
        {"contract typed without a supplier", "codigo_fornecedor = NULL",
         [](D& d) { digita(d, d.edtContrato, QStringLiteral("4150")); }, kSemFornecedor, "ID_CONTRATO NUMERO_TITULO VENCIMENTO_PARCELA"},
        {"instalment search without a contract", "id_contrato = NULL", [](D& d) { d.btnParcela->Press(); },
         "É necessário informar o contrato antes de pesquisar a parcela!", "NUMERO_TITULO"},
        {"instalment typed without a contract", "id_contrato = NULL",
         [](D& d) { digita(d, d.edtParcela, QStringLiteral("4150-2")); }, "É necessário informar o contrato!",
         "NUMERO_TITULO SEQUENCIAL_TITULO_PAGAR"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET ") + c.preparo + " WHERE sequencial_nota_entrada = 4150");
        // The preparation is done before the note is opened, so that the form loads it without its
        // supplier or contract.
        detalhe(kNotaContrato, [&](D& d) {
            ASSERT_TRUE(d.grbContratoDespesas->isVisible());
            ASSERT_TRUE(d.btnContrato->isEnabled() && d.edtParcela->isEnabled());
            script.Expect("MessageDlg", tv(c.mensagem), int(mrOk));
            c.acao(d);
            EXPECT_TRUE(script.Done());
            // The names are held in one text separated by spaces, and each of them must be null in
            // the open record.
            for (const QString& campo : QString::fromLatin1(c.limpos).split(QLatin1Char(' ')))
                EXPECT_TRUE(d.Campo(campo.toLatin1().constData()).IsNull()) << campo.toStdString();
        });
        // Nothing was saved.
        EXPECT_EQ(nota(kNotaContrato, "id_contrato, numero_titulo, sequencial_titulo_pagar"),
                  std::string(c.preparo).starts_with("id_contrato") ? "4150-1|4150" : "4150|4150-1|4150");
        // Puts back both columns the cases empty, so that the next case lacks only its own.
        adminSql("UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = 4150, id_contrato = 4150 WHERE sequencial_nota_entrada = 4150");
    }
}

TEST_F(ContratoOrdensNota, TheSearchesOfferOnlyPendingContractsAndFreeInstalments) {
    // Instalment 4150-2 is taken by another note; 4150-1 is this note's own and stays free for it.
    adminSql("UPDATE velmo_mat.nota_entrada SET sequencial_titulo_pagar = 4151 WHERE sequencial_nota_entrada = 2701");
    detalhe(kNotaContrato, [&](D& d) {
        EXPECT_EQ(d.lblDescricaoContrato->text(), tv("Locação de empilhadeiras"));
        std::vector<long long> contratos, parcelas;
        // The search must list contract 4150 alone, without the settled 4151, before it is picked
        // again.
        escolhe(tv("Contrato"), 4150, &contratos);
        d.btnContrato->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(contratos, (std::vector<long long>{4150}));
        // A chosen contract hands the focus to the instalment, the next thing the clerk fills in.
        EXPECT_EQ(d.ActiveControl(), d.edtParcela);
        // The null code cancels the search, but only after its rows were collected, so the offer
        // is read without changing the note.
        escolhe(tv("Sequencial"), QVariant(), &parcelas);
        d.btnParcela->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(parcelas, (std::vector<long long>{4150}));
        // Typed by hand, the settled contract has no description.
        digita(d, d.edtContrato, QStringLiteral("4151"));
        EXPECT_TRUE(d.Campo("DESCRICAO_CONTRATO").IsNull());
    });
}

// Three rounds alternate between the instalments, 4150-2, then 4150-1, then 4150-2, so each save
// has to replace the key stored by the one before and none can pass on a leftover value.
TEST_F(ContratoOrdensNota, AnInstalmentChosenOrTypedIsStoredWithItsOwnKey) {
    // Chosen in the search.
    detalhe(kNotaContrato, [&](D& d) {
        std::vector<long long> parcelas;
        escolhe(tv("Sequencial"), 4151, &parcelas);
        d.btnParcela->Press();
        EXPECT_TRUE(script.Done());
        // Newest due date first.
        EXPECT_EQ(parcelas, (std::vector<long long>{4151, 4150}));
        // The choice fills number, due date and value together, and all three are checked before
        // the save.
        EXPECT_EQ(d.Campo("NUMERO_TITULO").AsString(), QStringLiteral("4150-2"));
        EXPECT_EQ(d.Campo("VENCIMENTO_PARCELA").AsDateTime().date(), QDate::currentDate().addDays(40));
        EXPECT_EQ(d.txtValor->text(), QStringLiteral("1.500,00"));
        d.B_Grava->Press();
        EXPECT_FALSE(d.isVisible());
    });
    // The comparison with current_date is made in the database and comes back as t, so the
    // expected text does not depend on the day the test runs.
    EXPECT_EQ(nota(kNotaContrato, "sequencial_titulo_pagar, numero_titulo, vencimento_parcela = current_date + 40"), "4151|4150-2|t");
    // Typed: instalment 1 again, on the note open again (the save closed it).
    const char reabre[] = "UPDATE velmo_mat.nota_entrada SET situacao = 'A', data_baixa_divergencia = NULL WHERE sequencial_nota_entrada = 4150";
    adminSql(reabre);
    detalhe(kNotaContrato, [&](D& d) {
        digita(d, d.edtParcela, QStringLiteral("4150-1"));
        // The typed number must be resolved to the title's key: 4150-1 gives 4150 in place of the
        // 4151 stored by the first round.
        EXPECT_EQ(d.Campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 4150);
        EXPECT_EQ(d.Campo("NUMERO_TITULO").AsString(), QStringLiteral("4150-1"));
        d.B_Grava->Press();
    });
    EXPECT_EQ(nota(kNotaContrato, "sequencial_titulo_pagar, numero_titulo, vencimento_parcela = current_date + 10"), "4150|4150-1|t");
    adminSql(reabre);
    detalhe(kNotaContrato, [&](D& d) {
        digita(d, d.edtParcela, QStringLiteral("4150-2"));
        // The edit was already left within digita, so the key has been looked up by the time the
        // note is saved.
        d.B_Grava->Press();
    });
    EXPECT_EQ(nota(kNotaContrato, "sequencial_titulo_pagar, numero_titulo"), "4151|4150-2");
}

// The instalment belongs to the old supplier's contract, so none of its fields may survive the
// change, neither on the screen nor in the saved note.
TEST_F(ContratoOrdensNota, AnotherSupplierDropsTheContractAndItsInstalment) {
    // A paper note: no access key names the first supplier.
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_modelo_documento = '01', id_modelo_documento_efd = 2703, chave_acesso = NULL "
             "WHERE sequencial_nota_entrada = 4150");
    detalhe(kNotaContrato, [&](D& d) {
        digita(d, d.DBEdit1, QStringLiteral("2501"));
        EXPECT_EQ(d.Campo("CODIGO_FORNECEDOR").AsInteger(), 2501);
        // The displayed fields are checked along with the stored keys, because a leftover
        // description or value would show the old contract on the new supplier's note.
        for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA", "SEQUENCIAL_TITULO_PAGAR"})
            EXPECT_TRUE(d.Campo(c).IsNull()) << c;
        d.B_Grava->Press();
    });
    // Three columns are asked for and one value comes back: the contract and the instalment are
    // null and drop out of the text.
    EXPECT_EQ(nota(kNotaContrato, "codigo_fornecedor, id_contrato, sequencial_titulo_pagar"), "2501");
}

TEST_F(ContratoOrdensNota, ADueDateBeforeTheEntryIsRefusedOnLeavingAndAtTheSave) {
    detalhe(kNotaContrato, [&](D& d) {
        // The entry was yesterday: the same day passes, the day before is refused.
        digita(d, d.edtDataVencimento, data(-1));
        // Queued only now, after yesterday's date has been typed: that one has to pass without a
        // message.
        script.Expect("MessageDlg", tv(kVencimento), int(mrOk));
        digita(d, d.edtDataVencimento, data(-2));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        // The helper moves the focus on to the notes field, and the refusal brings it back to the
        // due date.
        EXPECT_EQ(d.ActiveControl(), d.edtDataVencimento);
        // The refused date stays in the record and is not set back. This is why the save has to
        // refuse it again just below.
        EXPECT_EQ(d.Campo("VENCIMENTO_PARCELA").AsDateTime().date(), QDate::currentDate().addDays(-2));
        script.Expect("MessageDlg", tv(kVencimento), int(mrOk));
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.isVisible());
    });
    // The database still has the original due date, ten days from today, so neither attempt was
    // stored.
    EXPECT_EQ(nota(kNotaContrato, "vencimento_parcela = current_date + 10"), "t");
}

// The cases build on each other. The second links title 4150 to the note and only the change
// button comes on. The third keeps that title and sets the category to 2, so the change button
// goes off although there is a payable to change.
TEST_F(ContratoOrdensNota, ThePayableButtonsFollowTheContractCategory) {
    struct Caso {
        const char* nome;
        const char* preparo;
        bool adiciona, modifica, exclui;
    };
    const Caso casos[] = {
        {"contract note without payables", "", false, false, false},
        {"contract note with its instalment", "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 4150 WHERE id_titulo_pagar = 4150",
         false, true, false},
        {"payables forbidden by the category",
         "UPDATE velmo_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 2 WHERE id_categoria_nota_entrada = 2705", false, false,
         false},
    };
    // Outside the cost distribution, whose rule for the payables comes after this one.
    adminSql("UPDATE velmo.config_velmo SET data_sistema_custo_ne = NULL");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The change stays in the clone for the cases that follow.
        if (*c.preparo) adminSql(c.preparo);
        detalhe(kNotaContrato, [&](D& d) {
            // The payable buttons are read on the cost page, so that page is opened first.
            ASSERT_TRUE(testes::clicaAba(d.TabSheetCusto));
            EXPECT_EQ(d.b_add_vencimento->isEnabled(), c.adiciona);
            EXPECT_EQ(d.b_modifica_vencimento->isEnabled(), c.modifica);
            EXPECT_EQ(d.b_exclui_vencimento->isEnabled(), c.exclui);
        });
    }
}

// ---- Cattle purchase orders.

TEST_F(ContratoOrdensNota, ACattleNoteWithoutOrdersIsNotSaved) {
    // Taking the links away leaves a note whose category still requires at least one order.
    adminSql("DELETE FROM velmo_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 4151");
    detalhe(kNotaGado, [&](D& d) {
        ASSERT_TRUE(d.groupOrdemCompraAnimais->isVisible());
        EXPECT_EQ(d.view_OrdCompAnimais->ViewRowCount(), 0);
        // Gives the refused save something to write, so that the check after the form can tell
        // whether it went through.
        d.DBMemo_Observacao->setPlainText(QStringLiteral("sem ordem"));
        script.Expect("MessageDlg", tv(kExigeGado), int(mrOk));
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.isVisible());
    });
    // The coalesce turns a null into "-"; without it the empty column would be missing from nota's
    // text.
    EXPECT_EQ(nota(kNotaGado, "coalesce(observacoes, '-')"), "-");
}

TEST_F(ContratoOrdensNota, AnOrderIsLinkedAndRemovedAtOnce) {
    // An order delivered in parts: order 4151 is also on another note and still offered.
    adminSql("INSERT INTO velmo_mat.nota_entrada_ordem_compra_gado VALUES (4160, 2701, 4151)");
    // Sorted by the key of the link, not of the order, so the text shows the orders as they were
    // added.
    const std::string links = "SELECT string_agg(CAST(id_ordem_compra_gado AS text), ' ' ORDER BY id_nota_entrada_ord_comp_gado) "
                              "FROM velmo_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 4151";
    detalhe(kNotaGado, [&](D& d) {
        ASSERT_TRUE(d.btnAdicionaOc->isEnabled());
        // Typed but not saved: the text is there to show what adding an order does to pending
        // changes.
        d.DBMemo_Observacao->setPlainText(QStringLiteral("com ordens"));
        std::vector<long long> ordens;
        escolhe(tv("Número"), 4151, &ordens);
        d.btnAdicionaOc->Press();
        EXPECT_TRUE(script.Done());
        // Order 4152 is worth nothing and 4150 is already on the note; 5100 is the import screen's demo order.
        EXPECT_EQ(ordens, (std::vector<long long>{5100, 4151}));
        EXPECT_EQ(sql(links), "4150 4151");
        // Adding an order also stores what was typed in the note, although the save button was not
        // pressed.
        EXPECT_EQ(nota(kNotaGado, "observacoes"), "com ordens");
        ASSERT_EQ(d.view_OrdCompAnimais->ViewRowCount(), 2);
        EXPECT_EQ(d.view_OrdCompAnimais->ViewText(1, QStringLiteral("PECUARISTA")), QStringLiteral("Maria Souza"));
        EXPECT_EQ(d.view_OrdCompAnimais->ViewText(0, QStringLiteral("PROPRIEDADE")), QStringLiteral("Fazenda Boa Vista"));
        // Removing: declined, then confirmed.
        testes::clicaLinha(d.view_OrdCompAnimais, 0);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrNo));
        // Declined: the links are read from the database straight afterwards, to prove that
        // nothing was deleted.
        d.btnExcluiOc->Press();
        EXPECT_EQ(sql(links), "4150 4151");
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.btnExcluiOc->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(sql(links), "4151");
        EXPECT_EQ(d.view_OrdCompAnimais->ViewRowCount(), 1);
    });
    // The link stands although the screen was left without saving.
    EXPECT_EQ(sql(links), "4151");
}

// ---- Fuel supplies.

TEST_F(ContratoOrdensNota, ASupplyIsLinkedOnlyForTheNotesSupplierAndFreedAtOnce) {
    // These are the supplies' own keys, which differ from the codes the clerk sees: code 4151 is
    // key 4150, and this supplier's code 4152 is key 4151.
    const std::string ligados = "SELECT string_agg(CAST(id_cte_viagem_abastecimento AS text), ' ' ORDER BY id_cte_viagem_abastecimento) "
                                "FROM velmo_fis.cte_viagem_abastecimento WHERE sequencial_nota_entrada = 4152";
    detalhe(kNotaAbastecimento, [&](D& d) {
        ASSERT_TRUE(d.gbOrdemAbastecimento->isVisible());
        ASSERT_EQ(d.view_OrdemAbastecimento->ViewRowCount(), 1);
        // The list shows the code padded to five digits, while the search returns it as the number
        // 4152.
        EXPECT_EQ(d.view_OrdemAbastecimento->ViewText(0, QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")), QStringLiteral("04151"));
        std::vector<long long> livres;
        // Two suppliers have a supply with code 4152. The search must offer it once, as the note's
        // supplier has only one.
        escolhe(tv("Abastecimento"), 4152, &livres);
        d.btnAdicionaOrdemAbastecimento->Press();
        EXPECT_TRUE(script.Done());
        // Not the cancelled supply, nor the linked one.
        EXPECT_EQ(livres, (std::vector<long long>{4152}));
        // Code 4152 of the other supplier stays free.
        EXPECT_EQ(sql(ligados), "4150 4151");
        // Key 4153 is the other supplier's 4152. The "-" stands for a null note, so a link by code
        // alone would show here as 4152.
        EXPECT_EQ(sql("SELECT coalesce(CAST(sequencial_nota_entrada AS text), '-') FROM velmo_fis.cte_viagem_abastecimento "
                      "WHERE id_cte_viagem_abastecimento = 4153"),
                  "-");
        EXPECT_EQ(d.view_OrdemAbastecimento->ViewRowCount(), 2);
        // Ctrl+Del on the list asks; no keeps it, yes frees it at once.
        testes::clicaLinha(d.view_OrdemAbastecimento, 0);
        script.Expect("MessageDlg", tv(kRemoveAbastecimento), int(mrNo));
        // The key is sent to the form after the row was clicked, so that the list is the place it
        // acts on.
        d.PressKey(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(sql(ligados), "4150 4151");
        script.Expect("MessageDlg", tv(kRemoveAbastecimento), int(mrYes));
        d.PressKey(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(script.Done());
        // Row 0 was code 4151, so key 4150 is freed and 4151 stays, without the note being saved.
        EXPECT_EQ(sql(ligados), "4151");
        EXPECT_EQ(d.view_OrdemAbastecimento->ViewRowCount(), 1);
    });
}

TEST_F(ContratoOrdensNota, RemovingFromAnEmptySupplyListAsksAndChangesNothing) {
    // All supplies are unlinked, not only this note's, so that the count at the end can take in
    // the whole table.
    adminSql("UPDATE velmo_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = NULL");
    detalhe(kNotaAbastecimento, [&](D& d) {
        EXPECT_EQ(d.view_OrdemAbastecimento->ViewRowCount(), 0);
        // The question comes even though there is no row to remove. It is answered yes, because a
        // no would not show what the removal does on an empty list.
        script.Expect("MessageDlg", tv(kRemoveAbastecimento), int(mrYes));
        d.btnExcluiOrdemAbastecimento->Press();
        EXPECT_TRUE(script.Done());
    });
    // Zero over the whole table shows that the confirmed removal linked no supply to a note.
    EXPECT_EQ(sql("SELECT count(*) FROM velmo_fis.cte_viagem_abastecimento WHERE sequencial_nota_entrada IS NOT NULL"), "0");
}

}  // namespace contratoordens
