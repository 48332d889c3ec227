// Instalments of a payable title through "G&erar Parcelas" and its dialog, on a clone of the demo
// (the series commits): the numbers and due dates of each rule, the note's remainder on the last
// instalment, the refusals that write nothing, a failure inside the series that leaves no title;
// the distribution made from an allocation table; the record brought back to the stored title.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Sql.h"
#include "fixtures/Aba.h"
#include "platform/ui/Controls.h"

using namespace platform::ui;
using payables::TF_GerarParcelasContasPagar;
using payables::TF_Titulo_Pagar;
using payables::TF_Titulo_Pagar_Detalhe;
using platform::db::Sql;

namespace {

// The two dialogs of a series that goes through: the question asked before it and the notice given
// after it. A refused series never reaches the second, and a quantity that is not a number is
// refused before the first.
const char kConfirma[] = "Confirma a criação das parcelas?";
const char kSucesso[] = "Parcelas geradas com sucesso !";

// The number between the first dash and the next separator is counted on, and what follows it is
// kept after a slash: "A-9-X-Y" gives "A-10/X-Y". With only a slash, the part after it is counted
// on and the separator becomes a dash, so "123/2" gives "123-3". Text that is no number is
// replaced, starting from 1 ("NF-A" gives "NF-1"), while an empty part starts from 2 ("NF-" gives
// "NF-2"). A plain number leaves the prefix empty: "500" gives "-501".
TEST(NumerosParcelas, EachInstalmentFollowsTheSourcesNumber) {
    const struct {
        const char* origem;
        QStringList esperados;
    } casos[] = {
        {"123/2", {"123-3", "123-4"}},    {"123-1/3", {"123-2/3", "123-3/3"}}, {"NF-A", {"NF-1", "NF-2"}},
        {"500", {"-501", "-502"}},        {"NF-", {"NF-2", "NF-3"}},          {"A-9-X-Y", {"A-10/X-Y", "A-11/X-Y"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(payables::NumerosDasParcelas(QString::fromUtf8(c.origem), 2), c.esperados) << c.origem;
}

// Steps nest in the order a clerk takes them: the title is inserted, the list opened on it, the
// detail opened from the list, the dialog from the detail. Each inner step runs as a callback
// while the outer window is still open. adminSql is made public because the table lambdas hold a
// GerarParcelas&, and a protected member cannot be reached through that from the class TEST_F
// derives.
class GerarParcelas : public billingtest::BibliotecaClonada {
public:
    // The cases of a table prepare the clone through it.
    using BibliotecaClonada::adminSql;

protected:
    // The list is freed before the base tears down what it set up. The pointer is tested first
    // because a test may never have opened a list, as the month addition test does not.
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // An approved title of the demo's supplier 26801 (company 1, species "TIT"): the list opens it
    // read-only, with instalments offered. One cost line of its whole value unless told.
    void titulo(long long chave, const char* numero, const char* valor, const char* vencimento, const char* extra = "") {
        // Both due dates get the same value, and the issue date is fixed at 02/01/2025, which the
        // expected instalments repeat. `extra` is raw SQL run after the title and its approval, so
        // it can already refer to the title, as the note's UPDATE does. A caller's `extra` must be
        // complete statements, since it is simply appended.
        adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, "
                 "numero_titulo, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, "
                 "codigo_indice, situacao_aprovacao, usuario_criacao, observacao) VALUES (" + std::to_string(chave) + ", 1, 1, 25502, '" +
                 numero + "', 'D', 26801, date '2025-01-02', date '" + vencimento + "', date '" + vencimento + "', " + valor +
                 ", 1, 'A', 'VELMO_LOGIN', 'Serviço de frio');"
                 "INSERT INTO velmo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES (" +
                 std::to_string(chave) + ", 'A', 'VELMO_LOGIN', current_date);" + extra);
    }
    // Keys come from the sequence, so the order of the calls is the order of the lines, which
    // custos() later reads back by key. A title has just the lines given here; the forecast test
    // runs with none.
    void linhaCusto(long long titulo, const char* valor) {
        adminSql("INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
                 "codigo_objeto_custo, valor) VALUES (nextval('velmo_fin.sq_custo_titulo_pagar'), " + std::to_string(titulo) +
                 ", 14, 9912, " + valor + ")");
    }
    // A list left from an earlier call is freed first, so one test can open several in turn, as
    // the table-driven ones do. The new-title tests pass 0, having no title to show yet.
    void abreLista(long long chave) {
        if (lista) lista->Free();
        lista = Form::Create<TF_Titulo_Pagar>(nullptr);
        auto& q = *lista->Q_TituloPagar;
        q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(0);
        lista->Show();
    }
    // The title changed from the list; `tela` drives its detail, which is then left unless closed.
    void naTela(long long chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& tela) {
        abreLista(chave);
        // The callback is registered before the button is pressed because the detail is modal: the
        // press runs it and returns once the detail is closed. What follows naTela() therefore
        // sees the finished work. An ASSERT that fails in the callback ends that callback alone,
        // not the test.
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
            tela(d);
            // This last press is also the one that meets a "Dados alterados" question, so a test
            // that leaves changes behind must queue the answer at the end of its own callback.
            if (d.isVisible()) d.B_Sair->Press();
        });
        lista->B_Altera->Press();
    }
    // "G&erar Parcelas" pressed with the dialog driven by `dialogo`, then the dialog closed.
    void geraParcelas(TF_Titulo_Pagar_Detalhe& d, const std::function<void(TF_GerarParcelasContasPagar&)>& dialogo) {
        // Registered inside the detail's own callback, so the two modal windows are scripted one
        // within the other. A dialog that closed itself after a successful series is left alone;
        // one still open after a refusal is closed here.
        script.ExpectModal("F_GerarParcelasContasPagar", [&](Form& f) {
            auto& g = static_cast<TF_GerarParcelasContasPagar&>(f);
            dialogo(g);
            if (g.isVisible()) g.B_Sair->Press();
        });
        ASSERT_TRUE(d.b_parcela->Press());
    }
    // An empty text leaves the field blank, which is how the cases without a collecting company or
    // issue date are made.
    static void digita(TF_GerarParcelasContasPagar& g, CustomEdit* campo, const QString& texto) {
        g.SetActiveControl(campo);
        campo->TypeText(texto);
    }
    // Each row becomes one string with its columns joined by "|", so a whole result can be
    // compared with a literal list. Amounts and keys are cast to text and dates formatted in the
    // SQL, which keeps screen formatting out of the comparison. No rows give an empty list.
    QStringList linhas(const std::string& sql) {
        Sql s(QString::fromStdString(sql));
        platform::db::Query& q = s.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString();
            r << c.join(u'|');
        }
        return r;
    }
    // The supplier's titles other than the demo's: number|due date|value|origin|collecting company.
    QStringList parcelas(long long origem) {
        // Instalments are told from their source by a greater key, and key order is the order they
        // were made in. Any other title of this supplier with a key above `origem` would show up
        // too, so a test that adds one must give it a lower key.
        return linhas("SELECT numero_titulo, to_char(data_vencimento_original, 'DD/MM/YYYY') || '/' || to_char(data_vencimento, "
                      "'DD/MM/YYYY'), CAST(valor AS text), origem, CAST(codigo_empresa_local AS text), to_char(data_emissao, 'DD/MM/YYYY') "
                      "FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 26801 AND id_titulo_pagar > " + std::to_string(origem) +
                      " ORDER BY id_titulo_pagar");
    }
    // Each new title's cost lines: key order, the values.
    QStringList custos(long long origem) {
        // The inner join drops a title that has no cost line, so a missing distribution shows as a
        // missing row rather than as an empty value.
        return linhas("SELECT t.numero_titulo, string_agg(CAST(c.valor AS text), ' ' ORDER BY c.id_custo_titulo_pagar) "
                      "FROM velmo_fin.titulo_pagar t JOIN velmo_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.id_titulo_pagar "
                      "WHERE t.codigo_fornecedor = 26801 AND t.id_titulo_pagar > " + std::to_string(origem) +
                      " GROUP BY t.id_titulo_pagar, t.numero_titulo ORDER BY t.id_titulo_pagar");
    }
    qint64 chaveDaLista() { return lista->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(); }
    // A QPointer, so it turns null by itself once the form is destroyed and the checks before
    // Free() stay valid.
    QPointer<TF_Titulo_Pagar> lista;
};

