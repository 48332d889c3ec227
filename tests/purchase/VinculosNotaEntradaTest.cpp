// The equipment history, the export invoices, the return bulletins and the commission settlement
// of a purchase note, on the demo's notes 3740 (two apportioned assets, three invoices), 3741 (a
// card-paid and a bank-slip bulletin linked, bulletins 3742 and 3743 free) and 3742 (a
// representative's note), driven as a clerk does.
#include <gtest/gtest.h>

#include <QDate>

#include "TelaNotaEntrada.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

namespace {

// Keys of several tables share these digits: 3741 is a note here, but in the tests it is also an
// asset, an invoice, a bulletin or a settlement, and the table or control on the line tells which.
constexpr long long kNotaEquipamento = 3740, kNotaBoletins = 3741, kNotaComissao = 3742;
const char kDialogoHistorico[] = "F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo";
// The singular text answers when the asset field is left, the plural one below when the line is
// stored. That small difference shows which of the two checks refused.
const char kBemSemLancamento[] = "Bem Inválido! Não existe lançamento para o mesmo nesta nota !";
const char kBemSemLancamentos[] = "Bem Inválido! Não existe lançamentos para o mesmo nesta nota !";
const char kInvoiceRepetida[] = "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !";
// Expected in two places: from an amount cell that pushes the sum over the total, and from the
// note's save when the stored rows have grown meanwhile. The space at the end belongs to the text.
const char kSomaInvoices[] = "A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ";
// Expected for a settlement dated before the start day, for one held by another note, and at the
// save when another note took it after it was typed.
const char kComissaoInvalida[] = "Comissão de Fechamento inválida ou não foi fechada a comissão!";

QString tv(const char* t) { return QString::fromUtf8(t); }

class VinculosNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    using H = TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
    // Leaving note 3740, whose invoices split only part of it, the clerk goes on.
    void saiComInvoicesParciais() {
        // Note 3740 totals 1000.00 and its invoice line carries 400.00. The question comes when
        // the form is left, after the test's lambda has returned, so this is queued as the last
        // step of that lambda.
        script.Expect("MessageDlg", tv("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"),
                      int(mrYes));
    }
    // The clone comes first, since the update below and the tests' own statements rewrite demo and
    // configuration rows. The rule's start is set relative to the database clock, at midnight
    // thirty days back, so the tests don't depend on the day they run.
    void SetUp() override {
        iniciaClone("t_vinculos_nota_");
        // Returns follow the financial rule from a month ago.
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0, "
                 "inicio_nova_dev_financeira = date_trunc('day', velmo.sysdate()) - interval '30 day'");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
    }
    std::string sql(const std::string& s) { return valorSql(s); }
    // The server's refusal of a statement run as the superuser ("" when it ran).
    std::string adminSqlErro(const std::string& s) {
        PGresult* r = PQexec(admin, s.c_str());
        // The text is copied into a std::string before PQclear, because PQresultErrorMessage
        // points into memory that PQclear frees.
        std::string m = PQresultStatus(r) == PGRES_COMMAND_OK ? std::string() : PQresultErrorMessage(r);
        PQclear(r);
        return m;
    }
    // The word search of F_PesquisaGlobal5: the codes listed (first column `coluna`), then `codigo` picked (null: cancel).
    void escolhe5(const QString& coluna, const QVariant& codigo, std::vector<long long>* listados = nullptr,
                  const std::function<void()>& antes = {}) {
        // This only queues the handler; it runs when the caller later presses the button that
        // opens the search. The capture is by value, so the column, the code and the callback may
        // be temporaries, but the vector behind `listados` has to live until the search has
        // closed.
        script.ExpectModal("F_PesquisaGlobal5", [=](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            p.B_Localiza->Press();
            if (listados)
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados->push_back(p.Query->FieldByName(coluna).AsInteger());
            // Runs with the list already loaded and the pick still to come, so a change made here
            // is one the search can't have seen.
            if (antes) antes();
            // A code that isn't in the list ends in Cancel too. The test then fails on its later
            // checks, not here. Locate also brings the query back from the end, where reading the
            // list left it.
            if (codigo.isNull() || !p.Query->Locate(coluna, codigo)) return p.B_Cancela->Press(), void();
            p.B_OK->Press();
        });
    }
};

