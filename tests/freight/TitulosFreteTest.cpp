// The notes and titles of freight bills, on a clone of the demo (everything commits): what the
// freight package makes for a bill and undoes, with its refusals that write nothing; the title
// data dialog as the bill's kind shows it, its exit checks; the release for emission and the
// taking back for alteration on the list, with the checks that stop them before the first bill.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "platform/ui/Controls.h"

using namespace platform::ui;
using freight::TF_Fretes_CTRC;
using freight::TF_Fretes_CTRC_Titulo;

namespace {

// The demo's bills of company 3: paid by company 2's branch (related), and by two customers
// (outside payers while the company bills them).
constexpr long long kColigada = 14001, kTerceiro1 = 14002, kTerceiro2 = 14003;
const QString kEmissao = QStringLiteral("Libera&r p/ Emissão");

// Common ground for the tests: adminSql prepares rows directly, geraNota calls the package through
// db(), and the list is driven by its buttons. The helpers that expect a modal (esperaErro,
// dialogo) only queue it, so they must run before the press that opens it, in the order the modals
// will appear.
class TitulosFrete : public billingtest::BibliotecaClonada {
protected:
    // The list is freed before the base class tears down, while the connection and script it was
    // opened with are still there. Tests that never call abre(), or whose list is already gone,
    // have a null pointer here and skip the step.
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // Both arguments go into the SQL as they stand, so "NULL" becomes a real null and not a text.
    // Leaving out the second argument also resets it: config("1", "1") followed by config("0")
    // puts plano_contas_unificado back to null. There is no WHERE, so every row of the
    // configuration is changed.
    void config(const char* gerar, const char* plano = "NULL") {
        adminSql(std::string("UPDATE velmo.config_velmo SET gerar_titulo_frete_ctrc = ") + gerar +
                 ", plano_contas_unificado = " + plano);
    }
    // The three bills become ordinary ones (the company stops billing outside payers), all of a
    // cargo nature with the payable.
    void ordinarios() {
        // Clearing the number of entity 14002 is what stops bill 14001 from counting as related.
        // Tests that need the related bill again after this call write the number back themselves.
        adminSql("UPDATE velmo_ven.parametros SET gerar_receber_frete_terceiro = 0 WHERE codigo_empresa = 3;"
                 "UPDATE velmo_pec.frete_ctrc SET id_natureza_carga = 14001 WHERE id_frete_ctrc IN (14002, 14003);"
                 "UPDATE velmo_ven.entidade SET cpf_cnpj = NULL WHERE id_entidade = 14002");
    }
    // The list as a clerk of company 3 opens it.
    TF_Fretes_CTRC* abre() {
        // The session's company has to be set before the form is created and shown, because the
        // list is opened for that company. The form gets no owner, so TearDown() has to free it.
        db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
        lista = Form::Create<TF_Fretes_CTRC>(nullptr);
        lista->Show();
        return lista;
    }
    // The ids come in the order of the grid's visible rows, so a position in this vector is also a
    // row number of the view. seleciona() relies on that to turn an id into a row.
    std::vector<long long> chaves() {
        std::vector<long long> r;
        auto& g = *lista->DBGrid1;
        for (int i = 0; i < g.ViewRowCount(); ++i) r.push_back(g.ViewValue(i, "ID_FRETE_CTRC").toLongLong());
        return r;
    }
    // Selects exactly these bills and makes the first one the current record, which decides what
    // the release button offers. It returns void because the ASSERT macros need that; a failed one
    // leaves this helper, not the calling test.
    void seleciona(const std::vector<long long>& ids) {
        auto& g = *lista->DBGrid1;
        if (!ids.empty()) {
            ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", ids.front()));
        }
        // The clearing comes after the Locate, so that a selection left by moving the current
        // record does not add to the chosen rows.
        g.View()->clearSelection();
        const auto v = chaves();
        for (long long id : ids) {
            const auto it = std::find(v.begin(), v.end(), id);
            ASSERT_NE(it, v.end()) << id;
            // Select without Clear adds each row to those already chosen, and Rows widens the
            // single index of column 0 to the whole line, as the grid's selected records are whole
            // rows.
            g.View()->selectionModel()->select(g.View()->model()->index(int(it - v.begin()), 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // Confirms that the grid itself reports as many records as were asked for, so a test of
        // three bills cannot pass with only one selected.
        ASSERT_EQ(g.SelectedRecords().size(), ids.size());
    }
    // Joins the given column expressions with '|', so "liberado, situacao_cte" gives for example
    // "1|D". concat_ws leaves out nulls together with their separator, so a column that may be
    // null needs a coalesce to keep its place.
    std::string bill(long long id, const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc = " +
                        std::to_string(id));
    }
    // Payable titles, cost lines, receivable titles and purchase notes of the bill (all bills: 0).
    std::string documentos(long long id = 0) {
        // With no id the filter becomes IS NOT NULL, which counts the documents of every bill but
        // leaves out titles that belong to none. Three bills with one payable, one cost line and
        // one receivable each give "3|3|3|0".
        const std::string f = id ? " = " + std::to_string(id) : " IS NOT NULL";
        return valorSql("SELECT concat_ws('|', (SELECT count(*) FROM velmo_fin.titulo_pagar WHERE id_frete_ctrc" + f +
                        "), (SELECT count(*) FROM velmo_fin.custo_titulo_pagar c JOIN velmo_fin.titulo_pagar t"
                        " ON t.id_titulo_pagar = c.sequencial_titulo_pagar WHERE t.id_frete_ctrc" + f +
                        "), (SELECT count(*) FROM velmo_fin.titulo_receber WHERE id_frete_ctrc" + f +
                        "), (SELECT count(*) FROM velmo_mat.nota_entrada WHERE id_frete_ctrc" + f + "))");
    }
    // Calls the package directly, without the dialog. The receivable cost object is fixed at 9912,
    // and both sides share one due date. The receivable account comes before the payable one in
    // the call, the reverse of this helper's order; binding by name keeps the two apart.
    void geraNota(long long id, const QVariant& objetoPagar, const QVariant& empenhoPagar, const QVariant& especie,
                  const QVariant& empenhoReceber = 31) {
        // The date comes from the server because the tests subtract the server's sysdate from the
        // stored due date and expect exactly 10 days. The time is midnight, so only whole days
        // count.
        const QDateTime venc(hojeNoServidor().addDays(10), QTime(0, 0));
        // The casts fix the type of the numeric and date arguments in the call itself, whatever
        // kind of QVariant a test passes in.
        db().exec(QStringLiteral("CALL velmo_pec.pkg_frete_ctrc__gera_nota(CAST(:f AS numeric), CAST(:op AS numeric), 'obs pagar', "
                                 "CAST(:v AS timestamp), 9912, CAST(:es AS numeric), CAST(:v AS timestamp), 'obs receber', "
                                 "CAST(:er AS numeric), CAST(:ep AS numeric))"),
                  {{"f", id}, {"op", objetoPagar}, {"v", venc}, {"es", especie}, {"er", empenhoReceber}, {"ep", empenhoPagar}});
    }
    // Returns the database's message, or "aceito" when the call went through. A test that looks
    // for a refusal text therefore fails on an unexpected success too, since the text is not found
    // in "aceito". Other kinds of exception are not caught here.
    std::string falhaGeraNota(long long id, const QVariant& objetoPagar, const QVariant& empenhoPagar, const QVariant& especie) {
        try {
            geraNota(id, objetoPagar, empenhoPagar, especie);
        } catch (const platform::db::DbError& e) {
            return e.message().toStdString();
        }
        return "aceito";
    }
    // The text is copied out before the button closes the dialog. A caller that passes `memo` must
    // keep that string alive until the modal has run, as only the pointer is captured.
    void esperaErro(QString* memo = nullptr) {
        script.ExpectModal("F_Erro", [memo](Form& f) {
            if (memo) *memo = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    // The dialog, checked and filled by `passos`, closed with OK unless `passos` closed it.
    void dialogo(const std::function<void(TF_Fretes_CTRC_Titulo&)>& passos) {
        // `passos` is copied into the queued handler, but whatever it captured by reference is
        // not: those variables must still exist when the dialog opens during the later press.
        script.ExpectModal("F_Fretes_CTRC_Titulo", [passos](Form& f) {
            auto& d = static_cast<TF_Fretes_CTRC_Titulo&>(f);
            passos(d);
            // A step that pressed Cancel has already hidden the dialog, and a second press on OK
            // would then be wrong. Empty steps mean OK straight away with the values the dialog
            // opened with.
            if (d.isVisible()) d.B_OK->Press();
        });
    }
    // Typed in, then left for the next field.
    static void digita(TF_Fretes_CTRC_Titulo& d, QLineEdit* campo, const QString& texto, QWidget* proximo) {
        // Moving the focus to `proximo` is what sets off the field's exit check, so the result can
        // be read only after this call. A check that refuses the value may put the focus back on
        // `campo`. The field must really be a CustomEdit, as the cast is not checked.
        d.SetActiveControl(campo);
        static_cast<CustomEdit*>(campo)->TypeText(texto);
        d.SetActiveControl(proximo);
    }

    // A QPointer turns null by itself when the form is destroyed, which lets TearDown() tell a
    // living list from one that is gone.
    QPointer<TF_Fretes_CTRC> lista;
};

}  // namespace

TEST_F(TitulosFrete, ThePackageMakesEachSideKeyedToItsBillRefusesASecondRunAndUndoesExactlyThat) {
    config("1");
    ordinarios();
    // These totals include titles that belong to no bill. They are taken before anything is
    // generated and compared at the end, which shows that the undo touches no other title.
    const std::string outros = valorSql("SELECT (SELECT count(*) FROM velmo_fin.titulo_pagar) || '|' || "
                                        "(SELECT count(*) FROM velmo_fin.titulo_receber)");
    geraNota(kTerceiro1, 9911, 31, 2);
    EXPECT_EQ(documentos(kTerceiro1), "1|1|1|0");
    // Follows the arguments of geraNota() to their columns: account 31 and cost object 9911 land
    // on the cost line, the due date is 10 days off, and the value is the same 1240.50 on title
    // and cost line.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', t.codigo_fornecedor, t.valor, t.data_vencimento::date - velmo.sysdate()::date, t.observacao, "
                       "c.codigo_empenho, c.codigo_objeto_custo, c.valor, c.origem) FROM velmo_fin.titulo_pagar t "
                       "JOIN velmo_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.id_titulo_pagar "
                       "WHERE t.id_frete_ctrc = 14002"),
              "14001|1240.50|10|obs pagar|31|9911|1240.50|A");
    // The payer (the recipient: QUEMPAGA 1) is customer 4.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', codigo_cliente, id_especie_cobranca, valor, codigo_objeto_custo, codigo_empenho, "
                       "observacao, codigo_empresa) FROM velmo_fin.titulo_receber WHERE id_frete_ctrc = 14002"),
              "4|2|1240.50|9912|31|obs receber|3");
    // Only the receivable side.
    geraNota(kTerceiro2, 0, 0, 2);
    // Zero for both the payable cost object and the payable account leaves that side out: no title
    // and no cost line, while the receivable is still made.
    EXPECT_EQ(documentos(kTerceiro2), "0|0|1|0");