// Two rules meet here. A day the target month lacks is cut to its last day: 30/01/2025 plus 1
// month is 28/02. A start on the last day of its month lands on the last day of the target:
// 28/02/2025 plus 1 is 31/03, yet 28/02/2024 plus 1 is 28/03, because that February has 29 days.
// 1900 is no leap year and 2000 is one, and the table holds a case for each.
TEST_F(GerarParcelas, MonthAdditionKeepsTheMonthEnds) {
    const struct {
        const char* data;
        int meses;
        const char* esperado;
    } casos[] = {
        {"2025-01-31", 1, "2025-02-28"}, {"2025-01-31", 2, "2025-03-31"}, {"2024-01-31", 1, "2024-02-29"},
        {"2024-02-29", 12, "2025-02-28"}, {"2025-02-28", 12, "2026-02-28"}, {"2025-02-28", 1, "2025-03-31"},
        {"2024-02-28", 1, "2024-03-28"}, {"2025-04-30", 1, "2025-05-31"}, {"2025-01-30", 1, "2025-02-28"},
        {"2025-01-15", 1, "2025-02-15"}, {"2025-12-31", 2, "2026-02-28"}, {"2025-03-31", -1, "2025-02-28"},
        {"2025-01-10", 0, "2025-01-10"}, {"2000-02-29", 48, "2004-02-29"}, {"1900-01-31", 1, "1900-02-28"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Sql(QStringLiteral("SELECT CAST(velmo.add_months(CAST(:d AS date), CAST(:m AS integer)) AS text)"))
                      .Bind("d", QString::fromLatin1(c.data))
                      .Bind("m", c.meses)
                      .Text(),
                  QString::fromLatin1(c.esperado))
            << c.data << " + " << c.meses;
}

// Without a note behind the title, every instalment carries the whole value and a full copy of the
// cost lines: two instalments of an 800,00 title are 800,00 each, not 400,00. Projection counts
// from the due date in steps of 30 days: 10/01/2025 gives 09/02 and then 11/03. "Dia Fixo" goes
// month by month and keeps month ends, so 29/02/2024 gives 31/03 and 30/04.
TEST_F(GerarParcelas, EachDueDateRuleMakesTheSeriesWithItsNumbersAndCostLines) {
    const struct {
        const char* caso;
        const char* numero;
        const char* vencimento;  // the title's original due date: the base of "Dia Fixo" and "Projeção Dias"
        // Index in AdrockRadioGroup1, which also decides the one field shown: 0 the fixed date in
        // cxDateEdit1, 1 the day in edtDiaFixo, 2 the number of days in Edit2.
        int regra;
        const char* quantidade;
        const char* dataFixa;   // typed in "Data Fixa"
        QStringList esperadas;  // number|original/due date|value|origin|collecting company|issue date
    } casos[] = {
        {"projeção de 30 dias", "123/2", "2025-01-10", 2, "2", "",
         {"123-3|09/02/2025/09/02/2025|800.00|D|1|02/01/2025", "123-4|11/03/2025/11/03/2025|800.00|D|1|02/01/2025"}},
        {"dia fixo do fim de janeiro", "123-1/3", "2025-01-31", 1, "2", "",
         {"123-2/3|28/02/2025/28/02/2025|800.00|D|1|02/01/2025", "123-3/3|31/03/2025/31/03/2025|800.00|D|1|02/01/2025"}},
        {"dia fixo em ano bissexto", "NF-A", "2024-01-31", 1, "2", "",
         {"NF-1|29/02/2024/29/02/2024|800.00|D|1|02/01/2025", "NF-2|31/03/2024/31/03/2024|800.00|D|1|02/01/2025"}},
        {"dia fixo do último dia de fevereiro", "500", "2024-02-29", 1, "2", "",
         {"-501|31/03/2024/31/03/2024|800.00|D|1|02/01/2025", "-502|30/04/2024/30/04/2024|800.00|D|1|02/01/2025"}},
        {"data fixa", "X-7", "2025-01-10", 0, "3", "15/05/2025",
         {"X-8|15/05/2025/15/05/2025|800.00|D|1|02/01/2025", "X-9|15/05/2025/15/05/2025|800.00|D|1|02/01/2025",
          "X-10|15/05/2025/15/05/2025|800.00|D|1|02/01/2025"}},
    };
    // Raised before use, so the first title is 33101 and the clean-up's "> 33100" covers the
    // titles of all the cases.
    long long chave = 33100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ++chave;
        // Instalments of the case before would have keys above the new title's and so appear in
        // its results. Their cost lines go first, while the subquery can still find the titles
        // they belong to. Source titles, with keys below 1000000, stay: parcelas() skips them
        // because their keys are not above the current one.
        adminSql("DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT id_titulo_pagar FROM "
                 "velmo_fin.titulo_pagar WHERE codigo_fornecedor = 26801 AND id_titulo_pagar > 33100); "
                 "DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 26801 AND id_titulo_pagar >= 1000000");
        titulo(chave, c.numero, "800.00", c.vencimento);
        linhaCusto(chave, "300.00");
        linhaCusto(chave, "500.00");
        qint64 ultima = 0;
        naTela(chave, [&](TF_Titulo_Pagar_Detalhe& d) {
            geraParcelas(d, [&](TF_GerarParcelasContasPagar& g) {
                EXPECT_EQ(g.Label7->Caption(), QStringLiteral("800,00"));
                // The dialog opens on the projection with 30 days filled in. Tests that choose no
                // rule depend on this default for their due dates.
                EXPECT_TRUE(g.Edit2->isVisible());
                EXPECT_EQ(g.Edit2->Text(), QStringLiteral("30"));
                ASSERT_TRUE(g.AdrockRadioGroup1->Choose(c.regra));
                EXPECT_EQ(g.cxDateEdit1->isVisible(), c.regra == 0);
                EXPECT_EQ(g.edtDiaFixo->isVisible(), c.regra == 1);
                EXPECT_EQ(g.Edit2->isVisible(), c.regra == 2);
                if (c.regra == 0) {
                    // The fixed date is first filled with the title's due date. The 15/05/2025
                    // typed over it is then the due date of all three instalments, with no step
                    // between them.
                    EXPECT_EQ(g.cxDateEdit1->Text(), QDate::fromString(QString::fromLatin1(c.vencimento), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
                    digita(g, g.cxDateEdit1, QString::fromLatin1(c.dataFixa));
                }
                // The day field of "Dia Fixo" is shown and not read.
                if (c.regra == 1) digita(g, g.edtDiaFixo, QStringLiteral("5"));
                digita(g, g.Edit1, QString::fromLatin1(c.quantidade));
                // Both answers are queued before the press, in the order the dialogs come up,
                // because the press does not return until they have been answered.
                script.Expect("MessageDlg", kConfirma, int(mrYes));
                script.Expect("MessageDlg", kSucesso, int(mrOk));
                g.B_OK->Press();
                // Copied out while the dialog can still be reached, for the comparison with the
                // list's current row once it is closed.
                ultima = g.v_new_sequencial;
            });
            // The list shows the last instalment made.
            EXPECT_EQ(chaveDaLista(), ultima);
            // The detail moves along with the list: its number is now that of the last instalment,
            // no longer that of the title it was opened on.
            EXPECT_EQ(d.DBEdit_Numero->text(), c.esperadas.last().section(u'|', 0, 0));
            EXPECT_EQ(d.gerou_parcela, 1);
        });
        EXPECT_EQ(parcelas(chave), c.esperadas);
        // Expected lines are built from the expected numbers: each instalment repeats 300,00 and
        // 500,00, in the order the source title had them.
        QStringList linhasEsperadas;
        for (const QString& p : c.esperadas) linhasEsperadas << p.section(u'|', 0, 0) + QStringLiteral("|300.00 500.00");
        EXPECT_EQ(custos(chave), linhasEsperadas);
    }
}

// The note sets the total here: 250,00 less the source title's 100,00 leaves 150,00 for two
// instalments. The first takes the full 100,00 and the last the 50,00 that remain. Its cost lines
// are filled in order until the value is used up, not in proportion: 30,00 goes in whole and the
// 70,00 line is cut to 20,00, where a proportional split would give 15,00 and 35,00.
TEST_F(GerarParcelas, TheLastInstalmentOfANoteTitleTakesTheNotesRemainder) {
    // A note of 250,00 with one title of 100,00, distributed 30 + 70.
    titulo(33120, "N-1", "100.00", "2025-01-10",
           "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
           "data_entrada, codigo_fornecedor, valor_total, situacao) VALUES (33120, 1, 33120, '1', 'NF', date '2025-01-02', "
           "date '2025-01-02', 26801, 250.00, 'A');"
           "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = 33120 WHERE id_titulo_pagar = 33120;");
    linhaCusto(33120, "30.00");
    linhaCusto(33120, "70.00");
    naTela(33120, [&](TF_Titulo_Pagar_Detalhe& d) {
        geraParcelas(d, [&](TF_GerarParcelasContasPagar& g) {
            EXPECT_EQ(g.Label7->Caption(), QStringLiteral("100,00"));
            digita(g, g.Edit1, QStringLiteral("2"));
            script.Expect("MessageDlg", kConfirma, int(mrYes));
            script.Expect("MessageDlg", kSucesso, int(mrOk));
            g.B_OK->Press();
            // After the series the label shows the value of the last instalment, no longer the
            // title's 100,00.
            EXPECT_EQ(g.Label7->Caption(), QStringLiteral("50,00"));
        });
    });
    EXPECT_EQ(parcelas(33120), (QStringList{"N-2|09/02/2025/09/02/2025|100.00|D|1|02/01/2025", "N-3|11/03/2025/11/03/2025|50.00|D|1|02/01/2025"}));
    EXPECT_EQ(custos(33120), (QStringList{"N-2|30.00 70.00", "N-3|30.00 20.00"}));
}

// Choosing the second option of cxRadioGroup1 turns the instalments into forecasts, stored with
// origin "P" instead of "D". Company and issue date come filled from the title. The new issue date
// is stored but does not move the due date: 09/02/2025 is still 30 days after the title's
// 10/01/2025, not after 20/01/2025.
TEST_F(GerarParcelas, AForecastTakesTheCollectingCompanyAndIssueDateGiven) {
    titulo(33130, "P-1", "250.00", "2025-01-10");
    naTela(33130, [&](TF_Titulo_Pagar_Detalhe& d) {
        geraParcelas(d, [&](TF_GerarParcelasContasPagar& g) {
            EXPECT_FALSE(g.Panel2->isVisible());
            ASSERT_TRUE(g.cxRadioGroup1->Choose(1));
            EXPECT_TRUE(g.Panel2->isVisible());
            EXPECT_EQ(g.EditEmpresaLocal->Text(), QStringLiteral("1"));
            EXPECT_FALSE(g.lbRazaoEmpresaLocal->Caption().isEmpty());
            EXPECT_EQ(g.cxDateEdit2->Text(), QStringLiteral("02/01/2025"));
            digita(g, g.cxDateEdit2, QStringLiteral("20/01/2025"));
            digita(g, g.Edit1, QStringLiteral("1"));
            script.Expect("MessageDlg", kConfirma, int(mrYes));
            script.Expect("MessageDlg", kSucesso, int(mrOk));
            g.B_OK->Press();
        });
    });
    EXPECT_EQ(parcelas(33130), QStringList{"P-2|09/02/2025/09/02/2025|250.00|P|1|20/01/2025"});
}

// One title serves all the cases, since none of them may leave anything behind. Each case must
// find the instalments as they were before it, the dialog still open and the list back on the
// source title.
TEST_F(GerarParcelas, ARefusedOrFailedSeriesWritesNoTitle) {
    const char kDuplicado[] = "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!";
    const struct {
        const char* caso;
        const char* quantidade;
        // Runs with the dialog already open and before the quantity is typed, so a change it makes
        // in the database comes between opening the dialog and pressing OK. The lambdas capture
        // nothing and get the fixture as an argument.
        std::function<void(GerarParcelas&, TF_GerarParcelasContasPagar&)> prepara;
        std::vector<std::pair<const char*, const char*>> dialogos;  // after the confirmation, when there is one
        // False just for the quantity that is not a number, which is refused before the question.
        // A quantity of 0 is a number, so it is refused after the clerk has answered Yes.
        bool confirma;
    } casos[] = {
        {"quantidade que não é número", "abc", [](GerarParcelas&, TF_GerarParcelasContasPagar&) {},
         {{"MessageDlg", "'abc' não é um número inteiro válido."}}, false},
        {"nenhuma parcela", "0", [](GerarParcelas&, TF_GerarParcelasContasPagar&) {},
         {{"MessageDlg", "A quantidade de parcelas deve ser maior que zero !"}}, true},
        {"previsão sem empresa local", "2",
         [](GerarParcelas&, TF_GerarParcelasContasPagar& g) {
             // The option is chosen first because the company and date fields sit in a panel that
             // is hidden until then.
             g.cxRadioGroup1->Choose(1);
             digita(g, g.EditEmpresaLocal, QString());
         },
         {{"MessageDlg", "É necessário informar a Empresa Local!  "}}, true},
        {"previsão sem emissão", "2",
         [](GerarParcelas&, TF_GerarParcelasContasPagar& g) {
             g.cxRadioGroup1->Choose(1);
             digita(g, g.cxDateEdit2, QString());
         },
         {{"MessageDlg", "É necessário informar data de Emissão!  "}}, true},
        {"previsão de empresa que o usuário não usa", "2",
         [](GerarParcelas&, TF_GerarParcelasContasPagar& g) {
             g.cxRadioGroup1->Choose(1);
             digita(g, g.EditEmpresaLocal, QStringLiteral("999"));
         },
         {{"MessageDlg", "Empresa não permitida!"}}, true},
        {"o terceiro número já existe", "3",
         [](GerarParcelas& t, TF_GerarParcelasContasPagar&) {
             // "123/2" in three instalments gives 123-3, 123-4 and 123-5, so only the third number
             // is taken. The key 33139 lies just below the source title's 33140, which keeps this
             // row out of what parcelas(33140) returns.
             t.adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, "
                        "sequencial_especie_titulo, numero_titulo, codigo_fornecedor, valor) VALUES (33139, 1, 1, 25502, '123-5', 26801, 1)");
         },
         {{"MessageDlg", kDuplicado}}, true},
        {"falha na gravação da segunda parcela", "3",
         [](GerarParcelas& t, TF_GerarParcelasContasPagar&) {
             // The trigger lets 123-3 through and stops 123-4, so the failure comes once the
             // series is under way. An unchanged parcelas() then shows that the first instalment
             // was undone too. The text raised by the trigger reaches the clerk after the dialog's
             // own opening words.
             t.adminSql("CREATE FUNCTION velmo_fin.falha_parcela() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                        "IF NEW.numero_titulo = '123-4' THEN RAISE EXCEPTION 'Falha simulada na gravação.'; END IF; RETURN NEW; END $$;"
                        "CREATE TRIGGER falha_parcela BEFORE INSERT ON velmo_fin.titulo_pagar FOR EACH ROW "
                        "EXECUTE FUNCTION velmo_fin.falha_parcela()");
         },
         {{"MessageDlg", "Nenhuma parcela foi gravada: Falha simulada na gravação."}}, true},
        // The server's own wording (English, technical) never reaches the clerk.
        {"regra do banco recusa a segunda parcela", "3",
         [](GerarParcelas& t, TF_GerarParcelasContasPagar&) {
             // NOT VALID leaves the rows already stored unchecked, while PostgreSQL still applies
             // the constraint to each new one. It stops the same second instalment as the trigger
             // case, but here a general message in Portuguese takes the place of the server's
             // text.
             t.adminSql("ALTER TABLE velmo_fin.titulo_pagar ADD CONSTRAINT parcela_recusada CHECK (numero_titulo <> '123-4') NOT VALID");
         },
         {{"MessageDlg", "Nenhuma parcela foi gravada: o banco de dados recusou a gravação. Verifique os dados do título e tente novamente."}},
         true},
    };
    titulo(33140, "123/2", "800.00", "2025-01-10");
    linhaCusto(33140, "800.00");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Read afresh for each case, before its preparation runs, so the comparison is with the
        // state that very case started from.
        const QStringList antes = parcelas(33140);
        naTela(33140, [&](TF_Titulo_Pagar_Detalhe& d) {
            geraParcelas(d, [&](TF_GerarParcelasContasPagar& g) {
                c.prepara(*this, g);
                digita(g, g.Edit1, QString::fromLatin1(c.quantidade));
                // The confirmation has to be queued ahead of the refusal, because the answers are
                // expected in the order the dialogs appear.
                if (c.confirma) script.Expect("MessageDlg", kConfirma, int(mrYes));
                for (const auto& [tipo, texto] : c.dialogos) script.Expect(QString::fromLatin1(tipo), QString::fromUtf8(texto), int(mrOk));
                g.B_OK->Press();
                // A refusal keeps the dialog open, so the clerk can correct the entry and try
                // again; geraParcelas() closes it afterwards. A key of 0 means that no instalment
                // was made.
                EXPECT_TRUE(g.isVisible());
                EXPECT_EQ(g.v_new_sequencial, 0);
            });
            // Nothing made: the list shows the title itself.
            EXPECT_EQ(chaveDaLista(), 33140);
        });
        EXPECT_EQ(parcelas(33140), antes);
        // Undoes whatever the case prepared, so the next one meets its own obstacle and no other.
        // IF EXISTS is needed because most cases created neither the trigger nor the constraint.
        adminSql("DROP TRIGGER IF EXISTS falha_parcela ON velmo_fin.titulo_pagar; "
                 "ALTER TABLE velmo_fin.titulo_pagar DROP CONSTRAINT IF EXISTS parcela_recusada; DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 33139");
    }
}