// ---- Equipment history.

TEST_F(VinculosNotaEntrada, AHistoryLineNamesOnlyAnAssetApportionedOnTheNote) {
    // 45 characters lie between the 40 that a new row shows and the 50 that the reopened list pads
    // to, so both the cut and the padding can be seen with one text.
    const QString texto45 = QStringLiteral("Revisao geral do sistema hidraulico e freios.");
    ASSERT_EQ(texto45.size(), 45);
    detalhe(kNotaEquipamento, [&](D& d) {
        ASSERT_TRUE(d.TabSheetEquipamento->TabVisible());
        EXPECT_TRUE(testes::clicaAba(d.TabSheetEquipamento));
        ASSERT_EQ(d.view_HistoricoEquip->ViewRowCount(), 2);
        EXPECT_EQ(d.view_HistoricoEquip->ViewText(1, QStringLiteral("DESCRICAO")), QStringLiteral("CAMINHAO MERCEDES ATEGO"));
        script.ExpectModal(kDialogoHistorico, [&](Form& f) {
            auto& h = static_cast<H&>(f);
            EXPECT_EQ(h.windowTitle(), tv("Detalhes Histórico do Equipamento"));
            EXPECT_EQ(h.ActiveControl(), h.DBEdit4);
            // An asset of the company that the note's items were not charged to, and no asset at all.
            for (const char* codigo : {"3742", ""}) {
                SCOPED_TRACE(codigo);
                // The field must hold the focus before it is cleared and typed into, because the
                // check is provoked by leaving it. After the first refusal it has the focus
                // already; the call makes both rounds start alike.
                h.SetActiveControl(h.DBEdit4);
                h.DBEdit4->clear();
                h.DBEdit4->TypeText(QString::fromLatin1(codigo));
                script.Expect("MessageDlg", tv(kBemSemLancamento), int(mrOk));
                // Moving to the memo triggers the check, so the refusal has to be queued before
                // this line. The focus then returns to the asset field, which keeps the clerk from
                // going on with a wrong asset.
                h.SetActiveControl(h.DBMemo1);
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(h.ActiveControl(), h.DBEdit4);
            }
            // F3 lists the note's two assets; the truck is chosen.
            std::vector<QString> listados;
            // The inner handler writes to a vector of the outer one. That is sound because F3
            // opens and closes the search while the outer handler is still running.
            script.ExpectModal("F_PesquisaGlobal", [&listados](Form& p) {
                auto& g = static_cast<velmo::TF_PesquisaGlobal&>(p);
                for (g.Query->First(); !g.Query->Eof(); g.Query->Next()) listados.push_back(g.Query->Fields(0).AsString());
                // A failed ASSERT leaves only this handler, without pressing OK; the checks after
                // F3 then fail as well.
                ASSERT_TRUE(g.Query->Locate(tv("Código"), QStringLiteral("3741")));
                g.B_OK->Press();
            });
            h.SetActiveControl(h.DBEdit4);
            h.DBEdit4->clear();
            h.PressKey(Qt::Key_F3);
            EXPECT_TRUE(script.Done());
            // The comparison includes the order: the truck, 3741, comes before 3740.
            EXPECT_EQ(listados, (std::vector<QString>{QStringLiteral("3741"), QStringLiteral("3740")}));
            EXPECT_EQ(h.DBText5->text(), QStringLiteral("CAMINHAO MERCEDES ATEGO"));
            h.DBMemo1->setPlainText(texto45);
            h.B_Grava->Press();
            EXPECT_FALSE(h.isVisible());
        });
        d.b_AdicionaHistorico->Press();
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(d.view_HistoricoEquip->ViewRowCount(), 3);
        // The new line, current in the list, shows its first 40 characters.
        EXPECT_EQ(d.view_HistoricoEquip->ViewText(d.view_HistoricoEquip->FocusedViewRow(), QStringLiteral("OBSERVACAO")), texto45.left(40));
        // Reopened, the list shows the whole text padded to 50.
        EXPECT_TRUE(testes::clicaAba(d.TabSheetItens));
        EXPECT_TRUE(testes::clicaAba(d.TabSheetEquipamento));
        d.Q_HistoricoEquip->Last();
        EXPECT_EQ(d.Q_HistoricoEquip->FieldByName(QStringLiteral("OBSERVACAO")).AsString(), texto45.leftJustified(50, u' '));
        saiComInvoicesParciais();
    });
    // Ordered by key, the new line comes last. Its text is stored with its 45 characters, so the
    // cut to 40 and the padding to 50 belong to the list and not to the table.
    EXPECT_EQ(sql("SELECT string_agg(id_bem || ':' || observacoes, '|' ORDER BY id_historico_nota_equipamento) "
                  "FROM velmo_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 3740"),
              "3740:Troca dos filtros e do óleo do motor na revisão de 500 horas|3741:Pneus dianteiros novos|3741:" +
                  texto45.toStdString());
}