    // A second run is refused and doubles nothing.
    EXPECT_NE(falhaGeraNota(kTerceiro1, 9911, 31, 2).find("já tem nota ou títulos gerados"), std::string::npos);
    EXPECT_EQ(documentos(kTerceiro1), "1|1|1|0");

    // Undone: exactly the bill's documents go.
    db().exec(QStringLiteral("CALL velmo_pec.pkg_frete_ctrc__desfazer_nota(14002)"));
    EXPECT_EQ(documentos(kTerceiro1), "0|0|0|0");
    // The other bill's receivable must outlive the first bill's undo, which would not be so if the
    // undo reached beyond its own key.
    EXPECT_EQ(documentos(kTerceiro2), "0|0|1|0");
    db().exec(QStringLiteral("CALL velmo_pec.pkg_frete_ctrc__desfazer_nota(14003)"));
    EXPECT_EQ(valorSql("SELECT (SELECT count(*) FROM velmo_fin.titulo_pagar) || '|' || (SELECT count(*) FROM velmo_fin.titulo_receber)"),
              outros);

    // A related bill while the configuration generates no titles: a purchase note in the bill.
    config("0");
    // ordinarios() had cleared this number; with it back, bill 14001 is a related one again and
    // takes the purchase note instead of the payable title.
    adminSql("UPDATE velmo_ven.entidade SET cpf_cnpj = '23456789000195' WHERE id_entidade = 14002");
    geraNota(kColigada, 9911, 31, 0);
    EXPECT_EQ(documentos(kColigada), "0|0|0|1");
    // The join goes through the number stored in the bill, not through the note's own bill key, so
    // it also proves that the package wrote the link back into the bill.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', n.nota_entrada, n.codigo_fornecedor, n.valor_total, n.especie, n.codigo_empresa) "
                       "FROM velmo_mat.nota_entrada n JOIN velmo_pec.frete_ctrc f ON f.sequencial_nota_entrada = n.sequencial_nota_entrada "
                       "WHERE f.id_frete_ctrc = 14001"),
              "4001|14001|1850.00|CTRC|3");
    db().exec(QStringLiteral("CALL velmo_pec.pkg_frete_ctrc__desfazer_nota(14001)"));
    EXPECT_EQ(documentos(kColigada), "0|0|0|0");
    // The undo must clear the link in the bill as well as remove the note. The coalesce makes a
    // null link read "0", where concat_ws alone would give an empty text.
    EXPECT_EQ(bill(kColigada, "coalesce(sequencial_nota_entrada, 0)"), "0");
}