// The button is enabled on a new title, so the refusal comes from the press. The title has to be
// saved before its instalments are made, and without a value that save stops and the screen stays
// open. The supplier already typed is an unsaved change, hence the question on leaving; No drops
// the record.
TEST_F(GerarParcelas, ANewTitleWithoutValueOffersNoInstalments) {
    abreLista(0);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
        ASSERT_TRUE(d.b_parcela->isEnabled());
        d.SetActiveControl(d.DBEdit_Fornecedor);
        d.DBEdit_Fornecedor->TypeText(QStringLiteral("26801"));
        d.SetActiveControl(d.DBEdit_Observacao);
        script.Expect("MessageDlg", "Valor deve ser digitado !", int(mrOk));
        d.b_parcela->Press();
        EXPECT_TRUE(d.isVisible());
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        d.B_Sair->Press();
    });
    lista->B_Novo->Press();
}

TEST_F(GerarParcelas, ANewTitleIsSavedBeforeItsInstalmentsAndTheListShowsTheOpenTitlesAfter) {
    // Taken from the server's date rather than this machine's, so the due date lies ten days ahead
    // by the clock the database uses.
    const QDate vencimento = hojeNoServidor().addDays(10);
    abreLista(0);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
        auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
        const auto digitaNo = [&d](CustomEdit* campo, const QString& texto) {
            d.SetActiveControl(campo);
            campo->TypeText(texto);
        };
        digitaNo(d.DBEdit_Especie, QStringLiteral("TIT"));
        digitaNo(d.DBEdit_Numero, QStringLiteral("NV/1"));
        digitaNo(d.DBEdit_Fornecedor, QStringLiteral("26801"));
        digitaNo(d.DBEdit_Valor, QStringLiteral("450"));
        digitaNo(d.DBEdit_VencimentoOriginal, vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        digitaNo(d.DBEdit_Vencimento, vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        d.SetActiveControl(d.DBEdit_Observacao);
        // Nothing saves the title explicitly: pressing the button does it, and the query inside
        // the dialog's callback proves it by finding the row already there.
        geraParcelas(d, [&](TF_GerarParcelasContasPagar& g) {
            // The title was stored before the dialog opened.
            EXPECT_EQ(Sql(QStringLiteral("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE numero_titulo = 'NV/1'")).Text(),
                      QStringLiteral("450.00"));
            EXPECT_EQ(g.Label7->Caption(), QStringLiteral("450,00"));
            digita(g, g.Edit1, QStringLiteral("2"));
            script.Expect("MessageDlg", kConfirma, int(mrYes));
            script.Expect("MessageDlg", kSucesso, int(mrOk));
            g.B_OK->Press();
        });
        EXPECT_EQ(d.DBEdit_Numero->text(), QStringLiteral("NV-3"));
        // Title and instalments are stored by now, so the screen closes with no question queued
        // for it.
        d.B_Sair->Press();
        EXPECT_FALSE(d.isVisible());
    });
    lista->B_Novo->Press();
    // Closed, the list shows every company's open titles again: both instalments among them.
    QStringList naLista;
    for (lista->Q_TituloPagar->First(); !lista->Q_TituloPagar->Eof(); lista->Q_TituloPagar->Next())
        naLista << lista->Q_TituloPagar->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    // The source title stays among the open ones beside its instalments. Its slash number is
    // counted on with a dash: NV/1 gives NV-2 and NV-3.
    for (const char* n : {"NV/1", "NV-2", "NV-3"}) EXPECT_TRUE(naLista.contains(QString::fromLatin1(n))) << n;
}