// The apportionment of the truck is taken off the note while its line is in the dialog: the line
// is refused when it is stored, and the dialog stays with it.
TEST_F(VinculosNotaEntrada, ALineWhoseAssetLeftTheApportionmentIsRefusedWhenStored) {
    detalhe(kNotaEquipamento, [&](D& d) {
        EXPECT_TRUE(testes::clicaAba(d.TabSheetEquipamento));
        // View rows count from 0: row 1 is the truck's line, history entry 3741.
        d.view_HistoricoEquip->FocusViewRow(1);
        script.ExpectModal(kDialogoHistorico, [&](Form& f) {
            auto& h = static_cast<H&>(f);
            // The asset field is left while the apportionment still exists, so no message is due
            // here. The refusal further down can then only come from storing the line.
            h.SetActiveControl(h.DBMemo1);
            h.DBMemo1->setPlainText(QStringLiteral("Pneus traseiros"));
            // This 3741 is the key of the apportionment row, not the asset's code. It is deleted
            // straight in the database, so the open dialog gets no notice of it.
            adminSql("DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 3741");
            script.Expect("MessageDlg", tv(kBemSemLancamentos), int(mrOk));
            h.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(h.isVisible());
            EXPECT_EQ(h.ActiveControl(), h.DBEdit4);
            // The refused save leaves the edit pending, so closing asks about it. Answering no
            // discards the new text, and the table still has the old one at the end of the test.
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            h.B_Sair->Press();
        });
        d.b_ModificaHist->Press();
        EXPECT_TRUE(script.Done());
        saiComInvoicesParciais();
    });
    EXPECT_EQ(sql("SELECT observacoes FROM velmo_mat.historico_nota_equipamento WHERE id_historico_nota_equipamento = 3741"),
              "Pneus dianteiros novos");
}

// ---- Export invoices.