TEST_F(TitulosFrete, AGenerationThePackageRefusesWritesNothing) {
    config("1");
    // Only bill 14003 gets a recipient that is no customer. The other cases use bill 14002, so
    // each of them still fails for its own reason.
    adminSql("UPDATE velmo_pec.frete_ctrc SET id_entidade_destinatario = 21 WHERE id_frete_ctrc = 14003");
    // An empty `preparo` means the case needs no change of data. `mensagem` is only a part of the
    // expected text, because it is searched for within the whole message.
    const struct {
        const char* caso;
        const char* preparo;
        long long frete;
        QVariant objeto, empenho, especie;
        const char* mensagem;
    } casos[] = {
        {"no supplier", "UPDATE velmo_ven.parametros SET fornecedor_titulo_frete = NULL WHERE codigo_empresa = 3", kTerceiro1, 9911,
         31, 2, "Fornecedor Nota/Título não Configurado!"},
        {"unknown account", "", kTerceiro1, 9911, 999, 2, "Conta do Título a Pagar/Nota Entrada 999 não cadastrada."},
        {"unknown cost object", "", kTerceiro1, 12345, 31, 2, "Objeto de custo do Título a Pagar/Nota Entrada 12345"},
        {"unknown species, the payable already made in the same call", "", kTerceiro1, 9911, 31, 77, "Espécie de cobrança 77"},
        {"payer without a customer", "", kTerceiro2, 9911, 31, 2, "não é cliente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.preparo) adminSql(c.preparo);
        EXPECT_NE(falhaGeraNota(c.frete, c.objeto, c.empenho, c.especie).find(c.mensagem), std::string::npos);
        // Counted over all bills after each refusal. In the species case the payable is made
        // before the receivable fails, so the zeros show that the failing call takes its own
        // earlier inserts back.
        EXPECT_EQ(documentos(), "0|0|0|0");
        // Puts the supplier back, since otherwise the following cases would stop at the missing
        // supplier and not reach their own check. The restore is written for that one preparation;
        // a case that changes something else needs its own.
        if (*c.preparo) adminSql("UPDATE velmo_ven.parametros SET fornecedor_titulo_frete = 14001 WHERE codigo_empresa = 3");
    }
}

TEST_F(TitulosFrete, TheDialogShowsTheSidesTheBillsKindGets) {
    // The expected height goes with the sides shown: 242 with the payable alone, 399 with both,
    // 239 with the receivable alone. `grupo` is null where the payable panel is hidden and is not
    // compared then.
    const struct {
        const char* caso;
        const char* gerar;
        long long frete;
        bool pagar, receber, vencimentoPagar;
        const char* grupo;
        int altura;
    } casos[] = {
        {"related, configuration not 1", "0", kColigada, true, false, false, "Nota de Entrada", 242},
        {"related, configuration 1", "1", kColigada, true, true, true, "Título a Pagar", 399},
        {"outside payer", "0", kTerceiro1, false, true, false, nullptr, 239},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The configuration changes while the same list stays open, so the list has to take it as
        // it is at each press and not as it was when opened.
        config(c.gerar);
        seleciona({c.frete});
        dialogo([&](TF_Fretes_CTRC_Titulo& d) {
            EXPECT_EQ(d.windowTitle(), "Informações para o Título");
            // isVisibleTo() asks whether the panel would show within the dialog, so the answer
            // depends on the panel and not on the state of the window itself.
            EXPECT_EQ(d.Panel_Pagar->isVisibleTo(&d), c.pagar);
            EXPECT_EQ(d.Panel_Receber->isVisibleTo(&d), c.receber);
            if (c.pagar) {
                EXPECT_EQ(d.GroupBox_Pagar->title(), c.grupo);
                EXPECT_EQ(d.VencimentoPagar->isVisibleTo(&d), c.vencimentoPagar);
            }
            EXPECT_EQ(d.height(), c.altura);
            // The company's defaults, described.
            EXPECT_EQ(d.ContaPagar.Texto(), "31");
            EXPECT_EQ(d.ContaPagar.Descricao->text(), "Rendimentos de Aplicações");
            EXPECT_EQ(d.EspecieCobranca.Texto(), "2");
            EXPECT_EQ(d.EspecieCobranca.Descricao->text(), "Duplicata");
            EXPECT_EQ(d.Label_ContaReceber->text(), "Empenho");
            layout::SavePicture(d, QString::fromLatin1("titulo_frete_%1.png").arg(c.altura));
            // Queued before the press because the message box opens inside Press(), while the
            // dialog is closing.
            script.Expect("MessageDlg", "Processo Cancelado!\nO frete não será impresso.", int(mrOk));
            d.B_Cancela->Press();
        });
        lista->B_LiberaEmissao->Press();
        EXPECT_EQ(bill(c.frete, "liberado"), "0");
    }
    EXPECT_EQ(documentos(), "0|0|0|0");
}

// The receivable account of a freight whose sender is in the issuing company's own state ("DE")
// is the company's "inside the state" one; any other sender's, the "outside" one.
TEST_F(TitulosFrete, TheReceivableAccountFollowsWhetherTheSenderIsInTheCompanysState) {
    // Any other active account of the same type serves as the "outside" one; min() makes the
    // choice the same on every run. It must exist, as its code is put straight into the next
    // update.
    const std::string fora = valorSql("SELECT min(codigo_empenho) FROM velmo_ger.empenho WHERE ativo = 1 AND "
                                      "tipo_empenho_financeiro = 1 AND codigo_empenho <> 31");
    ASSERT_FALSE(fora.empty());
    adminSql("UPDATE velmo_ven.parametros SET empenho_receber_de_frete = 31, empenho_receber_fe_frete = " + fora +
             " WHERE codigo_empresa = 3;"
             "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) SELECT DISTINCT uf, 1 FROM velmo_ven.entidade WHERE uf IS NOT NULL "
             "UNION SELECT uf, 1 FROM velmo_fis.empresa WHERE codigo_empresa = 3 UNION SELECT 'AC', 1 ON CONFLICT (uf) DO NOTHING");
    // If the company itself were in AC, the second case would put the sender inside the company's
    // state and prove nothing.
    ASSERT_NE(valorSql("SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 3"), "AC");
    // The bill's recipient in a state of its own: the bill has its region row.
    adminSql("UPDATE velmo_ven.entidade SET uf = 'AC' WHERE id_entidade = (SELECT id_entidade_destinatario FROM velmo_pec.frete_ctrc "
             "WHERE id_frete_ctrc = " + std::to_string(kTerceiro1) + ")");
    config("0");
    abre();
    for (auto [dentro, conta] : {std::pair<bool, std::string>{true, "31"}, {false, fora}}) {
        SCOPED_TRACE(dentro);
        adminSql(std::string("UPDATE velmo_ven.entidade SET uf = ") +
                 (dentro ? "(SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 3)" : "'AC'") +
                 " WHERE id_entidade = (SELECT id_entidade_remetente FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc = " +
                 std::to_string(kTerceiro1) + ")");
        seleciona({kTerceiro1});
        // The copy `conta = conta` is needed because a structured binding cannot be captured
        // implicitly in C++17.
        dialogo([&, conta = conta](TF_Fretes_CTRC_Titulo& d) {
            EXPECT_EQ(d.ContaReceber.Texto().toStdString(), conta);
            script.Expect("MessageDlg", "Processo Cancelado!\nO frete não será impresso.", int(mrOk));
            d.B_Cancela->Press();
        });
        lista->B_LiberaEmissao->Press();
    }
}

TEST_F(TitulosFrete, TheDialogsChecksAdaptTheCostObjectToTheAccountAndWarnOfBadCodesAndDates) {
    config("1", "1");
    // Company 3 is a branch of company 1, whose accounting accounts serve it.
    adminSql("INSERT INTO velmo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 3);"
             "UPDATE velmo_ven.parametros SET empenho_frete = 12 WHERE codigo_empresa = 3");
    abre();
    seleciona({kColigada});
    const QDate hoje = hojeNoServidor();
    dialogo([&](TF_Fretes_CTRC_Titulo& d) {
        // With plano_contas_unificado at 1 the label names the accounting account; with it null
        // the same label reads "Empenho".
        EXPECT_EQ(d.Label_ContaReceber->text(), "Conta Contábil");
        // The company's account 12 has a cost centre and one cost object: it fills and locks the side's.
        EXPECT_EQ(d.ObjetoCustoPagar.Texto(), "9911");
        EXPECT_EQ(d.ObjetoCustoPagar.Descricao->text(), "Frota");
        EXPECT_TRUE(d.ObjetoCustoPagar.Codigo->isReadOnly());
        EXPECT_FALSE(d.ObjetoCustoPagar.Botao->isEnabled());
        // Account 14 has a cost centre and two: the field opens again.
        digita(d, d.ContaPagar.Codigo, "14", d.Memo_ObservacaoPagar);
        EXPECT_FALSE(d.ObjetoCustoPagar.Codigo->isReadOnly());
        EXPECT_TRUE(d.ObjetoCustoPagar.Botao->isEnabled());
        // Account 13 has none: cleared and locked.
        digita(d, d.ContaPagar.Codigo, "13", d.Memo_ObservacaoPagar);
        EXPECT_EQ(d.ObjetoCustoPagar.Texto(), "");
        EXPECT_EQ(d.ObjetoCustoPagar.Descricao->text(), "");
        EXPECT_TRUE(d.ObjetoCustoPagar.Codigo->isReadOnly());
        // An account the company's chart does not have warns twice; the focus goes back.
        script.Expect("MessageDlg", "Conta Contábil Desativada!!", int(mrOk));
        // The two warnings are queued in the order they appear, both set off by the one exit from
        // the field.
        script.Expect("MessageDlg", "Conta Contábil não ativada para Financeiro!!", int(mrOk));
        digita(d, d.ContaPagar.Codigo, "1101", d.Memo_ObservacaoPagar);
        EXPECT_EQ(d.ActiveControl(), d.ContaPagar.Codigo);
        EXPECT_EQ(d.ContaPagar.Texto(), "1101");
        // A valid account has to go in before the test moves on, since leaving the field with 1101
        // in it would warn again.
        digita(d, d.ContaPagar.Codigo, "12", d.Memo_ObservacaoPagar);
        EXPECT_EQ(d.ActiveControl(), d.Memo_ObservacaoPagar);
        // Unknown codes empty their fields.
        digita(d, d.EspecieCobranca.Codigo, "777", d.Memo_ObservacaoReceber);
        // No message is queued for these, so the field must empty itself silently, and a warning
        // here would be unexpected.
        EXPECT_EQ(d.EspecieCobranca.Texto(), "");
        EXPECT_EQ(d.EspecieCobranca.Descricao->text(), "");
        digita(d, d.ObjetoCustoReceber.Codigo, "abc", d.Memo_ObservacaoReceber);
        EXPECT_EQ(d.ObjetoCustoReceber.Texto(), "");
        // Today is a valid due date, yesterday is not (the date is kept).
        digita(d, d.VencimentoReceber, hoje.toString("dd/MM/yyyy"), d.Memo_ObservacaoReceber);
        script.Expect("MessageDlg", "Data Inválida para o Vencimento", int(mrOk));
        digita(d, d.VencimentoReceber, hoje.addDays(-1).toString("dd/MM/yyyy"), d.Memo_ObservacaoReceber);
        EXPECT_EQ(d.ActiveControl(), d.VencimentoReceber);
        // Unlike an unknown code, the refused date stays in the field for correction. The test
        // then cancels with it still there, and only the cancel message is queued.
        EXPECT_EQ(d.VencimentoReceber->Date(), hoje.addDays(-1));
        script.Expect("MessageDlg", "Processo Cancelado!", int(mrOk));
        d.B_Cancela->Press();
    });
    lista->B_LiberaEmissao->Press();
}

TEST_F(TitulosFrete, TheSearchesListWhatTheSideMayTakeAndF3OpensThem) {
    config("1", "1");
    adminSql("INSERT INTO velmo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 3);"
             "UPDATE velmo_ven.parametros SET empenho_frete = 14 WHERE codigo_empresa = 3");
    abre();
    seleciona({kColigada});
    // The rows a search lists (column `coluna`), its default column and operator; the first row chosen.
    auto pesquisa = [this](int coluna, std::vector<long long>& listadas, QString& operador, int& campoPadrao) {
        // `coluna` is copied because it is gone when the search opens; the other parameters are
        // references to the caller's variables, which live until then.
        script.ExpectModal("F_PesquisaGlobal2", [&, coluna](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listadas.push_back(p.Query->Fields(coluna).AsInteger());
            // Reading the rows left the query at its end. Going back to the first makes OK choose
            // that row, which the tests then expect in the field.
            p.Query->First();
            operador = p.ComboBox2->currentText();
            // The combo box counts from 0 and the expected field numbers from 1, so index 1 is
            // reported as 2.
            campoPadrao = p.ComboBox1->currentIndex() + 1;
            p.B_OK->Press();
        });
    };
    dialogo([&](TF_Fretes_CTRC_Titulo& d) {
        // Account 14 has two cost objects: only they are listed.
        std::vector<long long> objetos;
        QString operador;
        int campo = 0;
        pesquisa(0, objetos, operador, campo);
        // F3 acts on the field that has the focus, so the focus must be set first. The other
        // searches here are opened by the field's button instead.
        d.SetActiveControl(d.ObjetoCustoPagar.Codigo);
        d.PressKey(Qt::Key_F3);
        EXPECT_EQ(objetos, (std::vector<long long>{9912, 9913}));
        EXPECT_EQ(operador, "Iniciado");
        EXPECT_EQ(campo, 2);
        EXPECT_EQ(d.ObjetoCustoPagar.Texto(), "9912");
        EXPECT_EQ(d.ObjetoCustoPagar.Descricao->text(), "Expedição");
        // The receivable side has no account: every active cost object.
        objetos.clear();
        // The handler appends to the vector, so it is emptied before the second search uses it
        // again.
        pesquisa(0, objetos, operador, campo);
        d.ObjetoCustoReceber.Botao->Press();
        EXPECT_EQ(objetos.size(), size_t(std::stoi(valorSql("SELECT count(*) FROM velmo_ger.objeto_custo WHERE ativo = 1"))));
        // The financial accounts of revenue or investment groups that are leaf accounts of the chart.
        std::vector<long long> contas;
        // In this search the account code is read from column 1, while the other searches here
        // have their code in column 0.
        pesquisa(1, contas, operador, campo);
        d.SetActiveControl(d.ContaPagar.Codigo);
        d.PressKey(Qt::Key_F3);
        EXPECT_EQ(contas, std::vector<long long>{21});
        EXPECT_EQ(campo, 1);
        EXPECT_EQ(d.ContaPagar.Texto(), "21");
        std::vector<long long> especies;
        pesquisa(0, especies, operador, campo);
        d.EspecieCobranca.Botao->Press();
        EXPECT_EQ(especies.size(), size_t(std::stoi(valorSql("SELECT count(*) FROM velmo_fin.especie_cobranca"))));
        script.Expect("MessageDlg", "Processo Cancelado!", int(mrOk));
        d.B_Cancela->Press();
    });
    lista->B_LiberaEmissao->Press();
}

TEST_F(TitulosFrete, ACargoNatureThatFixesTheCodesLocksThem) {
    config("1");
    adminSql("UPDATE velmo_pec.natureza_carga SET codigo_empenho_pagar = 13, objeto_custo_pagar = 9913, codigo_empenho_receber = 31,"
             " objeto_custo_receber = 9914 WHERE id_natureza_carga = 14001");
    abre();
    seleciona({kColigada});
    dialogo([&](TF_Fretes_CTRC_Titulo& d) {
        for (auto [campo, codigo, descricao] : {std::tuple{&d.ContaPagar, "13", "Manutenção de Veículos"},
                                                {&d.ObjetoCustoPagar, "9913", "Abate"},
                                                {&d.ContaReceber, "31", "Rendimentos de Aplicações"},
                                                {&d.ObjetoCustoReceber, "9914", "Administração"}}) {
            EXPECT_EQ(campo->Texto(), codigo);
            EXPECT_EQ(campo->Descricao->text(), descricao);
            // Codes fixed by the nature disable the field and grey it, unlike the lock that
            // follows from an account, which only makes the field read-only.
            EXPECT_FALSE(campo->Codigo->isEnabled());
            EXPECT_EQ(ColorOf(campo->Codigo), clMenu());
            EXPECT_FALSE(campo->Botao->isEnabled());
        }
        // The nature was given no species, so that field stays open for the clerk.
        EXPECT_TRUE(d.EspecieCobranca.Codigo->isEnabled());
        script.Expect("MessageDlg", "Processo Cancelado!", int(mrOk));
        d.B_Cancela->Press();
    });
    lista->B_LiberaEmissao->Press();
}

TEST_F(TitulosFrete, TheTitlesStepRefusesMissingDataAndAReleaseGivesEachBillItsTitles) {
    config("1");
    ordinarios();
    adminSql("UPDATE velmo_ven.entidade SET cpf_cnpj = '23456789000195' WHERE id_entidade = 14002");
    abre();
    // A related bill without cost object.
    adminSql("UPDATE velmo.config_velmo SET gerar_titulo_frete_ctrc = 0");
    seleciona({kColigada});
    // OK is pressed at once: the account has its default but the payable cost object is still
    // empty, and that is what the list refuses after the dialog has closed.
    dialogo([](TF_Fretes_CTRC_Titulo&) {});
    script.Expect("MessageDlg", "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\nO frete não será impresso.", int(mrOk));
    lista->B_LiberaEmissao->Press();
    // An ordinary bill under configuration 1 without species.
    config("1");
    seleciona({kTerceiro1});
    // The species opens with the company's default, so it has to be emptied by hand to reach this
    // refusal.
    dialogo([](TF_Fretes_CTRC_Titulo& d) { digita(d, d.EspecieCobranca.Codigo, "", d.Memo_ObservacaoReceber); });
    script.Expect("MessageDlg", "Dados para o Titulo a Receber não informados!\nO frete não será impresso.", int(mrOk));
    lista->B_LiberaEmissao->Press();
    EXPECT_EQ(documentos(), "0|0|0|0");

    // No freight supplier, or an account that is no number: refused before the first bill.
    const QDate vence = hojeNoServidor().addDays(20);
    auto preenche = [&](const QString& conta) {
        // `conta` is copied because the returned steps run after preenche() has ended; `vence`
        // belongs to the test and may stay a reference.
        return [&, conta](TF_Fretes_CTRC_Titulo& d) {
            digita(d, d.ObjetoCustoPagar.Codigo, "9911", d.Memo_ObservacaoPagar);
            digita(d, d.ContaPagar.Codigo, conta, d.Memo_ObservacaoPagar);
            // Writes the text again without leaving the field, so "abc" is there when OK is
            // pressed even if the exit check has emptied it. For "31" nothing changes.
            d.ContaPagar.Codigo->setText(conta);
            digita(d, d.VencimentoPagar, vence.toString("dd/MM/yyyy"), d.Memo_ObservacaoPagar);
            digita(d, d.EspecieCobranca.Codigo, "1", d.Memo_ObservacaoReceber);
            digita(d, d.VencimentoReceber, vence.toString("dd/MM/yyyy"), d.Memo_ObservacaoReceber);
        };
    };
    adminSql("UPDATE velmo_ven.parametros SET fornecedor_titulo_frete = NULL WHERE codigo_empresa = 3");
    seleciona({kColigada, kTerceiro1, kTerceiro2});
    dialogo(preenche("31"));
    script.Expect("MessageBox", "Fornecedor Nota/Título não Configurado!\nConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC",
                  IDOK);
    lista->B_LiberaEmissao->Press();
    EXPECT_EQ(script.shown.back().caption, "Atenção");
    EXPECT_EQ(script.shown.back().icon, "warning");
    adminSql("UPDATE velmo_ven.parametros SET fornecedor_titulo_frete = 14001 WHERE codigo_empresa = 3");
    seleciona({kColigada, kTerceiro1, kTerceiro2});
    dialogo(preenche("abc"));
    script.Expect("MessageDlg", "Conta do Título a Pagar/Nota Entrada não informada!\nO frete não será impresso.", int(mrOk));
    lista->B_LiberaEmissao->Press();
    EXPECT_EQ(documentos(), "0|0|0|0");
    // The three bills were selected together, so an unreleased first bill shows that the refusal
    // came before any of them was handled.
    for (long long id : {kColigada, kTerceiro1, kTerceiro2}) EXPECT_EQ(bill(id, "liberado"), "0");

    // Three bills, each with one payable and one receivable title of its own, all released.
    seleciona({kColigada, kTerceiro1, kTerceiro2});
    // One dialog serves the whole selection: its values are typed once and used for each of the
    // three bills.
    dialogo(preenche("31"));
    lista->B_LiberaEmissao->Press();
    for (long long id : {kColigada, kTerceiro1, kTerceiro2}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(documentos(id), "1|1|1|0");
        EXPECT_EQ(bill(id, "liberado, situacao_cte"), "1|D");
        // Species 1 and 20 days are the values typed in the dialog. The company's default species
        // is 2, so a "2" here would mean that the input was ignored.
        EXPECT_EQ(valorSql("SELECT concat_ws('|', id_especie_cobranca, data_vencimento::date - velmo.sysdate()::date) "
                           "FROM velmo_fin.titulo_receber WHERE id_frete_ctrc = " + std::to_string(id)),
                  "1|20");
    }
    // Generating again (the print path) is refused by the package; nothing doubles.
    seleciona({kColigada, kTerceiro1});
    QString erro;
    esperaErro(&erro);
    // Run through Dispatch, so the package's refusal is expected in the F_Erro dialog and not as
    // an exception in the test.
    Dispatch(lista, [&] { lista->GeraNotaFretes(false); });
    EXPECT_TRUE(erro.contains("já tem nota ou títulos gerados")) << erro.toStdString();
    EXPECT_EQ(documentos(), "3|3|3|0");
}

TEST_F(TitulosFrete, ReleaseChecksEveryBillsNotesFirstAndReleasesBillsWithoutTitlesDue) {
    config("0");
    adminSql("UPDATE velmo_ven.parametros SET gerar_receber_frete_terceiro = 0 WHERE codigo_empresa = 3;"
             "UPDATE velmo_ven.entidade SET cpf_cnpj = NULL WHERE id_entidade = 14002;"
             "DELETE FROM velmo_pec.frete_ctrc_nota WHERE id_frete_ctrc = 14003");
    abre();
    // The bill without transported notes is selected with two others that have them, and the check
    // must hold back all three.
    seleciona({kColigada, kTerceiro2, kTerceiro1});
    script.Expect("MessageDlg", "Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!", int(mrOk));
    lista->B_LiberaEmissao->Press();
    for (long long id : {kColigada, kTerceiro1, kTerceiro2}) EXPECT_EQ(bill(id, "liberado"), "0");

    adminSql("INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf) VALUES (14103, 14003, '1A')");
    seleciona({kColigada, kTerceiro2, kTerceiro1});
    // Neither a dialog nor a message is queued: with no titles due, the release has to go through
    // without asking for title data.
    lista->B_LiberaEmissao->Press();
    for (long long id : {kColigada, kTerceiro1, kTerceiro2}) EXPECT_EQ(bill(id, "liberado, situacao_cte"), "1|D");
    EXPECT_EQ(documentos(), "0|0|0|0");
    // The list shows them released.
    ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", kTerceiro1));
    // The button's text follows the current record, hence the Locate just before; on a released
    // bill it offers the alteration instead.
    EXPECT_EQ(lista->B_LiberaEmissao->text(), "Libera&r p/ Alteração");
}

TEST_F(TitulosFrete, AlterationUndoesEachBillUntilAnAuthorisedOneOrASettledTitleStopsIt) {
    config("1");
    ordinarios();
    // The released state is written directly, so this test does not depend on the release path,
    // and each bill has a full set of titles to lose.
    for (long long id : {kColigada, kTerceiro1, kTerceiro2}) {
        geraNota(id, 9911, 31, 2);
        adminSql("UPDATE velmo_pec.frete_ctrc SET liberado = 1, situacao = 'I' WHERE id_frete_ctrc = " + std::to_string(id));
    }
    adminSql("UPDATE velmo_pec.frete_ctrc SET situacao_cte = 'A' WHERE id_frete_ctrc = 14002");
    abre();
    // The bills were given situacao 'I', so the box is pressed before they are looked for in the
    // list.
    lista->CheckBox_Impressos->Press();
    ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", kColigada));
    ASSERT_EQ(lista->B_LiberaEmissao->text(), "Libera&r p/ Alteração");
    lista->DBGrid1->View()->clearSelection();
    script.Expect("MessageDlg", "ATENÇÃO: É necessário selecionar o(s) frete(s) !", int(mrOk));
    lista->B_LiberaEmissao->Press();
    seleciona({kColigada, kTerceiro1, kTerceiro2});
    // Answering No must leave all three sets of documents in place, which the total "3|3|3|0"
    // shows.
    script.Expect("MessageDlg", "Deseja Liberar o Frete para alteração ???", int(mrNo));
    lista->B_LiberaEmissao->Press();
    EXPECT_EQ(documentos(), "3|3|3|0");

    seleciona({kColigada, kTerceiro1, kTerceiro2});
    script.Expect("MessageDlg", "Deseja Liberar o Frete para alteração ???", int(mrYes));
    // The second bill stops the run. The first is already undone and stays so ("P|1|0", no
    // documents), while the third keeps its state and titles: unlike the release, this check is
    // made bill by bill.
    script.Expect("MessageDlg", "Não é possível Alterar o CTRC, pois o CTRC já está autorizado!", int(mrOk));
    lista->B_LiberaEmissao->Press();
    EXPECT_EQ(bill(kColigada, "situacao, alterado, liberado"), "P|1|0");
    EXPECT_EQ(documentos(kColigada), "0|0|0|0");
    EXPECT_EQ(bill(kTerceiro1, "situacao, liberado"), "I|1");
    EXPECT_EQ(documentos(kTerceiro1), "1|1|1|0");
    EXPECT_EQ(bill(kTerceiro2, "situacao, liberado"), "I|1");
    EXPECT_EQ(documentos(kTerceiro2), "1|1|1|0");

    // A received title stops the undo with the database's message; the bill keeps everything.
    adminSql("UPDATE velmo_fin.titulo_receber SET valor_recebido = 100 WHERE id_frete_ctrc = 14003");
    // Bill 14003 is not authorised, so the received amount on its title is the only thing left to
    // stop it, and the stop comes from the package's undo.
    seleciona({kTerceiro2});
    script.Expect("MessageDlg", "Deseja Liberar o Frete para alteração ???", int(mrYes));
    QString erro;
    esperaErro(&erro);
    lista->B_LiberaEmissao->Press();
    EXPECT_TRUE(erro.contains("já foi baixado")) << erro.toStdString();
    // The bill's own state is compared too: a failed undo must not leave it open for alteration
    // while its titles still exist.
    EXPECT_EQ(bill(kTerceiro2, "situacao, liberado"), "I|1");
    EXPECT_EQ(documentos(kTerceiro2), "1|1|1|0");
}