// Works on title 33160, worth 1000,00 and without approval, so its value and distribution can
// still be changed. Table 1 comes with the demo; table 2 is added here with 50 % and 40 %, which
// makes 90 % and must be refused.
class TabelaRateio : public GerarParcelas {
protected:
    // The base has to run first, since it prepares the database that these statements write to.
    void SetUp() override {
        GerarParcelas::SetUp();
        adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = 1;"
                 "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, "
                 "numero_titulo, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, "
                 "usuario_criacao) VALUES (33160, 1, 1, 25502, 'TR-1', 'D', 26801, current_date, current_date + 30, current_date + 30, "
                 "1000.00, 1, 'VELMO_LOGIN');"
                 "INSERT INTO velmo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (2, 'Incompleta');"
                 "INSERT INTO velmo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, "
                 "codigo_objeto_custo, percentual) VALUES (3, 2, 14, 9912, 50), (4, 2, 14, 9913, 40)");
    }
    // The value typed, the table typed and left, the inclusion asked for and answered Yes.
    void inclui(TF_Titulo_Pagar_Detalhe& d, const char* valor, const char* tabela, const QString& descricao,
                const std::vector<std::pair<const char*, QString>>& depois) {
        // The value is typed but not saved, so the inclusion has to store it together with the
        // lines.
        d.SetActiveControl(d.DBEdit_Valor);
        d.DBEdit_Valor->TypeText(QString::fromLatin1(valor));
        ASSERT_TRUE(testes::clicaAba(d.TabSheet2));  // the clerk opens the tab
        ASSERT_TRUE(d.Panel12->isVisible());
        d.SetActiveControl(d.Edit2);
        d.Edit2->TypeText(QString::fromLatin1(tabela));
        // Moving the focus to the grid makes Edit2 lose it, and that is when the table's
        // description is looked up. Without this step the label checked next would not be filled
        // yet.
        d.SetActiveControl(d.DBGrid_Custo);
        EXPECT_EQ(d.Label44->Caption(), descricao);
        script.Expect("MessageDlg", QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + descricao + QStringLiteral("?"),
                      int(mrYes));
        // Dialogs that follow the Yes, in order; the list is empty when the inclusion is expected
        // to succeed.
        for (const auto& [tipo, texto] : depois) script.Expect(QString::fromLatin1(tipo), texto, int(mrOk));
        d.SpeedButton5->Press();
    }
    QStringList linhasDoTitulo() {
        return linhas("SELECT CAST(codigo_empenho AS text), CAST(codigo_objeto_custo AS text), CAST(valor AS text) FROM "
                      "velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 33160 ORDER BY id_custo_titulo_pagar");
    }
    // Reads the stored value past the screen, which may be showing a typed value that was never
    // saved.
    QString valorGravado() { return Sql(QStringLiteral("SELECT CAST(valor AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 33160")).Text(); }
};