TEST_F(VinculosNotaEntrada, InvoiceLinesAreStoredAtOnceOncePerInvoiceAndNeverAboveTheNotesTotal) {
    // Reads the table while the note's form is open. B_Grava has not been pressed when the first
    // comparisons run, so a match shows that the line was stored on its own.
    const auto linhas = [this] {
        return sql("SELECT string_agg(id_invoice || ':' || valor, ' ' ORDER BY id_nota_entrada_invoice) FROM velmo_mat.nota_entrada_invoice "
                   "WHERE sequencial_nota_entrada = 3740");
    };
    detalhe(kNotaEquipamento, [&](D& d) {
        ASSERT_TRUE(d.TabInvoice->TabVisible());
        EXPECT_TRUE(testes::clicaAba(d.TabInvoice));
        ASSERT_EQ(d.view_Invoice->ViewRowCount(), 1);
        // A new line: the cancelled container's invoice is not offered; the line is stored with its amount.
        std::vector<long long> listados;
        d.SpeedButton4->Press();
        // The added row opens no search by itself; the button in its cell does. The pick is
        // therefore queued after the row is added and before the cell is clicked.
        escolhe5(tv("Código"), 3741, &listados);
        ASSERT_TRUE(d.view_Invoice->ClickCellButton(1, QStringLiteral("NUMERO_INVOICE")));
        EXPECT_TRUE(script.Done());
        // Invoice 3740 is offered although the note already has it. The search doesn't filter
        // repeats; they are refused later, when the line is completed.
        EXPECT_EQ(listados, (std::vector<long long>{3740, 3741}));
        EXPECT_EQ(d.view_Invoice->ViewText(1, QStringLiteral("DESCRICAO")), tv("Miúdos - Angola"));
        // The sum equal to the total passes.
        EXPECT_TRUE(d.view_Invoice->EditCell(1, QStringLiteral("VALOR"), QStringLiteral("600,00")));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(linhas(), "3740:400.00 3741:600.00");
        // Above the total: refused once, nothing stored.
        script.Expect("MessageDlg", tv(kSomaInvoices), int(mrOk));
        // 400.01 + 600.00 = 1000.01, one cent over the total. EditCell reports the refusal by
        // returning false.
        EXPECT_FALSE(d.view_Invoice->EditCell(0, QStringLiteral("VALOR"), QStringLiteral("400,01")));
        EXPECT_TRUE(script.Done());
        // Gives up the refused amount, so the next line is added on top of the stored 400.00 and
        // 600.00.
        d.Q_NotaEntradaInvoice->Cancel();
        EXPECT_EQ(linhas(), "3740:400.00 3741:600.00");
        // The same invoice again: refused and the line dropped.
        d.SpeedButton4->Press();
        escolhe5(tv("Código"), 3740);
        ASSERT_TRUE(d.view_Invoice->ClickCellButton(2, QStringLiteral("NUMERO_INVOICE")));
        script.Expect("MessageDlg", tv(kInvoiceRepetida), int(mrOk));
        // Picking the repeated invoice is not what raises the message; entering the amount is.
        // Zero leaves the sum at 1000.00, so the limit can't be the reason for the refusal.
        d.view_Invoice->EditCell(2, QStringLiteral("VALOR"), QStringLiteral("0"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_Invoice->ViewRowCount(), 2);
        // Another station split more of the note meanwhile: the note's save refuses once.
        adminSql("UPDATE velmo_mat.nota_entrada_invoice SET valor = 450 WHERE id_nota_entrada_invoice = 3740");
        script.Expect("MessageDlg", tv(kSomaInvoices), int(mrOk));
        // The row was loaded with 400.00 and the change was made behind the form's back. A refusal
        // thus means that the save sums the stored rows: 450.00 + 600.00 = 1050.00 against
        // 1000.00.
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.isVisible());
        // Put back to 400.00, so that the deletion and the exit are tested from a valid split.
        adminSql("UPDATE velmo_mat.nota_entrada_invoice SET valor = 400 WHERE id_nota_entrada_invoice = 3740");
        // Deleting asks first.
        d.view_Invoice->FocusViewRow(1);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.SpeedButton6->Press();
        EXPECT_TRUE(script.Done());
        // With the 600.00 line gone, 400.00 of 1000.00 is split. That is below the total, so
        // leaving the form asks instead of refusing.
        EXPECT_EQ(linhas(), "3740:400.00");
        saiComInvoicesParciais();
    });
    // The key holds outside the screen too; the same invoice on another note is allowed.
    EXPECT_NE(adminSqlErro("INSERT INTO velmo_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) "
                           "VALUES (3760, 3740, 3740, 1)"),
              "");
    adminSql("INSERT INTO velmo_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) "
             "VALUES (3761, 2501, 3740, 1)");
}

TEST_F(VinculosNotaEntrada, TheInvoicesTabShowsOnlyForACategoryThatUsesInvoices) {
    // Note 2701 closes without a question about invoices, so nothing is queued for it, whereas
    // note 3740 needs its answer.
    detalhe(2701, [&](D& d) { EXPECT_FALSE(d.TabInvoice->TabVisible()); });
    detalhe(kNotaEquipamento, [&](D& d) {
        EXPECT_TRUE(d.TabInvoice->TabVisible());
        saiComInvoicesParciais();
    });
}

// ---- Return bulletins.

class BoletinsNota : public VinculosNotaEntrada {
protected:
    // Gives one item per bulletin: its key, the linked note or 0, and the nota_entrada flag.
    // "3742:3741:1" is bulletin 3742 linked to note 3741. The COALESCE matters: a NULL link would
    // make the whole item NULL, and string_agg would leave the free bulletin out.
    std::string boletins() {
        return sql("SELECT string_agg(id_boletim_ocorrencia_dev || ':' || COALESCE(sequencial_nota_entrada, 0) || ':' || nota_entrada, ' ' "
                   "ORDER BY id_boletim_ocorrencia_dev) FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev BETWEEN 3740 AND 3743");
    }
};