// The lines are worked out from the value just typed, not from the stored 1000,00: 60 % of 1234,57
// is 740,74 and 40 % is 493,83, which add up to the title exactly.
TEST_F(TabelaRateio, TheTablesDistributionIsStoredWithTheTitlesNewValue) {
    naTela(33160, [&](TF_Titulo_Pagar_Detalhe& d) {
        inclui(d, "1234,57", "1", QStringLiteral("Frigorífico"), {});
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar->RecordCount(), 2);
        EXPECT_EQ(d.DBText_Distribuido->text(), QStringLiteral("1.234,57"));
        // Stored: nothing left to ask at close.
        d.B_Sair->Press();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(valorGravado(), QStringLiteral("1234.57"));
    EXPECT_EQ(linhasDoTitulo(), (QStringList{"14|9912|740.74", "14|9913|493.83"}));
}

// Value and lines are stored together or not at all. The 90 % table fails, so the database keeps
// 1000,00 and no line, while the screen still shows the 1.200,00 typed.
TEST_F(TabelaRateio, AFailingInclusionKeepsNeitherTheValueNorAnyLine) {
    naTela(33160, [&](TF_Titulo_Pagar_Detalhe& d) {
        inclui(d, "1200", "2", QStringLiteral("Incompleta"),
               {{"MessageDlg", QStringLiteral("Erro ao incluir a Distribuição Financeira. (Os percentuais da Tabela de Rateio 2 somam 90,00 % e "
                                              "não 100 %.)")}});
        // What was typed stays in the record.
        EXPECT_EQ(d.DBEdit_Valor->text(), QStringLiteral("1.200,00"));
        // Answers the question raised when naTela() leaves the screen after this callback, as the
        // typed value is still unsaved.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
    });
    EXPECT_EQ(valorGravado(), QStringLiteral("1000.00"));
    EXPECT_TRUE(linhasDoTitulo().isEmpty());
}

// An unknown number leaves the description empty without any message; the refusal comes when the
// button is pressed. The title itself was not changed, so leaving the screen asks nothing.
TEST_F(TabelaRateio, AnUnknownTableIsRefused) {
    naTela(33160, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet2));  // the clerk opens the tab
        d.SetActiveControl(d.Edit2);
        d.Edit2->TypeText(QStringLiteral("77"));
        d.SetActiveControl(d.DBGrid_Custo);
        EXPECT_TRUE(d.Label44->Caption().isEmpty());
        script.Expect("MessageDlg", "Tabela de Rateio não cadastrada!", int(mrOk));
        d.SpeedButton5->Press();
    });
    EXPECT_TRUE(linhasDoTitulo().isEmpty());
}