TEST_F(BoletinsNota, ABulletinAddsItsValueByWeightOrQuantityAndACardBulletinLocksTheRule) {
    detalhe(kNotaBoletins, [&](D& d) {
        ASSERT_TRUE(d.GroupBox6->isVisibleTo(&d));
        ASSERT_TRUE(d.GRB_RegraFinanceira->isVisibleTo(&d));
        EXPECT_EQ(d.view_BO->ViewRowCount(), 2);
        EXPECT_EQ(d.view_BO->ViewText(0, QStringLiteral("TIPO_DEVOLUCAO")), QStringLiteral("Parcial"));
        EXPECT_EQ(d.view_BO->ViewText(1, QStringLiteral("DESC_RECEPCAO_FISICA")), tv("Não"));
        // The card-paid bulletin holds the rule.
        EXPECT_FALSE(d.cxDB_RegraFinanceira->isEnabled());
        // Bulletin 3742: 12,345 kg at 10,00 and 3 boxes at 7,3333 (22,00 rounded on its line).
        std::vector<long long> livres;
        escolhe5(tv("Número"), 3742, &livres);
        // The search opens inside this press and the link follows in the same call, so the pick
        // had to be queued before it.
        d.SpeedButton8->Press();
        EXPECT_TRUE(script.Done());
        // Bulletins 3740 and 3741 are missing because this note already holds them.
        EXPECT_EQ(livres, (std::vector<long long>{3742, 3743}));
        EXPECT_EQ(d.view_BO->ViewRowCount(), 3);
        // The two linked bulletins make 150.00 (10 kg and 20 kg at 5.00). Adding 12.345 × 10.00 =
        // 123.45 and the boxes' 22.00 gives 295.45. The comparison is on decimals, so no binary
        // rounding enters.
        EXPECT_EQ(d.Campo("TOTAL_PRODUTOS").AsDecimal(), rtl::Decimal::fromString(u"295.45"));
        EXPECT_EQ(d.Campo("REGRA_FINANCEIRA_DEVOLUCAO").AsString(), QStringLiteral("R"));
        EXPECT_FALSE(d.cxDB_RegraFinanceira->isEnabled());
        // A bulletin without items.
        escolhe5(tv("Número"), 3743);
        // The search does offer bulletin 3743; the lack of items is noticed after the pick. The
        // handlers are queued in that order: first the search, then the message.
        script.Expect("MessageDlg", tv("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "), int(mrOk));
        d.SpeedButton8->Press();
        EXPECT_TRUE(script.Done());
        // Removing the card-paid bulletin frees the rule: the slip bulletins are left.
        d.view_BO->FocusViewRow(0);
        script.Expect("MessageDlg", tv("Deseja excluir o registro selecionado?"), int(mrYes));
        d.SpeedButton9->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_BO->ViewRowCount(), 2);
        // Its 10 kg at 5,00 come off.
        EXPECT_EQ(d.Campo("TOTAL_PRODUTOS").AsDecimal(), rtl::Decimal::fromString(u"245.45"));
        EXPECT_TRUE(d.cxDB_RegraFinanceira->isEnabled());
    });
    // Removing a bulletin clears both its link and its flag. Bulletin 3743, refused for having no
    // items, was left untouched.
    EXPECT_EQ(boletins(), "3740:0:0 3741:3741:1 3742:3741:1 3743:0:0");
    EXPECT_EQ(nota(kNotaBoletins, "total_produtos"), "245.45");
}

TEST_F(BoletinsNota, RemovingASlipBulletinKeepsTheRuleLockedWhileACardOneRemains) {
    detalhe(kNotaBoletins, [&](D& d) {
        // Makes sure that row 1 is the slip bulletin before it is removed; otherwise a change of
        // order would test the wrong one.
        ASSERT_EQ(d.view_BO->ViewText(1, QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")), QStringLiteral("3741"));
        d.view_BO->FocusViewRow(1);
        script.Expect("MessageDlg", tv("Deseja excluir o registro selecionado?"), int(mrYes));
        d.SpeedButton9->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_BO->ViewRowCount(), 1);
        // Bulletin 3740 was paid by card and is still linked, so the rule stays locked and keeps
        // its value.
        EXPECT_FALSE(d.cxDB_RegraFinanceira->isEnabled());
        EXPECT_EQ(d.Campo("REGRA_FINANCEIRA_DEVOLUCAO").AsString(), QStringLiteral("R"));
        // Answered no, nothing changes.
        script.Expect("MessageDlg", tv("Deseja excluir o registro selecionado?"), int(mrNo));
        d.SpeedButton9->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_BO->ViewRowCount(), 1);
    });
    // 20 kg at 5,00 came off.
    EXPECT_EQ(boletins(), "3740:3741:1 3741:0:0 3742:0:0 3743:0:0");
    // 150.00 - 100.00 leaves the 50.00 of bulletin 3740.
    EXPECT_EQ(nota(kNotaBoletins, "total_produtos"), "50.00");
}