// Table 1 is a valid one, so the refusal can only come from the state of the title. The table
// field still takes typing; it is the button that refuses.
TEST_F(TabelaRateio, ALockedDistributionTakesNoTable) {
    // Approved and read-only: its lines cannot be added to, nor replaced by a table's.
    titulo(33170, "TR-2", "300.00", "2027-02-10");
    naTela(33170, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet2));  // the clerk opens the tab
        EXPECT_FALSE(d.b_adiciona->isEnabled());
        d.SetActiveControl(d.Edit2);
        d.Edit2->TypeText(QStringLiteral("1"));
        d.SetActiveControl(d.DBGrid_Custo);
        script.Expect("MessageDlg", "A Distribuição Financeira deste título não pode ser alterada!", int(mrOk));
        d.SpeedButton5->Press();
    });
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 33170")).Value().toInt(), 0);
}

TEST_F(TabelaRateio, TheSearchFillsTheTableAndItsDescription) {
    naTela(33160, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheet2));  // the clerk opens the tab
        QStringList tabelas;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& p) {
            auto& g = static_cast<velmo::TF_PesquisaGlobal5&>(p);
            for (g.Query->First(); !g.Query->Eof(); g.Query->Next()) tabelas << g.Query->FieldByName(QStringLiteral("Descrição")).AsString();
            // The row is picked by its table number and not by its position, after the loop has
            // run the query to its end. The fixture's own table 2 is listed as well, so an
            // incomplete table can be found by the search and is refused only at the inclusion.
            ASSERT_TRUE(testes::clicaLinhaCom(g.DBGrid1, *g.Query, QStringLiteral("Tabela"), 1));
            g.B_OK->Press();
        });
        d.SpeedButton4->Press();
        EXPECT_EQ(tabelas, (QStringList{"Frigorífico", "Rateio Frota, Expedição e Abate", "Incompleta"}));
        EXPECT_EQ(d.Edit2->Text(), QStringLiteral("1"));
        EXPECT_EQ(d.Label44->Caption(), QStringLiteral("Frigorífico"));
    });
}