TEST_F(BoletinsNota, TheFirstBulletinFillsTheNoteAndIsLinkedInItsSave) {
    // Both links, the issue date and the totals are emptied, so that whatever the note holds
    // afterwards was filled in by the first bulletin.
    adminSql("UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, nota_entrada = 0 "
             "WHERE id_boletim_ocorrencia_dev IN (3740, 3741);"
             "UPDATE velmo_mat.nota_entrada SET data_emissao = NULL, total_produtos = 0, valor_total = 0 WHERE sequencial_nota_entrada = 3741");
    detalhe(kNotaBoletins, [&](D& d) {
        EXPECT_EQ(d.view_BO->ViewRowCount(), 0);
        escolhe5(tv("Número"), 3742);
        d.SpeedButton8->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_BO->ViewRowCount(), 1);
        // Bulletin 3742 is a slip one and the only one linked, so nothing locks the rule.
        EXPECT_TRUE(d.cxDB_RegraFinanceira->isEnabled());
    });
    // The values come back joined by "|", and "t" is PostgreSQL's true. The issue date is compared
    // with the database's own clock, so the test machine's date plays no part. 123.45 + 22.00 =
    // 145.45 goes into both totals.
    EXPECT_EQ(nota(kNotaBoletins, "codigo_cliente, CAST(data_emissao AS date) = CAST(velmo.sysdate() AS date), total_produtos, valor_total"),
              "1|t|145.45|145.45");
    EXPECT_EQ(boletins(), "3740:0:0 3741:0:0 3742:3741:1 3743:0:0");
}

// Between the search and the link another station links the bulletin or leaves it out of returns,
// or the save fails after the link: nothing is linked and the totals stay.
TEST_F(BoletinsNota, AFailedLinkLeavesTheBulletinAndTheTotalsAsTheyWere) {
    // Bulletin 3742 is picked in each case. `preparo` runs inside the search after the list has
    // loaded, and `fica` is the text that boletins() must give afterwards.
    const struct {
        const char* caso;
        // One case installs a constraint trigger that is INITIALLY DEFERRED: PostgreSQL runs it at
        // commit, so the link's UPDATE succeeds and the failure comes after it. Its WHEN clause
        // limits it to rows that have a link.
        const char* preparo;
        const char* mensagem;
        // In the first case the other station sets the link and not the flag, hence "3742:2703:0":
        // the failed attempt must overwrite neither.
        const char* fica;
    } casos[] = {
        {"vinculado por outra estação", "UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 2703 WHERE id_boletim_ocorrencia_dev = 3742",
         "Problemas ao adicionar o B.O.! B.O. já vinculado a outra Nota de Entrada!", "3740:3741:1 3741:3741:1 3742:2703:0 3743:0:0"},
        {"falha depois do vínculo",
         "CREATE OR REPLACE FUNCTION velmo.t_recusa_vinculo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "RAISE EXCEPTION 'Recepção bloqueada'; END $$;"
         "CREATE CONSTRAINT TRIGGER recusa_vinculo AFTER UPDATE ON velmo_ven.boletim_ocorrencia_dev DEFERRABLE INITIALLY DEFERRED "
         "FOR EACH ROW WHEN (NEW.sequencial_nota_entrada IS NOT NULL) EXECUTE FUNCTION velmo.t_recusa_vinculo()",
         "Problemas ao adicionar o B.O.! Recepção bloqueada", "3740:3741:1 3741:3741:1 3742:0:0 3743:0:0"},
        {"excluído das devoluções", "UPDATE velmo_ven.boletim_ocorrencia_dev SET operacao = 'R' WHERE id_boletim_ocorrencia_dev = 3742",
         "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ", "3740:3741:1 3741:3741:1 3742:0:0 3743:0:0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        detalhe(kNotaBoletins, [&](D& d) {
            escolhe5(tv("Número"), 3742, nullptr, [&] { adminSql(c.preparo); });
            script.Expect("MessageDlg", tv(c.mensagem), int(mrOk));
            d.SpeedButton8->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(d.view_BO->ViewRowCount(), 2);
            // The total on the screen is checked here and the stored one after the form has
            // closed, since a failed link could leave either of them changed.
            EXPECT_EQ(d.Campo("TOTAL_PRODUTOS").AsDecimal(), rtl::Decimal::fromString(u"150"));
        });
        EXPECT_EQ(boletins(), c.fica);
        EXPECT_EQ(nota(kNotaBoletins, "total_produtos"), "150.00");
        // Frees bulletin 3742 and makes it returnable again, or the next case wouldn't find it in
        // the search. IF EXISTS is needed because only one case creates the trigger.
        adminSql("DROP TRIGGER IF EXISTS recusa_vinculo ON velmo_ven.boletim_ocorrencia_dev;"
                 "UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, operacao = 'P' WHERE id_boletim_ocorrencia_dev = 3742");
    }
}