// The rebate is written behind the open screen, which still holds the title as first read.
// Re-reading must bring it in and show the net value, 1000,00 less 25,00, or 975,00.
TEST_F(TabelaRateio, ReReadingTheTitleShowsWhatTheDatabaseStoredAndWritesNothing) {
    naTela(33160, [&](TF_Titulo_Pagar_Detalhe& d) {
        // An occurrence gave the title a rebate of 25,00.
        adminSql("UPDATE velmo_fin.titulo_pagar SET abatimento = 25 WHERE id_titulo_pagar = 33160");
        // Emptied just before the call, so that the statements examined below are those of the
        // re-reading and not the ones sent when the screen opened.
        db().log().clear();
        d.RecarregaTitulo();
        for (const QString& s : db().log().statements()) {
            const QString t = s.trimmed().toUpper();
            EXPECT_FALSE(t.startsWith(QLatin1String("INSERT")) || t.startsWith(QLatin1String("UPDATE")) || t.startsWith(QLatin1String("DELETE")))
                << s.toStdString();
        }
        EXPECT_EQ(d.DBEdit_Abatimento->text(), QStringLiteral("25,00"));
        EXPECT_EQ(d.DBEdit_ValorLiquido->text(), QStringLiteral("975,00"));
        EXPECT_FALSE(d.DBEdit_Valor->isEnabled());
        // Nothing to save: the screen closes without a question.
        d.B_Sair->Press();
        EXPECT_FALSE(d.isVisible());
    });
    // The rebate is still there after closing, so the screen did not write its older copy of the
    // title over it.
    EXPECT_EQ(Sql(QStringLiteral("SELECT CAST(abatimento AS text) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 33160")).Text(),
              QStringLiteral("25.00"));
}

}  // namespace