TEST_F(BoletinsNota, ClosingANoteWithBulletinsWaitsForTheFinancialRule) {
    // Unlinking the card-paid bulletin unlocks the rule, and bulletin 3741 stays linked, so a rule
    // is still required. Emptying the column makes it the missing piece.
    adminSql("UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL WHERE id_boletim_ocorrencia_dev = 3740;"
             "UPDATE velmo_mat.nota_entrada SET regra_financeira_devolucao = NULL WHERE sequencial_nota_entrada = 3741");
    detalhe(kNotaBoletins, [&](D& d) {
        EXPECT_TRUE(d.cxDB_RegraFinanceira->isEnabled());
        script.Expect("MessageDlg", tv("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"), int(mrOk));
        d.b_conferir_nota->Press();
        EXPECT_TRUE(script.Done());
    });
    // The message stops the closing: the stored situation is still "A".
    EXPECT_EQ(nota(kNotaBoletins, "situacao"), "A");
}

// ---- Commission settlement.

class ComissaoNota : public VinculosNotaEntrada {
protected:
    void SetUp() override {
        // The base set-up makes the clone that these inserts go into. The dates are offsets from
        // the configured start: with a start at 10:00, settlement 3741 is dated 08:00 of that day.
        // It has to be accepted, which shows that days are compared and not times.
        VinculosNotaEntrada::SetUp();
        // 3741 on the start day before its time, 3742 the day before, 3743 held by note 2501,
        // 3744 of another representative (supplier 2910's entity).
        adminSql("INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade) "
                 "SELECT 3744, 'Rodo Sul Representações', id_entidade FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 2910;"
                 "INSERT INTO velmo_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, codigo_representante, valor, "
                 "data_criacao, operacao, id_historico_calculo_comissao) SELECT k.id, 1, k.rep, 100, "
                 "(SELECT inicio_fechamento_comissao FROM velmo.config_velmo) + k.desvio, 'C', k.id FROM (VALUES "
                 "(3741, 1, interval '-2 hour'), (3742, 1, interval '-1 day'), (3743, 1, interval '1 day'), (3744, 3744, interval '1 day')) "
                 "k(id, rep, desvio);"
                 "UPDATE velmo_mat.nota_entrada SET id_conta_corrente_agente = 3743 WHERE sequencial_nota_entrada = 2501");
    }
    // Types a settlement code and leaves the field; moving the focus to DBEdit4 sets off the
    // check. A message that the code should cause must be queued before the call.
    void digita(D& d, const char* codigo) {
        d.SetActiveControl(d.DBContaCorrente);
        d.DBContaCorrente->clear();
        d.DBContaCorrente->TypeText(QString::fromLatin1(codigo));
        d.SetActiveControl(d.DBEdit4);
    }
};

TEST_F(ComissaoNota, ASettlementIsOfferedAndAcceptedFromTheClosingsStartDay) {
    detalhe(kNotaComissao, [&](D& d) {
        ASSERT_TRUE(d.PnlContaCorrente->isVisibleTo(&d));
        std::vector<long long> listados;
        escolhe5(tv("Código Fechamento Comissão"), 3741, &listados);
        d.SbtContaCorrente->Press();
        EXPECT_TRUE(script.Done());
        // Settlements 3742 to 3744 are left out of the search. They are typed by hand below,
        // because the field has to refuse by itself what the search hides.
        EXPECT_EQ(listados, (std::vector<long long>{3740, 3741}));
        EXPECT_EQ(d.Campo("ID_CONTA_CORRENTE_AGENTE").AsInteger(), 3741);
        const struct {
            const char *codigo, *mensagem;
        } recusas[] = {
            {"3742", kComissaoInvalida},
            {"3743", kComissaoInvalida},
            {"3744", "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.codigo);
            script.Expect("MessageDlg", tv(r.mensagem), int(mrOk));
            digita(d, r.codigo);
            EXPECT_TRUE(script.Done());
            // A refused code isn't kept: the field becomes null, and the link to 3741 accepted
            // before is gone as well.
            EXPECT_TRUE(d.Campo("ID_CONTA_CORRENTE_AGENTE").IsNull());
            EXPECT_EQ(d.ActiveControl(), d.DBContaCorrente);
        }
        // A valid code after three refusals needs no message. It differs from the 3741 picked
        // first, so the stored value shows that the last entry won.
        digita(d, "3740");
        EXPECT_TRUE(script.Done());
        d.B_Grava->Press();
    });
    EXPECT_EQ(nota(kNotaComissao, "id_conta_corrente_agente"), "3740");
}

TEST_F(ComissaoNota, WithoutASupplierTheSearchAsksForOne) {
    // Emptied before the form opens, so that the note is loaded without a supplier.
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = NULL WHERE sequencial_nota_entrada = 3742");
    detalhe(kNotaComissao, [&](D& d) {
        script.Expect("MessageDlg", QStringLiteral("Informe o Fornecedor!"), int(mrOk));
        // No search is queued here, just the message: without a supplier the search must not open.
        d.SbtContaCorrente->Press();
        EXPECT_TRUE(script.Done());
    });
}

// Two stations link one settlement: the second save is refused, the first keeps it.
TEST_F(ComissaoNota, ASettlementLinkedMeanwhileByAnotherNoteIsRefusedAtTheSave) {
    detalhe(kNotaComissao, [&](D& d) {
        // At this moment settlement 3740 is still free, so the check on leaving the field passes.
        digita(d, "3740");
        EXPECT_TRUE(script.Done());
        adminSql("UPDATE velmo_mat.nota_entrada SET id_conta_corrente_agente = 3740 WHERE sequencial_nota_entrada = 3580");
        script.Expect("MessageDlg", tv(kComissaoInvalida), int(mrOk));
        // The save has to check the settlement again against the table, because note 3580 took it
        // after the field was left.
        d.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.isVisible());
    });
    // COALESCE turns the missing link into 0, which gives the comparison a value. The refused save
    // wrote nothing to this note.
    EXPECT_EQ(nota(kNotaComissao, "COALESCE(id_conta_corrente_agente, 0)"), "0");
    EXPECT_EQ(nota(3580, "id_conta_corrente_agente"), "3740");
}

// A supplier typed in the edit drops the link; the note loaded with its supplier keeps it.
TEST_F(ComissaoNota, ASupplierTypedInTheEditClearsTheLink) {
    adminSql("UPDATE velmo_mat.nota_entrada SET id_conta_corrente_agente = 3740 WHERE sequencial_nota_entrada = 3742");
    detalhe(kNotaComissao, [&](D& d) {
        EXPECT_EQ(d.Campo("ID_CONTA_CORRENTE_AGENTE").AsInteger(), 3740);
        d.SetActiveControl(d.DBEdit1);
        d.DBEdit1->clear();
        d.DBEdit1->TypeText(QStringLiteral("2501"));
        // The focus is still in the supplier field: the typing itself clears the link, before the
        // field is left.
        EXPECT_TRUE(d.Campo("ID_CONTA_CORRENTE_AGENTE").IsNull());
    });
}

}  // namespace
